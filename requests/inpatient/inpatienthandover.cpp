/*
 * Fills the in-patient window from a ward request or an appointment. Both functions keep one
 * order: mode, admission and item, then the boxes, the total, the locks and last the pricing of
 * the loaded lines, whose answer is also theirs. The order matters because the first control
 * touched loads the window with what has been set by then, and because the pricing looks up the
 * admission from its box.
 */
#include "requests/inpatient/inpatienthandover.h"

#include "core/controls.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "database/connection.h"
#include "database/receivables.h"
#include "requests/inpatient/frminpatient.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ris {

namespace {

// Disabled boxes can still be filled by code but not by the user, so the entry stays with the
// patient it was opened for. The doctor boxes are not in the list.
void lockPatientBoxes(frmInPatient &w)
{
    for (QLineEdit *b :
         {w.txtHospNo(), w.txtAdmNo(), w.txtSname(), w.txtFname(), w.txtMname(), w.txtRoomNo(),
          w.txtAdmDate(), w.txtBirth(), w.txtAge(), w.txtHouse(), w.txtBarangay(), w.txtTown()})
        b->setEnabled(false);
}

// Every loaded line is priced as a typed line would be; Save and Save/Print only when each was.
bool priceLoadedLines(frmInPatient &w)
{
    // The buttons follow the answer both ways: one line without a price closes both, even if they
    // were open before.
    const bool priced = w.PriceLoadedLines();
    w.cmdSave()->setEnabled(priced);
    w.cmdPrint()->setEnabled(priced);
    return priced;
}

} // namespace

bool handOverNurseRequest(frmInPatient &w, const InpatientNurseRequest &r)
{
    Session &s = session();
    // 1, 2. Nothing may touch a control before the mode is set: that touch loads the window.
    w.setNursingRequest(true);
    w.setIdNum(r.idNum);
    w.setItemID(r.itemID);
    // Possibly the first control touched, so it has to stay below the mode, admission and item.
    if (s.RisSendForPayment)
        w.cmdSendPayment()->setVisible(true);
    // 3. The class of the room the ward wrote on the request; a room the build file does not
    // know gives none (the pricing takes the admission's own class anyway).
    const QString roomClass =
        db::roomRateClass(s.connection(), r.roomID.trimmed()).value_or(QString());
    w.setItemID(r.itemID);
    w.setRequestingNurse(r.requestingNurse);
    w.txtHospNo()->setText(r.hospNum);
    w.txtAdmNo()->setText(r.idNum);
    w.setNursingRequest(true);
    w.txtSname()->setText(r.lastName);
    w.txtFname()->setText(r.firstName);
    w.txtMname()->setText(r.middleName);
    w.txtRoomNo()->setText(r.roomID);
    w.txtAdmDate()->setText(r.admDate);
    w.txtBirth()->setText(r.birthDate);
    w.txtAge()->setText(r.age);
    w.txtHouse()->setText(r.house);
    w.txtBarangay()->setText(r.barangay);
    w.txtTown()->setText(r.town);
    w.lblItemID()->setText(r.itemID);
    w.txtAccountName()->setText(GetAccountAndCompany(r.idNum));
    w.txtPhilhealth()->setText(GetAdmPhilhealthNum(r.idNum));
    static const QStringList states{QStringLiteral("Child"),     QStringLiteral("Single"),
                                    QStringLiteral("Married"),   QStringLiteral("Widow/er"),
                                    QStringLiteral("Separated"), QStringLiteral("Divorced")};
    bool known = false;
    // Only a single digit from 0 to 5 is taken: "2" gives Married, while "7", "02" and an empty
    // text fall back to 1, Single. The digit is used as an index into both the options and the
    // names, so it must stay in that range.
    int civil = r.civilStatus.toInt(&known);
    if (!known || civil < 0 || civil > 5 || r.civilStatus.size() != 1)
        civil = 1;
    w.optCivil()[civil]->setValue(true);
    w.txtCivil()->setText(states[civil]);
    // Exactly "M" selects Male; any other text selects the second option.
    const bool male = r.sex == QLatin1String("M");
    w.optSex()[male ? 0 : 1]->setValue(true);
    w.txtGender()->setText(male ? QStringLiteral("Male") : QStringLiteral("Female"));
    // 5 to 7.
    w.ValidateStat();
    w.ComputeTotal();
    w.GetDiagnosis();
    w.setNursingRemarks(r.nursingRemarks);
    w.setRoomClassID(roomClass);
    lockPatientBoxes(w);
    return priceLoadedLines(w);
}

bool handOverSchedule(frmInPatient &w, const InpatientSchedule &r)
{
    // The mode comes before the first box is touched, as for a ward request. Here civil status and
    // gender are shown as the appointment words them, without setting the option buttons, and the
    // doctor's code comes along with it.
    w.setSchedRequest(true);
    w.setIdNum(r.idNum);
    w.setItemID(r.itemID);
    w.setRequestingNurse(r.requestingNurse);
    w.txtHospNo()->setText(r.hospNum);
    w.txtAdmNo()->setText(r.idNum);
    w.setSchedRequest(true);
    w.txtSname()->setText(r.lastName);
    w.txtFname()->setText(r.firstName);
    w.txtMname()->setText(r.middleName);
    w.txtAge()->setText(r.age);
    w.txtBarangay()->setText(r.barangay);
    w.txtTown()->setText(r.town);
    w.lblItemID()->setText(r.itemID);
    w.txtAccountName()->setText(GetAccountCompany(r.idNum));
    w.txtPhilhealth()->setText(GetAdmPhilhealthNum(r.idNum));
    w.txtCivil()->setText(r.civilStatus);
    w.txtGender()->setText(r.gender);
    w.txtDoctorID()->setText(r.doctorID);
    w.ComputeTotal();
    // An appointment brings no room class; the pricing looks up the admission's own.
    w.setRoomClassID(QString());
    lockPatientBoxes(w);
    return priceLoadedLines(w);
}

} // namespace ris
