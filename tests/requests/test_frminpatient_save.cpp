/*
 * Drives the inpatient request form against a test database and checks what a save, a payment
 * request or a slip print leaves behind. The fixture seeds sections, patients, doctors, exams and
 * a slip counter; its helpers fill the form's grid, press Save and hand back the messages, table
 * rows and stored-procedure calls as text to compare. The form is a shared instance and the
 * session is global, so tests that open the form repeatedly drop the instances in between, and the
 * teardown puts the changed settings back.
 */
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "platform/components/components.h"
#include "platform/reportengine/reportengine.h"
#include "requests/inpatient/frminpatient.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <vector>

namespace ris {
namespace {

using Col = frmInPatient::Column;

// One grid row as the text a user would type. The last five members default to empty, so a plain
// exam or fee line needs only its first five values.
struct Line {
    const char *department, *code, *exam, *quantity, *amount, *reader = "", *readerFee = "",
                                                              *pf = "", *pfFee = "", *location = "";
};

// Empty values stay visible as adjacent or trailing bars: a request N1 with a blank status reads
// "N1|".
QString joined(const QStringList &values)
{
    return values.join(QLatin1Char('|'));
}

// Fixture whose helpers turn form input and database content into plain string lists, so that each
// test reads as a table of input against expected text.
class InpatientSaveTest : public test::DbTest {
protected:
    void arrange() override
    {
        // A fatal assertion inside a helper leaves only that helper. The wrapper makes a failed
        // login end the seeding here too.
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        // The 2 given for XR and the 3 given for US come back in the tests as GType of the saved
        // request lines and as the first value of spRadio_SaveInCharge.
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        test::addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 3,
                         QStringLiteral("20"), true, QStringLiteral("ULTRASOUND"));
        const QMap<QString, QString> hours{{"BeyondRegHrsFrom", "2000-01-01 00:00:00"},
                                           {"BeyondRegHrsTo", "2000-01-01 23:59:59"}};
        test::addSetupRow(conn(), QStringLiteral("XR"), hours);
        test::addSetupRow(conn(), QStringLiteral("US"), hours);
        test::addPatient(conn(), "H1", "SANTOS", "ANA");
        // H2 gets no admission. It exists to hold a file number that H1 must then be refused.
        test::addPatient(conn(), "H2", "REYES", "JOSE");
        test::admit(conn(), "A1", "H1", {{"RoomID", "R-C"}});
        // Both flags start at 1 so that XR and US lines are accepted for A1; the refusal test sets
        // OkeyUltra to 0 to have the US line turned down.
        run("INSERT INTO patient_data.tbPatient2 (IDNum, OkeyXRay, OkeyUltra) VALUES ('A1', 1, "
            "1)");
        test::addDoctor(conn(), "D1", "GARCIA", "PEDRO");
        test::addDoctor(conn(), "D2", "LIM", "ROSA");
        // RateA equals the amount the ordinary lines carry in the grid: 350 for X1 here and 1800
        // for U1 below.
        test::addExam(conn(), "XR", "X1", "CHEST PA",
                      {{"Classification", "A"}, {"FixRate", "Y"}, {"RateA", 350}});
        test::addExam(conn(), "US", "U1", "WHOLE ABDOMEN",
                      {{"Classification", "A"}, {"FixRate", "Y"}, {"RateA", 1800}});
        run("INSERT INTO inventory.tbInvMaster (ItemID, ItemName) VALUES ('S9', 'CONTRAST')");
        test::addLogIn(conn(), 7, "CLERK", {{"Remarks", ""}});
        // The slip number of a save comes from this counter: 523 gives C523X. The tests read it
        // back to see whether an attempt used up a number.
        run("UPDATE radiology.tbXROpd SET CSlip = 523");
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        s.LogSequence = 7;
        LoadRevenueSections(false);
        CopySectionEntry(1);
        SetCurrentRevenue(QStringLiteral("XR"));
        s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
        // The component is handed the address of the fixture's connection, so it must be released
        // before that connection goes away; TearDown does so ahead of the base class.
        s.DrugInfoComponent->InitConnect(&conn());
        s.SetupItemReader = s.SetupItemPF = true;
    }
    void TearDown() override
    {
        // Forms go first, while the session settings, the component and the connection they work
        // with still exist.
        dropAllSharedInstances();
        Session &s = session();
        s.DrugInfoComponent.reset();
        // The session outlives a single test, so options switched on by the seeding or by a test
        // are cleared here; otherwise they would carry over into whichever test runs next.
        s.SetupUnifiedSections = s.SetupItemReader = s.SetupItemPF = false;
        s.RisPatientEmail = s.RisFileNumber = false;
        s.NurseListLoaded.clear();
        DbTest::TearDown();
    }
    // Takes fixed SQL text only. Statements with values to bind go to the connection directly, as
    // the blocking insert of the retry test does.
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // Gives one string per record, its fields joined by bars, for example "XR|X1|350", and an
    // empty list when nothing matches. Order is that of the query, so a comparison of several rows
    // needs an ORDER BY.
    QStringList rows(const char *sql)
    {
        QStringList out;
        for (db::RecordSet rs = conn().query(QString::fromLatin1(sql)); !rs.eof(); rs.moveNext()) {
            QStringList f;
            for (int i = 0; i < rs.fieldCount(); ++i)
                f << rs.field(i).text();
            out << joined(f);
        }
        return out;
    }
    // Reads the first record without testing for one, so the counter table must hold a row. The
    // value comes back as text, to be compared with "523" and the like.
    QString slipCounter()
    {
        return conn().query(QStringLiteral("SELECT CSlip FROM radiology.tbXROpd")).field(0).text();
    }
    // Fills the shared form as if an entry had been typed for admission A1 and returns it ready to
    // save. Both request flags are set before the admission number, because entering that number
    // already acts on them. Callers that need a fresh form drop the shared instances before
    // calling again.
    frmInPatient &open(const std::vector<Line> &lines, bool nurse = false, bool schedule = false)
    {
        frmInPatient &w = frmInPatient::instance();
        w.setNursingRequest(nurse);
        w.setSchedRequest(schedule);
        // A ward or schedule opening finds no request to load (and says so); the lines come
        // below.
        MsgBoxScript::start();
        w.txtAdmNo()->setText(QStringLiteral("A1"));
        MsgBoxScript::stop();
        // Patient and doctor are set after the admission number, so these values stand whatever
        // that step put into the boxes.
        w.txtHospNo()->setText(QStringLiteral("H1"));
        w.txtRoomNo()->setText(QStringLiteral("R-C"));
        w.txtSname()->setText(QStringLiteral("SANTOS"));
        w.txtFname()->setText(QStringLiteral("ANA"));
        w.txtDoctorID()->setText(QStringLiteral("D1"));
        w.txtDoctor()->setText(QStringLiteral("GARCIA, PEDRO"));
        FlexGrid *g = w.grdTable();
        // Row 0 is the heading, so data starts at row 1: three lines need four rows.
        g->setRows(int(lines.size()) + 1);
        // Cells are blanked first so that nothing the opening left in the grid mixes with the
        // test's lines.
        for (int row = 1; row < g->Rows(); ++row)
            for (int col = 1; col < g->Cols(); ++col)
                g->setTextMatrix(row, col, QString());
        int row = 1;
        for (const Line &l : lines) {
            // Pairs each member of the line with its column, so the tests do not depend on the
            // order of the columns in the grid.
            const std::pair<int, const char *> cells[] = {{Col::colDepartment, l.department},
                                                          {Col::colCode, l.code},
                                                          {Col::colExam, l.exam},
                                                          {Col::colQuantity, l.quantity},
                                                          {Col::colAmount, l.amount},
                                                          {Col::colReader, l.reader},
                                                          {Col::colReaderFee, l.readerFee},
                                                          {Col::colPF, l.pf},
                                                          {Col::colPFFee, l.pfFee},
                                                          {Col::colLocation, l.location}};
            for (const auto &[col, text] : cells)
                g->setTextMatrix(row, col, QString::fromLatin1(text));
            // Classification and routine are the same for every line. The "A" matches the
            // Classification of the seeded exams and appears again in the expected
            // spRadio_SaveInCharge values.
            g->setTextMatrix(row, Col::colClassification, QStringLiteral("A"));
            g->setTextMatrix(row, Col::colRoutine, QStringLiteral("Routine"));
            ++row;
        }
        return w;
    }
    // Saves with the Save button; the messages shown come back.
    QStringList save(frmInPatient &w)
    {
        // The script must be running before the click so that messages are recorded, and the texts
        // are copied out before it is stopped. An empty result means the save raised no message.
        MsgBoxScript::start();
        w.cmdSave_Click();
        QStringList shown;
        for (const auto &m : MsgBoxScript::shown())
            shown << m.text;
        MsgBoxScript::stop();
        return shown;
    }
    // Lists the recorded spRadio_ calls in the order they were made, with any qualifier before the
    // last dot cut off, such as "spRadio_DoctorCharge: I|C523X|A1|D1|250|CLERK". Other calls are
    // left out. Recording has to be switched on around the action of interest.
    QStringList saveCalls()
    {
        QStringList out;
        for (const db::RecordedCall &call : conn().recordedCalls())
            if (call.name.contains(QLatin1String("spRadio_")))
                out << call.name.section(QLatin1Char('.'), -1) + QStringLiteral(": ") +
                           joined(call.values);
        return out;
    }
};

// Saves each case on a new form and compares three views of the same save: the calls with their
// values, the request lines and the billing postings. Film usage, stock cards and the current
// section are checked as well.
TEST_P(InpatientSaveTest, TheCallsAndRowsOfAnOrdinaryAndAUnifiedEntry)
{
    // Bars separate values, so eight bars stand for nine empty values and the six below for seven.
    // A value missing from or added to a call therefore shows up as a shifted string.
    const QString clinical = QStringLiteral("||||||||");
    const QString sevenTexts = QStringLiteral("||||||");
    struct Case {
        const char *name;
        std::vector<Line> lines;
        bool unified;
        QStringList calls;
        QStringList lineRows; // RevenueID, ItemID, LineKind, PatientType, RefNum, GType
        QStringList postings; // RevenueID, ItemID, Amount of billing.tbBillDailyBill
    };
    // In the first case three grid lines become five request lines, because the reader D1 (250)
    // and the PF doctor D2 (100) on the exam line each get an MD line of their own. The C2 item is
    // expected on a stock card and not among the postings. In the second case both sections share
    // slip C523X, but each line keeps its own GType, 2 and 3.
    const Case cases[] = {
        {"exam with reader and PF, a fee line and another department's item",
         {{"XR", "X1", "CHEST PA", "1", "350.00", "D1", "250", "D2", "100"},
          {"RD", "D1", "DR. GARCIA, PEDRO", "1", "500.00"},
          {"C2", "S9", "CONTRAST", "2", "80.00", "", "", "", "", "CSR"}},
         false,
         {"spRadio_SaveInCharge: 2|A1|X1|CHEST PA|1|350.00|H1|D1|R-C|CLERK|C523X|3||||||"
          "|A|GARCIA, PEDRO|XR|0|XR||" +
              clinical + "|0|0|D1",
          "spRadio_DoctorCharge: I|C523X|A1|D1|250|CLERK",
          "spRadio_SaveRequestOnly: XR|H1|A1|D1|D1|1|250|R-C|C523X|MD|CLERK|0|0|-1",
          "spRadio_DoctorCharge: I|C523X|A1|D2|100|CLERK",
          "spRadio_SaveRequestOnly: XR|H1|A1|D2|D1|1|100|R-C|C523X|MD|CLERK|0|0",
          "spRadio_DoctorCharge: I|C523X|A1|D1|500.00|CLERK|RD",
          "spRadio_SaveRequestOnly: XR|H1|A1|D1|D1|1|500.00|R-C|C523X|RD|CLERK|" + clinical +
              "|0|0",
          "spRadio_SaveRequestOnly: XR|H1|A1|S9|D1|2|80.00|R-C|C523X|C2|CLERK|" + sevenTexts +
              "|0|0"},
         {"XR|X1|E|I|C523X|2", "MD|D1|F|I|C523X|2", "MD|D2|F|I|C523X|2", "RD|D1|F|I|C523X|2",
          "C2|S9|R|I|C523X|2"},
         {"XR|X1|350", "MD|D1|250", "MD|D2|100", "RD|D1|500"}},
        {"two sections under one slip, each with its own type",
         {{"XR", "X1", "CHEST PA", "1", "350.00"}, {"US", "U1", "WHOLE ABDOMEN", "1", "1800.00"}},
         true,
         {"spRadio_SaveInCharge: 2|A1|X1|CHEST PA|1|350.00|H1|D1|R-C|CLERK|C523X|3||||||"
          "|A|GARCIA, PEDRO|XR|0|XR||" +
              clinical + "|0|0|",
          "spRadio_SaveInCharge: 3|A1|U1|WHOLE ABDOMEN|1|1800.00|H1|D1|R-C|CLERK|C523X|" +
              sevenTexts + "|A|GARCIA, PEDRO|US|0|US||" + clinical + "|0|0|"},
         {"XR|X1|E|I|C523X|2", "US|U1|E|I|C523X|3"},
         {"XR|X1|350", "US|U1|1800"}},
    };
    // A nurse list loaded earlier in the session is no reason to accept a ward request.
    session().NurseListLoaded = QStringLiteral("1");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case because the checks below read whole tables; rows from the previous
        // case would be counted again.
        for (const char *table : {"radiology.tbRISRequestLine", "billing.tbBillDailyBill",
                                  "inventory.tbInvStockCard", "radiology.tbRadioFilmUsage"})
            conn().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        // The previous save moved the counter on, while the expected values of each case name
        // C523X.
        run("UPDATE radiology.tbXROpd SET CSlip = 523");
        // The unified save ends with US as the current section, so the starting section is set
        // again for each case.
        SetCurrentRevenue(QStringLiteral("XR"));
        session().SetupUnifiedSections = c.unified;
        frmInPatient &w = open(c.lines);
        // The 3 goes into the column right after colPortable on row 1 only. It comes back as Film1
        // and as the value after C523X in the first spRadio_SaveInCharge call; in the unified case
        // the US call has an empty value there.
        w.grdTable()->setTextMatrix(1, Col::colPortable + 1, QStringLiteral("3"));
        // Recording starts after the form is filled and stops right after the save, so neither the
        // opening nor the queries below appear in the list.
        conn().clearRecordedCalls();
        conn().setRecordCalls(true);
        EXPECT_EQ(save(w), QStringList());
        conn().setRecordCalls(false);
        // Joined into one text, so the order of the calls counts and a mismatch prints both
        // sequences in readable form.
        EXPECT_EQ(saveCalls().join("\n").toStdString(), c.calls.join("\n").toStdString());
        EXPECT_EQ(rows("SELECT RevenueID, ItemID, LineKind, PatientType, RefNum, GType FROM "
                       "radiology.tbRISRequestLine ORDER BY RequestNum"),
                  c.lineRows);
        // The expected list is sorted as text. That agrees with the query's order as long as the
        // postings of a save share one TransDate, since RevenueID and ItemID then decide.
        EXPECT_EQ(rows("SELECT RevenueID, ItemID, Amount FROM billing.tbBillDailyBill ORDER BY "
                       "TransDate, RevenueID, ItemID"),
                  [&] {
                      QStringList sorted = c.postings;
                      std::sort(sorted.begin(), sorted.end());
                      return sorted;
                  }());
        EXPECT_EQ(rows("SELECT Film1 FROM radiology.tbRadioFilmUsage"), QStringList{"3"});
        // Only the first case has a C2 supply line, so it alone leaves a stock card.
        EXPECT_EQ(rows("SELECT ItemID, RefNum, LocationID FROM inventory.tbInvStockCard").size(),
                  c.unified ? 0 : 1);
        // The save leaves the section of the last exam line as the current one: US after the
        // unified entry.
        EXPECT_EQ(session().CurrentRevenueID, c.unified ? "US" : "XR");
        dropAllSharedInstances();
    }
}

TEST_P(InpatientSaveTest, AWardAndAScheduleEntryCloseTheirOwnRequestLines)
{
    // Both requests have the same admission, exam and section, so only the reference carried in
    // the grid can tell which one a save has fulfilled.
    run("INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, "
        "RecordStatus) VALUES ('A1', 'N1', 'X1', 'XR', ''), ('A1', 'N2', 'X1', 'XR', '')");
    run("INSERT INTO radiology.tbRadioSchedule (RevenueID, IDNum, ItemID, Status) VALUES ('XR', "
        "'A1', 'X1', ''), ('XR', 'A1', 'X1', '')");
    // The insert leaves Sequencenum to the database, so the lower of the two numbers is read back
    // instead of assumed.
    const QString first =
        conn()
            .query(QStringLiteral("SELECT MIN(Sequencenum) FROM radiology.tbRadioSchedule"))
            .field(0)
            .text();
    {
        frmInPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00"}}, true);
        // The blanks around N2 check that the reference is matched without them: N2 must become
        // "A" while N1 stays blank.
        w.grdTable()->setTextMatrix(1, Col::colRequestRef, QStringLiteral(" N2 "));
        EXPECT_EQ(save(w), QStringList());
        EXPECT_EQ(rows("SELECT RequestNum, RecordStatus FROM station.tbNurseCommunicationFile "
                       "ORDER BY RequestNum"),
                  QStringList({"N1|", "N2|A"}));
        // A ward entry sends no film counts.
        EXPECT_TRUE(rows("SELECT Film1 FROM radiology.tbRadioFilmUsage").isEmpty());
        dropAllSharedInstances();
    }
    // The ward form was dropped above, so this one opens as a schedule entry only. Its reference
    // names the first appointment, which must turn to "X" while the second keeps its blank status.
    frmInPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00"}}, false, true);
    w.grdTable()->setTextMatrix(1, Col::colRequestRef, first);
    EXPECT_EQ(save(w), QStringList());
    EXPECT_EQ(rows("SELECT Status FROM radiology.tbRadioSchedule ORDER BY Sequencenum"),
              QStringList({"X", ""}));
}

TEST_P(InpatientSaveTest, AFailingThirdLineLeavesNothingAndARetryTakesANewNumber)
{
    // The blocking row takes the number three past the current counter, for example 13 when it
    // stands at 10, so that the third line collides with it after two lines have already been
    // written.
    const qint64 next = conn().dialect().peekCounter(conn(), QStringLiteral("REQUESTNUM")) + 3;
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, "
                                  "ItemID) VALUES (?, 'ZZ', 'BLOCK')"),
                   {QString::number(next)});
    // The exam line has no reader or PF, so the three grid lines make exactly three request lines
    // and the third is the one that fails.
    frmInPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00"},
                            {"RD", "D1", "DR. GARCIA, PEDRO", "1", "500.00"},
                            {"C2", "S9", "CONTRAST", "2", "80.00", "", "", "", "", "CSR"}});
    // Written out instead of using save(), because the style of the message is checked too and
    // save() returns only texts.
    MsgBoxScript::start();
    w.cmdSave_Click();
    // Fatal on purpose: the next check reads element 0, which must exist.
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    MsgBoxScript::stop();
    // Only the blocking row is left, so the two lines written before the failure were undone along
    // with their postings.
    EXPECT_EQ(rows("SELECT ItemID FROM radiology.tbRISRequestLine"), QStringList{"BLOCK"});
    EXPECT_TRUE(rows("SELECT ItemID FROM billing.tbBillDailyBill").isEmpty());
    EXPECT_TRUE(rows("SELECT ItemID FROM inventory.tbInvStockCard").isEmpty());
    // The form must stay open with its lines, since the retry below saves from the same entry.
    EXPECT_TRUE(w.isVisible() || w.isLoaded());
    EXPECT_EQ(w.grdTable()->TextMatrix(3, Col::colCode), "S9");
    // The slip number is not given back by the failure: the counter has gone from 523 to 524, and
    // the retry takes C524X.
    EXPECT_EQ(slipCounter(), "524");

    run("DELETE FROM radiology.tbRISRequestLine");
    EXPECT_EQ(save(w), QStringList());
    // A single distinct value shows that all three lines of the retry share one slip number.
    EXPECT_EQ(rows("SELECT DISTINCT RefNum FROM radiology.tbRISRequestLine"), QStringList{"C524X"});
    EXPECT_EQ(rows("SELECT RefNum, ItemID FROM inventory.tbInvStockCard"), QStringList{"C524X|S9"});
}

// Every case must give exactly one message, write no request line, leave the counter at 523 and
// keep the form loaded.
TEST_P(InpatientSaveTest, RefusalsWriteNothingAndTakeNoNumber)
{
    // The defaults describe an acceptable entry, so a case names an admission, doctor or unified
    // setting only up to the one it is about.
    struct Case {
        const char *name;
        std::vector<Line> lines;
        const char *message;
        const char *admission = "A1";
        const char *doctor = "D1";
        bool unified = false;
    };
    const Case cases[] = {
        {"unknown admission",
         {{"XR", "X1", "CHEST PA", "1", "350.00"}},
         "Enter a Valid Patient!",
         "A9"},
        {"doctor not on file",
         {{"XR", "X1", "CHEST PA", "1", "350.00"}},
         "Please enter patient's requesting doctor",
         "A1",
         "D9"},
        {"no line", {{"XR", "", "", "", ""}}, "There are no entries to be saved."},
        {"description without code",
         {{"XR", "X1", "CHEST PA", "1", "350.00"}, {"XR", "", "SKULL", "1", "0.00"}},
         "The line 'SKULL' has no code. Please enter its code or remove it."},
        {"zero amount",
         {{"XR", "X1", "CHEST PA", "1", "0.00"}},
         "Enter the quantity for CHEST PA."},
        {"item without location",
         {{"XR", "X1", "CHEST PA", "1", "350.00"}, {"C2", "S9", "CONTRAST", "2", "80.00"}},
         "The line 'CONTRAST' of C2 has no stock location and cannot be saved. Please enter it "
         "again or remove it."},
        {"a blocked section among unified lines",
         {{"XR", "X1", "CHEST PA", "1", "350.00"}, {"US", "U1", "WHOLE ABDOMEN", "1", "1800.00"}},
         "Patient has been placed under cash basis. Please contact the credit and collections "
         "officer.",
         "A1",
         "D1",
         true},
    };
    // Blocks US for the whole test. Only the last case has a US line, so the others are refused
    // for their own reasons.
    run("UPDATE patient_data.tbPatient2 SET OkeyUltra = 0");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        session().SetupUnifiedSections = c.unified;
        frmInPatient &w = open(c.lines);
        // Typed after opening, to replace the valid A1 and D1 that open() has entered.
        w.txtAdmNo()->setText(QString::fromLatin1(c.admission));
        w.txtDoctorID()->setText(QString::fromLatin1(c.doctor));
        EXPECT_EQ(save(w), QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(rows("SELECT ItemID FROM radiology.tbRISRequestLine").isEmpty());
        EXPECT_EQ(slipCounter(), "523");
        EXPECT_TRUE(w.isLoaded());
        dropAllSharedInstances();
    }
}

TEST_P(InpatientSaveTest, ALineAtZeroIsRefusedOnEveryEntryPath)
{
    // SKULL APL is an exam of the section (a code that is none is refused as unknown first).
    test::addExam(conn(), "XR", "X2", "SKULL APL");
    // The two flags are handed to open() and choose how the entry came about: typed, from the ward
    // or from an appointment.
    struct Path {
        const char *name;
        bool nurse, schedule;
    };
    for (const Path &p : {Path{"typed", false, false}, Path{"ward request", true, false},
                          Path{"appointment", false, true}}) {
        SCOPED_TRACE(p.name);
        // The first line is valid, so the refusal has to come from the second, whose amount is
        // 0.00 although its quantity is 1.
        frmInPatient &w =
            open({{"XR", "X1", "CHEST PA", "1", "350.00"}, {"XR", "X2", "SKULL APL", "1", "0.00"}},
                 p.nurse, p.schedule);
        EXPECT_EQ(save(w), QStringList{"Enter the quantity for SKULL APL."});
        // The grid's current row has moved to the refused line, so the user lands on the entry to
        // correct.
        EXPECT_EQ(w.grdTable()->Row(), 2);
        EXPECT_TRUE(rows("SELECT ItemID FROM radiology.tbRISRequestLine").isEmpty());
        EXPECT_TRUE(rows("SELECT ItemID FROM billing.tbBillDailyBill").isEmpty());
        EXPECT_EQ(slipCounter(), "523");
        dropAllSharedInstances();
    }
}

TEST_P(InpatientSaveTest, AZeroPricedSupplyNeedsOnlyItsQuantityWhereTheSetupPricesItAtZero)
{
    struct Case {
        bool zeroSupply;
        const char *quantity;
        const char *message; // "" when saved
    };
    // An amount of 0.00 passes only with the option on and a quantity above zero. With the option
    // off, quantity 2 is still refused, and with it on, quantity 0 is.
    const Case cases[] = {
        {true, "2", ""},
        {false, "2", "Enter the quantity for CONTRAST."},
        {true, "0", "Enter the quantity for CONTRAST."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.zeroSupply ? "zero-priced, " : "priced, ") + c.quantity);
        // The first case saves its lines, so both tables are emptied before each run to keep the
        // counts below to one case.
        run("DELETE FROM radiology.tbRISRequestLine");
        run("DELETE FROM inventory.tbInvStockCard");
        session().SetupZeroSupply = c.zeroSupply;
        frmInPatient &w =
            open({{"XR", "X1", "CHEST PA", "1", "350.00"},
                  {"C2", "S9", "CONTRAST", c.quantity, "0.00", "", "", "", "", "CSR"}});
        // An empty message has a null first character, so testing that character picks the
        // expectation for a successful save.
        EXPECT_EQ(save(w),
                  *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
        EXPECT_EQ(rows("SELECT ItemID, Quantity FROM inventory.tbInvStockCard").size(),
                  *c.message ? 0 : 1);
        EXPECT_EQ(rows("SELECT ItemID FROM radiology.tbRISRequestLine ORDER BY RequestNum"),
                  *c.message ? QStringList() : QStringList({"X1", "S9"}));
        dropAllSharedInstances();
    }
    // TearDown does not touch this option, so the test switches it off itself.
    session().SetupZeroSupply = false;
}

TEST_P(InpatientSaveTest, AddressesAreReplacedOnlyByTypedOnesAndAHeldFileNumberIsRefused)
{
    Session &s = session();
    s.RisPatientEmail = true;
    s.RisFileNumber = true;
    run("INSERT INTO radiology.tbRISPatientEmailAddresses (HospNum, SortOrder, EmailAddress) "
        "VALUES ('H1', 0, 'old@example.org')");
    {
        // No address is typed here, and the stored one must survive the save.
        frmInPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00"}});
        EXPECT_EQ(save(w), QStringList());
        EXPECT_EQ(rows("SELECT EmailAddress FROM radiology.tbRISPatientEmailAddresses"),
                  QStringList{"old@example.org"});
        dropAllSharedInstances();
    }
    {
        frmInPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00"}});
        // Box 1 is saved with SortOrder 1, and the old address at 0 disappears: typed addresses
        // replace the stored set and are not merged into it.
        w.txtEmailAdd(1)->setText(QStringLiteral("ana@example.org"));
        EXPECT_EQ(save(w), QStringList());
        EXPECT_EQ(rows("SELECT SortOrder, EmailAddress FROM "
                       "radiology.tbRISPatientEmailAddresses"),
                  QStringList{"1|ana@example.org"});
        dropAllSharedInstances();
    }
    // "*New" twice proposes one number; the save reserves it for the patient.
    run("UPDATE radiology.tbRadioSetup SET FileNoSetup = '1', FileNoPrefix = 'XR-' WHERE "
        "RevenueID = 'XR'");
    // With the counter at 40 the next number is 41, shown with the prefix as XR-41.
    run("INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES ('FILENO:XR', 40)");
    {
        frmInPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00"}});
        MsgBoxScript::start();
        w.CmdNewFileNo_Click();
        const QString first = w.txtFileNumber()->text();
        w.CmdNewFileNo_Click();
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
        MsgBoxScript::stop();
        EXPECT_EQ(first, "XR-41");
        EXPECT_EQ(w.txtFileNumber()->text(), first);
        EXPECT_EQ(save(w), QStringList());
        EXPECT_EQ(rows("SELECT HospNum, FileNum FROM radiology.tbRadioFileNumbers"),
                  QStringList{"H1|XR-41"});
        dropAllSharedInstances();
        // A new form now proposes XR-42, which shows that the save, unlike the repeated proposals
        // before it, moved the counter on.
        frmInPatient &next = open({{"XR", "X1", "CHEST PA", "1", "350.00"}});
        MsgBoxScript::start();
        next.CmdNewFileNo_Click();
        MsgBoxScript::stop();
        EXPECT_EQ(next.txtFileNumber()->text(), "XR-42");
        dropAllSharedInstances();
    }
    test::addFileNumber(conn(), "XR", "H2", "XR-77");
    // The saves above left request lines, which would hide whether the refused one wrote anything.
    run("DELETE FROM radiology.tbRISRequestLine");
    frmInPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00"}});
    w.txtFileNumber()->setText(QStringLiteral("XR-77"));
    const QStringList shown = save(w);
    ASSERT_EQ(shown.size(), 1);
    // Only the closing sentence is compared; the full text is printed if it is missing.
    EXPECT_TRUE(shown[0].contains("It cannot be saved for this patient."))
        << shown[0].toStdString();
    EXPECT_TRUE(rows("SELECT ItemID FROM radiology.tbRISRequestLine").isEmpty());
    EXPECT_EQ(w.txtFileNumber()->text(), "XR-77");
}

TEST_P(InpatientSaveTest, SendingForPaymentSkipsUsedNumbersAndAnEmptyEntryIsRefused)
{
    // The counter starts at 90 while XR90 is already used by an old assessment, so that number has
    // to be passed over.
    run("DELETE FROM billing.tbAssessmentNum");
    run("INSERT INTO billing.tbAssessmentNum (AssessmentNum) VALUES (90)");
    run("INSERT INTO billing.tbCashAssessment (refnum, ItemID, RecordStatus) VALUES ('XR90', "
        "'OLD', '1')");
    {
        frmInPatient &w = open({{"XR", "", "", "", ""}}, true);
        MsgBoxScript::start();
        // The first message is a question, answered here with Yes; the refusal follows as the
        // second message. The counter must still read 90 afterwards.
        MsgBoxScript::setNextAnswer(vbYes);
        w.cmdSendPayment_Click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 2);
        EXPECT_EQ(MsgBoxScript::shown()[1].text, "There are no entries to be saved.");
        MsgBoxScript::stop();
        EXPECT_EQ(rows("SELECT AssessmentNum FROM billing.tbAssessmentNum"), QStringList{"90"});
        dropAllSharedInstances();
    }
    frmInPatient &w =
        open({{"XR", "X1", "CHEST PA", "1", "350.00"}, {"XR", "X2", "SKULL", "1", "600.00"}}, true);
    QString number;
    // Traced from 90: XR90 is taken, XR91 is free and returned, and the table then holds 92, the
    // number to try next.
    EXPECT_EQ(w.GetInPatientAssessmentNum(), "XR91");
    EXPECT_EQ(rows("SELECT AssessmentNum FROM billing.tbAssessmentNum"), QStringList{"92"});
    MsgBoxScript::start();
    // The call passes its number back through the argument. XR91 was already handed out above, so
    // this one is XR92, and both lines are stored under it.
    EXPECT_TRUE(w.SendInPatientForPayment(number));
    MsgBoxScript::stop();
    EXPECT_EQ(number, "XR92");
    EXPECT_EQ(rows("SELECT ItemID, refnum FROM billing.tbCashAssessment WHERE refnum = 'XR92' "
                   "ORDER BY ItemID"),
              QStringList({"X1|XR92", "X2|XR92"}));
}

TEST_P(InpatientSaveTest, F12FromAnyControlOpensOneDialogAndTheFirstActivationUnlocksDepartment)
{
    frmInPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00"}});
    int opened = 0;
    // Set up before the key is sent, because a modal dialog holds up the code that opened it until
    // something closes it.
    test::answerNextModal([&](QWidget *dialog) {
        ++opened;
        dialog->close();
    });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    // The key goes to an ordinary text box and not to the form, to show that F12 works from
    // wherever the focus is. The count below must be exactly one.
    QApplication::sendEvent(w.txtReason(), &press);
    QApplication::processEvents();
    EXPECT_EQ(opened, 1);
    // Locked by hand before each activation: the first one has to unlock the column, the second
    // has to leave it locked.
    w.setColumnLocked(Col::colDepartment, true);
    ASSERT_TRUE(w.FirstActivationPending());
    w.Form_Activate();
    EXPECT_FALSE(w.ColumnLocked(Col::colDepartment));
    w.setColumnLocked(Col::colDepartment, true);
    w.Form_Activate();
    EXPECT_TRUE(w.ColumnLocked(Col::colDepartment));
}

} // namespace

TEST_P(InpatientSaveTest, TheCostCentreSlipPreviewsTheSavedRequestWithItsValues)
{
    frmInPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00"}});
    // The request line is written straight to the table, so the slip is tested without depending
    // on a save.
    test::addRequestLine(conn(), "901", "XR",
                         {{"SectionRevenueID", "XR"},
                          {"LineKind", "E"},
                          {"RefNum", "C77X"},
                          {"SlipNum", "C77X"},
                          {"IdNum", "A1"},
                          {"HospNum", "H1"},
                          {"ItemID", "X1"},
                          {"Description", "CHEST PA"},
                          {"Quantity", 1},
                          {"Amount", 350}});
    run("INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName) "
        "VALUES ('N5', 'LIM', 'ROSA', 'TAN')");
    w.setRequestingNurse(QStringLiteral("N5"));
    // Switched on only now, so that the form was opened and filled as a plain entry.
    w.setNursingRequest(true);
    session().InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
    // Points the program at the source tree while the slip is printed; the setting is cleared
    // again afterwards so that later tests do not inherit it.
    setProgramFolder(ris::test::sourceDir());
    QTemporaryDir out;
    QString caption, printed;
    // The export has to happen in this callback, while the preview is open: once printing returns,
    // the session no longer holds a report.
    test::answerNextModal([&](QWidget *dialog) {
        caption = dialog->windowTitle();
        const QString file = out.filePath(QStringLiteral("slip.pdf"));
        session().CurrentReport->exportPdf(file);
        QProcess p;
        // Needs pdftotext on the search path. The final "-" sends the text to standard output; if
        // the program cannot start, the text stays empty and the content checks fail.
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), file, QStringLiteral("-")});
        p.waitForFinished();
        printed = QString::fromUtf8(p.readAllStandardOutput());
        // Ends the modal preview, which lets PrintCostCenterSlip return.
        static_cast<QDialog *>(dialog)->reject();
    });
    w.PrintCostCenterSlip(QStringLiteral("C77X"));
    setProgramFolder(QString());
    EXPECT_EQ(caption, "Charge Slip C77X");
    EXPECT_FALSE(session().CurrentReport);
    // The nurse was set as the ID N5 and now reads as the full name from the password table, the
    // same text the slip must show.
    EXPECT_EQ(w.RequestingNurse(), "LIM, ROSA TAN");
    for (const char *text : {"DEMO GENERAL HOSPITAL", "Cost center no.: C77X", "SANTOS, ANA",
                             "CHEST PA", "350.00", "LIM, ROSA TAN", "Adm. No.: A1"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(text))) << text << "\n"
                                                                 << printed.toStdString();
    // The surrounding blanks are ignored, so the number is recognised as used by the line inserted
    // above; C78X has no line and counts as unused.
    EXPECT_FALSE(w.IsChargeSlipUnused(QStringLiteral(" C77X ")));
    EXPECT_TRUE(w.IsChargeSlipUnused(QStringLiteral("C78X")));
}

// Tests declared with TEST_P run only once their suite is instantiated. The fixture's unnamed
// namespace is visible within ris, so its name can be used here.
RIS_DB_TEST_SUITE(InpatientSaveTest);

} // namespace ris
