/*
 * Turns the state of requests and cash assessments into the letters and words shown to users, once
 * in C++ for rows already read and once as SQL expressions for use inside a statement. Both forms
 * of the work-list letter test the same conditions in the same order, so a rule changed in one has
 * to change in the other. The SQL helpers take table aliases and return text to paste into a
 * query. resultStatus and requestSwfin derive a state from the line and its result.
 */
#include "database/requestletters.h"

#include "database/sqlfunctions.h"
#include "database/statusletters.h"

namespace ris::db {

namespace {

bool pending(const QString &status)
{
    return status.isEmpty() || status == letters::result::Pending;
}

// Adds the quotes without doubling any inside, so it suits the fixed letters and not text from
// users.
QString quoted(QLatin1String letter)
{
    return QLatin1Char('\'') + letter + QLatin1Char('\'');
}

} // namespace

// The order of the tests decides the letter, as several can hold for one row.
QString workListLetter(const WorkListRow &row, const WorkListLetterOptions &options)
{
    using namespace letters;
    if (options.resultOngoing && !row.isResultOngoing.isEmpty())
        return worklist::Ongoing;
    // A cancellation deletes the result, so the Status of a cancelled request reads pending; the
    // line's own mark has to win.
    if (row.swfin == swfin::Cancelled)
        return worklist::Cancelled;
    // Has to come before the plain pending test, which would otherwise take these rows too.
    if (options.procedureTimes && pending(row.status) && row.examStarted && !row.examEnded)
        return worklist::ExamUnderWay;
    if (pending(row.status))
        return worklist::Pending;
    // A verified row whose isReleased holds some other value matches neither inner test and drops
    // to the final Pending.
    if (row.status == result::Verified && row.verifyDateSet) {
        if (row.isReleased.isEmpty() || row.isReleased == result::MailedUncharged)
            return worklist::Verified;
        if (row.isReleased == result::Released)
            return worklist::Released;
    }
    // A draft that does carry a verify date also ends as Pending.
    if (row.status == result::Draft && !row.verifyDateSet)
        return worklist::Draft;
    return worklist::Pending;
}

// An unrecognised swfin counts as cancelled, so a new letter needs its own test above the last
// return.
QString requestStatusLetter(const QString &swfin, bool latestVerifyDateSet)
{
    using namespace letters;
    if (swfin == swfin::Pending)
        return requeststatus::Processed;
    if (swfin == swfin::Resulted)
        return latestVerifyDateSet ? requeststatus::Verified : requeststatus::Draft;
    if (swfin.isEmpty())
        return requeststatus::NotAnExam;
    return requeststatus::Cancelled;
}

// The stored status is trimmed before comparing; one that matches no state shows the transaction
// date, as for an unpaid assessment.
QString assessmentShownAs(const QString &recordStatus, const QString &transDate,
                          const QString &orNumber)
{
    const QString s = recordStatus.trimmed();
    if (s == letters::assessment::Paid)
        return orNumber;
    if (s == letters::assessment::Revoked)
        return QStringLiteral("REVOKED");
    if (s == letters::assessment::Cancelled)
        return QStringLiteral("CANCELLED");
    if (s == letters::assessment::Expired)
        return QStringLiteral("EXPIRED");
    return transDate;
}

namespace sql {

QString workListLetter(const QString &a, bool resultOngoing, bool procedureTimes)
{
    using namespace letters;
    // COALESCE makes a NULL Status count as pending, as the empty text does in C++.
    const QString pendingStatus =
        QStringLiteral("COALESCE(%1.Status, '') IN ('', %2)").arg(a, quoted(result::Pending));
    QString s = QStringLiteral("CASE");
    if (resultOngoing)
        s += QStringLiteral(" WHEN COALESCE(%1.isResultOngoing, '') <> '' THEN %2")
                 .arg(a, quoted(worklist::Ongoing));
    // A NULL swfin makes this comparison unknown, not true, so the row goes on to the next WHEN.
    s += QStringLiteral(" WHEN %1.swfin = %2 THEN %3")
             .arg(a, quoted(swfin::Cancelled), quoted(worklist::Cancelled));
    if (procedureTimes)
        s += QStringLiteral(" WHEN %1 AND %2.ExamStart IS NOT NULL AND %2.ExamEnd IS NULL THEN %3")
                 .arg(pendingStatus, a, quoted(worklist::ExamUnderWay));
    s += QStringLiteral(" WHEN %1 THEN %2").arg(pendingStatus, quoted(worklist::Pending));
    s += QStringLiteral(" WHEN %1.Status = %2 AND %1.VerifyDate IS NOT NULL AND "
                        "COALESCE(%1.isReleased, '') IN ('', %3) THEN %4")
             .arg(a, quoted(result::Verified), quoted(result::MailedUncharged),
                  quoted(worklist::Verified));
    s +=
        QStringLiteral(" WHEN %1.Status = %2 AND %1.VerifyDate IS NOT NULL AND "
                       "%1.isReleased = %3 THEN %4")
            .arg(a, quoted(result::Verified), quoted(result::Released), quoted(worklist::Released));
    s += QStringLiteral(" WHEN %1.Status = %2 AND %1.VerifyDate IS NULL THEN %3")
             .arg(a, quoted(result::Draft), quoted(worklist::Draft));
    s += QStringLiteral(" ELSE %1 END").arg(quoted(worklist::Pending));
    return s;
}

// A NULL RequestNum under alias `r` stands for a request without a result, as an outer join
// yields. Verified needs both the verifier and the date; with one of them missing the result is a
// draft.
QString resultStatus(const QString &r)
{
    using namespace letters;
    return QStringLiteral("CASE WHEN %1.RequestNum IS NULL THEN %2 "
                          "WHEN COALESCE(%1.VerifyByID, '') <> '' AND %1.VerifyDate IS NOT NULL "
                          "THEN %3 ELSE %4 END")
        .arg(r, quoted(result::Pending), quoted(result::Verified), quoted(result::Draft));
}

// Cancellation is tested first, so it wins even if a result exists. There is no ELSE: a line that
// is neither cancelled nor an exam gives NULL, which requestStatusLetter reads as not an exam.
QString requestSwfin(const QString &l, const QString &r)
{
    using namespace letters;
    return QStringLiteral("CASE WHEN %1.LineState = %3 THEN %4 "
                          "WHEN %1.LineKind = %5 AND %2.RequestNum IS NOT NULL THEN %6 "
                          "WHEN %1.LineKind = %5 THEN %7 END")
        .arg(l, r, quoted(line::Cancelled), quoted(swfin::Cancelled), quoted(line::Exam),
             quoted(swfin::Resulted), quoted(swfin::Pending));
}

} // namespace sql

} // namespace ris::db
