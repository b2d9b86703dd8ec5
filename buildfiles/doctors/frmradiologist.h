#pragma once

// "Tag Doctor as": tags one doctor of build_file.tbCoDoctor as reader/interventionist (a
// radiologist) or resident/typist and links the doctor to the employee code of the doctor's
// log-in. The log-in reads the link and the radiologist look-ups read the tag. Opened from the
// main window with nothing handed in or read back; one opening can tag several doctors in turn.

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QGroupBox;

namespace ris {

class frmRadiologist : public QDialog, public SharedInstance<frmRadiologist> {
    Q_OBJECT
    friend class SharedInstance<frmRadiologist>;

public:
    int exec() override;

    QLineEdit *txtDoctorID = nullptr;
    QLineEdit *txtDoctorName = nullptr;
    QLineEdit *txtEmployeeCode = nullptr;
    QGroupBox *fraTag = nullptr;
    // 0 reader/interventionist, 1 resident/typist; at most one chosen, possibly neither.
    ControlArray<OptionButton> chkRadiologist{"chkRadiologist"};
    QPushButton *cmdTagRad = nullptr;
    QPushButton *cmdCancel = nullptr;

    // Enter in the code box: the doctor picked by code or name, then the tags of the code.
    void LookUpDoctor();
    void cmdTagRad_Click();

private:
    frmRadiologist();
};

} // namespace ris
