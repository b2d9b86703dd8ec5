// The exams of a request batch: the lines of one reference number in the current section, the
// marks by click and by "Select All", and the "|"-joined request numbers Select hands back.
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/demodata.h"
#include "requests/outpatient/frmselectexam.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ris {
namespace {

// Checks a window that lists the exams requested together and returns the marked ones as one
// string. line() stores request lines, opened() loads the shared window for one request number,
// and selected() presses Select and reads the answer. In the grid, row 0 holds headings, column 0
// the mark's picture, column 1 the request number and column 5 a "Y" for a marked row. The
// session's current section decides which lines appear, so it must be set before opened() is
// called.
class SelectExamTest : public test::DbTest {
protected:
    void arrange() override
    {
        session().CurrentRevenueID = QStringLiteral("XR");
    }
    void TearDown() override
    {
        // The window is a shared instance, so it is dropped here, before the base class ends the
        // test; otherwise the next test could meet its marks.
        frmSelectExam::dropInstance();
        DbTest::TearDown();
    }
    void line(const QString &number, const QString &section, const QString &kind,
              const QString &state, const QString &slip, const QString &item)
    {
        // The section fills both section columns, and the description is built from the item, so
        // "XR001" gives "XR001 EXAM". The fixed time is what the grid later shows as 03/01/2026.
        conn().execute(QStringLiteral("INSERT INTO radiology.tbRISRequestLine (RequestNum, "
                                      "RevenueID, SectionRevenueID, LineKind, LineState, RefNum, "
                                      "ItemID, Description, TransDate) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '2026-03-01 09:00:00')"),
                       {number, section, section, kind, state, slip, item, item + " EXAM"});
    }
    // The batch of `request`, loaded and shown as a caller would open it (without the wait).
    frmSelectExam &opened(const QString &request)
    {
        frmSelectExam &w = frmSelectExam::instance();
        // Number and date are handed over before Form_Load(), which needs them to fill the grid.
        w.setRequestNum(request);
        w.setTransDate(QStringLiteral("03/01/2026"));
        w.Form_Load();
        w.show();
        return w;
    }
    // Returns the cells in grid order without the headings, so comparing the result also checks
    // the sorting and the row count.
    static QStringList column(const frmSelectExam &w, int col)
    {
        QStringList cells;
        for (int r = 1; r < w.grdExams->Rows(); ++r)
            cells << w.grdExams->TextMatrix(r, col);
        return cells;
    }
    static void clickRow(frmSelectExam &w, int row)
    {
        // Column 3 is wide enough to hit, while column 1 has no width at all. The rectangle is in
        // viewport coordinates, so the click must go to the viewport and not to the grid.
        const QRect cell = w.grdExams->cellViewportRect(row, 3);
        QTest::mouseClick(w.grdExams->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static QString selected(frmSelectExam &w)
    {
        w.cmdSelect->click();
        return w.RequestNumbers();
    }
};

TEST_P(SelectExamTest, ListsTheExamLinesOfTheSlipInTheSection)
{
    line(QStringLiteral("101"), "XR", "E", "X", "S1", "XR001");
    line(QStringLiteral("102"), "XR", "E", "X", "S1", "XR002");
    line(QStringLiteral("103"), "XR", "E", "X", "S1", "XR003");
    // From here to 107, each line differs from the first three in one respect only, so a wrongly
    // listed number points to the condition that failed.
    line(QStringLiteral("104"), "XR", "E", "C", "S1", "XR004"); // cancelled
    line(QStringLiteral("105"), "XR", "F", "X", "S1", "1005");  // a reader's fee
    line(QStringLiteral("106"), "US", "E", "X", "S1", "US001"); // another section
    line(QStringLiteral("107"), "XR", "E", "X", "S2", "XR005"); // another slip
    // Two lines without a slip are needed: if a blank slip counted as a shared number, opening 108
    // would list 109 as well.
    line(QStringLiteral("108"), "XR", "E", "X", "", "XR006");   // no slip: a batch of its own
    line(QStringLiteral("109"), "XR", "E", "X", "", "XR007");

    // Opened by the middle request, with blanks around it: the whole slip S1 is listed, not just
    // that line.
    frmSelectExam &w = opened(QStringLiteral(" 102 "));
    EXPECT_EQ(w.windowTitle(), "List");
    EXPECT_EQ(column(w, 1), QStringList({"101", "102", "103"}));
    EXPECT_EQ(column(w, 2), QStringList({"XR001", "XR002", "XR003"}));
    EXPECT_EQ(column(w, 3), QStringList({"XR001 EXAM", "XR002 EXAM", "XR003 EXAM"}));
    EXPECT_EQ(column(w, 4), QStringList({"03/01/2026", "03/01/2026", "03/01/2026"}));
    EXPECT_EQ(column(w, 5), QStringList({"", "", ""}));
    // The request number is hidden from the user by its zero width, but its text stays readable in
    // the grid.
    EXPECT_EQ(w.grdExams->ColWidth(1), 0);
    EXPECT_EQ(w.grdExams->ColWidth(3), 3500);
    EXPECT_EQ(w.txtTransdate->text(), "");

    EXPECT_EQ(column(opened(QStringLiteral("108")), 1), QStringList({"108"}));
    // Nothing of the section under that number: an empty list, and Select hands back nothing.
    session().CurrentRevenueID = QStringLiteral("CT");
    frmSelectExam &none = opened(QStringLiteral("102"));
    // One row means headings only; request 102 exists, but under XR.
    EXPECT_EQ(none.grdExams->Rows(), 1);
    EXPECT_EQ(selected(none), "");
}

TEST_P(SelectExamTest, MarksByClickAndSelectAll)
{
    // 101 is stored with blanks around it, yet the joined answers below contain plain "101".
    for (const char *n : {" 101 ", "102", "103"})
        line(QString::fromLatin1(n), "XR", "E", "X", "S1", "XR001");
    // `clicks` are made before "Select All" and `afterAll` after it, so a case can take marks away
    // again.
    struct Case {
        std::vector<int> clicks;
        bool all;
        std::vector<int> afterAll;
        QString numbers;
    };
    // A click toggles its row: {2, 2} ends with no mark, and "Select All" followed by a click on
    // row 2 leaves 101 and 103.
    const std::vector<Case> cases{
        {{1, 3}, false, {}, QStringLiteral("101|103")},
        {{2}, false, {}, QStringLiteral("102")},
        {{2, 2}, false, {}, QString()},
        {{}, true, {2}, QStringLiteral("101|103")},
        {{}, true, {}, QStringLiteral("101|102|103")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.numbers.toStdString());
        frmSelectExam &w = opened(QStringLiteral("102"));
        for (int r : c.clicks)
            clickRow(w, r);
        if (c.all)
            w.chkAll->click();
        for (int r : c.afterAll)
            clickRow(w, r);
        // The picture is what the user sees and the "Y" is the stored mark; every row must have
        // both or neither.
        for (int r = 1; r < w.grdExams->Rows(); ++r) {
            const bool marked = w.grdExams->TextMatrix(r, 5) == QLatin1String("Y");
            EXPECT_EQ(!w.grdExams->CellPicture(r, 0).isNull(), marked) << r;
        }
        if (!c.clicks.empty() || !c.afterAll.empty()) { // a click selects the whole row
            EXPECT_EQ(w.grdExams->ColSel(), w.grdExams->Cols() - 1);
        }
        EXPECT_EQ(selected(w), c.numbers);
    }

    // Unticking "Select All" clears every mark; a new opening forgets the last answer.
    frmSelectExam &w = opened(QStringLiteral("102"));
    // The last case above answered "101|102|103", so a blank here proves that loading resets the
    // answer.
    EXPECT_EQ(w.RequestNumbers(), "");
    w.chkAll->click();
    w.chkAll->click();
    EXPECT_EQ(column(w, 5), QStringList({"", "", ""}));
    EXPECT_EQ(selected(w), "");
}

TEST_P(SelectExamTest, TheDemoSlipIsABatchOfThree)
{
    db::loadDemoData(conn());
    frmSelectExam &w = opened(QStringLiteral("310003"));
    // Opened by the last of the three numbers, the batch still starts at its first.
    EXPECT_EQ(column(w, 1), QStringList({"310001", "310002", "310003"}));
    w.chkAll->click();
    EXPECT_EQ(selected(w), "310001|310002|310003");
}

} // namespace

RIS_DB_TEST_SUITE(SelectExamTest);

} // namespace ris
