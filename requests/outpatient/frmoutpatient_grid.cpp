// The exam grid of the out-patient entry: its column layout, the exam-line editor with this
// window's columns, options and steps, the removal of a line, the section buttons and the
// revoke of a ward request.

#include "core/compat.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"
#include "entry/requestsave.h"
#include "platform/usercomponent/usercomponent.h"
#include "requests/outpatient/frmoutpatient_controls.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace ris {

namespace {

// The headings of columns 0 to 42 ("Classifiction" as the grid has always spelt it).
const char *const kHeadings[frmOutPatient::ColumnCount] = {"",
                                                           "Department",
                                                           "Code",
                                                           "Exam",
                                                           "Price",
                                                           "Quantity",
                                                           "Amount",
                                                           "Classifiction",
                                                           "Film?",
                                                           "Can Edit?",
                                                           "Regular",
                                                           "Portable",
                                                           "",
                                                           "",
                                                           "",
                                                           "",
                                                           "",
                                                           "",
                                                           "",
                                                           "FixedRate",
                                                           "LocationID",
                                                           "InventoryCode",
                                                           "",
                                                           "Highest Mark-up Limit",
                                                           "Beyond Regular Hrs Mark-up",
                                                           "Company Mark-up",
                                                           "Stat Mark-up",
                                                           "ER Patient",
                                                           "Holiday",
                                                           "",
                                                           "",
                                                           "",
                                                           "",
                                                           "",
                                                           "Reader",
                                                           "Reader Name",
                                                           "ReaderFee",
                                                           "PF",
                                                           "PFName",
                                                           "PFFee",
                                                           "Routine",
                                                           "",
                                                           ""};

} // namespace

// Sets up the general exam-line editor for this window: which column holds what, how the cells
// behave, and what to run when a line changes. The hooks capture this window and reach the grid
// through m_controls when they fire, so both must still exist whenever the editor can call them.
ExamLineEditor *frmOutPatient::makeExamLines(FlexGrid *grid)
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
    cols.type = colRequestType;
    cols.reader = colReader;
    cols.readerName = colReaderName;
    cols.readerFee = colReaderFee;
    cols.pf = colPF;
    cols.pfName = colPFName;
    cols.pfFee = colPFFee;
    cols.discount = colDiscount;
    cols.netAmount = colNetAmount;
    // By the headings Portable is column 11, so the film counts start at 12, the first of the
    // seven columns without a heading before FixedRate in 19. Moving Portable moves this start
    // with it.
    cols.firstFilmCount = colPortable + 1;
    cols.requestRef = colRequestRef;
    cols.count = ColumnCount;
    ExamLineOptions o;
    o.typeInitialText = QStringLiteral("Routine");
    o.noEditorOnDisabledGrid = true;
    o.quantityOnFocus = ExamLineOptions::QuantityOnFocus::OneWhenEmpty;
    o.doctorZero = ExamLineOptions::DoctorZero::InBox;
    o.quantityOpenOnEveryLine = true;
    o.newLineOnlyAfterCode = true;
    ExamLineHooks h;
    // The mark-ups of the line are worked out first and the total is taken last, so that it is
    // taken from a settled line.
    h.amountChanged = [this](int row) {
        InitMarkUps(row);
        ComputeTotal();
    };
    // Confirming an amount recomputes the line and the totals before the move.
    h.priceEntered = [this](int row) {
        FlexGrid *g = m_controls->grdTable;
        // An empty quantity counts as 1 for the sum only; the cell itself is not filled. A price
        // of 150 gives "150.00" with no quantity and "300.00" with a quantity of 2.
        QString quantity = g->TextMatrix(row, colQuantity);
        if (quantity.isEmpty())
            quantity = QStringLiteral("1");
        g->setTextMatrix(
            row, colAmount,
            compat::format(compat::val(g->TextMatrix(row, colPrice)) * compat::val(quantity),
                           QStringLiteral("0.00")));
        // Only a line of the current section goes through the section's own row calculation; a
        // line of another department keeps price times quantity. Either way the amount stands
        // before the total is taken.
        if (g->TextMatrix(row, colDepartment) == session().CurrentRevenueID)
            ComputeExamRowAmount(row);
        ComputeTotal();
    };
    h.typeConfirmed = [this] { requestTypeConfirmed(); };
    // The row's old supplies are cleared before the code's supplies are loaded, so finishing the
    // same line twice does not list them twice.
    h.lineFinished = [this](int row) {
        ClearExamSupplies(row);
        LoadExamSupplies(m_controls->grdTable->TextMatrix(row, colCode), session().CurrentRevenueID,
                         row);
    };
    // The total is what the save charges and the charge slip lists: a fee the grid carries but
    // no doctor takes (the reader's fee of an exam with no reader named) is charged to nobody.
    h.chargedTotal = [this] { return ChargedTotal(saveEntry(false), kOutPatientEntry); };
    // The hooks are moved into the editor, so h must not be used after this line.
    auto *lines = new ExamLineEditor(grid, cols, o, std::move(h));
    // The editor gets the address of the window's own pricing member, which therefore has to live
    // as long as the editor uses it.
    lines->setPricing(&m_pricing);
    return lines;
}

// Without loaded controls the answer is false, so the question can be asked at any time;
// ColCodeEntry does the same and ColKeyFilter then answers 0.
bool frmOutPatient::ColLocked(int col) const
{
    return m_controls && m_controls->lines->locked(col);
}

void frmOutPatient::setColLocked(int col, bool locked)
{
    // Unlike the questions about a column, a change of lock needs a real editor to act on, so this
    // goes through controls() instead of testing the pointer.
    controls().lines->setLocked(col, locked);
}

bool frmOutPatient::ColCodeEntry(int col) const
{
    return m_controls && m_controls->lines->lookedUp(col);
}

int frmOutPatient::ColKeyFilter(int col) const
{
    return m_controls ? m_controls->lines->keyFilter(col) : 0;
}

// Puts the grid back to its headings and one blank line, which drops the lines it held. It
// therefore has to run before a request's lines are bound. Redrawing is off until the end so that
// the half-built layout is not shown.
void frmOutPatient::InitExamGrid()
{
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    g->setRedraw(false);
    g->setCols(ColumnCount);
    g->setRows(2);
    g->setFixedCols(1);
    g->setFixedRows(1);
    // With the grid cut to two rows, row 1 is the only line left, so blanking it clears what an
    // earlier request put there.
    for (int col = 0; col < ColumnCount; ++col) {
        g->setTextMatrix(0, col, QString::fromLatin1(kHeadings[col]));
        g->setTextMatrix(1, col, QString());
    }
    const bool reader = c.lines->readerShown();
    const bool pf = c.lines->pfShown();
    const std::pair<int, int> widths[] = {{0, 200},
                                          {colCode, 1000},
                                          {colExam, 3000},
                                          {colPrice, 1000},
                                          {colQuantity, 1000},
                                          {colAmount, 1000},
                                          {colFilm, ExamLineEditor::filmColumnOpen() ? 500 : 0},
                                          {colReader, reader ? 1000 : 0},
                                          {colReaderName, reader ? 3000 : 0},
                                          {colReaderFee, reader ? 1000 : 0},
                                          {colPF, pf ? 1000 : 0},
                                          {colPFName, pf ? 3000 : 0},
                                          {colPFFee, pf ? 1000 : 0},
                                          {colRequestType, 750}};
    // Every column from the classification on is closed first, and the table then opens the few
    // that are wanted. In the reverse order the film, reader, PF and type columns would end up
    // with width 0. A new column past this point stays hidden until it gets an entry in the table.
    for (int col = colClassification; col < ColumnCount; ++col)
        g->setColWidth(col, 0);
    g->setColWidth(colDepartment, 1300);
    for (const auto &[col, width] : widths)
        g->setColWidth(col, width);
    c.lines->setUpColumns();
    g->setRow(1);
    g->setCol(colDepartment);
    g->setRedraw(true);
}

// Resets nothing in the grid itself but has the editor price the lines, so it must follow
// bindLoadedLines and the set-up of the patient's rates.
void frmOutPatient::ResetLoadedExamRows()
{
    m_controls->lines->priceLoadedLines();
}

void frmOutPatient::grdTable_EnterCell()
{
    // A cell event that arrives while no controls are loaded is ignored.
    if (m_controls)
        m_controls->lines->enterCell();
}

void frmOutPatient::grdTable_LeaveCell()
{
    if (m_controls)
        m_controls->lines->leaveCell();
}

void frmOutPatient::txtEntry_GotFocus()
{
    // Focus alone marks the entry as not saved, before a character has been typed.
    m_Saved = false;
    m_controls->lines->entryFocused();
}

void frmOutPatient::MoveToNextExamCell()
{
    m_controls->lines->moveNext();
}

// Decides whether Delete means the whole line. On the grid, the type list or the cell button it
// does. In a text box holding "12" plain Delete edits the text, while Ctrl+Delete removes the
// line. A disabled grid gives up no line.
bool frmOutPatient::isLineRemovalKey(QObject *watched, const QKeyEvent *key) const
{
    const Controls &c = *m_controls;
    if (key->key() != Qt::Key_Delete || !c.grdTable->isEnabled())
        return false;
    QLineEdit *box = c.editor->textBox();
    const bool onGrid =
        watched == c.grdTable || watched == c.editor->combo() || watched == c.editor->button();
    if (!onGrid && watched != box)
        return false;
    // In the text box Delete edits the text; only on an empty box, or with Ctrl, does it take
    // the line out.
    return onGrid || (key->modifiers() & Qt::ControlModifier) || box->text().isEmpty();
}

// Takes one line out and brings supplies, mark-ups and totals into step with what is left. The
// heading row and rows past the end are refused.
void frmOutPatient::RemoveExamLine(int row)
{
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    if (row < 1 || row >= g->Rows())
        return;
    const QString code = compat::trim(g->TextMatrix(row, colCode));
    const QString exam = compat::trim(g->TextMatrix(row, colExam));
    // Only a line with a code is asked about; one without a code goes at once. The default button
    // is No, so a stray Enter keeps the line.
    if (!code.isEmpty() &&
        MsgBox(QStringLiteral("Remove the line '") + (exam.isEmpty() ? code : exam) +
                   QStringLiteral("' from the entry?"),
               vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
        return;
    // The cell editors are hidden before the rows shift, or an open one would be left over a cell
    // that now belongs to another line.
    c.editor->hideAll();
    // The line's supplies go with it; the later lines' supplies follow their lines up.
    m_supplies.removeExamRow(row);
    // The last remaining line is blanked instead of removed, so the grid keeps its heading and one
    // row to type in.
    if (g->Rows() > 2) {
        g->RemoveItem(row);
    } else {
        for (int col = colDepartment; col < ColumnCount; ++col)
            g->setTextMatrix(row, col, QString());
    }
    // The mark-up limits and the totals count the lines that are left.
    InitMarkUps(1);
    ComputeTotal();
    const int at = std::min(row, g->Rows() - 1);
    if (g->Row() == at && g->Col() == colDepartment)
        grdTable_EnterCell();
    else
        g->moveTo(at, colDepartment);
}

// Acts only when the department has been emptied on a line that has no code; a line with a code
// keeps its exam, location and inventory code.
void frmOutPatient::departmentEdited(int row, int col, const QString &text)
{
    FlexGrid *g = m_controls->grdTable;
    if (col != colDepartment || !compat::trim(text).isEmpty() ||
        !compat::trim(g->TextMatrix(row, colCode)).isEmpty())
        return;
    // Only the department's own entry filled these; without it the line holds nothing.
    for (int c : {colExam, colLocationID, colInventoryCode})
        g->setTextMatrix(row, c, QString());
}

void frmOutPatient::cmbType_Change()
{
    controls().lines->typeChosen();
}

// Applies the type shown in the list to the grid's current row. It is reached from the editor's
// typeConfirmed hook and from Enter in the list.
void frmOutPatient::requestTypeConfirmed()
{
    Controls &c = *m_controls;
    const int row = c.grdTable->Row();
    const QString type = c.editor->combo()->currentText();
    // For "Stat" the section's mark-up options are loaded afresh before the stat setting is read
    // and passed on below.
    if (type == QLatin1String("Stat"))
        LoadMarkUpOptions(session().CurrentRevenueID);
    // The first lambda refers to the local row by reference, so it is fit for use only while this
    // call is running.
    confirmExamType(
        c.grdTable, row, colRequestType, colStatFlag, type, m_markUps.settings.stat,
        [&] { InitMarkUps(row); }, [this] { ComputeGrossTotal(); });
}

void frmOutPatient::cmbType_KeyPress(int &keyAscii)
{
    // Enter (13) and Escape (27) are set to 0 so that they are not handled further. The type is
    // confirmed before the move because requestTypeConfirmed works on the current row, which the
    // move may change.
    if (keyAscii == 13) {
        keyAscii = 0;
        requestTypeConfirmed();
        MoveToNextExamCell();
    } else if (keyAscii == 27) {
        keyAscii = 0;
        grdTable_LeaveCell();
    }
}

// Switches the entry to the section of the clicked button and starts it again there. The user's
// click and the choice made by CheckCdfFund both lead through here.
void frmOutPatient::optDepartment_Click(int index)
{
    Controls &c = *m_controls;
    Session &s = session();
    const QString revenue = c.optDepartment.tag(index);
    if (revenue.isEmpty())
        return;
    c.grdTable->Clear();
    // The session's revenue ID has to change before InitRequestEntry, which reads it for the setup
    // row, the mark-ups and the request's lines. The true passed there lets an empty fund be
    // reported in a message box.
    s.CurrentRevenueID = revenue;
    SetCurrentRevenue(revenue);
    LoadRadioSetup(revenue);
    setWindowTitle(s.CurrentSectionName + QStringLiteral(" REQUESTS STATUS"));
    LoadMarkUpOptions(revenue);
    InitRequestEntry(true);
    // Leaving and entering the cell again puts away an editor from the old section's grid and
    // opens the one that suits the rebuilt cell.
    grdTable_LeaveCell();
    grdTable_EnterCell();
}

// Only a ward request can be cancelled this way; in other modes a double click does nothing.
void frmOutPatient::grdTable_DblClick()
{
    if (!m_NursingRequest)
        return;
    if (MsgBox(QStringLiteral("Do you want to cancel request?"), vbYesNo | vbQuestion,
               QStringLiteral("Warning")) != vbYes)
        return;
    Controls &c = *m_controls;
    const Session &s = session();
    try {
        // The call names the section, the code on the current row, the visit number and the
        // employee code, which is blank when the session has no user.
        s.connection().call(QStringLiteral("Radiology..spRadio_RevokedStatusNurse"),
                            {s.CurrentRevenueID,
                             compat::trim(c.grdTable->TextMatrix(c.grdTable->Row(), colCode)),
                             compat::trim(c.txtOPDNo->text()),
                             s.CurrentUser ? s.CurrentUser->employeecode() : QString()});
    } catch (const db::DbError &e) {
        // After a failed call the window stays open with the request still in it; only a
        // successful one closes it.
        ShowFailure(e, QStringLiteral("The request could not be cancelled."),
                    QStringLiteral("Diagnostic Imaging System"));
        return;
    }
    done(QDialog::Rejected);
}

} // namespace ris
