/*
 * Prepares the shared doctor-tagging window: object name, caption and size.
 */
#include "buildfiles/frmradiologist.h"

namespace ris {

frmRadiologist::frmRadiologist()
{
    setObjectName(QStringLiteral("frmRadiologist"));
    setWindowTitle(QStringLiteral("Tag Doctor as"));
    resize(640, 420);
}

} // namespace ris
