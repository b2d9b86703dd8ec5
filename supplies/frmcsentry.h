#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Central-supply requests for the nurse stations.
class frmCSEntry : public QDialog, public SharedInstance<frmCSEntry> {
    Q_OBJECT
    friend class SharedInstance<frmCSEntry>;

private:
    frmCSEntry();
};

} // namespace ris
