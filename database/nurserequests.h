#pragma once

// The wards' requests waiting for the department (station.tbNurseCommunicationFile and the
// log book beside it): the positions of the pending list, the reason of a line, and the two
// marks the list writes without turning a request into an entry.

#include <QString>

namespace ris::db {

class Connection;

// The fields of RADIOLOGY..spRadio_NurseRequest_AllSecs by position, as the pending list binds
// them behind its blank row-header column 0. The procedure and the list read them from here.
namespace nurselist {
enum Column {
    HospNum = 1,
    IdNum = 2, // ends in a digit for an admission
    LastName = 3,
    FirstName = 4,
    MiddleName = 5,
    ItemID = 6, // "00": a credit-memo line
    Description = 7,
    RevenueID = 8,
    RequestDate = 9,
    HouseStreet = 10,
    Barangay = 11,
    Town = 12, // the town, else the province
    Sex = 13,
    CivilStatus = 14, // the entry windows' codes "0" to "5"; any other stored value as it is
    BirthDate = 15,
    Age = 16,
    AdmDate = 17,
    RoomID = 18,
    DoctorID = 19, // the requesting doctor the ward named
    DoctorName = 20,
    Province = 21,
    Remarks = 22,
    AttendingDoctor = 23,
    RequestNum = 24, // begins with the RevenueID of the request's section
    RequestingNurse = 25,
    PatientType = 26,
    PatientClass = 27,
    StationID = 28,
    Portable = 29,
    Stat = 30,
    Reason = 31,
    AccessionNum = 32,
    ERNum = 33,
    RecordStatus = 34, // "P" once the request form was printed
    Count = 34,
};
} // namespace nurselist

// The item code of a credit-memo line.
inline constexpr QLatin1String CreditMemoItem("00");

// The reason the ward gave for the item of the admission or visit in the section, as stored
// (backticks for apostrophes, NULL as ""); "" when the ward has no such line.
QString nurseRequestReason(Connection &c, const QString &revenueId, const QString &idNum,
                           const QString &itemId);

// The department refuses a waiting line (IDNum, RequestNum, ItemID): the communication file
// becomes 'R' with who refused it (Revoke_UserID), and the log book's line 'R' with the same
// employee (ProcessBy), both or neither. A line no longer waiting (accepted or revoked
// meanwhile, or not there) throws DbError and nothing changes.
void markNurseRevoked(Connection &c, const QString &idNum, const QString &requestNum,
                      const QString &itemId, const QString &employeeId);

// The request form of the request was printed: every waiting line of the request number
// becomes 'P' (a line already accepted or revoked keeps its letter). Throws DbError when no
// line carries the number.
void markNursePrinted(Connection &c, const QString &requestNum);

} // namespace ris::db
