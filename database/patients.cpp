/*
 * Reads the seven billing flags for a patient number and picks the one that applies to a section.
 * patientBillingFlags fills the struct with one query, and ofSection then answers from it without
 * the database.
 */
#include "database/patients.h"

#include "database/connection.h"

namespace ris::db {

// The form code must match exactly, case included. No value is different from a flag of 0, so test
// for a value before using it.
std::optional<int> PatientBillingFlags::ofSection(const QString &sectionForm) const
{
    const std::pair<const char *, int> flags[] = {
        {"XRAY", OkeyXRay},   {"CTSCAN", OkeyCT},  {"ULTRA", OkeyUltra}, {"MRI", OkeyMRI},
        {"MAMMO", OkeyMammo}, {"OBULTRA", OkeyOB}, {"NUCLEAR", OkeyNu}};
    for (const auto &[form, flag] : flags)
        if (sectionForm == QLatin1String(form))
            return flag;
    return std::nullopt;
}

std::optional<PatientBillingFlags> patientBillingFlags(Connection &c, const QString &idNum)
{
    // The admission's flags come before the visit's, as one list; the first row counts.
    const RecordSet rs = c.query(
        QStringLiteral(
            "SELECT OkeyXRay, OkeyCT, OkeyUltra, OkeyMRI, COALESCE(OkeyMM, 0) AS OkeyMammo, "
            "OkeyOB, OkeyNU AS OkeyNu, 0 AS Listed FROM patient_data.tbPatient2 WHERE IDNum = ? "
            "UNION ALL SELECT 1, 1, 1, 1, 1, 1, 1, 1 FROM patient_data.tbOutPatient "
            "WHERE IDNum = ? ORDER BY Listed LIMIT 1"),
        {idNum, idNum});
    if (rs.eof())
        return std::nullopt;
    auto flag = [&rs](const char *name) { return rs.field(QString::fromLatin1(name)).toInt(); };
    // The values fill the struct by position and are all int, so the compiler would not notice a
    // swap; keep the order of the struct's fields.
    return PatientBillingFlags{flag("OkeyXRay"), flag("OkeyCT"),    flag("OkeyUltra"),
                               flag("OkeyMRI"),  flag("OkeyMammo"), flag("OkeyOB"),
                               flag("OkeyNu")};
}

} // namespace ris::db
