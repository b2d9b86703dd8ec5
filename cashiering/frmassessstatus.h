#pragma once

// The section's cash assessments by patient name with each line's status: the date while
// unpaid, the O. R. number once paid, "REVOKED", "CANCELLED" or "EXPIRED". From the list a
// clerk reprints an assessment's slip, revokes an unpaid assessment, and previews the day's
// list report. Its section buttons switch the program's section.

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>
#include <QString>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace ris {

class FlexGrid;

class frmAssessStatus : public QDialog, public SharedInstance<frmAssessStatus> {
    Q_OBJECT
    friend class SharedInstance<frmAssessStatus>;

public:
    // The list's columns (column 0 is the grid's fixed column).
    enum Column {
        colTransNum = 1,
        colPatientName = 2,
        colCode = 3,
        colDescription = 4,
        colRefNum = 5,
        colAmount = 6,
        colStatus = 7,
        colRevenueID = 8,
        colTransDate = 9,
        colIDNum = 10,
        colORNumber = 11,
    };
    static constexpr int kSectionButtons = 11;

    int exec() override;

    void Form_Load();
    void optDepartment_Click(int index);
    void txtLastname_KeyPress(int &keyAscii);
    void chkShowPrevious_Click();
    void LoadAssessmentList();
    void ColorRevokedRows();
    void cmdReprint_Click();
    void cmdRevoke_Click();
    void MnuPrintList_Click();
    void cmdClose_Click();
    // At least one line and every line unpaid; the revoke itself decides again.
    bool CanRevokeAssessment(const QString &refNum);
    // The patient of the last reprinted row.
    QString PatientName() const { return m_patientName; }

    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QLineEdit *txtLastname = nullptr;
    OptionButton *optLastName = nullptr;
    OptionButton *optHospNum = nullptr;
    CheckBox *chkShowPrevious = nullptr;
    FlexGrid *grdTable = nullptr;
    QPushButton *cmdReprint = nullptr;
    QPushButton *cmdRevoke = nullptr;
    QPushButton *cmdClose = nullptr;
    QMenuBar *menuBar = nullptr;
    QAction *MnuPrintList = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmAssessStatus();
    void setHeading();
    void log(const QString &phrase);

    QString m_patientName;
};

} // namespace ris
