// The main window's buttons, panels and menus that the rights switch and that the start-up
// does not build itself, and its user labels.

#include "shell/frmmain.h"

#include "core/controls.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/rightstable.h"
#include "core/session.h"
#include "platform/usercomponent/usercomponent.h"
#include "shell/frmuserlogs.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace ris {

namespace {

frmMain *g_current = nullptr;

} // namespace

frmMain *frmMain::current()
{
    return g_current;
}

void frmMain::registerCurrent(bool on)
{
    if (on)
        g_current = this;
    else if (g_current == this)
        g_current = nullptr;
}

void frmMain::createRightsControls()
{
    QWidget *body = centralWidget();
    auto *outer = qobject_cast<QVBoxLayout *>(body->layout());

    // Main bar.
    auto *bar = new QHBoxLayout;
    const char *mainCaptions[] = {"&Results", "Re&quest", "&Maintenance", "Reports"};
    for (int i = 0; i < 4; ++i)
        bar->addWidget(cmdMain.add(
            i, makeButton(body, cmdMain.nameOf(i), QString::fromLatin1(mainCaptions[i]))));
    btnRequestStat =
        makeButton(body, QStringLiteral("btnRequestStat"), QStringLiteral("Request Status"));
    cmdPrepaid = makeButton(body, QStringLiteral("cmdPrepaid"), QStringLiteral("Prepaid Requests"));
    cmdPrepaid->setToolTip(QStringLiteral("Prepaid Requests"));
    lblRequest = makeButton(body, QStringLiteral("lblRequest"), QStringLiteral("Print Requests"));
    lblRequest->setToolTip(QStringLiteral("Print"));
    lblRequest->setFlat(true);
    for (QPushButton *b : {btnRequestStat, cmdPrepaid, lblRequest})
        bar->addWidget(b);
    bar->addStretch();
    outer->addLayout(bar);

    tbrMain = addToolBar(QStringLiteral("Main"));
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    btnRequestStatus =
        makeAction(tbrMain, QStringLiteral("btnRequestStatus"), QStringLiteral("Request Status"));

    // Request panel: the pharmacy and supply requests beside the entry buttons of the start-up,
    // and the film loans in the films frame.
    pctRequest = makeFrame(body, QStringLiteral("pctRequest"));
    auto *request = new QVBoxLayout(pctRequest);
    btnPHRequest = makeButton(pctRequest, QStringLiteral("btnPHRequest"),
                              QStringLiteral("&Pharmacy Request (F2)"));
    btnCSRequest =
        makeButton(pctRequest, QStringLiteral("btnCSRequest"), QStringLiteral("CSR Request (F3)"));
    request->addWidget(btnPHRequest);
    request->addWidget(btnCSRequest);
    btnBorrow = makeButton(Frame3, QStringLiteral("btnBorrow"), QStringLiteral("&Borrow/Return"));
    btnBorrowedFilmsStatus =
        makeButton(Frame3, QStringLiteral("btnBorrowedFilmsStatus"), QStringLiteral("&Status"));
    Frame3->layout()->addWidget(btnBorrow);
    Frame3->layout()->addWidget(btnBorrowedFilmsStatus);

    // Maintenance panel. The build-file and operations buttons are picture buttons with their
    // caption on a label beside them.
    pctMaintenance = makeFrame(body, QStringLiteral("pctMaintenance"));
    auto *maintenance = new QHBoxLayout(pctMaintenance);
    auto pictureButton = [](QGroupBox *group, QGridLayout *grid, const char *name,
                            const QString &icon, QStyle::StandardPixmap standard,
                            const QString &caption) {
        const QString buttonName = QString::fromLatin1(name);
        QPushButton *b = makePictureButton(group, buttonName, themeIcon(icon, standard), caption);
        // btnExam's caption is lblExam.
        QLabel *label =
            makeCaptionLabel(group, QStringLiteral("lbl") + buttonName.mid(3), caption, b);
        const int row = grid->rowCount();
        grid->addWidget(b, row, 0);
        grid->addWidget(label, row, 1);
        return b;
    };
    pctBuildFile =
        makeGroup(pctMaintenance, QStringLiteral("pctBuildFile"), QStringLiteral("Build File"));
    auto *buildGrid = new QGridLayout(pctBuildFile);
    btnExam = pictureButton(pctBuildFile, buildGrid, "btnExam", QStringLiteral("financial-list"),
                            QStyle::SP_FileDialogListView, QStringLiteral("Exams/Charges"));
    btnInterpretation = pictureButton(pctBuildFile, buildGrid, "btnInterpretation",
                                      QStringLiteral("x-office-document"), QStyle::SP_FileIcon,
                                      QStringLiteral("Interpretation"));
    btnDefault = pictureButton(pctBuildFile, buildGrid, "btnDefault", QStringLiteral("tag"),
                               QStyle::SP_FileDialogDetailedView, QStringLiteral("Doctor Tagging"));

    pctOtherOptions = makeGroup(pctMaintenance, QStringLiteral("pctOtherOptions"));
    auto *other = new QVBoxLayout(pctOtherOptions);
    cmdUserlogs =
        makeButton(pctOtherOptions, QStringLiteral("cmdUserlogs"), QStringLiteral("User Logs"));
    cmdAppointment =
        makeButton(pctOtherOptions, QStringLiteral("cmdAppointment"), QStringLiteral("Scheduling"));
    cmdReceivableEntry = makeButton(pctOtherOptions, QStringLiteral("cmdReceivableEntry"),
                                    QStringLiteral("&Receivable Entry"));
    cmdCensus = makeButton(pctOtherOptions, QStringLiteral("cmdCensus"),
                           QStringLiteral("&Inpatient Census"));
    cmdFileNumbers = makeButton(pctOtherOptions, QStringLiteral("cmdFileNumbers"),
                                QStringLiteral("&File Numbers Inquiry"));
    cmdLedger = makeButton(pctOtherOptions, QStringLiteral("cmdLedger"),
                           QStringLiteral("Patient's &Ledger"));
    cmdSlip = makeButton(pctOtherOptions, QStringLiteral("cmdSlip"),
                         QStringLiteral("Slip &Verification"));
    cmdDuplicate = makeButton(pctOtherOptions, QStringLiteral("cmdDuplicate"),
                              QStringLiteral("Charge Slip &Duplicate"));
    cmdWalkInUpdate = makeButton(pctOtherOptions, QStringLiteral("cmdWalkInUpdate"),
                                 QStringLiteral("&Walk-in Master File"));
    for (QPushButton *b : {cmdUserlogs, cmdAppointment, cmdReceivableEntry, cmdCensus,
                           cmdFileNumbers, cmdLedger, cmdSlip, cmdDuplicate, cmdWalkInUpdate})
        other->addWidget(b);
    connect(cmdUserlogs, &QPushButton::clicked, this, &frmMain::cmdUserlogs_Click);

    Frame2 = makeGroup(pctMaintenance, QStringLiteral("Frame2"));
    auto *opsGrid = new QGridLayout(Frame2);
    btnCancellation =
        pictureButton(Frame2, opsGrid, "btnCancellation", QStringLiteral("process-stop"),
                      QStyle::SP_BrowserStop, QStringLiteral("Request Cancellation"));
    btnAssessmentStatus =
        pictureButton(Frame2, opsGrid, "btnAssessmentStatus", QStringLiteral("office-chart-pie"),
                      QStyle::SP_FileDialogInfoView, QStringLiteral("Assessment Status"));
    btnDischargePatient =
        pictureButton(Frame2, opsGrid, "btnDischargePatient", QStringLiteral("mail-mark-important"),
                      QStyle::SP_MessageBoxWarning, QStringLiteral("Discharge Notice"));
    btnRequestEntry = makePictureButton(
        Frame2, QStringLiteral("btnRequestEntry"),
        themeIcon(QStringLiteral("financial-account"), QStyle::SP_DialogSaveButton),
        QStringLiteral("Posting of Cash Assessments (with Officail Receipt) "));
    btnRequestEntry->setAccessibleName(QStringLiteral("Manual Posting"));
    // Shown and disabled until the rights say otherwise.
    btnRequestEntry->setEnabled(false);
    // Right 43 gives the label its caption; without it no caption stands beside a hidden button.
    QLabel *manualLabel =
        Label1.add(10, makeCaptionLabel(Frame2, Label1.nameOf(10), QString(), btnRequestEntry));
    const int manualRow = opsGrid->rowCount();
    opsGrid->addWidget(btnRequestEntry, manualRow, 0);
    opsGrid->addWidget(manualLabel, manualRow, 1);

    maintenance->addWidget(pctBuildFile);
    maintenance->addWidget(pctOtherOptions);
    maintenance->addWidget(Frame2);

    auto *panels = new QHBoxLayout;
    panels->addWidget(pctRequest);
    panels->addWidget(pctMaintenance);
    outer->addLayout(panels);

    // User labels.
    auto *labels = new QHBoxLayout;
    lblDate = makeLabel(body, QStringLiteral("lblDate"));
    lblServer = makeLabel(body, QStringLiteral("lblServer"));
    lblUser = makeLabel(body, QStringLiteral("lblUser"));
    labels->addWidget(lblDate);
    labels->addStretch();
    labels->addWidget(lblServer);
    labels->addWidget(lblUser);
    outer->addLayout(labels);

    // Menus, beside those of the start-up.
    mnuPendingRequest->setShortcut(Qt::Key_F7);
    mnuRequestCancellation =
        makeAction(mnuFileMaintanance, QStringLiteral("mnuRequestCancellation"),
                   QStringLiteral("Request Cancellation"), Qt::Key_F8);
    mnuRequestForm = makeAction(mnuFileMaintanance, QStringLiteral("mnuRequestForm"),
                                QStringLiteral("Request Form/Chargeslip Duplicate"),
                                QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuPatientLedger = makeAction(mnuFileMaintanance, QStringLiteral("mnuPatientLedger"),
                                  QStringLiteral("Patient Ledger"));
    mnuTat = makeAction(mnuFileMaintanance, QStringLiteral("mnuTat"),
                        QStringLiteral("Build Radiology Turn Around Time"));
    mnuCancelResult = makeAction(mnuFileMaintanance, QStringLiteral("mnuCancelResult"),
                                 QStringLiteral("Cancel Result"));

    mnuCharging = makeMenu(menuBar(), QStringLiteral("mnuCharging"), QStringLiteral("&Request"),
                           cmdPF->menuAction());
    mnuAssessment = makeAction(mnuCharging, QStringLiteral("mnuAssessment"),
                               QStringLiteral("Assessment Entry"), Qt::Key_F6);
    mnuOutPatient = makeAction(mnuCharging, QStringLiteral("mnuOutPatient"),
                               QStringLiteral("Out Patient Entry"), Qt::Key_F5);
    mnuInPatient = makeAction(mnuCharging, QStringLiteral("mnuInPatient"),
                              QStringLiteral("In Patient Entry"), Qt::Key_F4);
    mnuPharmacyRequest = makeAction(mnuCharging, QStringLiteral("mnuPharmacyRequest"),
                                    QStringLiteral("Pharmacy Request"), Qt::Key_F2);
    mnuCSRRequest = makeAction(mnuCharging, QStringLiteral("mnuCSRRequest"),
                               QStringLiteral("CSR Request"), Qt::Key_F3);
    mnuResultEntry = makeAction(mnuCharging, QStringLiteral("mnuResultEntry"),
                                QStringLiteral("Result Entry"), Qt::Key_F11);

    cmdInventory = makeAction(inv, QStringLiteral("cmdInventory"),
                              QStringLiteral("Inventory Adjust Physical Count"));

    // The main window takes its rights from its start-up (UserSetup) and follows every change.
    onRightsChanged(this, [this] { applyRights(this, objectName()); });
}

void frmMain::cmdUserlogs_Click()
{
    // Asked on every click: the answer is not kept.
    const Session &s = session();
    if (!s.CurrentUser || !s.CurrentUser->CheckUserSettings()) {
        MsgBox(QStringLiteral("Access Denied!"), vbExclamation, appTitle());
        return;
    }
    frmUserLogs logs(this);
    logs.exec();
}

} // namespace ris
