#pragma once

#include <QString>

namespace ris::db {

// The text as a LIKE pattern (with ESCAPE '\') that matches itself: its "%" and "_" stand for
// nothing.
QString likeEscaped(const QString &text);

// A LIKE pattern (with ESCAPE '\') for what begins with the text: "%" and "_" in the text match
// only themselves.
QString likeBeginsWith(const QString &text);

// The text with each apostrophe as the backtick that stored names carry instead.
QString withStoredApostrophes(const QString &text);

} // namespace ris::db
