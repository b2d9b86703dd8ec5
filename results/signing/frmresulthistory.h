#pragma once

#include "core/controls.h"

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QTextEdit;

namespace ris {

class FlexGrid;

// The stored wordings of a patient's result in the current section ("Draft " from the result
// window: the drafts later saves overwrote), and the text of the one double-clicked.
class frmResultHistory : public QDialog {
    Q_OBJECT
public:
    explicit frmResultHistory(QWidget *parent = nullptr);

    void setHospNum(const QString &v) { HospNum = v; }
    void setPatientName(const QString &v) { PatientName = v; }
    void setDraftVerified(const QString &v) { DraftVerified = v; }
    void setRequestNum(const QString &v) { RequestNum = v; }
    void setexamid(const QString &v) { examid = v; } // accepted; the list does not use it

    // Loads the window for the values set and shows it modally.
    int exec() override;
    // The opening: section buttons and colours, caption, the list.
    void Form_Load();

    void ShowPrevious();
    void optDepartment_Click(int index);
    void grdList_DblClick();

    QString HospNum;
    QString PatientName;
    QString DraftVerified;
    QString RequestNum;
    QString examid;

    QFrame *shapeHeader;
    QFrame *ShapeGrid;
    QFrame *ShapeInterpretation;
    QLabel *lblViewResult;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    FlexGrid *grdList;
    QTextEdit *txtInterpretation;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_loading = false;
};

} // namespace ris
