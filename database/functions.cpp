/*
 * Builds scalar lookups as SQL text and runs them. The functions in the sql namespace return
 * parenthesised subqueries over the expression they are given, so that a longer statement can
 * splice them in for a column, while the Connection versions below pass "?" and bind one value to
 * it. Visits are looked up among out-patients and in-patients together, through visits().
 * labComputeAge() works without the database.
 */
#include "database/functions.h"

#include "database/connection.h"
#include "database/patientfields.h"
#include "database/sqlfunctions.h"

namespace ris::db {

namespace sql {

QString visits()
{
    return QStringLiteral(
        "(SELECT IDNum, HospNum, AccountNum, ERPatient FROM patient_data.tbOutPatient "
        "UNION ALL SELECT IDNum, HospNum, AccountNum, ERPatient FROM patient_data.tbPatient)");
}

QString patientBirthDate(const QString &hospNum, const QString &lineCopy)
{
    // The hospital number stands twice in the text, so a "?" passed for it needs its value bound
    // twice. The master record wins over the cash patient, and lineCopy serves only when both give
    // NULL.
    return QStringLiteral(
               "COALESCE((SELECT fnm.BirthDate FROM patient_data.tbMaster fnm WHERE fnm.HospNum "
               "= %1), (SELECT fnw.BirthDate FROM patient_data.tbCashPatient fnw WHERE "
               "fnw.Hospnum = %1), %2)")
        .arg(hospNum, lineCopy);
}

QString doctorsName(const QString &arg)
{
    // One NULL part makes the whole name NULL, since || passes NULL on; an empty middle name only
    // leaves a trailing blank, which TRIM removes.
    return QStringLiteral(
               "(SELECT TRIM(fnd.LastName || ', ' || fnd.FirstName || ' ' || fnd.MiddleName) "
               "FROM build_file.tbCoDoctor fnd WHERE fnd.DoctorID = %1)")
        .arg(arg);
}

QString employeeName(const QString &arg)
{
    return QStringLiteral(
               "(SELECT TRIM(fne.LastName || ', ' || fne.FirstName || ' ' || fne.MiddleName) "
               "FROM password.tbPasswordMain fne WHERE fne.EmployeeID = %1)")
        .arg(arg);
}

static QString companyColumn(const QString &column, const QString &arg)
{
    // The column name goes into the statement as text, so callers pass fixed names only. LIMIT 1
    // keeps each subquery to a single value.
    return QStringLiteral(
               "(SELECT fnc.%1 FROM build_file.tbCoCompany fnc WHERE fnc.AccountNum = "
               "(SELECT fnv.AccountNum FROM %2 fnv WHERE fnv.IDNum = %3 LIMIT 1) LIMIT 1)")
        .arg(column, visits(), arg);
}

QString specialHmo(const QString &arg)
{
    return companyColumn(QStringLiteral("SpecialHMO"), arg);
}

QString hmoClass(const QString &arg)
{
    return companyColumn(QStringLiteral("Class"), arg);
}

QString erPatientFlag(const QString &arg)
{
    // The fallback covers a visit that is not found and one whose flag is NULL.
    return QStringLiteral(
               "COALESCE((SELECT fnv.ERPatient FROM %1 fnv WHERE fnv.IDNum = %2 LIMIT 1), '0')")
        .arg(visits(), arg);
}

QString labCanCancelBilled(const QString &arg)
{
    return QStringLiteral("(SELECT 'Y' FROM billing.tbBillCancelRelease fnr WHERE fnr.IDNum = %1)")
        .arg(arg);
}

} // namespace sql

namespace {

QString valueOf(Connection &c, const QString &expression, const QString &arg)
{
    // Without a FROM the SELECT yields one row even when the lookup finds nothing; the value is
    // then NULL. The expression must hold exactly one "?".
    const RecordSet rs =
        c.query(QStringLiteral("SELECT ") + expression + QStringLiteral(" AS v"), {arg});
    return rs.eof() ? QString() : rs.text(QStringLiteral("v"));
}

} // namespace

QString doctorsName(Connection &c, const QString &doctorId)
{
    return valueOf(c, sql::doctorsName(QStringLiteral("?")), doctorId);
}

QString employeeName(Connection &c, const QString &employeeId)
{
    return valueOf(c, sql::employeeName(QStringLiteral("?")), employeeId);
}

QString specialHmo(Connection &c, const QString &idNum)
{
    return valueOf(c, sql::specialHmo(QStringLiteral("?")), idNum);
}

QString hmoClass(Connection &c, const QString &idNum)
{
    return valueOf(c, sql::hmoClass(QStringLiteral("?")), idNum);
}

QString erPatientFlag(Connection &c, const QString &idNum)
{
    return valueOf(c, sql::erPatientFlag(QStringLiteral("?")), idNum);
}

QString labCanCancelBilled(Connection &c, const QString &idNum)
{
    const RecordSet rs =
        c.query(QStringLiteral("SELECT COALESCE(") + sql::labCanCancelBilled(QStringLiteral("?")) +
                    QStringLiteral(", '') AS CancelBilled"),
                {idNum});
    return rs.eof() ? QString() : rs.text(QStringLiteral("CancelBilled"));
}

QString labComputeAge(const QDate &birth, const QDateTime &at)
{
    return at.isValid() ? patientAge(birth, at.date()) : QString();
}

} // namespace ris::db
