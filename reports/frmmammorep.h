#pragma once

#include "core/forms.h"

#include <QDialog>

class QPushButton;

namespace ris {

// The older report menu of large buttons. Its two site tab controls never come into view, so
// their buttons are operations only, which nothing in the program calls.
class frmMammoRep : public QDialog, public SharedInstance<frmMammoRep> {
    Q_OBJECT
    friend class SharedInstance<frmMammoRep>;

public:
    QPushButton *cmdVORNDailySummary, *cmdPCensus, *Command15, *Command16, *Command14, *Command18,
        *Command17;

    // The "Mammogram" tab: the audit closes the menu before its dialog opens.
    void cmdAudit_Click();
    void cmdIncome_Click();
    void cmdDiagnostic_Click();
    void cmdProfFee_Click();
    // The "XR, US, CT" tab; its audit button is disabled and does nothing.
    void mnuMonthlyIncome_Click();
    void mnuMonthlyDiagnostic_Click();
    void mnuReportProfessional_Click();

private:
    frmMammoRep();
};

// Shows the menu modal over the caller and unloads it when it closes.
void OpenMammoRep();

} // namespace ris
