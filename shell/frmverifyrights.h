#pragma once

#include "core/forms.h"
#include "shell/employeerightsdialog.h"

namespace ris {

class CheckBox;

// The sections whose results one employee may verify; captioned as the user-rights window.
class frmVerifyRights : public EmployeeRightsDialog, public SharedInstance<frmVerifyRights> {
    Q_OBJECT
    friend class SharedInstance<frmVerifyRights>;

public:
    QGroupBox *Frame2;
    QListWidget *lstRights;
    CheckBox *chkSelectAll;
    QPushButton *cmdSave;
    QPushButton *Command2;

    void cmdSave_Click();

protected:
    void loadPicked() override;
    void pickChanged(bool picked) override;

private:
    frmVerifyRights();
};

} // namespace ris
