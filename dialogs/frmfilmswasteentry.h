#pragma once

#include "core/forms.h"
#include "dialogs/filmslotswindow.h"

namespace ris {

// "Films Wasted Entry": the films wasted on a request. Its Save records them for the request
// itself (with the stock movements where stock is kept); the caller stores nothing further.
class frmFilmsWasteEntry : public FilmSlotsWindow, public SharedInstance<frmFilmsWasteEntry> {
    Q_OBJECT
    friend class SharedInstance<frmFilmsWasteEntry>;

private:
    frmFilmsWasteEntry();
};

} // namespace ris
