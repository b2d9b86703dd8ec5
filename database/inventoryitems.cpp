/*
 * Looks up what a location stocks, one item by its code or a list by the start of code or name.
 * Both functions extend the same SELECT with their own conditions and turn rows into StockedItem
 * through itemOf(), so that column names and price checks stay in one place. Items on hold are
 * returned with their flag set, not filtered out.
 */
#include "database/inventoryitems.h"

#include "database/connection.h"
#include "database/dberror.h"
#include "database/dialect.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

// Ends inside the WHERE clause so that callers can append " AND ..."; the location is the first
// bind.
const char *const Selected =
    "SELECT m.ItemID, m.ItemName, l.SellingPriceIn, l.SellingPriceOut, l.Inactive, "
    "l.StockOnHand "
    "FROM inventory.tbInvLocationItems l "
    "JOIN inventory.tbInvMaster m ON m.ItemID = l.ItemID "
    "WHERE l.LocationID = ? AND m.IsActive = 1";

Money priceOf(const RecordSet &rs, const char *column)
{
    const Field f = rs.field(QString::fromLatin1(column));
    // A NULL price becomes a default Money, while text that does not parse throws, so one bad
    // price fails a whole stockedItems() list.
    if (f.isNull())
        return Money();
    const std::optional<Money> m = Money::parse(f.text());
    if (!m)
        throw DbError(
            QStringLiteral("The %1 of item %2 is not an amount: %3")
                .arg(QString::fromLatin1(column), rs.text(QStringLiteral("ItemID")), f.text()));
    return *m;
}

StockedItem itemOf(const RecordSet &rs)
{
    return {rs.text(QStringLiteral("ItemID")),
            rs.text(QStringLiteral("ItemName")),
            priceOf(rs, "SellingPriceIn"),
            priceOf(rs, "SellingPriceOut"),
            rs.field(QStringLiteral("Inactive")).toInt() != 0,
            rs.field(QStringLiteral("StockOnHand")).toDouble()};
}

} // namespace

std::optional<StockedItem> stockedItem(Connection &c, const QString &itemId,
                                       const QString &locationId)
{
    const QString code = itemId.trimmed();
    if (code.isEmpty())
        return std::nullopt;
    RecordSet rs = c.query(QString::fromLatin1(Selected) + QStringLiteral(" AND m.ItemID = ?"),
                           {locationId.trimmed(), code});
    if (rs.eof())
        return std::nullopt;
    return itemOf(rs);
}

std::vector<StockedItem> stockedItems(Connection &c, const QString &locationId, bool drugs,
                                      const QString &text, int limit)
{
    const QString typed = text.trimmed();
    // The dialect supplies the ordering text that %1 puts after both sort columns.
    const QString byteOrder = c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    // The same pattern is bound twice, for code and name; the backslash in ESCAPE has to agree
    // with how likeBeginsWith() escapes.
    RecordSet rs = c.query(
        QString::fromLatin1(Selected) +
            QStringLiteral(" AND m.IsDrug = ? AND (UPPER(m.ItemID) LIKE UPPER(?) ESCAPE '\\' OR "
                           "UPPER(m.ItemName) LIKE UPPER(?) ESCAPE '\\') "
                           "ORDER BY m.ItemName %1, m.ItemID %1 LIMIT ?")
                .arg(byteOrder),
        {locationId.trimmed(), drugs ? 1 : 0, likeBeginsWith(typed), likeBeginsWith(typed), limit});
    std::vector<StockedItem> items;
    items.reserve(std::size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        items.push_back(itemOf(rs));
    return items;
}

} // namespace ris::db
