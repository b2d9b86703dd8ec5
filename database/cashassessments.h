#pragma once

// The numbers of cash assessments and walk-in patients, and the nurse-request marks of a
// sending for payment.

#include "database/recordset.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace ris::db {

class Connection;

// The next cash assessment number: `revenueId` followed by the counter of
// billing.tbAssessmentNum in plain digits; a number already used as a refnum of
// billing.tbCashAssessment is passed over (and stays consumed). Advanced and committed in one
// short step of its own, so call it outside the save's transaction: a save that fails leaves a
// gap, never a number issued twice.
QString nextAssessmentNum(Connection &c, const QString &revenueId);

// The next walk-in number: the prefix character of patient_data.tbLastWalkInNum.lastopd and its
// digits + 1; a number already held by patient_data.tbCashPatient is passed over (and stays
// consumed). lastopd and transnum are left at the number issued. One committed step, as above.
// Throws DbError when the counter has no row or no text.
QString nextWalkInNum(Connection &c);

// A ward request line sent for payment: the line (IDNum, RequestNum, ItemID) of both
// station.tbNurseCommunicationFile and station.tbNurseLogbook becomes 'R' under the assessment
// number, with who sent it (Revoke_UserID, ProcessBy).
void markNurseRevoked(Connection &c, const QString &idNum, const QString &requestNum,
                      const QString &itemId, const QString &assessmentNum,
                      const QString &employeeId);

// The assessment status list: the lines of billing.tbCashAssessment whose RevenueID or
// DepartmentID is the section and whose Name begins with `namePattern` (a LIKE prefix in any
// case; the user's "%" and "_" are wildcards), of the server's day `day` only when one is
// given; by name, then date. Twelve fields, the grid's columns 1 to 12: TransNum, Patient Name,
// Code, Description, Assess #, Amount ("0.00"), Status, RevenueID, Trans. Date, IDNum,
// ORNumber and an empty one. Description: a fee line's "DR. " + initial + ". " + last name,
// else the exam's description, else the inventory item's name, else the line's RevenueID.
// Status: the date (mm/dd/yyyy) while unpaid, the O. R. number when paid, "REVOKED",
// "CANCELLED", "EXPIRED".
RecordSet assessmentStatusList(Connection &c, const QString &revenueId, const QString &namePattern,
                               const std::optional<QDate> &day);

// The lines of the list above as the database holds them, of the days `from` to `to` when both
// are given: assessnum, Name, ItemID, RevenueID, refnum, Amount, RecordStatus, TransDate,
// IDNum, ORNumber and Description.
RecordSet assessmentLines(Connection &c, const QString &revenueId, const QString &namePattern,
                          const std::optional<QDate> &from, const std::optional<QDate> &to);

// The status shown for a line's RecordStatus (NULL read as ''), its date and O. R. number.
QString assessmentStatusText(const QString &recordStatus, const QDateTime &transDate,
                             const QString &orNumber);

// True when the assessment has at least one line and every line is unpaid ('' or NULL). Only a
// check before the question: spAssess_Revoke decides again when it writes.
bool assessmentRevocable(Connection &c, const QString &refNum);

// The manual posting's look-up: the first line (in the order written) of the assessment
// `refNum`, exactly as given, whose RevenueID is one of the department's sections. One row or
// none, titled as the posting window shows it: AssessID, HospNum, Patient Name, TransDate
// ("M/d/yyyy h:mm:ss AM") and DepartmentID (the line's RevenueID).
RecordSet backLogAssessment(Connection &c, const QString &refNum);

// A slip left in the per-user print table (radiology.tbDumpPrintSlipDetails) for a reprint.
struct DumpedPrintSlip {
    QString RequestNum;
    QString Idnum;
    QString RevenueID;
};
// The user's slips of an admission or visit, in the order they were left.
std::vector<DumpedPrintSlip> dumpedPrintSlips(Connection &c, const QString &idNum,
                                              const QString &userId);

} // namespace ris::db
