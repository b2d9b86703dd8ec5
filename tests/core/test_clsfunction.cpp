/*
 * Checks the e-mail address rules, the activity log of a login, the mark on a request whose result
 * is being worked on, and the audit rows. OpenLoginSession adds a log row and keeps its number in
 * the session's LogSequence; Update_LogFile adds phrases to that row, and CloseLoginSession writes
 * the log-out time and sets the number back to 0. The tests swap LogSequence by hand to play
 * several sessions in one process, then read the tables directly. The fixtures for marks and audit
 * rows build on the activity log's login.
 */
#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

struct EmailCase {
    const char *address;
    bool valid;
};

class ValidEmailTest : public ::testing::TestWithParam<EmailCase> {};

// Prints the address on failure, since the generated test names carry only an index.
TEST_P(ValidEmailTest, Rules)
{
    clsFunction f;
    EXPECT_EQ(f.ValidEmail(QString::fromUtf8(GetParam().address)), GetParam().valid)
        << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(Addresses, ValidEmailTest,
                         ::testing::Values(EmailCase{"a@b.c", true}, EmailCase{"a.b@c.d", true},
                                           EmailCase{"a@b.c.d", true},
                                           EmailCase{"first-last_1@host.org", true},
                                           EmailCase{"", false}, EmailCase{"@b.c", false},
                                           EmailCase{"a@bc", false}, EmailCase{"a@.bc", false},
                                           EmailCase{"a@bc.", false}, EmailCase{"a@b@c.d", false},
                                           EmailCase{"a..b@c.d", false}, EmailCase{"a@b..c", false},
                                           EmailCase{"a b@c.d", false}, EmailCase{"a,b@c.d", false},
                                           EmailCase{"a\"b@c.d", false},
                                           EmailCase{"a'b@c.d", false}, EmailCase{"ab", false}));

class ActivityLogTest : public DbTest {
protected:
    void arrange() override
    {
        // A fatal failure inside a helper returns from that helper only. The macro makes arrange
        // stop as well, so no test goes on without a login.
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        session().CurrentEmployeeID = QStringLiteral("CLERK");
    }

    QString remarksOf(qint64 sequence)
    {
        auto rs = conn().query(
            "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = ?",
            {sequence});
        // The marker keeps a missing row apart from a row with empty remarks, which the closed-row
        // test expects.
        return rs.eof() ? QStringLiteral("<no row>") : rs.text("Remarks");
    }
};

// Update_LogFile finds its row by the session's number and not by the employee. Both sessions here
// belong to CLERK, so a search by employee would mix their phrases.
TEST_P(ActivityLogTest, PhrasesGoToThisSessionsOwnRow)
{
    Session &s = session();
    OpenLoginSession(QString(), QStringLiteral("12/21/2026 8:00:00 AM"));
    const qint64 first = s.LogSequence;
    ASSERT_GT(first, 0);
    FunctionLibrary().Update_LogFile("CLERK", "Open Cancellation Form;");
    // The same employee logs in on a second workstation; each session keeps to its own row.
    const qint64 firstSession = s.LogSequence;
    // Clears the first session's number before the second login, then offers that same number to
    // it. The database must still assign a new one.
    s.LogSequence = 0;
    OpenLoginSession(QString::number(first), QStringLiteral("12/21/2026 8:05:00 AM"));
    const qint64 second = s.LogSequence;
    EXPECT_NE(second, first) << "the database assigns the number, whatever the client passed";
    FunctionLibrary().Update_LogFile("CLERK", "Open User Logs;");
    // Back to the first session: the phrase has to land in the older row although a newer one
    // exists for the same employee.
    s.LogSequence = firstSession;
    FunctionLibrary().Update_LogFile("CLERK", "Exit Cancellation Form;");

    EXPECT_EQ(remarksOf(first), "Open Cancellation Form;Exit Cancellation Form;");
    EXPECT_EQ(remarksOf(second), "Open User Logs;");
}

TEST_P(ActivityLogTest, ApostrophesAreStoredUnchanged)
{
    OpenLoginSession(QString(), QString());
    FunctionLibrary().Update_LogFile("CLERK", "Click Save Cancelled exam of O'BRIEN; ");
    FunctionLibrary().Update_LogFile("CLERK", "Chargeslipnumber C1'2X; ");
    // Phrases are joined with nothing between them, so the blank after each semicolon is part of
    // the phrase and must be kept.
    EXPECT_EQ(remarksOf(session().LogSequence),
              "Click Save Cancelled exam of O'BRIEN; Chargeslipnumber C1'2X; ");
}

TEST_P(ActivityLogTest, ClosedOrMissingRowTakesNothingAndSaysNothing)
{
    Session &s = session();
    // No login row has been opened yet at this point, and the call must simply do nothing.
    FunctionLibrary().Update_LogFile("CLERK", "Open User Logs;");
    OpenLoginSession(QString(), QString());
    const qint64 seq = s.LogSequence;
    CloseLoginSession();
    EXPECT_EQ(s.LogSequence, 0);
    // Closing set the number to 0. Putting the old one back aims a late phrase at a closed row,
    // which must stay empty.
    s.LogSequence = seq;
    FunctionLibrary().Update_LogFile("CLERK", "Open User Logs;");
    EXPECT_EQ(remarksOf(seq), "");
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    auto rs = conn().query(
        "SELECT LogOutDate FROM radiology.tbRadiology_UserLogin WHERE LogSequence = ?", {seq});
    EXPECT_FALSE(rs.field("LogOutDate").isNull()) << "log-off writes the log-out time";
}

// Qt's message handler is a plain function without user data, so the captured texts have to live
// outside the test.
QStringList capturedWarnings;

// Keeps warnings and drops other message types for as long as it is installed.
void captureWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        capturedWarnings << text;
}

TEST_P(ActivityLogTest, AFailedWriteGoesToTheProgramsLogNotToTheUser)
{
    OpenLoginSession(QString(), QString());
    // With the table gone, both the phrase and the log-off fail in the database, which neither may
    // pass on to the caller.
    conn().execute("DROP TABLE radiology.tbRadiology_UserLogin");
    capturedWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
    EXPECT_NO_THROW(FunctionLibrary().Update_LogFile("CLERK", "Open User Logs;"));
    EXPECT_NO_THROW(CloseLoginSession());
    // Restored before the assertions, because a failing ASSERT returns at once and would leave the
    // capture in place for later tests.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    ASSERT_FALSE(capturedWarnings.isEmpty());
    EXPECT_TRUE(capturedWarnings.first().contains(QLatin1String("\"Open User Logs;\"")))
        << capturedWarnings.first().toStdString();
    EXPECT_TRUE(capturedWarnings.first().contains(QLatin1String("CLERK")));
}

// Both connections pass the same number, 7, as two workstations would that worked it out at the
// same moment. Each must get a row with a number of its own.
TEST_P(ActivityLogTest, LoginNumbersNeverCollideBetweenWorkstations)
{
    auto other = openAnother();
    const QStringList values{"7", "CLERK", "LogIn:", "12/21/2026", ""};
    const auto a = conn().call("Radiology..SP_Radiology_UserLogin", values);
    const auto b = other->call("Radiology..SP_Radiology_UserLogin", values);
    EXPECT_NE(a.field("LogSequence").toLongLong(), b.field("LogSequence").toLongLong());
    EXPECT_EQ(conn()
                  .query("SELECT COUNT(*) AS n FROM radiology.tbRadiology_UserLogin")
                  .field("n")
                  .toInt(),
              2);
}

RIS_DB_TEST_SUITE(ActivityLogTest);

class OngoingMarkTest : public ActivityLogTest {
protected:
    void arrange() override
    {
        // The login comes from the parent's arrange, which the override would otherwise replace.
        ASSERT_NO_FATAL_FAILURE(ActivityLogTest::arrange());
        db::Connection &c = conn();
        c.execute(
            "INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, RequestTableName, "
            "resultTableName, Active) VALUES ('XR', 'XRAY', 2, 'tbXRRequest', 'tbXRResult', '1'), "
            "('CT', 'CTSCAN', 1, 'tbCTRequest', 'tbCTResult', '1')");
        // One request for each state: R1 is marked by another user, R2 has no mark, and R3 is
        // marked by the logged-in CLERK.
        c.execute("INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, "
                  "SectionRevenueID, HospNum, "
                  "isResultOngoing) VALUES ('R1', 'XR', 'XR', 'H1', 'RADIO'), ('R2', 'CT', 'CT', "
                  "'H1', NULL), "
                  "('R3', 'XR', 'XR', 'H1', 'CLERK')");
    }

    QString markOf(const char *request)
    {
        // COALESCE reads NULL as an empty text, so the tests accept either as a cleared mark.
        auto rs = conn().query(
            "SELECT COALESCE(isResultOngoing, '') AS m FROM radiology.tbRISRequestLine "
            "WHERE RequestNum = ?",
            {QString::fromLatin1(request)});
        return rs.text("m");
    }
};

// The answer is the user's own code or "N". A mark set by somebody else gives the same "N" as no
// mark or no request, so a caller cannot tell these apart.
TEST_P(OngoingMarkTest, OnlyTheUsersOwnMarkIsReported)
{
    clsFunction f;
    EXPECT_EQ(f.isRequestOngoing("R1", "H1", "XR", "CLERK"), "N") << "marked by another user";
    EXPECT_EQ(f.isRequestOngoing("R3", "H1", "XR", "CLERK"), "CLERK");
    EXPECT_EQ(f.isRequestOngoing("R9", "H1", "XR", "CLERK"), "N") << "no such request";
    EXPECT_EQ(f.isRequestOngoing("R2", "H1", "CT", "CLERK"), "N");
    EXPECT_EQ(f.isRequestOngoing("R3", "H1", "CT", "CLERK"), "N") << "read in the given section";
}

// The tag decides what is written: the current user's code replaces whatever mark is there, and
// another code or an empty one clears it.
TEST_P(OngoingMarkTest, AnotherUsersMarkIsTakenOverAndCleared)
{
    clsFunction f;
    f.UpdateRequestAsOngoingResult("R1", "H1", "XR", "CLERK");
    EXPECT_EQ(markOf("R1"), "CLERK");
    EXPECT_EQ(f.isRequestOngoing("R1", "H1", "XR", "CLERK"), "CLERK");

    f.UpdateRequestAsOngoingResult("R1", "H1", "XR", "RADIO");
    EXPECT_EQ(markOf("R1"), "") << "a tag that is not the current user's clears the mark";

    f.UpdateRequestAsOngoingResult("R2", "H1", "CT", "CLERK");
    EXPECT_EQ(markOf("R2"), "CLERK") << "another section's request";
    f.UpdateRequestAsOngoingResult("R2", "H1", "CT", "");
    EXPECT_EQ(markOf("R2"), "");

    // An empty tag would clear R3's mark if the section were found. ZZ has no row, so CLERK stays.
    f.UpdateRequestAsOngoingResult("R3", "H1", "ZZ", "");
    EXPECT_EQ(markOf("R3"), "CLERK") << "a RevenueID without a section writes nothing";
}

RIS_DB_TEST_SUITE(OngoingMarkTest);

} // namespace
} // namespace ris::test

namespace ris::test {
namespace {

class AuditTest : public ActivityLogTest {};

TEST_P(AuditTest, RowsCarryTheActingUserAndTheTextUnchanged)
{
    Session &s = session();
    // The verified code differs from the logged-in CLERK, so the result shows which of the two
    // ActingUser chose.
    s.VerifiedEmployeeID = QStringLiteral("RADIO");
    s.SetupLoginID = false;
    EXPECT_EQ(ActingUser(), "CLERK");
    s.SetupLoginID = true;
    EXPECT_EQ(ActingUser(), "RADIO") << "a log-in on every save records the verified code";

    LogUserUpdate(ActingUser(), QStringLiteral("XRAY"), audit::SaveOpdRequest("H'1", "OPD1"));
    LogUserUpdate(QStringLiteral("CLERK"), QStringLiteral("XRAY"),
                  audit::CancelOpdRequest("OPD1", "C12X"));
    // The two rows can carry the same time, so they are read in the order of their numbers.
    auto rs =
        conn().query("SELECT EmployeeID, Area, Action, LogDate FROM build_file.tbCoUserUpdateLog "
                     "ORDER BY LogID");
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.text("EmployeeID"), "RADIO");
    EXPECT_EQ(rs.text("Area"), "XRAY");
    EXPECT_EQ(rs.text("Action"), "SAVE OPD REQUEST; HOSPNUM:H'1; IDNUM:OPD1");
    EXPECT_FALSE(rs.field("LogDate").isNull());
    rs.moveNext();
    EXPECT_EQ(rs.text("Action"), "CANCEL OPD REQUEST; IDNUM:OPD1CSNO.:C12X");
}

RIS_DB_TEST_SUITE(AuditTest);

// GoogleTest also runs tests that are defined after their suite was instantiated, so this one
// needs no second suite line.
TEST_P(ActivityLogTest, LogOffClosesTheSessionsRow)
{
    Session &s = session();
    OpenLoginSession(QString(), QString());
    // Kept before the log-off, which sets the session's number to 0.
    const qint64 seq = s.LogSequence;
    auto other = openAnother();
    s.resetForLogOff();
    EXPECT_EQ(s.LogSequence, 0);
    // Reading through a second connection shows that the log-out time was really stored and is not
    // just visible to the connection that wrote it.
    auto rs = other->query(
        "SELECT LogOutDate FROM radiology.tbRadiology_UserLogin WHERE LogSequence = ?", {seq});
    ASSERT_FALSE(rs.eof());
    EXPECT_FALSE(rs.field("LogOutDate").isNull());
}

} // namespace
} // namespace ris::test

namespace ris::test {
namespace {

TEST_P(ActivityLogTest, LoginNumbersSkipRowsAlreadyThere)
{
    test::addLogIn(conn(), 1, "OLD");
    test::addLogIn(conn(), 2, "OLD");
    OpenLoginSession(QStringLiteral("3"), QString());
    EXPECT_EQ(session().LogSequence, 3);
    // Rows carried over far above the counter: the next number lands past all of them.
    test::addLogIn(conn(), 5000, "OLD");
    // The login offers 4 and the last number given was 3, but row 5000 exists by now, so the next
    // free number is 5001.
    OpenLoginSession(QStringLiteral("4"), QString());
    EXPECT_EQ(session().LogSequence, 5001);
}

} // namespace
} // namespace ris::test
