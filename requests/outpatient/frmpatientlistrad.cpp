#include "requests/outpatient/frmpatientlistrad.h"

#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "core/widgets/picklistgrid.h"
#include "database/dberror.h"
#include "database/patients.h"
#include "dialogs/clsassessinfo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace ris {

namespace {

const QString kHeadings =
    QStringLiteral("<Admission No. |<Hospital No. |<Last Name|<First Name |<Middle Name");
// The look-up's search field: the last name.
constexpr int kByLastName = 3;

QPushButton *pictureButton(QWidget *parent, const QString &name, const QString &caption,
                           const QString &icon, QStyle::StandardPixmap fallback)
{
    QPushButton *b = makeButton(parent, name, caption);
    b->setIcon(themeIcon(icon, fallback));
    // Enter belongs to the search box and the grid, never to a default button.
    b->setAutoDefault(false);
    return b;
}

// The headings of the format string over the first columns; the look-up's further columns
// keep their own, and none is dropped.
void setHeadings(FlexGrid *grid, const QString &format)
{
    const QStringList segments = format.split(QLatin1Char('|'));
    for (int c = 0; c < int(segments.size()) && c < grid->Cols(); ++c) {
        QString text = segments[c];
        if (text.startsWith(QLatin1Char('<'))) {
            text.remove(0, 1);
            grid->setColAlignment(c, 1);
        }
        grid->setTextMatrix(0, c, text);
    }
}

PickListLook patientListLook()
{
    PickListLook look;
    look.band = PickListLook::Band::None;
    look.searchFrameName = QStringLiteral("Frame1");
    look.searchCaption = QStringLiteral("&1. Type first few letters of last name.");
    look.searchButton = false;
    // Up on row 1 goes back to the search box at the second press, or the first after a click.
    look.patientKeys = true;
    look.listFrameName = QStringLiteral("Frame2");
    look.listCaption = QStringLiteral("&2. Select patient then click OK button.");
    look.gridName = QStringLiteral("flexMSHList");
    look.count = false;
    return look;
}

} // namespace

frmPatientListRad::frmPatientListRad() : PickListDialog(patientListLook())
{
    setObjectName(QStringLiteral("frmPatientListRad"));
    setWindowTitle(QStringLiteral("Patient List ( IN-PATIENT )"));

    Frame1 = searchFrame();
    cmdSearch = pictureButton(Frame1, QStringLiteral("cmdSearch"), QStringLiteral("&Search"),
                              QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView);
    chkAuto = makeCheck(Frame1, QStringLiteral("chkAuto"), QStringLiteral("&Auto search"));
    addToSearch(cmdSearch);
    addToSearch(chkAuto);

    Frame2 = listFrame();
    flexMSHList = grdSelect;
    flexMSHList->setFixedCols(0);

    cmdOK = pictureButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"),
                          QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton);
    cmdOK->setToolTip(QStringLiteral("Ok"));
    cmdCancel = pictureButton(this, QStringLiteral("cmdCancel"), QStringLiteral("E&xit"),
                              QStringLiteral("window-close"), QStyle::SP_DialogCloseButton);
    cmdCancel->setToolTip(QStringLiteral("Close Window"));
    addButtons({cmdOK, cmdCancel});
    setMinimumSize(twipsToPx(7000, this), twipsToPx(4500, this));
    resize(twipsToPx(11000, this), twipsToPx(6600, this));
    flexMSHList->setRows(1);
    flexMSHList->setFormatString(kHeadings);

    connect(chkAuto, &CheckBox::Click, this,
            [this] { cmdSearch->setEnabled(chkAuto->value() != vbChecked); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] {
        if (chkAuto->value() == vbChecked)
            PatientList(txtSearch->text(), m_ListOption);
    });
    onKeyPress(txtSearch, [this](int &key) {
        if (key == 13) {
            key = 0;
            PatientList(txtSearch->text(), m_ListOption);
            return;
        }
        key = UpperCaseKey(key);
    });
    txtSearch->installEventFilter(this);

    connectHandler(flexMSHList, &FlexGrid::KeyPress, this, [this](int &key) {
        if (key == 13) {
            key = 0;
            cmdOK_Click();
        }
    });
    connectHandler(flexMSHList, &FlexGrid::DblClick, this, [this] {
        if (flexMSHList->MouseRow() >= flexMSHList->FixedRows())
            cmdOK_Click();
    });

    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmPatientListRad::cmdSearch_Click);
    connectHandler(cmdOK, &QPushButton::clicked, this, &frmPatientListRad::cmdOK_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmPatientListRad::cmdCancel_Click);
}

int frmPatientListRad::exec()
{
    Form_Load();
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    return QDialog::exec();
}

void frmPatientListRad::Form_Load()
{
    pickListGrid()->reset();
    chkAuto->setValue(vbChecked);
    if (m_SearchString.isEmpty()) {
        // Setting the same empty text changes nothing, so the list is filled here.
        txtSearch->clear();
        PatientList(txtSearch->text(), m_ListOption);
    } else {
        txtSearch->blockSignals(true);
        txtSearch->clear();
        txtSearch->blockSignals(false);
        txtSearch->setText(m_SearchString); // fills the list through Auto search
    }
}

void frmPatientListRad::PatientList(const QString &search, int patientType)
{
    WaitCursor wait(this, true);
    FlexGrid *g = flexMSHList;
    g->setRedraw(false);
    if (const std::optional<db::RecordSet> rs =
            AssessmentInfo().PatientList(patientType, kByLastName, search)) {
        g->bind(*rs);
    } else {
        // Nobody found: the headings alone.
        g->setRows(1);
    }
    setHeadings(g, kHeadings);
    setWidths();
    Emphasize(g, true);
    g->setRedraw(true);
}

void frmPatientListRad::setWidths()
{
    FlexGrid *g = flexMSHList;
    // Before the first showing the layout has not yet given the grid its width.
    if (!isVisible() && layout())
        layout()->activate();
    const int w = qRound(pxToTwips(g->width(), g) / 6.0);
    const int widths[] = {w, w, w + 100, w + 100, w + 100, w, w + 1000, w + 1000};
    for (int c = 0; c < int(std::size(widths)) && c < g->Cols(); ++c)
        g->setColWidth(c, widths[c]);
}

void frmPatientListRad::cmdSearch_Click()
{
    PatientList(txtSearch->text(), m_ListOption);
}

void frmPatientListRad::cmdOK_Click()
{
    FlexGrid *g = flexMSHList;
    const int r = g->Row();
    // No patient listed: nothing to pick.
    if (r < g->FixedRows() || r >= g->Rows())
        return;
    const QString admission = g->TextMatrix(r, 0);
    const QString hospital = g->TextMatrix(r, 1);
    m_isCancel = false;
    if (admission == QLatin1String("CASH")) {
        // A cash patient goes by the hospital number in both.
        m_HospNumber = hospital;
        m_Idnumber = hospital;
        accept();
        return;
    }
    std::optional<db::PatientBillingFlags> registered;
    try {
        registered = db::patientBillingFlags(session().connection(), admission);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("patient's account"));
        return;
    }
    if (!registered) {
        // A number that is no admission or visit is no pick: the caller must not take the
        // numbers of the patient picked before.
        m_isCancel = true;
        m_HospNumber.clear();
        m_Idnumber.clear();
        done(QDialog::Rejected);
        return;
    }
    // The section's cash-basis flags are not held against the pick: the search only identifies
    // the patient.
    m_HospNumber = hospital;
    m_Idnumber = admission;
    accept();
}

void frmPatientListRad::cmdCancel_Click()
{
    reject();
}

void frmPatientListRad::reject()
{
    m_isCancel = true;
    QDialog::reject();
}

void frmPatientListRad::Emphasize(FlexGrid *grid, bool highlight)
{
    PickListGrid::Emphasize(grid, highlight);
}

bool frmPatientListRad::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtSearch && event->type() == QEvent::FocusIn)
                // After the click that gave the focus has placed the caret.
                QTimer::singleShot(0, txtSearch, [this] { txtSearch->selectAll(); });
            return PickListDialog::eventFilter(watched, event);
        },
        false);
}

void frmPatientListRad::showEvent(QShowEvent *event)
{
    RunHandler([&] {
        QDialog::showEvent(event);
        // The widths share the grid's width, which it has only now that the window is shown.
        setWidths();
        txtSearch->setFocus();
    });
}

} // namespace ris
