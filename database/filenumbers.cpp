/*
 * Finds, lists and stores patients' file numbers, and ties each section to the counter that issues
 * new ones. fileNumberSetup turns a section's setup row into a counter key and a prefix;
 * reserveFileNumber uses both to issue a number or to accept a typed one. The counter and the
 * number table change in one transaction, so a number refused or failing midway leaves both as
 * they were.
 */
#include "database/filenumbers.h"

#include "database/connection.h"
#include "database/dberror.h"
#include "database/dialect.h"
#include "database/textmatch.h"

#include <QRegularExpression>

namespace ris::db {

namespace {

// recordOf reads each of these columns by name, so this list and that function have to change
// together.
const QString kRecordColumns =
    QStringLiteral("Kind, FileNum, HospNum, LastName, FirstName, MiddleName, ControlNum");

FileNumberRecord recordOf(const RecordSet &rs)
{
    FileNumberRecord r;
    r.Kind = rs.text(QStringLiteral("Kind"));
    r.FileNum = rs.text(QStringLiteral("FileNum"));
    r.HospNum = rs.text(QStringLiteral("HospNum"));
    r.LastName = rs.text(QStringLiteral("LastName"));
    r.FirstName = rs.text(QStringLiteral("FirstName"));
    r.MiddleName = rs.text(QStringLiteral("MiddleName"));
    r.ControlNum = rs.text(QStringLiteral("ControlNum"));
    return r;
}

// The counter value a number carries: the digits after the section's prefix at its end.
std::optional<qint64> counterValueOf(const QString &fileNum, const QString &prefix)
{
    // Matches the whole run of digits at the end. With the prefix "CT-", "HCT-0042" splits into
    // "HCT-" and "0042" and gives 42; the text before the digits need only end in the prefix,
    // which leaves room for class prefixes in front.
    static const QRegularExpression digits(QStringLiteral("(\\d+)$"));
    const QRegularExpressionMatch m = digits.match(fileNum);
    if (!m.hasMatch())
        return std::nullopt;
    const QString before = fileNum.left(m.capturedStart(1));
    if (!before.endsWith(prefix))
        return std::nullopt;
    bool ok = false;
    const qint64 value = m.captured(1).toLongLong(&ok);
    // A run of digits too long for 64 bits gives nothing, so the caller leaves the counter alone
    // instead of storing a wrong value.
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

QString fileCounterKey(const QString &revenueID, const QString &fileNoSetup)
{
    // Sections set to "0" share one key and therefore one number series; with "1" the section "CT"
    // gets "FILENO:CT".
    return fileNoSetup.trimmed() == QLatin1String("0") ? QStringLiteral("FILENO:ALL")
                                                       : QStringLiteral("FILENO:") + revenueID;
}

std::optional<FileNumberSetup> fileNumberSetup(Connection &c, const QString &revenueID)
{
    // The filter on '0' and '1' makes an undecided setup look like no setup, so fileCounterKey
    // never has to judge another value here.
    const RecordSet rs =
        c.query(QStringLiteral("SELECT FileNoSetup, COALESCE(FileNoPrefix, '') AS FileNoPrefix "
                               "FROM radiology.tbRadioSetup WHERE RevenueID = ? "
                               "AND FileNoSetup IN ('0', '1')"),
                {revenueID.trimmed()});
    if (rs.eof())
        return std::nullopt;
    FileNumberSetup s;
    s.counterKey = fileCounterKey(revenueID.trimmed(), rs.text(QStringLiteral("FileNoSetup")));
    s.FileNoPrefix = rs.text(QStringLiteral("FileNoPrefix"));
    s.FileNumber = c.dialect().peekCounter(c, s.counterKey);
    return s;
}

std::optional<FileNumberRecord> fileNumberRecord(Connection &c, const QString &kind,
                                                 const QString &fileNum)
{
    const RecordSet rs = c.query(QStringLiteral("SELECT ") + kRecordColumns +
                                     QStringLiteral(" FROM radiology.tbRadioFileNumbers "
                                                    "WHERE Kind = ? AND FileNum = ?"),
                                 {kind.trimmed(), fileNum.trimmed()});
    if (rs.eof())
        return std::nullopt;
    return recordOf(rs);
}

std::vector<FileNumberRecord> fileNumberList(Connection &c, const QString &kind,
                                             const QString &text)
{
    const QString typed = text.trimmed();
    const QString byteOrder = c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    // The last name is matched with apostrophes in their stored form, the number as typed. The
    // sort suffix replaces every %1, so all four sort columns follow the same byte order.
    RecordSet rs = c.query(
        QStringLiteral("SELECT ") + kRecordColumns +
            QStringLiteral(" FROM radiology.tbRadioFileNumbers WHERE Kind = ? "
                           "AND (UPPER(LastName) LIKE UPPER(?) ESCAPE '\\' "
                           "OR UPPER(FileNum) LIKE UPPER(?) ESCAPE '\\') "
                           "ORDER BY LastName %1, FirstName %1, MiddleName %1, FileNum %1")
                .arg(byteOrder),
        {kind.trimmed(), likeBeginsWith(withStoredApostrophes(typed)), likeBeginsWith(typed)});
    std::vector<FileNumberRecord> list;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        list.push_back(recordOf(rs));
    return list;
}

StoredFileNumber reserveFileNumber(Connection &c, const FileNumberEntry &e)
{
    StoredFileNumber out;
    const QString kind = e.RevenueID.trimmed();
    const QString hospNum = e.HospNum.trimmed();
    QString number = e.FileNum.trimmed();
    // The outcome is still Empty from its default, and no transaction has been opened.
    if (number.isEmpty())
        return out;
    if (hospNum.isEmpty())
        throw DbError(QStringLiteral("A file number needs the patient's hospital number."));

    // Read ahead of the lock, so its FileNumber may be out of date by the time the lock is held.
    // Only the key and the prefix are used below; the issued number comes from nextCounter inside
    // the transaction.
    const std::optional<FileNumberSetup> setup = fileNumberSetup(c, kind);
    Transaction t(c);
    if (setup) {
        // The first statement writes the counter's row, so every workstation storing a number
        // of this counter waits here for the one before it (the row lock on PostgreSQL, the
        // write lock on SQLite) and never reads a number another is about to store.
        c.execute(QStringLiteral("INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) "
                                 "VALUES (?, 0) ON CONFLICT (CounterKey) DO UPDATE SET "
                                 "CounterValue = tbRISCounter.CounterValue"),
                  {setup->counterKey});
    }
    // The proposed text itself is dropped and rebuilt from the prefixes and a fresh counter value.
    // A proposal for a section without a setup has no counter to draw on and is handled like a
    // typed number.
    if (setup && e.proposed) {
        const QString lead = e.classPrefixes + setup->FileNoPrefix;
        // With the lead "CT" and 42 drawn, "CT42" is tried; if another patient holds it, the next
        // value is drawn. After 10000 taken candidates the exception undoes the counter's steps as
        // well, and its message names the last one tried.
        for (int tries = 0;; ++tries) {
            if (tries == 10000)
                throw DbError(QStringLiteral("No free file number follows %1.").arg(number));
            number = lead + QString::number(c.dialect().nextCounter(c, setup->counterKey));
            const std::optional<FileNumberRecord> held = fileNumberRecord(c, kind, number);
            if (!held || held->HospNum.trimmed() == hospNum)
                break;
        }
    } else {
        const std::optional<FileNumberRecord> held = fileNumberRecord(c, kind, number);
        if (held && held->HospNum.trimmed() != hospNum) {
            out.outcome = StoredFileNumber::Outcome::HeldByAnother;
            out.FileNum = number;
            out.holder = *held;
            return out; // the transaction rolls back: nothing is written
        }
        if (setup) {
            // The condition on CounterValue lets the counter only rise: at 40, storing "CT57"
            // moves it to 57, while "CT12" leaves it at 40.
            if (const std::optional<qint64> value = counterValueOf(number, setup->FileNoPrefix))
                c.execute(QStringLiteral("UPDATE radiology.tbRISCounter SET CounterValue = ? "
                                         "WHERE CounterKey = ? AND CounterValue < ?"),
                          {*value, setup->counterKey, *value});
        }
    }
    // The conflict key is the patient within the Kind, so a new number replaces the patient's old
    // one instead of adding a row. The assigned date survives when the number is unchanged. The
    // current time is SQL text between the binds, which is why seven values fill eight columns.
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioFileNumbers (Kind, HospNum, FileNum, "
                             "LastName, FirstName, MiddleName, AssignedDate, UserID) "
                             "VALUES (?, ?, ?, ?, ?, ?, ") +
                  c.dialect().nowSql() +
                  QStringLiteral(", ?) ON CONFLICT (Kind, HospNum) DO UPDATE SET "
                                 "FileNum = excluded.FileNum, LastName = excluded.LastName, "
                                 "FirstName = excluded.FirstName, "
                                 "MiddleName = excluded.MiddleName, "
                                 "AssignedDate = CASE WHEN tbRadioFileNumbers.FileNum = "
                                 "excluded.FileNum THEN tbRadioFileNumbers.AssignedDate "
                                 "ELSE excluded.AssignedDate END, UserID = excluded.UserID"),
              {kind, hospNum, number, e.LastName.trimmed(), e.FirstName.trimmed(),
               e.MiddleName.trimmed(), e.UserID});
    t.commit();
    out.outcome = StoredFileNumber::Outcome::Stored;
    out.FileNum = number;
    return out;
}

} // namespace ris::db
