#pragma once

#include "database/money.h"

#include <QString>
#include <optional>
#include <vector>

namespace ris::db {

class Connection;

// One item as a location stocks it (inventory.tbInvMaster with inventory.tbInvLocationItems).
struct StockedItem {
    QString ItemID;
    QString ItemName;
    Money SellingPriceIn;
    Money SellingPriceOut;
    // The location has put the item on hold: found, but not to be requested.
    bool Inactive = false;
    // What the location has on its shelf.
    double StockOnHand = 0;
};

// The active item `itemId` as `locationId` stocks it, drug or supply; nothing when the location
// does not stock it or the item is no longer carried. Codes are compared as stored, blanks
// around them aside.
std::optional<StockedItem> stockedItem(Connection &c, const QString &itemId,
                                       const QString &locationId);

// The active drugs (`drugs` true) or supplies stocked at `locationId` whose code or name begins
// with `text` (case ignored; "%" and "_" match only themselves), by name, at most `limit`.
std::vector<StockedItem> stockedItems(Connection &c, const QString &locationId, bool drugs,
                                      const QString &text, int limit);

} // namespace ris::db
