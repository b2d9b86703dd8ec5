#pragma once

// The cashier's assessment window: the patient type, the patient found by surname or number
// (or registered as a walk-in from the patient list), the requesting doctor, the exam lines of
// one cash assessment in the entry grid, the mark-up boxes, the reason boxes and the commands.
//
// One shared instance, shown modal, that lives for the session: its hand-over properties keep
// their values from one showing to the next. Every showing runs the opening steps; a closing
// that goes through puts the entry boxes back as a fresh window has them, so a caller that fills
// the surname box before showing the window finds it filled at the opening.

#include "cashiering/cashbasispricing.h"
#include "core/controls.h"
#include "core/exampricing.h"
#include "core/forms.h"
#include "core/markupengine.h"
#include "entry/emailframe.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ris {

class ExamLineEditor;
class FileNumberFrame;
class FlexGrid;
class GridCellEditor;

class frmAssess : public QDialog, public SharedInstance<frmAssess> {
    Q_OBJECT
    friend class SharedInstance<frmAssess>;

public:
    // The exam grid's columns, read and written by these names.
    enum Column {
        colDepartment = 1,
        colCode = 2,
        colParticular = 3,
        colPrice = 4,
        colQuantity = 5,
        colAmount = 6,
        colRegularPrice = 7,
        colPortablePrice = 8,
        colClassification = 9,
        colFixedPrice = 10,
        colLocation = 11,
        colFilm = 12,
        colFilm1 = 13,
        colFilm7 = 19,
        colHighestLimit = 20,
        colBeyondHours = 21,
        colCompanyMarkUp = 22,
        colStatMarkUp = 23,
        colERPatient = 24,
        colHoliday = 25,
        colReaderID = 26,
        colReader = 27,
        colReaderFee = 28,
        ColumnCount = 29,
    };

    // The patient-type codes the look-up and the patient list are given.
    enum PatientType { typeWalkIn = 1, typeInPatient = 3, typeOutPatient = 4 };

    // ---- hand-over properties; each only stores its value
    void setSearchNow(bool v) { m_SearchNow = v; }
    bool SearchNow() const { return m_SearchNow; }
    void setHospitalNumber(const QString &v) { m_HospitalNumber = v; }
    QString HospitalNumber() const { return m_HospitalNumber; }
    void setOrNumber(const QString &v) { m_OrNumber = v; }
    QString OrNumber() const { return m_OrNumber; }
    void setPaid(bool v) { m_Paid = v; }
    bool Paid() const { return m_Paid; }
    void setItemID(const QString &v) { m_ItemID = v; }
    QString ItemID() const { return m_ItemID; }
    bool EntrySaved() const { return m_EntrySaved; }

    // What a caller writes into the patient boxes: the walk-in registration hands over its new
    // number with setHospitalNumber, setHospNumText, setSurnameText and setSearchNow, in this
    // order (the surname's change empties the hospital number again; the activation that
    // follows searches by the surname box).
    void setHospNumText(const QString &text);
    void setSurnameText(const QString &text);

    // ---- the grid's per-column tables (the exam-line editor holds them)
    bool LockedColumns(int col) const;
    void setLockedColumns(int col, bool locked);
    bool LookupColumns(int col) const;
    int ColumnKeyFilter(int col) const;

    int exec() override;
    void done(int result) override;

    // ---- opening, activation, closing and the commands
    void Form_Load();
    void Form_Activate();
    // The unload's question; false when the user keeps the window.
    bool Form_QueryUnload();
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdRequestQuotation_Click();
    void cmdClose_Click();
    void cmdDoctor_Click();
    void txtDoctorID_KeyPress(int &keyAscii);
    void Label12_Click();

    // ---- patient type and patient search
    void ReadPatientTypeCaptions();
    void RenamePatientType(int code);
    int PatientTypeCode() const;
    // The text and search kind the search goes by (2 by number, 3 by last name).
    struct SearchRequest {
        QString text;
        int kind;
    };
    SearchRequest SearchCriteria() const;
    static int SearchKindOf(const QString &text);
    void cmdFind_Click();
    void ClearPatientEntry();
    void txtSname_Change();
    void txtSname_KeyPress(int &keyAscii);
    void ClearContactBoxes();
    void LoadStoredEmailAddresses();

    // ---- the exam grid and its cell editing
    void InitAssessGrid();
    void MoveToNextCell();
    void grdTable_EnterCell();
    void grdTable_LeaveCell();
    void txtEntry_GotFocus();
    // Up and Down, and any other key as it goes down (false: the key is used up here);
    // `editsText` for a key that types or deletes.
    bool txtEntry_KeyDown(int key, bool editsText);
    void cmdFilm_Click();

    // ---- code entry and the pricing of a line
    // The code, department and reader entries of a looked-up cell.
    void ValidateGridEntry(const QString &text, const QString &department);
    bool ValidateAssessExam(QString &code);
    // Another line of the exam's code and department (compared exactly).
    bool IsExamSelected(int row, const QString &code, const QString &department);
    bool ValidateDepartment(const QString &code);
    bool ValidateSupply(const QString &code, const QString &location);
    bool ValidateReaderColumn(const QString &code);
    bool FillProfFeeLine(QString &code);
    void RecomputeLineAmount();
    void ComputeGrossTotal();
    // The patient type the pricing goes by.
    AssessPatientType PatientType() const;

    // ---- mark-ups: the one engine with this window's options
    static MarkUpOptions markUpOptions();
    MarkUpEngine &markUps() { return m_markUps; }
    // False, after its message, when the section has no setup row: the window then closes.
    bool GetMarkUps();
    void ValidateHoliday();
    void ValidateTime();
    bool EvaluateMarkUps();
    void InitMarkUps();
    void ClearMarkUps(int row);
    void ComputeAmountMarkup(int row);
    void ComputeHMarkUpLimit(int row);
    void ComputeBeyondRegHrsMarkUp(int row);
    void ComputeStatMarkUp(int row);
    void ComputeERPatientMarkUp(int row);
    void ComputeHolidayMarkUp(int row);
    void ComputePortable(int row);

    // ---- the e-mail frame
    void cmdEmailDetails_Click();
    void cmdOkEmailAdds_Click();
    void cmdCancelOK_Click();
    void txtEmailChargeSlip_Validate();
    // The window's e-mail frame as the entry windows' shared OK, Cancel and check take it.
    EmailFrame emailFrame();

    // ---- the file number: the entry windows' one frame, with the cash prefix for every
    // patient and a refused Save asking what the leave check asks
    FileNumberFrame *fileNumbers() const { return m_fileNumbers; }
    void cmdFileNum_Click();
    void CmdNewFileNo_Click();
    void CheckFileNumber();
    void cmdSaveFileNum_Click();
    bool txtFileNumber_Validate();

    // ---- the reason boxes: leaving either without a reason, while the section asks for one,
    // goes back to the reason box (what was clicked meanwhile still happens)
    void txtReason_LostFocus();
    void txtSurgical_LostFocus();
    void txtSurgical_KeyPress(int &keyAscii);

    // ---- the exam's default film on the line below it
    void LoadDefaultFilm();

    // ---- the slips, printed after the save has committed
    void PrintAssessmentSlips(const QString &number);
    void PrintQuotation(const QString &number);
    // The assessment slip filled by parameter name, and the site's slip with the cash request
    // form; kept with their report files, no command prints them.
    void PrintAssessSlip(const QString &number);
    void PrintAssessSlipAndRequestForm(const QString &number);
    // The slips of the per-user print table for an admission or visit; no command runs it.
    void ReprintDumpedSlips(const QString &idNum);

    // ---- the admission's clinical details, kept for the window (nothing reads them yet)
    void GetDiagnosis();
    QString ChiefComplaint() const { return m_ChiefComplaint; }
    QString AdmDiagnosis() const { return m_AdmDiagnosis; }

    // ---- the exam-type combo: the grid never shows it over a cell, so these never run from
    // the window; kept as the entry windows have them
    void cmbType_Change();
    void cmbType_KeyPress(int &keyAscii);
    void ComputeGrossWithType();
    // The exam-type column the combo would stand over: one past the grid's last column.
    static constexpr int colExamType = ColumnCount;

    // Checks and saves the entry; the new assessment number comes back in `number`.
    bool SaveAssessment(QString &number);

    // ---- controls
    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    ControlArray<QLabel> lblnote{"lblnote"};

    QGroupBox *Frame2 = nullptr;
    OptionButton *optWalkin = nullptr;
    OptionButton *optReg = nullptr;
    OptionButton *optConfined = nullptr;

    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtSname = nullptr;
    QLineEdit *txtFname = nullptr;
    QLineEdit *txtMname = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtHospNum = nullptr;
    QLineEdit *txtAge = nullptr;
    QPushButton *cmdFind = nullptr;

    QGroupBox *fraExams = nullptr;
    FlexGrid *grdTable = nullptr;
    GridCellEditor *editor = nullptr; // txtEntry, cmdFilm and cmbType: the lines' cell editors
    QLineEdit *txtEntry = nullptr;
    QToolButton *cmdFilm = nullptr;
    QComboBox *cmbType = nullptr;
    QLineEdit *txtDoctorID = nullptr;
    QPushButton *cmdDoctor = nullptr;
    QLineEdit *txtDoctor = nullptr;
    CheckBox *chkStat = nullptr;
    CheckBox *chkERPatient = nullptr;
    CheckBox *chkHoliday = nullptr;
    CheckBox *chkPortable = nullptr;
    QGroupBox *fraFileNumber = nullptr;
    QLineEdit *txtFileNumber = nullptr;
    QPushButton *cmdFileNum = nullptr;
    QPushButton *cmdSaveFileNum = nullptr;
    QPushButton *cmdNewFileNo = nullptr;
    QLineEdit *txtGross = nullptr;

    QGroupBox *fraDiagnosis = nullptr;
    QLineEdit *txtReason = nullptr;
    QLineEdit *txtSurgical = nullptr;
    QLineEdit *txtRemarks = nullptr;
    QComboBox *patientTypeCmb = nullptr;
    QLabel *lblTransplant = nullptr;

    QGroupBox *fraEmail = nullptr;
    ControlArray<QLineEdit> txtEmailAdd{"txtEmailAdd"};
    QLineEdit *txtCPNum = nullptr;
    QGroupBox *Frame3 = nullptr;
    QLineEdit *txtEmailChargeSlip = nullptr;
    QPushButton *cmdOkEmailAdds = nullptr;
    QPushButton *cmdCancelOK = nullptr;

    QPushButton *cmdEmailDetails = nullptr;
    QLabel *Label12 = nullptr;
    QPushButton *cmdRequestQuotation = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    frmAssess();
    void buildControls();
    void connectControls();
    // The boxes, options and grid as a fresh window has them.
    void resetEntry();
    // The checks the three save commands share; false stops the command.
    bool SaveChecks();
    void log(const QString &phrase);
    // Fills the boxes from the look-up's patient; `cashNumber` shows "CASH" as admission number.
    void fillFoundPatient(bool cashNumber, bool fileNumberLast);
    OptionButton *optionOf(int code) const;
    // The grid's exam-line editor with this window's columns, options and steps.
    ExamLineEditor *makeExamLines(FlexGrid *grid);
    // The move on as the editor's callers make it: leave, move, enter.
    void moveStep();
    // The got-focus rules of the editor's current column.
    void gotFocusRules();
    // The mark-up boxes into the engine before a pass.
    void syncMarkUpState();
    void IsSundayToday();
    void wireFileNumbers();

    bool m_SearchNow = false;
    QString m_HospitalNumber;
    QString m_OrNumber;
    bool m_Paid = false;
    QString m_ItemID;
    bool m_EntrySaved = false;
    // The patient search is running: an activation meanwhile searches once it has ended.
    bool m_searching = false;
    bool m_activationPending = false;
    // A patient found through the list: the activation that follows the list's closing leaves
    // the focus in the grid's first cell, where the exams are typed next.
    bool m_examsNext = false;
    void focusFirstExamCell();
    // The section has no mark-up setup: the opening stops and the window closes.
    bool m_closeAtOpening = false;
    // The editor's got-focus rules are running; a focus that a move of theirs brings runs the
    // next cell's rules after them.
    bool m_inGotFocus = false;
    bool m_gotFocusAgain = false;
    // The section the window was opened in: the assessment's number and its lines that are no
    // section's own go by it, whatever section a line's pricing made current.
    QString m_sectionID;
    QString m_sectionType;
    MarkUpEngine m_markUps;
    // Exams are priced on a cash basis, by patient type and room class.
    CashBasisPricing m_pricing{*this};
    ExamLineEditor *m_lines = nullptr;
    FileNumberFrame *m_fileNumbers = nullptr;
    QString m_ChiefComplaint;
    QString m_AdmDiagnosis;
    // The reason check is showing its message or sending the focus back: the focus changes it
    // makes meanwhile check nothing again.
    bool m_checkingReason = false;
};

} // namespace ris
