#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

struct SoaPatient;

// "Patient's Ledger": a patient found through the patient list, and either the section's ledger
// (a report window that stays open beside the main window after this one closes) or, with
// "Include &Payment", the statement of account by department. The department buttons switch
// the section of the whole program.
class frmLedger : public QDialog, public SharedInstance<frmLedger> {
    Q_OBJECT
    friend class SharedInstance<frmLedger>;

public:
    int exec() override;

    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    QGroupBox *fraDepartment = nullptr;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QGroupBox *fraPatient = nullptr;
    QLineEdit *txtHospNum = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtLastName = nullptr;
    QLineEdit *txtCompany = nullptr;
    QLineEdit *txtRoom = nullptr;
    QLineEdit *txtRoomRate = nullptr;
    CheckBox *chkPayment = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdClose = nullptr;

    void Form_Load();
    void optDepartment_Click(int index);
    void cmdSearch_Click();
    // Name, company, room and rate of the numbers in the boxes; emptied when no row comes back.
    void loadPatientDetails();
    void cmdView_Click();

    // The ledger report's values by field name, upper-cased, for the patient's row.
    static QList<QPair<QString, QVariant>> LedgerValues(const SoaPatient &p, const QString &idNum);
    // The statement's seventeen values by position.
    static QVariantList StatementValues(const SoaPatient &p, const QString &idNum);

private:
    frmLedger();
    void ShowLedgerReport();
    void PrintStatementOfAccount();
    // The details row of the boxes' numbers; a database error is shown and gives an empty row.
    SoaPatient readDetails();
};

} // namespace ris
