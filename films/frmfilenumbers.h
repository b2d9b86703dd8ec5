#pragma once

#include "core/forms.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

// The section's last issued file number and the file numbers its group has used: recent,
// sorted, or searched by number or by patient. It only reads.
class frmFileNumbers : public QDialog, public SharedInstance<frmFileNumbers> {
    Q_OBJECT
    friend class SharedInstance<frmFileNumbers>;

public:
    // Runs the load steps, then shows the window modal.
    int exec() override;
    void Form_Load();
    void LoadFileNumberList();

    QFrame *Shape2;
    QLabel *Label1;
    QLabel *lblLastNumber;
    QComboBox *cmbDisplay;
    QLineEdit *txtSearch;
    FlexGrid *grdTable;
    QPushButton *cmdClose;

private:
    frmFileNumbers();
    void cmbDisplay_Click(int index);
};

} // namespace ris
