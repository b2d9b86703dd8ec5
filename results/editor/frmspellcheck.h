#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace ris {

class CheckBox;
class RichTextBox;

// "TALVEX Spell Check": the word loop over a box of its own, showing the word under check and
// whether it was found. Ends by closing itself.
class frmSpellCheck : public QDialog {
    Q_OBJECT
public:
    explicit frmSpellCheck(QWidget *parent = nullptr);

    void CheckSpelling();
    void cmdOptions_Click();

    RichTextBox *txtText = nullptr;
    QPushButton *cmdCheckSpelling = nullptr;
    QPushButton *cmdOptions = nullptr;
    QGroupBox *fraChecking = nullptr;
    QLineEdit *txtCheckWord = nullptr;
    QLabel *lblFound = nullptr;
    CheckBox *chkStop = nullptr;
    QGroupBox *fraDone = nullptr;
    // Never started: the check runs from its button at once.
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

private:
    bool m_checking = false;
};

} // namespace ris
