#pragma once

// "Result Entry Build File": the reference rows of a nuclear-medicine exam (minimum, maximum,
// normal value, units, gender and guide). Rows are only added and listed, never changed or
// removed. Opened by the template window's "ResultEntry" in the NU section; nothing is handed
// in or read back, and every opening starts empty.

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ris {

class FlexGrid;

class frmNucBuildResult : public QDialog, public SharedInstance<frmNucBuildResult> {
    Q_OBJECT
    friend class SharedInstance<frmNucBuildResult>;

public:
    int exec() override;

    QLabel *Label1 = nullptr; // "Exam :"
    QLineEdit *txtExamName = nullptr;
    QPushButton *cmdSearchExam = nullptr;
    QLineEdit *txtExamID = nullptr; // hidden: the picked exam's code
    QLabel *Label2 = nullptr;
    QLineEdit *txtMinValue = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtMaxValue = nullptr;
    QLabel *Label4 = nullptr;
    QPlainTextEdit *txtNormalValue = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *txtUnits = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *txtGuide = nullptr;
    QLabel *Label7 = nullptr;
    OptionButton *Option1 = nullptr; // "Male"
    OptionButton *Option2 = nullptr; // "Female"
    QPushButton *cmdAdd = nullptr;
    QGroupBox *Frame1 = nullptr; // "Results"
    FlexGrid *MSHFlexGrid1 = nullptr;

    // Empties every box, both gender options and the grid; the focus goes to the exam name.
    void ResetEntry();
    void cmdSearchExam_Click();
    void txtExamName_Click();
    void cmdAdd_Click();
    // Lists the exam's normal value, guide and gender; a failed read shows its text.
    void LoadNucNormalValues(const QString &itemId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmNucBuildResult();
    // The listing itself; a failure reaches the caller.
    void listRows(const QString &itemId);
    void clearGrid();
};

} // namespace ris
