#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Posting of paid cash assessments by charge slip and official-receipt number.
class frmBackLog : public QDialog, public SharedInstance<frmBackLog> {
    Q_OBJECT
    friend class SharedInstance<frmBackLog>;

private:
    frmBackLog();
};

} // namespace ris
