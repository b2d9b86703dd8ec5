/*
 * Builds and runs a modal patient request list filled by one stored procedure. exec first runs
 * Form_Load, which resets the pick and, with unified sections, switches on the current section's
 * button; showing the window then runs Form_Activate for colours, widths and focus. Filter
 * changes, Enter in the search box and a non-empty doctor code lead to SearchRequestMaster, which
 * reads its filters from the controls, so these must be set before it runs. Select copies the
 * current row into the result fields and accepts. The other ways out pass through reject, and done
 * saves the window placement either way.
 */
#include "dialogs/frmrequestmaster.h"

#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "core/widgets/windowplacement.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/doctors.h"
#include "dialogs/frmsearchradtechrmaster.h"
#include "platform/usercomponent/usercomponent.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace ris {

namespace {

// Section buttons are numbered from 1 to this count; Form_Load passes the same count to
// ShowSectionButtons, so the two must agree.
constexpr int kSectionButtons = 10;
// Form_Load loads and done saves the window placement under this one key; a different key on
// either side would lose the saved position.
const QString kPlacement = QStringLiteral("frmRequestMaster");
// clang-format off
const QString kNoRadiologist = QStringLiteral("No Logged In Radiologist detected. Kindly select a Radiologist to further filter search");
// clang-format on

PickListLook requestMasterLook()
{
    PickListLook look;
    look.band = PickListLook::Band::None;
    look.searchFrameName = QStringLiteral("Frame6");
    look.searchCaption = QString();
    look.searchButton = false;
    look.listFrameName = QStringLiteral("Frame1");
    look.listCaption = QStringLiteral("Patient List");
    look.gridName = QStringLiteral("grdTable");
    look.count = false;
    // The constructor puts its own QVBoxLayout on the dialog, and Qt accepts only one layout per
    // widget. frmSearch leaves this unset and adds to mainLayout() instead.
    look.ownLayout = true;
    return look;
}

} // namespace

frmRequestMaster::frmRequestMaster() : PickListDialog(requestMasterLook())
{
    setObjectName(QStringLiteral("frmRequestMaster"));
    setWindowTitle(QStringLiteral("Requests Master File"));

    Frame5 = makeGroup(this, QStringLiteral("Frame5"));
    auto *sections = new QHBoxLayout(Frame5);
    sections->addStretch();
    for (int i = 1; i <= kSectionButtons; ++i) {
        OptionButton *b =
            optDepartment.add(i, makeOption(Frame5, optDepartment.nameOf(i), QString()));
        // Buttons start hidden and without a caption; Form_Load has ShowSectionButtons set them up
        // when the sections are unified.
        b->setVisible(false);
        sections->addWidget(b);
    }
    sections->addStretch();
    Frame5->setVisible(false);

    Frame3 = makeGroup(this, QStringLiteral("Frame3"));
    ChkAll = makeCheck(Frame3, QStringLiteral("ChkAll"), QStringLiteral("Show All Doctors"));
    // This and the patient class below are set before any handler is connected, so building the
    // window starts no search.
    ChkAll->setValue(vbChecked);
    chkVerified =
        makeCheck(Frame3, QStringLiteral("chkVerified"), QStringLiteral("Show Verified Results"));
    rbInOutpatients =
        makeOption(Frame3, QStringLiteral("rbInOutpatients"), QStringLiteral("All Patients"));
    rbInpatients = makeOption(Frame3, QStringLiteral("rbInpatients"), QStringLiteral("Inpatients"));
    rbChargePatients =
        makeOption(Frame3, QStringLiteral("rbChargePatients"), QStringLiteral("Charge Patients"));
    rbCashPatients =
        makeOption(Frame3, QStringLiteral("rbCashPatients"), QStringLiteral("Cash Patients"));
    // Cash patients are not offered.
    rbCashPatients->setVisible(false);
    rbInOutpatients->setValue(true);
    auto *filters = new QHBoxLayout(Frame3);
    for (QWidget *w : {static_cast<QWidget *>(ChkAll), static_cast<QWidget *>(chkVerified)})
        filters->addWidget(w);
    filters->addSpacing(twipsToPx(400, this));
    for (QWidget *w : {rbInOutpatients, rbInpatients, rbChargePatients, rbCashPatients})
        filters->addWidget(w);
    filters->addStretch();

    Frame2 = makeGroup(this, QStringLiteral("Frame2"));
    // The base's search frame is nested in Frame2, on the top row of the grid that also holds the
    // doctor boxes. Its margins are removed further down so that it does not sit indented inside
    // that frame.
    Frame6 = searchFrame();
    Frame6->setFlat(true);
    lblLabel_1 = makeCaptionLabel(Frame6, QStringLiteral("lblLabel_1"),
                                  QStringLiteral("Search by HospNum or  LastName"), txtSearch);
    Frame6->layout()->setContentsMargins(0, 0, 0, 0);
    addToSearch(lblLabel_1, true);
    txtRadsCode = new QLineEdit(Frame2);
    txtRadsCode->setObjectName(QStringLiteral("txtRadsCode"));
    txtRadsCode->setMaximumWidth(twipsToPx(1400, this));
    txtRadsName = new QLineEdit(Frame2);
    txtRadsName->setObjectName(QStringLiteral("txtRadsName"));
    Label1 = makeLabel(Frame2, QStringLiteral("Label1"), QStringLiteral("Search Doctor"));
    Label1->setBuddy(txtRadsCode);
    cmdSearchRad = makeButton(Frame2, QStringLiteral("cmdSearchRad"), QStringLiteral("..."));
    cmdSearchRad->setAutoDefault(false);
    cmdSearchRad->setMaximumWidth(twipsToPx(500, this));
    auto *search = new QGridLayout(Frame2);
    search->addWidget(Frame6, 0, 0, 1, 4);
    search->addWidget(Label1, 1, 0);
    search->addWidget(txtRadsCode, 1, 1);
    search->addWidget(txtRadsName, 1, 2);
    search->addWidget(cmdSearchRad, 1, 3);
    search->setColumnStretch(2, 1);
    // Matches the ticked ChkAll above: with all doctors shown, the code and name boxes are out of
    // use.
    setDoctorBoxes(false);

    Frame1 = listFrame();
    // grdTable is a second name for the base's own grid, not another widget, so changes made
    // through either pointer reach the same list.
    grdTable = grdSelect;
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // The heading row alone until the first search.
    grdTable->setRows(1);
    grdTable->setFormatString(
        QStringLiteral("  |Code |Last Name |First Name |Middle Name |Request Number"));
    setListWidths();

    Frame4 = makeGroup(this, QStringLiteral("Frame4"));
    cmdSelect = makeButton(Frame4, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdClose = makeButton(Frame4, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto *buttons = new QHBoxLayout(Frame4);
    buttons->addStretch();
    for (QPushButton *b : {cmdSelect, cmdClose}) {
        // Enter belongs to the search box, the code box and the list.
        b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPx(1200, this));
        buttons->addWidget(b);
    }
    // The list's parts come first from the base: the keyboard still goes in reading order.
    setKeyboardOrder({rbCashPatients, txtSearch, txtRadsCode, txtRadsName, cmdSearchRad, grdTable});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame5);
    layout->addWidget(Frame3);
    layout->addWidget(Frame2);
    layout->addWidget(Frame1, 1);
    layout->addWidget(Frame4);
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel and 9600 by 7200 twips come to 640
    // by 480 pixels. Form_Load may then put the saved placement over this starting size.
    resize(twipsToPx(9600, this), twipsToPx(7200, this));

    onKeyPress(txtSearch, [](int &key) { key = UpperCaseKey(key); });
    // Installed again, so Enter and Down are seen ahead of the upper-casing.
    txtSearch->installEventFilter(this);
    txtRadsCode->installEventFilter(this);
    // textChanged also fires for text set by code, not just for typing. LoadLoggedInRadiologist
    // relies on this to start a search, and the places that must stay quiet block the signal.
    connect(txtRadsCode, &QLineEdit::textChanged, this, &frmRequestMaster::txtRadsCode_Change);
    // The button looks up by the name typed so far, while Enter in the code box looks up by the
    // code; both go through openRadiologistPicker.
    connectHandler(cmdSearchRad, &QPushButton::clicked, this,
                   [this] { openRadiologistPicker(compat::trim(txtRadsName->text())); });
    connect(ChkAll, &CheckBox::Click, this, &frmRequestMaster::ChkAll_Click);
    connect(chkVerified, &CheckBox::Click, this, &frmRequestMaster::SearchRequestMaster);
    for (OptionButton *b : {rbInOutpatients, rbInpatients, rbChargePatients, rbCashPatients})
        connect(b, &OptionButton::Click, this, &frmRequestMaster::SearchRequestMaster);
    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmRequestMaster::optDepartment_Click);
    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmRequestMaster::cmdSelect_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmRequestMaster::cmdClose_Click);
    pickFromList([this] { cmdSelect_Click(); });
}

// Form_Load runs before the modal loop starts, so the old pick is gone and the section is set
// before the user can act.
int frmRequestMaster::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmRequestMaster::Form_Load()
{
    const Session &s = session();
    LoadWindowPlacement(this, kPlacement);
    // All buttons are hidden and switched off first, so a button left over from an earlier showing
    // cannot stay visible or chosen. optDepartment_Click ignores a button that is off, so this
    // clearing switches no section.
    for (const auto &[index, button] : optDepartment) {
        button->setVisible(false);
        button->setValue(false);
    }
    Frame5->setVisible(s.SetupUnifiedSections);
    if (s.SetupUnifiedSections) {
        const int listed = ShowSectionButtons(optDepartment, kSectionButtons);
        // The index found may lie outside the buttons shown. With 4 listed, an index of 0 or 5
        // presses nothing and the session keeps its section.
        const int current = FindSectionIndex(session().CurrentGType, true);
        if (current >= 1 && current <= listed)
            optDepartment[current]->setValue(true); // runs the section switch
    }
    // Starts the count of failed radiologist look-ups afresh, so the first failure in each showing
    // stays silent.
    RadiologistCheckState = 2;
    // Only fills the box: no handler here searches on a change of this text, so the user starts
    // the search with Enter or a filter.
    txtSearch->setText(m_searchCriteria);
    // An earlier showing's pick never answers this one.
    m_resultCode.clear();
    m_valid = false;
}

void frmRequestMaster::showEvent(QShowEvent *event)
{
    RunHandler([&] {
        QDialog::showEvent(event);
        Form_Activate();
    });
}

// Runs on showing and again after the radiologist picker closes, so both times the keyboard
// returns to the search box.
void frmRequestMaster::Form_Activate()
{
    if (session().SetupColorScheme) {
        const QColor back = ReadColorScheme().BackColor;
        for (QWidget *w :
             {static_cast<QWidget *>(this), static_cast<QWidget *>(ChkAll),
              static_cast<QWidget *>(chkVerified), static_cast<QWidget *>(rbInOutpatients),
              static_cast<QWidget *>(rbInpatients), static_cast<QWidget *>(rbChargePatients),
              static_cast<QWidget *>(rbCashPatients), static_cast<QWidget *>(Label1)})
            setColor(w, QPalette::Window, back);
    }
    setListWidths();
    txtSearch->setFocus();
}

void frmRequestMaster::setListWidths()
{
    const int widths[] = {200, 1000, 2000, 2000, 2000, 1200};
    // The second test guards against a result with fewer than six columns, whose missing columns
    // must not be addressed.
    for (int col = 0; col < 6 && col < grdTable->Cols(); ++col)
        grdTable->setColWidth(col, widths[col]);
}

// Both doctor boxes are switched together, so the name can never be open for typing while the code
// is locked, or the reverse.
void frmRequestMaster::setDoctorBoxes(bool enabled)
{
    // Boxes in use show as text boxes; boxes not in use take the button face.
    const QColor base = enabled ? QApplication::palette().color(QPalette::Base)
                                : QApplication::palette().color(QPalette::Button);
    for (QLineEdit *box : {txtRadsCode, txtRadsName}) {
        box->setEnabled(enabled);
        setColor(box, QPalette::Base, base);
    }
}

// Reads every filter afresh from the controls and replaces the list. It catches database errors
// itself, so callers need no handling of their own for them.
void frmRequestMaster::SearchRequestMaster()
{
    const Session &s = session();
    const QString verified =
        chkVerified->value() == vbChecked ? QStringLiteral("1") : QStringLiteral("0");
    // The first button that is on decides: inpatients send 1, charge patients 2, cash patients 3,
    // and All Patients sends an empty string.
    const QString patientClass = rbInpatients->value()       ? QStringLiteral("1")
                                 : rbChargePatients->value() ? QStringLiteral("2")
                                 : rbCashPatients->value()   ? QStringLiteral("3")
                                                             : QString();
    // With all doctors shown the code must be empty before the call below reads it. The blocker
    // keeps txtRadsCode_Change from running in the middle of this search.
    if (ChkAll->value() == vbChecked) {
        const QSignalBlocker quiet(txtRadsCode);
        txtRadsCode->clear();
        txtRadsName->clear();
        setDoctorBoxes(false);
    } else {
        setDoctorBoxes(true);
    }
    // The error is kept and shown after the inner block, when the wait cursor has gone and the
    // grid redraws again; a message box inside the block would appear over a frozen list.
    std::optional<db::DbError> failure;
    {
        WaitCursor wait(this, true);
        grdTable->setRedraw(false);
        try {
            const db::RecordSet rs =
                s.connection().call(QStringLiteral("RADIOLOGY..spRadio_RequestMaster_New"),
                                    {s.CurrentRevenueID, compat::trim(txtSearch->text()),
                                     txtRadsCode->text(), verified, patientClass});
            // No match still leaves a heading row, so Rows() is 1 and Select goes off below.
            if (rs.recordCount() == 0) {
                grdTable->Clear();
                grdTable->setRows(1);
                grdTable->setFormatString(
                    QStringLiteral(" | Code | Lastname | Firstname | Middlename | Request Number"));
            } else {
                grdTable->bind(rs);
            }
        } catch (const db::DbError &e) {
            failure = e;
        }
        // Widths and the Select state are set on success and on a database failure alike, since
        // both paths come through here.
        setListWidths();
        // Row 0 is the heading: one row means no patient, two rows mean one patient to pick.
        cmdSelect->setEnabled(grdTable->Rows() > 1);
        grdTable->setRedraw(true);
    }
    // The list is left empty or as it was; the window stays usable.
    if (failure)
        ShowReadFailure(*failure, QStringLiteral("list"));
}

// Each change to a non-empty code searches at once, so typing D1 searches for D and then for D1.
// Emptying the code clears the name but leaves the list as it is.
void frmRequestMaster::txtRadsCode_Change()
{
    if (txtRadsCode->text().isEmpty()) {
        txtRadsName->clear();
        return;
    }
    SearchRequestMaster();
}

// Unticking offers the logged-in radiologist as the filter. The closing search is still needed
// although a new code searches by itself: when no radiologist is found the code stays empty, and
// an empty code starts no search.
void frmRequestMaster::ChkAll_Click()
{
    if (ChkAll->value() == vbChecked) {
        const QSignalBlocker quiet(txtRadsCode);
        txtRadsCode->clear();
        txtRadsName->clear();
        setDoctorBoxes(false);
    } else {
        setDoctorBoxes(true);
        LoadLoggedInRadiologist();
    }
    SearchRequestMaster();
}

void frmRequestMaster::LoadLoggedInRadiologist()
{
    const Session &s = session();
    try {
        // Without a current user the look-up runs with an empty employee code.
        const std::optional<db::RadiologistOfUser> doctor = db::radiologistOfUser(
            s.connection(), s.CurrentUser ? s.CurrentUser->employeecode() : QString());
        if (!doctor) {
            // The state goes from 2 to 1 on the first failed look-up without a message. Unticking
            // ChkAll a second time finds 1, shows the message and moves to the code box.
            if (RadiologistCheckState == 1) {
                MsgBox(kNoRadiologist, vbInformation, appTitle());
                txtRadsCode->setFocus();
            }
            txtRadsCode->clear();
            txtRadsName->clear();
            RadiologistCheckState = 1;
            return;
        }
        // Cruz and Ana give "Cruz, Ana". Two empty names give just the separator, which the next
        // step turns into an empty box.
        const QString name = doctor->LastName + QStringLiteral(", ") + doctor->FirstName;
        // The name goes in first: the code's change runs the search, which keeps it.
        txtRadsName->setText(name == QLatin1String(", ") ? QString() : name);
        txtRadsCode->setText(doctor->DoctorID);
        ChkAll->setValue(vbUnchecked);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("radiologist"));
    }
}

void frmRequestMaster::openRadiologistPicker(const QString &text)
{
    frmSearchRadTechRMaster &picker = frmSearchRadTechRMaster::instance();
    picker.setSearchText(text);
    picker.exec();
    // The picker is dropped after use, so the next opening starts from a new one; the reference
    // taken above must not be used past this point.
    frmSearchRadTechRMaster::dropInstance();
    Form_Activate();
}

void frmRequestMaster::optDepartment_Click(int index)
{
    // Only the button that goes on switches the section; the one going off must not set its own
    // section over the new one.
    if (!optDepartment[index]->value())
        return;
    // The section is set first because the setup is then loaded for the resulting
    // CurrentRevenueID, the same value the next search sends.
    SetCurrentRevenue(optDepartment.tag(index));
    LoadRadioSetup(session().CurrentRevenueID);
}

void frmRequestMaster::cmdSelect_Click()
{
    // Row 0 is the heading, and an empty list has no other row, so this test also covers a pick
    // from an empty list. The dialog then stays open.
    const int row = grdTable->Row();
    // Only a listed patient is a pick.
    if (row < 1 || row >= grdTable->Rows())
        return;
    m_valid = true;
    m_resultCode = grdTable->TextMatrix(row, 1);
    // Cruz, Ana and an empty middle name give "Cruz, Ana " with a trailing blank, which rtrim
    // removes.
    m_recordName = compat::rtrim(grdTable->TextMatrix(row, 2) + QStringLiteral(", ") +
                                 grdTable->TextMatrix(row, 3) + QLatin1Char(' ') +
                                 grdTable->TextMatrix(row, 4));
    m_requestCode = compat::trim(grdTable->TextMatrix(row, 5));
    // Taken from the filter box, not from the row, so it is empty while all doctors are shown.
    m_radCode = txtRadsCode->text();
    accept();
}

void frmRequestMaster::cmdClose_Click()
{
    reject();
}

void frmRequestMaster::reject()
{
    // Close, Escape and the close box alike.
    m_valid = false;
    QDialog::reject();
}

// QDialog's accept and reject both end in done, so one save here covers a pick and a cancel. It
// runs before the base hides the window.
void frmRequestMaster::done(int result)
{
    SaveWindowPlacement(this, kPlacement);
    QDialog::done(result);
}

bool frmRequestMaster::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            // Returning true ends the key's handling here, so Enter neither reaches the box nor
            // goes on to the dialog. Down in the search box is left to the base; only the code box
            // is handled here.
            if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
                if (watched == txtSearch && enter) {
                    SearchRequestMaster();
                    return true;
                }
                if (watched == txtRadsCode && enter) {
                    openRadiologistPicker(compat::trim(txtRadsCode->text()));
                    return true;
                }
                if (watched == txtRadsCode && key == Qt::Key_Down) {
                    grdTable->setFocus();
                    return true;
                }
            }
            return PickListDialog::eventFilter(watched, event);
        },
        false);
}

// Puts the list on its first patient, since row 0 is the heading. An empty list is left alone
// because it has no row 1.
void frmRequestMaster::beforeDownToList()
{
    if (grdTable->Rows() > 1)
        grdTable->setRow(1);
}

} // namespace ris
