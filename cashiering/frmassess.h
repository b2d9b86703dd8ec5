#pragma once

// The cashier's assessment window. Only its name and caption are here yet: the patient look-up
// shows its hourglass over it, and the main window opens the same class.

#include "core/forms.h"

#include <QDialog>

namespace ris {

class frmAssess : public QDialog, public SharedInstance<frmAssess> {
    Q_OBJECT
    friend class SharedInstance<frmAssess>;

private:
    frmAssess();
};

} // namespace ris
