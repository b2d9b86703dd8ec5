// The work list's "Email" and its list printout.

#include "results/worklist/frmstatuspatientlist.h"

#include "core/emailresult.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/worklist.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");
const QString kPrintCaption = QStringLiteral("Patients Monitoring Print List");

// Grid columns "Email" reads.
constexpr int colStatus = 1;
// These are bare column positions passed to TextMatrix(), so they must follow the order in which
// the grid lays out its columns. If a column moves and its number here does not, "Email" checks or
// mails the value of a neighbouring cell.
constexpr int colAdmission = 4;
constexpr int colHospNum = 5;
constexpr int colRequestNum = 16;
constexpr int colSection = 17;
constexpr int colReleased = 27;
constexpr int colEmailCharge = 29;

// The status line's word on a result mailed to `addresses` addresses.
QString sentNotice(const QString &requestNum, int addresses)
{
    // One address gives "was sent to 1 address."; 3 gives "was sent to 3 addresses." Zero has no
    // wording of its own, because cmdESend_Click() asks for this text just when the count is above
    // zero.
    return addresses == 1
               ? QStringLiteral("The result of request %1 was sent to 1 address.").arg(requestNum)
               : QStringLiteral("The result of request %1 was sent to %2 addresses.")
                     .arg(requestNum)
                     .arg(addresses);
}

} // namespace

// cmdESend, cmdPrintGrid and mnuPrintGrid start as nullptr and are not created here, so this step
// must come after the one that builds them.
void frmStatusPatientList::buildEmailAndPrint()
{
    lblTitle = new QLabel(QStringLiteral("Report Title : "), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->hide();
    txtReportTitle = new QLineEdit(this);
    txtReportTitle->setObjectName(QStringLiteral("txtReportTitle"));
    txtReportTitle->hide();
    // The mailing sits behind a replaceable function member, so a test can assign its own after
    // the window is built. cmdESend_Click() quietly stops if the member has been emptied.
    emailResult = [](const QString &gtype, const QString &hospNum, const QString &requestNum,
                     const QString &idNum, bool charge) {
        return EmailResult(gtype, hospNum, requestNum, idNum, charge);
    };
    connectHandler(cmdESend, &QPushButton::clicked, this, &frmStatusPatientList::cmdESend_Click);
    connectHandler(cmdPrintGrid, &QPushButton::clicked, this,
                   &frmStatusPatientList::cmdPrintGrid_Click);
    connectHandler(mnuPrintGrid, &QAction::triggered, this,
                   &frmStatusPatientList::mnuPrintGrid_Click);
}

void frmStatusPatientList::cmdESend_Click()
{
    // While a search is filling the grid the current row may still change, so the button does
    // nothing until the search has ended.
    if (!grdRequest->isVisible() || blnQryOngoing)
        return;
    Session &s = session();
    // The row is fixed once and shared by all the reads below, so the checks and the mailing keep
    // to one row number even if the selection moves while a message box is open.
    const int row = grdRequest->Row();
    const auto cell = [&](int col) { return grdRequest->TextMatrix(row, col); };
    const QString released = cell(colReleased).trimmed();
    const bool charged = cell(colEmailCharge) == QLatin1String("1");
    // Either sign of a finished result is enough: released "1" passes whatever the status, and
    // status "V" passes whatever the released mark. Released "2" with a status other than "V" is
    // refused.
    if (released != QLatin1String("1") && cell(colStatus) != QLatin1String("V")) {
        MsgBox(QStringLiteral("Unable to send. Request is not yet been verified."), vbInformation,
               kTitle);
        return;
    }
    // This box just informs: there is no return after it, so a result already sent is mailed again
    // once the user closes it.
    if ((released == QLatin1String("1") || released == QLatin1String("2")) && charged)
        MsgBox(QStringLiteral("Result already been sent"), vbInformation, kTitle);
    // Without the charge mark, RisESend decides. When it is off the click ends with no message;
    // when it is on the user is told and the mail still goes, with charged passed as false.
    if (!charged) {
        if (!s.RisESend)
            return;
        MsgBox(QStringLiteral("This request has no E-mail charge."), vbInformation, kTitle);
    }
    // The row's section with its own setup, so that what runs next reads that section's flags.
    const QString section = cell(colSection);
    // SwitchSection() may throw, and then nothing is mailed. The switch has to come before
    // emailResult, because CurrentGType is read from the session in that call and must belong to
    // the row's section. This handler does not switch back afterwards.
    if (section != s.CurrentRevenueID) {
        try {
            SwitchSection(section);
        } catch (const std::exception &e) {
            ShowReadFailure(e, QStringLiteral("section of this request"), kTitle);
            return;
        }
    }
    if (!emailResult)
        return;
    const QString requestNum = cell(colRequestNum);
    const QString hospNum = cell(colHospNum);
    const int sent = emailResult(s.CurrentGType, hospNum, requestNum, cell(colAdmission), charged);
    // The status line says the mail went, and the row shows its result released.
    if (sent > 0)
        RefreshRequestRow(requestNum, section, hospNum, sentNotice(requestNum, sent));
}

void frmStatusPatientList::cmdPrintGrid_Click()
{
    mnuPrintGrid_Click();
}

db::WorkListFilter frmStatusPatientList::printFilter() const
{
    // filter() returns its own copy, so clearing fields here touches neither the controls nor the
    // next search.
    db::WorkListFilter f = filter();
    f.reportBody.clear();
    // The printout lists the filtered rows, never only the first hundred or two.
    f.rowLimit.clear();
    return f;
}

void frmStatusPatientList::mnuPrintGrid_Click()
{
    if (!chkAllExams->isChecked() && !optPending->isChecked() && !optDrafts->isChecked() &&
        !optVerified->isChecked() && !optCancelled->isChecked() && !optReleased->isChecked()) {
        // setChecked() does not emit clicked, so the summary has to be refreshed by explicit
        // calls. After both boxes are set it reads "Ongoing Exam", the later of the two in
        // ShowSelectedStatuses().
        optPending->setChecked(true);
        optPending_Click();
        optOngoingExam->setChecked(true);
        ShowSelectedStatuses();
    }
    // Taken after the default statuses are set, so that they count, and before the title is asked
    // for, so the printout follows the controls as they stood at that moment.
    const db::WorkListFilter f = printFilter();
    lblTitle->hide();
    txtReportTitle->setText(
        InputBox(QStringLiteral("Report Title "), kPrintCaption, QStringLiteral("Report Title")));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Session &s = session();
    OpenReport(ReportsPrefix() + QStringLiteral("RISPatientsMonitoringList.rpt"),
               QStringLiteral("RADIOLOGY"),
               {s.InstitutionName, s.InstitutionAddress, txtReportTitle->text(),
                db::workListFilterText(f)});
    QApplication::restoreOverrideCursor();
    PrintOrPreviewReport(false, kPrintCaption, false, 1, QString(), QString(), QString(), QString(),
                         QString());
}

} // namespace ris
