#pragma once

// The fund figures of an admission charged to a sponsor company, as its caller gives them.

#include "core/forms.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ris {

class frmCdfViewing : public QDialog, public SharedInstance<frmCdfViewing> {
    Q_OBJECT
    friend class SharedInstance<frmCdfViewing>;

public:
    void setHospBill(double v) { m_HospBill = v; }
    void setTotalCDF(double v) { m_TotalCDF = v; }
    void setPaidCDF(double v) { m_PaidCDF = v; }
    void setCDFBalance(double v) { m_CDFBalance = v; }
    void setNetHospBill(double v) { m_NetHospBill = v; }
    double HospBill() const { return m_HospBill; }
    double TotalCDF() const { return m_TotalCDF; }
    double PaidCDF() const { return m_PaidCDF; }
    double CDFBalance() const { return m_CDFBalance; }
    double NetHospBill() const { return m_NetHospBill; }

    // Two decimals, thousands grouped, a negative amount in parentheses: (1,250.00).
    static QString amountText(double amount);

    int exec() override;
    void done(int result) override;
    void Form_Load();

    QLineEdit *txtHospBill = nullptr;
    QLineEdit *txtTotalCDF = nullptr;
    QLineEdit *txtCDFBalance = nullptr;
    QLineEdit *txtNetHospBill = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    frmCdfViewing();
    double m_HospBill = 0;
    double m_TotalCDF = 0;
    double m_PaidCDF = 0;
    double m_CDFBalance = 0;
    double m_NetHospBill = 0;
};

} // namespace ris
