#pragma once

#include "core/forms.h"
#include "films/loanreportoptions.h"

namespace ris {

// The order of the report of the films on loan, and its preview.
class frmBorrowReport : public LoanReportOptions, public SharedInstance<frmBorrowReport> {
    Q_OBJECT
    friend class SharedInstance<frmBorrowReport>;

public:
    void ShowBorrowedFilmsReport(const QString &sortLetter);

protected:
    void showReport(const QString &sortLetter) override { ShowBorrowedFilmsReport(sortLetter); }

private:
    frmBorrowReport();
};

} // namespace ris
