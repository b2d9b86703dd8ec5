#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// A patient's cash assessments with their status.
class frmAssessStatus : public QDialog, public SharedInstance<frmAssessStatus> {
    Q_OBJECT
    friend class SharedInstance<frmAssessStatus>;

private:
    frmAssessStatus();
};

} // namespace ris
