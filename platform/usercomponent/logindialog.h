#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class UserComponent;

// The user component's own log-in dialog. A failure is said in the dialog itself and the user
// may try again or cancel; nothing is written to the database.
class LoginDialog : public QDialog {
    Q_OBJECT
public:
    LoginDialog(UserComponent &component, QWidget *parent = nullptr);

    QLineEdit *txtEmployeeCode = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QLabel *lblMessage = nullptr;
    QLabel *lblServer = nullptr;

private:
    void tryLogIn();

    UserComponent &m_component;
};

} // namespace ris
