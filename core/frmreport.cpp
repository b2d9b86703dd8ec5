#include "core/frmreport.h"

#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/filedialog.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/openers.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/twips.h"
#include "database/dberror.h"
#include "platform/reportengine/reportengine.h"
#include "platform/reportengine/reportviewer.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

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

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdClose, cmdPrint, cmdExport, cmdCathAddCon}) {
        b->setMinimumSize(twipsToPx(1530, this), twipsToPx(600, this));
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(crvReport, 1);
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
        ShowFailure(e, QStringLiteral("The report could not be printed."));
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

void frmReport::cmdCathAddCon_Click()
{
    openWindow(QStringLiteral("frmCathLabCon"), this);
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
    Form_Unload();
    QDialog::closeEvent(event);
}

} // namespace ris
