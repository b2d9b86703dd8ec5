#pragma once

#include <QString>

// The letters the work list and the request status window show for a row of
// radiology.tbRadiologyRequests, from the columns they need. The work list's statement computes
// the same letter in SQL (`sql::workListLetter`); both follow the rules written here.
namespace ris::db {

// The columns of a request row the work-list letter reads.
struct WorkListRow {
    QString status; // Status; empty counts as pending
    QString swfin;  // swfin
    bool verifyDateSet = false;
    QString isReleased;       // isReleased; NULL reads as ''
    QString isResultOngoing;  // isResultOngoing; NULL reads as ''
    bool examStarted = false; // ExamStart set
    bool examEnded = false;   // ExamEnd set
};

// The two program settings that change the work-list letter.
struct WorkListLetterOptions {
    bool resultOngoing = false;  // setting 22 (RisResultOngoing)
    bool procedureTimes = false; // setting 46 (RisProcedureDateTime)
};

// The work list's letter, the first rule that holds:
//   with setting 22, "ONGOING" while a result window holds the request;
//   "R" for a cancelled request, whatever its Status still says;
//   with setting 46, "Ex" for a pending exam started and not ended;
//   "X" while pending; "V" verified and not released (isReleased '' or '2', mailed without a
//   charge); "Re" released ('1'); "Y" a draft without a verify date; anything else "X".
QString workListLetter(const WorkListRow &row, const WorkListLetterOptions &options);

// The request status window's letter from swfin: "X" pending, "Y" or "V" for a resulted exam
// (V once the request's latest result in the section has a verify date), "S" for a line that is
// no exam (swfin NULL or empty), "R" for anything else (cancelled).
QString requestStatusLetter(const QString &swfin, bool latestVerifyDateSet);

// A cash assessment's state as the assessment status window shows it: the transaction date while
// unpaid, the official-receipt number once paid, "REVOKED", "CANCELLED" or "EXPIRED".
QString assessmentShownAs(const QString &recordStatus, const QString &transDate,
                          const QString &orNumber);

} // namespace ris::db
