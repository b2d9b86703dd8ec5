#pragma once

#include "core/forms.h"
#include "requests/inpatient/inpatienthandover.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace ris {

// Pending nurse requests of the section. Until the full list (section buttons, details, revoke,
// print) is built, it lists the admitted patients' waiting lines and processes one into the
// in-patient entry.
class frmNursingRequest : public QDialog, public SharedInstance<frmNursingRequest> {
    Q_OBJECT
    friend class SharedInstance<frmNursingRequest>;

public:
    int exec() override;

    void LoadPendingRequests();
    // Hands the chosen line to the in-patient entry, closes the list and shows the entry; with
    // no line chosen, nothing.
    void cmdProcess_Click();

    QLabel *lblTitle;
    QLineEdit *txtName;
    QPushButton *cmdFind;
    QTreeWidget *grdRequest;
    QLabel *lblHint;
    QPushButton *cmdProcess;
    QPushButton *cmdClose;

private:
    frmNursingRequest();
    struct Line {
        InpatientNurseRequest request;
        QString revenueID;
        QString requestNum;
    };
    QList<Line> m_lines;
};

} // namespace ris
