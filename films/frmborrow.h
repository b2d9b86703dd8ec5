#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace ris {

class FlexGrid;

// Lending the films of a request, or the patient's whole film folder of the section, and
// taking them back: the database decides at load which of the two the window records.
class frmBorrow : public QDialog, public SharedInstance<frmBorrow> {
    Q_OBJECT
    friend class SharedInstance<frmBorrow>;

public:
    // The request whose films are lent or returned; loaded when the window opens.
    void setRequestNum(const QString &v) { m_requestNum = v; }
    QString RequestNum() const { return m_requestNum; }
    bool IsReturnMode() const { return m_isReturnMode; }
    int FirstActivate() const { return m_firstActivate; }

    // Runs the load steps, then shows the window modal.
    int exec() override;

    // The marks of the folder's rows.
    void MarkAllExams();
    void ShowFolderMarks();
    bool isMarked(int row) const;

    QFrame *Shape2;
    QLabel *Label1;
    QLabel *lblBirthDate;
    QLineEdit *txtIDNum;
    QLabel *lblFileNum;
    QLineEdit *txtFileNum;
    QLineEdit *txtName;
    QLineEdit *txtAge;
    QLineEdit *txtSex;
    QLineEdit *txtBirthDate;
    QGroupBox *fraDataEntry;
    QLineEdit *txtExam;
    QLineEdit *txtRequestDate;
    QLineEdit *txtRequestTime;
    QLineEdit *txtRequestNum;
    QGroupBox *fraBorrow;
    QLineEdit *txtBorrowerCode;
    QPushButton *cmdSearchA;
    QLineEdit *txtBorrowedBy;
    QLineEdit *txtBorrowedDate;
    QLineEdit *txtBorrowedTime;
    QLineEdit *txtLocation;
    QGroupBox *fraReturn;
    QLineEdit *txtReturnedByCode;
    QPushButton *cmdSearchB;
    QLineEdit *txtReturnedBy;
    QLineEdit *txtReturnDate;
    QLineEdit *txtReturnTime;
    QGroupBox *fraExams;
    CheckBox *chkAll;
    FlexGrid *grdExams;
    QPushButton *cmdSave;
    QPushButton *cmdClose;
    QStatusBar *sbar;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    frmBorrow();
    QWidget *buildPatientHeader();
    void buildDataEntry();
    void buildBorrowFrame(const QIcon &search);
    void buildReturnFrame(const QIcon &search);
    void buildExamsFrame();
    void layOutWindow(QWidget *header);
    void connectControls();

    void Form_Load();
    void Form_Activate();
    void resetBoxes();
    void LoadRequestHeader();
    void LoadFolderExams();
    void FormatExamsGrid();
    void LoadLoan();
    void setMark(int row, bool marked);
    void grdExams_Click();
    void nameBoxKey(QLineEdit *box, int keyCode);
    void SearchBorrowerDoctor(const QString &code);
    void SearchReturnerDoctor(const QString &code);
    void cmdSave_Click();
    void cmdClose_Click();
    void log(const QString &phrase) const;

    QString m_requestNum;
    bool m_isReturnMode = false;
    int m_firstActivate = 0;
    bool m_requestRefused = false;
    QPixmap m_mark;
};

} // namespace ris
