#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace ris::db {

class Connection;

// The statements the result saves run beside their procedures, on the result of the request in
// its own section.

// EditCount: the number of saves as verified. The count only grows: a save as verified whose
// count is not above the stored one started from the wording before another workstation's save
// as verified, and is refused with verifiedAlreadyMessage() instead of replacing that wording
// unseen.
void setEditCount(Connection &c, const QString &revenueId, const QString &requestNum, int count);

// The refusals of a save another workstation got ahead of: the first save of a request that has
// a result meanwhile, and a save over a result verified meanwhile.
QString resultSavedAlreadyMessage(const QString &requestNum);
QString verifiedAlreadyMessage();

// Holds the request for the rest of the transaction, so a second workstation saving the same
// result waits here until this transaction ends and then sees what it saved (the row lock on
// PostgreSQL; on SQLite the write lock, which a transaction must take before it reads: one that
// read first is refused "database is locked" instead of waiting). The first save of a result
// holds the request's line, a later save the result itself; either comes before anything else
// of the save is read.
void holdRequestLine(Connection &c, const QString &requestNum);
void holdResult(Connection &c, const QString &requestNum);

// Verifier1 and Verifier2, the two further verifiers.
void setVerifiers(Connection &c, const QString &revenueId, const QString &requestNum,
                  const QString &verifier1, const QString &verifier2);

// The departments that issue supplies to the stock card ("CS") and are active for the section
// form's result windows: RevenueID and name, by RevenueID.
struct SupplyDepartment {
    QString revenueId, name;
};
std::vector<SupplyDepartment> stockCardDepartments(Connection &c, const QString &sectionForm);

// Removes the user's print staging rows of an admission before the user stages it again.
void deleteStaging(Connection &c, const QString &userId, const QString &admNum);

// The staged print row of a request, every column with backticks turned back into apostrophes,
// and its dates as text ("MM/dd/yyyy hh:mm AP"; ExDate the date alone); nothing without a row.
std::optional<QVariantMap> stagedResult(Connection &c, const QString &requestNum,
                                        const QString &hospNum, const QString &userId);

// The patient's birth date: a walk-in's (a patient with a patient_data.tbCashPatient row), else
// the master file's; nothing for a patient without one.
std::optional<QDate> patientBirthDate(Connection &c, const QString &hospNum);

} // namespace ris::db
