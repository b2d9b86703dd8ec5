#include "films/frmborrowedfilmstatus.h"

namespace ris {

frmBorrowedFilmStatus::frmBorrowedFilmStatus()
{
    setObjectName(QStringLiteral("frmBorrowedFilmStatus"));
    setWindowTitle(QStringLiteral("Borrowed Film Status"));
    resize(640, 420);
}

} // namespace ris
