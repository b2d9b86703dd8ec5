#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace ris {

class UserComponent;

// The user component's own log-in dialog. A failure is said in the dialog itself and the user
// may try again or cancel; nothing is written to the database. It opens centred on the screen and
// takes the size its message needs.
class LoginDialog : public QDialog {
    Q_OBJECT
public:
    LoginDialog(UserComponent &component, QWidget *parent = nullptr);

    QLineEdit *txtEmployeeCode = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QLabel *lblMessage = nullptr;
    QScrollArea *scrMessage = nullptr; // holds lblMessage
    QLabel *lblServer = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tryLogIn();
    void fitToMessage();
    void placeOnScreen(const QPoint &centre);
    QRect availableArea() const;

    UserComponent &m_component;
    bool m_placed = false;
};

} // namespace ris
