/*
 * Writes request lines and the records that hang on them: queue numbers, nurse requests, schedule
 * entries and e-mail addresses. A new line takes its number from a counter, is inserted with the
 * patient's details read by the same statement, and for an exam then gets its supply flag; an
 * existing active line can instead be taken over under its old number. The bind helpers return
 * values in the column order of the statements, so columns, placeholders and binds must change
 * together. No function opens a transaction, so a caller that needs several of these writes to
 * stand or fall together has to provide one.
 */
#include "database/requestsave.h"

#include "database/connection.h"
#include "database/dialect.h"
#include "database/exambuild.h"
#include "database/recordset.h"
#include "database/statusletters.h"

#include <QVariant>

namespace ris::db {

namespace {

// An invalid QVariant is bound as NULL, so an empty text is stored as a missing value.
QVariant textOrNull(const QString &v)
{
    return v.isEmpty() ? QVariant() : QVariant(v);
}

// The exam master's supply tag goes with the line, so the result-entry list can leave it out.
void copyExamSupplyFlag(Connection &c, const QString &requestNum, const QString &revenueId,
                        const QString &itemId)
{
    // The section's form decides which exam master holds the item; a RevenueID without a row
    // passes an empty form on.
    const RecordSet form = c.query(
        QStringLiteral("SELECT Form FROM radiology.tbRadiologyRevenues WHERE RevenueID = ?"),
        {revenueId});
    const ExamMasterTable m =
        examMasterTable(form.eof() ? QString() : form.text(QStringLiteral("Form")));
    QString where = m.examKey + QStringLiteral(" = ?");
    QVariantList binds{itemId};
    // Some masters are keyed by the exam code alone and others by section as well, so the second
    // condition and its bind are added together.
    if (!m.sectionKey.isEmpty()) {
        where += QStringLiteral(" AND ") + m.sectionKey + QStringLiteral(" = ?");
        binds << revenueId;
    }
    // Goes last because its placeholder follows those of the subquery in the statement text.
    binds << requestNum;
    // Table and column names cannot be bound, so they are put in as text. When the master has no
    // matching row the subquery gives NULL, and issupply is set to NULL.
    c.execute(QStringLiteral("UPDATE radiology.tbRISRequestLine SET issupply = (SELECT "
                             "isSupply FROM %1 WHERE %2) WHERE RequestNum = ?")
                  .arg(m.table, where),
              binds);
}

// The columns EnteredBy to NurseRequestRef, in the order the insert and the take-over list them.
QVariantList orderDetailBinds(const SavedRequestLine &l)
{
    return {textOrNull(l.EnteredBy),
            textOrNull(l.RequestDoctorCode),
            textOrNull(l.RequestDoctorName),
            textOrNull(l.RoomID),
            textOrNull(l.ProfID),
            textOrNull(l.Classification),
            textOrNull(l.isPortable),
            textOrNull(l.isStat),
            textOrNull(l.PriorityValue),
            textOrNull(l.EmailResult),
            textOrNull(l.NurseRequestRef)};
}

// The columns ContrastMedia to BriefHistory, likewise.
QVariantList clinicalBinds(const SavedRequestLine &l)
{
    return {
        textOrNull(l.ContrastMedia), textOrNull(l.CreatinineResult), textOrNull(l.NeedEKG),
        textOrNull(l.NeedOximeter),  textOrNull(l.Particular),       textOrNull(l.Relevant),
        textOrNull(l.Precaution),    textOrNull(l.ImagingReason),    textOrNull(l.BriefHistory)};
}

// The patient's last, first and middle names, birth date and sex by hospital number, registered
// or walk-in: five expressions of two binds each, the number twice.
QStringList patientSnapshotSql()
{
    // The fallback works column by column: a NULL in tbMaster is looked up in tbCashPatient, while
    // an empty text in tbMaster is kept. Names end as '' when neither has one; birth date and sex
    // stay NULL.
    auto field = [](const char *column, bool text) {
        return QStringLiteral("COALESCE((SELECT %1 FROM patient_data.tbMaster WHERE HospNum = ?), "
                              "(SELECT %1 FROM patient_data.tbCashPatient WHERE Hospnum = ?)%2)")
            .arg(QLatin1String(column), text ? QStringLiteral(", ''") : QString());
    };
    return {field("LastName", true), field("FirstName", true), field("MiddleName", true),
            field("BirthDate", false), field("Sex", false)};
}

// The hospital number for each bind of patientSnapshotSql().
QVariantList patientBinds(const QString &hospNum)
{
    // Five expressions with two placeholders each make 10; another column in patientSnapshotSql()
    // needs two more.
    return QVariantList(10, hospNum);
}

} // namespace

// An empty exam request number clears the column to NULL.
void setExamRequestNum(Connection &c, const QString &requestNum, const QString &examRequestNum)
{
    c.execute(QStringLiteral("UPDATE radiology.tbRISRequestLine SET ExamRequestNum = ? WHERE "
                             "RequestNum = ?"),
              {textOrNull(examRequestNum), requestNum});
}

void deleteQueueNumbers(Connection &c, const QString &requestNum, const QString &revenueId)
{
    c.execute(QStringLiteral("DELETE FROM radiology.tbRISPatientQueueNo WHERE Requestnum = ? AND "
                             "Revenueid = ?"),
              {requestNum, revenueId});
}

// Returns the new request number, which the caller needs for any later step on this line.
QString insertRequestLine(Connection &c, const SavedRequestLine &l)
{
    const QString requestNum =
        QString::number(c.dialect().nextCounter(c, QStringLiteral("REQUESTNUM")));
    // Only exam lines get a state. Other lines keep NULL, so takeOverRequestLine, which asks for
    // an active line, does not match them as inserted here.
    const QVariant state =
        l.LineKind == letters::line::Exam ? QVariant(QString(letters::line::Active)) : QVariant();
    // The patient's names, birth date and sex (registered or walk-in) and the listed description
    // are read by the insert itself: a save writes many lines, each in one statement.
    const QString patient = patientSnapshotSql().join(QStringLiteral(", "));
    // Holds three placeholders: the given description, then the section and item for the look-up.
    // NULLIF turns an empty description into NULL so that the listing is consulted; an item not
    // listed there ends as ''.
    const QString description = QStringLiteral(
        "COALESCE(NULLIF(?, ''), (SELECT Description FROM radiology.tbBillExamListing "
        "WHERE RevenueID = ? AND ItemID = ?), '')");
    // RevenueID and ItemID appear a second time for the description look-up. TransDate has no
    // bind, since the dialect's current-time expression is written into the statement.
    QVariantList binds{requestNum,
                       l.RevenueID,
                       l.SectionRevenueID,
                       l.GType.isEmpty() ? QVariant() : QVariant(l.GType.toInt()),
                       l.LineKind,
                       state,
                       l.RefNum,
                       l.SlipNum,
                       l.IdNum,
                       l.HospNum,
                       l.PatientType,
                       l.ItemID,
                       l.Description,
                       l.RevenueID,
                       l.ItemID,
                       l.Quantity.toDouble(),
                       l.Amount.toDouble()};
    // With the 17 values above, these add 11, 10, 9 and 1, which makes 48 binds for the 48
    // placeholders.
    binds << orderDetailBinds(l) << patientBinds(l.HospNum) << clinicalBinds(l)
          << textOrNull(l.AssessmentNum);
    c.execute(
        QStringLiteral(
            "INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, "
            "GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, "
            "Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, "
            "RequestDoctorName, RoomID, ProfID, Classification, isPortable, isStat, "
            "PriorityValue, EmailResult, NurseRequestRef, LastName, FirstName, MiddleName, "
            "Birthdate, Sex, ContrastMedia, CreatinineResult, NeedEKG, NeedOximeter, Particular, "
            "Relevant, Precaution, ImagingReason, BriefHistory, AssessmentNum) VALUES (?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, %2, ?, ?, %1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, %3, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(c.dialect().nowSql(), description, patient),
        binds);
    // Must follow the insert, as it updates the row just written.
    if (l.LineKind == letters::line::Exam)
        copyExamSupplyFlag(c, requestNum, l.RevenueID, l.ItemID);
    return requestNum;
}

// Keeps the line's number and replaces its visit, patient, quantities and order details.
// Description, SlipNum, TransDate and AssessmentNum are left as they were. False means that no
// such active line was found, so nothing was taken over.
bool takeOverRequestLine(Connection &c, const QString &requestNum, const SavedRequestLine &l)
{
    const QStringList patient = patientSnapshotSql();
    QVariantList binds{l.IdNum, l.HospNum, l.PatientType, l.Quantity.toDouble(),
                       l.Amount.toDouble()};
    // Clinical values come before the patient's here, the reverse of the insert, because this
    // statement sets the names last.
    binds << orderDetailBinds(l) << clinicalBinds(l) << patientBinds(l.HospNum);
    // The reference, item and state are checked along with the number, so a line cancelled in the
    // meantime or belonging to another order is not overwritten.
    binds << requestNum << l.RefNum << l.ItemID << QString(letters::line::Active);
    return c.execute(
               QStringLiteral(
                   "UPDATE radiology.tbRISRequestLine SET IdNum = ?, HospNum = ?, PatientType = ?, "
                   "Quantity = ?, Amount = ?, EnteredBy = ?, RequestDoctorCode = ?, "
                   "RequestDoctorName = ?, RoomID = ?, ProfID = ?, Classification = ?, "
                   "isPortable = ?, isStat = ?, PriorityValue = ?, EmailResult = ?, "
                   "NurseRequestRef = ?, ContrastMedia = ?, CreatinineResult = ?, NeedEKG = ?, "
                   "NeedOximeter = ?, Particular = ?, Relevant = ?, Precaution = ?, "
                   "ImagingReason = ?, BriefHistory = ?, LastName = %1, FirstName = %2, "
                   "MiddleName = %3, Birthdate = %4, Sex = %5 WHERE RequestNum = ? AND RefNum = ? "
                   "AND ItemID = ? AND LineState = ?")
                   .arg(patient[0], patient[1], patient[2], patient[3], patient[4]),
               binds) == 1;
}

// Marks the nurse's request as accepted in both station tables and leaves revoked entries alone.
// `requestNum` is the nurse's number, the one our lines keep in NurseRequestRef.
void acceptNurseRequestLine(Connection &c, const QString &idNum, const QString &itemId,
                            const QString &revenueId, const QString &requestNum)
{
    using namespace letters;
    // The IS NULL test is needed because NULL <> 'x' is not true in SQL, and entries without a
    // status would be skipped.
    c.execute(
        QStringLiteral("UPDATE station.tbNurseCommunicationFile SET RecordStatus = ? "
                       "WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? AND RequestNum = ? "
                       "AND (RecordStatus IS NULL OR RecordStatus <> ?)"),
        {QString(nurse::Accepted), idNum, itemId, revenueId, requestNum, QString(nurse::Revoked)});
    // ProcessBy is read from the request line that refers to this nurse request, so that line has
    // to be saved first; without it ProcessBy becomes NULL. MAX reduces several matching lines to
    // one value.
    c.execute(QStringLiteral("UPDATE station.tbNurseLogbook SET RecordStatus = ?, ProcessBy = "
                             "(SELECT MAX(EnteredBy) FROM radiology.tbRISRequestLine WHERE "
                             "IdNum = ? AND ItemID = ? AND NurseRequestRef = ?) "
                             "WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? AND RequestNum = ? "
                             "AND (RecordStatus IS NULL OR RecordStatus <> ?)"),
              {QString(logbook::Accepted), idNum, itemId, requestNum, idNum, itemId, revenueId,
               requestNum, QString(logbook::Revoked)});
}

void setScheduleStatus(Connection &c, const QString &revenueId, const QString &sequenceNum,
                       const QString &status)
{
    bool ok = false;
    const qint64 seq = sequenceNum.trimmed().toLongLong(&ok);
    // An empty or non-numeric sequence number means there is no schedule entry to change, and the
    // call ends quietly.
    if (!ok)
        return;
    c.execute(QStringLiteral("UPDATE radiology.tbRadioSchedule SET Status = ? WHERE "
                             "RevenueID = ? AND Sequencenum = ?"),
              {status, revenueId, seq});
}

// Follows the same rule for the sequence number as setScheduleStatus; an empty visit number is
// stored as '' and not as NULL.
void setScheduleIdNum(Connection &c, const QString &revenueId, const QString &sequenceNum,
                      const QString &idNum)
{
    bool ok = false;
    const qint64 seq = sequenceNum.trimmed().toLongLong(&ok);
    if (!ok)
        return;
    c.execute(QStringLiteral("UPDATE radiology.tbRadioSchedule SET IDNum = ? WHERE "
                             "RevenueID = ? AND Sequencenum = ?"),
              {idNum.trimmed(), revenueId, seq});
}

void deleteEmailAddresses(Connection &c, const QString &hospNum)
{
    c.execute(QStringLiteral("DELETE FROM radiology.tbRISPatientEmailAddresses WHERE HospNum = ?"),
              {hospNum});
}

// Returns at most the first three addresses by SortOrder; a NULL address still takes a place, as
// an empty text.
QStringList storedEmailAddresses(Connection &c, const QString &hospNum)
{
    RecordSet rs = c.query(QStringLiteral("SELECT EmailAddress FROM "
                                          "radiology.tbRISPatientEmailAddresses WHERE HospNum = ? "
                                          "ORDER BY SortOrder LIMIT 3"),
                           {hospNum});
    QStringList addresses;
    for (; !rs.eof(); rs.moveNext())
        addresses << rs.text(QStringLiteral("EmailAddress"));
    return addresses;
}

// Returns the number as stored, which may differ in case from what was typed, or an empty text
// when no paid assessment carries it.
QString paidReceiptNumber(Connection &c, const QString &typed)
{
    const QString number = typed.trimmed();
    if (number.isEmpty())
        return {};
    // An exact spelling sorts first: for "or12", a stored "or12" is chosen before "OR12".
    // Remaining ties go to the lowest assessnum. The number is bound twice, for the match and for
    // this ranking.
    const RecordSet rs = c.query(
        QStringLiteral("SELECT ORNumber FROM billing.tbCashAssessment WHERE %1 AND RecordStatus "
                       "= ? ORDER BY CASE WHEN ORNumber = ? THEN 0 ELSE 1 END, assessnum LIMIT 1")
            .arg(c.dialect().equalsAnyCaseSql(QStringLiteral("ORNumber"))),
        {number, QString(letters::assessment::Paid), number});
    return rs.eof() ? QString() : rs.text(QStringLiteral("ORNumber"));
}

} // namespace ris::db
