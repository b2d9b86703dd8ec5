/*
 * Runs the SOP list and details windows through whole modal sessions over seeded rows, then checks
 * dialog results, grid contents, message boxes and the text of the printed PDF. exec() blocks
 * until its window closes, so each test queues a handler with answerNextModal before opening a
 * window, and a handler that opens the details window first queues the answer for that one. The
 * fixture replaces the program folder and the report engine's printer factory, which are not its
 * own state, and resets both in TearDown.
 */
#include "dialogs/frmsop.h"

#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "platform/reportengine/reportengine.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace ris::test {
namespace {

class SopTest : public DbTest {
protected:
    void arrange() override
    {
        // Three SOPs belong to XR and one to CT. With XR current the list should hold the header
        // plus three rows; a fifth row would mean the section filter was lost.
        addSop("XR", "XR-01", "CHEST POSITIONING", "QP-001", "Stand the patient erect.");
        addSop("XR", "XR-02", "PORTABLE UNITS", "QP-002", "Wear a lead apron.");
        addSop("XR", "XR-03", "PREGNANCY SCREENING", "QP-003", "Ask before every exposure.");
        addSop("CT", "CT-01", "CONTRAST MEDIA", "QP-010", "Check the creatinine.");
        Session &s = session();
        s.BaseRevenueID = "XR";
        s.CurrentRevenueID = "XR";
        s.InstitutionName = "DEMO GENERAL HOSPITAL";
        s.InstitutionAddress = "1 Hospital Road, Demo City";
        // Reports are looked up under the program folder, so the source tree has to be in place
        // before a test prints. The missing-report test overrides this with the temporary folder.
        setProgramFolder(ris::test::sourceDir());
        // Each request for a printer is counted and answered with one that writes to pdf(), so a
        // test can check both how many print runs began and what came out. The lambda captures the
        // fixture, so it must not stay installed once the fixture is gone.
        report::ReportEngine::setPrinterFactory([this] {
            ++printers;
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf());
            return p;
        });
    }
    void TearDown() override
    {
        // Drop the factory first, because its lambda still points to this fixture.
        report::ReportEngine::setPrinterFactory({});
        setProgramFolder(QString());
        DbTest::TearDown();
    }
    void addSop(const QString &rev, const QString &code, const QString &title, const QString &qp,
                const QString &text)
    {
        conn().execute("INSERT INTO radiology.tbRadioSOP (RevenueID, SOPCode, SOPTitle, QPNumber, "
                       "SOPDescription, Department) VALUES (?, ?, ?, ?, ?, 'RADIOLOGY - X-RAY')",
                       {rev, code, title, qp, text});
    }
    // The file lives in the temporary directory, which is removed together with the fixture.
    QString pdf() const { return folder.path() + "/sop.pdf"; }
    // Answers the details window once it shows: checks its code, then presses `button`.
    static void answerDetails(const QString &code, const QString &button)
    {
        // Code and button name are captured by value, since the handler runs after this function
        // has returned. The button is found by its object name, so renaming it in the window
        // breaks the lookup.
        answerNextModal([code, button](QWidget *w) {
            auto *details = qobject_cast<frmSOPDetails *>(w);
            ASSERT_NE(details, nullptr);
            EXPECT_EQ(details->txtSOPCode->text(), code);
            details->findChild<QPushButton *>(button)->click();
        });
    }

    QTemporaryDir folder;
    int printers = 0;
};

TEST_P(SopTest, TheListShowsTheSectionsSopsWithTheLastOneCurrent)
{
    answerNextModal([](QWidget *w) {
        auto *list = qobject_cast<frmSOP *>(w);
        ASSERT_NE(list, nullptr);
        FlexGrid *grid = list->grid1;
        ASSERT_EQ(grid->Rows(), 4);
        EXPECT_EQ(grid->Cols(), 6);
        EXPECT_EQ(grid->TextMatrix(0, 1), "SOP Title ");
        // The current row is the last one: row 3 of the rows 0 to 3, where row 0 is the header.
        EXPECT_EQ(grid->Row(), 3);
        EXPECT_EQ(grid->TextMatrix(3, 1), "PREGNANCY SCREENING");
        EXPECT_EQ(grid->TextMatrix(3, 3), "QP-003");
        // Column 4 is present but has zero width, so the user does not see it.
        EXPECT_EQ(grid->ColWidth(4), 0);
        // The search ignores case: "port" matches only PORTABLE UNITS, which leaves the header and
        // one row.
        list->txtSearch->setText("port");
        EXPECT_EQ(grid->Rows(), 2);
        EXPECT_EQ(grid->TextMatrix(1, 2), "XR-02");
        list->txtSearch->setText("nothing like it");
        // The two rows are those left by the "port" search. An unmatched text neither empties the
        // grid to its header nor brings back all four rows.
        EXPECT_EQ(grid->Rows(), 2) << "no match keeps the list";
        list->cmdClose_Click();
    });
    EXPECT_EQ(frmSOP::instance().exec(), QDialog::Rejected);
}

TEST_P(SopTest, BackKeepsTheListForTheNextPickAndCloseEndsBoth)
{
    answerNextModal([](QWidget *w) {
        auto *list = qobject_cast<frmSOP *>(w);
        ASSERT_NE(list, nullptr);
        // This must be queued before cmdSelect_Click, which opens the details window and does not
        // return until it closes. No row was picked yet, so the last SOP, XR-03, is the one shown.
        answerDetails("XR-03", "cmdBack");
        list->cmdSelect_Click();
        EXPECT_TRUE(list->isVisible());
        // Moving to row 1 picks the first SOP, so the second details window has to load XR-01
        // instead of keeping the XR-03 texts.
        list->grid1->moveTo(1, 1);
        answerNextModal([](QWidget *d) {
            auto *details = qobject_cast<frmSOPDetails *>(d);
            ASSERT_NE(details, nullptr);
            EXPECT_EQ(details->txtSOPCode->text(), "XR-01");
            EXPECT_EQ(details->txtSOPNo->text(), "QP-001");
            EXPECT_EQ(details->txtTitle->text(), "CHEST POSITIONING");
            EXPECT_EQ(details->txtDescription->toPlainText(), "Stand the patient erect.");
            details->cmdClose_Click();
        });
        list->cmdSelect_Click();
    });
    // Closing from the details window ends the list with Accepted, whereas the list's own Close
    // button gives Rejected.
    EXPECT_EQ(frmSOP::instance().exec(), QDialog::Accepted);
    EXPECT_FALSE(frmSOP::instance().isVisible());
    EXPECT_EQ(printers, 0);
}

TEST_P(SopTest, PrintAndClosePrintsOneSopAndClosesBoth)
{
    answerNextModal([](QWidget *w) {
        auto *list = qobject_cast<frmSOP *>(w);
        ASSERT_NE(list, nullptr);
        list->grid1->moveTo(1, 1);
        answerDetails("XR-01", "cmdPrint");
        list->cmdSelect_Click();
    });
    EXPECT_EQ(frmSOP::instance().exec(), QDialog::Accepted);
    ASSERT_EQ(printers, 1);
    ASSERT_TRUE(session().ReportReady);
    // The report parameters are compared by position, so the order of these values is part of the
    // check. The size is asserted first to keep fields[i] in range.
    const QStringList values{"XR", "XR-01", "2", "DEMO GENERAL HOSPITAL",
                             "1 Hospital Road, Demo City"};
    const auto fields = session().CurrentReport->ParameterFields();
    ASSERT_EQ(fields.size(), values.size());
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(fields[i]->text(), values[i]) << i;

    QProcess text;
    // Needs the pdftotext program on the path. The final "-" sends the text to standard output,
    // where it is read back; if the program cannot start, waitForFinished returns false and the
    // test stops.
    text.start("pdftotext", {"-layout", pdf(), "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *expected :
         {"DEMO GENERAL HOSPITAL", "1 Hospital Road, Demo City", "STANDARD OPERATING PROCEDURE",
          "CHEST POSITIONING", "XR-01", "QP-001", "Stand the patient erect.", "RADIOLOGY - X-RAY"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(expected))) << expected;
    // XR-02 is in the same section, so its absence shows that the report is limited to the chosen
    // code.
    EXPECT_FALSE(printed.contains("PORTABLE UNITS"));
}

TEST_P(SopTest, AMissingReportIsToldAndBothWindowsClose)
{
    // The temporary folder holds no SOP.rpt, so printing stops before a printer is requested. The
    // user gets one message, and both windows still close with Accepted, as after a successful
    // print.
    setProgramFolder(folder.path());
    answerNextModal([](QWidget *w) {
        auto *list = qobject_cast<frmSOP *>(w);
        ASSERT_NE(list, nullptr);
        answerDetails("XR-03", "cmdPrint");
        list->cmdSelect_Click();
    });
    EXPECT_EQ(frmSOP::instance().exec(), QDialog::Accepted);
    EXPECT_EQ(printers, 0);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).text,
              "SOP.rpt not exists. Please contact IT Department.");
}

RIS_DB_TEST_SUITE(SopTest);

} // namespace
} // namespace ris::test
