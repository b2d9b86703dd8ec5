// Save and Save/Print: the entry's lines become the department's request lines under one
// reference number, in one transaction, followed by the audit row and the activity log.

#include "core/audit.h"
#include "core/chargeslips.h"
#include "core/clock.h"
#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/frmreport.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/storedprocs.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/passwordusers.h"
#include "database/requestsave.h"
#include "database/statusletters.h"
#include "dialogs/clspdaf.h"
#include "entry/costcenterslip.h"
#include "entry/filenumberframe.h"
#include "entry/frmpdaf.h"
#include "entry/requestsave.h"
#include "platform/reportengine/reportengine.h"
#include "platform/reportengine/reportviewer.h"
#include "platform/usercomponent/usercomponent.h"
#include "requests/outpatient/frmoutpatient.h"
#include "requests/outpatient/frmoutpatient_controls.h"

#include <QApplication>
#include <QLineEdit>

#include <stdexcept>
#include <utility>

namespace ris {

namespace {

// Surrounding blanks never count as input here, so a box holding only spaces reads as empty.
QString trimmedText(const QLineEdit *box)
{
    return compat::trim(box->text());
}

// Text that compat::cbool cannot read as a flag counts as off, so a missing or odd setting
// disables the feature instead of raising a failure.
bool flagOn(const QString &text)
{
    return compat::cbool(text).value_or(false);
}

} // namespace

// With SetupLoginID off there is no second log-in and the save goes ahead. A failure of the check
// is shown here under its own message and then counts as not passed, so SaveEntry stops quietly
// instead of reporting a failed save.
bool frmOutPatient::SecondLogInPassed()
{
    if (!session().SetupLoginID)
        return true;
    try {
        return VerifyUserLogin();
    } catch (const std::exception &e) {
        ShowFailure(e, logInCheckFailureLine());
    }
    return false;
}

// Gathers the form into the structure that CheckRequestLines and SaveRequest work on. When checked
// is false the open cell is not committed and no refusal is collected, so the call leaves the
// user's editing alone.
RequestSaveEntry frmOutPatient::saveEntry(bool checked)
{
    Controls &w = *m_controls;
    RequestSaveEntry e;
    e.grid = grdTable();
    // The lines as the editor hands them over: for a save, the value left in a cell committed
    // first and every cell read by the money rule; for a total, as shown.
    e.committed = !checked || w.lines->commitOpenCell();
    e.lines = w.lines->lines(checked ? &e.refusal : nullptr);
    // These members take the boxes themselves, while the clinical, receipt and account values
    // below are copied as text at this moment. Later edits to those boxes do not reach the entry.
    e.idNum = w.txtOPDNo;
    e.hospNo = w.txtHospNo;
    e.roomNo = w.txtRoomNo;
    e.doctorId = w.txtDoctorID;
    e.doctor = w.txtDoctor;
    e.fileNumber = w.txtFileNumber;
    for (int i = 0; i < 3; ++i)
        e.emails[i] = w.txtEmailAdd[i];
    // The texts are appended in this order and carry no names, so a box's position in the list is
    // its only identity. Moving or inserting one shifts all that follow.
    for (const QLineEdit *box :
         {w.txtMedia, w.txtCreatinine, w.txtEKG, w.txtOximeter, w.txtParticular, w.txtRelevant,
          w.txtPrecaution, w.txtReason, w.txtBriefHistory})
        e.clinical << box->text();
    e.portable = w.chkPortable->isChecked();
    e.nursing = m_startUp.NursingRequest;
    e.schedule = m_startUp.SchedRequest;
    e.orText = w.txtORNo->text();
    e.accountNo = w.txtAccountNum->text();
    e.fileNumbers = m_fileNumbers;
    // The form's supplies are saved through this callback, with the reference number and code
    // handed in by whoever calls it. It holds this, so the entry must not outlive the form.
    e.saveSupplies = [this](const QString &refNum, const QString &code) {
        SaveOutPatientSupplies(refNum, code);
    };
    return e;
}

// Checks the lines and the e-mail address, attaches the fund and cash file callbacks to the entry,
// then hands it to SaveRequest. RefNum is an output that the callbacks also read. A false result
// means nothing further is to be done for this entry; a failure of the save itself leaves as an
// exception for SaveEntry to report.
bool frmOutPatient::SaveOutPatientRequest(QString &RefNum, const QString &auditText)
{
    Session &s = session();
    Controls &w = *m_controls;
    RequestSaveEntry entry = saveEntry();
    if (!CheckRequestLines(entry, kOutPatientEntry))
        return false;
    // Decided once, before the save, from the text in the receipt box; afterLines uses this answer
    // later.
    const bool orMode = isReceiptNumber(w.txtORNo->text());
    bool emailFlag = false;
    if (s.RisPatientEmail) {
        FlexGrid *g = grdTable();
        // Row 0 holds no request line, so the search starts at 1 and stops at the first e-mail
        // item. With such an item in row 2, row 3 is not looked up at all. Rows lacking a
        // department or a code are passed over.
        for (int row = 1; row < g->Rows() && !emailFlag; ++row) {
            const QString department = g->TextMatrix(row, colDepartment);
            const QString code = g->TextMatrix(row, colCode);
            emailFlag =
                !department.isEmpty() && !code.isEmpty() && IsEmailChargeItem(department, code);
        }
        // Only the first address box is tested; an address in the second or third does not satisfy
        // the rule.
        if (emailFlag && w.txtEmailAdd[0]->text().isEmpty()) {
            MsgBox(QStringLiteral("Atleast 1 email address is required."), vbInformation);
            // The save ends here even if an address is entered now, so the user has to press Save
            // again.
            cmdEmailDetails_Click();
            return false;
        }
    }
    // Cleared before the save so that a notice from an earlier attempt cannot be taken for this
    // one's.
    m_fundNotice.clear();
    const bool fundsOn = flagOn(s.PdafEnabled);
    // One fund object for the whole save; every posting sets all its values again.
    clsPDAF fund;
    fund.setRaiseFailures(true);
    const QString loggedInUser = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    // The lambda captures by reference, so RefNum is read when a posting runs, not when the lambda
    // is built. The number must therefore be filled in before the first posting. The fund object,
    // the entry and the boxes all outlive the SaveRequest call that uses them.
    entry.postFund = [&](const QString &department, const QString &code, const Money &amount) {
        if (!fundsOn)
            return;
        fund.setAccountNum(compat::trim(entry.accountNo));
        fund.setDeptID(department);
        fund.setDrCr(QStringLiteral("C"));
        fund.setHospNum(compat::trim(w.txtHospNo->text()));
        fund.setIdNum(compat::trim(w.txtOPDNo->text()));
        fund.setItemAmount(amount);
        fund.setItemID(code);
        fund.setRefNum(RefNum);
        fund.setRevenueID(department);
        fund.setUserID(loggedInUser);
        // With_Fund() is asked after the setters because it works on the values just given. It is
        // called even for an amount that is then not posted, since the amount is compared second.
        if (fund.With_Fund() && amount > Money())
            fund.Save_PDAF();
    };
    // Only a receipt's lines are in the cash file; a charged entry has none there.
    // The number is the receipt as the cash file spells it.
    entry.afterLines = [&](const QString &receipt) {
        // The section goes along with the receipt number, so the update names both the receipt and
        // the section it is made for.
        if (orMode)
            s.connection().call(QStringLiteral("RADIOLOGY..Radio_UpdateCashCommunicationFile"),
                                {receipt, s.CurrentRevenueID});
    };
    // A refused save returns before the fund notice and the fund window, which make sense only for
    // a stored request.
    if (!SaveRequest(entry, kOutPatientEntry, RefNum, emailFlag, emailFlag, auditText))
        return false;
    m_fundNotice = fund.Notice();
    if (!m_fundNotice.isEmpty())
        MsgBox(m_fundNotice, vbOKOnly);
    // The request is saved by now: a failing look-up of the fund must not report it unsaved.
    try {
        // The window appears only when the fund is enabled and the visit belongs to a company
        // account.
        if (flagOn(s.PdafEnabled) && isCompanyAccount(compat::trim(w.txtOPDNo->text()))) {
            // The window is a shared instance, so both numbers and the title are set before each
            // showing; otherwise it would still carry the previous patient's.
            frmPDAF &fundWindow = frmPDAF::instance();
            fundWindow.setHospNum(compat::trim(w.txtHospNo->text()));
            fundWindow.setIdNum(compat::trim(w.txtOPDNo->text()));
            fundWindow.setWindowTitle(w.txtSname->text() + QStringLiteral(", ") +
                                      w.txtFname->text() + QStringLiteral(" [ ") +
                                      w.txtHospNo->text() + QStringLiteral(" ]"));
            fundWindow.exec();
        }
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The request was saved, but the fund balance could not be "
                                      "read."));
    }
    return true;
}

namespace {

// Without a logged-in user the name is empty and the papers are still produced.
QString loggedInName()
{
    const Session &s = session();
    return s.CurrentUser ? s.CurrentUser->employeename() : QString();
}

} // namespace

// Produces the charge slip and, where allowed, the request form. With SetupAutoPrintForms on, both
// go through the session's current report one after the other; otherwise each is shown through
// ShowReport.
void frmOutPatient::PrintRequestForms(const QString &refNum)
{
    Session &s = session();
    Controls &w = *m_controls;
    // Report values go by position. The slip takes the institution's address before its name,
    // while the form below takes the name first, so the two lists cannot be built from one shared
    // block.
    const QVariantList slip{refNum,
                            compat::trim(w.txtOPDNo->text()),
                            s.CurrentRevenueID,
                            s.InstitutionAddress,
                            s.InstitutionName,
                            loggedInName(),
                            QStringLiteral("0")};
    const QString slipFile = ReportsPrefix() + QStringLiteral("ChargeSlip_NewFormat.rpt");
    const QString formFile = ReportsPrefix() + QStringLiteral("RadioConsultationCharged.rpt");
    const QVariantList form{refNum,
                            s.CurrentRevenueID,
                            s.InstitutionName,
                            s.InstitutionAddress,
                            s.InstitutionInfoLine,
                            loggedInName().toUpper(),
                            w.txtHospNo->text(),
                            QString()};
    // The form needs both the user's right and the section's setup; the slip depends on neither.
    const bool withForm = s.RightPrintRequestForm && s.SetupOPDRequestForm;
    const QString caption = QStringLiteral("Radiology Request Form");
    if (s.SetupAutoPrintForms) {
        // OpenReport makes the report that the next PrintOrPreviewReport call prints, so each pair
        // must stay together. Opening the form before the slip is printed would replace the slip.
        OpenReport(slipFile, QStringLiteral("RADIOLOGY"), slip);
        PrintOrPreviewReport(false, caption, true, 1, QString(), QString(), QString(), QString(),
                             QString());
        if (withForm) {
            OpenReport(formFile, QStringLiteral("RADIOLOGY"), form);
            // The photo subreport is attached between opening and printing the form, and only if
            // the opening left a report ready.
            if (s.RisPatientPhoto && s.ReportReady)
                OpenSubreport(QStringLiteral("PatientPhoto"), QStringLiteral("Patient_data"),
                              {w.txtHospNo->text()});
            PrintOrPreviewReport(false, caption, true, 1, QString(), QString(), QString(),
                                 QString(), QString());
        }
        return;
    }
    ShowReport(QStringLiteral("RADIOLOGY"), slipFile, QStringLiteral("CHARGESLIP"), false, slip);
    if (withForm)
        ShowReport(QStringLiteral("RADIOLOGY"), formFile, QStringLiteral("REQUESTFORM"), false,
                   form);
}

// Prints for one site code only; for any other it returns without papers. The cost center slip
// comes first and does not depend on SetupOPDRequestForm, which governs just the form after it.
void frmOutPatient::PrintClientRequestForm(const QString &refNum)
{
    Session &s = session();
    Controls &w = *m_controls;
    if (s.SiteCode != QLatin1String("TREVAN"))
        return;
    PrintCostCenterSlip(refNum);
    if (!s.SetupOPDRequestForm)
        return;
    OpenReport(ReportsPrefix() + QStringLiteral("RadioConsultation_Version2.rpt"),
               QStringLiteral("RADIOLOGY"),
               {refNum, s.CurrentRevenueID, s.InstitutionName, s.InstitutionAddress,
                s.InstitutionInfoLine, loggedInName(), w.txtHospNo->text()});
    PrintOrPreviewReport(false, QStringLiteral("Radiology Request Form"), s.SetupAutoPrintForms, 1,
                         QString(), QString(), QString(), QString(), QString());
}

// The nurse and account found here stay in the members after the slip is shown. The nurse's value
// is passed through RequestingNurseName and stored back, so a second slip starts from the result
// of the first.
void frmOutPatient::PrintCostCenterSlip(const QString &number)
{
    Session &s = session();
    Controls &w = *m_controls;
    m_RequestingNurse = RequestingNurseName(m_RequestingNurse);
    m_Account = compat::trim(GetAccountAndCompany(compat::trim(w.txtOPDNo->text())));
    // When no account or company comes back, the hospital number fills the slip's COMPANY field,
    // so the field is blank only if that number is blank too.
    if (m_Account.isEmpty())
        m_Account = compat::trim(w.txtHospNo->text());
    // Values are matched by key here, not by position, so the keys must stay as the slip spells
    // them while their order may change.
    PreviewCostCenterSlip(
        number, {{"TITLE", s.DepartmentTitle.toUpper() + QStringLiteral(" COST CENTER SLIP")},
                 {"PATIENT", w.txtSname->text() + QStringLiteral(", ") + w.txtFname->text() +
                                 QStringLiteral(" ") + w.txtMname->text()},
                 {"COMPANY", m_Account},
                 {"ADMNO", w.txtOPDNo->text()},
                 {"ISSUER", loggedInName()},
                 {"REMARKS", QString()},
                 {"USERID", ActingUser()},
                 {"CHARGEDATE", Clock::now()},
                 {"HOSPITAL", s.InstitutionName},
                 {"ADDRESS", s.InstitutionAddress},
                 {"HOSPITALTITLE", s.InstitutionInfoLine},
                 {"TIN", GetSetting(QStringLiteral("RIS"), QStringLiteral("Reports"),
                                    QStringLiteral("TIN"))},
                 {"HOSPNUM", w.txtHospNo->text()},
                 {"ROOMNUM", w.txtRoomNo->text()},
                 {"DOCTOR", w.txtDoctor->text()},
                 {"AGE", w.txtAge->text()},
                 {"REMARKSTITLE", m_startUp.NursingRequest ? QStringLiteral("Remarks") : QString()},
                 {"COSTCENTERNUM", number},
                 {"REQUESTINGNURSE", m_RequestingNurse}});
}

bool frmOutPatient::IsChargeSlipUnused(const QString &number)
{
    return IsChargeSlipNumberUnused(number);
}

// Runs a save from start to finish: field checks, second log-in, the save, then papers, activity
// log and closing. Each early return leaves the window open with the entry intact. Once the save
// has succeeded, nothing in the printing step can turn it back into a failure.
void frmOutPatient::SaveEntry(bool print)
{
    Session &s = session();
    const QString caption = windowTitle();
    const QString hospNum = txtHospNo()->text();
    const QString idNum = txtOPDNo()->text();
    QString refNum;
    // Declared outside the try block and false until the save reports success, so an exception
    // leads to the same exit as a refusal.
    bool saved = false;
    // The checks that read the database belong to the save: a failure of theirs (a lost
    // server) is the save's failure, and the entry stays on screen as it was.
    try {
        // Cash entries are exempt from the reason. GetDiagnosis() runs before the box is read, so
        // the test sees the box as that call leaves it.
        if (s.SetupImagingReason && txtOPDNo()->text() != QLatin1String("CASH")) {
            GetDiagnosis();
            if (trimmedText(txtReason()).isEmpty()) {
                // clang-format off
                MsgBox(QStringLiteral("No chief complaint or purpose of request is indicated. Interpretations can be entered only after this information is provided in the request."),
                       vbInformation, print ? QStringLiteral("MESSAGE") : caption);
                // clang-format on
                txtReason()->setFocus();
                return;
            }
        }
        // The code "0" skips the look-up. An empty box is not "0" and is looked up like any other
        // code.
        if (txtDoctorID()->text() != QLatin1String("0") && !DoctorExists(txtDoctorID()->text())) {
            MsgBox(QStringLiteral("Pls verify the doctor code."), vbInformation,
                   print ? QStringLiteral("Message") : caption);
            txtDoctorID()->setFocus();
            return;
        }
        // The log-in comes after the reason and doctor checks, so nobody is asked for a password
        // only to be sent back to one of those boxes.
        if (!SecondLogInPassed())
            return;
        saved = SaveOutPatientRequest(refNum, print ? audit::SavePrintOpdRequest(hospNum, idNum)
                                                    : audit::SaveOpdRequest(hospNum, idNum));
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("request"));
    }
    // This runs after a successful, a refused and a failed save alike, but not after the early
    // returns above.
    if (s.SetupUnifiedSections)
        ClearChargeSlipNums();
    if (!saved)
        return;
    // Both members are set before printing, so they hold the saved request even if the printer
    // fails.
    m_Saved = true;
    m_LastSavedRefNum = refNum;
    if (print) {
        // The busy pointer while the papers go to the printer; a preview wants the normal one.
        struct BusyPointer {
            // Remembers whether the constructor set a pointer. Qt stacks override cursors, so
            // restoring without having set one could remove somebody else's.
            bool on;
            explicit BusyPointer(bool b) : on(b)
            {
                if (on)
                    QApplication::setOverrideCursor(Qt::WaitCursor);
            }
            ~BusyPointer()
            {
                if (on)
                    QApplication::restoreOverrideCursor();
            }
        } busy(s.SetupAutoPrintForms);
        // The entry is saved whatever the printer does; the window still closes.
        try {
            // SetupClientForm chooses between the two sets of papers; they are not printed
            // together.
            if (s.SetupClientForm)
                PrintClientRequestForm(refNum);
            else
                PrintRequestForms(refNum);
        } catch (const std::exception &e) {
            // Dropping the current report keeps a half-opened one from being picked up by the next
            // print.
            session().CurrentReport.reset();
            ShowFailure(e, requestPapersFailureLine());
        }
    }
    // Reached whether or not the papers came out, so the log records the click and not the
    // printing.
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                     print ? QStringLiteral("Click Save and Print; ")
                                           : QStringLiteral("Click Save; "));
    // The entry is done: the window closes (its modal loop ends) and unloads.
    done(QDialog::Accepted);
}

void frmOutPatient::cmdSave_Click()
{
    SaveEntry(false);
}

void frmOutPatient::cmdPrint_Click()
{
    SaveEntry(true);
}

} // namespace ris
