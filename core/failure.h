#pragma once

// The one way a window tells the user that a save, a search or any other action failed.
//
// The box has the critical icon and says in plain words, on its first line, what failed and
// whether anything was saved; the engine's own text and the statement go behind the box's
// "Show Details..." button, for support, never in the first lines. A failure of its own kind
// (the server gone, a text too long for its column, a NUL character) adds its plain sentence
// under the first line. A refusal in the system's own words (a procedure's "Assessment 12 is
// already paid or revoked.", a window's `Refusal`), a record another workstation holds and a
// server that did not answer in time say more than the caller's line: their sentence comes
// first, the caller's line under it.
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
#include <stdexcept>

namespace ris {

// A refusal a window or helper makes in its own words ("Inventory code 'XY' is invalid!"),
// thrown to roll back what the action did so far. The failure box shows its text first.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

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
