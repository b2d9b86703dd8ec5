#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Program rights of one employee.
class frmUserRights : public QDialog, public SharedInstance<frmUserRights> {
    Q_OBJECT
    friend class SharedInstance<frmUserRights>;

private:
    frmUserRights();
};

} // namespace ris
