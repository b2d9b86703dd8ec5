/*
 * Sets only the object name, caption and starting size of the formats window.
 */
#include "buildfiles/frmbuildformformats.h"

namespace ris {

frmBuildFormFormats::frmBuildFormFormats(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBuildFormFormats"));
    setWindowTitle(QStringLiteral("BUILD FILE: Result Form Formats"));
    resize(640, 420);
}

} // namespace ris
