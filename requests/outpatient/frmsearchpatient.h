#pragma once

// "Search Patient": the patient of an admission or visit number. The user picks in-patient or
// out-patient, types the number and presses Enter or "..."; one patient with that number fills
// the name and hospital number, anything else opens the admission pick list and finds the
// picked patient.

#include "core/forms.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class frmSearchPatient : public QDialog, public SharedInstance<frmSearchPatient> {
    Q_OBJECT
    friend class SharedInstance<frmSearchPatient>;

public:
    bool SearchNow() const { return m_SearchNow; }
    void setSearchNow(bool v) { m_SearchNow = v; }
    // The patient found last, trimmed: what View acts on.
    QString FoundIdNum() const { return m_foundIdNum; }
    QString FoundHospNum() const { return m_foundHospNum; }

    // Loads the dialog ("Inpatient", empty boxes), then waits for Close.
    int exec() override;
    void Form_Load();

    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *cmbPatientCode = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QPushButton *cmdFind = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtHospNum = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *txtPatientName = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdClose = nullptr;

    void cmdFind_Click();
    void cmdView_Click();
    void cmdClose_Click();

private:
    frmSearchPatient();
    void cmbPatientCode_KeyPress(int &key);
    void txtIDNum_KeyPress(int &key);
    // One find; true when the pick list gave a patient to find again.
    bool find();

    bool m_SearchNow = false;
    QString m_foundIdNum;
    QString m_foundHospNum;
};

} // namespace ris
