#pragma once

// The reference rows of the nuclear-medicine exams (radiology.tbNucBuild), as their build file
// adds and lists them. Every value goes as a bind and is stored exactly as given.

#include "database/recordset.h"

#include <QString>

namespace ris::db {

class Connection;

// The longest texts the short columns hold, for the boxes that feed them.
constexpr int NucValueLength = 50; // MinValue, MaxValue, Units

// One reference row as the window hands it over, texts as they are to be stored.
struct NucBuildRow {
    QString ItemID;
    QString MinValue;
    QString MaxValue;
    QString NormalValue;
    QString Units;
    QString Gender; // "M", "F" or empty
    QString Guide;
};

// Stores the row under the next NucCode and gives that code: 0 for the first row ever, then
// one more each time. The code comes from the counter 'NUCCODE', raised past the highest code
// stored, in the caller's transaction: a second workstation waits for it, and a rollback gives
// the code back.
qint64 addNucBuild(Connection &c, const NucBuildRow &row);

// NormalValue, Guide and Gender of the exam's rows, in the order they were added; the column
// names come back spelled so on both engines, for the grid's heading.
RecordSet nucNormalValues(Connection &c, const QString &itemId);

} // namespace ris::db
