/*
 * Reads stored wordings: the verified versions of a result, its current text, and the templates of
 * a section. verifiedVersions gives the list with everything already turned into display text, and
 * verifiedVersion fetches one entry by the version number such a list shows. Doctor and employee
 * names are resolved inside the SQL by expressions from the sql helpers, so no second query is
 * needed. These functions only read.
 */
#include "database/resultversions.h"

#include "database/connection.h"
#include "database/sqlfunctions.h"

#include <QLocale>

namespace ris::db {

namespace {

// SQL Server's style 100, which the versions list has always shown: "Dec  1 2026  9:05AM".
QString style100(const Field &f)
{
    if (f.isNull())
        return {};
    const QDateTime t = f.toDateTime();
    // Hours 0 and 12 both leave remainder 0 and must show as 12: 00:30 gives "12:30AM", 12:30
    // gives "12:30PM" and 13:05 gives " 1:05PM".
    const int hour12 = t.time().hour() % 12 == 0 ? 12 : t.time().hour() % 12;
    // Day and hour are padded to two places with spaces, the minute with a zero, so the columns
    // line up. The C locale keeps the month names English whatever the workstation's language.
    return QStringLiteral("%1 %2 %3 %4:%5%6")
        .arg(QLocale::c().monthName(t.date().month(), QLocale::ShortFormat))
        .arg(t.date().day(), 2)
        .arg(t.date().year())
        .arg(hour12, 2)
        .arg(t.time().minute(), 2, 10, QLatin1Char('0'))
        .arg(t.time().hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

} // namespace

RecordSet verifiedVersions(Connection &c, const QString &revenueId, const QString &requestNum)
{
    // The helper's text becomes part of the statement, so it gets a fixed column name; the
    // caller's values are bound.
    const RecordSet rs = c.query(QStringLiteral("SELECT v.Version, v.VerifyDate, ") +
                                     sql::employeeName(QStringLiteral("v.VerifybyID")) +
                                     QStringLiteral(" AS VerifiedBy FROM "
                                                    "radiology.tbRISResultVersion v WHERE "
                                                    "v.RevenueID = ? AND v.RequestNum = ? AND "
                                                    "v.Kind = 'V' ORDER BY v.Version"),
                                 {revenueId, requestNum});
    std::vector<QVariantList> rows;
    // The rows are rebuilt because the date must become text; the positions follow the SELECT list
    // and the new headings below.
    for (int i = 0; i < rs.recordCount(); ++i)
        rows.push_back(
            {rs.fieldAt(i, 0).text(), style100(rs.fieldAt(i, 1)), rs.fieldAt(i, 2).text()});
    return RecordSet::fromRows(
        {QStringLiteral("Version"), QStringLiteral("Verify Date"), QStringLiteral("Verified By")},
        rows);
}

std::optional<ResultVersion> verifiedVersion(Connection &c, const QString &revenueId,
                                             const QString &requestNum, const QString &version)
{
    // The version arrives as text but is compared as a number. " 3 " is read as 3; empty text,
    // "abc" or a number too large for an int returns nothing before any query runs.
    bool numeric = false;
    const int number = version.trimmed().toInt(&numeric);
    if (!numeric)
        return std::nullopt;
    const RecordSet rs = c.query(
        QStringLiteral("SELECT v.Version, v.VerifyDate, v.Interpretation, v.Remarks, ") +
            sql::doctorsName(QStringLiteral("v.RadCode")) + QStringLiteral(" AS Resident, ") +
            sql::doctorsName(QStringLiteral("v.RadCode2")) +
            QStringLiteral(" AS Consultant, v.Reason, v.ReasonCategory FROM "
                           "radiology.tbRISResultVersion v WHERE v.RevenueID = ? AND "
                           "v.RequestNum = ? AND v.Version = ? AND v.Kind = 'V'"),
        {revenueId, requestNum, number});
    if (rs.eof())
        return std::nullopt;
    return ResultVersion{rs.text(QStringLiteral("Version")),
                         rs.field(QStringLiteral("VerifyDate")).toDateTime(),
                         rs.text(QStringLiteral("Interpretation")),
                         rs.text(QStringLiteral("Remarks")),
                         rs.text(QStringLiteral("Resident")),
                         rs.text(QStringLiteral("Consultant")),
                         rs.text(QStringLiteral("Reason")),
                         rs.text(QStringLiteral("ReasonCategory"))};
}

// A missing result and an empty stored wording both come back as empty text, so this cannot tell
// whether a result exists.
QString storedInterpretation(Connection &c, const QString &requestNum, const QString &revenueId)
{
    const RecordSet rs =
        c.query(QStringLiteral("SELECT Interpretation FROM radiology.tbRadiologyResults WHERE "
                               "RequestNum = ? AND RevenueID = ?"),
                {requestNum, revenueId});
    return rs.eof() ? QString() : rs.text(QStringLiteral("Interpretation"));
}

// The code is matched as given, without trimming, and there is no filter on Normal, RadCode or
// Gender, so a template that normalTemplates leaves out can still be fetched here.
std::optional<ResultTemplate> resultTemplate(Connection &c, const QString &revenueId,
                                             const QString &code)
{
    const RecordSet rs = c.query(QStringLiteral("SELECT Code, Interpretation FROM "
                                                "radiology.tbRadInterpretations WHERE RevenueID = "
                                                "? AND Code = ?"),
                                 {revenueId, code});
    if (rs.eof())
        return std::nullopt;
    return ResultTemplate{rs.text(QStringLiteral("Code")),
                          rs.text(QStringLiteral("Interpretation"))};
}

} // namespace ris::db
