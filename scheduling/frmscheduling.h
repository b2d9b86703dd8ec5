#pragma once

#include "core/forms.h"
#include "database/inpatiententry.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace ris {

// Exam schedules of the section. Until the scheduling book is built, it lists the admitted
// patients' open schedules and processes one into the in-patient entry.
class frmScheduling : public QDialog, public SharedInstance<frmScheduling> {
    Q_OBJECT
    friend class SharedInstance<frmScheduling>;

public:
    int exec() override;

    void LoadSchedules();
    // Hands the chosen schedule to the in-patient entry, closes the list and shows the entry;
    // with no schedule chosen, nothing.
    void cmdProcess_Click();

    QLabel *lblTitle;
    QTreeWidget *grdSchedule;
    QLabel *lblHint;
    QPushButton *cmdRefresh;
    QPushButton *cmdProcess;
    QPushButton *cmdClose;

private:
    frmScheduling();
    QList<db::AdmissionSchedule> m_schedules;
};

} // namespace ris
