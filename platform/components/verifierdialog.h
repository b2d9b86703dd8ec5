#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris::components {

// The user verifier's prompt: an employee code and password asked a second time. OK closes it
// whether or not they are accepted (the caller says so); a failed check is never explained, so
// the prompt tells nothing about which codes exist.
class VerifierDialog : public QDialog {
    Q_OBJECT
public:
    explicit VerifierDialog(const QString &title, QWidget *parent = nullptr);

    QGroupBox *fraLogin = nullptr;
    QLabel *lblEmployeeCode = nullptr;
    QLineEdit *txtEmployeeCode = nullptr;
    QLabel *lblPassword = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};

} // namespace ris::components
