#pragma once

// The out-patient request entry window: the patient, account and doctor boxes its caller fills,
// the exam grid with its in-cell editors, the mark-up boxes and the commands.
//
// One shared instance. Setting a property does not load the window; touching any control does,
// once after each unload, so the start-up (InitRequestEntry) sees the properties set before that
// first touch and none set after it. Closing the window unloads it: its controls go, and so do
// the values handed in, so every caller hands over what its own mode needs each time.

#include "core/controls.h"
#include "core/forms.h"
#include "core/markupengine.h"
#include "entry/emailframe.h"
#include "entry/examsupplies.h"
#include "entry/requestsave.h"
#include "requests/outpatient/visitratepricing.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <memory>

class QComboBox;
class QKeyEvent;
class QFrame;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace ris {

namespace db {
class RecordSet;
}

class ClosingQuestion;
class ExamLineEditor;
class FileNumberFrame;
class FlexGrid;
class GridCellEditor;
class clsPDAF;

class frmOutPatient : public QDialog, public SharedInstance<frmOutPatient> {
    Q_OBJECT
    friend class SharedInstance<frmOutPatient>;
    friend class VisitRatePricing;

public:
    ~frmOutPatient() override;

    // Grid columns the window and its saves read by position.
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
        colFixedRate = 19,
        colLocationID = 20,
        colInventoryCode = 21,
        colRequestRef = 22,
        colStatFlag = 29,
        colReader = 34,
        colReaderName = 35,
        colReaderFee = 36,
        colPF = 37,
        colPFName = 38,
        colPFFee = 39,
        colRequestType = 40,
        colDiscount = 41,
        colNetAmount = 42,
        ColumnCount = 43,
    };

    // ---- the values a caller hands over; each only stores its value
    void setAccount(const QString &v) { m_Account = v; }
    void setCompanyClassID(const QString &v) { m_CompanyClassID = v; }
    void setCashRequest(bool v) { m_CashRequest = v; }
    void setNursingRequest(bool v) { m_NursingRequest = v; }
    void setSchedRequest(bool v) { m_SchedRequest = v; }
    void setRequestingNurse(const QString &v) { m_RequestingNurse = v; }
    void setNursingRemarks(const QString &v) { m_NursingRemarks = v; }
    void setIdNum(const QString &v) { m_IdNum = v; }
    void setItemID(const QString &v) { m_ItemID = v; }
    void setHospNum(const QString &v) { m_HospNum = v; }

    // What the entry holds, for its own commands and the tests.
    QString Account() const { return m_Account; }
    QString CompanyClassID() const { return m_CompanyClassID; }
    bool CashRequest() const { return m_CashRequest; }
    bool NursingRequest() const { return m_NursingRequest; }
    bool SchedRequest() const { return m_SchedRequest; }
    QString RequestingNurse() const { return m_RequestingNurse; }
    QString NursingRemarks() const { return m_NursingRemarks; }
    QString IdNum() const { return m_IdNum; }
    QString ItemID() const { return m_ItemID; }
    QString HospNum() const { return m_HospNum; }
    // The number of the ward request or appointment the start-up loaded (its first line).
    QString LoadedRequestNum() const { return m_LoadedRequestNum; }
    QString NurseRequestNum() const { return LoadedRequestNum(); }
    bool Activated() const { return m_Activated; }
    bool Saved() const { return m_Saved; }

    bool isLoaded() const { return m_controls != nullptr; }
    // The properties as the last start-up found them.
    struct StartUpValues {
        QString IdNum;
        QString HospNum;
        QString Account;
        QString CompanyClassID;
        QString ItemID;
        QString RequestingNurse;
        bool CashRequest = false;
        bool NursingRequest = false;
        bool SchedRequest = false;
    };
    const StartUpValues &startUpValues() const { return m_startUp; }

    // ---- the controls; each access loads the window when it is not loaded
    QLabel *lblRequestCaption();
    // Why the save buttons are gone when the visit's fund is empty; hidden otherwise.
    QLabel *lblFundNotice();
    QLineEdit *txtHospNo();
    QLineEdit *txtOPDNo();
    QLineEdit *txtFileNumber();
    QLineEdit *txtRoomNo();
    QLineEdit *txtSname();
    QLineEdit *txtFname();
    QLineEdit *txtMname();
    QLineEdit *txtBirth();
    QLineEdit *txtAge();
    QLineEdit *txtGender();
    QLineEdit *txtAgeSex();
    ControlArray<OptionButton> &optSex();
    ControlArray<OptionButton> &optCivil();
    QLineEdit *txtCivil();
    QLineEdit *txtHouse();
    QLineEdit *txtBarangay();
    QLineEdit *txtTown();
    QLineEdit *txtAddress();
    QLabel *lblAccountName();
    QLineEdit *txtAccount();
    QLineEdit *txtAccountName();
    QLineEdit *txtAccountNum();
    QLineEdit *txtPhilhealth();
    QLineEdit *txtDoctorID();
    QLineEdit *txtDoctor();
    QLineEdit *txtDiagnosis();
    QLineEdit *txtReason();
    QLineEdit *txtBriefHistory();
    QLineEdit *txtORNo();
    QLineEdit *txtCSlip();
    QLineEdit *txtTotal();
    QLineEdit *txtDiscount();
    QLineEdit *txtNetAmount();
    FlexGrid *grdTable();
    QLineEdit *txtEntry();
    QToolButton *cmdFilm();
    QComboBox *cmbType();
    FlexGrid *grdSupplies();
    CheckBox *chkERPatient();
    CheckBox *chkPortable();
    CheckBox *chkStat();
    CheckBox *chkHoliday();
    QGroupBox *Frame2();
    QGroupBox *Frame9();
    QGroupBox *frdepartment();
    ControlArray<OptionButton> &optDepartment();
    QPushButton *cmdSave();
    QPushButton *cmdPrint();
    QPushButton *cmdSendPayment();
    QPushButton *cmdEmailDetails();
    QPushButton *cmdCDF();
    QPushButton *cmdSupplies();
    QPushButton *cmdClose();

    // Shows the window modally, loading it first.
    int exec() override;
    // Closing unloads the window.
    void done(int result) override;
    // Unloads a loaded window (its closing phrase, its controls, the values handed in); nothing
    // when it is not loaded.
    void Unload();

    // ---- start-up, activation and closing
    void InitRequestEntry(bool ShowFundMessage);
    void Form_Activate();
    void cmdClose_Click();

    // ---- the exam grid
    void InitExamGrid();
    void ResetLoadedExamRows();
    void grdTable_EnterCell();
    void grdTable_LeaveCell();
    void grdTable_DblClick();
    void MoveToNextExamCell();
    void MoveToNextCell() { MoveToNextExamCell(); }
    // Takes a line out of the entry (asking first when it holds an exam); the only line is
    // emptied instead. Delete on the grid or on an empty cell editor, and Ctrl+Delete anywhere
    // in the grid, remove the current line.
    void RemoveExamLine(int row);
    bool ColLocked(int col) const;
    void setColLocked(int col, bool locked);
    bool ColumnLocked(int col) const { return ColLocked(col); }
    bool ColCodeEntry(int col) const;
    bool ColumnLookUp(int col) const { return ColCodeEntry(col); }
    int ColKeyFilter(int col) const;
    int ColumnKeyFilter(int col) const { return ColKeyFilter(col); }
    // A code confirmed in a code-entry column, with the line's department.
    void EnterLineCode(const QString &code, const QString &department);
    void ValidateGridEntry(const QString &code, const QString &department)
    {
        EnterLineCode(code, department);
    }
    void optDepartment_Click(int index);
    void txtEntry_GotFocus();
    void txtEntry_LostFocus() {}
    void cmbType_Change();
    void cmbType_KeyPress(int &keyAscii);

    // ---- fund check, foundation patients, keys
    void CheckCdfFund(bool ShowMessage);
    void CheckFundBalance(bool ShowFundMessage) { CheckCdfFund(ShowFundMessage); }
    bool isBrovaskPatient(const QString &idNum);
    void Form_KeyPress(int &keyAscii);

    // ---- pricing: code entry, exam look-up, mark-up settings and engine, totals
    bool ValidateExams(QString &criteria);
    bool FillExamRevenueColumns(const QString &code);
    bool PickSupplyLine(const QString &code, const QString &location);
    bool LookUpSupply(const QString &code, const QString &location)
    {
        return PickSupplyLine(code, location);
    }
    bool ValidateFeeDoctor(QString &criteria);
    bool LookUpFeeDoctor(QString &criteria) { return ValidateFeeDoctor(criteria); }
    bool ValidateReader(const QString &code);
    bool LookUpReader(const QString &code) { return ValidateReader(code); }
    bool ValidatePF(const QString &code);
    bool LookUpPFDoctor(const QString &code) { return ValidatePF(code); }
    bool IsExamInGrid(int row, const QString &code, const QString &department);
    void LoadMarkUpOptions(const QString &revenueID);
    void GetMarkUps();
    void ValidateSunday();
    void CheckSunday() { ValidateSunday(); }
    void ValidateHoliday();
    void CheckFixedHoliday() { ValidateHoliday(); }
    void ValidateTime();
    void CheckRegularHours() { ValidateTime(); }
    void ValidateStat();
    void ValidateER();
    void EvaluateMarkUps();
    void EvaluatedblAmount();
    void InitSpecializedRates(const QString &idNum);
    void InitMarkUps(int row);
    void ComputeExamRowAmount(int row);
    void ComputeTotal();
    void ComputeGrossTotal();
    void ComputeTotalReaderFee();
    void ComputeTotalAllFees();
    void chkStat_Click();
    void chkPortable_Click();
    void chkERPatient_Click();
    void chkHoliday_Click();
    // The engine with the section's settings as the last load found them.
    MarkUpEngine &markUps() { return m_markUps; }
    bool BeyondRegularHours() const { return m_markUps.state.beyondHours; }
    Money OptionMarkup() const { return m_OptionMarkup; }
    QString OptionOperator() const { return m_OptionOperator; }

    // ---- side panels and commands
    void GetDiagnosis();
    void InitOutPatientSuppliesGrid();
    void LoadExamSupplies(const QString &examCode, const QString &revenueID, int line);
    void ClearExamSupplies(int line);
    void LoadDefaultExamSupplies();
    void cmdFilm_Click();
    void cmdAccount_Click();
    void cmdDoctor_Click();
    void cmdFileNum_Click();
    void CmdNewFileNo_Click();
    void cmdSaveFileNum_Click();
    void cmdEmailDetails_Click();
    void cmdOkEmailAdds_Click();
    void cmdCancelOK_Click();
    void cmdCDF_Click();
    void cmdSupplies_Click();
    void lblOpenAddInfo_Click();
    void lblCloseAddInfo_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdSendPayment_Click();
    void txtDoctor_KeyPress(int &keyAscii);
    void txtDoctorID_KeyPress(int &keyAscii);
    void txtEmailAdd_KeyPress(int index, int &keyAscii);
    // The charge slip of the e-mail details, checked when the box loses the focus; never holds
    // the focus itself.
    bool txtEmailChargeSlip_Validate();
    // The window's e-mail frame as the shared OK, Cancel and check take it.
    EmailFrame emailFrame();
    void ShowAdditionalInfo();
    void Label12_Click();
    void txtReason_KeyPress(int &keyAscii);
    void txtReason_LostFocus() {}
    void FocusTransplantOnEnter(int &keyAscii);
    // Posts the supplies of one saved exam line to the stock card (the save calls it).
    void SaveOutPatientSupplies(const QString &refNum, const QString &examCode);
    void AddDefaultFilmRow();
    int SupplyRowCount() const { return m_supplies.SupplyRowCount; }
    // What the brief history gave for the visit, kept for the save.
    QString ChiefComplaint() const { return m_ChiefComplaint; }
    QString AdmDiagnosis() const { return m_AdmDiagnosis; }
    QLineEdit *txtEmailAdd(int index);
    QLineEdit *txtEmailChargeSlip();
    QGroupBox *fraEmail();
    QGroupBox *fraSupplies();
    QGroupBox *frmAddInfo();

    // ---- the file-number frame (with the three Click handlers above); the request save
    // stores the box's number through fileNumbers()->storeNumber()
    void ConfirmNewFileNumber();
    bool txtFileNumber_Validate();
    FileNumberFrame *fileNumbers();

    // ---- the request save of Save and Save/Print: checks the lines, takes the reference
    // number (handed back in RefNum) and writes the lines and the audit row in one transaction.
    // False when a check refused or a statement failed; nothing is then written.
    bool SaveOutPatientRequest(QString &RefNum, const QString &auditText);
    // The reference number of the last save, for the printouts.
    QString LastSavedRefNum() const { return m_LastSavedRefNum; }
    // The charge slip, and the request form where right 44 and the section ask for it: printed
    // directly or previewed as the section's AutoPrintForms says.
    void PrintRequestForms(const QString &refNum);
    void PrintChargeSlipAndRequestForm(const QString &refNum) { PrintRequestForms(refNum); }
    // ClientForm sections: the cost-centre slip and the site's request form, only at its site.
    void PrintClientRequestForm(const QString &refNum);
    // The cost-centre slip of the number, previewed modally.
    void PrintCostCenterSlip(const QString &number);
    // True when no saved line carries the number as its charge slip.
    bool IsChargeSlipUnused(const QString &number);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    frmOutPatient();
    struct Controls;
    Controls &controls();
    void buildControls();
    void buildTitleBand();
    void buildPatientGroups();
    void buildDiagnosisGroup();
    void buildExaminationsGroup();
    QGridLayout *buildSideColumn();
    void buildOverlayPanels();
    void arrangeWindow(QGridLayout *commands);
    void connectControls();
    void Form_Load();
    void Form_Unload();
    void bindLoadedLines(db::RecordSet &rows);
    void showLoadError(const QString &text);
    void placeOverlay(QWidget *w, int leftTwips, int topTwips);
    // Column 40's choice confirmed: a "Stat" line takes the section's STAT mark-up.
    void requestTypeConfirmed();
    // A key on the grid or one of its editors that removes the current line.
    bool isLineRemovalKey(QObject *watched, const QKeyEvent *key) const;
    // The Department of a line without a code emptied in its editor: the line is empty again.
    void departmentEdited(int row, int col, const QString &text);

    QString m_Account;
    QString m_CompanyClassID;
    bool m_CashRequest = false;
    bool m_NursingRequest = false;
    bool m_SchedRequest = false;
    QString m_RequestingNurse;
    QString m_NursingRemarks;
    QString m_IdNum;
    QString m_ItemID;
    QString m_HospNum;

    QString m_LoadedRequestNum;
    bool m_Activated = false;
    bool m_Saved = false;
    // The section has no setup row: saving stays off whatever the fund check finds.
    bool m_noSetup = false;
    // The section's mark-up settings and the engine that prices the lines with them; they
    // outlive a closing, as the window's values always have.
    MarkUpEngine m_markUps;
    Money m_OptionMarkup;
    QString m_OptionOperator;
    void syncMarkUpState();
    // Exams are priced at the visit's rate.
    VisitRatePricing m_pricing{*this};
    // The grid's exam-line editor with this window's columns, options and steps.
    ExamLineEditor *makeExamLines(FlexGrid *grid);
    void connectPanels();
    ExamSupplies m_supplies;
    QString m_ChiefComplaint;
    QString m_AdmDiagnosis;
    QString m_BriefReason;
    QString m_SurgicalReason;
    // The fund check selects a section button, whose click runs the start-up (and the check)
    // once more; that nested pass must not select again.
    int m_fundCheckDepth = 0;
    StartUpValues m_startUp;
    std::unique_ptr<clsPDAF> m_fund;
    std::unique_ptr<Controls> m_controls;
    // Exit's question, asked alike by the close box, Alt+F4 and Escape.
    ClosingQuestion *m_closing = nullptr;
    // The file-number frame over the loaded controls; it goes with them.
    void wireFileNumbers();
    QPointer<FileNumberFrame> m_fileNumbers;
    // The section's second log-in before a save or a hand-over; a refusal or a failed verifier
    // has been shown when it answers false.
    bool SecondLogInPassed();
    // The entry as the shared request save reads it.
    // The entry as the save takes it; `checked` reads its money cells by the toolkit's rule.
    RequestSaveEntry saveEntry(bool checked = true);
    QString m_fundNotice;
    void SaveEntry(bool print);
    QString m_LastSavedRefNum;
};

} // namespace ris
