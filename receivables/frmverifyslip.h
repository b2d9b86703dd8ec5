#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// What the database holds under one charge-slip number.
class frmVerifySlip : public QDialog, public SharedInstance<frmVerifySlip> {
    Q_OBJECT
    friend class SharedInstance<frmVerifySlip>;

private:
    frmVerifySlip();
};

} // namespace ris
