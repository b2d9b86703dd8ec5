// The exam grid of the in-patient entry: its column layout, the exam-line editor with this
// window's columns, options and steps, and the revoke of a ward request.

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
#include "entry/examlineeditor.h"
#include "entry/requestsave.h"
#include "requests/inpatient/frminpatient_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace ris {

namespace {

// One column of the layout: heading and width in twips (-1: set by a setting below).
struct ColumnLayout {
    // The layout loop writes to the grid by this number, so the order of the table's entries does
    // not matter.
    int col;
    const char *heading;
    int width;
};

// Columns 0 to 40; those not listed are hidden (7, 12 to 18, 28 to 33).
const ColumnLayout kColumns[] = {
    {0, "", 200},
    {frmInPatient::colDepartment, "Department", 1150},
    {frmInPatient::colCode, "Code", 900},
    {frmInPatient::colExam, "Exam", 3000},
    {frmInPatient::colPrice, "Price", 1000},
    {frmInPatient::colQuantity, "Quantity", 1000},
    {frmInPatient::colAmount, "Amount", 1000},
    {frmInPatient::colFilm, "Enter Film", -1},
    {frmInPatient::colCanEdit, "Can Edit?", 0},
    {frmInPatient::colRegular, "Regular Price", 0},
    {frmInPatient::colPortable, "Portable Price", 0},
    {frmInPatient::colFixRate, "FixRate", 0},
    {frmInPatient::colLocation, "Location", 0},
    {frmInPatient::colInventoryCode, "InventoryCode", 0},
    {22, "Highest Mark-up Limit", 0},
    {23, "Beyond Regular Hrs Mark-up", 0},
    {24, "Company Mark-up", 0},
    {25, "Stat Mark-up", 0},
    {26, "ER Patient", 0},
    {27, "Holiday", 0},
    {frmInPatient::colReader, "Reader", -1},
    {frmInPatient::colReaderName, "Reader Name", -1},
    {frmInPatient::colReaderFee, "ReaderFee", -1},
    {frmInPatient::colPF, "PF", -1},
    {frmInPatient::colPFName, "PFName", -1},
    {frmInPatient::colPFFee, "PFFee", -1},
    {frmInPatient::colRoutine, "Routine", 0},
};

} // namespace

// Builds the line editor from three parts: where each value sits in the grid, which optional steps
// this window wants, and the callbacks into the window. The callbacks capture this and read
// m_controls when they run, so the window must outlive the editor and the controls must be in
// place before a callback fires. The result is a bare pointer that the caller has to keep.
ExamLineEditor *frmInPatient::makeExamLines(FlexGrid *grid)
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
    cols.location = colLocation;
    cols.inventoryCode = colInventoryCode;
    cols.type = colRoutine;
    cols.reader = colReader;
    cols.readerName = colReaderName;
    cols.readerFee = colReaderFee;
    cols.pf = colPF;
    cols.pfName = colPFName;
    cols.pfFee = colPFFee;
    // Derived from colPortable, so moving that column moves the start of the film counts with it.
    cols.firstFilmCount = colPortable + 1;
    cols.requestRef = colRequestRef;
    // The same count InitInPatientExamGrid gives the grid; the two must agree, or the editor would
    // work with columns the grid lacks.
    cols.count = ColumnCount;
    ExamLineOptions o;
    o.quantityCellStartsAtOne = true;
    o.reopenDepartment = true;
    o.settleBeforeEditor = true;
    o.quantityOnFocus = ExamLineOptions::QuantityOnFocus::OneUnlessMri;
    o.amountOnlyWhenEditable = true;
    o.zeroQuantityIsOne = true;
    o.amountOnEnter = true;
    o.leaveBeforeMove = true;
    ExamLineHooks h;
    // Decides whether the cursor may leave the cell. Elsewhere than at the one site tested here
    // the answer is yes; there, a cleared department blocks the move and switches Save and Print
    // off, and one that is not cleared switches them on again.
    h.mayMove = [this] {
        Controls &c = *m_controls;
        if (session().SiteCode != QLatin1String("VORN"))
            return true;
        const QString department = c.grdTable->TextMatrix(c.grdTable->Row(), colDepartment);
        const bool cleared = IsPatientCleared(department);
        c.cmdSave->setEnabled(!cleared);
        c.cmdPrint->setEnabled(!cleared);
        if (cleared)
            MsgBox(department + QStringLiteral(" is already cleared!"), vbOKOnly);
        return !cleared;
    };
    // A changed amount runs the mark-ups of that row, and their engine is given ComputeTotal as
    // its follow-up, so the total comes after the mark-ups.
    h.amountChanged = [this](int row) { InitMarkUps(row); };
    h.typeConfirmed = [this] { examTypeConfirmed(); };
    h.stayOnFilmCell = [this] { return m_NursingRequest; };
    // Read at call time and not copied, because GetMarkUps may load the settings after the editor
    // is built.
    h.statMarkUp = [this] { return m_markUps.settings.stat; };
    // The row's old supplies go first, so that a line whose code was replaced does not keep the
    // supplies of the earlier exam beside those of the new one.
    h.lineFinished = [this](int row) {
        ClearExamSupplies(row);
        LoadExamBuildSupplies(m_controls->grdTable->TextMatrix(row, colCode),
                              session().CurrentRevenueID, row);
    };
    // The total is what the save charges and the charge slip lists: a reader's or PF fee is
    // counted only where the section's setup charges it and a doctor takes it.
    h.chargedTotal = [this] { return ChargedTotal(saveEntry(false), kInPatientEntry); };
    // The callbacks are moved into the editor, so h must be complete by now; one set after this
    // line would not reach it.
    auto *lines = new ExamLineEditor(grid, cols, o, std::move(h));
    // Passes the address of the window's own pricing object, which therefore has to live as long
    // as the editor uses it.
    lines->setPricing(&m_pricing);
    return lines;
}

// Without controls no column counts as locked, so the question can be asked before a load or after
// an unload.
bool frmInPatient::ColumnLocked(int col) const
{
    return m_controls && m_controls->lines->locked(col);
}

void frmInPatient::setColumnLocked(int col, bool locked)
{
    controls().lines->setLocked(col, locked);
}

bool frmInPatient::ColumnLookUp(int col) const
{
    return m_controls && m_controls->lines->lookedUp(col);
}

// Returns 0 while there are no controls.
int frmInPatient::ColumnKeyFilter(int col) const
{
    return m_controls ? m_controls->lines->keyFilter(col) : 0;
}

// Lays the grid out in two passes: the first blanks and hides the columns from 1 on, the second
// gives the listed ones their width and heading. It needs m_controls with its line editor in
// place, since that editor says whether the reader and PF columns are shown. Existing exam lines
// stay, as only the heading row is written.
void frmInPatient::InitInPatientExamGrid()
{
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    const bool reader = c.lines->readerShown(), pf = c.lines->pfShown();
    // Redrawing stays off until the end, so the grid is not painted with half its columns set; an
    // early return added in between would have to switch it on again.
    g->setRedraw(false);
    g->setCols(ColumnCount);
    // A heading row and one empty line serve every step of the entry.
    if (g->Rows() < 2)
        g->setRows(2);
    g->setFixedCols(1);
    g->setFixedRows(1);
    // Column 0 is left out because it has no heading and takes its width from the table. A column
    // missing from the table keeps the zero width set here.
    for (int col = 1; col < ColumnCount; ++col) {
        g->setTextMatrix(0, col, QString());
        g->setColWidth(col, 0);
    }
    for (const ColumnLayout &l : kColumns) {
        // Both tests are ranges, so they hold only while the reader columns, and likewise the PF
        // columns, stay next to each other with the fee last.
        const bool readerCol = l.col >= colReader && l.col <= colReaderFee;
        const bool pfCol = l.col >= colPF && l.col <= colPFFee;
        const bool shown = (!readerCol || reader) && (!pfCol || pf);
        // The -1 of the table is replaced below. With readers shown, Reader gets 1000, Reader Name
        // 2500 and ReaderFee 1000; with readers hidden all three get 0 and their headings stay
        // blank from the first pass. The film column gets 500 or 0 but keeps its heading either
        // way.
        int width = l.width;
        if (l.col == colFilm)
            width = ExamLineEditor::filmColumnOpen() ? 500 : 0;
        else if (readerCol || pfCol)
            width = !shown ? 0 : (l.col == colReaderName || l.col == colPFName ? 2500 : 1000);
        g->setColWidth(l.col, width);
        if (l.col != 0 && shown)
            g->setTextMatrix(0, l.col, QString::fromLatin1(l.heading));
    }
    c.lines->setUpColumns();
    // Entry starts in the Department cell of the first line, below the heading row.
    g->setRow(1);
    g->setCol(colDepartment);
    g->setRedraw(true);
}

// A cell event that arrives while no controls exist is ignored.
void frmInPatient::grdTable_EnterCell()
{
    if (m_controls)
        m_controls->lines->enterCell();
}

void frmInPatient::grdTable_LeaveCell()
{
    if (m_controls)
        m_controls->lines->leaveCell();
}

void frmInPatient::txtEntry_GotFocus()
{
    m_controls->lines->entryFocused();
}

void frmInPatient::txtEntry_Change()
{
    // Typing opens the Department column again, whatever a move locked.
    m_controls->editor->setColLocked(colDepartment, false);
    m_controls->editor->setColCodeEntry(colDepartment, true);
    // The total follows each change of the text, not just the end of the cell's entry.
    ComputeTotal();
}

void frmInPatient::moveStep()
{
    m_controls->lines->step();
}

void frmInPatient::MoveToNextExamCell()
{
    m_controls->lines->moveNext();
}

bool frmInPatient::IsExamInGrid(int row, const QString &code, const QString &department)
{
    return m_controls->lines->isExamInGrid(row, code, department);
}

// Works on the grid's current row, so a caller must select the line first.
void frmInPatient::ComputeExamRowAmount()
{
    m_controls->lines->computeRowAmount(m_controls->grdTable->Row());
}

// Cancels the ward request of the current row. It acts only in an entry opened for a nursing
// request and only after a Yes; on other entries a double click does nothing.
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
        // The request is identified by section, exam code and admission number. The code is read
        // from the row at this moment, after the question was answered.
        s.connection().call(QStringLiteral("Radiology..spRadio_RevokedStatusNurse"),
                            {s.CurrentRevenueID,
                             compat::trim(c.grdTable->TextMatrix(c.grdTable->Row(), colCode)),
                             compat::trim(c.txtAdmNo->text())});
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("The request could not be cancelled."),
                    QStringLiteral("Diagnostic Imaging System"));
        // After a database error the window stays open with its lines, so the clerk can try again.
        // Other exceptions are not caught here.
        return;
    }
    // Reached only when the call succeeded. The dialog still ends as Rejected, so its caller
    // cannot tell a revoked request from a plain close by the result.
    done(QDialog::Rejected);
}

} // namespace ris
