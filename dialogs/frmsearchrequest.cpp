/*
 * Searches a section's requests, lets the user tick rows that share one charge slip, and keeps the
 * pick for the caller to read. exec clears the last answer, then Form_Load prepares colours,
 * title, section buttons and an empty grid. Enter or Search runs LoadRequestList, which fills the
 * grid with nothing ticked; grdTable_Click toggles ticks and updates txtRefnum and txtAccession.
 * cmdSelect_Click turns ticks and boxes into the result and sets m_valid, which reject clears. The
 * criteria and the form title have to be set before exec, as Form_Load reads them.
 */
#include "dialogs/frmsearchrequest.h"

#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridsort.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace ris {

namespace {

// The section buttons in use are numbered 1 to 11; index 0 is created too but takes no part in the
// colouring.
constexpr int kSectionButtons = 11;
constexpr int kColumns = 11;
constexpr int kFlagColumn = 10;
constexpr int kRowHeight = 280;
// The tick state lives in the grid as text in column 10. Only "1" counts as ticked; isTicked reads
// any other value as not ticked.
const QString kTicked = QStringLiteral("1");
const QString kNotTicked = QStringLiteral("2");
const QColor kNotTickedText(0, 0, 255);

// Widths are in twips. A zero width hides a column that the code may still read: column 1 goes to
// txtAccession and the answer, column 10 holds the tick. Column 0, 300 wide, shows the tick
// picture.
struct Column {
    int width;
    const char *heading;
};

// Columns 1 on are the search procedure's nine values by position, then the tick flag.
constexpr Column kLayout[kColumns] = {
    {300, ""},
    {0, ""},
    {1000, "Slip #"},
    {1000, "Adm #"},
    {1750, "Last Name"},
    {1750, "First Name"},
    {1750, "Middle Name"},
    {0, "Code"},
    {2700, "Description"},
    {3000, "Date"},
    {0, ""},
};

QLineEdit *makeReadOnlyBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

PickListLook requestListLook()
{
    PickListLook look;
    look.heading = QStringLiteral("List  ");
    look.listInFrame = false;
    look.gridName = QStringLiteral("grdTable");
    look.ownLayout = true;
    return look;
}

} // namespace

// The test is case-sensitive and looks at the first two characters: "OR1234" is paid, "or1234" and
// " OR1234" are not.
bool frmSearchRequest::isPaidSlip(const QString &chargeSlip)
{
    return chargeSlip.startsWith(QLatin1String("OR"));
}

void frmSearchRequest::refusePaidSlip()
{
    MsgBox(QStringLiteral("You are not allowed to cancel paid transactions. Please coordinate to "
                          "cashier for the cancellation/adjustment of OR."),
           vbInformation, appTitle());
}

QIcon frmSearchRequest::ImageList1(int index) const
{
    return index == 2 ? m_ticked : index == 3 ? m_unticked : QIcon();
}

frmSearchRequest::frmSearchRequest() : PickListDialog(requestListLook())
{
    setObjectName(QStringLiteral("frmSearchRequest"));
    // The window has no caption of its own: its title is the heading of its band.
    setWindowTitle(QStringLiteral("List"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    m_ticked = themeIcon(QStringLiteral("emblem-checked"), QStyle::SP_DialogApplyButton);
    m_unticked = themeIcon(QStringLiteral("draw-rectangle"), QStyle::SP_DialogCancelButton);

    // The title band: the section and what the list is for, and the section buttons.
    Shape2->setMinimumHeight(twipsToPx(600, this));
    // The cast is unchecked, so it needs the base to have given Shape2 a QHBoxLayout. The buttons
    // added to it stay hidden until Form_Load shows the ones in use.
    auto *band = static_cast<QHBoxLayout *>(Shape2->layout());
    for (int i = 0; i <= kSectionButtons; ++i) {
        OptionButton *b =
            optDepartment.add(i, makeOption(Shape2, optDepartment.nameOf(i), QString()));
        b->setVisible(false);
        band->addWidget(b);
    }

    // What to search by and the text.
    auto *criteria = new QHBoxLayout;
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->setMinimumWidth(twipsToPx(1800, this));
    cmdSearch =
        makePictureButton(this, QStringLiteral("cmdSearch"),
                          themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView),
                          QStringLiteral("Search"));
    criteria->addWidget(makeCaptionLabel(this, QStringLiteral("lblSearchBy"),
                                         QStringLiteral("Search by:"), cmbSearch));
    criteria->addWidget(cmbSearch);
    criteria->addWidget(txtSearch, 1);
    criteria->addWidget(cmdSearch);
    // The list's parts come first from the base: the keyboard still goes in reading order.
    setKeyboardOrder({cmbSearch, txtSearch, cmdSearch, grdSelect});

    grdTable = grdSelect;
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // The text colour shows whether a row is ticked, so the selected row has to keep its own.
    grdTable->setSelectionKeepsForeColor(true);

    // Guidance and the legend of the tick pictures.
    static const char *const messages[] = {"Click on the Grid to select an item.",
                                           "Selected Item",
                                           "Unselected Item",
                                           "LEGEND:",
                                           "Guideline:",
                                           "Click on the header/column to sort the list"};
    auto *guide = makeFrame(this, QStringLiteral("fraGuide"), QFrame::StyledPanel);
    // The indexes matter below: 3 and 4 are the two bold headings, 1 and 2 are the captions beside
    // the pictures imgLegend 0 and 2.
    for (int i = 0; i < 6; ++i)
        lblMessage.add(i, makeLabel(guide, QString(), QString::fromLatin1(messages[i])));
    for (const int i : {3, 4}) {
        QFont bold = lblMessage[i]->font();
        bold.setBold(true);
        lblMessage[i]->setFont(bold);
    }
    const int picture = twipsToPx(240, this);
    imgLegend.add(0, makeLabel(guide, QString()))->setPixmap(m_ticked.pixmap(picture, picture));
    imgLegend.add(2, makeLabel(guide, QString()))->setPixmap(m_unticked.pixmap(picture, picture));
    auto *guideLayout = new QGridLayout(guide);
    guideLayout->addWidget(lblMessage[4], 0, 0, 1, 2);
    guideLayout->addWidget(lblMessage[0], 1, 0, 1, 2);
    guideLayout->addWidget(lblMessage[5], 2, 0, 1, 2);
    guideLayout->addWidget(lblMessage[3], 0, 2, 1, 2);
    guideLayout->addWidget(imgLegend[0], 1, 2);
    guideLayout->addWidget(lblMessage[1], 1, 3);
    guideLayout->addWidget(imgLegend[2], 2, 2);
    guideLayout->addWidget(lblMessage[2], 2, 3);
    guideLayout->setColumnMinimumWidth(1, twipsToPx(300, this));
    guideLayout->setColumnStretch(3, 1);

    Frame3 = makeGroup(this, QStringLiteral("Frame3"), QStringLiteral("Selected Request"));
    txtRefnum = makeReadOnlyBox(Frame3, QStringLiteral("txtRefnum"));
    txtAccession = makeReadOnlyBox(Frame3, QStringLiteral("txtAccession"));
    auto *selected = new QFormLayout(Frame3);
    selected->addRow(makeCaptionLabel(Frame3, QStringLiteral("lblRefnum"),
                                      QStringLiteral("Reference:"), txtRefnum),
                     txtRefnum);
    selected->addRow(makeCaptionLabel(Frame3, QStringLiteral("lblAccession"),
                                      QStringLiteral("Request/Accession:"), txtAccession),
                     txtAccession);

    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdSelect->setIcon(themeIcon(QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton));
    cmdClose->setIcon(themeIcon(QStringLiteral("dialog-close"), QStyle::SP_DialogCloseButton));
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {cmdSelect, cmdClose}) {
        // Enter belongs to the search box; Escape presses Close.
        b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPx(1400, this));
        buttons->addWidget(b);
    }
    cmdSearch->setAutoDefault(false);
    buttons->addStretch();

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(guide, 3);
    bottom->addWidget(Frame3, 2);
    bottom->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addLayout(criteria);
    layout->addWidget(grdTable, 1);
    layout->addLayout(bottom);
    setFixedSize(twipsToPx(12840, this), twipsToPx(8880, this));

    onKeyPress(txtSearch, [](int &key) { key = UpperCaseKey(key); });
    // Installed again, so Enter and Down are seen ahead of the upper-casing.
    txtSearch->installEventFilter(this);
    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmSearchRequest::cmdSearch_Click);
    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmSearchRequest::cmdSelect_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmSearchRequest::cmdClose_Click);
    // The sort runs on the release over the heading and leaves the heading row current, so
    // the Click that follows it ticks nothing.
    connectHandler(grdTable, &FlexGrid::MouseUp, this, [this] {
        if (grdTable->MouseRow() == 0)
            SortGridColumn(grdTable->MouseCol(), grdTable);
    });
    connect(grdTable, &FlexGrid::Click, this, &frmSearchRequest::grdTable_Click);
    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmSearchRequest::optDepartment_Click);
}

// The reset comes before Form_Load, which may already choose a section and so set m_sectionChosen
// again. m_strRevenueId is not cleared here, so sectionChosen() is what tells whether it belongs
// to this opening.
int frmSearchRequest::exec()
{
    // What an earlier opening picked never answers this one.
    m_valid = false;
    m_resultCode.clear();
    m_requestNumbers.clear();
    m_chargeSlip.clear();
    m_sectionChosen = false;
    Form_Load();
    // Centres the window on the part of the screen left free by panels. With 1920 by 1080
    // available the centre is (959, 539); an 800 by 600 window has its own centre at (399, 299),
    // which puts its corner at (560, 240).
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    return QDialog::exec();
}

void frmSearchRequest::Form_Load()
{
    const Session &s = session();
    // Colours: the user's scheme, or the style's own when the section does not follow one.
    QList<QWidget *> banded{txtAccession, txtRefnum};
    for (int i = 1; i <= kSectionButtons; ++i)
        banded << optDepartment[i];
    // The palettes are cleared at each opening, because the object is reused and a scheme may have
    // been switched off since.
    for (QWidget *w : banded)
        w->setPalette(QPalette());
    Shape2->setPalette(QPalette());
    Label6->setPalette(QPalette());
    if (s.SetupColorScheme) {
        // A colour the user never stored is the swatch of frmColorScheme (lblBandColor,
        // lblOther), which ReadColorScheme gives.
        const ColorScheme scheme = ReadColorScheme();
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        setColor(Shape2, QPalette::WindowText, scheme.BandColor);
        // The buttons lie on the band, so its colour is their back colour; their captions keep
        // the usual text colour rather than the band's border colour.
        for (int i = 1; i <= kSectionButtons; ++i) {
            setColor(optDepartment[i], QPalette::Window, scheme.BandColor);
            setColor(optDepartment[i], QPalette::WindowText,
                     QApplication::palette().color(QPalette::WindowText));
        }
        setColor(txtAccession, QPalette::Base, scheme.BandColor);
        setColor(txtRefnum, QPalette::Base, scheme.BandColor);
        setColor(Label6, QPalette::WindowText, scheme.OtherColor);
    }

    // LoadRequestList sends the combo's index plus one, so the order of these items is the search
    // mode: Last Name is 1, ChargeSlip # is 2.
    cmbSearch->clear();
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("ChargeSlip #")});
    cmbSearch->setCurrentIndex(0);
    showTitle();
    // Criteria that look like a charge slip switch the search to mode 2 below; more than three
    // characters are needed so that the length given to mid, the size less 3, is at least 1. The
    // text is only put in the box here: the first search waits for Enter or the Search button.
    txtSearch->setText(m_criteria);
    // A charge slip is a letter, digits and the section's letter.
    if (m_criteria.size() > 3 &&
        compat::isNumeric(compat::mid(m_criteria, 3, int(m_criteria.size()) - 3)))
        cmbSearch->setCurrentIndex(1);

    for (const auto &[index, button] : optDepartment) {
        button->setValue(false);
        button->setVisible(false);
    }
    if (s.SetupUnifiedSections) {
        // The count of listed sections bounds the buttons that can be pressed: with three listed,
        // section 2 presses button 2, while section 5 has no button and goes to the else branch.
        const int listed = ShowSectionButtons(optDepartment, kSectionButtons);
        const int current = FindSectionIndex(session().CurrentGType, true);
        if (current >= 1 && current <= listed) {
            optDepartment[current]->setValue(true); // runs its Click
        } else {
            // A current section past the last button has none; the list still searches it, so
            // that is the section of a pick.
            m_strRevenueId = session().CurrentRevenueID;
            m_sectionChosen = true;
        }
    }

    emptySelectedRequest();
    grdTable->Clear();
    grdTable->setRows(1);
    InitRequestGrid();
    cmdSelect->setEnabled(false);
}

void frmSearchRequest::showTitle()
{
    Label6->setText(session().SectionForm + QStringLiteral("   ") + m_formTitle);
    setWindowTitle(Label6->text().trimmed());
}

// Sets the columns back to kLayout and leaves the data rows alone, so it serves both the empty
// grid at opening and a freshly bound one. setCols comes first because the loop writes all eleven
// columns.
void frmSearchRequest::InitRequestGrid()
{
    grdTable->setCols(kColumns);
    grdTable->setFixedCols(1);
    for (int c = 0; c < kColumns; ++c) {
        grdTable->setColWidth(c, kLayout[c].width);
        grdTable->setTextMatrix(0, c, QString::fromLatin1(kLayout[c].heading));
    }
}

void frmSearchRequest::fitCodeColumns()
{
    // The slip and admission numbers are read whole: their columns widen when the font needs
    // more than the usual width.
    const QFontMetrics metrics(grdTable->font());
    for (const int c : {2, 3}) {
        int widest = metrics.horizontalAdvance(grdTable->TextMatrix(0, c));
        for (int r = 1; r < grdTable->Rows(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(grdTable->TextMatrix(r, c)));
        // Three average characters are added as margin. The comparison is in twips: a need of 1300
        // widens a column of 1000, a need of 900 leaves it. No column shrinks here, as
        // InitRequestGrid has just set the usual width.
        const int twips = pxToTwips(widest + 3 * metrics.averageCharWidth(), grdTable);
        if (twips > kLayout[c].width)
            grdTable->setColWidth(c, twips);
    }
}

bool frmSearchRequest::isTicked(int row) const
{
    return grdTable->TextMatrix(row, kFlagColumn) == kTicked;
}

// Flag, picture and text colour are set together so that they agree; isTicked reads only the flag.
// The picture is 280 - 40 = 240 twips high, which leaves a margin within the 280-twip row.
void frmSearchRequest::setTick(int row, bool ticked)
{
    const int picture = twipsToPx(kRowHeight - 40, grdTable);
    grdTable->setTextMatrix(row, kFlagColumn, ticked ? kTicked : kNotTicked);
    grdTable->setCellPicture(row, 0, (ticked ? m_ticked : m_unticked).pixmap(picture, picture), 4);
    for (int c = 1; c < kColumns; ++c)
        grdTable->setCellForeColor(row, c, ticked ? QColor(Qt::black) : kNotTickedText);
}

// Runs the search and refills the grid with nothing ticked. With unified sections the call goes to
// m_sp with the mode, the session's current section and the text; otherwise "@A" and "@B" of
// m_query take the mode and the text. An empty text is accepted here; the blank check belongs to
// cmdSearch_Click.
void frmSearchRequest::LoadRequestList()
{
    const Session &s = session();
    const QString mode = QString::number(cmbSearch->currentIndex() + 1);
    const QString text = txtSearch->text();
    // Kept until the block ends, so that the wait cursor is gone and the grid is drawing again
    // before the message opens.
    std::optional<db::DbError> failure;
    {
        WaitCursor wait(this, true);
        grdTable->setRedraw(false);
        grdTable->Clear();
        grdTable->setRows(1);
        try {
            const db::RecordSet rs =
                s.SetupUnifiedSections
                    ? s.connection().call(m_sp.trimmed(), {mode, s.CurrentRevenueID, text})
                    : s.connection().call(m_query.procedure,
                                          m_query.valuesFilled({{QStringLiteral("@A"), mode},
                                                                {QStringLiteral("@B"), text}}));
            if (rs.recordCount() > 0)
                grdTable->bind(rs);
        } catch (const db::DbError &e) {
            failure = e;
        }
        // The order counts: the columns go back to the fixed layout, then the code columns are
        // fitted to the bound text. The layout also provides column 10, which setTick writes.
        InitRequestGrid();
        fitCodeColumns();
        cmdSelect->setEnabled(grdTable->Rows() > 1);
        for (int r = 1; r < grdTable->Rows(); ++r) {
            grdTable->setRowHeight(r, kRowHeight);
            setTick(r, false);
        }
        grdTable->setRedraw(true);
    }
    // The list stays empty and the dialog usable, for another search or Close.
    if (failure)
        ShowReadFailure(*failure, QStringLiteral("list"));
}

void frmSearchRequest::searchAndEmpty()
{
    LoadRequestList();
    emptySelectedRequest();
}

void frmSearchRequest::cmdSearch_Click()
{
    if (compat::trim(txtSearch->text()).isEmpty()) {
        MsgBox(QStringLiteral("Invalid Search"), vbOKOnly, appTitle());
        return;
    }
    searchAndEmpty();
}

void frmSearchRequest::emptySelectedRequest()
{
    txtRefnum->clear();
    txtAccession->clear();
}

// Toggles the clicked row's tick if its slip matches the one in the boxes. Say rows 1 and 2 have
// slip A100 and row 3 has B200. Clicking row 1 finds no tick, fills the boxes from row 1 and ticks
// it. Clicking row 2 rebuilds the boxes from row 1, matches A100, moves txtAccession to row 2's
// number and ticks it. Clicking row 3 leaves the boxes at A100, shows the message and ticks
// nothing.
void frmSearchRequest::grdTable_Click()
{
    const int row = grdTable->Row();
    if (row < 1 || row >= grdTable->Rows())
        return;
    // The boxes follow the ticks: the lowest ticked row, or nothing.
    int lastTicked = 0;
    for (int r = 1; r < grdTable->Rows(); ++r)
        if (isTicked(r))
            lastTicked = r;
    txtRefnum->setText(lastTicked ? grdTable->TextMatrix(lastTicked, 2) : QString());
    txtAccession->setText(lastTicked ? grdTable->TextMatrix(lastTicked, 1) : QString());
    const QString slip = grdTable->TextMatrix(row, 2);
    if ((txtRefnum->text().isEmpty() && txtAccession->text().isEmpty()) ||
        txtRefnum->text() == slip) {
        txtRefnum->setText(slip);
        txtAccession->setText(grdTable->TextMatrix(row, 1));
    }
    if (compat::trim(slip) != txtRefnum->text()) {
        MsgBox(QStringLiteral("Cannot Process with different Chargeslip Number."), vbInformation,
               appTitle());
        return;
    }
    grdTable->setRedraw(false);
    setTick(row, !isTicked(row));
    grdTable->setRedraw(true);
}

// The result comes from two places: m_resultCode is the number in txtAccession, while
// m_requestNumbers joins column 1 of the ticked rows in grid order, for example "501|502". Each
// refusal returns before the result fields are written, so they stay as exec cleared them.
void frmSearchRequest::cmdSelect_Click()
{
    if (grdTable->Row() < 1)
        return;
    QStringList ticked;
    for (int r = 1; r < grdTable->Rows(); ++r)
        if (isTicked(r))
            ticked << grdTable->TextMatrix(r, 1);
    const QString code = txtAccession->text();
    if (code.isEmpty()) {
        MsgBox(QStringLiteral("There was a problem loading Item/Exam RequestNumber."),
               vbInformation, appTitle());
        txtSearch->setFocus();
        return;
    }
    const QString slip = txtRefnum->text();
    // The paid check applies only to cancelling; outside cancel mode a paid slip can be picked.
    if (m_cancelMode && isPaidSlip(slip)) {
        refusePaidSlip();
        return;
    }
    // Only a pick the dialog accepts becomes its answer.
    m_resultCode = code;
    m_requestNumbers = ticked.join(QLatin1Char('|'));
    m_chargeSlip = slip;
    m_valid = true;
    emptySelectedRequest();
    accept();
}

void frmSearchRequest::cmdClose_Click()
{
    reject();
}

// The other result fields need no clearing here: exec emptied them, and only cmdSelect_Click fills
// them, just before it accepts.
void frmSearchRequest::reject()
{
    // Close, Escape and the close box alike.
    m_valid = false;
    emptySelectedRequest();
    QDialog::reject();
}

// SetCurrentRevenue has to run first: the title and m_strRevenueId are both read from the session
// afterwards. LoadRequestList also takes the section from the session, so the next search uses the
// new one.
void frmSearchRequest::optDepartment_Click(int index)
{
    if (!optDepartment[index]->value())
        return;
    SetCurrentRevenue(optDepartment.tag(index));
    showTitle();
    m_strRevenueId = session().CurrentRevenueID;
    m_sectionChosen = true;
}

bool frmSearchRequest::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtSearch && event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                // Returning true ends the key's handling here, so neither the line edit nor the
                // dialog acts on Enter.
                if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                    // Enter searches whatever is in the box, the empty text too.
                    searchAndEmpty();
                    return true;
                }
            }
            // The selection is queued because a mouse click gives focus before the press is
            // handled, and the press would then place the cursor and undo the selection.
            if (watched == txtSearch && event->type() == QEvent::FocusIn)
                QMetaObject::invokeMethod(txtSearch, &QLineEdit::selectAll, Qt::QueuedConnection);
            return PickListDialog::eventFilter(watched, event);
        },
        false);
}

void frmSearchRequest::showEvent(QShowEvent *event)
{
    RunHandler([&] {
        QDialog::showEvent(event);
        if (txtSearch->isVisible())
            txtSearch->setFocus();
    });
}

} // namespace ris
