/*
 * Two look-ups of one value that can be chained, from a visit number to its hospital number and
 * from that to the patient's class.
 */
#include "database/patientdiscounts.h"

#include "database/connection.h"

namespace ris::db {

std::optional<QString> visitHospNum(Connection &c, const QString &idNum, bool admission)
{
    // A table name cannot be bound as a parameter, hence two whole statements. The flag must fit
    // the kind of number, as the other table is not tried.
    const RecordSet rs = c.query(
        admission ? QStringLiteral("SELECT HospNum FROM patient_data.tbPatient WHERE IDNum = ?")
                  : QStringLiteral("SELECT HospNum FROM patient_data.tbOutPatient WHERE IDNum = ?"),
        {idNum});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("HospNum"));
}

std::optional<QString> mssClassification(Connection &c, const QString &hospNum)
{
    const RecordSet rs = c.query(
        QStringLiteral("SELECT MSSClassification FROM patient_data.tbMaster WHERE HospNum = ?"),
        {hospNum});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("MSSClassification"));
}

} // namespace ris::db
