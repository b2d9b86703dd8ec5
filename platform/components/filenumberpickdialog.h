#pragma once

#include "database/filenumbers.h"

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

// The search component's pick list of a section's file numbers: every typed character narrows
// the list (number or last name beginning with the text); Select, Enter or a double click takes
// the current row, Cancel or the close box takes none.
class FileNumberPickDialog : public QDialog {
    Q_OBJECT
public:
    // Lists at once, so a failing statement reaches the caller before anything is shown.
    FileNumberPickDialog(db::Connection &connection, const QString &revenueID,
                         const QString &searchText, QWidget *parent = nullptr);

    const std::optional<db::FileNumberRecord> &picked() const { return m_picked; }

    QLineEdit *txtSearch = nullptr;
    QTableWidget *grdFileNumbers = nullptr;
    QLabel *lblStatus = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    void list();
    void select();

    db::Connection &m_connection;
    QString m_revenueID;
    std::vector<db::FileNumberRecord> m_numbers;
    std::optional<db::FileNumberRecord> m_picked;
};

} // namespace ris::components
