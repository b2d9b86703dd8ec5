#pragma once

#include "core/forms.h"

#include <QDialog>
#include <QString>

class QDateTimeEdit;
class QFont;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;
class QVBoxLayout;

namespace ris {

class ReportListView;

// The section's professional fees of a date range by patient, one patient's fee charges and
// payments, and the manual bills: a fee paid outside the cashier posted by hand, corrected or
// deleted.
class frmPFStat : public QDialog, public SharedInstance<frmPFStat> {
    Q_OBJECT
    friend class SharedInstance<frmPFStat>;

public:
    int exec() override;
    void Form_Load();

    void Load_fraManualBill();
    void SearchList();
    void SearchPFCharges();
    void SearchPFPayments();
    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &) {}
    bool Valid() const { return m_valid; }
    void setValid(bool) {}
    void Clear_fraManualBill();
    void Load_PaymentInfo();
    void SaveManualBill();

    // The event handlers the controls run.
    void cmdShowDetails_Click();
    void lblUpdatePF_Click();
    void lblUpd_Click();
    void lblDel_Click();
    void Label2_Click();
    void LookUpDoctor();

    // The window's state besides its controls.
    QString InsertNewFlag() const { return m_insertNewFlag; }
    QString BillTransDate() const { return m_billTransDate; }
    QString DeleteFlag() const { return m_deleteFlag; }
    QString PaymentSequenceNum() const { return m_paymentSequenceNum; }

    QLabel *Label1;
    QDateTimeEdit *dtStart, *dtEnd;
    QLineEdit *txtCriteria;
    QPushButton *cmdSearch, *cmdRefresh, *cmdInsertOR, *cmdShowDetails;
    ReportListView *lvwRequest;
    QFrame *fraDetails;
    QGroupBox *fraCharges, *fraPayments;
    ReportListView *lvwProfCharge, *lvwProfPayment;

    QFrame *fraManualBill;
    QLineEdit *txtDoctorID, *txtDoctorName, *txtIDNum, *txtName, *txtEncoder, *txtAmount, *txtORNum;
    QPushButton *lblDoctor;
    QDateTimeEdit *dtTransDate;
    QPushButton *lblUpdatePF, *Label2;

    QFrame *fraOROptions;
    QPushButton *lblDel, *lblUpd, *lblEx;

private:
    frmPFStat();
    void buildSearchArea(QVBoxLayout *layout);
    void buildDetailArea(QVBoxLayout *layout);
    void buildManualBillPanel(const QFont &heading);
    void buildPaymentOptionsPanel();
    void connectControls();
    void setTall(bool tall);
    void fillDetails(bool payments);

    QString m_idNum;
    bool m_valid = false;
    QString m_insertNewFlag;
    QString m_billTransDate;
    QString m_deleteFlag;
    QString m_paymentSequenceNum;
};

} // namespace ris
