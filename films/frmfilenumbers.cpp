/*
 * Shows the last file number of a section and a list of file numbers in a read-only grid.
 * Form_Load reads the last number, fills the display choices and starts on the first of them. The
 * choice's index decides whether the list loads at once or waits for a search text and Enter. Both
 * ways end in LoadFileNumberList, which sends the group type, the index and the text to one stored
 * procedure.
 */
#include "films/frmfilenumbers.h"

#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "films/filmwindowparts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {
// Grid column widths by position, starting with the narrow fixed column 0.
constexpr int kWidths[] = {200, 1500, 1500, 5500};
}

frmFileNumbers::frmFileNumbers()
{
    setObjectName(QStringLiteral("frmFileNumbers"));
    setWindowTitle(QStringLiteral("File Numbers Used"));
    setModal(true);

    Shape2 =
        makeTitleBand(this, Label1, QStringLiteral("File Numbers Used"), QStringLiteral("Label1"));
    Shape2->setAutoFillBackground(true);

    lblLastNumber = makeLabel(this, QStringLiteral("lblLastNumber"));
    lblLastNumber->setFrameShape(QFrame::StyledPanel);
    lblLastNumber->setMinimumWidth(twipsToPx(2000, this));
    lblLastNumber->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmbDisplay = new QComboBox(this);
    cmbDisplay->setObjectName(QStringLiteral("cmbDisplay"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    grdTable = new FlexGrid(this);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    cmdClose = makeCloseButton(this);
    cmdClose->setAutoDefault(false);
    cmdClose->setMinimumWidth(twipsToPx(1200, this));

    auto *top = new QGridLayout;
    top->addWidget(makeLabel(this, QString(), QStringLiteral("Last Number Used:")), 0, 0);
    top->addWidget(lblLastNumber, 0, 1);
    top->addWidget(makeLabel(this, QString(), QStringLiteral("Display Type:")), 1, 0);
    top->addWidget(cmbDisplay, 1, 1);
    top->addWidget(makeLabel(this, QString(), QStringLiteral("Search:")), 1, 2);
    top->addWidget(txtSearch, 1, 3);
    top->setColumnStretch(3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addLayout(top);
    layout->addWidget(grdTable, 1);
    layout->addLayout(buttons);
    resize(twipsToPx(9600, this), twipsToPx(7000, this));

    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // Also fires when code changes the index, which is why Form_Load silences the box while
    // filling it.
    connect(cmbDisplay, &QComboBox::currentIndexChanged, this, &frmFileNumbers::cmbDisplay_Click);
    onKeyPress(txtSearch, [this](int &key) {
        // Enter (13) runs the search and is replaced by 0; other keys go through UpperCaseKey, and
        // typing alone does not read the database.
        if (key == 13) {
            key = 0;
            LoadFileNumberList();
            return;
        }
        key = UpperCaseKey(key);
    });
}

int frmFileNumbers::exec()
{
    // Loads before the modal loop, so the window appears already filled.
    Form_Load();
    return QDialog::exec();
}

void frmFileNumbers::Form_Load()
{
    const Session &s = session();
    // The window keeps its own background; only the band and its title follow the scheme.
    for (QWidget *w : {static_cast<QWidget *>(Shape2), static_cast<QWidget *>(Label1)})
        w->setPalette(QPalette());
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        setColor(Shape2, QPalette::WindowText, scheme.BandColor);
        setColor(Label1, QPalette::WindowText, scheme.OtherColor);
    }
    // Emptied before the read, so a failure or a section without a number shows a blank and not
    // the number from an earlier opening.
    lblLastNumber->clear();
    try {
        const db::RecordSet rs = s.connection().call(
            QStringLiteral("RADIOLOGY..spRadio_LastFileNum"), {s.CurrentRevenueID});
        if (!rs.eof())
            lblLastNumber->setText(rs.text(QStringLiteral("FileNum")));
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("last file number"), appTitle());
    }
    // Clearing, filling and selecting would each signal an index change and load the list again.
    // With the signals blocked, the direct call at the end loads it exactly once.
    const QSignalBlocker quiet(cmbDisplay);
    cmbDisplay->clear();
    // The order is a contract: the index goes to the stored procedure as the display type, and
    // cmbDisplay_Click treats 0 and 1 as the choices without a search.
    cmbDisplay->addItems(
        {QStringLiteral("Recent Issuance"), QStringLiteral("Sorted by File Number"),
         QStringLiteral("Search by File Number"), QStringLiteral("Search by Patient")});
    cmbDisplay->setCurrentIndex(0);
    cmbDisplay_Click(0);
}

void frmFileNumbers::cmbDisplay_Click(int index)
{
    // The first two choices need no search text and load at once. For the other two the grid keeps
    // its rows until Enter is pressed in the search box.
    if (index == 0 || index == 1) {
        txtSearch->setEnabled(false);
        LoadFileNumberList();
        return;
    }
    txtSearch->setEnabled(true);
    if (txtSearch->isVisible())
        txtSearch->setFocus();
}

void frmFileNumbers::LoadFileNumberList()
{
    const Session &s = session();
    WaitCursor wait(this, true);
    try {
        // A combo box with nothing selected reports -1, which is raised to 0, the recent issuance.
        // The search text is sent along whatever the choice.
        const db::RecordSet rs = s.connection().call(
            QStringLiteral("RADIOLOGY..spRadio_ListFileNum"),
            {s.CurrentGType, QString::number(std::max(0, cmbDisplay->currentIndex())),
             txtSearch->text()});
        grdTable->setFixedCols(1);
        grdTable->bind(rs);
        // The normal cursor returns as soon as the rows are in; the failure branch does the same
        // before its message, so no message box opens under a wait cursor.
        wait.restore();
        for (int c = 0; c < int(std::size(kWidths)); ++c)
            grdTable->setColWidth(c, kWidths[c]);
    } catch (const db::DbError &e) {
        wait.restore();
        ShowReadFailure(e, QStringLiteral("list of file numbers"), appTitle());
    }
}

} // namespace ris
