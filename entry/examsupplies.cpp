/*
 * Keeps a grid of the supplies that belong to the exam lines of an entry, and posts them to the
 * stock card as issues or returns. The init step lays out the columns and resets SupplyRowCount,
 * so it has to run before load, which appends a build's rows after that count. Each supply row
 * carries its exam code and the row mark of its exam line. Clearing, renumbering and returns find
 * rows by the mark, while an issue finds them by exam code.
 */
#include "entry/examsupplies.h"

#include "core/compat.h"
#include "core/lookups.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"

namespace ris {

namespace {

// Grid positions, with column 0 left to the fixed column. The first seven stay consecutive and in
// the order of load's field list, because load writes field i to supRevenueID + i.
enum SupplyColumn {
    supRevenueID = 1,
    supCode = 2,
    supDescription = 3,
    supQuantity = 4,
    supLocation = 5,
    supInventoryCode = 6,
    supExamCode = 7,
    supExamRow = 8,
};

} // namespace

void ExamSupplies::init()
{
    SupplyRowCount = 0;
    FlexGrid *g = m_grid;
    g->setCols(9);
    if (g->Rows() < 2)
        g->setRows(2);
    g->setFixedCols(1);
    g->setFixedRows(1);
    static const char *const headings[] = {
        "",         "Revenue ID",     "Code",      "Description", "Quantity",
        "Location", "Inventory Code", "Exam Code", "Exam Row"};
    // "Revenue ID" is wider than the 1000 the list once had: its heading would be cut.
    static const int widths[] = {200, 1200, 1000, 3000, 1000, 0, 0, 0};
    for (int col = 0; col < 9; ++col)
        g->setTextMatrix(0, col, QString::fromLatin1(headings[col]));
    for (int col = 0; col < 8; ++col)
        g->setColWidth(col, widths[col]);
}

void ExamSupplies::load(const QString &examCode, const QString &revenueID, const QString &examRow)
{
    db::RecordSet rs =
        session().connection().call(QStringLiteral("Radiology..Radio_SaveBuildSupplies"),
                                    {QStringLiteral("0"), revenueID, examCode});
    if (rs.eof())
        return;
    FlexGrid *g = m_grid;
    // One heading row, the rows already counted and the new ones: with 3 counted and 2 records the
    // grid gets 6 rows, and the new supplies land in rows 4 and 5.
    g->setRows(rs.recordCount() + SupplyRowCount + 1);
    int row = SupplyRowCount;
    static const char *const fields[] = {"RevenueID", "ItemID",        "ItemDesc", "Quantity",
                                         "Location",  "InventoryCode", "ExamCode"};
    for (; !rs.eof(); rs.moveNext()) {
        ++row;
        // A column left NULL in the build file comes over as empty text.
        for (int i = 0; i < 7; ++i)
            g->setTextMatrix(row, supRevenueID + i, rs.text(QString::fromLatin1(fields[i])));
        g->setTextMatrix(row, supExamRow, examRow);
    }
    SupplyRowCount = row;
}

// Blanks the matching rows but keeps them in the grid and in SupplyRowCount, so later loads still
// append below them. Both posting passes skip them for their empty code.
void ExamSupplies::clear(const QString &examRow)
{
    FlexGrid *g = m_grid;
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, supExamRow) == examRow)
            for (int col = supRevenueID; col <= supExamRow; ++col)
                g->setTextMatrix(r, col, QString());
}

void ExamSupplies::removeExamRow(int examRow)
{
    if (!m_grid)
        return;
    clear(QString::number(examRow));
    FlexGrid *g = m_grid;
    for (int r = 1; r < g->Rows(); ++r) {
        bool numeric = false;
        const int at = g->TextMatrix(r, supExamRow).toInt(&numeric);
        // Blanked rows and marks that are not numbers stay as they are.
        if (numeric && at > examRow)
            g->setTextMatrix(r, supExamRow, QString::number(at - 1));
    }
}

void ExamSupplies::loadDefaults(FlexGrid &exams, int departmentCol, int codeCol)
{
    for (int r = 1; r < exams.Rows(); ++r) {
        if (compat::trim(exams.TextMatrix(r, codeCol)).isEmpty())
            continue;
        exams.setRow(r);
        load(exams.TextMatrix(r, codeCol), exams.TextMatrix(r, departmentCol), QString::number(r));
    }
}

void ExamSupplies::post(const Posting &posting, const QString &examCode, const QString &skipMark)
{
    FlexGrid *g = m_grid;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        if (g->TextMatrix(r, supCode).isEmpty() || g->TextMatrix(r, supExamCode) != examCode)
            continue;
        // An empty skipMark leaves nothing out, not even rows whose own mark is empty.
        if (!skipMark.isEmpty() && g->TextMatrix(r, supExamRow) == skipMark)
            continue;
        const QString inventory = g->TextMatrix(r, supInventoryCode);
        // The stock card records the supply's own item code.
        PostStockCardIssue(inventory.isEmpty() ? QStringLiteral("CS") : inventory, posting.hospNum,
                           posting.idNum, g->TextMatrix(r, supCode), posting.refNum,
                           compat::val(g->TextMatrix(r, supQuantity)), 0, QString(),
                           g->TextMatrix(r, supLocation), posting.roomID);
    }
}

// Reverses the issue for one exam line by posting the negated quantity, so 3 issued goes back as
// -3.
void ExamSupplies::postReturn(const Posting &posting, const QString &examRow)
{
    FlexGrid *g = m_grid;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        if (g->TextMatrix(r, supCode).isEmpty() || g->TextMatrix(r, supExamRow) != examRow)
            continue;
        const QString inventory = g->TextMatrix(r, supInventoryCode);
        PostStockCardIssue(inventory.isEmpty() ? QStringLiteral("CS") : inventory, posting.hospNum,
                           posting.idNum, g->TextMatrix(r, supCode), posting.refNum,
                           -compat::val(g->TextMatrix(r, supQuantity)), 0, QString(),
                           g->TextMatrix(r, supLocation), posting.roomID);
    }
}

} // namespace ris
