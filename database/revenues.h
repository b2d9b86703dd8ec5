#pragma once

// The department's sections as the sections window keeps them, the billing revenue codes it
// ties them to, and the main window's stored picture.

#include "database/recordset.h"

#include <QByteArray>
#include <QString>

namespace ris::db {

class Connection;

// The request, result and history tables of a section, which follow from its form code: the
// seven forms have their own names, every other form shares the common ones.
struct SectionTables {
    QString request;
    QString result;
    QString history;
};
SectionTables sectionTablesOfForm(const QString &form);

// The type number a new section would take now: one past both the type counter and the highest
// stored type (1 for an empty table). Nothing is reserved; the save takes its own.
qint64 proposedSectionType(Connection &c);
// Takes the next type number: the counter raised past the highest stored type, in one
// statement, so two workstations adding at once never share a number. The caller's transaction
// gives it back when the save is undone.
qint64 takeSectionType(Connection &c);

// The codes in use (RecordStatus 'A') whose name holds the text or whose code begins with it,
// any case; an apostrophe in the text is looked for as the backtick stored names carry, and
// "%" and "_" match only themselves. Columns RevenueID, ItemName, LocationID; no set order.
RecordSet searchRevenueCodes(Connection &c, const QString &text);

// Makes the billing revenue code belong to the section of the same RevenueID. Returns the rows
// changed (0 when no such code exists).
int setRevenueCodeDepartment(Connection &c, const QString &revenueId);

// Stores the main window's picture in the row that Radiology_SaveBGImage '1' reads (the lowest
// userid), keeping that row's userid; only an empty table gets a row, under `employeeCode`.
void saveBGImage(Connection &c, const QByteArray &picture, const QString &employeeCode);

} // namespace ris::db
