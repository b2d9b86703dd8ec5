#pragma once

#include <QLatin1String>

// The status letters the department's tables store, one name per letter, for the procedures
// that write them and the statements and windows that read them. A letter is a bound value
// (`QString(letters::nurse::Revoked)`) or a literal of a statement built in database/.
namespace ris::db::letters {

// radiology.tbRISRequestLine: what a saved line is, and whether an exam line still stands.
namespace line {
inline constexpr QLatin1String Exam("E");
inline constexpr QLatin1String Fee("F");
inline constexpr QLatin1String OtherItem("R"); // another department's item
inline constexpr QLatin1String Active("X");    // LineState of an exam line
inline constexpr QLatin1String Cancelled("C"); // LineState once cancelled; never left
} // namespace line

// The derived Status of radiology.tbRadiologyRequests: the state of the result.
namespace result {
inline constexpr QLatin1String Pending("X"); // no result row
inline constexpr QLatin1String Draft("Y");
inline constexpr QLatin1String Verified("V"); // VerifyByID and VerifyDate set
// tbRISResult.isReleased: "1" printed or mailed with a charge, "2" mailed without one; only "1"
// reads as released.
inline constexpr QLatin1String Released("1");
inline constexpr QLatin1String MailedUncharged("2");
} // namespace result

// The derived swfin of radiology.tbRadiologyRequests; NULL for fee and other-item lines.
namespace swfin {
inline constexpr QLatin1String Pending("X");   // an exam line without a result
inline constexpr QLatin1String Resulted("Y");  // an exam line with a result
inline constexpr QLatin1String Cancelled("C"); // a cancelled line
} // namespace swfin

// The letter of the work list (frmStatusPatientList).
namespace worklist {
inline constexpr QLatin1String Pending("X");
inline constexpr QLatin1String ExamUnderWay("Ex");
inline constexpr QLatin1String Draft("Y");
inline constexpr QLatin1String Verified("V");
inline constexpr QLatin1String Released("Re");
inline constexpr QLatin1String Cancelled("R");
inline constexpr QLatin1String Ongoing("ONGOING");
} // namespace worklist

// The letter of the request status window (frmRequestStatus).
namespace requeststatus {
inline constexpr QLatin1String Processed("X");
inline constexpr QLatin1String Draft("Y");
inline constexpr QLatin1String Verified("V");
inline constexpr QLatin1String NotAnExam("S"); // swfin empty: a fee or other-item line
inline constexpr QLatin1String Cancelled("R");
} // namespace requeststatus

// station.tbNurseCommunicationFile.RecordStatus. Waiting is '' or NULL; the pending list counts
// waiting and printed rows.
namespace nurse {
inline constexpr QLatin1String Waiting("");
inline constexpr QLatin1String Printed("P");
inline constexpr QLatin1String Accepted("A");
inline constexpr QLatin1String Revoked("R"); // with Revoke_UserID
} // namespace nurse

// station.tbNurseLogbook.RecordStatus, the log book's own letters. Waiting is NULL, '' or "X".
namespace logbook {
inline constexpr QLatin1String Waiting("X");
inline constexpr QLatin1String Accepted("A"); // with ProcessBy
inline constexpr QLatin1String Revoked("R");  // with ProcessBy
} // namespace logbook

// billing.tbCashAssessment.RecordStatus.
namespace assessment {
inline constexpr QLatin1String Unpaid("");
inline constexpr QLatin1String Paid("1"); // with ORNumber
inline constexpr QLatin1String Revoked("R");
inline constexpr QLatin1String Cancelled("C");
inline constexpr QLatin1String Expired("X");
} // namespace assessment

// radiology.tbRadioSchedule.Status; only open rows are listed, polled or loaded.
namespace schedule {
inline constexpr QLatin1String Open("");
inline constexpr QLatin1String Processed("X");
inline constexpr QLatin1String Cancelled("C");
} // namespace schedule

// radiology.tbUltraAppointment.Status; only open rows are listed.
namespace appointment {
inline constexpr QLatin1String Open("");
inline constexpr QLatin1String Present("P");
inline constexpr QLatin1String Revoked("R");
} // namespace appointment

} // namespace ris::db::letters
