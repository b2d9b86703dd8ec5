#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// The radiology file numbers issued so far.
class frmFileNumbers : public QDialog, public SharedInstance<frmFileNumbers> {
    Q_OBJECT
    friend class SharedInstance<frmFileNumbers>;

private:
    frmFileNumbers();
};

} // namespace ris
