#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Exam schedules per section and date.
class frmScheduling : public QDialog, public SharedInstance<frmScheduling> {
    Q_OBJECT
    friend class SharedInstance<frmScheduling>;

private:
    frmScheduling();
};

} // namespace ris
