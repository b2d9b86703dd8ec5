/*
 * Gives the turnaround window its object name and starting size.
 */
#include "buildfiles/frmbuildtat.h"

namespace ris {

frmBuildTAT::frmBuildTAT()
{
    setObjectName(QStringLiteral("frmBuildTAT"));
    setWindowTitle(QStringLiteral(""));
    resize(640, 420);
}

} // namespace ris
