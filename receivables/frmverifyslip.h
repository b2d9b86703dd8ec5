#pragma once

#include "core/controls.h"
#include "core/forms.h"
#include "database/recordset.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

// What the database holds under one charge-slip number, as the procedure returns it. It only
// reads. The department buttons switch the section of the whole program.
class frmVerifySlip : public QDialog, public SharedInstance<frmVerifySlip> {
    Q_OBJECT
    friend class SharedInstance<frmVerifySlip>;

public:
    int exec() override;
    void done(int result) override;

    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    QGroupBox *fraDepartment = nullptr;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QLabel *lblRefNum = nullptr;
    QLineEdit *txtRefNum = nullptr;
    QPushButton *cmdSearch = nullptr;
    FlexGrid *grdSlip = nullptr;
    QPushButton *cmdReset = nullptr;
    QPushButton *cmdClose = nullptr;

    void Form_Load();
    void optDepartment_Click(int index);
    void cmdSearch_Click();
    void cmdReset_Click();
    void cmdClose_Click();

private:
    frmVerifySlip();
    void setWidths();

    // The rows shown, kept until the next search or the window goes.
    db::RecordSet m_slip;
};

} // namespace ris
