#pragma once

// The frame the components' pick lists share: a search box over the list, a status line with
// Select and Cancel below, the search run again on every typed change, and Down and Up in the
// search box moving through the list without leaving the box.

#include <functional>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ris::components {

struct PickListControls {
    QLabel *lblStatus = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCancel = nullptr;
};

// Lays `searchLabel` and `search` over `list` in `dialog` and adds the status line and buttons.
// Select and a double-click run `select`, Cancel rejects; every change of the search text runs
// `relist`, and a database failure there runs `clear` and shows its text in the status line, so
// the dialog stays usable for another try or Cancel. Select is enabled while a row is current.
PickListControls buildPickList(QDialog *dialog, QLabel *searchLabel, QLineEdit *search,
                               QTableWidget *list, std::function<void()> select,
                               std::function<void()> relist, std::function<void()> clear);

} // namespace ris::components
