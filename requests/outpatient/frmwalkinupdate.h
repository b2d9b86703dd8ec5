#pragma once

// The walk-in patients' master file: finds a walk-in by last name or number and corrects the
// name, birth date, age, sex, civil status and address. The number itself never changes.

#include "core/forms.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ris {

class FlexGrid;
class NullableDateTimeEdit;

class frmWalkInUpdate : public QDialog, public SharedInstance<frmWalkInUpdate> {
    Q_OBJECT
    friend class SharedInstance<frmWalkInUpdate>;

public:
    // Loads the lists and the first tab afresh and shows the window modally.
    int exec() override;
    void done(int result) override;

    void Search();
    void cmdEdit_Click();
    void LoadWalkInRecord(const QString &walkInNum);
    void dtpBirthDate_LostFocus();
    void cmdZipCode_Click();
    void txtZipCode_Enter();
    void cmdSave_Click();
    void cmdClose_Click();
    void ClearWalkInEntry();

    QTabWidget *ssWalkIn = nullptr;
    QComboBox *cmbSearchBy = nullptr;
    QLineEdit *txtSearch = nullptr;
    FlexGrid *grdTable = nullptr;
    QPushButton *cmdEdit = nullptr;
    QLineEdit *txtHospNum = nullptr;
    QLineEdit *txtLastName = nullptr;
    QLineEdit *txtFirstName = nullptr;
    QLineEdit *txtMiddleName = nullptr;
    QLineEdit *txtAddress1 = nullptr;
    QLineEdit *txtAddress2 = nullptr;
    QLineEdit *txtAddress3 = nullptr;
    QLineEdit *txtZipCode = nullptr;
    QPushButton *cmdZipCode = nullptr;
    NullableDateTimeEdit *dtpBirthDate = nullptr;
    QLineEdit *txtAge = nullptr;
    QComboBox *cmbSex = nullptr;
    QComboBox *cmbCivil = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;
    QLabel *lblHeading = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmWalkInUpdate();
    void Form_Load();
    void log(const QString &phrase);
    void pickZipCode(const QString &criteria);
    // The picker at the server's time, then empty.
    void emptyBirthDate();
    // Enter on the edit tab: the next box, when it is visible.
    void moveOnFrom(QWidget *from);
};

} // namespace ris
