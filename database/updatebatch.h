#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace ris::db {

class Connection;

// isRISUpdateAvail of the hospital record's first row, as text; "" when it is NULL or there is no
// row.
QString updateAnnouncement(Connection &c);

// The update's lines (radiology.tblBatchLineCodes) in ascending lineNumber; a NULL lineCode reads
// as "". Rows of one number come in the order of their text, so the lines read the same every
// time and a signature of them still matches.
QStringList updateBatchLines(Connection &c);

// The administrators' signature of the lines, base64, with the server time it was stored at.
struct UpdateBatchSignature {
    QString signature;
    QDateTime signedAt;
};
// The newest stored signature; nothing when none is stored.
std::optional<UpdateBatchSignature> updateBatchSignature(Connection &c);

// Replaces any stored signature with this one, stamped with the server's time.
void storeUpdateBatchSignature(Connection &c, const QString &signature);

} // namespace ris::db
