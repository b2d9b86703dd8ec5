#include "database/connection.h"
#include "database/passwordhash.h"
#include "database/procedures.h"
#include "database/verifycipher.h"

namespace ris::db {

namespace {

// Whether a code list ("|2|3") holds `code`; the first piece, before the leading bar, is empty.
bool listHolds(const QString &list, const QString &code)
{
    const QStringList pieces = list.split(QLatin1Char('|'));
    for (qsizetype i = 1; i < pieces.size(); ++i)
        if (!pieces.at(i).isEmpty() && pieces.at(i) == code)
            return true;
    return false;
}

// Values: section (RevenueID), employee code, the password enciphered with the installation's
// cipher. One row with VerifyName when the deciphered password is the employee's verification
// password and the section's group type is among the employee's verification rights, with an
// active grant of program rights; no row otherwise. Every refusal costs one hash verification,
// so the time taken tells nothing about which part failed.
RecordSet spRadio_CheckIfCanVerify(Connection &c, const ProcArgs &a)
{
    const QString &dummy = dummyPasswordHash();
    const QString revenueId = a[1].trimmed();
    const QString employee = a[2].trimmed();
    const std::optional<QString> password = decipherText(installationCipher().key, a[3]);

    const RecordSet rs = c.query(
        QStringLiteral(
            "SELECT TRIM(p.LastName || ', ' || p.FirstName || ' ' || p.MiddleName) AS VerifyName, "
            "p.VerifyCipher, v.Access, "
            "(SELECT r.Gtype FROM radiology.tbRadiologyRevenues r WHERE r.RevenueID = ?) AS Gtype, "
            "(SELECT COUNT(*) FROM radiology.tbRadioUserRights g "
            " WHERE UPPER(g.EmployeeID) = UPPER(p.EmployeeID) AND g.isActive = '1') AS Grants "
            "FROM password.tbPasswordMain p "
            "LEFT JOIN radiology.tbVerifyRights v ON UPPER(v.EmployeeId) = UPPER(p.EmployeeID) "
            "WHERE UPPER(p.EmployeeID) = UPPER(?) AND p.IsActive = '1'"),
        {revenueId, employee});

    const bool found = !rs.eof() && !employee.isEmpty();
    const QString hash = found ? rs.text(QStringLiteral("VerifyCipher")) : QString();
    const bool allowed =
        found && !hash.isEmpty() && password.has_value() &&
        !rs.field(QStringLiteral("Gtype")).isNull() &&
        rs.field(QStringLiteral("Grants")).toInt() > 0 &&
        listHolds(rs.text(QStringLiteral("Access")), rs.text(QStringLiteral("Gtype")));
    const bool verified = verifyPassword(allowed ? hash : dummy, password.value_or(QString()));
    if (!allowed || !verified)
        return RecordSet::fromRows({QStringLiteral("VerifyName")}, {});
    return RecordSet::fromRows({QStringLiteral("VerifyName")},
                               {{rs.text(QStringLiteral("VerifyName"))}});
}

} // namespace

void registerVerificationProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_CheckIfCanVerify"), {3},
                 spRadio_CheckIfCanVerify);
}

} // namespace ris::db
