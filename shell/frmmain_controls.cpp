// The main window's buttons, panels and menus that the rights switch and that the start-up
// does not build itself, and its user labels.

#include "shell/frmmain.h"

#include "core/forms.h"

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

QString indexed(const char *name, int index)
{
    return controlArrayName(name, index);
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QAction *item(QMenu *menu, const char *name, const QString &caption,
              const QKeySequence &key = QKeySequence())
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}

QMenu *menu(QWidget *parent, const char *name, const QString &title)
{
    auto *m = new QMenu(title, parent);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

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
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::fromLatin1(mainCaptions[i]), body);
        b->setObjectName(indexed("cmdMain", i));
        cmdMain[i] = b;
        bar->addWidget(b);
    }
    btnRequestStat = button(body, "btnRequestStat", QStringLiteral("Request Status"));
    cmdPrepaid = button(body, "cmdPrepaid", QStringLiteral("Prepaid Requests"));
    cmdPrepaid->setToolTip(QStringLiteral("Prepaid Requests"));
    lblRequest = button(body, "lblRequest", QStringLiteral("Print Requests"));
    lblRequest->setToolTip(QStringLiteral("Print"));
    lblRequest->setFlat(true);
    for (QPushButton *b : {btnRequestStat, cmdPrepaid, lblRequest})
        bar->addWidget(b);
    bar->addStretch();
    outer->addLayout(bar);

    tbrMain = addToolBar(QStringLiteral("Main"));
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    btnRequestStatus = tbrMain->addAction(QStringLiteral("Request Status"));
    btnRequestStatus->setObjectName(QStringLiteral("btnRequestStatus"));

    // Request panel: the pharmacy and supply requests beside the entry buttons of the start-up,
    // and the film loans in the films frame.
    pctRequest = new QFrame(body);
    pctRequest->setObjectName(QStringLiteral("pctRequest"));
    auto *request = new QVBoxLayout(pctRequest);
    btnPHRequest = button(pctRequest, "btnPHRequest", QStringLiteral("&Pharmacy Request (F2)"));
    btnCSRequest = button(pctRequest, "btnCSRequest", QStringLiteral("CSR Request (F3)"));
    request->addWidget(btnPHRequest);
    request->addWidget(btnCSRequest);
    btnBorrow = button(Frame3, "btnBorrow", QStringLiteral("&Borrow/Return"));
    btnBorrowedFilmsStatus = button(Frame3, "btnBorrowedFilmsStatus", QStringLiteral("&Status"));
    Frame3->layout()->addWidget(btnBorrow);
    Frame3->layout()->addWidget(btnBorrowedFilmsStatus);

    // Maintenance panel. The build-file and operations buttons are picture buttons with their
    // caption on a label beside them.
    pctMaintenance = new QFrame(body);
    pctMaintenance->setObjectName(QStringLiteral("pctMaintenance"));
    auto *maintenance = new QHBoxLayout(pctMaintenance);
    auto pictureButton = [](QGroupBox *group, QGridLayout *grid, const char *name,
                            const QString &caption) {
        auto *b = button(group, name, QString());
        b->setToolTip(caption);
        b->setAccessibleName(caption);
        auto *label = new QLabel(caption, group);
        label->setBuddy(b);
        const int row = grid->rowCount();
        grid->addWidget(b, row, 0);
        grid->addWidget(label, row, 1);
        return b;
    };
    pctBuildFile = new QGroupBox(QStringLiteral("Build File"), pctMaintenance);
    pctBuildFile->setObjectName(QStringLiteral("pctBuildFile"));
    auto *buildGrid = new QGridLayout(pctBuildFile);
    btnExam = pictureButton(pctBuildFile, buildGrid, "btnExam", QStringLiteral("Exams/Charges"));
    btnInterpretation = pictureButton(pctBuildFile, buildGrid, "btnInterpretation",
                                      QStringLiteral("Interpretation"));
    btnDefault =
        pictureButton(pctBuildFile, buildGrid, "btnDefault", QStringLiteral("Doctor Tagging"));

    pctOtherOptions = new QGroupBox(pctMaintenance);
    pctOtherOptions->setObjectName(QStringLiteral("pctOtherOptions"));
    auto *other = new QVBoxLayout(pctOtherOptions);
    cmdUserlogs = button(pctOtherOptions, "cmdUserlogs", QStringLiteral("User Logs"));
    cmdAppointment = button(pctOtherOptions, "cmdAppointment", QStringLiteral("Scheduling"));
    cmdReceivableEntry =
        button(pctOtherOptions, "cmdReceivableEntry", QStringLiteral("&Receivable Entry"));
    cmdCensus = button(pctOtherOptions, "cmdCensus", QStringLiteral("&Inpatient Census"));
    cmdFileNumbers =
        button(pctOtherOptions, "cmdFileNumbers", QStringLiteral("&File Numbers Inquiry"));
    cmdLedger = button(pctOtherOptions, "cmdLedger", QStringLiteral("Patient's &Ledger"));
    cmdSlip = button(pctOtherOptions, "cmdSlip", QStringLiteral("Slip &Verification"));
    cmdDuplicate =
        button(pctOtherOptions, "cmdDuplicate", QStringLiteral("Charge Slip &Duplicate"));
    cmdWalkInUpdate =
        button(pctOtherOptions, "cmdWalkInUpdate", QStringLiteral("&Walk-in Master File"));
    for (QPushButton *b : {cmdUserlogs, cmdAppointment, cmdReceivableEntry, cmdCensus,
                           cmdFileNumbers, cmdLedger, cmdSlip, cmdDuplicate, cmdWalkInUpdate})
        other->addWidget(b);

    Frame2 = new QGroupBox(pctMaintenance);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *opsGrid = new QGridLayout(Frame2);
    btnCancellation =
        pictureButton(Frame2, opsGrid, "btnCancellation", QStringLiteral("Request Cancellation"));
    btnAssessmentStatus =
        pictureButton(Frame2, opsGrid, "btnAssessmentStatus", QStringLiteral("Assessment Status"));
    btnDischargePatient =
        pictureButton(Frame2, opsGrid, "btnDischargePatient", QStringLiteral("Discharge Notice"));
    btnRequestEntry = button(Frame2, "btnRequestEntry", QString());
    btnRequestEntry->setToolTip(
        QStringLiteral("Posting of Cash Assessments (with Officail Receipt) "));
    // Shown and disabled until the rights say otherwise.
    btnRequestEntry->setEnabled(false);
    // Right 43 gives the label its caption; without it no caption stands beside a hidden button.
    auto *manualLabel = new QLabel(QString(), Frame2);
    manualLabel->setObjectName(indexed("Label1", 10));
    manualLabel->setBuddy(btnRequestEntry);
    Label1[10] = manualLabel;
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
    lblDate = new QLabel(body);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblServer = new QLabel(body);
    lblServer->setObjectName(QStringLiteral("lblServer"));
    lblUser = new QLabel(body);
    lblUser->setObjectName(QStringLiteral("lblUser"));
    labels->addWidget(lblDate);
    labels->addStretch();
    labels->addWidget(lblServer);
    labels->addWidget(lblUser);
    outer->addLayout(labels);

    // Menus, beside those of the start-up.
    mnuPendingRequest->setShortcut(Qt::Key_F7);
    mnuRequestCancellation = item(mnuFileMaintanance, "mnuRequestCancellation",
                                  QStringLiteral("Request Cancellation"), Qt::Key_F8);
    mnuRequestForm = item(mnuFileMaintanance, "mnuRequestForm",
                          QStringLiteral("Request Form/Chargeslip Duplicate"),
                          QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuPatientLedger =
        item(mnuFileMaintanance, "mnuPatientLedger", QStringLiteral("Patient Ledger"));
    mnuTat = item(mnuFileMaintanance, "mnuTat", QStringLiteral("Build Radiology Turn Around Time"));
    mnuCancelResult = item(mnuFileMaintanance, "mnuCancelResult", QStringLiteral("Cancel Result"));

    mnuCharging = menu(this, "mnuCharging", QStringLiteral("&Request"));
    mnuAssessment =
        item(mnuCharging, "mnuAssessment", QStringLiteral("Assessment Entry"), Qt::Key_F6);
    mnuOutPatient =
        item(mnuCharging, "mnuOutPatient", QStringLiteral("Out Patient Entry"), Qt::Key_F5);
    mnuInPatient =
        item(mnuCharging, "mnuInPatient", QStringLiteral("In Patient Entry"), Qt::Key_F4);
    mnuPharmacyRequest =
        item(mnuCharging, "mnuPharmacyRequest", QStringLiteral("Pharmacy Request"), Qt::Key_F2);
    mnuCSRRequest = item(mnuCharging, "mnuCSRRequest", QStringLiteral("CSR Request"), Qt::Key_F3);
    mnuResultEntry =
        item(mnuCharging, "mnuResultEntry", QStringLiteral("Result Entry"), Qt::Key_F11);
    menuBar()->insertMenu(cmdPF->menuAction(), mnuCharging);

    cmdInventory = item(inv, "cmdInventory", QStringLiteral("Inventory Adjust Physical Count"));
}

} // namespace ris
