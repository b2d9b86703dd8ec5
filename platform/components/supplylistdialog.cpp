/*
 * Shows the items one location stocks and returns the one the user takes. The constructor builds
 * the grid and gives buildPickList() the callbacks that tie the search box and buttons to list()
 * and select(). list() reads the matching items into m_items and fills the grid from it in the
 * same order, so a grid row number is also an index into m_items; select() depends on that to copy
 * the item into m_picked. Sorting or filtering the grid by itself would make select() take the
 * wrong item.
 */
#include "platform/components/supplylistdialog.h"

#include "database/dberror.h"

#include "platform/components/picklist.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ris::components {

namespace {

enum Column { CodeColumn, NameColumn, PriceInColumn, PriceOutColumn, ColumnCount };

// Right-aligned like the two price headings, so the amounts line up down the column.
QTableWidgetItem *priceCell(db::Money price)
{
    auto *cell = new QTableWidgetItem(price.toText(2));
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

} // namespace

SupplyListDialog::SupplyListDialog(db::Connection &connection, const QString &locationId,
                                   bool drugs, const QString &title, const QString &text,
                                   bool searchNow, QWidget *parent)
    : QDialog(parent), m_connection(connection), m_locationId(locationId), m_drugs(drugs)
{
    setObjectName(QStringLiteral("frmDrugList"));
    // A title that is empty or only spaces falls back to one that follows the `drugs` flag.
    setWindowTitle(title.trimmed().isEmpty()
                       ? (drugs ? QStringLiteral("Drugs") : QStringLiteral("Supplies"))
                       : title);
    setModal(true);

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setMaxLength(60);
    txtSearch->setPlaceholderText(QStringLiteral("Item code or name"));
    // Set before buildPickList() connects the box, so the starting text does not run a search by
    // itself; searchNow decides that below.
    txtSearch->setText(text.trimmed());
    lblSearch = new QLabel(QStringLiteral("&Search:"), this);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    lblSearch->setBuddy(txtSearch);

    grdItems = new QTableWidget(0, ColumnCount, this);
    grdItems->setObjectName(QStringLiteral("grdItems"));
    grdItems->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Item"),
                                         QStringLiteral("In-patient"),
                                         QStringLiteral("Out-patient")});
    grdItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdItems->setSelectionMode(QAbstractItemView::SingleSelection);
    grdItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdItems->setAlternatingRowColors(true);
    grdItems->setWordWrap(false);
    grdItems->verticalHeader()->setVisible(false);
    grdItems->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView *header = grdItems->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    grdItems->horizontalHeaderItem(PriceInColumn)
        ->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grdItems->horizontalHeaderItem(PriceOutColumn)
        ->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Fixed widths, so the columns stay put while the list narrows; the name takes the rest.
    const int charWidth = fontMetrics().averageCharWidth();
    // The width is the larger of the wanted characters and the heading plus three characters of
    // room. With an average width of 7 pixels, 12 characters ask for 84; a heading 70 wide needs
    // 70 + 21 = 91 and wins.
    auto fixed = [&](int column, int chars) {
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        header->resizeSection(column, std::max(charWidth * chars,
                                               fontMetrics().horizontalAdvance(
                                                   grdItems->horizontalHeaderItem(column)->text()) +
                                                   charWidth * 3));
    };
    fixed(CodeColumn, 12);
    fixed(PriceInColumn, 13);
    fixed(PriceOutColumn, 13);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);

    // The last callback empties m_items after a failed search. The failed read leaves the former
    // items there, and with them gone select() finds nothing to take, whatever row is current.
    const PickListControls controls = buildPickList(
        this, lblSearch, txtSearch, grdItems, [this] { select(); }, [this] { list(); },
        [this] { m_items.clear(); });
    // These must be taken over before list() runs, as it writes to lblStatus and cmdSelect.
    lblStatus = controls.lblStatus;
    cmdSelect = controls.cmdSelect;
    cmdCancel = controls.cmdCancel;

    // Called directly and not through the search box's change, so a database failure leaves the
    // constructor as an exception.
    if (searchNow)
        list();
    else
        lblStatus->setText(QStringLiteral("Type the item code or name."));
    resize(charWidth * 96, fontMetrics().height() * 28);
    txtSearch->setFocus();
}

void SupplyListDialog::list()
{
    // One row beyond the limit is asked for to learn whether there are more: 501 items back means
    // the list is cut to 500 and the status line asks for more text, while exactly 500 are
    // reported as found.
    m_items = db::stockedItems(m_connection, m_locationId, m_drugs, txtSearch->text(), MaxRows + 1);
    const bool more = int(m_items.size()) > MaxRows;
    if (more)
        m_items.resize(MaxRows);
    // Going through zero rows drops the old cells and the current row before the new ones are
    // filled in.
    grdItems->setRowCount(0);
    grdItems->setRowCount(int(m_items.size()));
    for (int r = 0; r < int(m_items.size()); ++r) {
        const db::StockedItem &item = m_items[std::size_t(r)];
        grdItems->setItem(r, CodeColumn, new QTableWidgetItem(item.ItemID));
        grdItems->setItem(r, NameColumn, new QTableWidgetItem(item.ItemName));
        grdItems->setItem(r, PriceInColumn, priceCell(item.SellingPriceIn));
        grdItems->setItem(r, PriceOutColumn, priceCell(item.SellingPriceOut));
    }
    // The first row becomes current, so the top match can be taken without choosing a row first.
    if (!m_items.empty())
        grdItems->setCurrentCell(0, 0);
    cmdSelect->setEnabled(!m_items.empty());
    if (more)
        lblStatus->setText(
            QStringLiteral("The first %1 shown: type more of the code or name.").arg(MaxRows));
    else if (m_items.empty())
        lblStatus->setText(QStringLiteral("Nothing found."));
    else
        lblStatus->setText(m_items.size() == 1 ? QStringLiteral("1 found")
                                               : QStringLiteral("%1 found").arg(m_items.size()));
}

void SupplyListDialog::select()
{
    const int row = grdItems->currentRow();
    // Covers both no current row (-1) and a grid row with no item behind it; the dialog then stays
    // open.
    if (row < 0 || row >= int(m_items.size()))
        return;
    // A copy, so picked() does not depend on m_items.
    m_picked = m_items[std::size_t(row)];
    accept();
}

} // namespace ris::components
