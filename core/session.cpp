/*
 * Owns the program's single Session and controls how it is cleared and how its connection is
 * reached. The session is built from groups of values, which lets a whole group be put back to its
 * defaults in one assignment. reset clears the listed groups, while resetForLogOff clears what
 * belongs to the user and leaves the hospital, program settings and section setup groups alone.
 * connection is the guarded way to the current user's database.
 */
#include "core/session.h"

#include "core/clsfunction.h"
#include "core/sessionguard.h"

#include "database/dberror.h"
#include "platform/characters/character.h"
#include "platform/components/components.h"
#include "platform/reportengine/reportengine.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/usercomponent/usercomponent.h"

namespace ris {

// Defaulted in this file because the includes above make the component classes complete, which
// destroying an owning member requires.
LoginGroup::LoginGroup() = default;
LoginGroup::LoginGroup(LoginGroup &&) noexcept = default;
LoginGroup &LoginGroup::operator=(LoginGroup &&) noexcept = default;
LoginGroup::~LoginGroup() = default;

ReportGroup::ReportGroup() = default;
ReportGroup::ReportGroup(ReportGroup &&) noexcept = default;
ReportGroup &ReportGroup::operator=(ReportGroup &&) noexcept = default;
ReportGroup::~ReportGroup() = default;

ComponentsGroup::ComponentsGroup() = default;
ComponentsGroup::ComponentsGroup(ComponentsGroup &&) noexcept = default;
ComponentsGroup &ComponentsGroup::operator=(ComponentsGroup &&) noexcept = default;
ComponentsGroup::~ComponentsGroup() = default;

Session &session()
{
    static Session s;
    return s;
}

void Session::reset()
{
    // Each cast narrows the assignment to one base, so a group added to Session needs its own line
    // here.
    static_cast<LoginGroup &>(*this) = LoginGroup{};
    static_cast<CurrentSectionGroup &>(*this) = CurrentSectionGroup{};
    static_cast<SectionListsGroup &>(*this) = SectionListsGroup{};
    static_cast<HospitalGroup &>(*this) = HospitalGroup{};
    static_cast<ProgramSettingsGroup &>(*this) = ProgramSettingsGroup{};
    static_cast<SectionSetupGroup &>(*this) = SectionSetupGroup{};
    static_cast<RightsGroup &>(*this) = RightsGroup{};
    static_cast<StationGroup &>(*this) = StationGroup{};
    static_cast<ComponentsGroup &>(*this) = ComponentsGroup{};
    static_cast<ReportGroup &>(*this) = ReportGroup{};
    static_cast<HandOverGroup &>(*this) = HandOverGroup{};
    static_cast<ScratchGroup &>(*this) = ScratchGroup{};
    ForgetHeldOngoingMarks();
}

void Session::resetForLogOff()
{
    clearRights();
    // The ending session's log-in row gets its log-out time before the connection goes.
    CloseLoginSession();
    // The connection is closed while the user object still exists; after the reset below there is
    // nothing left to close it through.
    if (CurrentUser)
        CurrentUser->closeConnection();
    CurrentUser.reset();
    static_cast<CurrentSectionGroup &>(*this) = CurrentSectionGroup{};
    static_cast<SectionListsGroup &>(*this) = SectionListsGroup{};
    static_cast<StationGroup &>(*this) = StationGroup{};
    CurrentEmployeeID.clear();
    clearDoctorIdentity();
}

void Session::clearDoctorIdentity()
{
    UserDoctorID.clear();
    UserDoctorName.clear();
    UserDoctorEmployeeID.clear();
    UserIsRadiologist = false;
}

db::Connection &Session::connection() const
{
    // A window left open by a user who has since been replaced at this workstation acts for
    // nobody: the connection belongs to the user of the moment.
    if (sessionguard::handlerIsStale())
        throw db::DbError(QStringLiteral("This window belongs to a user who has logged off; it "
                                         "can no longer reach the database."));
    // The tests run left to right, so a null user or connection is caught before it is used. The
    // reference returned below is valid only while this user stays logged in and should not be
    // kept.
    if (!CurrentUser || !CurrentUser->SQLConnection() || !CurrentUser->SQLConnection()->isOpen())
        throw db::DbError(QStringLiteral("Operation is not allowed when the object is closed."));
    return *CurrentUser->SQLConnection();
}

} // namespace ris
