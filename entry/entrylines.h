#pragma once

// Line services that both request entry windows share: the statement text their load messages
// quote, the binding of a loaded ward request or appointment to the exam grid by column name,
// the doctor's fee line, and the reader and PF doctor cells of an exam line.

#include "core/money.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QLineEdit;

namespace ris {

class FlexGrid;
struct MarkUp;

namespace db {
class RecordSet;
}
namespace components {
class CodeSearchComponent;
}

// The session's code search; throws std::runtime_error, as the entry windows report it, when the
// session has none.
components::CodeSearchComponent &codeSearch();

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
// Amount empty, the Can Edit column "Y" (an Amount or Can Edit column of -1 is left as it is).
// False, with the row unchanged, when no doctor was found or picked.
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
// through the program's revenue-code look-up (an inventory column of -1: the grid keeps none).
// False, with the row unchanged, for an unknown code.
struct RevenueColumns {
    int department, exam, location, inventoryCode;
};
bool fillRevenueColumns(FlexGrid *grid, const QString &code, const RevenueColumns &cols);

// The sum of the lines' Amount and fees from row 1 (a fee column of -1 is left out); with
// `toFirstBlankCode` it stops at the first line without a code. Text that is no number counts 0.
struct TotalColumns {
    int code, amount, readerFee, pfFee;
};
Money linesTotal(FlexGrid *grid, const TotalColumns &cols, bool toFirstBlankCode);

// A mark-up kind without a value cannot be ticked while the entry is open: its box is disabled
// (never enabled here).
struct MarkUpSettings;
class CheckBox;
void disableMarkUpBoxesWithoutValue(const MarkUpSettings &settings, CheckBox *stat, CheckBox *er,
                                    CheckBox *holiday, CheckBox *portable);

// Enter in a line's exam-type combo: the type goes into `typeCol`; "Stat" marks the line
// (`statFlagCol` "Y") and, while the STAT mark-up has a value, prices the line again
// (`initMarkUps`) and shows the STAT text in place of "Stat"; then `totalToLastExam`.
void confirmExamType(FlexGrid *grid, int row, int typeCol, int statFlagCol, const QString &type,
                     const MarkUp &stat, const std::function<void()> &initMarkUps,
                     const std::function<void()> &totalToLastExam);

// A supply picked for a line of a supply revenue: a numeric code is taken as typed, any other
// text opens the drug list of the location (titled `listTitle` in proper case). Nothing, after
// "Supply not found on file.", when the item is not stocked there. Throws without the drug
// components.
struct SupplyItem {
    QString code;
    QString name;
    Money sellingPriceIn;
    Money sellingPriceOut;
};
std::optional<SupplyItem> lookUpSupply(const QString &typed, const QString &location,
                                       const QString &listTitle);

// The film command of a line: the film-count dialog shows the counts of the seven cells from
// `firstFilmColumn` (whole numbers, empty counting 0), and its counts go back into them however
// it closes, OK or Cancel.
void enterFilmCounts(FlexGrid *grid, int row, int firstFilmColumn);

// Enter in the requesting doctor's code box. With outside doctors allowed, the whole code "0"
// opens the name box for the doctor's name; without, that code is refused and the box emptied.
// Codes that merely hold a 0 are looked up like any other.
enum class DoctorIdStep { OutsideName, Refused, LookUp };
DoctorIdStep doctorIdEntered(QLineEdit *doctorId, QLineEdit *doctorName, bool outsideDoctors);

// Enter or Tab in an e-mail address box: an address that is not valid is told ("Invalid Email
// address"), removed and the key dropped. False when it was refused.
bool checkEmailBoxKey(QLineEdit *box, int &keyAscii);

} // namespace ris
