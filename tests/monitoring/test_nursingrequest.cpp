/*
 * Drives the window that lists the wards' pending requests against a test database, and checks
 * what it lists, colours, finds, hands to the entry windows, revokes and prints. The fixture seeds
 * patients, visits, doctors and exams; each test adds its own ward lines, loads the shared window,
 * picks a row and triggers the window's actions. Results are read from the widgets, the recorded
 * message boxes and the tables. An entry or report window blocks the call that opens it, so its
 * callback must be registered before the action. Windows and session settings can outlive a test,
 * so the tear-down drops or resets them.
 */
#include "core/failure.h"
#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/widgets/flexgrid.h"
#include "database/nurserequests.h"
#include "monitoring/frmnursingrequest.h"
#include "platform/components/components.h"
#include "platform/reportengine/reportengine.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/inpatient/frminpatient.h"
#include "requests/outpatient/frmoutpatient.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/papers.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace ris {
namespace {

using namespace db::nurselist;

using test::pdfText;

// The wards' pending requests of the X-ray section: two admissions (one in a room the room
// table lacks) and two out-patient visits, one of them with no registered doctor.
class NursingRequestTest : public test::DbTest {
protected:
    void arrange() override
    {
        // The macro returns from the set-up as soon as the log-in fails, so nothing below is
        // seeded without a clerk.
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        test::addXRaySection(conn(), 2);
        // H1 carries a full set of personal data for the cell-by-cell check of the list. The
        // stored civil status M is expected as 2 in the list and as Married in the in-patient
        // entry.
        test::addPatient(conn(), "H1", "SANTOS", "ANA",
                         {{"MiddleName", "CRUZ"},
                          {"BirthDate", "1990-02-01 00:00:00"},
                          {"Sex", "F"},
                          {"CivilStatus", "M"},
                          {"HouseStreet", "1 MAIN"},
                          {"Barangay", "SAN ROQUE"},
                          {"Town", "PASIG"}});
        // H2 has blank address fields and a blank civil status. The processing test turns that
        // status into NULL to check that the out-patient entry then shows no civil text.
        test::addPatient(conn(), "H2", "REYES", "JOSE",
                         {{"Sex", "M"},
                          {"CivilStatus", ""},
                          {"HouseStreet", ""},
                          {"Barangay", ""},
                          {"Town", ""}});
        // The surname is stored with a backtick where a user types an apostrophe: the search test
        // types O'NEIL and must find this patient. The civil status 9 is expected to show as
        // Single in the out-patient entry.
        test::addPatient(conn(), "H3", "O`NEIL", "MARY",
                         {{"Sex", "F"},
                          {"CivilStatus", "9"},
                          {"HouseStreet", ""},
                          {"Barangay", ""},
                          {"Town", ""}});
        // Only R-C gets a room row, so the entry opened for A1 shows room class c.
        run("INSERT INTO build_file.tbCoRoom (RoomID, RoomClassID, stationID) VALUES "
            "('R-C', 'c', 'W1')");
        test::admit(
            conn(), "A1", "H1",
            {{"RoomID", "R-C"}, {"AttendingDR1", "D1"}, {"AdmDate", "2026-01-05 09:00:00"}});
        // Room NOWHERE has no row, so a request for A2 must still be listed and opened, with an
        // empty room class.
        test::admit(
            conn(), "A2", "H1",
            {{"RoomID", "NOWHERE"}, {"AttendingDR1", "D1"}, {"AdmDate", "2026-01-06 09:00:00"}});
        run("INSERT INTO patient_data.tbPatient2 (IDNum, OkeyXRay) VALUES ('A1', 1), ('A2', 1)");
        // V1B has its own doctor D1, which the entry must fall back to when a ward line names no
        // requesting doctor. V2B has none, so there the doctor can only come from the line.
        test::addVisit(conn(), "V1B", "H2", {{"DoctorID1", "D1"}});
        test::addVisit(conn(), "V2B", "H3");
        test::addDoctor(conn(), "D1", "GARCIA", "PEDRO", {{"MiddleName", "L"}});
        test::addDoctor(conn(), "D2", "LIM", "ROSA", {{"MiddleName", "T"}});
        test::addExam(conn(), "XR", "X1", "CHEST PA",
                      {{"Classification", "A"}, {"FixRate", "Y"}, {"RateA", 350}, {"RateC", 400}});
        test::addExam(conn(), "XR", "X2", "SKULL APL",
                      {{"Classification", "B"}, {"FixRate", "N"}, {"RateA", 600}, {"RateC", 1200}});
        run("INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, "
            "DepartmentCode, RecordStatus, risactive) VALUES ('XR', 'X-RAY', NULL, 'XR', 'A', "
            "'1')");
        recordClerkLogIn();
        Session &s = session();
        LoadRevenueSections(false);
        CopySectionEntry(1);
        SetCurrentRevenue(QStringLiteral("XR"));
        // The component is given a pointer to the fixture's connection, so the tear-down releases
        // it before the base class runs its own.
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        s.CodeSearch->SearchMode = true;
        // From here message boxes are recorded and answered by the script. Tests set the next
        // answer before the action that asks, and read the text, title and style afterwards.
        MsgBoxScript::start();
    }
    // The order matters: the windows go first, then the session members they may use, and the base
    // class comes last. The switches, site code and list flag are put back because a value left in
    // the session would change what the next test sees.
    void TearDown() override
    {
        MsgBoxScript::stop();
        dropAllSharedInstances();
        Session &s = session();
        s.CodeSearch.reset();
        s.RisSendForPayment = s.RisRequireNurseReason = s.AutoLoadPendingRequests = false;
        s.SetupUnifiedSections = false;
        s.SiteCode.clear();
        s.NurseRequestRevenueID.clear();
        s.NurseListLoaded.clear();
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // One ward line: visit, request, item, STAT, status, reason, doctor.
    void line(const char *id, const char *request, const char *item, const char *stat = "",
              const char *status = nullptr, const char *reason = "FOR WORK-UP",
              const char *doctor = "D2")
    {
        // A null status pointer becomes an invalid QVariant, stored as SQL NULL, which is the
        // state of a line that still waits. An empty reason or doctor is stored as empty text
        // instead.
        test::addWardRequest(
            conn(), QString::fromLatin1(id), QString::fromLatin1(request),
            QString::fromLatin1(item), "XR",
            {{"StationID", "W1"},
             {"Stat", QString::fromLatin1(stat)},
             {"Reason", QString::fromLatin1(reason)},
             {"Remarks", "REMARK"},
             {"RecordStatus", status ? QVariant(QString::fromLatin1(status)) : QVariant()},
             {"RequestedBy", "N-7"},
             {"RequestDoctorID", QString::fromLatin1(doctor)},
             {"RequestDate", "2026-01-07 08:30:00"}});
        // Each ward line gets a twin in the log book with status X. The revoking test joins the
        // two on visit, request and item, and expects both to change together.
        conn().execute(
            QStringLiteral("INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, "
                           "ItemID, RevenueID, RecordStatus) VALUES (?, ?, ?, 'XR', "
                           "'X')"),
            {QString::fromLatin1(id), QString::fromLatin1(request), QString::fromLatin1(item)});
    }
    // Gives one string per record with the fields joined by a bar. NULL reads as empty text, so a
    // waiting line comes out as "XR-2|"; queries that must tell NULL from empty wrap the column in
    // COALESCE.
    QStringList rows(const char *sql)
    {
        QStringList out;
        for (db::RecordSet rs = conn().query(QString::fromLatin1(sql)); !rs.eof(); rs.moveNext()) {
            QStringList f;
            for (int i = 0; i < rs.fieldCount(); ++i)
                f << rs.field(i).text();
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }
    // Loads the list without calling Form_Load, so the checks on opening and auto-load are left to
    // the one test that calls it. A second call refreshes the shared window if it still exists.
    frmNursingRequest &loaded()
    {
        frmNursingRequest &w = frmNursingRequest::instance();
        w.LoadPendingRequests();
        return w;
    }
    // The data row of the request and item, clicked; 0 when the list lacks it.
    int click(frmNursingRequest &w, const QString &request, const QString &item)
    {
        // Row 0 holds the headings, which is why the search starts at 1 and 0 can mean not found.
        // The row is set before the handler is called because the handler takes no argument and
        // has to find the row in the grid.
        for (int r = 1; r < w.grdRequest->Rows(); ++r) {
            if (w.grdRequest->TextMatrix(r, RequestNum) == request &&
                w.grdRequest->TextMatrix(r, ItemID) == item) {
                w.grdRequest->setRow(r);
                w.grdRequest_Click();
                return r;
            }
        }
        return 0;
    }
    QString lastMessage() const
    {
        // The check for an empty record is needed because last() must not be called on an empty
        // list.
        return MsgBoxScript::shown().isEmpty() ? QString() : MsgBoxScript::shown().last().text;
    }
    // A test-only trigger that refuses every update of the ward's log book.
    void refuseLogbookUpdates(bool on)
    {
        // The two engines need different statements both to create and to drop the trigger, so
        // each half of this helper branches on the engine.
        const bool sqlite = engine() == db::Engine::Sqlite;
        if (!on) {
            run(sqlite ? "DROP TRIGGER station.refuse_logbook"
                       : "DROP TRIGGER refuse_logbook ON station.tbNurseLogbook");
            return;
        }
        // SQLite takes the schema on the trigger's name and wants the table unqualified.
        // RAISE(ABORT) undoes only the failing statement and leaves the transaction open, so an
        // earlier update of the ward's line survives unless the window rolls it back.
        if (sqlite) {
            run("CREATE TRIGGER station.refuse_logbook BEFORE UPDATE ON tbNurseLogbook BEGIN "
                "SELECT RAISE(ABORT, 'refused'); END");
            return;
        }
        // PostgreSQL needs a trigger function first. Dropping the trigger leaves the function
        // behind, and OR REPLACE lets the helper be switched on again.
        run("CREATE OR REPLACE FUNCTION station.refuseWrite() RETURNS trigger LANGUAGE plpgsql "
            "AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$");
        run("CREATE TRIGGER refuse_logbook BEFORE UPDATE ON station.tbNurseLogbook FOR EACH ROW "
            "EXECUTE FUNCTION station.refuseWrite()");
    }
    // Takes the count from the same statement the poll uses, so a waiting rule that differs
    // between poll and list shows up as a mismatch.
    int pending()
    {
        return GetCheckPendingSQL().run().field(QStringLiteral("TotalPending")).toInt();
    }
};

// Of the five lines, XR-3 is accepted (A) and XR-4 revoked (R), so both drop out. The two with no
// status and the printed one (P) remain, which makes three data rows plus the headings: four rows.
TEST_P(NursingRequestTest, TheListHoldsTheWaitingLinesOfBothKindsInTheirPositions)
{
    line("A1", "XR-1", "X1", "Y");
    line("V1B", "XR-2", "X2", "", "P");
    line("A1", "XR-3", "X1", "", "A");
    line("A1", "XR-4", "X2", "", "R");
    line("V2B", "XR-5", "X1");
    frmNursingRequest &w = loaded();
    ASSERT_EQ(w.grdRequest->Cols(), Count + 1);
    ASSERT_EQ(w.grdRequest->Rows(), 4);
    EXPECT_EQ(w.grdRequest->TextMatrix(0, RecordStatus), "RecordStatus");
    EXPECT_EQ(pending(), 3) << "the poll counts what the list shows";
    const int r = click(w, "XR-1", "X1");
    // Row 0 would make the checks below compare against the headings, so a missing line ends the
    // test here.
    ASSERT_GT(r, 0);
    // Several values are converted on the way: 2026-01-07 08:30:00 becomes 01/07/2026 08:30 AM,
    // while the birth and admission dates lose their time. The doctor is the line's own D2, not
    // D1, who attends the admission.
    const std::pair<int, const char *> cells[] = {{HospNum, "H1"},
                                                  {IdNum, "A1"},
                                                  {LastName, "SANTOS"},
                                                  {FirstName, "ANA"},
                                                  {MiddleName, "CRUZ"},
                                                  {ItemID, "X1"},
                                                  {Description, "CHEST PA"},
                                                  {RequestDate, "01/07/2026 08:30 AM"},
                                                  {HouseStreet, "1 MAIN"},
                                                  {Barangay, "SAN ROQUE"},
                                                  {Town, "PASIG"},
                                                  {Sex, "F"},
                                                  {CivilStatus, "2"},
                                                  {BirthDate, "02/01/1990"},
                                                  {AdmDate, "01/05/2026"},
                                                  {RoomID, "R-C"},
                                                  {DoctorID, "D2"},
                                                  {DoctorName, "LIM, ROSA T"},
                                                  {Remarks, "REMARK"},
                                                  {RequestNum, "XR-1"},
                                                  {RequestingNurse, "N-7"},
                                                  {StationID, "W1"},
                                                  {Stat, "Y"},
                                                  {RecordStatus, ""}};
    for (const auto &[col, text] : cells)
        EXPECT_EQ(w.grdRequest->TextMatrix(r, col), text) << "column " << col;
    // The age moves with the day the test runs, so only its presence is checked.
    EXPECT_FALSE(w.grdRequest->TextMatrix(r, Age).isEmpty());
    EXPECT_EQ(w.grdRequest->ColWidth(3), 1800);
    // A width of 0 hides a column while its text stays readable through TextMatrix.
    EXPECT_EQ(w.grdRequest->ColWidth(9), 0);
    EXPECT_EQ(w.grdRequest->TextMatrix(click(w, "XR-2", "X2"), RecordStatus), "P");
}

// Column 0 and the other cells take their colours by separate rules. XR-1 is STAT, printed and
// confined at once: printed wins in column 0 and confined wins in the cells, so its STAT colour
// appears nowhere. Being printed never colours the other cells, as XR-4 shows.
TEST_P(NursingRequestTest, ColoursFollowStatPrintedAndConfinedAndTravelWithASort)
{
    line("A1", "XR-1", "X1", "Y", "P"); // confined, STAT and printed
    line("V1B", "XR-2", "X1", "Y");     // STAT
    line("A1", "XR-3", "X2");           // confined
    line("V2B", "XR-4", "X1", "", "P"); // printed
    line("V1B", "XR-5", "X2");          // none of them
    const QColor stat(255, 192, 192), printed(192, 255, 192);
    // The confined colour is read from the tooltip palette at run time because it depends on the
    // desktop. The second variable is a default QColor, which is invalid and stands for a cell
    // without a colour of its own.
    const QColor confined = QToolTip::palette().color(QPalette::ToolTipBase), none;
    struct Case {
        const char *request;
        QColor header, cells;
    };
    const Case cases[] = {{"XR-1", printed, confined},
                          {"XR-2", stat, stat},
                          {"XR-3", none, confined},
                          {"XR-4", printed, none},
                          {"XR-5", none, none}};
    frmNursingRequest &w = loaded();
    // The same table is checked as loaded and again after sorting, so a colour tied to a row's
    // position instead of its request would fail the second pass. The first sort on a column
    // ascends and the second descends, which puts XR-5 on top.
    for (const bool sorted : {false, true}) {
        if (sorted) {
            w.SortPendingColumn(RequestNum);
            w.SortPendingColumn(RequestNum); // descending: every row moved
            EXPECT_EQ(w.grdRequest->TextMatrix(1, RequestNum), "XR-5");
        }
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.request) + (sorted ? " sorted" : ""));
            // The row is looked up by hand, not with click(), so no click handler runs before the
            // colours are read.
            int r = 1;
            while (r < w.grdRequest->Rows() &&
                   w.grdRequest->TextMatrix(r, RequestNum) != QLatin1String(c.request))
                ++r;
            ASSERT_LT(r, w.grdRequest->Rows());
            EXPECT_EQ(w.grdRequest->CellBackColor(r, 0), c.header);
            // Three columns are sampled for the rest of the row; column 0 has its own expectation
            // above.
            for (int col : {1, int(LastName), int(RecordStatus)})
                EXPECT_EQ(w.grdRequest->CellBackColor(r, col), c.cells) << col;
        }
    }
}

// One window is clicked through several kinds of line in turn, so each step also checks that
// nothing from the line before stays on screen.
TEST_P(NursingRequestTest, DetailsFollowTheLineCreditMemoAndSite)
{
    run("INSERT INTO patient_data.tbPatientHistory (IDNum, ChiefComplaint, BriefHistory) VALUES "
        "('A1', 'COUGH', 'ASTHMATIC')");
    // Class P must read PAY, while the out-patient, whose class is left as seeded, must read
    // SERVICE. The ER number is shown only for a visit that has one.
    run("UPDATE patient_data.tbPatient SET PatientClass = 'P', ERNum = 'ER-9' WHERE IDNum = 'A1'");
    // The apostrophe in the reason is expected back as a backtick, the same form the stored
    // surname O`NEIL uses.
    line("A1", "XR-1", "X1", "", nullptr, "R/O PNEUMONIA, PT'S REQUEST");
    // Item code 00 is what makes a line a credit memo here.
    line("A1", "XR-2", "00");
    line("V1B", "XR-3", "X2");
    frmNursingRequest &w = loaded();
    click(w, "XR-1", "X1");
    EXPECT_EQ(w.lblPatientName->text(), "SANTOS, ANA CRUZ");
    // The two labels are joined before comparing, so the check does not depend on which of them
    // holds the slash.
    EXPECT_EQ(w.lblAdmNo->text() + w.lblERNum->text(), "A1 / ER-9");
    EXPECT_EQ(w.lblRoom->text(), "R-C / W1");
    EXPECT_EQ(w.txtRequestDate->text(), "01/07/2026");
    EXPECT_EQ(w.txtPxClassification->text(), "PAY");
    EXPECT_EQ(w.lblReasonRequest->text(), "R/O PNEUMONIA, PT`S REQUEST");
    EXPECT_EQ(w.lblChiefComplaint->text(), "COUGH");
    EXPECT_EQ(w.lblBriefHistory->text(), "ASTHMATIC");
    // isHidden() is asked instead of isVisible() because the list window is never shown in this
    // test: a child of an unshown window is not visible, even when nothing has hidden it.
    EXPECT_TRUE(w.cmdAccept->isHidden());
    EXPECT_TRUE(w.cmdProcess->isEnabled());
    // A credit-memo line offers its recognition and no processing; the next line takes it back.
    click(w, "XR-2", "00");
    EXPECT_FALSE(w.cmdAccept->isHidden());
    EXPECT_FALSE(w.cmdProcess->isEnabled());
    // An out-patient after an in-patient: no clinical details are left behind.
    click(w, "XR-3", "X2");
    EXPECT_TRUE(w.cmdAccept->isHidden());
    EXPECT_TRUE(w.cmdProcess->isEnabled());
    EXPECT_EQ(w.lblChiefComplaint->text(), "");
    EXPECT_EQ(w.lblBriefHistory->text(), "");
    EXPECT_EQ(w.txtPxClassification->text(), "SERVICE");
    EXPECT_EQ(w.lblERNum->text(), "");
    // At VORN the request date shows in the list and the clinical details are not read.
    session().SiteCode = QStringLiteral("VORN");
    // The site changes under a window that already exists, so it has to be followed at the next
    // load and click, not only when the window is built.
    w.LoadPendingRequests();
    EXPECT_EQ(w.grdRequest->ColWidth(RequestDate), 1600);
    click(w, "XR-1", "X1");
    EXPECT_EQ(w.lblChiefComplaint->text(), "");
    // The reason belongs to the ward line and not to the patient's history, so it still appears at
    // this site.
    EXPECT_EQ(w.lblReasonRequest->text(), "R/O PNEUMONIA, PT`S REQUEST");
}

TEST_P(NursingRequestTest, SearchTextIsABoundValueMatchingItself)
{
    line("A1", "XR-1", "X1");
    line("V2B", "XR-2", "X1");
    frmNursingRequest &w = frmNursingRequest::instance();
    // A comma splits the text into surname and first name, and both must match: SANTOS, AN finds
    // ANA by the start of her name, while SANTOS, MARY finds no one. A percent sign must match
    // only itself, so S% does not find SANTOS. Empty text lists both lines, XR-2 first.
    const std::pair<const char *, QStringList> cases[] = {{"O'NEIL, MARY", {"XR-2"}},
                                                          {"o'neil", {"XR-2"}},
                                                          {"SANTOS, AN", {"XR-1"}},
                                                          {"SANTOS, MARY", {}},
                                                          {"%", {}},
                                                          {"S%", {}},
                                                          {"'; DELETE FROM x; --", {}},
                                                          {"", {"XR-2", "XR-1"}}};
    for (const auto &[typed, expected] : cases) {
        SCOPED_TRACE(typed);
        w.txtName->setText(QString::fromUtf8(typed));
        w.LoadPendingRequests();
        QStringList listed;
        for (int r = 1; r < w.grdRequest->Rows(); ++r)
            listed << w.grdRequest->TextMatrix(r, RequestNum);
        EXPECT_EQ(listed, expected);
        // The grid is usable only while it has rows to pick.
        EXPECT_EQ(w.grdRequest->isEnabled(), !expected.isEmpty());
    }
    // A load that fails says why and leaves the list shown and the banner gone.
    run("DROP TABLE radiology.tbBillExamListing");
    // The last case left the search box empty, so this load differs from the one that just worked
    // only by the dropped table.
    w.LoadPendingRequests();
    EXPECT_EQ(lastMessage(), readFailureLine(QStringLiteral("list of pending requests")));
    EXPECT_EQ(MsgBoxScript::shown().last().style, vbCritical);
    // The details must name the table that failed. Case is ignored because engines may report the
    // name in different case.
    EXPECT_TRUE(MsgBoxScript::shown().last().details.contains(QLatin1String("tbBillExamListing"),
                                                              Qt::CaseInsensitive))
        << MsgBoxScript::shown().last().details.toStdString();
    EXPECT_FALSE(w.grdRequest->isHidden());
    EXPECT_TRUE(w.cmdStop->isHidden());
}

TEST_P(NursingRequestTest, OpeningFindAndSectionButtonsFollowTheSettings)
{
    line("A1", "XR-1", "X1");
    Session &s = session();
    s.SetupUnifiedSections = true;
    frmNursingRequest &w = frmNursingRequest::instance();
    // Called by hand because the window is never shown here.
    w.Form_Load();
    EXPECT_EQ(w.optDepartment[1]->text(), "XR");
    EXPECT_TRUE(w.optDepartment[1]->value());
    EXPECT_EQ(w.windowTitle(), s.CurrentSectionName + " PENDING REQUESTS ");
    EXPECT_EQ(w.grdRequest->Rows(), 1) << "no auto-load: the section click empties the list";
    // Find with nothing typed asks first.
    MsgBoxScript::setNextAnswer(vbNo);
    // The answer is No, so the list must keep its single heading row; the next try answers Yes and
    // gets one line more.
    w.cmdFind_Click();
    EXPECT_EQ(lastMessage(), "You want to load all pending requests?");
    EXPECT_EQ(w.grdRequest->Rows(), 1);
    MsgBoxScript::setNextAnswer(vbYes);
    w.cmdFind_Click();
    EXPECT_EQ(w.grdRequest->Rows(), 2);
    // With auto-load on the opening loads once, through the section click.
    dropAllSharedInstances();
    s.AutoLoadPendingRequests = true;
    // Cleared so that the value 1 checked below can only come from this second opening.
    s.NurseListLoaded.clear();
    frmNursingRequest &again = frmNursingRequest::instance();
    again.Form_Load();
    EXPECT_EQ(again.grdRequest->Rows(), 2);
    EXPECT_EQ(s.NurseListLoaded, "1");
    // value(0) gives an empty string when the table has no rows, so the check then fails without
    // reading past the end.
    EXPECT_TRUE(rows("SELECT Remarks FROM radiology.tbRadiology_UserLogin")
                    .value(0)
                    .contains("Open Pending Request Form; "));
}

// What the entry windows saw when the list opened them, read inside their modal loops.
struct Seen {
    // The expected values in the cases below are filled in by position, so the order of these
    // members must match the order in those tables. A member the callback does not read stays
    // empty: save is read only for in-patients and doctor only for out-patients.
    QString window, nursing, idNum, itemID, roomClass, civil, civilButton, doctorID, doctor;
    QString boxesLocked, sendPayment, hospNum, save;
    QString loaded; // the ward request the entry's own start-up read
};

// Each case sets two session switches, picks a line and processes it. The callback copies what the
// entry window shows into Seen and closes it unsaved; the comparison follows once the modal call
// has returned.
TEST_P(NursingRequestTest, ProcessingHandsEachKindOverAsTheSettingsSay)
{
    // A lone dot counts as no reason. The first case requires a reason and must be stopped, and
    // the second processes the same line without that rule and must open the entry.
    line("A1", "XR-1", "X2", "", nullptr, ".");
    line("A2", "XR-2", "X1");
    line("V1B", "XR-3", "X1", "", nullptr, "FOR WORK-UP", "");
    line("V2B", "XR-4", "X1");
    // NULL and an unknown code must differ: H2 is expected to show no civil text, and H3 with code
    // 9 shows Single. The same option button is set for both.
    run("UPDATE patient_data.tbMaster SET CivilStatus = NULL WHERE HospNum = 'H2'");
    struct Case {
        const char *request, *item;
        bool reasonRequired, sendForPayment;
        const char *window; // "" nothing opened
        Seen expected;
    };
    const Case cases[] = {
        {"XR-1", "X2", true, false, "", {}},
        {"XR-1",
         "X2",
         false,
         false,
         "frmInPatient",
         {"", "1", "A1", "X2", "c", "Married", "", "", "", "1", "0", "H1", "1", "XR-1"}},
        {"XR-2",
         "X1",
         false,
         true,
         "frmInPatient",
         {"", "1", "A2", "X1", "", "Married", "", "", "", "1", "1", "H1", "0", "XR-2"}},
        {"XR-3",
         "X1",
         true,
         false,
         "frmOutPatient",
         {"", "1", "V1B", "X1", "", "", "1", "D1", "GARCIA, PEDRO L", "1", "0", "H2", "", "XR-3"}},
        {"XR-4",
         "X1",
         false,
         true,
         "frmOutPatient",
         {"", "1", "V2B", "X1", "", "Single", "1", "D2", "LIM, ROSA T", "1", "1", "H3", "",
          "XR-4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.request) + (c.reasonRequired ? " reason required" : ""));
        Session &s = session();
        s.RisRequireNurseReason = c.reasonRequired;
        s.RisSendForPayment = c.sendForPayment;
        frmNursingRequest &w = loaded();
        ASSERT_GT(click(w, QString::fromLatin1(c.request), QString::fromLatin1(c.item)), 0);
        Seen seen;
        // The blocked case registers no callback and compares this count afterwards to check that
        // no modal window was answered.
        const int answered = test::answeredModals();
        if (*c.window)
            test::answerNextModal([&seen](QWidget *dialog) {
                seen.window = dialog->objectName();
                if (auto *in = qobject_cast<frmInPatient *>(dialog)) {
                    seen.nursing = in->NursingRequest() ? "1" : "0";
                    seen.idNum = in->txtAdmNo()->text();
                    seen.itemID = in->lblItemID()->text();
                    seen.roomClass = in->RoomClassID();
                    seen.civil = in->txtCivil()->text();
                    seen.boxesLocked = in->txtHospNo()->isEnabled() ? "0" : "1";
                    // isVisible() works here because the callback runs while the dialog is on
                    // screen; after it closes, the button would report invisible in every case.
                    seen.sendPayment = in->cmdSendPayment()->isVisible() ? "1" : "0";
                    seen.hospNum = in->txtHospNo()->text();
                    seen.save = in->cmdSave()->isEnabled() ? "1" : "0";
                    seen.loaded = in->LoadedRequestNum();
                } else if (auto *out = qobject_cast<frmOutPatient *>(dialog)) {
                    // The start-up ran in the ward mode, before any box was written.
                    const frmOutPatient::StartUpValues &at = out->startUpValues();
                    // Both moments have to agree: the ward mode must be on when the start-up ran
                    // and still be on now.
                    seen.nursing = at.NursingRequest && out->NursingRequest() ? "1" : "0";
                    seen.idNum = at.IdNum;
                    seen.itemID = at.ItemID;
                    seen.civil = out->txtCivil()->text();
                    seen.civilButton = out->optCivil()[1]->value() ? "1" : "?";
                    seen.doctorID = out->txtDoctorID()->text();
                    seen.doctor = out->txtDoctor()->text();
                    seen.boxesLocked = out->txtOPDNo()->isEnabled() ? "0" : "1";
                    seen.sendPayment = out->cmdSendPayment()->isVisible() ? "1" : "0";
                    seen.hospNum = out->HospNum();
                    seen.loaded = out->LoadedRequestNum();
                }
                // Ends the modal loop. Without it ProcessSelectedRequest would not return and the
                // test would hang.
                static_cast<QDialog *>(dialog)->done(QDialog::Rejected);
            });
        w.ProcessSelectedRequest();
        if (!*c.window) {
            EXPECT_FALSE(w.fraMsg->isHidden());
            EXPECT_FALSE(w.grdRequest->isEnabled());
            EXPECT_FALSE(w.cmdProcess->isEnabled());
            EXPECT_FALSE(frmInPatient::exists());
            EXPECT_EQ(test::answeredModals(), answered);
            // The message panel locks the grid and the process button while it is up; OK takes it
            // away and frees the grid.
            w.cmdOK_Click();
            EXPECT_TRUE(w.fraMsg->isHidden());
            EXPECT_TRUE(w.grdRequest->isEnabled());
            // The shared window is kept on this path, so the next case loads the list again after
            // a refusal and must be able to process the same line.
            continue;
        }
        EXPECT_EQ(seen.window, c.window);
        const Seen &e = c.expected;
        EXPECT_EQ(seen.nursing, e.nursing);
        EXPECT_EQ(seen.idNum, e.idNum);
        EXPECT_EQ(seen.itemID, e.itemID);
        EXPECT_EQ(seen.roomClass, e.roomClass);
        EXPECT_EQ(seen.civil, e.civil);
        EXPECT_EQ(seen.civilButton, e.civilButton);
        EXPECT_EQ(seen.doctorID, e.doctorID);
        EXPECT_EQ(seen.doctor, e.doctor);
        EXPECT_EQ(seen.boxesLocked, e.boxesLocked);
        EXPECT_EQ(seen.sendPayment, e.sendPayment);
        EXPECT_EQ(seen.hospNum, e.hospNum);
        EXPECT_EQ(seen.save, e.save);
        EXPECT_EQ(seen.loaded, e.loaded);
        EXPECT_EQ(session().NurseRequestRevenueID, "XR");
        // The entry window must be gone once processing returns, or its values could carry over
        // into the next request.
        EXPECT_FALSE(frmInPatient::exists());
        EXPECT_FALSE(frmOutPatient::exists());
        // Closed unsaved: the request still waits.
        EXPECT_EQ(rows("SELECT COUNT(*) FROM station.tbNurseCommunicationFile WHERE "
                       "RecordStatus IS NULL"),
                  QStringList{"4"});
        // Drops the list window too, so each following case starts from a new one.
        dropAllSharedInstances();
    }
}

TEST_P(NursingRequestTest, ARowWithoutAReferenceACreditMemoAndAFailedLookUpHandNothingOver)
{
    line("V1B", "XR-1", "X1");
    line("A1", "XR-2", "00");
    frmNursingRequest &w = loaded();
    const int answered = test::answeredModals();
    // Before any click the details hold no reference number.
    w.ProcessSelectedRequest();
    EXPECT_EQ(lastMessage(), "Reference number is missing.");
    // A credit-memo line: double-click and Enter do what the disabled button does, nothing.
    click(w, "XR-2", "00");
    // The message count is taken before the call because lastMessage() would still return the
    // earlier text and could not show that nothing new appeared.
    const int shown = int(MsgBoxScript::shown().size());
    w.ProcessSelectedRequest();
    EXPECT_EQ(int(MsgBoxScript::shown().size()), shown);
    // A look-up that fails half-way drops the half-filled entry unseen; the list stays.
    click(w, "XR-1", "X1");
    // The table is dropped only after the list is loaded and the line clicked, so the failure
    // falls in the look-up for the entry window.
    run("DROP TABLE build_file.tbCoCompany");
    w.ProcessSelectedRequest();
    EXPECT_EQ(lastMessage(), "The request could not be opened in the entry window.");
    EXPECT_EQ(MsgBoxScript::shown().last().style, vbCritical);
    EXPECT_FALSE(frmOutPatient::exists());
    EXPECT_EQ(test::answeredModals(), answered);
    EXPECT_EQ(w.result(), 0);
    // Two lines and the headings: the list is as it was before the failed hand-over.
    EXPECT_EQ(w.grdRequest->Rows(), 3);
}

TEST_P(NursingRequestTest, TheEntrysSaveAcceptsTheLineAndTheListAndPollLetItGo)
{
    line("A1", "XR-1", "X2");
    line("A1", "XR-2", "X1");
    EXPECT_EQ(pending(), 2);
    frmNursingRequest &w = loaded();
    click(w, "XR-1", "X2");
    QStringList saveMessages;
    test::answerNextModal([&saveMessages](QWidget *dialog) {
        auto *in = qobject_cast<frmInPatient *>(dialog);
        ASSERT_NE(in, nullptr);
        // Only the messages raised by the save itself are collected. None are expected, and if one
        // appears its text shows in the failure and tells why the save stopped.
        const int before = int(MsgBoxScript::shown().size());
        in->cmdSave_Click();
        for (int i = before; i < int(MsgBoxScript::shown().size()); ++i)
            saveMessages << MsgBoxScript::shown()[i].text;
        // A save that closes the dialog needs nothing more; one that leaves it open must be ended
        // here so that the processing call can return.
        if (in->isVisible())
            in->done(QDialog::Rejected);
    });
    w.ProcessSelectedRequest();
    EXPECT_EQ(saveMessages, QStringList());
    // The saved line turns to A, while XR-2 ends in a bare bar because its status is still NULL.
    EXPECT_EQ(rows("SELECT RequestNum, RecordStatus FROM station.tbNurseCommunicationFile ORDER BY "
                   "RequestNum"),
              QStringList({"XR-1|A", "XR-2|"}));
    EXPECT_EQ(pending(), 1);
    frmNursingRequest &again = loaded();
    ASSERT_EQ(again.grdRequest->Rows(), 2);
    EXPECT_EQ(again.grdRequest->TextMatrix(1, RequestNum), "XR-2");
}

TEST_P(NursingRequestTest, RevokingMarksBothLinesOrNeither)
{
    line("A1", "XR-1", "X1");
    // Both items share one request number, so revoking X2 must not touch X1.
    line("A1", "XR-1", "X2");
    frmNursingRequest &w = loaded();
    // No line clicked: the question, then the missing number; nothing changes.
    MsgBoxScript::setNextAnswer(vbYes);
    // The question comes before the check for a number, so an answer is needed even though no line
    // was clicked.
    w.cmdCancelRequest_Click();
    EXPECT_EQ(lastMessage(), "There is no Found Nurse Request/Reference Number.");
    click(w, "XR-1", "X2");
    MsgBoxScript::setNextAnswer(vbNo);
    w.cmdCancelRequest_Click();
    EXPECT_EQ(MsgBoxScript::shown().last().text,
              "Do you want to cancel 'SKULL APL' of patient 'ANA SANTOS?'");
    EXPECT_EQ(MsgBoxScript::shown().last().title, "Request Form Validation");
    EXPECT_EQ(MsgBoxScript::shown().last().style, vbYesNo | vbQuestion | vbDefaultButton2);
    // The log book refuses: the ward's line stays waiting too.
    refuseLogbookUpdates(true);
    // With the trigger on, the second of the two linked updates fails. Both tables must then read
    // as they did before, which the query below compares side by side.
    MsgBoxScript::setNextAnswer(vbYes);
    w.cmdCancelRequest_Click();
    EXPECT_EQ(MsgBoxScript::shown().last().style, vbCritical);
    // The fields are item, ward status, revoking user, log book status and processing user. A
    // waiting line reads "X1|-||X|", the dash standing for a NULL status, and a revoked one reads
    // "X2|R|CLERK|R|CLERK".
    const char *state = "SELECT c.ItemID, COALESCE(c.RecordStatus, '-'), "
                        "COALESCE(c.Revoke_UserID, ''), l.RecordStatus, COALESCE(l.ProcessBy, '') "
                        "FROM station.tbNurseCommunicationFile c JOIN station.tbNurseLogbook l ON "
                        "l.IDNum = c.IDNum AND l.RequestNum = c.RequestNum AND l.ItemID = c.ItemID "
                        "ORDER BY c.ItemID";
    EXPECT_EQ(rows(state), QStringList({"X1|-||X|", "X2|-||X|"}));
    // The trigger is removed before the retry, so the same click on the same line can now succeed.
    refuseLogbookUpdates(false);
    MsgBoxScript::setNextAnswer(vbYes);
    w.cmdCancelRequest_Click();
    EXPECT_EQ(lastMessage(), "Nurse Request Cancelled.");
    EXPECT_EQ(rows(state), QStringList({"X1|-||X|", "X2|R|CLERK|R|CLERK"}));
    ASSERT_EQ(w.grdRequest->Rows(), 2) << "the list was loaded again";
}

TEST_P(NursingRequestTest, PrintingMarksEveryLineAndTheThreeReportsCarryTheirValues)
{
    line("A1", "XR-1", "X1", "Y");
    line("A1", "XR-1", "X2");
    // This line is already accepted, and printing must leave its A alone instead of setting it
    // back to P.
    line("A1", "XR-1", "X3", "", "A");
    line("V1B", "XR-2", "X1");
    // X4 is added without a log book row and, like X3, has no entry in the exam list. It must
    // still be marked as printed and counted in the printed list.
    test::addWardRequest(conn(), "A1", "XR-1", "X4", "XR", {{"Stat", ""}});
    Session &s = session();
    s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
    s.InstitutionAddress = QStringLiteral("1 HEALTH AVENUE");
    // Points the program folder at the source tree, where the reports are looked up. It is emptied
    // again at the end of this test because the tear-down does not touch it.
    setProgramFolder(ris::test::sourceDir());
    QTemporaryDir out;
    struct Printout {
        QString caption, text;
        QStringList values;
    };
    // The callback keeps a reference to the printout, which therefore has to live until the modal
    // window has closed. Parameters and PDF text are taken while the viewer is open, and each
    // printout overwrites the same temporary file.
    auto capture = [&](Printout &p) {
        test::answerNextModal([&](QWidget *dialog) {
            auto *viewer = qobject_cast<frmReport *>(dialog);
            ASSERT_NE(viewer, nullptr);
            p.caption = viewer->windowTitle();
            report::Report *r = s.CurrentReport.get();
            ASSERT_NE(r, nullptr);
            for (report::ParameterField *f : r->ParameterFields())
                p.values << f->Name() + QLatin1Char('=') + f->value().toString();
            const QString file = out.filePath(QStringLiteral("printout.pdf"));
            r->exportPdf(file);
            p.text = pdfText(file);
            viewer->done(QDialog::Rejected);
        });
    };
    frmNursingRequest &w = loaded();
    // No line clicked: nothing is marked.
    w.cmdPrint_Click();
    EXPECT_EQ(lastMessage(), "There is no found Nurse Request/Reference Number.");
    click(w, "XR-1", "X2");
    Printout form;
    capture(form);
    w.cmdPrint_Click();
    // Only X2 was clicked, yet printing works on the whole request number: each line of XR-1 that
    // still waited becomes P.
    EXPECT_EQ(
        rows("SELECT ItemID, COALESCE(RecordStatus, '-') FROM station.tbNurseCommunicationFile "
             "WHERE RequestNum = 'XR-1' ORDER BY ItemID"),
        QStringList({"X1|P", "X2|P", "X3|A", "X4|P"}));
    EXPECT_EQ(form.caption, "REQUESTFORM");
    EXPECT_EQ(form.values,
              QStringList({"HospName=DEMO GENERAL HOSPITAL", "HospAddress=1 HEALTH AVENUE",
                           "HospTitle=", "RevenueID=XR", "RequestNum=XR-1", "Remarks=REMARK"}));
    for (const char *t : {"DEMO GENERAL HOSPITAL", "XR-1", "SANTOS, ANA CRUZ", "CHEST PA",
                          "SKULL APL", "FOR WORK-UP", "REMARK"})
        EXPECT_TRUE(form.text.contains(QLatin1String(t))) << t << "\n" << form.text.toStdString();

    // The site changes with no new load, so the next print must choose its form by the current
    // site code. That form carries other parameter names and a caption that ends in a space.
    s.SiteCode = QStringLiteral("VORN");
    click(w, "XR-2", "X1");
    Printout vorn;
    capture(vorn);
    w.cmdPrint_Click();
    EXPECT_EQ(vorn.caption, "Request Form ");
    EXPECT_EQ(vorn.values,
              QStringList({"HOSPNAME=DEMO GENERAL HOSPITAL", "HOSPADDRESS=1 HEALTH AVENUE",
                           "HOSPTITLE=", "@REQUESTNUM=XR-2"}));
    for (const char *t : {"XR-2", "REYES, JOSE", "CHEST PA"})
        EXPECT_TRUE(vorn.text.contains(QLatin1String(t))) << t << "\n" << vorn.text.toStdString();

    Printout list;
    capture(list);
    w.cmdPrintPending_Click();
    EXPECT_EQ(list.values, QStringList({"Mode=0", "RevenueID=XR", "Name="}));
    // The four are X1, X2 and X4 of XR-1 and X1 of XR-2. Printed lines still count as pending; the
    // accepted X3 does not.
    for (const char *t :
         {"PENDING NURSE REQUESTS", "XR-1", "XR-2", "SANTOS", "REYES", "Pending requests: 4"})
        EXPECT_TRUE(list.text.contains(QLatin1String(t))) << t << "\n" << list.text.toStdString();
    setProgramFolder(QString());
}

TEST_P(NursingRequestTest, RecognisingACreditMemoAcceptsTheLine)
{
    line("A1", "XR-1", "00");
    frmNursingRequest &w = loaded();
    click(w, "XR-1", "00");
    // The button itself is clicked, not its handler. A disabled button ignores click(), so this
    // also checks that the row selection enabled it and that it is connected.
    w.cmdAccept->click();
    EXPECT_EQ(lastMessage(), "Credit memo is successfully recognized!");
    EXPECT_EQ(rows("SELECT RecordStatus FROM station.tbNurseCommunicationFile"), QStringList{"A"});
    EXPECT_EQ(pending(), 0);
}

TEST_P(NursingRequestTest, EnterProcessesAndEscapeClosesWithOneClosingPhrase)
{
    line("V1B", "XR-1", "X1");
    frmNursingRequest &w = loaded();
    // The window has to be shown here, or the later checks that it is no longer visible would hold
    // from the start.
    w.show();
    click(w, "XR-1", "X1");
    QString opened;
    // Registered before the key press because the entry window opens and closes inside keyClick().
    test::answerNextModal([&opened](QWidget *dialog) {
        opened = dialog->objectName();
        static_cast<QDialog *>(dialog)->done(QDialog::Rejected);
    });
    QTest::keyClick(w.grdRequest, Qt::Key_Return);
    EXPECT_EQ(opened, "frmOutPatient");
    EXPECT_FALSE(w.isVisible()) << "the list closed before the entry showed";
    frmNursingRequest &again = loaded();
    again.show();
    QTest::keyClick(again.grdRequest, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    // The window closed twice, once through processing and once through Escape. A count of two
    // means neither way wrote the phrase twice or left it out.
    EXPECT_EQ(rows("SELECT Remarks FROM radiology.tbRadiology_UserLogin")
                  .value(0)
                  .count(QStringLiteral("Close Pending Request Form; ")),
              2);
}

// TEST_P bodies run only for parameters their suite is instantiated with, so without this line
// none of the tests above would run.
RIS_DB_TEST_SUITE(NursingRequestTest);

} // namespace
} // namespace ris
