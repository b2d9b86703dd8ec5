#pragma once

#include <QString>

namespace ris::db {

// The database's scalar functions (Radiology.dbo.fn_...), written out as SQL expressions so
// that one statement runs on both engines. `arg` is the function's argument as SQL: a column,
// or "?" for a bound value; each expression uses it exactly once, so a "?" takes one bind.
// Their own table aliases begin with "fn", so they never hide a column of the caller's query.

// Display name of a doctor ("LASTNAME, FIRSTNAME MIDDLENAME"); NULL for an unknown doctor.
QString fn_GetDoctorsName(const QString &arg);
// Display name of an employee; NULL for an unknown employee.
QString fn_GetEmployeeName(const QString &arg);
// Letter of the special HMO rate the visit's account is priced by; NULL when it has none.
QString fn_Radio_CheckIfSpecialHMO(const QString &arg);
// Class of the visit's company account ("P" for a company account); NULL when it has none.
QString fn_RadIsHMObyClass(const QString &arg);
// '1' for a visit through the emergency room, '0' for any other visit and for an unknown one.
QString fn_CheckIfERPatient(const QString &arg);

// The visits this client reads, out-patient and in-patient alike: IDNum, HospNum, AccountNum,
// ERPatient.
QString visitsSql();

} // namespace ris::db
