#pragma once

// The mark-up engine of the entry grids: prices every line with the section's surcharges (STAT,
// beyond regular hours, ER patient, holiday, portable) under the highest-limit rule, in place in
// the grid's cells. Every surcharge is worked out on the line's own price; a kind whose value
// is 0 is switched off, for its own surcharge and for the limit alike. A window fills the settings,
// the exclusion flags and the active kinds, and runs a pass whenever a line, a box or the clock
// changes what applies. The columns, the STAT flag and the quantity factor are options, so every
// entry window uses the same engine.

#include "core/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>

namespace ris {

namespace db {
class RecordSet;
}

class FlexGrid;

// A mark-up kind's value and operator ("+", "*", "-" or "/").
struct MarkUp {
    Money value;
    QString op;
};

// The section's mark-up settings, as the setup row gives them.
struct MarkUpSettings {
    MarkUp limit;       // HighestMarkUpLimit, HMarkUpLimitOperator
    MarkUp beyondHours; // BeyondRegHrsMarkUp, BeyondRegHrsMarkUpOperator
    MarkUp stat;        // Markup, MarkUpOperator
    MarkUp erPatient;   // ERPatientMarkUp, ERPatientOperator
    MarkUp holiday;     // HolidayMarkUp, HolidayOperator
    MarkUp portable;    // PMarkUp, Operator
    QString beyondFrom; // BeyondRegHrsFrom, BeyondRegHrsTo: times of day
    QString beyondTo;
    Money companyMarkUp;
    Money company; // the section's company setting, read by pricing
};

// Kinds that stand outside the highest-limit rule (the setup's Ex flags).
struct MarkUpExclusions {
    bool stat = false;
    bool portable = false;
    bool beyond = false;
    bool er = false;
    bool holiday = false;
};

// What applies to the entry as a whole: the four boxes and the clock.
struct MarkUpState {
    bool stat = false;
    bool er = false;
    bool holiday = false;
    bool portable = false;
    bool beyondHours = false;
};

// Where an entry grid keeps a line's values.
struct MarkUpColumns {
    int code = 2;
    int price = 4;
    int quantity = 5;
    int amount = 6;
    int portable = 11;
    int location = 20;
    int limit = 23;
    int beyond = 24;
    int company = 25;
    int stat = 26;
    int er = 27;
    int holiday = 28;
};

struct MarkUpOptions {
    MarkUpColumns columns;
    // The line's own STAT mark: the column and the text that makes STAT active for the line
    // (-1: none).
    int statFlagColumn = 29;
    QString statFlagValue = QStringLiteral("Y");
    // Every surcharge is multiplied by the line's quantity.
    bool quantityFactor = true;
    // The setup's exception flags put kinds outside the limit rule. Without them the limit,
    // once two kinds apply, stands for every other surcharge of the line.
    bool exceptionFlags = true;
    // With the exception flags, the limit is worked out for every kind that applies beside
    // another that counts (the out-patient rule). Off, it is worked out once, when at least two
    // kinds apply that are no exceptions.
    bool pairwiseLimit = true;
    // How the Amount cell is written.
    QString (*amountText)(Money) = moneyText;
    // A pass prices the one line it is given instead of every line.
    bool singleLine = false;
    // Lines of another revenue (a stock location set) take their surcharges into Amount too;
    // off, they keep Amount and leave the surcharges in their columns.
    bool locationLines = false;
    // How a cell's number is read: its leading number (as Val), or with moneyOfNumericText
    // only a whole numeric text.
    Money (*cellValue)(const QString &) = moneyVal;
    // The line's priority text: "Routine", or the STAT operator and value while STAT is worked
    // out for it (-1: the grid keeps none).
    int priorityColumn = -1;
};

// The text a line's priority shows for a STAT mark-up: its operator, then its value as a number
// is written with a blank for its sign and no zero before the point ("* .25", "+ 150").
QString statPriorityText(const MarkUp &stat);

// The settings of a section's setup row. An empty or unreadable value counts 0. With
// `wholeLimits` the limit and the beyond-hours mark-up are 16-bit whole numbers (halves to the
// even one), as the out-patient entry reads them; otherwise they keep their fractions.
MarkUpSettings markUpSettingsOf(const db::RecordSet &setupRow, bool wholeLimits = true);
MarkUpExclusions markUpExclusionsOf(const db::RecordSet &setupRow);
// The one reader of a section's mark-ups for every entry window: its setup row
// (`Sp_RadioSetup` '1'), nothing when the section has none. Database errors reach the caller.
struct SectionMarkUps {
    MarkUpSettings settings;
    MarkUpExclusions exclusions;
};
std::optional<SectionMarkUps> readSectionMarkUps(const QString &revenueID, bool wholeLimits);
// A time of day from "HH:mm:ss", "HH:mm", "hh:mm AP" or a date and time; nothing when the text
// holds none.
std::optional<QTime> timeOfDay(const QString &text);
// At or before `from`, or at or after `to` (to the second). Either time unreadable: false.
bool isBeyondRegularHours(const QTime &now, const QString &from, const QString &to);
// Whether any of the fixed holidays is the day, as "mm/dd/yyyy" compares them. Every one counts,
// whatever order the table gives them in.
bool isFixedHoliday(const QList<QDate> &fixedHolidays, const QDate &day);

// One surcharge: q × v ("+"), q × p × v ("*"), q × −v ("-"), q × p / v ("/"); nothing for any
// other operator.
std::optional<Money> surcharge(const MarkUp &m, Money price, Money quantity, bool quantityFactor);

class MarkUpEngine {
public:
    explicit MarkUpEngine(FlexGrid *grid = nullptr, MarkUpOptions options = {});
    // The grid the passes work on (a window builds a new one at every load).
    void setGrid(FlexGrid *grid) { m_grid = grid; }

    MarkUpSettings settings;
    MarkUpExclusions exclusions;
    MarkUpState state;
    // Shown for an operator the engine does not know, once per surcharge worked out with it.
    std::function<void()> onUnknownOperator;
    // Runs after every pass (the window's totals).
    std::function<void()> afterPass;

    // Every line from 1 (or, with `singleLine`, the line intR): Amount = Price × Quantity, the
    // surcharges of the kinds that apply, added under the limit rule; then afterPass. Over every
    // line intR ends at Rows.
    void InitMarkUps(int &intR);
    // The line intR alone, whatever `singleLine` says, then afterPass.
    void InitLineMarkUps(int intR);
    void EvaluatedblAmount();
    void ClearMarkUps(int intR);
    void ComputeHMarkUpLimit(int intR);
    void ComputeBeyondRegHrsMarkUp(int intR);
    void ComputeStatMarkUp(int intR);
    void ComputeERPatientMarkUp(int intR);
    void ComputeHolidayMarkUp(int intR);
    void ComputePortable(int intR);
    void ComputeAmountMarkup(int intR);

    // For a visit priced by a special HMO (with the section's company rates on), each line's
    // special rate replaces its Price, and Amount follows; the mark-ups are the caller's next pass.
    void InitSpecializedRates(const QString &strIdNum, bool companyRates);

    // STAT applies to the line: the box, or the line's own STAT mark.
    bool statActive(int intR) const;

private:
    void compute(int intR, const MarkUp &m, int column, bool skipZero);
    void computeLine(int intR);
    MarkUpExclusions activeExclusions() const;

    FlexGrid *m_grid;
    MarkUpOptions m_options;
};

} // namespace ris
