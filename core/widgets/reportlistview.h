#pragma once

// A list view in report mode: column headings with widths in twips, one line per item (its text
// in column 0, its sub-items after it, an optional small icon by key), and a text sort by one
// column in either order. A click on a heading only reports the column (ColumnClick); the
// window decides how it sorts. A double-click anywhere on the list reports DblClick; the window
// reads the selected line, if any.

#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

namespace ris {

class ReportListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ReportListView(QWidget *parent = nullptr);

    // ---- headings
    void clearColumns();
    // -1 keeps the list view's default width.
    void addColumn(const QString &caption, int twips = -1);
    int columnCountShown() const { return columnCount(); }

    // ---- items
    void clearItems() { clear(); }
    QTreeWidgetItem *addItem(const QString &text, const QStringList &subItems = {},
                             const QString &iconKey = QString());
    int itemCount() const { return topLevelItemCount(); }
    QTreeWidgetItem *itemAt(int index) const { return topLevelItem(index); }
    // The selected line, none when nothing is selected.
    QTreeWidgetItem *selectedItem() const;
    void setIcon(const QString &key, const QIcon &icon) { m_icons.insert(key, icon); }
    QIcon icon(const QString &key) const { return m_icons.value(key); }
    // The key the line's icon was given by, empty when none.
    static QString iconKeyOf(const QTreeWidgetItem *item);

    // ---- sorting
    int SortKey() const { return m_sortKey; }
    void setSortKey(int column) { m_sortKey = column; }
    // Qt::AscendingOrder or Qt::DescendingOrder.
    Qt::SortOrder SortOrder() const { return m_order; }
    void setSortOrder(Qt::SortOrder order) { m_order = order; }
    // Sorts the lines by the text of SortKey in SortOrder.
    void sortNow();

signals:
    void ColumnClick(int column);
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QHash<QString, QIcon> m_icons;
    int m_sortKey = 0;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};

} // namespace ris
