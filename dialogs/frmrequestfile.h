#pragma once

// "Requests File": one patient's requests in the current section, the second step of the
// request-record selection. The caller sets HospNum and PatientName before showing it and reads
// Valid and ResultCode (the picked request number) after it has closed. Opening lists the
// patient's requests in the section current at that moment; Select is enabled exactly while the
// list holds one, and Valid is True only after Select of a listed request.

#include "core/forms.h"
#include "core/widgets/picklistdialog.h"

class QGroupBox;

namespace ris {

class FlexGrid;

class frmRequestFile : public PickListDialog, public SharedInstance<frmRequestFile> {
    Q_OBJECT
    friend class SharedInstance<frmRequestFile>;

public:
    void setHospNum(const QString &hospNum) { m_hospNum = hospNum; }
    QString HospNum() const { return m_hospNum; }
    void setPatientName(const QString &name) { m_patientName = name; }
    QString PatientName() const { return m_patientName; }
    QString ResultCode() const { return m_resultCode; }
    bool Valid() const { return m_valid; }

    int exec() override;
    void reject() override;

    // The patient's name (lblName), Select and Close: PickListDialog's; these are its name
    // frame, list frame and list under their own names.
    QGroupBox *Frame1 = nullptr;
    FlexGrid *grdTable = nullptr;
    QGroupBox *Frame2 = nullptr;

    void cmdSelect_Click();
    void cmdClose_Click();

private:
    frmRequestFile();
    void Form_Load();
    void updateSelect();

    QString m_hospNum;
    QString m_patientName;
    QString m_resultCode;
    bool m_valid = false;
};

} // namespace ris
