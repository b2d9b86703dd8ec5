#pragma once

// The fund-balance viewer of a visit charged to a sponsor company: the fund's figures for the
// visit in the current section, as the fund postings keep them.

#include "core/forms.h"
#include "database/money.h"

#include <QDialog>
#include <QString>
#include <memory>

class QLineEdit;
class QPushButton;

namespace ris {

class clsPDAF;

class frmPDAF : public QDialog, public SharedInstance<frmPDAF> {
    Q_OBJECT
    friend class SharedInstance<frmPDAF>;

public:
    ~frmPDAF() override;
    void setHospNum(const QString &v) { m_HospNum = v; }
    void setIdNum(const QString &v) { m_IdNum = v; }

    // The amount as the number's own text: no grouping, no fixed decimals (1500, 1234.5).
    static QString plainAmount(db::Money amount);

    // Reads the balance, then shows the window modally.
    int exec() override;
    void done(int result) override;
    // Fills the boxes from the fund; false when a fund procedure failed (the user was told).
    bool Form_Load();

    QLineEdit *txtHospBill = nullptr;
    QLineEdit *txtTotalCDF = nullptr;
    QLineEdit *txtCDFBalance = nullptr;
    QLineEdit *txtNetHospBill = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    frmPDAF();
    QString m_HospNum;
    QString m_IdNum;
    std::unique_ptr<clsPDAF> m_fund;
};

} // namespace ris
