#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ris::db {

class Connection;

// Statements the client once ran straight on a section's request or result table. The section
// tables are views over one base table, so each is a function here, keyed by the section.

// Writes the ongoing-result mark (an employee code, or '' to clear it) on the request of the
// section `revenueId`. A RevenueID without a section row writes nothing; gives the rows changed.
int setOngoingMark(Connection &c, const QString &revenueId, const QString &hospNum,
                   const QString &requestNum, const QString &mark);

// Clears the request's mark when it is still `employeeId`'s; gives the rows changed.
int releaseOwnOngoingMark(Connection &c, const QString &revenueId, const QString &hospNum,
                          const QString &requestNum, const QString &employeeId);

// The request's mark when it equals `employeeId`; nothing when the request is marked by someone
// else or does not exist (an unmarked request matches an empty code).
std::optional<QString> ownOngoingMark(Connection &c, const QString &revenueId,
                                      const QString &hospNum, const QString &requestNum,
                                      const QString &employeeId);

// Clears the ongoing marks that `employeeId` set before the log-in `logSequence` began (a crash
// left them behind), unless the employee has an open log-in row on another workstation, where
// those marks may still be in use. Rows that name no workstation are taken as this one's. The
// requests of `keep` (RevenueID, HospNum, RequestNum: the marks of this workstation's windows
// still open) keep theirs. Gives the marks cleared.
struct MarkedRequest {
    QString revenueId;
    QString hospNum;
    QString requestNum;
};
int clearStaleMarks(Connection &c, const QString &employeeId, qint64 logSequence,
                    const QString &workstation, const QList<MarkedRequest> &keep = {});

// Marks the result of the request released in the sections whose result table is
// `resultTableName`; gives the rows changed (0 for a request without a result). `mark` is
// isReleased's letter: "1" printed or mailed with the e-mail charge, "2" mailed without it. A
// result already released keeps its release (its letter, date and releaser): mailing it
// afterwards does not make it unreleased.
int setReleased(Connection &c, const QString &resultTableName, const QString &requestNum,
                const QString &hospNum, const QString &releasedBy,
                const QString &mark = QStringLiteral("1"));

// Marks the request's result of the section `revenueId` released ("1"); gives the rows changed.
int setReleasedInSection(Connection &c, const QString &revenueId, const QString &requestNum,
                         const QString &hospNum, const QString &releasedBy);

// The section (RevenueID) of the request's result; nothing when the request has no result of
// that patient.
std::optional<QString> resultSection(Connection &c, const QString &requestNum,
                                     const QString &hospNum);

// The result table name of the section of the request's own result (see resultSection);
// nothing when the request has no result of that patient.
std::optional<QString> resultTableOfRequest(Connection &c, const QString &requestNum,
                                            const QString &hospNum);

// The patient's e-mail addresses for results, in the order of their boxes (SortOrder).
QStringList patientEmailAddresses(Connection &c, const QString &hospNum);

} // namespace ris::db
