/*
 * Prices the lines of an entry grid in place. A window loads the settings and exclusions from the
 * section's setup row, sets the state, then runs a pass. For each line with a code, the pass
 * rewrites Amount as Price × Quantity, zeroes the surcharge columns, fills them kind by kind and,
 * unless the line keeps them apart, folds them into Amount. These steps hand figures on only
 * through the grid's cells, so their order matters. As Amount is rebuilt from Price each time, a
 * pass can be repeated without piling surcharges up.
 */
#include "core/markupengine.h"

#include "core/compat.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/recordset.h"

#include <QDateTime>

namespace ris {

namespace {

Money settingMoney(const db::RecordSet &row, const char *column)
{
    return moneyVal(row.text(QString::fromLatin1(column)));
}

Money settingWhole(const db::RecordSet &row, const char *column)
{
    // Rounding comes before any test for zero, so a value of 0.4 becomes 0 and switches its rule
    // off.
    return wholeMoney(compat::cint(compat::val(row.text(QString::fromLatin1(column)))));
}

QString settingText(const db::RecordSet &row, const char *column)
{
    return row.text(QString::fromLatin1(column));
}

bool settingFlag(const db::RecordSet &row, const char *column)
{
    return compat::cbool(row.text(QString::fromLatin1(column))).value_or(false);
}

} // namespace

MarkUpSettings markUpSettingsOf(const db::RecordSet &row, bool wholeLimits)
{
    // Only the limit and the beyond-hours value take this choice; a STAT mark-up of 0.25 keeps its
    // fraction even with wholeLimits.
    auto limitValue = [&](const char *column) {
        return wholeLimits ? settingWhole(row, column) : settingMoney(row, column);
    };
    MarkUpSettings s;
    s.limit = {limitValue("HighestMarkUpLimit"), settingText(row, "HMarkUpLimitOperator")};
    s.beyondHours = {limitValue("BeyondRegHrsMarkUp"),
                     settingText(row, "BeyondRegHrsMarkUpOperator")};
    s.stat = {settingMoney(row, "Markup"), settingText(row, "MarkUpOperator")};
    s.portable = {settingMoney(row, "PMarkUp"), settingText(row, "Operator")};
    s.erPatient = {settingMoney(row, "ERPatientMarkUp"), settingText(row, "ERPatientOperator")};
    s.holiday = {settingMoney(row, "HolidayMarkUp"), settingText(row, "HolidayOperator")};
    s.beyondFrom = settingText(row, "BeyondRegHrsFrom");
    s.beyondTo = settingText(row, "BeyondRegHrsTo");
    s.companyMarkUp = settingMoney(row, "CompanyMarkUp");
    s.company = settingMoney(row, "company");
    return s;
}

MarkUpExclusions markUpExclusionsOf(const db::RecordSet &row)
{
    // The values follow the field order of MarkUpExclusions. All five are bool, so a swapped pair
    // would still compile and exclude the wrong kind.
    return {settingFlag(row, "ExStat"), settingFlag(row, "ExPortable"),
            settingFlag(row, "ExBeyond"), settingFlag(row, "ExER"), settingFlag(row, "ExHoliday")};
}

std::optional<SectionMarkUps> readSectionMarkUps(const QString &revenueID, bool wholeLimits)
{
    const db::RecordSet row = session().connection().call(
        QStringLiteral("Radiology..Sp_RadioSetup"), {QStringLiteral("1"), revenueID});
    // Nothing, rather than zeros, lets the caller tell a section without a setup row from one
    // whose mark-ups are all off.
    if (row.eof())
        return std::nullopt;
    return SectionMarkUps{markUpSettingsOf(row, wholeLimits), markUpExclusionsOf(row)};
}

std::optional<QTime> timeOfDay(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // A format has to match the whole text, so they can be tried in turn: "8:30 PM" fails the
    // 24-hour patterns and "h:mm AP" reads it as 20:30.
    for (const char *f : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm", "hh:mm:ss AP", "h:mm:ss AP",
                          "hh:mm AP", "h:mm AP"}) {
        const QTime time = QTime::fromString(t, QString::fromLatin1(f));
        if (time.isValid())
            return time;
    }
    QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(t, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    if (dt.isValid())
        return dt.time();
    return std::nullopt;
}

// With 08:00 and 17:00, 08:00:00 and 17:00:00 count as beyond and 08:00:01 does not. The test
// expects `from` to be earlier than `to`; the other way round, every time of day passes it.
bool isBeyondRegularHours(const QTime &now, const QString &from, const QString &to)
{
    const std::optional<QTime> f = timeOfDay(from), t = timeOfDay(to);
    if (!f || !t || !now.isValid())
        return false;
    // Milliseconds are dropped, or half a second past 08:00:00 would no longer equal the boundary.
    const QTime n(now.hour(), now.minute(), now.second());
    const QTime fs(f->hour(), f->minute(), f->second()), ts(t->hour(), t->minute(), t->second());
    return n <= fs || n >= ts;
}

bool isFixedHoliday(const QList<QDate> &fixed, const QDate &day)
{
    // Two null dates compare equal, so an invalid day is turned away before it can match anything.
    if (!day.isValid())
        return false;
    for (const QDate &d : fixed)
        if (d.isValid() && d == day)
            return true;
    return false;
}

QString statPriorityText(const MarkUp &stat)
{
    // Going through a number drops the padding of the four-decimal text: "0.2500" becomes .25.
    return stat.op + compat::str(compat::val(stat.value.toText(4)));
}

// For price 100 and quantity 2, "+" 20 gives 40, "*" 0.25 gives 50, "-" 15 gives -30 and "/" 4
// gives 50; without the quantity factor each is half that. The operator must match exactly, so an
// empty or padded one gives nothing. A zero value must not arrive with "/": compute skips it for
// the kinds, and computeLine tests the limit first.
std::optional<Money> surcharge(const MarkUp &m, Money price, Money quantity, bool quantityFactor)
{
    const Money q = quantityFactor ? quantity : wholeMoney(1);
    if (m.op == QLatin1String("+"))
        return q * m.value;
    if (m.op == QLatin1String("*"))
        return q * (price * m.value);
    if (m.op == QLatin1String("-"))
        return q * -m.value;
    if (m.op == QLatin1String("/"))
        return q * (price / m.value);
    return std::nullopt;
}

MarkUpEngine::MarkUpEngine(FlexGrid *grid, MarkUpOptions options)
    : m_grid(grid), m_options(std::move(options))
{
}

bool MarkUpEngine::statActive(int intR) const
{
    if (state.stat)
        return true;
    // The mark is compared exactly, so with the default "Y" a lower-case "y" does not make the
    // line STAT.
    return m_options.statFlagColumn >= 0 &&
           m_grid->TextMatrix(intR, m_options.statFlagColumn) == m_options.statFlagValue;
}

MarkUpExclusions MarkUpEngine::activeExclusions() const
{
    return m_options.exceptionFlags ? exclusions : MarkUpExclusions{};
}

// Runs twice for a priced line. Before the kinds are worked out it removes the last pass's
// figures, which a skipped kind would otherwise leave standing; after the folding it keeps a
// second ComputeAmountMarkup from adding the same surcharges again.
void MarkUpEngine::ClearMarkUps(int intR)
{
    const MarkUpColumns &c = m_options.columns;
    for (int col : {c.portable, c.limit, c.beyond, c.company, c.stat, c.er, c.holiday})
        m_grid->setTextMatrix(intR, col, QStringLiteral("0.00"));
    // A line typed as STAT keeps its STAT text: it is charged as STAT and saved with that
    // priority, box or no box.
    if (m_options.priorityColumn >= 0 && !statActive(intR))
        m_grid->setTextMatrix(intR, m_options.priorityColumn, QStringLiteral("Routine"));
}

// Writes one surcharge into its column. A skipped zero or an unknown operator leaves the cell as
// it was, which within a pass is the "0.00" from ClearMarkUps, so the kind adds nothing.
void MarkUpEngine::compute(int intR, const MarkUp &m, int column, bool skipZero)
{
    if (skipZero && m.value == Money())
        return;
    const MarkUpColumns &c = m_options.columns;
    const Money price = m_options.cellValue(m_grid->TextMatrix(intR, c.price));
    const std::optional<Money> s =
        surcharge(m, price, m_options.cellValue(m_grid->TextMatrix(intR, c.quantity)),
                  m_options.quantityFactor);
    if (!s) {
        if (onUnknownOperator)
            onUnknownOperator();
        return;
    }
    m_grid->setTextMatrix(intR, column, plainMoneyText(*s));
}

void MarkUpEngine::ComputeHMarkUpLimit(int intR)
{
    // The caller has made sure a limit is set.
    compute(intR, settings.limit, m_options.columns.limit, false);
}

void MarkUpEngine::ComputeBeyondRegHrsMarkUp(int intR)
{
    compute(intR, settings.beyondHours, m_options.columns.beyond, true);
}

void MarkUpEngine::ComputeStatMarkUp(int intR)
{
    if (m_options.priorityColumn < 0) {
        compute(intR, settings.stat, m_options.columns.stat, true);
        return;
    }
    // ClearMarkUps leaves the priority of a STAT line alone, so a STAT text from an earlier pass
    // has to be reset here once the mark-up is switched off.
    if (settings.stat.value == Money()) {
        m_grid->setTextMatrix(intR, m_options.priorityColumn, QStringLiteral("Routine"));
        return;
    }
    compute(intR, settings.stat, m_options.columns.stat, true);
    // Also after an operator the engine does not know: the line was asked for as STAT.
    m_grid->setTextMatrix(intR, m_options.priorityColumn, statPriorityText(settings.stat));
}

void MarkUpEngine::ComputeERPatientMarkUp(int intR)
{
    compute(intR, settings.erPatient, m_options.columns.er, true);
}

void MarkUpEngine::ComputeHolidayMarkUp(int intR)
{
    compute(intR, settings.holiday, m_options.columns.holiday, true);
}

void MarkUpEngine::ComputePortable(int intR)
{
    compute(intR, settings.portable, m_options.columns.portable, true);
}

// The limit rule is decided by the limit's cell, not its setting: if the limit came out as 0 or
// had an unknown operator, the surcharges are added up in full. Take Amount 200, STAT 50 and ER
// 40. Without a limit the total is 290; with a limit of 60 it is 260, or 310 if STAT is excluded
// and so comes on top.
void MarkUpEngine::ComputeAmountMarkup(int intR)
{
    const MarkUpColumns &c = m_options.columns;
    auto cell = [&](int col) { return m_options.cellValue(m_grid->TextMatrix(intR, col)); };
    const MarkUpExclusions ex = activeExclusions();
    Money total;
    if (cell(c.limit) != Money()) {
        // The limit stands for the kinds that count; excluded kinds come on top in full. STAT
        // applies through the box or the line's own mark, as in the passes.
        total = cell(c.limit) + cell(c.amount);
        if (ex.stat && statActive(intR))
            total += cell(c.stat);
        if (ex.portable && state.portable)
            total += cell(c.portable);
        if (ex.beyond && state.beyondHours)
            total += cell(c.beyond);
        if (ex.er && state.er)
            total += cell(c.er);
        if (ex.holiday && state.holiday)
            total += cell(c.holiday);
    } else {
        total = cell(c.amount) + cell(c.beyond) + cell(c.portable) + cell(c.company) +
                cell(c.stat) + cell(c.er) + cell(c.holiday);
    }
    m_grid->setTextMatrix(intR, c.amount, m_options.amountText(total));
    ClearMarkUps(intR);
}

void MarkUpEngine::computeLine(int intR)
{
    const MarkUpColumns &c = m_options.columns;
    struct Kind {
        bool active;
        bool excluded;
        void (MarkUpEngine::*compute)(int);
        // A kind without a value adds nothing, and so it counts for nothing beside another.
        Money value;
        bool counts() const { return active && !excluded && value != Money(); }
    };
    // A line without a code is left untouched, its old Amount included.
    if (compat::trim(m_grid->TextMatrix(intR, c.code)).isEmpty())
        return;
    const Money amount = m_options.cellValue(m_grid->TextMatrix(intR, c.price)) *
                         m_options.cellValue(m_grid->TextMatrix(intR, c.quantity));
    m_grid->setTextMatrix(intR, c.amount, m_options.amountText(amount));
    ClearMarkUps(intR);

    // Taken after the clearing and before any kind is worked out; the order of the initialisers
    // follows the fields of Kind.
    const MarkUpExclusions ex = activeExclusions();
    const Kind stat{statActive(intR), ex.stat, &MarkUpEngine::ComputeStatMarkUp,
                    settings.stat.value};
    const Kind beyond{state.beyondHours, ex.beyond, &MarkUpEngine::ComputeBeyondRegHrsMarkUp,
                      settings.beyondHours.value};
    const Kind er{state.er, ex.er, &MarkUpEngine::ComputeERPatientMarkUp, settings.erPatient.value};
    const Kind holiday{state.holiday, ex.holiday, &MarkUpEngine::ComputeHolidayMarkUp,
                       settings.holiday.value};
    const Kind portable{state.portable, ex.portable, &MarkUpEngine::ComputePortable,
                        settings.portable.value};
    const bool limit = settings.limit.value != Money();

    if (m_options.exceptionFlags && m_options.pairwiseLimit) {
        const Kind *all[] = {&beyond, &er, &holiday, &portable, &stat};
        auto counts = [](const Kind &k) { return k.counts(); };
        // The combinations: a kind with another that counts (or an excluded one) has the limit
        // worked out beside its own surcharge.
        for (const Kind *k : all) {
            bool otherCounts = false;
            for (const Kind *o : all)
                otherCounts = otherCounts || (o != k && counts(*o));
            // An excluded kind passes even when alone, but gets only its own surcharge, never the
            // limit. With ER and holiday both counting, each works out the same limit, so the cell
            // is rewritten with the same figure. The loop below repeats the kinds that are not
            // excluded, which changes no figure but calls onUnknownOperator again for a bad
            // operator.
            if (!((counts(*k) && otherCounts) || k->excluded))
                continue;
            if (limit && !k->excluded)
                ComputeHMarkUpLimit(intR);
            if (k->active)
                (this->*k->compute)(intR);
        }
        // The single mark-ups (a kind without a value works out nothing).
        for (const Kind *k : {&stat, &beyond, &er, &holiday, &portable})
            if (k->active && !k->excluded)
                (this->*k->compute)(intR);
    } else {
        // Two kinds or more that are no exceptions: the limit; then each kind that applies,
        // once.
        const Kind *all[] = {&stat, &beyond, &er, &holiday, &portable};
        int applying = 0;
        for (const Kind *k : all)
            applying += k->counts() ? 1 : 0;
        // STAT at 0 beside ER makes only one applying kind, so ER is charged in full without the
        // limit.
        if (limit && applying >= 2)
            ComputeHMarkUpLimit(intR);
        for (const Kind *k : all)
            if (k->active)
                (this->*k->compute)(intR);
    }

    // A supply or revenue line keeps its Amount unless the entry charges its surcharges too.
    if (m_options.locationLines || m_grid->TextMatrix(intR, c.location).isEmpty())
        ComputeAmountMarkup(intR);
}

void MarkUpEngine::InitMarkUps(int &intR)
{
    // A row outside the grid's lines is skipped, yet afterPass still runs, so the totals are
    // refreshed either way.
    if (m_options.singleLine) {
        if (intR >= 1 && intR < m_grid->Rows())
            computeLine(intR);
    } else {
        for (intR = 1; intR <= m_grid->Rows() - 1; ++intR)
            computeLine(intR);
    }
    if (afterPass)
        afterPass();
}

void MarkUpEngine::InitLineMarkUps(int intR)
{
    if (intR >= 1 && intR < m_grid->Rows())
        computeLine(intR);
    if (afterPass)
        afterPass();
}

// Has to run before the pass, because computeLine takes both Amount and the surcharges from the
// Price cell. A special rate of 120 at quantity 2 gives Amount 240, and the next pass adds
// surcharges based on 120.
void MarkUpEngine::InitSpecializedRates(const QString &strIdNum, bool companyRates)
{
    const MarkUpColumns &c = m_options.columns;
    if (!companyRates)
        return;
    // The visit's special-HMO code is the same for every line: read it once.
    const QString hmo = GetSpecialHMO(compat::trim(strIdNum));
    if (hmo.isEmpty())
        return;
    for (int r = 1; r <= m_grid->Rows() - 1; ++r) {
        const Money rate = moneyOf(GetSpecialHMORate(m_grid->TextMatrix(r, c.code), hmo));
        // A rate of 0 means no replacement: the line keeps its Price and Amount.
        if (rate == Money())
            continue;
        m_grid->setTextMatrix(r, c.price, moneyText(rate));
        m_grid->setTextMatrix(r, c.amount,
                              moneyText(moneyVal(m_grid->TextMatrix(r, c.price)) *
                                        moneyVal(m_grid->TextMatrix(r, c.quantity))));
    }
}

void MarkUpEngine::EvaluatedblAmount()
{
    int intR = 1;
    InitMarkUps(intR);
}

} // namespace ris
