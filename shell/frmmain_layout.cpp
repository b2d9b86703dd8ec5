#include "core/controls.h"
#include "core/icons.h"
#include "core/session.h"
#include "core/twips.h"
#include "shell/frmmain.h"

#include "reports/frmreportbrowser.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

// The controls the start-up sets; the panels, bands and the rest of the menus are laid out with
// the window's navigation.
void frmMain::buildControls()
{
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("fraBody"));
    auto *layout = new QVBoxLayout(body);
    setCentralWidget(body);
    resize(1000, 700);

    auto *top = new QHBoxLayout;
    cmdPendingReq =
        makeButton(body, QStringLiteral("cmdPendingReq"), QStringLiteral("Pending Requests"));
    cmdPendingReq->setToolTip(QStringLiteral("View Pending Request"));
    cmdPendingReq->setVisible(false);
    top->addWidget(cmdPendingReq);
    top->addStretch();
    lblHoliday =
        makeLabel(body, QStringLiteral("lblHoliday"), QStringLiteral("Holiday Mark-up Enabled"));
    lblHoliday->setAutoFillBackground(true);
    lblHoliday->setVisible(false);
    top->addWidget(lblHoliday);
    layout->addLayout(top);

    auto *panels = new QHBoxLayout;
    auto *requests = new QVBoxLayout;
    btnInRequest =
        makeButton(body, QStringLiteral("btnInRequest"), QStringLiteral("InPatient Request (F4)"));
    cmdCharge =
        makeButton(body, QStringLiteral("cmdCharge"), QStringLiteral("OutPatient Request (F5)"));
    btnAssessment =
        makeButton(body, QStringLiteral("btnAssessment"), QStringLiteral("Assessment (F6)"));
    for (QPushButton *b : {btnInRequest, cmdCharge, btnAssessment})
        requests->addWidget(b);
    Frame3 = makeFrame(body, QStringLiteral("Frame3"), QFrame::StyledPanel);
    new QVBoxLayout(Frame3);
    Frame3->layout()->addWidget(
        makeLabel(Frame3, QStringLiteral("lblFilms"), QStringLiteral("Films")));
    requests->addWidget(Frame3);
    requests->addStretch();
    panels->addLayout(requests);

    // Picture buttons with their caption on a Label1 element beside them.
    auto *maintenance = new QGridLayout;
    auto addLabelled = [&](const QString &name, const QString &icon,
                           QStyle::StandardPixmap standard, int index, const QString &caption,
                           int row) {
        QPushButton *b = makePictureButton(body, name, themeIcon(icon, standard), caption);
        QLabel *label = Label1.add(index, makeCaptionLabel(body, Label1.nameOf(index), caption, b));
        maintenance->addWidget(b, row, 0);
        maintenance->addWidget(label, row, 1);
        return b;
    };
    btnAdjust =
        addLabelled(QStringLiteral("btnAdjust"), QStringLiteral("x-office-spreadsheet"),
                    QStyle::SP_FileDialogContentsView, 1, QStringLiteral("Film Adjustment"), 0);
    btnWaste = addLabelled(QStringLiteral("btnWaste"), QStringLiteral("package-x-generic"),
                           QStyle::SP_DriveFDIcon, 2, QStringLiteral("Film Inventory"), 1);
    btnFilms = addLabelled(QStringLiteral("btnFilms"), QStringLiteral("image-x-generic"),
                           QStyle::SP_DesktopIcon, 8, QStringLiteral("Films"), 2);
    cmdVerifyRights =
        addLabelled(QStringLiteral("cmdVerifyRights"), QStringLiteral("security-high"),
                    QStyle::SP_VistaShield, 12, QStringLiteral("Verify Rights"), 3);
    cmdDeleteResult =
        makeButton(body, QStringLiteral("cmdDeleteResult"), QStringLiteral("Cancel Result"));
    maintenance->addWidget(cmdDeleteResult, 4, 0, 1, 2);
    panels->addLayout(maintenance);

    auto *shapes = new QHBoxLayout;
    for (auto [shape, name] : {std::pair{&Shape1, "Shape1"}, std::pair{&Shape5, "Shape5"},
                               std::pair{&Shape3, "Shape3"}}) {
        *shape = makeFrame(body, QString::fromLatin1(name), QFrame::Box);
        shapes->addWidget(*shape);
    }
    panels->addLayout(shapes);
    layout->addLayout(panels);

    Picture2 = makeLabel(body, QStringLiteral("Picture2"));
    Picture2->setVisible(false);
    imgPhoto = makeLabel(body, QStringLiteral("imgPhoto"));
    imgPhoto->setAlignment(Qt::AlignCenter);
    imgPhoto->setVisible(false);
    layout->addWidget(Picture2, 1, Qt::AlignCenter);
    layout->addWidget(imgPhoto, 1, Qt::AlignCenter);

    QMenuBar *bar = menuBar();
    mnuFileMaintanance =
        makeMenu(bar, QStringLiteral("mnuFileMaintanance"), QStringLiteral("&File"));
    mnuPendingRequest = makeAction(mnuFileMaintanance, QStringLiteral("mnuPendingRequest"),
                                   QStringLiteral("Pending Request"));
    cmdPF = makeMenu(bar, QStringLiteral("cmdPF"), QStringLiteral("Professional Fee"));
    DoctorPF = makeAction(cmdPF, QStringLiteral("DoctorPF"), QStringLiteral("Doctor PF"));
    DoctorPFReport =
        makeAction(cmdPF, QStringLiteral("DoctorPFReport"), QStringLiteral("Doctor PF Report"));
    cmbTools = makeMenu(bar, QStringLiteral("cmbTools"), QStringLiteral("Tools"));
    cmbModifyRP = makeAction(cmbTools, QStringLiteral("cmbModifyRP"),
                             QStringLiteral("Edit Reffering Physician"));
    cmbCathAdd = makeAction(cmbTools, QStringLiteral("cmbCathAdd"),
                            QStringLiteral("Add Consignment (CathLab)"));
    inv = makeMenu(cmbTools, QStringLiteral("inv"), QStringLiteral("Inventory"));
}

void frmMain::applyRisSettingMenus(const RisSettingMenus &menus)
{
    if (!menus.ProfessionalFee) {
        cmdPF->menuAction()->setVisible(false);
        DoctorPF->setVisible(false);
        DoctorPFReport->setVisible(false);
    }
    cmbTools->menuAction()->setVisible(menus.Tools);
    cmbModifyRP->setVisible(menus.EditRefferingPhysician);
    cmbCathAdd->setVisible(menus.AddConsignment);
    inv->menuAction()->setVisible(menus.Inventory);
    // Setting these loads the report browser without showing it.
    frmReportBrowser &browser = frmReportBrowser::instance();
    browser.btnMenu1[4]->setVisible(menus.Inventory);
    browser.lblLabel[13]->setVisible(menus.Inventory);
}

// The last adjustments of the start-up: buttons that depend on the user, the site and the
// program settings.
void frmMain::applySettingsToWindow()
{
    const Session &s = session();
    if (!s.UserDoctorID.isEmpty()) {
        cmdDeleteResult->setEnabled(true);
    } else {
        cmdDeleteResult->setText(QString());
        cmdDeleteResult->setEnabled(false);
    }

    const bool mirvo = s.SiteCode == QLatin1String("MIRVO");
    btnInRequest->setText(mirvo ? QStringLiteral("IPD Request Entry(F4)")
                                : QStringLiteral("InPatient Request (F4)"));
    cmdCharge->setText(mirvo ? QStringLiteral("HMO Px Trans (F5)")
                             : QStringLiteral("OutPatient Request (F5)"));
    btnAssessment->setText(mirvo ? QStringLiteral("CASH Px Trans (F6)")
                                 : QStringLiteral("Assessment (F6)"));

    const bool films = s.RisFilmFunctions;
    for (QWidget *w : std::initializer_list<QWidget *>{Frame3, Label1[1], Label1[2], Label1[8],
                                                       btnAdjust, btnWaste, btnFilms})
        w->setVisible(films);
    for (QFrame *shape : {Shape1, Shape5, Shape3})
        shape->setFixedHeight(twipsToPx(films ? 4635 : 2925, shape));

    cmdVerifyRights->setVisible(s.RisVerifyRights);
    Label1[12]->setVisible(s.RisVerifyRights);
}

} // namespace ris
