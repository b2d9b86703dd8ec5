#pragma once

#include "core/forms.h"
#include "shell/employeerightsdialog.h"

class QFrame;
class QLabel;

namespace ris {

class CheckBox;

// Program rights and user sections of one employee: pick the employee, select the lines, save
// the grant.
class frmUserRights : public EmployeeRightsDialog, public SharedInstance<frmUserRights> {
    Q_OBJECT
    friend class SharedInstance<frmUserRights>;

public:
    QFrame *Shape1;
    QGroupBox *Frame2;
    CheckBox *chkSelectAll;
    QListWidget *lstRights;
    QGroupBox *Frame3;
    QListWidget *lstSection;
    QPushButton *cmdSave;
    QPushButton *cmdClose;
    QLabel *Label1;
    QLabel *Label5;

    void cmdSave_Click();
    void cmdClose_Click();

protected:
    void loadPicked() override;
    void pickChanged(bool picked) override;
    void employeeBoxFocus(bool focused) override;

public:
    void done(int result) override;

private:
    frmUserRights();
    void fillLists();
};

} // namespace ris
