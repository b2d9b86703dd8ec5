#pragma once

// The patient picker that the assessment, ledger, reprint and scheduling windows share. The
// user picks a patient type (in-patients or out-patients, currently registered or all) and a
// search field (hospital number, admission number or last name), lists the matching patients
// through the shared patient look-up and picks one. The caller sets the properties, shows the
// dialog modally and reads the pick afterwards; the values last from one opening to the next.

#include "core/controls.h"
#include "core/forms.h"
#include "core/widgets/picklistdialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ris {

class FlexGrid;

class frmPatientList : public PickListDialog, public SharedInstance<frmPatientList> {
    Q_OBJECT
    friend class SharedInstance<frmPatientList>;

public:
    QString SearchString() const { return m_SearchString; }
    void setSearchString(const QString &v) { m_SearchString = v; }
    QString SearchingForm() const { return m_SearchingForm; }
    void setSearchingForm(const QString &v) { m_SearchingForm = v; }
    // Fills the grid with the patients of that type and field whose text matches.
    void PatientList(const QString &search, int patientType, int field);
    QString DrugID() const { return m_DrugID; }
    // The caller's patient-type code: 1 or 4 opens the out-patient list, 1 also allows a walk-in;
    // every search puts the dialog's own code (3 to 6) here.
    int ListOption() const { return m_ListOption; }
    void setListOption(int v) { m_ListOption = v; }
    // Whether the user may change the patient type.
    bool ComboBoxEnable() const { return m_ComboBoxEnable; }
    void setComboBoxEnable(bool v) { m_ComboBoxEnable = v; }
    // Kept for the callers that set it; the dialog itself goes by the registry's box.
    bool showCurrentRegistration() const { return m_showCurrentRegistration; }
    void setshowCurrentRegistration(bool v) { m_showCurrentRegistration = v; }
    // 1 hospital number, 2 admission number, 3 last name.
    int SearchField() const { return m_SearchField; }
    void setSearchField(int v) { m_SearchField = v; }
    QString HospNumber() const { return m_HospNumber; }
    void setHospNumber(const QString &v) { m_HospNumber = v; }
    QString Idnumber() const { return m_Idnumber; }
    void setIdnumber(const QString &v) { m_Idnumber = v; }
    // False only after a pick; the numbers are the pick's only then.
    bool isCancel() const { return m_isCancel; }
    void setisCancel(bool v) { m_isCancel = v; }
    // The dialog's patient-type code at the last pick ("3" to "6").
    QString SearchOption1() const { return m_SearchOption1; }
    // Colours the grid's current cell (on entering it) or gives it the window colour back.
    void Emphasize(FlexGrid *grid, bool highlight);
    bool SearchNow() const { return m_SearchNow; }
    void setSearchNow(bool v) { m_SearchNow = v; }

    // Loads the dialog from the properties, then waits for Select, Close or "Add Walkin".
    int exec() override;
    void reject() override;

    // The band (Shape2, Label6), the search box and its button: PickListDialog's; fraSearch 1
    // is its list frame, flexMSHList its list.
    ControlArray<QGroupBox> fraSearch{"fraSearch"};
    QLabel *Label1 = nullptr;
    QComboBox *cmbPatientCode = nullptr;
    CheckBox *chkCurrentt = nullptr;
    QLabel *Label2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    OptionButton *optHosp = nullptr;
    OptionButton *optAdm = nullptr;
    OptionButton *optLastName = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdAddWalkIn = nullptr;
    FlexGrid *flexMSHList = nullptr;

    void cmdSearch_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdAddWalkIn_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    frmPatientList();
    void Form_Load();
    void setTitle();
    void designGrid();
    void setWidths();
    // The patient-type code of the combo and the check box (3, 4, 5 or 6).
    int patientTypeCode() const;
    int searchFieldCode() const;
    void search();

    QString m_SearchString;
    QString m_SearchingForm;
    QString m_DrugID;
    int m_ListOption = 0;
    bool m_ComboBoxEnable = false;
    bool m_showCurrentRegistration = false;
    int m_SearchField = 0;
    QString m_HospNumber;
    QString m_Idnumber;
    bool m_isCancel = false;
    QString m_SearchOption1;
    bool m_SearchNow = false;
};

} // namespace ris
