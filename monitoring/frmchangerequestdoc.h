#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Replaces the requesting doctor of a charge slip.
class frmChangeRequestDoc : public QDialog, public SharedInstance<frmChangeRequestDoc> {
    Q_OBJECT
    friend class SharedInstance<frmChangeRequestDoc>;

private:
    frmChangeRequestDoc();
};

} // namespace ris
