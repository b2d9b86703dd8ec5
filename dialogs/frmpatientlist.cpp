/*
 * Lets the user search for patients by type and field, and hands the picked patient's numbers to
 * the caller through the dialog's properties. exec() turns those properties into the state of the
 * controls and shows an empty list. A search writes the controls back to the properties and fills
 * the grid through the shared look-up. Select checks the current row against the billing records
 * before it stores the numbers and accepts. The numbers of an earlier pick can outlast a cancel,
 * so callers have to read isCancel() first.
 */
#include "dialogs/frmpatientlist.h"

#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/openers.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridsort.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "core/widgets/picklistgrid.h"
#include "database/dberror.h"
#include "database/patients.h"
#include "dialogs/clsassessinfo.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace ris {

namespace {

// Settings are written and read back under this key; with another value the saved check box state
// would no longer be found.
const QString kApp = QStringLiteral("VORIVARIDIRAVAD");
// In a FlexGrid format string the bars part the columns and "<" aligns a column to the left, so
// this gives five left-aligned columns.
const QString kDesignHeadings =
    QStringLiteral("<Admission No. |<Hospital No. |<Last Name |<First Name |<Middle Name ");

// The list's headings by the look-up's field: the design's captions for the first five, plain
// words for the others, never the database's names.
QString headingOf(const QString &field)
{
    // The keys are lower case because the field is lowered before the look-up: "LASTNAME" and
    // "lastname" both give "Last Name". A field without an entry is shown under the name passed
    // in.
    static const QHash<QString, QString> headings{
        {QStringLiteral("idnum"), QStringLiteral("Admission No.")},
        {QStringLiteral("hospnum"), QStringLiteral("Hospital No.")},
        {QStringLiteral("lastname"), QStringLiteral("Last Name")},
        {QStringLiteral("firstname"), QStringLiteral("First Name")},
        {QStringLiteral("middlename"), QStringLiteral("Middle Name")},
        {QStringLiteral("birthdate"), QStringLiteral("Birth Date")},
        {QStringLiteral("admdate"), QStringLiteral("Admission Date")},
        {QStringLiteral("reqdocname"), QStringLiteral("Requesting Doctor")},
        {QStringLiteral("address"), QStringLiteral("Address")},
        {QStringLiteral("zipcode"), QStringLiteral("Zip Code")},
        {QStringLiteral("civilstatusid"), QStringLiteral("Civil Status")},
        {QStringLiteral("reqdocid"), QStringLiteral("Doctor Code")},
        {QStringLiteral("age"), QStringLiteral("Age")},
        {QStringLiteral("sex"), QStringLiteral("Sex")},
        {QStringLiteral("roomid"), QStringLiteral("Room")},
        {QStringLiteral("dcrdate"), QStringLiteral("Discharge Date")},
        {QStringLiteral("accountnum"), QStringLiteral("Account No.")}};
    return headings.value(field.toLower(), field);
}

QPushButton *makeIconButton(QWidget *parent, const QString &name, const QString &caption,
                            const QString &icon, QStyle::StandardPixmap fallback)
{
    QPushButton *b = makeButton(parent, name, caption);
    b->setIcon(themeIcon(icon, fallback));
    // Enter belongs to the search box and the grid, never to a default button.
    b->setAutoDefault(false);
    return b;
}

PickListLook patientListLook()
{
    PickListLook look;
    look.heading = QStringLiteral("Patient List");
    look.headingGrowth = 4;
    // Up on row 1 goes back to the search box at the second press, or the first after a click.
    look.patientKeys = true;
    look.listCaption = QStringLiteral("Select A Patient from the grid then click SELECT button.");
    look.gridName = QStringLiteral("flexMSHList");
    look.count = false;
    // The constructor lays out the window itself, with the search side on the left and the list on
    // the right.
    look.ownLayout = true;
    return look;
}

} // namespace

frmPatientList::frmPatientList() : PickListDialog(patientListLook())
{
    setObjectName(QStringLiteral("frmPatientList"));
    // The window has no caption of its own: its title is the list its band names.
    setWindowTitle(QStringLiteral("Patient List"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    Shape2->setFixedHeight(twipsToPx(600, this));
    Shape2->layout()->setContentsMargins(twipsToPx(150, this), 0, twipsToPx(150, this), 0);
    // The heading fills the band, whatever its length.
    delete Shape2->layout()->takeAt(1);

    // The search side.
    QGroupBox *side = fraSearch.add(0, makeGroup(this, QString()));
    Label1 = makeLabel(side, QStringLiteral("Label1"), QStringLiteral("1. Select Patient Type:"));
    cmbPatientCode = new QComboBox(side);
    cmbPatientCode->setObjectName(QStringLiteral("cmbPatientCode"));
    cmbPatientCode->addItems(
        {QStringLiteral("Confined Patients"), QStringLiteral("OPD/Regular Patients")});
    Label1->setBuddy(cmbPatientCode);
    chkCurrentt =
        makeCheck(side, QStringLiteral("chkCurrentt"), QStringLiteral("CURRENT REGISTRATION"));
    Label2 = makeLabel(side, QStringLiteral("Label2"), QStringLiteral("2. Select Search Option:"));
    Frame3 = makeGroup(side, QStringLiteral("Frame3"));
    optHosp = makeOption(Frame3, QStringLiteral("optHosp"), QStringLiteral("&HospNo."));
    optAdm = makeOption(Frame3, QStringLiteral("optAdm"), QStringLiteral("&AdmNo."));
    optLastName = makeOption(Frame3, QStringLiteral("optLastName"), QStringLiteral("&Lastname"));
    auto *options = new QVBoxLayout(Frame3);
    options->addWidget(optHosp);
    options->addWidget(optAdm);
    options->addWidget(optLastName);
    QPalette yellow = txtSearch->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 192));
    yellow.setColor(QPalette::Text, QColor(Qt::black));
    txtSearch->setPalette(yellow);
    cmdSearch = makeIconButton(side, QStringLiteral("cmdSearch"), QStringLiteral("Search"),
                               QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView);
    cmdOK = makeIconButton(side, QStringLiteral("cmdOK"), QStringLiteral("&Select"),
                           QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton);
    cmdAddWalkIn =
        makeIconButton(side, QStringLiteral("cmdAddWalkIn"), QStringLiteral("Add Walkin"),
                       QStringLiteral("list-add-user"), QStyle::SP_FileDialogNewFolder);
    cmdCancel = makeIconButton(side, QStringLiteral("cmdCancel"), QStringLiteral("&Close"),
                               QStringLiteral("window-close"), QStyle::SP_DialogCloseButton);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(cmdSearch);
    // The list follows the box only when asked: the user is told so beside it.
    QLabel *hint = makeLabel(side, QStringLiteral("lblSearchHint"),
                             QStringLiteral("Press Enter or Search to list the patients."));
    hint->setWordWrap(true);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->addWidget(Label1);
    sideLayout->addWidget(cmbPatientCode);
    sideLayout->addWidget(chkCurrentt);
    sideLayout->addSpacing(twipsToPx(200, this));
    sideLayout->addWidget(Label2);
    sideLayout->addWidget(Frame3);
    sideLayout->addLayout(searchRow);
    sideLayout->addWidget(hint);
    sideLayout->addStretch(1);
    sideLayout->addWidget(cmdOK);
    sideLayout->addWidget(cmdAddWalkIn);
    sideLayout->addWidget(cmdCancel);
    side->setFixedWidth(twipsToPx(4200, this));

    // The list side.
    QGroupBox *list = fraSearch.add(1, listFrame());
    flexMSHList = grdSelect;
    flexMSHList->setToolTip(QStringLiteral("Click Header to Sort |      Double click to select"));
    // The list's parts come first from the base: the keyboard still goes in reading order.
    setKeyboardOrder({optLastName, txtSearch, cmdSearch});
    setKeyboardOrder({cmdCancel, flexMSHList});

    // Resizing keeps the search side's width and gives the list what the window gains.
    auto *body = new QHBoxLayout;
    body->addWidget(side);
    body->addWidget(list, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addLayout(body, 1);
    setMinimumSize(twipsToPx(9000, this), twipsToPx(6000, this));
    resize(twipsToPx(15285, this), twipsToPx(9300, this));
    designGrid();

    // Connected only after the items are added: adding the first item to an empty combo changes
    // its index, and setTitle() would then run while chkCurrentt is still null.
    connect(cmbPatientCode, &QComboBox::currentIndexChanged, this, &frmPatientList::setTitle);
    // The state is saved at each click and read back by Form_Load(), so the box opens the way the
    // user left it.
    connect(chkCurrentt, &CheckBox::Click, this, [this] {
        setTitle();
        SaveSetting(kApp, QStringLiteral("CURRENTREGSETTINGS"), QStringLiteral("ISENABLED"),
                    chkCurrentt->value() == vbChecked ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // Nothing reads the option back; it is kept as the window always kept it.
    connect(optAdm, &OptionButton::Click, this, [] {
        SaveSetting(kApp, QStringLiteral("OPTIONSETTINGS"), QStringLiteral("HOSP/IDNUM/LASTNAME"),
                    QStringLiteral("2"));
    });
    connect(optLastName, &OptionButton::Click, this, [this] {
        SaveSetting(kApp, QStringLiteral("OPTIONSETTINGS"), QStringLiteral("HOSP/IDNUM/LASTNAME"),
                    QStringLiteral("3"));
        txtSearch->setFocus();
    });

    // Enter is zeroed and starts the search instead of reaching the box as a character; other keys
    // pass through UpperCaseKey().
    onKeyPress(txtSearch, [this](int &key) {
        if (key == 13) {
            key = 0;
            cmdSearch_Click();
            return;
        }
        key = UpperCaseKey(key);
    });

    connectHandler(flexMSHList, &FlexGrid::KeyPress, this, [this](int &key) {
        if (key == 13) {
            key = 0;
            cmdOK_Click();
        }
    });
    // A double click picks only below the heading, and only if the row's hospital number has at
    // least two characters. An empty or one-character cell is ignored here, while Enter and Select
    // go straight to cmdOK_Click().
    connectHandler(flexMSHList, &FlexGrid::DblClick, this, [this] {
        if (flexMSHList->MouseRow() != 0 &&
            flexMSHList->TextMatrix(flexMSHList->Row(), 1).size() > 1)
            cmdOK_Click();
    });
    // A click on the heading row sorts by the column under the mouse; clicks on patient rows do
    // nothing here.
    connectHandler(flexMSHList, &FlexGrid::MouseUp, this, [this] {
        if (flexMSHList->MouseRow() == 0)
            SortGridColumn(flexMSHList->MouseCol(), flexMSHList);
    });

    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmPatientList::cmdSearch_Click);
    connectHandler(cmdOK, &QPushButton::clicked, this, &frmPatientList::cmdOK_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmPatientList::cmdCancel_Click);
    connectHandler(cmdAddWalkIn, &QPushButton::clicked, this, &frmPatientList::cmdAddWalkIn_Click);
}

// The properties must be set before this call, as Form_Load() reads them once. The window is then
// centred on the free part of its screen: with 1920 by 1040 free at the origin and a window of
// 1000 by 600, the centres are (959, 519) and (499, 299), so it moves to (460, 220).
int frmPatientList::exec()
{
    Form_Load();
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    return QDialog::exec();
}

void frmPatientList::Form_Load()
{
    const Session &s = session();
    // Both start from the dialog's own palette, so colours set on the band by an earlier showing
    // go away when the scheme is off.
    QPalette band = palette();
    QPalette label = palette();
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        band.setColor(QPalette::Window, scheme.BandColor);
        // Text on the band takes the band's own colour, so the heading can be read only through
        // the separate palette given to Label6 below.
        band.setColor(QPalette::WindowText, scheme.BandColor);
        label.setColor(QPalette::WindowText, scheme.OtherColor);
    }
    Shape2->setPalette(band);
    Label6->setPalette(label);

    m_DrugID.clear();
    txtSearch->setText(m_SearchString);
    // Only a caller's code of 1 enables this button. A search replaces m_ListOption with 3 to 6,
    // so the caller must set 1 again before the next opening; the button itself keeps its state
    // until then.
    cmdAddWalkIn->setEnabled(m_ListOption == 1);
    cmbPatientCode->setCurrentIndex(m_ListOption == 1 || m_ListOption == 4 ? 1 : 0);
    cmbPatientCode->setEnabled(m_ComboBoxEnable);
    // A value other than 1 or 2, including the initial 0, selects the last name, the same fallback
    // as in searchFieldCode().
    if (m_SearchField == 1)
        optHosp->setValue(true);
    else if (m_SearchField == 2)
        optAdm->setValue(true);
    else
        optLastName->setValue(true);
    cmdAddWalkIn->setVisible(s.SetupWalkIn);
    // With nothing saved yet the default "1" ticks the box.
    chkCurrentt->setValue(GetSetting(kApp, QStringLiteral("CURRENTREGSETTINGS"),
                                     QStringLiteral("ISENABLED"),
                                     QStringLiteral("1")) == QLatin1String("1")
                              ? vbChecked
                              : vbUnchecked);
    // Needed even though the combo is connected to setTitle(): its signal comes only when the
    // index changes, and a reopened dialog may already have the right one.
    setTitle();
    // Nothing is searched at load: the list shows its headings until the first search.
    designGrid();
    pickListGrid()->reset();
}

void frmPatientList::setTitle()
{
    QString title = cmbPatientCode->currentIndex() == 1 ? QStringLiteral("OutPatient List")
                                                        : QStringLiteral("InPatient List ");
    if (chkCurrentt->value() == vbChecked)
        title += QStringLiteral(" - (Currently Registered/Admitted) ");
    Label6->setText(title);
    setWindowTitle(title.trimmed());
}

// Cuts the grid down to its heading row, which removes the patients of an earlier showing. Redraw
// is off meanwhile so that the steps in between are not painted.
void frmPatientList::designGrid()
{
    FlexGrid *g = flexMSHList;
    g->setRedraw(false);
    g->setRows(1);
    g->setFixedCols(0);
    g->setFormatString(kDesignHeadings);
    g->setRedraw(true);
}

// Combines the two controls into the code for the look-up: out-patients give 4 when the box is
// ticked and 5 when not, in-patients 3 and 6.
int frmPatientList::patientTypeCode() const
{
    const bool current = chkCurrentt->value() == vbChecked;
    if (cmbPatientCode->currentIndex() == 1)
        return current ? 4 : 5;
    return current ? 3 : 6;
}

int frmPatientList::searchFieldCode() const
{
    if (optHosp->value())
        return 1;
    if (optAdm->value())
        return 2;
    return 3;
}

// Stores the criteria in the properties before searching, so the caller can read them and the next
// opening starts with the same text and field.
void frmPatientList::cmdSearch_Click()
{
    m_ListOption = patientTypeCode();
    m_SearchField = searchFieldCode();
    m_SearchString = txtSearch->text();
    PatientList(txtSearch->text(), m_ListOption, m_SearchField);
}

void frmPatientList::PatientList(const QString &search, int patientType, int field)
{
    WaitCursor wait(this, true);
    FlexGrid *g = flexMSHList;
    // Redraw and visibility are switched off for the refill and must both be restored at the end,
    // on the found and the empty path alike.
    g->setRedraw(false);
    g->Clear();
    g->setVisible(false);
    doEvents();
    if (const std::optional<db::RecordSet> rs =
            AssessmentInfo().PatientList(patientType, field, search)) {
        g->bind(*rs);
        // After the bind, row 0 holds the field names of the result, so the captions can be put in
        // only now.
        for (int c = 0; c < g->Cols(); ++c)
            g->setTextMatrix(0, c, headingOf(g->TextMatrix(0, c)));
        setWidths();
        // Admission numbers with and without a letter read alike, from the left.
        for (int c = 0; c < g->Cols(); ++c)
            g->setColAlignment(c, 1);
    } else {
        // Nobody found: an empty list without widths of its own.
        g->setRows(1);
        for (int c = 0; c < g->Cols(); ++c)
            g->setColWidth(c, -1);
    }
    g->setRedraw(true);
    g->setVisible(true);
}

// Sets widths by column position, so it depends on the column order of the look-up. With a grid
// 12000 twips wide, w is 12000 / 6 - 300 = 1700: column 1 gets 1100, columns 0 and 2 to 7 get
// 1700, columns 8 to 11 get no width, 12 to 16 get 900, and later ones get -1, as in the empty
// list.
void frmPatientList::setWidths()
{
    FlexGrid *g = flexMSHList;
    const int w = qRound(pxToTwips(g->width(), g) / 6.0 - 300);
    for (int c = 0; c < g->Cols(); ++c) {
        int width = -1;
        if (c == 1)
            width = w - 600;
        else if (c <= 7)
            width = w;
        else if (c <= 11)
            width = 0;
        else if (c <= 16)
            width = 900;
        g->setColWidth(c, width);
    }
}

void frmPatientList::cmdOK_Click()
{
    FlexGrid *g = flexMSHList;
    const int r = g->Row();
    // Nothing in hand (no patient listed, or the heading current after a sort): stay open.
    if (r < g->FixedRows() || r >= g->Rows())
        return;
    const QString admission = g->TextMatrix(r, 0);
    const QString hospital = g->TextMatrix(r, 1);
    // A row marked CASH in the admission column has no admission number to look up. It skips the
    // billing checks, and its hospital number is handed back as both numbers.
    if (admission != QLatin1String("CASH")) {
        std::optional<db::PatientBillingFlags> flags;
        try {
            flags = db::patientBillingFlags(session().connection(), admission);
        } catch (const db::DbError &e) {
            ShowReadFailure(e, QStringLiteral("patient's account"));
            // After a failed read the dialog stays open with the earlier pick's values untouched,
            // so the user can try again or close.
            return;
        }
        // A number in neither table is no pick: the caller must not take the numbers of the
        // patient picked before.
        if (!flags) {
            m_isCancel = true;
            m_HospNumber.clear();
            m_Idnumber.clear();
            m_DrugID.clear();
            // done() does not pass through reject(), so the cancel flag and the numbers are set by
            // hand above.
            done(QDialog::Rejected);
            return;
        }
        // The section's cash-basis flag is held against an admission only for the cash
        // assessment; the ledger, reprint and scheduling windows pick every billing kind here.
        const bool admitted = !admission.isEmpty() && admission.back().isDigit();
        if (m_SearchingForm == QLatin1String("frmAssess") && admitted &&
            flags->ofSection(session().SectionForm).value_or(0) != 0) {
            MsgBox(QStringLiteral("Patient is not Under Cash Basis. Use Post Charges Option."),
                   vbInformation, QStringLiteral("Message Alert"));
            return;
        }
        m_HospNumber = hospital;
        m_Idnumber = admission;
    } else {
        m_HospNumber = hospital;
        m_Idnumber = hospital;
    }
    m_isCancel = false;
    // Nothing in this class turns this off again; that is left to the caller through
    // setSearchNow().
    m_SearchNow = true;
    // Taken from the controls as they stand at the pick: out-patients with the box ticked give
    // "4".
    m_SearchOption1 = QString::number(patientTypeCode());
    m_DrugID.clear();
    accept();
}

void frmPatientList::cmdCancel_Click()
{
    reject();
}

// Close, Escape and the close box all arrive here. The numbers are not cleared, so after a cancel
// they may still be those of an earlier pick.
void frmPatientList::reject()
{
    m_isCancel = true;
    m_DrugID.clear();
    QDialog::reject();
}

void frmPatientList::cmdAddWalkIn_Click()
{
    // Set before the walk-in window opens, so that what that window writes here is not overwritten
    // afterwards. done() bypasses reject(), which would otherwise set the flag.
    m_isCancel = true;
    m_DrugID.clear();
    // The list closes first; the caller's wait ends only once the walk-in window has closed, so
    // it reads the walk-in that window wrote here.
    done(QDialog::Rejected);
    openWindow(QStringLiteral("frmWalkIn"), nullptr, {{QStringLiteral("fromAssessment"), true}});
}

void frmPatientList::Emphasize(FlexGrid *grid, bool highlight)
{
    PickListGrid::Emphasize(grid, highlight);
}

void frmPatientList::showEvent(QShowEvent *event)
{
    RunHandler([&] {
        QDialog::showEvent(event);
        // Each showing starts in the search box, so the user can type at once. The base class
        // handles the event first.
        txtSearch->setFocus();
    });
}

} // namespace ris
