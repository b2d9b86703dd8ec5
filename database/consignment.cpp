#include "database/consignment.h"

#include "database/connection.h"

namespace ris::db {

namespace {

QString tableOf(ConsignmentList list)
{
    return list == ConsignmentList::General ? QStringLiteral("radiology.tbInvConsignList")
                                            : QStringLiteral("radiology.tbInvCathLabConsignList");
}

} // namespace

RecordSet consignmentList(Connection &c, ConsignmentList list)
{
    // Quoted aliases keep the headings' spelling, which PostgreSQL would fold to lower case; the
    // byte order lists the codes alike on both engines.
    const QString byteOrder = c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    if (list == ConsignmentList::General)
        return c.query(QStringLiteral("SELECT ItemCode AS \"ItemCode\", Description AS "
                                      "\"Description\" FROM radiology.tbInvConsignList "
                                      "ORDER BY ItemCode %1")
                           .arg(byteOrder));
    return c.query(QStringLiteral("SELECT l.ItemCode AS \"Itemcode\", l.Supplier AS \"Supplier\", "
                                  "COALESCE(m.ItemName, '') AS \"Description\" "
                                  "FROM radiology.tbInvCathLabConsignList l "
                                  "LEFT JOIN inventory.tbInvMaster m ON m.ItemID = l.ItemCode "
                                  "ORDER BY l.ItemCode %1")
                       .arg(byteOrder));
}

bool consignItemExists(Connection &c, ConsignmentList list, const QString &itemCode)
{
    return !c.query(QStringLiteral("SELECT ItemCode FROM %1 WHERE ItemCode = ?").arg(tableOf(list)),
                    {itemCode})
                .eof();
}

bool addConsignItem(Connection &c, ConsignmentList list, const QString &itemCode,
                    const QString &second, const QString &userId)
{
    // The key decides between two workstations that checked the code at the same moment: the
    // later insert changes nothing instead of failing.
    if (list == ConsignmentList::General)
        return c.execute(QStringLiteral("INSERT INTO radiology.tbInvConsignList (ItemCode, "
                                        "Description) VALUES (?, ?) "
                                        "ON CONFLICT (ItemCode) DO NOTHING"),
                         {itemCode, second}) == 1;
    return c.execute(QStringLiteral("INSERT INTO radiology.tbInvCathLabConsignList (ItemCode, "
                                    "Supplier, Userid) VALUES (?, ?, ?) "
                                    "ON CONFLICT (ItemCode) DO NOTHING"),
                     {itemCode, second, userId}) == 1;
}

} // namespace ris::db
