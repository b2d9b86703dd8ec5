// The request status window: its list by date, surname and status, the line's details, buttons,
// pop-up and reprints, the reason of an item without a result and the examination's times.
#include "core/failure.h"
#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "database/crossschemaviews.h"
#include "database/requeststatus.h"
#include "monitoring/frmrequeststatus.h"
#include "platform/reportengine/reportengine.h"
#include "platform/search/codesearchcomponent.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/papers.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

namespace ris {
namespace {

// Drives the request status window, and the list query behind it, against a seeded database whose
// server clock is fixed at this moment, so that ages, default dates and stored times are
// predictable. Tests put in lines with add() and result(), open the window, fill the grid with
// Command1_Click() and select a line with click() before they use a button. Outcomes are read from
// widgets, message boxes, exported reports and the tables. The window, the session and the program
// folder are shared between tests, so arrange() sets them up and TearDown() lets them go.
const QDateTime Now(QDate(2026, 12, 27), QTime(10, 0));

// One request line for add() to insert. The defaults describe an ordinary line that shows the
// letter X, so a test names a kind, state or item only where it matters.
struct Line {
    const char *request;
    const char *revenue;
    const char *ref;
    const char *hospNum;
    const char *last;
    const char *when;
    const char *kind = "E";
    // An empty text here is stored as NULL, not as an empty string.
    const char *state = "X";
    const char *item = "XR001";
};

// Holds the seed data and the helpers that insert lines, work the window and read stored times
// back.
class RequestStatusTest : public test::DbTest {
protected:
    // The numbers given to the sections, 2 for XR, 1 for CT, 8 for DN and 9 for RD, return later
    // as the list's gType and as the DeptID of the stored times. Sections and setup rows must
    // exist before LoadRevenueSections() reads them.
    void arrange() override
    {
        Session &s = session();
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        conn().dialect().setFixedServerTime(Now);
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        test::addSection(conn(), QStringLiteral("CT"), QStringLiteral("CTSCAN"), 1,
                         QStringLiteral("20"), true, QStringLiteral("CT-SCAN"));
        test::addSection(conn(), QStringLiteral("DN"), QStringLiteral("DENTAL"), 8,
                         QStringLiteral("20"), true, QStringLiteral("DENTAL"));
        test::addSection(conn(), QStringLiteral("RD"), QStringLiteral("RADIO"), 9,
                         QStringLiteral("20"), true, QStringLiteral("RD"));
        for (const char *rev : {"XR", "CT", "DN", "RD"})
            test::addSetupRow(conn(), QString::fromLatin1(rev));
        LoadRevenueSections(true);
        SetCurrentRevenue(QStringLiteral("XR"));
        test::addDoctor(conn(), "1004", "SANTOS", "LOURDES", {{"MiddleName", "PASCUAL"}});
        // The doctor's name beside a clicked line is looked up by its code, so the search
        // component gets the test's connection before a window opens.
        s.CodeSearch = std::make_unique<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        setProgramFolder(ris::test::sourceDir());
    }
    // The order matters: windows go before the code search they use, and the code search goes
    // before the base class tears down, because it was given a pointer to the test's connection.
    void TearDown() override
    {
        dropAllSharedInstances();
        session().CodeSearch.reset();
        setProgramFolder(QString());
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // Inserts one line for a female patient named MARY, born 28 December 1990. The IdNum is the
    // hospital number with a B added, so 100001 becomes 100001B; the charge slip prints that form.
    void add(const Line &l, const char *doctor = "1004", const char *middle = "REYES")
    {
        // Selecting from the section table copies the section's group type into the line. It also
        // means that a section which was not seeded inserts nothing and raises no error. The
        // revenue is bound three times: for the two section columns and for the WHERE clause.
        conn().execute(
            QStringLiteral(
                "INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, "
                "SectionRevenueID, GType, LineKind, LineState, RefNum, IdNum, HospNum, ItemID, "
                "Description, TransDate, RequestDoctorCode, LastName, FirstName, MiddleName, "
                "Sex, Birthdate, RoomID) SELECT ?, ?, ?, Gtype, ?, ?, ?, ?, ?, ?, 'CHEST PA', ?, "
                "?, ?, 'MARY', ?, 'F', '1990-12-28', '301' FROM radiology.tbRadiologyRevenues "
                "WHERE RevenueID = ?"),
            {l.request, l.revenue, l.revenue, l.kind,
             QString::fromLatin1(l.state).isEmpty() ? QVariant() : QVariant(l.state), l.ref,
             QString::fromLatin1(l.hospNum) + QLatin1Char('B'), l.hospNum, l.item, l.when, doctor,
             l.last, middle, l.revenue});
    }
    // Adds a result to a request. Without verification both fields stay NULL, which is what
    // separates a draft, letter Y, from a verified result, letter V.
    void result(const char *request, const char *revenue, bool verified)
    {
        test::addResultRow(
            conn(), revenue, request,
            {{"VerifyByID", verified ? QVariant("1001") : QVariant()},
             {"VerifyDate", verified ? QVariant("2026-12-27 09:30:00") : QVariant()}});
    }
    // Runs the list query without the window and keeps the request numbers, which stand in the
    // last column but one.
    QStringList listed(const db::RequestStatusSearch &search)
    {
        QStringList out;
        for (const auto &row : db::requestStatusList(conn(), search).rows)
            out << row[db::RequestStatusColumnCount - 2];
        return out;
    }
    // Loads the window before showing it. It has to be shown because isVisible() is false for a
    // child of a hidden window, whatever the child's own state. The reference is good only until
    // the instance is dropped.
    frmRequestStatus &open()
    {
        frmRequestStatus &w = frmRequestStatus::instance();
        w.Form_Load();
        w.show();
        return w;
    }
    // Finds the grid row of a request, starting at 1 because row 0 holds the headings. A missing
    // request fails the test but still gives row 1, so the caller carries on.
    int lineOf(frmRequestStatus &w, const QString &request)
    {
        for (int r = 1; r < w.grdRequest->Rows(); ++r)
            if (w.grdRequest->TextMatrix(r, frmRequestStatus::colRequestNum) == request)
                return r;
        ADD_FAILURE() << "no line " << request.toStdString();
        return 1;
    }
    // Selects the row and calls the click handler directly, without a mouse event. The row must be
    // set first because the handler works on the selected one.
    void click(frmRequestStatus &w, const QString &request)
    {
        w.grdRequest->setRow(lineOf(w, request));
        w.grdRequest_Click();
    }
    // "start|end" of the row ("-" for an empty time), "" without a row.
    QString times(const char *request, int deptId)
    {
        // The DeptID is part of the key, so a time stored under another group type gives an empty
        // string here.
        db::RecordSet rs = conn().query(
            QStringLiteral("SELECT StartDate, DateandTime, StartedBy FROM "
                           "radiology.tbRadioDateofProcedureDone WHERE RequestNum = ? AND "
                           "DeptID = ?"),
            {request, deptId});
        if (rs.eof())
            return QString();
        // A NULL time becomes "-", which keeps a start without an end, "12/27/2026 10:10|-", apart
        // from a missing row.
        auto text = [&](const char *f) {
            const db::Field v = rs.field(QString::fromLatin1(f));
            return v.isNull() ? QStringLiteral("-")
                              : v.toDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm"));
        };
        return text("StartDate") + QLatin1Char('|') + text("DateandTime");
    }
};

// Checks the list query alone: one day, one group type and the beginning of a surname. The lines
// sit on the edges, such as 23:59:59 on the day itself, which counts, and 23:59:59 on the day
// before, which does not.
TEST_P(RequestStatusTest, TheListHoldsTheSectionsItemsOfTheRangeAndPrefix)
{
    add({"1", "XR", "C1X", "100001", "SANTOS", "2026-12-27 08:00:00"});
    add({"2", "XR", "C2X", "100002", "SANTIAGO", "2026-12-27 23:59:59"});
    add({"3", "XR", "C3X", "100003", "SANTOS", "2026-12-26 23:59:59"});  // the day before
    add({"4", "XR", "C4X", "T10004", "SANTOS", "2026-12-27 09:00:00"});  // not numeric
    add({"5", "CT", "C5S", "100005", "SANTOS", "2026-12-27 09:00:00"});  // another section
    add({"6", "RD", "C6R", "100006", "SANTOS", "2026-12-27 09:00:00"});  // excluded RevenueID
    add({"7", "XR", "C7X", "100007", "OSANTOS", "2026-12-27 09:00:00"}); // not the beginning
    add({"8", "XR", "C8X", "100008", "O'BRIEN", "2026-12-27 09:00:00"});
    add({"9", "XR", "C9X", "100009", "santana", "2026-12-27 09:10:00"});
    struct Case {
        const char *typed;
        int gType;
        QStringList expected; // by last name
    };
    const Case cases[] = {
        {"", 2, {"8", "7", "2", "9", "1"}},
        {"SAN", 2, {"2", "9", "1"}},
        {"%TOS", 2, {"7", "1"}},
        {"%", 2, {"8", "7", "2", "9", "1"}},
        {"O'B", 2, {"8"}},
        {"'; DELETE FROM radiology.tbRISRequestLine; --", 2, {}},
        {"", 1, {"5"}},
        {"", 9, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        db::RequestStatusSearch search;
        search.startDate = search.endDate = Now.date();
        search.lastName = QString::fromUtf8(c.typed);
        search.gType = c.gType;
        // The engines order small and capital letters differently; the set is what counts here.
        QStringList got = listed(search);
        got.sort();
        QStringList want = c.expected;
        want.sort();
        EXPECT_EQ(got, want);
    }
    // All nine lines must still be there: the DELETE typed as a surname has to be compared as text
    // and not run.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM radiology.tbRISRequestLine"))
                  .field(0)
                  .toInt(),
              9);
}

// Builds one line for each of five letters. No result gives X, an unverified one Y, a verified one
// V, kind F without a state S, and state C gives R.
TEST_P(RequestStatusTest, EveryLetterHasItsColour)
{
    add({"1", "XR", "C1X", "100001", "A", "2026-12-27 08:00:00"});
    add({"2", "XR", "C2X", "100002", "B", "2026-12-27 08:00:00"});
    result("2", "XR", false);
    add({"3", "XR", "C3X", "100003", "C", "2026-12-27 08:00:00"});
    result("3", "XR", true);
    add({"4", "XR", "C4X", "100004", "D", "2026-12-27 08:00:00", "F", ""});
    add({"5", "XR", "C5X", "100005", "E", "2026-12-27 08:00:00", "E", "C"});
    frmRequestStatus &w = open();
    EXPECT_EQ(w.grdRequest->Rows(), 1) << "the opening loads nothing";
    w.Command1_Click();
    const struct {
        const char *request;
        const char *letter;
        QColor colour;
    } cases[] = {{"1", "X", QColor(0, 0, 255)},
                 {"2", "Y", QColor(255, 0, 255)},
                 {"3", "V", QColor(0, 192, 0)},
                 {"4", "S", QColor()},
                 {"5", "R", QColor(255, 0, 0)}};
    // Five lines and the heading row.
    ASSERT_EQ(w.grdRequest->Rows(), 6);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.request);
        const int r = lineOf(w, QString::fromLatin1(c.request));
        EXPECT_EQ(w.grdRequest->TextMatrix(r, frmRequestStatus::colStatus), c.letter);
        // Three columns spread over the row stand for the whole line. The letter S has no colour
        // of its own, so its cells must report an invalid colour.
        for (int col : {1, 3, 15}) {
            if (c.colour.isValid())
                EXPECT_EQ(w.grdRequest->CellForeColor(r, col), c.colour);
            else
                EXPECT_FALSE(w.grdRequest->CellForeColor(r, col).isValid());
        }
    }
    const int r = lineOf(w, QStringLiteral("1"));
    // The middle name REYES is cut to its initial with a full stop.
    EXPECT_EQ(w.grdRequest->TextMatrix(r, frmRequestStatus::colPatientName), "A, MARY R.");
    EXPECT_EQ(w.grdRequest->TextMatrix(r, frmRequestStatus::colTransDate), "12/27/2026");
    EXPECT_EQ(w.grdRequest->TextMatrix(r, frmRequestStatus::colBirthdate), "12/28/1990");
    // Born on 28 December 1990, the patient is one day short of 36 on the fixed date, so a plain
    // subtraction of years would be wrong.
    EXPECT_EQ(w.grdRequest->TextMatrix(r, frmRequestStatus::colAge), "35");
    EXPECT_EQ(w.grdRequest->TextMatrix(0, frmRequestStatus::colHospNum), "Hosp #");
    // Width 0 hides the letter column from the user while its text can still be read from the
    // grid.
    EXPECT_EQ(w.grdRequest->ColWidth(frmRequestStatus::colStatus), 0);
    EXPECT_EQ(w.grdRequest->ColWidth(frmRequestStatus::colRefNum), 1350);
    EXPECT_EQ(session().NurseListLoaded, "1");
    EXPECT_TRUE(w.Command1->isEnabled());
}

// Has one line today, one yesterday and one in November, so the row counts tell the searches
// apart: 2 with the heading for a single day, 4 for all dates.
TEST_P(RequestStatusTest, AllDatesListsEveryDayAndIsRemembered)
{
    add({"1", "XR", "C1X", "100001", "A", "2026-12-27 08:00:00"});
    add({"2", "XR", "C2X", "100002", "B", "2026-12-26 08:00:00"});
    add({"3", "XR", "C3X", "100003", "C", "2026-11-02 08:00:00"});
    {
        frmRequestStatus &w = open();
        EXPECT_FALSE(w.chkAllDates->value());
        w.cmdYesterday_Click();
        EXPECT_EQ(w.grdRequest->Rows(), 2);
        // Ticking also switches off the date frame and the yesterday button, but does not search
        // by itself; the next step does.
        w.chkAllDates->setValue(true);
        EXPECT_FALSE(w.Frame3->isEnabled());
        EXPECT_FALSE(w.cmdYesterday->isEnabled());
        w.Command1_Click();
        EXPECT_EQ(w.grdRequest->Rows(), 4) << "ticked: the search lists every date";
        QTest::keyClick(w.txtSearch, Qt::Key_Return);
        EXPECT_EQ(w.grdRequest->Rows(), 4);
        // The button lists its own day even though the box was ticked, and the setting read below
        // shows that this does not undo the remembered tick.
        w.CmdToday_Click();
        EXPECT_EQ(w.grdRequest->Rows(), 2) << "TODAY searches its day";
        EXPECT_EQ(w.dtStartDate->date(), Now.date());
        // Dropping the instance makes the next open() build a new window, which has to get the
        // tick from the stored setting.
        frmRequestStatus::dropInstance();
    }
    // The fallback "0" differs from the expected "1", so a setting that was never written cannot
    // pass. The check further down turns the two round for the same reason.
    EXPECT_EQ(GetSetting("VORIVARIDIRAVAD", "REQUESTSTATUS", "SEARCHALL", "0"), "1");
    frmRequestStatus &again = open();
    EXPECT_TRUE(again.chkAllDates->value());
    EXPECT_FALSE(again.Frame3->isEnabled());
    again.chkAllDates->setValue(false);
    EXPECT_EQ(GetSetting("VORIVARIDIRAVAD", "REQUESTSTATUS", "SEARCHALL", "1"), "0");
    again.Command1_Click();
    EXPECT_EQ(again.grdRequest->Rows(), 2);
}

// Compares a click with the arrow keys. Both update the details panel and the print button, but
// the buttons for the time and for an item without a result change on a click alone.
TEST_P(RequestStatusTest, ButtonsFollowTheClickedLineAndTheKeysOnlyThePrintButton)
{
    add({"1", "XR", "C1X", "100001", "A", "2026-12-27 08:00:00"});
    add({"2", "XR", "C2X", "100002", "B", "2026-12-27 08:00:00"}, "");
    result("2", "XR", false);
    add({"3", "XR", "C3X", "100003", "C", "2026-12-27 08:00:00", "E", "C"}, "9999");
    frmRequestStatus &w = open();
    w.Command1_Click();
    click(w, "1");
    // The name is turned round from the stored parts, with the surname last and a title in front.
    EXPECT_EQ(w.lblDoctor->text(), "DR. LOURDES PASCUAL SANTOS");
    EXPECT_EQ(w.lblRequestNum->text(), "1");
    EXPECT_TRUE(w.cmdEditWOResult->isEnabled());
    EXPECT_TRUE(w.CmdTime->isEnabled());
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    // Down to the draft: the panel follows, the X-only buttons stay as the click left them.
    w.grdRequest->setFocus();
    QTest::keyClick(w.grdRequest, Qt::Key_Down);
    EXPECT_EQ(w.grdRequest->RowSel(), lineOf(w, "2"));
    EXPECT_EQ(w.lblRequestNum->text(), "2");
    EXPECT_EQ(w.lblDoctor->text(), "");
    EXPECT_TRUE(w.cmdEditWOResult->isEnabled());
    QTest::keyClick(w.grdRequest, Qt::Key_Down);
    EXPECT_EQ(w.lblRequestNum->text(), "3");
    EXPECT_EQ(w.lblDoctor->text(), "") << "a code the search does not find";
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    EXPECT_TRUE(w.CmdTime->isEnabled());
    click(w, "2");
    EXPECT_FALSE(w.cmdEditWOResult->isEnabled());
    EXPECT_FALSE(w.CmdTime->isEnabled());
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    click(w, "3");
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    w.grdRequest_MouseDown(2, 0, 0, 0);
    EXPECT_FALSE(w.mnuFile->isVisible()) << "no menu on a cancelled line";
    // Called directly, past the menu that did not open: the printing routine has to refuse a
    // cancelled line by itself.
    w.PrintStatusChargeSlip();
    EXPECT_EQ(MsgBoxScript::shown().last().text, "Can't print cancelled transaction!");
}

// A reference that begins with a capital OR marks a cash line. Its pop-up offers the charge slip
// only if the session allows it, while the print button stays enabled either way.
TEST_P(RequestStatusTest, TheCashLinesPopUpOffersTheSlipOnlyWhenAllowed)
{
    add({"1", "XR", "OR0001", "100001", "A", "2026-12-27 08:00:00"});
    add({"2", "XR", "or0002", "100002", "B", "2026-12-27 08:00:00"});
    frmRequestStatus &w = open();
    w.Command1_Click();
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        session().PrintCashSlipOnRequest = allowed;
        click(w, "1");
        w.grdRequest_MouseDown(1, 0, 0, 0);
        EXPECT_EQ(w.mnuChargeslipPrinting->isVisible(), allowed);
        EXPECT_TRUE(w.cmdPrint->isEnabled());
        click(w, "2");
        w.grdRequest_MouseDown(1, 0, 0, 0);
        EXPECT_TRUE(w.mnuChargeslipPrinting->isVisible()) << "small letters are no receipt";
    }
    // With the permission off again, the routine itself must refuse the cash line, whatever the
    // menu showed.
    session().PrintCashSlipOnRequest = false;
    click(w, "1");
    w.PrintStatusChargeSlip();
    EXPECT_EQ(MsgBoxScript::shown().last().text, "Can't print chargeslip for cash basis!");
}

using test::pdfText;

// Reprints the same clicked line under different site codes and checks the report's parameter
// values in order, its title and the text of the exported PDF.
TEST_P(RequestStatusTest, EachSitesReprintTakesItsValues)
{
    add({"1", "XR", "C1X", "100001", "DELA CRUZ", "2026-12-27 08:00:00"});
    // A second item on the same slip shows whether a reprint covers the whole slip or just the
    // clicked item.
    add({"2", "XR", "C1X", "100001", "DELA CRUZ", "2026-12-27 08:00:00", "E", "X", "XR002"});
    Session &s = session();
    s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
    s.InstitutionAddress = QStringLiteral("1 HEALTH AVENUE");
    frmRequestStatus &w = open();
    w.Command1_Click();
    QTemporaryDir out;
    struct Case {
        const char *site;
        bool charged;
        const char *caption;
        QStringList values;
        QStringList printed;
        QStringList absent;
    };
    const QString user = s.CurrentUser->employeename();
    // The first site passes no item and prints both. The second passes only section, slip and
    // item, so XR002 must be absent. The last site puts the user in capitals and adds an eighth
    // value: the clicked item if consultation is charged, which limits the print to XR001, or an
    // empty text if not, which prints both.
    const Case cases[] = {
        {"TREVAN",
         false,
         "Exam Request Form",
         {"C1X", "XR", "DEMO GENERAL HOSPITAL", "1 HEALTH AVENUE", "", user, "100001"},
         {"DELA CRUZ", "XR001", "XR002"},
         {}},
        {"VORN",
         false,
         "Exam Request Form",
         {"XR", "C1X", "XR001"},
         {"DELA CRUZ", "XR001"},
         {"XR002"}},
        {"ZAX",
         true,
         "Exam Request Form",
         {"C1X", "XR", "DEMO GENERAL HOSPITAL", "1 HEALTH AVENUE", "", user.toUpper(), "100001",
          "XR001"},
         {"DELA CRUZ", "XR001"},
         {"XR002"}},
        {"ZAX",
         false,
         "Exam Request Form",
         {"C1X", "XR", "DEMO GENERAL HOSPITAL", "1 HEALTH AVENUE", "", user.toUpper(), "100001",
          ""},
         {"XR001", "XR002"},
         {}},
    };
    // Prepares the answer to the next modal dialog and returns at once. It must be called before
    // the print handler, which does not return until the viewer closes. The three results are
    // filled by reference while the dialog is open, so they have to outlive it.
    auto capture = [&](QString &caption, QStringList &values, QString &printed) {
        test::answerNextModal([&](QWidget *dialog) {
            auto *viewer = qobject_cast<frmReport *>(dialog);
            ASSERT_NE(viewer, nullptr);
            caption = viewer->windowTitle();
            // The session's report is read while the viewer is still open, before the close button
            // is pressed.
            report::Report *r = s.CurrentReport.get();
            ASSERT_NE(r, nullptr);
            for (report::ParameterField *f : r->ParameterFields())
                values << f->value().toString();
            const QString file = out.filePath(QStringLiteral("reprint.pdf"));
            // The report is exported to a file so that its printed text can be searched.
            r->exportPdf(file);
            printed = pdfText(file);
            viewer->cmdClose->click();
        });
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.site) + (c.charged ? " charged" : ""));
        s.SiteCode = QString::fromLatin1(c.site);
        s.RisConsultationCharged = c.charged;
        click(w, "1");
        // Declared inside the loop because capture() appends to the values; reused, the list would
        // keep those of the case before.
        QString caption, printed;
        QStringList values;
        capture(caption, values, printed);
        w.cmdPrint_Click();
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(values, c.values);
        for (const QString &t : c.printed)
            EXPECT_TRUE(printed.contains(t)) << t.toStdString() << "\n" << printed.toStdString();
        for (const QString &t : c.absent)
            EXPECT_FALSE(printed.contains(t)) << t.toStdString();
    }
    QString caption, printed;
    QStringList values;
    // The line clicked in the last case is still selected. The charge slip takes the IdNum with
    // its B, not the hospital number, and has the address before the institution's name.
    capture(caption, values, printed);
    w.PrintStatusChargeSlip();
    EXPECT_EQ(caption, "Exam Charge Slip");
    EXPECT_EQ(values, (QStringList{"C1X", "100001B", "XR", "1 HEALTH AVENUE",
                                   "DEMO GENERAL HOSPITAL", user, "0"}));
    EXPECT_TRUE(printed.contains("CHEST PA")) << printed.toStdString();
}

// Opens the time panel three times on one line and moves the server clock between presses. The
// stored times must be those of the presses, not of the panel's opening.
TEST_P(RequestStatusTest, OneClickTimesGoThroughTheirThreeStates)
{
    // Set before the window opens, because loading it decides whether the OK button is hidden and
    // the date fields are locked.
    session().RisProcedureDateTime = true;
    add({"1", "XR", "C1X", "100001", "A", "2026-12-27 08:00:00"});
    frmRequestStatus &w = open();
    EXPECT_TRUE(w.cmdOk->isHidden());
    EXPECT_FALSE(w.dtBeginDate->isEnabled());
    w.Command1_Click();
    struct Step {
        const char *status;
        bool start, end;
    };
    // Start and End are never enabled together, and once both times are stored neither is.
    const Step steps[] = {
        {"Not Started", true, false}, {"Ongoing", false, true}, {"Done", false, false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        click(w, "1");
        w.CmdTime_Click();
        EXPECT_TRUE(w.frmDatetime->isVisible());
        EXPECT_EQ(w.txtStatus->text(), steps[i].status);
        EXPECT_EQ(w.cmdStart->isEnabled(), steps[i].start);
        EXPECT_EQ(w.cmdEnd->isEnabled(), steps[i].end);
        EXPECT_EQ(w.txtRef->text(), "C1X");
        if (i == 0) {
            EXPECT_EQ(w.dtBeginTime->time(), Now.time());
            // 600 seconds later it is 10:10. The panel was opened at 10:00, so a stored 10:10
            // proves that the time is taken at the press.
            conn().dialect().setFixedServerTime(Now.addSecs(600));
            w.cmdStart->click();
            // A second workstation that saw "Not Started" presses "Start" too.
            std::unique_ptr<db::Connection> other = openAnother();
            // Calls the start procedure over a second connection, past the disabled button. The
            // first start and the name of the clerk who made it must survive.
            other->call(QStringLiteral("RADIOLOGY..sp_saveProcedureExam"),
                        {"1", "2", "100001", "1", "OTHER", "OTHER"});
            EXPECT_EQ(times("1", 2), "12/27/2026 10:10|-");
            EXPECT_EQ(conn()
                          .query(QStringLiteral("SELECT StartedBy FROM "
                                                "radiology.tbRadioDateofProcedureDone"))
                          .text(QStringLiteral("StartedBy")),
                      "CLERK");
            // The work list shows the exam under way.
            EXPECT_FALSE(conn()
                             .query(QStringLiteral("SELECT ExamStart FROM ") +
                                    db::radiologyRequestsView(engine()) +
                                    QStringLiteral(" WHERE RequestNum = '1'"))
                             .field(0)
                             .isNull());
        } else if (i == 1) {
            EXPECT_EQ(w.dtBeginTime->time(), QTime(10, 10));
            // The clock goes to 10:30 for the end, then to 10:45 for a second call that must
            // change nothing. The last pass and the final check both expect 10:30.
            conn().dialect().setFixedServerTime(Now.addSecs(1800));
            w.cmdEnd->click();
            conn().dialect().setFixedServerTime(Now.addSecs(2700));
            w.cmdEnd_Click(); // an end is recorded once
        } else {
            EXPECT_EQ(w.dtReportTime->time(), QTime(10, 30));
        }
        if (i < 2) {
            EXPECT_FALSE(w.frmDatetime->isVisible()) << "the button closes the panel";
        }
    }
    EXPECT_EQ(times("1", 2), "12/27/2026 10:10|12/27/2026 10:30");
}

// Covers the other mode, where the times are typed and stored with one OK button. The group type
// of the current section decides which row is read and written.
TEST_P(RequestStatusTest, TypedTimesAreReadAndStoredByTheSectionsGroupType)
{
    session().RisProcedureDateTime = false;
    add({"1", "XR", "C1X", "100001", "A", "2026-12-27 08:00:00"});
    add({"2", "DN", "C2D", "100002", "B", "2026-12-27 08:00:00"});
    // This row has an end but no start, so the panel has to fill the start by itself and keep the
    // end.
    run("INSERT INTO radiology.tbRadioDateofProcedureDone (RequestNum, DeptID, DateandTime) "
        "VALUES ('1', 2, '2026-12-27 09:15:00')");
    run("INSERT INTO radiology.tbRadioDateofProcedureDone (RequestNum, DeptID, StartDate, "
        "DateandTime) VALUES ('2', 8, '2026-12-26 13:05:00', '2026-12-26 14:20:00')");
    frmRequestStatus &w = open();
    EXPECT_FALSE(w.cmdOk->isHidden());
    EXPECT_TRUE(w.cmdStart->isHidden());
    EXPECT_TRUE(w.dtBeginDate->isEnabled());
    w.Command1_Click();
    click(w, "1");
    w.CmdTime_Click();
    EXPECT_EQ(w.dtBeginTime->time(), Now.time()) << "no start recorded: the server's now";
    EXPECT_EQ(w.dtReportTime->time(), QTime(9, 15));
    // Only the start is changed; OK stores both fields, so the end of 09:15 must come through
    // unharmed.
    w.dtBeginTime->setTime(QTime(8, 40));
    w.cmdOk->click();
    EXPECT_FALSE(w.frmDatetime->isVisible());
    EXPECT_EQ(times("1", 2), "12/27/2026 08:40|12/27/2026 09:15");

    // A form outside the seven reads and stores its own row.
    SwitchSection(QStringLiteral("DN"));
    // The list has to be loaded again after the switch, as the grid still holds the lines of XR.
    w.Command1_Click();
    click(w, "2");
    w.CmdTime_Click();
    EXPECT_EQ(w.dtBeginDate->date(), QDate(2026, 12, 26));
    EXPECT_EQ(w.dtBeginTime->time(), QTime(13, 5));
    EXPECT_EQ(w.dtReportTime->time(), QTime(14, 20));
    // An afternoon hour checks that the half of the day is kept: 15:45 must not come back as
    // 03:45. The date stays on the 26th, as loaded.
    w.dtReportTime->setTime(QTime(15, 45)); // 03:45 PM
    w.cmdOk->click();
    EXPECT_EQ(times("2", 8), "12/26/2026 13:05|12/26/2026 15:45");
    w.cmdCancel_Click();
}

// Slip C1 has an item in DN and another in XR, so an update by slip number alone would write the
// reason on both.
TEST_P(RequestStatusTest, TheReasonGoesOnTheLinesOwnItem)
{
    add({"1", "DN", "C1", "100001", "A", "2026-12-27 08:00:00"});
    add({"2", "XR", "C1", "100001", "A", "2026-12-27 08:00:00"});
    add({"3", "DN", "C2", "100002", "B", "2026-12-27 08:00:00"});
    run("UPDATE radiology.tbRISRequestLine SET CancelReason = 'WAITING' WHERE RequestNum = '1'");
    SwitchSection(QStringLiteral("DN"));
    frmRequestStatus &w = open();
    w.Command1_Click();
    click(w, "1");
    w.cmdEditWOResult_Click();
    EXPECT_TRUE(w.fraNoResult->isVisible());
    EXPECT_EQ(w.txtCancelReason->text(), "WAITING");
    EXPECT_FALSE(w.txtCancelReason->isEnabled());
    EXPECT_EQ(w.txtRefNum->text(), "C1");
    // The apostrophe has to be stored and read back unchanged.
    w.txtImaginReason->setText(QStringLiteral("PATIENT'S CONSENT PENDING"));
    w.lblUpdateWoResult->click();
    EXPECT_FALSE(w.fraNoResult->isVisible());
    EXPECT_EQ(w.txtRefNum->text(), "");
    // The next line's panel opens on that line's own reason, so its Update never stores the
    // reason typed for another request; the first line's panel opens on the reason it stored.
    click(w, "3");
    w.cmdEditWOResult_Click();
    EXPECT_EQ(w.txtRefNum->text(), "C2");
    EXPECT_EQ(w.txtImaginReason->text(), "");
    w.lblUpdateWoResult->click();
    click(w, "1");
    w.cmdEditWOResult_Click();
    EXPECT_EQ(w.txtImaginReason->text(), "PATIENT'S CONSENT PENDING");
    w.lblCancelNoResult->click();
    db::RecordSet rs = conn().query(QStringLiteral(
        "SELECT RequestNum, CancelReason FROM radiology.tbRISRequestLine ORDER BY RequestNum"));
    EXPECT_EQ(rs.text("CancelReason"), "PATIENT'S CONSENT PENDING");
    rs.moveNext();
    EXPECT_EQ(rs.text("CancelReason"), "") << "the other section's item of the slip";
    rs.moveNext();
    EXPECT_EQ(rs.text("CancelReason"), "") << "the next request";
}

// Starts with an empty list, where the grid and the print button are off and the time button
// answers with a message, then makes the list query fail.
TEST_P(RequestStatusTest, BadInputIsRefusedOrShown)
{
    frmRequestStatus &w = open();
    w.Command1_Click();
    EXPECT_FALSE(w.grdRequest->isEnabled());
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    w.CmdTime_Click();
    EXPECT_EQ(MsgBoxScript::shown().last().text, "No Entry");
    EXPECT_FALSE(w.frmDatetime->isVisible());
    // A load that fails shows its text and frees the search button.
    conn().execute(QStringLiteral("DROP TABLE radiology.tbRadioDateofProcedureDone") +
                   (engine() == db::Engine::Postgres ? QStringLiteral(" CASCADE") : QString()));
    // The list query reads the dropped table, so this search fails. On PostgreSQL the drop needs
    // CASCADE because a view depends on the table.
    w.Command1_Click();
    EXPECT_EQ(MsgBoxScript::shown().last().text,
              readFailureLine(QStringLiteral("request status list")));
    EXPECT_EQ(MsgBoxScript::shown().last().style, vbCritical);
    EXPECT_TRUE(MsgBoxScript::shown().last().details.contains(QLatin1String("tbRadio"),
                                                              Qt::CaseInsensitive))
        << MsgBoxScript::shown().last().details.toStdString();
    EXPECT_TRUE(w.Command1->isEnabled());
    // isVisibleTo() asks about the grid relative to its window, so the result does not depend on
    // whether the window itself is on screen.
    EXPECT_FALSE(w.grdRequest->isVisibleTo(&w));
}

// With unified sections on, the window shows one button per section. Pressing one changes the
// session's current section and not just the window.
TEST_P(RequestStatusTest, ASectionButtonMakesItsSectionCurrentAndEmptiesTheList)
{
    session().SetupUnifiedSections = true;
    add({"1", "XR", "C1X", "100001", "A", "2026-12-27 08:00:00"});
    {
        frmRequestStatus &w = open();
        int ct = 0, xr = 0;
        // Four sections were seeded, so buttons 1 to 4 show and the fifth is hidden. The tags are
        // searched because the test does not assume an order; 0 means not found and is caught
        // below.
        for (int i = 1; i <= 4; ++i) {
            EXPECT_FALSE(w.optDepartment[i]->isHidden());
            if (w.optDepartment.tag(i) == QLatin1String("CT"))
                ct = i;
            if (w.optDepartment.tag(i) == QLatin1String("XR"))
                xr = i;
        }
        EXPECT_TRUE(w.optDepartment[5]->isHidden());
        ASSERT_GT(ct, 0);
        ASSERT_GT(xr, 0);
        EXPECT_TRUE(w.optDepartment[xr]->value()) << "the current section's button";
        w.Command1_Click();
        EXPECT_EQ(w.grdRequest->Rows(), 2);
        // One row is the heading alone: the old section's lines are removed and the new section is
        // not searched until asked.
        w.optDepartment[ct]->setValue(true);
        EXPECT_EQ(w.grdRequest->Rows(), 1);
        EXPECT_EQ(w.windowTitle(), "CT-SCAN REQUESTS STATUS");
        frmRequestStatus::dropInstance();
    }
    EXPECT_EQ(session().CurrentRevenueID, "CT") << "the section stays current after the window";
}

RIS_DB_TEST_SUITE(RequestStatusTest);

} // namespace
} // namespace ris
