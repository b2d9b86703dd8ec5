#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Out-patient request forms waiting to be printed.
class frmRequestPrinting : public QDialog, public SharedInstance<frmRequestPrinting> {
    Q_OBJECT
    friend class SharedInstance<frmRequestPrinting>;

private:
    frmRequestPrinting();
};

} // namespace ris
