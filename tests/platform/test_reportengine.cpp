/*
 * Exercises the report engine from the text of a report file to PDF, Excel, printer and viewer.
 * The ReportFileTest cases need no database and check parsing, parameters, table locations and
 * subreports. The ReportDataTest cases seed login sessions, give a report its connection and
 * values, and compare its counts with what the exported file holds. They read those files with
 * pdfinfo, pdftotext and unzip, which must be on the path. The printer factory and print prompt
 * are static hooks of the engine, so TearDown() resets them after each data test.
 */
#include "database/procedures.h"
#include "platform/reportengine/composedtext.h"
#include "platform/reportengine/reportengine.h"
#include "platform/reportengine/reportviewer.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sourcedir.h"

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace ris::report {
namespace {

// Built during static initialisation, before main() runs, so sourcePath() cannot count on an
// application object.
const QString kReports = ris::test::sourcePath("/Reports");

// Gives the program's standard output, or a text such as "<pdfinfo failed: ...>" in its place. A
// failed tool then shows up in the message of the check that used the text.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // waitForFinished() is also false when the program could not be started, so a missing tool
    // ends here as well as one that takes over 30 seconds.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the number from pdfinfo's "Pages:" line. -1 stands for a failed run and cannot equal a
// real page count, so an unreadable file does not pass.
int pdfPages(const QString &path)
{
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = pages.match(run(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// With -layout the words keep their places on the line, so a label and its number can be matched
// with blanks between them. The last "-" sends the text to standard output, where run() collects
// it.
QString pdfText(const QString &path)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// A small report of its own for each test, from a few lines of the file format.
std::unique_ptr<Report> reportFrom(const char *json)
{
    // The text is handed over directly, so the name does not have to belong to a file on disk.
    return ReportEngine::openReportText(QByteArray(json), QStringLiteral("test.rpt"));
}

// The tests address these parameters by position, from 0 for Mode to 6 for Stamp, so their order
// matters. As the value table below shows, type 12 holds text, 7 and 8 numbers, 9 a yes or no, 10
// a date, 11 a time and 16 a date with time.
const char *kParameters = R"({
  "Parameters": [
    {"Name": "Mode", "Type": 12}, {"Name": "Amount", "Type": 7}, {"Name": "Fee", "Type": 8},
    {"Name": "Flag", "Type": 9}, {"Name": "Day", "Type": 10}, {"Name": "At", "Type": 11},
    {"Name": "Stamp", "Type": 16}
  ],
  "Tables": [{"Name": "tbX", "Location": "RADIOLOGY.dbo.tbX"}],
  "Subreports": [{"Name": "Signature.rpt", "Parameters": [{"Name": "Employee", "Type": 12}]}]
})";

TEST(ReportFileTest, UnreadableOrInvalidFilesAreRefusedWithTheirReason)
{
    EXPECT_THROW(ReportEngine::openReport(QStringLiteral("/nonexistent/x.rpt")), ReportError);
    // Each text breaks one rule of the format. Names are compared without regard to case, so "A"
    // and "a" count as a duplicate, and the SQL with two question marks but one bind is refused
    // when the file is opened, before any data is asked for.
    struct Case {
        const char *json;
        const char *says;
    } cases[] = {
        {"{ \"Title\": ", "not a valid report file"},
        {"[1, 2]", "not a valid report file"},
        {R"({"Titel": "x"})", "unknown entry \"Titel\""},
        {R"({"Parameters": [{"Name": "A", "Type": 3}]})", "type of 7, 8, 9"},
        {R"({"Parameters": [{"Name": "A"}, {"Name": "a"}]})", "listed twice"},
        {R"({"Data": {"Procedure": "RADIOLOGY..x", "Values": ["Nope"]}})", "no parameter"},
        {R"({"Parameters": [{"Name": "A"}], "Data": {"Sql": "SELECT 1 WHERE ? = ?", "Binds": ["A"]}})",
         "2 binds"},
        {R"({"ReportFooter": [{"Subreport": "Missing"}]})", "not defined"},
        {R"({"Detail": {"Columns": [{"Field": "x", "Align": "Middle"}]}})", "alignment"},
        {R"({"Page": {"Size": "B7"}})", "page size"},
    };
    for (const Case &c : cases) {
        try {
            reportFrom(c.json);
            // Reached only when a bad text was accepted; it names that text, so the failing case
            // can be told from the others.
            ADD_FAILURE() << c.json;
        } catch (const ReportError &e) {
            // Only a part of the message is compared, so the words around it may change without
            // breaking the test.
            EXPECT_TRUE(e.description().contains(QLatin1String(c.says)))
                << e.description().toStdString();
        }
    }
}

TEST(ReportFileTest, ParametersTakeValuesByPositionAndNameAndRefuseTheWrongType)
{
    auto r = reportFrom(kParameters);
    const QList<ParameterField *> fields = r->ParameterFields();
    ASSERT_EQ(fields.size(), 7);
    EXPECT_EQ(fields[4]->Name(), "Day");
    EXPECT_EQ(fields[4]->ValueType(), DateField);
    // The name is found without regard to case. Comparing addresses shows that the field itself is
    // returned and not a copy, so values set through it reach the report.
    EXPECT_EQ(&r->parameterField(QStringLiteral("stamp")), fields[6]);
    // findParameterField() answers null for an unknown name where parameterField() throws, so a
    // caller of the first has to check the pointer.
    EXPECT_EQ(r->findParameterField(QStringLiteral("Nope")), nullptr);
    EXPECT_THROW(r->parameterField(QStringLiteral("Nope")), ReportError);

    // Values are converted to the type of the field: "12.5" becomes 12.5 and "0" becomes false.
    // Number and date fields refuse an empty text, and a date with time given without the time
    // gets midnight.
    struct Case {
        int field;
        QVariant value;
        QVariant stored; // invalid: refused
    } cases[] = {
        {0, QStringLiteral("3"), QStringLiteral("3")},
        {0, 12, QStringLiteral("12")},
        {1, QStringLiteral("12.5"), 12.5},
        {1, 4, 4.0},
        {1, QStringLiteral("abc"), QVariant()},
        {1, QStringLiteral(""), QVariant()},
        {2, QStringLiteral("1250.75"), 1250.75},
        {3, QStringLiteral("True"), true},
        {3, QStringLiteral("0"), false},
        {3, QStringLiteral("maybe"), QVariant()},
        {4, QStringLiteral("03/15/2024"), QDate(2024, 3, 15)},
        {4, QDate(2024, 1, 2), QDate(2024, 1, 2)},
        {4, QStringLiteral(""), QVariant()},
        {4, QStringLiteral("13/45/2024"), QVariant()},
        {5, QStringLiteral("2:30 PM"), QTime(14, 30)},
        {5, QStringLiteral("noon"), QVariant()},
        {6, QStringLiteral("03/15/2024 08:05:00"), QDateTime(QDate(2024, 3, 15), QTime(8, 5))},
        {6, QStringLiteral("03/15/2024"), QDateTime(QDate(2024, 3, 15), QTime(0, 0))},
    };
    for (const Case &c : cases) {
        ParameterField *f = fields[c.field];
        // Clearing first is what makes the check after a refusal meaningful: the field must still
        // be without a value, not hold the one of the case before.
        f->ClearCurrentValueAndRange();
        if (!c.stored.isValid()) {
            EXPECT_THROW(f->AddCurrentValue(c.value), ReportError) << f->Name().toStdString();
            EXPECT_FALSE(f->HasCurrentValue());
        } else {
            f->AddCurrentValue(c.value);
            EXPECT_EQ(f->value(), c.stored) << f->Name().toStdString();
        }
    }
    // A second value replaces the first; the procedure text of a date is "mm/dd/yyyy".
    fields[4]->AddCurrentValue(QStringLiteral("01/01/2024"));
    fields[4]->AddCurrentValue(QStringLiteral("12/31/2024"));
    EXPECT_EQ(fields[4]->text(), "12/31/2024");
    fields[4]->ClearCurrentValueAndRange();
    EXPECT_TRUE(fields[4]->value().isNull());
}

TEST(ReportFileTest, TablesArePointedAtADatabaseAndALocationWithoutOneIsRefused)
{
    auto r = reportFrom(kParameters);
    ReportTable *t = r->Tables().at(0);
    EXPECT_EQ(t->Name(), "tbX");
    // The helpers' re-pointing: the database name followed by the location from its first ".".
    t->setLocation(QStringLiteral("Build_file") + t->Location().mid(t->Location().indexOf('.')));
    EXPECT_EQ(t->Location(), "Build_file.dbo.tbX");
    // The location is checked here and not in setLocation(), which accepts any text, as the loop
    // over bad locations below shows.
    t->SetLogOnInfo(QStringLiteral("server"), QStringLiteral("Build_file"), QStringLiteral("user"),
                    QString());
    // The owner part "dbo" drops out and the database name becomes the schema in lower case, while
    // logOnDatabase() keeps the text as given.
    EXPECT_EQ(t->qualifiedName(), "build_file.tbX");
    EXPECT_EQ(t->logOnDatabase(), "Build_file");
    // The report files name their databases in any case.
    const std::pair<const char *, const char *> schemas[] = {{"Radiology", "radiology.tbX"},
                                                             {"patient_data", "patient_data.tbX"},
                                                             {"BUILD_FILE", "build_file.tbX"},
                                                             {"BILLING", "billing.tbX"}};
    for (const auto &[database, qualified] : schemas) {
        // Only the location changes in this loop. The log-on database is still Build_file, so
        // qualifiedName() must follow the location.
        t->setLocation(QString::fromLatin1(database) + QStringLiteral(".dbo.tbX"));
        EXPECT_EQ(t->qualifiedName(), QString::fromLatin1(qualified));
    }
    // In turn: no database part, a database that is not known, and a table name with a blank in
    // it.
    for (const char *bad : {"tbX", "NOSUCHDB.dbo.tbX", "RADIOLOGY.dbo.tb X"}) {
        t->setLocation(QString::fromLatin1(bad));
        EXPECT_THROW(t->SetLogOnInfo({}, {}, {}, {}), ReportError) << bad;
    }
    // The table still has the last bad location and the report has no connection, so it cannot
    // run.
    EXPECT_THROW(r->run(), ReportError);
}

TEST(ReportFileTest, SubreportsAreFoundByNameAndAnUnknownNameIsRefused)
{
    auto r = reportFrom(kParameters);
    EXPECT_EQ(r->subreportNames(), QStringList{QStringLiteral("Signature.rpt")});
    // The name is found whatever its letter case. The pointer is to a part of `r`, so it is not
    // deleted here.
    Report *s = r->OpenSubreport(QStringLiteral("signature.RPT"));
    EXPECT_TRUE(s->isSubreport());
    EXPECT_EQ(s->ParameterFields().at(0)->Name(), "Employee");
    s->setHeaderName(QStringLiteral("General Hospital"));
    EXPECT_EQ(s->HeaderName(), "General Hospital");
    // A subreport has a header name of its own, and setting it does not change that of the main
    // report. A caller that wants it in both has to set both.
    EXPECT_EQ(r->HeaderName(), "");
    try {
        r->OpenSubreport(QStringLiteral("TechSignature.rpt"));
        ADD_FAILURE();
    } catch (const ReportError &e) {
        EXPECT_EQ(e.description(), "Invalid subreport name.");
    }
}

TEST(ReportFileTest, EveryReportFileOpensAndItsProcedureIsRegistered)
{
    QDir dir(kReports);
    const QStringList files = dir.entryList({QStringLiteral("*.rpt")}, QDir::Files);
    // With no files the loop below would pass without having checked anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        EXPECT_NO_THROW(ReportEngine::openReportText(text, name)) << name.toStdString();
        // Qt's JSON classes give an empty object or text for a missing key, so a report without a
        // procedure yields an empty name and skips the check below.
        const QString proc = QJsonDocument::fromJson(text)
                                 .object()
                                 .value(QLatin1String("Data"))
                                 .toObject()
                                 .value(QLatin1String("Procedure"))
                                 .toString();
        if (!proc.isEmpty()) {
            // The procedure is only looked up and not run, so a misspelt name in a report file is
            // found without a database.
            EXPECT_NE(db::ProcedureRegistry::instance().find(proc), nullptr) << proc.toStdString();
        }
    }
}

// ---- with data -------------------------------------------------------------------------------

class ReportDataTest : public test::DbTest {
protected:
    void arrange() override
    {
        addUser(QStringLiteral("ANA"), QStringLiteral("x"));
        // The user log report prints this name beside the group's user as "Reyes, Ana".
        conn().execute(QStringLiteral("UPDATE password.tbPasswordMain SET LastName = 'Reyes', "
                                      "FirstName = 'Ana' WHERE EmployeeID = 'ANA'"));
        // 40 sessions of ANA in March, 15 of BEN, 5 of CARL; every tenth one in April.
        for (int i = 1; i <= 60; ++i) {
            const QString who = i <= 40
                                    ? QStringLiteral("ANA")
                                    : (i <= 55 ? QStringLiteral("BEN") : QStringLiteral("CARL"));
            // 1 + i % 28 stays between 1 and 28, so it is a valid day: session 1 falls on March
            // 2nd and session 28 on March 1st. The tenth ones, 10 to 60, go to April 2nd.
            const QDate day = i % 10 == 0 ? QDate(2024, 4, 2) : QDate(2024, 3, 1 + i % 28);
            // i % 3 spreads the 60 sessions evenly, 20 each over WS-0, WS-1 and WS-2. The
            // subreport test counts on that number.
            test::addLogIn(
                conn(), i, who,
                {{"LogInRemark", QStringLiteral("LogIn:08:00")},
                 {"LogInDate", day.toString(Qt::ISODate) + " 08:00:00"},
                 {"LogOutDate", day.toString(Qt::ISODate) + " 17:30:00"},
                 {"Remarks", QStringLiteral("Open User Logs; Print User Logs; session %1").arg(i)},
                 {"Workstation", QStringLiteral("WS-%1").arg(i % 3)}});
        }
        // A new folder for each test, so an export cannot be mistaken for one of another test; it
        // is removed with the fixture.
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void TearDown() override
    {
        // The hooks are static and would outlive the test, with a factory that still writes into
        // this test's folder.
        ReportEngine::setPrinterFactory({});
        ReportEngine::setPrintPrompt({});
        DbTest::TearDown();
    }
    // Opens the real user log report and fills its parameters by position, so `values` must follow
    // the order in the report file. The report is returned connected but not yet run.
    std::unique_ptr<Report> userLogs(const QStringList &values)
    {
        auto r = ReportEngine::openReport(kReports + QStringLiteral("/listuserlogs.rpt"));
        for (ReportTable *t : r->Tables())
            t->SetLogOnInfo(QStringLiteral("server"), QStringLiteral("Radiology"),
                            QStringLiteral("user"), QString());
        const QList<ParameterField *> fields = r->ParameterFields();
        // Empty texts are set as well and not skipped, so each of these parameters has a value.
        // That works because they are text fields; a date field would refuse "".
        for (int i = 0; i < values.size() && i < fields.size(); ++i)
            fields[i]->AddCurrentValue(values[i]);
        r->setHeaderName(QStringLiteral("General Hospital"));
        r->setHeaderAddress(QStringLiteral("1 Main Street"));
        r->setConnection(&conn());
        return r;
    }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

TEST_P(ReportDataTest, UserLogsComeFromTheProcedureByEmployeeAndDates)
{
    auto all = userLogs({"3", "", "", "", "", "", "General Hospital", "1 Main Street"});
    EXPECT_EQ(all->recordCount(), 60);
    // ANA has 40 sessions and four of them, 10, 20, 30 and 40, are in April, which leaves 36. The
    // lower case "ana" must find her.
    auto dated = userLogs({"1", "ana", "03/01/2024", "03/31/2024", "", "", "", ""});
    EXPECT_EQ(dated->recordCount(), 36);
    // One entry for each employee in name order, with the group's value first in the pair.
    const QList<QPair<QString, int>> groups = all->groupPages();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].first, "ANA");
    EXPECT_EQ(groups[2].first, "CARL");

    all->exportPdf(path("logs.pdf"));
    // The engine's own page count must agree with the file, since "Page 1 of n" is printed from
    // it.
    EXPECT_EQ(pdfPages(path("logs.pdf")), all->pageCount());
    const QString text = pdfText(path("logs.pdf"));
    EXPECT_TRUE(text.contains("General Hospital")) << text.toStdString();
    EXPECT_TRUE(QRegularExpression("ANA\\s+Reyes, Ana").match(text).hasMatch());
    // Sessions 41 to 55 are BEN's, which makes 15.
    EXPECT_TRUE(QRegularExpression("Sessions of BEN: 15").match(text).hasMatch())
        << text.toStdString();
    EXPECT_TRUE(QRegularExpression("Total sessions: 60").match(text).hasMatch());
    // The 08:00 of session 1 on March 2nd, printed with a 12-hour clock.
    EXPECT_TRUE(text.contains("03/02/2024 08:00 AM"));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of %1").arg(all->pageCount())));
    // The criteria lines print only when the values were given.
    EXPECT_FALSE(text.contains("Dates:"));
    dated->exportPdf(path("dated.pdf"));
    const QString datedText = pdfText(path("dated.pdf"));
    // The line repeats the value as it was given, so it stays in lower case although the rows
    // belong to ANA.
    EXPECT_TRUE(datedText.contains("User: ana"));
    EXPECT_TRUE(datedText.contains("Dates: 03/01/2024 to 03/31/2024"));
}

// A report of SQL with binds, grouped with totals, over enough rows for several pages.
const char *kSqlReport = R"({
  "Title": "Sessions",
  "Page": {"Size": "A5", "Orientation": "Landscape"},
  "Parameters": [{"Name": "From", "Type": 10}, {"Name": "Who", "Type": 12}],
  "Tables": [{"Name": "tbRadiology_UserLogin", "Location": "RADIOLOGY.dbo.tbRadiology_UserLogin"}],
  "Data": {"Sql": "SELECT LogSequence, EmployeeID, Workstation, LogSequence * 2.5 AS Fee FROM {{tbRadiology_UserLogin}} WHERE LogInDate >= ? AND EmployeeID <> ? ORDER BY LogSequence",
           "Binds": ["From", "Who"]},
  "PageHeader": [{"Center": "{{Title}} from {{From|mm/dd/yyyy}}", "Bold": true}],
  "Groups": [{"Field": "EmployeeID", "Header": [{"Left": "Employee {{EmployeeID}}"}],
              "Footer": [{"Totals": {"Workstation": "count", "Fee": "sum"}, "Label": "Total {{EmployeeID}}"}]}],
  "Detail": {"Columns": [{"Field": "LogSequence", "Width": 20, "Align": "Right"},
                         {"Field": "Workstation", "Width": 40},
                         {"Field": "Fee", "Width": 30, "Align": "Right", "Format": "0.00"}]},
  "ReportFooter": [{"Left": "Grand fee {{Sum:Fee|#,##0.00}} of {{Count}} rows"},
                   {"Subreport": "Stations"}],
  "PageFooter": [{"Right": "Page {{Page}} of {{PageCount}}"}],
  "Subreports": [{"Name": "Stations", "Parameters": [{"Name": "Station", "Type": 12}],
                  "Tables": [{"Location": "RADIOLOGY.dbo.tbRadiology_UserLogin"}],
                  "Data": {"Sql": "SELECT COUNT(*) AS n FROM {{tbRadiology_UserLogin}} WHERE Workstation = ?", "Binds": ["Station"]},
                  "ReportHeader": [{"Left": "Station {{Station}} for {{HeaderName}}"}],
                  "Detail": {"Columns": [{"Field": "n", "Heading": "Sessions there", "Width": 30}]}}]
})";

TEST_P(ReportDataTest, SqlWithBindsGroupsTotalsPagesAndASubreport)
{
    auto r = reportFrom(kSqlReport);
    r->setConnection(&conn());
    // The binds fill the question marks in their listed order: From goes to the date condition and
    // Who to the employee to leave out.
    r->parameterField(QStringLiteral("From")).AddCurrentValue(QStringLiteral("03/10/2024"));
    r->parameterField(QStringLiteral("Who")).AddCurrentValue(QStringLiteral("CARL"));
    // This is the subreport that `r` itself prints, so the value and header name set through `s`
    // turn up in r's PDF.
    Report *s = r->OpenSubreport(QStringLiteral("Stations"));
    s->ParameterFields().at(0)->AddCurrentValue(QStringLiteral("WS-1"));
    s->setHeaderName(QStringLiteral("General Hospital"));
    // From March 10th: the rows whose day is the 10th or later, CARL's left out.
    int expected = 0;
    // Stops at 55 because the rest are CARL's. Session 9 falls on March 10th and counts, session 8
    // on the 9th does not, and the tenth ones are in April and count whatever their remainder.
    // That makes 39 rows.
    for (int i = 1; i <= 55; ++i)
        expected += (i % 10 == 0 || 1 + i % 28 >= 10) ? 1 : 0;
    EXPECT_EQ(r->recordCount(), expected);
    const int pages = r->pageCount();
    // With a single page, neither the breaks between pages nor the repeated page header would be
    // tried.
    EXPECT_GE(pages, 2);

    r->exportPdf(path("sql.pdf"));
    EXPECT_EQ(pdfPages(path("sql.pdf")), pages);
    const QString text = pdfText(path("sql.pdf"));
    EXPECT_TRUE(text.contains("Sessions from 03/10/2024"));
    // arg() replaces both places of %1, so this looks for the footer of the last page.
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %1").arg(pages)));
    EXPECT_FALSE(text.contains("Employee CARL"));
    // BEN's rows 41..55 from the 10th: the fee of each is 2.5 times its number.
    double benFee = 0;
    int benRows = 0;
    // All 15 rows pass, as session 41 already falls on the 14th. Their numbers add up to 720, so
    // the fee is 2.5 * 720 = 1800.00.
    for (int i = 41; i <= 55; ++i) {
        if (i % 10 == 0 || 1 + i % 28 >= 10) {
            benFee += i * 2.5;
            ++benRows;
        }
    }
    // The footer shows the count in the Workstation column and the sum in the Fee column, so the
    // two follow the label in this order.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Total BEN\\s+%1\\s+%2")
                                       .arg(benRows)
                                       .arg(QString::number(benFee, 'f', 2)))
                    .match(text)
                    .hasMatch())
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("of %1 rows").arg(expected)));
    EXPECT_TRUE(text.contains("Station WS-1 for General Hospital"));
    // 20 of the 60 sessions are at WS-1. The subreport's SQL filters by station alone, so CARL's
    // sessions and those before March 10th count here too.
    EXPECT_TRUE(QRegularExpression("Sessions there\\s+20").match(text).hasMatch())
        << text.toStdString();

    // A changed value runs the data again.
    r->parameterField(QStringLiteral("Who")).AddCurrentValue(QStringLiteral("BEN"));
    // Now BEN is left out and CARL comes in: ANA's 24 rows and CARL's session 60 make 25 in place
    // of 39.
    EXPECT_NE(r->recordCount(), expected);
}

// The detail texts are shaped once for the whole report and their glyphs drawn again on every
// page: a page painted a second time, after a page at another resolution, and by a report of its
// own is the same picture each time, with every right-aligned number in it.
TEST_P(ReportDataTest, APagePaintsTheSameFromItsShapedTextsAtEachResolution)
{
    // Builds a new report with the same values each time, so two reports made by it may differ
    // only in what they have already painted.
    auto opened = [&] {
        auto r = reportFrom(kSqlReport);
        r->setConnection(&conn());
        r->parameterField(QStringLiteral("From")).AddCurrentValue(QStringLiteral("03/01/2024"));
        r->parameterField(QStringLiteral("Who")).AddCurrentValue(QStringLiteral("CARL"));
        r->OpenSubreport(QStringLiteral("Stations"))
            ->ParameterFields()
            .at(0)
            ->AddCurrentValue(QStringLiteral("WS-1"));
        return r;
    };
    auto page = [](Report &r, int dpi) {
        QImage image(r.pageLayout().fullRectPixels(dpi).size(), QImage::Format_RGB32);
        // An inch is 0.0254 metres, so 96 dpi becomes 3780 dots per metre. It must be set before
        // the painter is opened, because fonts given in points are scaled by it.
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        // A new QImage holds undefined pixels; without the fill, two equal pages could compare as
        // different.
        image.fill(Qt::white);
        QPainter p(&image);
        r.paintPage(p, 0);
        return image;
    };
    auto r = opened();
    const QImage first = page(*r, 96);
    // Painted between the two pages at 96 dpi, so glyphs kept for one resolution and wrongly used
    // at the other would change a picture.
    const QImage fine = page(*r, 300);
    EXPECT_EQ(page(*r, 96), first);
    EXPECT_EQ(page(*r, 300), fine);
    auto other = opened();
    // This report starts without having shaped anything, so the picture must not depend on what
    // was painted before.
    EXPECT_EQ(page(*other, 300), fine);
    // Ink in the page's body, not only its header and footer.
    int inked = 0;
    // Looks at the middle half of the height and counts the pixels in the dark half of the gray
    // scale. Two blank pages would also be equal, so the comparisons above need this check.
    for (int y = fine.height() / 4; y < fine.height() * 3 / 4; ++y)
        for (int x = 0; x < fine.width(); ++x)
            inked += qGray(fine.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(inked, 1000);

    r->exportPdf(path("shaped.pdf"));
    const QString text = pdfText(path("shaped.pdf"));
    // ANA's first sessions on the first page, each row's number and fee right-aligned.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("\\b1\\s+WS-1\\s+2\\.50\\b")).match(text).hasMatch())
        << text.toStdString();
    // The fee is 2.5 times the number, so session 3 shows 7.50, and 3 % 3 puts it at WS-0. The
    // word boundary keeps the pattern from matching the end of a number such as 33, which is at
    // WS-0 too.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("\\b3\\s+WS-0\\s+7\\.50\\b")).match(text).hasMatch())
        << text.toStdString();
}

// A text put together from its characters has the glyphs, places and advance of the whole text
// shaped, in each font and resolution the reports paint with; a text with a pair that kerns or
// joins, or a character outside printable ASCII, is left to whole shaping.
TEST(ComposedTextTest, ComposedTextsAreWhatWholeShapingGives)
{
    // Besides dates and numbers there are texts with pairs that kern or join in many fonts, such
    // as "AVATAR", "To" and "office fifty". Which of them compose() refuses depends on the font.
    const char *texts[] = {"2026-03-01", "900010602", "PATIENT 102, MARIA CRUZ", "CHEST PA",
                           "1,234.50", "Dr. Jose P. Rizal", "AVATAR To Ta. WAVE", "office fifty",
                           "  leading and trailing  ", "x", "(100%) [a/b] {c}: ~#&*"};
    // Counts the texts really compared. compose() may refuse a text, and if it refused them all
    // the loop would check nothing, so the last line asks for more than 3 families * 3 resolutions
    // * 2 weights * 2 texts = 36.
    int composedTexts = 0;
    for (const QString &family : {QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                                 QStringLiteral("Courier New")})
        for (int dpi : {96, 300, 1200}) {
            // Nothing is drawn on this image. It only gives the painter the resolution that the
            // shaping depends on.
            QImage image(200, 50, QImage::Format_RGB32);
            image.setDotsPerMeterX(qRound(dpi / 0.0254));
            image.setDotsPerMeterY(qRound(dpi / 0.0254));
            QPainter p(&image);
            for (bool bold : {false, true}) {
                QFont font(family, 9);
                font.setBold(bold);
                p.setFont(font);
                // Made anew for each font and resolution, since the shapes of one do not fit
                // another, and shared by the texts within it.
                report::CharacterShapes shapes;
                for (const char *t : texts) {
                    const QString text = QString::fromLatin1(t);
                    QList<QGlyphRun> whole, parts;
                    // The two advances start with different values, so they cannot compare as
                    // equal when neither was set.
                    double wholeAdvance = 0, partsAdvance = -1;
                    report::layOutLine(p, text, whole, wholeAdvance);
                    // A refusal is a valid answer and no failure: the caller then uses the whole
                    // shaping done one line above.
                    if (!shapes.compose(p, text, parts, partsAdvance))
                        continue;
                    ++composedTexts;
                    SCOPED_TRACE(family.toStdString() + " " + std::to_string(dpi) + " " + t);
                    ASSERT_EQ(parts.size(), 1);
                    // Whole shaping may split a line into several runs where composing gives one,
                    // so the runs are joined before glyphs and places are compared.
                    QList<quint32> glyphs;
                    QList<QPointF> places;
                    for (const QGlyphRun &run : whole) {
                        EXPECT_EQ(run.rawFont(), parts[0].rawFont());
                        glyphs += run.glyphIndexes();
                        places += run.positions();
                    }
                    EXPECT_EQ(parts[0].glyphIndexes(), glyphs);
                    // Places and advance are compared without a tolerance, because a page must
                    // look the same whichever way its texts were shaped.
                    EXPECT_EQ(parts[0].positions(), places);
                    EXPECT_EQ(partsAdvance, wholeAdvance);
                }
                QList<QGlyphRun> runs;
                double advance = 0;
                // The two escaped bytes are the UTF-8 form of an N with tilde, which is outside
                // ASCII. An empty text is refused too, so callers need the whole shaping for both.
                EXPECT_FALSE(shapes.compose(p, QString::fromUtf8("NI\xc3\x91O"), runs, advance));
                EXPECT_FALSE(shapes.compose(p, QString(), runs, advance));
            }
        }
    // The dates and numbers of a long report at least.
    EXPECT_GT(composedTexts, 3 * 3 * 2 * 2);
}

TEST_P(ReportDataTest, ARichTextRowRunsOverPagesLineByLine)
{
    // 90 numbered paragraphs with an apostrophe stored as a backtick, then a two-cell table.
    QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 \\b "
                                 "IMPRESSION:\\b0\\par ");
    for (int i = 1; i <= 90; ++i)
        rtf += QStringLiteral("Finding number %1 of the patient`s study.\\par ").arg(i);
    rtf += QStringLiteral("\\trowd\\cellx3000\\cellx6000 Left cell\\intbl\\cell Right "
                          "cell\\intbl\\cell\\row }");
    // The text is bound and not written into the statement, so its backslashes and braces reach
    // the column unchanged.
    conn().execute(
        QStringLiteral(
            "UPDATE radiology.tbRadiology_UserLogin SET Remarks = ? WHERE LogSequence = 1"),
        {rtf});
    // RichText names the field that holds the formatted text. The plain line after it must be
    // printed where that text ends, on whichever page this is.
    auto r = reportFrom(R"({
      "Tables": [{"Name": "tbRadiology_UserLogin", "Location": "RADIOLOGY.dbo.tbRadiology_UserLogin"}],
      "Data": {"Sql": "SELECT Remarks FROM {{tbRadiology_UserLogin}} WHERE LogSequence = 1"},
      "PageHeader": [{"Center": "Result"}],
      "ReportHeader": [{"RichText": "Remarks", "Size": 10}, {"Left": "End of result"}]
    })");
    r->setConnection(&conn());
    const int pages = r->pageCount();
    // The paragraphs have to overflow the first page, or the checks of the page breaks below would
    // prove nothing.
    EXPECT_GE(pages, 2);
    r->exportPdf(path("rich.pdf"));
    // The text covers the whole file, so a line printed at the foot of one page and again at the
    // head of the next is counted twice.
    const QString text = pdfText(path("rich.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("IMPRESSION:")));
    // Every line once: none lost or doubled where a page ends.
    for (int i = 1; i <= 90; ++i)
        EXPECT_EQ(text.count(QStringLiteral("Finding number %1 of the patient's study.").arg(i)), 1)
            << i;
    EXPECT_TRUE(text.contains(QStringLiteral("Left cell")));
    EXPECT_TRUE(text.contains(QStringLiteral("Right cell")));
    EXPECT_TRUE(text.contains(QStringLiteral("End of result")));
    // A rich text row without a field name is refused when the report is opened, so it does not
    // get as far as printing.
    EXPECT_THROW(reportFrom(R"({"ReportHeader": [{"RichText": ""}]})"), ReportError);
}

TEST_P(ReportDataTest, ExcelExportHoldsTheHeadingsAndTypedRows)
{
    // Of BEN's sessions 41 to 55 only number 50 is a multiple of ten and so falls in April.
    auto r = userLogs({"1", "BEN", "04/01/2024", "04/30/2024", "", "", "", ""});
    ASSERT_EQ(r->recordCount(), 1); // session 50
    r->exportExcel(path("logs.xlsx"));
    // An xlsx file is a zip archive; -p writes the sheet's XML to standard output without
    // unpacking it to disk.
    const QString sheet =
        run(QStringLiteral("unzip"),
            {QStringLiteral("-p"), path("logs.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml")});
    EXPECT_TRUE(sheet.contains("<t>Log No.</t>")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("<t>Activities</t>"));
    // Row 1 holds the headings, so A2 is the first cell of data. The number stands in a value
    // element and not in a text element, so a spreadsheet can calculate with it.
    EXPECT_TRUE(sheet.contains("<c r=\"A2\"") && sheet.contains("<v>50</v>"))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("<t>WS-2</t>"));
    // 04/02/2024 08:00 as the spreadsheet's day number.
    EXPECT_TRUE(sheet.contains("<v>45384.33333")) << sheet.toStdString();
    // A path that cannot be written must throw, because these calls give no result that a caller
    // could check.
    EXPECT_THROW(r->exportExcel(QStringLiteral("/nonexistent/folder/x.xlsx")), ReportError);
    EXPECT_THROW(r->exportPdf(QStringLiteral("/nonexistent/folder/x.pdf")), ReportError);
}

TEST_P(ReportDataTest, PrintingGoesToTheGivenPrinterWithItsCopies)
{
    const QString out = path("printed.pdf");
    // The engine asks the factory for its printer, and this one writes a PDF file. `out` is
    // captured by value, so the hook does not depend on the local variable.
    ReportEngine::setPrinterFactory([out] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(out);
        return p;
    });
    auto r = userLogs({"3", "", "", "", "", "", "", ""});
    const int pages = r->pageCount();
    r->setDisplayProgressDialog(false);
    EXPECT_TRUE(r->PrintOut(false, 2));
    // Both copies land in the one file, so it has twice the pages.
    EXPECT_EQ(pdfPages(out), 2 * pages);

    // Removed so that the file of the first print cannot pass for the output of the next ones.
    QFile::remove(out);
    int prompted = 0;
    // Refuses the first time and agrees the second, as `prompted` is raised to 1 and then to 2.
    ReportEngine::setPrintPrompt([&prompted](QPrinter &) { return ++prompted > 1; });
    // A refused prompt gives false and must not create a file; it is the user's choice and no
    // error.
    EXPECT_FALSE(r->PrintOut(true, 1));
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_TRUE(r->PrintOut(true, 1));
    EXPECT_EQ(pdfPages(out), pages);

    ReportEngine::setPrinterFactory([] {
        auto p = std::make_unique<QPrinter>();
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QStringLiteral("/nonexistent/folder/p.pdf"));
        return p;
    });
    // A printer that cannot write throws, which keeps a failure apart from the false of a refused
    // prompt.
    EXPECT_THROW(r->PrintOut(false, 1), ReportError);
}

TEST_P(ReportDataTest, TheViewerShowsTheReportsPagesAndItsGroups)
{
    auto r = userLogs({"3", "", "", "", "", "", "", ""});
    ReportViewer viewer;
    viewer.resize(900, 700);
    viewer.setDisplayGroupTree(true);
    // The viewer gets a plain pointer and does not own the report. `r` is declared before the
    // viewer, so it is destroyed after it.
    viewer.setReportSource(r.get());
    viewer.ViewReport();
    viewer.show();
    EXPECT_EQ(viewer.pageCount(), r->pageCount());
    EXPECT_GE(viewer.pageCount(), 2);
    // A page number past the end is held to the last page, which the next check shows.
    viewer.setCurrentPage(99);
    EXPECT_EQ(viewer.currentPage(), viewer.pageCount());
    // The list is found by its object name, so renaming that widget in the viewer breaks this
    // test.
    auto *groups = viewer.findChild<QListWidget *>(QStringLiteral("groupTree"));
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->count(), 3);
    EXPECT_EQ(groups->item(2)->text(), "CARL");

    const QString out = path("viewer.pdf");
    ReportEngine::setPrinterFactory([out] {
        auto p = std::make_unique<QPrinter>();
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(out);
        return p;
    });
    // Agrees at once, so that no print dialog waits for a user.
    ReportEngine::setPrintPrompt([](QPrinter &) { return true; });
    r->setDisplayProgressDialog(false);
    EXPECT_TRUE(viewer.PrintReport());
    EXPECT_EQ(pdfPages(out), r->pageCount());
    ReportViewer empty;
    // Without a report source there is nothing to print, and the viewer answers false and does not
    // throw.
    EXPECT_FALSE(empty.PrintReport());
}

// Needed for the TEST_P cases alone; those written with TEST register themselves.
RIS_DB_TEST_SUITE(ReportDataTest);

} // namespace
} // namespace ris::report
