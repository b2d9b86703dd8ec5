#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// The section's clearance of one in-patient for discharge.
class frmClearPatient : public QDialog, public SharedInstance<frmClearPatient> {
    Q_OBJECT
    friend class SharedInstance<frmClearPatient>;

public:
    // The admission to clear; read when the window loads.
    void setIdNum(const QString &v) { m_idNum = v; }
    QString IdNum() const { return m_idNum; }

private:
    frmClearPatient();

    QString m_idNum;
};

} // namespace ris
