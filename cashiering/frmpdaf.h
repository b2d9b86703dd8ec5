#pragma once

// The fund-balance viewer of a visit charged to a sponsor company: the fund balance and the
// visit's bill in the current section, as the fund postings keep them.

#include "core/forms.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace ris {

class frmPDAF : public QDialog, public SharedInstance<frmPDAF> {
    Q_OBJECT
    friend class SharedInstance<frmPDAF>;

public:
    void setHospNum(const QString &v) { m_HospNum = v; }
    void setIdNum(const QString &v) { m_IdNum = v; }

    // Reads the balance, then shows the window modally.
    int exec() override;
    void done(int result) override;

    QLineEdit *txtFundBalance = nullptr;
    QLineEdit *txtNetBill = nullptr;
    QLineEdit *txtTotalFund = nullptr;
    QLineEdit *txtHospBill = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    frmPDAF();
    QString m_HospNum;
    QString m_IdNum;
};

} // namespace ris
