#pragma once

#include <QString>

namespace ris::test {

// Answers the next log-in dialog with the code and password; a refused log-in then cancels the
// dialog, so a test never hangs on it.
void logInNext(const QString &code, const QString &password);
// Cancels the next log-in dialog.
void cancelNextLogIn();

} // namespace ris::test
