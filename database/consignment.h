#pragma once

// The department's consignment item lists (radiology.tbInvConsignList, the general one, and
// radiology.tbInvCathLabConsignList, the CathLab's), as their windows read and add to them.
// Codes are compared and stored exactly as given; the windows trim them first.

#include "database/recordset.h"

#include <QString>

namespace ris::db {

class Connection;

enum class ConsignmentList { General, CathLab };

// The longest texts the tables hold, for the boxes that feed them.
constexpr int ConsignItemCodeLength = 50;
constexpr int ConsignDescriptionLength = 200;
constexpr int ConsignSupplierLength = 100;

// The whole list, by item code. General: ItemCode, Description. CathLab: Itemcode, Supplier and
// Description, the inventory master's ItemName of the code (empty when the master lacks it).
// The column names come back spelled so, on both engines.
RecordSet consignmentList(Connection &c, ConsignmentList list);

// Whether the list holds a row of exactly this code.
bool consignItemExists(Connection &c, ConsignmentList list, const QString &itemCode);

// Adds the row of `itemCode`: with `second` as its Description (General) or its Supplier, and
// `userId` as its Userid (CathLab; General ignores it). False, with nothing written, when the
// list already holds the code, as when another workstation added it a moment before.
bool addConsignItem(Connection &c, ConsignmentList list, const QString &itemCode,
                    const QString &second, const QString &userId);

} // namespace ris::db
