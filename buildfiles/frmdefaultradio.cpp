/*
 * Prepares the shared default radiologist window: object name, caption and size.
 */
#include "buildfiles/frmdefaultradio.h"

namespace ris {

frmDefaultRadio::frmDefaultRadio()
{
    setObjectName(QStringLiteral("frmDefaultRadio"));
    setWindowTitle(QStringLiteral("Default Radiologist"));
    resize(640, 420);
}

} // namespace ris
