#pragma once

// "Build File - Radiology Turn Around Time": the times within which an exam's result is due, for
// an uncomplicated and a complicated case, in hours and minutes, for an exam of the current
// section picked through the code search. Opened from the main window after the hospital
// password, with nothing handed in or read back. Its caption is empty.

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class frmBuildTAT : public QDialog, public SharedInstance<frmBuildTAT> {
    Q_OBJECT
    friend class SharedInstance<frmBuildTAT>;

public:
    int exec() override;

    QFrame *Frame1 = nullptr; // the title band's holder
    QFrame *Shape2 = nullptr; // the band
    QLabel *Labe6 = nullptr;  // the title
    QLineEdit *txtExamID = nullptr;
    QPushButton *cmdSearchExam = nullptr;
    QLineEdit *txtExam = nullptr;
    QGroupBox *fraTimes = nullptr;
    QLabel *Label6 = nullptr; // "Uncomplicated"
    QLabel *Label7 = nullptr; // "Complicated"
    QLineEdit *txtOutHours = nullptr;
    QLineEdit *txtOutMinutes = nullptr;
    QLineEdit *txtInHours = nullptr;
    QLineEdit *txtInMinutes = nullptr;
    CheckBox *chkStatus = nullptr;
    QPushButton *cmdSave = nullptr;

    // The key when its character is in `allowed` (any case), or Backspace when allowed; else 0.
    int ValiText(int keyAscii, const QString &allowed, bool allowBackspace) const;
    // The exam pick of the current section's form: a pick is remembered, and the remembered
    // pick (or nothing) is then shown, so a cancelled search puts the last pick back.
    void SearchTatExam(const QString &criteria);

    void Form_Load();
    // Picks the exam and shows its times ("0" for an exam without times).
    void cmdSearchExam_Click();
    void cmdSave_Click();

    // Forgets the last pick (the program's end, tests).
    static void forgetLastPick()
    {
        s_pickedCode.clear();
        s_pickedName.clear();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmBuildTAT();
    QGridLayout *buildExamRows();
    void buildTimesFrame();
    void connectControls();
    bool isTimeBox(const QObject *o) const;

    // The last pick belongs to the window for the whole run, across its closings.
    static inline QString s_pickedCode;
    static inline QString s_pickedName;
};

} // namespace ris
