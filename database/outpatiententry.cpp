/*
 * Lookups for the out-patient entry window; they read and never write. Where the result is
 * optional, nothing means that no row matched, while a row holding an empty value still gives a
 * result, so callers must keep the two apart. Where several rows may match, only the first in the
 * query's order is used.
 */
#include "database/outpatiententry.h"

#include "database/connection.h"

namespace ris::db {

bool isBrovaskVisit(Connection &c, const QString &idNum)
{
    const RecordSet rs = c.query(QStringLiteral("SELECT COALESCE(Brovask, '0') AS Brovask "
                                                "FROM patient_data.tbOutPatient WHERE IDNum = ?"),
                                 {idNum});
    if (rs.eof())
        return false;
    // Trimmed first, so a padded " 0 " still counts as zero; "1" and "true" both mark the visit.
    const QString v = rs.text(QStringLiteral("Brovask")).trimmed();
    // A flag column: anything but an empty or zero value counts.
    return !v.isEmpty() && v != QLatin1String("0") &&
           v.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

std::optional<QString> firstNurseRequestReason(Connection &c, const QString &revenueID,
                                               const QString &idNum)
{
    // Only the first line by RequestNum and then ItemID is read. If its reason is empty the result
    // is "", even when a later line carries a reason.
    const RecordSet rs =
        c.query(QStringLiteral("SELECT COALESCE(Reason, '') AS Reason "
                               "FROM station.tbNurseCommunicationFile "
                               "WHERE RevenueID = ? AND IDNum = ? ORDER BY RequestNum, ItemID"),
                {revenueID, idNum});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("Reason"));
}

std::optional<MarkUpOption> markUpOption(Connection &c, const QString &departmentID)
{
    // No COALESCE here, unlike the neighbouring queries: a NULL Markup or Operator reaches rs.text
    // as it is.
    const RecordSet rs = c.query(QStringLiteral("SELECT Markup, Operator FROM "
                                                "radiology.tbRadioMarkUpOptions WHERE "
                                                "DepartmentID = ? ORDER BY DepartmentID"),
                                 {departmentID});
    if (rs.eof())
        return std::nullopt;
    return MarkUpOption{rs.text(QStringLiteral("Markup")), rs.text(QStringLiteral("Operator"))};
}

QList<QDate> fixedHolidayDates(Connection &c)
{
    QList<QDate> dates;
    // Dates come in ascending order. A value that does not convert to a date still adds an entry,
    // an invalid QDate.
    for (RecordSet rs = c.query(QStringLiteral("SELECT HolidayDate FROM build_file.tbcoHolidays "
                                               "WHERE isFixed = '1' ORDER BY HolidayDate"));
         !rs.eof(); rs.moveNext())
        dates << rs.field(QStringLiteral("HolidayDate")).toDate();
    return dates;
}

std::optional<NurseRequestMarks> nurseRequestMarks(Connection &c, const QString &requestNum)
{
    // The line with the lowest ItemID speaks for the whole request: a Stat mark on another line is
    // not seen, and both values come from the same row.
    const RecordSet rs = c.query(
        QStringLiteral("SELECT COALESCE(Stat, '') AS Stat, COALESCE(StationID, '') AS StationID "
                       "FROM station.tbNurseCommunicationFile WHERE RequestNum = ? "
                       "ORDER BY ItemID"),
        {requestNum});
    if (rs.eof())
        return std::nullopt;
    return NurseRequestMarks{rs.text(QStringLiteral("Stat")), rs.text(QStringLiteral("StationID"))};
}

std::optional<QString> knownDepartment(Connection &c, const QString &code)
{
    // Radiology sections are asked first, so a code known to both tables gives its RevenueID.
    RecordSet rs = c.query(
        QStringLiteral("SELECT RevenueID FROM radiology.tbRadiologyRevenues WHERE RevenueID = ?"),
        {code});
    if (!rs.eof())
        return rs.text(QStringLiteral("RevenueID"));
    // The result here may differ from the typed code, and is "" when the active revenue code has
    // no DepartmentCode. That is still a known code, unlike the nothing returned below.
    rs = c.query(QStringLiteral("SELECT COALESCE(DepartmentCode, '') AS DepartmentCode FROM "
                                "build_file.tbCoRevenueCode WHERE revenueid = ? AND risactive = "
                                "'1' AND RecordStatus = 'A'"),
                 {code});
    if (!rs.eof())
        return rs.text(QStringLiteral("DepartmentCode"));
    return std::nullopt;
}

std::optional<QString> examOpenQuantity(Connection &c, const QString &itemID,
                                        const QString &revenueID)
{
    // A NULL quantity flag reads as '0', so only a missing billing row gives nothing.
    const RecordSet rs =
        c.query(QStringLiteral("SELECT COALESCE(OpenQuantity, '0') AS OpenQuantity "
                               "FROM radiology.tbBillExamListing WHERE ItemID = ? "
                               "AND RevenueID = ?"),
                {itemID, revenueID});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("OpenQuantity"));
}

std::optional<DefaultFilm> defaultFilm(Connection &c, const QString &examCode,
                                       const QString &departmentID)
{
    // If films of several departments are set up for the exam, the lowest RevenueID wins. FilmCode
    // may be "" for a row without a code.
    const RecordSet rs = c.query(QStringLiteral("SELECT RevenueID, COALESCE(FilmCode, '') AS "
                                                "FilmCode FROM radiology.tbInvDefaultFilm WHERE "
                                                "ItemID = ? AND DepartmentID = ? ORDER BY "
                                                "RevenueID"),
                                 {examCode, departmentID});
    if (rs.eof())
        return std::nullopt;
    return DefaultFilm{rs.text(QStringLiteral("RevenueID")), rs.text(QStringLiteral("FilmCode"))};
}

QList<ChargeSlipLine> emailChargeSlipLines(Connection &c, const QString &slip)
{
    // For "AB123C" the prefix is "AB" and the suffix "C". Which one applies is decided per line in
    // the query.
    const QString suffix = slip.right(1), prefix = slip.left(2);
    QList<ChargeSlipLine> lines;
    // With "AB123C", a line without a slip number must belong to the section whose RefNumSuffix is
    // "C", any other line to section "AB". MIN keeps the subquery to one value when sections share
    // a suffix; if none has it, the value is NULL and such lines drop out. The LEFT JOIN keeps
    // lines whose exam has no billing row, with emailCharge false. The binds follow the
    // placeholders: slip twice, suffix, prefix.
    for (RecordSet rs = c.query(
             QStringLiteral(
                 "SELECT r.RequestNum, r.ItemID, COALESCE(e.isEmailCharge, '0') AS isEmailCharge "
                 "FROM radiology.tbRISRequestLine r LEFT JOIN radiology.tbBillExamListing e "
                 "ON e.RevenueID = r.RevenueID AND e.ItemID = r.ItemID "
                 "WHERE (r.RefNum = ? OR r.SlipNum = ?) AND r.RevenueID = CASE "
                 "WHEN COALESCE(r.SlipNum, '') = '' THEN (SELECT MIN(s.RevenueID) FROM "
                 "radiology.tbRadiologyRevenues s WHERE s.RefNumSuffix = ?) ELSE ? END "
                 "ORDER BY r.RequestNum"),
             {slip, slip, suffix, prefix});
         !rs.eof(); rs.moveNext())
        lines << ChargeSlipLine{rs.text(QStringLiteral("RequestNum")),
                                rs.text(QStringLiteral("ItemID")),
                                rs.text(QStringLiteral("isEmailCharge")) == QLatin1String("1")};
    return lines;
}

} // namespace ris::db
