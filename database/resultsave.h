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

// EditCount: the number of saves as verified.
void setEditCount(Connection &c, const QString &revenueId, const QString &requestNum, int count);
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
