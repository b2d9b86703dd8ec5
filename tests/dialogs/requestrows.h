#pragma once

// Request lines and results for the request finder's tests, written as the saves write them.

#include "database/connection.h"
#include "tests/support/builders.h"

#include <QString>
#include <QVariant>

namespace ris::test {

struct RequestLine {
    QString requestNum;
    QString section = QStringLiteral("XR");
    QString slip;
    QString lastName;
    QString firstName = QStringLiteral("ANA");
    QString kind = QStringLiteral("E");
    QVariant state = QStringLiteral("X"); // 'C' cancelled; NULL for fee lines
    QVariant when = QStringLiteral("2016-03-07 14:05:00");
    QString item = QStringLiteral("XR001");
    QString idNum = QStringLiteral("260001");
};

inline void addRequestLine(db::Connection &c, const RequestLine &l)
{
    // A fee line belongs to its section but is a line of the doctors' fees department.
    const QString revenue = l.kind == QLatin1String("E") ? l.section : QStringLiteral("MD");
    addRequestLine(c, l.requestNum, revenue,
                   {{QStringLiteral("SectionRevenueID"), l.section},
                    {QStringLiteral("LineKind"), l.kind},
                    {QStringLiteral("LineState"), l.state},
                    {QStringLiteral("RefNum"), l.slip},
                    {QStringLiteral("IdNum"), l.idNum},
                    {QStringLiteral("HospNum"), QStringLiteral("H1")},
                    {QStringLiteral("ItemID"), l.item},
                    {QStringLiteral("Description"), QStringLiteral("EXAM ") + l.item},
                    {QStringLiteral("TransDate"), l.when},
                    {QStringLiteral("RequestDoctorCode"), QStringLiteral("1005")},
                    {QStringLiteral("LastName"), l.lastName},
                    {QStringLiteral("FirstName"), l.firstName},
                    {QStringLiteral("MiddleName"), QStringLiteral("M")}});
}

// A result: a draft without a verifier, verified with one.
inline void addResult(db::Connection &c, const QString &section, const QString &requestNum,
                      const QString &verifier = QString(), const QString &fileNum = QString())
{
    addResultRow(
        c, section, requestNum,
        {{QStringLiteral("VerifyByID"), verifier.isEmpty() ? QVariant() : QVariant(verifier)},
         {QStringLiteral("VerifyDate"),
          verifier.isEmpty() ? QVariant() : QVariant(QStringLiteral("2016-03-08 09:00:00"))},
         {QStringLiteral("FileNum"), fileNum}});
}

} // namespace ris::test
