#pragma once

// "Result Inquiry": a search of the current section's patients with results, by admission
// number, last name, hospital number or file number. It takes nothing from its caller; after it
// has closed the caller reads Valid (True only after Select of a listed row), ResultCode (the
// row's code) and RecordName (the patient's name).

#include "core/forms.h"
#include "core/widgets/picklistdialog.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace ris {

class FlexGrid;

class frmResultMaster : public PickListDialog, public SharedInstance<frmResultMaster> {
    Q_OBJECT
    friend class SharedInstance<frmResultMaster>;

public:
    QString ResultCode() const { return m_resultCode; }
    bool Valid() const { return m_valid; }
    QString RecordName() const { return m_recordName; }

    int exec() override;
    void reject() override;

    // The band (Shape2, Label6), the search box, Select and Close: PickListDialog's; these are
    // its list frame, list and search frame under their own names.
    QGroupBox *Frame1 = nullptr;
    FlexGrid *grdTable = nullptr;
    QGroupBox *Frame2 = nullptr;
    QComboBox *cmbSearch = nullptr;
    QLabel *lblLabel_1 = nullptr;

    void SearchResultMaster();
    void cmdSelect_Click();
    void cmdClose_Click();
    void Form_Activate();

protected:
    bool event(QEvent *event) override;
    void beforeDownToList() override;

private:
    frmResultMaster();
    void Form_Load();

    QString m_resultCode;
    QString m_recordName;
    bool m_valid = false;
};

} // namespace ris
