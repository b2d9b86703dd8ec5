#pragma once

#include "core/forms.h"
#include "dialogs/filmslotswindow.h"

namespace ris {

// "Films Used Editing": correction of the films used by a request's exam. The caller sets
// RequestNum, shows it and, when Valid, stores Film1 to Film8 as the request's films used.
class frmFilmsUsedEntry : public FilmSlotsWindow, public SharedInstance<frmFilmsUsedEntry> {
    Q_OBJECT
    friend class SharedInstance<frmFilmsUsedEntry>;

private:
    frmFilmsUsedEntry();
};

} // namespace ris
