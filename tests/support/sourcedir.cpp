/*
 * Paths are joined as they stand, so "/scripts/a.sh" lands directly below the folder compiled in.
 */
#include "tests/support/sourcedir.h"

#ifndef RIS_SOURCE_DIR
#error "RIS_SOURCE_DIR names the project's folder"
#endif

namespace ris::test {

QString sourceDir()
{
    return QStringLiteral(RIS_SOURCE_DIR);
}

QString sourcePath(const char *relative)
{
    return sourceDir() + QString::fromUtf8(relative);
}

} // namespace ris::test
