#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

// Cancels the saved result of a request, found by its accession and hospital numbers, so that a
// new result can be entered. A doctor may cancel only the results he or she verified. The
// cancellation acts on what the last retrieval found, in the section it was made in.
class frmRequestNumEntry : public QDialog, public SharedInstance<frmRequestNumEntry> {
    Q_OBJECT
    friend class SharedInstance<frmRequestNumEntry>;

public:
    // Refuses (with the activity-log phrase and "Access Denied!") a user without right 35 who
    // also passes the administrative check; otherwise loads the window and shows it modally.
    int exec() override;
    // The opening: the section buttons, the colours, "&Cancel Result" off.
    void Form_Load();

    void optDepartment_Click(int index);
    void cmdRetrieve_Click();
    void cmdDelete_Click();

    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QLineEdit *txtRequestNum;
    QLineEdit *txtHospNum;
    QPushButton *cmdRetrieve;
    QGroupBox *fraDetails;
    QLineEdit *txtPatientName;
    QLineEdit *txtAgeSex;
    QLineEdit *txtExam;
    QLineEdit *txtRadiologist;
    QLineEdit *txtDateVerified;
    QPushButton *cmdDelete;
    QPushButton *cmdCancel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmRequestNumEntry();
    static bool AccessAllowed();
    void clearDetails();

    // What the last successful retrieval found: the cancellation acts on these.
    QString m_requestNum;
    QString m_hospNum;
    QString m_revenueId;
};

} // namespace ris
