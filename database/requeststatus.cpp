/*
 * Answers the request status window from the database: a section's request items, the cancel
 * reason of one item and the recorded times of one examination. The list search turns the group
 * type into a RevenueID, queries the joined requests view and formats its rows into display texts.
 * The cancel reason is read through that same view but written to the request line table. No state
 * is kept between calls; the functions share only the connection passed in.
 */
#include "database/requeststatus.h"

#include "database/connection.h"
#include "database/crossschemaviews.h"
#include "database/dialect.h"
#include "database/functions.h"
#include "database/recordset.h"
#include "database/requestletters.h"
#include "database/sqlfunctions.h"

namespace ris::db {

namespace {

QString dayText(const QDateTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// The section whose items the list shows and whose results decide "V".
QString sectionOfGroupType(Connection &c, int gType)
{
    // Ordering by RevenueID makes the choice repeatable when sections share a group type. No match
    // gives the empty text, which requestStatusList takes as no section.
    const RecordSet rs =
        c.query(QStringLiteral("SELECT RevenueID FROM radiology.tbRadiologyRevenues "
                               "WHERE Gtype = ? ORDER BY RevenueID LIMIT 1"),
                {gType});
    return rs.eof() ? QString() : rs.text(QStringLiteral("RevenueID"));
}

// Last name, ", ", first name, " ", the middle name's first letter and "." as the list has always
// written it.
QString patientName(const QString &last, const QString &first, const QString &middle)
{
    // LAST, FIRST and MIDDLE give "LAST, FIRST M."; an empty middle name still leaves the blank
    // and the full stop, "LAST, FIRST .".
    return last + QStringLiteral(", ") + first + QLatin1Char(' ') + middle.left(1) +
           QLatin1Char('.');
}

} // namespace

RequestStatusList requestStatusList(Connection &c, const RequestStatusSearch &search)
{
    RequestStatusList list;
    // Filled before the section is looked up, so that a list without rows still has its headings.
    // Their order must match the cells pushed for each row below.
    list.headings = {QStringLiteral("Hosp #"),
                     QStringLiteral("Reg. #"),
                     QStringLiteral("Patient Name"),
                     QStringLiteral("Item Code"),
                     QStringLiteral("Item Description"),
                     QStringLiteral("Transaction Date"),
                     QStringLiteral("Request Status"),
                     QStringLiteral("RoomID"),
                     QStringLiteral("RequestDoctorCode"),
                     QStringLiteral("Birthdate"),
                     QStringLiteral("Age"),
                     QStringLiteral("Sex"),
                     QStringLiteral("refnum"),
                     QStringLiteral("requestnum"),
                     QStringLiteral("RevenueID")};
    // The view joins each line to its result in the line's own section, the one result a request
    // has there (tbRadiologyResults is keyed by section and request): with the line's section the
    // current one, its VerifyDate is the latest verify date of the request's results in it.
    const QString section = sectionOfGroupType(c, search.gType);
    if (section.isEmpty())
        return list;
    const Dialect &d = c.dialect();
    const QString birthDate =
        sql::patientBirthDate(QStringLiteral("A.HospNum"), QStringLiteral("A.Birthdate"));
    // The columns are read by position, so their order is tied to the enum below. The date
    // condition and its two binds must be present or left out together.
    const QString sql =
        QStringLiteral(
            "SELECT A.HospNum, A.IdNum, A.LastName, A.FirstName, A.MiddleName, A.ItemID, "
            "A.Description, A.TransDate, A.swfin, A.VerifyDate, A.RoomID, A.RequestDoctorCode, ") +
        birthDate +
        QStringLiteral(" AS Birthdate, A.Sex, A.RefNum, A.RequestNum, A.RevenueID FROM ") +
        radiologyRequestsView(c.engine()) + QStringLiteral(" A WHERE ") +
        (search.allDates ? QString()
                         : QStringLiteral("A.TransDate >= ? AND A.TransDate < ? AND ")) +
        d.digitsOnlySql(QStringLiteral("A.HospNum")) + QStringLiteral(" AND ") +
        d.likeTypedPatternSql(QStringLiteral("A.LastName")) +
        QStringLiteral(" AND COALESCE(A.RevenueID, '') NOT IN ('RS', 'RD', 'SN', 'MD') AND "
                       "A.RevenueID = ? ORDER BY A.LastName");
    // Binds follow the placeholders in the text: the two day limits if present, the name pattern,
    // then the section. With an end date of 2024-03-31 the upper limit is "2024-04-01 00:00:00",
    // so a line of 23:59:59 on the 31st is still listed.
    QVariantList binds;
    // Up to the end date's last moment: before the next day begins, which also holds for the
    // times SQLite keeps with a "T" between date and time.
    if (!search.allDates)
        binds << search.startDate.toString(QStringLiteral("yyyy-MM-dd")) +
                     QStringLiteral(" 00:00:00")
              << search.endDate.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) +
                     QStringLiteral(" 00:00:00");
    binds << search.lastName + QLatin1Char('%') << section;
    const RecordSet rs = c.query(sql, binds);
    // Taken once, so the ages of all rows are computed against the same moment.
    const QDateTime now = d.serverNow(c);
    // Positions in the SELECT above, counted from 0; a column added or moved there must change
    // here too.
    enum {
        cHospNum,
        cIdNum,
        cLast,
        cFirst,
        cMiddle,
        cItem,
        cDescription,
        cTransDate,
        cSwfin,
        cVerify,
        cRoom,
        cDoctor,
        cBirth,
        cSex,
        cRefNum,
        cRequestNum,
        cRevenueID
    };
    list.rows.reserve(size_t(rs.recordCount()));
    for (int r = 0; r < rs.recordCount(); ++r) {
        auto text = [&](int col) { return rs.fieldAt(r, col).text(); };
        const QDate birth = rs.fieldAt(r, cBirth).toDate();
        // The cells follow the headings, not the SELECT. The status letter depends on swfin and on
        // whether a verify date exists at all, not on which date it is.
        list.rows.push_back(
            {text(cHospNum), text(cIdNum), patientName(text(cLast), text(cFirst), text(cMiddle)),
             text(cItem), text(cDescription), dayText(rs.fieldAt(r, cTransDate).toDateTime()),
             requestStatusLetter(text(cSwfin), !rs.fieldAt(r, cVerify).isNull()), text(cRoom),
             text(cDoctor),
             birth.isValid() ? birth.toString(QStringLiteral("MM/dd/yyyy")) : QString(),
             labComputeAge(birth, now), text(cSex), text(cRefNum), text(cRequestNum),
             text(cRevenueID)});
    }
    return list;
}

std::optional<QString> requestCancelReason(Connection &c, const QString &refNum,
                                           const QString &itemId, const QString &revenueId)
{
    const RecordSet rs =
        c.query(QStringLiteral("SELECT CancelReason FROM ") + radiologyRequestsView(c.engine()) +
                    QStringLiteral(" WHERE RefNum = ? AND ItemID = ? AND "
                                   "RevenueID = ?"),
                {refNum, itemId, revenueId});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("CancelReason"));
}

int setCancelReason(Connection &c, const QString &revenueId, const QString &refNum,
                    const QString &code, const QString &reason)
{
    // The new text replaces an earlier reason on each line that matches the three keys, so the
    // count can exceed 1; 0 means that no line matched.
    return c.execute(QStringLiteral("UPDATE radiology.tbRISRequestLine SET CancelReason = ? "
                                    "WHERE RevenueID = ? AND RefNum = ? AND ItemID = ?"),
                     {reason, revenueId, refNum, code});
}

std::optional<ProcedureTimes> procedureTimes(Connection &c, const QString &requestNum, int gType)
{
    const RecordSet rs =
        c.query(QStringLiteral("SELECT StartDate, DateandTime FROM "
                               "radiology.tbRadioDateofProcedureDone WHERE RequestNum = ? AND "
                               "DeptID = ?"),
                {requestNum, gType});
    if (rs.eof())
        return std::nullopt;
    // Each time is set on its own: a row with a start but a NULL end gives a start and no end.
    ProcedureTimes t;
    if (!rs.field(QStringLiteral("StartDate")).isNull())
        t.start = rs.field(QStringLiteral("StartDate")).toDateTime();
    if (!rs.field(QStringLiteral("DateandTime")).isNull())
        t.end = rs.field(QStringLiteral("DateandTime")).toDateTime();
    return t;
}

} // namespace ris::db
