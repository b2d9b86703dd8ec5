#pragma once

// The in-patient request entry window: an admitted patient (found by surname, or handed over by
// the ward-request and schedule lists), the requesting doctor, the exam grid priced by the
// admission's room class, the mark-up boxes and the commands.
//
// One shared instance, shown modal. The properties only store their values; the first touch of
// a control, or the showing, loads the window, so the load sees the mode, admission and item
// set before that touch. Closing unloads it and clears the values of the opening.

#include "core/controls.h"
#include "core/forms.h"
#include "core/markupengine.h"
#include "entry/examsupplies.h"
#include "entry/requestsave.h"
#include "requests/inpatient/roomclasspricing.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ris {

class ClosingQuestion;
class ExamLineEditor;
class FileNumberFrame;
class FlexGrid;
class GridCellEditor;

class frmInPatient : public QDialog, public SharedInstance<frmInPatient> {
    Q_OBJECT
    friend class SharedInstance<frmInPatient>;
    friend class RoomClassPricing;

public:
    ~frmInPatient() override;

    // The exam grid's columns the window, its pricing and its save read by position.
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
        colFixRate = 19,
        colLocation = 20,
        colInventoryCode = 21,
        colHighestLimit = 22,
        colBeyondHours = 23,
        colCompanyMarkUp = 24,
        colStatMarkUp = 25,
        colERMarkUp = 26,
        colHoliday = 27,
        colStatMark = 28,
        colRequestRef = 29,
        colReader = 34,
        colReaderName = 35,
        colReaderFee = 36,
        colPF = 37,
        colPFName = 38,
        colPFFee = 39,
        colRoutine = 40,
        ColumnCount = 41,
    };

    // ---- hand-over properties; each only stores its value
    void setNursingRequest(bool v) { m_NursingRequest = v; }
    void setSchedRequest(bool v) { m_SchedRequest = v; }
    void setIdNum(const QString &v);
    void setItemID(const QString &v) { m_ItemID = v; }
    void setRequestingNurse(const QString &v) { m_RequestingNurse = v; }
    void setNursingRemarks(const QString &v) { m_NursingRemarks = v; }
    void setRoomClassID(const QString &v) { m_RoomClassID = v; }

    bool NursingRequest() const { return m_NursingRequest; }
    bool SchedRequest() const { return m_SchedRequest; }
    QString ItemID() const { return m_ItemID; }
    QString RequestingNurse() const { return m_RequestingNurse; }
    QString NursingRemarks() const { return m_NursingRemarks; }
    QString RoomClassID() const { return m_RoomClassID; }
    QString LoadedRequestNum() const { return m_LoadedRequestNum; }
    bool FirstActivationPending() const { return m_FirstActivationPending; }
    // The account number and company of the picked admission.
    QString AccountText() const { return m_AccountText; }
    Money CompanyMarkUp() const { return m_markUps.settings.companyMarkUp; }
    bool isLoaded() const { return m_controls != nullptr; }

    // ---- controls; each access loads the window when it is not loaded
    QFrame *Shape1();
    QFrame *Shape2();
    QLabel *Label6();
    QLineEdit *txtHospNo();
    QLineEdit *txtAdmNo();
    QLineEdit *txtSname();
    QLineEdit *txtFname();
    QLineEdit *txtMname();
    QLineEdit *txtRoomNo();
    QLineEdit *txtAdmDate();
    QLineEdit *txtBirth();
    QLineEdit *txtAge();
    QLineEdit *txtHouse();
    QLineEdit *txtBarangay();
    QLineEdit *txtTown();
    QLabel *lblItemID();
    QLabel *lblExecPackage();
    QLineEdit *txtAccountName();
    QLineEdit *txtPhilhealth();
    ControlArray<OptionButton> &optCivil();
    QLineEdit *txtCivil();
    ControlArray<OptionButton> &optSex();
    QLineEdit *txtGender();
    QLineEdit *txtDoctorID();
    QLineEdit *txtDoctor();
    QLineEdit *txtDiagnosis();
    QLineEdit *txtReason();
    QLineEdit *txtBriefKo();
    QComboBox *cmboTransplan();
    QLabel *lblTransplant();
    FlexGrid *grdTable();
    QLineEdit *txtEntry();
    QToolButton *cmdFilm();
    QComboBox *cmbType();
    QLineEdit *txtCSlip();
    QLineEdit *txtTotal();
    CheckBox *chkHoliday();
    CheckBox *chkERPatient();
    CheckBox *chkStat();
    CheckBox *chkPortable();
    QGroupBox *fraFileNumber();
    QLineEdit *txtFileNumber();
    QLabel *lblOpenAddInfo();
    QLabel *lblCloseAddInfo();
    QLabel *Label12();
    QGroupBox *fraEmail();
    QLineEdit *txtEmailAdd(int index);
    QPushButton *cmdDoctor();
    QGroupBox *frmAddInfo();
    QGroupBox *fraSupplies();
    FlexGrid *grdSupplies();
    QPushButton *cmdSave();
    QPushButton *cmdPrint();
    QPushButton *cmdSendPayment();
    QPushButton *cmdEmailDetails();
    QPushButton *cmdCDF();
    QPushButton *cmdSupplies();
    QPushButton *cmdClose();

    int exec() override;
    void done(int result) override;
    // Unloads a loaded window: its closing phrase, its controls and the values of the opening.
    void Unload();

    // ---- the exam grid and its entry box
    void InitInPatientExamGrid();
    bool ColumnLocked(int col) const;
    void setColumnLocked(int col, bool locked);
    bool ColumnLookUp(int col) const;
    int ColumnKeyFilter(int col) const;
    void grdTable_EnterCell();
    void grdTable_LeaveCell();
    void grdTable_DblClick();
    void txtEntry_GotFocus();
    void txtEntry_Change();
    void MoveToNextExamCell();
    bool IsExamInGrid(int row, const QString &code, const QString &department);
    void ComputeExamRowAmount();

    // ---- code look-up, cash basis, clearance
    void LookUpInPatientExam(QString &criteria, QString &department);
    bool FillExamRevenueColumns(const QString &code);
    bool IsPatientCleared(const QString &department);
    // The cash-basis check of the admission for the current section: Save and Save/Print follow.
    void CheckCashBasis();

    // ---- pricing, fees, total
    bool ValidateExams(QString &criteria);
    // Each line a ward request or an appointment brought in is priced as if its code had been
    // typed: by the admission's room class, its Amount and mark-ups computed again. True when
    // every such line was priced.
    bool PriceLoadedLines();
    void ComputeTotal();
    bool ValidateFeeDoctor(QString &criteria);
    bool ValidateReaderDoctor(QString &code);
    bool ValidatePFDoctor(QString &code);
    bool ValidateReaderColumn(QString &code) { return ValidateReaderDoctor(code); }
    bool ValidatePFColumn(QString &code) { return ValidatePFDoctor(code); }
    void txtAdmNo_Validate();
    // The totals: every line (ComputeTotal, the window's own), to the first line without a
    // code (after a STAT choice), and the two sums nothing calls.
    void ComputeGrossTotal();
    void ComputeTotalToLastExam() { ComputeGrossTotal(); }
    void ComputeTotalWithReader();
    void ComputeTotalWithFees();

    // ---- the admitted patient
    void txtSname_Validate();
    void txtSname_KeyPress(int &keyAscii);
    void txtSname_KeyDown(int keyCode);

    // ---- the supplies grid: the default supplies of each exam line
    void InitInPatientSuppliesGrid();
    void LoadExamBuildSupplies(const QString &examCode, const QString &revenueID, int examRow);
    void LoadDefaultExamSupplies();
    void ClearExamSupplies(int examRow);

    // ---- mark-up settings and the checks of the opening
    // The engine's options for this grid: the one line given, no quantity factor, no exception
    // flags, the STAT mark in column 28 and the priority text in column 40.
    static MarkUpOptions markUpOptions();
    MarkUpEngine &markUps() { return m_markUps; }
    bool BeyondRegularHours() const { return m_markUps.state.beyondHours; }
    void GetMarkUps();
    void IsSundayToday();
    void ValidateHoliday();
    void ValidateTime();
    void ValidateStat();
    void ValidateER();
    void EvaluateMarkUps();

    // ---- the line computation (Amount, the mark-up cells and the priority text of one row)
    void InitMarkUps(int row);
    void ClearMarkUps(int row);
    void ComputeAmountMarkup(int row);
    void ComputeHMarkUpLimit(int row);
    void ComputeBeyondRegHrsMarkUp(int row);
    void ComputeStatMarkUp(int row);
    void ComputeERPatientMarkUp(int row);
    void ComputeHolidayMarkUp(int row);
    void ComputePortable(int row);
    void chkStat_Click();
    void chkERPatient_Click();
    void chkHoliday_Click();
    void chkPortable_Click();

    // ---- exam type, diagnosis, supplies, doctor, e-mail, file number, panels
    void cmbType_Change();
    void cmbType_KeyPress(int &keyAscii);
    void GetDiagnosis();
    bool PickInPatientSupply(QString &code, QString &location);
    void cmdDoctor_Click();
    void txtDoctorID_KeyPress(int &keyAscii);
    void txtDoctor_KeyPress(int &keyAscii);
    void cmdEmailDetails_Click();
    void txtEmailAdd_KeyPress(int index, int &keyAscii);
    bool txtFileNumber_Validate();
    void lblOpenAddInfo_Click();
    void lblCloseAddInfo_Click();
    void Label12_Click();
    // Prints what Save/Print prints after the save: the request form (right 44, for a ward
    // request or with the section's AdmRequestForm) and always the charge slip.
    void PrintInPatientRequestForm(const QString &chargeSlip);
    // Kept as the window always had them; nothing calls them.
    void GoToTransplantCombo(int &keyAscii);
    QString GetInPatientClass(const QString &patientKey);

    // ---- the commands and the save
    void cmdFilm_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdSendPayment_Click();
    void cmdClose_Click();
    void cmdCDF_Click();

    // The saved request previewed as a cost-centre slip, and whether a slip number is free.
    // Nothing in the window calls them.
    void PrintCostCenterSlip(const QString &number);
    bool IsChargeSlipUnused(const QString &number);
    // The first activation's column locks; later activations change nothing.
    void Form_Activate();
    // Checks the entry, charges the admission under one new charge-slip number (handed back in
    // chargeSlip as soon as it is taken) and writes the audit row, in one transaction. False,
    // with its message shown, when refused or failed.
    bool SaveInPatientRequest(QString &chargeSlip, const QString &auditText);
    // The exam's supplies to the stock card under the slip, and the activity-log line.
    void SaveInPatientSupplies(const QString &chargeSlip, const QString &examCode);
    // The entry as one cash assessment instead of charges; the ward request is revoked.
    bool SendInPatientForPayment(QString &assessmentNum);
    QString GetInPatientAssessmentNum();
    // The slip of the last successful save.
    QString LastChargeSlip() const { return m_LastChargeSlip; }
    // ---- file number
    void cmdFileNum_Click();
    void CmdNewFileNo_Click();
    void CheckFileNumber();
    void cmdSaveFileNum_Click();
    FileNumberFrame *fileNumbers();
    // The exam's default film on the current row.
    void LoadDefaultFilm();
    void SaveInPatientBuildSupplies(const QString &examCode, const QString &revenueID, int examRow)
    {
        LoadExamBuildSupplies(examCode, revenueID, examRow);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    bool event(QEvent *e) override;

private:
    frmInPatient();
    struct Controls;
    Controls &controls();
    void buildControls();
    void Form_Load();
    void Form_Unload();
    bool FillProfFeeLine(QString &code);
    // The move step as its callers wrap it: leave, move, enter.
    void moveStep();
    // The grid's exam-line editor with this window's columns, options and steps.
    ExamLineEditor *makeExamLines(FlexGrid *grid);
    // The engine sees the grid, the four boxes, the message and the total.
    void syncMarkUpState();
    // The type chosen in the combo of the current line (Enter), before the move.
    void examTypeConfirmed();

    bool m_NursingRequest = false;
    bool m_SchedRequest = false;
    QString m_ItemID;
    QString m_RequestingNurse;
    QString m_NursingRemarks;
    QString m_RoomClassID;
    QString m_LoadedRequestNum;
    // The section of the loaded ward request or appointment; empty in a plain entry.
    QString m_requestSection;
    QString m_AccountText;
    bool m_FirstActivationPending = false;
    // The surname search is running: its list takes the focus from the box.
    bool m_searching = false;
    bool SecondLogInPassed();
    bool CashBasisPassed();
    // The entry as the save takes it; `checked` reads its money cells by the toolkit's rule.
    RequestSaveEntry saveEntry(bool checked = true);
    void SaveEntry(bool print);
    bool handleF12(QEvent *e);
    void wireFileNumbers();
    QPointer<FileNumberFrame> m_fileNumbers;
    QString m_LastChargeSlip;
    MarkUpEngine m_markUps;
    // The opening found the section's setup row.
    bool m_markUpSetupFound = false;
    ExamSupplies m_supplies;
    // Exams are priced by the admission's room class.
    RoomClassPricing m_pricing{*this};
    std::unique_ptr<Controls> m_controls;
    // Exit's question, asked alike by the close box, Alt+F4 and Escape.
    ClosingQuestion *m_closing = nullptr;
};

} // namespace ris
