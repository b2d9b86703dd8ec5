/*
 * Answers small questions about visits, rooms and exam rates. Apart from isAdmissionNumber, which
 * looks only at the text, each function runs a single query and reports a missing row as false or
 * nullopt. The numbers and codes are bound as given, so callers must pass them already trimmed.
 */
#include "database/receivables.h"

#include "database/connection.h"
#include "database/recordset.h"

namespace ris::db {

bool isAdmissionNumber(const QString &idNum)
{
    // Only the last character decides: '1234' is an admission, '1234B' is not. The empty test must
    // come first, because back() may not be called on an empty string.
    return !idNum.isEmpty() && idNum.back().isDigit();
}

bool takesLateCharges(Connection &c, const QString &idNum)
{
    QString sql = isAdmissionNumber(idNum)
                      ? QStringLiteral("SELECT Latecharges FROM patient_data.tbPatient WHERE "
                                       "IDNum = ?")
                      : QStringLiteral("SELECT Latecharges FROM patient_data.tbOutPatient WHERE "
                                       "IDNum = ?");
    // SQLite has no row locks: its writing transaction holds the whole database anyway.
    if (c.transactionDepth() > 0 && c.engine() == Engine::Postgres)
        sql += QStringLiteral(" FOR SHARE");
    // Inside a Postgres transaction the share lock keeps others from changing the flag until the
    // caller's transaction ends, so the answer still holds when the caller acts on it.
    const RecordSet rs = c.query(sql, {idNum});
    if (rs.eof())
        return false;
    // The default is yes: only 'False' in any case or a number equal to zero refuses. '0' and
    // '0.00' refuse, while '1', 'True' and an empty flag, which is no number, accept.
    const QString flag = rs.text(QStringLiteral("Latecharges")).trimmed();
    if (flag.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool numeric = false;
    const double value = flag.toDouble(&numeric);
    return !(numeric && value == 0);
}

std::optional<VisitAccount> outpatientVisitAccount(Connection &c, const QString &idNum)
{
    const RecordSet rs = c.query(
        QStringLiteral("SELECT HospNum, AccountNum FROM patient_data.tbOutPatient WHERE IDNum = ?"),
        {idNum});
    if (rs.eof())
        return std::nullopt;
    return VisitAccount{rs.text(QStringLiteral("HospNum")), rs.text(QStringLiteral("AccountNum"))};
}

std::optional<QString> roomRateClass(Connection &c, const QString &roomID)
{
    const RecordSet rs = c.query(
        QStringLiteral("SELECT RoomClassID FROM build_file.tbCoRoom WHERE RoomID = ?"), {roomID});
    // nullopt means an unknown room, not a room without a class.
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("RoomClassID"));
}

bool isAdmissionOfTypeNine(Connection &c, const QString &idNum)
{
    return !c.query(QStringLiteral("SELECT 1 AS found FROM patient_data.tbPatient2 WHERE IDNum = ? "
                                   "AND AdmissionTypeID = '9'"),
                    {idNum})
                .eof();
}

std::optional<Money> examMasterRateF(Connection &c, const QString &sectionForm,
                                     const QString &examCode, const QString &department)
{
    // The form is matched exactly, capitals included, and any other form falls through to the last
    // table. Only there does the department count, as part of the key.
    RecordSet rs;
    if (sectionForm == QLatin1String("CTSCAN"))
        rs = c.query(QStringLiteral("SELECT RateF FROM build_file.tbcoCTExam WHERE CTExamID = ?"),
                     {examCode});
    else if (sectionForm == QLatin1String("XRAY"))
        rs = c.query(
            QStringLiteral("SELECT RateF FROM build_file.tbcoXrayExam WHERE XRAYExamID = ?"),
            {examCode});
    else if (sectionForm == QLatin1String("ULTRA"))
        rs = c.query(
            QStringLiteral("SELECT RateF FROM build_file.tbcoUltraExam WHERE ULTRAExamID = ?"),
            {examCode});
    else
        rs = c.query(QStringLiteral("SELECT RateF FROM build_file.tbcoOtherRevenue WHERE "
                                    "OtherRevenueID = ? AND OtherSectionID = ?"),
                     {examCode, department});
    // A missing exam and a NULL rate both give nullopt; a stored zero goes on to be parsed.
    if (rs.eof() || rs.field(QStringLiteral("RateF")).isNull())
        return std::nullopt;
    return Money::parse(rs.text(QStringLiteral("RateF")));
}

} // namespace ris::db
