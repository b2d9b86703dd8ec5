#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Verification rights of one employee by section; captioned as the user-rights window.
class frmVerifyRights : public QDialog, public SharedInstance<frmVerifyRights> {
    Q_OBJECT
    friend class SharedInstance<frmVerifyRights>;

private:
    frmVerifyRights();
};

} // namespace ris
