#include "core/clsfunction.h"

#include "core/session.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/resultmarks.h"
#include "database/userlog.h"
#include "platform/usercomponent/usercomponent.h"

#include <QSysInfo>

namespace ris {

clsFunction &FunctionLibrary()
{
    static clsFunction shared;
    return shared;
}

void clsFunction::Update_LogFile(const QString &employeeId, const QString &phrase)
{
    Session &s = session();
    if (s.LogSequence <= 0)
        return;
    // The log never stands in the user's way; a phrase it could not keep goes to the program's
    // log instead, so that support can still tell what was done.
    const auto lost = [&](const char *why) {
        qWarning("The activity log of employee %s (log-in %lld) did not keep \"%s\": %s",
                 qPrintable(employeeId.trimmed()), static_cast<long long>(s.LogSequence),
                 qPrintable(phrase), why);
    };
    try {
        db::Connection &c = s.connection();
        // Its own savepoint: a failed log write inside a save must not abort the save's
        // transaction (PostgreSQL refuses every later statement of an aborted one).
        db::Transaction t(c);
        // This session's own row: the employee may have other sessions open elsewhere.
        const QString employee = employeeId.trimmed();
        const std::optional<QString> remarks = db::openLoginRemarks(c, employee, s.LogSequence);
        if (!remarks) {
            lost("the log-in row is not open");
            return;
        }
        const QString text = *remarks + phrase;
        c.call(QStringLiteral("Radiology..sp_Radio_UpdateLogRemarks"),
               {employee, text, QString::number(s.LogSequence)});
        t.commit();
    } catch (const std::exception &e) {
        lost(e.what());
    }
}

bool clsFunction::ValidEmail(const QString &address) const
{
    if (address.contains(QLatin1Char('"')) || address.contains(QLatin1String("..")))
        return false;
    static const QString forbidden = QStringLiteral("!#$%^&*()=+{}[]|\\;:'/?>,< ");
    for (const QChar ch : address) {
        if (forbidden.contains(ch))
            return false;
    }
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at <= 0)
        return false;
    const QString domain = address.mid(at + 1);
    if (domain.contains(QLatin1Char('@')))
        return false;
    const qsizetype dot = domain.indexOf(QLatin1Char('.'));
    return dot > 0 && dot < domain.size() - 1;
}

namespace {

QList<HeldOngoingMark> &heldMarks()
{
    static QList<HeldOngoingMark> marks;
    return marks;
}

void forgetHeldMark(const QString &requestNum, const QString &hospNum, const QString &revenueId)
{
    heldMarks().removeIf([&](const HeldOngoingMark &m) {
        return m.requestNum == requestNum && m.hospNum == hospNum && m.revenueId == revenueId;
    });
}

} // namespace

void clsFunction::UpdateRequestAsOngoingResult(const QString &requestNum, const QString &hospNum,
                                               const QString &revenueId, const QString &tag)
{
    Session &s = session();
    const QString value = tag == s.CurrentEmployeeID ? tag : QString();
    db::setOngoingMark(s.connection(), revenueId, hospNum, requestNum, value);
    forgetHeldMark(requestNum, hospNum, revenueId);
    if (!value.isEmpty())
        heldMarks().append({requestNum, hospNum, revenueId, value});
}

void ForgetHeldOngoingMarks()
{
    heldMarks().clear();
}

QList<HeldOngoingMark> HeldOngoingMarks()
{
    return heldMarks();
}

int ReleaseHeldOngoingMarks(const QString &employeeId)
{
    db::Connection &c = session().connection();
    int cleared = 0;
    const QList<HeldOngoingMark> marks = heldMarks();
    for (const HeldOngoingMark &m : marks) {
        if (!employeeId.isEmpty() && m.employeeId.compare(employeeId, Qt::CaseInsensitive) != 0)
            continue;
        cleared += db::releaseOwnOngoingMark(c, m.revenueId, m.hospNum, m.requestNum,
                                             m.employeeId);
        forgetHeldMark(m.requestNum, m.hospNum, m.revenueId);
    }
    return cleared;
}

QString clsFunction::isRequestOngoing(const QString &requestNum, const QString &hospNum,
                                      const QString &revenueId, const QString &employeeId)
{
    const auto mark =
        db::ownOngoingMark(session().connection(), revenueId, hospNum, requestNum, employeeId);
    return mark ? *mark : QStringLiteral("N");
}

void OpenLoginSession(const QString &sequence, const QString &loginTime)
{
    Session &s = session();
    db::Connection &c = s.connection();
    const QString workstation = QSysInfo::machineHostName();
    const db::RecordSet rs = c.call(QStringLiteral("Radiology..SP_Radiology_UserLogin"),
                                    {sequence, s.CurrentEmployeeID, QStringLiteral("LogIn:"),
                                     loginTime, QString(), workstation});
    s.LogSequence = rs.eof() ? 0 : rs.field(QStringLiteral("LogSequence")).toLongLong();
    // Marks a crash left behind would keep this employee's requests "ongoing" for ever. Their
    // clearing must never stop the log-in, so it has a savepoint of its own.
    try {
        // The same user back after the lock finds his result windows open: theirs stay.
        QList<db::MarkedRequest> open;
        for (const HeldOngoingMark &m : heldMarks())
            if (m.employeeId.compare(s.CurrentEmployeeID, Qt::CaseInsensitive) == 0)
                open.append({m.revenueId, m.hospNum, m.requestNum});
        db::Transaction t(c);
        db::clearStaleMarks(c, s.CurrentEmployeeID, s.LogSequence, workstation, open);
        t.commit();
    } catch (const db::DbError &) {
    }
}

void CloseLoginSession()
{
    Session &s = session();
    const qint64 sequence = s.LogSequence;
    s.LogSequence = 0;
    if (sequence <= 0 || !s.CurrentUser || !s.CurrentUser->SQLConnection() ||
        !s.CurrentUser->SQLConnection()->isOpen())
        return;
    try {
        db::closeLogin(*s.CurrentUser->SQLConnection(), sequence);
    } catch (const db::DbError &e) {
        // Leaving the program must not fail on the log; the row stays open.
        qWarning("The log-out time of log-in %lld could not be written: %s",
                 static_cast<long long>(sequence), e.what());
    }
}

} // namespace ris
