#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// The turnaround times of the exams; its caption is empty.
class frmBuildTAT : public QDialog, public SharedInstance<frmBuildTAT> {
    Q_OBJECT
    friend class SharedInstance<frmBuildTAT>;

private:
    frmBuildTAT();
};

} // namespace ris
