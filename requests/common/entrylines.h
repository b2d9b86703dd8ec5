#pragma once

// Line services that both request entry windows share: the statement text their load messages
// quote, the binding of a loaded ward request or appointment to the exam grid by column name,
// the doctor's fee line, and the reader and PF doctor cells of an exam line.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace ris {

class FlexGrid;

namespace db {
class RecordSet;
}
namespace components {
class CodeSearchComponent;
}

// A call as the load's messages quote it: the procedure and its values, each quoted.
QString statementText(const QString &procedure, const QStringList &values);

// The fee departments: radiologist, medical doctor, sonologist and resident.
bool isFeeDepartment(const QString &department);

// One grid row per loaded line, under the grid's heading row, each named field into its column;
// the columns in `amountColumns` are written "0.00". The record set is left on its first row.
using LineColumns = std::vector<std::pair<const char *, int>>;
void bindRequestLines(FlexGrid *grid, db::RecordSet &rows, const LineColumns &columns,
                      std::initializer_list<int> amountColumns);

// Looks the criteria up as a doctor (kind 1) and turns the grid's current row into the doctor's
// fee line: Code the doctor's code, Exam the prefix with "LAST, FIRST", Quantity "1", Price and
// Amount empty, the Can Edit column "Y". False, with the row unchanged, when no doctor was found
// or picked.
struct FeeLineColumns {
    int code, exam, price, quantity, amount, canEdit;
};
bool fillFeeDoctorLine(FlexGrid *grid, components::CodeSearchComponent &search, QString &criteria,
                       const QString &prefix, const FeeLineColumns &cols);

// The reader or PF doctor cells of the current row: "0" clears the doctor, the name and the fee;
// a radiologist's code (typed exactly or picked) sets the code and "DR. LAST, FIRST". False,
// with nothing changed, for any other code.
bool fillDoctorCells(FlexGrid *grid, const QString &code, int idCol, int nameCol, int feeCol);

// The revenue code's department, name, stock location and inventory code into the current row,
// through the program's revenue-code look-up. False, with the row unchanged, for an unknown code.
struct RevenueColumns {
    int department, exam, location, inventoryCode;
};
bool fillRevenueColumns(FlexGrid *grid, const QString &code, const RevenueColumns &cols);

} // namespace ris
