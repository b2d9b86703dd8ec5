// The supplies an exam used: the exam's standard supplies loaded at opening, rows the user adds
// by department, code and quantity, and their posting to the stock card at verification.
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/resultsave.h"
#include "dialogs/clsradiorevenuecode.h"
#include "entry/examsupplies.h"
#include "platform/components/components.h"
#include "results/worklist/frmresultentry.h"

#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace ris {

namespace {

// These numbers index both arrays in InitSuppliesGrid, so a new or moved column has to change
// here, in the captions, in the widths and in the column count together. Column 0 is the grid's
// fixed column and has no name.
enum SupplyColumn {
    colDepartment = 1,
    colCode = 2,
    colExam = 3,
    colQuantity = 4,
    colLocation = 5,
    colInventoryCode = 6,
    colExamCode = 7,
    colRowType = 8,
};

} // namespace

// Sets the supplies grid back to one heading row and one blank row. The column rules go to
// m_supplyEditor, so that editor must exist before this runs.
void frmResultEntry::InitSuppliesGrid()
{
    FlexGrid *g = grdSupplies;
    g->setCols(9);
    g->setRows(2);
    g->setFixedCols(1);
    g->setFixedRows(1);
    static const char *const captions[] = {"",         "Department",    "Code", "Exam", "Quantity",
                                           "Location", "InventoryCode", "",     ""};
    // Location, InventoryCode and the exam code have width 0: the user does not see them, but the
    // code reads them back, as when ValidateSupplyCell takes the row's location for the item
    // search.
    static const int widths[] = {200, 1000, 1000, 3000, 1000, 0, 0, 0, 1211};
    for (int col = 0; col < 9; ++col) {
        g->setTextMatrix(0, col, QString::fromLatin1(captions[col]));
        g->setColWidth(col, widths[col]);
    }
    m_supplyEditor->clearColumnTables();
    // These columns are filled by FillSupplyRow, SearchSupplyItem and the loading of supplies, so
    // typing into them is locked.
    for (int col : {colExam, colLocation, colInventoryCode, colExamCode, colRowType})
        m_supplyEditor->setColLocked(col, true);
    for (int col : {colDepartment, colCode}) {
        m_supplyEditor->setColCodeEntry(col, true);
        m_supplyEditor->setColKeyFilter(col, gridKeyUpperCase);
    }
    m_supplyEditor->setColKeyFilter(colQuantity, gridKeyNumber);
    // The count describes the grid's contents and has to go back to zero together with them.
    SupplyRowsLoaded = 0;
}

// The ExamSupplies object lives for this call only, so the row count is handed to it before the
// load and taken back afterwards. Without that, a second load would not know what the first one
// had put in the grid.
void frmResultEntry::LoadBuildSupplies(const QString &examCode, const QString &revenueId,
                                       const QString &rowType)
{
    ExamSupplies supplies(grdSupplies);
    supplies.SupplyRowCount = SupplyRowsLoaded;
    supplies.load(examCode, revenueId, rowType);
    SupplyRowsLoaded = supplies.SupplyRowCount;
}

// Creates the editor first, because InitSuppliesGrid already uses it, and connects the grid's
// events last, when columns and rules are in place.
void frmResultEntry::wireSupplies()
{
    m_supplyEditor = new GridCellEditor(grdSupplies);
    // The grid's own editor takes the typing; the design's entry box is never shown.
    txtEntry->hide();
    // The window opens the editor itself: a new row's department is filled in first.
    m_supplyEditor->setAutoShow(false);
    InitSuppliesGrid();
    connect(grdSupplies, &FlexGrid::EnterCell, this, [this] {
        const int row = grdSupplies->Row(), col = grdSupplies->Col();
        // Only a blank department is filled in, so coming back to a row keeps the department it
        // has.
        if (col == colDepartment && grdSupplies->TextMatrix(row, colDepartment).trimmed().isEmpty())
            supplyDepartmentDefault(row);
        // A quantity that reads as 0 becomes 1 as soon as the cell is entered, so a row is not
        // left at nothing merely because the user pressed on.
        if (col == colQuantity && compat::val(grdSupplies->TextMatrix(row, colQuantity)) == 0)
            grdSupplies->setTextMatrix(row, colQuantity, QStringLiteral("1"));
        m_supplyEditor->showEditor();
    });
    connect(grdSupplies, &FlexGrid::Click, this, [this] {
        // A click on the cell that is already current need not raise EnterCell, so the editor is
        // opened here too, unless an edit is under way.
        if (!m_supplyEditor->isEditing())
            m_supplyEditor->showEditor();
    });
    // The user can still clear the quantity or type 0 after the cell was entered, so the same rule
    // is applied again on Enter.
    m_supplyEditor->setEnterHandler(colQuantity, [this](int row, int, const QString &) {
        if (compat::val(grdSupplies->TextMatrix(row, colQuantity)) == 0)
            grdSupplies->setTextMatrix(row, colQuantity, QStringLiteral("1"));
        return true;
    });
    m_supplyEditor->setCodeHandler([this](int row, int, const QString &text) {
        ValidateSupplyCell(text, grdSupplies->TextMatrix(row, colDepartment));
    });
    m_supplyEditor->setMoveHandler([this] { MoveToNextSupplyCell(); });
    if (auto *supplies = findChild<QPushButton *>(QStringLiteral("cmdSupplies")))
        connectHandler(supplies, &QPushButton::clicked, this, &frmResultEntry::cmdSupplies_Click);
}

// Closes the editor, moves on, and compares the row count before and after the move: a larger
// count means that the move added a row at the end.
void frmResultEntry::MoveToNextSupplyCell()
{
    m_supplyEditor->hideAll();
    const int rows = grdSupplies->Rows();
    m_supplyEditor->moveNext();
    // A row the grid adds belongs to the request's exam, so its supply is posted too.
    if (grdSupplies->Rows() > rows)
        grdSupplies->setTextMatrix(grdSupplies->Rows() - 1, colExamCode, ReqExamID);
}

// The grid's current column decides what the text means: a department in colDepartment, otherwise
// an item. The cursor moves on only when the entry was accepted; a refusal or an error leaves it
// on the same cell.
bool frmResultEntry::ValidateSupplyCell(const QString &text, const QString &department)
{
    const int row = grdSupplies->Row();
    bool ok = false;
    try {
        if (grdSupplies->Col() == colDepartment) {
            ok = FillSupplyRow(text);
        } else {
            // The session is set to the row's own department before the item search starts, and it
            // keeps that value afterwards.
            session().ExamRevenueID = department;
            ok = SearchSupplyItem(text, grdSupplies->TextMatrix(row, colLocation));
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("supply"));
        return false;
    }
    if (ok)
        MoveToNextSupplyCell();
    return ok;
}

// A single stock card department is taken as it is. With several or none, the department last used
// stays in txtRevenueID and is offered again, and only when that is empty does FillSupplyRow run
// with an empty code. For example, with three departments and "CT" left from the row before, the
// new row gets "CT". FillSupplyRow writes to the grid's current row, so row must be that one.
void frmResultEntry::supplyDepartmentDefault(int row)
{
    try {
        const std::vector<db::SupplyDepartment> departments =
            db::stockCardDepartments(session().connection(), ReqSectionForm);
        if (departments.size() == 1) {
            txtRevenueID->setText(departments.front().revenueId);
            if (!txtRevenueID->text().isEmpty())
                FillSupplyRow(txtRevenueID->text());
        } else if (txtRevenueID->text().isEmpty()) {
            FillSupplyRow(QString());
        }
        grdSupplies->setTextMatrix(row, colDepartment, txtRevenueID->text());
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list of departments"));
    }
}

// Nothing is written until the lookup has accepted the code, so a refused code leaves the row as
// it was. The lookup object then holds the values that are copied into the row and into
// txtRevenueID, where the next new row finds its default.
bool frmResultEntry::FillSupplyRow(const QString &code)
{
    clsRadioRevenueCode &look = RevenueCodeLookup();
    if (!look.Validate(code))
        return false;
    const int row = grdSupplies->Row();
    txtRevenueID->setText(look.RevenueID());
    grdSupplies->setTextMatrix(row, colDepartment, look.RevenueID());
    // This text stands in the Exam column only until an item is chosen: SearchSupplyItem uses it
    // as the title of the list and then overwrites it with the item's name.
    grdSupplies->setTextMatrix(row, colExam, look.Revenue());
    grdSupplies->setTextMatrix(row, colLocation, look.LocationID());
    grdSupplies->setTextMatrix(row, colInventoryCode, look.InventoryCode());
    // A row that already carries an exam code keeps it; only a blank one is tied to the request's
    // exam.
    if (grdSupplies->TextMatrix(row, colExamCode).isEmpty())
        grdSupplies->setTextMatrix(row, colExamCode, ReqExamID);
    return true;
}

bool frmResultEntry::SearchSupplyItem(const QString &code, const QString &location)
{
    Session &s = session();
    components::DrugListComponent *list = s.DrugListComponent.get();
    components::DrugInfoComponent *info = s.DrugInfoComponent.get();
    const bool numeric = compat::isNumeric(code);
    // The list is needed only for a name, so a numeric code can go through without it. The
    // exception ends in ValidateSupplyCell, which shows it.
    if (!info || (!numeric && !list))
        throw std::runtime_error("Object variable or With block variable not set");
    const int row = grdSupplies->Row();
    // A number is the item's code; a name is picked from the location's list.
    QString item = code;
    if (!numeric) {
        list->ListTitle = compat::properCase(grdSupplies->TextMatrix(row, colExam));
        list->DrugsORCSR = false;
        item = list->ShowList(code, true, location);
    }
    // Typed codes and picked items pass through the same search, and the row is changed only after
    // it succeeds.
    if (!info->Drug.SearchDrug(item, location)) {
        MsgBox(QStringLiteral("Supply not found on file."), vbInformation);
        return false;
    }
    grdSupplies->setTextMatrix(row, colCode, item);
    grdSupplies->setTextMatrix(row, colExam, info->Drug.DrugName);
    // A blank type marks the row as the user's own, so ClearSuppliesOfType leaves it alone when it
    // is asked for a named type.
    grdSupplies->setTextMatrix(row, colRowType, QString());
    if (grdSupplies->TextMatrix(row, colExamCode).isEmpty())
        grdSupplies->setTextMatrix(row, colExamCode, ReqExamID);
    return true;
}

// Posts only when ReqStatus is already "V", so the caller has to set the status first. An error is
// shown and goes no further, because the result itself is saved by then.
void frmResultEntry::ChargeResultSupplies(const QString &refNum, const QString &examCode)
{
    if (ReqStatus != QLatin1String("V"))
        return;
    try {
        ExamSupplies supplies(grdSupplies);
        supplies.post({refNum, txtHospitalNo->text(), txtAdmNo->text(), txtRoomNo->text()},
                      examCode, QStringLiteral("S"));
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The supplies used could not be posted to the stock card."));
    }
}

// Matching rows are blanked, not removed, so the other rows keep their positions. The last row
// becomes current: with one fixed row and four in all, that is row 3.
void frmResultEntry::ClearSuppliesOfType(const QString &rowType)
{
    int last = grdSupplies->FixedRows();
    for (int r = grdSupplies->FixedRows(); r < grdSupplies->Rows(); ++r) {
        last = r;
        if (grdSupplies->TextMatrix(r, colRowType) == rowType)
            for (int col = colDepartment; col <= colRowType; ++col)
                grdSupplies->setTextMatrix(r, col, QString());
    }
    grdSupplies->setRow(last);
}

// Code and department must both match exactly, so the same item from another department is no
// duplicate. The row being edited is skipped, or it would match itself.
bool frmResultEntry::IsDuplicateSupply(int row, const QString &code,
                                       const QString &department) const
{
    for (int r = grdSupplies->FixedRows(); r < grdSupplies->Rows(); ++r)
        if (r != row && grdSupplies->TextMatrix(r, colCode) == code &&
            grdSupplies->TextMatrix(r, colDepartment) == department)
            return true;
    return false;
}

void frmResultEntry::cmdSupplies_Click()
{
    if (picSupplies->isVisible()) {
        picSupplies->hide();
    } else {
        picSupplies->show();
        picSupplies->raise();
    }
}

} // namespace ris
