/*
 * Exercises UserSetup and the doctor and workstation look-ups around it, by reading the session,
 * the main window's labels and the login table afterwards. The fixture logs CLERK in and builds
 * the main window but leaves UserSetup to the tests, because that call is what opens the login
 * row. Tests for another user drop the window, log in again and build a new one. The session is
 * shared state that survives repeated UserSetup calls, so several tests run it twice to see what
 * is replaced and what stays.
 */
#include "core/clock.h"
#include "core/clsfunction.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/usersetup.h"
#include "reports/frmreportbrowser.h"
#include "results/editor/frmspellcheckword.h"
#include "shell/frmmain.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"

#include <QLabel>
#include <QTemporaryDir>

namespace ris::test {
namespace {

class UserSetupTest : public DbTest {
protected:
    // The settings folder and the clock are set before the main window exists, so nothing it reads
    // comes from the machine's own settings or the real date.
    void arrange() override
    {
        ASSERT_TRUE(settingsDir.isValid());
        setSettingsFolder(settingsDir.path());
        // 21 December 2026 is a Monday, which lets the date label be compared with literal text.
        Clock::setNow([] { return QDateTime(QDate(2026, 12, 21), QTime(9, 30)); });
        addUser("CLERK", "pw");
        addUser("RADIO", "pw");
        // D1 is tied to the RADIO log-in through userid. D2 belongs to OTHER, who is not among the
        // users added here, and has a null radiologist flag, so it is reached by passing the id
        // directly.
        test::addDoctor(conn(), "D1", "CRUZ", "JOSE",
                        {{"MiddleName", "LIM"}, {"radiologist", "Y"}, {"userid", "RADIO"}});
        test::addDoctor(conn(), "D2", "REYES", "ANA",
                        {{"MiddleName", ""}, {"radiologist", QVariant()}, {"userid", "OTHER"}});
        logIn("CLERK");
        main = std::make_unique<frmMain>();
    }
    void TearDown() override
    {
        // The windows go first, while the fixed clock, the settings folder and the database
        // fixture are still in place.
        main.reset();
        frmReportBrowser::dropInstance();
        frmSpellCheckWord::dropInstance();
        Clock::reset();
        setSettingsFolder(QString());
        DbTest::TearDown();
    }
    void logIn(const QString &code) { ASSERT_NO_FATAL_FAILURE(logInAs(code)); }
    // Counts open and closed rows of every user, so a change in the number means a row was
    // inserted.
    int loginRows()
    {
        return conn()
            .query("SELECT COUNT(*) AS n FROM radiology.tbRadiology_UserLogin")
            .field("n")
            .toInt();
    }

    QTemporaryDir settingsDir;
    // Held by pointer so that a test can destroy the window before a different user logs in and
    // build it again afterwards.
    std::unique_ptr<frmMain> main;
};

TEST_P(UserSetupTest, LabelsAndOneLoginRowPerLogin)
{
    Session &s = session();
    main->UserSetup();
    EXPECT_EQ(s.CurrentEmployeeID, "CLERK");
    EXPECT_EQ(main->lblDate->text(), " Today is Monday, 21 December 2026");
    EXPECT_EQ(main->lblServer->text(), "") << "the server is shown only when asked for";
    EXPECT_EQ(main->lblUser->text(), s.CurrentUser->Initial());
    EXPECT_EQ(s.UserDoctorID, "");
    // The start-up's second run writes no second row.
    main->UserSetup();
    EXPECT_EQ(loginRows(), 1);
    auto rs = conn().query(
        "SELECT EmployeeID, LogInRemark, LogOutDate FROM radiology.tbRadiology_UserLogin");
    EXPECT_EQ(rs.text("EmployeeID"), "CLERK");
    EXPECT_TRUE(rs.text("LogInRemark").startsWith("LogIn:"));
    // A null LogOutDate marks the row as still open; closing the main window fills it.
    EXPECT_TRUE(rs.field("LogOutDate").isNull());
}

TEST_P(UserSetupTest, ServerLabelAndPreferencesFromTheRegistry)
{
    Session &s = session();
    s.SiteCode = "DEMO";
    SaveSetting("VORIVARIDIRAVAD", "MAINFORM", "SHOWSERVERNAME", "1");
    SaveSetting("VORIVARIDIRAVAD", "PENDINGNURSEREQUEST", "AUTOLOADPENDINGREQUEST", "1");
    SaveSetting("VORIVARIDIRAVAD", "FRMRESULTENTRY", "AUTOCLOSEPACS", "2");
    main->UserSetup();
    EXPECT_EQ(main->lblServer->text(), "DEMO-" + s.CurrentUser->ServerName());
    EXPECT_TRUE(s.AutoLoadPendingRequests);
    EXPECT_EQ(s.AutoClosePacs, "2");
    EXPECT_TRUE(s.SearchAllDates) << "SEARCHALLDATE absent means all dates";
    SaveSetting("VORIVARIDIRAVAD", "FRMSTATUSPATIENTLIST", "SEARCHALLDATE", "0");
    // The same window runs the set-up again and picks up the changed value, so the settings are
    // read on each run and not kept from the first.
    main->UserSetup();
    EXPECT_FALSE(s.SearchAllDates);
}

TEST_P(UserSetupTest, WorkstationAccess)
{
    Session &s = session();
    s.WindowsUserName = "WS-01";
    LoadStationAccess();
    EXPECT_TRUE(s.StationResultEntry && s.StationCharging && s.StationPrevResults)
        << "no row: all allowed";
    // The last three values are result entry, charging and previous results in that order: 1, 0, 1
    // allows the first and third and denies charging. The later call for WS-01 flips all three,
    // which passes only if it replaces the earlier row.
    conn().call("Radiology..Sp_RadioAccess", {"1", "WS-01", "1", "0", "1"});
    LoadStationAccess();
    EXPECT_TRUE(s.StationResultEntry);
    EXPECT_FALSE(s.StationCharging);
    EXPECT_TRUE(s.StationPrevResults);
    conn().call("Radiology..Sp_RadioAccess", {"1", "WS-01", "0", "1", "0"});
    LoadStationAccess();
    EXPECT_FALSE(s.StationResultEntry);
    EXPECT_TRUE(s.StationCharging);
    EXPECT_FALSE(s.StationPrevResults);
}

TEST_P(UserSetupTest, DoctorIdentityFollowsTheUser)
{
    Session &s = session();
    main.reset();
    logIn("RADIO");
    main = std::make_unique<frmMain>();
    main->UserSetup();
    EXPECT_EQ(s.UserDoctorID, "D1");
    EXPECT_EQ(s.UserDoctorName, "CRUZ, JOSE LIM");
    EXPECT_EQ(s.UserDoctorEmployeeID, "RADIO");
    EXPECT_TRUE(s.UserIsRadiologist);
    EXPECT_EQ(main->lblUser->text(), s.CurrentUser->Initial() + " - DOCTOR");

    // A log-off of the doctor and a log-in of a user who is no doctor.
    CloseLoginSession();
    // The window is kept this time, so UserSetup itself has to clear D1 and the DOCTOR suffix left
    // by RADIO.
    logIn("CLERK");
    main->UserSetup();
    EXPECT_EQ(s.UserDoctorID, "");
    EXPECT_EQ(main->lblUser->text(), s.CurrentUser->Initial());
    // One row for RADIO and one for CLERK. The fixture's own CLERK log-in adds none, because
    // UserSetup had not run for it.
    EXPECT_EQ(loginRows(), 2) << "a new log-in opens a new row";
}

TEST_P(UserSetupTest, CodeTypedInAnotherCaseIsTheStoredCodeEverywhere)
{
    Session &s = session();
    main.reset();
    logIn("rAdIo");
    main = std::make_unique<frmMain>();
    main->UserSetup();
    EXPECT_EQ(s.CurrentEmployeeID, "RADIO");
    EXPECT_EQ(s.UserDoctorID, "D1") << "the doctor row is found by the stored code";
    auto rs = conn().query("SELECT EmployeeID FROM radiology.tbRadiology_UserLogin");
    EXPECT_EQ(rs.text("EmployeeID"), "RADIO");
}

TEST_P(UserSetupTest, LoadDoctorUserForAnyUser)
{
    Session &s = session();
    QString id = "  ";
    LoadDoctorUser(id);
    EXPECT_EQ(id, "CLERK") << "an empty id becomes the logged-in user's, in the caller's variable";
    EXPECT_EQ(s.UserDoctorID, "");
    id = "OTHER";
    LoadDoctorUser(id);
    EXPECT_EQ(s.UserDoctorID, "D2");
    EXPECT_FALSE(s.UserIsRadiologist);
    id = "NOBODY";
    LoadDoctorUser(id);
    // NOBODY has no doctor record, so D2 from the previous call remains. A caller that wants blank
    // values must use ClearDoctorUser.
    EXPECT_EQ(s.UserDoctorID, "D2") << "without a record the values stay";
    ClearDoctorUser();
    EXPECT_EQ(s.UserDoctorID, "");
    EXPECT_EQ(s.UserDoctorName, "");
}

TEST_P(UserSetupTest, GetSequenceIsNullOnAnEmptyTable)
{
    EXPECT_TRUE(Get_Sequence().isNull());
    main->UserSetup();
    EXPECT_FALSE(Get_Sequence().isNull());
}

TEST_P(UserSetupTest, ExitWritesTheLogOutTime)
{
    main->UserSetup();
    // Opened before the window closes, so the check does not depend on the fixture's own
    // connection after the exit.
    auto other = openAnother();
    main->close();
    auto rs = other->query("SELECT LogOutDate FROM radiology.tbRadiology_UserLogin");
    ASSERT_FALSE(rs.eof());
    EXPECT_FALSE(rs.field("LogOutDate").isNull());
}

RIS_DB_TEST_SUITE(UserSetupTest);

} // namespace
} // namespace ris::test
