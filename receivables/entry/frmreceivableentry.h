#pragma once

// The late-charge entry of a billed patient: the patient the billed-patient search filled in, the
// lines grid (exams, doctors' fees, supplies) priced by the entry windows' pricing engine with
// the patient's rate class, the section's mark-ups through the one mark-up engine, and the
// checks before saving.

#include "core/controls.h"
#include "core/markupengine.h"
#include "core/money.h"
#include "entry/examsupplies.h"
#include "receivables/entry/latechargepricing.h"

#include <QDialog>
#include <QString>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ris {

class ClosingQuestion;
class ExamLineEditor;
struct ExamLine;
struct ExamLineRefusal;
class FileNumberFrame;
class FlexGrid;
class GridCellEditor;

class frmReceivableEntry : public QDialog {
    Q_OBJECT
public:
    enum Column {
        colDepartment = 1,
        colCode = 2,
        colExam = 3,
        colPrice = 4,
        colQuantity = 5,
        colAmount = 6,
        colClassification = 7,
        colFilm = 8,
        colCanEdit = 9,
        colRegular = 10,
        colPortable = 11,
        colFilmFirst = 12, // film counts 1 to 7 in 12 to 18
        colFixedRate = 19,
        colLocationID = 20,
        colInventoryCode = 21,
        colHighestLimit = 23,
        colBeyondHours = 24,
        colCompanyMarkUp = 25,
        colStatMarkUp = 26,
        colERMarkUp = 27,
        colHoliday = 28,
        colStatFlag = 29,
        ColumnCount = 34,
    };

    explicit frmReceivableEntry(QWidget *parent = nullptr);
    ~frmReceivableEntry() override;

    // The mark-up engine's options for this grid.
    static MarkUpOptions markUpOptions();

    // ---- controls
    QLabel *lblRequestCaption;
    QFrame *Shape1;
    QFrame *Shape2;
    QLineEdit *txtSname, *txtFname, *txtMname;
    ControlArray<OptionButton> optSex{"optSex"};
    ControlArray<OptionButton> optCivil{"optCivil"};
    QLineEdit *txtHospNo, *txtAdmNo, *txtOPDNo, *txtRoomNo;
    QLineEdit *txtHouse, *txtBarangay, *txtTown;
    QLineEdit *txtBirth, *txtAge;
    QGroupBox *Frame5;
    QLineEdit *txtReason, *txtSurgical, *txtDiagnosis;
    QLabel *lblOpenAddInfo;
    QGroupBox *frmAddInfo;
    QLabel *lblCloseAddInfo;
    QLineEdit *txtMedia, *txtCreatinine, *txtEKG, *txtOximeter, *txtParticular, *txtRelevant,
        *txtPrecaution;
    QGroupBox *Frame2;
    QLineEdit *txtDoctorID, *txtDoctor;
    QPushButton *cmdDoctor;
    QLabel *lblChargeType;
    FlexGrid *grdTable;
    GridCellEditor *editor;
    QLineEdit *txtEntry;  // the editor's text box
    QToolButton *cmdFilm; // the editor's button over the Film? cell
    QLineEdit *txtTotal;
    QLabel *lblFileNumber;
    QLineEdit *txtFileNumber;
    QPushButton *cmdFileNum, *CmdNewFileNo, *cmdSaveFileNum;
    CheckBox *chkHoliday, *chkStat, *chkPortable, *chkERPatient;
    QGroupBox *Frame8;
    FlexGrid *grdSupplies;
    QPushButton *cmdSave, *cmdPrint, *cmdClose;

    // ---- window state
    bool FirstActivationDone = false;
    QString PatientRateClass;
    int SupplyRowsUsed() const { return m_supplies.SupplyRowCount; }
    bool IsBeyondRegularHours = false;

    // ---- operations
    void Form_Activate();
    void LoadPatientHeader();
    void GetDiagnosis();
    // The checks before saving, in order; false stops the click.
    bool ChecksBeforeSaving();
    // Posts the lines under one new charge-slip number, handed back: the checks, the number
    // (committed on its own), then every line, the billing side's record and the audit row of
    // Save or Save/Print in one transaction. A failure rolls it all back, shows its error and
    // keeps the lines.
    bool PostReceivableLines(QString &chargeSlipNum, bool print = false);
    // The checks of the lines (the lines as the editor hands them over, with the first value
    // its money rule refused); the first refusal shows its message and gives false.
    bool CheckReceivableLines(const std::vector<ExamLine> &lines, const ExamLineRefusal &refusal);
    // The charge slip and, when the section asks for it, the request form of one number, in the
    // current section's print mode.
    void PrintChargeSlipAndRequestForm(const QString &chargeSlipNum);
    // Every slip of the posting: the one number, or under unified sections each section's in
    // the sections' order, that section made current; the last printed stays current.
    void PrintPostedSlips(const QString &chargeSlipNum);
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdClose_Click();
    void cmdDoctor_Click();
    void txtSurgical_LostFocus();
    // File numbers.
    void cmdFileNum_Click();
    void CmdNewFileNo_Click();
    // The end of "*New": a number enables the buttons, an empty box asks for a new one.
    void PromptNewFileNumber();
    bool txtFileNumber_Validate();
    void cmdSaveFileNum_Click();
    FileNumberFrame *fileNumbers() { return m_fileNumbers; }
    void lblOpenAddInfo_Click();

    // Grid (the lines, their cells and amounts).
    void InitReceivableLinesGrid();
    void grdTable_EnterCell();
    void grdTable_LeaveCell();
    void txtEntry_GotFocus();
    void DispatchLineCode(const QString &text, const QString &department);
    void MoveToNextLineCell();
    void ComputeLineAmount();
    void ComputeReceivableTotal();
    void cmdFilm_Click();
    bool FillExamRevenueColumns(const QString &code);
    void LoadExamBuildSupplies(const QString &examCode, const QString &revenueID, int line);
    void ClearExamSupplies(int line);

    // Pricing (the look-ups of a line's code).
    bool ValidateReceivableExam(const QString &text);
    bool FillProfessionalFeeLine(const QString &text);
    bool PickReceivableSupply(const QString &text, const QString &location);
    bool IsExamInGrid(int row, const QString &code);

    // Mark-ups.
    void LoadMarkUpOptions();
    void GetMarkUps();
    void EvaluateMarkUps();
    void IsSundayToday();
    void ValidateHoliday();
    void ValidateTime();
    void ValidateStat() {}
    void EvaluatedblAmount() { InitMarkUps(); }
    void InitMarkUps();
    // The one line, then the total: the other lines keep their amounts, a typed one too.
    void InitMarkUps(int row);
    void chkStat_Click() { InitMarkUps(); }
    void chkPortable_Click() { InitMarkUps(); }
    void chkERPatient_Click() { InitMarkUps(); }
    void chkHoliday_Click() { InitMarkUps(); }

    // The grid's column tables (the exam-line editor keeps them).
    bool ColumnLocked(int col) const;
    bool CodeEntryColumn(int col) const;
    int ColumnKeyFilter(int col) const;

    // The section's mark-up values as loaded at the opening (the engine keeps them).
    int MarkUpLimitValue() const;
    QString MarkUpLimitOperator() const { return m_markUps.settings.limit.op; }
    int BeyondHoursMarkUpValue() const;
    QString BeyondHoursMarkUpOperator() const { return m_markUps.settings.beyondHours.op; }
    QString BeyondHoursFrom() const { return m_markUps.settings.beyondFrom; }
    QString BeyondHoursTo() const { return m_markUps.settings.beyondTo; }
    Money StatMarkUpValue() const { return m_markUps.settings.stat.value; }
    QString StatMarkUpOperator() const { return m_markUps.settings.stat.op; }
    Money PortableMarkUpValue() const { return m_markUps.settings.portable.value; }
    QString PortableMarkUpOperator() const { return m_markUps.settings.portable.op; }
    Money ERMarkUpValue() const { return m_markUps.settings.erPatient.value; }
    QString ERMarkUpOperator() const { return m_markUps.settings.erPatient.op; }
    Money HolidayMarkUpValue() const { return m_markUps.settings.holiday.value; }
    QString HolidayMarkUpOperator() const { return m_markUps.settings.holiday.op; }
    Money CompanyMarkUpValue() const { return m_markUps.settings.companyMarkUp; }
    Money OptionMarkUpValue;
    QString OptionMarkUpOperator;
    MarkUpEngine &markUps() { return m_markUps; }

    // Every way out unloads the entry.
    void done(int r) override;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Unload();
    // The grid's exam-line editor with this window's columns, options and steps.
    ExamLineEditor *makeExamLines(FlexGrid *grid);
    void moveOn();
    void txtEntry_KeyEnter(int row, int col);
    // Runs `step`; a failure shows the failure box under `firstLine`.
    void runGuarded(const QString &firstLine, const std::function<void()> &step);
    void WriteReceivableLines(const std::vector<ExamLine> &lines, const QString &ref);
    void restoreUnpostedEntry(const QString &startRevenueID);
    // The engine's grid, boxes and exclusions as they stand now.
    void prepareMarkUps();

    MarkUpEngine m_markUps;
    // Exams are priced by the patient's rate class.
    LateChargePricing m_pricing{*this};
    ExamLineEditor *m_lines = nullptr;
    ExamSupplies m_supplies;
    FileNumberFrame *m_fileNumbers = nullptr;
    bool m_activating = false;
    bool m_appLeft = false;
    bool m_unloaded = false;
    // Close's question, asked alike by the close box, Alt+F4 and Escape.
    ClosingQuestion *m_closing = nullptr;
    bool m_examsHeld = false;
};

} // namespace ris
