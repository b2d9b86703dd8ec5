#pragma once

#include "core/forms.h"

#include <QDialog>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace ris {

// The radiology charges of emergency-room patients who were then admitted, over a date range
// and optionally narrowed by name; for viewing only.
class frmAdmittedER : public QDialog, public SharedInstance<frmAdmittedER> {
    Q_OBJECT
    friend class SharedInstance<frmAdmittedER>;

public:
    int exec() override;

    void Form_Load();
    void cmdSearch_Click();

    QFrame *Shape2;
    QLabel *Label6;
    QLabel *lblCriteria;
    QLineEdit *txtCriteria;
    QLabel *lblStart;
    QDateEdit *dtStart;
    QLabel *lblEnd;
    QDateEdit *dtEnd;
    QPushButton *cmdSearch;
    QGroupBox *Frame1;
    QTreeWidget *lvwRequest;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmAdmittedER();
};

} // namespace ris
