/*
 * Prepares the shared exam maintenance window: object name, caption and size.
 */
#include "buildfiles/frmexambuild.h"

namespace ris {

frmExamBuild::frmExamBuild()
{
    setObjectName(QStringLiteral("frmExamBuild"));
    setWindowTitle(QStringLiteral("Examination/Charge Maintenance"));
    resize(640, 420);
}

} // namespace ris
