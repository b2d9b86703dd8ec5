#pragma once

#include "database/recordset.h"

#include <QString>
#include <QStringList>

namespace ris {

// Small data-access helpers: each runs one statement on the logged-in user's connection and
// hands one value back. A statement that returns no row gives the empty text, 0 or false; a
// NULL column reads as the empty text (0 in a number). Database errors reach the caller, except
// in SetResultReleased, which reports its own.

QString GetCompanyClass(const QString &idNum);
QString GetSpecialHMO(const QString &idNum);
double GetSpecialHMORate(const QString &itemCode, const QString &hmoCode);
bool IsHMOByClass(const QString &idNum);
QString GetAccountAndCompany(const QString &idNum);
QString GetAccountNum(const QString &idNum);
QString GetAccountCompany(const QString &idNum);

bool IsEmergencyPatient(const QString &idNum);
bool CheckBrovaskPatient(const QString &idNum);
QString GetOPDPhilhealthNum(const QString &idNum);
QString GetAdmPhilhealthNum(const QString &idNum);

// Warns when the visit was already charged the item; the caller goes on whatever happens.
void CheckCurrentCharges(const QString &idNum, const QString &revenueId, const QString &itemCode,
                         const QString &itemName);
bool IsFreeExamItem(const QString &revenueId, const QString &itemCode);
qint16 GetChargeCount(const QString &revenueId, const QString &itemCode);
bool IsEmailChargeItem(const QString &revenueId, const QString &itemCode);

bool HasResultVerification(const QString &requestNum, const QString &gType);
bool IsResultVerified(const QString &requestNum, const QString &gType);
void SetResultReleased(const QString &requestNum, const QString &hospNum,
                       const QString &resultTableName);

// A count that the pending-work poll runs itself: a registered procedure with its values.
struct PendingStatement {
    QString procedure;
    QStringList values;

    // Runs it on the logged-in user's connection.
    db::RecordSet run() const;
};
// The pending nurse-request count (column TotalPending) of the current section, or of all
// sections when the section setup unifies them.
PendingStatement GetCheckPendingSQL();
// The count of unprinted package requests (column TotalRequests).
PendingStatement GetPendingNurseRequestSQL();

void BeforePrintSlip();

} // namespace ris
