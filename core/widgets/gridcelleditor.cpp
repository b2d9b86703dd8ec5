/*
 * Lays one text box, one button and one combo over a grid and shows whichever the current column's
 * tables call for. showEditor() records the open cell in m_row and m_col, and hideAll() puts both
 * back to -1, which stands for no open cell. Typed text goes straight into the cell through the
 * change signals, so enter() can read it from the grid whichever editor is open. The grid's
 * LeaveCell and EnterCell signals close and open the editor, and geometryMoved lays it over its
 * cell again.
 */
#include "core/widgets/gridcelleditor.h"
#include "core/handlerguard.h"

#include "core/widgets/flexgrid.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace ris {

// The editors are children of the viewport, so place() can use the rectangle from
// cellViewportRect() as it is. Their names are built here, once, so the grid needs its object name
// before this runs.
GridCellEditor::GridCellEditor(FlexGrid *grid)
    : QObject(grid), m_grid(grid), m_text(new QLineEdit(grid->viewport())),
      m_button(new QToolButton(grid->viewport())), m_combo(new QComboBox(grid->viewport()))
{
    m_text->setObjectName(grid->objectName() + QStringLiteral("_editor"));
    m_button->setObjectName(grid->objectName() + QStringLiteral("_button"));
    m_combo->setObjectName(grid->objectName() + QStringLiteral("_combo"));
    m_text->setFrame(false);
    m_button->setText(QStringLiteral("..."));
    m_combo->setEditable(true);
    for (QWidget *w : {static_cast<QWidget *>(m_text), static_cast<QWidget *>(m_button),
                       static_cast<QWidget *>(m_combo)})
        w->hide();

    // Enter confirms and Escape only hides, in the text box and the combo alike; only the text
    // box filters what is typed.
    auto keys = [this](bool filtered) {
        return [this, filtered](int &key) {
            if (key == 13) {
                // Clearing the key keeps the editor from handling Enter a second time after
                // enter() has acted on it.
                key = 0;
                enter();
            } else if (key == 27) {
                key = 0;
                // hideAll() sets the row and column to -1, so they are copied first for the
                // signal.
                const int r = m_row, c = m_col;
                hideAll();
                emit escaped(r, c);
            } else if (filtered) {
                filterKey(key);
            }
        };
    };
    onKeyPress(m_text, keys(true));
    onKeyPress(m_combo, keys(false));
    // Nothing is written while showEditor() fills an editor (m_loading) or while no cell is open,
    // as when text is put into the hidden box through textBox().
    auto writeBack = [this](const QString &text) {
        if (m_loading || m_row < 0)
            return;
        m_grid->setTextMatrix(m_row, m_col, text);
        emit Change(m_row, m_col, text);
    };
    connect(m_text, &QLineEdit::textChanged, this, writeBack);
    connect(m_combo, &QComboBox::currentTextChanged, this, writeBack);
    connectHandler(m_button, &QToolButton::clicked, this,
                   [this] { emit buttonClicked(m_row, m_col); });

    connect(grid, &FlexGrid::LeaveCell, this, &GridCellEditor::hideAll);
    connect(grid, &FlexGrid::EnterCell, this, [this] {
        if (m_autoShow)
            showEditor();
    });
    connect(grid, &FlexGrid::geometryMoved, this, &GridCellEditor::place);
}

int GridCellEditor::ColKeyFilter(int col) const
{
    auto it = m_keyFilter.find(col);
    return it == m_keyFilter.end() ? gridKeyNone : it->second;
}

void GridCellEditor::setComboColumn(int col, const QStringList &items, const QString &initialText)
{
    m_comboCols[col] = {items, initialText};
}

// The Enter, code and move handlers stay set.
void GridCellEditor::clearColumnTables()
{
    m_locked.clear();
    m_codeEntry.clear();
    m_keyFilter.clear();
    m_maxLen.clear();
    m_buttonCols.clear();
    m_comboCols.clear();
}

// Codes up to 32, among them backspace and the space, pass in any column. In a gridKeyNumber
// column "5" (53) stays 53 while "-" (45) becomes 0, which makes the key filter drop it; a
// gridKeySignedNumber column keeps both.
bool GridCellEditor::filterKey(int &key) const
{
    if (key <= 32)
        return true;
    switch (ColKeyFilter(m_col)) {
    case gridKeyUpperCase:
        key = UpperCaseKey(key);
        break;
    case gridKeySignedNumber:
        key = FilterKeyInList(key, QStringLiteral("1234567890.+-"), false);
        break;
    case gridKeyNumber:
        key = FilterKeyInList(key, QStringLiteral("1234567890.+"), false);
        break;
    default:
        break;
    }
    return key != 0;
}

void GridCellEditor::showEditor(bool ignoreLock)
{
    hideAll();
    const int r = m_grid->Row(), c = m_grid->Col();
    // ignoreLock lifts the column lock alone: a disabled grid, a fixed cell or a cell outside the
    // grid still gets no editor.
    if (!m_grid->isEnabled() || r < m_grid->FixedRows() || c < m_grid->FixedCols() ||
        r >= m_grid->Rows() || c >= m_grid->Cols() || (ColLocked(c) && !ignoreLock))
        return;
    m_row = r;
    m_col = c;
    m_loading = true;
    QWidget *editor = nullptr;
    // The button wins when a column stands in both the button and the combo table.
    if (flag(m_buttonCols, c)) {
        editor = m_button;
    } else if (auto it = m_comboCols.find(c); it != m_comboCols.end()) {
        m_combo->clear();
        m_combo->addItems(it->second.first);
        // An initial text takes the place of the cell's own text and is stored in the cell at the
        // end of this method, without a Change signal.
        m_combo->setCurrentText(it->second.second.isEmpty() ? m_grid->TextMatrix(r, c)
                                                            : it->second.second);
        editor = m_combo;
    } else {
        auto len = m_maxLen.find(c);
        // The limit goes in before the text because QLineEdit cuts what it holds to it. No entry,
        // or 0, gives 32767, QLineEdit's own default.
        m_text->setMaxLength(len != m_maxLen.end() && len->second > 0 ? len->second : 32767);
        m_text->setText(m_grid->TextMatrix(r, c));
        editor = m_text;
    }
    m_loading = false;
    place();
    editor->show();
    editor->raise();
    editor->setFocus();
    if (editor == m_text)
        m_text->selectAll();
    else if (editor == m_combo) {
        // The combo's own text went in as it was set; the cell follows it from here.
        m_grid->setTextMatrix(r, c, m_combo->currentText());
    }
}

void GridCellEditor::place()
{
    if (m_row < 0)
        return;
    const QRect cell = m_grid->cellViewportRect(m_row, m_col);
    if (cell.isEmpty()) {
        hideAll();
        return;
    }
    m_text->setGeometry(cell);
    // A narrow column still shows the combo's whole choice and its arrow.
    int widest = 0;
    // With a cell 40 pixels wide, a widest item of 60 and an arrow of 16, the combo becomes 60 +
    // 16 + 16 = 92 wide and overlaps the cells to its right.
    for (int i = 0; i < m_combo->count(); ++i)
        widest = std::max(widest, m_combo->fontMetrics().horizontalAdvance(m_combo->itemText(i)));
    const int arrow = m_combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_combo);
    m_combo->setGeometry(cell.x(), cell.y(), std::max(cell.width(), widest + arrow + 16),
                         std::max(cell.height(), m_combo->sizeHint().height()));
    // The button is square: as wide as the cell is high.
    m_button->setGeometry(cell.x(), cell.y(), cell.height(), cell.height());
}

void GridCellEditor::hideAll()
{
    // The focus is looked up before anything is hidden, since Qt takes it away from a widget that
    // hides. It goes to the grid only if an editor had it, so closing an editor does not pull the
    // focus out of another control.
    const bool hadFocus =
        isEditing() && (m_text->hasFocus() || m_combo->hasFocus() ||
                        m_combo->isAncestorOf(QApplication::focusWidget()) || m_button->hasFocus());
    m_text->hide();
    m_button->hide();
    m_combo->hide();
    m_row = m_col = -1;
    if (hadFocus)
        m_grid->setFocus();
}

bool GridCellEditor::isEditing() const
{
    return m_text->isVisible() || m_button->isVisible() || m_combo->isVisible();
}

void GridCellEditor::enter()
{
    const int r = m_row, c = m_col;
    if (r < 0)
        return;
    // The text is taken before the column's handler runs, so the code handler gets what was typed
    // even when the first handler has rewritten the cell.
    const QString text = m_grid->TextMatrix(r, c);
    if (auto it = m_enterHandlers.find(c); it != m_enterHandlers.end() && it->second)
        if (!it->second(r, c, text))
            return;
    if (ColCodeEntry(c) && m_codeHandler) {
        m_codeHandler(r, c, text);
        return;
    }
    if (m_moveHandler)
        m_moveHandler();
    else
        moveNext();
}

int GridCellEditor::firstOpenColumn(int from) const
{
    for (int c = std::max(from, m_grid->FixedCols()); c < m_grid->Cols(); ++c)
        if (!ColLocked(c) && m_grid->ColWidth(c) > 0)
            return c;
    return -1;
}

void GridCellEditor::moveNext()
{
    const int row = m_grid->Row();
    const int next = firstOpenColumn(m_grid->Col() + 1);
    if (next >= 0) {
        m_grid->setCol(next);
        return;
    }
    // With every column locked or hidden there is nowhere to go, and the return comes before a row
    // is added. Otherwise, in a grid of 5 rows, row 4 is the last (4 >= 5 - 1): the grid grows to
    // 6 rows and the move goes to row 5.
    const int first = firstOpenColumn(0);
    if (first < 0)
        return;
    if (row >= m_grid->Rows() - 1)
        m_grid->setRows(m_grid->Rows() + 1);
    m_grid->moveTo(row + 1, first);
}

} // namespace ris
