#include "platform/components/supplylistdialog.h"

#include "database/dberror.h"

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
    setWindowTitle(title.trimmed().isEmpty()
                       ? (drugs ? QStringLiteral("Drugs") : QStringLiteral("Supplies"))
                       : title);
    setModal(true);

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setMaxLength(60);
    txtSearch->setPlaceholderText(QStringLiteral("Item code or name"));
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

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);

    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setDefault(true);
    cmdSelect->setEnabled(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(lblSearch);
    searchRow->addWidget(txtSearch, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblStatus, 1);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(grdItems, 1);
    layout->addLayout(buttons);

    connect(cmdSelect, &QPushButton::clicked, this, &SupplyListDialog::select);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdItems, &QTableWidget::cellDoubleClicked, this, &SupplyListDialog::select);
    connect(grdItems, &QTableWidget::currentCellChanged, this,
            [this](int row) { cmdSelect->setEnabled(row >= 0); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] {
        // A failure while typing leaves the dialog usable for another try or Cancel.
        try {
            list();
        } catch (const db::DbError &e) {
            grdItems->setRowCount(0);
            m_items.clear();
            cmdSelect->setEnabled(false);
            lblStatus->setText(e.description());
        }
    });
    // Down and Up in the search box move through the list without leaving the box.
    txtSearch->installEventFilter(this);
    setTabOrder(txtSearch, grdItems);
    setTabOrder(grdItems, cmdSelect);
    setTabOrder(cmdSelect, cmdCancel);

    if (searchNow)
        list();
    else
        lblStatus->setText(QStringLiteral("Type the item code or name."));
    resize(charWidth * 96, fontMetrics().height() * 28);
    txtSearch->setFocus();
}

void SupplyListDialog::list()
{
    m_items = db::stockedItems(m_connection, m_locationId, m_drugs, txtSearch->text(), MaxRows + 1);
    const bool more = int(m_items.size()) > MaxRows;
    if (more)
        m_items.resize(MaxRows);
    grdItems->setRowCount(0);
    grdItems->setRowCount(int(m_items.size()));
    for (int r = 0; r < int(m_items.size()); ++r) {
        const db::StockedItem &item = m_items[std::size_t(r)];
        grdItems->setItem(r, CodeColumn, new QTableWidgetItem(item.ItemID));
        grdItems->setItem(r, NameColumn, new QTableWidgetItem(item.ItemName));
        grdItems->setItem(r, PriceInColumn, priceCell(item.SellingPriceIn));
        grdItems->setItem(r, PriceOutColumn, priceCell(item.SellingPriceOut));
    }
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
    if (row < 0 || row >= int(m_items.size()))
        return;
    m_picked = m_items[std::size_t(row)];
    accept();
}

bool SupplyListDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && grdItems->rowCount() > 0) {
            const int step = key == Qt::Key_Down ? 1 : -1;
            const int row = std::clamp(grdItems->currentRow() + step, 0, grdItems->rowCount() - 1);
            grdItems->setCurrentCell(row, 0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ris::components
