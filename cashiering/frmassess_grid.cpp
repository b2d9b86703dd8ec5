// The assessment's exam grid: its 29 columns and per-column tables, the move to the next cell
// that takes input, and the entry box over the current cell.

#include "cashiering/frmassess.h"

#include "core/compat.h"
#include "core/failure.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridcelleditor.h"
#include "database/dberror.h"
#include "dialogs/clsloadexam.h"
#include "entry/entrygrid.h"
#include "entry/entrylines.h"

#include <QLineEdit>
#include <vector>

namespace ris {

namespace {

bool filmColumnOpen()
{
    const Session &s = session();
    return s.SetupFilm && !s.SetupFilmStockCard;
}

// The assessment's columns; those not listed (13 to 19, the film counts) are hidden and locked.
// Widths in twips; the film and reader columns follow the settings.
std::vector<EntryGridColumn> assessColumns()
{
    const bool film = filmColumnOpen();
    const bool reader = session().OptionEnableRadioPF;
    using C = frmAssess;
    return {
        {0, "", 200, true, false, gridKeyNone},
        {C::colDepartment, "Department", 1000, false, true, gridKeyUpperCase},
        {C::colCode, "Code", 1000, false, true, gridKeyUpperCase},
        {C::colParticular, "Particular", 4000, true, false, gridKeyNone},
        {C::colPrice, "Price", 1000, true, false, gridKeyNone},
        {C::colQuantity, "Quantity", 1000, false, false, gridKeySignedNumber},
        {C::colAmount, "Amount", 1000, true, false, gridKeyNone},
        {C::colRegularPrice, "Regular Price", 0, true, false, gridKeyNone},
        {C::colPortablePrice, "Portable Price", 0, true, false, gridKeyNone},
        {C::colClassification, "Classification", 0, true, false, gridKeyNone},
        {C::colFixedPrice, "FixedPrice", 0, true, false, gridKeyNone},
        {C::colLocation, "FixedPrice", 0, true, false, gridKeyNone},
        {C::colFilm, "", film ? 500 : 0, !film, false, gridKeyNone},
        {C::colHighestLimit, "Highest Mark-up Limit", 0, true, false, gridKeyNone},
        {C::colBeyondHours, "Beyond Regular Hrs Mark-up", 0, true, false, gridKeyNone},
        {C::colCompanyMarkUp, "Company Mark-up", 0, true, false, gridKeyNone},
        {C::colStatMarkUp, "Stat Mark-up", 0, true, false, gridKeyNone},
        {C::colERPatient, "ER Patient", 0, true, false, gridKeyNone},
        {C::colHoliday, "Holiday", 0, true, false, gridKeyNone},
        {C::colReaderID, "ReaderID", reader ? 1000 : 0, !reader, reader, gridKeyNone},
        {C::colReader, "Reader", reader ? 3500 : 0, true, false, gridKeyNone},
        {C::colReaderFee, "Reader's Fee", reader ? 1000 : 0, !reader, false, gridKeyNone},
    };
}

} // namespace

bool frmAssess::LockedColumns(int col) const
{
    return editor->ColLocked(col);
}

void frmAssess::setLockedColumns(int col, bool locked)
{
    editor->setColLocked(col, locked);
}

bool frmAssess::LookupColumns(int col) const
{
    return editor->ColCodeEntry(col);
}

int frmAssess::ColumnKeyFilter(int col) const
{
    return editor->ColKeyFilter(col);
}

void frmAssess::InitAssessGrid()
{
    FlexGrid *g = grdTable;
    g->setRedraw(false);
    const std::vector<EntryGridColumn> columns = assessColumns();
    layOutEntryGrid(g, editor, ColumnCount, columns);
    g->setRows(2);
    for (int col : {colPrice, colQuantity, colAmount, colReaderFee})
        g->setColAlignment(col, 7);
    editor->setButtonColumn(colFilm);
    g->setRedraw(true);
}

void frmAssess::moveStep()
{
    FlexGrid *g = grdTable;
    const int row = g->Row(), col = g->Col();
    grdTable_LeaveCell();
    MoveToNextCell();
    // The grid enters a new cell by itself; staying on the same one enters it again here.
    if (g->Row() == row && g->Col() == col)
        grdTable_EnterCell();
}

void frmAssess::MoveToNextCell()
{
    FlexGrid *g = grdTable;
    const Session &s = session();
    const int row = g->Row();
    const QString department = g->TextMatrix(row, colDepartment);
    // 1, 2: a supply's price is typed, and so are a fee line's price and quantity, whose
    // amount follows from them.
    editor->setColLocked(colPrice, department != QLatin1String("C2"));
    if (isFeeDepartment(department)) {
        editor->setColLocked(colPrice, false);
        editor->setColLocked(colQuantity, false);
        editor->setColLocked(colAmount, true);
    }
    // 3, 4.
    auto firstOpen = [this](int from) {
        for (int col = from; col < ColumnCount; ++col)
            if (!editor->ColLocked(col))
                return col;
        return 0;
    };
    int nextRow = row;
    int nextCol = firstOpen(g->Col() + 1);
    if (nextCol == 0) {
        nextCol = firstOpen(colDepartment);
        if (row >= g->Rows() - 1)
            g->setRows(g->Rows() + 1);
        nextRow = row + 1;
    }
    editor->hideAll();
    g->moveTo(nextRow, nextCol);
    if (s.SetupFilmStockCard && g->Col() == colDepartment && g->Row() >= 2 &&
        g->TextMatrix(g->Row() - 1, colDepartment) == s.CurrentRevenueID)
        LoadDefaultFilm();
}

void frmAssess::grdTable_EnterCell()
{
    FlexGrid *g = grdTable;
    const int row = g->Row(), col = g->Col();
    if (row < 1 || row >= g->Rows() || col < 1)
        return;
    // No event loop runs inside a cell handler: the grid repaints once the handler returns,
    // and no click or key can come in while a line is being filled.
    if (filmColumnOpen() && col == colFilm) {
        if (g->TextMatrix(row, colClassification) == QLatin1String("A"))
            editor->showEditor();
        return;
    }
    const Session &s = session();
    if (compat::trim(g->TextMatrix(row, colDepartment)).isEmpty())
        g->setTextMatrix(row, colDepartment, s.CurrentRevenueID);
    if (!editor->ColLocked(col)) {
        editor->showEditor();
        return;
    }
    // The price of an exam whose rate is not fixed may be typed.
    if (col == colPrice) {
        bool fixedRate = true;
        try {
            fixedRate = ExamLoader().ISExamFixRate(s.CurrentRevenueID, g->TextMatrix(row, colCode));
        } catch (const db::DbError &e) {
            ShowReadFailure(e, QStringLiteral("exam's rate"));
        }
        if (!fixedRate)
            editor->showEditor(true);
    }
}

void frmAssess::grdTable_LeaveCell()
{
    editor->hideAll();
}

void frmAssess::txtEntry_GotFocus()
{
    // A move made by these rules enters the next cell, whose editor takes the focus again:
    // that cell's rules run after these have finished, never inside them.
    if (m_inGotFocus) {
        m_gotFocusAgain = true;
        return;
    }
    m_inGotFocus = true;
    do {
        m_gotFocusAgain = false;
        gotFocusRules();
    } while (m_gotFocusAgain && txtEntry->isVisible());
    m_inGotFocus = false;
}

void frmAssess::gotFocusRules()
{
    FlexGrid *g = grdTable;
    const Session &s = session();
    const int row = g->Row();
    if (row < 1 || row >= g->Rows())
        return;
    const QString department = g->TextMatrix(row, colDepartment);
    switch (g->Col()) {
    case colDepartment:
        if (department.isEmpty())
            g->setTextMatrix(row, colDepartment, s.CurrentRevenueID);
        txtEntry->setText(g->TextMatrix(row, colDepartment));
        if (!s.AppointmentAlert)
            moveStep();
        return;
    case colQuantity:
        if (txtEntry->text().isEmpty())
            txtEntry->setText(QStringLiteral("1"));
        return;
    case colAmount:
        if (g->TextMatrix(row, colFixedPrice) != QLatin1String("Y"))
            moveStep();
        return;
    case colReaderID:
        // The cell reads "0" until a key writes the editor's text back.
        g->setTextMatrix(row, colReaderID, QStringLiteral("0"));
        if (department != s.CurrentRevenueID)
            moveStep();
        return;
    case colReaderFee:
        if (department != s.CurrentRevenueID ||
            g->TextMatrix(row, colReaderID) == QLatin1String("0"))
            moveStep();
        return;
    default:
        return;
    }
}

bool frmAssess::txtEntry_KeyDown(int key, bool editsText)
{
    FlexGrid *g = grdTable;
    const int row = g->Row(), col = g->Col();
    if (row < 1 || row >= g->Rows())
        return true;
    switch (key) {
    case Qt::Key_Up:
        if (row > 1) {
            grdTable_LeaveCell();
            g->setRow(row - 1);
        }
        return false;
    case Qt::Key_Down:
        if (row < g->Rows() - 1) {
            grdTable_LeaveCell();
            g->setRow(row + 1);
        }
        return false;
    default:
        break;
    }
    g->setTextMatrix(row, col, txtEntry->text());
    // A department typed anew starts its line again; the films, marks and reader stay. Enter,
    // Escape and the keys that move the caret change no department.
    if (col == colDepartment && editsText)
        for (int c : {colCode, colParticular, colPrice, colQuantity, colAmount, colRegularPrice,
                      colPortablePrice, colClassification, colLocation})
            g->setTextMatrix(row, c, QString());
    return true;
}

void frmAssess::cmdFilm_Click()
{
    enterFilmCounts(grdTable, grdTable->Row(), colFilm1);
    moveStep();
}

} // namespace ris
