#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace ris {

// The stand-by window of a locked workstation. It can only be left through its buttons: no
// close box, and Escape does nothing, so the lock cannot be stepped round.
class frmStandBy : public QDialog {
    Q_OBJECT
public:
    enum Choice { Unlock, ChangeUser, ExitProgram };

    explicit frmStandBy(QWidget *parent = nullptr);
    // The button that closed the window.
    Choice choice() const { return m_choice; }

    QFrame *fraDetail = nullptr;
    QLabel *lblStandBy = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblUser = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdChangeUser = nullptr;
    QPushButton *cmdExit = nullptr;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void finish(Choice choice);

    Choice m_choice = Unlock;
    bool m_finishing = false;
};

} // namespace ris
