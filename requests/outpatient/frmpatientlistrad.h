#pragma once

// The admission pick list of the patient search: the patients of one patient type whose last
// name begins with the typed letters, refilled as the user types while "Auto search" is ticked.
// The caller sets ListOption, SearchString and the title, shows it modally and reads isCancel,
// then HospNumber and Idnumber. The values outlive the window's closing.

#include "core/controls.h"
#include "core/forms.h"
#include "core/widgets/picklistdialog.h"

class QGroupBox;
class QPushButton;

namespace ris {

class FlexGrid;

class frmPatientListRad : public PickListDialog, public SharedInstance<frmPatientListRad> {
    Q_OBJECT
    friend class SharedInstance<frmPatientListRad>;

public:
    // The patient-type code of the look-up (5 all out-patient visits, 6 all admissions).
    int ListOption() const { return m_ListOption; }
    void setListOption(int v) { m_ListOption = v; }
    // The first search text; empty lists the patients without a filter.
    QString SearchString() const { return m_SearchString; }
    void setSearchString(const QString &v) { m_SearchString = v; }
    QString HospNumber() const { return m_HospNumber; }
    void setHospNumber(const QString &v) { m_HospNumber = v; }
    QString Idnumber() const { return m_Idnumber; }
    void setIdnumber(const QString &v) { m_Idnumber = v; }
    // True after Exit or Escape, and after OK on a number that is no registration.
    bool isCancel() const { return m_isCancel; }
    void setisCancel(bool v) { m_isCancel = v; }

    // Refills the grid with the patients of that type whose last name begins with the text.
    void PatientList(const QString &search, int patientType);
    // Colours the grid's current cell (on entering it) or gives it the window colour back.
    void Emphasize(FlexGrid *grid, bool highlight);

    // Loads the list from the properties (Auto search ticked, the list filled), then waits.
    int exec() override;
    void Form_Load();
    void reject() override;

    // The search box and its button: PickListDialog's; these are its search frame, list frame
    // and list under their own names.
    QGroupBox *Frame1 = nullptr;
    CheckBox *chkAuto = nullptr;
    QGroupBox *Frame2 = nullptr;
    FlexGrid *flexMSHList = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    void cmdSearch_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    frmPatientListRad();
    void setWidths();

    int m_ListOption = 0;
    QString m_SearchString;
    QString m_HospNumber;
    QString m_Idnumber;
    bool m_isCancel = false;
};

} // namespace ris
