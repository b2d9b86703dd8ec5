#pragma once

#include "core/forms.h"
#include "reports/reportdialog.h"

namespace ris {

// A date range and a doctor code for the report that ReportCode names ("DOCTORPF": the doctor's
// professional fees). The caller sets ReportCode before showing it.
class frmDateRangeWithID : public ReportDialog, public SharedInstance<frmDateRangeWithID> {
    Q_OBJECT
    friend class SharedInstance<frmDateRangeWithID>;

public:
    QLabel *Label2;
    QLineEdit *txtDoctorID;

protected:
    const ReportCodeTable &codes() const override { return doctorFeeCodes(); }
    QVariant valueOf(const ReportValue &value) const override;

private:
    frmDateRangeWithID();
};

} // namespace ris
