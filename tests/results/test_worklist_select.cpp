/*
 * Selects rows of the request list and checks when a result window opens and what happens to the
 * ongoing mark, the employee ID kept with the request while a result is being entered. The fixture
 * stores one request, W1, and the tests change grid cells or the stored mark before they click.
 * They then look at the messages shown, the visible result windows and the mark read back from the
 * database. Opening a window sets the mark and closing it frees the mark if it is still the user's
 * own, so windows have to be closed while the database is still there.
 */
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/resultmarks.h"
#include "platform/components/components.h"
#include "results/worklist/frmresultentry.h"
#include "results/worklist/frmstatuspatientlist.h"
#include "tests/support/dbtest.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

// The list is expected to hold W1 as soon as instance() returns, with no search by the test. That
// is why the tests first assert two rows, the headings and W1.
class WorkListSelectTest : public DbTest {
protected:
    void arrange() override
    {
        setSettingsFolder(m_dir.path());
        MsgBoxScript::start();
        Session &s = session();
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.CurrentEmployeeID = QStringLiteral("EMP1");
        s.RisResultOngoing = true;
        const QString now =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        conn().execute(QStringLiteral("INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, "
                                      "Gtype, SectionName, RequestTableName) VALUES ('XR', "
                                      "'XRAY', 2, 'X-RAY', 'tbXRRequest')"));
        // The insert names no ongoing mark, so W1 starts unmarked, in state X. The item X001
        // matters to the test that gives this item a format of its own.
        conn().execute(QStringLiteral("INSERT INTO radiology.tbRISRequestLine (RequestNum, "
                                      "RevenueID, GType, LineKind, LineState, HospNum, IdNum, "
                                      "LastName, FirstName, ItemID, TransDate) VALUES ('W1', "
                                      "'XR', 2, 'E', 'X', 'H1', '1B', 'CRUZ', 'ANA', 'X001', ?)"),
                       {now});
    }
    // Result windows go first, because closing one updates the mark and needs the connection and
    // the session's employee ID that the later steps take away.
    void TearDown() override
    {
        closeResultWindows();
        session().RisResultOngoing = false;
        session().CurrentEmployeeID.clear();
        DbTest::TearDown();
        setSettingsFolder(QString());
    }
    static QList<frmResultEntry *> resultWindows()
    {
        QList<frmResultEntry *> list;
        // A closed window can still be among the top-level widgets until its deletion is
        // delivered, so hidden ones are skipped.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *r = qobject_cast<frmResultEntry *>(w); r && r->isVisible())
                list << r;
        return list;
    }
    static void closeResultWindows()
    {
        for (frmResultEntry *r : resultWindows())
            r->close();
        // No event loop runs between tests, so pending deletions are delivered by hand.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // COALESCE makes a NULL mark read as an empty string, so a request never marked and one whose
    // mark was cleared look the same to the tests.
    QString mark()
    {
        return conn()
            .query(QStringLiteral("SELECT COALESCE(isResultOngoing, '') AS m FROM "
                                  "radiology.tbRISRequestLine WHERE RequestNum = 'W1'"))
            .text(QStringLiteral("m"));
    }
    QTemporaryDir m_dir;
};

// Three selections that must end in one message each, with no window and no mark.
TEST_P(WorkListSelectTest, RefusalsWriteNothingAndOpenNothing)
{
    frmStatusPatientList &w = frmStatusPatientList::instance();
    ASSERT_EQ(w.grdRequest->Rows(), 2);
    struct Case {
        int row;
        const char *letter;
        const char *text;
    } cases[] = {
        {1, "R", "This Request is Cancelled."},
        {1, "Ex", "This Request is Ongoing."},
        {0, "", "No data selected."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        MsgBoxScript::clear();
        // Gives the heading row a real request number, so the refusal comes from the row itself
        // and not from an empty cell.
        if (c.row == 0)
            w.grdRequest->setTextMatrix(0, 16, QStringLiteral("W1"));
        w.grdRequest->setTextMatrix(c.row, 0, QString::fromLatin1(c.letter));
        // Column 1 reads ONGOING in each case while the letter in column 0 differs. "R" still
        // gives the cancelled message, so the choice follows column 0.
        w.grdRequest->setTextMatrix(c.row, 1, QStringLiteral("ONGOING"));
        w.grdRequest->setRow(c.row);
        w.grdRequest->setRowSel(c.row);
        w.cmdSelectPatient_Click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, QString::fromLatin1(c.text));
        EXPECT_EQ(MsgBoxScript::shown()[0].title, QStringLiteral("Diagnostic Imaging System"));
        EXPECT_EQ(mark(), QString()) << "no mark written";
        EXPECT_TRUE(resultWindows().isEmpty());
    }
}

// The mark already carries the session's own EMP1, so selecting W1 asks before it opens. No leaves
// everything closed; Yes opens the window and the mark stays EMP1.
TEST_P(WorkListSelectTest, OwnMarkAsksAndTheWindowTakesTheRowsLetter)
{
    frmStatusPatientList &w = frmStatusPatientList::instance();
    ASSERT_EQ(w.grdRequest->Rows(), 2);
    db::setOngoingMark(conn(), QStringLiteral("XR"), QStringLiteral("H1"), QStringLiteral("W1"),
                       QStringLiteral("EMP1"));
    // Overwrites the status cell only, so the ReqStatus check below can tell whether the window
    // was given this word or the row's letter X.
    w.grdRequest->setTextMatrix(1, 1, QStringLiteral("ONGOING"));
    w.grdRequest->setRow(1);
    w.grdRequest->setRowSel(1);

    MsgBoxScript::setNextAnswer(vbNo);
    w.cmdSelectPatient_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Warning!\r\n\r\nYou have a current entry ongoing.\r\nOverwrite?"));
    EXPECT_TRUE(resultWindows().isEmpty());

    MsgBoxScript::setNextAnswer(vbYes);
    w.cmdSelectPatient_Click();
    const QList<frmResultEntry *> opened = resultWindows();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0]->ReqRequestNum, QStringLiteral("W1"));
    EXPECT_EQ(opened[0]->ReqRevenueID, QStringLiteral("XR"));
    EXPECT_EQ(opened[0]->ReqGType, QStringLiteral("2"));
    EXPECT_EQ(opened[0]->ReqHospNum, QStringLiteral("H1"));
    EXPECT_EQ(opened[0]->ReqStatus.trimmed(), QStringLiteral("X")) << "the letter, not ONGOING";
    EXPECT_EQ(mark(), QStringLiteral("EMP1"));

    // Another user's mark stays when this user's window closes.
    db::setOngoingMark(conn(), QStringLiteral("XR"), QStringLiteral("H1"), QStringLiteral("W1"),
                       QStringLiteral("EMP2"));
    opened[0]->close();
    EXPECT_EQ(mark(), QStringLiteral("EMP2"));
}

// Follows the mark through one full round: empty before the click, EMP1 while the window is open,
// empty after it closes.
TEST_P(WorkListSelectTest, ClosingFreesTheUsersOwnMark)
{
    frmStatusPatientList &w = frmStatusPatientList::instance();
    ASSERT_EQ(w.grdRequest->Rows(), 2);
    w.grdRequest->setRow(1);
    w.grdRequest->setRowSel(1);
    w.cmdSelectPatient_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty()) << "no mark yet, so no question";
    ASSERT_EQ(resultWindows().size(), 1);
    EXPECT_EQ(mark(), QStringLiteral("EMP1"));
    resultWindows()[0]->close();
    EXPECT_EQ(mark(), QString()) << "the mark is gone";
}

// Closing a result window is what frees a mark, and here none opens. A mark left behind would stay
// on W1, so the selection has to end without one.
TEST_P(WorkListSelectTest, AFormattedExamOpensNoWindowAndLeavesNoMark)
{
    // Gives W1's item X001 the form type CTFORM, which is the code the message names.
    conn().execute(QStringLiteral("INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, "
                                  "FORMTYPE) VALUES ('XR', 'X001', 'CTFORM')"));
    session().ResultEntryComponent =
        components::createComponent<components::ResultEntryComponent>();
    frmStatusPatientList &w = frmStatusPatientList::instance();
    ASSERT_EQ(w.grdRequest->Rows(), 2);
    w.grdRequest->setRow(1);
    w.grdRequest->setRowSel(1);
    w.cmdSelectPatient_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.startsWith(
        QStringLiteral("Unknow Result Format. CODE: CTFORM\r\n")));
    EXPECT_TRUE(resultWindows().isEmpty());
    EXPECT_EQ(mark(), QString()) << "no window takes the mark over";
}

TEST_P(WorkListSelectTest, OpenForReleaseOnlyOpensVerifiedRowsAndHeadingsSort)
{
    frmStatusPatientList &w = frmStatusPatientList::instance();
    w.show();
    ASSERT_EQ(w.grdRequest->Rows(), 2);
    w.grdRequest->setRow(1);
    w.grdRequest->setRowSel(1);
    // W1 is still in state X, so it is refused as not verified.
    w.OpenResultForRelease();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, QStringLiteral("Result is not yet verified."));
    EXPECT_TRUE(resultWindows().isEmpty());

    // The shown date sorts by its sort key: the heading of that column carries the mark.
    w.grdRequest->setRows(3);
    // Column 28 holds the sort keys for the date shown in column 3. The keys first differ at their
    // sixth digit, 7 for W1 and 6 for W2, so an ascending sort moves W2 from row 2 to row 1.
    w.grdRequest->setTextMatrix(1, 28, QStringLiteral("261227083000"));
    w.grdRequest->setTextMatrix(2, 28, QStringLiteral("261226083000"));
    w.grdRequest->setTextMatrix(2, 16, QStringLiteral("W2"));
    // Read before the click, because sorting puts "> " in front of this heading.
    const QString heading = w.grdRequest->TextMatrix(0, 28);
    QHeaderView *h = w.grdRequest->horizontalHeader();
    // The click goes to the header's viewport, three pixels inside the left edge of column 3 and
    // at half height. The MouseCol() check then makes sure it landed there before the order is
    // judged.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(3) + 3, h->height() / 2));
    ASSERT_EQ(w.grdRequest->MouseCol(), 3);
    EXPECT_EQ(w.grdRequest->TextMatrix(1, 16), QStringLiteral("W2"));
    EXPECT_EQ(w.grdRequest->TextMatrix(0, 28), QStringLiteral("> ") + heading);
    w.hide();
}

// The result window stays in front of the list that opened it; after its Draft the list's row
// reads what was saved, without the window's mark, and the list says so.
TEST_P(WorkListSelectTest, TheResultWindowStaysOverItsListAndItsDraftShowsOnTheRow)
{
    frmStatusPatientList &w = frmStatusPatientList::instance();
    w.show();
    ASSERT_EQ(w.grdRequest->Rows(), 2);
    w.grdRequest->setRow(1);
    w.grdRequest->setRowSel(1);
    w.cmdSelectPatient_Click();
    ASSERT_EQ(resultWindows().size(), 1);
    frmResultEntry *r = resultWindows()[0];
    // A widget has no window handle until its native window exists, and the next line dereferences
    // it.
    ASSERT_TRUE(r->windowHandle());
    // The transient parent keeps the window in front of the list without making the list its owner
    // in Qt's object tree, so the list's deletion does not take it along.
    EXPECT_EQ(r->windowHandle()->transientParent(), w.windowHandle());
    EXPECT_NE(r->parentWidget(), &w) << "owned, not a child: it outlives the list";

    r->txtRadioID->setText(QStringLiteral("D1"));
    r->txtRadiologist->setText(QStringLiteral("JOSE CRUZ"));
    r->txtRadTech->setText(QStringLiteral("RAMON BAUTISTA"));
    r->txtRadTechID->setText(QStringLiteral("RT1"));
    r->txtInterpretation->setPlainText(QStringLiteral("Clear lungs."));
    MsgBoxScript::clear();
    r->cmdSave_Click();
    // Saving closes the window; its deletion is delivered here so that the checks see the state
    // after it is gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(resultWindows().isEmpty());
    EXPECT_EQ(mark(), QString());
    ASSERT_EQ(w.grdRequest->Rows(), 2);
    EXPECT_EQ(w.grdRequest->TextMatrix(1, 16), QStringLiteral("W1"));
    // The test runs no search after the save, so the list has to bring its own row up to date.
    EXPECT_EQ(w.grdRequest->TextMatrix(1, 1), QStringLiteral("Y"));
    EXPECT_EQ(w.grdRequest->TextMatrix(1, 2), QStringLiteral("Draft"));
    EXPECT_TRUE(
        w.lblResultNotice->text().startsWith(QStringLiteral("The draft of request W1 was saved.")));
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty()) << "no box of its own";

    // The list's closing leaves a result window it opened as it is.
    w.grdRequest->setRow(1);
    w.grdRequest->setRowSel(1);
    w.cmdSelectPatient_Click();
    ASSERT_EQ(resultWindows().size(), 1);
    w.close();
    QApplication::processEvents();
    // From here on w refers to a window that no longer exists, so the remaining checks use the
    // result window alone.
    EXPECT_FALSE(frmStatusPatientList::exists());
    ASSERT_EQ(resultWindows().size(), 1);
    // Qt drops the transient parent when that window is destroyed, leaving the result window
    // independent. Closing it must still free the mark without the list.
    EXPECT_EQ(resultWindows()[0]->windowHandle()->transientParent(), nullptr);
    resultWindows()[0]->close();
    EXPECT_EQ(mark(), QString());
}

RIS_DB_TEST_SUITE(WorkListSelectTest);

} // namespace
} // namespace ris::test
