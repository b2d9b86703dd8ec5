#include "database/filenumbers.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"

namespace ris::db {

namespace {

// One value: the section's last issued file number (FileNumber) and its prefix
// (FileNoPrefix), no row without a file-number setup. The RevenueID and '1': the counter
// moves on by one. The client's own saves store through reserveFileNumber instead, which
// moves the counter in the same transaction as the number it stores.
RecordSet Sp_RadioFileNoSetup(Connection &c, const ProcArgs &a)
{
    const std::optional<FileNumberSetup> setup = fileNumberSetup(c, a[1]);
    if (a.count() == 1) {
        std::vector<QVariantList> rows;
        if (setup)
            rows.push_back({setup->FileNumber, setup->FileNoPrefix});
        return RecordSet::fromRows({QStringLiteral("FileNumber"), QStringLiteral("FileNoPrefix")},
                                   rows);
    }
    if (a[2].trimmed() != QLatin1String("1"))
        throw DbError(QStringLiteral("%1: mode '%2' is not known.").arg(a.procedure(), a[2]));
    if (setup)
        c.dialect().nextCounter(c, setup->counterKey);
    return RecordSet();
}

// RevenueID, file number, hospital number, last, first and middle name: stores the patient's
// number in the section; an empty number does nothing, a number another patient holds is
// refused.
RecordSet spRadio_FileNumUpdate(Connection &c, const ProcArgs &a)
{
    FileNumberEntry e;
    e.RevenueID = a[1];
    e.FileNum = a[2];
    e.HospNum = a[3];
    e.LastName = a[4];
    e.FirstName = a[5];
    e.MiddleName = a[6];
    const StoredFileNumber stored = reserveFileNumber(c, e);
    if (stored.outcome == StoredFileNumber::Outcome::HeldByAnother)
        // Meant for the user, who typed the number.
        throw DbError(QStringLiteral("The file number %1 is assigned to %2, %3 %4.")
                          .arg(stored.FileNum, stored.holder.LastName, stored.holder.FirstName,
                               stored.holder.MiddleName));
    return RecordSet();
}

} // namespace

void registerFileNumberProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("Radiology..Sp_RadioFileNoSetup"), {1, 2}, Sp_RadioFileNoSetup);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_FileNumUpdate"), {6}, spRadio_FileNumUpdate);
}

} // namespace ris::db
