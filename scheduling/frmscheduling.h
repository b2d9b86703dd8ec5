#pragma once

// The section's scheduling book: exams booked for one patient, each on a date and a time of
// day, the list of booked exams of a date range, its print-out and cancellation, and the
// hand-over of a booked exam to the in-patient or out-patient entry window.

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>
#include <QString>
#include <functional>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;

namespace ris {

class FlexGrid;

class frmScheduling : public QDialog, public SharedInstance<frmScheduling> {
    Q_OBJECT
    friend class SharedInstance<frmScheduling>;

public:
    // The listing's columns the window reads by position.
    enum ScheduleColumn {
        colHospNum = 3,
        colIdNum = 4,
        colNurse = 8,
        colSequence = 9,
        colAge = 11,
        colLastName = 12,
        colFirstName = 13,
        colMiddleName = 14,
        colDoctorID = 16,
        colGender = 17,
        colHouse = 18,
        colTown = 19,
        colCivil = 20,
        colBarangay = 21,
    };
    // Row 0 holds the headings; rows 1 to 19 the exams.
    static constexpr int ExamRows = 20;

    int exec() override;

    // ---- opening, section and tab
    void Form_Load();
    void SetScheduleGrid();
    void optDepartment_Click(int index);
    void SSTab1_Click(int tab);

    // ---- the entry tab
    void cmdFind_Click();
    void cmdDoctor_Click();
    // Looks an exam of the current section up; true when the user picked one, which is then
    // FoundExamCode() and FoundExamName().
    bool SearchScheduleExam(QString &criteria);
    void cmdExam_Click();
    void cmdAddGrid_Click();
    void grdExams_DblClick();
    void cmdClose_Click();
    void ClearScheduleEntry();
    void cmdSave_Click();

    // ---- the list tab
    void cmdGo_Click();
    void grdSchedule_Click();
    void grdSchedule_DblClick();
    void cmdRevoke_Click();
    void cmdViewReport_Click();
    // Hands the current row to the entry window of its patient class and shows that window in
    // place of this one; a row without an IDNum does nothing.
    void cmdProcess_Click();
    void ProcessInPatientSchedule();
    void ProcessOutPatientSchedule();
    // Books the current row under the number the registered patient now has; the button is
    // hidden and disabled.
    void cmdVerify_Click();

    QString EntryMode() const { return m_entryMode; }
    QString FoundExamCode() const { return m_examCode; }
    QString FoundExamName() const { return m_examName; }

    // The code search's pick list; tests put a recorder here.
    std::function<bool(QString &criteria, int kind)> SearchListing;

    QLabel *lblTitle = nullptr;
    QFrame *shpBand = nullptr;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QTabWidget *SSTab1 = nullptr;

    QGroupBox *fraSchedules = nullptr;
    QDateEdit *dtStart = nullptr;
    QDateEdit *dtEnd = nullptr;
    QPushButton *cmdGo = nullptr;
    FlexGrid *grdSchedule = nullptr;
    QPushButton *cmdViewReport = nullptr;
    QPushButton *cmdProcess = nullptr;
    QPushButton *cmdRevoke = nullptr;
    QPushButton *cmdVerify = nullptr;

    QGroupBox *fraPatient = nullptr;
    QLineEdit *txtIdNum = nullptr;
    QPushButton *cmdFind = nullptr;
    QLineEdit *txtHospNum = nullptr;
    QLineEdit *txtLastname = nullptr;
    QLineEdit *txtFirstname = nullptr;
    QLineEdit *txtMiddlename = nullptr;
    QLineEdit *txtAge = nullptr;
    QLineEdit *txtAddress = nullptr;
    QLineEdit *txtDoctorID = nullptr;
    QLineEdit *txtDoctor = nullptr;
    QPushButton *cmdDoctor = nullptr;

    QGroupBox *fraExams = nullptr;
    QLineEdit *txtExamID = nullptr;
    QLineEdit *txtExam = nullptr;
    QPushButton *cmdExam = nullptr;
    QDateEdit *dtSchedDate = nullptr;
    QTimeEdit *dtSchedTime = nullptr;
    QPushButton *cmdAddGrid = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdSave = nullptr;
    FlexGrid *grdExams = nullptr;

private:
    frmScheduling();
    QWidget *buildListTab();
    QWidget *buildEntryTab();
    bool scheduleSearch(QString &criteria, int kind);
    void resetExamGrid();
    void setScheduleWidths();

    QString m_entryMode = QStringLiteral("ADD");
    QString m_examCode;
    QString m_examName;
};

} // namespace ris
