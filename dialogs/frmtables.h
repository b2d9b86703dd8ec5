#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ris {

class CheckBox;

// The answers of the Create Table dialog. They outlive the dialog and keep their values between
// uses; the Insert Table commands read them after it closes.
namespace tables {
inline bool TableCancelled = true;
inline qint16 TableRows = 0;
inline qint16 TableColumns = 0;
// Entries 1 to 22 (entry 0 unused), one for each column the dialog admits; twips.
inline double TableColumnWidths[23] = {};
inline bool TableCentered = false;
// Rows and columns are each from 1 to this.
inline constexpr int MaxTableCount = 22;
} // namespace tables

// "Create Table": the size of a table, its column width in tens of twips and whether it is
// centred. OK writes the answers; Cancel, Esc and the close box leave TableCancelled true.
class frmTables : public QDialog {
    Q_OBJECT
public:
    explicit frmTables(QWidget *parent = nullptr);

    QGroupBox *fraDimensions;
    QLineEdit *txtRows, *txtCol, *txtWidth;
    CheckBox *chkCenter;
    QPushButton *cmdOkay, *cmdCancel;

    void cmdOkay_Click();
    void cmdCancel_Click();

private:
    // The count in the box is from 1 to 22; otherwise says so, puts "1" there and keeps the
    // focus in it.
    bool checkCount(QLineEdit *box);
    // Width list entries 1 to `columns` (as far as the list goes) from the width box.
    void takeWidths(double columns);
};

} // namespace ris
