/*
 * Follows a radiology result from the database to paper. The fixture stores a patient and a
 * request, a test adds the result, opens the result window, stages a print row and prints through
 * a printer factory that writes a PDF; pdfinfo and pdftotext then give back pages, words and
 * positions to compare. Other tests drive the preview window, the message boxes and the print
 * dialog, and check which release marks and log rows reach the tables. Staging has to come before
 * PrintResult, and the preview is one shared window that the fixture drops at the end.
 */
#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/resultblocks.h"
#include "core/session.h"
#include "core/settings.h"
#include "database/connection.h"
#include "database/resultsave.h"
#include "database/worklist.h"
#include "platform/reportengine/reportengine.h"
#include "platform/richtext/rtf.h"
#include "platform/search/codesearchcomponent.h"
#include "results/editor/frmpreview.h"
#include "results/editor/modprinting.h"
#include "results/worklist/frmresultentry.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

// Runs the program named by the first entry with the remaining entries as its arguments, waits up
// to 30 seconds and returns its standard output. The list must not be empty. A program that cannot
// start gives an empty string, which the callers see as no pages or no text.
QString pdf(const QStringList &args)
{
    QProcess p;
    p.start(args.front(), args.mid(1));
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the number behind "Pages:" up to the end of that line; the 6 skips the label's own
// characters, so "Pages:   3" gives 3. Without the label, as for a missing file, the answer is -1,
// which no expected page count equals.
int pdfPages(const QString &path)
{
    const QString info = pdf({QStringLiteral("pdfinfo"), path});
    const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? -1 : info.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

// The same number as first and last page limits the output to that page, and the final "-" sends
// it to standard output. The layout option keeps text that stands side by side on paper on one
// line, which the tests that read on from a label to the line's end depend on.
QString pdfPage(const QString &path, int page)
{
    return pdf({QStringLiteral("pdftotext"), QStringLiteral("-f"), QString::number(page),
                QStringLiteral("-l"), QString::number(page), QStringLiteral("-layout"), path,
                QStringLiteral("-")});
}

// A body of `lines` numbered paragraphs.
QString bodyRtf(int lines)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ");
    for (int i = 1; i <= lines; ++i)
        rtf += QStringLiteral("Finding line %1 of the examination.\\par ")
                   .arg(i, 3, 10, QLatin1Char('0'));
    return rtf + QLatin1Char('}');
}

ResultPageLayout defaultLayout()
{
    // The program's own row, as the layout procedure gives it without a stored one.
    ResultPageLayout l;
    // Each field the program lists gets an explicit zero, so a test changes only the fields it
    // names.
    for (const char *n : resultPageLayoutFields())
        l.insert(QLatin1String(n), 0);
    return l;
}

// Each field gets a different value, so a rectangle built from the wrong field or with the wrong
// sign shows in the numbers. The last value has a fraction: 1300 + 320.4 is expected as the whole
// number 1620.
TEST(ResultPageGeometryTest, TheRectanglesFollowTheLayoutWithTheirSignsAndOffsets)
{
    ResultPageLayout l = defaultLayout();
    const struct {
        const char *name;
        double value;
    } values[] = {{"DLeftMargin", 10},    {"DTopMargin", 20},      {"DRightMargin", 30},
                  {"DBottomMargin", 40},  {"BodyLeftMargin", 1},   {"BodyTopMargin", 2},
                  {"BodyRightMargin", 3}, {"BodyBottomMargin", 4}, {"HTop", 100},
                  {"HP1Top", 110},        {"HP1Right", 120},       {"HP2Top", 130},
                  {"HP2Left", 140},       {"HP2Right", 150},       {"HPL1Top", 160},
                  {"HPL1Bottom", 170},    {"HPL1Left", 180},       {"HPL1Right", 190},
                  {"HPL2Top", 200},       {"HPL2Left", 210},       {"HPL2Right", 220},
                  {"F1Top", 230},         {"F1bottom", 240},       {"F2Top", 250},
                  {"F2Right", 260},       {"F3Top", 270},          {"F3Left", 280},
                  {"F4Top", 290},         {"F4Bottom", 300},       {"F5Top", 310},
                  {"F6Top", 320.4}};
    for (const auto &v : values)
        l.insert(QLatin1String(v.name), v.value);
    PageSetup s;
    // An A4 sheet in twips, twentieths of a point. The printable area is smaller and starts at the
    // offsets, which is why they are taken off the margins in the sums below.
    s.paperWidth = 11906;
    s.paperHeight = 16838;
    s.printableWidth = 11500;
    s.printableHeight = 16400;
    s.xOffset = 200;
    s.yOffset = 100;
    // frame: 1400-200-10 = 1190, 1400-100+20 = 1320, 11906-1400-200+30 = 10336,
    // 16838-1400-100-40 = 15298; bands 1300 and 15338.
    struct Case {
        // Only the text is checked for both screen and paper, because its right edge changes sign:
        // 10336 - 3 = 10333 for the preview, 10336 + 3 = 10339 for print. The other three edges
        // are the same.
        bool print;
        // Other numbers index the box array. Block 11 is traced as left 1190 + 180 = 1370, top
        // 1300 - 160 = 1140, right 10336 - 190 = 10146, bottom 15338 - 170 = 15168. Blocks 2, 11
        // and 12 take their top value off the band and the others add it; block 6 adds its bottom
        // value, 15338 + 300 = 15638, where block 3 subtracts, 15338 - 240 = 15098.
        int box; // 0 the text
        TwipsRect expected;
    } cases[] = {
        {false, 0, {1189, 1318, 10333, 15294}}, {true, 0, {1189, 1318, 10339, 15294}},
        {true, 2, {1190, 1200, 10336, 15338}},  {true, 9, {1190, 1410, 10216, 15338}},
        {true, 10, {1330, 1430, 10186, 15338}}, {true, 11, {1370, 1140, 10146, 15168}},
        {true, 12, {1400, 1100, 10116, 15338}}, {true, 3, {1190, 1530, 10336, 15098}},
        {true, 4, {1190, 1550, 10076, 15338}},  {true, 5, {1470, 1570, 10336, 15338}},
        {true, 6, {1190, 1590, 10336, 15638}},  {true, 7, {1190, 1610, 10336, 15338}},
        {true, 8, {1190, 1620, 10336, 15338}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        s.forPrint = c.print;
        const ResultPageGeometry g = resultPageGeometry(l, s);
        EXPECT_EQ(c.box == 0 ? g.body : g.box[std::size_t(c.box)], c.expected);
        // The page rectangle is the printable size from the origin, whatever the margins and the
        // print flag.
        EXPECT_EQ(g.page, (TwipsRect{0, 0, 11500, 16400}));
    }
}

// Gives each test a patient H1, a request P1 in section XR, a doctor D1 who carries the user id
// RAD, and a printer that writes to a file. The result row is left to the tests, since its length
// and its verification are what they vary.
class ResultPagesTest : public DbTest {
protected:
    void arrange() override
    {
        // Both folders are set through free functions and so outlast the fixture object unless
        // TearDown sets them back.
        setSettingsFolder(m_dir.path());
        setProgramFolder(ris::test::sourceDir());
        m_pdf = m_dir.filePath(QStringLiteral("printed.pdf"));
        // The path is copied into the lambda, as the engine keeps the factory after this method
        // returns. Each printer it makes writes to the same file, so a test that must know a print
        // took place removes the file first.
        report::ReportEngine::setPrinterFactory([path = m_pdf] {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(path);
            return p;
        });
        test::addSectionRow(conn(), "XR", "XRAY", 2, "X-RAY", {{"resultTableName", "tbXRResult"}});
        test::addSectionRow(conn(), "US", "ULTRA", 3, "ULTRASOUND",
                            {{"resultTableName", "tbULResult"}});
        test::addDoctor(conn(), "D1", "CRUZ", "JOSE",
                        {{"MiddleName", "LIM"},
                         {"Title", "FPCR"},
                         {"Specialization", "RADIOLOGIST"},
                         {"radiologist", "Y"},
                         {"userid", "RAD"}});
        // The name with Ñ is compared again on the printed page, so it also shows that text
        // outside ASCII survives the whole way.
        test::addPatient(conn(), "H1", "PEÑA", "ANA",
                         {{"MiddleName", "MARIA"}, {"Sex", "F"}, {"BirthDate", "1980-02-03"}});
        // The request number, section, type and hospital number return in addResult and open, so a
        // change here has to be made there too.
        test::addRequestLine(conn(), "P1", "XR",
                             {{"SectionRevenueID", "XR"},
                              {"GType", 2},
                              {"LineKind", "E"},
                              {"LineState", "X"},
                              {"HospNum", "H1"},
                              {"IdNum", "26A"},
                              {"ItemID", "X001"},
                              {"Description", "CHEST PA"},
                              {"TransDate", "2026-12-20 08:00:00"},
                              {"RoomID", "301"},
                              {"LastName", "PEÑA"},
                              {"FirstName", "ANA"},
                              {"MiddleName", "MARIA"}});
        addUser(QStringLiteral("RAD"), QStringLiteral("pw"));
        // A fatal failure inside a called function ends only that function; this wrapper makes it
        // end the arrangement as well.
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("RAD")));
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("RAD");
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.ResultTableName = QStringLiteral("tbULResult"); // another section is current
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        // The search component is handed the fixture's own connection by pointer.
        s.CodeSearch->setConnection(&conn());
    }
    void TearDown() override
    {
        // The two shared windows go first, while the database, the folders and the printer they
        // were opened with are still in place.
        frmPreview::dropInstance();
        frmResultEntry::dropInstance();
        report::ReportEngine::setPrinterFactory({});
        // One test's prompt refers to that test's local variables, so it must not stay in the
        // engine once the test is over.
        report::ReportEngine::setPrintPrompt({});
        setProgramFolder(QString());
        DbTest::TearDown();
        setSettingsFolder(QString());
    }
    // The values are bound to the question marks of the statement; the text is read as UTF-8.
    void run(const char *sql, const QVariantList &values = {})
    {
        conn().execute(QString::fromUtf8(sql), values);
    }
    // Verified here means three columns together: result date, verifying doctor and verification
    // date. A draft has all three null. The number of lines sets how long the printed text runs.
    void addResult(int lines, bool verified)
    {
        const QVariant verifiedAt =
            verified ? QVariant(QStringLiteral("2026-12-21 09:00:00")) : QVariant();
        // The plain text column holds just "text", so a later search of it for a new finding can
        // match only what a save wrote there.
        test::addResultRow(conn(), "XR", "P1",
                           {{"GType", 2},
                            {"HospNum", "H1"},
                            {"IdNum", "26A"},
                            {"Interpretation", richtext::toStoredRtf(bodyRtf(lines))},
                            {"InterpretationText", "text"},
                            {"RadCode", "D1"},
                            {"ResultDate", verifiedAt},
                            {"VerifyByID", verified ? QVariant(QStringLiteral("D1")) : QVariant()},
                            {"VerifyDate", verifiedAt}});
    }
    // Sets the keys of the request before ensureLoaded is called. The status is "V" whether or not
    // the stored result is verified, and tests that need another set it afterwards. A failed load
    // is recorded but the window is still returned, because a fatal assertion cannot be used in a
    // function with a return value.
    std::unique_ptr<frmResultEntry> open()
    {
        auto w = std::make_unique<frmResultEntry>();
        w->setPropRequestnum(QStringLiteral("P1"));
        w->setPropRevenueID(QStringLiteral("XR"));
        w->setPropGType(QStringLiteral("2"));
        w->setPropHospNum(QStringLiteral("H1"));
        w->setPropRequestStatus(QStringLiteral("V"));
        EXPECT_TRUE(w->ensureLoaded());
        return w;
    }
    // A null release mark reads as empty text, which equals a null QString, so "not released" can
    // be compared with QString().
    QString released()
    {
        return conn()
            .query(QStringLiteral("SELECT COALESCE(isReleased, '') FROM radiology.tbRISResult "
                                  "WHERE RequestNum = 'P1'"))
            .field(0)
            .text();
    }
    // The count is not limited to one request, so the tests rely on a log that starts without such
    // rows.
    int auditRows()
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog WHERE "
                                  "Action LIKE 'RELEASED VERIFIED RESULT{%'"))
            .field(0)
            .toInt();
    }
    // Holds the settings and the printed files, and is deleted with its contents when the fixture
    // object goes, after TearDown has run.
    QTemporaryDir m_dir;
    QString m_pdf;
};

TEST_P(ResultPagesTest, TheComposedPrintoutFlowsOverNumberedPagesWithTheLastPageBlocks)
{
    addResult(80, true);
    auto w = open();
    // PrintResult works from the row written here, found by request, hospital number and user;
    // without one it stops with a message, as a test further down shows.
    w->StagePrintResult(StagingWriter::Preview);
    w->PrintResult(QStringLiteral("P1"), QStringLiteral("H1"), QStringLiteral("RAD"));
    QFile::copy(m_pdf, QStringLiteral("/tmp/pages.pdf"));
    ASSERT_EQ(pdfPages(m_pdf), 3);
    QString all;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QString text = pdfPage(m_pdf, page);
        all += text;
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of 3").arg(page))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("PEÑA, ANA MARIA")));
        EXPECT_TRUE(text.contains(QStringLiteral("RAD-QPF-001C")));
        // The end mark and the signature belong to the last page alone, so each comparison must be
        // true on page 3 and false on pages 1 and 2.
        EXPECT_EQ(text.contains(QStringLiteral("-END OF REPORT-")), page == 3);
        EXPECT_EQ(text.contains(QStringLiteral("CRUZ, JOSE LIM")), page == 3);
    }
    // Every line once, in order.
    qsizetype at = 0;
    for (int i = 1; i <= 80; ++i) {
        const QString line = QStringLiteral("Finding line %1 of").arg(i, 3, 10, QLatin1Char('0'));
        const qsizetype found = all.indexOf(line, at);
        ASSERT_GE(found, 0) << i;
        EXPECT_EQ(all.indexOf(line, found + 1), -1) << i;
        at = found;
    }
}

// The words of a PDF page with their left and right edges (points), as pdftotext places them.
struct PlacedWord {
    QString text;
    // Zero also serves as "not found", so the tests ask for an edge above 0 before they compare
    // positions. The top is measured from the upper edge of the page, so a larger value lies
    // further down.
    double left = 0, right = 0, top = 0;
};

QList<PlacedWord> placedWords(const QString &path)
{
    // The bbox option writes an element with coordinates for each word; the page options keep it
    // to the first page.
    const QString html = pdf({QStringLiteral("pdftotext"), QStringLiteral("-bbox"),
                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                              QStringLiteral("1"), path, QStringLiteral("-")});
    // The captures are left, top, right and text in that order, while the struct takes text, left,
    // right and top, hence the order 4, 1, 3, 2 below.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<PlacedWord> out;
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        out.append({w.captured(4).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                    w.captured(1).toDouble(), w.captured(3).toDouble(), w.captured(2).toDouble()});
    }
    return out;
}

// Long values wrap within their own block: the requesting doctor stays left of the request
// block, the room and the patient type stay in theirs, nothing is cut, and the blocks stand
// where they stood.
TEST_P(ResultPagesTest, ALongValueWrapsWithinItsOwnBlock)
{
    test::addDoctor(conn(), "D9", "DELA CRUZ", "EMMANUEL", {{"MiddleName", "AQUINO"}});
    run("UPDATE radiology.tbRISRequestLine SET RequestDoctorCode = 'D9', RoomID = 'PEDIA WARD "
        "3', Transplant = 'KIDNEY TRANSPLANT RECIPIENT, SECOND GRAFT, LIVING "
        "DONOR' WHERE RequestNum = 'P1'");
    addResult(3, true);
    // The result row has doctor and room columns of its own, so they get the same values as the
    // request line.
    run("UPDATE radiology.tbRISResult SET DoctorID = 'D9', RoomID = 'PEDIA WARD 3'");
    auto w = open();
    // The window puts the first name first, while the page is expected to start with the family
    // name, which is why "CRUZ," is searched with its comma.
    ASSERT_EQ(w->txtDoctor->text(), QStringLiteral("EMMANUEL AQUINO DELA CRUZ"));
    w->StagePrintResult(StagingWriter::Preview);
    QFile::remove(m_pdf);
    ASSERT_TRUE(w->PrintResult(QStringLiteral("P1"), QStringLiteral("H1"), QStringLiteral("RAD")));
    const QList<PlacedWord> words = placedWords(m_pdf);
    // The first exact match wins, which matters for "CRUZ,", since the signature of D1 prints it
    // as well. A word that is missing comes back with all its edges at zero.
    const auto find = [&words](const QString &text) {
        for (const PlacedWord &p : words)
            if (p.text == text)
                return p;
        return PlacedWord{};
    };
    // The labels serve as borders: HOSP.No. marks where the request block begins and REQUESTED
    // where its second column does.
    const PlacedWord hospLabel = find(QStringLiteral("HOSP.No."));
    const PlacedWord requestedLabel = find(QStringLiteral("REQUESTED"));
    ASSERT_GT(hospLabel.left, 0);
    ASSERT_GT(requestedLabel.left, hospLabel.left);
    // Every word of the doctor's line, in the patient block, short of the request block.
    for (const char *part : {"EMMANUEL", "AQUINO", "DELA", "CRUZ,", "M.D."}) {
        SCOPED_TRACE(part);
        const PlacedWord p = find(QLatin1String(part));
        ASSERT_GT(p.right, 0) << "printed whole";
        EXPECT_LT(p.right, hospLabel.left);
    }
    // The room's words in its own column, short of DATE FINALIZED; the patient type's below.
    const PlacedWord finalizedLabel = find(QStringLiteral("FINALIZED"));
    for (const char *part : {"PEDIA", "WARD", "3"}) {
        SCOPED_TRACE(part);
        const PlacedWord p = find(QLatin1String(part));
        ASSERT_GT(p.right, 0);
        EXPECT_GT(p.left, hospLabel.left);
        EXPECT_LT(p.right, requestedLabel.left - 1) << "short of the second column";
    }
    // DONOR is the last word of the long patient type, so finding it shows that the value was not
    // cut.
    const PlacedWord donor = find(QStringLiteral("DONOR"));
    ASSERT_GT(donor.right, 0) << "the patient type printed whole";
    EXPECT_GT(donor.left, hospLabel.left);
    EXPECT_GT(donor.top, finalizedLabel.top);
    // The dates whole, the request's own time of day among them.
    const QString text = pdfPage(m_pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("12/20/2026 08:00 AM"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("12/21/2026 09:00 AM"))) << text.toStdString();
    // No exam date in the window is none on paper either, not the picker's earliest day.
    EXPECT_FALSE(text.contains(QStringLiteral("1900"))) << text.toStdString();
    // Both blocks stay between the letterhead's rules, and the text begins below them.
    double secondRule = 0;
    // The rules come out as runs of underscores, so a word that starts with five of them is taken
    // for one; the largest top among them is the lower rule.
    for (const PlacedWord &p : words)
        if (p.text.startsWith(QStringLiteral("_____")))
            secondRule = qMax(secondRule, p.top);
    ASSERT_GT(secondRule, 0);
    for (const char *part : {"DONOR", "PHYSICIAN", "CRUZ,", "M.D."}) {
        SCOPED_TRACE(part);
        EXPECT_LT(find(QLatin1String(part)).top, secondRule);
    }
    EXPECT_GT(find(QStringLiteral("Finding")).top, secondRule);
}

// The age is the patient's on the request's day, from the patient's own birth date: in the
// result window, on the work list's row and on the printed page alike, whatever copy of the
// birth date the request line took, and though the patient has had a birthday since.
TEST_P(ResultPagesTest, TheAgeIsThePatientsOnTheRequestsDayEverywhere)
{
    // The request is of 20 December 2026 and the patient was born on 24 December 1980, so the age
    // that day is 45. By this clock, three weeks later, it is already 46, and the birth date
    // copied to the request line would give 64; each wrong source therefore shows as a different
    // number.
    session().connection().dialect().setFixedServerTime(QDateTime(QDate(2027, 1, 10), QTime(9, 0)));
    run("UPDATE patient_data.tbMaster SET BirthDate = '1980-12-24 00:00:00' WHERE HospNum = "
        "'H1'");
    run("UPDATE radiology.tbRISRequestLine SET Birthdate = '1962-11-20 00:00:00' WHERE "
        "RequestNum = 'P1'");
    addResult(3, true);
    auto w = open();
    EXPECT_EQ(w->txtAge->text(), QStringLiteral("45"));
    EXPECT_TRUE(w->txtAgeSex->text().startsWith(QStringLiteral("45 / ")));
    // The list's own statement is run for this one request over all dates, so the row checked is
    // the one the work list would build.
    db::WorkListFilter f;
    f.allDates = true;
    f.accession = QStringLiteral("P1");
    f.sections = {QStringLiteral("XR")};
    const db::WorkListStatement st = db::workListStatement(conn().dialect(), f);
    db::RecordSet rs = conn().query(st.sql, st.binds);
    ASSERT_FALSE(rs.eof());
    // Cell 13 of a work list row is the age.
    EXPECT_EQ(db::workListCells(rs, false, false).at(13), QStringLiteral("45"));
    w->StagePrintResult(StagingWriter::Preview);
    QFile::remove(m_pdf);
    ASSERT_TRUE(w->PrintResult(QStringLiteral("P1"), QStringLiteral("H1"), QStringLiteral("RAD")));
    const QString page = pdfPage(m_pdf, 1);
    EXPECT_TRUE(page.contains(QStringLiteral("AGE:45"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("12/24/1980"))) << page.toStdString();
}

// The page says the result was finalized when it was verified, whether a draft was saved
// first (its save keeps the day alone) or the first save verified it; a draft says nothing.
TEST_P(ResultPagesTest, TheFinalizedTimeIsTheVerificationsOnEveryRoute)
{
    db::Dialect &clock = session().connection().dialect();
    const QString finalized = QStringLiteral("DATE FINALIZED");
    // The first pass saves a draft and then verifies it by an edit; the second verifies with the
    // first save.
    for (bool draftFirst : {true, false}) {
        SCOPED_TRACE(draftFirst);
        conn().execute(QStringLiteral("DELETE FROM radiology.tbRISResult"));
        clock.setFixedServerTime(QDateTime(QDate(2026, 12, 27), QTime(15, 10)));
        // Built by hand and not with open(), because this request starts without a result and with
        // status X.
        auto w = std::make_unique<frmResultEntry>();
        w->setPropRequestnum(QStringLiteral("P1"));
        w->setPropRevenueID(QStringLiteral("XR"));
        w->setPropGType(QStringLiteral("2"));
        w->setPropHospNum(QStringLiteral("H1"));
        w->setPropRequestStatus(QStringLiteral("X"));
        ASSERT_TRUE(w->ensureLoaded());
        w->txtInterpretation->setPlainText(QStringLiteral("Normal chest."));
        w->txtRadioID->setText(QStringLiteral("D1"));
        if (draftFirst) {
            // An empty verifier and a false SaveAsVerified make the next save a draft.
            w->VerifierID.clear();
            w->SaveAsVerified = false;
            ASSERT_TRUE(w->SaveNewResult());
            w->StagePrintResult(StagingWriter::Preview);
            ASSERT_TRUE(
                w->PrintResult(QStringLiteral("P1"), QStringLiteral("H1"), QStringLiteral("RAD")));
            const QString draft = pdfPage(m_pdf, 1);
            const qsizetype at = draft.indexOf(finalized);
            ASSERT_GE(at, 0);
            // The line is cut from the label to its end; on a draft it must close with the colon,
            // so no date may follow.
            EXPECT_TRUE(
                draft.mid(at).section(QLatin1Char('\n'), 0, 0).trimmed().endsWith(QLatin1Char(':')))
                << "a draft is not finalized: " << draft.toStdString();
        }
        // Verified at 03:46 the next morning.
        clock.setFixedServerTime(QDateTime(QDate(2026, 12, 28), QTime(3, 46, 20)));
        w->txtInterpretation->setPlainText(QStringLiteral("Normal chest, verified."));
        w->VerifierID = QStringLiteral("RAD");
        w->SaveAsVerified = true;
        // After a draft the row exists and is edited; without one the first save has to create it,
        // already verified.
        ASSERT_TRUE(draftFirst ? w->SaveEditedResult() : w->SaveNewResult());
        w->StagePrintResult(StagingWriter::VerifyPrint);
        QFile::remove(m_pdf);
        ASSERT_TRUE(
            w->PrintResult(QStringLiteral("P1"), QStringLiteral("H1"), QStringLiteral("RAD")));
        const QString page = pdfPage(m_pdf, 1);
        const qsizetype at = page.indexOf(finalized);
        ASSERT_GE(at, 0) << page.toStdString();
        // The clock stood at 03:46:20, and the page is expected to give hours and minutes only.
        // The 15:10 of the day before, when the draft was saved, must not appear here.
        EXPECT_TRUE(page.mid(at)
                        .section(QLatin1Char('\n'), 0, 0)
                        .endsWith(QStringLiteral(": 12/28/2026 03:46 AM")))
            << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("SIGNED OUT")));
    }
}

// Each signer signs once: the radiologist who verified his own reading is not printed again as
// the verifier, and a title the doctor file gives ("MD") is not followed by another ", M.D.".
TEST_P(ResultPagesTest, EachSignerIsNamedOnce)
{
    // The title already begins with MD, so an added ", M.D." would show up after FPCR.
    run("UPDATE build_file.tbCoDoctor SET Title = 'MD, FPCR', Specialization = 'Chief "
        "Radiologist' WHERE DoctorID = 'D1'");
    test::addDoctor(conn(), "D2", "REYES", "ANA", {{"MiddleName", "DIAZ"}, {"Title", "MD"}});
    // D1 is also the reading doctor of the stored result, so the first pass has one signer in two
    // roles and the second has two signers.
    for (const char *verifier : {"D1", "D2"}) {
        SCOPED_TRACE(verifier);
        conn().execute(QStringLiteral("DELETE FROM radiology.tbRISResult"));
        addResult(3, true);
        // The stored row names D1 as verifier at first; this puts in the doctor of the current
        // pass.
        run("UPDATE radiology.tbRISResult SET VerifyByID = ?", {QString::fromLatin1(verifier)});
        auto w = open();
        w->StagePrintResult(StagingWriter::VerifyPrint);
        QFile::remove(m_pdf);
        ASSERT_TRUE(
            w->PrintResult(QStringLiteral("P1"), QStringLiteral("H1"), QStringLiteral("RAD")));
        const QString page = pdfPage(m_pdf, 1);
        EXPECT_EQ(page.count(QStringLiteral("CRUZ, JOSE LIM")), 1) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("CRUZ, JOSE LIM, MD, FPCR")));
        EXPECT_FALSE(page.contains(QStringLiteral("FPCR, M.D."))) << page.toStdString();
        EXPECT_EQ(page.count(QStringLiteral("Chief Radiologist")), 1) << page.toStdString();
        // Another doctor who verified signs beside him, once, without a second title.
        EXPECT_EQ(page.count(QStringLiteral("REYES, ANA DIAZ")), verifier[1] == '2' ? 1 : 0);
        EXPECT_FALSE(page.contains(QStringLiteral("DIAZ, MD, M.D.")));
    }
}

TEST_P(ResultPagesTest, AShortOrEmptyTextGivesOnePageWithEveryBlock)
{
    for (int lines : {3, 0}) {
        SCOPED_TRACE(lines);
        // The result of the former pass is removed first, since addResult inserts a row for the
        // same request.
        conn().execute(QStringLiteral("DELETE FROM radiology.tbRISResult"));
        addResult(lines, false);
        auto w = open();
        // The editor is cleared too, so the printed document is empty whatever the stored text was
        // loaded as.
        if (lines == 0)
            w->txtInterpretation->clear();
        w->StagePrintResult(StagingWriter::Preview);
        QFile::remove(m_pdf);
        w->PrintResult(QStringLiteral("P1"), QStringLiteral("H1"), QStringLiteral("RAD"));
        // Even without text there must be one page, because the header and the closing blocks
        // still need a place.
        ASSERT_EQ(pdfPages(m_pdf), 1);
        const QString text = pdfPage(m_pdf, 1);
        EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1")));
        EXPECT_TRUE(text.contains(QStringLiteral("-END OF REPORT-")));
        EXPECT_TRUE(text.contains(QStringLiteral("*Unofficial Result"))) << "a draft";
        EXPECT_TRUE(text.contains(QStringLiteral("PATIENT TYPE")));
        EXPECT_TRUE(text.contains(QStringLiteral("MEDICAL IMAGING REPORT")));
    }
}

// The window fills in a result date for a draft too: the page says "signed out" and carries
// the signatures only once the result is verified.
TEST_P(ResultPagesTest, ADraftPageIsNeitherSignedOutNorSigned)
{
    for (bool verified : {false, true}) {
        SCOPED_TRACE(verified);
        conn().execute(QStringLiteral("DELETE FROM radiology.tbRISResult"));
        addResult(3, verified);
        // A draft from addResult has no result date. Giving both passes the same one leaves the
        // verification columns as the only difference between them.
        run("UPDATE radiology.tbRISResult SET ResultDate = '2026-12-21 09:00:00'");
        auto w = open();
        w->StagePrintResult(StagingWriter::Preview);
        QFile::remove(m_pdf);
        w->PrintResult(QStringLiteral("P1"), QStringLiteral("H1"), QStringLiteral("RAD"));
        const QString page = pdfPage(m_pdf, 1);
        EXPECT_TRUE(page.contains(QStringLiteral("-END OF REPORT-")));
        // Comparing with the flag checks both ways at once: the words must be there when verified
        // and absent when not.
        EXPECT_EQ(page.contains(QStringLiteral("SIGNED OUT")), verified) << page.toStdString();
        EXPECT_EQ(page.contains(QStringLiteral("CRUZ, JOSE LIM")), verified);
        EXPECT_EQ(page.contains(QStringLiteral("*Unofficial Result")), !verified);

        // The preview's blocks alike.
        session().RisResultPrintMode = 3;
        // In mode 3 the button fills the page blocks and shows the shared preview; block 3 carries
        // the sign-out line, 4 the signature and 7 the draft mark.
        w->cmdPrint1_Click();
        EXPECT_EQ(w->PageBlocks->block(3)->toPlainText().contains(QStringLiteral("SIGNED OUT")),
                  verified);
        EXPECT_EQ(w->PageBlocks->block(4)->toPlainText().contains(QStringLiteral("CRUZ")),
                  verified);
        EXPECT_EQ(w->PageBlocks->block(7)->toPlainText().contains(QStringLiteral("Draft Report")),
                  !verified);
        // Dropped here so that the next pass opens a preview of its own.
        frmPreview::dropInstance();
    }
}

// Verify & Print gives the page the preview gives: the letterhead with its title and telephone,
// the birth date; through the report file, the birth date and civil status too.
TEST_P(ResultPagesTest, VerifyAndPrintCarriesWhatThePreviewPageCarries)
{
    addResult(3, true);
    // The code S is expected on the page as the word SINGLE, in the last check of this test.
    run("UPDATE patient_data.tbMaster SET CivilStatus = 'S'");
    session().RisResultPrintMode = 3;
    auto w = open();
    w->PrintVerifiedResult();
    // Asking exists() first means that instance() is not called when there is no preview.
    ASSERT_TRUE(frmPreview::exists() && frmPreview::instance().isVisible());
    const QString letterhead = w->PageBlocks->block(2)->toPlainText();
    EXPECT_TRUE(letterhead.contains(QStringLiteral("DIAGNOSTIC X-RAY SECTION")));
    EXPECT_TRUE(letterhead.contains(QStringLiteral("Tel")));
    EXPECT_FALSE(w->PageBlocks->block(11)->isEmpty()) << "the logo";
    EXPECT_TRUE(w->PageBlocks->block(9)->toPlainText().contains(QStringLiteral("02/03/1980")));
    EXPECT_TRUE(w->PageBlocks->block(3)->toPlainText().contains(QStringLiteral("SIGNED OUT")));
    frmPreview::dropInstance();

    // Mode 1 goes through the report file, and the setting saved next sends the report straight to
    // the printer, so the PDF can be read as soon as the call returns.
    session().RisResultPrintMode = 1;
    SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("RESULTENTRY"),
                QStringLiteral("DIRECTRESULTPRINTING"), QStringLiteral("1"));
    QFile::remove(m_pdf);
    w->PrintVerifiedResult();
    const QString page = pdfPage(m_pdf, 1);
    EXPECT_TRUE(page.contains(QStringLiteral("Birth Date: 02/03/1980"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Civil Status: SINGLE"))) << page.toStdString();
}

TEST_P(ResultPagesTest, NoStagedRowOrATinyTextAreaStopsWithAMessage)
{
    addResult(20, true);
    auto w = open();
    // Messages add up in the script, so it is emptied before each step that counts them.
    MsgBoxScript::clear();
    // Nothing was staged for this window, so one message is expected and no file.
    w->PrintResult(QStringLiteral("P1"), QStringLiteral("H1"), QStringLiteral("RAD"));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.contains(QStringLiteral("not ready for printing")));
    EXPECT_FALSE(QFile::exists(m_pdf));

    // A layout whose text area holds no line: a message at once, no endless pages.
    run("INSERT INTO radiology.tbRISPrintAlignment (Kind, RevenueID, BodyBottomMargin) VALUES "
        "('1', 'XR', 14000), ('0', 'XR', 14000)");
    // With the page and offsets of the geometry test, a bottom margin of 14000 puts the lower edge
    // of the text at 16838 - 1400 - 100 - 14000 = 1338 and the upper at 1300. That leaves 38
    // twips, while a 10 point line needs at least 200.
    w->StagePrintResult(StagingWriter::Preview);
    // Printing reports the small area by an exception, while the preview call further on reports
    // it by a message box.
    EXPECT_THROW(w->PrintResult(QStringLiteral("P1"), QStringLiteral("H1"), QStringLiteral("RAD")),
                 std::runtime_error);
    MsgBoxScript::clear();
    PreviewResultPages(w->txtInterpretation->document(), {}, 1400, 1400, 1400, 1400,
                       QStringLiteral("XR"), QStringLiteral("P1"));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.contains(QStringLiteral("too small")));
    // One page object is there, but the window must stay closed.
    EXPECT_EQ(frmPreview::instance().picPreview.size(), 1u);
    EXPECT_FALSE(frmPreview::instance().isVisible());
    // A layout kind that is not known throws and does not fall back to the zero layout.
    EXPECT_THROW(
        readResultPageLayout(QStringLiteral("9"), QStringLiteral("XR"), QStringLiteral("P1")),
        std::runtime_error);
}

TEST_P(ResultPagesTest, ThePreviewShowsItsPagesAndPrintReleasesOnlyAVerifiedResult)
{
    addResult(80, false);
    session().RisResultPrintMode = 3;
    auto w = open();
    // Set after loading, because open() always gives the status "V".
    w->setPropRequestStatus(QStringLiteral("Y"));
    w->cmdPrint1_Click();
    frmPreview &p = frmPreview::instance();
    ASSERT_TRUE(p.isVisible());
    // Called directly, as a test run cannot count on the window system to activate the window.
    p.Form_Activate();
    EXPECT_EQ(p.tabPreview->count(), 3);
    EXPECT_EQ(p.picPreview.size(), 3u);
    EXPECT_EQ(p.tabPreview->tabText(2), QStringLiteral("Page 3"));
    EXPECT_EQ(p.Label2->text(), QStringLiteral("Page 1 of 3"));
    EXPECT_FALSE(p.cmdPrevious->isEnabled());
    EXPECT_TRUE(p.cmdNext->isEnabled());
    p.cmdEnd->click();
    EXPECT_EQ(p.Label2->text(), QStringLiteral("Page 3 of 3"));
    EXPECT_FALSE(p.cmdNext->isEnabled());
    // Eighteen entries fit 30% to 200% in steps of ten.
    EXPECT_EQ(p.cboPercent->count(), 18);
    EXPECT_TRUE(p.vscPreview->isVisibleTo(&p)) << "an A4 page at 100% is taller than the area";
    // Twelve steps of ten from 100% would lead to 220, and twenty down from 200% to 0, so both
    // loops run past the ends and show that the zoom stops at 200 and at 30.
    for (int i = 0; i < 12; ++i)
        p.ZoomIn();
    EXPECT_EQ(p.ZoomPercent, 200);
    EXPECT_EQ(p.cboPercent->currentText(), QStringLiteral("200%"));
    for (int i = 0; i < 20; ++i)
        p.ZoomOut();
    EXPECT_EQ(p.ZoomPercent, 30);
    EXPECT_EQ(p.txtReqNum->text(), QStringLiteral("P1"));
    EXPECT_EQ(p.txtRevID->text(), QStringLiteral("XR"));

    // A draft prints, and nothing is released or written as released.
    p.btnPreview[0]->click();
    // All three pages are printed although the result is a draft; what a draft must not do is set
    // the release mark or write to the log.
    EXPECT_EQ(pdfPages(m_pdf), 3);
    EXPECT_EQ(released(), QString());
    EXPECT_EQ(auditRows(), 0);
    EXPECT_FALSE(p.isVisible());

    // A verified one is released in its own section's table, though another section is
    // current.
    conn().execute(QStringLiteral("UPDATE radiology.tbRISResult SET VerifyByID = 'D1', "
                                  "VerifyDate = ResultDate, ResultDate = '2026-12-21 09:00:00'"));
    // The print closed the preview, so it is opened again. The test does not reload the result
    // window; only the stored row has changed, and now one release and one log row are expected.
    w->cmdPrint1_Click();
    frmPreview::instance().btnPreview[0]->click();
    EXPECT_EQ(released(), QStringLiteral("1"));
    EXPECT_EQ(auditRows(), 1);
}

TEST_P(ResultPagesTest, APrinterThatFailsLeavesThePreviewUsableAndNothingReleased)
{
    addResult(10, true);
    session().RisResultPrintMode = 3;
    auto w = open();
    // The preview is opened while the working printer is still set; only then is the factory
    // changed, so the failure falls on the print alone.
    w->cmdPrint1_Click();
    report::ReportEngine::setPrinterFactory([] {
        auto p = std::make_unique<QPrinter>();
        p->setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the printer cannot be started.
        p->setOutputFileName(QStringLiteral("/nonexistent/folder/p.pdf"));
        return p;
    });
    frmPreview &p = frmPreview::instance();
    MsgBoxScript::clear();
    p.btnPreview[0]->click();
    // The printer's own word, as every Print command gives it: no advice for another system.
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("The result could not be printed.\r\n\r\nThe printer "
                             "/nonexistent/folder/p.pdf could not be started."));
    // The style also carries other bits, so only those of the critical icon are compared.
    EXPECT_EQ(MsgBoxScript::shown()[0].style & vbCritical, vbCritical);
    EXPECT_EQ(released(), QString());
    EXPECT_EQ(auditRows(), 0);
    // The window stays open and is no longer busy, so the user can try the print again.
    EXPECT_TRUE(p.isVisible());
    EXPECT_FALSE(p.busy());
}

// On a workstation without a printer every preview's Print goes one way: it offers the print
// dialog, where the user prints to a PDF file, and tells of no printer trouble. The result's page
// preview and a report's preview alike; a dialog cancelled prints and releases nothing.
TEST_P(ResultPagesTest, WithoutAPrinterEveryPreviewsPrintOffersThePrintDialog)
{
    // The workstation's own printer, as Qt gives it where none is installed: a PDF to no file.
    report::ReportEngine::setPrinterFactory([] {
        // With a PDF format and no file name the printer has nowhere to write until the prompt
        // below gives it a file.
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        return p;
    });
    QStringList files;
    bool answer = false;
    // Each offer of the dialog adds a name, chosen0.pdf and then chosen1.pdf, so the length of the
    // list counts the offers. The return value is the user's answer, false for a cancelled dialog.
    // The locals are held by reference, so changing answer later changes the next reply.
    report::ReportEngine::setPrintPrompt([&](QPrinter &printer) {
        files << m_dir.filePath(QStringLiteral("chosen%1.pdf").arg(files.size()));
        printer.setOutputFileName(files.last());
        return answer;
    });
    addResult(3, true);
    auto w = open();

    // The page preview: cancelled, then printed to the file chosen.
    session().RisResultPrintMode = 3;
    w->cmdPrint1_Click();
    frmPreview &preview = frmPreview::instance();
    ASSERT_TRUE(preview.isVisible());
    MsgBoxScript::clear();
    preview.btnPreview[0]->click();
    EXPECT_EQ(files.size(), 1) << "the dialog was offered";
    EXPECT_TRUE(preview.isVisible()) << "a cancelled print keeps the preview";
    EXPECT_EQ(released(), QString());
    // The same open preview is used for the second try, now with the dialog accepted.
    answer = true;
    preview.btnPreview[0]->click();
    ASSERT_EQ(files.size(), 2);
    // The file read is the one the prompt chose, not the fixture's usual PDF.
    EXPECT_EQ(pdfPages(files.last()), 1);
    EXPECT_EQ(released(), QStringLiteral("1"));
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty())
        << MsgBoxScript::shown().value(0).text.toStdString();

    // A report's preview: its Print the same way.
    run("UPDATE radiology.tbRISResult SET isReleased = NULL");
    // The release mark has just been set back to null, so a "1" at the end can come only from the
    // report's own print.
    session().RisResultPrintMode = 1;
    bool previewed = false;
    // The handler must be in place before the button is clicked, because the report's preview is
    // modal and the click does not return until it is closed.
    test::answerNextModal([&previewed](QWidget *dialog) {
        auto *viewer = qobject_cast<frmReport *>(dialog);
        ASSERT_NE(viewer, nullptr);
        previewed = true;
        viewer->cmdPrint->click();
        // A viewer left open would hold the modal loop and with it the test, so it is closed
        // unless the print has already done so.
        if (viewer->isVisible())
            viewer->close();
    });
    w->cmdPrint1_Click();
    // Shows that the handler ran; otherwise the checks inside it would have been passed over in
    // silence.
    EXPECT_TRUE(previewed);
    ASSERT_EQ(files.size(), 3);
    EXPECT_GE(pdfPages(files.last()), 1);
    EXPECT_EQ(released(), QStringLiteral("1"));
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty())
        << MsgBoxScript::shown().value(0).text.toStdString();
}

TEST_P(ResultPagesTest, PreviewTakesTheRouteOfThePrintMode)
{
    addResult(10, true);
    auto w = open();
    // Mode 2: the server's templates, asked for the preview; mode 4: staged and built, nothing
    // shown.
    session().RisResultPrintMode = 2;
    // In mode 2 the preview is shown as well, with the letterhead in block 2 and the findings in
    // the body.
    w->cmdPrint1_Click();
    EXPECT_TRUE(frmPreview::instance().isVisible());
    EXPECT_TRUE(
        w->PageBlocks->block(2)->toPlainText().contains(QStringLiteral("MEDICAL IMAGING REPORT")));
    EXPECT_TRUE(w->PageBlocks->body()->toPlainText().contains(QStringLiteral("Finding line 001")));
    frmPreview::dropInstance();
    session().RisResultPrintMode = 4;
    // The block is emptied first, so the patient's name found there afterwards must come from the
    // build in mode 4.
    w->PageBlocks->clear(9);
    w->cmdPrint1_Click();
    EXPECT_FALSE(frmPreview::exists() && frmPreview::instance().isVisible());
    EXPECT_TRUE(w->PageBlocks->block(9)->toPlainText().contains(QStringLiteral("PEÑA")));
    // The staged row is looked up by the same three keys that PrintResult takes, and it must still
    // be there after the build.
    EXPECT_TRUE(
        db::stagedResult(conn(), QStringLiteral("P1"), QStringLiteral("H1"), QStringLiteral("RAD"))
            .has_value());
}

TEST_P(ResultPagesTest, DraftAndPrintRefusesBeforeSavingAndPreviewsAfter)
{
    addResult(10, false);
    session().RisResultPrintMode = 3;
    // Each row sets up one reason to refuse; the message is the one expected last, before the
    // command gives up. The order of the flags is exam date required, text cleared, text altered,
    // other doctor.
    struct Case {
        const char *name;
        const char *status;
        bool requireDate, clearText, alter, foreignDoctor;
        const char *message;
    } cases[] = {
        {"drafted elsewhere, No", "X", false, false, true, false, "Proceed on drafting?"},
        {"no exam date", "Y", true, false, true, false, "Please Enter Exam Date."},
        {"unaltered", "Y", false, false, false, false, "The result hasn't been altered."},
        {"empty", "Y", false, true, true, false, "No result has been inputed."},
        {"another doctor, No", "Y", false, false, true, true, "ID Mismatched. Try Again?"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so that text or doctor changed in one does not count as an
        // alteration in the next.
        auto w = open();
        w->setPropRequestStatus(QLatin1String(c.status));
        session().RisRequireExamDate = c.requireDate;
        // The earliest day of the picker stands for "no date", so this makes the required exam
        // date missing.
        if (c.requireDate)
            w->dtpExamDate->setDate(w->dtpExamDate->minimumDate());
        if (c.clearText)
            w->txtInterpretation->clear();
        else if (c.alter)
            w->txtInterpretation->setPlainText(QStringLiteral("A new finding."));
        // The reading doctor becomes an id that no doctor row of this test has, and the second one
        // is emptied, so neither field names the logged-in user's own doctor.
        if (c.foreignDoctor) {
            w->txtRadioID->setText(QStringLiteral("D9"));
            w->txtRadioID2->setText(QString());
        }
        MsgBoxScript::clear();
        // The answer No ends the cases that ask a question.
        MsgBoxScript::setNextAnswer(vbNo);
        w->cmdPrint_Click();
        ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
        // Only the last message is compared, since others may have come before it.
        EXPECT_TRUE(MsgBoxScript::shown().back().text.contains(QLatin1String(c.message)))
            << MsgBoxScript::shown().back().text.toStdString();
        // The stored plain text is "text", so any match would mean that the refused command had
        // saved the editor's content.
        EXPECT_EQ(conn()
                      .query(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISResult WHERE "
                                            "InterpretationText LIKE '%new finding%'"))
                      .field(0)
                      .toInt(),
                  0);
        EXPECT_FALSE(frmPreview::exists() && frmPreview::instance().isVisible());
    }
    // The successful run below must not depend on the setting the last row left behind.
    session().RisRequireExamDate = false;

    // Saved as a draft, then previewed, and the window closes.
    auto w = open();
    w->setPropRequestStatus(QStringLiteral("Y"));
    w->txtInterpretation->setPlainText(QStringLiteral("A new finding."));
    MsgBoxScript::clear();
    w->cmdPrint_Click();
    // The same count that had to be 0 in the refused cases is now 1, so the draft was written
    // before the preview came up.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISResult WHERE "
                                        "InterpretationText LIKE '%new finding%'"))
                  .field(0)
                  .toInt(),
              1);
    EXPECT_TRUE(frmPreview::instance().isVisible());
    // Saving the draft leaves the request status at "Y".
    EXPECT_EQ(w->ReqStatus, QStringLiteral("Y"));
}

// The tests above are parameterized and run only through this instantiation of the suite.
RIS_DB_TEST_SUITE(ResultPagesTest);

} // namespace
} // namespace ris::test
