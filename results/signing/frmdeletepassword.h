#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

// The shared password check before a signature: an employee code (the logged-in user's at
// first) and the employee's verification password, checked by the database. It never logs
// anybody in.
class frmDeletePassword : public QDialog {
    Q_OBJECT
public:
    explicit frmDeletePassword(QWidget *parent = nullptr);

    bool OKProceed() const { return m_ok; }
    QString VerifyID() const { return m_verifyId; }

    void cmdEnter_Click();

    QLineEdit *txtEmployeeID, *txtPassword;
    QLabel *lblRemarks;
    QPushButton *cmdEnter;

private:
    bool m_ok = false;
    QString m_verifyId;
};

} // namespace ris
