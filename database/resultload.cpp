/*
 * Looks up what is needed to open a request's result: the saved row, the people involved, rights,
 * classification, remark, study and patient names. Each function runs at most one SELECT and takes
 * the first row, and none of them writes. The functions with an optional result report a missing
 * row as no value; the others return empty text, so their callers cannot tell a missing row from
 * an empty column.
 */
#include "database/resultload.h"

#include "database/connection.h"
#include "database/crossschemaviews.h"
#include "database/sqlfunctions.h"

namespace ris::db {

std::optional<SavedResultRow> savedResultRow(Connection &c, const QString &requestNum,
                                             const QString &revenueId)
{
    // An edit count of 0 can come from a stored 0 or a NULL; only the missing value says that
    // nothing was saved.
    const RecordSet rs = c.query(
        QStringLiteral("SELECT COALESCE(EditCount, 0) AS EditCount, COALESCE(interpretationcode, "
                       "'') AS interpretationcode FROM radiology.tbRadiologyResults "
                       "WHERE RequestNum = ? AND RevenueID = ?"),
        {requestNum, revenueId});
    if (rs.eof())
        return std::nullopt;
    return SavedResultRow{rs.field(QStringLiteral("EditCount")).toInt(),
                          rs.text(QStringLiteral("interpretationcode"))};
}

std::optional<ResultTechnologist> resultTechnologist(Connection &c, const QString &requestNum)
{
    // SQL text used twice below, for the ID and inside the name lookup, so both name the same
    // person. COALESCE passes over NULL only: an empty RadTech would still win. With RadTech NULL,
    // a transcriber who is a user in the doctors' file is skipped and EnteredBy is taken. The
    // aliases r and l must exist in the statement.
    const QString tech = QStringLiteral(
        "COALESCE(r.RadTech, CASE WHEN r.TranscribedbyID IS NOT NULL AND NOT EXISTS (SELECT 1 "
        "FROM build_file.tbCoDoctor d WHERE d.userid = r.TranscribedbyID) THEN r.TranscribedbyID "
        "ELSE l.EnteredBy END)");
    // The LEFT JOIN keeps a result whose request line is absent; EnteredBy is then NULL, but the
    // other two sources still work.
    const RecordSet rs =
        c.query(QStringLiteral("SELECT ") + tech + QStringLiteral(" AS RadTech, ") +
                    sql::employeeName(tech) +
                    QStringLiteral(" AS RadTechName FROM radiology.tbRISResult r "
                                   "LEFT JOIN radiology.tbRISRequestLine l ON l.RequestNum = "
                                   "r.RequestNum WHERE r.RequestNum = ? LIMIT 1"),
                {requestNum});
    if (rs.eof())
        return std::nullopt;
    return ResultTechnologist{rs.text(QStringLiteral("RadTech")),
                              rs.text(QStringLiteral("RadTechName"))};
}

std::optional<NamedDoctor> pendingRequestRadiologist(Connection &c, const QString &revenueId,
                                                     const QString &requestNum)
{
    // Joining the parts with || gives NULL as soon as one part is NULL, while an empty middle name
    // gives "LAST, FIRST .". The inner join drops a request whose ProfID matches no doctor.
    const RecordSet rs =
        c.query(QStringLiteral("SELECT a.ProfID, b.LastName || ', ' || b.FirstName || ' ' || "
                               "SUBSTR(b.MiddleName, 1, 1) || '.' AS Name FROM ") +
                    radiologyRequestsView(c.engine()) +
                    QStringLiteral(" a INNER JOIN build_file.tbCoDoctor b ON b.DoctorID = a.ProfID "
                                   "WHERE a.RevenueID = ? AND a.RequestNum = ? AND a.Status = 'X' "
                                   "LIMIT 1"),
                {revenueId, requestNum});
    if (rs.eof())
        return std::nullopt;
    return NamedDoctor{rs.text(QStringLiteral("ProfID")), rs.text(QStringLiteral("Name"))};
}

QString verifyAccess(Connection &c, const QString &employeeCode)
{
    // The active grant with the highest GrantID decides. The LEFT JOIN keeps that grant even
    // without a rights row, and Access then reads as empty. The rights row is matched without
    // regard to case, but the grant itself is compared with the code exactly as given.
    const RecordSet rs =
        c.query(QStringLiteral("SELECT v.Access FROM radiology.tbRadioUserRights u "
                               "LEFT JOIN radiology.tbVerifyRights v ON UPPER(v.EmployeeId) = "
                               "UPPER(u.EmployeeID) WHERE u.EmployeeID = ? AND u.isActive = '1' "
                               "ORDER BY u.GrantID DESC LIMIT 1"),
                {employeeCode});
    return rs.eof() ? QString() : rs.text(QStringLiteral("Access"));
}

QString revenueOfGType(Connection &c, const QString &gType)
{
    bool numeric = false;
    // Blanks around the number are accepted, so " 12 " becomes 12; an empty text or "4a" fails the
    // conversion and returns before a query is made.
    const int g = gType.trimmed().toInt(&numeric);
    if (!numeric)
        return {};
    const RecordSet rs =
        c.query(QStringLiteral("SELECT RevenueID FROM radiology.tbRadiologyRevenues "
                               "WHERE Gtype = ? ORDER BY RevenueID LIMIT 1"),
                {g});
    return rs.eof() ? QString() : rs.text(QStringLiteral("RevenueID"));
}

std::optional<RequestClassification> requestClassification(Connection &c, const QString &requestNum,
                                                           const QString &revenueId,
                                                           const QString &hospNum)
{
    const RecordSet rs = c.query(QStringLiteral("SELECT MSSClassification, NumCase FROM ") +
                                     radiologyRequestsView(c.engine()) +
                                     QStringLiteral(" WHERE RequestNum = ? AND RevenueID = ? AND "
                                                    "HospNum = ? LIMIT 1"),
                                 {requestNum, revenueId, hospNum});
    if (rs.eof())
        return std::nullopt;
    return RequestClassification{rs.text(QStringLiteral("MSSClassification")),
                                 rs.text(QStringLiteral("NumCase"))};
}

std::optional<QString> nurseRequestRemark(Connection &c, const QString &revenueId,
                                          const QString &idNum, const QString &examId)
{
    // With several requests for the same exam and visit, the first by RequestNum supplies the
    // remark.
    const RecordSet rs = c.query(
        QStringLiteral("SELECT Remarks FROM station.tbNurseCommunicationFile WHERE RevenueID = ? "
                       "AND IDNum = ? AND ItemID = ? ORDER BY RequestNum LIMIT 1"),
        {revenueId, idNum, examId});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("Remarks"));
}

QString requestStudyUID(Connection &c, const QString &hospNum, const QString &requestNum,
                        const QString &revenueId)
{
    const RecordSet rs = c.query(QStringLiteral("SELECT studyUID FROM radiology.tbRISRequestLine "
                                                "WHERE HospNum = ? AND RequestNum = ? AND "
                                                "RevenueID = ?"),
                                 {hospNum, requestNum, revenueId});
    return rs.eof() ? QString() : rs.text(QStringLiteral("studyUID"));
}

RequestPatientNameRow requestPatientNames(Connection &c, const QString &requestNum,
                                          const QString &hospNum)
{
    // The view's column name contains a blank and needs the quotes; the alias gives it a plain
    // name to read it by. Only the hospital number is trimmed before it is compared.
    const RecordSet rs =
        c.query(QStringLiteral("SELECT \"Patient Name\" AS FullName, LastName, "
                               "FirstName, MiddleName FROM ") +
                    radiologyRequestsView(c.engine()) +
                    QStringLiteral(" WHERE RequestNum = ? AND HospNum = ? LIMIT 1"),
                {requestNum, hospNum.trimmed()});
    if (rs.eof())
        return {};
    // The replacement works on the text just read, so the stored name keeps its backtick: O`NEIL
    // is returned as O'NEIL.
    const auto text = [&rs](const char *column) {
        return rs.text(QLatin1String(column)).replace(QLatin1Char('`'), QLatin1Char('\''));
    };
    return {text("FullName"), text("LastName"), text("FirstName"), text("MiddleName")};
}

} // namespace ris::db
