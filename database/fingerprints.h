#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace ris::db {

class Connection;

// radiology.tbFingerPrint: the enrolled fingers of the employees, one template per employee
// and finger code ("LT" to "RP").
struct FingerPrintRow {
    QString finger;
    QByteArray fingerprint;
};

// The templates of the employee `empnum` (as given), in the order of their finger codes.
std::vector<FingerPrintRow> fingerPrints(Connection &c, const QString &empnum);
// The finger codes enrolled for `empnum`, in the same order.
QStringList registeredFingers(Connection &c, const QString &empnum);
// Replaces the employee's template of `finger` (the other fingers stay), in one transaction.
void saveFingerPrint(Connection &c, const QString &empnum, const QString &finger,
                     const QByteArray &fingerprint);

// The reading doctors of the request's latest result in the section (RadCode, RadCode2, empty
// for none); nothing when the request has no result there.
struct ResultReaders {
    QString RadCode;
    QString RadCode2;
};
std::optional<ResultReaders> latestResultReaders(Connection &c, const QString &requestNum,
                                                 const QString &revenueId);

} // namespace ris::db
