// The lines grid of the late-charge entry: its 34 columns and the editor's tables, the cell
// rules, the keys of the entry box, the code-entry dispatcher, the move to the next cell, the
// line amounts and the total, the film counts and the exams' default supplies.

#include "receivables/entry/frmreceivableentry.h"

#include "core/compat.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "entry/entrygrid.h"
#include "entry/entrylines.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <vector>

namespace ris {

namespace {

bool filmEntry()
{
    const Session &s = session();
    return s.SetupFilm && !s.SetupFilmStockCard;
}

} // namespace

bool frmReceivableEntry::ColumnLocked(int col) const
{
    return editor->ColLocked(col);
}

bool frmReceivableEntry::CodeEntryColumn(int col) const
{
    return editor->ColCodeEntry(col);
}

int frmReceivableEntry::ColumnKeyFilter(int col) const
{
    return editor->ColKeyFilter(col);
}

void frmReceivableEntry::InitReceivableLinesGrid()
{
    FlexGrid *g = grdTable;
    GridCellEditor *e = editor;
    g->setRedraw(false);
    g->setRows(2);
    const bool film = filmEntry();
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
    layOutEntryGrid(g, e, ColumnCount, columns);
    for (int col = 0; col < ColumnCount; ++col)
        g->setTextMatrix(1, col, QString());
    for (int col : {colPrice, colQuantity, colAmount})
        g->setColAlignment(col, 7);
    e->setButtonColumn(colFilm);

    // Enter in Price, Quantity or Amount works the line and the total out before the move.
    e->setEnterHandler(colPrice, [this](int row, int, const QString &) {
        if (session().SectionForm != QLatin1String("MRI"))
            grdTable->setTextMatrix(row, colQuantity, QStringLiteral("1"));
        // The price to the cent first, then the quantity.
        const Money price = moneyVal(moneyText(moneyVal(grdTable->TextMatrix(row, colPrice))));
        grdTable->setTextMatrix(
            row, colAmount, moneyText(moneyVal(grdTable->TextMatrix(row, colQuantity)) * price));
        if (grdTable->TextMatrix(row, colDepartment) == session().CurrentRevenueID)
            ComputeLineAmount();
        ComputeReceivableTotal();
        return true;
    });
    e->setEnterHandler(colQuantity, [this](int, int, const QString &) {
        ComputeLineAmount();
        return true;
    });
    e->setEnterHandler(colAmount, [this](int row, int, const QString &) {
        const QString typed = moneyText(moneyVal(grdTable->TextMatrix(row, colAmount)));
        grdTable->setTextMatrix(row, colAmount, typed);
        if (typed == QLatin1String("0.00"))
            grdTable->setTextMatrix(row, colAmount,
                                    moneyText(moneyVal(grdTable->TextMatrix(row, colQuantity)) *
                                              moneyVal(grdTable->TextMatrix(row, colPrice))));
        ComputeReceivableTotal();
        return true;
    });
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
        enterCell();
    } catch (...) {
    }
}

void frmReceivableEntry::enterCell()
{
    FlexGrid *g = grdTable;
    const Session &s = session();
    const int row = g->Row(), col = g->Col();
    if (row < 1 || row >= g->Rows())
        return;
    if (filmEntry() && col == colFilm) {
        if (g->TextMatrix(row, colClassification) == QLatin1String("A")) {
            editor->showEditor();
            return;
        }
        // The move enters the cell it reaches.
        MoveToNextLineCell();
        return;
    }
    if (col == colPrice && g->TextMatrix(row, colCanEdit) == QLatin1String("Y")) {
        MoveToNextLineCell();
        return;
    }
    if (col == colDepartment && compat::trim(g->TextMatrix(row, colDepartment)).isEmpty())
        g->setTextMatrix(row, colDepartment, s.CurrentRevenueID);
    if (!g->isEnabled() || editor->ColLocked(col))
        return;
    editor->showEditor();
    if (s.SetupImagingReason && txtReason->text().isEmpty())
        txtReason->setFocus();
}

void frmReceivableEntry::grdTable_LeaveCell()
{
    editor->hideAll();
    if (grdTable->isEnabled() && grdTable->isVisible())
        grdTable->setFocus();
}

void frmReceivableEntry::txtEntry_GotFocus()
{
    FlexGrid *g = grdTable;
    const int row = g->Row();
    if (g->Col() != colQuantity || !editor->isEditing())
        return;
    if (txtEntry->text().isEmpty())
        txtEntry->setText(QStringLiteral("1"));
    // An exam that takes films has its quantity confirmed at once, as if Enter had been pressed;
    // the key is posted so the focus change ends first.
    if (g->TextMatrix(row, colClassification) == QLatin1String("A"))
        QCoreApplication::postEvent(txtEntry, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                            Qt::NoModifier, QStringLiteral("\r")));
}

void frmReceivableEntry::moveOn()
{
    grdTable_LeaveCell();
    MoveToNextLineCell();
}

void frmReceivableEntry::DispatchLineCode(const QString &text, const QString &department)
{
    Session &s = session();
    FlexGrid *g = grdTable;
    GridCellEditor *e = editor;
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
        const bool l4 = e->ColLocked(colPrice), l5 = e->ColLocked(colQuantity);
        if (department == s.CurrentRevenueID) {
            if (!ValidateReceivableExam(text))
                return;
            const bool f4 = e->ColLocked(colPrice), f5 = e->ColLocked(colQuantity);
            g->setTextMatrix(row, colQuantity, QStringLiteral("1"));
            g->setTextMatrix(row, colAmount,
                             moneyText(moneyVal(g->TextMatrix(row, colQuantity)) *
                                       moneyVal(g->TextMatrix(row, colPrice))));
            moveOn();
            e->setColLocked(colPrice, f4);
            e->setColLocked(colQuantity, f5);
        } else if (isFeeDepartment(department)) {
            if (!FillProfessionalFeeLine(text)) {
                MsgBox(QStringLiteral("Invalid Code."), vbExclamation);
                return;
            }
            e->setColLocked(colAmount, false);
            moveOn();
            e->setColLocked(colPrice, l4);
            e->setColLocked(colQuantity, l5);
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
    FlexGrid *g = grdTable;
    GridCellEditor *e = editor;
    const Session &s = session();
    const int row = g->Row();
    if (g->TextMatrix(row, colCanEdit) == QLatin1String("Y")) {
        for (int col : {colPrice, colQuantity, colAmount})
            e->setColLocked(col, false);
    } else {
        e->setColLocked(colPrice, true);
        e->setColLocked(colQuantity, true);
    }
    if (g->TextMatrix(row, colDepartment) != s.CurrentRevenueID) {
        e->setColLocked(colPrice, false);
        e->setColLocked(colQuantity, false);
    }
    int nextRow = row, nextCol = -1;
    for (int col = g->Col() + 1; col < ColumnCount && nextCol < 0; ++col)
        if (!e->ColLocked(col))
            nextCol = col;
    if (nextCol < 0) {
        for (int col = colDepartment; col < ColumnCount && nextCol < 0; ++col)
            if (!e->ColLocked(col))
                nextCol = col;
        if (row >= g->Rows() - 1)
            g->setRows(g->Rows() + 1);
        nextRow = row + 1;
    }
    e->hideAll();
    g->moveTo(nextRow, nextCol);
    // An exam's default supplies are listed afresh each time its line is left for the next.
    if (s.SetupFilmStockCard && nextCol == colDepartment && nextRow > 1 &&
        g->TextMatrix(nextRow - 1, colDepartment) == s.CurrentRevenueID) {
        ClearExamSupplies(nextRow - 1);
        LoadExamBuildSupplies(g->TextMatrix(nextRow - 1, colCode), s.CurrentRevenueID, nextRow - 1);
    }
}

void frmReceivableEntry::ComputeLineAmount()
{
    FlexGrid *g = grdTable;
    const int row = g->Row();
    g->setTextMatrix(row, colAmount,
                     moneyText(moneyVal(g->TextMatrix(row, colQuantity)) *
                               moneyVal(g->TextMatrix(row, colPrice))));
    ComputeReceivableTotal();
}

void frmReceivableEntry::ComputeReceivableTotal()
{
    Money total;
    for (int r = 1; r < grdTable->Rows(); ++r)
        total += moneyVal(grdTable->TextMatrix(r, colAmount));
    txtTotal->setText(moneyText(total));
}

void frmReceivableEntry::cmdFilm_Click()
{
    enterFilmCounts(grdTable, grdTable->Row(), colFilmFirst);
    moveOn();
}

bool frmReceivableEntry::FillExamRevenueColumns(const QString &code)
{
    return fillRevenueColumns(grdTable, code,
                              {colDepartment, colExam, colLocationID, colInventoryCode});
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
