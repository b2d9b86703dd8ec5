/*
 * Clicks the e-mail and print commands of the request list window against a demo database and
 * checks what reaches the mailing, the report and the user. The mailing is replaced by a callback
 * that records its arguments and returns a count the test chooses. Answers to input boxes and
 * modal dialogs are queued before the click that needs them, and messages are read back
 * afterwards. The print tests compare the request numbers behind the previewed report with the
 * rows the list finds under the same controls. A last test needs no window and checks that a
 * filter survives being turned into text and read back.
 */
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/datebox.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "database/worklist.h"
#include "platform/reportengine/reportengine.h"
#include "results/worklist/frmstatuspatientlist.h"
#include "tests/support/dbtest.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace ris::test {
namespace {

// One call of the window's emailResult callback. It is filled by position from the callback's
// arguments, so the field order has to match the lambda in window(); four strings in a row would
// swap without a compile error.
struct Mailed {
    QString gtype, hospNum, requestNum, idNum;
    bool charge = false;
};

// Tests get the window through window() and not through instance(), because the callback installed
// there captures this fixture and is valid only as long as the fixture lives.
class WorkListEmailTest : public DbTest {
protected:
    // Puts the session in section XR with type 2. The cases lean on both: an XR row belongs to the
    // current section, and "2" is the type they expect the mailing to receive.
    void arrange() override
    {
        db::loadDemoData(conn());
        setSettingsFolder(m_dir.path());
        setProgramFolder(ris::test::sourceDir());
        MsgBoxScript::start();
        Session &s = session();
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.RightPreviousFiles = true;
        s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
    }
    // RisESend is put back here because a failed ASSERT can leave the e-mail cases while it is
    // still on. The settings folder is reset last, so the base class still tears down with the
    // temporary one in place.
    void TearDown() override
    {
        MsgBoxScript::stop();
        session().RisESend = false;
        setProgramFolder(QString());
        DbTest::TearDown();
        setSettingsFolder(QString());
    }
    frmStatusPatientList &window()
    {
        frmStatusPatientList &w = frmStatusPatientList::instance();
        w.show();
        // The callback reads m_sentTo when it is called, so a test may change the count after it
        // has fetched the window.
        w.emailResult = [this](const QString &g, const QString &h, const QString &r,
                               const QString &i, bool c) {
            m_mailed.push_back({g, h, r, i, c});
            return m_sentTo;
        };
        return w;
    }
    // Starts at row 1 because row 0 holds the headings, so a grid with headings alone gives an
    // empty list. The numbers are sorted to let the comparison with the report ignore row order.
    static QStringList requestNumbers(const FlexGrid &g)
    {
        QStringList n;
        for (int r = 1; r < g.Rows(); ++r)
            n << g.TextMatrix(r, 16);
        std::sort(n.begin(), n.end());
        return n;
    }
    // Prints the list and gives the request numbers of the previewed report, and its title.
    std::pair<QStringList, QString> printed(frmStatusPatientList &w, const QString &title)
    {
        std::pair<QStringList, QString> out;
        InputBoxScript::setNextAnswer(title);
        // The handler runs inside mnuPrintGrid_Click() below and fills out by reference, so both
        // it and the title must be queued before the click. Without a current report, out stays
        // empty.
        answerNextModal([&out](QWidget *dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Patients Monitoring Print List"));
            report::Report *r = session().CurrentReport.get();
            if (r) {
                // The report's own data: its procedure with the filter it was handed.
                const QString filter =
                    r->parameterField(QStringLiteral("Filter")).value().toString();
                const db::RecordSet rows = session().connection().call(
                    QStringLiteral("RADIOLOGY..spRadio_PrintMonitoringList"), {filter});
                // The numbers are read from a second call of the procedure, not from the report
                // itself; equal counts tie the two together.
                EXPECT_EQ(r->recordCount(), rows.recordCount());
                const int col = int(rows.fieldNames().indexOf(QStringLiteral("RequestNum")));
                for (int i = 0; i < rows.recordCount(); ++i)
                    out.first << rows.fieldAt(i, col).text();
                out.second = r->parameterField(QStringLiteral("ReportTitle")).value().toString();
            }
            // The click does not return while the modal preview is open, so the handler has to
            // close it.
            dialog->close();
        });
        w.mnuPrintGrid_Click();
        std::sort(out.first.begin(), out.first.end());
        return out;
    }

    QTemporaryDir m_dir;
    std::vector<Mailed> m_mailed;
    int m_sentTo = 2; // the addresses the stand-in mailing reaches
};

// Each case fills row 1, selects a row and clicks once. A row with status V and charge "0" is
// mailed only while RisESend is on, after a warning and with the charge flag false; with RisESend
// off the same row gives neither message nor mail. With charge "1" it is mailed whatever RisESend
// says in these cases, and "Result already been sent" is a notice that does not stop the mail.
TEST_P(WorkListEmailTest, EmailRefusesWarnsAndSendsByTheRow)
{
    // Grid cells: 1 status, 4 admission, 5 hospital number, 16 request, 17 section, 27
    // released, 29 e-mail charge.
    const struct {
        const char *name;
        const char *status, *released, *charge, *section;
        bool eSend;
        int row;
        const char *shown; // "|"-joined messages
        bool mailed;
        bool chargeFlag;
    } cases[] = {
        {"pending", "X", "0", "", "XR", true, 1,
         "Unable to send. Request is not yet been verified.", false, false},
        {"draft", "Y", "0", "1", "XR", true, 1, "Unable to send. Request is not yet been verified.",
         false, false},
        {"heading row", "V", "0", "1", "XR", true, 0,
         "Unable to send. Request is not yet been verified.", false, false},
        {"verified, no charge, e-send on", "V", "0", "0", "XR", true, 1,
         "This request has no E-mail charge.", true, false},
        {"verified, no charge, e-send off", "V", "0", "0", "XR", false, 1, "", false, false},
        {"verified with the charge", "V", "0", "1", "XR", false, 1, "", true, true},
        {"released with the charge", "Re", "1", "1", "XR", false, 1, "Result already been sent",
         true, true},
        {"mailed without the charge, now with it", "V", "2", "1", "XR", false, 1,
         "Result already been sent", true, true},
    };
    frmStatusPatientList &w = window();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        session().RisESend = c.eSend;
        w.grdRequest->setRows(2);
        const std::pair<int, const char *> cells[] = {
            {1, c.status},   {4, " 100104B"},  {5, "100104"}, {16, "280104"},
            {17, c.section}, {27, c.released}, {29, c.charge}};
        for (const auto &[col, text] : cells)
            w.grdRequest->setTextMatrix(1, col, QString::fromLatin1(text));
        // In the heading case row 1 holds a verified row with a charge, which would be mailed if
        // selected. The refusal therefore comes from row 0 being current.
        w.grdRequest->setRow(c.row);
        // Messages and recorded mails pile up across clicks, so both are emptied to let each case
        // count its own.
        MsgBoxScript::clear();
        m_mailed.clear();
        w.cmdESend_Click();
        QStringList shown;
        for (const MsgBoxScript::Shown &m : MsgBoxScript::shown()) {
            shown << m.text;
            EXPECT_EQ(m.title, QStringLiteral("Diagnostic Imaging System"));
        }
        EXPECT_EQ(shown.join(QLatin1Char('|')), QString::fromLatin1(c.shown));
        // Has to stop the test on failure, since the checks below read m_mailed[0].
        ASSERT_EQ(m_mailed.size(), c.mailed ? 1u : 0u);
        if (c.mailed) {
            EXPECT_EQ(m_mailed[0].gtype, QStringLiteral("2"));
            EXPECT_EQ(m_mailed[0].hospNum, QStringLiteral("100104"));
            EXPECT_EQ(m_mailed[0].requestNum, QStringLiteral("280104"));
            // The leading blank of the admission cell is expected to arrive untrimmed.
            EXPECT_EQ(m_mailed[0].idNum, QStringLiteral(" 100104B"));
            EXPECT_EQ(m_mailed[0].charge, c.chargeFlag);
        }
    }
}

// A result that went out is confirmed on the status line, with the number of addresses; one
// that did not go says nothing there (the mailing told its own failure).
TEST_P(WorkListEmailTest, ASentResultIsConfirmedOnTheStatusLine)
{
    frmStatusPatientList &w = window();
    const struct {
        int sentTo;
        const char *notice;
    } cases[] = {{2, "The result of request 280104 was sent to 2 addresses."},
                 {1, "The result of request 280104 was sent to 1 address."},
                 {0, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sentTo);
        // The label keeps its text between cases; left alone, the notice of the case before would
        // still be there when the last case expects none.
        w.lblResultNotice->clear();
        w.grdRequest->setRows(2);
        const std::pair<int, const char *> cells[] = {
            {1, "V"},   {4, " 100104B"}, {5, "100104"}, {16, "280104"},
            {17, "XR"}, {27, "0"},       {29, "1"}};
        for (const auto &[col, text] : cells)
            w.grdRequest->setTextMatrix(1, col, QString::fromLatin1(text));
        w.grdRequest->setRow(1);
        m_sentTo = c.sentTo;
        w.cmdESend_Click();
        // Each string starts with the empty string, so a prefix check would pass on whatever the
        // label shows. The case without a notice needs the exact comparison.
        if (*c.notice)
            EXPECT_TRUE(w.lblResultNotice->text().startsWith(QLatin1String(c.notice)))
                << w.lblResultNotice->text().toStdString();
        else
            EXPECT_EQ(w.lblResultNotice->text(), QString());
    }
}

// The row belongs to CT while arrange() set XR, so the click has to change section first. The type
// that reaches the mailing is 1 and not the 2 of arrange(), which holds only if the switch comes
// before the mail.
TEST_P(WorkListEmailTest, EmailOnAnotherSectionsRowSwitchesWithItsSetup)
{
    // Only CT gets '1', and the session flag starts as false, so SetupLoginID can turn true only
    // from CT's own setup row.
    conn().execute(QStringLiteral("UPDATE radiology.tbRadioSetup SET LoginID = CASE WHEN "
                                  "RevenueID = 'CT' THEN '1' ELSE '0' END"));
    session().SetupLoginID = false;
    // A user of the demo department, whose sections the switch chooses from.
    addUser(QStringLiteral("MAILER"), QStringLiteral("pw"), false, QString(), QStringLiteral("20"));
    ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("MAILER")));
    frmStatusPatientList &w = window();
    w.grdRequest->setRows(2);
    const std::pair<int, const char *> cells[] = {
        {1, "V"}, {4, " 260002"}, {5, "100005"}, {16, "1009"}, {17, "CT"}, {27, "0"}, {29, "1"}};
    for (const auto &[col, text] : cells)
        w.grdRequest->setTextMatrix(1, col, QString::fromLatin1(text));
    w.grdRequest->setRow(1);
    w.cmdESend_Click();
    EXPECT_EQ(session().CurrentRevenueID, QStringLiteral("CT"));
    EXPECT_TRUE(session().SetupLoginID) << "the CT section's own setup";
    ASSERT_EQ(m_mailed.size(), 1u);
    EXPECT_EQ(m_mailed[0].gtype, QStringLiteral("1"));
}

TEST_P(WorkListEmailTest, ThePrintoutListsTheRowsOfTheList)
{
    frmStatusPatientList &w = window();
    // The setters work on one window and build on each other, so their order matters. The name
    // filter, for instance, keeps the ticked chkAllDates of the case before it, and the date
    // filter has to clear the name again.
    const struct {
        const char *name;
        std::function<void(frmStatusPatientList &)> set;
    } filters[] = {
        {"every date and status",
         [](frmStatusPatientList &f) {
             f.chkAllDates->setChecked(true);
             f.chkAllExams->setChecked(true);
         }},
        {"verified only",
         [](frmStatusPatientList &f) {
             f.chkAllDates->setChecked(true);
             f.chkAllExams->setChecked(false);
             for (QCheckBox *b :
                  {f.optPending, f.optDrafts, f.optCancelled, f.optReleased, f.optOngoingExam})
                 b->setChecked(false);
             f.optVerified->setChecked(true);
         }},
        {"a patient's name, pending and drafts",
         [](frmStatusPatientList &f) {
             f.txtSearch->setText(QStringLiteral("MENDOZA, PED"));
             f.optDrafts->setChecked(true);
             f.optVerified->setChecked(false);
             f.optPending->setChecked(true);
         }},
        {"the last four days",
         [](frmStatusPatientList &f) {
             f.txtSearch->clear();
             f.chkAllExams->setChecked(true);
             f.chkAllDates->setChecked(false);
             // On the 10th of a month this sets the 6th as start and the 10th as end.
             f.dtSearchStartDate->setDate(QDate::currentDate().addDays(-4));
             f.dtSearchEndDate->setDate(QDate::currentDate());
         }},
        {"an apostrophe in the name cannot change the statement",
         [](frmStatusPatientList &f) {
             f.chkAllDates->setChecked(true);
             // Pasted into a statement, the first quotes would close the string and OR '1'='1'
             // would add a condition that holds for each row.
             f.txtSearch->setText(QStringLiteral("O'NEIL' OR '1'='1"));
         }},
    };
    int nonEmpty = 0;
    for (const auto &f : filters) {
        SCOPED_TRACE(f.name);
        f.set(w);
        // Printing comes before the explicit Search(), so the report has to take its filter from
        // the controls without relying on that search.
        const auto [report, title] = printed(w, QStringLiteral("Daily List"));
        w.Search();
        const QStringList list = requestNumbers(*w.grdRequest);
        EXPECT_EQ(report, list);
        EXPECT_EQ(title, QStringLiteral("Daily List"));
        nonEmpty += list.isEmpty() ? 0 : 1;
    }
    // Two empty lists compare equal and would prove nothing, so at least three of the five filters
    // must find rows.
    EXPECT_GE(nonEmpty, 3) << "the filters list rows of the demo";
}

// Printing with no status ticked ticks pending and ongoing itself, which is why the boxes are
// checked after the print. An empty title does not cancel the printout.
TEST_P(WorkListEmailTest, APrintoutWithNoStatusListsPendingAndOngoingUnderAnEmptyTitle)
{
    frmStatusPatientList &w = window();
    w.chkAllDates->setChecked(true);
    w.chkAllExams->setChecked(false);
    for (QCheckBox *b : {w.optPending, w.optDrafts, w.optVerified, w.optCancelled, w.optReleased,
                         w.optOngoingExam})
        b->setChecked(false);
    const auto [report, title] = printed(w, QString());
    EXPECT_TRUE(w.optPending->isChecked());
    EXPECT_TRUE(w.optOngoingExam->isChecked());
    // The comparison includes the order, X before Ex.
    EXPECT_EQ(w.printFilter().statuses, (QStringList{QStringLiteral("X"), QStringLiteral("Ex")}));
    EXPECT_TRUE(title.isEmpty());
    EXPECT_FALSE(report.isEmpty());
    ASSERT_FALSE(InputBoxScript::shown().isEmpty());
    EXPECT_EQ(InputBoxScript::shown().last().prompt, QStringLiteral("Report Title "));
    EXPECT_EQ(InputBoxScript::shown().last().defaultText, QStringLiteral("Report Title"));
}

RIS_DB_TEST_SUITE(WorkListEmailTest);

TEST(WorkListFilterText, CarriesEveryValueAsData)
{
    db::WorkListFilter f;
    // Holds an apostrophe, a double quote and a comma. A format that merely put quotes around its
    // values would read this one back as two.
    f.patientText = QStringLiteral("O'NEIL\", \"x");
    f.sections = {QStringLiteral("XR"), QStringLiteral("CT")};
    f.statuses = {QStringLiteral("V")};
    f.allStatuses = false;
    f.startDate = QDate(2026, 1, 2);
    f.endDate = QDate(2026, 1, 3);
    f.examByCode = true;
    const db::WorkListFilter back = db::workListFilterFromText(db::workListFilterText(f));
    EXPECT_EQ(back.patientText, f.patientText);
    EXPECT_EQ(back.sections, f.sections);
    EXPECT_EQ(back.statuses, f.statuses);
    EXPECT_FALSE(back.allStatuses);
    EXPECT_EQ(back.startDate, f.startDate);
    EXPECT_TRUE(back.examByCode);
    // Text that is no written filter reads back as a filter without sections, here a piece of an
    // SQL condition.
    EXPECT_TRUE(db::workListFilterFromText(QStringLiteral(" where 1=1 )x ")).sections.isEmpty());
}

} // namespace
} // namespace ris::test
