// What the pending list does with one request: processing it into the in-patient or
// out-patient entry, revoking it, printing its request form or the whole list, and recognising
// a credit-memo line.

#include "monitoring/frmnursingrequest.h"

#include "core/clsfunction.h"
#include "core/failure.h"
#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/openers.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/nurserequests.h"
#include "entry/requesthandover.h"
#include "platform/reportengine/reportengine.h"
#include "platform/reportengine/reportviewer.h"
#include "platform/usercomponent/usercomponent.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace ris {

namespace {

using namespace db::nurselist;

QString employeeCode()
{
    const Session &s = session();
    return s.CurrentUser ? s.CurrentUser->employeecode() : s.CurrentEmployeeID;
}

// The request form at the site that fills it by name: the exact file (no customised copy), its
// tables on RADIOLOGY, the four named values, in a new modal report window.
void PreviewRequestForm(const QString &requestNum)
{
    Session &s = session();
    s.CurrentReport =
        report::ReportEngine::openReport(ReportsPrefix() + QStringLiteral("RadioConsultation.rpt"));
    report::Report &r = *s.CurrentReport;
    for (report::ReportTable *t : r.Tables())
        SetTableLogOn(*t, QStringLiteral("RADIOLOGY"));
    r.setConnection(s.CurrentUser ? s.CurrentUser->SQLConnection() : nullptr);
    const std::pair<QString, QString> named[] = {
        {QStringLiteral("HOSPNAME"), s.InstitutionName},
        {QStringLiteral("HOSPADDRESS"), s.InstitutionAddress},
        {QStringLiteral("HOSPTITLE"), s.InstitutionInfoLine},
        {QStringLiteral("@REQUESTNUM"), requestNum.trimmed()}};
    for (report::ParameterField *f : r.ParameterFields()) {
        const QString name = f->Name().toUpper();
        for (const auto &[field, value] : named)
            if (field == name)
                f->AddCurrentValue(value);
    }
    frmReport window;
    window.setWindowTitle(QStringLiteral("Request Form "));
    window.crvReport->setDisplayGroupTree(false);
    window.crvReport->setDisplayToolbar(true);
    window.crvReport->setReportSource(&r);
    window.crvReport->ViewReport();
    window.exec();
    s.CurrentReport.reset();
}

// The request and patient fields that both entries take from a row of the list.
template <class Request, class Cell> Request requestOfRow(const Cell &at)
{
    Request r;
    r.idNum = at(IdNum);
    r.itemID = at(ItemID);
    r.requestingNurse = at(RequestingNurse);
    r.nursingRemarks = at(Remarks);
    r.hospNum = at(HospNum);
    r.lastName = at(LastName);
    r.firstName = at(FirstName);
    r.middleName = at(MiddleName);
    r.birthDate = at(BirthDate);
    r.age = at(Age);
    r.house = at(HouseStreet);
    r.barangay = at(Barangay);
    r.town = at(Town);
    r.civilStatus = at(CivilStatus);
    r.sex = at(Sex);
    return r;
}

// The list closes before the entry shows; the user comes back to the main window. Whatever a
// failed hand-over prepared is never shown, and the list stays as it is.
template <class Request> void showEntry(QDialog &list, const QString &entry, const Request &r)
{
    try {
        openWindow(entry, &list,
                   {{QStringLiteral("handOver"), QVariant::fromValue(r)},
                    {QStringLiteral("closes"), QVariant::fromValue<QObject *>(&list)}});
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The request could not be opened in the entry window."));
    }
}

} // namespace

// ---- processing -----------------------------------------------------------------------------

void frmNursingRequest::ProcessSelectedRequest()
{
    const int row = selectedLine();
    if (row == 0)
        return;
    // A credit-memo line is recognised, never entered.
    if (lblItemID->text() == db::CreditMemoItem || cell(row, ItemID) == db::CreditMemoItem)
        return;
    Session &s = session();
    if (lblRequestNum->text().isEmpty()) {
        MsgBox(QStringLiteral("Reference number is missing."), vbCritical);
        return;
    }
    try {
        // 3, 4.
        const QString reason = db::nurseRequestReason(s.connection(), s.CurrentRevenueID,
                                                      lblAdmNo->text(), lblItemID->text())
                                   .replace(QLatin1Char('\''), QLatin1Char('`'));
        if (s.RisRequireNurseReason && reason.trimmed().size() < 2) {
            fraMsg->adjustSize();
            const QRect list = grdRequest->geometry();
            fraMsg->move(list.left() + list.width() / 2 - fraMsg->width() / 2,
                         list.top() + list.height() / 2 - fraMsg->height() / 2);
            fraMsg->show();
            fraMsg->raise();
            cmdOK->setFocus();
            grdRequest->setEnabled(false);
            cmdProcess->setEnabled(false);
            cmdCancelRequest->setEnabled(false);
            return;
        }
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("reason for the request"));
        return;
    }
    // 5, 6.
    // The reference number begins with the request's section; the line's own RevenueID says
    // the same and still holds for a ward that numbers its requests otherwise ("NR-...").
    s.NurseRequestRevenueID = cell(row, RevenueID).trimmed();
    if (s.NurseRequestRevenueID.isEmpty())
        s.NurseRequestRevenueID = cell(row, RequestNum).left(2);
    const QString idNum = cell(row, IdNum);
    if (!idNum.isEmpty() && idNum.back().isDigit())
        HandOverInPatient(row);
    else
        HandOverOutPatient(row);
}

void frmNursingRequest::HandOverInPatient(int row)
{
    const auto at = [this, row](int col) { return cell(row, col); };
    auto r = requestOfRow<InpatientNurseRequest>(at);
    r.roomID = at(RoomID);
    r.admDate = at(AdmDate);
    showEntry(*this, QStringLiteral("frmInPatient"), r);
}

void frmNursingRequest::HandOverOutPatient(int row)
{
    const auto at = [this, row](int col) { return cell(row, col); };
    auto r = requestOfRow<OutpatientNurseRequest>(at);
    r.doctorID = at(DoctorID);
    r.doctorName = at(DoctorName);
    showEntry(*this, QStringLiteral("frmOutPatient"), r);
}

void frmNursingRequest::cmdOK_Click()
{
    fraMsg->hide();
    grdRequest->setEnabled(true);
    cmdProcess->setEnabled(true);
    cmdCancelRequest->setEnabled(true);
}

// ---- revoking, printing, credit memos --------------------------------------------------------

void frmNursingRequest::cmdCancelRequest_Click()
{
    const int row = selectedLine();
    // 1, 2.
    const bool yes = MsgBox(QStringLiteral("Do you want to cancel '") + cell(row, Description) +
                                QStringLiteral("' of patient '") + cell(row, FirstName) +
                                QLatin1Char(' ') + cell(row, LastName) + QStringLiteral("?'"),
                            vbYesNo | vbQuestion | vbDefaultButton2,
                            QStringLiteral("Request Form Validation")) == vbYes;
    if (lblRequestNum->text().isEmpty() || row == 0) {
        MsgBox(QStringLiteral("There is no Found Nurse Request/Reference Number."), vbCritical);
        return;
    }
    if (!yes)
        return;
    // 3. Both lines or neither: a failure half-way would leave the ward and the log book
    // disagreeing about the request.
    try {
        db::markNurseRevoked(session().connection(), cell(row, IdNum), cell(row, RequestNum),
                             cell(row, ItemID), employeeCode());
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("cancellation of the nurse request"));
        return;
    }
    MsgBox(QStringLiteral("Nurse Request Cancelled."), vbOKOnly);
    LoadPendingRequests();
}

void frmNursingRequest::cmdPrint_Click()
{
    Session &s = session();
    const QString requestNum = lblRequestNum->text();
    if (requestNum.isEmpty()) {
        MsgBox(QStringLiteral("There is no found Nurse Request/Reference Number."), vbCritical);
        return;
    }
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                     QStringLiteral("Click Print Request Form; "));
    // 3. Every line of the request is printed on the one form, so every line is marked.
    try {
        db::markNursePrinted(s.connection(), requestNum);
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("print status"));
        return;
    }
    if (s.SiteCode == QLatin1String("VORN")) {
        try {
            PreviewRequestForm(requestNum);
        } catch (const std::exception &e) {
            s.CurrentReport.reset();
            ShowFailure(e, QStringLiteral("The request form could not be shown."));
        }
        return;
    }
    ShowReport(QStringLiteral("RADIOLOGY"),
               ReportsPrefix() + QStringLiteral("RadioConsultationByIdNum.rpt"),
               QStringLiteral("REQUESTFORM"), false,
               {s.InstitutionName, s.InstitutionAddress, s.InstitutionInfoLine, s.CurrentRevenueID,
                cell(grdRequest->Row(), RequestNum), cell(selectedLine(), Remarks)});
}

void frmNursingRequest::cmdPrintPending_Click()
{
    const Session &s = session();
    ShowReport(QStringLiteral("RADIOLOGY"), ReportsPrefix() + QStringLiteral("PrintAllPending.rpt"),
               QString(), false, {QStringLiteral("0"), s.CurrentRevenueID});
}

void frmNursingRequest::cmdAccept_Click()
{
    Session &s = session();
    const int row = selectedLine();
    try {
        s.connection().call(QStringLiteral("RADIOLOGY..spRadio_InNurseUpdate"),
                            {cell(row, HospNum), cell(row, IdNum), cell(row, ItemID),
                             s.CurrentRevenueID, cell(row, RequestNum)});
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("recognition of the credit memo"));
        return;
    }
    MsgBox(QStringLiteral("Credit memo is successfully recognized!"), vbOKOnly);
    Form_Load();
}

} // namespace ris
