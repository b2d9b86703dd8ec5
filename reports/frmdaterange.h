#pragma once

#include "core/controls.h"
#include "core/forms.h"
#include "reports/reportdialog.h"

class QGroupBox;

namespace ris {

class CheckBox;

// The report-parameter dialog: a date range and, for a few codes, a radiologist, a company, an
// in-patient/out-patient choice, the grouping by exam section or a user type. OK runs the first
// row of the code table whose code is ReportCode upper-cased.
// The radiologist patient list's spreadsheet: the program folder, the workstation's date and time,
// ".xlsx" (the format the engine writes).
QString RadiologistPatientListExportFile();
// When the department setting allows it and the user agrees, CurrentReport into that file.
// A setting that is not a truth value, or a file that cannot be written, throws.
void ExportRadiologistPatientList();

class frmDateRange : public ReportDialog, public SharedInstance<frmDateRange> {
    Q_OBJECT
    friend class SharedInstance<frmDateRange>;

public:
    QString PickedCode() const { return m_pickedCode; }
    qint16 GroupTypeNumber() const { return m_groupTypeNumber; }
    // Computed by the rows' hooks before their values are built; like every field but the
    // company switch, they survive from one press of OK (and one opening) to the next.
    QString ReportHeading() const { return m_reportHeading; }
    QString ReportMonth() const { return m_reportMonth; }

    ControlArray<OptionButton> optPxType{"optPxType"};
    QWidget *fraCompany;
    QLineEdit *txtCompName, *txtCompID;
    QPushButton *cmdSearchAccount;
    QFrame *Picture3;
    CheckBox *chkSection;
    QWidget *fraRadiologist;
    QLabel *Label3;
    QLineEdit *txtRadioID, *txtRadio;
    QPushButton *cmdRadio;
    QGroupBox *pctPatientType;
    QPushButton *Image2;
    ControlArray<OptionButton> optPatientType{"optPatientType"};

    // Every activation: no user type chosen.
    void Form_Activate();
    void cmdRadio_Click();
    void cmdSearchAccount_Click();
    void optPatientType_Click(int index);
    // Reached by nothing: the doctors' contribution without heading, by upper-cased field names.
    void PrintDoctorsContributionNoHeading();

protected:
    bool event(QEvent *event) override;
    void loadLayout() override;
    const ReportCodeTable &codes() const override { return dateRangeCodes(); }
    bool runHook(const ReportCodeRow &row) override;
    QVariant valueOf(const ReportValue &value) const override;

private:
    frmDateRange();
    void buildCompanyFrame();
    void buildRadiologistFrame();
    void buildUserTypePanel();
    void connectControls();
    bool askRadiologistAndRequests();
    bool prepareLogbook(const ReportCodeRow &row);
    void prepareFilmLines();

    QString m_pickedCode;
    qint16 m_groupTypeNumber = 0;
    QString m_reportHeading, m_reportMonth, m_asOfLine;
};

} // namespace ris
