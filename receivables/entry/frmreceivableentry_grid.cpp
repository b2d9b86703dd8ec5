// The lines grid of the late-charge entry: its 34 columns, the exam-line editor with this
// window's columns, options and steps, the code-entry dispatcher, the film counts and the exams'
// default supplies.

#include "receivables/entry/frmreceivableentry.h"

#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "entry/entrygrid.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <vector>

namespace ris {

ExamLineEditor *frmReceivableEntry::makeExamLines(FlexGrid *grid)
{
    ExamLineColumns cols;
    cols.department = colDepartment;
    cols.code = colCode;
    cols.exam = colExam;
    cols.price = colPrice;
    cols.quantity = colQuantity;
    cols.amount = colAmount;
    cols.classification = colClassification;
    cols.film = colFilm;
    cols.canEdit = colCanEdit;
    cols.location = colLocationID;
    cols.inventoryCode = colInventoryCode;
    cols.firstFilmCount = colFilmFirst;
    cols.count = ColumnCount;
    ExamLineOptions o;
    o.noEditorOnDisabledGrid = true;
    o.editablePricePassesOn = true;
    o.quantityOnFocus = ExamLineOptions::QuantityOnFocus::OneWhenEmpty;
    o.focusRulesInQuantityOnly = true;
    o.leaveBeforeMove = true;
    o.enterTakesStep = true;
    o.leaveFocusesGrid = true;
    ExamLineHooks h;
    h.moveLocks = [this](int row) {
        // A line that may be edited opens its price, quantity and amount; so does a line of
        // another department than the current section.
        FlexGrid *g = grdTable;
        if (g->TextMatrix(row, colCanEdit) == QLatin1String("Y")) {
            for (int col : {colPrice, colQuantity, colAmount})
                m_lines->setLocked(col, false);
        } else {
            m_lines->setLocked(colPrice, true);
            m_lines->setLocked(colQuantity, true);
        }
        if (g->TextMatrix(row, colDepartment) != session().CurrentRevenueID) {
            m_lines->setLocked(colPrice, false);
            m_lines->setLocked(colQuantity, false);
        }
    };
    // An exam's default supplies are listed afresh each time its line is left for the next.
    h.lineFinished = [this](int row) {
        ClearExamSupplies(row);
        LoadExamBuildSupplies(grdTable->TextMatrix(row, colCode), session().CurrentRevenueID, row);
    };
    // A line's amount carries the mark-ups of the boxes as they stand, whenever it is worked
    // out, not only when a box changes; the pass ends with the total. Only that line: another
    // line's amount may have been typed.
    h.amountChanged = [this](int row) { InitMarkUps(row); };
    // Enter in Price or Amount works the line and the total out before the move.
    h.priceEntered = [this](int row) {
        if (session().SectionForm != QLatin1String("MRI"))
            grdTable->setTextMatrix(row, colQuantity, QStringLiteral("1"));
        // The price to the cent first, then the quantity.
        const Money price = moneyVal(moneyText(moneyVal(grdTable->TextMatrix(row, colPrice))));
        grdTable->setTextMatrix(
            row, colAmount, moneyText(moneyVal(grdTable->TextMatrix(row, colQuantity)) * price));
        // Every line with a code takes the boxes' mark-ups, a fee or supply line too.
        ComputeLineAmount();
    };
    h.amountEntered = [this](int row) {
        const QString typed = moneyText(moneyVal(grdTable->TextMatrix(row, colAmount)));
        grdTable->setTextMatrix(row, colAmount, typed);
        if (typed == QLatin1String("0.00"))
            grdTable->setTextMatrix(row, colAmount,
                                    moneyText(moneyVal(grdTable->TextMatrix(row, colQuantity)) *
                                              moneyVal(grdTable->TextMatrix(row, colPrice))));
        ComputeReceivableTotal();
    };
    h.editorShown = [this] {
        if (session().SetupImagingReason && txtReason->text().isEmpty())
            txtReason->setFocus();
    };
    // An exam that takes films has its quantity confirmed at once, as if Enter had been pressed;
    // the key is posted so the focus change ends first.
    h.quantityFocused = [this](int row) {
        if (grdTable->TextMatrix(row, colClassification) == QLatin1String("A"))
            QCoreApplication::postEvent(txtEntry,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                      Qt::NoModifier, QStringLiteral("\r")));
    };
    auto *lines = new ExamLineEditor(grid, cols, o, std::move(h));
    lines->setPricing(&m_pricing);
    return lines;
}

bool frmReceivableEntry::ColumnLocked(int col) const
{
    return m_lines->locked(col);
}

bool frmReceivableEntry::CodeEntryColumn(int col) const
{
    return m_lines->lookedUp(col);
}

int frmReceivableEntry::ColumnKeyFilter(int col) const
{
    return m_lines->keyFilter(col);
}

void frmReceivableEntry::InitReceivableLinesGrid()
{
    FlexGrid *g = grdTable;
    g->setRedraw(false);
    g->setRows(2);
    const bool film = ExamLineEditor::filmColumnOpen();
    const std::vector<EntryGridColumn> columns = {
        {0, "", 200, true, false, gridKeyNone},
        {colDepartment, "Department", 1150, false, true, gridKeyUpperCase},
        {colCode, "Code", 1000, false, true, gridKeyUpperCase},
        {colExam, "Exam", 3000, true, false, gridKeyNone},
        {colPrice, "Price", 1000, true, false, gridKeyNumber},
        {colQuantity, "Quantity", 1000, false, false, gridKeyNumber},
        {colAmount, "Amount", 1000, true, false, gridKeyNone},
        {colClassification, "Classifiction", 0, true, false, gridKeyNone},
        {colFilm, "Film?", film ? 500 : 0, !film, false, gridKeyNone},
        {colCanEdit, "Can Edit?", 0, true, false, gridKeyNone},
        {colRegular, "Regular", 0, true, false, gridKeyNone},
        {colPortable, "Portable", 0, true, false, gridKeyNone},
        {colFixedRate, "FixedRate", 0, true, false, gridKeyNone},
        {colLocationID, "LocationID", 0, true, false, gridKeyNone},
        {colInventoryCode, "InventoryCode", 0, true, false, gridKeyNone},
        {colHighestLimit, "Highest Mark-up Limit", 0, true, false, gridKeyNone},
        {colBeyondHours, "Beyond Regular Hrs Mark-up", 0, true, false, gridKeyNone},
        {colCompanyMarkUp, "Company Mark-up", 0, true, false, gridKeyNone},
        {colStatMarkUp, "Stat Mark-up", 0, true, false, gridKeyNone},
        {colERMarkUp, "ER Patient", 0, true, false, gridKeyNone},
        {colHoliday, "Holiday", 0, true, false, gridKeyNone},
    };
    m_lines->setUpColumns(columns);
    for (int col = 0; col < ColumnCount; ++col)
        g->setTextMatrix(1, col, QString());
    g->setRow(1);
    g->setCol(colDepartment);
    g->setRedraw(true);

    m_supplies.setGrid(grdSupplies);
    m_supplies.init();
}

void frmReceivableEntry::grdTable_EnterCell()
{
    // A step of the cell entry that fails is passed over; the entry goes on.
    try {
        m_lines->enterCell();
    } catch (...) {
    }
}

void frmReceivableEntry::grdTable_LeaveCell()
{
    m_lines->leaveCell();
}

void frmReceivableEntry::txtEntry_GotFocus()
{
    m_lines->entryFocused();
}

void frmReceivableEntry::moveOn()
{
    m_lines->step();
}

void frmReceivableEntry::DispatchLineCode(const QString &text, const QString &department)
{
    Session &s = session();
    FlexGrid *g = grdTable;
    ExamLineEditor *e = m_lines;
    const int row = g->Row();
    switch (g->Col()) {
    case colDepartment:
        if (FillExamRevenueColumns(text))
            moveOn();
        return;
    case colCode: {
        SetCurrentRevenue(department);
        LoadRadioSetup(s.CurrentRevenueID);
        if (s.connection()
                .call(QStringLiteral("Radiology..Sp_RadioSetup"),
                      {QStringLiteral("1"), s.CurrentRevenueID})
                .eof()) {
            MsgBox(QStringLiteral("Please contact IT Department for revenue settings.\r\n"
                                  "*Revenue Markups\r\n*Request Settings\r\n"
                                  "*Result security preferences"),
                   vbInformation, QStringLiteral("Diagnostic Imaging System"));
            return;
        }
        const bool l4 = e->locked(colPrice), l5 = e->locked(colQuantity);
        if (department == s.CurrentRevenueID) {
            if (!ValidateReceivableExam(text))
                return;
            const bool f4 = e->locked(colPrice), f5 = e->locked(colQuantity);
            g->setTextMatrix(row, colQuantity, QStringLiteral("1"));
            // The new line's amount with the mark-ups of the boxes as they stand, and the total.
            e->computeRowAmount(row);
            moveOn();
            e->setLocked(colPrice, f4);
            e->setLocked(colQuantity, f5);
        } else if (isFeeDepartment(department)) {
            if (!FillProfessionalFeeLine(text)) {
                MsgBox(QStringLiteral("Invalid Code."), vbExclamation);
                return;
            }
            e->setLocked(colAmount, false);
            moveOn();
            e->setLocked(colPrice, l4);
            e->setLocked(colQuantity, l5);
        } else {
            const QString location = g->TextMatrix(row, colLocationID);
            if (location.isEmpty())
                return;
            if (PickReceivableSupply(text, location))
                moveOn();
        }
        return;
    }
    default:
        return;
    }
}

void frmReceivableEntry::MoveToNextLineCell()
{
    m_lines->moveNext();
}

void frmReceivableEntry::ComputeLineAmount()
{
    // The amount, then the total.
    m_lines->computeRowAmount(grdTable->Row());
}

void frmReceivableEntry::ComputeReceivableTotal()
{
    // Every line's amount, whatever it holds.
    m_lines->showTotal();
}

void frmReceivableEntry::cmdFilm_Click()
{
    enterFilmCounts(grdTable, grdTable->Row(), colFilmFirst);
    moveOn();
}

bool frmReceivableEntry::FillExamRevenueColumns(const QString &code)
{
    return m_lines->fillRevenueColumns(code);
}

void frmReceivableEntry::LoadExamBuildSupplies(const QString &examCode, const QString &revenueID,
                                               int line)
{
    m_supplies.load(examCode, revenueID, QString::number(line));
}

void frmReceivableEntry::ClearExamSupplies(int line)
{
    m_supplies.clear(QString::number(line));
}

} // namespace ris
