#pragma once

#include "core/forms.h"
#include "films/loanreportoptions.h"

namespace ris {

// The order of the report of the films taken back, and its preview.
class frmReturnReport : public LoanReportOptions, public SharedInstance<frmReturnReport> {
    Q_OBJECT
    friend class SharedInstance<frmReturnReport>;

public:
    void ShowReturnedFilmsReport(const QString &sortLetter);

protected:
    void showReport(const QString &sortLetter) override { ShowReturnedFilmsReport(sortLetter); }

private:
    frmReturnReport();
};

} // namespace ris
