/*
 * Shows the paid cash items in a grid and passes one of them to the cash-patient window. Form_Load
 * fills the grid each time exec is called, and a search replaces the rows. A double-click, or
 * Enter in the grid, copies the current row into the cash-patient window, closes this list and
 * only then runs that window. The row is read back by column number, so the result's column order
 * must match the Column values.
 */
#include "cashiering/frmcashlist.h"

#include "cashiering/frmcashpatient.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

void log(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

// Shared by the opening list, which sends no text, and by the search. Database errors are not
// caught here: each caller catches them and shows the message.
db::RecordSet cashList(const QString &text)
{
    const Session &s = session();
    return s.connection().call(QStringLiteral("RADIOLOGY..spRadio_CashList2"),
                               {s.CurrentGType, text});
}

PickListLook cashListLook()
{
    PickListLook look;
    look.band = PickListLook::Band::None;
    look.listInFrame = false;
    look.gridName = QStringLiteral("grdResult");
    // The constructor sets its own QVBoxLayout on the window; Qt refuses a second layout on a
    // widget that already has one.
    look.ownLayout = true;
    look.modal = false;
    return look;
}

} // namespace

frmCashList::frmCashList() : PickListDialog(cashListLook())
{
    setObjectName(QStringLiteral("frmCashList"));
    setWindowTitle(QStringLiteral("List of Cash Patient"));

    txtSearch->setMinimumWidth(twipsToPx(4000, this));
    cmdSearch = makeButton(this, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    cmdSearch->setIcon(themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView));
    cmdSearch->setToolTip(QStringLiteral("Search"));
    auto *search = new QHBoxLayout;
    search->addWidget(
        makeCaptionLabel(this, QStringLiteral("lblSearch"), QStringLiteral("Search"), txtSearch));
    search->addWidget(txtSearch);
    search->addWidget(cmdSearch);
    search->addStretch();
    // The list's parts come first from the base: the keyboard still goes in reading order.
    setKeyboardOrder({txtSearch, cmdSearch, grdSelect});

    // Another name for the base's list, not a second grid.
    grdResult = grdSelect;
    grdResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdResult->setFixedCols(1);
    grdResult->setFixedRows(1);
    showTitles();

    Label3 = makeLabel(this, QStringLiteral("Label3"),
                       QStringLiteral("Double-click on the patient you want to process."));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    auto *foot = new QHBoxLayout;
    foot->addWidget(Label3);
    foot->addStretch();
    // Stops Enter from pressing a button, since QDialog makes push buttons auto-default unless
    // told otherwise.
    for (QPushButton *b : {cmdSearch, cmdClose})
        b->setAutoDefault(false);
    foot->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(grdResult, 1);
    layout->addLayout(foot);
    resize(900, 520);

    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmCashList::cmdSearch_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmCashList::cmdClose_Click);
    connectHandler(grdResult, &FlexGrid::DblClick, this, &frmCashList::grdResult_DblClick);
    onKeyPress(txtSearch, [](int &key) { key = UpperCaseKey(key); });
    // Installed again, so Enter and Down are seen ahead of the upper-casing.
    txtSearch->installEventFilter(this);
    // Lets eventFilter see Enter in the grid and treat it as a double-click.
    grdResult->installEventFilter(this);
}

// Enter, from either the main keys or the keypad, searches from the box and picks from the grid.
// Returning true ends the key there; all else goes on to the base.
bool frmCashList::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
                if (watched == txtSearch && enter) {
                    cmdSearch_Click();
                    return true;
                }
                if (watched == grdResult && enter) {
                    grdResult_DblClick();
                    return true;
                }
            }
            return PickListDialog::eventFilter(watched, event);
        },
        false);
}

void frmCashList::setWidths()
{
    const int widths[] = {200, 1500, 3500, 1000, 3800, 1200};
    // Stops at the grid's own column count, as a bound result may have fewer than six: with four
    // columns only 0 to 3 are set.
    for (int col = 0; col < 6 && col < grdResult->Cols(); ++col)
        grdResult->setColWidth(col, widths[col]);
}

void frmCashList::showTitles()
{
    grdResult->Clear();
    grdResult->setCols(6);
    grdResult->setRows(1);
    const char *titles[] = {"O.R. Number", "Patient Name", "Item ID", "Item Description", "Amount"};
    // Column 0 is the fixed column and has no title, so the titles are shifted by one: column 1
    // takes titles[0], "O.R. Number", and column 5 takes titles[4], "Amount".
    for (int col = 1; col <= 5; ++col)
        grdResult->setTextMatrix(0, col, QString::fromLatin1(titles[col - 1]));
    setWidths();
}

int frmCashList::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmCashList::Form_Load()
{
    const Session &s = session();
    WaitCursor hourglass(this, true);
    if (s.SetupColorScheme)
        setColor(this, QPalette::Window, ReadColorScheme().BackColor);
    log(QStringLiteral("Open Cash List Form;"));
    // Set before the read, so the exit is logged on closing even when the list could not be read.
    m_loaded = true;
    // 3. An empty list keeps the titles.
    try {
        const db::RecordSet list = cashList(QString());
        if (list.recordCount() > 0) {
            grdResult->bind(list);
            // Needed after each bind, which puts the columns back to their default widths.
            setWidths();
        }
    } catch (const db::DbError &e) {
        // The pointer is put back before the message, which waits for the clerk.
        hourglass.restore();
        ShowReadFailure(e, QStringLiteral("cash list"));
    }
}

// Binds whatever comes back without looking at the count, unlike Form_Load, which skips an empty
// result.
void frmCashList::cmdSearch_Click()
{
    try {
        grdResult->bind(cashList(compat::trim(txtSearch->text())));
        setWidths();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("cash list"));
    }
}

void frmCashList::grdResult_DblClick()
{
    const int row = grdResult->Row();
    // Row 0 holds the titles, so nothing is handed over from an empty list.
    if (row < 1 || row >= grdResult->Rows())
        return;
    auto cell = [&](int col) { return grdResult->TextMatrix(row, col); };
    frmCashPatient &w = frmCashPatient::instance();
    // Must be set before exec: the window's Form_Load takes its first search text from this name.
    w.setPatientName(cell(colPatientName));
    w.txtAssessNum->setText(cell(colORNumber));
    w.txtItemID->setText(cell(colItemID));
    w.txtDescription->setText(cell(colDescription));
    w.txtAmount->setText(cell(colAmount));
    done(QDialog::Accepted);
    w.exec();
    // exec returns once the window has closed; dropping the instance then means the next item
    // starts with a new window and none of this item's values.
    frmCashPatient::dropInstance();
}

void frmCashList::cmdClose_Click()
{
    // reject ends in done, which writes the exit line.
    reject();
}

void frmCashList::done(int result)
{
    // The flag limits the exit line to one for each Form_Load, even if done runs again.
    if (m_loaded) {
        m_loaded = false;
        log(QStringLiteral("Exit Cash List Form;"));
    }
    QDialog::done(result);
}

} // namespace ris
