#pragma once

#include <QString>
#include <optional>

namespace ris::db {

class Connection;

// FORMTYPE of the exam's listing row in the section (NULL reads as ""); nothing without a row.
std::optional<QString> examFormType(Connection &c, const QString &revenueId, const QString &itemId);

// The exam's Fixrate (NULL reads as ""), nothing without a row. The sections "CT", "XR", "US"
// and "NU", compared exactly, keep it in their own build-file exam master; any other section
// code reads the listing row of `listingRevenueId` instead.
std::optional<QString> examFixRate(Connection &c, const QString &sectionCode,
                                   const QString &listingRevenueId, const QString &itemId);

} // namespace ris::db
