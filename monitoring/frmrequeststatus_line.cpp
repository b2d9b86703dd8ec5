// What the request status window does with one line: the details panel, the button rules and
// the pop-up menu, the reprints, the reason of an item without a result and the procedure times.

#include "monitoring/frmrequeststatus.h"

#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sectionsetup.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "database/dberror.h"
#include "database/requeststatus.h"
#include "database/statusletters.h"
#include "platform/reportengine/reportengine.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/usercomponent/usercomponent.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimeEdit>

namespace ris {

namespace {

bool isCancelled(const QString &letter)
{
    return letter == db::letters::requeststatus::Cancelled;
}

bool isProcessed(const QString &letter)
{
    return letter == db::letters::requeststatus::Processed;
}

// With nobody in the session's CurrentUser this is an empty string, so reports still get a value
// in that place.
QString userName()
{
    const Session &s = session();
    return s.CurrentUser ? s.CurrentUser->employeename() : QString();
}

QString userCode()
{
    const Session &s = session();
    return s.CurrentUser ? s.CurrentUser->employeecode() : QString();
}

// A typed time as "mm/dd/yyyy HH:mm AM/PM", the 12-hour clock of the C locale.
QString typedTime(const QDateEdit *date, const QTimeEdit *time)
{
    // The time is padded to two digits: 5 March 2024 at 14:05 becomes "03/05/2024 02:05 PM", and
    // midnight reads 12:00 AM.
    return date->date().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ') +
           QLocale::c().toString(time->time(), QStringLiteral("hh:mm AP"));
}

void showTime(QDateEdit *date, QTimeEdit *time, const QDateTime &t)
{
    date->setDate(t.date());
    time->setTime(t.time());
}

} // namespace

// ---- details and button rules ---------------------------------------------------------------

void frmRequestStatus::ClearDetails()
{
    // lblDoctor belongs in this list because ShowDoctor writes it only when a doctor is found;
    // without the clearing, the previous line's doctor would stay.
    for (QLabel *l : {lblRequestNum, lblPatientName, lblAdmNo, lblHospnum, lblProcedure, lblRoom,
                      lblDoctor, txtBdate, lblAge, lblGender})
        l->clear();
}

// Copies the cells as they stand, without a database read, and leaves lblDoctor to ShowDoctor. Two
// of these labels are also input: cmdPrint_Click passes lblHospnum, and PrintStatusChargeSlip
// passes lblAdmNo, to their reports.
void frmRequestStatus::FillDetails(int line)
{
    lblRequestNum->setText(cell(line, colRequestNum));
    lblPatientName->setText(cell(line, colPatientName));
    lblAdmNo->setText(cell(line, colIdNum));
    lblHospnum->setText(cell(line, colHospNum));
    lblProcedure->setText(cell(line, colDescription));
    lblRoom->setText(cell(line, colRoom));
    txtBdate->setText(cell(line, colBirthdate));
    lblAge->setText(cell(line, colAge));
    lblGender->setText(cell(line, colSex));
}

// Leaves lblDoctor untouched when the code is empty, when there is no search component or when
// nothing is found, so a caller has to clear the label first. Errors of the lookup pass through to
// the caller.
void frmRequestStatus::ShowDoctor(int line)
{
    Session &s = session();
    QString code = cell(line, colDoctor);
    if (code.isEmpty() || !s.CodeSearch)
        return;
    // Moving through the list looks the code up exactly; it never opens the pick list.
    const bool searchMode = s.CodeSearch->SearchMode;
    // The component belongs to the session and is shared, so its SearchMode is put back on both
    // ways out, after a normal return and before an exception is passed on.
    s.CodeSearch->SearchMode = false;
    bool found = false;
    try {
        found = s.CodeSearch->SearchListing(code, components::CodeSearchComponent::DoctorListing);
    } catch (...) {
        s.CodeSearch->SearchMode = searchMode;
        throw;
    }
    s.CodeSearch->SearchMode = searchMode;
    if (found) {
        const components::CodeSearchDoctor &d = s.CodeSearch->DoctorRecord;
        lblDoctor->setText(QStringLiteral("DR. ") + d.FirstName + QLatin1Char(' ') + d.MiddleName +
                           QLatin1Char(' ') + d.LastName);
    }
}

void frmRequestStatus::grdRequest_Click()
{
    // Cleared before the check for a data line, so that a click in an empty list leaves a blank
    // panel.
    ClearDetails();
    if (!hasDataLine())
        return;
    const int selected = grdRequest->RowSel();
    // FillDetails comes first because it needs only the list: if the doctor lookup then fails, the
    // other details are already shown, and the button rules below still run.
    try {
        FillDetails(selected);
        ShowDoctor(selected);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("requesting doctor"));
    }
    if (!isCancelled(statusOf(selected))) {
        cmdPrint->setEnabled(true);
        CmdTime->setEnabled(true);
        mnuDateandTime->setEnabled(true);
    } else {
        cmdPrint->setEnabled(false);
    }
    // These assignments come last and decide: whatever the branch above did, CmdTime ends up
    // enabled only when the current row is a processed item, as does the button for the reason.
    const bool processed = isProcessed(statusOf(grdRequest->Row()));
    cmdEditWOResult->setEnabled(processed);
    CmdTime->setEnabled(processed);
}

// A held key repeats its key-down event, so the panel follows the list while the key stays
// pressed. KeyUp ignores its arguments, so zeros will do.
void frmRequestStatus::grdRequest_KeyDown(int, int)
{
    grdRequest_KeyUp(0, 0);
}

void frmRequestStatus::grdRequest_KeyUp(int, int)
{
    if (!hasDataLine())
        return;
    const int selected = grdRequest->RowSel();
    try {
        FillDetails(selected);
        // Only the doctor needs clearing here, since FillDetails overwrites the other labels and
        // ShowDoctor may write nothing.
        lblDoctor->clear();
        ShowDoctor(selected);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("requesting doctor"));
    }
    // Runs after a failed lookup as well, so the print button follows the selected line's status
    // in either case.
    cmdPrint->setEnabled(!isCancelled(statusOf(selected)));
}

void frmRequestStatus::grdRequest_MouseDown(int button, int, int, int)
{
    // Hidden before any return, so an empty list, a press outside the lines or a cancelled item
    // cannot leave the entry visible from an earlier line.
    mnuChargeslipPrinting->setVisible(false);
    if (grdRequest->Rows() <= 1)
        return;
    // The press is about to select the line under the pointer; the menu is that line's.
    const int mouseRow = grdRequest->MouseRow();
    const int line = mouseRow >= 1 ? mouseRow : grdRequest->RowSel();
    if (line < 1)
        return;
    // Returning here also keeps the pop-up menu closed for a cancelled item.
    if (isCancelled(statusOf(line))) {
        cmdPrint->setEnabled(false);
        return;
    }
    // A reference number starting with "OR" after trimming counts as cash: " OR123" does, "CH123"
    // does not. The charge slip entry is then offered only if PrintCashSlipOnRequest is set.
    // PrintStatusChargeSlip tests the same rule again, so the two must change together.
    const bool cash = compat::trim(cell(line, colRefNum)).startsWith(QLatin1String("OR"));
    mnuChargeslipPrinting->setVisible(!cash || session().PrintCashSlipOnRequest);
    cmdPrint->setEnabled(true);
    // popup returns without waiting for a choice, so the visibility of the entries has to be
    // settled before this point.
    if (button == 2)
        mnuFile->popup(QCursor::pos());
}

void frmRequestStatus::grdRequest_DblClick()
{
    // Only a double-click on row 0, above the data lines, prints. The slip is for the list's
    // current row, not for a row under the pointer.
    if (grdRequest->MouseRow() == 0 && hasDataLine())
        PrintStatusChargeSlip();
}

// ---- reprints -----------------------------------------------------------------------------------

void frmRequestStatus::cmdPrint_Click()
{
    if (!hasDataLine())
        return;
    Session &s = session();
    const int line = grdRequest->Row();
    const QString refNum = cell(line, colRefNum);
    const QString itemCode = cell(line, colItemCode);
    try {
        // The switch to the line's own section comes before the report parameters are read from
        // the session. If it fails, the reprint ends before anything is logged or opened.
        if (s.SetupUnifiedSections)
            SwitchSection(cell(line, colRevenueID));
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("section setup"));
        return;
    }
    // Logged before the report is opened, so the entry records the click even when the report then
    // fails.
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                     QStringLiteral("Click Print Request Form; "));
    const QString database = QStringLiteral("RADIOLOGY");
    try {
        // The site decides the layout. The values are passed without names, so each list must keep
        // the order its own report expects; the second layout, for instance, takes the section
        // before the reference number.
        if (s.SiteCode == QLatin1String("TREVAN")) {
            OpenReport(ReportsPrefix() + QStringLiteral("RadioConsultation_Version2.rpt"), database,
                       {refNum, s.CurrentRevenueID, s.InstitutionName, s.InstitutionAddress,
                        s.InstitutionInfoLine, userName(), lblHospnum->text()});
        } else if (s.SiteCode == QLatin1String("VORN")) {
            OpenReport(ReportsPrefix() + QStringLiteral("RadioNurseRequest.rpt"), database,
                       {s.CurrentRevenueID, refNum, itemCode});
        } else {
            // The last value is the item code only when RisConsultationCharged is set, and empty
            // otherwise; the place stays filled so that the number of parameters does not change.
            OpenReport(ReportsPrefix() + QStringLiteral("RadioConsultationCharged.rpt"), database,
                       {refNum, s.CurrentRevenueID, s.InstitutionName, s.InstitutionAddress,
                        s.InstitutionInfoLine, userName().toUpper(), lblHospnum->text(),
                        s.RisConsultationCharged ? itemCode : QString()});
            // The photo goes into the report just opened, so it has to come after OpenReport and
            // before printing, and is left out unless ReportReady is set.
            if (s.RisPatientPhoto && s.ReportReady)
                OpenSubreport(QStringLiteral("PatientPhoto"), QStringLiteral("Patient_data"),
                              {lblHospnum->text()});
        }
        PrintOrPreviewReport(false, QStringLiteral("Exam Request Form"), false, 1, QString(),
                             QString(), QString(), QString(), QString());
    } catch (const report::ReportError &e) {
        ShowFailure(e, QStringLiteral("The request form could not be shown."));
    }
}

// The section is switched first, here without asking SetupUnifiedSections; then a cancelled item
// and a cash item are refused in turn, each with its own message.
void frmRequestStatus::PrintStatusChargeSlip()
{
    if (!hasDataLine())
        return;
    Session &s = session();
    const QString refNum = cell(grdRequest->Row(), colRefNum);
    try {
        SwitchSection(cell(grdRequest->Row(), colRevenueID));
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("section setup"));
        return;
    }
    if (isCancelled(statusOf(grdRequest->RowSel()))) {
        MsgBox(QStringLiteral("Can't print cancelled transaction!"));
        return;
    }
    // With PrintCashSlipOnRequest off, "CH77" prints and "OR77" falls through to the message at
    // the end; with it on, both print.
    if (s.PrintCashSlipOnRequest || !compat::trim(refNum).startsWith(QLatin1String("OR"))) {
        FunctionLibrary().Update_LogFile(
            s.CurrentEmployeeID, QStringLiteral("Click Print Request Form from Communication; "));
        ShowReport(QStringLiteral("RADIOLOGY"),
                   ReportsPrefix() + QStringLiteral("ChargeSlip_NewFormat.rpt"),
                   QStringLiteral("Exam Charge Slip"), false,
                   {refNum, compat::trim(lblAdmNo->text()), s.CurrentRevenueID,
                    s.InstitutionAddress, s.InstitutionName, userName(), QStringLiteral("0")});
        return;
    }
    MsgBox(QStringLiteral("Can't print chargeslip for cash basis!"));
}

// ---- reason of an item without a result ---------------------------------------------------------

void frmRequestStatus::cmdEditWOResult_Click()
{
    // A click sets the button's state but moving by key does not refresh it, so the status of the
    // current row is tested again here.
    if (!hasDataLine() || !isProcessed(statusOf(grdRequest->Row())))
        return;
    // The cancel reason is for reading only. The text that Update stores is the one in
    // txtImaginReason.
    txtCancelReason->setEnabled(false);
    lblCancelReason->setVisible(false);
    // The panel opens only after a successful read; a failure has already been shown by then.
    if (!LoadRequestCancelReason())
        return;
    fraNoResult->show();
    CentreOverList(fraNoResult);
}

bool frmRequestStatus::LoadRequestCancelReason()
{
    Session &s = session();
    const int current = grdRequest->Row();
    // The imaging reason is the line's own: a text left from another line would be stored
    // against this one by Update.
    txtImaginReason->clear();
    try {
        // An item without a stored reason is no failure: the imaging reason stays empty as cleared
        // above, and the method still returns true.
        const std::optional<QString> stored =
            db::requestCancelReason(s.connection(), cell(current, colRefNum),
                                    cell(current, colItemCode), s.CurrentRevenueID);
        if (stored) {
            txtCancelReason->setText(*stored);
            txtImaginReason->setText(*stored);
        }
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("reason for the missing result"));
        return false;
    }
    // Filled after the database read, so a failed read leaves these boxes as they were.
    const int selected = grdRequest->RowSel();
    txtPatientName->setText(cell(selected, colPatientName));
    txtAdmNum->setText(cell(selected, colIdNum));
    txtRoom->setText(cell(selected, colRoom));
    txtHospNum->setText(cell(selected, colHospNum));
    txtProcedure->setText(cell(selected, colDescription));
    txtRefNum->setText(cell(selected, colRefNum));
    return true;
}

// txtImaginReason is not in this list; LoadRequestCancelReason empties it each time it loads a
// line.
void frmRequestStatus::ClearReasonPanel()
{
    for (QLineEdit *b :
         {txtPatientName, txtAdmNum, txtHospNum, txtProcedure, txtCancelReason, txtRefNum, txtRoom})
        b->clear();
}

// Stores the text against the row that is current now, not against the values shown in the panel,
// so it relies on the list still standing on the line the panel was opened for. An empty text is
// passed on like any other.
void frmRequestStatus::lblUpdateWoResult_Click()
{
    if (!hasDataLine())
        return;
    Session &s = session();
    const int current = grdRequest->Row();
    const QString refNum = cell(current, colRefNum);
    const QString code = cell(current, colItemCode);
    const QString reason = txtImaginReason->text();
    try {
        db::setCancelReason(s.connection(), cell(current, colRevenueID), refNum, code, reason);
    } catch (const db::DbError &e) {
        // The panel stays open with the typed reason, so the user can try again.
        ShowSaveFailure(e, QStringLiteral("reason for the missing result"));
        return;
    }
    // Written only after the reason was stored, so the log names no change that failed.
    FunctionLibrary().Update_LogFile(
        s.CurrentEmployeeID, QStringLiteral("Updated Imaging Reason(") + reason +
                                 QStringLiteral(", Refnum ") + refNum +
                                 QStringLiteral(" ItemCode ") + code + QStringLiteral("); "));
    fraNoResult->hide();
    ClearReasonPanel();
}

void frmRequestStatus::lblCancelNoResult_Click()
{
    fraNoResult->hide();
    ClearReasonPanel();
}

// ---- procedure times ------------------------------------------------------------------------

void frmRequestStatus::SetProcedurePanelMode()
{
    // The panel has two modes. With RisProcedureDateTime set, the pickers only display, and Start,
    // End and the status text are shown; without it, the pickers can be edited and OK saves them.
    // OK and Start/End are never visible together.
    const bool oneClick = session().RisProcedureDateTime;
    for (QWidget *picker :
         std::initializer_list<QWidget *>{dtBeginDate, dtBeginTime, dtReportDate, dtReportTime})
        picker->setEnabled(!oneClick);
    cmdStart->setVisible(oneClick);
    cmdEnd->setVisible(oneClick);
    Label30->setVisible(oneClick);
    txtStatus->setVisible(oneClick);
    cmdOk->setVisible(!oneClick);
}

void frmRequestStatus::CmdTime_Click()
{
    Session &s = session();
    const int current = grdRequest->Row();
    // An empty list and a line without a request number both end in the same message.
    const QString requestNum = hasDataLine() ? cell(current, colRequestNum) : QString();
    if (requestNum.isEmpty()) {
        MsgBox(QStringLiteral("No Entry"));
        return;
    }
    try {
        // The row of the request in the current section, whatever its form (DeptID = GType).
        const std::optional<db::ProcedureTimes> times = db::procedureTimes(
            s.connection(), requestNum, compat::cint(compat::val(s.CurrentGType)));
        // The server's clock, not the workstation's, stands in for a time not yet stored. Both
        // reads come before the first box is filled, so a database error leaves the panel
        // unchanged.
        const QDateTime now = GetServerDateTime();
        txtPname->setText(cell(current, colPatientName));
        txtIdNum->setText(cell(current, colIdNum));
        txtRef->setText(cell(current, colRefNum));
        txtProc->setText(cell(current, colDescription));
        // A request without a row and a row without a time are treated alike: both give no value.
        const std::optional<QDateTime> start = times ? times->start : std::nullopt;
        const std::optional<QDateTime> end = times ? times->end : std::nullopt;
        // With a start of 09:10 stored, no end, and a server time of 09:45, the begin pickers show
        // 09:10 and the report pickers 09:45.
        showTime(dtBeginDate, dtBeginTime, start.value_or(now));
        showTime(dtReportDate, dtReportTime, end.value_or(now));
        if (s.RisProcedureDateTime) {
            // The stored times allow one step at a time: no start enables Start alone, a start
            // without an end enables End alone, and with both stored neither button works. An end
            // without a start still counts as "Not Started".
            cmdStart->setEnabled(!start);
            cmdEnd->setEnabled(start && !end);
            txtStatus->setText(!start
                                   ? QStringLiteral("Not Started")
                                   : (!end ? QStringLiteral("Ongoing") : QStringLiteral("Done")));
        }
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("procedure times"));
        return;
    }
    frmDatetime->show();
    CentreOverList(frmDatetime);
}

void frmRequestStatus::mnuDateandTime_Click()
{
    CmdTime_Click();
}

// Callers pass 1 for the start and 0 for the end. No time from the pickers is sent. A database
// error goes to the caller and skips the hide, so the panel stays open after a failed save.
void frmRequestStatus::SaveProcedureStartEnd(int flag)
{
    Session &s = session();
    const QString requestNum = cell(grdRequest->Row(), colRequestNum);
    const QString hospNum = cell(grdRequest->RowSel(), colHospNum);
    s.connection().call(QStringLiteral("RADIOLOGY..sp_saveProcedureExam"),
                        {requestNum, s.CurrentGType, hospNum,
                         flag == 1 ? QStringLiteral("1") : QStringLiteral("0"), userCode(),
                         userCode()});
    frmDatetime->hide();
}

void frmRequestStatus::cmdStart_Click()
{
    try {
        SaveProcedureStartEnd(1);
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("start of the procedure"));
        return;
    }
    // Created after the save, so the hourglass covers only the reload and never stands behind a
    // failure message.
    WaitCursor hourglass(this, true);
    LoadRequestStatusList();
}

void frmRequestStatus::cmdEnd_Click()
{
    try {
        SaveProcedureStartEnd(0);
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("end of the procedure"));
        return;
    }
    WaitCursor hourglass(this, true);
    // Reached only after a successful save, so that the list is read again with the end recorded.
    LoadRequestStatusList();
}

void frmRequestStatus::cmdOk_Click()
{
    Session &s = session();
    const QString requestNum = cell(grdRequest->Row(), colRequestNum);
    const QString hospNum = cell(grdRequest->RowSel(), colHospNum);
    try {
        // The report time goes before the begin time. Both are plain text in the same format, so
        // exchanging them would raise no type error and would store the times the wrong way round.
        s.connection().call(QStringLiteral("Radiology..sp_saveDateandtimeofProcedure"),
                            {requestNum, s.CurrentGType, hospNum,
                             typedTime(dtReportDate, dtReportTime),
                             typedTime(dtBeginDate, dtBeginTime)});
    } catch (const db::DbError &e) {
        // The panel stays open after a failure and keeps the typed times.
        ShowSaveFailure(e, QStringLiteral("procedure times"));
        return;
    }
    frmDatetime->hide();
}

void frmRequestStatus::cmdCancel_Click()
{
    frmDatetime->hide();
}

} // namespace ris
