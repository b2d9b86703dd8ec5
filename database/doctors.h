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

} // namespace ris::db
