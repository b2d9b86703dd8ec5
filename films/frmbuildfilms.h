#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// The film types of the section group.
class frmBuildFilms : public QDialog, public SharedInstance<frmBuildFilms> {
    Q_OBJECT
    friend class SharedInstance<frmBuildFilms>;

private:
    frmBuildFilms();
};

} // namespace ris
