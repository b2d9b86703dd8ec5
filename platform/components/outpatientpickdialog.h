#pragma once

#include "database/outpatientvisits.h"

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

// The search component's pick list of out-patient visits: every typed character narrows the
// list (last name, visit number or hospital number beginning with the text); Select, Enter or a
// double click takes the current row, Cancel or the close box takes none.
class OutpatientPickDialog : public QDialog {
    Q_OBJECT
public:
    // Lists at once, so a failing statement reaches the caller before anything is shown.
    OutpatientPickDialog(db::Connection &connection, bool currentOnly, const QString &searchText,
                         QWidget *parent = nullptr);

    // The visit taken, after the dialog closed with Select.
    const std::optional<db::OutpatientVisit> &picked() const { return m_picked; }

    QLabel *lblSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QTableWidget *grdVisits = nullptr;
    QLabel *lblStatus = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    void list();
    void select();

    db::Connection &m_connection;
    bool m_currentOnly;
    std::vector<db::OutpatientVisit> m_visits;
    std::optional<db::OutpatientVisit> m_picked;
};

} // namespace ris::components
