#include "shell/frmmain.h"

#include "core/clock.h"
#include "core/clsfunction.h"
#include "core/rights.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/usersetup.h"
#include "platform/spelling/spellingengine.h"
#include "platform/usercomponent/usercomponent.h"

#include <QLabel>
#include <QLocale>

namespace ris {

namespace {
const QString RegistryApp = QStringLiteral("VORIVARIDIRAVAD");
}

void frmMain::UserSetup()
{
    Session &s = session();
    s.CurrentEmployeeID = s.CurrentUser->employeecode();

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    lblDate->setText(QStringLiteral(" Today is ") +
                     english.toString(Clock::today(), QStringLiteral("dddd, dd MMMM yyyy")));
    if (GetSetting(RegistryApp, QStringLiteral("MAINFORM"), QStringLiteral("SHOWSERVERNAME"),
                   QStringLiteral("0")) == QLatin1String("1"))
        lblServer->setText(s.SiteCode + QStringLiteral("-") + s.CurrentUser->ServerName());

    // One log-in row per log-in: the start-up's second run finds the row already open.
    if (s.LogSequence <= 0) {
        const QVariant sequence = Get_Sequence();
        OpenLoginSession(sequence.isNull() ? QString() : sequence.toString(),
                         english.toString(Clock::now(), QStringLiteral("M/d/yyyy h:mm:ss AP")));
    }

    LoadStationAccess();
    ApplyUserRights();

    ClearDoctorUser();
    QString self;
    LoadDoctorUser(self);

    lblUser->setText(s.CurrentUser->Initial() +
                     (s.UserDoctorID.isEmpty() ? QString() : QStringLiteral(" - DOCTOR")));

    s.AutoLoadPendingRequests =
        settingBool(GetSetting(RegistryApp, QStringLiteral("PENDINGNURSEREQUEST"),
                               QStringLiteral("AUTOLOADPENDINGREQUEST"), QStringLiteral("0")));
    s.AutoClosePacs = GetSetting(RegistryApp, QStringLiteral("FRMRESULTENTRY"),
                                 QStringLiteral("AUTOCLOSEPACS"), QStringLiteral("0"));
    s.SearchAllDates =
        settingBool(GetSetting(RegistryApp, QStringLiteral("FRMSTATUSPATIENTLIST"),
                               QStringLiteral("SEARCHALLDATE"), QStringLiteral("1")));

    // The word lists take a tenth of a second to load: they load now, off the window thread,
    // so that no spell check of this log-in waits for them.
    if (s.RisSpellCheck)
        SpellingEngine::preload();
}

} // namespace ris
