#pragma once

#include "core/forms.h"

#include <QDialog>
#include <QString>

namespace ris {

// Pending package or prepaid requests with request-form printing. The caller sets Mode before
// showing it: "PREPAID_MODULE" lists the prepaid requests, anything else the clinical packages.
class frmRequestFormPackage : public QDialog, public SharedInstance<frmRequestFormPackage> {
    Q_OBJECT
    friend class SharedInstance<frmRequestFormPackage>;

public:
    void setMode(const QString &mode) { m_mode = mode; }
    QString Mode() const { return m_mode; }

private:
    frmRequestFormPackage();
    QString m_mode;
};

} // namespace ris
