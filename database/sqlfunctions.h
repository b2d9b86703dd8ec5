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

// The visits this client reads, out-patient and in-patient alike: IDNum, HospNum, AccountNum,
// ERPatient.
QString visits();

} // namespace ris::db::sql
