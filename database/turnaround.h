#pragma once

#include <QString>
#include <optional>

namespace ris::db {

class Connection;

// The turnaround times of one exam of a section (radiology.tbBuildTAT), as text the way they
// were typed (null as empty): hours and minutes of a complicated (In) and an uncomplicated
// (Out) case.
struct TurnaroundTimes {
    QString InHours;
    QString InMinutes;
    QString OutHours;
    QString OutMinutes;
};

// The row of the exam code `itemId` (as given) in the section `revenueId`; nothing when none.
std::optional<TurnaroundTimes> turnaroundTimes(Connection &c, const QString &revenueId,
                                               const QString &itemId);

} // namespace ris::db
