/*
 * Exercises the user log window: searching by user, dates and scope, showing a row's details,
 * filtering keys in the search box, sorting and printing. The tests set the boxes and options,
 * press the buttons or keys, and read the grid, the message boxes or the values handed to the
 * report. What the window records about its own use is read back from the log-in row of the
 * session's user. One test calls the search procedure directly, and the last one prints and
 * previews the real report.
 */
#include "core/clock.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/dberror.h"
#include "platform/reportengine/reportengine.h"
#include "shell/frmuserlogs.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace ris {
namespace {

// Each log-in has its own sequence number, which lets the searches state their results as short
// lists. The numbers don't follow the dates: 305 is from 5 March and 102 from the 6th, so a result
// sorted by number instead of by time is noticed.
class FrmUserLogsTest : public test::DbTest {
protected:
    void arrange() override
    {
        addUser(QStringLiteral("CLERK"), QStringLiteral("pw"));
        addUser(QStringLiteral("RADIO"), QStringLiteral("pw"), false, QString(),
                QStringLiteral("30"));
        // The apostrophe is there to show that a name containing one is searched as it stands.
        addUser(QStringLiteral("O'NEIL"), QStringLiteral("pw"));
        addUser(QStringLiteral("ADMIN"), QStringLiteral("pw"), true, QString(),
                QStringLiteral("99"));
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
        test::addSection(conn(), QStringLiteral("CT"), QStringLiteral("CTSCAN"), 1,
                         QStringLiteral("30"));
        test::addLogIn(conn(), 101, "CLERK",
                       {{"LogInDate", "2024-03-04 08:00:00"},
                        {"LogOutDate", "2024-03-04 17:00:00"},
                        {"Remarks", "Open A; "},
                        {"Workstation", "WS1"}});
        test::addLogIn(conn(), 102, "CLERK",
                       {{"LogInDate", "2024-03-06 08:00:00"},
                        {"LogOutDate", "2024-03-06 12:00:00"},
                        {"Remarks", "Open B; "},
                        {"Workstation", "WS1"}});
        test::addLogIn(conn(), 203, "RADIO",
                       {{"LogInDate", "2024-03-05 09:00:00"},
                        {"LogOutDate", "2024-03-05 11:00:00"},
                        {"Remarks", "Open C; "},
                        {"Workstation", "WS2"}});
        // No log-out date: this session is still open, and the searches must find it like the
        // closed ones.
        test::addLogIn(conn(), 104, "CLERK",
                       {{"LogInDate", "2024-03-08 08:00:00"},
                        {"Remarks", "Open D; "},
                        {"Workstation", "WS1"}});
        test::addLogIn(conn(), 305, "O'NEIL",
                       {{"LogInDate", "2024-03-05 10:00:00"},
                        {"LogOutDate", "2024-03-05 10:30:00"},
                        {"Remarks", "Open E; "},
                        {"Workstation", "WS1"}});
        // The session's own log-in. Its January date keeps it out of the March searches, and its
        // empty Remarks leave room for just what the window writes.
        test::addLogIn(
            conn(), 900, "ADMIN",
            {{"LogInDate", "2024-01-01 08:00:00"}, {"Remarks", ""}, {"Workstation", "WS9"}});
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("ADMIN");
        s.LogSequence = 900;
        s.CurrentRevenueID = QStringLiteral("XR");
        s.InstitutionName = QStringLiteral("DEMO HOSPITAL");
        s.InstitutionAddress = QStringLiteral("Main St");
        // The sort state is kept in the session, so it is set here to give the first heading click
        // a known start.
        s.GridSortColumn = 0;
        s.GridSortDirection = 0;
        // Form_Activate fills both date boxes with the current day, so the clock is held at 5
        // March 2024, a day with log-ins of two users.
        Clock::setNow([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 0)); });
    }
    void TearDown() override
    {
        // The replaced clock would otherwise stay in force for the tests that follow.
        Clock::reset();
        DbTest::TearDown();
    }
    // Reads back row 900, the one LogSequence points to, where the phrases of the window's actions
    // collect.
    QString ownRemarks()
    {
        return conn()
            .query(QStringLiteral(
                "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 900"))
            .text(QStringLiteral("Remarks"));
    }
    static void setRange(frmUserLogs &w, const QString &from, const QString &to)
    {
        w.txtStartDate->setText(from);
        w.txtEndDate->setText(to);
    }
    // Row 0 holds the headings, so reading starts at 1. A grid with no results has one row and
    // gives an empty list.
    static QStringList column(const frmUserLogs &w, int col)
    {
        QStringList texts;
        for (int r = 1; r < w.gridLog->Rows(); ++r)
            texts << w.gridLog->TextMatrix(r, col);
        return texts;
    }
};

TEST_P(FrmUserLogsTest, SearchesByUserDateRangeAndScope)
{
    enum Scope { Section, All, Communication };
    struct Case {
        Scope scope;
        const char *revenue, *user, *from, *to;
        QStringList sequences;
    };
    // Case doesn't matter, part of a name is enough ("C" finds CLERK), and "%" is an ordinary
    // character that matches nobody. Both dates are included, the last as a whole day: a range
    // ending 03/06/2024 finds log 102, which began at 08:00 that day. An empty user means all
    // users in the scope.
    const Case cases[] = {
        {All, "", "CLERK", "03/01/2024", "03/06/2024", {"101", "102"}},
        {All, "", "clerk", "03/05/2024", "03/08/2024", {"102", "104"}},
        {All, "", "C", "03/01/2024", "03/31/2024", {"101", "102", "104"}},
        {All, "", "", "03/05/2024", "03/05/2024", {"203", "305"}},
        {All, "", "O'NEIL", "03/01/2024", "03/31/2024", {"305"}},
        {All, "", "%", "03/01/2024", "03/31/2024", {}},
        {Section, "XR", "", "03/01/2024", "03/31/2024", {"101", "305", "102", "104"}},
        {Section, "CT", "", "03/01/2024", "03/31/2024", {"203"}},
        {Communication, "", "", "03/01/2024", "03/31/2024", {}},
    };
    frmUserLogs w;
    w.Form_Activate();
    EXPECT_EQ(w.txtStartDate->text(), "03/05/2024");
    EXPECT_EQ(w.txtEndDate->text(), "03/05/2024");
    for (const Case &c : cases) {
        // Section has no option set here: it is what remains when the other two are off, and then
        // the session's revenue code decides whose logs are listed.
        w.optAllDept->setValue(c.scope == All);
        w.optCommu->setValue(c.scope == Communication);
        if (c.scope == Section)
            session().CurrentRevenueID = QString::fromLatin1(c.revenue);
        w.txtSearch->setText(QString::fromLatin1(c.user));
        setRange(w, QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        w.cmdSearch->click();
        EXPECT_EQ(column(w, 1), c.sequences) << c.user << " " << c.revenue << " " << c.scope;
    }
    // The widths of the columns the viewer shows and hides.
    w.optAllDept->setValue(true);
    w.txtSearch->setText(QStringLiteral("CLERK"));
    w.cmdSearch->click();
    // The last case left the range at the whole of March, so CLERK's three logs and the heading
    // make four rows.
    ASSERT_EQ(w.gridLog->Rows(), 4);
    EXPECT_EQ(w.gridLog->ColWidth(0), 0);
    EXPECT_EQ(w.gridLog->ColWidth(1), 1500);
    EXPECT_EQ(w.gridLog->ColWidth(2), 4000);
    EXPECT_EQ(w.gridLog->ColWidth(3), 4500);
    EXPECT_EQ(w.gridLog->ColWidth(4), 0);
    EXPECT_EQ(w.gridLog->ColWidth(5), 0);
    EXPECT_EQ(w.gridLog->TextMatrix(1, 7), "WS1");
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(FrmUserLogsTest, DetailsShowTheRowCurrentWhenTheKeyWentDown)
{
    frmUserLogs w;
    w.optAllDept->setValue(true);
    w.txtSearch->setText(QStringLiteral("CLERK"));
    setRange(w, QStringLiteral("03/01/2024"), QStringLiteral("03/31/2024"));
    w.cmdSearch->click();
    w.gridLog->setRow(1);
    w.gridLog->setFocus();
    // Row 1 is log 101 and row 2 is log 102. The details are taken before the grid acts on the
    // key, so the cursor ends on 102 while the boxes show the times of 101, from 4 March.
    QTest::keyClick(w.gridLog, Qt::Key_Down);
    EXPECT_EQ(w.gridLog->Row(), 2);
    EXPECT_EQ(w.txtUserID->text(), "CLERK");
    EXPECT_EQ(w.txtName->text(), "LASTCLERK, FIRSTCLERK");
    EXPECT_EQ(w.txtLogin->text(), "03/04/2024 08:00:00 AM");
    EXPECT_EQ(w.txtLogout->text(), "03/04/2024 05:00:00 PM");
    EXPECT_EQ(w.txtActivities->toPlainText(), "Open A; ");

    // The communication module keeps no log here: its details query finds nothing.
    w.optCommu->setValue(true);
    w.ShowLogDetails();
    for (QLineEdit *box : {w.txtUserID, w.txtName, w.txtLogin, w.txtLogout})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(w.txtActivities->toPlainText().isEmpty());

    // A search that finds nothing empties the grid and leaves the boxes alone.
    w.optAllDept->setValue(true);
    // Fills the boxes again after the empty communication query, so that the next search has
    // something to leave alone.
    w.ShowLogDetails();
    ASSERT_EQ(w.txtUserID->text(), "CLERK");
    w.txtSearch->setText(QStringLiteral("NOBODY"));
    w.cmdSearch->click();
    EXPECT_EQ(w.gridLog->Rows(), 1);
    EXPECT_EQ(w.txtUserID->text(), "CLERK");
    w.cmdClear->click();
    EXPECT_TRUE(w.txtUserID->text().isEmpty());
}

TEST_P(FrmUserLogsTest, SearchBoxFiltersKeysAndFindsItsRow)
{
    frmUserLogs w;
    w.optAllDept->setValue(true);
    setRange(w, QStringLiteral("03/01/2024"), QStringLiteral("03/31/2024"));
    // Each key searches with the text before it, then looks for its row in column 1.
    QTest::keyClick(w.txtSearch, '2');
    EXPECT_EQ(w.txtSearch->text(), "2");
    // The search ran with the box still empty, so all five March logs are listed below the
    // heading. Had it used "2", no user would have matched.
    ASSERT_EQ(w.gridLog->Rows(), 6);
    EXPECT_EQ(w.gridLog->TextMatrix(w.gridLog->Row(), 1), "203");
    // A selection that reaches the last column marks the whole row, not just the cell found.
    EXPECT_EQ(w.gridLog->ColSel(), w.gridLog->Cols() - 1);

    // Backspace on a text shorter than two characters goes to row 1.
    w.txtSearch->setText(QStringLiteral("C"));
    w.cmdSearch->click();
    // Moves away from row 1 first, since otherwise ending there would prove nothing.
    w.gridLog->moveTo(3, 2);
    QTest::keyClick(w.txtSearch, Qt::Key_Backspace);
    EXPECT_EQ(w.gridLog->Row(), 1);
    EXPECT_EQ(w.gridLog->ColSel(), w.gridLog->Cols() - 1);
    EXPECT_EQ(w.txtSearch->text(), "");

    // Refused: "*", and a comma or blank first; a small letter comes in as its capital.
    struct Key {
        char key;
        const char *after;
    };
    // The keys go one after another into the same box, so each expected text builds on the one
    // before. The second comma is refused and leaves "C,", while a blank is accepted once there is
    // text before it.
    for (const Key &k : {Key{'*', ""}, Key{',', ""}, Key{' ', ""}, Key{'c', "C"}, Key{',', "C,"},
                         Key{',', "C,"}, Key{' ', "C, "}}) {
        QTest::keyClick(w.txtSearch, k.key);
        EXPECT_EQ(w.txtSearch->text(), k.after) << k.key;
    }
}

TEST_P(FrmUserLogsTest, HeaderClickSortsWithItsMark)
{
    frmUserLogs w;
    // The window must be shown and laid out, because the clicks are aimed at the headings'
    // positions on screen.
    w.resize(1000, 600);
    w.show();
    QCoreApplication::processEvents();
    w.optAllDept->setValue(true);
    setRange(w, QStringLiteral("03/01/2024"), QStringLiteral("03/31/2024"));
    w.txtSearch->clear();
    w.cmdSearch->click();
    QHeaderView *h = w.gridLog->horizontalHeader();
    auto clickHeading = [&](int col) {
        // The header's sections begin at grid column 1, so grid column 2 is section 1.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(col - 1) + 3, h->height() / 2));
    };
    // The first click sorts upwards and puts "> " before the heading, with CLERK on top. The
    // second reverses the order and the mark, which brings RADIO up.
    clickHeading(2);
    EXPECT_TRUE(w.gridLog->TextMatrix(0, 2).startsWith(QStringLiteral("> ")));
    EXPECT_EQ(w.gridLog->TextMatrix(0, 2), "> User ID");
    EXPECT_EQ(w.gridLog->TextMatrix(1, 2), "CLERK");
    clickHeading(2);
    EXPECT_TRUE(w.gridLog->TextMatrix(0, 2).startsWith(QStringLiteral("< ")));
    EXPECT_EQ(w.gridLog->TextMatrix(1, 2), "RADIO");
}

TEST_P(FrmUserLogsTest, ABadDateIsNamedAndNothingIsSearched)
{
    frmUserLogs w;
    w.optAllDept->setValue(true);
    setRange(w, QStringLiteral("03/01/2024"), QStringLiteral("03/31/2024"));
    w.txtSearch->setText(QStringLiteral("CLERK"));
    w.cmdSearch->click();
    ASSERT_EQ(w.gridLog->Rows(), 4);
    // Well formed, but no year has a 30 February, so it takes a calendar check to refuse it.
    w.txtEndDate->setText(QStringLiteral("02/30/2024"));
    // The user changes as well: if the search ran in spite of the date, CLERK's rows would
    // disappear.
    w.txtSearch->setText(QStringLiteral("RADIO"));
    w.cmdSearch->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown().last().text.contains(QStringLiteral("valid date")));
    EXPECT_EQ(column(w, 2), QStringList({"CLERK", "CLERK", "CLERK"})) << "the old rows stay";
    // Keys typed meanwhile skip the search without a message each.
    w.txtStartDate->clear();
    // The start date is now empty, so this search can't run either. The box counted here is still
    // the one from the button.
    QTest::keyClick(w.txtSearch, 'X');
    EXPECT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(w.gridLog->Rows(), 4);
}

TEST_P(FrmUserLogsTest, PrintingChecksLogsAndHandsTheReportItsValues)
{
    QString log;
    // Declared outside the window's block, because the report callback writes to it and the
    // results are read after the window has closed.
    std::vector<QStringList> printed;
    {
        frmUserLogs w;
        // Stands in for the report and keeps its values, so this test needs no printer or preview.
        w.printReport = [&printed](const QStringList &values, const QString &caption) {
            EXPECT_EQ(caption, "User Logs");
            printed.push_back(values);
        };
        w.Form_Activate();
        EXPECT_FALSE(w.frPrint->isVisibleTo(&w));
        w.cmdPrint->click();
        EXPECT_TRUE(w.frPrint->isVisibleTo(&w));
        // No kind of print is chosen beforehand; the user has to pick one.
        for (OptionButton *o : {w.optSelect, w.optAll, w.optUser})
            EXPECT_FALSE(o->value()) << o->objectName().toStdString();

        // The selected log only writes its phrase; the options stay.
        w.optSelect->setValue(true);
        w.cmdPrint1->click();
        EXPECT_TRUE(w.frPrint->isVisibleTo(&w));
        EXPECT_TRUE(printed.empty());

        // Dated logs need a user.
        w.optUser->setValue(true);
        w.cmdPrint1->click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown().last().text,
                  "Cannot Print Your Request because the User ID is blank.");
        EXPECT_EQ(MsgBoxScript::shown().last().title, "Message");
        EXPECT_EQ(MsgBoxScript::shown().last().style, vbOKOnly);
        EXPECT_FALSE(w.frPrint->isVisibleTo(&w));
        EXPECT_TRUE(printed.empty());

        w.txtSearch->setText(QStringLiteral("CLERK"));
        // The refusal closed the print frame, so it is opened again. optUser is still chosen from
        // that attempt, which is why cmdPrint1 can follow at once.
        w.cmdPrint->click();
        w.cmdPrint1->click();
        w.optCommu->setValue(true);
        w.cmdPrint->click();
        w.optAll->setValue(true);
        w.cmdPrint1->click();
        EXPECT_FALSE(w.frPrint->isVisibleTo(&w));
        w.cmdClose->click();
    }
    ASSERT_EQ(printed.size(), 2u);
    // The first value tells the kinds apart: 1 for dated logs, with both dates, and 3 for all
    // logs, with the dates blank. The dates come from the fixed clock through Form_Activate, and
    // the last two values are the session's institution name and address. The fifth is filled only
    // when the communication option is on.
    EXPECT_EQ(printed[0], QStringList({"1", "CLERK", "03/05/2024", "03/05/2024", "", "",
                                       "DEMO HOSPITAL", "Main St"}));
    EXPECT_EQ(printed[1],
              QStringList({"3", "CLERK", "", "", "COMMU", "", "DEMO HOSPITAL", "Main St"}));
    // The four "Print User Logs;" are three presses of cmdPrint and the phrase of the selected
    // log. The request refused for its blank user leaves no phrase. The blanks between phrases are
    // part of the comparison.
    EXPECT_EQ(ownRemarks(), "Open User Logs; Print User Logs; Print User Logs; Print User Logs;"
                            "Click print User Logs; Print User Logs;Click print ALL User Logs; "
                            "Cancel;");
}

TEST_P(FrmUserLogsTest, TheProcedureTakesSixValues)
{
    db::Connection &c = conn();
    const QString name = QStringLiteral("Radiology..sp_Radiology_Search_User");
    // Five values are one short, and the call must fail instead of filling the gap.
    EXPECT_THROW(c.call(name, {"1", "CLERK", "03/01/2024", "03/31/2024", ""}), db::DbError);
    const db::RecordSet found = c.call(name, {"2", "clerk", "03/01/2024", "03/31/2024", "102", ""});
    ASSERT_EQ(found.recordCount(), 1);
    EXPECT_EQ(found.text(QStringLiteral("Activities")), "Open B; ");
    // User and sequence must both match: 102 belongs to CLERK, so asking for it as RADIO finds
    // nothing.
    EXPECT_TRUE(c.call(name, {"2", "RADIO", "03/01/2024", "03/31/2024", "102", ""}).eof());
    const db::RecordSet commu =
        c.call(name, {"1", "", "03/01/2024", "03/31/2024", "", "COMMU_MOD"});
    EXPECT_TRUE(commu.eof());
    // An empty result still has the same columns, so code that reads them by name works for either
    // scope.
    EXPECT_EQ(commu.fieldNames(), found.fieldNames());
}

TEST_P(FrmUserLogsTest, ThePrintGivesAPrintedCopyAndAPreviewOfTheRealReport)
{
    setProgramFolder(ris::test::sourceDir());
    QTemporaryDir out;
    int printed = 0;
    // Writes to a PDF file, so the test runs on a machine without a printer, and counts how often
    // a printer is asked for. The lambda refers to locals of this test.
    report::ReportEngine::setPrinterFactory([&] {
        ++printed;
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(out.filePath(QStringLiteral("copy.pdf")));
        return p;
    });
    int previews = 0;
    {
        frmUserLogs w;
        w.Form_Activate();
        w.txtSearch->setText(QStringLiteral("CLERK"));
        // Registered before the print, because the preview is modal and cmdPrint1's click doesn't
        // return until it is closed.
        test::answerNextModal([&previews](QWidget *dialog) {
            EXPECT_EQ(dialog->objectName(), "frmReport");
            EXPECT_EQ(dialog->windowTitle(), "User Logs");
            ++previews;
            dialog->close();
        });
        w.cmdPrint->click();
        w.optAll->setValue(true);
        w.cmdPrint1->click();
    }
    // The factory must go before out and printed do, since it holds references to both.
    report::ReportEngine::setPrinterFactory({});
    setProgramFolder(QString());
    // One request gives one paper copy and one preview; a second of either would show in these
    // counts.
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("copy.pdf"))));
    EXPECT_FALSE(session().CurrentReport) << "released after the preview";
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

RIS_DB_TEST_SUITE(FrmUserLogsTest);

} // namespace
} // namespace ris
