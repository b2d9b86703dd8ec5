#pragma once

// "Result Inquiry": a search of the current section's patients with results, by admission
// number, last name, hospital number or file number. It takes nothing from its caller; after it
// has closed the caller reads Valid (True only after Select of a listed row), ResultCode (the
// row's code) and RecordName (the patient's name).

#include "core/forms.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

class frmResultMaster : public QDialog, public SharedInstance<frmResultMaster> {
    Q_OBJECT
    friend class SharedInstance<frmResultMaster>;

public:
    QString ResultCode() const { return m_resultCode; }
    bool Valid() const { return m_valid; }
    QString RecordName() const { return m_recordName; }

    int exec() override;
    void reject() override;

    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    QGroupBox *Frame1 = nullptr;
    FlexGrid *grdTable = nullptr;
    QGroupBox *Frame2 = nullptr;
    QComboBox *cmbSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QLabel *lblLabel_1 = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdClose = nullptr;

    void SearchResultMaster();
    void cmdSelect_Click();
    void cmdClose_Click();
    void Form_Activate();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmResultMaster();
    void Form_Load();

    QString m_resultCode;
    QString m_recordName;
    bool m_valid = false;
};

} // namespace ris
