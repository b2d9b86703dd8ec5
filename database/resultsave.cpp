/*
 * Runs the statements that accompany saving, staging and printing a radiology result, all on the
 * caller's connection and with the values bound as parameters. A save first takes its hold through
 * holdRequestLine or holdResult, then applies setEditCount, whose refusal is thrown as a DbError;
 * the transaction around them belongs to the caller. The print side clears a user's staging rows
 * with deleteStaging and reads one back as a map with stagedResult. Nothing is kept between calls
 * except constant lookup tables.
 */
#include "database/resultsave.h"

#include "database/connection.h"
#include "database/dberror.h"

#include <QHash>

namespace ris::db {

// The new count is accepted only when it is above the stored one, a null count being read as 0.
// With 2 stored, a count of 3 is written; a count of 2 changes no row, the second query then finds
// the row, and the save is refused.
void setEditCount(Connection &c, const QString &revenueId, const QString &requestNum, int count)
{
    // The update waits for another workstation's save of the row and then looks at the count
    // that save left.
    if (c.execute(QStringLiteral("UPDATE radiology.tbRISResult SET EditCount = ? WHERE RevenueID "
                                 "= ? AND RequestNum = ? AND COALESCE(EditCount, 0) < ?"),
                  {count, revenueId, requestNum, count}) > 0)
        return;
    // No row at all is for the result's own save to report.
    if (!c.query(QStringLiteral("SELECT 1 FROM radiology.tbRISResult WHERE RevenueID = ? AND "
                                "RequestNum = ?"),
                 {revenueId, requestNum})
             .eof())
        throw DbError(verifiedAlreadyMessage());
}

QString resultSavedAlreadyMessage(const QString &requestNum)
{
    return QStringLiteral("Request %1 has a result saved already. Please refresh the list and "
                          "open it again.")
        .arg(requestNum);
}

QString verifiedAlreadyMessage()
{
    return QStringLiteral("Request has already been verified. Please refresh list.");
}

namespace {

// The tables are the two fixed names below, never a caller's text.
void hold(Connection &c, const QString &table, const QString &column, const QString &requestNum)
{
    // PostgreSQL locks the matching row by selecting it; the other branch writes a column back to
    // itself, which changes no data but takes SQLite's write lock. On PostgreSQL a request without
    // a row locks nothing, which is why a first save must hold the request line and not the result
    // that does not exist yet.
    if (c.engine() == Engine::Postgres)
        c.query(
            QStringLiteral("SELECT 1 FROM radiology.%1 WHERE RequestNum = ? FOR UPDATE").arg(table),
            {requestNum});
    else
        c.execute(QStringLiteral("UPDATE radiology.%1 SET %2 = %2 WHERE RequestNum = ?")
                      .arg(table, column),
                  {requestNum});
}

} // namespace

void holdRequestLine(Connection &c, const QString &requestNum)
{
    hold(c, QStringLiteral("tbRISRequestLine"), QStringLiteral("GType"), requestNum);
}

void holdResult(Connection &c, const QString &requestNum)
{
    hold(c, QStringLiteral("tbRISResult"), QStringLiteral("EditCount"), requestNum);
}

// Both columns are written on each call, so an empty argument replaces a stored verifier. The row
// count is not looked at: a request without a result passes silently.
void setVerifiers(Connection &c, const QString &revenueId, const QString &requestNum,
                  const QString &verifier1, const QString &verifier2)
{
    c.execute(QStringLiteral("UPDATE radiology.tbRISResult SET Verifier1 = ?, Verifier2 = ? "
                             "WHERE RevenueID = ? AND RequestNum = ?"),
              {verifier1, verifier2, revenueId, requestNum});
}

std::vector<SupplyDepartment> stockCardDepartments(Connection &c, const QString &sectionForm)
{
    // Form names must match these keys exactly, capitals included; a form not listed here takes
    // NUCActive.
    static const QHash<QString, QString> columns = {
        {QStringLiteral("XRAY"), QStringLiteral("XRActive")},
        {QStringLiteral("CTSCAN"), QStringLiteral("CTActive")},
        {QStringLiteral("ULTRA"), QStringLiteral("USActive")},
        {QStringLiteral("MRI"), QStringLiteral("MRIActive")},
        {QStringLiteral("MAMMO"), QStringLiteral("MAMMOActive")},
        {QStringLiteral("OBULTRA"), QStringLiteral("OBActive")}};
    // The column name comes from the fixed table above, never from the caller.
    const QString active = columns.value(sectionForm, QStringLiteral("NUCActive"));
    const RecordSet rs = c.query(QStringLiteral("SELECT COALESCE(revenueid, '') AS RevenueID, "
                                                "COALESCE(ItemName, '') AS Revenue FROM "
                                                "build_file.tbCoRevenueCode WHERE %1 = 'Y' AND "
                                                "StockCardRevenueID = 'CS' ORDER BY revenueid")
                                     .arg(active));
    std::vector<SupplyDepartment> list;
    // Fields are read by position, so the order of the SELECT list matters: 0 is the code, 1 the
    // name.
    for (int i = 0; i < rs.recordCount(); ++i)
        list.push_back({rs.fieldAt(i, 0).text(), rs.fieldAt(i, 1).text()});
    return list;
}

// The delete goes by user and admission, not by request, so rows the user staged for other
// requests of the same admission go too.
void deleteStaging(Connection &c, const QString &userId, const QString &admNum)
{
    c.execute(QStringLiteral("DELETE FROM radiology.tbRadioResult WHERE UserID = ? AND AdmNum = ?"),
              {userId, admNum});
}

std::optional<QVariantMap> stagedResult(Connection &c, const QString &requestNum,
                                        const QString &hospNum, const QString &userId)
{
    const RecordSet rs = c.query(QStringLiteral("SELECT * FROM radiology.tbRadioResult WHERE CTNum "
                                                "= ? AND HOSPNUM = ? AND UserID = ?"),
                                 {requestNum, hospNum.trimmed(), userId});
    if (rs.eof())
        return std::nullopt;
    // The columns under their own spelling, whatever case the engine gives back.
    static const char *const columns[] = {
        "UserID",      "AdmNum",       "CTNum",        "HOSPNUM",
        "PatientName", "Doctor",       "Examination",  "CivilStatus",
        "Age",         "BirthDate",    "Sex",          "RoomNo",
        "TransDate",   "ResultDate",   "ExamDate",     "Interpretation",
        "Radiologist", "Address",      "TelNum",       "FileNum",
        "ControlNum",  "Radiologist2", "Radiologist3", "Radiologist4",
        "Remarks",     "Version",      "Verifier",     "RevenueID",
        "Equipment",   "Transplant",   "numCase"};
    QVariantMap row;
    for (const char *column : columns)
        row.insert(
            QLatin1String(column),
            QString(rs.text(QLatin1String(column))).replace(QLatin1Char('`'), QLatin1Char('\'')));
    // A null date becomes empty text. The AP in a pattern switches hh to the 12-hour clock, so
    // 14:05 on 1 December 2026 reads "12/01/2026 02:05 PM", exactly 19 characters.
    const auto when = [&rs](const char *column, const char *pattern) {
        const Field f = rs.field(QLatin1String(column));
        return f.isNull() ? QString() : f.toDateTime().toString(QLatin1String(pattern));
    };
    // One text form on both engines, within the report fields' 19 and 11 characters.
    row.insert(QStringLiteral("ResDate"), when("ResultDate", "MM/dd/yyyy hh:mm AP"));
    row.insert(QStringLiteral("ExDate"), when("ExamDate", "MM/dd/yyyy"));
    row.insert(QStringLiteral("TransaDate"), when("TransDate", "MM/dd/yyyy hh:mm AP"));
    row.insert(QStringLiteral("dateToday"),
               c.dialect().serverNow(c).toString(QStringLiteral("MM/dd/yyyy hh:mm AP")));
    return row;
}

std::optional<QDate> patientBirthDate(Connection &c, const QString &hospNum)
{
    // The first table with a row decides: a null BirthDate in tbCashPatient ends the search with
    // nothing, and tbMaster is not asked.
    for (const char *table : {"patient_data.tbCashPatient", "patient_data.tbMaster"}) {
        const RecordSet rs = c.query(
            QStringLiteral("SELECT BirthDate FROM %1 WHERE HospNum = ?").arg(QLatin1String(table)),
            {hospNum.trimmed()});
        if (!rs.eof())
            return rs.field(QStringLiteral("BirthDate")).isNull()
                       ? std::nullopt
                       : std::optional<QDate>(rs.field(QStringLiteral("BirthDate")).toDate());
    }
    return std::nullopt;
}

} // namespace ris::db
