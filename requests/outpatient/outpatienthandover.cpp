/*
 * Copies a ward request, an appointment or a cashier's patient into the out-patient entry window,
 * one function for each source. Touching a control loads the window, so the visit number, and for
 * the first two sources the mode, goes in ahead of the boxes. Those two set the mode again near
 * the end, after the load. Account and Philhealth texts are looked up by visit number, while the
 * patient's own details come from the record passed in. Joined texts such as age/sex are written
 * once their parts are known.
 */
#include "requests/outpatient/outpatienthandover.h"

#include "core/compat.h"
#include "core/controls.h"
#include "core/lookups.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/widgets/flexgrid.h"
#include "dialogs/clsloadexam.h"
#include "requests/outpatient/frmoutpatient.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ris {

// With RisSendForPayment on, the payment button is the first control touched and the window loads
// there; otherwise it loads at txtHospNo. Mode, visit and item therefore have to stay ahead of
// both.
void handOverNurseRequest(frmOutPatient &w, const OutpatientNurseRequest &r)
{
    // Nothing may touch a control before the mode is set: that touch loads the window.
    w.setNursingRequest(true);
    w.setIdNum(r.idNum);
    w.setItemID(r.itemID);
    if (session().RisSendForPayment)
        w.cmdSendPayment()->setVisible(true);
    // 1, 2.
    w.setIdNum(r.idNum);
    w.setRequestingNurse(r.requestingNurse);
    w.txtHospNo()->setText(r.hospNum);
    w.setHospNum(r.hospNum);
    w.txtOPDNo()->setText(r.idNum);
    w.txtSname()->setText(r.lastName);
    w.txtFname()->setText(r.firstName);
    w.txtMname()->setText(r.middleName);
    w.txtRoomNo()->setText(QStringLiteral("OPD"));
    w.txtBirth()->setText(r.birthDate);
    w.txtAge()->setText(r.age);
    w.txtHouse()->setText(r.house);
    w.txtBarangay()->setText(r.barangay);
    w.txtTown()->setText(r.town);
    w.txtAccountName()->setText(GetAccountAndCompany(r.idNum));
    w.txtAccountNum()->setText(GetAccountNum(r.idNum));
    const QString company = GetAccountCompany(r.idNum);
    w.txtAccount()->setText(company);
    w.lblAccountName()->setText(company);
    w.txtPhilhealth()->setText(GetOPDPhilhealthNum(r.idNum));
    // 4. An empty code only picks "Single"; the text stays as the load left it.
    static const QStringList states{QStringLiteral("Child"),     QStringLiteral("Single"),
                                    QStringLiteral("Married"),   QStringLiteral("Widow/er"),
                                    QStringLiteral("Separated"), QStringLiteral("Divorced")};
    bool known = false;
    int civil = r.civilStatus.toInt(&known);
    // Only a single digit from 0 to 5 is taken, as it indexes both the states list and the option
    // buttons: "2" gives Married. "7", "02" and "x" all fall back to 1, Single.
    if (!known || civil < 0 || civil > 5 || r.civilStatus.size() != 1)
        civil = 1;
    w.optCivil()[civil]->setValue(true);
    if (!r.civilStatus.isEmpty())
        w.txtCivil()->setText(states[civil]);
    // Anything but exactly "M", an empty sex included, picks the second option and reads Female.
    const bool male = r.sex == QLatin1String("M");
    w.optSex()[male ? 0 : 1]->setValue(true);
    w.txtGender()->setText(male ? QStringLiteral("Male") : QStringLiteral("Female"));
    // 5. A ward that named no doctor: the visit's attending doctor.
    w.txtDoctorID()->setText(r.doctorID);
    w.txtDoctor()->setText(r.doctorName);
    // An ID of spaces counts as no doctor. The ID box then takes the attending doctor even if that
    // is empty, but in that case the name look-up is skipped and the name from the request stays.
    if (r.doctorID.trimmed().isEmpty()) {
        const QString attending = GetAttendingDoctor(r.idNum);
        w.txtDoctorID()->setText(attending);
        if (!attending.isEmpty())
            w.txtDoctor()->setText(GetDoctorName(attending.trimmed()));
    }
    // Read back from the boxes, so it has to follow them: age 34 and sex "M" give "34/Male".
    w.txtAgeSex()->setText(w.txtAge()->text() + QLatin1Char('/') + w.txtGender()->text());
    w.txtAddress()->setText(w.txtHouse()->text() + QLatin1Char(' ') + w.txtBarangay()->text() +
                            QLatin1Char(' ') + w.txtTown()->text());
    w.setAccount(QString());
    w.setCashRequest(false);
    // Set a second time because the window has loaded since the first; the entry ends in ward mode
    // with the cash flag off.
    w.setNursingRequest(true);
    for (QLineEdit *b :
         {w.txtHospNo(), w.txtOPDNo(), w.txtSname(), w.txtFname(), w.txtMname(), w.txtRoomNo(),
          w.txtBirth(), w.txtAge(), w.txtHouse(), w.txtBarangay(), w.txtTown()})
        b->setEnabled(false);
    w.setNursingRemarks(r.nursingRemarks);
    w.GetDiagnosis();
}

// Works like the ward hand-over but in schedule mode. Civil status is written as the text the
// appointment holds, without picking an option, and the doctor's name is looked up from the ID
// instead of copied.
void handOverSchedule(frmOutPatient &w, const OutpatientSchedule &r)
{
    w.setSchedRequest(true);
    w.setIdNum(r.idNum);
    // Walk-ins share "TEMP"; the start-up narrows the load by this hospital number.
    if (r.idNum == QLatin1String("TEMP"))
        w.setHospNum(r.hospNum);
    w.setIdNum(r.idNum);
    w.setRequestingNurse(r.requestingNurse);
    w.txtHospNo()->setText(r.hospNum); // the window loads here
    w.setHospNum(r.hospNum);
    w.txtOPDNo()->setText(r.idNum);
    w.txtSname()->setText(r.lastName);
    w.txtFname()->setText(r.firstName);
    w.txtMname()->setText(r.middleName);
    w.txtRoomNo()->setText(QStringLiteral("OPD"));
    w.txtAge()->setText(r.age);
    w.txtAccountName()->setText(GetAccountAndCompany(r.idNum));
    w.txtAccountNum()->setText(GetAccountNum(r.idNum));
    w.txtAccount()->setText(GetAccountCompany(r.idNum));
    w.lblAccountName()->setText(GetAccountCompany(r.idNum));
    w.txtPhilhealth()->setText(GetOPDPhilhealthNum(r.idNum));
    w.txtTown()->setText(r.town);
    w.txtCivil()->setText(r.civilStatus);
    w.txtBarangay()->setText(r.barangay);
    w.txtDoctorID()->setText(r.doctorID);
    w.txtDoctor()->setText(GetDoctorName(w.txtDoctorID()->text().trimmed()));
    w.setAccount(QString());
    // Joined from the appointment and not from the boxes, because the house part is not written to
    // a box on this path.
    w.txtAddress()->setText(r.house + QLatin1Char(' ') + r.barangay + QLatin1Char(' ') + r.town);
    w.setCashRequest(false);
    w.setSchedRequest(true);
    // Of the schedule, cash and nursing flags, only schedule is left on.
    w.setNursingRequest(false);
    for (QLineEdit *b :
         {w.txtHospNo(), w.txtOPDNo(), w.txtSname(), w.txtFname(), w.txtMname(), w.txtRoomNo(),
          w.txtBirth(), w.txtAge(), w.txtHouse(), w.txtBarangay(), w.txtTown()})
        b->setEnabled(false);
}

// No mode is set up front; the receipt decides it at the end. Without an O. R. number the function
// returns with the grid untouched. With a number but no exams it writes the number and leaves just
// the heading row. With exams it fills the grid and turns on cash mode.
void handOverCashPatient(frmOutPatient &w, const CashPatientRequest &r)
{
    using Found = CashPatientRequest::Found;
    // 1. Before any box: the entry's load reads it.
    w.setIdNum(r.idNum);
    // For an admission this caption is the first control touched, so the window loads here; for
    // other patients it loads at txtHospNo.
    if (r.found == Found::Admission)
        w.lblRequestCaption()->setText(QStringLiteral("In-Patient Cash Request Entry"));
    // 3 to 12.
    w.txtHospNo()->setText(r.hospNum);
    w.setHospNum(r.hospNum);
    w.txtOPDNo()->setText(r.idNum);
    w.txtSname()->setText(r.lastName);
    w.txtFname()->setText(r.firstName);
    w.txtMname()->setText(r.middleName);
    w.txtRoomNo()->setText(r.roomNo);
    w.txtBirth()->setText(r.birthDate);
    w.txtAge()->setText(r.age);
    w.txtAccountName()->setText(GetAccountAndCompany(r.idNum));
    w.txtAccountNum()->setText(GetAccountNum(r.idNum));
    w.txtAccount()->setText(GetAccountCompany(r.idNum));
    w.lblAccountName()->setText(w.txtAccount()->text());
    w.txtPhilhealth()->setText(GetOPDPhilhealthNum(r.idNum));
    // 13. Exactly "M" is male.
    const bool male = r.sex == QLatin1String("M");
    w.optSex()[male ? 0 : 1]->setValue(true);
    w.txtGender()->setText(male ? QStringLiteral("Male") : QStringLiteral("Female"));
    // 14. No code: Single, the box left alone; a code without an option is taken as Single.
    if (r.civilStatus.isEmpty()) {
        w.optCivil()[1]->setValue(true);
    } else {
        // "2" picks option 2, while "9" and a code that is not a number end at 1. The box takes
        // the chosen option's own caption, so the two agree.
        int index = compat::isNumeric(r.civilStatus) ? compat::cint(r.civilStatus) : 1;
        if (index < 0 || index > 5)
            index = 1;
        OptionButton *civil = w.optCivil()[index];
        civil->setValue(true);
        w.txtCivil()->setText(civil->text());
    }
    // 15 to 17.
    w.txtHouse()->setText(r.house);
    w.txtBarangay()->setText(r.barangay);
    w.txtTown()->setText(r.town);
    // Only an admission brings its own doctor. Otherwise the ID box keeps what the load left in
    // it, and the blank test on that box further down decides whether the attending doctor is
    // looked up.
    if (r.found == Found::Admission) {
        w.txtDoctor()->setText(r.doctor);
        w.txtDoctorID()->setText(r.doctorId);
    }
    // 18, 19.
    w.txtAgeSex()->setText(w.txtAge()->text() + QStringLiteral("/") + w.txtGender()->text());
    w.txtAddress()->setText(w.txtHouse()->text() + QStringLiteral(" ") + w.txtBarangay()->text() +
                            QStringLiteral(" ") + w.txtTown()->text());
    if (compat::trim(w.txtDoctorID()->text()).isEmpty()) {
        const QString doctor = GetAttendingDoctor(r.idNum);
        w.txtDoctorID()->setText(doctor);
        if (!compat::trim(doctor).isEmpty())
            w.txtDoctor()->setText(GetDoctorName(compat::trim(doctor)));
    }
    if (r.orNumber.isEmpty())
        return;
    w.txtORNo()->setText(r.orNumber);
    FlexGrid *g = w.grdTable();
    // One row more than the exams, for the headings in row 0: three exams need four rows and fill
    // rows 1 to 3.
    g->setRows(int(r.exams.size()) + 1);
    clsLoadExam exam;
    int row = 0;
    for (const CashPatientRequest::Exam &e : r.exams) {
        ++row;
        g->setTextMatrix(row, frmOutPatient::colDepartment, session().CurrentRevenueID);
        g->setTextMatrix(row, frmOutPatient::colCode, e.code);
        g->setTextMatrix(row, frmOutPatient::colExam, e.description);
        g->setTextMatrix(row, frmOutPatient::colPrice, e.price);
        g->setTextMatrix(row, frmOutPatient::colQuantity, e.quantity);
        g->setTextMatrix(row, frmOutPatient::colAmount, e.amount);
        // One loader serves all the rows, so its result has to be read before the next code is
        // loaded. An exam that is not found and one with an empty classification are both stored
        // as "A".
        exam.LoadExam(e.code);
        const QString classification = exam.Found() ? exam.Classification() : QString();
        g->setTextMatrix(row, frmOutPatient::colClassification,
                         classification.isEmpty() ? QStringLiteral("A") : classification);
    }
    // An item without exams marks nothing: the entry is an ordinary one of the receipt.
    if (r.exams.empty())
        return;
    // Cash mode replaces ward mode, except for a patient found by out-patient visit, whose nursing
    // flag is left as it was.
    if (r.found != Found::OutPatientVisit)
        w.setNursingRequest(false);
    w.setCashRequest(true);
}

} // namespace ris
