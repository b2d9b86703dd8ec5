/*
 * Checks that an employee's stored right codes switch on exactly the intended controls and session
 * flags. Each database test writes grant rows for a user, runs ApplyUserRights and then looks at
 * the main window, the report browser, the spell dialog or the session. A table of cases covers
 * the codes one by one, and separate tests cover captions, hidden buttons, inactive grants,
 * parallel connections, log-off and windows created later. The browser and spell dialog are shared
 * instances, so they are dropped between tests, and the final test compares the rights table
 * itself with the real windows.
 */
#include "core/rights.h"
#include "core/rightstable.h"
#include "core/session.h"
#include "reports/frmreportbrowser.h"
#include "results/editor/frmspellcheckword.h"
#include "shell/frmmain.h"
#include "tests/support/dbtest.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <set>

namespace ris::test {
namespace {

// Every control the rights switch, by window. mnuCensusDaily and DoctorPFReport are switched on
// by rights but never off, so they are checked on their own.
const QStringList MainControls{"cmdMain_0",
                               "cmdMain_1",
                               "btnAssessment",
                               "btnInRequest",
                               "cmdCharge",
                               "btnBorrow",
                               "btnBorrowedFilmsStatus",
                               "btnFilms",
                               "btnExam",
                               "btnInterpretation",
                               "btnDefault",
                               "btnCancellation",
                               "btnAdjust",
                               "btnWaste",
                               "btnAssessmentStatus",
                               "btnRequestStatus",
                               "btnRequestStat",
                               "cmdPrepaid",
                               "cmdWalkInUpdate",
                               "cmdDuplicate",
                               "cmdSlip",
                               "cmdLedger",
                               "cmdFileNumbers",
                               "cmdCensus",
                               "cmdPendingReq",
                               "btnPHRequest",
                               "btnCSRequest",
                               "cmdReceivableEntry",
                               "cmdAppointment",
                               "cmdUserlogs",
                               "lblRequest",
                               "btnDischargePatient",
                               "btnRequestEntry",
                               "mnuAssessment",
                               "mnuOutPatient",
                               "mnuInPatient",
                               "mnuResultEntry",
                               "mnuPharmacyRequest",
                               "mnuCSRRequest",
                               "mnuPendingRequest",
                               "mnuRequestCancellation",
                               "mnuRequestForm",
                               "mnuPatientLedger",
                               "mnuTat",
                               "mnuCancelResult",
                               "DoctorPF",
                               "cmdPF",
                               "inv",
                               "cmdInventory",
                               "cmbModifyRP",
                               "cmbCathAdd"};
// cmdRadReport_6 and mnuTopDoctorsHMO are listed although no case expects them on. That is
// deliberate coverage: a code that switched either of them on would fail the comparison.
const QStringList BrowserControls{
    "btnMenu1_0",      "btnMenu1_1",     "btnMenu1_2",     "btnMenu1_3",
    "btnMenu1_4",      "cmdRadReport_0", "cmdRadReport_2", "cmdRadReport_3",
    "cmdRadReport_4",  "cmdRadReport_5", "cmdRadReport_6", "cmdRadReport_7",
    "cmdRadReport_11", "mnuCen",         "mnuCenSec",      "mnuTopDoctorsHMO"};
const QStringList SpellControls{"cmdAdd", "cmdOptions"};

// The order of the casts matters. A QMenu is also a widget, but its state is read from its menu
// action; a QAction is no widget and must be caught before the static_cast. That last cast is
// unchecked, so a listed name has to belong to a menu, an action or a widget.
bool isOn(const QObject *o)
{
    if (auto *m = qobject_cast<const QMenu *>(o))
        return m->menuAction()->isEnabled();
    if (auto *a = qobject_cast<const QAction *>(o))
        return a->isEnabled();
    return static_cast<const QWidget *>(o)->isEnabled();
}

// A missing name is recorded as a failure and null is returned, so callers test the pointer before
// using it. A misspelled entry in the lists thus fails the test instead of passing as a control
// that is off.
const QObject *find(const QObject *window, const QString &name)
{
    const QObject *o = window->findChild<QObject *>(name);
    EXPECT_NE(o, nullptr) << "no control " << name.toStdString();
    return o;
}

enum Flag {
    None,
    Verify,
    Previous,
    PrintGrid,
    PrintResult,
    ESend,
    PrintForm,
    Inventory,
    Dictionary
};

// Gives the table test one way to loop over the session fields. None leaves the switch and yields
// false; a new enumerator needs its own case here, or it would read as false too.
bool flagOf(const Session &s, Flag f)
{
    switch (f) {
    case Verify:
        return s.RightVerifyResult;
    case Previous:
        return s.RightPreviousFiles;
    case PrintGrid:
        return s.RightPrintGrid;
    case PrintResult:
        return s.RightPrintResult;
    case ESend:
        return s.RightESend;
    case PrintForm:
        return s.RightPrintRequestForm;
    case Inventory:
        return s.RightInventory;
    case Dictionary:
        return s.RightEditDictionary;
    case None:
        break;
    }
    return false;
}

// One row of the table: the grant, the three session switches it is applied under, and the
// complete outcome. Leaving out the last member means None, which expects each of the tested flags
// to be off.
struct RightCase {
    const char *rights; // stored codes, "|" before each
    bool charging;
    bool resultEntry;
    bool manualPosting;
    std::set<std::string> on; // controls switched on
    Flag flag = None;
};

// GoogleTest finds this overload by the argument's namespace and uses it in PrintToString, so a
// failing row is named by its inputs. The row {"|1", true, false, false, ...} prints as "rights |1
// charging".
void PrintTo(const RightCase &c, std::ostream *os)
{
    *os << "rights " << c.rights << (c.charging ? " charging" : "")
        << (c.resultEntry ? " result-entry" : "") << (c.manualPosting ? " manual-posting" : "");
}

// A grant row and its unpacked codes, as the rights administration stores them.
void grant(db::Connection &c, const QString &employee, const QString &codeList, bool active = true)
{
    // The list is stored unchanged in one row and its codes go into separate rows below. An
    // inactive grant still gets those code rows; only isActive tells it apart.
    c.execute("INSERT INTO radiology.tbRadioUserRights (EmployeeID, EmployeeRights, isActive) "
              "VALUES (?, ?, ?)",
              {employee, codeList, active ? "1" : "0"});
    const QStringList codes = codeList.split('|');
    // Starts at 1 because the text before the first bar is empty: "|4|1" splits into "", "4" and
    // "1". An empty list splits into one empty string and writes no code rows. Codes are not
    // trimmed, so "| 7 " stores a code with its spaces.
    for (qsizetype i = 1; i < codes.size(); ++i)
        c.execute(
            "INSERT INTO radiology.tbRadioUserRightItems (EmployeeID, RightsID) VALUES (?, ?)",
            {employee, codes[i]});
}

// Shared setup for the rights tests: two users exist, CLERK is logged in, and neither has a grant
// until a test writes one. The main window is created after the log-in and owned here, so a test
// can replace it.
class RightsFixture : public DbTest {
protected:
    void arrange() override
    {
        addUser("CLERK", "pw");
        addUser("NURSE", "pw");
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("CLERK")));
        main = std::make_unique<frmMain>();
    }
    void TearDown() override
    {
        // The windows go before the base class tears down, and dropping the two shared instances
        // keeps control states from reaching the next test.
        main.reset();
        frmReportBrowser::dropInstance();
        frmSpellCheckWord::dropInstance();
        DbTest::TearDown();
    }

    // Collects the names from three windows into one set without saying which window each came
    // from, so a name must not occur in two of the lists. Returning the whole set lets the caller
    // catch extra controls as well as missing ones.
    std::set<std::string> switchedOn()
    {
        std::set<std::string> on;
        for (const QString &n : MainControls)
            if (const QObject *o = find(main.get(), n); o && isOn(o))
                on.insert(n.toStdString());
        for (const QString &n : BrowserControls)
            if (const QObject *o = find(&frmReportBrowser::instance(), n); o && isOn(o))
                on.insert(n.toStdString());
        for (const QString &n : SpellControls)
            if (const QObject *o = find(&frmSpellCheckWord::instance(), n); o && isOn(o))
                on.insert(n.toStdString());
        return on;
    }

    std::unique_ptr<frmMain> main;
};

class RightsTableTest : public RightsFixture {};

// Several codes appear twice to show that the station decides: 1, 2, 3 and 28 need charging, 4
// needs result entry. "| 7 " works like "|7" but "|07" does nothing, so codes are trimmed and then
// compared as text, not as numbers. 14 and 34 switch on the same button. The last row mixes
// unknown codes with a trailing bar and must give nothing, even with both stations on.
const RightCase Cases[] = {
    {"", true, true, false, {}},
    {"|1", true, false, false, {"cmdMain_1", "btnAssessment", "mnuAssessment"}},
    {"|1", false, true, false, {}},
    {"|2", true, false, false, {"cmdCharge", "mnuOutPatient"}},
    {"|2", false, true, false, {}},
    {"|3", true, false, false, {"btnInRequest", "mnuInPatient"}},
    {"|3", false, true, false, {}},
    {"|4", false, true, false, {"cmdMain_0", "mnuResultEntry"}},
    {"|4", true, false, false, {}},
    {"|5|8", true, true, false, {}},
    {"|6", true, true, false, {}, Verify},
    {"|7", false, false, false, {"btnBorrow", "btnBorrowedFilmsStatus"}},
    {"| 7 ", false, false, false, {"btnBorrow", "btnBorrowedFilmsStatus"}},
    {"|07", false, false, false, {}},
    {"|9", false, false, false, {"btnMenu1_1", "mnuCen", "mnuCenSec"}},
    {"|10",
     false,
     false,
     false,
     {"btnMenu1_0", "btnMenu1_2", "cmdRadReport_0", "cmdRadReport_2", "cmdRadReport_3",
      "cmdRadReport_4", "cmdRadReport_5", "cmdRadReport_7", "cmdRadReport_11"}},
    {"|11", false, false, false, {"btnFilms"}},
    {"|12", false, false, false, {"btnExam"}},
    {"|13", false, false, false, {"btnInterpretation"}},
    {"|14", false, false, false, {"btnDefault"}},
    {"|34", false, false, false, {"btnDefault"}},
    {"|15", false, false, false, {"btnCancellation", "mnuRequestCancellation"}},
    {"|16", false, false, false, {"btnAdjust"}},
    {"|17", false, false, false, {"btnWaste"}},
    {"|18", false, false, false, {"cmdWalkInUpdate"}},
    {"|19", false, false, false, {"cmdDuplicate", "mnuRequestForm"}},
    {"|20", false, false, false, {"cmdSlip"}},
    {"|21", false, false, false, {"cmdLedger", "mnuPatientLedger"}},
    {"|22", false, false, false, {"cmdFileNumbers"}},
    {"|23", false, false, false, {"cmdCensus"}},
    {"|24", false, false, false, {"cmdUserlogs"}},
    {"|25", false, false, false, {"cmdPendingReq", "mnuPendingRequest"}},
    {"|26", false, false, false, {"btnPHRequest", "mnuPharmacyRequest"}},
    {"|27", false, false, false, {"btnCSRequest", "mnuCSRRequest"}},
    {"|28", true, false, false, {"cmdReceivableEntry"}},
    {"|28", false, true, false, {}},
    {"|29", false, false, false, {"btnAssessmentStatus"}},
    {"|30", false, false, false, {"btnRequestStatus", "btnRequestStat"}},
    {"|31", false, false, false, {"btnMenu1_3"}},
    {"|32", false, false, false, {"cmdAppointment"}},
    {"|33", false, false, false, {"mnuTat"}},
    {"|35", false, false, false, {"mnuCancelResult"}},
    {"|36", false, false, false, {}, Previous},
    {"|37", false, false, false, {"lblRequest"}},
    {"|38", false, false, false, {}, PrintGrid},
    {"|39", false, false, false, {}, PrintResult},
    {"|40", false, false, false, {"cmdPrepaid"}},
    {"|41", false, false, false, {}, ESend},
    {"|42", false, false, false, {"btnDischargePatient"}},
    {"|43", false, false, true, {"btnRequestEntry"}},
    {"|43", false, false, false, {"btnRequestEntry"}},
    {"|44", false, false, false, {}, PrintForm},
    {"|45", false, false, false, {"DoctorPF", "cmdPF"}},
    {"|46", false, false, false, {"inv", "cmdInventory"}, Inventory},
    {"|47", false, false, false, {"cmbModifyRP"}},
    {"|48", false, false, false, {"cmbCathAdd"}},
    {"|49", false, false, false, {"btnMenu1_4"}},
    {"|50", false, false, false, {"cmdAdd", "cmdOptions"}, Dictionary},
    {"|0|51|x|", true, true, false, {}},
};

TEST_P(RightsTableTest, EachRightSwitchesOnExactlyItsControls)
{
    // The session is not reset between rows, so ApplyUserRights must also clear what the previous
    // row set: the row for 6 turns Verify on and the next row, for 7, expects it off again.
    Session &s = session();
    for (const RightCase &c : Cases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        // grant only adds rows, so the codes of the previous case must be deleted first or they
        // would add to this one.
        conn().execute("DELETE FROM radiology.tbRadioUserRightItems");
        conn().execute("DELETE FROM radiology.tbRadioUserRights");
        grant(conn(), "CLERK", QString::fromLatin1(c.rights));
        s.StationCharging = c.charging;
        s.StationResultEntry = c.resultEntry;
        s.RisManualPosting = c.manualPosting;
        // A fresh window each time: with manual posting off, right 43 leaves its button on for
        // good.
        main = std::make_unique<frmMain>();
        ApplyUserRights();
        // Set equality works both ways: a control that stays off when expected and one that comes
        // on unasked both fail.
        EXPECT_EQ(switchedOn(), c.on);
        for (Flag f :
             {Verify, Previous, PrintGrid, PrintResult, ESend, PrintForm, Inventory, Dictionary})
            EXPECT_EQ(flagOf(s, f), f == c.flag) << "flag " << int(f);
    }
}

RIS_DB_TEST_SUITE(RightsTableTest);

class RightsBehaviourTest : public RightsFixture {};

// The captions follow the rights, not the station: with both stations on but no grant, both
// buttons are blank. The list "|4|1" then labels button 0 from right 4 and button 1 from right 1,
// whatever the order of the codes.
TEST_P(RightsBehaviourTest, CaptionsOfTheMainButtons)
{
    Session &s = session();
    s.StationCharging = s.StationResultEntry = true;
    ApplyUserRights();
    EXPECT_EQ(main->cmdMain.at(0)->text(), "");
    EXPECT_EQ(main->cmdMain.at(1)->text(), "");
    grant(conn(), "CLERK", "|4|1");
    ApplyUserRights();
    EXPECT_EQ(main->cmdMain.at(0)->text(), "Results");
    EXPECT_EQ(main->cmdMain.at(1)->text(), "Request");
}

// Hidden and disabled are separate states here. With the setting off the button is hidden even
// though right 43 is held; with it on, the button is visible and the right decides whether it is
// enabled.
TEST_P(RightsBehaviourTest, ManualPostingShownOnlyWithTheSetting)
{
    Session &s = session();
    grant(conn(), "CLERK", "|43");
    s.RisManualPosting = false;
    ApplyUserRights();
    EXPECT_TRUE(main->btnRequestEntry->isHidden());
    s.RisManualPosting = true;
    ApplyUserRights();
    EXPECT_FALSE(main->btnRequestEntry->isHidden());
    EXPECT_TRUE(main->btnRequestEntry->isEnabled());
    EXPECT_EQ(main->Label1.at(10)->text(), "Manual Posting");
    // The code row for 43 has to go before the new grant, since grant would only add 1 beside it
    // and the button would remain enabled.
    conn().execute("DELETE FROM radiology.tbRadioUserRightItems WHERE EmployeeID = 'CLERK'");
    grant(conn(), "CLERK", "|1");
    ApplyUserRights();
    EXPECT_FALSE(main->btnRequestEntry->isEnabled()) << "without right 43 nobody posts by hand";
}

// Being enabled does not mean being visible: right 10 enables cmdRadReport 11 in the table above,
// yet the button stays hidden. The two controls left out of the name lists, mnuCensusDaily and
// DoctorPFReport, are checked here.
TEST_P(RightsBehaviourTest, ReportBrowserKeepsItsFixedOffButtons)
{
    grant(conn(), "CLERK", "|9|10|45");
    ApplyUserRights();
    frmReportBrowser &b = frmReportBrowser::instance();
    EXPECT_FALSE(b.isVisible()) << "set without being shown";
    EXPECT_TRUE(b.cmdRadReport.at(11)->isHidden());
    EXPECT_EQ(b.cmdRadReport.at(6)->text(), "");
    EXPECT_TRUE(b.mnuCensusDaily->isEnabled());
    EXPECT_TRUE(main->DoctorPFReport->isEnabled());
}

// Code 24 switches this button on in the table, and its code row is written here as well, so only
// the inactive grant row can be keeping it off.
TEST_P(RightsBehaviourTest, AnInactiveGrantGivesNothing)
{
    grant(conn(), "CLERK", "|24", false);
    ApplyUserRights();
    EXPECT_FALSE(main->cmdUserlogs->isEnabled());
}

TEST_P(RightsBehaviourTest, EachSessionReadsItsOwnEmployeesRights)
{
    // Two users logged in at once on two workstations: applying one never disturbs the other.
    grant(conn(), "CLERK", "|41|24");
    grant(conn(), "NURSE", "|25");
    auto other = openAnother();
    // Read on the second connection before CLERK's rights are applied on the first, and called
    // again afterwards, so mixing in either direction would show. NURSE must still have the single
    // code 25, and CLERK must get 24 without 25.
    auto nurse = other->call("RADIOLOGY..spRadio_GetSavedUserRights", {"NURSE"});
    ApplyUserRights();
    ASSERT_EQ(nurse.recordCount(), 1);
    EXPECT_EQ(nurse.text("RightsID"), "25");
    EXPECT_EQ(other->call("RADIOLOGY..spRadio_GetSavedUserRights", {"NURSE"}).recordCount(), 1);
    EXPECT_TRUE(main->cmdUserlogs->isEnabled());
    EXPECT_FALSE(main->cmdPendingReq->isEnabled());
}

// NURSE has no grant, so a flag still true at the end could only be left over from CLERK. The
// spell dialog is checked before the second log-in, because DisableAllRights has to reach windows
// as well as the session.
TEST_P(RightsBehaviourTest, LogOffClearsTheRightsForTheNextUser)
{
    Session &s = session();
    grant(conn(), "CLERK", "|41|50");
    ApplyUserRights();
    EXPECT_TRUE(s.RightESend);
    DisableAllRights();
    EXPECT_FALSE(s.RightESend);
    EXPECT_FALSE(frmSpellCheckWord::instance().cmdAdd->isEnabled());
    ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("NURSE")));
    ApplyUserRights();
    EXPECT_FALSE(s.RightESend);
    EXPECT_FALSE(s.RightEditDictionary);
}

// Sets the session flag directly, with no grant and no ApplyUserRights, so the dialog itself must
// pick up the right: when suggestions are filled in and again when it closes.
TEST_P(RightsBehaviourTest, SpellDialogFollowsTheDictionaryRight)
{
    frmSpellCheckWord &spell = frmSpellCheckWord::instance();
    session().RightEditDictionary = true;
    spell.FillSuggestions({"EFFUSION"});
    EXPECT_TRUE(spell.cmdAdd->isEnabled());
    session().RightEditDictionary = false;
    spell.close();
    EXPECT_FALSE(spell.cmdOptions->isEnabled());
}

TEST_P(RightsBehaviourTest, AWindowLoadedLaterStartsFromTheRightsInForce)
{
    grant(conn(), "CLERK", "|9|50");
    ApplyUserRights();
    // Dropping both after the rights were applied forces new instances, and ApplyUserRights is not
    // run again. Whatever is enabled on them was therefore taken over at creation: button 1 from
    // right 9 and cmdAdd from right 50, while button 0 needs the missing right 10.
    frmReportBrowser::dropInstance();
    frmSpellCheckWord::dropInstance();
    frmReportBrowser &b = frmReportBrowser::instance();
    EXPECT_TRUE(b.btnMenu1[1]->isEnabled());
    EXPECT_FALSE(b.btnMenu1[0]->isEnabled());
    EXPECT_TRUE(b.cmdRadReport[6]->isHidden());
    EXPECT_TRUE(frmSpellCheckWord::instance().cmdAdd->isEnabled());

    // The same check in the other direction: a browser created after the rights were cleared must
    // start with button 1 off.
    DisableAllRights();
    frmReportBrowser::dropInstance();
    EXPECT_FALSE(frmReportBrowser::instance().btnMenu1[1]->isEnabled());
}

RIS_DB_TEST_SUITE(RightsBehaviourTest);

// Guards the link between table and windows, which is by text only: a renamed control still
// compiles, but its row would no longer find it. Needs no database, since only the object names
// are looked up.
TEST(RightsTableRowsTest, EveryRowNamesAControlOfItsWindow)
{
    frmMain main;
    const QObject *windows[] = {&main, &frmReportBrowser::instance(),
                                &frmSpellCheckWord::instance()};
    for (const RightsRow &row : rightsTable()) {
        // Picks the window by its object name. The ASSERT below must come before the dereference,
        // because an unknown name leaves the iterator at the end of the array.
        const auto window = std::ranges::find_if(windows, [&](const QObject *w) {
            return w->objectName() == QLatin1String(row.window);
        });
        ASSERT_NE(window, std::end(windows)) << "no window " << row.window;
        EXPECT_NE((*window)->findChild<QObject *>(QLatin1String(row.control)), nullptr)
            << row.window << " has no " << row.control << " (right " << row.right << ")";
    }
    frmReportBrowser::dropInstance();
    frmSpellCheckWord::dropInstance();
}

} // namespace
} // namespace ris::test
