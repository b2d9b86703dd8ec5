// The exam grid of the out-patient entry: its columns and per-column tables, the in-cell
// editors, the moves, the section buttons and the revoke of a ward request.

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

bool filmColumnOpen()
{
    const Session &s = session();
    return s.SetupFilm && !s.SetupFilmStockCard;
}

} // namespace

bool frmOutPatient::ColLocked(int col) const
{
    return m_controls && m_controls->editor->ColLocked(col);
}

void frmOutPatient::setColLocked(int col, bool locked)
{
    controls().editor->setColLocked(col, locked);
}

bool frmOutPatient::ColCodeEntry(int col) const
{
    return m_controls && m_controls->editor->ColCodeEntry(col);
}

int frmOutPatient::ColKeyFilter(int col) const
{
    return m_controls ? m_controls->editor->ColKeyFilter(col) : 0;
}

void frmOutPatient::InitExamGrid()
{
    Controls &c = *m_controls;
    const Session &s = session();
    FlexGrid *g = c.grdTable;
    GridCellEditor *e = c.editor;
    g->setRedraw(false);
    g->setCols(ColumnCount);
    g->setRows(2);
    g->setFixedCols(1);
    g->setFixedRows(1);
    for (int col = 0; col < ColumnCount; ++col) {
        g->setTextMatrix(0, col, QString::fromLatin1(kHeadings[col]));
        g->setTextMatrix(1, col, QString());
    }
    const bool reader = s.SetupItemReader;
    const bool pf = s.SetupItemPF;
    const std::pair<int, int> widths[] = {{0, 200},
                                          {colCode, 1000},
                                          {colExam, 3000},
                                          {colPrice, 1000},
                                          {colQuantity, 1000},
                                          {colAmount, 1000},
                                          {colFilm, filmColumnOpen() ? 500 : 0},
                                          {colReader, reader ? 1000 : 0},
                                          {colReaderName, reader ? 3000 : 0},
                                          {colReaderFee, reader ? 1000 : 0},
                                          {colPF, pf ? 1000 : 0},
                                          {colPFName, pf ? 3000 : 0},
                                          {colPFFee, pf ? 1000 : 0},
                                          {colRequestType, 750}};
    for (int col = colClassification; col < ColumnCount; ++col)
        g->setColWidth(col, 0);
    g->setColWidth(colDepartment, 1300);
    for (const auto &[col, width] : widths)
        g->setColWidth(col, width);
    for (int col : {colPrice, colQuantity, colAmount})
        g->setColAlignment(col, 7);

    e->clearColumnTables();
    for (int col : {colExam, colPrice, colAmount, colClassification, colRequestType, colDiscount,
                    colNetAmount})
        e->setColLocked(col, true);
    for (int col = colCanEdit; col <= 33; ++col)
        e->setColLocked(col, true);
    e->setColLocked(colFilm, !filmColumnOpen());
    for (int col : {colReader, colReaderFee})
        e->setColLocked(col, !reader);
    e->setColLocked(colReaderName, true);
    for (int col : {colPF, colPFFee})
        e->setColLocked(col, !pf);
    e->setColLocked(colPFName, true);
    e->setColCodeEntry(colDepartment, true);
    e->setColCodeEntry(colCode, true);
    e->setColCodeEntry(colReader, reader);
    e->setColCodeEntry(colPF, pf);
    e->setColKeyFilter(colDepartment, gridKeyUpperCase);
    e->setColKeyFilter(colCode, gridKeyUpperCase);
    e->setColKeyFilter(colPrice, gridKeyNumber);
    e->setColKeyFilter(colQuantity, gridKeyNumber);
    e->setButtonColumn(colFilm);
    e->setComboColumn(colRequestType, {QStringLiteral("Stat"), QStringLiteral("Routine")},
                      QStringLiteral("Routine"));
    // Confirming an amount recomputes the line and the totals before the move.
    e->setEnterHandler(colPrice, [this](int row, int, const QString &) {
        FlexGrid *grid = m_controls->grdTable;
        QString quantity = grid->TextMatrix(row, colQuantity);
        if (quantity.isEmpty())
            quantity = QStringLiteral("1");
        grid->setTextMatrix(
            row, colAmount,
            compat::format(compat::val(grid->TextMatrix(row, colPrice)) * compat::val(quantity),
                           QStringLiteral("0.00")));
        if (grid->TextMatrix(row, colDepartment) == session().CurrentRevenueID)
            ComputeExamRowAmount(row);
        ComputeTotal();
        return true;
    });
    e->setEnterHandler(colQuantity, [this](int row, int, const QString &) {
        ComputeExamRowAmount(row);
        ComputeTotal();
        return true;
    });
    for (int col : {colReaderFee, colPFFee})
        e->setEnterHandler(col, [this](int, int, const QString &) {
            ComputeTotal();
            return true;
        });
    e->setEnterHandler(colRequestType, [this](int, int, const QString &) {
        requestTypeConfirmed();
        return true;
    });
    g->setRow(1);
    g->setCol(colDepartment);
    g->setRedraw(true);
}

void frmOutPatient::ResetLoadedExamRows()
{
    FlexGrid *g = m_controls->grdTable;
    g->setCols(ColumnCount);
    for (int r = 1; r < g->Rows(); ++r) {
        for (int col : {colFilm, colCanEdit, colLocationID, colInventoryCode})
            g->setTextMatrix(r, col, QString());
        g->setTextMatrix(
            r, colRegular,
            compat::format(compat::val(g->TextMatrix(r, colPrice)), QStringLiteral("0.00")));
        g->setTextMatrix(r, colPortable, QStringLiteral("Portable"));
        g->setTextMatrix(r, colFixedRate, QStringLiteral("Y"));
    }
}

void frmOutPatient::grdTable_EnterCell()
{
    if (!m_controls)
        return;
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    const Session &s = session();
    const int row = g->Row(), col = g->Col();
    if (row < 1 || row >= g->Rows())
        return;
    if (filmColumnOpen() && col == colFilm) {
        if (g->TextMatrix(row, colClassification) == QLatin1String("A")) {
            // The square film button over the cell.
            c.editor->showEditor();
            return;
        }
        // The move enters the next cell itself.
        MoveToNextExamCell();
        return;
    }
    if (col == colDepartment && compat::trim(g->TextMatrix(row, colDepartment)).isEmpty())
        g->setTextMatrix(row, colDepartment, s.CurrentRevenueID);
    if ((col == colReader || col == colPF) && g->TextMatrix(row, col).isEmpty())
        g->setTextMatrix(row, col, QStringLiteral("0"));
    if (!g->isEnabled())
        return;
    if (col == colRequestType) {
        doEvents();
        c.editor->showEditor(true);
        doEvents();
    } else if (!ColLocked(col)) {
        c.editor->showEditor();
    }
}

void frmOutPatient::grdTable_LeaveCell()
{
    if (m_controls)
        m_controls->editor->hideAll();
}

void frmOutPatient::txtEntry_GotFocus()
{
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    QLineEdit *box = c.editor->textBox();
    const QString current = session().CurrentRevenueID;
    const int row = g->Row(), col = g->Col();
    const QString department = g->TextMatrix(row, colDepartment);
    m_Saved = false;
    if (col == colQuantity && box->text().isEmpty())
        box->setText(QStringLiteral("1"));
    if (col == colDepartment) {
        if (department.isEmpty())
            g->setTextMatrix(row, colDepartment, current);
        box->setText(g->TextMatrix(row, colDepartment));
    }
    // A reader or professional-fee doctor belongs to the section's own exam lines only, and a
    // fee only to a doctor.
    for (const auto &[doctor, fee] : {std::pair{colReader, colReaderFee}, {colPF, colPFFee}}) {
        if (col == doctor) {
            box->setText(QStringLiteral("0"));
            if (department != current)
                MoveToNextExamCell();
            return;
        }
        if (col == fee && (department != current || g->TextMatrix(row, doctor) == "0")) {
            MoveToNextExamCell();
            return;
        }
    }
}

void frmOutPatient::MoveToNextExamCell()
{
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    GridCellEditor *e = c.editor;
    const int row = g->Row();
    const QString department = g->TextMatrix(row, colDepartment);
    if (g->TextMatrix(row, colCanEdit) == QLatin1String("Y")) {
        e->setColLocked(colPrice, true);
        e->setColLocked(colAmount, true);
    }
    e->setColLocked(colQuantity, false);
    if (department == QLatin1String("C2") || isFeeDepartment(department))
        e->setColLocked(colPrice, false);

    auto firstOpen = [&](int from) {
        for (int col = from; col < ColumnCount; ++col)
            if (!e->ColLocked(col))
                return col;
        return -1;
    };
    int nextRow = row;
    int nextCol = firstOpen(g->Col() + 1);
    if (nextCol < 0) {
        nextCol = firstOpen(colDepartment);
        if (nextCol < 0)
            return;
        if (row >= g->Rows() - 1) {
            // A new line only after one that holds something: Enter through an empty last
            // line goes round it again instead of piling up empty lines.
            if (compat::trim(g->TextMatrix(row, colCode)).isEmpty()) {
                e->hideAll();
                if (nextCol == g->Col())
                    grdTable_EnterCell();
                else
                    g->moveTo(row, nextCol);
                return;
            }
            g->setRows(g->Rows() + 1);
        }
        nextRow = row + 1;
    }
    e->hideAll();
    g->moveTo(nextRow, nextCol);
    const Session &s = session();
    if (s.SetupFilmStockCard && nextCol == colDepartment && nextRow > 1 &&
        g->TextMatrix(nextRow - 1, colDepartment) == s.CurrentRevenueID) {
        ClearExamSupplies(nextRow - 1);
        LoadExamSupplies(g->TextMatrix(nextRow - 1, colCode), s.CurrentRevenueID, nextRow - 1);
    }
}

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

void frmOutPatient::RemoveExamLine(int row)
{
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    if (row < 1 || row >= g->Rows())
        return;
    const QString code = compat::trim(g->TextMatrix(row, colCode));
    const QString exam = compat::trim(g->TextMatrix(row, colExam));
    if (!code.isEmpty() &&
        MsgBox(QStringLiteral("Remove the line '") + (exam.isEmpty() ? code : exam) +
                   QStringLiteral("' from the entry?"),
               vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
        return;
    c.editor->hideAll();
    // The line's supplies go with it; the later lines' supplies follow their lines up.
    m_supplies.removeExamRow(row);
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
    FlexGrid *g = controls().grdTable;
    g->setTextMatrix(g->Row(), colRequestType, m_controls->editor->combo()->currentText());
}

void frmOutPatient::requestTypeConfirmed()
{
    Controls &c = *m_controls;
    const int row = c.grdTable->Row();
    const QString type = c.editor->combo()->currentText();
    if (type == QLatin1String("Stat"))
        LoadMarkUpOptions(session().CurrentRevenueID);
    confirmExamType(
        c.grdTable, row, colRequestType, colStatFlag, type, m_markUps.settings.stat,
        [&] { InitMarkUps(row); }, [this] { ComputeGrossTotal(); });
}

void frmOutPatient::cmbType_KeyPress(int &keyAscii)
{
    if (keyAscii == 13) {
        keyAscii = 0;
        requestTypeConfirmed();
        MoveToNextExamCell();
    } else if (keyAscii == 27) {
        keyAscii = 0;
        grdTable_LeaveCell();
    }
}

void frmOutPatient::optDepartment_Click(int index)
{
    Controls &c = *m_controls;
    Session &s = session();
    const QString revenue = c.optDepartment.tag(index);
    if (revenue.isEmpty())
        return;
    c.grdTable->Clear();
    s.CurrentRevenueID = revenue;
    SetCurrentRevenue(revenue);
    LoadRadioSetup(revenue);
    setWindowTitle(s.CurrentSectionName + QStringLiteral(" REQUESTS STATUS"));
    LoadMarkUpOptions(revenue);
    InitRequestEntry(true);
    grdTable_LeaveCell();
    grdTable_EnterCell();
}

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
        s.connection().call(QStringLiteral("Radiology..spRadio_RevokedStatusNurse"),
                            {s.CurrentRevenueID,
                             compat::trim(c.grdTable->TextMatrix(c.grdTable->Row(), colCode)),
                             compat::trim(c.txtOPDNo->text()),
                             s.CurrentUser ? s.CurrentUser->employeecode() : QString()});
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("The request could not be cancelled."),
                    QStringLiteral("Diagnostic Imaging System"));
        return;
    }
    done(QDialog::Rejected);
}

} // namespace ris
