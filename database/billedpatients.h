#pragma once

#include <QString>
#include <QVariantList>

namespace ris::db {

class Dialect;

struct BilledPatientsStatement {
    QString sql;
    QVariantList binds;
};

// The statement of the billed-patient list (RADIOLOGY..spGlobal_BilledPatients): the admissions
// and out-patient visits whose bill is made, by name and newest visit first; `typed` the
// beginning of the last name, or with `byNumber` the whole admission or visit number; with
// `currentOnly` only visits not yet discharged.
BilledPatientsStatement billedPatientsStatement(const Dialect &dialect, const QString &typed,
                                                bool byNumber, bool currentOnly);

} // namespace ris::db
