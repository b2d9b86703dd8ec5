/*
 * Checks and replaces the shared hospital password. Both functions work on the row with the lowest
 * HospitalInfoID, so what one stores the other reads.
 */
#include "database/hospitalpassword.h"

#include "database/connection.h"
#include "database/passwordhash.h"

namespace ris::db {

namespace {

const QString FirstRow =
    QStringLiteral("(SELECT MIN(HospitalInfoID) FROM patient_data.tbHospitalInfo)");

} // namespace

bool checkHospitalPassword(Connection &c, const QString &typed)
{
    const QString &dummy = dummyPasswordHash();
    const RecordSet rs =
        c.query(QStringLiteral("SELECT OPDPassword FROM patient_data.tbHospitalInfo "
                               "ORDER BY HospitalInfoID LIMIT 1"));
    const QString stored = rs.eof() ? QString() : rs.text(QStringLiteral("OPDPassword"));
    const bool usable = !stored.isEmpty() && !typed.isEmpty();
    // The verification runs even without a usable hash, and its result counts only together with
    // usable, because the typed text is then compared with the dummy.
    const bool verified = verifyPassword(usable ? stored : dummy, typed);
    return usable && verified;
}

bool setHospitalPassword(Connection &c, const QString &password)
{
    // A null QVariant stores NULL, which checkHospitalPassword() reads as no password set.
    const QVariant hash = password.isEmpty() ? QVariant() : QVariant(hashPassword(password));
    return c.execute(QStringLiteral("UPDATE patient_data.tbHospitalInfo SET OPDPassword = ? "
                                    "WHERE HospitalInfoID = ") +
                         FirstRow,
                     {hash}) > 0;
}

} // namespace ris::db
