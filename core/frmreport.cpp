#include "core/frmreport.h"

#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/filedialog.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/openers.h"
#include "core/reporthelpers.h"
#include "core/rights.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/twips.h"
#include "database/dberror.h"
#include "platform/reportengine/reportengine.h"
#include "platform/reportengine/reportviewer.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>
#include <QResizeEvent>

namespace ris {

frmReport::frmReport(const QString &typeReport, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("Report Window"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    // Picture buttons with their caption under the picture's side, as the window had them.
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    cmdPrint = makeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdPrint->setIcon(themeIcon(QStringLiteral("document-print"), QStyle::SP_DialogSaveButton));
    for (QPushButton *b : {cmdClose, cmdPrint})
        b->setIconSize(QSize(32, 32));
    cmdExport = makeButton(this, QStringLiteral("cmdExport"), QStringLiteral("Export to Excel"));
    cmdCathAddCon =
        makeButton(this, QStringLiteral("cmdCathAddCon"), QStringLiteral("Add Consignment"));
    cmdExport->setVisible(false);
    cmdCathAddCon->setVisible(false);
    crvReport = new report::ReportViewer(this);
    crvReport->setObjectName(QStringLiteral("crvReport"));

    // The window's own places; the viewer follows the window's size (placeViewer). Export and
    // Add Consignment share a place: no report offers both.
    const auto place = [this](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(twipsToPx(left, this), twipsToPx(top, this), twipsToPx(width, this),
                       twipsToPx(height, this));
    };
    place(cmdClose, 210, 180, 1530, 1080);
    place(cmdPrint, 1830, 180, 1530, 1080);
    place(cmdExport, 3510, 180, 1530, 1080);
    place(cmdCathAddCon, 3510, 180, 2505, 1095);
    place(crvReport, 210, 1350, 9375, 5595);
    resize(twipsToPx(9825, this), twipsToPx(7110, this));

    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdPrint, &QPushButton::clicked, this, &frmReport::cmdPrint_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmReport::cmdExport_Click);
    connect(cmdCathAddCon, &QPushButton::clicked, this, &frmReport::cmdCathAddCon_Click);
    // The viewer's own print button is the one viewer event the window handles: it prints
    // under the window's rules and the window closes.
    crvReport->setPrintHandler([this] {
        if (cmdPrint->isEnabled() && printReport())
            close();
    });
    setTypeReport(typeReport);
}

frmReport::~frmReport()
{
    Form_Unload();
}

void frmReport::holdReport(std::unique_ptr<report::Report> report)
{
    m_heldReport = std::move(report);
    crvReport->setReportSource(m_heldReport.get());
}

void frmReport::setTypeReport(const QString &mode)
{
    TypeReport = mode;
    const bool viewOnly = mode == QLatin1String("VIEWRESULTONLY");
    cmdPrint->setEnabled(!viewOnly);
    crvReport->printAction()->setEnabled(!viewOnly);
    cmdPrint->setToolTip(
        viewOnly ? QStringLiteral("Please notify IT department for result printing access.")
                 : QString());
}

bool frmReport::printReport()
{
    bool printed = false;
    try {
        printed = crvReport->PrintReport();
    } catch (const report::ReportError &e) {
        ShowPrintFailure(e, QStringLiteral("report"));
        return false;
    }
    // Only a print the printer took releases the result: a cancelled or failed print leaves it
    // as it was.
    if (printed && TypeReport == QLatin1String("PRINTRESULT")) {
        SetResultReleased(RequestNum, HospNum, REsultTable);
        try {
            LogUserUpdate(UserID, Form, audit::ReleasedVerifiedResult(RequestNum, HospNum, IdNum));
        } catch (const db::DbError &e) {
            ShowFailure(e, QStringLiteral("The result was printed, but its release could not be "
                                          "recorded."));
        }
    }
    return printed;
}

void frmReport::cmdPrint_Click()
{
    printReport();
}

void frmReport::cmdExport_Click()
{
    // Every failure here is silent: no report, no name, a file that cannot be written.
    try {
        report::Report *r = session().CurrentReport.get();
        if (!r)
            return;
        const auto file =
            GetSaveFileName(this, QStringLiteral("Export to Excel"),
                            QStringLiteral("Microsof Excel (*.xls)|*.xls"), QStringLiteral("xlsx"));
        if (!file)
            return;
        r->exportExcel(*file);
    } catch (const std::exception &) {
    }
}

namespace {
constexpr int kCathLabConsignmentRight = 48;
}

void frmReport::offerConsignments()
{
    cmdCathAddCon->setVisible(HoldsRight(kCathLabConsignmentRight));
}

void frmReport::cmdCathAddCon_Click()
{
    // Checked here too: the button is not the only way to run the click.
    if (!HoldsRight(kCathLabConsignmentRight))
        return;
    openWindow(QStringLiteral("frmCathLabCon"), this);
}

void frmReport::placeViewer()
{
    // Below the buttons from the close button's edge to the window's right edge; a window too
    // small for it leaves the viewer where it was.
    const int left = cmdClose->x();
    const int top = cmdClose->y() + cmdClose->height() + twipsToPx(100, this);
    const int width = this->width() - left;
    const int height = this->height() - cmdClose->height() - twipsToPx(300, this);
    if (width <= 0 || height <= 0)
        return;
    crvReport->setGeometry(left, top, width, height);
}

void frmReport::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeViewer();
}

void frmReport::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                     QStringLiteral("Exit Verification of Result; "));
}

void frmReport::closeEvent(QCloseEvent *event)
{
    RunHandler([&] {
        Form_Unload();
        QDialog::closeEvent(event);
    });
}

} // namespace ris
