#pragma once

#include <QString>
#include <QVariant>

namespace ris {

// The user set-up's helpers; the set-up itself is frmMain::UserSetup.

// The next log-in sequence as the client once computed it (NULL on an empty table). The
// database assigns the real number itself; this is only passed along.
QVariant Get_Sequence();

// The workstation's access flags; a workstation without an access row may do everything.
void LoadStationAccess();

// The doctor record of `userId` (the logged-in user when empty or blank, which is written back
// into the caller's variable). Without exactly one record the doctor values stay as they were.
void LoadDoctorUser(QString &userId);
void ClearDoctorUser();

} // namespace ris
