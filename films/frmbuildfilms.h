#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

// "Films Build File": the film types of the current section group. Add proposes the next code
// and Save stores a new film; a click on the list and Update change a film's description and
// active flag. The department buttons switch the current section of the whole program.
class frmBuildFilms : public QDialog, public SharedInstance<frmBuildFilms> {
    Q_OBJECT
    friend class SharedInstance<frmBuildFilms>;

public:
    int exec() override;
    void done(int result) override;

    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    QGroupBox *fraDepartment = nullptr;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QGroupBox *fraList = nullptr;
    FlexGrid *grdFilms = nullptr;
    QGroupBox *fraDataEntry = nullptr;
    QLineEdit *txtCode = nullptr;
    QLineEdit *txtDescription = nullptr;
    QLineEdit *txtActive = nullptr;
    CheckBox *chkActive = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QPushButton *cmdClose = nullptr;

    void Form_Load();
    void optDepartment_Click(int index);
    void LoadFilmList();
    void FormatFilmGrid();
    void cmdAdd_Click();
    // Leaving the code box: a code the group has already is refused and emptied.
    bool txtCode_Validate();
    void cmdSave_Click();
    void grdFilms_Click();
    void cmdUpdate_Click();
    void cmdClose_Click();

private:
    frmBuildFilms();
    void EnableFilmEntry();
    void log(const QString &phrase) const;
};

} // namespace ris
