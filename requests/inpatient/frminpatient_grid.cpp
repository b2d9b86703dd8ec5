// The exam grid of the in-patient entry: its columns and per-column tables, the in-cell editors,
// the move step, the duplicate test, the line amount and the revoke of a ward request.

#include "core/compat.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "entry/entrylines.h"
#include "requests/inpatient/frminpatient_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace ris {

namespace {

bool filmColumnOpen()
{
    const Session &s = session();
    return s.SetupFilm && !s.SetupFilmStockCard;
}

// One column of the layout: heading, width in twips (-1: set by a setting below), locked at the
// start, looked up on Enter, key filter.
struct ColumnLayout {
    int col;
    const char *heading;
    int width;
    bool locked;
    bool lookUp;
    int keys;
};

// Columns 0 to 40; those not listed are hidden, locked and plain (7, 12 to 18, 28 to 33).
const ColumnLayout kColumns[] = {
    {0, "", 200, false, false, gridKeyNone},
    {frmInPatient::colDepartment, "Department", 1000, false, true, gridKeyUpperCase},
    {frmInPatient::colCode, "Code", 900, false, true, gridKeyUpperCase},
    {frmInPatient::colExam, "Exam", 3000, true, false, gridKeyNone},
    {frmInPatient::colPrice, "Price", 1000, true, false, gridKeyNumber},
    {frmInPatient::colQuantity, "Quantity", 1000, false, false, gridKeyNumber},
    {frmInPatient::colAmount, "Amount", 1000, true, false, gridKeyNone},
    {frmInPatient::colFilm, "Enter Film", -1, true, false, gridKeyNone},
    {frmInPatient::colCanEdit, "Can Edit?", 0, true, false, gridKeyNone},
    {frmInPatient::colRegular, "Regular Price", 0, true, false, gridKeyNone},
    {frmInPatient::colPortable, "Portable Price", 0, true, false, gridKeyNone},
    {frmInPatient::colFixRate, "FixRate", 0, true, false, gridKeyNone},
    {frmInPatient::colLocation, "Location", 0, true, false, gridKeyNone},
    {frmInPatient::colInventoryCode, "InventoryCode", 0, true, false, gridKeyNone},
    {22, "Highest Mark-up Limit", 0, true, false, gridKeyNone},
    {23, "Beyond Regular Hrs Mark-up", 0, true, false, gridKeyNone},
    {24, "Company Mark-up", 0, true, false, gridKeyNone},
    {25, "Stat Mark-up", 0, true, false, gridKeyNone},
    {26, "ER Patient", 0, true, false, gridKeyNone},
    {27, "Holiday", 0, true, false, gridKeyNone},
    {frmInPatient::colReader, "Reader", -1, true, false, gridKeyNone},
    {frmInPatient::colReaderName, "Reader Name", -1, true, false, gridKeyNone},
    {frmInPatient::colReaderFee, "ReaderFee", -1, true, false, gridKeyNone},
    {frmInPatient::colPF, "PF", -1, true, false, gridKeyNone},
    {frmInPatient::colPFName, "PFName", -1, true, false, gridKeyNone},
    {frmInPatient::colPFFee, "PFFee", -1, true, false, gridKeyNone},
    {frmInPatient::colRoutine, "Routine", 0, true, false, gridKeyNone},
};

} // namespace

bool frmInPatient::ColumnLocked(int col) const
{
    return m_controls && m_controls->editor->ColLocked(col);
}

void frmInPatient::setColumnLocked(int col, bool locked)
{
    controls().editor->setColLocked(col, locked);
}

bool frmInPatient::ColumnLookUp(int col) const
{
    return m_controls && m_controls->editor->ColCodeEntry(col);
}

int frmInPatient::ColumnKeyFilter(int col) const
{
    return m_controls ? m_controls->editor->ColKeyFilter(col) : 0;
}

void frmInPatient::InitInPatientExamGrid()
{
    Controls &c = *m_controls;
    const Session &s = session();
    FlexGrid *g = c.grdTable;
    GridCellEditor *e = c.editor;
    const bool reader = s.SetupItemReader, pf = s.SetupItemPF, film = filmColumnOpen();
    g->setRedraw(false);
    g->setCols(ColumnCount);
    // A heading row and one empty line serve every step of the entry.
    if (g->Rows() < 2)
        g->setRows(2);
    g->setFixedCols(1);
    g->setFixedRows(1);
    e->clearColumnTables();
    for (int col = 1; col < ColumnCount; ++col) {
        g->setTextMatrix(0, col, QString());
        g->setColWidth(col, 0);
        e->setColLocked(col, true);
    }
    for (const ColumnLayout &l : kColumns) {
        const bool readerCol = l.col >= colReader && l.col <= colReaderFee;
        const bool pfCol = l.col >= colPF && l.col <= colPFFee;
        const bool shown = (!readerCol || reader) && (!pfCol || pf);
        int width = l.width;
        if (l.col == colFilm)
            width = film ? 500 : 0;
        else if (readerCol || pfCol)
            width = !shown ? 0 : (l.col == colReaderName || l.col == colPFName ? 2500 : 1000);
        g->setColWidth(l.col, width);
        if (l.col == 0)
            continue;
        if (shown)
            g->setTextMatrix(0, l.col, QString::fromLatin1(l.heading));
        bool locked = l.locked;
        if (l.col == colFilm)
            locked = !film;
        else if (l.col == colReader || l.col == colReaderFee || l.col == colPF || l.col == colPFFee)
            locked = !shown;
        e->setColLocked(l.col, locked);
        e->setColCodeEntry(l.col, l.lookUp || ((l.col == colReader || l.col == colPF) && shown));
        e->setColKeyFilter(l.col, l.keys);
    }
    for (int col : {colPrice, colQuantity, colAmount})
        g->setColAlignment(col, 7);
    e->setButtonColumn(colFilm);
    e->setComboColumn(colRoutine, {QStringLiteral("Stat"), QStringLiteral("Routine")});

    // Enter on a column: its own step first, then the look-up or the move.
    e->setEnterHandler(colPrice, [this](int, int, const QString &) {
        ComputeExamRowAmount();
        return true;
    });
    e->setEnterHandler(colQuantity, [this](int row, int, const QString &text) {
        if (compat::val(text) == 0) {
            m_controls->grdTable->setTextMatrix(row, colQuantity, QStringLiteral("1"));
            m_controls->editor->textBox()->setText(QStringLiteral("1"));
        }
        ComputeExamRowAmount();
        return true;
    });
    e->setEnterHandler(colAmount, [this](int row, int, const QString &) {
        FlexGrid *grid = m_controls->grdTable;
        grid->setTextMatrix(row, colAmount,
                            moneyText(moneyVal(grid->TextMatrix(row, colPrice)) *
                                      moneyVal(grid->TextMatrix(row, colQuantity))));
        // The line carries the mark-ups that apply now, not only when a box changes.
        InitMarkUps(row);
        return true;
    });
    // Enter in the type combo: its choice, then the move as after any entry.
    e->setEnterHandler(colRoutine, [this](int, int, const QString &) {
        examTypeConfirmed();
        return true;
    });
    for (int col : {colReaderFee, colPFFee})
        e->setEnterHandler(col, [this](int, int, const QString &) {
            ComputeTotal();
            return true;
        });
    g->setRow(1);
    g->setCol(colDepartment);
    g->setRedraw(true);
}

void frmInPatient::grdTable_EnterCell()
{
    if (!m_controls)
        return;
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    const Session &s = session();
    int row = g->Row(), col = g->Col();
    if (row < 1 || row >= g->Rows())
        return;
    if (filmColumnOpen() && col == colFilm) {
        if (g->TextMatrix(row, colClassification) == QLatin1String("A")) {
            c.editor->showEditor();
            return;
        }
        if (m_NursingRequest)
            return;
        // The move enters the cell it reaches itself.
        MoveToNextExamCell();
        return;
    }
    if (col == colDepartment && compat::trim(g->TextMatrix(row, colDepartment)).isEmpty())
        g->setTextMatrix(row, colDepartment, s.CurrentRevenueID);
    if (col == colQuantity && g->TextMatrix(row, col).isEmpty())
        g->setTextMatrix(row, col, QStringLiteral("1"));
    if ((col == colReader || col == colPF) && g->TextMatrix(row, col).isEmpty())
        g->setTextMatrix(row, col, QStringLiteral("0"));
    // Entering a cell opens the Department column again, whatever a move locked.
    c.editor->setColLocked(colDepartment, false);
    c.editor->setColCodeEntry(colDepartment, true);
    if (col == colRoutine) {
        doEvents();
        c.editor->showEditor(true);
        // The section's own STAT text counts as STAT too, whatever its operator and value, so
        // entering the cell of a STAT line never turns it back to "Routine".
        const QString type = g->TextMatrix(row, colRoutine);
        const bool stat = type.compare(QLatin1String("STAT"), Qt::CaseInsensitive) == 0 ||
                          type == QLatin1String("* .25") ||
                          (m_markUps.settings.stat.value != Money() &&
                           type == statPriorityText(m_markUps.settings.stat));
        c.editor->combo()->setCurrentText(stat ? QStringLiteral("Stat")
                                               : QStringLiteral("Routine"));
        doEvents();
    } else if (!ColumnLocked(col)) {
        doEvents();
        c.editor->showEditor();
    }
}

void frmInPatient::grdTable_LeaveCell()
{
    if (m_controls)
        m_controls->editor->hideAll();
}

void frmInPatient::txtEntry_GotFocus()
{
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    QLineEdit *box = c.editor->textBox();
    const Session &s = session();
    const int row = g->Row(), col = g->Col();
    const QString department = g->TextMatrix(row, colDepartment);
    c.editor->setColLocked(colDepartment, false);
    c.editor->setColCodeEntry(colDepartment, true);
    switch (col) {
    case colDepartment:
        if (department.isEmpty())
            g->setTextMatrix(row, colDepartment, s.CurrentRevenueID);
        box->setText(g->TextMatrix(row, colDepartment));
        return;
    case colQuantity:
        // An MRI section's typed quantity stands; every other section starts each visit at 1.
        if (s.SectionForm != QLatin1String("MRI"))
            box->setText(QStringLiteral("1"));
        return;
    case colAmount:
        if (g->TextMatrix(row, colCanEdit) != QLatin1String("Y"))
            moveStep();
        return;
    case colReader:
    case colPF:
        if (g->TextMatrix(row, col).isEmpty())
            g->setTextMatrix(row, col, QStringLiteral("0"));
        if (department != s.CurrentRevenueID)
            moveStep();
        return;
    case colReaderFee:
    case colPFFee: {
        const int doctor = col == colReaderFee ? colReader : colPF;
        if (department != s.CurrentRevenueID || g->TextMatrix(row, doctor) == QLatin1String("0"))
            moveStep();
        return;
    }
    default:
        return;
    }
}

void frmInPatient::txtEntry_Change()
{
    // Typing opens the Department column again, whatever a move locked.
    m_controls->editor->setColLocked(colDepartment, false);
    m_controls->editor->setColCodeEntry(colDepartment, true);
    ComputeTotal();
}

void frmInPatient::moveStep()
{
    grdTable_LeaveCell();
    MoveToNextExamCell();
}

void frmInPatient::moveKeepingLocks()
{
    GridCellEditor *e = m_controls->editor;
    const bool l4 = e->ColLocked(colPrice), l5 = e->ColLocked(colQuantity),
               l6 = e->ColLocked(colAmount);
    moveStep();
    e->setColLocked(colPrice, l4);
    e->setColLocked(colQuantity, l5);
    e->setColLocked(colAmount, l6);
}

void frmInPatient::MoveToNextExamCell()
{
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    GridCellEditor *e = c.editor;
    const Session &s = session();
    const int row = g->Row();
    const QString department = g->TextMatrix(row, colDepartment);
    if (s.SiteCode == QLatin1String("VORN")) {
        const bool cleared = IsPatientCleared(department);
        c.cmdSave->setEnabled(!cleared);
        c.cmdPrint->setEnabled(!cleared);
        if (cleared) {
            MsgBox(department + QStringLiteral(" is already cleared!"), vbOKOnly);
            return;
        }
    }
    if (g->TextMatrix(row, colCanEdit) == QLatin1String("Y")) {
        e->setColLocked(colAmount, true);
        e->setColLocked(colPrice, true);
    }
    if (department == QLatin1String("C2") || isFeeDepartment(department))
        e->setColLocked(colPrice, false);
    if (department == s.CurrentRevenueID) {
        e->setColLocked(colQuantity, false);
        e->setColLocked(colAmount, false);
    }
    auto firstOpen = [&](int from) {
        for (int col = from; col < ColumnCount; ++col)
            if (!e->ColLocked(col))
                return col;
        return 0;
    };
    int nextRow = row;
    int nextCol = g->Col() + 1 < ColumnCount ? firstOpen(g->Col() + 1) : 0;
    if (nextCol == 0) {
        nextCol = firstOpen(colDepartment);
        if (row >= g->Rows() - 1)
            g->setRows(g->Rows() + 1);
        nextRow = row + 1;
    }
    e->hideAll();
    g->moveTo(nextRow, nextCol);
    if (s.SetupFilmStockCard && nextCol == colDepartment && nextRow > 1 &&
        g->TextMatrix(nextRow - 1, colDepartment) == s.CurrentRevenueID) {
        ClearExamSupplies(nextRow - 1);
        LoadExamBuildSupplies(g->TextMatrix(nextRow - 1, colCode), s.CurrentRevenueID, nextRow - 1);
    }
}

bool frmInPatient::IsExamInGrid(int row, const QString &code, const QString &department)
{
    FlexGrid *g = m_controls->grdTable;
    if (g->TextMatrix(g->Row(), colDepartment) != department)
        return false;
    // Any other line with the code, whatever its department: one exam is requested once.
    g->setRedraw(false);
    bool found = false;
    for (int r = 1; r < g->Rows() && !found; ++r)
        found = r != row && g->TextMatrix(r, colCode) == code;
    g->setRedraw(true);
    return found;
}

void frmInPatient::ComputeExamRowAmount()
{
    FlexGrid *g = m_controls->grdTable;
    const int row = g->Row();
    g->setTextMatrix(row, colAmount,
                     moneyText(moneyVal(g->TextMatrix(row, colPrice)) *
                               moneyVal(g->TextMatrix(row, colQuantity))));
    // A line added or changed on a Sunday, after hours or with a box ticked carries its
    // mark-ups at once; the pass ends with the total.
    InitMarkUps(row);
}

void frmInPatient::grdTable_DblClick()
{
    if (!m_NursingRequest)
        return;
    if (MsgBox(QStringLiteral("Do you want to cancel request?"), vbYesNo | vbQuestion,
               QStringLiteral("Warning")) != vbYes)
        return;
    Controls &c = *m_controls;
    const Session &s = session();
    try {
        s.connection().call(QStringLiteral("Radiology..spRadio_RevokedStatusNurse"),
                            {s.CurrentRevenueID,
                             compat::trim(c.grdTable->TextMatrix(c.grdTable->Row(), colCode)),
                             compat::trim(c.txtAdmNo->text())});
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("The request could not be cancelled."),
                    QStringLiteral("Diagnostic Imaging System"));
        return;
    }
    done(QDialog::Rejected);
}

} // namespace ris
