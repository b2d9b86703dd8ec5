// The in-patient entry's commands: Save and Save/Print charge the admission through the entry
// windows' one request save, Send for Payment makes the entry one cash assessment, the file
// number and the films of a line, F12 and the first activation.

#include "core/audit.h"
#include "core/chargeslips.h"
#include "core/clock.h"
#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/storedprocs.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "database/connection.h"
#include "database/inpatiententry.h"
#include "database/outpatiententry.h"
#include "dialogs/frmsop.h"
#include "entry/costcenterslip.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"
#include "entry/filenumberframe.h"
#include "entry/frmcdfviewing.h"
#include "entry/requestsave.h"
#include "entry/sendforpayment.h"
#include "platform/reportengine/reportengine.h"
#include "platform/usercomponent/usercomponent.h"
#include "requests/inpatient/frminpatient_controls.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

namespace ris {

namespace {

// Takes the filled entry to one of two ends, a charged request or a cash assessment, and closes
// the window as accepted only when that end succeeded. Both save buttons run SaveEntry, which
// makes its own checks and the second log-in, then calls SaveInPatientRequest for the cash-basis,
// doctor and line checks and the save itself. Send for Payment gathers its own entry from the same
// line editor. Both paths commit the open cell before reading the lines, and both depend on
// whether the window was opened for a ward request. The rest serves the open window: the
// cost-centre slip, F12, the first activation's column locks and the file-number frame.
const QString kTitle = QStringLiteral("Diagnostic Imaging System");

// Applies the same test as CheckCashBasis: "0" or "false" in any letter case blocks, while an
// empty or other flag lets the entry through.
bool blockedFlag(const QString &flag)
{
    return flag == QLatin1String("0") ||
           flag.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Passes at once when the set-up asks for no second log-in. A log-in that throws is reported here
// and counts as not passed, so callers need only test the answer.
bool frmInPatient::SecondLogInPassed()
{
    if (!session().SetupLoginID)
        return true;
    try {
        return VerifyUserLogin();
    } catch (const std::exception &e) {
        ShowFailure(e, logInCheckFailureLine(), kTitle);
    }
    return false;
}

RequestSaveEntry frmInPatient::saveEntry(bool checked)
{
    // The entry mostly carries pointers to the window's boxes, and its two callbacks hold the
    // window itself, so it must not outlive the window. With checked set, a bad cell is described
    // in the entry's refusal; without it, no refusal is asked for.
    Controls &c = controls();
    RequestSaveEntry e;
    e.grid = c.grdTable;
    // The lines as the editor hands them over: for a save, the value left in a cell committed
    // first and every cell read by the money rule; for a total, as shown.
    e.committed = !checked || c.lines->commitOpenCell();
    // Read after the commit above: a value still standing in the cell editor would otherwise be
    // missing from the lines.
    e.lines = c.lines->lines(checked ? &e.refusal : nullptr);
    e.idNum = c.txtAdmNo;
    e.hospNo = c.txtHospNo;
    e.roomNo = c.txtRoomNo;
    e.doctorId = c.txtDoctorID;
    e.doctor = c.txtDoctor;
    e.fileNumber = c.txtFileNumber;
    for (int i = 0; i < 3; ++i)
        e.emails[i] = c.txtEmailAdd[i];
    // These texts travel as a plain list, so a box is known only by its place in it. Adding or
    // moving one changes the meaning of those after it.
    for (const QLineEdit *box :
         {c.txtMedia, c.txtCreatinine, c.txtEKG, c.txtOximeter, c.txtParticular, c.txtRelevant,
          c.txtPrecaution, c.txtReason, c.txtBriefKo})
        e.clinical << box->text();
    e.portable = c.chkPortable->isChecked();
    e.nursing = m_NursingRequest;
    e.schedule = m_SchedRequest;
    e.fileNumbers = m_fileNumbers;
    e.saveSupplies = [this](const QString &slip, const QString &code) {
        SaveInPatientSupplies(slip, code);
    };
    // Lets the save put the cursor on a cell it wants shown. Row and column are set first because
    // the enter-cell step works on the current cell.
    e.showCell = [this](int row, int col) {
        FlexGrid *g = m_controls->grdTable;
        g->setRow(row);
        g->setCol(col);
        grdTable_EnterCell();
    };
    return e;
}

bool frmInPatient::CashBasisPassed()
{
    Controls &c = controls();
    const Session &s = session();
    db::Connection &conn = s.connection();
    // An admission number the database does not know stops the save before any flag is read.
    if (!db::admissionExists(conn, c.txtAdmNo->text())) {
        MsgBox(QStringLiteral("Enter a Valid Patient!"), vbExclamation, kTitle);
        return false;
    }
    // Under unified sections every line is charged to its own section, so each section's
    // clearance counts, not only the current one's.
    QStringList types{s.CurrentGType};
    if (s.SetupUnifiedSections) {
        FlexGrid *g = c.grdTable;
        // Row 0 is passed over. With current type 3 and lines of types 3, 5 and 5, the list
        // becomes 3 and 5, so two flags are read. A line without a code adds nothing, nor does a
        // department whose type is not above zero.
        for (int row = 1; row < g->Rows(); ++row) {
            if (compat::trim(g->TextMatrix(row, colCode)).isEmpty())
                continue;
            const int type = GetRevenuetype(g->TextMatrix(row, colDepartment), false);
            if (type > 0 && !types.contains(QString::number(type)))
                types << QString::number(type);
        }
    }
    for (const QString &type : types) {
        // One blocked type refuses the whole entry, and the first one found ends the loop, so the
        // user sees a single message.
        if (blockedFlag(db::cashBasisFlag(conn, c.txtAdmNo->text(), type))) {
            MsgBox(QStringLiteral("Patient has been placed under cash basis. Please contact the "
                                  "credit and collections officer."),
                   vbExclamation, kTitle);
            return false;
        }
    }
    return true;
}

bool frmInPatient::SaveInPatientRequest(QString &chargeSlip, const QString &auditText)
{
    // Emptied first, so a refusal by the checks below cannot leave an earlier number with the
    // caller.
    chargeSlip.clear();
    Controls &c = controls();
    const Session &s = session();
    if (!CashBasisPassed())
        return false;
    // Code "0" passes without a look-up. Any other text, an empty box included, has to be a known
    // doctor.
    const QString doctorId = c.txtDoctorID->text();
    if (doctorId != QLatin1String("0") && !DoctorExists(doctorId)) {
        MsgBox(QStringLiteral("Please enter patient's requesting doctor"), vbExclamation, kTitle);
        return false;
    }
    // The same entry is checked and then saved, so the lines that passed the check are the lines
    // handed to the save.
    const RequestSaveEntry entry = saveEntry();
    if (!CheckRequestLines(entry, kInPatientEntry))
        return false;
    // The stored addresses are replaced only by addresses typed: empty boxes keep them.
    bool anyAddress = false;
    for (int i = 0; i < 3; ++i)
        anyAddress = anyAddress || !c.txtEmailAdd[i]->text().isEmpty();
    // Also a charge-slip counter that fails gives the normal pointer back for its box.
    struct BusyPointer {
        BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~BusyPointer() { QApplication::restoreOverrideCursor(); }
        // Qt keeps override cursors on a stack, so each one set needs exactly one restore. The
        // destructor gives it on a return and on an exception alike; a copy would restore twice
        // and take off somebody else's cursor.
        BusyPointer(const BusyPointer &) = delete;
        BusyPointer &operator=(const BusyPointer &) = delete;
    } busy;
    return SaveRequest(entry, kInPatientEntry, chargeSlip, s.RisPatientEmail && anyAddress, false,
                       auditText);
}

void frmInPatient::SaveInPatientSupplies(const QString &chargeSlip, const QString &examCode)
{
    // Reached through the save's supplies callback with the slip and exam code it passes. The
    // supplies are posted before the log line is written, so a posting that throws leaves no entry
    // claiming it was done.
    Controls &c = controls();
    m_supplies.post({chargeSlip, c.txtHospNo->text(), c.txtAdmNo->text(), c.txtRoomNo->text()},
                    examCode);
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                     QStringLiteral("Save supplies from In-Patient Request Entry "
                                                    "Form: ") +
                                         chargeSlip + QStringLiteral(" and ") + examCode +
                                         QStringLiteral("; "));
}

void frmInPatient::SaveEntry(bool print)
{
    Controls &c = controls();
    Session &s = session();
    // Where the set-up demands a reason, the box is read only after GetDiagnosis has run, so a
    // text that step puts there counts. Blanks alone do not.
    if (s.SetupImagingReason) {
        GetDiagnosis();
        if (compat::trim(c.txtReason->text()).isEmpty()) {
            if (!print)
                c.grdTable->setEnabled(false);
            // clang-format off
            MsgBox(QStringLiteral("No chief complaint or purpose of request is indicated. Interpretations can be entered only after this information is provided in the request."),
                   vbInformation, QStringLiteral("MESSAGE"));
            // clang-format on
            c.txtReason->setFocus();
            return;
        }
    }
    const QString hospNum = c.txtHospNo->text();
    const QString idNum = c.txtAdmNo->text();
    QString chargeSlip;
    bool saved = false;
    // The checks that read the database belong to the save: a failure of theirs is the save's
    // failure and leaves the entry on screen.
    try {
        // Only Save/Print makes this early check, which puts the cursor in the doctor box and
        // comes before the second log-in. The save repeats the doctor test for both buttons.
        if (print && c.txtDoctorID->text() != QLatin1String("0") &&
            !DoctorExists(c.txtDoctorID->text())) {
            MsgBox(QStringLiteral("Pls verify the doctor code."), vbInformation,
                   QStringLiteral("Message"));
            c.txtDoctorID->setFocus();
            return;
        }
        if (!SecondLogInPassed())
            return;
        saved =
            SaveInPatientRequest(chargeSlip, print ? audit::SavePrintIpdRequest(hospNum, idNum)
                                                   : audit::SaveInPatientRequest(hospNum, idNum));
    } catch (const std::exception &e) {
        // The failure is shown and the method goes on: the saved flag is still false, so the slip
        // numbers are cleared below before it returns with the window open.
        ShowSaveFailure(e, QStringLiteral("request"), kTitle);
    }
    // Comes before the test of the result, so the numbers are dropped after a refused or failed
    // save as well as after a good one. The early returns above do not pass here.
    if (s.SetupUnifiedSections)
        ClearChargeSlipNums();
    if (!saved)
        return;
    // Set only once the save has succeeded; a refused attempt keeps the number of the last good
    // one.
    m_LastChargeSlip = chargeSlip;
    if (print) {
        // The entry is saved whatever the printer does; the window still closes.
        try {
            PrintInPatientRequestForm(chargeSlip);
        } catch (const std::exception &e) {
            // Drops the report the session still holds from the failed print before the failure is
            // shown.
            session().CurrentReport.reset();
            ShowFailure(e, requestPapersFailureLine(), kTitle);
        }
    } else {
        FunctionLibrary().Update_LogFile(s.CurrentEmployeeID, QStringLiteral("Click Save; "));
    }
    done(QDialog::Accepted);
}

void frmInPatient::cmdSave_Click()
{
    SaveEntry(false);
}

void frmInPatient::cmdPrint_Click()
{
    SaveEntry(true);
}

void frmInPatient::cmdClose_Click()
{
    Controls &c = controls();
    // The closing behaviour can refuse, and then nothing is logged and the window stays.
    if (!m_closing->mayClose())
        return;
    // The exit is logged only when a surname is on screen; closing an entry without one leaves no
    // line.
    if (!c.txtSname->text().isEmpty()) {
        FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                         QStringLiteral("Exit In-Patient Request Entry Form") +
                                             c.txtAdmNo->text() + QStringLiteral(";"));
    }
    done(QDialog::Rejected);
}

// ---- Send for Payment ----------------------------------------------------------------------

QString frmInPatient::GetInPatientAssessmentNum()
{
    return GetAssessmentNum();
}

bool frmInPatient::SendInPatientForPayment(QString &assessmentNum)
{
    Controls &c = controls();
    // A value left unconfirmed in a cell is committed first; a refused one stops here.
    if (!c.lines->commitOpenCell())
        return false;
    PaymentEntry entry;
    entry.grid = c.grdTable;
    // A cell that cannot be read is noted in the entry's own refusal, which goes on to
    // SendForPayment together with the lines.
    entry.lines = c.lines->lines(&entry.refusal);
    entry.hospNum = c.txtHospNo;
    entry.idNum = c.txtAdmNo;
    entry.lastName = c.txtSname;
    entry.firstName = c.txtFname;
    entry.middleName = c.txtMname;
    entry.doctorId = c.txtDoctorID;
    entry.doctor = c.txtDoctor;
    entry.reason = c.txtReason;
    entry.briefHistory = c.txtBriefKo;
    // Only a ward request this opening loaded is revoked.
    if (m_NursingRequest)
        entry.nurseRequestNum = m_LoadedRequestNum;
    return SendForPayment(entry, assessmentNum);
}

void frmInPatient::cmdSendPayment_Click()
{
    // clang-format off
    const QString question = QStringLiteral("Payment will be made first in the cashier before the patient will undergo this exam or procedure. Do you want to proceed?");
    // clang-format on
    if (MsgBox(question, vbQuestion | vbYesNo, QStringLiteral("Send Payment")) != vbYes)
        return;
    // The question comes first and the log-in second, so a user who answers No is not asked to log
    // in.
    if (!SecondLogInPassed())
        return;
    QString number;
    // On a refusal the window stays open with the entry as it was left, and nothing is logged.
    if (!SendInPatientForPayment(number))
        return;
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, QStringLiteral("Click Save; "));
    done(QDialog::Accepted);
}

// ---- Films, CDF, F12, first activation -----------------------------------------------------

void frmInPatient::cmdFilm_Click()
{
    FlexGrid *g = controls().grdTable;
    // The film counts start in the column right after Portable, so this depends on the order of
    // the grid's columns.
    enterFilmCounts(g, g->Row(), colPortable + 1);
    moveStep();
}

void frmInPatient::cmdCDF_Click()
{
    // No part of the admission computes its fund amounts, so the viewer shows them unset.
    frmCdfViewing::instance().exec();
}

// ---- Cost-centre slip ------------------------------------------------------------------------

void frmInPatient::PrintCostCenterSlip(const QString &number)
{
    Session &s = session();
    Controls &w = controls();
    // The name replaces the code for good, so a second slip needs no second look-up.
    m_RequestingNurse = RequestingNurseName(m_RequestingNurse);
    // An admission without an account or company shows the hospital number in that place instead.
    QString company = compat::trim(GetAccountAndCompany(w.txtAdmNo->text()));
    if (company.isEmpty())
        company = compat::trim(w.txtHospNo->text());
    // The session may have no current user; the slip then gets empty texts for the issuer and
    // code. With the second log-in switched on, the employee verified there is printed as the user
    // instead.
    const QString userCode = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    PreviewCostCenterSlip(
        number, {{"TITLE", QStringLiteral(" COST CENTER SLIP")},
                 {"PATIENT", w.txtSname->text() + QStringLiteral(", ") + w.txtFname->text() +
                                 QStringLiteral(" ") + w.txtMname->text()},
                 {"COMPANY", company},
                 {"ADMNO", w.txtAdmNo->text()},
                 {"ISSUER", s.CurrentUser ? s.CurrentUser->employeename() : QString()},
                 {"REMARKS", QString()},
                 {"USERID", s.SetupLoginID ? s.VerifiedEmployeeID : userCode},
                 {"CHARGEDATE", Clock::now()},
                 {"HOSPITAL", s.InstitutionName},
                 {"HOSPITALTITLE", s.InstitutionInfoLine},
                 {"ADDRESS", s.InstitutionAddress},
                 {"TIN", GetSetting(QStringLiteral("RIS"), QStringLiteral("Reports"),
                                    QStringLiteral("TIN"))},
                 {"HOSPNUM", w.txtHospNo->text()},
                 {"ROOMNUM", w.txtRoomNo->text()},
                 {"DOCTOR", w.txtDoctor->text()},
                 {"REQUESTINGNURSE", m_RequestingNurse},
                 {"AGE", w.txtAge->text()},
                 {"COSTCENTERNUM", number},
                 {"REMARKSTITLE", m_NursingRequest ? QStringLiteral("Remarks") : QString()},
                 {"@REFNUM", number},
                 {"@IDNUM", w.txtAdmNo->text()},
                 {"@REVENUEID", s.CurrentRevenueID}});
}

bool frmInPatient::IsChargeSlipUnused(const QString &number)
{
    return IsChargeSlipNumberUnused(number);
}

bool frmInPatient::event(QEvent *e)
{
    // Events can arrive before the controls exist, hence the tests of the pointer. An activation
    // still goes on to the dialog's own handling, while a handled F12 stops here.
    if (e->type() == QEvent::WindowActivate && m_controls)
        Form_Activate();
    // The bare window's own key presses; its controls' come through the filter.
    if (m_controls && handleF12(e))
        return true;
    return QDialog::event(e);
}

bool frmInPatient::handleF12(QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(e);
    // Auto-repeat is ignored, so holding the key down does not open the dialog again and again.
    // Every event this method does not use answers false and takes its normal way.
    if (key->key() != Qt::Key_F12 || key->isAutoRepeat())
        return false;
    frmSOP::instance().exec();
    return true;
}

void frmInPatient::Form_Activate()
{
    // A window is activated each time the user comes back to it. Doing this once keeps a later
    // return from overwriting the locks that pricing has set since.
    if (!m_FirstActivationPending)
        return;
    const Session &s = session();
    // A plain or scheduled entry opens the department column. A ward request opens department,
    // code and quantity, and closes exam, price and amount, only where the set-up allows
    // additions; otherwise its locks stay as they are.
    if (!m_NursingRequest) {
        setColumnLocked(colDepartment, false);
    } else if (s.SetupAddNurseRequests) {
        for (int col : {int(colDepartment), int(colCode), int(colQuantity)})
            setColumnLocked(col, false);
        for (int col : {int(colExam), int(colPrice), int(colAmount)})
            setColumnLocked(col, true);
    }
    m_FirstActivationPending = false;
}

// ---- Default film --------------------------------------------------------------------------

// Kept for the assessment window's steps; in this window the exam's default supplies take its
// place, so nothing calls it.
void frmInPatient::LoadDefaultFilm()
{
    FlexGrid *g = controls().grdTable;
    const int row = g->Row();
    // The film is looked up by the exam on the line above, so the first line has none to go by. On
    // row 3, for example, the code of row 2 is used.
    if (row < 2)
        return;
    const auto film = db::defaultFilm(session().connection(), g->TextMatrix(row - 1, colCode),
                                      session().CurrentRevenueID);
    if (!film)
        return;
    // The department and its revenue columns are filled before the location is read back, because
    // the supply is picked with the location the line then holds.
    g->setTextMatrix(row, colDepartment, film->RevenueID);
    FillExamRevenueColumns(film->RevenueID);
    g->setTextMatrix(row, colCode, film->FilmCode);
    QString code = g->TextMatrix(row, colCode);
    QString location = g->TextMatrix(row, colLocation);
    PickInPatientSupply(code, location);
    g->setTextMatrix(row, colQuantity, QStringLiteral("1"));
    // The quantity is 1, so the amount equals the price: a price of 250 gives an amount of 250.
    g->setTextMatrix(row, colAmount, moneyText(moneyVal(g->TextMatrix(row, colPrice))));
    g->setCol(colDepartment);
    MoveToNextExamCell();
}

// ---- File number ---------------------------------------------------------------------------

void frmInPatient::wireFileNumbers()
{
    // Meant to run once for a set of controls: a second call would make another frame and connect
    // every button twice, so one click would run its step twice.
    Controls &c = *m_controls;
    FileNumberFrame::Options options;
    options.foundationSite = QStringLiteral("TREVAN");
    options.isFoundationPatient = [](const QString &number) {
        return CheckBrovaskPatient(compat::trim(number));
    };
    m_fileNumbers =
        new FileNumberFrame({c.txtFileNumber, c.cmdFileNum, c.CmdNewFileNo, c.cmdSaveFileNum},
                            {c.txtAdmNo, c.txtHospNo, c.txtSname, c.txtFname, c.txtMname}, options);
    connectHandler(c.cmdFileNum, &QPushButton::clicked, this, &frmInPatient::cmdFileNum_Click);
    connectHandler(c.CmdNewFileNo, &QPushButton::clicked, this, &frmInPatient::CmdNewFileNo_Click);
    connectHandler(c.cmdSaveFileNum, &QPushButton::clicked, this,
                   &frmInPatient::cmdSaveFileNum_Click);
}

FileNumberFrame *frmInPatient::fileNumbers()
{
    // The result is not used. The call is made for its effect, having the window's controls ready,
    // so that the frame exists before its pointer is returned.
    controls();
    return m_fileNumbers;
}

void frmInPatient::cmdFileNum_Click()
{
    fileNumbers()->pickNumber();
}

void frmInPatient::CmdNewFileNo_Click()
{
    fileNumbers()->proposeNewNumber();
}

void frmInPatient::CheckFileNumber()
{
    fileNumbers()->confirmNewNumber();
}

void frmInPatient::cmdSaveFileNum_Click()
{
    fileNumbers()->saveNumber();
}

} // namespace ris
