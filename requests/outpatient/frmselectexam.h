#pragma once

// "List": the exam lines of one request batch of the current section (the lines saved under one
// charge slip or O. R. number). The user marks some or all of them; Select hands back the marked
// request numbers joined by "|".

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>
#include <QList>
#include <QPixmap>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

class frmSelectExam : public QDialog, public SharedInstance<frmSelectExam> {
    Q_OBJECT
    friend class SharedInstance<frmSelectExam>;

public:
    // The request that names the batch.
    QString RequestNum() const { return m_requestNum; }
    void setRequestNum(const QString &v) { m_requestNum = v; }
    // Kept for the caller; the window neither shows nor uses it.
    QString TransDate() const { return m_transDate; }
    void setTransDate(const QString &v) { m_transDate = v; }
    // The marked rows' request numbers in list order, "|" between two; empty unless Select.
    QString RequestNumbers() const { return m_requestNumbers; }

    // Loads the batch, then waits for Select or the close box.
    int exec() override;
    // The loading that exec runs (tests call it to drive the window without a modal loop).
    void Form_Load();

    QFrame *Shape1 = nullptr;
    QLabel *Label1 = nullptr;
    FlexGrid *grdExams = nullptr;
    CheckBox *chkAll = nullptr;
    QPushButton *cmdSelect = nullptr;
    QLabel *lblTransdate = nullptr;
    QLineEdit *txtTransdate = nullptr;
    // The window's pictures; the first is the mark of a marked row.
    QList<QPixmap> imgList;

    void grdExams_Click();
    void chkAll_Click();
    void cmdSelect_Click();

private:
    frmSelectExam();
    void LoadBatchExams();
    void InitBatchExamGrid();
    bool isMarked(int row) const;
    void setMark(int row, bool marked);

    QString m_requestNum;
    QString m_transDate;
    QString m_requestNumbers;
};

} // namespace ris
