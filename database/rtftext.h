#pragma once

#include <QString>

namespace ris::db {

// A value for the text of an RTF document, as the printed blocks and their templates take it:
// "\", "{" and "}" escaped, characters above 127 as \uN? and line breaks as \line, so a name
// like "Peña {Jr}" prints as typed.
QString escapeRtfText(const QString &text);

} // namespace ris::db
