#pragma once

#include "core/forms.h"

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QTextEdit;

namespace ris {

class FlexGrid;
class OptionButton;

// The patient's previous results by department, beside the result windows: the list, and the
// text of the result double-clicked. One window for the whole program, modeless.
class frmPrevious : public QDialog, public SharedInstance<frmPrevious> {
    Q_OBJECT
    friend class SharedInstance<frmPrevious>;

public:
    void setHospNum(const QString &v) { HospNum = v; }
    void setPatientName(const QString &v) { PatientName = v; }
    // Shows the window for the patient handed over last: caption and list are that patient's
    // even when the window was already open for another.
    void showForPatient();
    // Reloads the list with the department filter and the patient.
    void ShowPrevious();
    void optDepartment_Click(int index);
    void grdList_DblClick();

    QString HospNum;
    QString PatientName;
    QString DepartmentFilter;

    QFrame *shapeHeader, *ShapeGrid, *ShapeInterpretation;
    QLabel *lblViewResult, *lblNumRows;
    OptionButton *optDepartment[12];
    FlexGrid *grdList;
    QTextEdit *txtInterpretation;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    frmPrevious();
    void Form_Load();
    // The look-up of the row's reader, whose answer the list does not use.
    void lookUpReader();
    bool m_loaded = false;
};

} // namespace ris
