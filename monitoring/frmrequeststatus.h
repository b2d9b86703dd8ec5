#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// The status monitor of the section's requests.
class frmRequestStatus : public QDialog, public SharedInstance<frmRequestStatus> {
    Q_OBJECT
    friend class SharedInstance<frmRequestStatus>;

private:
    frmRequestStatus();
};

} // namespace ris
