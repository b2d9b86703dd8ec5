// The result pick lists: one patient's results coloured by their state, the result inquiry by
// each kind of search, and the two-step selection of a result record.
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "dialogs/frmrequestmaster.h"
#include "results/worklist/frmresultmaster.h"
#include "results/worklist/frmresultsfile.h"
#include "results/worklist/selectresult.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

// The shared session and the shared dialogs are the state these tests have in common: arrange sets
// the first, TearDown drops the second, so each test starts from the same rows and new windows.
class ResultPickListTest : public DbTest {
protected:
    void arrange() override
    {
        MsgBoxScript::start();
        session().CurrentRevenueID = QStringLiteral("XR");
        session().SectionForm = QStringLiteral("XRAY");
        // H1 has a draft, a verified and a released X-ray, a pending one and an ultrasound; H2
        // (with an apostrophe and no middle name) one verified X-ray.
        struct Line {
            const char *num, *section, *hosp, *idNum, *last, *first, *middle, *days;
            const char *verifier, *released; // nullptr verifier: no result at all
        };
        const Line lines[] = {
            {"R1", "XR", "H1", "A1", "DELA CRUZ", "JUAN", "S", "3", "", ""},
            {"R2", "XR", "H1", "A1", "DELA CRUZ", "JUAN", "S", "2", "1005", ""},
            {"R3", "XR", "H1", "A1", "DELA CRUZ", "JUAN", "S", "1", "1005", "1"},
            {"R4", "XR", "H1", "A1", "DELA CRUZ", "JUAN", "S", "0", nullptr, nullptr},
            {"R5", "US", "H1", "A1", "DELA CRUZ", "JUAN", "S", "0", "1005", ""},
            {"R6", "XR", "H2", "A2", "O`NEIL", "MARY", "", "0", "1006", ""},
        };
        // The dates count back from 20 December 2026, so more days means older: R1 with 3 falls on
        // the 17th, R2 on the 18th and R3 on the 19th. That is why the results window is expected
        // to list R3, R2, R1.
        for (const Line &l : lines) {
            const QString when =
                QDateTime(QDate(2026, 12, 20).addDays(-QString(l.days).toInt()), QTime(9, 0))
                    .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            test::addRequestLine(conn(), l.num, l.section,
                                 {{"GType", 2},
                                  {"LineKind", "E"},
                                  {"LineState", "X"},
                                  {"HospNum", l.hosp},
                                  {"IdNum", l.idNum},
                                  {"LastName", l.last},
                                  {"FirstName", l.first},
                                  {"MiddleName", l.middle},
                                  {"ItemID", "X001"},
                                  {"Description", "CHEST PA"},
                                  {"TransDate", when}});
            // R4 stops here and stays a request line without a result row, which is the pending
            // case the results list must leave out.
            if (!l.verifier)
                continue;
            // Qt treats an empty string and a null one as equal, so "" means a draft and "1005" a
            // verified result. A draft still gets a reader in RadCode, but no verifier and a null
            // verification date.
            const bool verified = QString(l.verifier) != QString();
            test::addResultRow(conn(), l.section, l.num,
                               {{"HospNum", l.hosp},
                                {"RadCode", verified ? l.verifier : "1005"},
                                {"VerifyByID", l.verifier},
                                {"VerifyDate", verified ? QVariant(when) : QVariant()},
                                {"isReleased", l.released}});
        }
        test::addFileNumber(conn(), "XR", "H2", "XR-9");
    }
    void TearDown() override
    {
        // The windows are reached through instance() and outlive a test body. Without this a later
        // test would get a window that still holds this test's rows and pick.
        dropAllSharedInstances();
        DbTest::TearDown();
    }

    // Starts at row 1 because row 0 holds the headings, so a grid with nothing but headings gives
    // an empty list.
    QStringList column(FlexGrid *grid, int col)
    {
        QStringList out;
        for (int r = 1; r < grid->Rows(); ++r)
            out << grid->TextMatrix(r, col);
        return out;
    }
};

TEST_P(ResultPickListTest, ResultsFileListsColoursAndPicks)
{
    for (const char *form : {"XRAY", "ULTRA"}) {
        SCOPED_TRACE(form);
        // The section form has to be set before instance() builds the window, since the expected
        // column widths depend on it.
        session().SectionForm = QString::fromLatin1(form);
        frmResultsFile &f = frmResultsFile::instance();
        f.setHospNum(QStringLiteral("H1"));
        f.setPatientName(QStringLiteral("DELA CRUZ, JUAN S"));
        // The answer is queued before exec(), because exec() blocks until the window closes. The
        // checks in the lambda run while the window is open, and the lambda must also end it.
        answerNextModal([&](QWidget *) {
            EXPECT_FALSE(f.Valid());
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Results File"));
            EXPECT_EQ(f.Label6->text(), QStringLiteral("Patient`s Master File "));
            EXPECT_EQ(f.lblName->text(), QStringLiteral("DELA CRUZ, JUAN S"));
            EXPECT_EQ(column(f.grdTable, 1), (QStringList{"R3", "R2", "R1"}))
                << "newest first, the pending and the other section's left out";
            // Column 11 carries the state that picks the row's colour: 1 for a draft, 2 for
            // verified, 3 for released. It is kept at width 0, so the user sees the colour and not
            // the number.
            EXPECT_EQ(column(f.grdTable, 11), (QStringList{"3", "2", "1"}));
            const bool ultra = QString::fromLatin1(form) == QLatin1String("ULTRA");
            EXPECT_EQ(f.grdTable->ColWidth(6), ultra ? 0 : 950);
            EXPECT_EQ(f.grdTable->ColWidth(7), ultra ? 0 : 3000);
            EXPECT_EQ(f.grdTable->ColWidth(11), 0);
            EXPECT_EQ(f.grdTable->ColWidth(4), 4000);
            // Row 1 is R3, released: white on black. Row 2 is R2, verified: orange. Row 3 is R1,
            // the draft: the pale shade.
            EXPECT_EQ(f.grdTable->CellBackColor(1, 13), QColor(Qt::black));
            EXPECT_EQ(f.grdTable->CellForeColor(1, 1), QColor(Qt::white));
            EXPECT_EQ(f.grdTable->CellBackColor(2, 5), QColor(255, 128, 0));
            EXPECT_EQ(f.grdTable->CellBackColor(3, 1), QColor(255, 224, 192));
            f.grdTable->setRow(2);
            int enter = 13;
            // The key goes in through a variable, and 13 is the carriage return of the Enter key.
            // With row 2 current this picks R2.
            emit f.grdTable->KeyPress(enter);
        });
        f.exec();
        EXPECT_TRUE(f.Valid());
        EXPECT_EQ(f.ResultCode(), QStringLiteral("R2"));
        // The next showing starts without a pick and its close box picks nothing.
        answerNextModal([&](QWidget *) {
            EXPECT_FALSE(f.Valid());
            f.close();
        });
        f.exec();
        EXPECT_FALSE(f.Valid());
        // Dropped at the end of each pass so that the ULTRA pass gets a window of its own instead
        // of the one built for XRAY.
        frmResultsFile::dropInstance();
    }
}

// Feeds ColorExamRows hand-made rows without showing the window or reading results. The class sits
// in column 11 with a blank on each side, so reading it must tolerate the padding.
TEST_P(ResultPickListTest, ColourClassesAndOneThatIsNoNumber)
{
    frmResultsFile &f = frmResultsFile::instance();
    f.grdTable->setCols(14);
    f.grdTable->setRows(1);
    for (const char *cls : {"1", "2", "3", "4", "0", "2.5", "x", "1"})
        f.grdTable->AddItem(QStringLiteral("\tR\t\t\t\t\t\t\t\t\t\t %1 \t\t").arg(cls));
    MsgBoxScript::clear();
    f.ColorExamRows();
    // Row 5 has class 0, which gets no colour, so its colours serve as the reference for an
    // untouched row and the grid's defaults need not be written down here.
    const QColor none = f.grdTable->CellBackColor(5, 1);
    const QColor textNone = f.grdTable->CellForeColor(5, 1);
    // Row 6 (2.5) is a number but no known class and stays plain. Row 7 (x) raises the message and
    // is left out of the table. Row 8 has class 1 and would be pale had the loop gone on past row
    // 7.
    const struct {
        int row;
        QColor back, text;
    } rows[] = {
        {1, QColor(255, 224, 192), textNone},
        {2, QColor(255, 128, 0), textNone},
        {3, Qt::black, Qt::white},
        {4, Qt::black, Qt::white},
        {5, none, textNone},
        {6, none, textNone},
        {8, none, textNone},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(f.grdTable->CellBackColor(r.row, 1), r.back);
        // Columns 1 and 13 are both checked because the colour has to run across the whole row.
        EXPECT_EQ(f.grdTable->CellBackColor(r.row, 13), r.back);
        EXPECT_EQ(f.grdTable->CellForeColor(r.row, 12), r.text);
    }
    EXPECT_NE(none, QColor(255, 224, 192))
        << "the colouring stopped at the class that is no number";
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, QStringLiteral("Type mismatch"));
}

TEST_P(ResultPickListTest, ResultInquiryByEachKind)
{
    frmResultMaster &m = frmResultMaster::instance();
    answerNextModal([&](QWidget *) {
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Result Inquiry"));
        EXPECT_EQ(m.Label6->text(), QStringLiteral("Result Master File "));
        EXPECT_EQ(m.cmbSearch->currentIndex(), 1);
        EXPECT_EQ(m.cmbSearch->itemText(3), QStringLiteral("File #"));
        EXPECT_EQ(m.grdTable->TextMatrix(0, 1), QStringLiteral("Code"));
        EXPECT_FALSE(m.cmdSelect->isEnabled());
        struct Case {
            int kind;
            const char *text;
            QStringList codes; // empty: nothing found, the earlier rows stay
        };
        // The kind is the index in the search box: 0 looks in the ID number, 1 in the name, 2 in
        // the hospital number, 3 in the file number. An empty name lists both patients, an empty
        // file number finds nothing. The percent sign and the quotes must be taken as plain text,
        // and O'NEIL must find the name stored with a backtick.
        const Case cases[] = {
            {1, "dela", {"H1"}}, {1, "", {"H1", "H2"}}, {0, "a2", {"H2"}},
            {2, "H1", {"H1"}},   {3, "xr-9", {"H2"}},   {1, "O'NEIL", {"H2"}},
            {1, "%", {}},        {3, "", {}},           {0, "' OR '1'='1", {}},
        };
        QStringList shown;
        for (const Case &c : cases) {
            SCOPED_TRACE(c.text);
            m.cmbSearch->setCurrentIndex(c.kind);
            m.txtSearch->clear();
            m.txtSearch->setFocus();
            QTest::keyClicks(m.txtSearch, QString::fromLatin1(c.text));
            EXPECT_EQ(m.txtSearch->text(), QString::fromLatin1(c.text).toUpper());
            QTest::keyClick(m.txtSearch, Qt::Key_Return);
            // A search that finds nothing leaves the grid alone, so the expectation carries over.
            // The last three cases find nothing, H2 from the O'NEIL search stays listed, and the
            // double click below picks it.
            if (!c.codes.isEmpty())
                shown = c.codes;
            EXPECT_EQ(column(m.grdTable, 1), shown);
        }
        EXPECT_TRUE(m.cmdSelect->isEnabled());
        EXPECT_EQ(m.grdTable->ColWidth(5), 1100);
        EXPECT_EQ(m.grdTable->TextMatrix(0, 5), QStringLiteral("File Num"));
        m.grdTable->DblClick();
    });
    m.exec();
    EXPECT_TRUE(m.Valid());
    EXPECT_EQ(m.ResultCode(), QStringLiteral("H2"));
    EXPECT_EQ(m.RecordName(), QStringLiteral("O`NEIL, MARY")) << "no trailing blank";
    // The window is the same shared instance, so the earlier pick of H2 must be gone before the
    // user does anything.
    answerNextModal([&](QWidget *) {
        EXPECT_FALSE(m.Valid());
        EXPECT_TRUE(m.ResultCode().isEmpty());
        m.cmdClose->click();
    });
    m.exec();
    EXPECT_FALSE(m.Valid());
}

// The master's pick (its hospital number and name) leads to that patient's results.
QString selectResult(const QString &hospNum, bool pickInFile, bool &fileSelectEnabled)
{
    // Two windows are answered in turn. The inner answer is queued from inside the outer one, just
    // before the Select click that leads to the results window; queued earlier, it would not be
    // the next modal.
    answerNextModal([=, &fileSelectEnabled](QWidget *w) {
        auto *master = qobject_cast<frmRequestMaster *>(w);
        ASSERT_NE(master, nullptr);
        EXPECT_EQ(master->txtSearch->text(), QStringLiteral("DELA"));
        // The listed rows are replaced by one made by hand, so the pick does not depend on the
        // search. This also allows H9, a patient who has no rows at all.
        master->grdTable->setRows(1);
        master->grdTable->AddItem(QStringLiteral("\t%1\tDELA CRUZ\tJUAN\tS\tR1").arg(hospNum));
        master->grdTable->setRow(1);
        answerNextModal([=, &fileSelectEnabled](QWidget *w2) {
            auto *file = qobject_cast<frmResultsFile *>(w2);
            ASSERT_NE(file, nullptr);
            fileSelectEnabled = file->cmdSelect->isEnabled();
            // The last row is the oldest result, R1 for H1. Select is clicked only when it is
            // enabled; otherwise Close ends the window, so the call cannot hang on a disabled
            // button.
            file->grdTable->setRow(file->grdTable->Rows() - 1);
            (pickInFile && fileSelectEnabled ? file->cmdSelect : file->cmdClose)->click();
        });
        master->cmdSelect->click();
    });
    return SelectResultRecord(QStringLiteral("DELA"));
}

TEST_P(ResultPickListTest, SelectResultRecordPickCloseAndNoResults)
{
    bool enabled = false;
    EXPECT_EQ(selectResult(QStringLiteral("H1"), true, enabled), QStringLiteral("R1"));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(selectResult(QStringLiteral("H1"), false, enabled), QString());
    EXPECT_EQ(selectResult(QStringLiteral("H9"), true, enabled), QString());
    EXPECT_FALSE(enabled) << "a patient without results: Select stays disabled";
    // The selection drops the results window when it ends, whichever way it was left.
    EXPECT_FALSE(frmResultsFile::exists());
    // Rejecting the first window ends the selection with an empty code; no second answer is queued
    // because no results window should open.
    answerNextModal([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    EXPECT_EQ(SelectResultRecord(QStringLiteral("DELA")), QString());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

RIS_DB_TEST_SUITE(ResultPickListTest);

} // namespace
} // namespace ris::test
