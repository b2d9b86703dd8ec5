#pragma once

#include "core/forms.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ris {

// The section's clearance of one admitted patient for discharge: the ward's notice and the
// admission, the clearance remarks, and the patient's ledger. A cleared notice opens read-only.
// While it is open the main window announces nothing; unloading it starts the notice poll and
// the wizard's timer again.
class frmClearPatient : public QDialog, public SharedInstance<frmClearPatient> {
    Q_OBJECT
    friend class SharedInstance<frmClearPatient>;

public:
    // The admission to clear; read when the window loads.
    void setIdNum(const QString &v) { m_idNum = v; }
    QString IdNum() const { return m_idNum; }

    // Loads the window, then shows it modally.
    int exec() override;

    void Form_Load();
    void cmdSave_Click();
    void cmdIgnore_Click();
    void cmdView_Click();
    // Opens the ledger report of the patient in the boxes and previews it.
    void ShowPatientLedger();

    QFrame *Shape2;
    QLabel *Label6;
    QGroupBox *fraName;
    QGroupBox *fraHospital;
    QGroupBox *fraNotice;
    QGroupBox *fraClearing;
    QLineEdit *txtSname;
    QLineEdit *txtFname;
    QLineEdit *txtMname;
    QLineEdit *txtHospNo;
    QLineEdit *txtAdmNo;
    QLineEdit *txtAdmDate;
    QLineEdit *txtRoomNo;
    QLineEdit *txtDoctor;
    QLineEdit *txtNoticeDate;
    QLineEdit *txtOrderDate;
    QLineEdit *txtDischargeNurse;
    QPlainTextEdit *txtRemarks;
    QLineEdit *txtClearDate;
    QLineEdit *txtClearedBy;
    QPlainTextEdit *txtClearRemarks;
    QPushButton *cmdSave;
    QPushButton *cmdIgnore;
    QPushButton *cmdView;

protected:
    void done(int result) override;

private:
    frmClearPatient();
    void buildNameFrame();
    void buildHospitalFrame();
    void buildNoticeFrame();
    void buildClearingFrame();
    void layOutWindow();
    void Form_Unload();
    void clearBoxes();

    QString m_idNum;
};

} // namespace ris
