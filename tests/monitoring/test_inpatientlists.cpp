/*
 * Checks the two lists that hand a patient over to the in-patient entry: which rows each shows,
 * and what the entry holds when Process opens it. The fixture seeds one admission, one visit and
 * two priced exams. A test picks a row, calls the list's click handler, has readEntry wait for the
 * entry, and then presses Process. The entry runs as a modal dialog, so its fields are copied into
 * Opened from inside and compared after it has closed.
 */
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/nurserequests.h"
#include "monitoring/frmnursingrequest.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/inpatient/frminpatient.h"
#include "scheduling/frmscheduling.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QPushButton>

namespace ris {
namespace {

using Col = frmInPatient::Column;

// The lists that open the in-patient entry filled in: the ward's pending requests and the open
// schedules of admitted patients.
class InpatientListsTest : public test::DbTest {
protected:
    void arrange() override
    {
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        test::addXRaySection(conn(), 2);
        test::addPatient(conn(), "H1", "SANTOS", "ANA",
                         {{"MiddleName", "CRUZ"},
                          {"BirthDate", "1990-02-01 00:00:00"},
                          {"Sex", "F"},
                          {"CivilStatus", "M"},
                          {"Town", "PASIG"}});
        test::addPatient(conn(), "H2", "REYES", "JOSE",
                         {{"Sex", "M"}, {"CivilStatus", "S"}, {"Town", ""}});
        // Room R-C has class "c", and admission A1 lies in it. That class selects RateC when the
        // entry prices an exam.
        run("INSERT INTO build_file.tbCoRoom (RoomID, RoomClassID, stationID) VALUES "
            "('R-C', 'c', 'W1')");
        test::admit(
            conn(), "A1", "H1",
            {{"RoomID", "R-C"}, {"AttendingDR1", "D1"}, {"AdmDate", "2026-01-05 09:00:00"}});
        test::addVisit(conn(), "V1B", "H2", {{"DoctorID1", "D1"}});
        test::addDoctor(conn(), "D1", "GARCIA", "PEDRO");
        test::addExam(conn(), "XR", "X1", "CHEST PA",
                      {{"Classification", "A"}, {"FixRate", "Y"}, {"RateA", 350}, {"RateC", 400}});
        // The two rates differ, so the price tells which was used: 1200 for class "c", 600 had
        // RateA been taken.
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
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        s.CodeSearch->SearchMode = true;
    }
    // Puts back the session fields that the tests change, because a payment switch left on would
    // alter the entry in later tests. The shared windows go before the code search.
    void TearDown() override
    {
        dropAllSharedInstances();
        session().CodeSearch.reset();
        session().RisSendForPayment = false;
        session().NurseRequestRevenueID.clear();
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // Row 0 holds the headings, so reading starts at row 1 and a list with headings alone gives an
    // empty result.
    static QStringList column(FlexGrid *list, int col)
    {
        QStringList out;
        for (int r = 1; r < list->Rows(); ++r)
            out << list->TextMatrix(r, col);
        return out;
    }
    // What the entry showed when the list opened it, read from inside its own modal loop.
    struct Opened {
        // sendPaymentShown is a text so that three outcomes stay apart: "1" for shown, "0" for
        // hidden, and empty when the entry was never read.
        QString admission, code, line, sendPaymentShown;
    };
    // Must be called before the click that opens the entry, and seen must live until that click
    // returns, as the answer holds a reference to it. Closing with Rejected ends the entry as a
    // cancel.
    static void readEntry(Opened &seen)
    {
        test::answerNextModal([&seen](QWidget *dialog) {
            auto *w = qobject_cast<frmInPatient *>(dialog);
            ASSERT_NE(w, nullptr);
            seen.admission = w->txtAdmNo()->text();
            seen.code = w->grdTable()->TextMatrix(1, Col::colCode);
            seen.line = w->grdTable()->TextMatrix(1, Col::colPrice);
            seen.sendPaymentShown = w->cmdSendPayment()->isVisible() ? "1" : "0";
            w->done(QDialog::Rejected);
        });
    }
};

// Goes from the unfiltered list through the name filter to Process, first without and then with a
// chosen line.
TEST_P(InpatientListsTest, TheNurseListShowsTheWaitingLinesAndProcessesAnAdmissionsOne)
{
    using namespace db::nurselist;
    // Waiting (NULL, '' and form printed) lines; an accepted one and another section's are not
    // the list's.
    const auto ward = [this](const char *id, const char *request, const char *item,
                             const char *revenue, const char *stat, const char *remarks,
                             const QVariant &status) {
        test::addWardRequest(
            conn(), id, request, item, revenue,
            {{"Stat", stat}, {"Remarks", remarks}, {"RecordStatus", status}, {"isPortable", "0"}});
    };
    ward("A1", "XR-1", "X1", "XR", "Y", "STAT PLEASE", QVariant());
    ward("A1", "XR-2", "X2", "XR", "", "", "P");
    ward("A1", "XR-3", "X1", "XR", "", "", "A");
    ward("V1B", "XR-4", "X1", "XR", "", "", QVariant());
    ward("A1", "US-1", "U1", "US", "", "", "");
    MsgBoxScript::start();
    frmNursingRequest &list = frmNursingRequest::instance();
    list.LoadPendingRequests();
    // XR-4 of REYES comes before the two lines of SANTOS although it was added after them. XR-3 is
    // left out as accepted, and US-1 because of its section.
    EXPECT_EQ(column(list.grdRequest, RequestNum), QStringList({"XR-4", "XR-1", "XR-2"}));
    EXPECT_EQ(column(list.grdRequest, LastName).value(1), "SANTOS");
    EXPECT_EQ(session().NurseListLoaded, "1");
    // A name that begins no one's last name lists nothing.
    list.txtName->setText(QStringLiteral("O'NEIL, MARY"));
    list.LoadPendingRequests();
    EXPECT_EQ(list.grdRequest->Rows(), 1);
    EXPECT_FALSE(list.grdRequest->isEnabled());
    // Small letters and the start of the last name are enough: "san" finds the two waiting lines
    // of SANTOS, which with the headings makes three rows.
    list.txtName->setText(QStringLiteral("san"));
    list.LoadPendingRequests();
    ASSERT_EQ(list.grdRequest->Rows(), 3);

    // Nothing clicked: Process finds no reference number and opens nothing.
    const int answered = test::answeredModals();
    list.cmdProcess->click();
    EXPECT_FALSE(frmInPatient::exists());
    EXPECT_EQ(test::answeredModals(), answered);
    EXPECT_EQ(MsgBoxScript::shown().last().text, "Reference number is missing.");

    for (const bool sendForPayment : {false, true}) {
        SCOPED_TRACE(sendForPayment);
        session().RisSendForPayment = sendForPayment;
        frmNursingRequest &l = frmNursingRequest::instance();
        l.LoadPendingRequests();
        // The name filter "san" is still in force, so row 1 is XR-1 and row 2 is XR-2, the line
        // for exam X2. Without the filter row 2 would be XR-1 and the expected code would be
        // wrong.
        l.grdRequest->setRow(2);
        l.grdRequest_Click();
        Opened seen;
        readEntry(seen);
        l.cmdProcess->click();
        // answered was taken before the loop, so the expected count grows with the rounds: one
        // more in the first, two more in the second.
        EXPECT_EQ(test::answeredModals(), answered + 1 + int(sendForPayment));
        // Priced by the room class "c" of the admission's room.
        EXPECT_EQ(seen.admission, "A1");
        EXPECT_EQ(seen.code, "X2");
        EXPECT_EQ(seen.line, "1200.00");
        EXPECT_EQ(seen.sendPaymentShown, sendForPayment ? "1" : "0");
        EXPECT_EQ(session().NurseRequestRevenueID, "XR");
        // Processing must leave no entry behind and must hide the list, whichever way the payment
        // switch is set.
        EXPECT_FALSE(frmInPatient::exists());
        EXPECT_FALSE(l.isVisible());
    }
}

TEST_P(InpatientListsTest, TheScheduleListShowsOpenSchedulesAndProcessesOne)
{
    // The server's day is set to that of the schedules below, so the result does not depend on the
    // day the test runs.
    conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 1, 6), QTime(8, 0)));
    // The middle row has status D and must be left out. The other two, with an empty status, give
    // the three rows expected below once the headings are counted.
    run("INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, "
        "ItemID, DoctorID, RequestingNurse, Status) VALUES "
        "('XR', '2026-01-06 00:00:00', '09:00:00', 'H1', 'A1', 'X2', 'D1', 'NURSE ALMA', ''), "
        "('XR', '2026-01-06 00:00:00', '10:00:00', 'H1', 'A1', 'X1', 'D1', '', 'D'), "
        "('XR', '2026-01-06 00:00:00', '11:00:00', 'H2', 'V1B', 'X1', 'D1', '', '')");
    MsgBoxScript::start();
    frmScheduling &list = frmScheduling::instance();
    list.Form_Load();
    ASSERT_EQ(list.grdSchedule->Rows(), 3);
    EXPECT_EQ(list.grdSchedule->TextMatrix(1, frmScheduling::colIdNum), "A1");
    // The schedule row stores just the code X2; the text shown is the description of that exam.
    EXPECT_EQ(list.grdSchedule->TextMatrix(1, 7), "SKULL APL");

    // No row chosen: Process opens nothing.
    const int answered = test::answeredModals();
    list.cmdProcess_Click();
    EXPECT_FALSE(frmInPatient::exists());
    EXPECT_EQ(test::answeredModals(), answered);

    // Set before Process so that the entry opens with its payment button visible; TearDown
    // switches it off again.
    session().RisSendForPayment = true;
    list.grdSchedule->setRow(1);
    list.grdSchedule_Click();
    Opened seen;
    readEntry(seen);
    list.cmdProcess->click();
    EXPECT_EQ(test::answeredModals(), answered + 1);
    EXPECT_EQ(seen.admission, "A1");
    EXPECT_EQ(seen.code, "X2");
    EXPECT_EQ(seen.sendPaymentShown, "1");
    EXPECT_FALSE(frmInPatient::exists());
}

RIS_DB_TEST_SUITE(InpatientListsTest);

} // namespace
} // namespace ris
