#pragma once

#include "database/codesearch.h"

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

// The code search's pick list: code and name (and the province of a town or the class of an
// exam). Every typed character narrows it to the rows whose code or name begins with the text;
// Select, Enter or a double click takes the current row, Cancel, Escape or the close box none.
class CodeSearchDialog : public QDialog {
    Q_OBJECT
public:
    // Lists at once, so a failing statement reaches the caller before anything is shown.
    CodeSearchDialog(db::Connection &connection, const db::CodeSearchScope &scope,
                     const QString &title, const QString &criteria, QWidget *parent = nullptr);

    // The row taken, after the dialog closed with Select.
    const std::optional<db::CodeSearchRow> &picked() const { return m_picked; }

    // At most this many rows are listed; a longer list asks for more of the code or name.
    static constexpr int MaxRows = 500;

    QLabel *lblSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QTableWidget *grdCodes = nullptr;
    QLabel *lblStatus = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    void list();
    void select();

    db::Connection &m_connection;
    db::CodeSearchScope m_scope;
    std::vector<db::CodeSearchRow> m_rows;
    std::optional<db::CodeSearchRow> m_picked;
};

} // namespace ris::components
