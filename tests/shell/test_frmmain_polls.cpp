// The main window's polls over the rows the wards and the entry windows write: which alerts
// show and blink, what a failing step leaves in PollingError, and what the characters are told.
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "database/procedures.h"
#include "platform/characters/character.h"
#include "shell/frmmain.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>

namespace ris {
namespace {

// Drives the timer handlers of frmMain by hand, so no test waits for a real interval, and reads
// back button visibility, timer activity, PollingError and the requests sent to the characters.
// The session is the shared state: a test changes its switches or the rows, calls a handler and
// looks at the window. The fixture sets up session, server clock and sections before it builds the
// window, and takes the window down before the characters. Form_Load is not called here, so what
// start-up would set is set by the test itself.
const QString DataFolder = ris::test::sourcePath("/platform/characters/data");

// The requests a speaking tick must make, compared as a whole list: one that is added, dropped or
// moved fails the test. A tick that stays quiet leaves the single request "Hide" instead.
const QStringList BonziScript = {"Play Wave",
                                 "Hide",
                                 "MoveTo 640,125",
                                 "Show",
                                 "Play MailCheckFull",
                                 "Speak You have a pending request!",
                                 "Play MailNext",
                                 "Speak You have a pending request!",
                                 "Speak You have a pending request!",
                                 "Play MailReturn",
                                 "Play GetAttention",
                                 "Speak You have a pending request!",
                                 "Speak Check your pending request list!",
                                 "Speak You have a pending request!",
                                 "Speak Check your pending request list!",
                                 "IdleOn true"};
// Compared in the same strict way. Here Show comes before MoveTo, while the list above moves first
// and shows afterwards.
const QStringList MerlinScript = {"Show", "MoveTo 330,1", "Play announce",
                                  "Speak You have a discharge notice!",
                                  "Speak Double Click on the wizard."};

// Every case starts as section XR with the pending-request right held, at 9:30 on 21 December 2026
// by the server clock. Rows dated 2026-12-21 in the tests are therefore today's.
class FrmMainPollsTest : public test::DbTest {
protected:
    void arrange() override
    {
        Session &s = session();
        s.CurrentRevenueID = QStringLiteral("XR");
        s.RightPendingRequest = true;
        // The polls compare dates with the server's time, so a fixed one keeps "today" and "noon"
        // independent of the day the tests run. Tests that need another moment set it again.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 12, 21), QTime(9, 30)));
        conn().execute(QStringLiteral(
            "INSERT INTO radiology.tbRadiologyRevenues (RevenueID, SectionName, Active) VALUES "
            "('XR', 'X-RAY', '1'), ('CT', 'CT SCAN', '1'), ('US', 'ULTRASOUND', '1')"));
        // Built last, once the session values and section rows it may read are in place.
        main = std::make_unique<frmMain>();
    }
    void TearDown() override
    {
        // The window goes first, while the session and its characters still exist. Bonzi is a
        // plain pointer obtained from Agent1, so it is cleared together with Agent1 and cannot
        // dangle into the next test.
        main.reset();
        session().Agent1.reset();
        session().Bonzi = nullptr;
        // Stored settings are not part of the window or the session, so the announcement switch
        // has to be removed explicitly or the next test would start with it.
        DeleteSetting(QStringLiteral("VORIVARIDIRAVAD"),
                      QStringLiteral("DISABLENOTICEMERLINBONZI"));
        dropAllSharedInstances();
        DbTest::TearDown();
    }
    // Adds one ward request for XR001 in the given section, numbered from the id: "260001" gives
    // request "N-260001". A null status stores NULL, whereas "" stores an empty string, so tests
    // can tell the two apart.
    void nurseRequest(const char *id, const char *rev, const char *status)
    {
        test::addWardRequest(
            conn(), QString::fromLatin1(id), QStringLiteral("N-") + QString::fromLatin1(id),
            "XR001", QString::fromLatin1(rev),
            {{"RecordStatus", status ? QVariant(QString::fromLatin1(status)) : QVariant()}});
    }
    // Characters that only record what they are told.
    void recordingCharacters()
    {
        // Must run before told(), which casts the characters to the recording kind. Merlin is
        // reached through Agent1 by its id, but Bonzi is also held directly in the session, hence
        // the extra assignment.
        Session &s = session();
        s.Agent1 = std::make_unique<Agent>(Agent::Kind::Recording);
        s.Agent1->Load(QStringLiteral("merlin"), DataFolder + QStringLiteral("/merlin.acs"));
        s.Bonzi =
            s.Agent1->Load(QStringLiteral("Bonzi"), DataFolder + QStringLiteral("/Bonzi.acs"));
    }
    // Returns what the character was asked to do since the last load, then loads it again. Calling
    // it twice in a row therefore gives the second caller an empty list.
    QStringList told(const char *id)
    {
        auto *c = static_cast<RecordingCharacter *>(
            session().Agent1->Characters(QString::fromLatin1(id)));
        // Requests are worked off in the event loop, so the loop lets it run until the character
        // is idle. The limit of 100 rounds keeps a character that never finishes from hanging the
        // test.
        for (int i = 0; i < 100 && c->busy(); ++i)
            QApplication::processEvents();
        // Copied before the reload below, after which c is no longer used.
        QStringList r = c->requests();
        // Each case starts with an empty record.
        session().Agent1->Load(QString::fromLatin1(id), DataFolder + QStringLiteral("/") +
                                                            QString::fromLatin1(id) +
                                                            QStringLiteral(".acs"));
        // The session still holds the pointer from the earlier load. It must follow the reloaded
        // character, or the next tick would speak to the old one and told() would read an empty
        // record.
        if (QLatin1String(id) == QLatin1String("Bonzi"))
            session().Bonzi = session().Agent1->Characters(QStringLiteral("Bonzi"));
        return r;
    }

    std::unique_ptr<frmMain> main;
};

TEST_P(FrmMainPollsTest, PendingAlertShowsAndBlinksExactlyWhileRequestsWaitAndTheRightIsHeld)
{
    // XR gets requests with status NULL, 'P' and 'A', CT one with an empty status, and US none.
    // The US cases below depend on that gap.
    nurseRequest("260001", "XR", nullptr);
    nurseRequest("260002", "XR", "P");
    nurseRequest("260003", "XR", "A");
    nurseRequest("260004", "CT", "");
    struct Case {
        const char *section;
        bool unified;
        bool right;
        bool shown;
    };
    // US alone has no request and stays quiet, but with unified sections the rows of the other
    // sections count and the alert shows. Without the right it stays hidden, although XR has
    // requests waiting.
    const Case cases[] = {
        {"XR", false, true, true},   {"US", false, true, false}, {"US", true, true, true},
        {"XR", false, false, false}, {"XR", true, false, false},
    };
    Session &s = session();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.section) + (c.unified ? " unified" : "") +
                     (c.right ? " right" : " no right"));
        s.CurrentRevenueID = QString::fromLatin1(c.section);
        s.SetupUnifiedSections = c.unified;
        s.RightPendingRequest = c.right;
        // Set by hand to match the right. The check after the tick shows that the poll leaves the
        // menu as it found it.
        main->mnuPendingRequest->setEnabled(c.right);
        main->tmrTimer_Timer();
        // isVisibleTo() asks whether the button would show if the window did. The window is never
        // shown here, so isVisible() would be false in every case.
        EXPECT_EQ(main->cmdPendingReq->isVisibleTo(main.get()), c.shown);
        EXPECT_EQ(main->tmrLight->isActive(), c.shown);
        EXPECT_EQ(main->mnuPendingRequest->isEnabled(), c.right) << "the menu follows the right";
        EXPECT_TRUE(s.PollingError.isEmpty());
    }

    // The work done, the alert goes; new work brings it back within the same log-in.
    s.CurrentRevenueID = QStringLiteral("XR");
    s.SetupUnifiedSections = false;
    s.RightPendingRequest = true;
    main->tmrTimer_Timer();
    ASSERT_TRUE(main->cmdPendingReq->isVisibleTo(main.get()));
    // There is no WHERE, so the CT row changes too and every request is now 'A'. The alert going
    // away proves that 'A' does not count as waiting.
    conn().execute(
        QStringLiteral("UPDATE station.tbNurseCommunicationFile SET RecordStatus = 'A'"));
    main->tmrTimer_Timer();
    EXPECT_FALSE(main->cmdPendingReq->isVisibleTo(main.get()));
    EXPECT_FALSE(main->tmrLight->isActive());
    // One NULL status among rows that are all 'A' is enough to bring the alert back.
    nurseRequest("260005", "XR", nullptr);
    main->tmrTimer_Timer();
    EXPECT_TRUE(main->cmdPendingReq->isVisibleTo(main.get()));
    EXPECT_TRUE(main->tmrLight->isActive());
}

TEST_P(FrmMainPollsTest, PendingAlertShowsOnlyForACountAboveZero)
{
    // What the count procedure can answer: no row, a NULL, zero, a number.
    db::ProcedureRegistry &registry = db::ProcedureRegistry::instance();
    const QString name = QStringLiteral("RADIOLOGY..spRadio_CheckPending");
    // The landed procedure comes back however the test ends.
    struct Restore {
        db::ProcedureRegistry &registry;
        // Held by value and copied before the loop registers other procedures under the same name,
        // so the original is still at hand when the destructor puts it back.
        db::ProcedureRegistry::Entry landed;
        ~Restore() { registry.add(landed.name, {1}, landed.procedure); }
    } restore{registry, *registry.find(name)};
    struct Case {
        const char *name;
        std::vector<QVariantList> rows;
        bool shown;
    };
    // "no row" is an empty result, while "NULL" is one row whose only column is null. Both must
    // count as nothing pending, the same as the text "0".
    const Case cases[] = {{"no row", {}, false},
                          {"NULL", {{QVariant()}}, false},
                          {"0", {{QStringLiteral("0")}}, false},
                          {"3", {{QStringLiteral("3")}}, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The lambda refers to c without copying it, which holds because the tick that calls it
        // runs in the same iteration.
        registry.add(name, {1}, [&c](db::Connection &, const db::ProcArgs &) {
            return db::RecordSet::fromRows({QStringLiteral("TotalPending")}, c.rows);
        });
        // Starts from the opposite of what is expected, so a tick that did nothing would fail. For
        // "3" the button is hidden first and must come up.
        main->cmdPendingReq->setVisible(!c.shown);
        main->tmrTimer_Timer();
        EXPECT_EQ(main->cmdPendingReq->isVisibleTo(main.get()), c.shown);
        EXPECT_EQ(main->tmrLight->isActive(), c.shown);
    }
}

TEST_P(FrmMainPollsTest, EachStepShowsItsAlertAndAStepSwitchedOffLeavesItsButton)
{
    Session &s = session();
    // Each step gets a row that should raise its alert. The prepaid and OPD tables also hold a row
    // already marked as printed, and the US schedule has status 'X' where the XR one is open.
    conn().execute(QStringLiteral("INSERT INTO prepaid.tbPrepaidCharges (ChargeSlip, RevenueId, "
                                  "PrintStatus) VALUES ('P1', 'XR', NULL), ('P2', 'XR', '1')"));
    conn().execute(QStringLiteral("INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, "
                                  "ReferenceNum, RevenueID, PackageID) VALUES ('260001', 'K1', "
                                  "'XR001', 'C10X', 'XR', 'PKG1')"));
    test::admit(conn(), "260001", "100001");
    conn().execute(QStringLiteral("INSERT INTO patient_data.tbOPDCommunicationFile (IdNum, "
                                  "RevenueID, RequestNum, Printed) VALUES ('260011B', 'XR', 'O1', "
                                  "NULL), ('260012B', 'XR', 'O2', 'Y')"));
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, "
                                  "Status) VALUES ('XR', '2026-12-21 14:00:00', ''), "
                                  "('US', '2026-12-21 10:00:00', 'X')"));
    struct Case {
        const char *name;
        // Pointers to members let one loop body handle each pair of session switch and alert
        // button.
        bool Session::*setting;
        QPushButton *frmMain::*alert;
        const char *emptyTable;
    };
    const Case cases[] = {
        {"prepaid", &Session::SetupAllowPrepaidRequest, &frmMain::cmdPrepaid,
         "prepaid.tbPrepaidCharges"},
        {"package", &Session::RisPackageRequests, &frmMain::cmdPackage, "station.tbNurseLogbook"},
        {"print", &Session::SetupAllowOPDRequest, &frmMain::lblRequest,
         "patient_data.tbOPDCommunicationFile"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton *alert = (*main).*c.alert;
        s.*c.setting = false;
        // Both starting states are needed: a step that always hid its button would pass with false
        // alone, and one that always showed it would pass with true alone.
        for (bool before : {true, false}) {
            alert->setVisible(before);
            main->tmrTimer_Timer();
            EXPECT_EQ(alert->isVisibleTo(main.get()), before) << "switched off: left as it was";
        }
        s.*c.setting = true;
        main->tmrTimer_Timer();
        EXPECT_TRUE(alert->isVisibleTo(main.get())) << s.PollingError.toStdString();
        // Emptied rather than dropped, so the step still succeeds, finds nothing and hides its
        // alert.
        conn().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(c.emptyTable));
        main->tmrTimer_Timer();
        EXPECT_FALSE(alert->isVisibleTo(main.get()));
        // Switched off again so that this step stays out of the cases that follow.
        s.*c.setting = false;
    }
    s.SetupAllowOPDRequest = true;
    // The loop has emptied this table, so the blink timer of the print alert needs a fresh row to
    // start on.
    conn().execute(QStringLiteral("INSERT INTO patient_data.tbOPDCommunicationFile (IdNum, "
                                  "RevenueID, RequestNum) VALUES ('260011B', 'XR', 'O3')"));
    main->tmrTimer_Timer();
    EXPECT_TRUE(main->tmrLightRequest->isActive());

    // Today's open schedules of the section, always looked at.
    EXPECT_TRUE(main->cmdScheduledRequests->isVisibleTo(main.get()));
    // US has a schedule for today as well, but its status is 'X', so the date alone does not raise
    // the alert.
    s.CurrentRevenueID = QStringLiteral("US");
    main->tmrTimer_Timer();
    EXPECT_FALSE(main->cmdScheduledRequests->isVisibleTo(main.get())) << "processed, not open";
    s.CurrentRevenueID = QStringLiteral("XR");
    // The XR schedule is untouched and still open. Moving the server clock one day on is enough to
    // make it drop out.
    conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 12, 22), QTime(9, 30)));
    main->tmrTimer_Timer();
    EXPECT_FALSE(main->cmdScheduledRequests->isVisibleTo(main.get())) << "yesterday's";
}

TEST_P(FrmMainPollsTest, AFailingStepRecordsItsTextAndSkipsTheRest)
{
    Session &s = session();
    // With the three optional steps on, every query is reached, and each dropped table makes its
    // own step fail.
    s.SetupAllowPrepaidRequest = s.RisPackageRequests = s.SetupAllowOPDRequest = true;
    // This charge would bring up the prepaid alert if its step ran, so a hidden button in the
    // first case shows that the tick stopped before it.
    conn().execute(QStringLiteral("INSERT INTO prepaid.tbPrepaidCharges (ChargeSlip, RevenueId) "
                                  "VALUES ('P1', 'XR')"));
    struct Case {
        const char *dropped;
        const char *text;
        bool laterStepsOn = true;
    };
    // The cases follow the order of the steps, and the texts are compared exactly, double spaces
    // included. The last two drop the same table: with the package and OPD steps off, the schedule
    // step is the last one before the holiday check, so its text is the one that stays.
    const Case cases[] = {
        {"station.tbNurseCommunicationFile", "error loading pending requests. "},
        {"prepaid.tbPrepaidCharges", "error loading  requests from Prepaid Module. "},
        {"radiology.tbRadioSchedule", "error loading  scheduled requests. "},
        {"station.tbNurseLogbook", "error loading  package requests. "},
        {"patient_data.tbOPDCommunicationFile", "error loading  OPD requests. "},
        // The holiday check at noon takes the text of the last of the steps before it.
        {"build_file.tbcoHolidays", "error loading  OPD requests. "},
        {"build_file.tbcoHolidays", "error loading  scheduled requests. ", false},
    };
    // Moves the clock from 9:30 to noon, when the holiday check of the last two cases is due.
    conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 12, 21), QTime(12, 0, 30)));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dropped);
        s.RisPackageRequests = s.SetupAllowOPDRequest = c.laterStepsOn;
        main->cmdPrepaid->setVisible(false);
        // Never committed, so the dropped table is back when t leaves scope at the end of the
        // iteration. The next case needs that, as does the clean tick after the loop.
        db::Transaction t(conn());
        conn().execute(QStringLiteral("DROP TABLE ") + QString::fromLatin1(c.dropped));
        main->tmrTimer_Timer();
        // A failing start-up shows this text: the statement stays in the program's log.
        EXPECT_EQ(s.PollingError, QString::fromLatin1(c.text));
        if (QLatin1String(c.dropped) == QLatin1String("station.tbNurseCommunicationFile")) {
            EXPECT_TRUE(main->cmdPrepaid->isHidden()) << "the rest is skipped";
        }
    }
    // A poll runs unattended, so its errors must end up in PollingError and not in a message box.
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    main->tmrTimer_Timer();
    EXPECT_TRUE(s.PollingError.isEmpty()) << "the next tick starts afresh";
}

TEST_P(FrmMainPollsTest, CharactersAnnounceOnlyWithTheSwitchAndTheirSetup)
{
    recordingCharacters();
    Session &s = session();
    nurseRequest("260001", "XR", nullptr);
    // Dated today by the server clock and for the same patient as the request, so Bonzi and the
    // wizard each have something to announce.
    conn().execute(QStringLiteral("INSERT INTO station.tbnursedischargenotice (idnum, NoticeDate) "
                                  "VALUES ('260001', '2026-12-21 08:00:00')"));
    struct Case {
        const char *announcement; // nullptr: no value stored
        bool setup;
        bool speaks;
    };
    // Whatever the name of the settings section suggests, it is the value "1" that lets the
    // characters speak. "0" and a missing value both keep them quiet, and "1" does not help when
    // their setup is off.
    const Case cases[] = {
        {"1", true, true}, {"1", false, false}, {"0", true, false}, {nullptr, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.announcement ? c.announcement : "absent") +
                     (c.setup ? " setup on" : " setup off"));
        // A null announcement deletes the value, since otherwise the "0" of the preceding case
        // would still be stored.
        if (c.announcement)
            SaveSetting(QStringLiteral("VORIVARIDIRAVAD"),
                        QStringLiteral("DISABLENOTICEMERLINBONZI"), QStringLiteral("ISENABLED"),
                        QString::fromLatin1(c.announcement));
        else
            DeleteSetting(QStringLiteral("VORIVARIDIRAVAD"),
                          QStringLiteral("DISABLENOTICEMERLINBONZI"));
        s.SetupBonzi = s.SetupMerlin = c.setup;
        // Bonzi is driven by the main poll and the wizard by the notice poll, so each is read
        // after its own handler.
        main->tmrTimer_Timer();
        EXPECT_EQ(told("Bonzi"), c.speaks ? BonziScript : QStringList{"Hide"});
        main->tmrNotice_Timer();
        EXPECT_EQ(told("merlin"), c.speaks ? MerlinScript : QStringList{"Hide"});
        EXPECT_TRUE(main->tmrNotice->isActive());
    }
    // Cleared by the section: the wizard goes, even with everything switched on.
    SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("DISABLENOTICEMERLINBONZI"),
                QStringLiteral("ISENABLED"), QStringLiteral("1"));
    s.SetupMerlin = true;
    // Matches the notice in both patient and section, which is what ends the announcement although
    // the notice row itself remains.
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioDischargeClearance (IdNum, "
                                  "RevenueID) VALUES ('260001', 'XR')"));
    main->tmrNotice_Timer();
    EXPECT_EQ(told("merlin"), QStringList{"Hide"});
}

TEST_P(FrmMainPollsTest, FailingNoticeAndAppointmentTicksLeaveTheirTimersRunning)
{
    // Started by hand, so that the later checks can show that no tick stopped it.
    main->tmrAppointment->start();
    conn().execute(QStringLiteral("INSERT INTO radiology.tbUltraAppointment (PatientName, "
                                  "RevenueID, Status) VALUES ('REYES, PEDRO', 'XR', ''), "
                                  "('SANTOS, LOURDES', 'US', 'P')"));
    main->tmrAppointment_Timer();
    EXPECT_TRUE(main->cmdAppoint->isVisibleTo(main.get()));
    EXPECT_TRUE(main->TimerLightAppt->isActive());
    session().CurrentRevenueID = QStringLiteral("US");
    main->tmrAppointment_Timer();
    EXPECT_FALSE(main->cmdAppoint->isVisibleTo(main.get())) << "only open appointments count";
    EXPECT_FALSE(main->TimerLightAppt->isActive());
    EXPECT_TRUE(main->tmrAppointment->isActive());

    // From here both handlers fail on their query. They must keep their timers, so that polling
    // can go on at the next interval, and must not open a message box.
    conn().execute(QStringLiteral("DROP TABLE station.tbnursedischargenotice"));
    conn().execute(QStringLiteral("DROP TABLE radiology.tbUltraAppointment"));
    main->tmrNotice_Timer();
    main->tmrAppointment_Timer();
    EXPECT_TRUE(main->tmrNotice->isActive());
    EXPECT_TRUE(main->tmrAppointment->isActive());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(FrmMainPollsTest, BlinkTicksMoveTheAlertsColours)
{
    const QColor grey(224, 224, 224), white(255, 255, 255);
    // The first tick finds a colour that is neither grey nor white and sets grey. From then on the
    // ticks alternate between the two.
    main->tmrLight_Timer();
    EXPECT_EQ(AlertBackColor(main->cmdPendingReq), grey) << "any other colour becomes grey";
    EXPECT_EQ(AlertBackColor(main->cmdScheduledRequests), grey);
    main->tmrLight_Timer();
    EXPECT_EQ(AlertBackColor(main->cmdPendingReq), white);
    main->tmrLight_Timer();
    EXPECT_EQ(AlertBackColor(main->cmdPendingReq), grey);

    // This button goes to white on its first tick, the reverse of the two above, and back to grey
    // on the second.
    main->tmrLightRequest_Timer();
    EXPECT_EQ(AlertBackColor(main->lblRequest), white);
    main->tmrLightRequest_Timer();
    EXPECT_EQ(AlertBackColor(main->lblRequest), grey);

    QStringList shades;
    // Each shade is read before its tick, so five readings cover four changes and the fifth must
    // equal the first: a cycle of four colours.
    for (int i = 0; i < 5; ++i) {
        shades << AlertBackColor(main->cmdAppoint).name();
        main->TimerLightAppt_Timer();
    }
    EXPECT_EQ(shades, (QStringList{"#ff8000", "#ffc080", "#ffc0c0", "#ff8080", "#ff8000"}));
    // A colour outside the cycle has no successor, so the tick leaves it alone.
    SetAlertBackColor(main->cmdAppoint, QColor(10, 20, 30));
    main->TimerLightAppt_Timer();
    EXPECT_EQ(AlertBackColor(main->cmdAppoint), QColor(10, 20, 30));
}

TEST_P(FrmMainPollsTest, DoubleClickOnBonziOpensPendingRequestsOnTheWizardDischargeNotices)
{
    for (const char *id : {"Bonzi", "merlin"}) {
        QString opened;
        // Arranged before the double click, because the handler opens a modal dialog and does not
        // return until that is closed. If no dialog came up, opened would stay empty and the
        // comparison would fail.
        test::answerNextModal([&](QWidget *w) {
            opened = w->objectName();
            static_cast<QDialog *>(w)->reject();
        });
        main->Agent1_DblClick(QString::fromLatin1(id));
        EXPECT_EQ(opened, QLatin1String(id) == QLatin1String("Bonzi") ? "frmNursingRequest"
                                                                      : "frmDischargeNotice");
    }
}

RIS_DB_TEST_SUITE(FrmMainPollsTest);

} // namespace
} // namespace ris
