/*
 * Drives the outpatient request window the way a clerk does and checks what a save leaves in the
 * tables, in the message boxes and on the printed slip. The fixture seeds one patient, doctor,
 * section and exam, then open() fills the window's header and grid, and a test presses Save or
 * Save/Print and compares rows, recorded procedure calls or PDF text. The window and the session
 * are shared, so loops drop the window before the next case opens it. Message boxes are captured
 * between MsgBoxScript::start() and stop(), and a modal preview needs its answer registered before
 * the click that opens it.
 */
#include "core/failure.h"
#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/crossschemaviews.h"
#include "database/requestsave.h"
#include "platform/components/components.h"
#include "platform/reportengine/reportengine.h"
#include "requests/outpatient/frmoutpatient.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"
#include "tests/support/papers.h"

#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <vector>

namespace ris {
namespace {

using Col = frmOutPatient::Column;

// One grid row as the clerk would see it, with each value kept as text. The fields from reader
// onwards default to empty, so a plain exam needs five values and a stock item must spell out four
// blanks to reach its location.
struct Line {
    const char *department, *code, *exam, *quantity, *amount, *reader = "", *readerFee = "",
                                                              *pf = "", *pfFee = "", *location = "";
};

class OutpatientSaveTest : public test::DbTest {
protected:
    // The section, its setup row and the exam must be in the database before LoadRevenueSections()
    // reads the sections. The session values follow, because the save takes the clerk, the log row
    // and the section from them.
    void arrange() override
    {
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 1,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        test::addSetupRow(conn(), QStringLiteral("XR"));
        test::addPatient(conn(), "H1", "CRUZ", "MARY");
        test::addVisit(conn(), "V1B", "H1", {{"DoctorID1", "D1"}});
        test::addDoctor(conn(), "D1", "GARCIA", "PEDRO");
        test::addExam(conn(), "XR", "X1", "CHEST PA",
                      {{"Classification", "A"}, {"FixRate", "Y"}, {"RateA", 350}});
        run("INSERT INTO inventory.tbInvMaster (ItemID, ItemName) VALUES ('S9', 'CONTRAST')");
        test::addLogIn(conn(), 7, "CLERK", {{"Remarks", ""}});
        // The counter holds the next slip number. With 523 the first charged entry gets C523X and
        // the following one C524X, while an entry under a receipt leaves the counter as it is.
        run("UPDATE radiology.tbXROpd SET CSlip = 523");
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        // Matches the log-in row added above with sequence 7, which is the row log() reads the
        // save's remarks from.
        s.LogSequence = 7;
        LoadRevenueSections(false);
        CopySectionEntry(1);
        SetCurrentRevenue(QStringLiteral("XR"));
        s.CurrentRevenueID = QStringLiteral("XR");
        s.SectionForm = QStringLiteral("XRAY");
        s.PdafEnabled = QStringLiteral("0");
        s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
        s.CurrentSectionName = QStringLiteral("X-RAY");
        setProgramFolder(ris::test::sourceDir());
        s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
        // The component is given a pointer to the test's own connection, so it has to be released
        // before that connection is torn down.
        s.DrugInfoComponent->InitConnect(&conn());
    }
    // The shared windows and the component go first and the base class last, since both may still
    // use the connection. The unified sections flag is cleared here because one test switches it
    // on and the session outlives the window.
    void TearDown() override
    {
        dropAllSharedInstances();
        session().DrugInfoComponent.reset();
        session().SetupUnifiedSections = false;
        setProgramFolder(QString());
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // Fills the shared window but does not save, so a test can still change fields or cells before
    // it clicks. Passing nurse or schedule marks the entry as a ward request or an appointment;
    // without them it counts as typed by the clerk.
    frmOutPatient &open(const std::vector<Line> &lines, const char *orNo = "", bool nurse = false,
                        bool schedule = false)
    {
        frmOutPatient &w = frmOutPatient::instance();
        if (nurse || schedule) {
            // The kind and the visit number have to be set before the first control is touched,
            // because that access loads the window and the start-up reads them.
            w.setNursingRequest(nurse);
            w.setSchedRequest(schedule);
            w.setIdNum(QStringLiteral("V1B"));
            // Loading the window runs the start-up, which takes the entry's kind; it finds no
            // ward request or appointment to load (and says so), and the lines come below.
            MsgBoxScript::start();
            w.txtOPDNo();
            MsgBoxScript::stop();
        }
        // Set for the typed entry too, which skips the branch above.
        w.setIdNum(QStringLiteral("V1B"));
        w.setHospNum(QStringLiteral("H1"));
        w.txtHospNo()->setText(QStringLiteral("H1"));
        w.txtOPDNo()->setText(QStringLiteral("V1B"));
        w.txtSname()->setText(QStringLiteral("CRUZ"));
        w.txtFname()->setText(QStringLiteral("MARY"));
        w.txtDoctorID()->setText(QStringLiteral("D1"));
        w.txtORNo()->setText(QString::fromLatin1(orNo));
        FlexGrid *g = w.grdTable();
        // Row 0 is the grid's heading, so two lines need three rows and the filling starts at row
        // 1.
        g->setRows(int(lines.size()) + 1);
        int row = 1;
        for (const Line &l : lines) {
            g->setTextMatrix(row, Col::colDepartment, QString::fromLatin1(l.department));
            g->setTextMatrix(row, Col::colCode, QString::fromLatin1(l.code));
            g->setTextMatrix(row, Col::colExam, QString::fromLatin1(l.exam));
            g->setTextMatrix(row, Col::colQuantity, QString::fromLatin1(l.quantity));
            g->setTextMatrix(row, Col::colAmount, QString::fromLatin1(l.amount));
            g->setTextMatrix(row, Col::colReader, QString::fromLatin1(l.reader));
            g->setTextMatrix(row, Col::colReaderFee, QString::fromLatin1(l.readerFee));
            g->setTextMatrix(row, Col::colPF, QString::fromLatin1(l.pf));
            g->setTextMatrix(row, Col::colPFFee, QString::fromLatin1(l.pfFee));
            g->setTextMatrix(row, Col::colLocationID, QString::fromLatin1(l.location));
            g->setTextMatrix(row, Col::colRequestType, QStringLiteral("Routine"));
            ++row;
        }
        return w;
    }
    // Returns each stored line as seven fields and the amount joined by bars, in request number
    // order. An exam of 350 under slip C523X read by D1 becomes "XR|X1|E|X|C523X|C523X|D1|350.00".
    QStringList savedLines()
    {
        db::RecordSet rs = conn().query(QStringLiteral(
            "SELECT RevenueID, ItemID, LineKind, LineState, RefNum, SlipNum, ProfID, Amount FROM "
            "radiology.tbRISRequestLine ORDER BY RequestNum"));
        QStringList out;
        for (; !rs.eof(); rs.moveNext()) {
            QStringList f;
            for (int i = 0; i < 7; ++i)
                f << rs.field(i).value().toString();
            // Fixed to two decimals so that the comparison does not depend on how a database
            // engine writes a number, for example 350 or 350.0.
            f << QString::number(rs.field(7).toDouble(), 'f', 2);
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }
    QString log()
    {
        return conn()
            .query(QStringLiteral(
                "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 7"))
            .text(QStringLiteral("Remarks"));
    }
};

// Saves six kinds of entry and compares the stored lines in full. An exam is stored as kind E with
// state X, a doctor's fee as F and another item as R, the last two with an empty state.
TEST_P(OutpatientSaveTest, EachEntryWritesItsLinesUnderOneReferenceNumber)
{
    struct Case {
        const char *name;
        std::vector<Line> lines;
        const char *orNo;
        bool print;
        QStringList expected;
        const char *logged;
    };
    // With a charge slip the reference and the slip number are the same. With a receipt the
    // reference is the trimmed receipt, the slip number stays empty, a zero amount is accepted and
    // the fees write no line. A PF fee of "0" gives no line either, and a row with neither
    // department nor code is passed over although it has text.
    const Case cases[] = {
        {"plain",
         {{"XR", "X1", "CHEST PA", "1", "350.00", "D1"}},
         "",
         false,
         {"XR|X1|E|X|C523X|C523X|D1|350.00"},
         "Click Save; "},
        {"OR mode",
         {{"XR", "X1", "CHEST PA", "1", "0.00"}},
         "OR-1001 ",
         true,
         {"XR|X1|E|X|OR-1001|||0.00"},
         "Click Save and Print; "},
        {"reader and PF fees",
         {{"XR", "X1", "CHEST PA", "1", "350.00", "D1", "250", "D2", "0"}},
         "",
         false,
         {"XR|X1|E|X|C523X|C523X|D1|350.00", "MD|D1|F||C523X|C523X|D1|250.00"},
         "Click Save; "},
        {"fees on an OR entry",
         {{"XR", "X1", "CHEST PA", "1", "350.00", "D1", "250", "D2", "100"}},
         "OR-7",
         false,
         {"XR|X1|E|X|OR-7||D1|350.00"},
         "Click Save; "},
        {"a line without department or code",
         {{"XR", "X1", "CHEST PA", "1", "350.00"}, {"", "", "X-RAY", "", ""}},
         "",
         false,
         {"XR|X1|E|X|C523X|C523X||350.00"},
         "Click Save; "},
        {"fee and other item",
         {{"XR", "X1", "CHEST PA", "1", "350.00"},
          {"RD", "D1", "GARCIA, PEDRO", "1", "500.00"},
          {"C2", "S9", "CONTRAST", "2", "80.00", "", "", "", "", "CSR"}},
         "",
         false,
         {"XR|X1|E|X|C523X|C523X||350.00", "RD|D1|F||C523X|C523X|D1|500.00",
          "C2|S9|R||C523X|C523X||80.00"},
         "Click Save; "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        run("DELETE FROM radiology.tbRISRequestLine");
        run("UPDATE radiology.tbXROpd SET CSlip = 523");
        run("UPDATE radiology.tbRadiology_UserLogin SET Remarks = ''");
        // A save can leave the session on the section of its last line, so each case starts again
        // from XR.
        session().CurrentRevenueID = QStringLiteral("XR");
        frmOutPatient &w = open(c.lines, c.orNo);
        // Save/Print opens a modal preview that blocks the click until it is closed, so the
        // closing has to be arranged beforehand.
        if (c.print) {
            test::answerNextModal([](QWidget *dialog) {
                if (auto *viewer = qobject_cast<frmReport *>(dialog))
                    viewer->cmdClose->click();
            });
        }
        MsgBoxScript::start();
        c.print ? w.cmdPrint_Click() : w.cmdSave_Click();
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty())
            << MsgBoxScript::shown().value(0).text.toStdString();
        MsgBoxScript::stop();
        EXPECT_EQ(savedLines(), c.expected);
        // Looks for the entry inside the remarks instead of comparing them whole, because other
        // steps may append to the same text.
        EXPECT_TRUE(log().contains(QString::fromLatin1(c.logged))) << log().toStdString();
        EXPECT_TRUE(w.Saved());
        dropAllSharedInstances();
    }
}

// Each stored line may name the exam it belongs to through ExamRequestNum. The grid order decides
// the link, so the same contrast item is tried both above and below the exam.
TEST_P(OutpatientSaveTest, FeesAndItemsGoWithTheNearestExamAbove)
{
    // An item before any exam goes with none; the reader's fee with its exam; a fee row and an
    // item below the exam with that exam.
    frmOutPatient &w = open({{"C2", "S9", "CONTRAST", "1", "40.00", "", "", "", "", "CSR"},
                             {"XR", "X1", "CHEST PA", "1", "350.00", "D1", "250"},
                             {"RD", "D1", "GARCIA, PEDRO", "1", "500.00"},
                             {"C2", "S9", "CONTRAST", "2", "80.00", "", "", "", "", "CSR"}});
    MsgBoxScript::start();
    w.cmdSave_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty())
        << MsgBoxScript::shown().value(0).text.toStdString();
    MsgBoxScript::stop();
    // The table is joined to itself to turn the link into the exam's code. '-' means no link and
    // '?' a link to a request number that has no line. Sorting by length first puts number 9
    // before 10 although the numbers are compared as text.
    db::RecordSet rs = conn().query(QStringLiteral(
        "SELECT l.RevenueID, l.ItemID, CASE WHEN l.ExamRequestNum IS NULL THEN '-' WHEN "
        "e.ItemID IS NULL THEN '?' ELSE e.ItemID END FROM radiology.tbRISRequestLine l LEFT "
        "JOIN radiology.tbRISRequestLine e ON e.RequestNum = l.ExamRequestNum ORDER BY "
        "LENGTH(l.RequestNum), l.RequestNum"));
    QStringList links;
    for (; !rs.eof(); rs.moveNext())
        links << rs.field(0).text() + '|' + rs.field(1).text() + '>' + rs.field(2).text();
    // The reader's fee has no grid row of its own, yet it is written as an MD line directly after
    // its exam and before the rows below it. The four grid rows therefore give five stored lines.
    EXPECT_EQ(links, QStringList({"C2|S9>-", "XR|X1>-", "MD|D1>X1", "RD|D1>X1", "C2|S9>X1"}));
}

// Each case breaks one rule and expects exactly one message, which shows that the save stops at
// the first failed check and does not go on to the next.
TEST_P(OutpatientSaveTest, TheChecksRefuseInOrderAndWriteNothing)
{
    struct Case {
        const char *name;
        std::vector<Line> lines;
        const char *message;
    };
    // A row with a department but neither code nor exam does not count as an entry. Once it has an
    // exam name the missing code is reported instead, and a complete exam without a receipt is
    // refused when its amount is 0.00.
    const Case cases[] = {
        {"no exam", {{"XR", "", "", "1", "0.00"}}, "There are no entries to be saved."},
        {"exam without code",
         {{"XR", "X1", "CHEST PA", "1", "350.00"}, {"XR", "", "SKULL", "1", "0.00"}},
         "The line 'SKULL' has no code. Please enter its code or remove it."},
        {"no amount",
         {{"XR", "X1", "CHEST PA", "1", "0.00"}},
         "Please indicate the quantity for the exam 'CHEST PA'."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmOutPatient &w = open(c.lines);
        MsgBoxScript::start();
        w.cmdSave_Click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, QString::fromLatin1(c.message));
        MsgBoxScript::stop();
        EXPECT_TRUE(savedLines().isEmpty());
        EXPECT_FALSE(w.Saved());
        dropAllSharedInstances();
    }
    // A requesting doctor that does not exist stops before the lines are looked at.
    frmOutPatient &w = open({{"XR", "", "", "1", "0.00"}});
    // The grid holds the same empty row that gave "There are no entries" above. Getting the
    // doctor's message here proves that the doctor is checked first.
    w.txtDoctorID()->setText(QStringLiteral("D9"));
    MsgBoxScript::start();
    w.cmdSave_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Pls verify the doctor code.");
    MsgBoxScript::stop();
}

// Typed entries, ward requests and appointments go through the same amount check, although the
// last two start the window differently. The first line is valid, so the refusal has to come from
// the second.
TEST_P(OutpatientSaveTest, ALineAtZeroIsRefusedOnEveryEntryPath)
{
    // SKULL APL is an exam of the section (a code that is none is refused as unknown first).
    test::addExam(conn(), "XR", "X2", "SKULL APL");
    struct Path {
        const char *name;
        bool nurse, schedule;
    };
    for (const Path &p : {Path{"typed", false, false}, Path{"ward request", true, false},
                          Path{"appointment", false, true}}) {
        SCOPED_TRACE(p.name);
        frmOutPatient &w =
            open({{"XR", "X1", "CHEST PA", "1", "350.00"}, {"XR", "X2", "SKULL APL ", "1", "0.00"}},
                 "", p.nurse, p.schedule);
        MsgBoxScript::start();
        w.cmdSave_Click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        // The exam was entered with a trailing blank, and the message shows the name trimmed.
        EXPECT_EQ(MsgBoxScript::shown()[0].text,
                  "Please indicate the quantity for the exam 'SKULL APL'.");
        MsgBoxScript::stop();
        // The grid is left on the refused line, row 2, so the clerk lands where the correction is
        // needed.
        EXPECT_EQ(w.grdTable()->Row(), 2);
        EXPECT_TRUE(savedLines().isEmpty());
        EXPECT_FALSE(w.Saved());
        dropAllSharedInstances();
    }
}

// Makes the save fail halfway, after the exam has been written, and checks that the exam is rolled
// back as well. The same window is then saved again without entering anything anew.
TEST_P(OutpatientSaveTest, AFailedLineLeavesNothingAndARetryChargesOnce)
{
    // The counter holds the last number issued, so the exam gets the value plus 1 and the fee row
    // the value plus 2. From 10, for example, the exam takes 11 and the blocker has to sit on 12.
    const qint64 next = conn().dialect().peekCounter(conn(), QStringLiteral("REQUESTNUM")) + 2;
    // The second line's request number is taken already: its insert fails.
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, "
                                  "ItemID) VALUES (?, 'ZZ', 'BLOCK')"),
                   {QString::number(next)});
    frmOutPatient &w = open(
        {{"XR", "X1", "CHEST PA", "1", "350.00"}, {"RD", "D1", "GARCIA, PEDRO", "1", "500.00"}});
    MsgBoxScript::start();
    w.cmdSave_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    MsgBoxScript::stop();
    EXPECT_EQ(savedLines().size(), 1); // the blocker alone
    EXPECT_FALSE(w.Saved());
    // The entry survives the failure: the second row still has its code, which the retry below
    // depends on.
    EXPECT_EQ(w.grdTable()->TextMatrix(2, Col::colCode), "D1");
    EXPECT_FALSE(log().contains("Click Save")) << log().toStdString();

    // Removing the blocker frees its number, so the retry succeeds whether or not the failed
    // attempt gave its request numbers back. It also leaves just the retry's lines to compare.
    run("DELETE FROM radiology.tbRISRequestLine");
    MsgBoxScript::start();
    w.cmdSave_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    MsgBoxScript::stop();
    // The first attempt's slip number is used up, never issued twice.
    EXPECT_EQ(savedLines(),
              QStringList({"XR|X1|E|X|C524X|C524X||350.00", "RD|D1|F||C524X|C524X|D1|500.00"}));
}

// An error raised inside a check has to be reported like any failed save, not as a wrong doctor
// code, and must not cost the clerk the entry.
TEST_P(OutpatientSaveTest, ADoctorCheckThatFailsIsTheSaveFailureAndTheEntryStays)
{
    frmOutPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00"}});
    // The check's own statement fails, as it does when the server went away meanwhile.
    run("ALTER TABLE build_file.tbCoDoctor RENAME TO tbCoDoctorGone");
    MsgBoxScript::start();
    w.cmdSave_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    // Copied out so that it can still be examined after stop() has ended the capture.
    const MsgBoxScript::Shown box = MsgBoxScript::shown()[0];
    MsgBoxScript::stop();
    EXPECT_EQ(box.text, saveFailureLine(QStringLiteral("request")));
    EXPECT_EQ(box.style & vbCritical, vbCritical);
    // The database's own error text belongs in the details, not in the main line. Case is ignored
    // because engines may fold table names to upper or lower case.
    EXPECT_TRUE(box.details.contains("tbCoDoctor", Qt::CaseInsensitive))
        << box.details.toStdString();
    EXPECT_TRUE(savedLines().isEmpty());
    EXPECT_FALSE(w.Saved());
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(w.grdTable()->TextMatrix(1, Col::colCode), "X1");
    EXPECT_EQ(w.txtHospNo()->text(), "H1");
    EXPECT_EQ(w.txtSname()->text(), "CRUZ");
    // Gives the table its name back, so that whatever uses this database next finds it.
    run("ALTER TABLE build_file.tbCoDoctorGone RENAME TO tbCoDoctor");
}

using test::pdfText;

// Checks the slip by its content: the report is exported to PDF and its text is searched for the
// saved values.
TEST_P(OutpatientSaveTest, SaveAndPrintPreviewsTheChargeSlipOfTheSavedLines)
{
    QTemporaryDir out;
    frmOutPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00", "D1", "250", "", ""},
                             {"C2", "S9", "CONTRAST", "2", "80.00", "", "", "", "", "CSR"}});
    QString caption, printed;
    // Runs while the preview is open, since that is when the session's current report is the slip.
    // The preview is closed last, which lets the blocked cmdPrint_Click() return.
    test::answerNextModal([&](QWidget *dialog) {
        auto *viewer = qobject_cast<frmReport *>(dialog);
        ASSERT_NE(viewer, nullptr);
        caption = viewer->windowTitle();
        const QString file = out.filePath(QStringLiteral("slip.pdf"));
        session().CurrentReport->exportPdf(file);
        printed = pdfText(file);
        viewer->cmdClose->click();
    });
    MsgBoxScript::start();
    w.cmdPrint_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty())
        << MsgBoxScript::shown().value(0).text.toStdString();
    MsgBoxScript::stop();
    EXPECT_EQ(caption, "CHARGESLIP");
    // 680.00 is the exam's 350.00, the reader's 250.00 and the contrast's 80.00. The contrast has
    // quantity 2, so its amount is already that of the whole line and is not multiplied again.
    for (const char *text :
         {"DEMO GENERAL HOSPITAL", "CHARGE SLIP", "Slip No.: C523X", "CRUZ, MARY", "CHEST PA",
          "350.00", "CONTRAST", "80.00", "250.00", "680.00"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(text))) << text << "\n"
                                                                 << printed.toStdString();
    EXPECT_TRUE(log().contains("Click Save and Print; ")) << log().toStdString();
}

// Holds the same sum against the window's total, the stored amounts and the printed slip, so that
// a fee left out in one place cannot be counted in another.
TEST_P(OutpatientSaveTest, TheTotalIsWhatIsChargedAndPrintedAndSavePrintClosesTheWindow)
{
    test::addExam(conn(), "XR", "X2", "SKULL APL",
                  {{"Classification", "B"}, {"FixRate", "N"}, {"RateA", 100}});
    // The first exam's reader is named; the second exam's fees have no doctor to go to.
    frmOutPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00", "D1", "250"},
                             {"XR", "X2", "SKULL APL", "1", "100.00", "", "300", "0", "50"},
                             {"", "", "X-RAY", "", ""}});
    // 700.00 is 350 plus the reader's 250 plus 100. The 300 has no reader and the 50 has "0" for
    // its doctor, so neither is counted, and the row without department or code adds nothing.
    w.ComputeTotal();
    EXPECT_EQ(w.txtTotal()->text(), "700.00");
    EXPECT_EQ(w.txtDiscount()->text(), "0.00");
    EXPECT_EQ(w.txtNetAmount()->text(), "700.00");

    QTemporaryDir out;
    QString printed;
    // Kept in a std::function so that it can register itself again. The window is modal too while
    // exec() runs, so a dialog that is not the preview is passed over and the next one awaited.
    std::function<void(QWidget *)> closePreview = [&](QWidget *dialog) {
        auto *viewer = qobject_cast<frmReport *>(dialog);
        if (!viewer) {
            test::answerNextModal(closePreview);
            return;
        }
        const QString file = out.filePath(QStringLiteral("slip.pdf"));
        session().CurrentReport->exportPdf(file);
        printed = pdfText(file);
        viewer->cmdClose->click();
    };
    MsgBoxScript::start();
    // Save/Print from inside the window's own modal loop, as the clerk does; the loop must end.
    QTimer::singleShot(0, &w, [&] {
        // The zero timer fires once exec() has started its loop. The answer is registered before
        // the click because the click returns after the preview has closed.
        test::answerNextModal(closePreview);
        w.cmdPrint()->click();
    });
    // A guard against hanging: if the save does not close the window within 15 seconds, reject()
    // ends the loop and the Accepted check below fails instead.
    QTimer::singleShot(15000, &w, [&w] { w.reject(); });
    const int result = w.exec();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty())
        << MsgBoxScript::shown().value(0).text.toStdString();
    MsgBoxScript::stop();
    // A successful Save/Print has to accept the dialog and unload the window, not merely hide it.
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isLoaded());

    // Each amount is rounded to two decimals as text before it is added as Money, so the sum
    // carries no floating point remainder and can be compared as "700.00".
    Money stored;
    for (db::RecordSet rs = conn().query(QStringLiteral(
             "SELECT Amount FROM radiology.tbRISRequestLine WHERE RefNum = 'C523X'"));
         !rs.eof(); rs.moveNext())
        stored += *Money::parse(QString::number(rs.field(0).toDouble(), 'f', 2));
    EXPECT_EQ(stored.toText(2), "700.00");
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("Total\\s+700\\.00"))))
        << printed.toStdString();
}

// Calls the marking steps directly, without the window, on rows that share patient, visit and
// exam. A match on those alone would mark too many, so the request number or sequence has to
// decide.
TEST_P(OutpatientSaveTest, TheWardRequestAndTheAppointmentAreMarkedByTheirOwnLine)
{
    run("INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, "
        "RecordStatus) VALUES ('V1B', 'N1', 'X1', 'XR', ''), ('V1B', 'N2', 'X1', 'XR', ''), "
        "('V1B', 'N3', 'X1', 'XR', 'R')");
    run("INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, RevenueID) VALUES "
        "('V1B', 'N1', 'X1', 'XR')");
    run("INSERT INTO radiology.tbRadioSchedule (RevenueID, IDNum, ItemID, Status) VALUES ('XR', "
        "'V1B', 'X1', ''), ('XR', 'V1B', 'X1', '')");
    // N1 is the ward request that has a stored line, entered by CLERK. N2 is not passed to the
    // procedure at all, and N3 already has the status R.
    run("INSERT INTO radiology.tbRISRequestLine (RequestNum, IdNum, ItemID, NurseRequestRef, "
        "EnteredBy) VALUES ('1', 'V1B', 'X1', 'N1', 'CLERK')");
    conn().call("RADIOLOGY..spRadio_InNurseUpdate", {"H1", "V1B", "X1", "XR", "N1"});
    conn().call("RADIOLOGY..spRadio_InNurseUpdate", {"H1", "V1B", "X1", "XR", "N3"});
    // The two appointments are alike except for their sequence number, so the lower one is looked
    // up and passed on to mark just that row.
    const qint64 first = conn()
                             .query("SELECT MIN(Sequencenum) FROM radiology.tbRadioSchedule")
                             .field(0)
                             .toLongLong();
    db::setScheduleStatus(conn(), "XR", QString::number(first));
    // Collects the first column of a query as text. A NULL comes out as an empty string, so the
    // checks below do not tell the two apart.
    auto column = [&](const char *sql) {
        QStringList out;
        for (db::RecordSet rs = conn().query(QString::fromLatin1(sql)); !rs.eof(); rs.moveNext())
            out << rs.field(0).value().toString();
        return out;
    };
    // N1 is accepted with A, N2 stays blank as it was not named, and N3 keeps its R although the
    // procedure was called for it.
    EXPECT_EQ(column("SELECT RecordStatus FROM station.tbNurseCommunicationFile ORDER BY "
                     "RequestNum"),
              QStringList({"A", "", "R"}));
    // Status and user are joined in the query, so "ACLERK" is the status A followed by the user
    // CLERK.
    EXPECT_EQ(column("SELECT RecordStatus || ProcessBy FROM station.tbNurseLogbook"),
              QStringList({"ACLERK"}));
    EXPECT_EQ(column("SELECT Status FROM radiology.tbRadioSchedule ORDER BY Sequencenum"),
              QStringList({"X", ""}));
}

// The department procedures the save calls, as "name: v1|v2|...", in order.
QStringList saveCalls(db::Connection &c)
{
    // The names are compared with case and schema prefix exactly as the save calls them. A
    // procedure that is not listed is dropped from the result, so a new call in the save stays
    // unnoticed until its name is added here.
    static const QStringList names{"RADIOLOGY..spRadio_CashUpdate",
                                   "RADIOLOGY..spRadio_SaveOutCharge",
                                   "RADIOLOGY..spRadio_SaveRequestOnly",
                                   "RADIOLOGY..spRadio_DoctorCharge",
                                   "RADIOLOGY..spRadio_DoctorCharge1",
                                   "RADIOLOGY..spRadio_InNurseUpdate",
                                   "RADIOLOGY..Radio_UpdateCashCommunicationFile",
                                   "radiology..spRadio_SaveEmailAddresses",
                                   "BILLING..sp_PDAF_GetAllocation"};
    QStringList out;
    for (const db::RecordedCall &call : c.recordedCalls())
        if (names.contains(call.name))
            out << call.name.section(QLatin1Char('.'), -1) + QStringLiteral(": ") +
                       call.values.join(QLatin1Char('|'));
    return out;
}

// Pins the order of the procedure calls and the position of each value in them. A shifted or
// missing argument shows up here even when the stored rows would look alike.
TEST_P(OutpatientSaveTest, TheCallsCarryTheValueListsOfEachKindOfEntry)
{
    // Nine empty clinical texts, then the routine priority.
    const QString clinical = QStringLiteral("||||||||");
    // Six bars stand for seven empty values, as n joined values have n minus 1 bars between them.
    // The bars at the ends of the neighbouring strings part them from the other values.
    const QString films = QStringLiteral("||||||");
    struct Case {
        const char *name;
        std::vector<Line> lines;
        const char *orNo;
        bool unified, funds;
        QStringList calls;
        bool nurse = false, schedule = false;
        const char *requestRef = "";
    };
    // The first value of an exam's call is its section's number, 1 for XR and 3 for CT. A PF fee
    // of 0.00 makes no call, and with a receipt the fee row makes none either. With fund postings
    // on, the fund is still looked up for a reader's fee of 0. A ward request adds the acceptance
    // call after the exam's charge.
    const Case cases[] = {
        {"reader and PF, the PF without a fee",
         {{"XR", "X1", "CHEST PA", "1", "350.00", "D1", "250", "D2", "0.00"}},
         "",
         false,
         false,
         {"spRadio_SaveOutCharge: 1|V1B|X1|1|350.00|H1|D1|CLERK|C523X||" + films +
              "||GARCIA, PEDRO|0|XR||" + clinical + "|0|0|D1|0|0|",
          "spRadio_DoctorCharge1: O|C523X|V1B|D1|250|CLERK|H1|A-77",
          "spRadio_SaveRequestOnly: XR|H1|V1B|D1|D1|1|250||C523X|MD|CLERK|0|0"}},
        {"OR mode: the cash line first, no fees, the cash file at the end",
         {{"XR", "X1", "CHEST PA", "1", "0.00", "D1", "250"},
          {"RD", "D1", "GARCIA, PEDRO", "1", "500.00"}},
         "OR-1001 ",
         false,
         false,
         {"spRadio_CashUpdate: OR-1001|X1|XR",
          "spRadio_SaveOutCharge: 1|V1B|X1|1|0.00|H1|D1|CLERK|OR-1001||" + films +
              "||GARCIA, PEDRO|0|XR||" + clinical + "|0|0|D1|0|0|",
          "Radio_UpdateCashCommunicationFile: OR-1001|XR"}},
        {"fee row and stock item",
         {{"RD", "D1", "GARCIA, PEDRO", "1", "500.00"},
          {"C2", "S9", "CONTRAST", "2", "80.00", "", "", "", "", "CSR"}},
         "",
         false,
         false,
         {"spRadio_DoctorCharge: O|C523X|V1B|D1|500.00|CLERK|RD",
          "spRadio_SaveRequestOnly: XR|H1|V1B|D1|D1|1|500.00||C523X|RD|CLERK|" + clinical + "|0|0",
          "spRadio_SaveRequestOnly: XR|H1|V1B|S9|D1|2|80.00||C523X|C2|CLERK|" + clinical + "|0|0"}},
        {"two unified sections share the number",
         {{"XR", "X1", "CHEST PA", "1", "350.00"}, {"CT", "C1", "CT BRAIN", "1", "4000.00"}},
         "",
         true,
         false,
         {"spRadio_SaveOutCharge: 1|V1B|X1|1|350.00|H1|D1|CLERK|C523X||" + films +
              "||GARCIA, PEDRO|0|XR||" + clinical + "|0|0||0|0|",
          "spRadio_SaveOutCharge: 3|V1B|C1|1|4000.00|H1|D1|CLERK|C523X||" + films +
              "||GARCIA, PEDRO|0|CT||" + clinical + "|0|0||0|0|"}},
        {"fund postings look the fund up for every line, a zero fee too",
         {{"XR", "X1", "CHEST PA", "1", "350.00", "D1", "0"}},
         "",
         false,
         true,
         {"spRadio_SaveOutCharge: 1|V1B|X1|1|350.00|H1|D1|CLERK|C523X||" + films +
              "||GARCIA, PEDRO|0|XR||" + clinical + "|0|0|D1|0|0|",
          "sp_PDAF_GetAllocation: H1|XR", "sp_PDAF_GetAllocation: H1|MD"}},
        {"a ward's request: the classification and the acceptance",
         {{"XR", "X1", "CHEST PA", "1", "350.00"}},
         "",
         false,
         false,
         {"spRadio_SaveOutCharge: 1|V1B|X1|1|350.00|H1|D1|CLERK|C523X||" + films +
              "|A|GARCIA, PEDRO|0|XR|NR-7|" + clinical + "|0|0||0|0|",
          "spRadio_InNurseUpdate: H1|V1B|X1|XR|NR-7"},
         true,
         false,
         " NR-7 "},
        {"an appointment",
         {{"XR", "X1", "CHEST PA", "1", "350.00"}},
         "",
         false,
         false,
         {"spRadio_SaveOutCharge: 1|V1B|X1|1|350.00|H1|D1|CLERK|C523X||" + films +
          "|A|GARCIA, PEDRO|0|XR|41|" + clinical + "|0|0||0|0|"},
         false,
         true,
         "41"},
    };
    test::addSection(conn(), QStringLiteral("CT"), QStringLiteral("CT"), 3, QStringLiteral("20"),
                     true, QStringLiteral("CT-SCAN"));
    test::addSetupRow(conn(), QStringLiteral("CT"));
    test::addExam(conn(), "CT", "C1", "CT BRAIN",
                  {{"Classification", "A"}, {"FixRate", "Y"}, {"RateA", 4000}});
    // Loaded a second time because CT was added after the fixture had read the sections.
    LoadRevenueSections(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        run("UPDATE radiology.tbXROpd SET CSlip = 523");
        // The unified case ends on CT, so the section is set back to XR before each entry. The
        // slip counter is reset as well, which lets the charged cases expect C523X.
        SetCurrentRevenue(QStringLiteral("XR"));
        session().SetupUnifiedSections = c.unified;
        session().PdafEnabled = c.funds ? QStringLiteral("1") : QStringLiteral("0");
        frmOutPatient &w = open(c.lines, c.orNo, c.nurse, c.schedule);
        // The reference is given with blanks around it in the ward case and has to arrive trimmed.
        // The classification is set for each case, but the expected calls show it being passed for
        // the ward request and the appointment alone.
        w.grdTable()->setTextMatrix(1, Col::colRequestRef, QString::fromLatin1(c.requestRef));
        w.grdTable()->setTextMatrix(1, Col::colClassification, QStringLiteral("A"));
        w.txtDoctor()->setText(QStringLiteral(" GARCIA, PEDRO "));
        w.txtAccountNum()->setText(QStringLiteral("A-77"));
        // Cleared after the window is filled, so that calls made by the start-up do not count as
        // the save's.
        conn().clearRecordedCalls();
        conn().setRecordCalls(true);
        MsgBoxScript::start();
        w.cmdSave_Click();
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty())
            << MsgBoxScript::shown().value(0).text.toStdString();
        MsgBoxScript::stop();
        conn().setRecordCalls(false);
        EXPECT_EQ(saveCalls(conn()).join("\n").toStdString(), c.calls.join("\n").toStdString());
        // A save across unified sections moves the session on to the section of the line it wrote
        // last, here CT.
        EXPECT_EQ(session().CurrentRevenueID, c.unified ? "CT" : "XR");
        dropAllSharedInstances();
    }
}

// Follows three entries through the account and the cash file: one charged, one under a receipt,
// and one whose text looks like a receipt number but is not taken for one.
TEST_P(OutpatientSaveTest, AChargedEntryPostsToTheAccountAndAReceiptConsumesItsCashLine)
{
    auto rows = [this](const char *sql) {
        QStringList out;
        for (db::RecordSet rs = conn().query(QString::fromLatin1(sql)); !rs.eof(); rs.moveNext()) {
            QStringList f;
            for (int i = 0; i < rs.fieldCount(); ++i)
                f << rs.field(i).text();
            out << f.join(QLatin1Char('|'));
        }
        return out;
    };
    run("UPDATE radiology.tbBillExamListing SET isFreeItem = '1', ChargeCount = 4");
    frmOutPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00", "D1", "250"}});
    FlexGrid *g = w.grdTable();
    // The film counts sit in the columns right after the portable one. The middle column is left
    // blank and has to be stored as 0, which gives "2|0|1" below.
    g->setTextMatrix(1, Col::colPortable + 1, QStringLiteral("2"));
    g->setTextMatrix(1, Col::colPortable + 3, QStringLiteral("1"));
    session().RisQueueNumber = true;
    session().QueueNumber = QStringLiteral("Q-12");
    MsgBoxScript::start();
    w.cmdSave_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    MsgBoxScript::stop();
    session().RisQueueNumber = false;
    // The exam's own request number is needed for the queue row and the view. The entry also
    // stores a line for the reader's fee, hence the filter on kind E.
    const QString exam = conn()
                             .query("SELECT RequestNum FROM radiology.tbRISRequestLine WHERE "
                                    "LineKind = 'E'")
                             .text("RequestNum");
    // Exam and reader's fee are posted separately, both under the charge slip, with the fee filed
    // under MD and the doctor's code.
    EXPECT_EQ(rows("SELECT IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, UserID, DrCr FROM "
                   "billing.tbBillOPDailyOut ORDER BY ChargeID"),
              QStringList({"V1B|H1|C523X|XR|X1|350|CLERK|D", "V1B|H1|C523X|MD|D1|250|CLERK|D"}));
    EXPECT_EQ(rows("SELECT Film1, Film2, Film3 FROM radiology.tbRadioFilmUsage"),
              QStringList({"2|0|1"}));
    // One row is expected although two lines were stored: the queue number goes with the exam and
    // not with the fee.
    EXPECT_EQ(rows("SELECT Requestnum, QueueNo FROM radiology.tbRISPatientQueueNo"),
              QStringList({exam + "|Q-12"}));
    // One saved exam raises the count from 4 to 5, and the fee line does not raise it further.
    EXPECT_EQ(rows("SELECT ChargeCount FROM radiology.tbBillExamListing"), QStringList({"5"}));
    // The request view shows the saved exam pending.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT Status FROM %1 WHERE RequestNum = ?")
                             .arg(db::radiologyRequestsView(conn().engine())),
                         {exam})
                  .text("Status"),
              "X");
    dropAllSharedInstances();

    // A receipt's entry posts nothing: its paid cash line is consumed and processed.
    run("DELETE FROM billing.tbBillOPDailyOut");
    // Two paid lines for the same exam differ only in the receipt number, so the check can tell
    // whether the save consumed the one that was typed.
    run("INSERT INTO billing.tbCashAssessment (refnum, ItemID, RevenueID, DepartmentID, Amount, "
        "RecordStatus, ORNumber) VALUES ('A1', 'X1', 'XR', 'XR', 350, '1', 'OR-55'), ('A1', "
        "'X1', 'XR', 'XR', 350, '1', 'OR-56')");
    frmOutPatient &r = open({{"XR", "X1", "CHEST PA", "1", "350.00"}}, "OR-55");
    MsgBoxScript::start();
    r.cmdSave_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    MsgBoxScript::stop();
    EXPECT_TRUE(rows("SELECT * FROM billing.tbBillOPDailyOut").isEmpty());
    EXPECT_EQ(rows("SELECT ORNumber, COALESCE(ConsumedRefNum, ''), COALESCE(Processed, '') FROM "
                   "billing.tbCashAssessment ORDER BY assessnum"),
              QStringList({"OR-55|OR-55|1", "OR-56||"}));
    // Text in the box that does not begin with "OR" charges the account and leaves the cash
    // file alone.
    dropAllSharedInstances();
    // Opened without a cash line of its own. The slip expected below is C524X and not C525X
    // because the receipt entry before it drew none.
    frmOutPatient &t = open({{"XR", "X1", "CHEST PA", "1", "350.00"}}, "RC-56");
    MsgBoxScript::start();
    t.cmdSave_Click();
    MsgBoxScript::stop();
    EXPECT_EQ(rows("SELECT RefNum FROM billing.tbBillOPDailyOut"), QStringList({"C524X"}));
    EXPECT_EQ(rows("SELECT COALESCE(Processed, '') FROM billing.tbCashAssessment WHERE ORNumber "
                   "= 'OR-56'"),
              QStringList({""}));
}

// A receipt typed with blanks around it or in small letters is the receipt the cashier means:
// its paid line is used, under the receipt as the cash file spells it, and no charge slip is
// drawn.
TEST_P(OutpatientSaveTest, AReceiptTypedLooselyIsTheCashiersReceipt)
{
    auto rows = [this](const char *sql) {
        QStringList out;
        for (db::RecordSet rs = conn().query(QString::fromLatin1(sql)); !rs.eof(); rs.moveNext()) {
            QStringList f;
            for (int i = 0; i < rs.fieldCount(); ++i)
                f << rs.field(i).text();
            out << f.join(QLatin1Char('|'));
        }
        return out;
    };
    // Each pair is what the clerk types and what the cash file holds. The last one turns the case
    // around, so the test would fail if the save simply changed the typed text to capitals.
    const std::pair<const char *, const char *> cases[] = {
        {" OR5521", "OR5521"}, {"or5521", "OR5521"}, {"Or5521 ", "OR5521"}, {"OR5521", "or5521"}};
    for (const auto &[typed, receipt] : cases) {
        SCOPED_TRACE(typed);
        run("DELETE FROM billing.tbCashAssessment");
        run("DELETE FROM billing.tbBillOPDailyOut");
        run("DELETE FROM radiology.tbRISRequestLine");
        // The four cases start from the same counter, so any slip drawn by mistake would show as
        // 524.
        run("UPDATE radiology.tbXROpd SET CSlip = 523");
        conn().execute(QStringLiteral("INSERT INTO billing.tbCashAssessment (refnum, ItemID, "
                                      "RevenueID, DepartmentID, Amount, RecordStatus, ORNumber) "
                                      "VALUES ('A1', 'X1', 'XR', 'XR', 350, '1', ?)"),
                       {QString::fromLatin1(receipt)});
        frmOutPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00"}}, typed);
        MsgBoxScript::start();
        w.cmdSave_Click();
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty())
            << MsgBoxScript::shown().value(0).text.toStdString();
        MsgBoxScript::stop();
        EXPECT_TRUE(rows("SELECT RefNum FROM billing.tbBillOPDailyOut").isEmpty());
        EXPECT_EQ(rows("SELECT CSlip FROM radiology.tbXROpd"), QStringList({"523"}))
            << "no charge slip drawn";
        const QString stored = QString::fromLatin1(receipt);
        EXPECT_EQ(rows("SELECT COALESCE(ConsumedRefNum, ''), COALESCE(Processed, '') FROM "
                       "billing.tbCashAssessment"),
                  QStringList({stored + QStringLiteral("|1")}));
        // The stored line takes the cash file's spelling: "or5521" typed against "OR5521" is
        // stored as "OR5521", so the two tables still match on an exact comparison.
        EXPECT_EQ(rows("SELECT RefNum FROM radiology.tbRISRequestLine"), QStringList({stored}));
        dropAllSharedInstances();
    }
}

// The save also posts to the account, writes a stock card and replaces the patient's addresses. A
// failure on its last line has to undo those along with the lines.
TEST_P(OutpatientSaveTest, AFailedSaveRollsBackPostingsStockAndAddresses)
{
    session().RisPatientEmail = true;
    run("UPDATE radiology.tbBillExamListing SET isEmailCharge = '1'");
    run("INSERT INTO radiology.tbRISPatientEmailAddresses (HospNum, SortOrder, EmailAddress) "
        "VALUES ('H1', 0, 'old@example.org')");
    // Exam, reader's fee and contrast take the next three request numbers, so the blocker sits on
    // the third. By then the exam and the fee have already been written.
    const qint64 next = conn().dialect().peekCounter(conn(), QStringLiteral("REQUESTNUM")) + 3;
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, "
                                  "ItemID) VALUES (?, 'ZZ', 'BLOCK')"),
                   {QString::number(next)});
    frmOutPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00", "D1", "250"},
                             {"C2", "S9", "CONTRAST", "2", "80.00", "", "", "", "", "CSR"}});
    w.txtEmailAdd(0)->setText(QStringLiteral("mary@example.org"));
    // Box 1 in between is left empty on purpose, to see whether the order numbers follow the boxes
    // or are closed up.
    w.txtEmailAdd(2)->setText(QStringLiteral("cruz@example.org"));
    auto count = [this](const char *table) {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS N FROM ") + QString::fromLatin1(table))
            .field(0)
            .toLongLong();
    };
    MsgBoxScript::start();
    w.cmdSave_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    MsgBoxScript::stop();
    EXPECT_EQ(count("billing.tbBillOPDailyOut"), 0);
    EXPECT_EQ(count("inventory.tbInvStockCard"), 0);
    // The one line left is the blocker, which was inserted outside the failed save.
    EXPECT_EQ(count("radiology.tbRISRequestLine"), 1);
    EXPECT_EQ(conn()
                  .query("SELECT EmailAddress FROM radiology.tbRISPatientEmailAddresses")
                  .text("EmailAddress"),
              "old@example.org");

    // With the number free again, the same window is saved a second time and all the effects are
    // expected once.
    run("DELETE FROM radiology.tbRISRequestLine");
    MsgBoxScript::start();
    w.cmdSave_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    MsgBoxScript::stop();
    // The two postings are the exam and the reader's fee. The contrast shows up as the single
    // stock card instead.
    EXPECT_EQ(count("billing.tbBillOPDailyOut"), 2);
    EXPECT_EQ(count("inventory.tbInvStockCard"), 1);
    QStringList addresses;
    for (db::RecordSet rs = conn().query("SELECT SortOrder, EmailAddress, RefNum FROM "
                                         "radiology.tbRISPatientEmailAddresses ORDER BY "
                                         "SortOrder");
         !rs.eof(); rs.moveNext())
        addresses << rs.field(0).text() + "|" + rs.field(1).text() + "|" + rs.field(2).text();
    // The old address is replaced, and the new ones keep the index of their box, 0 and 2, with no
    // row for the empty one. They carry C524X because the failed attempt used up C523X.
    EXPECT_EQ(addresses, QStringList({"0|mary@example.org|C524X", "2|cruz@example.org|C524X"}));
    session().RisPatientEmail = false;
}

// These lines have text or a code but lack something the save needs. They are refused with a
// message, unlike a row without department and code, which is passed over.
TEST_P(OutpatientSaveTest, LinesThatCannotBeWrittenAndAMissingAddressRefuseTheSave)
{
    struct Case {
        const char *name;
        std::vector<Line> lines;
        bool email;
        const char *message;
    };
    // The contrast line is the one other tests save with the location CSR; without it there is no
    // stock to take it from. In the second case the code S9 is present, so the missing department
    // is an error and not a blank row.
    const Case cases[] = {
        {"another department without a stock location",
         {{"XR", "X1", "CHEST PA", "1", "350.00"}, {"C2", "S9", "CONTRAST", "2", "80.00"}},
         false,
         "The line 'CONTRAST' of C2 has no stock location and cannot be saved. Please enter it "
         "again or remove it."},
        {"no department",
         {{"", "S9", "CONTRAST", "2", "80.00"}},
         false,
         "The line 'CONTRAST' has no department and cannot be saved."},
        {"an e-mailed exam without the main address",
         {{"XR", "X1", "CHEST PA", "1", "350.00"}},
         true,
         "Atleast 1 email address is required."},
    };
    // The exam is marked for e-mail in the first two cases as well, but no address is asked for
    // there because the session setting is off.
    run("UPDATE radiology.tbBillExamListing SET isEmailCharge = '1'");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        session().RisPatientEmail = c.email;
        frmOutPatient &w = open(c.lines);
        MsgBoxScript::start();
        w.cmdSave_Click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, QString::fromLatin1(c.message));
        MsgBoxScript::stop();
        EXPECT_TRUE(savedLines().isEmpty());
        EXPECT_FALSE(w.Saved());
        dropAllSharedInstances();
    }
    session().RisPatientEmail = false;
}

// Runs the same one-line entry under different settings and counts what is previewed and what goes
// to the printer. The line has to be stored whatever the print choice is.
TEST_P(OutpatientSaveTest, ThePrintChoicesFollowTheSettingsAndTheRight)
{
    QTemporaryDir out;
    int printed = 0;
    QStringList printedTexts;
    // Sends each print job to its own PDF, print1.pdf, print2.pdf and so on, which makes the jobs
    // countable and readable without a printer.
    report::ReportEngine::setPrinterFactory([&] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(out.filePath(QStringLiteral("print%1.pdf").arg(++printed)));
        return p;
    });
    struct Case {
        const char *name;
        bool autoPrint, right44, requestForm, photo, clientForm;
        const char *site;
        QStringList previews; // window captions, in order
        int prints;
    };
    // Direct printing gives the slip and, with right 44, the request form as a second job. Without
    // direct printing both appear as previews, slip first. With the client form on, a site other
    // than its own gets neither a preview nor a print, even with the request form enabled.
    const Case cases[] = {
        {"direct, with the form and the photo", true, true, true, true, false, "", {}, 2},
        {"direct, without right 44", true, false, true, false, false, "", {}, 1},
        {"previews", false, true, true, true, false, "", {"CHARGESLIP", "REQUESTFORM"}, 0},
        {"client form elsewhere", false, true, true, false, true, "DEMO", {}, 0},
        {"client form at its site, no form",
         false,
         true,
         false,
         false,
         true,
         "TREVAN",
         {"Charge Slip C523X"},
         0},
    };
    Session &s = session();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        run("DELETE FROM radiology.tbRISRequestLine");
        run("UPDATE radiology.tbXROpd SET CSlip = 523");
        printed = 0;
        frmOutPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00"}});
        s.SetupAutoPrintForms = c.autoPrint;
        s.RightPrintRequestForm = c.right44;
        s.SetupOPDRequestForm = c.requestForm;
        s.RisPatientPhoto = c.photo;
        s.SetupClientForm = c.clientForm;
        s.SiteCode = QString::fromLatin1(c.site);
        QStringList previews;
        QStringList texts;
        // Reads the report while its preview is open and reuses one file name, since the text is
        // taken at once. The next answer is registered before closing, because closing lets the
        // save go on to open the second preview.
        std::function<void(QWidget *)> answer = [&](QWidget *dialog) {
            if (auto *viewer = qobject_cast<frmReport *>(dialog)) {
                previews << viewer->windowTitle();
                const QString file = out.filePath(QStringLiteral("preview.pdf"));
                session().CurrentReport->exportPdf(file);
                texts << pdfText(file);
                if (previews.size() < c.previews.size())
                    test::answerNextModal(answer);
                viewer->cmdClose->click();
            }
        };
        // Registered just for the cases that expect a preview, so that no answer is left waiting
        // for a dialog of a later case.
        if (!c.previews.isEmpty())
            test::answerNextModal(answer);
        MsgBoxScript::start();
        w.cmdPrint_Click();
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty())
            << MsgBoxScript::shown().value(0).text.toStdString();
        MsgBoxScript::stop();
        EXPECT_EQ(previews, c.previews);
        EXPECT_EQ(printed, c.prints);
        EXPECT_EQ(savedLines().size(), 1);
        // The slip is printed first, so the request form is the second file.
        if (c.prints == 2) {
            const QString form = pdfText(out.filePath(QStringLiteral("print2.pdf")));
            for (const char *text : {"RADIOLOGY REQUEST FORM", "CHEST PA", "CRUZ, MARY", "H1"})
                EXPECT_TRUE(form.contains(QString::fromLatin1(text))) << text;
        }
        if (c.clientForm && !texts.isEmpty()) {
            for (const char *text :
                 {"Cost center no.: C523X", "CRUZ, MARY", "Account: H1", "350.00"})
                EXPECT_TRUE(texts[0].contains(QString::fromLatin1(text))) << text;
        }
        dropAllSharedInstances();
    }
    // The factory refers to the local folder and counter, so it has to be removed before they go
    // out of scope at the end of the test.
    report::ReportEngine::setPrinterFactory({});
    // The fixture's teardown does not touch these switches, so the test puts them back itself for
    // whatever runs next in the same process.
    s.SetupAutoPrintForms = s.RightPrintRequestForm = s.SetupOPDRequestForm = false;
    s.RisPatientPhoto = s.SetupClientForm = false;
    s.SiteCode.clear();
}

// The question is answered from the stored lines and not from the counter, so a number counts as
// unused until a line has been written with it.
TEST_P(OutpatientSaveTest, AChargeSlipIsUnusedUntilALineCarriesIt)
{
    frmOutPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00"}});
    EXPECT_TRUE(w.IsChargeSlipUnused(QStringLiteral("C523X")));
    run("INSERT INTO radiology.tbRISRequestLine (RequestNum, RefNum, SlipNum) VALUES ('1', "
        "'C523X', 'C523X'), ('2', 'OR-9', '')");
    // Blanks around the number are ignored, so the padded text still finds the line stored as
    // C523X.
    EXPECT_FALSE(w.IsChargeSlipUnused(QStringLiteral(" C523X ")));
    // The second row has OR-9 as its reference but an empty slip number. It does not count as a
    // used slip, which shows that SlipNum decides and not RefNum.
    EXPECT_TRUE(w.IsChargeSlipUnused(QStringLiteral("OR-9")));
}

// The tests above are parameterised and need their suite instantiated to run, which this line does
// for the whole fixture.
RIS_DB_TEST_SUITE(OutpatientSaveTest);

} // namespace
} // namespace ris
