/*
 * Fills the session with what depends on the workstation and the logged-in user: the station's
 * access flags and the user's doctor record. Each loader reads the database and writes straight
 * into the shared session. LoadDoctorUser does not clear old values first, so ClearDoctorUser must
 * run before it when a previous user's doctor must not remain.
 */
#include "core/usersetup.h"

#include "core/session.h"
#include "database/connection.h"
#include "database/doctors.h"
#include "database/functions.h"
#include "database/userlog.h"
#include "platform/usercomponent/usercomponent.h"

namespace ris {

QVariant Get_Sequence()
{
    const std::optional<qint64> next = db::nextLogSequence(session().connection());
    return next ? QVariant(*next) : QVariant();
}

void LoadStationAccess()
{
    Session &s = session();
    const db::RecordSet rs = s.connection().call(QStringLiteral("Radiology..Sp_RadioAccess"),
                                                 {QStringLiteral("2"), s.WindowsUserName});
    if (rs.eof()) {
        s.StationResultEntry = s.StationCharging = s.StationPrevResults = true;
        return;
    }
    // Once a row exists, only the exact text "1" grants access; "0" and NULL both refuse it.
    s.StationResultEntry = rs.text(QStringLiteral("ResultEntry")) == QLatin1String("1");
    s.StationCharging = rs.text(QStringLiteral("Charging")) == QLatin1String("1");
    s.StationPrevResults = rs.text(QStringLiteral("PrevResults")) == QLatin1String("1");
}

void ClearDoctorUser()
{
    Session &s = session();
    s.UserDoctorID.clear();
    s.UserDoctorName.clear();
    s.UserDoctorEmployeeID.clear();
}

void LoadDoctorUser(QString &userId)
{
    Session &s = session();
    // Trimming serves only this test; an id with spaces around it goes to the lookup unchanged.
    if (userId.trimmed().isEmpty())
        userId = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    const std::optional<db::DoctorUser> doctor = db::doctorOfUser(s.connection(), userId);
    if (!doctor)
        return;
    s.UserDoctorID = doctor->DoctorID;
    s.UserDoctorName = doctor->DoctorName;
    s.UserDoctorEmployeeID = doctor->EmployeeID;
    s.UserIsRadiologist = doctor->isRadiologist;
}

} // namespace ris
