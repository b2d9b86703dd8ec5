#pragma once

// The one way a window tells the user that a save, a search or any other action failed.
//
// The box has the critical icon and says in plain words, on its first line, what failed and
// whether anything was saved; the engine's own text and the statement go behind the box's
// "Show Details..." button, for support, never in the first lines. A failure of its own kind
// (the server gone, a text too long for its column, a NUL character) adds its plain sentence
// under the first line.
//
//     } catch (const std::exception &e) {
//         ShowSaveFailure(e, QStringLiteral("request"));   // nothing saved, entry on screen
//     }
//     } catch (const std::exception &e) {
//         ShowReadFailure(e, QStringLiteral("list"));      // "The list could not be read."
//     }
//     } catch (const std::exception &e) {
//         ShowFailure(e, kPartsOwnMessage);                // a message the window always gave
//     }

#include <QString>
#include <exception>

namespace ris {

// "The WHAT could not be saved. Nothing was saved; the entry is still on screen."
QString saveFailureLine(const QString &what);
// "The WHAT could not be read."
QString readFailureLine(const QString &what);

// The box's text: `firstLine`, then the failure's own plain sentence where it has one.
QString failureText(const std::exception &e, const QString &firstLine);
// The box's details: the engine's message and the statement of a database failure, the text of
// any other exception.
QString failureDetails(const std::exception &e);

// Shows the failure box (critical icon, OK) over the active window.
void ShowFailure(const std::exception &e, const QString &firstLine,
                 const QString &title = QString());
// A save that did not go through: its transaction was rolled back, the window keeps its input.
void ShowSaveFailure(const std::exception &e, const QString &what,
                     const QString &title = QString());
// A list, search or look-up that could not be read.
void ShowReadFailure(const std::exception &e, const QString &what,
                     const QString &title = QString());

// The first line of a failure that left its handler and was caught by the application's guard.
QString escapedFailureLine();

} // namespace ris
