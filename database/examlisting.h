#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace ris::db {

class Connection;

// The billing flags of one exam of a section (radiology.tbBillExamListing); NULL reads as off
// and 0.
struct ExamFlags {
    bool isFreeItem = false;
    qint64 ChargeCount = 0;
    bool isEmailCharge = false;
};

// Nothing when the section has no such exam.
std::optional<ExamFlags> examFlags(Connection &c, const QString &revenueId, const QString &itemId);

} // namespace ris::db
