/*
 * Sets up a tree widget as a flat table of whole-line selections and fills it by columns and
 * lines. Columns must be added before lines, because addItem drops the texts that have no column
 * yet, and icons must be registered before the lines that name them. Sorting happens only when
 * sortNow is called, with the key and order stored until then.
 */
#include "core/widgets/reportlistview.h"
#include "core/handlerguard.h"

#include "core/twips.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace ris {

namespace {

constexpr int kIconKeyRole = Qt::UserRole + 1;

} // namespace

ReportListView::ReportListView(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // A new tree widget starts with one column; from 0 the first addColumn gets index 0.
    setColumnCount(0);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionClicked, this, &ReportListView::ColumnClick);
}

void ReportListView::clearColumns()
{
    setColumnCount(0);
    setHeaderLabels({});
}

void ReportListView::addColumn(const QString &caption, int twips)
{
    const int col = columnCount();
    setColumnCount(col + 1);
    headerItem()->setText(col, caption);
    if (twips >= 0)
        setColumnWidth(col, twipsToPx(twips, this));
}

QTreeWidgetItem *ReportListView::addItem(const QString &text, const QStringList &subItems,
                                         const QString &iconKey)
{
    auto *item = new QTreeWidgetItem(this);
    item->setText(0, text);
    // With 3 columns only the first two sub-items fit, at columns 1 and 2; the rest are ignored.
    for (int i = 0; i < subItems.size() && i + 1 < columnCount(); ++i)
        item->setText(i + 1, subItems[i]);
    if (!iconKey.isEmpty()) {
        item->setIcon(0, m_icons.value(iconKey));
        // The key is kept even if no icon is registered under it, in which case the icon is empty.
        item->setData(0, kIconKeyRole, iconKey);
    }
    return item;
}

QString ReportListView::iconKeyOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, kIconKeyRole).toString() : QString();
}

void ReportListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    RunHandler([&] {
        QTreeWidget::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton)
            emit DblClick();
    });
}

QTreeWidgetItem *ReportListView::selectedItem() const
{
    const QList<QTreeWidgetItem *> items = selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

void ReportListView::sortNow()
{
    // A key outside the present columns, as after clearColumns, leaves the lines in their order.
    if (m_sortKey >= 0 && m_sortKey < columnCount())
        sortItems(m_sortKey, m_order);
}

} // namespace ris
