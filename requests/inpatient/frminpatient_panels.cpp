// The in-patient entry's smaller commands: the exam-type combo, the admission's diagnosis and
// brief history, the supply pick, the requesting-doctor boxes, the e-mail boxes, the file-number
// check, the panels and the SOPs, and the request form and charge slip that Save/Print prints.

#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/lookups.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "dialogs/frmsop.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"
#include "entry/filenumberframe.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/usercomponent/usercomponent.h"
#include "requests/inpatient/frminpatient_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ris {

namespace {

// Caption shared by the failure messages of this file.
const QString kTitle = QStringLiteral("Diagnostic Imaging System");
// The form still prints without the photo.
const QString kPhotoFailure =
    QStringLiteral("The patient's photo could not be added to the request form.");

} // namespace

// ---- The exam-type combo -------------------------------------------------------------------

void frmInPatient::cmbType_Change()
{
    controls().lines->typeChosen();
}

// Reached from the Enter key of the combo and from the line editor's typeConfirmed callback. The
// row is read once, so the type and its mark-ups go to the same line. The mark-up callback
// captures that local by reference and must therefore run before this method returns.
void frmInPatient::examTypeConfirmed()
{
    Controls &c = *m_controls;
    const int row = c.grdTable->Row();
    confirmExamType(
        c.grdTable, row, colRoutine, colStatMark, c.editor->combo()->currentText(),
        m_markUps.settings.stat, [&] { InitMarkUps(row); }, [this] { ComputeTotalToLastExam(); });
}

// Enter (13) accepts the type and moves on; Escape (27) leaves the cell without confirming. Both
// set the key to 0 so that it is not handled again, and other keys pass unchanged.
void frmInPatient::cmbType_KeyPress(int &keyAscii)
{
    if (keyAscii == 13) {
        keyAscii = 0;
        // Confirming comes first because it reads the combo's text and the current row, which
        // leaving the cell or moving on may change.
        examTypeConfirmed();
        grdTable_LeaveCell();
        MoveToNextExamCell();
    } else if (keyAscii == 27) {
        keyAscii = 0;
        grdTable_LeaveCell();
    }
}

// ---- Diagnosis and brief history -----------------------------------------------------------

void frmInPatient::GetDiagnosis()
{
    // Fills the diagnosis and, if there is one, the brief history from the stored procedure.
    // txtSname_Validate calls it after the patient's boxes are filled, since the admission number
    // is taken from there.
    Controls &c = controls();
    try {
        QString admission = c.txtAdmNo->text();
        // An empty box falls back to the admission the session holds.
        if (admission.isEmpty())
            admission = session().InPatientIdNum;
        const db::RecordSet rs = session().connection().call(
            QStringLiteral("RADIOLOGY..Radio_BriefHistory"),
            {QStringLiteral("0"), admission, compat::trim(c.txtReason->text()),
             compat::trim(c.txtBriefKo->text())});
        // No record leaves both boxes as they were.
        if (rs.eof())
            return;
        c.txtDiagnosis->setText(rs.text(QStringLiteral("AdmDiagnosis")));
        // An empty history does not overwrite what the clerk typed, whereas the diagnosis above is
        // replaced even by an empty one.
        const QString history = rs.text(QStringLiteral("SurgicalReason"));
        if (!history.isEmpty())
            c.txtBriefKo->setText(history);
    } catch (const std::exception &) {
        // The diagnosis is a help to the clerk; the entry goes on without it.
    }
}

// ---- Supplies ------------------------------------------------------------------------------

bool frmInPatient::PickInPatientSupply(QString &code, QString &location)
{
    // Looks a supply up and writes it into the current exam row. The code and location are
    // references handed on to the look-up; only the item's code, name and price go into the grid
    // here, so the location is left to the caller. False means nothing was picked and the row is
    // unchanged.
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    const int row = g->Row();
    const std::optional<SupplyItem> item =
        lookUpSupply(code, location, g->TextMatrix(row, colExam));
    if (!item)
        return false;
    g->setTextMatrix(row, colCode, item->code);
    g->setTextMatrix(row, colExam, item->name);
    // With SetupZeroSupply on, the line is priced "0.00" whatever the item costs; otherwise it
    // takes the item's sellingPriceIn as money text.
    g->setTextMatrix(row, colPrice,
                     session().SetupZeroSupply ? QStringLiteral("0.00")
                                               : moneyText(item->sellingPriceIn));
    // Opened so that the clerk can enter how many of the supply are used.
    c.editor->setColLocked(colQuantity, false);
    return true;
}

// ---- Requesting doctor ---------------------------------------------------------------------

void frmInPatient::cmdDoctor_Click()
{
    Controls &c = *m_controls;
    try {
        components::CodeSearchComponent *cs = session().CodeSearch.get();
        // A missing component is thrown as an error so that it ends in the same message as a
        // failed search.
        if (!cs)
            throw std::runtime_error("Object variable or With block variable not set");
        QString criteria = compat::trim(c.txtDoctorID->text());
        if (cs->SearchListing(criteria, components::CodeSearchComponent::DoctorListing)) {
            c.txtDoctorID->setText(cs->DoctorRecord.ResultCode);
            // Builds "Last, First Middle"; without a middle name the text ends in a space.
            c.txtDoctor->setText(cs->DoctorRecord.LastName + QStringLiteral(", ") +
                                 cs->DoctorRecord.FirstName + QStringLiteral(" ") +
                                 cs->DoctorRecord.MiddleName);
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("doctor list"), kTitle);
    }
    // Runs after a pick, a cancelled search and a reported failure alike. The test is needed
    // because a hidden or disabled grid cannot take the focus.
    if (c.grdTable->isVisible() && c.grdTable->isEnabled())
        c.grdTable->setFocus();
}

void frmInPatient::txtDoctorID_KeyPress(int &keyAscii)
{
    Controls &c = *m_controls;
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    // The helper settles the ID from the two boxes and the outside-doctor setting; the search
    // opens only when it answers LookUp.
    if (doctorIdEntered(c.txtDoctorID, c.txtDoctor, session().SetupOutsideDoctors) !=
        DoctorIdStep::LookUp)
        return;
    cmdDoctor_Click();
    // Has to follow the search, which ends by putting the focus on the grid; this moves it on to
    // the reason box.
    if (session().SetupImagingReason)
        c.txtReason->setFocus();
}

void frmInPatient::txtDoctor_KeyPress(int &keyAscii)
{
    Controls &c = *m_controls;
    // Enter goes on to the exam grid, but only if the grid can take the focus.
    if (keyAscii == 13 && c.grdTable->isVisible() && c.grdTable->isEnabled())
        c.grdTable->setFocus();
}

// ---- E-mail --------------------------------------------------------------------------------

void frmInPatient::cmdEmailDetails_Click()
{
    Controls &c = *m_controls;
    // The button is a toggle: a second click closes the panel and leaves the addresses in their
    // boxes.
    if (c.fraEmail->isVisible()) {
        c.fraEmail->hide();
        return;
    }
    // Sized before it is shown, then raised so that no sibling widget covers it.
    c.fraEmail->adjustSize();
    c.fraEmail->show();
    c.fraEmail->raise();
    c.txtEmailAdd[0]->setFocus();
}

void frmInPatient::txtEmailAdd_KeyPress(int index, int &keyAscii)
{
    checkEmailBoxKey(m_controls->txtEmailAdd[index], keyAscii);
}

// ---- File number, panels, SOPs -------------------------------------------------------------

bool frmInPatient::txtFileNumber_Validate()
{
    Controls &c = controls();
    // The hospital number goes along so that the helper can check the file number against the
    // patient.
    return validateFileNumberBox(c.txtFileNumber, c.txtHospNo);
}

void frmInPatient::lblOpenAddInfo_Click()
{
    QGroupBox *frame = controls().frmAddInfo;
    frame->show();
    frame->raise();
}

void frmInPatient::lblCloseAddInfo_Click()
{
    controls().frmAddInfo->hide();
}

void frmInPatient::Label12_Click()
{
    // The procedures open only once a patient with a hospital number is in the entry.
    if (controls().txtHospNo->text().isEmpty())
        return;
    frmSOP::instance().exec();
}

// ---- Request form and charge slip ----------------------------------------------------------

void frmInPatient::PrintInPatientRequestForm(const QString &chargeSlip)
{
    // Prints up to two reports for one charge slip: first the request form, if allowed, then the
    // slip itself. The report values are passed by position, so their order must match what each
    // report expects.
    Controls &c = controls();
    Session &s = session();
    // Without a logged-in user object the reports get an empty name.
    const QString userName = s.CurrentUser ? s.CurrentUser->employeename() : QString();
    const QString caption = QStringLiteral("Radiology Request Form");
    // The form needs the print right and either a nursing request or the setup switch. With the
    // right, a plain entry and the switch off, only the charge slip below is printed.
    if (s.RightPrintRequestForm && (m_NursingRequest || s.SetupAdmRequestForm)) {
        OpenReport(ReportsPrefix() + QStringLiteral("RadioConsultationCharged.rpt"),
                   QStringLiteral("RADIOLOGY"),
                   {chargeSlip, s.CurrentRevenueID, s.InstitutionName, s.InstitutionAddress,
                    s.InstitutionInfoLine, userName, c.txtHospNo->text(), QString()});
        // The photo belongs to the report just opened, so it is added between opening and
        // printing. Its own try keeps a failure here from stopping the form and the slip.
        try {
            if (s.RisPatientPhoto && s.ReportReady)
                OpenSubreport(QStringLiteral("PatientPhoto"), QStringLiteral("Patient_data"),
                              {c.txtHospNo->text()});
        } catch (const std::exception &e) {
            ShowFailure(e, kPhotoFailure, kTitle);
        }
        PrintOrPreviewReport(false, caption, s.SetupAutoPrintForms, 1, QString(), QString(),
                             QString(), QString(), QString());
    }
    // The charge slip takes the name and the address the other way round.
    OpenReport(ReportsPrefix() + QStringLiteral("ChargeSlip_NewFormat.rpt"),
               QStringLiteral("RADIOLOGY"),
               {chargeSlip, compat::trim(c.txtAdmNo->text()), s.CurrentRevenueID,
                s.InstitutionAddress, s.InstitutionName, userName, QStringLiteral("0")});
    PrintOrPreviewReport(false, caption, s.SetupAutoPrintForms, 1, QString(), QString(), QString(),
                         QString(), QString());
    // Logged last, so an exception from opening or printing the reports above leaves no entry.
    FunctionLibrary().Update_LogFile(
        s.CurrentEmployeeID, QStringLiteral("Click Print Request Form from Communication; "));
}

// ---- Kept, called by nothing ---------------------------------------------------------------

void frmInPatient::GoToTransplantCombo(int &keyAscii)
{
    // Moves on Enter only, and only when the combo is on screen.
    if (keyAscii == 13 && m_controls && m_controls->cmboTransplan->isVisible())
        m_controls->cmboTransplan->setFocus();
}

QString frmInPatient::GetInPatientClass(const QString &patientKey)
{
    return GetPatientClass(patientKey);
}

} // namespace ris
