#pragma once

// The exam grid of an entry window and its in-cell editors: which columns are open, looked up or
// filtered, where Enter goes next, a line's amount, the duplicate test, the total boxes and the
// mark-up boxes. The windows differ only in their columns, their options and the hooks below;
// what a code costs is the window's LinePricing.

#include "core/markupengine.h"
#include "core/money.h"
#include "core/moneyentry.h"
#include "entry/entrygrid.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <span>
#include <vector>

class QLineEdit;

namespace ris {

class CheckBox;
class FlexGrid;
class GridCellEditor;
class LinePricing;

// The grid's columns by position; -1 where the window has no such column.
struct ExamLineColumns {
    int department = -1;
    int code = -1;
    int exam = -1;
    int price = -1;
    int quantity = -1;
    int amount = -1;
    int classification = -1;
    int film = -1;
    int canEdit = -1;
    // A supply revenue's stock location and inventory code.
    int location = -1;
    int inventoryCode = -1;
    // The Stat / Routine combo.
    int type = -1;
    int reader = -1;
    int readerName = -1;
    int readerFee = -1;
    int pf = -1;
    int pfName = -1;
    int pfFee = -1;
    // Per-line discount and net amount, scaled with the quantity and summed into their boxes.
    int discount = -1;
    int netAmount = -1;
    // The first of the seven film counts, and the ward request or appointment a line closes.
    int firstFilmCount = -1;
    int requestRef = -1;
    int count = 0;
};

// One line of the grid as a save takes it: the values its cells showed when they were
// committed, read once through the toolkit's money rule.
struct ExamLine {
    int row = 0;
    QString department, code, description, classification;
    Money quantity, price, amount;
    QString reader, pf; // the reading and PF doctors' codes ("0" or empty: none)
    Money readerFee, pfFee;
    // The quantity and fees as the cells showed them (trimmed), for the statements that send
    // them so; each is the text whose value is above.
    QString quantityText, priceText, amountText, readerFeeText, pfFeeText;
    QString location, inventoryCode, requestRef;
    // The exam type ("Routine", "Stat" or the STAT mark-up's text); empty without the column.
    QString priority;
    QStringList films; // the seven counts as shown
    bool hasCode() const { return !code.trimmed().isEmpty(); }
};

// The first cell whose value the money rule refuses: its line, column and the sentence that
// names the field.
struct ExamLineRefusal {
    int row = 0;
    int col = -1;
    QString text;
    bool refused() const { return !text.isEmpty(); }
};

// The boxes under and beside the grid; any may be null.
struct ExamLineBoxes {
    QLineEdit *total = nullptr;
    QLineEdit *discount = nullptr;
    QLineEdit *netAmount = nullptr;
    CheckBox *stat = nullptr;
    CheckBox *er = nullptr;
    CheckBox *holiday = nullptr;
    CheckBox *portable = nullptr;
};

// How one window's grid behaves where the entry windows part ways.
struct ExamLineOptions {
    // The combo's text on a line that has no type yet.
    QString typeInitialText;
    // How a line's amounts and the total box are written (moneyCellText for a window that
    // writes them as Format does, halves away from zero).
    std::function<QString(Money)> amountText = moneyText;
    // Entering a cell: an empty Quantity cell starts at "1"; the Department column is opened
    // again whatever a move locked; events settle before an editor opens; no editor opens on a
    // disabled grid.
    bool quantityCellStartsAtOne = false;
    bool reopenDepartment = false;
    bool settleBeforeEditor = false;
    bool noEditorOnDisabledGrid = false;
    // Entering any cell of a line without a department gives the line the current section, not
    // only entering its Department cell.
    bool departmentOnEveryCell = false;
    // Entering Price on a line that may be edited passes on to the next cell.
    bool editablePricePassesOn = false;
    // The entry box taking the focus in Quantity: "1" unless the section is an MRI section
    // (an MRI quantity stands), or "1" only when the box is empty.
    enum class QuantityOnFocus { OneUnlessMri, OneWhenEmpty };
    QuantityOnFocus quantityOnFocus = QuantityOnFocus::OneWhenEmpty;
    // The entry box's focus has a rule in Quantity alone, and only while the box is open there.
    bool focusRulesInQuantityOnly = false;
    // The entry box in Amount passes on to the next cell unless the line may be edited.
    bool amountOnlyWhenEditable = false;
    // A reader's or PF doctor's cell starts at "0": InBox puts an empty cell's "0" in on
    // entering it and "0" into the box as it takes the focus; InEmptyCell puts an empty cell's
    // "0" in on entering and on the focus; OnFocus writes "0" over the cell only as the box
    // takes the focus.
    enum class DoctorZero { InBox, InEmptyCell, OnFocus };
    DoctorZero doctorZero = DoctorZero::InEmptyCell;
    // Enter in Quantity turns a zero quantity into 1; Enter in Amount computes it again.
    bool zeroQuantityIsOne = false;
    bool amountOnEnter = false;
    // The move opens Quantity on every line; otherwise it opens Quantity and Amount on the
    // section's own lines.
    bool quantityOpenOnEveryLine = false;
    // The move adds a line only after one that holds a code.
    bool newLineOnlyAfterCode = false;
    // The editor is taken down before each of its own moves.
    bool leaveBeforeMove = false;
    // The editor's own move enters the cell again when it leaves the cursor where it was.
    bool enterAgainWhenStaying = false;
    // Enter moves on as the editor's own steps do (see step()), not by the bare move.
    bool enterTakesStep = false;
    // Leaving a cell gives the grid the focus while it is enabled and shown.
    bool leaveFocusesGrid = false;
    // The duplicate test compares each line's code and department, whatever the current
    // line's department.
    bool duplicatePerDepartment = false;
};

// What the window does at the editor's steps; every hook may be left empty.
struct ExamLineHooks {
    // Asked before every move; false stops it.
    std::function<bool()> mayMove;
    // The locks the move goes by, set from the line it leaves, in place of the editor's own.
    std::function<void(int row)> moveLocks;
    // After every move, once the cursor has come to rest where the cell entry left it.
    std::function<void()> moved;
    // A line's amount changed: its mark-ups and the total.
    std::function<void(int row)> amountChanged;
    // Enter in Price, in place of the line's amount; Enter in Amount, in place of amountOnEnter.
    std::function<void(int row)> priceEntered;
    std::function<void(int row)> amountEntered;
    // Enter in the type combo, before the move.
    std::function<void()> typeConfirmed;
    // Entering the film cell of a line without films: true keeps the cursor there.
    std::function<bool()> stayOnFilmCell;
    // Entering a locked cell: the window may still open an editor over it.
    std::function<void(int row, int col)> lockedCellEntered;
    // An editor opened over the cell entered.
    std::function<void()> editorShown;
    // The entry box took the focus in Department: true passes on to the next cell.
    std::function<bool()> departmentPassesOn;
    // The entry box took the focus in Quantity, after its starting text.
    std::function<void(int row)> quantityFocused;
    // The section's STAT mark-up: when given, entering the type cell shows the line's own type.
    std::function<MarkUp()> statMarkUp;
    // The move left a finished line of the section's own on the way to the next one.
    std::function<void(int row)> lineFinished;
    // What the total box shows; the lines' amounts and fees when empty.
    std::function<Money()> chargedTotal;
};

// The refusal of a code the section's exams do not hold.
QString unknownExamCodeText(const QString &code);

class ExamLineEditor : public QObject {
public:
    // Lays its cell editors over the grid (a child of the grid, it goes with it).
    ExamLineEditor(FlexGrid *grid, const ExamLineColumns &columns, ExamLineOptions options,
                   ExamLineHooks hooks);

    FlexGrid *grid() const { return m_grid; }
    GridCellEditor *cells() const { return m_cells; }
    const ExamLineColumns &columns() const { return m_cols; }
    void setBoxes(const ExamLineBoxes &boxes) { m_boxes = boxes; }
    void setPricing(LinePricing *pricing) { m_pricing = pricing; }
    LinePricing *pricing() const { return m_pricing; }

    // The film column is open when the section counts films on the line, not on the stock card.
    static bool filmColumnOpen();
    bool readerShown() const;
    bool pfShown() const;

    // ---- the column table
    bool locked(int col) const;
    void setLocked(int col, bool on);
    bool lookedUp(int col) const;
    int keyFilter(int col) const;
    // The tables of a fresh grid (locks, look-ups, key filters, the button and the combo, the
    // Enter steps) and the alignment of the amounts.
    void setUpColumns();
    // The same from the window's own column table, which lays the grid out too (headings,
    // widths, locks, look-ups and key filters); the fee columns are aligned with the amounts.
    void setUpColumns(std::span<const EntryGridColumn> table);

    // ---- the cursor
    void enterCell();
    void leaveCell();
    // The entry box took the focus: a cell the line cannot take passes on.
    void entryFocused();
    // The first open cell after the current one, or the first of the next line (added after
    // the last one).
    void moveNext();
    // The move as the window's own steps take it (the editor taken down first, and the cell
    // entered again when the move stays on it, when asked).
    void step();
    // Moves on with Price, Quantity and Amount locked as they stood before the move.
    void moveKeepingLocks();
    // A doctor's fee line: the move goes to Price, where the fee is typed.
    void moveToFeePrice();

    // ---- the cells a code fills
    // The revenue code typed in Department on `row`: false, with nothing filled, for an unknown
    // code, or (with the section's revenue check) for another section's code on a later line.
    bool takeDepartment(int row, const QString &code);
    bool fillRevenueColumns(const QString &code);
    bool fillReader(const QString &code);
    bool fillPF(const QString &code);
    // The type picked in the combo goes into the current line.
    void typeChosen();

    // ---- lines and totals
    // Another line holding the code, checked only when the current line belongs to the
    // department (or another line of the code and the department, with duplicatePerDepartment).
    bool isExamInGrid(int row, const QString &code, const QString &department) const;
    // Amount = Price x Quantity (with the discount and net amount scaled), then amountChanged.
    void computeRowAmount(int row);
    // The code on the current line priced by the window's pricing.
    bool priceCode(QString &criteria);
    // The pricing's own pass over the lines a request or an appointment brought in.
    bool priceLoadedLines();
    // Every line with a code priced again as if typed, its amount computed; true when every
    // line was priced.
    bool priceEveryLine();
    // The total (charged total, or the lines') with the discount and net boxes.
    void showTotal();
    // The lines' amounts and the fees asked for, to the first line without a code if asked.
    void showLinesTotal(bool readerFees, bool pfFees, bool toFirstBlankCode);

    // ---- the lines as values
    // Every line that is not blank (it has a department or a code), in grid order. With
    // `refusal`, every money cell is read by the toolkit's rule and the first one refused is
    // named there, the field with its line (its value then counts 0); without, only what a
    // total reads: the department, code and description, the amount, the doctors and their
    // fees, each amount its leading number (quantity, price and the rest left empty).
    std::vector<ExamLine> lines(ExamLineRefusal *refusal = nullptr) const;
    // A money column's field for the rule: the column's heading; `line` names the line too.
    MoneyField fieldOf(int col, const QString &line = QString()) const;
    bool isMoneyColumn(int col) const;
    // The value typed or pasted into a money cell, checked as it is committed: a refused value
    // is told, the cell takes back what it held when its editor opened and the editor stays.
    // False when refused.
    bool commitCell(int row, int col);
    // The cell an editor stands on, changed and not yet confirmed, committed as Enter would
    // commit it (a save starts so): false, after its message, when its value is refused.
    bool commitOpenCell();
    // A refusal's message, and the cursor on its cell.
    void showRefusal(const ExamLineRefusal &refusal);

    // ---- mark-up boxes
    // A mark-up kind without a value cannot be ticked while the entry is open.
    void disableMarkUpBoxesWithoutValue(const MarkUpSettings &settings) const;
    void readMarkUpBoxes(MarkUpState &state) const;

private:
    // The button, the combo, the amounts' alignment and the Enter steps.
    void setUpEditors();
    void installEnterSteps();
    // The editor's own locks for the move from `row`.
    void lockForMove(int row);
    bool openCellChanged() const;
    // A code the search found nothing for, or nothing was picked: told, and the line keeps
    // only its department (the department's name, written with it, goes too).
    void refuseUnknownCode(int row, const QString &typed);

    FlexGrid *m_grid;
    GridCellEditor *m_cells;
    ExamLineColumns m_cols;
    ExamLineBoxes m_boxes;
    ExamLineOptions m_opt;
    ExamLineHooks m_hooks;
    LinePricing *m_pricing = nullptr;
    // The text of the cell an editor was opened on, which a refused value gives back.
    int m_openRow = -1, m_openCol = -1;
    QString m_openText;
    // The loaded lines are being priced: an exam not found there is the load's to report.
    bool m_pricingLoaded = false;
    // A line's discount and net amount for one: the quantity last worked into its cells and
    // what they then held, so working the line out again scales the one, not the last result.
    struct UnitAmounts {
        Money quantity, discount, net;
        QString discountText, netText;
    };
    std::map<int, UnitAmounts> m_units;
    // Each money column's commit: its check, then its step.
    std::map<int, std::function<bool(int row)>> m_commits;
};

} // namespace ris
