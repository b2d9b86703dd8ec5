#pragma once

#include "database/inventoryitems.h"

#include <QDialog>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ris::db {
class Connection;
}

namespace ris::components {

// The drug list's pick list of the items one location stocks: code, name and the two selling
// prices. Every typed character narrows it to the items whose code or name begins with the
// text; Select, Enter or a double click takes the current row, Cancel, Escape or the close box
// none.
class SupplyListDialog : public QDialog {
    Q_OBJECT
public:
    // With `searchNow` the list is read at once, so a failing statement reaches the caller before
    // anything is shown; without it the list stays empty until the text is changed.
    SupplyListDialog(db::Connection &connection, const QString &locationId, bool drugs,
                     const QString &title, const QString &text, bool searchNow,
                     QWidget *parent = nullptr);

    // The item taken, after the dialog closed with Select.
    const std::optional<db::StockedItem> &picked() const { return m_picked; }

    // At most this many rows are listed; a longer list asks for more of the code or name.
    static constexpr int MaxRows = 500;

    QLabel *lblSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QTableWidget *grdItems = nullptr;
    QLabel *lblStatus = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    void list();
    void select();

    db::Connection &m_connection;
    QString m_locationId;
    bool m_drugs;
    std::vector<db::StockedItem> m_items;
    std::optional<db::StockedItem> m_picked;
};

} // namespace ris::components
