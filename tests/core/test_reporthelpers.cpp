/*
 * Tests opening, filling, printing and previewing reports, and the window that shows them. The
 * fixture points the program folder at a temporary one, writes report definitions there and puts
 * its own printer and print prompt in place. An opening leaves its result in the session as
 * ReportReady and CurrentReport; PrintOrPreviewReport then takes the report from there and
 * releases it. A preview blocks until its window closes, so the handler that checks and closes the
 * window has to be queued before the call.
 */
#include "core/reporthelpers.h"

#include "core/filedialog.h"
#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/openers.h"
#include "core/session.h"
#include "core/twips.h"
#include "platform/reportengine/reportengine.h"
#include "platform/reportengine/reportviewer.h"
#include "shell/windowopeners.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace ris::test {
namespace {

// Five parameters, one of them a date, over the log-in rows.
const char *kFiveFields = R"({
  "Title": "%1",
  "Parameters": [{"Name": "A", "Type": 12}, {"Name": "B", "Type": 12}, {"Name": "C", "Type": 12},
                 {"Name": "Day", "Type": 10}, {"Name": "E", "Type": 12}],
  "Tables": [{"Name": "tbRadiology_UserLogin", "Location": "RADIOLOGY.dbo.tbRadiology_UserLogin"}],
  "Data": {"Sql": "SELECT EmployeeID FROM {{tbRadiology_UserLogin}} ORDER BY EmployeeID"},
  "PageHeader": [{"Center": "{{HeaderName}}"}],
  "Detail": {"Columns": [{"Field": "EmployeeID", "Width": 40}]}
})";

// Holds the state that the engine's hooks reach through this: the count of printers requested and
// the answer to the print prompt. Tests read the count to see whether a print got as far as a
// printer.
class ReportHelpersTest : public DbTest {
protected:
    void arrange() override
    {
        // mkpath makes missing parents too, so this one call creates both Reports and its
        // customised folder. write() opens files there and makes no folder itself.
        ASSERT_TRUE(QDir().mkpath(folder.path() + "/Reports/customised"));
        setProgramFolder(folder.path());
        write("five.rpt", "standard");
        test::addLogIn(conn(), 1, "CLERK");
        test::addLogIn(conn(), 2, "RADIO");
        session().InstitutionName = "DEMO GENERAL HOSPITAL";
        const QString out = folder.path() + "/printed.pdf";
        report::ReportEngine::setPrinterFactory([this, out] {
            ++printers;
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(out);
            return p;
        });
        // Reads printAnswer when the prompt comes up, not now, so a test can cancel one print and
        // accept the next.
        report::ReportEngine::setPrintPrompt([this](QPrinter &) { return printAnswer; });
    }
    void TearDown() override
    {
        // Both hooks hold this, so they are emptied while the fixture still exists; a later print
        // would otherwise call into a destroyed object.
        report::ReportEngine::setPrinterFactory({});
        report::ReportEngine::setPrintPrompt({});
        setProgramFolder(QString());
        DbTest::TearDown();
    }
    // Puts the title in place of %1 and saves the definition under Reports. WriteOnly truncates,
    // so a second write replaces the first, and the file closes when f goes out of scope. A failed
    // ASSERT leaves this helper but not the calling test.
    void write(const QString &name, const QString &title)
    {
        QFile f(folder.path() + "/Reports/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QString::fromLatin1(kFiveFields).arg(title).toUtf8());
    }
    int auditRows()
    {
        return conn()
            .query("SELECT COUNT(*) AS n FROM build_file.tbCoUserUpdateLog")
            .field(QStringLiteral("n"))
            .toInt();
    }

    QTemporaryDir folder;
    int printers = 0;
    bool printAnswer = true;
};

// The same path is opened three times: with the standard file alone, with a copy under customised,
// and with that copy deleted. The title follows the files at once, so the choice is made at each
// opening and not remembered.
TEST_P(ReportHelpersTest, ACustomisedCopyWinsAndTheStandardFileComesBack)
{
    OpenReport(ReportsPrefix() + "five.rpt", "RADIOLOGY", {});
    ASSERT_TRUE(session().ReportReady);
    EXPECT_EQ(session().CurrentReport->title(), "standard");
    write("customised/five.rpt", "site copy");
    OpenReport(ReportsPrefix() + "five.rpt", "RADIOLOGY", {});
    EXPECT_EQ(session().CurrentReport->title(), "site copy");
    QFile::remove(folder.path() + "/Reports/customised/five.rpt");
    OpenReport(ReportsPrefix() + "five.rpt", "RADIOLOGY", {});
    EXPECT_EQ(session().CurrentReport->title(), "standard");
    // The tables now read the given database, keeping owner and table.
    EXPECT_EQ(session().CurrentReport->Tables().at(0)->Location(),
              "RADIOLOGY.dbo.tbRadiology_UserLogin");
}

TEST_P(ReportHelpersTest, AMissingFileNamesItselfWithItsSubFolder)
{
    OpenReport(ReportsPrefix() + "Billing/none.rpt", "RADIOLOGY", {});
    EXPECT_FALSE(session().ReportReady);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).text,
              "Billing/none.rpt not exists. Please contact IT Department.");
    EXPECT_EQ(MsgBoxScript::shown().at(0).style, vbCritical);
    PrintOrPreviewReport(false, "x", true, 1, "", "", "", "", "");
    EXPECT_EQ(printers, 0) << "nothing prints after a failed opening";
}

// Values are matched to parameter fields by index. Three values for five fields leave field 3, the
// date, without a value; of seven values the last two, f and g, have no field and are passed over
// without an error.
TEST_P(ReportHelpersTest, ValuesGoByPositionAndOnlyTheHeaderVariantsConvertDates)
{
    OpenReport(ReportsPrefix() + "five.rpt", "RADIOLOGY", {"a", "b", "c"});
    ASSERT_TRUE(session().ReportReady);
    auto fields = session().CurrentReport->ParameterFields();
    EXPECT_TRUE(fields[2]->HasCurrentValue());
    EXPECT_FALSE(fields[3]->HasCurrentValue());
    OpenReport(ReportsPrefix() + "five.rpt", "RADIOLOGY",
               {"a", "b", "c", "01/13/2017", "e", "f", "g"});
    ASSERT_TRUE(session().ReportReady);
    fields = session().CurrentReport->ParameterFields();
    EXPECT_EQ(fields[4]->text(), "e");
    // Thirteen cannot be a month, so this date proves that the text is read month first.
    EXPECT_EQ(fields[3]->value().toDate(), QDate(2017, 1, 13));

    // A value the report refuses ends the opening; the header variant says which value.
    OpenReport(ReportsPrefix() + "five.rpt", "RADIOLOGY", {"a", "b", "c", "not a day"});
    EXPECT_FALSE(session().ReportReady);
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty()) << "OpenReport fails silently";
    OpenReportWithHeader(ReportsPrefix() + "five.rpt", "RADIOLOGY", {"a", "b", "c", "not a day"});
    EXPECT_FALSE(session().ReportReady);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown().at(0).text.endsWith(" not a day"));
    EXPECT_EQ(printers, 0);
}

// One value for five fields is enough to open. The opening itself asks for the first printer,
// before PrintOrPreviewReport is called, and leaves the report in the session so that it can be
// printed again.
TEST_P(ReportHelpersTest, WithHeaderPrintsOnceAndTheReportStaysOpen)
{
    OpenReportWithHeader(ReportsPrefix() + "five.rpt", "RADIOLOGY", {"a"});
    EXPECT_TRUE(session().ReportReady);
    EXPECT_EQ(printers, 1);
    ASSERT_TRUE(session().CurrentReport);
    EXPECT_EQ(session().CurrentReport->HeaderName(), "DEMO GENERAL HOSPITAL");
    PrintOrPreviewReport(false, "Copies", true, 2, "", "", "", "", "");
    EXPECT_EQ(printers, 2);
    EXPECT_FALSE(session().CurrentReport) << "released after its output";
}

TEST_P(ReportHelpersTest, NoDirectPrintWithoutPrintAccess)
{
    OpenReport(ReportsPrefix() + "five.rpt", "RADIOLOGY", {});
    PrintOrPreviewReport(false, "Result", true, 1, "VIEWRESULTONLY", "", "", "", "");
    EXPECT_EQ(printers, 0);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).text, "Direct Printing Cancelled. (No Access)");
}

// The first window opens in view-only mode: printing is blocked on both routes, the window's own
// button and the viewer's print action, and the button's tip says why. The second has an empty
// mode and another caption, and there Export is shown.
TEST_P(ReportHelpersTest, ThePreviewWindowFollowsItsMode)
{
    OpenReport(ReportsPrefix() + "five.rpt", "RADIOLOGY", {});
    // Runs inside the PrintOrPreviewReport call below, while its window is open; the click on
    // cmdClose is what lets that call return.
    answerNextModal([](QWidget *w) {
        auto *window = qobject_cast<frmReport *>(w);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), "Result");
        EXPECT_FALSE(window->cmdPrint->isEnabled());
        EXPECT_EQ(window->cmdPrint->toolTip(),
                  "Please notify IT department for result printing access.");
        EXPECT_FALSE(window->crvReport->printAction()->isEnabled());
        EXPECT_FALSE(window->cmdExport->isVisible());
        window->cmdClose->click();
    });
    PrintOrPreviewReport(false, "Result", false, 1, "VIEWRESULTONLY", "", "R1", "H1", "ID1");
    EXPECT_FALSE(session().CurrentReport);

    OpenReport(ReportsPrefix() + "five.rpt", "RADIOLOGY", {});
    answerNextModal([](QWidget *w) {
        auto *window = static_cast<frmReport *>(w);
        EXPECT_TRUE(window->cmdExport->isVisible());
        window->cmdClose->click();
    });
    PrintOrPreviewReport(false, "Patients Monitoring Print List", false, 1, "", "", "", "", "");
    EXPECT_EQ(printers, 0);
}

// The request form's caption, handed over for every paper of a save, titles only the request
// form; any other paper is titled by its own name, and other captions stay as given.
TEST_P(ReportHelpersTest, TheReportWindowIsTitledByTheReportItShows)
{
    write("slip.rpt", "Charge Slip");
    write("form.rpt", "Radiology Request Form");
    // In the first row the caption names the request form but the file calls itself Charge Slip,
    // so the file's title wins. The third row shows the same file with another caption, and that
    // caption is kept.
    const struct {
        const char *file;
        const char *caption;
        const char *title;
    } cases[] = {
        {"slip.rpt", "Radiology Request Form", "Charge Slip"},
        {"form.rpt", "Radiology Request Form", "Radiology Request Form"},
        {"slip.rpt", "LIST OF ASSESSMENTS", "LIST OF ASSESSMENTS"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        OpenReport(ReportsPrefix() + c.file, "RADIOLOGY", {});
        QString title;
        answerNextModal([&](QWidget *w) {
            title = w->windowTitle();
            static_cast<frmReport *>(w)->cmdClose->click();
        });
        EXPECT_TRUE(PrintOrPreviewReport(false, c.caption, false, 1, "", "", "", "", ""));
        EXPECT_EQ(title, c.title);
    }
}

TEST_P(ReportHelpersTest, APrintedResultIsReleasedOncePerPrintAndACancelledOneNot)
{
    test::addResultRow(conn(), "XR", "R1", {{"HospNum", "H1"}});
    OpenReport(ReportsPrefix() + "five.rpt", "RADIOLOGY", {});
    const int before = auditRows();
    frmReport window(QStringLiteral("PRINTRESULT"));
    window.setRequestNum("R1");
    window.setHospNum("H1");
    window.setREsultTable("tbXRResult");
    window.setUserID("RADIO");
    window.setForm("XRAY");
    window.setIdNum("ID1");
    // The viewer gets a plain pointer while the session keeps the report, so the report has to
    // stay open as long as the viewer shows it.
    window.crvReport->setReportSource(session().CurrentReport.get());
    window.crvReport->ViewReport();

    printAnswer = false;
    window.cmdPrint->click();
    EXPECT_EQ(auditRows(), before) << "a cancelled print releases nothing";
    printAnswer = true;
    window.cmdPrint->click();
    window.cmdPrint->click();
    EXPECT_EQ(auditRows(), before + 2);
    EXPECT_EQ(conn()
                  .query("SELECT Action FROM build_file.tbCoUserUpdateLog ORDER BY LogID DESC")
                  .text("Action"),
              "RELEASED VERIFIED RESULT{R1}; HOSPNUM:H1 ;IDNUM:ID1");
}

TEST_P(ReportHelpersTest, TheExcelExportWritesTheRows)
{
    OpenReport(ReportsPrefix() + "five.rpt", "RADIOLOGY", {});
    frmReport window;
    const QString file = folder.path() + "/out.xlsx";
    FileDialogScript::setNextFileName(file);
    window.cmdExport_Click();
    ASSERT_EQ(FileDialogScript::shown().size(), 1);
    EXPECT_EQ(FileDialogScript::shown().at(0).filter, "Microsof Excel (*.xls)|*.xls");
    QProcess unzip;
    // An xlsx file is a zip archive. Cell text may sit in the shared strings or in the sheet
    // itself, so both parts are unpacked to standard output and searched together.
    unzip.start("unzip", {"-p", file, "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"});
    ASSERT_TRUE(unzip.waitForFinished());
    EXPECT_TRUE(unzip.readAllStandardOutput().contains("RADIO"));

    FileDialogScript::setNextFileName(std::nullopt); // cancelled: nothing, silently
    window.cmdExport_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(ReportHelpersTest, ShowReportOffersExportAndConsignmentByTheStandardFileOnly)
{
    write("OutpatientList.rpt", "list");
    write("CathlabInventoryReportNonConsignment.rpt", "cath");
    // Export goes with OutpatientList.rpt and consignments with the cath lab file, the latter with
    // right 48 but not with 46 and 47. The last row must stay behind the first: it writes a
    // customised OutpatientList.rpt that remains in the folder, and with that copy in use Export
    // is not offered.
    const struct {
        const char *file;
        bool customised;
        std::vector<int> rights;
        bool exportShown;
        bool consignmentShown;
    } cases[] = {
        {"OutpatientList.rpt", false, {48}, true, false},
        {"CathlabInventoryReportNonConsignment.rpt", false, {48}, false, true},
        {"CathlabInventoryReportNonConsignment.rpt", false, {46, 47}, false, false},
        {"five.rpt", false, {48}, false, false},
        {"OutpatientList.rpt", true, {48}, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        session().RightsGranted = c.rights;
        if (c.customised)
            write(QStringLiteral("customised/") + c.file, "site copy");
        // Without this flag a window that never opened would pass unnoticed, as the other checks
        // sit in the handler.
        bool shown = false;
        answerNextModal([&](QWidget *w) {
            auto *window = qobject_cast<frmReport *>(w);
            ASSERT_NE(window, nullptr);
            shown = true;
            EXPECT_EQ(window->windowTitle(), "Preview");
            EXPECT_EQ(window->cmdExport->isVisibleTo(window), c.exportShown);
            EXPECT_EQ(window->cmdCathAddCon->isVisibleTo(window), c.consignmentShown);
            EXPECT_TRUE(window->cmdPrint->isEnabled());
            // The header variant hands the date text to the date field as that day.
            EXPECT_EQ(session().CurrentReport->ParameterFields().at(3)->value().toDate(),
                      QDate(2017, 1, 13));
            window->cmdClose->click();
        });
        ShowReport("RADIOLOGY", ReportsPrefix() + c.file, "Preview", false,
                   {"a", "b", "c", "01/13/2017"});
        EXPECT_TRUE(shown);
        EXPECT_FALSE(session().CurrentReport);
    }
}

// The buttons at their places, the viewer below them from the close button's edge to the
// window's right edge (100 twips under the buttons, 300 twips off the height), at any size.
TEST_P(ReportHelpersTest, TheViewerWindowFollowsItsPlaces)
{
    frmReport w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const auto px = [&w](int twips) { return twipsToPx(twips, &w); };
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    EXPECT_PRED2(near, w.width(), px(9825));
    EXPECT_PRED2(near, w.height(), px(7110));
    const struct {
        QWidget *control;
        int left, top, width, height;
    } places[] = {
        {w.cmdClose, 210, 180, 1530, 1080},
        {w.cmdPrint, 1830, 180, 1530, 1080},
        {w.cmdExport, 3510, 180, 1530, 1080},
        {w.cmdCathAddCon, 3510, 180, 2505, 1095},
    };
    for (const auto &p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        EXPECT_PRED2(near, p.control->x(), px(p.left));
        EXPECT_PRED2(near, p.control->y(), px(p.top));
        EXPECT_PRED2(near, p.control->width(), px(p.width));
        EXPECT_PRED2(near, p.control->height(), px(p.height));
    }
    // The design size first, then another, to show that the viewer follows the window. At 15 twips
    // to a pixel the viewer's top is 1360 twips, about 91 pixels, and its height is the window's
    // less 1380 twips, or 92 pixels: 608 in a window 700 high.
    for (const QSize size : {QSize(px(9825), px(7110)), QSize(900, 700)}) {
        SCOPED_TRACE(size.width());
        w.resize(size);
        QApplication::processEvents();
        const QRect v = w.crvReport->geometry();
        EXPECT_PRED2(near, v.left(), px(210));
        EXPECT_PRED2(near, v.top(), px(180 + 1080 + 100));
        EXPECT_PRED2(near, v.width(), w.width() - px(210));
        EXPECT_PRED2(near, v.height(), w.height() - px(1080 + 300));
    }
    const QRect before = w.crvReport->geometry();
    // At 15 twips to a pixel, 60 less 92 would give the viewer a negative height.
    w.resize(100, 60); // too small: the viewer stays as it was
    QApplication::processEvents();
    EXPECT_EQ(w.crvReport->geometry(), before);
}

// The handler is called directly, even while the button is hidden, so the count shows that
// cmdCathAddCon_Click checks the right for itself. opened adds up over both passes: it stays 0
// without the right, then reaches 1, which is why false comes first.
TEST_P(ReportHelpersTest, AddConsignmentOpensTheCathLabListOnlyWithItsRight)
{
    int opened = 0;
    // Takes the place of the real opener and holds a reference to a local, so it must be replaced
    // before the test returns.
    registerWindowOpener("frmCathLabCon", [&opened](QWidget *) { ++opened; });
    frmReport window;
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        session().RightsGranted = held ? std::vector<int>{48} : std::vector<int>{46};
        window.offerConsignments();
        EXPECT_EQ(window.cmdCathAddCon->isVisibleTo(&window), held);
        window.cmdCathAddCon_Click();
        EXPECT_EQ(opened, held ? 1 : 0);
    }
    // The client's own openers again, for the tests after this one.
    registerWindowOpeners();
}

RIS_DB_TEST_SUITE(ReportHelpersTest);

} // namespace
} // namespace ris::test
