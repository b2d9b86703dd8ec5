#pragma once

#include <QList>
#include <QString>

namespace ris {

// The activity log of the log-in session, the e-mail check and the ongoing-result mark. It keeps
// no state of its own: every instance behaves the same.
class clsFunction {
public:
    // Appends `phrase` (ending in ";" or "; ") to the activity text of this session's log-in
    // row. Never reports a failure to the user: the phrase then goes to the program's log
    // (standard error) and the user's action goes on.
    void Update_LogFile(const QString &employeeId, const QString &phrase);
    bool ValidEmail(const QString &address) const;
    // Sets the mark (the tag, when it is the current user's code) or clears it (any other tag).
    void UpdateRequestAsOngoingResult(const QString &requestNum, const QString &hospNum,
                                      const QString &revenueId, const QString &tag);
    // The request's mark when it is `employeeId`'s own, else "N".
    QString isRequestOngoing(const QString &requestNum, const QString &hospNum,
                             const QString &revenueId, const QString &employeeId);
};

// The marks this workstation set and has not cleared, with whose they are: a user's windows
// that end without closing normally (another user logged in, the program ends) leave them.
struct HeldOngoingMark {
    QString requestNum;
    QString hospNum;
    QString revenueId;
    QString employeeId;
};
QList<HeldOngoingMark> HeldOngoingMarks();
// Clears the held marks of `employeeId` (every held mark when empty) that are still that
// employee's: one a colleague has since taken over stays. Gives the marks cleared; a failure
// is the caller's.
int ReleaseHeldOngoingMarks(const QString &employeeId = QString());
// A new run of the session (tests): nothing is held.
void ForgetHeldOngoingMarks();

// The one shared instance, created on first use.
clsFunction &FunctionLibrary();

// Opens this session's log-in row, keeping its number in session().LogSequence.
// `sequence` is what the caller computed; the database assigns the number itself.
void OpenLoginSession(const QString &sequence, const QString &loginTime);
// Writes the log-out time of this session's log-in row and forgets the row. Safe to call when
// no row is open or the connection is gone; it never reports a failure.
void CloseLoginSession();

} // namespace ris
