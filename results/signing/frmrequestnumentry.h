#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Cancels the saved result of a verified request.
class frmRequestNumEntry : public QDialog, public SharedInstance<frmRequestNumEntry> {
    Q_OBJECT
    friend class SharedInstance<frmRequestNumEntry>;

private:
    frmRequestNumEntry();
};

} // namespace ris
