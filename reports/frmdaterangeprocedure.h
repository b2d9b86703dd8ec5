#pragma once

#include "core/forms.h"
#include "reports/reportdialog.h"

class QComboBox;

namespace ris {

// A date range and a procedure group for the radiation-oncology procedure reports (in-patient,
// out-patient, statistical), named by ReportCode.
class frmDateRangeProcedure : public ReportDialog, public SharedInstance<frmDateRangeProcedure> {
    Q_OBJECT
    friend class SharedInstance<frmDateRangeProcedure>;

public:
    QComboBox *cmbSearch;

protected:
    void loadLayout() override;
    const ReportCodeTable &codes() const override { return procedureCodes(); }
    QVariant valueOf(const ReportValue &value) const override;

private:
    frmDateRangeProcedure();
};

} // namespace ris
