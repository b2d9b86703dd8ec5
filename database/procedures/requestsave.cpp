// The request save of the entry windows: the exam charge with its line, posting, films, queue
// row and free-item count; the request lines of fee doctors and other departments; the doctors'
// charges; the paid cash lines an official receipt consumes; the ward request's acceptance; the
// patient's e-mail addresses; the charge slips in use. The save holds the transaction; each call
// runs in its own savepoint within it. A call that writes a request line answers its number
// (`RequestNum`), which the save links the exam's fee and item lines by.

#include "database/requestsave.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/statusletters.h"

namespace ris::db {

namespace {

// The number a line was saved under, for the save to link the lines that go with an exam.
RecordSet savedAs(const QString &requestNum)
{
    return RecordSet::fromRows({QStringLiteral("RequestNum")}, {{requestNum}});
}

// A receipt's number as the cash file spells it, which may be in small letters.
bool paidByReceipt(const QString &refNum)
{
    return refNum.trimmed().startsWith(QLatin1String("OR"), Qt::CaseInsensitive);
}

// Film slots 1 to 7 of the charge as counts; an empty slot is none.
void writeFilmCounts(Connection &c, const QString &requestNum, const QString &gtype,
                     const ProcArgs &a, int firstSlot)
{
    QVariantList values{requestNum, gtype};
    bool any = false;
    for (int slot = 0; slot < 7; ++slot) {
        const qint64 n = a.integer(firstSlot + slot);
        any = any || n != 0;
        values << n;
    }
    if (!any)
        return;
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioFilmUsage (RequestNum, GType, Film1, "
                             "Film2, Film3, Film4, Film5, Film6, Film7) VALUES (?, ?, ?, ?, ?, "
                             "?, ?, ?, ?)"),
              values);
}

void postOutPatientCharge(Connection &c, const SavedRequestLine &l, const QString &requestNum,
                          const QString &doctorId)
{
    c.execute(QStringLiteral("INSERT INTO billing.tbBillOPDailyOut (IDNum, HospNum, RefNum, "
                             "RevenueID, ItemID, Description, Quantity, Amount, TransDate, "
                             "UserID, RequestNum, DoctorID, DrCr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                             "%1, ?, ?, ?, 'D')")
                  .arg(c.dialect().nowSql()),
              {l.IdNum, l.HospNum, l.RefNum, l.RevenueID, l.ItemID, l.Description, l.Quantity,
               l.Amount, l.EnteredBy, requestNum, doctorId});
}

void readClinicalTexts(SavedRequestLine &l, const ProcArgs &a, int first)
{
    QString *texts[] = {&l.ContrastMedia, &l.CreatinineResult, &l.NeedEKG,
                        &l.NeedOximeter,  &l.Particular,       &l.Relevant,
                        &l.Precaution,    &l.ImagingReason,    &l.BriefHistory};
    for (int i = 0; i < 9; ++i)
        *texts[i] = a[first + i];
}

// GType, IdNum, code, quantity, amount, HospNum, requesting doctor, user, RefNum, room, films 1
// to 7, classification, doctor name, portable, department; then (37 values) the ward or schedule
// reference, the nine clinical texts, priority flag and value, reader, "0", e-mail flag, queue
// number. The 21-value call leaves them empty. A 38th value names the pending line that the
// manual posting of the receipt wrote for this item (spRadio_CashUpdate answers it): the charge
// takes that line over instead of writing a second one.
RecordSet spRadio_SaveOutCharge(Connection &c, const ProcArgs &a)
{
    SavedRequestLine l;
    l.GType = a[1].trimmed();
    l.IdNum = a[2].trimmed();
    l.ItemID = a[3].trimmed();
    l.Quantity = a.money(4).toText(2);
    l.Amount = a.money(5).toText(2);
    l.HospNum = a[6].trimmed();
    l.RequestDoctorCode = a[7].trimmed();
    l.EnteredBy = a[8].trimmed();
    l.RefNum = a[9].trimmed();
    l.SlipNum = paidByReceipt(l.RefNum) ? QString() : l.RefNum;
    l.RoomID = a[10].trimmed();
    l.Classification = a[18];
    l.RequestDoctorName = a[19].trimmed();
    l.isPortable = a.flag(20) ? QStringLiteral("1") : QStringLiteral("0");
    l.RevenueID = a[21].trimmed();
    if (l.RevenueID.isEmpty())
        throw DbError(QStringLiteral("The charge of %1 names no section.").arg(l.ItemID));
    l.SectionRevenueID = l.RevenueID;
    l.LineKind = QString(letters::line::Exam);
    l.PatientType = QStringLiteral("O");
    l.NurseRequestRef = a[22].trimmed();
    readClinicalTexts(l, a, 23);
    l.isStat = a[32].trimmed().isEmpty() ? QStringLiteral("0") : a[32].trimmed();
    l.PriorityValue = a[33];
    const QString reader = a[34].trimmed();
    l.ProfID = reader == QLatin1String("0") ? QString() : reader;
    l.EmailResult = a.flag(36) ? QStringLiteral("1") : QStringLiteral("0");
    QString requestNum = a[38].trimmed();
    if (requestNum.isEmpty())
        requestNum = insertRequestLine(c, l);
    else if (!paidByReceipt(l.RefNum) || !takeOverRequestLine(c, requestNum, l))
        throw DbError(QStringLiteral("The request %1 of %2 under %3 is not pending.")
                          .arg(requestNum, l.ItemID, l.RefNum));
    if (!paidByReceipt(l.RefNum))
        postOutPatientCharge(c, l, requestNum, l.RequestDoctorCode);
    writeFilmCounts(c, requestNum, l.GType, a, 11);
    const QString queue = a[37].trimmed();
    if (!queue.isEmpty())
        c.execute(QStringLiteral("INSERT INTO radiology.tbRISPatientQueueNo (Revenueid, "
                                 "Requestnum, QueueNo, QueueDate) VALUES (?, ?, ?, %1)")
                      .arg(c.dialect().nowSql()),
                  {l.RevenueID, requestNum, queue});
    c.execute(QStringLiteral("UPDATE radiology.tbBillExamListing SET ChargeCount = "
                             "COALESCE(ChargeCount, 0) + 1 WHERE RevenueID = ? AND ItemID = ? AND "
                             "isFreeItem = '1'"),
              {l.RevenueID, l.ItemID});
    return savedAs(requestNum);
}

// The admission's charge: GType, IdNum, code, description, quantity, amount, HospNum,
// requesting doctor, user, RefNum, films 1 to 7, classification, doctor name, the line's
// section, portable, the section again, the ward or schedule reference, the nine clinical texts,
// priority flag and value, reader (36 values). The 23-value call of the charge-slip window leaves
// value 21 empty, and the section comes from value 23.
RecordSet spRadio_SaveInCharge(Connection &c, const ProcArgs &a)
{
    SavedRequestLine l;
    l.GType = a[1].trimmed();
    l.IdNum = a[2].trimmed();
    l.ItemID = a[3].trimmed();
    l.Description = a[4].trimmed();
    l.Quantity = a.money(5).toText(2);
    l.Amount = a.money(6).toText(2);
    l.HospNum = a[7].trimmed();
    l.RequestDoctorCode = a[8].trimmed();
    l.RoomID = a[9].trimmed();
    l.EnteredBy = a[10].trimmed();
    l.RefNum = a[11].trimmed();
    l.SlipNum = l.RefNum;
    l.Classification = a[19];
    l.RequestDoctorName = a[20].trimmed();
    l.RevenueID = a[21].trimmed().isEmpty() ? a[23].trimmed() : a[21].trimmed();
    if (l.RevenueID.isEmpty())
        throw DbError(QStringLiteral("The charge of %1 names no section.").arg(l.ItemID));
    l.SectionRevenueID = l.RevenueID;
    l.isPortable = a.flag(22) ? QStringLiteral("1") : QStringLiteral("0");
    l.LineKind = QString(letters::line::Exam);
    l.PatientType = QStringLiteral("I");
    if (a.count() == 36) {
        l.NurseRequestRef = a[24].trimmed();
        readClinicalTexts(l, a, 25);
        l.isStat = a[34].trimmed().isEmpty() ? QStringLiteral("0") : a[34].trimmed();
        l.PriorityValue = a[35];
        const QString reader = a[36].trimmed();
        l.ProfID = reader == QLatin1String("0") ? QString() : reader;
    } else {
        l.isStat = QStringLiteral("0");
        l.PriorityValue = QStringLiteral("0");
    }
    const QString requestNum = insertRequestLine(c, l);
    c.execute(
        QStringLiteral("INSERT INTO billing.tbBillDailyBill (IDNum, HospNum, RefNum, "
                       "RevenueID, ItemID, Description, Quantity, Amount, TransDate, "
                       "UserID, RequestNum, DoctorID, DrCr) SELECT ?, ?, ?, ?, ?, "
                       "COALESCE(NULLIF(?, ''), (SELECT Description FROM "
                       "radiology.tbBillExamListing WHERE RevenueID = ? AND ItemID = ?), ''), "
                       "?, ?, %1, ?, ?, ?, 'D'")
            .arg(c.dialect().nowSql()),
        {l.IdNum, l.HospNum, l.RefNum, l.RevenueID, l.ItemID, l.Description, l.RevenueID, l.ItemID,
         l.Quantity, l.Amount, l.EnteredBy, requestNum, l.RequestDoctorCode});
    writeFilmCounts(c, requestNum, l.GType, a, 12);
    c.execute(QStringLiteral("UPDATE radiology.tbBillExamListing SET ChargeCount = "
                             "COALESCE(ChargeCount, 0) + 1 WHERE RevenueID = ? AND ItemID = ? AND "
                             "isFreeItem = '1'"),
              {l.RevenueID, l.ItemID});
    return savedAs(requestNum);
}

bool isFeeDepartment(const QString &department)
{
    return department == QLatin1String("RD") || department == QLatin1String("MD") ||
           department == QLatin1String("SN") || department == QLatin1String("RS");
}

// The line of a doctor's fee or another department's item. 22 values: section, HospNum, IdNum,
// code, requesting doctor, quantity, amount, room, RefNum, the item's department, user, the nine
// clinical texts, priority flag and value. 20 values (an admission's item of another
// department): the first eleven, the seven request texts before the reason, priority flag and
// value. 13 values (a reader's or PF doctor's fee of a charged exam): section, HospNum, IdNum,
// doctor, requesting doctor, quantity, fee, room, RefNum, the fee department, user, priority flag
// and value; 14 values add the transplant choice, which no window fills. An IdNum of an
// admission makes an in-patient line.
RecordSet spRadio_SaveRequestOnly(Connection &c, const ProcArgs &a)
{
    SavedRequestLine l;
    l.SectionRevenueID = a[1].trimmed();
    l.HospNum = a[2].trimmed();
    l.IdNum = a[3].trimmed();
    l.ItemID = a[4].trimmed();
    l.RequestDoctorCode = a[5].trimmed();
    l.Quantity = a.money(6).toText(2);
    l.Amount = a.money(7).toText(2);
    l.RoomID = a[8].trimmed();
    l.RefNum = a[9].trimmed();
    l.SlipNum = paidByReceipt(l.RefNum) ? QString() : l.RefNum;
    l.RevenueID = a[10].trimmed();
    l.EnteredBy = a[11].trimmed();
    l.PatientType = c.query(QStringLiteral("SELECT IDNum FROM patient_data.tbPatient WHERE "
                                           "IDNum = ?"),
                            {l.IdNum})
                            .eof()
                        ? QStringLiteral("O")
                        : QStringLiteral("I");
    int priority = 12;
    if (a.count() == 22) {
        readClinicalTexts(l, a, 12);
        priority = 21;
    } else if (a.count() == 20) {
        QString *texts[] = {&l.ContrastMedia, &l.CreatinineResult, &l.NeedEKG,   &l.NeedOximeter,
                            &l.Particular,    &l.Relevant,         &l.Precaution};
        for (int i = 0; i < 7; ++i)
            *texts[i] = a[12 + i];
        priority = 19;
    }
    l.isStat = a[priority].trimmed().isEmpty() ? QStringLiteral("0") : a[priority].trimmed();
    l.PriorityValue = a[priority + 1];
    const bool fee = isFeeDepartment(l.RevenueID);
    l.LineKind = QString(fee ? letters::line::Fee : letters::line::OtherItem);
    if (fee)
        l.ProfID = l.ItemID;
    const RecordSet name =
        fee ? c.query(QStringLiteral("SELECT LastName || ', ' || FirstName AS Name FROM "
                                     "build_file.tbCoDoctor WHERE DoctorID = ?"),
                      {l.ItemID})
            : c.query(QStringLiteral("SELECT ItemName AS Name FROM inventory.tbInvMaster WHERE "
                                     "ItemID = ?"),
                      {l.ItemID});
    if (!name.eof())
        l.Description = name.text(QStringLiteral("Name"));
    const RecordSet section =
        c.query(QStringLiteral(
                    "SELECT Gtype AS GType FROM radiology.tbRadiologyRevenues WHERE RevenueID = ?"),
                {l.SectionRevenueID});
    if (!section.eof())
        l.GType = section.text(QStringLiteral("GType"));
    return savedAs(insertRequestLine(c, l));
}

// A doctor's fee on the visit's account under the slip. 7 values: "O" or "I", RefNum, IdNum,
// doctor, fee, user, fee department (6 values: "MD"). A negative fee reverses an earlier one.
RecordSet spRadio_DoctorCharge(Connection &c, const ProcArgs &a)
{
    const bool inPatient = a[1].trimmed() == QLatin1String("I");
    const QString department = a.count() == 7 ? a[7].trimmed() : QStringLiteral("MD");
    const QString idNum = a[3].trimmed(), doctor = a[4].trimmed();
    QString hospNum = a.count() == 8 ? a[7].trimmed() : QString();
    if (hospNum.isEmpty()) {
        const RecordSet visit = c.query(
            inPatient
                ? QStringLiteral("SELECT HospNum FROM patient_data.tbPatient WHERE IDNum = ?")
                : QStringLiteral("SELECT HospNum FROM patient_data.tbOutPatient WHERE IDNum = ?"),
            {idNum});
        if (!visit.eof())
            hospNum = visit.text(QStringLiteral("HospNum"));
    }
    c.execute(
        QStringLiteral("INSERT INTO %1 (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, "
                       "Quantity, Amount, TransDate, UserID, DoctorID, DrCr) SELECT ?, ?, ?, ?, "
                       "?, COALESCE((SELECT LastName || ', ' || FirstName FROM "
                       "build_file.tbCoDoctor WHERE DoctorID = ?), ''), 1, ?, %2, ?, ?, 'D'")
            .arg(inPatient ? QStringLiteral("billing.tbBillDailyBill")
                           : QStringLiteral("billing.tbBillOPDailyOut"),
                 c.dialect().nowSql()),
        {idNum, hospNum.isEmpty() ? QVariant() : QVariant(hospNum), a[2].trimmed(), department,
         doctor, doctor, a.money(5).toText(4).toDouble(), a[6].trimmed(), doctor});
    return {};
}

// The reader's or PF doctor's fee of a charged exam: "O", RefNum, IdNum, doctor, fee, user,
// HospNum, account number.
RecordSet spRadio_DoctorCharge1(Connection &c, const ProcArgs &a)
{
    return spRadio_DoctorCharge(c, a);
}

// O. R. number, code, section: the paid cash line of the item that the receipt paid is used by
// this request; a line already used by another request stays with it. Answers one row,
// `RequestNum`: the pending request line the manual posting wrote for the line used, which the
// charge then takes over ('' when no line was used or the posting wrote none).
RecordSet spRadio_CashUpdate(Connection &c, const ProcArgs &a)
{
    const QString orNumber = a[1].trimmed();
    const RecordSet line = c.query(
        QStringLiteral("SELECT assessnum, COALESCE(RequestNum, '') AS RequestNum FROM "
                       "billing.tbCashAssessment WHERE assessnum = (SELECT MIN(assessnum) FROM "
                       "billing.tbCashAssessment WHERE ORNumber = ? AND ItemID = ? AND "
                       "DepartmentID = ? AND RecordStatus = '1' AND COALESCE(ConsumedRefNum, '') "
                       "= '')"),
        {orNumber, a[2].trimmed(), a[3].trimmed()});
    QString requestNum;
    // The guard again: another workstation's entry may have used the line meanwhile.
    if (!line.eof() &&
        c.execute(QStringLiteral("UPDATE billing.tbCashAssessment SET ConsumedRefNum = ? WHERE "
                                 "assessnum = ? AND COALESCE(ConsumedRefNum, '') = ''"),
                  {orNumber, line.field(QStringLiteral("assessnum")).toLongLong()}) == 1) {
        const QString posted = line.text(QStringLiteral("RequestNum"));
        if (!posted.isEmpty() &&
            !c.query(QStringLiteral("SELECT RequestNum FROM radiology.tbRISRequestLine WHERE "
                                    "RequestNum = ? AND RefNum = ? AND LineState = ?"),
                     {posted, orNumber, QString(letters::line::Active)})
                 .eof())
            requestNum = posted;
    }
    return RecordSet::fromRows({QStringLiteral("RequestNum")}, {{requestNum}});
}

// O. R. number, section: the receipt's paid lines of the section are processed.
RecordSet Radio_UpdateCashCommunicationFile(Connection &c, const ProcArgs &a)
{
    c.execute(QStringLiteral("UPDATE billing.tbCashAssessment SET Processed = '1' WHERE "
                             "ORNumber = ? AND DepartmentID = ? AND RecordStatus = '1'"),
              {a[1].trimmed(), a[2].trimmed()});
    return {};
}

// HospNum, IdNum, code, section, the ward's request number: the ward's request line and its
// log-book line are accepted; lines already revoked stay so.
RecordSet spRadio_InNurseUpdate(Connection &c, const ProcArgs &a)
{
    acceptNurseRequestLine(c, a[2].trimmed(), a[3].trimmed(), a[4].trimmed(), a[5].trimmed());
    return {};
}

// HospNum, RefNum, address, box index.
RecordSet spRadio_SaveEmailAddresses(Connection &c, const ProcArgs &a)
{
    c.execute(QStringLiteral("INSERT INTO radiology.tbRISPatientEmailAddresses (HospNum, "
                             "SortOrder, EmailAddress, RefNum) VALUES (?, ?, ?, ?)"),
              {a[1].trimmed(), a.integer(4), a[3], a[2].trimmed()});
    return {};
}

// The charge-slip numbers already in use.
RecordSet spRadio_CheckCSlip(Connection &c, const ProcArgs &)
{
    return c.query(QStringLiteral("SELECT DISTINCT SlipNum AS RefNum FROM "
                                  "radiology.tbRISRequestLine WHERE COALESCE(SlipNum, '') <> ''"));
}

} // namespace

void registerRequestSaveProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SaveOutCharge"), {21, 37, 38},
                 spRadio_SaveOutCharge);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SaveInCharge"), {23, 36}, spRadio_SaveInCharge);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SaveRequestOnly"), {13, 14, 20, 22},
                 spRadio_SaveRequestOnly);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_DoctorCharge"), {6, 7}, spRadio_DoctorCharge);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_DoctorCharge1"), {8}, spRadio_DoctorCharge1);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_CashUpdate"), {3}, spRadio_CashUpdate);
    registry.add(QStringLiteral("RADIOLOGY..Radio_UpdateCashCommunicationFile"), {2},
                 Radio_UpdateCashCommunicationFile);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_InNurseUpdate"), {5}, spRadio_InNurseUpdate);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SaveEmailAddresses"), {4},
                 spRadio_SaveEmailAddresses);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_CheckCSlip"), {0}, spRadio_CheckCSlip);
}

} // namespace ris::db
