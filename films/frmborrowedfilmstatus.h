#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Borrowed film folders: returned, unreturned, due.
class frmBorrowedFilmStatus : public QDialog, public SharedInstance<frmBorrowedFilmStatus> {
    Q_OBJECT
    friend class SharedInstance<frmBorrowedFilmStatus>;

private:
    frmBorrowedFilmStatus();
};

} // namespace ris
