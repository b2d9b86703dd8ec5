#pragma once

#include <QDateTime>
#include <QString>

namespace ris::db {

class Connection;

// The database's scalar functions (Radiology.dbo.fn_...), each run for one argument and read
// back as a value. NULL reads as the empty text.

// fn_GetDoctorsName: "LASTNAME, FIRSTNAME MIDDLENAME"; empty for an unknown doctor.
QString doctorsName(Connection &c, const QString &doctorId);
// fn_GetEmployeeName: the employee's display name; empty for an unknown employee.
QString employeeName(Connection &c, const QString &employeeId);
// fn_Radio_CheckIfSpecialHMO: letter of the special HMO rate the visit's account is priced by;
// empty when it has none.
QString specialHmo(Connection &c, const QString &idNum);
// fn_RadIsHMObyClass: class of the visit's company account ("P" for a company account); empty
// when it has none.
QString hmoClass(Connection &c, const QString &idNum);
// fn_CheckIfERPatient: the visit's ERPatient text as stored ('1' through the emergency room);
// '0' for an unknown visit.
QString erPatientFlag(Connection &c, const QString &idNum);

// fn_LabCanCancelBilled: "Y" when the billing office has released the billed admission or visit
// for the cancellation of its charges; empty otherwise.
QString labCanCancelBilled(Connection &c, const QString &idNum);

// Laboratory.dbo.fn_LabComputeAge: the age of a patient born on `birth` at `at`, by the one rule
// of patientAge (database/patientfields.h): whole years, or months and days under one ("8M 3D");
// empty without a birth date. Computed here, row by row, so long lists need no call per line.
QString labComputeAge(const QDate &birth, const QDateTime &at);

} // namespace ris::db
