#pragma once

// The text a component's own window shows for a database failure. The platform shows no message
// box of the client's, so its dialogs say it in a label; like the client's boxes they never show
// the engine's text or the statement, which stay in DbError::description() for the logs.

#include "database/dberror.h"

#include <QString>

namespace ris {

// The failure's own plain sentence (server unreachable, text too long, ...) where it has one,
// else the client's short message of what failed.
inline QString shownFailureText(const db::DbError &e)
{
    const QString plain = e.plainText();
    return plain.isEmpty() ? e.message() : plain;
}

} // namespace ris
