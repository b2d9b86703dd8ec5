#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FingerPrintCheck;

// "Biometric Verification": the verifier lays a finger on the reader under an employee code
// (the logged-in user's, to begin with); the first template of that code the finger matches
// closes the dialog. The caller shows it with exec() and then reads OkFingerPrint() and
// Verifier(), both reset at every showing.
class frmFingerPrintScan : public QDialog {
    Q_OBJECT
public:
    explicit frmFingerPrintScan(QWidget *parent = nullptr);
    ~frmFingerPrintScan() override;

    int exec() override;

    QGroupBox *Frame1;
    QLineEdit *txtUserID;
    QLabel *picSample;
    QLabel *lblEvents;
    QLabel *lblQuality;
    QLabel *lblTemplateID;
    QPushButton *cmdClose;

    // Hand-over members.
    int GetForm() const { return m_getForm; }
    void setGetForm(int v) { m_getForm = v; }
    bool OKProceed() const { return m_okProceed; }
    QString VerifyID() const { return m_verifyId; }
    QString VerifyName() const { return m_verifyName; }
    bool OkFingerPrint() const { return m_okFingerPrint; }
    // The matched employee code, trimmed; empty unless a finger matched in this showing.
    QString Verifier() const { return m_verifier; }

    // The verify password of `employeeCode` (both trimmed), checked against its stored hash by
    // RADIOLOGY..spRadio_CheckIfCanVerify for the section; on success VerifyName is set.
    bool GetPassword(const QString &employeeCode, const QString &password);
    // Accepts the typed code with `password`: OKProceed and VerifyID, and the dialog closes.
    void ProceedWithPassword(const QString &password);

    void txtUserID_KeyPress(int &keyAscii);

private:
    void fingerAccepted(const QString &code);

    FingerPrintCheck *m_check;
    int m_getForm = 0;
    bool m_okProceed = false;
    QString m_verifyId;
    QString m_verifyName;
    bool m_okFingerPrint = false;
    QString m_verifier;
};

} // namespace ris
