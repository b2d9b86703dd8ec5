#pragma once

// "Results File": one patient's results in the current section, coloured by the result's state,
// the second step of the result-record selection. The caller sets PatientName, HospNum, RadCode
// and FormTitle before showing it and reads Valid and ResultCode (the picked request number)
// after it has closed. Valid is True only after Select of a listed result.

#include "core/forms.h"
#include "core/widgets/picklistdialog.h"

class QGroupBox;

namespace ris {

class FlexGrid;

class frmResultsFile : public PickListDialog, public SharedInstance<frmResultsFile> {
    Q_OBJECT
    friend class SharedInstance<frmResultsFile>;

public:
    void setPatientName(const QString &name) { m_patientName = name; }
    void setHospNum(const QString &hospNum) { m_hospNum = hospNum; }
    void setRadCode(const QString &code) { m_radCode = code; }
    // The window keeps its own caption; the one caller hands over an empty title.
    void setFormTitle(const QString &title) { m_formTitle = title; }
    QString ResultCode() const { return m_resultCode; }
    bool Valid() const { return m_valid; }

    int exec() override;
    void reject() override;

    // The band (Shape2, Label6), the patient's name (lblName), Select and Close:
    // PickListDialog's; these are its name frame, list frame and list under their own names.
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    FlexGrid *grdTable = nullptr;

    void cmdSelect_Click();
    void cmdClose_Click();
    // Colours each row by its class in column 11; a class that is no number stops the colouring
    // with a message, the rows done so far keeping their colours.
    void ColorExamRows();

private:
    frmResultsFile();
    void Form_Load();

    QString m_patientName;
    QString m_hospNum;
    QString m_radCode;
    QString m_formTitle;
    QString m_resultCode;
    bool m_valid = false;
};

} // namespace ris
