#include "films/frmbuildfilms.h"

namespace ris {

frmBuildFilms::frmBuildFilms()
{
    setObjectName(QStringLiteral("frmBuildFilms"));
    setWindowTitle(QStringLiteral("Films Build File"));
    resize(640, 420);
}

} // namespace ris
