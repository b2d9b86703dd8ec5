#pragma once

#include "core/controls.h"
#include "core/forms.h"
#include "entry/examsupplies.h"

#include <QDate>
#include <QDialog>

#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ris {

class FlexGrid;
class clsPDAF;

// Cancellation of a request's charges, opened by the main window after its request search.
// The main window hands over the request, its charge slip and the pick list's ticked requests.
// Each marked item is cancelled with all its reversals in a transaction of its own
// (frmcancellation_item.cpp).
class frmCancellation : public QDialog, public SharedInstance<frmCancellation> {
    Q_OBJECT
    friend class SharedInstance<frmCancellation>;

public:
    ~frmCancellation() override;

    void setRequestNum(const QString &v) { m_requestNum = v; }
    QString RequestNum() const { return m_requestNum; }
    void setchargeslip(const QString &v) { m_chargeSlip = v; }
    QString chargeslip() const { return m_chargeSlip; }
    // "|"-joined request numbers ticked in the pick list.
    void setRequestNums(const QString &v) { m_requestNums = v; }
    QString RequestNums() const { return m_requestNums; }

    // Loads, shows modally and checks the account as the window first shows.
    int exec() override;
    // Closing asks first while a patient is loaded; No keeps the window.
    void done(int result) override;

    // The items grid's columns.
    enum Column {
        colMark = 0,
        colCode = 1,
        colDescription = 2,
        colAmount = 3,
        colFilmsUsed = 4,
        colNoOfFilms = 5,
        colRevenueID = 6,
        colRequestNum = 7,
        colLocationID = 8,
        colInventoryCode = 9,
    };

    // What one item's cancellation is, by the first rule of the decision table that holds.
    enum class ItemKind {
        CashLine,         // an exam of the section on a slip paid by official receipt
        OutPatientCharge, // an exam of the section on a visit
        InPatientCharge,  // an exam of the section on an admission
        DoctorCharge,     // a doctor's fee ("MD")
        OtherSupply,      // another section's supply with its stock location
        InvalidInventory, // another section's item whose inventory code is neither CS nor PH
        Nothing,          // another section's item without a stock location
    };
    // The statements of one kind, in the order they run inside the item's transaction.
    enum class Step {
        CashCancellation,
        OutCancellation,
        InCancellation,
        SaveRevokeCharges,
        AuditOpd,
        AuditIpd,
        DoctorCharge,
        CancelRequestOnly,
        StockCardReturn,
        FundReversal,
        ItemSupplies,
        RefuseInventoryCode,
        RefuseNothing,
    };
    static ItemKind itemKindOf(const QString &itemRevenueId, const QString &currentRevenueId,
                               const QString &chargeSlip, const QString &patientType,
                               const QString &location, const QString &inventoryCode);
    static const std::vector<Step> &stepsOf(ItemKind kind);

    void Form_Load();
    void Form_Activate();
    void txtSname_GotFocus();
    void grdExams_DblClick();
    void chkAll_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    // One marked row cancelled in its own transaction; false when it failed (shown, rolled back).
    bool CancelItem(int row);

    // The section of the user's active rights grant, read by the rights check; kept for the run
    // as the old session value was, though nothing else reads it.
    static inline QString UserSectionID;

    bool IsBilled() const { return m_isBilled; }
    QDate BillingDate() const { return m_billingDate; }
    bool isMarked(int row) const;

    QLineEdit *txtSname;
    QLineEdit *txtFname;
    QLineEdit *txtMname;
    ControlArray<OptionButton> optSex{"optSex"};
    ControlArray<OptionButton> optCivil{"optCivil"};
    QLineEdit *txtBirth;
    QLineEdit *txtAge;
    QLineEdit *txtHouse;
    QLineEdit *txtBarangay;
    QLineEdit *txtTown;
    QLineEdit *txtTransDate;
    QLineEdit *txtCSlip;
    QLineEdit *txtAdmNo;
    QLineEdit *txtHospNo;
    QLineEdit *txtRoomNo;
    QLineEdit *txtTransNo;
    CheckBox *chkAll;
    FlexGrid *grdExams;
    QLabel *Label3;
    QLabel *Image2;
    QLineEdit *txtReason;
    QLabel *Label6;
    QPushButton *cmdSave;
    QPushButton *cmdClose;
    QGroupBox *fraSupplies;
    FlexGrid *grdSupplies;

private:
    frmCancellation();
    QVBoxLayout *buildPatientFrames();
    QVBoxLayout *buildHospitalFrames();
    QGroupBox *buildExamsFrame();
    void buildSuppliesFrame();

    void LoadItems();
    void ConfirmCancellation();
    void CancelMarkedItems();
    bool CanCancelBilled(const QString &admissionId);
    void CheckCancelRight();
    QString LoadUserSectionID(const QString &employeeCode);
    void SetupSuppliesGrid();
    void LoadItemSupplies();
    void LoadExamSupplies(const QString &examCode, const QString &revenueId, const QString &row);
    void setMark(int row, bool marked);
    void PostItemSupplies(int row);
    void runStep(Step step, int row);
    void reverseFund(int row, bool doctorCharge);

    QString m_requestNum;
    QString m_chargeSlip;
    QString m_requestNums;
    bool m_isBilled = false;
    QDate m_billingDate;
    bool m_activated = false;
    bool m_closing = false;
    ExamSupplies m_supplies;
    std::unique_ptr<clsPDAF> m_fund;
};

} // namespace ris
