#pragma once

#include <QString>

// The scalar functions as SQL expressions, for statements of database/ that use them inside a
// larger query. Nothing outside database/ includes this: callers get values from functions.h.
namespace ris::db::sql {

// `arg` is the function's argument as SQL: a column, or "?" for a bound value; each expression
// uses it exactly once, so a "?" takes one bind. Their own table aliases begin with "fn", so they
// never hide a column of the caller's query.
QString doctorsName(const QString &arg);
QString employeeName(const QString &arg);
QString specialHmo(const QString &arg);
QString hmoClass(const QString &arg);
QString erPatientFlag(const QString &arg);
QString labCanCancelBilled(const QString &arg);

// The patient's birth date for a request line: the patient record's (a walk-in's own record for
// a walk-in), else `lineCopy`, the copy the line took when it was requested. `hospNum` is a
// column (it is used twice); the age every list shows is computed from this date.
QString patientBirthDate(const QString &hospNum, const QString &lineCopy);

// The visits this client reads, out-patient and in-patient alike: IDNum, HospNum, AccountNum,
// ERPatient.
QString visits();

// The letters of radiology.tbRadiologyRequests. `resultStatus` is the Status of a result row
// aliased `result` (joined on the line); `requestSwfin` the swfin of a line aliased `line`.
QString resultStatus(const QString &result);
QString requestSwfin(const QString &line, const QString &result);
// The work list's letter over a row of radiology.tbRadiologyRequests aliased `alias`, for the
// two settings that change it; the same rules as db::workListLetter (database/requestletters.h).
QString workListLetter(const QString &alias, bool resultOngoing, bool procedureTimes);

} // namespace ris::db::sql
