/*
 * Searches the section's standard operating procedures and shows a chosen one in a second dialog
 * that can print it. frmSOP::exec empties the filter and loads the whole list, and each edit of
 * the search box runs Load_SOP again. Select, Enter in the grid or a double click reach
 * cmdSelect_Click, which copies the row into a new frmSOPDetails and runs it modally. The
 * m_closeList flag of the details then decides whether the list closes too: Back returns to the
 * list, while the print button and Close end both.
 */
#include "dialogs/frmsop.h"

#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Without a parent, or with a hidden one, the window is not moved and its position is left to the
// platform.
void centreOn(QWidget *window, const QWidget *over)
{
    if (over && over->isVisible())
        window->move(over->frameGeometry().center() - window->rect().center());
}

PickListLook sopListLook()
{
    PickListLook look;
    look.band = PickListLook::Band::None;
    // Down goes to the list and then to its first row.
    look.downToList = false;
    look.listInFrame = false;
    look.gridName = QStringLiteral("grid1");
    // Set because the constructor builds the window's layout itself, and a Qt widget holds only
    // one layout.
    look.ownLayout = true;
    return look;
}

} // namespace

frmSOP::frmSOP() : PickListDialog(sopListLook())
{
    setObjectName(QStringLiteral("frmSOP"));
    setWindowTitle(QStringLiteral("Search Standard Operating Procedure"));
    setWindowFlags(kFixedDialog);

    auto *search = makeLabel(this, QStringLiteral("lblSearch"), QStringLiteral("Search:"));
    search->setBuddy(txtSearch);
    grid1 = grdSelect;
    grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    auto *top = new QHBoxLayout;
    top->addWidget(search);
    top->addWidget(txtSearch, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid1, 1);
    layout->addLayout(buttons);
    setFixedSize(twipsToPx(8820, this), twipsToPx(6840, this));

    txtSearch->installEventFilter(this);
    // Fires at each change of the text, so every typed character costs a call to the database;
    // Form_Load blocks the signal while it empties the box.
    connect(txtSearch, &QLineEdit::textChanged, this, [this] {
        try {
            Load_SOP();
        } catch (const db::DbError &e) {
            ShowReadFailure(e, QStringLiteral("list"));
        }
    });
    connectHandler(grid1, &FlexGrid::DblClick, this, &frmSOP::cmdSelect_Click);
    connectHandler(grid1, &FlexGrid::KeyPress, this, [this](int &key) {
        // 13 is the character code of Enter. Setting the referenced key to 0 marks it as used
        // before the details open.
        if (key == 13) {
            key = 0;
            cmdSelect_Click();
        }
    });
    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmSOP::cmdSelect_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmSOP::cmdClose_Click);
}

int frmSOP::exec()
{
    Form_Load();
    centreOn(this, parentWidget());
    return QDialog::exec();
}

// InitSOPGrid has to precede Load_SOP, which writes columns 1 to 5 and leaves the grid alone when
// nothing is found: rows from an earlier opening would otherwise still be there.
void frmSOP::Form_Load()
{
    QPalette p = palette();
    if (session().SetupColorScheme)
        p.setColor(QPalette::Window, ReadColorScheme().BackColor);
    setPalette(p);
    InitSOPGrid();
    // Each opening starts from the whole list of the section.
    const QSignalBlocker quiet(txtSearch);
    // With the signals blocked, clearing the box does not run Load_SOP through textChanged, so the
    // list is read once.
    txtSearch->clear();
    try {
        Load_SOP();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list"));
    }
}

// Columns 3 to 5 have width 0 and only carry data: the SOP number, description and department.
// setCols(6) follows the format string, which names just the first three columns.
void frmSOP::InitSOPGrid()
{
    grid1->Clear();
    grid1->setRows(1);
    grid1->setFormatString(QStringLiteral(" |^SOP Title |^SOP Code "));
    grid1->setCols(6);
    static const int widths[] = {0, 6000, 1800, 0, 0, 0};
    for (int c = 0; c < 6; ++c)
        grid1->setColWidth(c, widths[c]);
    grid1->setColAlignment(1, 1); // left, vertically centred
    grid1->setColAlignment(2, 2); // left, at the bottom
    grid1->setCellAlignment(0, 1, 4);
    grid1->setCellAlignment(0, 2, 4);
}

// Reads the list for the current search text. An empty result returns before the grid is touched,
// so the rows already listed stay. A DbError is left to the two callers, which both show it.
void frmSOP::Load_SOP()
{
    const Session &s = session();
    db::RecordSet rs =
        s.connection().call(QStringLiteral("RADIOLOGY..spRadio_LoadSOP"),
                            {s.BaseRevenueID, txtSearch->text(), QStringLiteral("1")});
    const int n = rs.recordCount();
    if (n == 0)
        return;
    static const char *const columns[] = {"SOPTitle", "SOPCode", "QPNumber", "SOPDescription",
                                          "Department"};
    grid1->setRedraw(false);
    // One more than the records, for the heading: three records give four rows and fill rows 1 to
    // 3. Field c goes to column c + 1, so SOPTitle, at 0, lands in column 1. The last setRow
    // leaves the final row current.
    grid1->setRows(n + 1);
    for (int i = 1; i <= n; ++i, rs.moveNext()) {
        for (int c = 0; c < 5; ++c)
            grid1->setTextMatrix(i, c + 1, rs.text(QString::fromLatin1(columns[c])));
        grid1->setRow(i);
    }
    grid1->setRedraw(true);
}

// The hidden columns 3 and 4 supply the number and the description, so no second read is needed.
// The boxes are filled before exec because it blocks until the details close, and CloseList() is
// read after it for the same reason.
void frmSOP::cmdSelect_Click()
{
    const int r = grid1->Row();
    if (r < 1 || r >= grid1->Rows())
        return;
    frmSOPDetails details(this);
    details.txtSOPCode->setText(grid1->TextMatrix(r, 2));
    details.txtSOPNo->setText(grid1->TextMatrix(r, 3));
    details.txtTitle->setText(grid1->TextMatrix(r, 1));
    details.txtDescription->setPlainText(grid1->TextMatrix(r, 4));
    details.exec();
    if (details.CloseList())
        accept();
}

void frmSOP::cmdClose_Click()
{
    reject();
}

// Down moves to the first data row, if there is one, and is used up here, so the line edit and the
// base class do not act on it.
bool frmSOP::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtSearch && event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
                grid1->setFocus();
                if (grid1->Rows() > 1)
                    grid1->moveTo(1, 1);
                return true;
            }
            return PickListDialog::eventFilter(watched, event);
        },
        false);
}

// cmdSelect_Click makes a new object for each pick, so colours and position are set once here
// rather than at each exec.
frmSOPDetails::frmSOPDetails(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSOPDetails"));
    // The window has no caption of its own: its title is the heading of its band.
    setWindowTitle(QStringLiteral("Standard Operating Procedure Details"));
    setWindowFlags(kFixedDialog);
    setModal(true);

    Shape2 = makeLabel(this, QStringLiteral("Shape2"),
                       QStringLiteral("STANDARD OPERATING PROCEDURE DETAILS"));
    // A label does not fill its background by default; the band colour from Form_Load shows only
    // with this on.
    Shape2->setAutoFillBackground(true);
    Shape2->setAlignment(Qt::AlignCenter);
    Shape2->setFrameShape(QFrame::Box);
    Shape2->setMinimumHeight(twipsToPx(500, this));
    QFont band = Shape2->font();
    band.setBold(true);
    band.setPointSize(band.pointSize() + 2);
    Shape2->setFont(band);

    // The read-only boxes take the tooltip colours of the palette, which sets them apart from
    // editable fields.
    auto box = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        QPalette p = edit->palette();
        p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
        edit->setPalette(p);
        return edit;
    };
    txtSOPCode = box("txtSOPCode");
    txtSOPNo = box("txtSOPNo");
    txtTitle = box("txtTitle");
    auto *fields = new QGridLayout;
    const struct {
        const char *name;
        const char *caption;
        QLineEdit *edit;
    } rows[] = {{"lblSOPCode", "  SOP Code:", txtSOPCode},
                {"lblSOPNo", "  SOP Number:", txtSOPNo},
                {"lblTitle", "  Title:", txtTitle}};
    int row = 0;
    for (const auto &r : rows) {
        auto *label = makeLabel(this, QString::fromLatin1(r.name), QString::fromLatin1(r.caption));
        label->setBuddy(r.edit);
        fields->addWidget(label, row, 0);
        fields->addWidget(r.edit, row, 1);
        ++row;
    }

    Frame1 = makeGroup(this, QStringLiteral("Frame1"));
    auto *frame = new QVBoxLayout(Frame1);
    frame->addWidget(
        makeLabel(Frame1, QStringLiteral("lblDescription"), QStringLiteral("  Description:")));
    txtDescription = new QPlainTextEdit(Frame1);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setReadOnly(true);
    frame->addWidget(txtDescription, 1);

    cmdBack = makeButton(this, QStringLiteral("cmdBack"), QStringLiteral("&Back "));
    // The doubled ampersand shows as one; a single one would mark a shortcut key.
    cmdPrint = makeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print && Close"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdBack);
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addLayout(fields);
    layout->addWidget(Frame1, 1);
    layout->addLayout(buttons);
    setFixedSize(twipsToPx(8730, this), twipsToPx(5715, this));

    connectHandler(cmdBack, &QPushButton::clicked, this, &frmSOPDetails::cmdBack_Click);
    connectHandler(cmdPrint, &QPushButton::clicked, this, &frmSOPDetails::cmdPrint_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmSOPDetails::cmdClose_Click);
    Form_Load();
    centreOn(this, parent);
}

void frmSOPDetails::Form_Load()
{
    if (!session().SetupColorScheme)
        return;
    const ColorScheme scheme = ReadColorScheme();
    QPalette p = palette();
    p.setColor(QPalette::Window, scheme.BackColor);
    setPalette(p);
    QPalette b = Shape2->palette();
    b.setColor(QPalette::Window, scheme.BandColor);
    Shape2->setPalette(b);
}

// False keeps frmSOP open, since its cmdSelect_Click accepts only when CloseList() is true.
void frmSOPDetails::cmdBack_Click()
{
    m_closeList = false;
    reject();
}

// The report's SOP is chosen by the code in txtSOPCode, which frmSOP::cmdSelect_Click copied from
// the grid.
void frmSOPDetails::cmdPrint_Click()
{
    const Session &s = session();
    // A missing file is told by the helper; the details close all the same.
    OpenReportWithHeader(ReportsPrefix() + QStringLiteral("SOP.rpt"), QStringLiteral("RADIOLOGY"),
                         {s.BaseRevenueID, txtSOPCode->text(), QStringLiteral("2"),
                          s.InstitutionName, s.InstitutionAddress});
    m_closeList = true;
    accept();
}

void frmSOPDetails::cmdClose_Click()
{
    m_closeList = true;
    accept();
}

} // namespace ris
