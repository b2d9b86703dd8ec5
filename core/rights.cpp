/*
 * Rebuilds the session's rights from the database and has the windows adjust their controls to
 * match. Everything is switched off before the grant is read, so a read that throws leaves the
 * rights cleared. The flags and RightsGranted are both filled before the second notification.
 */
#include "core/rights.h"

#include "core/rightstable.h"
#include "core/session.h"
#include "database/connection.h"
#include "platform/usercomponent/usercomponent.h"

#include <algorithm>

namespace ris {

void DisableAllRights()
{
    Session &s = session();
    s.clearRights();
    notifyRightsChanged();
}

void ApplyUserRights()
{
    Session &s = session();
    const QString employee = s.CurrentUser ? s.CurrentUser->employeecode().trimmed() : QString();
    DisableAllRights();
    // Each session reads its own employee's grant; nothing is shared between workstations.
    const db::RecordSet rs =
        s.connection().call(QStringLiteral("RADIOLOGY..spRadio_GetSavedUserRights"), {employee});
    std::vector<int> granted;
    for (db::RecordSet it = rs; !it.eof(); it.moveNext())
        if (const int right = rightNumber(it.text(QStringLiteral("RightsID"))))
            granted.push_back(right);
    for (const RightFlag &f : rightFlags())
        if (std::ranges::find(granted, f.right) != granted.end())
            s.*f.flag = true;
    // Moved only after the flag loop has searched it; applyRights reads this list once the windows
    // are notified.
    s.RightsGranted = std::move(granted);
    notifyRightsChanged();
}

bool HoldsRight(int right)
{
    return std::ranges::find(session().RightsGranted, right) != session().RightsGranted.end();
}

} // namespace ris
