#pragma once

// The registered out-patient picker of the pharmacy and supply requests: lists the visits of
// RADIOLOGY..spGlobal_RegisteredOPD by last name or admission number and hands back the one
// picked with Select.

#include "core/controls.h"
#include "core/forms.h"
#include "core/widgets/picklistdialog.h"
#include "dialogs/patientlistquery.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace ris {

class FlexGrid;

class frmRegisteredOPD : public PickListDialog, public SharedInstance<frmRegisteredOPD> {
    Q_OBJECT
    friend class SharedInstance<frmRegisteredOPD>;

public:
    QString ResultCode() const { return m_resultCode; }
    void setResultCode(const QString &) {}
    bool Valid() const { return m_valid; }
    void setValid(bool) {}
    QString PatientRecord() const { return QString(); }
    void setPatientRecord(const QString &text) { m_patientRecord = text; }
    void setPatientType(const QString &) {}
    // The call of the list's procedure with its three values.
    static PatientListQuery spOutpatient(const QString &currentFlag, const QString &searchKind,
                                         const QString &searchText);

    // Each opening starts afresh from PatientRecord.
    int exec() override;

    // The band (Shape2, Label6), the search box, Select and Close: PickListDialog's; these are
    // its search frame, list frame and list under their own names.
    QGroupBox *Frame2 = nullptr;
    ControlArray<QLabel> lblLabel{"lblLabel"};
    QComboBox *cmbSearch = nullptr;
    QGroupBox *Frame1 = nullptr;
    CheckBox *chkCurrent = nullptr;
    FlexGrid *grdTable = nullptr;

    void cmdSelect_Click();
    void cmdClose_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void beforeDownToList() override;
    void showEvent(QShowEvent *event) override;

private:
    frmRegisteredOPD();
    void Form_Load();
    void LoadRegisteredList();
    void txtSearch_KeyPress(int &keyAscii);
    void grdTable_KeyPress(int keyAscii);
    void chkCurrent_Click();
    void SetListLayout();

    QString m_patientRecord;
    QString m_resultCode;
    bool m_valid = false;
};

} // namespace ris
