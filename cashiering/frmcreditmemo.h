#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

// The credit memo and refund slip for the lines of one charge slip of the current section.
// The caller sets the patient, the visit, the charge slip and its date before showing it;
// RoomID is kept and not read.
class frmCreditMemo : public QDialog, public SharedInstance<frmCreditMemo> {
    Q_OBJECT
    friend class SharedInstance<frmCreditMemo>;

public:
    // The grid's columns as the slip's lines fill them.
    enum Column {
        colRequestNum = 1,
        colItemCode = 2,
        colDescription = 3,
        colQuantity = 4,
        colAmount = 5,
        colRevenueID = 6,
        colSupplyRef = 7,
        colInventoryCode = 8,
        colLocation = 9,
    };

    // What Issue Credit Memo does for one line.
    enum class Reversal {
        MemoOnly,    // a slip paid by receipt or charged by the cashier: nothing to reverse
        SectionExam, // the section's own exam: its charge is cancelled
        DoctorFee,   // a doctor's fee: the fee negated, then its request line
        Supply,      // a supply: the stock returned, then its request line
        Nothing,     // another section's line: nothing of it is this window's
    };
    static Reversal reversalFor(const QString &chargeSlip, const QString &lineRevenueId,
                                const QString &currentRevenueId, const QString &supplyRef);

    void setHospNum(const QString &v) { m_hospNum = v; }
    void setIdNum(const QString &v) { m_idNum = v; }
    void setRefNum(const QString &v) { m_refNum = v; }
    void setTransDate(const QString &v) { m_transDate = v; }
    void setRoomID(const QString &v) { m_roomId = v; }
    QString HospNum() const { return m_hospNum; }
    QString IdNum() const { return m_idNum; }
    QString RefNum() const { return m_refNum; }
    QString TransDate() const { return m_transDate; }
    QString RoomID() const { return m_roomId; }

    // Loads the slip, then shows the window modally.
    int exec() override;
    void done(int result) override;

    void Form_Load();
    void cmdSave_Click();
    void cmdPrint_Click();

    QLineEdit *txtHospNo = nullptr;
    QLineEdit *txtAdmNo = nullptr;
    QLineEdit *txtCSlip = nullptr;
    QLineEdit *txtTransDate = nullptr;
    QLineEdit *txtSname = nullptr;
    QLineEdit *txtFname = nullptr;
    QLineEdit *txtMname = nullptr;
    FlexGrid *grdExams = nullptr;
    QGroupBox *FmeCM = nullptr;
    ControlArray<OptionButton> optType{"optType"};
    QLineEdit *txtRemarks = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    frmCreditMemo();
    void loadLines();
    // The line's reversal in one transaction; false when it was refused or failed (the user has
    // been told) or when nothing was reversed.
    bool reverseLine(int row);
    bool hasLine() const;

    QString m_hospNum;
    QString m_idNum;
    QString m_refNum;
    QString m_transDate;
    QString m_roomId;
    // The line the memo frame was shown for: the one reversed last, which has left the grid.
    QString m_memoRequestNum;
};

} // namespace ris
