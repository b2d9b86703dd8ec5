/*
 * Answers the entry windows' small questions about doctors, exams, patients and visits, and posts
 * lines to the stock card. Many look-ups go through callProc and firstText, which turn a result
 * without a row into empty text, so a comparison such as the one with "H" needs no check of its
 * own for a missing row. The connection and the drug component are taken from the session at each
 * call, so the session must hold them by then. The two exam checks and ShowUnpaidBalance also put
 * up a message box.
 */
#include "core/lookups.h"

#include "core/audit.h"
#include "core/clock.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/entrylookups.h"
#include "database/functions.h"
#include "platform/components/components.h"
#include "platform/usercomponent/usercomponent.h"

#include <stdexcept>

namespace ris {

namespace {

db::Connection &conn()
{
    return session().connection();
}

db::RecordSet callProc(const QString &name, const QStringList &values)
{
    return conn().call(name, values);
}

// Reads the first row alone; further rows are ignored.
QString firstText(const db::RecordSet &rs, const QString &column)
{
    return rs.eof() ? QString() : rs.text(column);
}

// Without an AM/PM mark in the format, "hh" counts 24 hours: five past two in the afternoon ends
// in "14:05". Capital MM is the month, small mm the minutes.
QString stockCardTime(const QDateTime &t)
{
    return t.toString(QStringLiteral("MM/dd/yyyy hh:mm"));
}

// Throws when the session has no drug component, so a stock card posting fails loudly instead of
// being skipped.
components::DrugInfoComponent &drugInfo()
{
    components::DrugInfoComponent *drug = session().DrugInfoComponent.get();
    if (!drug)
        throw std::runtime_error("Object variable or With block variable not set");
    return *drug;
}

} // namespace

QString GetDoctorTitle(const QString &doctorID)
{
    static const QString doctor = QStringLiteral("M.D.");
    try {
        // Its own savepoint, so that a failed look-up leaves a caller's transaction usable.
        db::Transaction t(conn());
        const std::optional<QString> title = db::doctorTitle(conn(), doctorID);
        t.commit();
        // A missing title and an empty one both fall back to the default.
        return title && !title->isEmpty() ? *title : doctor;
    } catch (const std::exception &) {
        return doctor;
    }
}

QString GetDoctorSpecialization(const QString &doctorID)
{
    const db::RecordSet rs =
        callProc(QStringLiteral("Radiology..spDoctor_Specialization"), {doctorID});
    // Without a row the result has no bar at all, so a caller that splits at the bar must expect
    // the empty text.
    if (rs.eof())
        return QString();
    return rs.text(QStringLiteral("Doctor")) + QLatin1Char('|') +
           rs.text(QStringLiteral("Position"));
}

bool DoctorExists(const QString &doctorID)
{
    return db::doctorExists(conn(), doctorID);
}

QString GetAttendingDoctor(const QString &idNum)
{
    return db::attendingDoctor(conn(), idNum).value_or(QString());
}

QString GetDoctorName(const QString &doctorID)
{
    return db::doctorsName(conn(), doctorID);
}

bool IsSectionTypeH(const QString &itemCode)
{
    // The match is exact: "h", or "H" with a trailing blank, gives false, and so does an unknown
    // exam.
    return firstText(callProc(QStringLiteral("Radiology..spRadio_CheckSectionID"), {itemCode}),
                     QStringLiteral("SectionID")) == QLatin1String("H");
}

QString GetInterpretationEquipment(const QString &interpretationCode, const QString &revenueID)
{
    // The section picks the view first, then the code is looked up in it; the same code under
    // another section can therefore give another answer.
    return db::interpretationEquipment(conn(), db::interpretationView(revenueID),
                                       interpretationCode)
        .value_or(QString());
}

QString SearchFileNum(const QString &hospNum)
{
    return firstText(callProc(QStringLiteral("Radiology..spRadio_SearchFileNum"),
                              {session().CurrentRevenueID, QStringLiteral("2"), hospNum}),
                     QStringLiteral("FileNum"));
}

bool CheckExamRequested(const QString &idNum, const QString &itemCode, const QString &department)
{
    const db::RecordSet rs = callProc(QStringLiteral("STATION..Nurse_CheckExamStatus"),
                                      {idNum.trimmed(), itemCode.trimmed(), department.trimmed()});
    if (rs.eof())
        return false;
    // The answer is turned round: Cancel gives true, which stops the item, and OK gives false, the
    // same as when no earlier request was found.
    return MsgBox(QStringLiteral(" The Item is already requested at ") +
                      rs.text(QStringLiteral("RequestDate")).trimmed() +
                      QStringLiteral(". Do you want to proceed? "),
                  vbOKCancel, QStringLiteral("Message ")) == vbCancel;
}

bool CheckExamPosted(const QString &idNum, const QString &itemCode, const QString &department)
{
    const db::RecordSet rs = callProc(QStringLiteral("STATION..Nurse_CheckExam_Posted"),
                                      {idNum.trimmed(), itemCode.trimmed(), department.trimmed()});
    if (rs.eof())
        return false;
    // Here No is the answer that gives true and keeps the item out; Yes lets the repeat through.
    return MsgBox(QStringLiteral("This Request has been PROCCESSED TODAY AT ") +
                      rs.text(QStringLiteral("processdate")).trimmed() +
                      QStringLiteral("! Do you wish to REPEAT it ?"),
                  vbYesNo | vbCritical, QStringLiteral("Message ")) == vbNo;
}

void PostStockCardIssue(const QString &inventoryCode, const QString &hospNum, const QString &idNum,
                        const QString &itemCode, const QString &chargeSlip, double quantity,
                        double amount, const QString &remarks, const QString &locationID,
                        const QString &roomID)
{
    // The arguments go by position, so index 0 is the component's first; moving one shifts the
    // meaning of the line posted.
    components::LateBoundArgs args(22);
    args[0] = hospNum;
    args[1] = idNum;
    args[2] = itemCode;
    args[3] = stockCardTime(GetServerDateTime());
    args[4] = chargeSlip;
    args[5] = quantity;
    // Wrapped so that the component receives a 16-bit integer; a plain 0 would arrive as a 32-bit
    // one.
    args[6] = QVariant::fromValue<qint16>(0);
    args[7] = amount;
    args[8] = ActingUser();
    args[9] = QStringLiteral("PRN");
    args[10] = remarks;
    args[11] = locationID;
    args[12] = QString();
    args[13] = roomID;
    args[14] = QVariant::fromValue<qint16>(0);
    // The inventory code fills two neighbouring positions, here and in the return.
    args[15] = inventoryCode;
    args[16] = inventoryCode;
    args[17] = QString();
    // Positions 19 to 21 are left to the component's defaults.
    args[21] = QStringLiteral("O");
    drugInfo().Drug.AppendStockCard(args);
}

void PostStockCardReturn(const QString &inventoryCode, const QString &hospNum, const QString &idNum,
                         const QString &itemCode, const QString &chargeSlip, double quantity,
                         double amount, const QString &remarks, const QString &locationID,
                         const QString &text10, const QString &text11, double number12)
{
    Session &s = session();
    // Nine positions longer than an issue, because a return also fills position 31; the list must
    // reach that far for index 30 to exist.
    components::LateBoundArgs args(31);
    args[0] = hospNum;
    args[1] = idNum;
    args[2] = itemCode;
    args[3] = stockCardTime(Clock::now());
    args[4] = chargeSlip;
    args[5] = quantity;
    args[6] = QVariant::fromValue<qint16>(0);
    args[7] = amount;
    // With nobody logged in the user goes out as empty text, and the return is still posted.
    args[8] = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    args[9] = QStringLiteral("PRN");
    args[10] = remarks;
    args[11] = locationID;
    args[12] = QString();
    args[13] = text10;
    args[14] = QVariant::fromValue<qint16>(0);
    args[15] = inventoryCode;
    args[16] = inventoryCode;
    args[17] = QStringLiteral("*");
    // Positions 19 to 21 and 23 to 30 are left to the component's defaults.
    args[21] = text11;
    // Sent as text with at most six significant digits: 12.5 becomes "12.5".
    args[30] = QString::number(number12);
    // The component is fetched only now, so a missing one throws after the list is filled but
    // before anything is posted.
    drugInfo().Drug.AppendStockCard(args);
}

QString GetExecutivePackage(const QString &idNum)
{
    return firstText(callProc(QStringLiteral("Build_File..sp_Build_GetExecutivePackage"), {idNum}),
                     QStringLiteral("Package"));
}

void ShowUnpaidBalance(const QString &idNum)
{
    const db::RecordSet rs =
        callProc(QStringLiteral("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts"), {idNum});
    // No row means no message; a row whose amount is null still shows one, with "0".
    if (rs.eof())
        return;
    const db::Field amount = rs.field(QStringLiteral("Amount"));
    MsgBox(QStringLiteral("The patient has unpaid bill of ") +
               (amount.isNull() ? QStringLiteral("0") : amount.text()),
           vbInformation, QStringLiteral("Message"));
}

bool IsNotRateTypeA(const QString &idNum)
{
    // An unknown visit gives empty text, which differs from "A", hence true.
    return firstText(callProc(QStringLiteral("PATIENT_DATA..sp_Get_OPD_Classification"), {idNum}),
                     QStringLiteral("RateType")) != QLatin1String("A");
}

bool HasPendingRequest(const QString &idNum)
{
    // The existence of a row is the whole answer, and it covers the current section's requests,
    // since the section goes in as a parameter.
    return !callProc(QStringLiteral("RADIOLOGY..spRadio_PendingRequestPatient"),
                     {idNum, session().CurrentRevenueID})
                .eof();
}

QString GetPatientClass(const QString &idNum)
{
    // The visit id is trimmed here, unlike in the other patient look-ups, which pass it on as
    // given.
    return firstText(
        callProc(QStringLiteral("RADIOLOGY..spRadio_CheckPatientClass"), {idNum.trimmed()}),
        QStringLiteral("PatientClass"));
}

} // namespace ris
