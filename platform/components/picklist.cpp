/*
 * Supplies what a pick-list dialog needs around its own search box and table: status label,
 * buttons, layout, signal connections and arrow keys. The dialog passes in how to take a row, list
 * again and drop its records, so this code never sees the record type. Typing calls relist, and a
 * database failure there empties table and records and shows its text in the status label.
 */
#include "platform/components/picklist.h"

#include "database/dberror.h"
#include "platform/failuretext.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace ris::components {

namespace {

// Lets the arrow keys move the table's current row while the focus stays in the search box.
class ListKeys : public QObject {
public:
    ListKeys(QObject *parent, QTableWidget *list) : QObject(parent), m_list(list) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // An empty table is left out because std::clamp needs its upper bound, rowCount() - 1,
            // to be no less than 0.
            if ((key == Qt::Key_Down || key == Qt::Key_Up) && m_list->rowCount() > 0) {
                const int step = key == Qt::Key_Down ? 1 : -1;
                // Stops at the ends: with three rows, Down on row 2 gives 3, clamped to 2. With no
                // current row (-1), either key goes to row 0.
                m_list->setCurrentCell(
                    std::clamp(m_list->currentRow() + step, 0, m_list->rowCount() - 1), 0);
                // Consumes the key, so the search box does not act on it as well.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableWidget *m_list;
};

} // namespace

// The search box should already hold its starting text, as setting it after this call runs relist.
// The callbacks are kept by the connections and must stay usable as long as the dialog lives.
PickListControls buildPickList(QDialog *dialog, QLabel *searchLabel, QLineEdit *search,
                               QTableWidget *list, std::function<void()> select,
                               std::function<void()> relist, std::function<void()> clear)
{
    PickListControls c;
    c.lblStatus = new QLabel(dialog);
    c.lblStatus->setObjectName(QStringLiteral("lblStatus"));
    c.lblStatus->setWordWrap(true);
    c.cmdSelect = new QPushButton(QStringLiteral("&Select"), dialog);
    c.cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    c.cmdSelect->setDefault(true);
    // Stays disabled until a row becomes current or the caller enables it.
    c.cmdSelect->setEnabled(false);
    c.cmdCancel = new QPushButton(QStringLiteral("&Cancel"), dialog);
    c.cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(search, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(c.lblStatus, 1);
    buttons->addWidget(c.cmdSelect);
    buttons->addWidget(c.cmdCancel);
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(searchRow);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);

    QObject::connect(c.cmdSelect, &QPushButton::clicked, dialog, select);
    QObject::connect(c.cmdCancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(list, &QTableWidget::cellDoubleClicked, dialog, select);
    // Plain pointers are copied for the lambdas because c is local and gone when they run.
    QPushButton *selectButton = c.cmdSelect;
    QObject::connect(list, &QTableWidget::currentCellChanged, dialog,
                     [selectButton](int row) { selectButton->setEnabled(row >= 0); });
    QLabel *status = c.lblStatus;
    QObject::connect(search, &QLineEdit::textChanged, dialog, [=] {
        try {
            relist();
        } catch (const db::DbError &e) {
            list->setRowCount(0);
            // The caller's records go with the rows, or a later pick could match a row to an old
            // record.
            clear();
            selectButton->setEnabled(false);
            status->setText(shownFailureText(e));
        }
    });
    // Owned by the dialog, which deletes the filter with its other children.
    search->installEventFilter(new ListKeys(dialog, list));
    dialog->setTabOrder(search, list);
    dialog->setTabOrder(list, c.cmdSelect);
    dialog->setTabOrder(c.cmdSelect, c.cmdCancel);
    return c;
}

} // namespace ris::components
