// The assessment's exam grid: its 29 columns and per-column tables, the exam-line editor with
// this window's columns, options and steps, and the keys of the entry box over the current cell.

#include "cashiering/frmassess.h"

#include "core/failure.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/dberror.h"
#include "dialogs/clsloadexam.h"
#include "entry/entrygrid.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"

#include <QLineEdit>
#include <vector>

namespace ris {

namespace {

// The assessment's columns; those not listed (13 to 19, the film counts) are hidden and locked.
// Widths in twips; the film and reader columns follow the settings.
std::vector<EntryGridColumn> assessColumns()
{
    const bool film = ExamLineEditor::filmColumnOpen();
    const bool reader = session().OptionEnableRadioPF;
    using C = frmAssess;
    return {
        {0, "", 200, true, false, gridKeyNone},
        // Wide enough for the heading (and two letters need no more).
        {C::colDepartment, "Department", 1150, false, true, gridKeyUpperCase},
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
        {C::colReaderFee, "Reader's Fee", reader ? 1200 : 0, !reader, false, gridKeyNone},
    };
}

} // namespace

ExamLineEditor *frmAssess::makeExamLines(FlexGrid *grid)
{
    ExamLineColumns cols;
    cols.department = colDepartment;
    cols.code = colCode;
    cols.exam = colParticular;
    cols.price = colPrice;
    cols.quantity = colQuantity;
    cols.amount = colAmount;
    cols.classification = colClassification;
    cols.film = colFilm;
    // "Y" in the fixed-price column is a price that is not fixed: the line may be edited.
    cols.canEdit = colFixedPrice;
    cols.location = colLocation;
    cols.reader = colReaderID;
    cols.readerName = colReader;
    cols.readerFee = colReaderFee;
    cols.firstFilmCount = colFilm1;
    cols.count = ColumnCount;
    // No event loop runs inside a cell handler (no settling before an editor opens): the grid
    // repaints once the handler returns, and no click or key can come in while a line is being
    // filled.
    ExamLineOptions o;
    o.amountText = moneyCellText;
    o.departmentOnEveryCell = true;
    o.quantityOnFocus = ExamLineOptions::QuantityOnFocus::OneWhenEmpty;
    o.amountOnlyWhenEditable = true;
    o.doctorZero = ExamLineOptions::DoctorZero::OnFocus;
    o.leaveBeforeMove = true;
    o.enterAgainWhenStaying = true;
    o.enterTakesStep = true;
    // The same exam of the same department is assessed once.
    o.duplicatePerDepartment = true;
    ExamLineHooks h;
    h.moveLocks = [this](int row) {
        // A supply's price is typed, and so are a fee line's price and quantity, whose amount
        // follows from them.
        const QString department = grdTable->TextMatrix(row, colDepartment);
        m_lines->setLocked(colPrice, department != QLatin1String("C2"));
        if (isFeeDepartment(department)) {
            m_lines->setLocked(colPrice, false);
            m_lines->setLocked(colQuantity, false);
            m_lines->setLocked(colAmount, true);
        }
    };
    h.moved = [this] {
        // The default film of the exam just left goes on the line the cursor came to.
        const Session &s = session();
        FlexGrid *g = grdTable;
        if (s.SetupFilmStockCard && g->Col() == colDepartment && g->Row() >= 2 &&
            g->TextMatrix(g->Row() - 1, colDepartment) == s.CurrentRevenueID)
            LoadDefaultFilm();
    };
    h.amountChanged = [this](int) {
        InitMarkUps();
        ComputeGrossTotal();
    };
    // A typed price is the price of one: the Amount may then be typed.
    h.priceEntered = [this](int row) {
        m_lines->setLocked(colPrice, true);
        m_lines->setLocked(colAmount, false);
        grdTable->setTextMatrix(row, colQuantity, QStringLiteral("1"));
    };
    h.amountEntered = [this](int row) {
        grdTable->setTextMatrix(row, colAmount,
                                moneyCellText(moneyVal(grdTable->TextMatrix(row, colPrice)) *
                                              moneyVal(grdTable->TextMatrix(row, colQuantity))));
        ComputeGrossTotal();
    };
    // The film cell of a line without films keeps the cursor: the button opens on a film exam
    // only.
    h.stayOnFilmCell = [] { return true; };
    h.lockedCellEntered = [this](int row, int col) {
        // The price of an exam whose rate is not fixed may be typed.
        if (col != colPrice)
            return;
        bool fixedRate = true;
        try {
            fixedRate = ExamLoader().ISExamFixRate(session().CurrentRevenueID,
                                                   grdTable->TextMatrix(row, colCode));
        } catch (const db::DbError &e) {
            ShowReadFailure(e, QStringLiteral("exam's rate"));
        }
        if (!fixedRate)
            editor->showEditor(true);
    };
    h.departmentPassesOn = [] { return !session().AppointmentAlert; };
    auto *lines = new ExamLineEditor(grid, cols, o, std::move(h));
    lines->setPricing(&m_pricing);
    return lines;
}

bool frmAssess::LockedColumns(int col) const
{
    return m_lines->locked(col);
}

void frmAssess::setLockedColumns(int col, bool locked)
{
    m_lines->setLocked(col, locked);
}

bool frmAssess::LookupColumns(int col) const
{
    return m_lines->lookedUp(col);
}

int frmAssess::ColumnKeyFilter(int col) const
{
    return m_lines->keyFilter(col);
}

void frmAssess::InitAssessGrid()
{
    FlexGrid *g = grdTable;
    g->setRedraw(false);
    const std::vector<EntryGridColumn> columns = assessColumns();
    m_lines->setUpColumns(columns);
    g->setRows(2);
    g->setRedraw(true);
}

void frmAssess::moveStep()
{
    m_lines->step();
}

void frmAssess::MoveToNextCell()
{
    m_lines->moveNext();
}

void frmAssess::grdTable_EnterCell()
{
    if (grdTable->Col() >= 1)
        m_lines->enterCell();
}

void frmAssess::grdTable_LeaveCell()
{
    m_lines->leaveCell();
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
    if (g->Row() >= 1 && g->Row() < g->Rows())
        m_lines->entryFocused();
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
    if (col == colDepartment && editsText) {
        for (int c : {colCode, colParticular, colPrice, colQuantity, colAmount, colRegularPrice,
                      colPortablePrice, colClassification, colLocation})
            g->setTextMatrix(row, c, QString());
        // The line emptied leaves the total with it.
        ComputeGrossTotal();
    }
    return true;
}

void frmAssess::cmdFilm_Click()
{
    enterFilmCounts(grdTable, grdTable->Row(), colFilm1);
    moveStep();
}

} // namespace ris
