#include "database/functions.h"

namespace ris::db {

QString visitsSql()
{
    return QStringLiteral(
        "(SELECT IDNum, HospNum, AccountNum, ERPatient FROM patient_data.tbOutPatient "
        "UNION ALL SELECT IDNum, HospNum, AccountNum, ERPatient FROM patient_data.tbPatient)");
}

QString fn_GetDoctorsName(const QString &arg)
{
    return QStringLiteral(
               "(SELECT TRIM(fnd.LastName || ', ' || fnd.FirstName || ' ' || fnd.MiddleName) "
               "FROM build_file.tbCoDoctor fnd WHERE fnd.DoctorID = %1)")
        .arg(arg);
}

QString fn_GetEmployeeName(const QString &arg)
{
    return QStringLiteral(
               "(SELECT TRIM(fne.LastName || ', ' || fne.FirstName || ' ' || fne.MiddleName) "
               "FROM password.tbPasswordMain fne WHERE fne.EmployeeID = %1)")
        .arg(arg);
}

static QString companyColumn(const QString &column, const QString &arg)
{
    return QStringLiteral(
               "(SELECT fnc.%1 FROM build_file.tbCoCompany fnc WHERE fnc.AccountNum = "
               "(SELECT fnv.AccountNum FROM %2 fnv WHERE fnv.IDNum = %3 LIMIT 1) LIMIT 1)")
        .arg(column, visitsSql(), arg);
}

QString fn_Radio_CheckIfSpecialHMO(const QString &arg)
{
    return companyColumn(QStringLiteral("SpecialHMO"), arg);
}

QString fn_RadIsHMObyClass(const QString &arg)
{
    return companyColumn(QStringLiteral("Class"), arg);
}

QString fn_CheckIfERPatient(const QString &arg)
{
    return QStringLiteral(
               "COALESCE((SELECT fnv.ERPatient FROM %1 fnv WHERE fnv.IDNum = %2 LIMIT 1), '0')")
        .arg(visitsSql(), arg);
}

} // namespace ris::db
