#pragma once

// Request lines and results for the request finder's tests, written as the saves write them.

#include "database/connection.h"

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
    c.execute(QStringLiteral("INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, "
                             "SectionRevenueID, LineKind, LineState, RefNum, IdNum, HospNum, "
                             "ItemID, Description, TransDate, RequestDoctorCode, LastName, "
                             "FirstName, MiddleName) VALUES (?, ?, ?, ?, ?, ?, ?, 'H1', ?, ?, ?, "
                             "'1005', ?, ?, 'M')"),
              {l.requestNum, revenue, l.section, l.kind, l.state, l.slip, l.idNum, l.item,
               QStringLiteral("EXAM ") + l.item, l.when, l.lastName, l.firstName});
}

// A result: a draft without a verifier, verified with one.
inline void addResult(db::Connection &c, const QString &section, const QString &requestNum,
                      const QString &verifier = QString(), const QString &fileNum = QString())
{
    c.execute(QStringLiteral("INSERT INTO radiology.tbRISResult (RevenueID, RequestNum, "
                             "VerifyByID, VerifyDate, FileNum) VALUES (?, ?, ?, %1, ?)")
                  .arg(verifier.isEmpty() ? QStringLiteral("NULL")
                                          : QStringLiteral("'2016-03-08 09:00:00'")),
              {section, requestNum, verifier.isEmpty() ? QVariant() : QVariant(verifier), fileNum});
}

} // namespace ris::test
