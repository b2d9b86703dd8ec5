#pragma once

// The project's own folder, for tests and benchmarks that read its files (report files, the
// sources, scripts). It is compiled into one small library only, so that no other file's
// compile line names the folder: a fresh clone elsewhere then builds every other file from the
// compiler cache.

#include <QString>

namespace ris::test {

QString sourceDir();

// `relative` below the project's folder; it begins with "/".
QString sourcePath(const char *relative);

} // namespace ris::test
