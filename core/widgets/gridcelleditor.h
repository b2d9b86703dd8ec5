#pragma once

// The editors that entry grids lay over their current cell: a text box, a square button or a
// combo, chosen per column. The grid's own item editors are never used, so every keystroke,
// Enter and Escape goes through the window's rules. Per-column tables (locked, code entry, key
// filter) decide where an editor opens and what a key does.

#include <QObject>
#include <QStringList>
#include <functional>
#include <map>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace ris {

class FlexGrid;

// ColKeyFilter values.
enum GridKeyFilter {
    gridKeyNone = 0,
    gridKeyUpperCase = 1,
    gridKeySignedNumber = 2, // "1234567890.+-"
    gridKeyNumber = 3,       // "1234567890.+"
};

class GridCellEditor : public QObject {
    Q_OBJECT
public:
    explicit GridCellEditor(FlexGrid *grid);

    FlexGrid *grid() const { return m_grid; }
    QLineEdit *textBox() const { return m_text; }
    QToolButton *button() const { return m_button; }
    QComboBox *combo() const { return m_combo; }

    // A locked column gets no editor and the moves skip it.
    bool ColLocked(int col) const { return flag(m_locked, col); }
    void setColLocked(int col, bool locked) { m_locked[col] = locked; }
    // Enter in a code-entry column hands the text to the code handler instead of moving on.
    bool ColCodeEntry(int col) const { return flag(m_codeEntry, col); }
    void setColCodeEntry(int col, bool on) { m_codeEntry[col] = on; }
    int ColKeyFilter(int col) const;
    void setColKeyFilter(int col, int filter) { m_keyFilter[col] = filter; }
    // 0: no limit.
    void setColMaxLen(int col, int length) { m_maxLen[col] = length; }
    // Columns whose editor is the square button, or the combo with these items.
    void setButtonColumn(int col, bool on = true) { m_buttonCols[col] = on; }
    void setComboColumn(int col, const QStringList &items, const QString &initialText = {});
    void clearColumnTables();

    // Enter in a column: `handler` runs first (with the row, column and text); when it returns
    // false nothing further happens (the editor stays). Then a code-entry column goes to the
    // code handler, any other column moves on.
    using EnterHandler = std::function<bool(int row, int col, const QString &text)>;
    void setEnterHandler(int col, EnterHandler handler)
    {
        m_enterHandlers[col] = std::move(handler);
    }
    void setCodeHandler(std::function<void(int row, int col, const QString &text)> handler)
    {
        m_codeHandler = std::move(handler);
    }
    // Replaces the standard move on (a window with its own per-line rules calls moveNext() from
    // it, or moves the grid itself).
    void setMoveHandler(std::function<void()> handler) { m_moveHandler = std::move(handler); }

    // The editor follows the grid's EnterCell by itself unless turned off.
    void setAutoShow(bool on) { m_autoShow = on; }
    // Opens the current column's editor over the grid's current cell (nothing on a locked or
    // fixed cell, or while the grid is disabled). A window whose own rules put an editor on a
    // locked column (a combo the moves never stop on) opens it with ignoreLock.
    void showEditor(bool ignoreLock = false);
    void hideAll();
    bool isEditing() const;
    // The standard move: the first unlocked, shown column after the current one; past the last,
    // the first of the next row, adding an empty row after the last one.
    void moveNext();

signals:
    // The editor's text went into the cell (every keystroke).
    void Change(int row, int col, const QString &text);
    void buttonClicked(int row, int col);
    void escaped(int row, int col);

private:
    static bool flag(const std::map<int, bool> &table, int col)
    {
        auto it = table.find(col);
        return it != table.end() && it->second;
    }
    void place();
    void enter();
    bool filterKey(int &key) const;
    int firstOpenColumn(int from) const;

    FlexGrid *m_grid;
    QLineEdit *m_text;
    QToolButton *m_button;
    QComboBox *m_combo;
    std::map<int, bool> m_locked;
    std::map<int, bool> m_codeEntry;
    std::map<int, int> m_keyFilter;
    std::map<int, int> m_maxLen;
    std::map<int, bool> m_buttonCols;
    std::map<int, std::pair<QStringList, QString>> m_comboCols;
    std::map<int, EnterHandler> m_enterHandlers;
    std::function<void(int, int, const QString &)> m_codeHandler;
    std::function<void()> m_moveHandler;
    bool m_autoShow = true;
    bool m_loading = false;
    int m_row = -1;
    int m_col = -1;
};

} // namespace ris
