// The admitted patient of a plain in-patient entry, found by surname through the radiology
// search component.

#include "core/compat.h"
#include "core/failure.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/widgets/flexgrid.h"
#include "platform/components/components.h"
#include "requests/inpatient/frminpatient_controls.h"

#include <QLabel>
#include <QLineEdit>

namespace ris {

namespace {

// The position in this list is the civil status code and also the index into optCivil, so the
// order must not change: 0 is Child, 2 is Married, 5 is Divorced.
const QStringList &civilStates()
{
    // Built on the first call and kept, which is why a reference can be returned.
    static const QStringList states{QStringLiteral("Child"),     QStringLiteral("Single"),
                                    QStringLiteral("Married"),   QStringLiteral("Widow/er"),
                                    QStringLiteral("Separated"), QStringLiteral("Divorced")};
    return states;
}

} // namespace

// Runs when the surname is left. With the first name empty it searches for the patient and fills
// the boxes; with it filled the patient counts as chosen and the search is skipped. Unless it
// stops early, it then refreshes the diagnosis, the admission check and the current grid cell.
void frmInPatient::txtSname_Validate()
{
    Controls &c = *m_controls;
    Session &s = session();
    // The search can move the focus and bring this handler up again; the flag stops a second
    // search inside the first.
    if (m_searching)
        return;
    if (c.txtFname->text().isEmpty()) {
        components::RadiologySearchComponent *search = s.PatientSearch.get();
        m_searching = true;
        // Clears the flag on each way out of this block, by return, by exception or at its end. It
        // is therefore clear again before the steps after the block run.
        struct Done {
            bool &flag;
            ~Done() { flag = false; }
        } searchGuard{m_searching};
        try {
            // Thrown so that the catch below reports it, with an empty file name in the message.
            if (!search)
                throw std::runtime_error("Object variable or With block variable not set");
            setCursor(Qt::WaitCursor);
            // When no patient is picked the boxes stay as they are, and the steps after the block
            // still run and restore the cursor.
            if (search->PatientListing(c.txtSname->text(), 205, true)) {
                unsetCursor();
                // A reference to the component's own record, not a copy, so it shows whatever that
                // record holds when it is read.
                const db::AdmittedPatient &p = search->Inpatient;
                c.grdTable->setEnabled(true);
                c.txtSname->setText(p.LastName);
                c.txtFname->setText(p.FirstName);
                c.txtMname->setText(p.MiddleName);
                c.txtHospNo->setText(p.HospitalNumber);
                c.txtAdmNo->setText(p.Idnumber);
                c.txtRoomNo->setText(p.RoomID);
                c.txtAdmDate->setText(p.AdmDate);
                c.txtBirth->setText(p.BirthDate);
                c.txtAge->setText(p.Age);
                c.txtHouse->setText(p.HouseStreet);
                c.txtBarangay->setText(p.Barangay);
                c.txtTown->setText(p.Town + QStringLiteral(", ") + p.Province);
                bool known = false;
                const int civil = p.CivilStatus.toInt(&known);
                // Accepts exactly one digit from 0 to 5: "2" selects optCivil[2] and writes
                // "Married", while "7", "02" or an empty text leaves both controls unchanged. The
                // range check also keeps the list index valid.
                if (known && civil >= 0 && civil <= 5 && p.CivilStatus.size() == 1) {
                    c.optCivil[civil]->setValue(true);
                    c.txtCivil->setText(civilStates()[civil]);
                }
                // Only an exact "M" selects index 0; any other text selects index 1.
                const bool male = p.Sex == QLatin1String("M");
                c.optSex[male ? 0 : 1]->setValue(true);
                c.txtGender->setText(male ? QStringLiteral("Male") : QStringLiteral("Female"));
                c.txtPhilhealth->setText(GetAdmPhilhealthNum(p.Idnumber));
                // The admission's doctor is taken only if both boxes are empty, so a doctor the
                // clerk already entered is kept.
                if (compat::trim(c.txtDoctor->text()).isEmpty() &&
                    compat::trim(c.txtDoctorID->text()).isEmpty()) {
                    c.txtDoctor->setText(p.AttendingDr);
                    c.txtDoctorID->setText(p.AttendingDrID);
                }
                // No attending doctor: an outside doctor, named by the clerk.
                if (compat::trim(c.txtDoctorID->text()).isEmpty()) {
                    c.txtDoctorID->setText(QStringLiteral("0"));
                    c.txtDoctor->clear();
                }
                // Number and company joined by a space, kept in the member as well as shown in the
                // box.
                m_AccountText = p.AccountNum + QLatin1Char(' ') + p.company;
                c.txtAccountName->setText(m_AccountText);
                if (s.RisFileNumber)
                    c.txtFileNumber->setText(SearchFileNum(compat::trim(p.HospitalNumber)));
                const QString package = GetExecutivePackage(p.Idnumber);
                c.lblExecPackage->setText(package);
                c.lblExecPackage->setVisible(!package.isEmpty());
                // The dates are compared as text, so they match only if the billing date also has
                // a two-digit month and day and a four-digit year. An account closed on the
                // server's current day ends the entry.
                if (!p.BillingDate.isEmpty() &&
                    p.BillingDate == GetServerDate().toString(QStringLiteral("MM/dd/yyyy"))) {
                    // clang-format off
                    MsgBox(QStringLiteral("Cannot post charges. The patient's account has been already closed. Please contact billing for further instructions."),
                           vbExclamation);
                    // clang-format on
                    done(QDialog::Rejected);
                    // Skips the steps after the block, as the dialog has just been closed.
                    return;
                }
            }
        } catch (const std::exception &e) {
            // The component's file name helps support find which copy failed.
            ShowFailure(e, QStringLiteral("Cant retrieve admission patientlist. (") +
                               (search ? search->fileName() : QString()) + QLatin1Char(')'));
            unsetCursor();
            return;
        }
    }
    // Comes after the boxes are filled, because it looks the diagnosis up by the admission number
    // in txtAdmNo.
    GetDiagnosis();
    txtAdmNo_Validate();
    grdTable_EnterCell();
    // Needed for a search without a pick, which leaves the wait cursor set.
    unsetCursor();
}

} // namespace ris
