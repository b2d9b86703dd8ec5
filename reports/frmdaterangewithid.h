#pragma once

#include "core/forms.h"

#include <QDialog>
#include <QString>

namespace ris {

// A date range and a doctor code for the report that ReportCode names ("DOCTORPF": the doctor's
// professional fees). The caller sets ReportCode before showing it.
class frmDateRangeWithID : public QDialog, public SharedInstance<frmDateRangeWithID> {
    Q_OBJECT
    friend class SharedInstance<frmDateRangeWithID>;

public:
    void setReportCode(const QString &code) { m_reportCode = code; }
    QString ReportCode() const { return m_reportCode; }

private:
    frmDateRangeWithID();
    QString m_reportCode;
};

} // namespace ris
