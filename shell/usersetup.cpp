/*
 * Prepares the session and main window for the user who has signed in. UserSetup() drives the
 * sequence: employee code, header labels, log-in row, station access, user rights, doctor identity
 * and finally the workstation's own settings. The other functions each fill one part of the shared
 * session, and the doctor lookup has to precede the user label, which shows its outcome.
 */
#include "shell/usersetup.h"

#include "core/clock.h"
#include "core/clsfunction.h"
#include "core/rights.h"
#include "core/session.h"
#include "core/settings.h"
#include "database/connection.h"
#include "database/functions.h"
#include "platform/usercomponent/usercomponent.h"
#include "shell/frmmain.h"

#include <QLabel>
#include <QLocale>

namespace ris {

namespace {
const QString RegistryApp = QStringLiteral("VORIVARIDIRAVAD");
}

// Gives the next log-in number: 58 when the highest stored is 57. MAX over an empty table still
// returns one row holding NULL, hence the null check besides eof(); the caller gets a null
// QVariant then.
QVariant Get_Sequence()
{
    const db::RecordSet rs = session().connection().query(QStringLiteral(
        "SELECT MAX(LogSequence) + 1 AS LogSequence FROM radiology.tbRadiology_UserLogin"));
    if (rs.eof() || rs.field(QStringLiteral("LogSequence")).isNull())
        return QVariant();
    return rs.field(QStringLiteral("LogSequence")).toLongLong();
}

void LoadStationAccess()
{
    Session &s = session();
    const db::RecordSet rs = s.connection().call(QStringLiteral("Radiology..Sp_RadioAccess"),
                                                 {QStringLiteral("2"), s.WindowsUserName});
    if (rs.eof()) {
        // A station user without an access row gets all three permissions. Once a row exists, only
        // the exact text "1" grants one, so a blank or NULL column denies it.
        s.StationResultEntry = s.StationCharging = s.StationPrevResults = true;
        return;
    }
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

// A blank userId is replaced by the signed-in user's code, and the caller's variable changes with
// it.
void LoadDoctorUser(QString &userId)
{
    Session &s = session();
    if (userId.trimmed().isEmpty())
        userId = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    // The two-argument arg() fills both places in one pass, so a percent sign in the first
    // expression is not taken for a placeholder. The user code is bound separately as a parameter.
    const QString sql =
        QStringLiteral(
            "SELECT d.DoctorID, %1 AS DoctorName, d.userid AS EmployeeID, %2 AS EmployeeName, "
            "CASE WHEN COALESCE(d.radiologist, '') = 'Y' THEN 1 ELSE 0 END AS isRadiologist "
            "FROM build_file.tbCoDoctor d WHERE d.userid = ? ORDER BY d.DoctorID LIMIT 1")
            .arg(db::fn_GetDoctorsName(QStringLiteral("d.DoctorID")),
                 db::fn_GetEmployeeName(QStringLiteral("d.userid")));
    s.SqlText = sql;
    const db::RecordSet rs = s.connection().query(sql, {userId});
    // LIMIT 1 leaves zero or one row. With none, the doctor fields are not touched, so
    // ClearDoctorUser() must run first to remove a former user's values.
    if (rs.recordCount() != 1)
        return;
    s.UserDoctorID = rs.text(QStringLiteral("DoctorID"));
    s.UserDoctorName = rs.text(QStringLiteral("DoctorName"));
    s.UserDoctorEmployeeID = rs.text(QStringLiteral("EmployeeID"));
    s.UserIsRadiologist = rs.field(QStringLiteral("isRadiologist")).toBool();
}

void frmMain::UserSetup()
{
    Session &s = session();
    // CurrentUser must already be set; it is dereferenced here without a check.
    s.CurrentEmployeeID = s.CurrentUser->employeecode();

    // A fixed US English locale keeps the date label and the log-in time text the same whatever
    // the workstation's language.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    lblDate->setText(QStringLiteral(" Today is ") +
                     english.toString(Clock::today(), QStringLiteral("dddd, dd MMMM yyyy")));
    if (GetSetting(RegistryApp, QStringLiteral("MAINFORM"), QStringLiteral("SHOWSERVERNAME"),
                   QStringLiteral("0")) == QLatin1String("1"))
        lblServer->setText(s.SiteCode + QStringLiteral("-") + s.CurrentUser->ServerName());

    // One log-in row per log-in: the start-up's second run finds the row already open.
    if (s.LogSequence <= 0) {
        // A null sequence, as for the very first log-in, is passed on as empty text rather than a
        // number.
        const QVariant sequence = Get_Sequence();
        OpenLoginSession(sequence.isNull() ? QString() : sequence.toString(),
                         english.toString(Clock::now(), QStringLiteral("M/d/yyyy h:mm:ss AP")));
    }

    LoadStationAccess();
    ApplyUserRights();

    ClearDoctorUser();
    // Starts empty on purpose, so the lookup falls back to the signed-in user's employee code.
    QString self;
    LoadDoctorUser(self);

    lblUser->setText(s.CurrentUser->Initial() +
                     (s.UserDoctorID.isEmpty() ? QString() : QStringLiteral(" - DOCTOR")));

    // Without a stored setting, pending requests do not load by themselves and the patient list
    // searches all dates. AutoClosePacs stays text, while the other two are converted to bool.
    s.AutoLoadPendingRequests =
        settingBool(GetSetting(RegistryApp, QStringLiteral("PENDINGNURSEREQUEST"),
                               QStringLiteral("AUTOLOADPENDINGREQUEST"), QStringLiteral("0")));
    s.AutoClosePacs = GetSetting(RegistryApp, QStringLiteral("FRMRESULTENTRY"),
                                 QStringLiteral("AUTOCLOSEPACS"), QStringLiteral("0"));
    s.SearchAllDates =
        settingBool(GetSetting(RegistryApp, QStringLiteral("FRMSTATUSPATIENTLIST"),
                               QStringLiteral("SEARCHALLDATE"), QStringLiteral("1")));
}

} // namespace ris
