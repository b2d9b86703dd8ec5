#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ris {

// Replaces the requesting doctor recorded on the lines of one charge slip or O. R. number of a
// section, with an audit row. Save changes the number that the last look-up found; editing the
// number or choosing another section needs a new look-up first.
class frmChangeRequestDoc : public QDialog, public SharedInstance<frmChangeRequestDoc> {
    Q_OBJECT
    friend class SharedInstance<frmChangeRequestDoc>;

public:
    int exec() override;

    void Form_Load();
    void optDepartment_Click(int index);
    void cmdSearch_Click();
    void cmdDoctor_Click();
    void cmbSave_Click();

    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QGroupBox *fraDepartment;
    QGroupBox *Frame1;
    QLineEdit *Text1;
    QPushButton *cmdSearch;
    QGroupBox *Frame2;
    QLineEdit *Text2;
    QLineEdit *Text3;
    QLineEdit *Text4;
    QGroupBox *Frame8;
    QLineEdit *txtDoctorID;
    QPushButton *cmdDoctor;
    QLineEdit *txtDoctor;
    QPushButton *cmbSave;

private:
    frmChangeRequestDoc();
    void LoadDepartmentButtons();
    // The number and section the last successful look-up found; Save changes only these.
    QString m_foundNumber;
    QString m_foundSection;
};

} // namespace ris
