#pragma once

// "BUILD FILE: Result Form Formats": the result form formats of the current section, and the
// assignment of one to an exam of the section (the exam's FORMTYPE, which the exam record gives
// as ResultCode). Opened modally on its one shared instance by the main window and with F10 by
// the rights windows. The exam found last belongs to the window for the whole run.

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

class frmBuildFormFormats : public QDialog, public SharedInstance<frmBuildFormFormats> {
    Q_OBJECT
    friend class SharedInstance<frmBuildFormFormats>;

public:
    int exec() override;

    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtExamID = nullptr;
    QLineEdit *txtExam = nullptr;
    QPushButton *cmdSearch = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLineEdit *txtFormatID = nullptr;
    QLineEdit *txtFormat = nullptr;
    QPushButton *cmdFormat = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdClose = nullptr;
    QGroupBox *fmeAdd = nullptr;
    FlexGrid *grdExam = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QPushButton *cmdSave2 = nullptr;
    QPushButton *cmdCancel = nullptr;
    QGroupBox *fraAddFormat = nullptr;
    QLineEdit *txtNewFormatID = nullptr;
    QLineEdit *txtNewFormat = nullptr;
    CheckBox *chkActive = nullptr;

    void Form_Load();
    void LoadFormatList();
    // The exam look-up of the button and of Enter: an exam without a format empties the format
    // boxes, so Save cannot hand it the previous exam's.
    void SearchExam();
    void cmdSave_Click();
    void cmdView_Click();
    void cmdCancel_Click();
    void cmdAdd_Click();
    void cmdSave2_Click();
    void cmdUpdate_Click();
    void cmdFormat_Click();
    void grdExam_Click();
    void showPanel();

    // The program's end, tests.
    static void forgetLastExam()
    {
        s_examCode.clear();
        s_examName.clear();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    frmBuildFormFormats();
    QWidget *buildExamFrames();
    void buildFormatsPanel();
    void connectControls();
    void FindFormatExam(const QString &criteria);
    bool FormatCodeExists(const QString &code);
    void browseState();

    static inline QString s_examCode;
    static inline QString s_examName;
};

} // namespace ris
