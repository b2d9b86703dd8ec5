/*
 * Exercises the scheduling window end to end by calling its event handlers directly and then
 * checking its grids, the recorded message boxes and the rows of radiology.tbRadioSchedule. The
 * fixture seeds patients, an admission, a visit and two exams, pins the server clock to 2026-09-30
 * 17:45:10, and fills the global session that the window reads. Tests put rows in with book() or
 * plain SQL, load the shared window through opened(), and drive it with pick() and chooseRow(). A
 * dialog that a handler opens is answered by a callback, which has to be queued before that
 * handler is called. The window is a shared instance, so loops that need a fresh one for each case
 * drop it at the end of the pass.
 */
#include "core/failure.h"
#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/dberror.h"
#include "dialogs/frmpatientlist.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "platform/reportengine/reportengine.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/inpatient/frminpatient.h"
#include "requests/outpatient/frmoutpatient.h"
#include "scheduling/frmscheduling.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>

namespace ris {
namespace {

using components::CodeSearchComponent;

// Seed, helpers and window all work through the one test connection and the process-wide session.
// State set here is therefore visible to the window without being passed to it, and has to be put
// back in TearDown.
class SchedulingTest : public test::DbTest {
protected:
    // Builds one patient for each route a booking can take: H1 is admitted under 1001, H2 has the
    // visit V1B, and T1 and T2 are walk-ins booked under the shared number TEMP. Expected ages,
    // prices and addresses in the tests come from these rows, so changing a value here changes
    // results further down.
    void arrange() override
    {
        // A fatal assertion inside a called function only leaves that function. The macro makes
        // arrange() stop as well, so nothing is seeded after a failed log-in.
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        test::addXRaySection(conn(), 2);
        // With the clock at 2026-09-30, the birth date 1990-02-01 gives the age 36 that the list
        // test expects. The codes F and M come out there as Female and Married.
        test::addPatient(conn(), "H1", "O'NEIL", "ANA",
                         {{"MiddleName", "CRUZ"},
                          {"BirthDate", "1990-02-01 00:00:00"},
                          {"Sex", "F"},
                          {"CivilStatus", "M"},
                          {"Town", "PASIG"},
                          {"HouseStreet", "12 RIZAL ST"},
                          {"Barangay", "UGONG"}});
        // The three address parts are blank on purpose of the hand-over test, which checks what
        // the entry window's address box holds for such a patient.
        test::addPatient(conn(), "H2", "REYES", "JOSE",
                         {{"Sex", "M"},
                          {"CivilStatus", "S"},
                          {"Town", ""},
                          {"HouseStreet", ""},
                          {"Barangay", ""}});
        // Walk-ins carry a stored Age instead of a birth date, so T1 is listed with 30 exactly as
        // written here.
        run("INSERT INTO patient_data.tbCashPatient (Hospnum, LastName, FirstName, Age, Sex) "
            "VALUES ('T1', 'WALK', 'ONE', '30', 'M'), ('T2', 'WALK', 'TWO', '40', 'F')");
        // The room's class c is what selects the rate for admission 1001, which is placed in this
        // room just below.
        run("INSERT INTO build_file.tbCoRoom (RoomID, RoomClassID, stationID) VALUES "
            "('R-C', 'c', 'W1')");
        test::admit(
            conn(), "1001", "H1",
            {{"RoomID", "R-C"}, {"AttendingDR1", "D1"}, {"AdmDate", "2026-01-05 09:00:00"}});
        test::addVisit(conn(), "V1B", "H2", {{"DoctorID1", "D1"}});
        test::addDoctor(conn(), "D1", "GARCIA", "PEDRO");
        test::addExam(conn(), "XR", "X1", "CHEST PA",
                      {{"Classification", "A"}, {"FixRate", "Y"}, {"RateA", 350}, {"RateC", 400}});
        // RateA and RateC differ, 600 against 1200, so the amount on an inpatient line shows which
        // one was used: class c must give 1200.00.
        test::addExam(conn(), "XR", "X2", "SKULL APL",
                      {{"Classification", "B"}, {"FixRate", "N"}, {"RateA", 600}, {"RateC", 1200}});
        run("INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, "
            "DepartmentCode, RecordStatus, risactive) VALUES ('XR', 'X-RAY', NULL, 'XR', 'A', "
            "'1')");
        test::addLogIn(conn(), 7, "CLERK", {{"Remarks", ""}});
        // Every "today" in the tests is this date. It is the last day of a month, so the next day
        // also changes the month.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 9, 30), QTime(17, 45, 10)));
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        s.LogSequence = 7;
        LoadRevenueSections(false);
        CopySectionEntry(1);
        SetCurrentRevenue(QStringLiteral("XR"));
        s.CurrentRevenueID = QStringLiteral("XR");
        s.PdafEnabled = QStringLiteral("0");
        // The session owns this component and the component is given the address of the test's
        // connection, so TearDown releases it before the base class tears down.
        s.CodeSearch = components::createComponent<CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        s.CodeSearch->SearchMode = true;
        // From here on message boxes are recorded, and tests read them with shown(). Calling
        // clear() just before an action limits the record to that action's messages.
        MsgBoxScript::start();
    }
    // Windows and session outlive a single test, so the shared windows are dropped and the session
    // values that tests change are reset here. The windows go first, while the session and the
    // connection they use are still in place.
    void TearDown() override
    {
        dropAllSharedInstances();
        Session &s = session();
        s.CodeSearch.reset();
        s.SetupLoginID = false;
        s.NurseRequestRevenueID.clear();
        s.SectionForm = QStringLiteral("XRAY");
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // Returns the first field of each row as text, in the order the query yields them. No rows
    // gives an empty list, which tests use to prove that nothing was booked. Queries whose order
    // matters need their own ORDER BY.
    QStringList column(const char *sql)
    {
        QStringList out;
        for (db::RecordSet rs = conn().query(QString::fromLatin1(sql)); !rs.eof(); rs.moveNext())
            out << rs.field(0).text();
        return out;
    }
    // Writes an open row, one with an empty Status, straight into the table and so past the
    // window's checks and the save procedure. The day defaults to the pinned server date. The
    // bound values follow the placeholders: day, hospital number, IDNum, item.
    void book(const char *hosp, const char *id, const char *item, const char *day = "2026-09-30")
    {
        conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioSchedule (RevenueID, "
                                      "SchedDate, SchedTime, HospNum, IDNum, ItemID, UserID, "
                                      "DoctorID, Status) VALUES ('XR', ?, '09:00:00', ?, ?, ?, "
                                      "'CLERK', 'D1', '')"),
                       {QString::fromLatin1(day) + QStringLiteral(" 00:00:00"),
                        QString::fromLatin1(hosp), QString::fromLatin1(id),
                        QString::fromLatin1(item)});
    }
    // The window as its opening leaves it, with an exam ready in the boxes.
    frmScheduling &opened()
    {
        // The instance is shared, and Form_Load is called by hand instead of by showing the
        // window. A second call without dropInstance() in between would load the same object
        // again.
        frmScheduling &w = frmScheduling::instance();
        w.Form_Load();
        return w;
    }
    // Fills the boxes directly instead of going through the exam look-up. The time box is left
    // alone, so a time set earlier holds for each exam added afterwards.
    static void pick(frmScheduling &w, const char *code, const QDate &day)
    {
        w.txtExamID->setText(QString::fromLatin1(code));
        w.txtExam->setText(QStringLiteral("EXAM ") + QString::fromLatin1(code));
        w.dtSchedDate->setDate(day);
    }
    // Row 0 holds the headings, so exams start at row 1 and the count ends at the first row whose
    // code is empty. With rows 1 and 2 filled and row 3 empty, n stops at 2. The ExamRows bound
    // keeps a full grid from being read past its last row.
    static int listed(frmScheduling &w)
    {
        int n = 0;
        while (n + 1 < frmScheduling::ExamRows && !w.grdExams->TextMatrix(n + 1, 0).isEmpty())
            ++n;
        return n;
    }
    // Moving the row and clicking are separate steps. The click handler is what the tests rely on
    // to enable the buttons for the chosen row.
    static void chooseRow(frmScheduling &w, int row)
    {
        w.grdSchedule->setRow(row);
        w.grdSchedule_Click();
    }
};

// Each case opens a fresh window, lists the preliminary exams, and then makes one more add that is
// judged. A refusal must show exactly one message and leave the count unchanged; an accepted add
// shows none and empties the exam box.
TEST_P(SchedulingTest, AddToGridChecksTheDayTheListAndItsSize)
{
    const QDate today(2026, 9, 30);
    struct Case {
        const char *name;
        QDate day;
        int before; // exams listed first
        bool edit;  // a double-click on the exam's row first
        // Null means the add is expected to succeed.
        const char *message;
        int after;
    };
    // The limits are tried from both sides: with 18 listed the next add makes 19, with 19 listed
    // it is refused. October 1 must pass although its day number 1 is below 30, so the date has to
    // be compared as a whole. The replacement shows that the duplicate check must not refuse the
    // row being edited.
    const Case cases[] = {
        {"today late", today, 0, false, nullptr, 1},
        {"yesterday", today.addDays(-1), 0, false, "Invalid Date/Time.", 0},
        {"first of October", QDate(2026, 10, 1), 0, false, nullptr, 1},
        {"duplicate", today, 1, false, "Exam is already added to grid.", 1},
        {"replacement", QDate(2026, 10, 5), 1, true, nullptr, 1},
        {"nineteenth", today, 18, false, nullptr, 19},
        {"twentieth", today, 19, false, "The list holds 19 exams. Save them before adding another.",
         19},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmScheduling &w = opened();
        w.dtSchedTime->setTime(QTime(23, 59, 58));
        // A single preliminary exam is X1. For 18 or 19 of them the codes run from Z0 upwards, so
        // X1 is still new to the list and only its size can refuse it.
        for (int i = 0; i < c.before; ++i) {
            // The duplicate and the replacement need X1 listed; the others list other exams.
            const bool x1 = i == 0 && c.before == 1;
            // The temporary byte array lives until the end of the whole statement, so the pointer
            // from constData() stays valid throughout pick(), which copies the text.
            pick(w, x1 ? "X1" : QByteArray("Z").append(QByteArray::number(i)).constData(), today);
            w.cmdAddGrid_Click();
        }
        // The double-click brings row 1 back into the boxes and switches the mode to EDIT. Only
        // the day is then changed, so the next add carries the same code, X1, as the row it
        // replaces.
        if (c.edit) {
            w.grdExams->setRow(1);
            w.grdExams_DblClick();
            EXPECT_EQ(w.EntryMode(), "EDIT");
            EXPECT_EQ(w.txtExamID->text(), "X1");
            w.dtSchedDate->setDate(c.day);
        } else {
            pick(w, "X1", c.day);
        }
        // Drops anything the preparation showed, so that the counts below concern only the add
        // under test.
        MsgBoxScript::clear();
        w.cmdAddGrid_Click();
        if (c.message) {
            ASSERT_EQ(MsgBoxScript::shown().size(), 1);
            EXPECT_EQ(MsgBoxScript::shown()[0].text, c.message);
            EXPECT_EQ(MsgBoxScript::shown()[0].title, "Diagnostic Imaging System");
        } else {
            EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
        }
        EXPECT_EQ(listed(w), c.after);
        // The mode is ADD after every case, so a finished replacement must leave EDIT again.
        EXPECT_EQ(w.EntryMode(), "ADD");
        if (!c.message) {
            // A replacement stays in row 1; a new exam goes to the last filled row, whose number
            // equals the count.
            const int row = c.edit ? 1 : c.after;
            EXPECT_EQ(w.grdExams->TextMatrix(row, 2), c.day.toString("MM/dd/yyyy"));
            EXPECT_EQ(w.grdExams->TextMatrix(row, 3), "23:59:58");
            EXPECT_EQ(w.grdExams->TextMatrix(0, 1), "Exam Name");
            EXPECT_TRUE(w.txtExamID->text().isEmpty());
        }
        frmScheduling::dropInstance();
    }
}

// The session's SectionForm decides both the kind of search and the result record that is read
// back. The search itself is replaced through the SearchListing hook, so no look-up dialog opens.
TEST_P(SchedulingTest, TheExamLookUpReadsItsSectionsRecordAndRetriesOnce)
{
    struct Case {
        const char *form;
        int kind;
    };
    const Case cases[] = {{"CTSCAN", CodeSearchComponent::CTExamListing},
                          {"XRAY", CodeSearchComponent::XRayExamListing},
                          {"ULTRA", CodeSearchComponent::UltraSoundListing},
                          {"NUCLEAR", CodeSearchComponent::NuclearExamListing},
                          {"MRI", CodeSearchComponent::OtherSectionListing}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        Session &s = session();
        s.SectionForm = QString::fromLatin1(c.form);
        // Starts as false so that the value captured inside the hook proves the window switched it
        // on before searching, not afterwards.
        s.CodeSearch->SearchMode = false;
        s.CodeSearch->OtherSectionID.clear();
        frmScheduling &w = opened();
        QList<int> kinds;
        bool searchMode = false;
        // Stands in for the look-up and returns true for a picked exam. It fills all five records
        // with different codes, so reading the wrong section's record would put a wrong code in
        // the box.
        w.SearchListing = [&](QString &, int kind) {
            kinds << kind;
            searchMode = s.CodeSearch->SearchMode;
            CodeSearchComponent &r = *s.CodeSearch;
            r.CTExamRecord.ResultCode = "C1", r.CTExamRecord.CTExam = "CT HEAD";
            r.XRayExamRecord.ResultCode = "X1", r.XRayExamRecord.XRAYExam = "CHEST PA";
            r.UltraSoundRecord.ResultCode = "U1", r.UltraSoundRecord.ULTRAExam = "ABDOMEN";
            r.NuclearExamRecord.ResultCode = "N1", r.NuclearExamRecord.NuclearExam = "BONE";
            r.OtherRevenueRecord.ResultCode = "M1", r.OtherRevenueRecord.otherrevenue = "MRI";
            return true;
        };
        w.txtExamID->setText("X");
        w.cmdExam_Click();
        EXPECT_EQ(kinds, QList<int>{c.kind});
        EXPECT_TRUE(searchMode);
        // The keys are the numeric values of the kinds in the table above, for instance 14 for
        // CTExamListing and 21 for OtherSectionListing. A kind without an entry would yield an
        // empty expected code.
        const QMap<int, QString> code{{14, "C1"}, {29, "X1"}, {27, "U1"}, {20, "N1"}, {21, "M1"}};
        EXPECT_EQ(w.txtExamID->text(), code[c.kind]);
        EXPECT_FALSE(w.txtExam->text().isEmpty());
        EXPECT_TRUE(w.cmdSave->isEnabled());
        // Only the search for other sections needs to be told which section it is for; the four
        // with a kind of their own leave the ID empty.
        EXPECT_EQ(s.CodeSearch->OtherSectionID, c.kind == 21 ? "XR" : "");
        frmScheduling::dropInstance();
    }

    // No current record: once more with no criteria; a second failure ends it quietly.
    session().SectionForm = QStringLiteral("XRAY");
    // With 1, the first call throws and the second succeeds, so the result is true. With 2, both
    // throw and the result is false. Either way the search is called exactly twice, with "CHE" and
    // then with empty text, and no message appears.
    for (const int failures : {1, 2}) {
        SCOPED_TRACE(failures);
        frmScheduling &w = opened();
        QStringList criteria;
        w.SearchListing = [&](QString &text, int) {
            criteria << text;
            // The call has already been added to the list, so the size is its number. With
            // failures at 1, call 1 gives 1 <= 1 and throws, while call 2 gives 2 and goes on to
            // return true.
            if (criteria.size() <= failures)
                throw db::DbError(db::noCurrentRecordMessage());
            return true;
        };
        QString typed = QStringLiteral("CHE");
        MsgBoxScript::clear();
        EXPECT_EQ(w.SearchScheduleExam(typed), failures == 1);
        EXPECT_EQ(criteria, QStringList({"CHE", ""}));
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
        frmScheduling::dropInstance();
    }
    // Any other failure is not retried.
    frmScheduling &w = opened();
    int calls = 0;
    // The body only throws, so without the stated return type the lambda would be deduced as void
    // and would not fit a hook that returns bool.
    w.SearchListing = [&](QString &, int) -> bool {
        ++calls;
        throw db::DbError(QStringLiteral("lost connection"));
    };
    QString typed;
    // The retry depends on the error's text: only the no-current-record message earns a second
    // call. Other database errors are still caught inside and come back as false.
    EXPECT_FALSE(w.SearchScheduleExam(typed));
    EXPECT_EQ(calls, 1);
}

// Runs the save once under the logged-in clerk and once with a verification for each save, then
// makes a four-exam save fail halfway. The refusals come in a fixed order: missing patient, then
// empty exam list, then the verification.
TEST_P(SchedulingTest, SaveBooksEveryExamOrNoneAndRefusesAnEmptyEntry)
{
    for (const bool loginEverySave : {false, true}) {
        SCOPED_TRACE(loginEverySave);
        // Removes the booking of the previous pass, since the checks below expect an empty table
        // and later exactly one row.
        run("DELETE FROM radiology.tbRadioSchedule");
        Session &s = session();
        s.SetupLoginID = loginEverySave;
        // Set in both passes. Without the per-save verification the booking must still go under
        // CLERK, so a leftover verified code must not be picked up.
        s.VerifiedEmployeeID = QStringLiteral("NURSE9");
        frmScheduling &w = opened();
        MsgBoxScript::clear();
        w.cmdSave_Click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, "Please search a patient.");
        w.txtHospNum->setText("H1");
        w.txtIdNum->setText("1001");
        w.txtDoctorID->setText("D1");
        w.cmdSave_Click();
        EXPECT_EQ(MsgBoxScript::shown().last().text, "Please add an exam to the list.");
        pick(w, "X1", QDate(2026, 10, 1));
        w.dtSchedTime->setTime(QTime(8, 5, 0));
        w.cmdAddGrid_Click();
        if (loginEverySave) {
            // A refused verification books nothing; an accepted one books under its code.
            s.UserVerifier = components::createComponent<components::UserVerifierComponent>();
            // The account has to exist before the dialog is answered, because the accepted attempt
            // enters this code and password.
            addUser(QStringLiteral("NURSE9"), QStringLiteral("pw9"));
            // Queues the answer for one dialog only, so it is called again before each save. The
            // inner lambda takes accept by value because it runs after this one has returned.
            auto answer = [](bool accept) {
                test::answerNextModal([accept](QWidget *dialog) {
                    auto *prompt = qobject_cast<components::VerifierDialog *>(dialog);
                    ASSERT_NE(prompt, nullptr);
                    if (!accept) {
                        prompt->cmdCancel->click();
                        return;
                    }
                    prompt->txtEmployeeCode->setText(QStringLiteral("NURSE9"));
                    prompt->txtPassword->setText(QStringLiteral("pw9"));
                    prompt->cmdOK->click();
                });
            };
            answer(false);
            w.cmdSave_Click();
            EXPECT_TRUE(column("SELECT ItemID FROM radiology.tbRadioSchedule").isEmpty());
            // The refused attempt keeps the exam in the list, so the next save needs no new entry.
            EXPECT_EQ(listed(w), 1);
            // Used up by the save further down, the one whose calls are recorded.
            answer(true);
        }
        // Recording covers just the one save. Other statements the window runs meanwhile are
        // filtered out by name below, leaving one call per listed exam.
        conn().clearRecordedCalls();
        conn().setRecordCalls(true);
        w.cmdSave_Click();
        conn().setRecordCalls(false);
        EXPECT_EQ(MsgBoxScript::shown().last().text, "Record Successfully Saved.");
        QList<QStringList> saves;
        for (const db::RecordedCall &call : conn().recordedCalls())
            if (call.name == "RADIOLOGY..spRadio_SaveSchedule")
                saves << call.values;
        EXPECT_EQ(saves,
                  QList<QStringList>({{"", "10/01/2026", "08:05:00", "H1", "1001", "REFNNUM", "X1",
                                       loginEverySave ? "NURSE9" : "CLERK", "XR", "D1"}}));
        // The row is read back as well as the call, to show that the procedure stored the values
        // in the right columns. The first nine fields are compared as text, and SchedDate, at
        // index 9, as a date.
        db::RecordSet rs = conn().query(QStringLiteral(
            "SELECT RevenueID, SchedTime, HospNum, IDNum, RefNum, ItemID, UserID, DoctorID, "
            "Status, SchedDate FROM radiology.tbRadioSchedule"));
        ASSERT_EQ(rs.recordCount(), 1);
        QStringList got;
        for (int i = 0; i < 9; ++i)
            got << rs.field(i).text();
        EXPECT_EQ(got, QStringList({"XR", "08:05:00", "H1", "1001", "REFNNUM", "X1",
                                    loginEverySave ? "NURSE9" : "CLERK", "D1", ""}));
        EXPECT_EQ(rs.field(9).toDate(), QDate(2026, 10, 1));
        // Search emptied the entry after the save.
        EXPECT_TRUE(w.txtIdNum->text().isEmpty());
        EXPECT_FALSE(w.cmdSave->isEnabled());
        frmScheduling::dropInstance();
    }

    // A failure on the third of four exams keeps none, and the entry stays for a retry.
    run("DELETE FROM radiology.tbRadioSchedule");
    session().SetupLoginID = false;
    frmScheduling &w = opened();
    w.txtHospNum->setText("H1");
    w.txtIdNum->setText("1001");
    for (const char *code : {"X1", "X2", "X3", "X4"}) {
        pick(w, code, QDate(2026, 10, 1));
        w.cmdAddGrid_Click();
    }
    // Written straight into the grid, past the entry boxes. Row 3 is the third exam because row 0
    // holds headings, so X1 and X2 have already been sent when the unusable time makes the call
    // for X3 fail. An empty table afterwards proves that those two were undone.
    w.grdExams->setTextMatrix(3, 3, "25:99:00");
    MsgBoxScript::clear();
    w.cmdSave_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(
        MsgBoxScript::shown()[0].text.startsWith(saveFailureLine(QStringLiteral("schedule"))));
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    // The failure's details must name the procedure, while the message text itself only has to
    // begin with the common line for failed saves.
    EXPECT_TRUE(MsgBoxScript::shown()[0].details.contains(QLatin1String("spRadio_SaveSchedule")))
        << MsgBoxScript::shown()[0].details.toStdString();
    EXPECT_TRUE(column("SELECT ItemID FROM radiology.tbRadioSchedule").isEmpty());
    EXPECT_EQ(listed(w), 4);
    EXPECT_EQ(w.txtIdNum->text(), "1001");
}

// Five rows are stored but only two belong in the opening view: the others are for the next day,
// already have status X, or belong to section US. Cancelling and widening the range then change
// what is listed.
TEST_P(SchedulingTest, TheListShowsTheSectionsOpenRowsAndCancelsOne)
{
    book("H1", "1001", "X2");
    book("H1", "1001", "X1", "2026-10-01");
    book("T1", "TEMP", "X1");
    run("INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, HospNum, IDNum, ItemID, "
        "Status) VALUES ('XR', '2026-09-30 00:00:00', 'H2', 'V1B', 'X1', 'X'), "
        "('US', '2026-09-30 00:00:00', 'H2', 'V1B', 'X1', '')");
    frmScheduling &w = opened();
    FlexGrid *g = w.grdSchedule;
    ASSERT_EQ(g->Rows(), 3); // today's open rows of the section
    EXPECT_GE(g->Cols(), 22);
    EXPECT_EQ(g->TextMatrix(1, frmScheduling::colIdNum), "1001");
    EXPECT_EQ(g->TextMatrix(1, frmScheduling::colLastName), "O'NEIL");
    // Worked out from the birth date 1990-02-01 at the pinned date: the 2026 birthday has passed,
    // so 36. The walk-in's 30 below is the stored value.
    EXPECT_EQ(g->TextMatrix(1, frmScheduling::colAge), "36");
    EXPECT_EQ(g->TextMatrix(1, frmScheduling::colCivil), "Married");
    EXPECT_EQ(g->TextMatrix(1, frmScheduling::colGender), "Female");
    EXPECT_EQ(g->TextMatrix(2, frmScheduling::colLastName), "WALK");
    EXPECT_EQ(g->TextMatrix(2, frmScheduling::colAge), "30");
    EXPECT_EQ(g->ColWidth(0), 0);
    // No row has been chosen yet, so there is nothing to process, while the report covers the
    // whole range and is available at once.
    EXPECT_FALSE(w.cmdProcess->isEnabled());
    EXPECT_TRUE(w.cmdViewReport->isEnabled());

    chooseRow(w, 1);
    EXPECT_TRUE(w.cmdRevoke->isEnabled());
    const QString seq = g->TextMatrix(1, frmScheduling::colSequence);
    MsgBoxScript::clear();
    w.cmdRevoke_Click();
    EXPECT_EQ(MsgBoxScript::shown().value(0).text, "Record Successfully Cancelled.");
    // A cancelled booking stays in the table with status C. The count after it shows that no other
    // row was touched, including the same patient's X1 for the next day.
    EXPECT_EQ(column("SELECT Status FROM radiology.tbRadioSchedule WHERE ItemID = 'X2'"),
              QStringList({"C"}));
    EXPECT_EQ(column("SELECT COUNT(*) FROM radiology.tbRadioSchedule WHERE Status = 'C'"),
              QStringList({"1"}));
    // The list is refilled after the cancel: the headings and the walk-in remain, and with the
    // chosen row gone the cancel button goes off again.
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_FALSE(w.cmdRevoke->isEnabled());

    // A wider range lists tomorrow's too.
    w.dtEnd->setDate(QDate(2026, 10, 1));
    w.cmdGo_Click();
    // Headings, today's walk-in and H1's X1 of October 1 make three. The cancelled X2 lies in the
    // range too but stays out.
    EXPECT_EQ(g->Rows(), 3);
}

// The list shows every time of day in the schedule's one form, hours, minutes and seconds on the
// 24-hour clock, bookings written in another form too, and in time order: 15:00:00 after
// 09:30:00, the afternoon's "03:00 PM" beside 15:00:00.
TEST_P(SchedulingTest, TheListShowsEveryTimeInOneFormAndInTimeOrder)
{
    // Sorted as plain text, "03:00 PM" would come before "09:30:00", so the values must be read as
    // times before ordering. "3:30 pm" has to come out as 15:30:00, "10:00" as 10:00:00 and
    // "08:05:00 AM" as 08:05:00.
    const char *const stored[] = {"15:00:00", "03:00 PM", "09:30:00",
                                  "3:30 pm",  "10:00",    "08:05:00 AM"};
    // Inserted without the save procedure, so that the mixed forms really stand in the table and
    // the conversion has to happen when the list is read.
    for (const char *t : stored)
        conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioSchedule (RevenueID, "
                                      "SchedDate, SchedTime, HospNum, IDNum, ItemID, UserID, "
                                      "DoctorID, Status) VALUES ('XR', '2026-09-30 00:00:00', ?, "
                                      "'H1', '1001', 'X1', 'CLERK', 'D1', '')"),
                       {QString::fromLatin1(t)});
    // A booking of the window's in another form is kept in the one form.
    conn().call(QStringLiteral("RADIOLOGY..spRadio_SaveSchedule"),
                {QString(), QStringLiteral("09/30/2026"), QStringLiteral("1:15 PM"),
                 QStringLiteral("H1"), QStringLiteral("1001"), QStringLiteral("REFNNUM"),
                 QStringLiteral("X2"), QStringLiteral("CLERK"), QStringLiteral("XR"),
                 QStringLiteral("D1")});
    // Here the stored text itself is checked: the procedure turns "1:15 PM" into 13:15:00 before
    // writing it, unlike the direct inserts above.
    EXPECT_EQ(column("SELECT SchedTime FROM radiology.tbRadioSchedule WHERE ItemID = 'X2'"),
              QStringList({"13:15:00"}));
    frmScheduling &w = opened();
    FlexGrid *g = w.grdSchedule;
    QStringList times;
    for (int r = 1; r < g->Rows(); ++r)
        times << g->TextMatrix(r, 2);
    EXPECT_EQ(times, QStringList({"08:05:00", "09:30:00", "10:00:00", "13:15:00", "15:00:00",
                                  "15:00:00", "15:30:00"}));
}

// The patient's class decides the window: an admission opens the inpatient entry, a visit or a
// walk-in the outpatient one. Each pass closes the entry without saving, so the seeded rows serve
// all the cases.
TEST_P(SchedulingTest, ProcessOpensTheEntryWindowOfThePatientsClass)
{
    book("H1", "1001", "X2");
    book("H2", "V1B", "X1");
    book("T1", "TEMP", "X1");
    book("T2", "TEMP", "X2");
    // The fifth open row has no IDNum and is used only by the last part of the test.
    run("INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, HospNum, IDNum, ItemID, "
        "Status) VALUES ('XR', '2026-09-30 00:00:00', 'H3', '', 'X1', '')");
    struct Case {
        const char *id, *hosp;
        bool inPatient;
        QStringList codes; // the lines the entry loaded
    };
    const Case cases[] = {{"1001", "H1", true, {"X2"}},
                          {"V1B", "H2", false, {"X1"}},
                          {"TEMP", "T1", false, {"X1"}},
                          {"TEMP", "T2", false, {"X2"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.hosp);
        frmScheduling &w = opened();
        // The row is found by hospital number because T1 and T2 share the IDNum TEMP.
        int row = 1;
        while (row < w.grdSchedule->Rows() &&
               w.grdSchedule->TextMatrix(row, frmScheduling::colHospNum) != c.hosp)
            ++row;
        ASSERT_LT(row, w.grdSchedule->Rows());
        chooseRow(w, row);
        ASSERT_TRUE(w.cmdProcess->isEnabled());
        QStringList codes;
        QString loadHosp, shownHosp, room, address, item, amount;
        bool locked = false;
        // The counter runs on through the test, so the check is for one more than before, not for
        // a fixed value.
        const int answered = test::answeredModals();
        // Queued before the double-click because the entry window is modal and the handler does
        // not return until it closes. The values are copied out while the window is still open,
        // and the checks on them follow after it has closed.
        test::answerNextModal([&](QWidget *dialog) {
            if (auto *in = qobject_cast<frmInPatient *>(dialog)) {
                for (int r = 1; r < in->grdTable()->Rows(); ++r)
                    if (!in->grdTable()->TextMatrix(r, frmInPatient::colCode).isEmpty())
                        codes << in->grdTable()->TextMatrix(r, frmInPatient::colCode);
                shownHosp = in->txtHospNo()->text();
                // Three values joined so that one comparison covers them: the result "c" means
                // both item IDs are empty and the room class is c.
                item = in->lblItemID()->text() + in->ItemID() + in->RoomClassID();
                amount = in->grdTable()->TextMatrix(1, frmInPatient::colAmount);
                // The patient is fixed by the booking, so the name box must be disabled in both
                // kinds of window.
                locked = !in->txtSname()->isEnabled();
                in->done(QDialog::Rejected);
            } else if (auto *out = qobject_cast<frmOutPatient *>(dialog)) {
                for (int r = 1; r < out->grdTable()->Rows(); ++r)
                    if (!out->grdTable()->TextMatrix(r, frmOutPatient::colCode).isEmpty())
                        codes << out->grdTable()->TextMatrix(r, frmOutPatient::colCode);
                loadHosp = out->startUpValues().HospNum;
                shownHosp = out->txtHospNo()->text();
                room = out->txtRoomNo()->text();
                address = out->txtAddress()->text();
                locked = !out->txtSname()->isEnabled();
                EXPECT_TRUE(out->startUpValues().SchedRequest);
                out->done(QDialog::Rejected);
            } else {
                ADD_FAILURE() << "no entry window";
            }
        });
        w.grdSchedule_DblClick();
        EXPECT_EQ(test::answeredModals(), answered + 1);
        // T1 must bring only X1 and T2 only X2, so rows under TEMP have to be matched by hospital
        // number as well as by IDNum.
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(shownHosp, c.hosp);
        EXPECT_TRUE(locked);
        EXPECT_EQ(session().NurseRequestRevenueID, "XR");
        EXPECT_FALSE(w.isVisible());
        if (c.inPatient) {
            // No item of a ward's request; the class is the admission's, as the pricing read it.
            EXPECT_EQ(item, "c");
            EXPECT_EQ(amount, "1200.00") << "priced by the room's class, not the loaded rate";
        } else {
            EXPECT_EQ(room, "OPD");
            // Only a walk-in's load knows its hospital number; the others get it after.
            EXPECT_EQ(loadHosp, QString(c.id) == "TEMP" ? c.hosp : "");
        }
        if (QString(c.hosp) == "H2") {
            // House, barangay and town are all blank for H2, which leaves just the two spaces that
            // separate three parts.
            EXPECT_EQ(address, "  ");
        }
        // Closing without a save leaves the rows open.
        EXPECT_EQ(column("SELECT COUNT(*) FROM radiology.tbRadioSchedule WHERE Status = ''"),
                  QStringList({"5"}));
        frmScheduling::dropInstance();
    }

    // A row without an IDNum does nothing, by button or by double-click.
    frmScheduling &w = opened();
    int row = 1;
    while (w.grdSchedule->TextMatrix(row, frmScheduling::colHospNum) != "H3")
        ++row;
    chooseRow(w, row);
    // The button is off, yet both handlers are called directly below, so the handlers themselves
    // must also refuse a row without an IDNum.
    EXPECT_FALSE(w.cmdProcess->isEnabled());
    const int answered = test::answeredModals();
    w.grdSchedule_DblClick();
    w.cmdProcess_Click();
    EXPECT_EQ(test::answeredModals(), answered);
    // exists() is asked first, so instance() is only reached when there already is a window.
    EXPECT_FALSE(frmInPatient::exists() && frmInPatient::instance().isLoaded());
}

// Only the visit's row for today is listed and chosen, but the request takes in the X2 booked for
// October 1 too. Saving must close both and leave the walk-in's row open.
TEST_P(SchedulingTest, SavingTheVisitsRequestClosesBothOfItsRowsAndOnlyThem)
{
    book("H2", "V1B", "X1");
    book("H2", "V1B", "X2", "2026-10-01");
    book("T1", "TEMP", "X1");
    frmScheduling &w = opened();
    chooseRow(w, 1);
    ASSERT_EQ(w.grdSchedule->TextMatrix(1, frmScheduling::colIdNum), "V1B");
    QStringList loaded, shown;
    bool saved = false;
    // Reads the loaded lines before saving, then saves and closes inside the callback. The
    // messages are collected only to explain a failed save in the test output.
    test::answerNextModal([&](QWidget *dialog) {
        auto *out = qobject_cast<frmOutPatient *>(dialog);
        ASSERT_NE(out, nullptr);
        for (int r = 1; r < out->grdTable()->Rows(); ++r)
            if (!out->grdTable()->TextMatrix(r, frmOutPatient::colCode).isEmpty())
                loaded << out->grdTable()->TextMatrix(r, frmOutPatient::colCode);
        MsgBoxScript::clear();
        out->cmdSave_Click();
        for (const auto &m : MsgBoxScript::shown())
            shown << m.text;
        saved = out->Saved();
        out->done(QDialog::Accepted);
    });
    w.cmdProcess_Click();
    // Both of the visit's open rows come into the request, whatever their day.
    EXPECT_EQ(loaded, QStringList({"X1", "X2"}));
    EXPECT_TRUE(saved) << shown.join(" / ").toStdString();
    // Ordered by Sequencenum, which follows the order of booking. X marks a row taken into a saved
    // request, and "TEMP:" with nothing after the colon is still open.
    EXPECT_EQ(column("SELECT IDNum || ':' || Status FROM radiology.tbRadioSchedule ORDER BY "
                     "Sequencenum"),
              QStringList({"V1B:X", "V1B:X", "TEMP:"}));
}

// Forces an error after the entry window has loaded but before it is shown, once for the inpatient
// and once for the outpatient route.
TEST_P(SchedulingTest, AFailingHandOverDropsTheEntryWindowAndKeepsTheList)
{
    // The account look-up after the window has loaded finds no company table.
    const std::pair<const char *, const char *> cases[] = {{"H1", "1001"}, {"H2", "V1B"}};
    for (const auto &[hosp, id] : cases) {
        SCOPED_TRACE(id);
        run("DELETE FROM radiology.tbRadioSchedule");
        book(hosp, id, "X2");
        // Dropped in the first pass only; the table stays missing for the second, where another
        // DROP would fail.
        if (QByteArray(id) == "1001")
            run("DROP TABLE build_file.tbCoCompany");
        frmScheduling &w = opened();
        chooseRow(w, 1);
        const int answered = test::answeredModals();
        MsgBoxScript::clear();
        w.cmdProcess_Click();
        // An unchanged count shows that the entry window was never put in front of the user.
        EXPECT_EQ(test::answeredModals(), answered);
        ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
        EXPECT_EQ(MsgBoxScript::shown().last().text,
                  "The schedule could not be processed into a request.");
        EXPECT_EQ(MsgBoxScript::shown().last().style, vbCritical);
        EXPECT_TRUE(MsgBoxScript::shown().last().details.contains(QLatin1String("tbCoCompany"),
                                                                  Qt::CaseInsensitive))
            << MsgBoxScript::shown().last().details.toStdString();
        EXPECT_FALSE(frmInPatient::exists());
        // An outpatient instance may remain, but only unloaded, whereas the inpatient one must be
        // gone altogether.
        EXPECT_FALSE(frmOutPatient::exists() && frmOutPatient::instance().isLoaded());
        EXPECT_NE(w.result(), QDialog::Accepted);
        // Headings plus the one booking: the failed hand-over leaves the row listed for another
        // attempt.
        EXPECT_EQ(w.grdSchedule->Rows(), 2);
        frmScheduling::dropInstance();
    }
}

// Moves a booking from TEMP to a registered number. It needs a registered patient under the row's
// hospital number, then a number picked in the patient list, then a Yes.
TEST_P(SchedulingTest, VerifyBooksTheRowUnderThePickedNumberAfterYes)
{
    book("H1", "TEMP", "X2");
    book("H9", "TEMP", "X1");
    frmScheduling &w = opened();
    // The button is hidden in this state, so the handler is called directly throughout the test.
    EXPECT_FALSE(w.cmdVerify->isVisibleTo(&w));
    // No registered patient under the row's hospital number.
    w.grdSchedule->setRow(2);
    MsgBoxScript::clear();
    w.cmdVerify_Click();
    EXPECT_EQ(MsgBoxScript::shown().value(0).text,
              "No match found for registered patient under Hospital Number: H9.");

    // No comes first because it leaves the row at TEMP, ready for the second pass in the same
    // window. After Yes the row carries 1001.
    for (const MsgResult answer : {vbNo, vbYes}) {
        SCOPED_TRACE(int(answer));
        w.grdSchedule->setRow(1);
        ASSERT_EQ(w.grdSchedule->TextMatrix(1, frmScheduling::colHospNum), "H1");
        // Puts the number into the patient list directly and accepts it, in place of a user's
        // search and choice.
        test::answerNextModal([](QWidget *dialog) {
            auto *list = qobject_cast<frmPatientList *>(dialog);
            ASSERT_NE(list, nullptr);
            list->setIdnumber(QStringLiteral("1001"));
            list->done(QDialog::Accepted);
        });
        MsgBoxScript::clear();
        MsgBoxScript::setNextAnswer(answer);
        w.cmdVerify_Click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text,
                  "Patient: O'NEIL, ANA is currently registered with this number: 1001.\r\n"
                  "Do you want to use this number with this request item?");
        // H9's row, second by Sequencenum, must stay at TEMP under both answers, so the update has
        // to be limited to the chosen row.
        EXPECT_EQ(column("SELECT IDNum FROM radiology.tbRadioSchedule ORDER BY Sequencenum"),
                  QStringList({answer == vbYes ? "1001" : "TEMP", "TEMP"}));
    }
}

// The third booking lies four days past the range set below, so it must be missing from both the
// printed rows and the printed total.
TEST_P(SchedulingTest, PrintGridShowsTheRangesRowsOnlyWhenTheFileIsThere)
{
    book("H1", "1001", "X2");
    book("T1", "TEMP", "X1", "2026-10-01");
    book("H2", "V1B", "X1", "2026-10-05");
    Session &s = session();
    s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
    s.InstitutionAddress = QStringLiteral("1 HEALTH AVENUE");
    frmScheduling &w = opened();
    w.dtEnd->setDate(QDate(2026, 10, 1));
    w.cmdGo_Click();

    // No report file beside the program: nothing at all.
    QTemporaryDir empty;
    // Points the program folder at an empty directory, so the report file cannot be found. The
    // click must then open no viewer and show no message.
    setProgramFolder(empty.path());
    const int answered = test::answeredModals();
    MsgBoxScript::clear();
    w.cmdViewReport_Click();
    EXPECT_EQ(test::answeredModals(), answered);
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    setProgramFolder(ris::test::sourceDir());
    QTemporaryDir out;
    QString caption, printed;
    QStringList values;
    // The session's current report is read while the viewer is open. Exporting it to PDF and
    // passing that through pdftotext lets the test check the printed text; without that tool the
    // text stays empty and the checks below fail.
    test::answerNextModal([&](QWidget *dialog) {
        auto *viewer = qobject_cast<frmReport *>(dialog);
        ASSERT_NE(viewer, nullptr);
        caption = viewer->windowTitle();
        report::Report *r = s.CurrentReport.get();
        ASSERT_NE(r, nullptr);
        for (report::ParameterField *f : r->ParameterFields())
            values << f->value().toString();
        const QString file = out.filePath(QStringLiteral("schedule.pdf"));
        r->exportPdf(file);
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), file, QStringLiteral("-")});
        p.waitForFinished();
        printed = QString::fromUtf8(p.readAllStandardOutput());
        viewer->cmdClose->click();
    });
    w.cmdViewReport_Click();
    // The folder is a global setting, so it is put back before anything else runs.
    setProgramFolder(QString());
    EXPECT_EQ(caption, "SCHEDULE");
    // The order is section, first day, last day, institution name and address, with the days taken
    // from the range on the window.
    EXPECT_EQ(values, QStringList({"XR", "09/30/2026", "10/01/2026", "DEMO GENERAL HOSPITAL",
                                   "1 HEALTH AVENUE"}));
    // SKULL APL is the name of X2, so the report has to look up the exam behind the booked code.
    // The total of 2 counts the bookings of September 30 and October 1.
    for (const char *text : {"DEMO GENERAL HOSPITAL", "O'NEIL, ANA CRUZ", "SKULL APL", "WALK, ONE",
                             "Exams scheduled: 2"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << "\n"
                                                               << printed.toStdString();
    EXPECT_FALSE(printed.contains("REYES")) << "a visit outside the range";
}

// Supplies the parameters for the TEST_P cases above, which do not run until their suite is
// instantiated.
RIS_DB_TEST_SUITE(SchedulingTest);

} // namespace
} // namespace ris
