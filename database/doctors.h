#pragma once

#include <QString>
#include <optional>

namespace ris::db {

class Connection;

// The doctor record of a user (build_file.tbCoDoctor by userid), with the display names.
struct DoctorUser {
    QString DoctorID;
    QString DoctorName;
    QString EmployeeID;
    QString EmployeeName;
    bool isRadiologist = false;
};

// A doctor's name as a signature line prints it: followed by ", M.D." unless the name carries
// that title already ("MD" or "M.D." after its first comma, as the doctor file's titles come:
// "CRUZ, JOSE LIM, MD, FPCR").
QString signedDoctorName(const QString &name);

// The user's doctor record, the lowest DoctorID when several name the user; nothing when none.
std::optional<DoctorUser> doctorOfUser(Connection &c, const QString &userId);

// The radiologist record of a logged-in employee (tbCoDoctor.userid, radiologist 'Y', joined to
// the employee's tbPasswordMain row), the lowest DoctorID when several; nothing when none.
struct RadiologistOfUser {
    QString DoctorID;
    QString LastName;
    QString FirstName;
};
std::optional<RadiologistOfUser> radiologistOfUser(Connection &c, const QString &employeeId);

// The tags of one doctor (build_file.tbCoDoctor by DoctorID as given): the log-in ID (userid,
// null as empty) and whether radiologist and Resident are 'Y'; nothing when no doctor has the
// code.
struct DoctorTags {
    QString UserID;
    bool Radiologist = false;
    bool Resident = false;
};
std::optional<DoctorTags> doctorTags(Connection &c, const QString &doctorId);

// Writes radiologist, userid and Resident ('Y' or 'N' for the flags) of the doctor whose
// DoctorID is `doctorId` as given; the number of rows changed (0 when no doctor has the code).
int saveDoctorTags(Connection &c, const QString &doctorId, bool radiologist, const QString &userId,
                   bool resident);

// The default radiologist of a section (radiology.tbRadDefaultRadiologist by RevenueID), the
// texts as stored (null as empty).
struct DefaultRadiologist {
    QString Code;
    QString LastName;
    QString FirstName;
    QString MiddleName;
};
std::optional<DefaultRadiologist> defaultRadiologist(Connection &c, const QString &revenueId);
// Stores the section's default radiologist, the texts as given; a section without a row gets
// one.
void saveDefaultRadiologist(Connection &c, const QString &revenueId, const DefaultRadiologist &d);

} // namespace ris::db
