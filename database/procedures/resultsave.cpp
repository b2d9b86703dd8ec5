// Saving a result: the first save of a pending request, every later save with the wording it
// replaces kept as a version, the version's reason, the file number of an edit, and the staff
// lists of the reading block.

#include "database/resultsave.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/filenumbers.h"
#include "database/procedures.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

// A date (and time) value as stored; NULL for the empty text.
QVariant stamp(const ProcArgs &a, int i)
{
    if (a[i].trimmed().isEmpty())
        return QVariant();
    QDateTime t;
    if (const QDate d = QDate::fromString(a[i].trimmed(), QStringLiteral("MM/dd/yyyy"));
        d.isValid())
        t = d.startOfDay();
    else
        t = a.dateTime(i);
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QVariant textOrNull(const QString &v)
{
    return v.trimmed().isEmpty() ? QVariant() : QVariant(v.trimmed());
}

// The result of a request (number, and GType when it reads as a number), as stored.
struct StoredResult {
    QString revenueId, interpretation, remarks, verifyBy, radCode, radCode2;
    QVariant verifyDate; // as stored, "yyyy-MM-dd HH:mm:ss"
    bool verified = false;
};

std::optional<StoredResult> storedResult(Connection &c, const QString &gType,
                                         const QString &requestNum)
{
    QString sql = QStringLiteral(
        "SELECT RevenueID, Interpretation, Remarks, COALESCE(VerifyByID, '') AS VerifyByID, "
        "VerifyDate, RadCode, RadCode2 FROM radiology.tbRISResult WHERE RequestNum = ?");
    QVariantList values{requestNum};
    bool numeric = false;
    const int g = gType.trimmed().toInt(&numeric);
    if (numeric) {
        sql += QStringLiteral(" AND COALESCE(GType, ?) = ?");
        values << g << g;
    }
    const RecordSet rs = c.query(sql, values);
    if (rs.eof())
        return std::nullopt;
    StoredResult r;
    r.revenueId = rs.text(QStringLiteral("RevenueID"));
    r.interpretation = rs.text(QStringLiteral("Interpretation"));
    r.remarks = rs.text(QStringLiteral("Remarks"));
    r.verifyBy = rs.text(QStringLiteral("VerifyByID"));
    if (const Field when = rs.field(QStringLiteral("VerifyDate")); !when.isNull())
        r.verifyDate = when.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    r.radCode = rs.text(QStringLiteral("RadCode"));
    r.radCode2 = rs.text(QStringLiteral("RadCode2"));
    r.verified =
        !r.verifyBy.trimmed().isEmpty() && !rs.field(QStringLiteral("VerifyDate")).isNull();
    return r;
}

// The next number of a kind of version of the request, read while the save holds the result.
qint64 nextVersion(Connection &c, const QString &revenueId, const QString &requestNum,
                   const QString &kind)
{
    const RecordSet rs = c.query(QStringLiteral("SELECT COALESCE(MAX(Version), 0) + 1 AS n FROM "
                                                "radiology.tbRISResultVersion WHERE RevenueID = ? "
                                                "AND RequestNum = ? AND Kind = ?"),
                                 {revenueId, requestNum, kind});
    return rs.field(QStringLiteral("n")).toLongLong();
}

// The control number the result is stored with: the one shown, unless another result of the
// section holds it or none was shown; the section's counter never stays below it.
QString controlNumber(Connection &c, const QString &revenueId, const QString &shown)
{
    const QString key = QStringLiteral("CONTROLNUM:") + revenueId;
    const auto taken = [&](const QString &number) {
        return !c.query(QStringLiteral("SELECT 1 FROM radiology.tbRISResult WHERE RevenueID = ? "
                                       "AND ControlNum = ?"),
                        {revenueId, number})
                    .eof();
    };
    const auto formatted = [](qint64 n) {
        return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0'));
    };
    bool numeric = false;
    const qint64 asked = shown.trimmed().toLongLong(&numeric);
    if (numeric && asked > 0 && !taken(formatted(asked))) {
        if (c.execute(QStringLiteral("UPDATE radiology.tbRISCounter SET CounterValue = ? WHERE "
                                     "CounterKey = ? AND CounterValue < ?"),
                      {asked, key, asked}) == 0 &&
            c.query(QStringLiteral("SELECT 1 FROM radiology.tbRISCounter WHERE CounterKey = ?"),
                    {key})
                .eof())
            c.execute(QStringLiteral("INSERT INTO radiology.tbRISCounter (CounterKey, "
                                     "CounterValue) VALUES (?, ?)"),
                      {key, asked});
        return formatted(asked);
    }
    QString number;
    do
        number = formatted(c.dialect().nextCounter(c, key));
    while (taken(number));
    return number;
}

// The first save of a pending request's result (34 values). A request that has a result
// already is refused; the second of two workstations saving it at once waits for the first and
// is refused the same way.
RecordSet spRadio_SaveResult(Connection &c, const ProcArgs &a)
{
    const QString requestNum = a[4].trimmed();
    holdRequestLine(c, requestNum);
    const RecordSet line = c.query(
        QStringLiteral("SELECT COALESCE(SectionRevenueID, RevenueID) AS RevenueID, GType, "
                       "RequestDoctorName FROM radiology.tbRISRequestLine WHERE RequestNum = ?"),
        {requestNum});
    if (line.eof())
        throw DbError(
            QStringLiteral("%1: request %2 does not exist.").arg(a.procedure(), requestNum));
    const QString revenueId = line.text(QStringLiteral("RevenueID"));
    if (!c.query(QStringLiteral("SELECT 1 FROM radiology.tbRISResult WHERE RevenueID = ? AND "
                                "RequestNum = ?"),
                 {revenueId, requestNum})
             .eof())
        throw DbError(resultSavedAlreadyMessage(requestNum));
    bool numeric = false;
    const int gtype = a[1].trimmed().toInt(&numeric);
    const QString verifier = a[25].trimmed();
    const QString doctor = a[8].trimmed();
    const RecordSet equipment = c.query(QStringLiteral("SELECT Equipment FROM "
                                                       "radiology.tbRadInterpretations WHERE "
                                                       "RevenueID = ? AND Code = ?"),
                                        {revenueId, a[29].trimmed()});
    c.execute(
        QStringLiteral(
            "INSERT INTO radiology.tbRISResult (RevenueID, RequestNum, GType, HospNum, IdNum, "
            "ItemCode, Examination, TransDate, ResultDate, ExamDate, RoomID, FileNum, ControlNum, "
            "NumCase, DoctorID, DoctorName, RadCode, RadCode2, RadCode3, RadCode4, RadTech, "
            "Interpretation, InterpretationText, Resultcode, Equipment, TranscribedbyID, "
            "VerifyByID, VerifyDate, EditCount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
        {revenueId,
         requestNum,
         numeric ? QVariant(gtype) : line.field(QStringLiteral("GType")).value(),
         a[2].trimmed(),
         a[3].trimmed(),
         a[5].trimmed(),
         a[21],
         stamp(a, 6),
         stamp(a, 7),
         stamp(a, 24),
         a[11].trimmed(),
         textOrNull(a[18]),
         controlNumber(c, revenueId, a[19]),
         textOrNull(a[34]),
         doctor,
         doctor == QLatin1String("0") ? line.field(QStringLiteral("RequestDoctorName")).value()
                                      : QVariant(),
         textOrNull(a[9]),
         textOrNull(a[22]),
         textOrNull(a[27]),
         textOrNull(a[28]),
         textOrNull(a[32]),
         a[10],
         a[33],
         textOrNull(a[29]),
         equipment.eof() ? QVariant() : equipment.field(QStringLiteral("Equipment")).value(),
         a[12].trimmed(),
         verifier,
         verifier.isEmpty() ? QVariant() : stamp(a, 26)});
    return {};
}

// A later save of the result (19 values). The wording it replaces is kept first: a draft as a
// Kind 'D' version, a verified wording as a Kind 'V' version with its own verifier and date,
// which spRadio_SaveVersion completes with the edit's reason. A verified result takes no draft.
// A second workstation's save waits for the first, so it reads what that one stored and numbers
// its version after it.
RecordSet spRadio_SaveRetrieve(Connection &c, const ProcArgs &a)
{
    const QString requestNum = a[2].trimmed();
    holdResult(c, requestNum);
    const auto stored = storedResult(c, a[1], requestNum);
    if (!stored)
        throw DbError(
            QStringLiteral("%1: request %2 has no result to save.").arg(a.procedure(), requestNum));
    const QString verifier = a[11].trimmed();
    if (stored->verified && verifier.isEmpty())
        throw DbError(verifiedAlreadyMessage());
    const QString kind = stored->verified ? QStringLiteral("V") : QStringLiteral("D");
    const Dialect &d = c.dialect();
    c.execute(QStringLiteral("INSERT INTO radiology.tbRISResultVersion (RevenueID, RequestNum, "
                             "Version, Kind, VerifyDate, VerifybyID, Interpretation, Remarks, "
                             "RadCode, RadCode2, SavedBy, SavedDate) VALUES (?, ?, ?, ?, ?, ?, ?, "
                             "?, ?, ?, ?, %1)")
                  .arg(d.nowSql()),
              {stored->revenueId, requestNum, nextVersion(c, stored->revenueId, requestNum, kind),
               kind, stored->verified ? stored->verifyDate : QVariant(),
               textOrNull(stored->verifyBy), stored->interpretation, textOrNull(stored->remarks),
               textOrNull(stored->radCode), textOrNull(stored->radCode2),
               // A verified wording waits for its reason; a draft is complete as it stands.
               stored->verified ? QVariant() : QVariant(a[10].trimmed())});
    c.execute(QStringLiteral("UPDATE radiology.tbRISResult SET RadCode = ?, DoctorID = ?, "
                             "Interpretation = ?, RadCode2 = ?, ResultDate = ?, ExamDate = ?, "
                             "EditedByID = ?, VerifyByID = ?, VerifyDate = %1, RadCode3 = ?, "
                             "RadCode4 = ?, PreInterpretation = ?, Resultcode = ?, RadTech = ?, "
                             "InterpretationText = ?, NumCase = ? WHERE RevenueID = ? AND "
                             "RequestNum = ?")
                  .arg(verifier.isEmpty() ? QStringLiteral("NULL") : d.nowSql()),
              {textOrNull(a[3]), a[4].trimmed(), a[5], textOrNull(a[7]), stamp(a, 8), stamp(a, 9),
               a[10].trimmed(), verifier, textOrNull(a[13]), textOrNull(a[14]), a[15],
               textOrNull(a[16]), textOrNull(a[17]), a[18], textOrNull(a[19]), stored->revenueId,
               requestNum});
    return {};
}

// The reason of an edit of a verified result (17 values), on the version spRadio_SaveRetrieve
// kept of the wording it replaced; nothing when it replaced a draft.
RecordSet spRadio_SaveVersion(Connection &c, const ProcArgs &a)
{
    const QString requestNum = a[2].trimmed();
    const auto stored = storedResult(c, a[1], requestNum);
    if (!stored)
        return {};
    c.execute(QStringLiteral("UPDATE radiology.tbRISResultVersion SET Reason = ?, ReasonCategory "
                             "= ?, OtherCategory = ?, SavedBy = ?, SavedDate = %1 WHERE RevenueID "
                             "= ? AND RequestNum = ? AND Kind = 'V' AND SavedBy IS NULL")
                  .arg(c.dialect().nowSql()),
              {a[6], a[16], a[17], a[10].trimmed(), stored->revenueId, requestNum});
    return {};
}

// Hospital number, file number, GType, request number: the patient's number in the result's
// section, and the result's copy of it.
RecordSet spRadio_UpdateFileNumber(Connection &c, const ProcArgs &a)
{
    const QString requestNum = a[4].trimmed();
    const auto stored = storedResult(c, a[3], requestNum);
    if (!stored)
        throw DbError(
            QStringLiteral("%1: request %2 has no result.").arg(a.procedure(), requestNum));
    const RecordSet names = c.query(QStringLiteral("SELECT LastName, FirstName, MiddleName FROM "
                                                   "radiology.tbRISRequestLine WHERE RequestNum "
                                                   "= ?"),
                                    {requestNum});
    FileNumberEntry e;
    e.RevenueID = stored->revenueId;
    e.FileNum = a[2].trimmed();
    e.HospNum = a[1].trimmed();
    if (!names.eof()) {
        e.LastName = names.text(QStringLiteral("LastName"));
        e.FirstName = names.text(QStringLiteral("FirstName"));
        e.MiddleName = names.text(QStringLiteral("MiddleName"));
    }
    const StoredFileNumber kept = reserveFileNumber(c, e);
    if (kept.outcome == StoredFileNumber::Outcome::HeldByAnother)
        throw DbError(QStringLiteral("The file number %1 is assigned to %2, %3 %4.")
                          .arg(kept.FileNum, kept.holder.LastName, kept.holder.FirstName,
                               kept.holder.MiddleName));
    c.execute(QStringLiteral("UPDATE radiology.tbRISResult SET FileNum = ? WHERE RevenueID = ? "
                             "AND RequestNum = ?"),
              {textOrNull(kept.FileNum), stored->revenueId, requestNum});
    return {};
}

// Search text: the active staff of one kind whose name or code begins with it, code first.
RecordSet staffList(Connection &c, const ProcArgs &a, const char *kind)
{
    const QString name = QStringLiteral("TRIM(LastName || ', ' || FirstName || ' ' || MiddleName)");
    const QString text = a[1].trimmed();
    QString sql = QStringLiteral("SELECT EmployeeID AS \"Code\", %1 AS \"Name\" FROM "
                                 "password.tbPasswordMain WHERE StaffKind = ? AND IsActive = '1'")
                      .arg(name);
    QVariantList values{QString::fromLatin1(kind)};
    if (!text.isEmpty()) {
        sql += QStringLiteral(" AND (UPPER(%1) LIKE UPPER(?) ESCAPE '\\' OR UPPER(EmployeeID) "
                              "LIKE UPPER(?) ESCAPE '\\')")
                   .arg(name);
        values << likeBeginsWith(withStoredApostrophes(text)) << likeBeginsWith(text);
    }
    sql += QStringLiteral(" ORDER BY LastName, FirstName, EmployeeID");
    return c.query(sql, values);
}

} // namespace

void registerResultSaveProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SaveResult"), {34}, spRadio_SaveResult);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SaveRetrieve"), {19}, spRadio_SaveRetrieve);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SaveVersion"), {17}, spRadio_SaveVersion);
    registry.add(QStringLiteral("Radiology..spRadio_UpdateFileNumber"), {4},
                 spRadio_UpdateFileNumber);
    registry.add(QStringLiteral("Radiology..spRadio_SelectRadTech"), {1},
                 [](Connection &c, const ProcArgs &a) { return staffList(c, a, "RT"); });
    registry.add(QStringLiteral("Radiology..spRadio_SelectNucMed"), {1},
                 [](Connection &c, const ProcArgs &a) { return staffList(c, a, "NM"); });
    registry.add(QStringLiteral("Radiology..spRadio_SelectAnesthesiologist"), {1},
                 [](Connection &c, const ProcArgs &a) { return staffList(c, a, "AN"); });
}

} // namespace ris::db
