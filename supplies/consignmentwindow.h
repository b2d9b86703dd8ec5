#pragma once

// What the two consignment item windows share: an item code and a second value typed in, "ADD
// ITEM" to add the row when the list does not hold the code yet, and the whole list below. The
// windows differ only in their list, the second box's label, the row written and whether the
// boxes are emptied after an addition.

#include "database/consignment.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

class ConsignmentWindow : public QDialog {
    Q_OBJECT
public:
    QLineEdit *Text1 = nullptr; // the item code
    QLineEdit *Text2 = nullptr; // the description or the supplier
    QPushButton *cmdSave = nullptr;
    FlexGrid *grdDetails = nullptr;
    QLabel *lblText2 = nullptr;

    void cmdSave_Click();

protected:
    ConsignmentWindow(db::ConsignmentList list, const QString &secondLabel, QWidget *parent);
    // The list as the window opens; a failure is shown and leaves the grid empty.
    void Form_Load();

private:
    // Throws db::DbError; the grid keeps what it showed when the list cannot be read.
    void LoadConsignmentList();
    bool ConsignmentItemExists();
    bool isCathLab() const { return m_list == db::ConsignmentList::CathLab; }

    db::ConsignmentList m_list;
};

} // namespace ris
