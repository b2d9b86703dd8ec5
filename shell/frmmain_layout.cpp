#include "core/forms.h"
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

namespace {

template <class T> T *named(T *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new QPushButton(caption, parent), name);
}

QAction *action(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

QMenu *menu(QMenuBar *bar, const QString &name, const QString &caption)
{
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

} // namespace

// The controls the start-up sets; the panels, bands and the rest of the menus are laid out with
// the window's navigation.
void frmMain::buildControls()
{
    auto *body = named(new QWidget(this), QStringLiteral("fraBody"));
    auto *layout = new QVBoxLayout(body);
    setCentralWidget(body);
    resize(1000, 700);

    auto *top = new QHBoxLayout;
    cmdPendingReq =
        button(body, QStringLiteral("cmdPendingReq"), QStringLiteral("Pending Requests"));
    cmdPendingReq->setToolTip(QStringLiteral("View Pending Request"));
    cmdPendingReq->setVisible(false);
    top->addWidget(cmdPendingReq);
    top->addStretch();
    lblHoliday = named(new QLabel(QStringLiteral("Holiday Mark-up Enabled"), body),
                       QStringLiteral("lblHoliday"));
    lblHoliday->setAutoFillBackground(true);
    lblHoliday->setVisible(false);
    top->addWidget(lblHoliday);
    layout->addLayout(top);

    auto *panels = new QHBoxLayout;
    auto *requests = new QVBoxLayout;
    btnInRequest =
        button(body, QStringLiteral("btnInRequest"), QStringLiteral("InPatient Request (F4)"));
    cmdCharge =
        button(body, QStringLiteral("cmdCharge"), QStringLiteral("OutPatient Request (F5)"));
    btnAssessment =
        button(body, QStringLiteral("btnAssessment"), QStringLiteral("Assessment (F6)"));
    for (QPushButton *b : {btnInRequest, cmdCharge, btnAssessment})
        requests->addWidget(b);
    Frame3 = named(new QFrame(body), QStringLiteral("Frame3"));
    Frame3->setFrameShape(QFrame::StyledPanel);
    new QVBoxLayout(Frame3);
    Frame3->layout()->addWidget(new QLabel(QStringLiteral("Films"), Frame3));
    requests->addWidget(Frame3);
    requests->addStretch();
    panels->addLayout(requests);

    auto *maintenance = new QGridLayout;
    auto addLabelled = [&](QPushButton *&b, const QString &name, int index, const QString &caption,
                           int row) {
        b = button(body, name, QString());
        auto *label = named(new QLabel(caption, body), controlArrayName("Label1", index));
        Label1[index] = label;
        maintenance->addWidget(b, row, 0);
        maintenance->addWidget(label, row, 1);
    };
    addLabelled(btnAdjust, QStringLiteral("btnAdjust"), 1, QStringLiteral("Film Adjustment"), 0);
    addLabelled(btnWaste, QStringLiteral("btnWaste"), 2, QStringLiteral("Film Inventory"), 1);
    addLabelled(btnFilms, QStringLiteral("btnFilms"), 8, QStringLiteral("Films"), 2);
    addLabelled(cmdVerifyRights, QStringLiteral("cmdVerifyRights"), 12,
                QStringLiteral("Verify Rights"), 3);
    cmdDeleteResult =
        button(body, QStringLiteral("cmdDeleteResult"), QStringLiteral("Cancel Result"));
    maintenance->addWidget(cmdDeleteResult, 4, 0, 1, 2);
    panels->addLayout(maintenance);

    auto *shapes = new QHBoxLayout;
    for (auto [shape, name] : {std::pair{&Shape1, "Shape1"}, std::pair{&Shape5, "Shape5"},
                               std::pair{&Shape3, "Shape3"}}) {
        *shape = named(new QFrame(body), QString::fromLatin1(name));
        (*shape)->setFrameShape(QFrame::Box);
        shapes->addWidget(*shape);
    }
    panels->addLayout(shapes);
    layout->addLayout(panels);

    Picture2 = named(new QLabel(body), QStringLiteral("Picture2"));
    Picture2->setVisible(false);
    imgPhoto = named(new QLabel(body), QStringLiteral("imgPhoto"));
    imgPhoto->setAlignment(Qt::AlignCenter);
    imgPhoto->setVisible(false);
    layout->addWidget(Picture2, 1, Qt::AlignCenter);
    layout->addWidget(imgPhoto, 1, Qt::AlignCenter);

    QMenuBar *bar = menuBar();
    mnuFileMaintanance = menu(bar, QStringLiteral("mnuFileMaintanance"), QStringLiteral("&File"));
    mnuPendingRequest = action(mnuFileMaintanance, QStringLiteral("mnuPendingRequest"),
                               QStringLiteral("Pending Request"));
    cmdPF = menu(bar, QStringLiteral("cmdPF"), QStringLiteral("Professional Fee"));
    DoctorPF = action(cmdPF, QStringLiteral("DoctorPF"), QStringLiteral("Doctor PF"));
    DoctorPFReport =
        action(cmdPF, QStringLiteral("DoctorPFReport"), QStringLiteral("Doctor PF Report"));
    cmbTools = menu(bar, QStringLiteral("cmbTools"), QStringLiteral("Tools"));
    cmbModifyRP =
        action(cmbTools, QStringLiteral("cmbModifyRP"), QStringLiteral("Edit Reffering Physician"));
    cmbCathAdd =
        action(cmbTools, QStringLiteral("cmbCathAdd"), QStringLiteral("Add Consignment (CathLab)"));
    inv = cmbTools->addMenu(QStringLiteral("Inventory"));
    inv->setObjectName(QStringLiteral("inv"));
    inv->menuAction()->setObjectName(QStringLiteral("inv"));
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
    if (auto it = browser.btnMenu1.find(4); it != browser.btnMenu1.end())
        it->second->setVisible(menus.Inventory);
    if (auto it = browser.lblLabel.find(13); it != browser.lblLabel.end())
        it->second->setVisible(menus.Inventory);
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
