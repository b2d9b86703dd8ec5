#pragma once

// "Requests Master File": the patient finder over the current section's requests, the first
// step of the request-record selection. The user searches by hospital number or last name,
// narrows the list by patient class, verified results and radiologist, and picks a row. The
// caller may set SearchCriteria and the caption before showing it and reads Valid first, then
// ResultCode, RecordName, RequestCode and RadCode after it has closed. Valid is True only after
// Select on a listed patient.

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

class frmRequestMaster : public QDialog, public SharedInstance<frmRequestMaster> {
    Q_OBJECT
    friend class SharedInstance<frmRequestMaster>;

public:
    void setSearchCriteria(const QString &criteria) { m_searchCriteria = criteria; }
    QString SearchCriteria() const { return m_searchCriteria; }
    bool Valid() const { return m_valid; }
    QString ResultCode() const { return m_resultCode; }
    QString RecordName() const { return m_recordName; }
    QString RequestCode() const { return m_requestCode; }
    QString RadCode() const { return m_radCode; }

    // The modal showing: the load handler, then Select, Close, Escape or the close box.
    int exec() override;
    void reject() override;
    void done(int result) override;

    QGroupBox *Frame5 = nullptr;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QGroupBox *Frame3 = nullptr;
    CheckBox *ChkAll = nullptr;
    CheckBox *chkVerified = nullptr;
    OptionButton *rbInOutpatients = nullptr;
    OptionButton *rbInpatients = nullptr;
    OptionButton *rbChargePatients = nullptr;
    OptionButton *rbCashPatients = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame6 = nullptr;
    QLabel *lblLabel_1 = nullptr;
    QLineEdit *txtSearch = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtRadsCode = nullptr;
    QLineEdit *txtRadsName = nullptr;
    QPushButton *cmdSearchRad = nullptr;
    QGroupBox *Frame1 = nullptr;
    FlexGrid *grdTable = nullptr;
    QGroupBox *Frame4 = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdClose = nullptr;

    void SearchRequestMaster();
    void LoadLoggedInRadiologist();
    void cmdSelect_Click();
    void cmdClose_Click();
    void ChkAll_Click();
    void optDepartment_Click(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    frmRequestMaster();
    void buildSectionButtons();
    void buildFilters();
    void buildSearchFrame();
    void connectControls();
    void Form_Load();
    void Form_Activate();
    void setListWidths();
    void setDoctorBoxes(bool enabled);
    void openRadiologistPicker(const QString &text);
    void txtRadsCode_Change();

    QString m_searchCriteria;
    bool m_valid = false;
    QString m_resultCode;
    QString m_recordName;
    QString m_requestCode;
    QString m_radCode;
    // 2 after opening, 1 once the logged-in user was found to be no radiologist: the message
    // shows only from the second such look-up on.
    int RadiologistCheckState = 2;
};

} // namespace ris
