#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// The billable exams of the section with their rates.
class frmExamBuild : public QDialog, public SharedInstance<frmExamBuild> {
    Q_OBJECT
    friend class SharedInstance<frmExamBuild>;

private:
    frmExamBuild();
};

} // namespace ris
