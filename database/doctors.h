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

} // namespace ris::db
