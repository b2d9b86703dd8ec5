#include "entry/examlineeditor.h"

#include "core/compat.h"
#include "core/controls.h"
#include "core/markupengine.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/outpatiententry.h"
#include "entry/entrylines.h"
#include "entry/linepricing.h"

#include <QComboBox>
#include <QLineEdit>

namespace ris {

namespace {

// Marks the pricing of loaded lines for as long as it runs, however it ends.
class LoadedPricing {
public:
    explicit LoadedPricing(bool &flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~LoadedPricing() { m_flag = m_was; }
    LoadedPricing(const LoadedPricing &) = delete;
    LoadedPricing &operator=(const LoadedPricing &) = delete;

private:
    bool &m_flag;
    bool m_was;
};

} // namespace

QString unknownExamCodeText(const QString &code)
{
    return QStringLiteral("The exam code ") + code.trimmed() +
           QStringLiteral(" is not in the section's exams.");
}

ExamLineEditor::ExamLineEditor(FlexGrid *grid, const ExamLineColumns &columns,
                               ExamLineOptions options, ExamLineHooks hooks)
    : QObject(grid), m_grid(grid), m_cells(new GridCellEditor(grid)), m_cols(columns),
      m_opt(std::move(options)), m_hooks(std::move(hooks))
{
    // The window opens the editors from its own cell events, after its own rules ran.
    m_cells->setAutoShow(false);
    m_cells->setMoveHandler([this] {
        if (m_opt.enterTakesStep)
            step();
        else
            moveNext();
    });
    // The units of a line's discount follow the line when lines above it come or go.
    FlexGridModel *model = m_grid->gridModel();
    auto shift = [this](int first, int last, bool removed) {
        const int count = last - first + 1;
        std::map<int, UnitAmounts> moved;
        for (auto &[row, units] : m_units) {
            // The view's rows are the grid's lines, one below the heading row.
            const int line = row - 1;
            if (line < first)
                moved.emplace(row, units);
            else if (!removed)
                moved.emplace(row + count, units);
            else if (line > last)
                moved.emplace(row - count, units);
        }
        m_units = std::move(moved);
    };
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [shift](const QModelIndex &, int first, int last) { shift(first, last, true); });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [shift](const QModelIndex &, int first, int last) { shift(first, last, false); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { m_units.clear(); });
}

bool ExamLineEditor::filmColumnOpen()
{
    const Session &s = session();
    return s.SetupFilm && !s.SetupFilmStockCard;
}

bool ExamLineEditor::readerShown() const
{
    return m_cols.reader >= 0 && session().SetupItemReader;
}

bool ExamLineEditor::pfShown() const
{
    return m_cols.pf >= 0 && session().SetupItemPF;
}

// ---- The column table -------------------------------------------------------------------

bool ExamLineEditor::locked(int col) const
{
    return m_cells->ColLocked(col);
}

void ExamLineEditor::setLocked(int col, bool on)
{
    if (col >= 0)
        m_cells->setColLocked(col, on);
}

bool ExamLineEditor::lookedUp(int col) const
{
    return m_cells->ColCodeEntry(col);
}

int ExamLineEditor::keyFilter(int col) const
{
    return m_cells->ColKeyFilter(col);
}

void ExamLineEditor::setUpColumns()
{
    GridCellEditor *e = m_cells;
    const bool reader = readerShown(), pf = pfShown();
    e->clearColumnTables();
    // Only the cells a clerk types into are open; the rest are the line's own bookkeeping.
    for (int col = 1; col < m_cols.count; ++col)
        e->setColLocked(col, true);
    for (int col : {m_cols.department, m_cols.code, m_cols.quantity})
        setLocked(col, false);
    setLocked(m_cols.film, !filmColumnOpen());
    for (int col : {m_cols.reader, m_cols.readerFee})
        setLocked(col, !reader);
    for (int col : {m_cols.pf, m_cols.pfFee})
        setLocked(col, !pf);
    auto lookUp = [e](int col, bool on) {
        if (col >= 0)
            e->setColCodeEntry(col, on);
    };
    lookUp(m_cols.department, true);
    lookUp(m_cols.code, true);
    lookUp(m_cols.reader, reader);
    lookUp(m_cols.pf, pf);
    auto keys = [e](int col, int filter) {
        if (col >= 0)
            e->setColKeyFilter(col, filter);
    };
    keys(m_cols.department, gridKeyUpperCase);
    keys(m_cols.code, gridKeyUpperCase);
    keys(m_cols.price, gridKeyNumber);
    keys(m_cols.quantity, gridKeyNumber);
    setUpEditors();
}

void ExamLineEditor::setUpColumns(std::span<const EntryGridColumn> table)
{
    layOutEntryGrid(m_grid, m_cells, m_cols.count, table);
    for (int col : {m_cols.readerFee, m_cols.pfFee})
        if (col >= 0)
            m_grid->setColAlignment(col, 7);
    setUpEditors();
}

void ExamLineEditor::setUpEditors()
{
    GridCellEditor *e = m_cells;
    // A grid laid out afresh has no cell an editor stood on.
    m_openRow = m_openCol = -1;
    m_units.clear();
    if (m_cols.film >= 0)
        e->setButtonColumn(m_cols.film);
    if (m_cols.type >= 0)
        e->setComboColumn(m_cols.type, {QStringLiteral("Stat"), QStringLiteral("Routine")},
                          m_opt.typeInitialText);
    for (int col : {m_cols.price, m_cols.quantity, m_cols.amount})
        if (col >= 0)
            m_grid->setColAlignment(col, 7);
    installEnterSteps();
}

void ExamLineEditor::installEnterSteps()
{
    GridCellEditor *e = m_cells;
    m_commits.clear();
    // A money column's step after its value is checked: what Enter does there before the
    // look-up or the move, and what leaving the cell does with a value changed without Enter.
    auto money = [this, e](int col, std::function<void(int row)> step) {
        if (col < 0)
            return;
        m_commits[col] = [this, col, step = std::move(step)](int row) {
            if (!commitCell(row, col))
                return false;
            if (step)
                step(row);
            // What is in the cell now is committed.
            if (m_openRow == row && m_openCol == col)
                m_openText = m_grid->TextMatrix(row, col);
            return true;
        };
        e->setEnterHandler(
            col, [this, col](int row, int, const QString &) { return m_commits[col](row); });
    };
    money(m_cols.price, [this](int row) {
        if (m_hooks.priceEntered)
            m_hooks.priceEntered(row);
        else
            computeRowAmount(row);
    });
    money(m_cols.quantity, [this](int row) {
        if (m_opt.zeroQuantityIsOne && compat::val(m_grid->TextMatrix(row, m_cols.quantity)) == 0) {
            m_grid->setTextMatrix(row, m_cols.quantity, QStringLiteral("1"));
            if (m_cells->textBox()->isVisible())
                m_cells->textBox()->setText(QStringLiteral("1"));
        }
        computeRowAmount(row);
    });
    if (m_hooks.amountEntered)
        money(m_cols.amount, [this](int row) { m_hooks.amountEntered(row); });
    else if (m_opt.amountOnEnter)
        // The line carries the mark-ups that apply now, not only when a box changes.
        money(m_cols.amount, [this](int row) { computeRowAmount(row); });
    else
        money(m_cols.amount, {});
    if (m_cols.type >= 0)
        // Enter in the type combo: its choice, then the move as after any entry.
        e->setEnterHandler(m_cols.type, [this](int, int, const QString &) {
            if (m_hooks.typeConfirmed)
                m_hooks.typeConfirmed();
            return true;
        });
    for (int col : {m_cols.readerFee, m_cols.pfFee})
        money(col, [this](int) { showTotal(); });
}

// ---- The cursor --------------------------------------------------------------------------

void ExamLineEditor::enterCell()
{
    FlexGrid *g = m_grid;
    const Session &s = session();
    const int row = g->Row(), col = g->Col();
    if (row < 1 || row >= g->Rows())
        return;
    if (filmColumnOpen() && col == m_cols.film) {
        if (g->TextMatrix(row, m_cols.classification) == QLatin1String("A")) {
            // The square film button over the cell.
            m_cells->showEditor();
            return;
        }
        if (m_hooks.stayOnFilmCell && m_hooks.stayOnFilmCell())
            return;
        // The move enters the cell it reaches itself.
        moveNext();
        return;
    }
    if (m_opt.editablePricePassesOn && col == m_cols.price &&
        g->TextMatrix(row, m_cols.canEdit) == QLatin1String("Y")) {
        moveNext();
        return;
    }
    if ((col == m_cols.department || m_opt.departmentOnEveryCell) &&
        compat::trim(g->TextMatrix(row, m_cols.department)).isEmpty())
        g->setTextMatrix(row, m_cols.department, s.CurrentRevenueID);
    if (m_opt.quantityCellStartsAtOne && col == m_cols.quantity &&
        g->TextMatrix(row, col).isEmpty())
        g->setTextMatrix(row, col, QStringLiteral("1"));
    if (m_opt.doctorZero != ExamLineOptions::DoctorZero::OnFocus &&
        (col == m_cols.reader || col == m_cols.pf) && g->TextMatrix(row, col).isEmpty())
        g->setTextMatrix(row, col, QStringLiteral("0"));
    if (m_opt.reopenDepartment) {
        // Entering a cell opens the Department column again, whatever a move locked.
        m_cells->setColLocked(m_cols.department, false);
        m_cells->setColCodeEntry(m_cols.department, true);
    }
    if (m_opt.noEditorOnDisabledGrid && !g->isEnabled())
        return;
    if (col == m_cols.type) {
        doEvents();
        m_cells->showEditor(true);
        if (m_hooks.statMarkUp) {
            // The section's own STAT text counts as STAT too, whatever its operator and value,
            // so entering the cell of a STAT line never turns it back to "Routine".
            const MarkUp stat = m_hooks.statMarkUp();
            const QString type = g->TextMatrix(row, col);
            const bool isStat = type.compare(QLatin1String("STAT"), Qt::CaseInsensitive) == 0 ||
                                type == QLatin1String("* .25") ||
                                (stat.value != Money() && type == statPriorityText(stat));
            m_cells->combo()->setCurrentText(isStat ? QStringLiteral("Stat")
                                                    : QStringLiteral("Routine"));
        }
        doEvents();
    } else if (!locked(col)) {
        if (m_opt.settleBeforeEditor)
            doEvents();
        m_openRow = row;
        m_openCol = col;
        m_openText = g->TextMatrix(row, col);
        m_cells->showEditor();
        if (m_hooks.editorShown)
            m_hooks.editorShown();
    } else if (m_hooks.lockedCellEntered) {
        m_openRow = row;
        m_openCol = col;
        m_openText = g->TextMatrix(row, col);
        m_hooks.lockedCellEntered(row, col);
    }
}

void ExamLineEditor::leaveCell()
{
    // A money cell changed and left without Enter (a click elsewhere, Up or Down) is committed
    // as Enter would commit it: its line and the total follow, or a refused value goes back.
    const bool pending = openCellChanged();
    m_cells->hideAll();
    if (pending)
        m_commits[m_openCol](m_openRow);
    m_openRow = m_openCol = -1;
    // Keys go back to the grid, not to whatever control Qt picks once the box is hidden.
    if (m_opt.leaveFocusesGrid && m_grid->isEnabled() && m_grid->isVisible())
        m_grid->setFocus();
}

void ExamLineEditor::entryFocused()
{
    FlexGrid *g = m_grid;
    QLineEdit *box = m_cells->textBox();
    const QString current = session().CurrentRevenueID;
    const int row = g->Row(), col = g->Col();
    if (m_opt.focusRulesInQuantityOnly && (col != m_cols.quantity || !m_cells->isEditing()))
        return;
    const QString department = g->TextMatrix(row, m_cols.department);
    if (m_opt.reopenDepartment) {
        m_cells->setColLocked(m_cols.department, false);
        m_cells->setColCodeEntry(m_cols.department, true);
    }
    if (col == m_cols.department) {
        if (department.isEmpty())
            g->setTextMatrix(row, col, current);
        box->setText(g->TextMatrix(row, col));
        if (m_hooks.departmentPassesOn && m_hooks.departmentPassesOn())
            step();
        return;
    }
    if (col == m_cols.quantity) {
        if (m_opt.quantityOnFocus == ExamLineOptions::QuantityOnFocus::OneUnlessMri) {
            // An MRI section's typed quantity stands; every other section starts each visit
            // at 1.
            if (session().SectionForm != QLatin1String("MRI"))
                box->setText(QStringLiteral("1"));
        } else if (box->text().isEmpty()) {
            box->setText(QStringLiteral("1"));
        }
        if (m_hooks.quantityFocused)
            m_hooks.quantityFocused(row);
        return;
    }
    if (col == m_cols.amount) {
        if (m_opt.amountOnlyWhenEditable &&
            g->TextMatrix(row, m_cols.canEdit) != QLatin1String("Y"))
            step();
        return;
    }
    // A reader or professional-fee doctor belongs to the section's own exam lines only, and a
    // fee only to a doctor.
    for (const auto &[doctor, fee] :
         {std::pair{m_cols.reader, m_cols.readerFee}, {m_cols.pf, m_cols.pfFee}}) {
        if (doctor < 0)
            continue;
        if (col == doctor) {
            switch (m_opt.doctorZero) {
            case ExamLineOptions::DoctorZero::InBox:
                box->setText(QStringLiteral("0"));
                break;
            case ExamLineOptions::DoctorZero::InEmptyCell:
                if (g->TextMatrix(row, col).isEmpty())
                    g->setTextMatrix(row, col, QStringLiteral("0"));
                break;
            case ExamLineOptions::DoctorZero::OnFocus:
                // The cell reads "0" until a key writes the box's text back.
                g->setTextMatrix(row, col, QStringLiteral("0"));
                break;
            }
            if (department != current)
                step();
            return;
        }
        if (col == fee &&
            (department != current || g->TextMatrix(row, doctor) == QLatin1String("0"))) {
            step();
            return;
        }
    }
}

void ExamLineEditor::lockForMove(int row)
{
    FlexGrid *g = m_grid;
    const QString department = g->TextMatrix(row, m_cols.department);
    if (g->TextMatrix(row, m_cols.canEdit) == QLatin1String("Y")) {
        setLocked(m_cols.amount, true);
        setLocked(m_cols.price, true);
    }
    if (m_opt.quantityOpenOnEveryLine)
        setLocked(m_cols.quantity, false);
    if (department == QLatin1String("C2") || isFeeDepartment(department))
        setLocked(m_cols.price, false);
    if (!m_opt.quantityOpenOnEveryLine && department == session().CurrentRevenueID) {
        setLocked(m_cols.quantity, false);
        setLocked(m_cols.amount, false);
    }
}

void ExamLineEditor::moveNext()
{
    FlexGrid *g = m_grid;
    GridCellEditor *e = m_cells;
    const Session &s = session();
    const int row = g->Row();
    if (m_hooks.mayMove && !m_hooks.mayMove())
        return;
    if (m_hooks.moveLocks)
        m_hooks.moveLocks(row);
    else
        lockForMove(row);
    auto firstOpen = [&](int from) {
        for (int col = from; col < m_cols.count; ++col)
            if (!e->ColLocked(col))
                return col;
        return -1;
    };
    int nextRow = row;
    int nextCol = firstOpen(g->Col() + 1);
    if (nextCol < 0) {
        nextCol = firstOpen(m_cols.department);
        if (nextCol < 0)
            return;
        if (row >= g->Rows() - 1) {
            // A new line only after one that holds something: Enter through an empty last
            // line goes round it again instead of piling up empty lines.
            if (m_opt.newLineOnlyAfterCode &&
                compat::trim(g->TextMatrix(row, m_cols.code)).isEmpty()) {
                e->hideAll();
                if (nextCol == g->Col())
                    enterCell();
                else
                    g->moveTo(row, nextCol);
                if (m_hooks.moved)
                    m_hooks.moved();
                return;
            }
            g->setRows(g->Rows() + 1);
        }
        nextRow = row + 1;
    }
    e->hideAll();
    g->moveTo(nextRow, nextCol);
    if (s.SetupFilmStockCard && nextCol == m_cols.department && nextRow > 1 &&
        g->TextMatrix(nextRow - 1, m_cols.department) == s.CurrentRevenueID && m_hooks.lineFinished)
        m_hooks.lineFinished(nextRow - 1);
    if (m_hooks.moved)
        m_hooks.moved();
}

void ExamLineEditor::step()
{
    const int row = m_grid->Row(), col = m_grid->Col();
    if (m_opt.leaveBeforeMove)
        leaveCell();
    moveNext();
    // The grid enters a new cell by itself; a move that stays enters the same one again.
    if (m_opt.enterAgainWhenStaying && m_grid->Row() == row && m_grid->Col() == col)
        enterCell();
}

void ExamLineEditor::moveKeepingLocks()
{
    const bool price = locked(m_cols.price), quantity = locked(m_cols.quantity),
               amount = locked(m_cols.amount);
    step();
    setLocked(m_cols.price, price);
    setLocked(m_cols.quantity, quantity);
    setLocked(m_cols.amount, amount);
}

void ExamLineEditor::moveToFeePrice()
{
    const bool price = locked(m_cols.price), quantity = locked(m_cols.quantity),
               amount = locked(m_cols.amount);
    // The fee is typed into Price next.
    setLocked(m_cols.price, false);
    setLocked(m_cols.quantity, true);
    setLocked(m_cols.amount, false);
    step();
    setLocked(m_cols.price, price);
    setLocked(m_cols.quantity, quantity);
    setLocked(m_cols.amount, amount);
}

// ---- The cells a code fills --------------------------------------------------------------

bool ExamLineEditor::takeDepartment(int row, const QString &code)
{
    Session &s = session();
    if (s.RisExamRevenueCheck) {
        // Another section's code on a later line belongs to that section's own entry.
        const std::optional<QString> known = db::knownDepartment(s.connection(), code);
        if (known && row != 1 && *known != s.CurrentRevenueID)
            return false;
    }
    return fillRevenueColumns(code);
}

bool ExamLineEditor::fillRevenueColumns(const QString &code)
{
    return ris::fillRevenueColumns(
        m_grid, code, {m_cols.department, m_cols.exam, m_cols.location, m_cols.inventoryCode});
}

bool ExamLineEditor::fillReader(const QString &code)
{
    return fillDoctorCells(m_grid, code, m_cols.reader, m_cols.readerName, m_cols.readerFee);
}

bool ExamLineEditor::fillPF(const QString &code)
{
    return fillDoctorCells(m_grid, code, m_cols.pf, m_cols.pfName, m_cols.pfFee);
}

void ExamLineEditor::typeChosen()
{
    m_grid->setTextMatrix(m_grid->Row(), m_cols.type, m_cells->combo()->currentText());
}

// ---- Lines and totals --------------------------------------------------------------------

bool ExamLineEditor::isExamInGrid(int row, const QString &code, const QString &department) const
{
    FlexGrid *g = m_grid;
    const bool perDepartment = m_opt.duplicatePerDepartment;
    if (!perDepartment && g->TextMatrix(g->Row(), m_cols.department) != department)
        return false;
    // Any other line with the code, whatever its department: one exam is requested once (or,
    // per department, once in each).
    g->setRedraw(false);
    bool found = false;
    for (int r = 1; r < g->Rows() && !found; ++r)
        found = r != row && g->TextMatrix(r, m_cols.code) == code &&
                (!perDepartment || g->TextMatrix(r, m_cols.department) == department);
    g->setRedraw(true);
    return found;
}

void ExamLineEditor::computeRowAmount(int row)
{
    FlexGrid *g = m_grid;
    const Money quantity = moneyVal(g->TextMatrix(row, m_cols.quantity));
    const auto &text = m_opt.amountText;
    g->setTextMatrix(row, m_cols.amount,
                     text(moneyVal(g->TextMatrix(row, m_cols.price)) * quantity));
    if (m_cols.discount >= 0 || m_cols.netAmount >= 0) {
        // The cells hold the line's discount and net amount for its quantity. What this step
        // wrote last is scaled from the amounts for one it kept; anything else in a cell (a
        // pricing's new figure) is taken as the amount for one.
        auto cellText = [&](int col) { return col >= 0 ? g->TextMatrix(row, col) : QString(); };
        const QString discountNow = cellText(m_cols.discount), netNow = cellText(m_cols.netAmount);
        UnitAmounts units;
        const auto kept = m_units.find(row);
        const bool ours = kept != m_units.end() && kept->second.discountText == discountNow &&
                          kept->second.netText == netNow;
        if (ours) {
            units = kept->second;
        } else {
            units.discount = moneyVal(discountNow);
            units.net = moneyVal(netNow);
        }
        units.quantity = quantity;
        units.discountText = text(quantity * units.discount);
        units.netText = text(quantity * units.net);
        if (m_cols.discount >= 0)
            g->setTextMatrix(row, m_cols.discount, units.discountText);
        if (m_cols.netAmount >= 0)
            g->setTextMatrix(row, m_cols.netAmount, units.netText);
        if (m_cols.discount < 0)
            units.discountText.clear();
        if (m_cols.netAmount < 0)
            units.netText.clear();
        m_units[row] = units;
    }
    // A line added or changed on a Sunday, after hours or with a box ticked carries its
    // mark-ups at once.
    if (m_hooks.amountChanged)
        m_hooks.amountChanged(row);
}

bool ExamLineEditor::priceCode(QString &criteria)
{
    if (!m_pricing)
        return false;
    const int row = m_grid->Row();
    const QString typed = criteria;
    m_pricing->clearUnknownCode();
    if (m_pricing->priceCode(criteria))
        return true;
    // A loaded line's code the load reports itself; a typed one is refused where it was typed.
    // (A blank Enter through the list types nothing to refuse.)
    if (m_pricing->codeWasUnknown() && !m_pricingLoaded && !compat::trim(typed).isEmpty())
        refuseUnknownCode(row, typed);
    return false;
}

void ExamLineEditor::refuseUnknownCode(int row, const QString &typed)
{
    MsgBox(unknownExamCodeText(typed), vbExclamation);
    if (row < 1 || row >= m_grid->Rows())
        return;
    m_cells->hideAll();
    for (int col : {m_cols.code, m_cols.exam})
        if (col >= 0)
            m_grid->setTextMatrix(row, col, QString());
    // The Code cell takes the next try.
    if (m_grid->Row() == row && m_grid->Col() == m_cols.code)
        enterCell();
}

bool ExamLineEditor::priceLoadedLines()
{
    if (!m_pricing)
        return false;
    bool all = false;
    {
        const LoadedPricing loading(m_pricingLoaded);
        all = m_pricing->priceLoadedLines(*this);
    }
    // What a ward request or an appointment brought in is checked as a typed value is; the
    // save refuses it again until it is mended.
    ExamLineRefusal refusal;
    lines(&refusal);
    if (refusal.refused())
        MsgBox(refusal.text, vbExclamation);
    return all;
}

bool ExamLineEditor::priceEveryLine()
{
    FlexGrid *g = m_grid;
    bool all = true;
    const LoadedPricing loading(m_pricingLoaded);
    for (int row = 1; row < g->Rows(); ++row) {
        QString code = compat::trim(g->TextMatrix(row, m_cols.code));
        if (code.isEmpty())
            continue;
        g->setRow(row);
        g->setCol(m_cols.code);
        if (priceCode(code)) {
            if (compat::val(g->TextMatrix(row, m_cols.quantity)) <= 0)
                g->setTextMatrix(row, m_cols.quantity, QStringLiteral("1"));
        } else {
            all = false;
        }
        computeRowAmount(g->Row());
    }
    g->setRow(1);
    g->setCol(m_cols.department);
    showTotal();
    return all;
}

void ExamLineEditor::showTotal()
{
    const Money total =
        m_hooks.chargedTotal
            ? m_hooks.chargedTotal()
            : linesTotal(m_grid, {m_cols.code, m_cols.amount, m_cols.readerFee, m_cols.pfFee},
                         false);
    Money discount;
    if (m_cols.discount >= 0)
        for (int r = 1; r < m_grid->Rows(); ++r)
            discount += moneyVal(m_grid->TextMatrix(r, m_cols.discount));
    const auto &text = m_opt.amountText;
    if (m_boxes.total)
        m_boxes.total->setText(text(total));
    if (m_boxes.discount)
        m_boxes.discount->setText(text(discount));
    if (m_boxes.netAmount)
        m_boxes.netAmount->setText(text(total - discount));
}

void ExamLineEditor::showLinesTotal(bool readerFees, bool pfFees, bool toFirstBlankCode)
{
    const int reader = readerFees ? m_cols.readerFee : -1, pf = pfFees ? m_cols.pfFee : -1;
    const Money total =
        linesTotal(m_grid, {m_cols.code, m_cols.amount, reader, pf}, toFirstBlankCode);
    const auto &text = m_opt.amountText;
    if (m_boxes.total)
        m_boxes.total->setText(text(total));
    if (!m_boxes.discount && !m_boxes.netAmount)
        return;
    Money discount, net;
    for (int r = 1; r < m_grid->Rows(); ++r) {
        if (toFirstBlankCode && m_grid->TextMatrix(r, m_cols.code).isEmpty())
            break;
        if (m_cols.discount >= 0)
            discount += moneyVal(m_grid->TextMatrix(r, m_cols.discount));
        if (m_cols.netAmount >= 0)
            net += moneyVal(m_grid->TextMatrix(r, m_cols.netAmount));
        for (int fee : {reader, pf})
            if (fee >= 0)
                net += moneyVal(m_grid->TextMatrix(r, fee));
    }
    if (m_boxes.discount)
        m_boxes.discount->setText(text(discount));
    if (m_boxes.netAmount)
        m_boxes.netAmount->setText(text(net));
}

// ---- The lines as values ------------------------------------------------------------------

bool ExamLineEditor::isMoneyColumn(int col) const
{
    if (col < 0)
        return false;
    for (int c : {m_cols.price, m_cols.quantity, m_cols.amount, m_cols.readerFee, m_cols.pfFee})
        if (c == col)
            return true;
    return false;
}

MoneyField ExamLineEditor::fieldOf(int col, const QString &line) const
{
    QString name = m_grid->TextMatrix(0, col).trimmed();
    if (name.isEmpty()) {
        // A hidden column has no heading of its own.
        if (col == m_cols.readerFee)
            name = QStringLiteral("Reader's Fee");
        else if (col == m_cols.pfFee)
            name = QStringLiteral("PF Fee");
        else if (col == m_cols.quantity)
            name = QStringLiteral("Quantity");
        else if (col == m_cols.amount)
            name = QStringLiteral("Amount");
        else
            name = QStringLiteral("Price");
    }
    if (!line.isEmpty())
        name += QStringLiteral(" of ") + line;
    return col == m_cols.quantity ? countField(name) : chargeField(name);
}

std::vector<ExamLine> ExamLineEditor::lines(ExamLineRefusal *refusal) const
{
    const FlexGrid *g = m_grid;
    const ExamLineColumns &k = m_cols;
    auto cell = [&](int row, int col) { return col >= 0 ? g->TextMatrix(row, col) : QString(); };
    std::vector<ExamLine> out;
    for (int row = 1; row < g->Rows(); ++row) {
        ExamLine l;
        l.row = row;
        l.department = cell(row, k.department);
        l.code = cell(row, k.code);
        if (compat::trim(l.code).isEmpty() && compat::trim(l.department).isEmpty())
            continue;
        l.description = cell(row, k.exam);
        auto money = [&](int col) {
            if (col < 0)
                return Money();
            const QString text = cell(row, col);
            if (!refusal)
                return moneyVal(text);
            // A line without a code is passed over by every save; its cells say nothing.
            if (!l.hasCode())
                return Money();
            const MoneyEntry e = readMoneyEntry(text, fieldOf(col));
            if (e.ok())
                return *e.value;
            // The refusal names the line too.
            if (!refusal->refused()) {
                const QString name = compat::trim(l.description).isEmpty()
                                         ? compat::trim(l.code)
                                         : compat::trim(l.description);
                *refusal = {row, col, readMoneyEntry(text, fieldOf(col, name)).refusal};
            }
            return Money();
        };
        // What a total reads.
        l.amount = money(k.amount);
        l.reader = cell(row, k.reader);
        l.pf = cell(row, k.pf);
        l.readerFee = money(k.readerFee);
        l.pfFee = money(k.pfFee);
        if (refusal) {
            // The rest, for a save.
            l.quantity = money(k.quantity);
            l.price = money(k.price);
            l.quantityText = compat::trim(cell(row, k.quantity));
            l.priceText = compat::trim(cell(row, k.price));
            l.amountText = compat::trim(cell(row, k.amount));
            l.readerFeeText = compat::trim(cell(row, k.readerFee));
            l.pfFeeText = compat::trim(cell(row, k.pfFee));
            l.classification = cell(row, k.classification);
            l.location = cell(row, k.location);
            l.inventoryCode = cell(row, k.inventoryCode);
            l.requestRef = cell(row, k.requestRef);
            l.priority = cell(row, k.type);
            if (k.firstFilmCount >= 0)
                for (int col = k.firstFilmCount; col < k.firstFilmCount + 7; ++col)
                    l.films << cell(row, col);
        }
        out.push_back(std::move(l));
    }
    return out;
}

bool ExamLineEditor::openCellChanged() const
{
    // Only what came through the editor standing on the cell: a cell the window itself wrote
    // since, or a grid laid out again, is no typed value.
    const QLineEdit *box = m_cells->textBox();
    if (!m_commits.count(m_openCol) || m_openRow < 1 || m_openRow >= m_grid->Rows() || !box ||
        m_grid->Row() != m_openRow || m_grid->Col() != m_openCol)
        return false;
    const QString now = m_grid->TextMatrix(m_openRow, m_openCol);
    return now != m_openText && now == box->text();
}

bool ExamLineEditor::commitOpenCell()
{
    return !openCellChanged() || m_commits[m_openCol](m_openRow);
}

bool ExamLineEditor::commitCell(int row, int col)
{
    if (!isMoneyColumn(col) || row < 1 || row >= m_grid->Rows())
        return true;
    const MoneyEntry e = readMoneyEntry(m_grid->TextMatrix(row, col), fieldOf(col));
    if (e.ok())
        return true;
    // Nothing is worked out from the refused value: the cell holds what it held before, and so
    // does the total while the refusal is read.
    const QString before = m_openRow == row && m_openCol == col ? m_openText : QString();
    m_grid->setTextMatrix(row, col, before);
    MsgBox(e.refusal, vbExclamation);
    if (QLineEdit *box = m_cells->textBox(); box && box->isVisible()) {
        box->setText(before);
        box->selectAll();
        box->setFocus();
    }
    return false;
}

void ExamLineEditor::showRefusal(const ExamLineRefusal &r)
{
    if (!r.refused())
        return;
    MsgBox(r.text, vbExclamation);
    if (r.row >= 1 && r.row < m_grid->Rows() && r.col >= 0) {
        m_cells->hideAll();
        m_grid->moveTo(r.row, r.col);
    }
}

// ---- Mark-up boxes -----------------------------------------------------------------------

void ExamLineEditor::disableMarkUpBoxesWithoutValue(const MarkUpSettings &settings) const
{
    const ExamLineBoxes &b = m_boxes;
    if (b.stat && b.er && b.holiday && b.portable)
        ris::disableMarkUpBoxesWithoutValue(settings, b.stat, b.er, b.holiday, b.portable);
}

void ExamLineEditor::readMarkUpBoxes(MarkUpState &state) const
{
    auto ticked = [](const CheckBox *box) { return box && box->value() == vbChecked; };
    state.stat = ticked(m_boxes.stat);
    state.er = ticked(m_boxes.er);
    state.holiday = ticked(m_boxes.holiday);
    state.portable = ticked(m_boxes.portable);
}

} // namespace ris
