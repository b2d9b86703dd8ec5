/*
 * Lists paid cash items for a typed search text and passes the whole official receipt of the
 * chosen row to the assessment window. exec runs Form_Load before each showing, but nothing is
 * read from the database until a search is made. The search fills the grid, and Process reads the
 * receipt number, item IDs and patient name back out of it, so the result's column order must keep
 * matching the Column values. Closing the window ends in done, whichever way it is closed.
 */
#include "cashiering/frmcashcommunication.h"

#include "cashiering/frmassess.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ris {

namespace {

void log(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

PickListLook paidListLook()
{
    PickListLook look;
    look.heading = QStringLiteral("Paid Cash Assessment");
    look.headingGrowth = 4;
    look.searchFrameName = QStringLiteral("fraSearch");
    look.searchCaption = QStringLiteral("Search Patient");
    // The base's search button is left out because the constructor adds its own cmdSearch to the
    // search frame.
    look.searchButton = false;
    look.downToList = false;
    look.listFrameName = QStringLiteral("fraListing");
    look.listCaption = QStringLiteral("Listing");
    look.gridName = QStringLiteral("grdListing");
    look.count = false;
    look.modal = false;
    return look;
}

} // namespace

frmCashCommunication::frmCashCommunication() : PickListDialog(paidListLook())
{
    setObjectName(QStringLiteral("frmCashCommunication"));
    setWindowTitle(QStringLiteral("Paid Assessment"));

    Shape2->setFrameShape(QFrame::StyledPanel);
    txtSearch->setMinimumWidth(twipsToPx(4000, this));
    cmdSearch = makeButton(searchFrame(), QStringLiteral("cmdSearch"), QStringLiteral("..."));
    cmdSearch->setIcon(themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView));
    cmdSearch->setToolTip(QStringLiteral("Search"));
    addToSearch(cmdSearch);

    // The base's list under a second name: both pointers lead to one widget, so these settings
    // hold for grdSelect too.
    grdListing = grdSelect;
    grdListing->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdListing->setFixedCols(1);
    grdListing->setFixedRows(1);
    // One row means the titles alone, which cmdProcess_Click takes as an empty list.
    grdListing->setRows(1);

    cmdProcess = makeButton(this, QStringLiteral("cmdProcess"), QStringLiteral("&Process"));
    cmdProcess->setIcon(themeIcon(QStringLiteral("go-next"), QStyle::SP_ArrowForward));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    // QDialog makes its push buttons auto-default unless told otherwise, and Enter would then
    // press one of them.
    for (QPushButton *b : {cmdSearch, cmdProcess, cmdClose})
        b->setAutoDefault(false);
    addButtons({cmdProcess, cmdClose});
    resize(1100, 560);

    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmCashCommunication::cmdSearch_Click);
    connectHandler(cmdProcess, &QPushButton::clicked, this,
                   &frmCashCommunication::cmdProcess_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmCashCommunication::cmdClose_Click);
    connectHandler(grdListing, &FlexGrid::DblClick, this, &frmCashCommunication::cmdProcess_Click);
    txtSearch->installEventFilter(this);
}

bool frmCashCommunication::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtSearch && event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                    cmdSearch_Click();
                    // Swallows the key, so Enter does nothing beyond the search.
                    return true;
                }
            }
            return PickListDialog::eventFilter(watched, event);
        },
        false);
}

int frmCashCommunication::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Runs no search, so the grid shows what it held before until the clerk searches.
void frmCashCommunication::Form_Load()
{
    applyHeadingScheme(this, Shape2, session().SetupColorScheme);
    log(QStringLiteral("Open Cash Communication Form;"));
    m_loaded = true;
}

// The text goes to the procedure as typed, untrimmed. The call comes before Clear, so a failed
// read shows its message and leaves the former rows in place.
void frmCashCommunication::cmdSearch_Click()
{
    const Session &s = session();
    try {
        // The listing runs on the log-in's one connection, like every other statement.
        const db::RecordSet found = s.connection().call(
            QStringLiteral("spGlobal_CashCommunication"), {s.CurrentRevenueID, txtSearch->text()});
        // A search that finds nothing leaves the listing and its widths as they were.
        if (found.recordCount() == 0)
            return;
        grdListing->Clear();
        // The binding gives every column its default width: the listing's own come after it.
        grdListing->bind(found);
        // Pairs of column and width. Column 2, the patient, is not among them and keeps the width
        // the binding gave it; columns 7 to 9 get a width of 0.
        const int widths[][2] = {{0, 80}, {1, 3000}, {3, 2500}, {4, 500},   {5, 2000}, {6, 1000},
                                 {7, 0},  {8, 0},    {9, 0},    {10, 2000}, {11, 1000}};
        for (const auto &[col, width] : widths)
            grdListing->setColWidth(col, width);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("cash listing"),
                        QStringLiteral("Diagnostic Imaging System"));
    }
}

QString frmCashCommunication::ItemIDsOf(const QString &orNumber) const
{
    QString ids;
    // Starts at 1 because row 0 holds the titles. With rows (1001, 55), (1002, 56) and (1001, 60),
    // the number 1001 gives "|55|60"; a number not listed gives an empty string, and an item
    // listed twice appears twice.
    for (int row = 1; row < grdListing->Rows(); ++row)
        if (compat::trim(grdListing->TextMatrix(row, colORNumber)) == orNumber)
            ids += QLatin1Char('|') + compat::trim(grdListing->TextMatrix(row, colItemID));
    return ids;
}

void frmCashCommunication::cmdProcess_Click()
{
    const int row = grdListing->Row();
    // Row 0 is the title row, so a double-click with nothing listed ends here.
    if (row < 1 || row >= grdListing->Rows())
        return;
    m_OrNumber = compat::trim(grdListing->TextMatrix(row, colORNumber));
    // The log-in is asked for only when the setup wants it; a refusal leaves before the assessment
    // window is touched.
    if (session().SetupLoginID && !VerifyUserLogin())
        return;
    log(QStringLiteral("Click Process; "));
    // 4, 5.
    frmAssess &w = frmAssess::instance();
    w.setItemID(ItemIDsOf(m_OrNumber));
    w.setPaid(true);
    w.setOrNumber(m_OrNumber);
    // The name comes from the chosen row alone, while the items come from every listed row with
    // the same receipt number.
    w.setSurnameText(compat::trim(grdListing->TextMatrix(row, colPatient)));
    // 6. This list stays open beneath it.
    w.exec();
}

void frmCashCommunication::cmdClose_Click()
{
    log(QStringLiteral("Exit Cash Communication Form;"));
    accept();
}

void frmCashCommunication::done(int result)
{
    // Cleared before logging, so done writes this line once for each Form_Load however often it is
    // called.
    if (m_loaded) {
        m_loaded = false;
        log(QStringLiteral("Exit Cash Communication Form;"));
    }
    QDialog::done(result);
}

} // namespace ris
