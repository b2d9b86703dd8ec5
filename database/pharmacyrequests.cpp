/*
 * Lays out a log-book line as the value list of its procedure, and reads the registration status
 * and account flags of the patient it is for. Both look-ups trim the number and give nothing when
 * there is no row, which callers must tell apart from a row with unset values.
 */
#include "database/pharmacyrequests.h"

#include "database/connection.h"

namespace ris::db {

// The position is all that identifies a value, so nothing may be left out, even when empty. The
// order is not quite that of the fields: Generic comes 18th, after the fixed "N".
QStringList NurseLogBookLine::toValues() const
{
    return {HospNum,
            IdNum,
            PatientType,
            ItemID,
            Amount,
            Quantity,
            Frequency,
            Department,
            RequestDate,
            Department,
            DoctorID,
            QString(),
            RequestBy,
            Remarks,
            Description,
            RevenueID,
            QStringLiteral("N"),
            Generic,
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0")};
}

std::optional<QString> outpatientRegistrationStatus(Connection &c, const QString &idNum)
{
    RecordSet rs =
        c.query(QStringLiteral("SELECT OPDStatus FROM patient_data.tbOutPatient WHERE IDNum = ?"),
                {idNum.trimmed()});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("OPDStatus"));
}

std::optional<AccountFlags> accountFlags(Connection &c, const QString &idNum)
{
    RecordSet rs =
        c.query(QStringLiteral("SELECT AskCashbasis, OkeyPH FROM patient_data.tbPatient2 "
                               "WHERE IDNum = ?"),
                {idNum.trimmed()});
    if (rs.eof())
        return std::nullopt;
    AccountFlags flags;
    const Field cash = rs.field(QStringLiteral("AskCashbasis"));
    const Field pharmacy = rs.field(QStringLiteral("OkeyPH"));
    // A NULL leaves the struct's default standing. The defaults differ, 0 for AskCashbasis and 1
    // for OkeyPH, so reading NULL as 0 would be wrong for the pharmacy flag.
    if (!cash.isNull())
        flags.AskCashbasis = cash.toInt();
    if (!pharmacy.isNull())
        flags.OkeyPH = pharmacy.toInt();
    return flags;
}

} // namespace ris::db
