/*
 * Prepares the shared interpretation window, setting its object name, caption and size.
 */
#include "buildfiles/frminterpretbuild.h"

namespace ris {

frmInterpretBuild::frmInterpretBuild()
{
    setObjectName(QStringLiteral("frmInterpretBuild"));
    setWindowTitle(QStringLiteral("Interpretation Build File"));
    resize(640, 420);
}

} // namespace ris
