#pragma once

#include <QString>
#include <memory>

namespace ris {
class frmMain;
}

namespace ris::test {

// Answers the next log-in dialog with the code and password; a refused log-in then cancels the
// dialog, so a test never hangs on it.
void logInNext(const QString &code, const QString &password);
// Cancels the next log-in dialog.
void cancelNextLogIn();
// The program's start as `code`: a new main window whose start-up log-in is answered, shown once
// the start-up went through. Use under ASSERT_NO_FATAL_FAILURE.
void startMainWindow(std::unique_ptr<frmMain> &main, const QString &code,
                     const QString &password);

} // namespace ris::test
