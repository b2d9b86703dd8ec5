// The borrowed film status window: the status of a loan by its days out, the search kinds, the
// list at opening and after a search, the particulars and folder panels, its phrases; and the
// status procedure's days out over a loan lent and returned.
#include "core/widgets/flexgrid.h"
#include "core/widgets/reportlistview.h"
#include "database/dberror.h"
#include "database/demodata.h"
#include "database/filmloans.h"
#include "films/frmborrowedfilmstatus.h"
#include "tests/dialogs/requestrows.h"
#include "tests/films/filmsfixture.h"
#include "tests/support/builders.h"
#include "tests/support/qtprint.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace ris {
namespace {

// Expected entries of the activity log. Their trailing "; " lets a test build a whole log by
// joining them, as in Open + Exit, so the separator has to stay in step with what the window
// writes.
const QString Open = QStringLiteral("Open Borrowed Films Status; ");
const QString Exit = QStringLiteral("Exit Borrowed Films Status; ");

TEST(BorrowedFilmStatusRules, TheStatusPictureFollowsTheDaysOut)
{
    // The boundary lies between 2 and 3 days: "2" is still UnReturned, "3" is Due. "12" guards
    // against comparing as text, where it would sort before "3". An empty text counts as
    // UnReturned, not as returned.
    const struct {
        const char *due, *key;
    } cases[] = {{"R", "Returned"}, {"0", "UnReturned"}, {"2", "UnReturned"},
                 {"3", "Due"},      {"12", "Due"},       {"", "UnReturned"}};
    for (const auto &c : cases)
        EXPECT_EQ(borrowedFilmStatusKey(QString::fromLatin1(c.due)), c.key) << c.due;
}

TEST(BorrowedFilmStatusRules, EachSearchByChoiceHasItsKind)
{
    // No choice gives kind "1", the kind the window also uses for its opening list. The kinds are
    // text because they go to the status procedure as they stand.
    const struct {
        const char *choice, *kind;
    } cases[] = {{"", "1"}, {"Borrower", "2"}, {"PatientName", "3"}, {"RequestNum", "4"}};
    for (const auto &c : cases)
        EXPECT_EQ(borrowedFilmSearchKind(QString::fromLatin1(c.choice)), c.kind) << c.choice;
}

// Stores three requests of one patient and one of another under a pinned server date. A test adds
// loans with loan() or lendThree(), then hands its checks to open(), which runs them while the
// modal window is up.
class FilmStatusTest : public test::FilmsFixture {
protected:
    void arrange() override
    {
        // The macro leaves this function when the base set-up has failed, so no rows are added to
        // a half-prepared database.
        ASSERT_NO_FATAL_FAILURE(FilmsFixture::arrange());
        // DELA CRUZ's X-ray folder R1 to R3; O'BRIEN's R5.
        for (int i = 1; i <= 3; ++i) {
            test::RequestLine l{QStringLiteral("R%1").arg(i), QStringLiteral("XR"),
                                QStringLiteral("C%1X").arg(i), QStringLiteral("DELA CRUZ")};
            // A different day for each request makes the folder's order visible: the panel is
            // expected to list R3, R2, R1, the latest first.
            l.when = QStringLiteral("2026-12-0%1 09:00:00").arg(i);
            l.item = QStringLiteral("XR00%1").arg(i);
            test::addRequestLine(conn(), l);
        }
        // R2 alone gets this description, so finding it in the particulars shows that they were
        // read for the request that was double-clicked.
        conn().execute(QStringLiteral("UPDATE radiology.tbRISRequestLine SET Description = "
                                      "'CHEST PA' WHERE RequestNum = 'R2'"));
        // The name is stored with a backquote, while the search below types an apostrophe and must
        // still find it.
        test::addRequestLine(conn(), {QStringLiteral("R5"), QStringLiteral("XR"),
                                      QStringLiteral("C5X"), QStringLiteral("O`BRIEN")});
        // A hospital number of its own keeps R5 out of the H1 folder, which must come out as three
        // exams and not four.
        conn().execute(QStringLiteral("UPDATE radiology.tbRISRequestLine SET HospNum = 'H5' "
                                      "WHERE RequestNum = 'R5'"));
        test::addFileNumber(conn(), "XR", "H1", "XR-0007");
        // Days out are counted from this date. On 24 December a loan of the 20th is 4 days out and
        // one of the 22nd is 2; with a running clock the expected icons would change from day to
        // day.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 12, 24), QTime(10, 0)));
    }

    // Writes the row directly, so a test can pick any borrowing date. Without a return date both
    // return columns are null, which makes the loan an open one; with a date the film counts as
    // brought back by NURSE. CLERK is what the "User" column shows later.
    void loan(const QString &request, const QString &hosp, const QString &borrower,
              const QString &lent, const QString &returned = QString())
    {
        conn().execute(
            QStringLiteral("INSERT INTO radiology.tbRadioBorrowedFilm (RevenueID, RequestNum, "
                           "HospNum, BorrowedBy, Location, BorrowedDate, byfolder, EncoderID, "
                           "ReturnedBy, ReturnedDate) VALUES ('XR', ?, ?, ?, 'WARD 2', ?, '0', "
                           "'CLERK', ?, ?)"),
            {request, hosp, borrower, lent, returned.isEmpty() ? QVariant() : QVariant("NURSE"),
             returned.isEmpty() ? QVariant() : QVariant(returned)});
    }
    // One loan for each icon, seen from 24 December: R2 is 4 days out and Due, R5 is 2 days out
    // and UnReturned, R1 is back. They are inserted in another order than the list shows them, so
    // the order R5, R2, R1 has to come from the borrowing dates.
    void lendThree()
    {
        loan(QStringLiteral("R2"), QStringLiteral("H1"), QStringLiteral("DR. REYES"),
             QStringLiteral("2026-12-20 14:30:00"));
        loan(QStringLiteral("R5"), QStringLiteral("H5"), QStringLiteral("DR. O`HARA"),
             QStringLiteral("2026-12-22 08:00:00"));
        loan(QStringLiteral("R1"), QStringLiteral("H1"), QStringLiteral("DR. LIM"),
             QStringLiteral("2026-12-18 08:00:00"), QStringLiteral("2026-12-19 17:00:00"));
    }

    void open(std::function<void(frmBorrowedFilmStatus &)> act)
    {
        frmBorrowedFilmStatus &w = frmBorrowedFilmStatus::instance();
        // The handler must be in place before exec(), which does not return until the window
        // closes. It holds the window by reference, which is sound because the instance is dropped
        // after exec().
        test::answerNextModal([&w, act](QWidget *) {
            act(w);
            // A test may have closed the window itself. If it is still up it must be closed here,
            // also after a failed ASSERT has left act early, or exec() would go on waiting.
            if (w.isVisible())
                w.cmdCloseA->click();
        });
        w.exec();
        // The next opening then starts from a new window, with no search or panel state left over.
        frmBorrowedFilmStatus::dropInstance();
    }
    // Each line as its request, its icon key and its "User" column.
    static QStringList lines(const frmBorrowedFilmStatus &w)
    {
        QStringList out;
        for (int i = 0; i < w.lvwBorrowed->itemCount(); ++i) {
            const QTreeWidgetItem *item = w.lvwBorrowed->itemAt(i);
            out << item->text(0) + QLatin1Char('|') + ReportListView::iconKeyOf(item) +
                       QLatin1Char('|') + item->text(10);
        }
        return out;
    }
    // The choice is an index into the combo box: 0, 1 and 2 lead to kinds 2, 3 and 4, and -1
    // leaves nothing chosen, which leads to kind 1. Return in the text box starts the search, so
    // the box gets the focus first.
    static void search(frmBorrowedFilmStatus &w, int choice, const QString &text)
    {
        w.cmbSearch->setCurrentIndex(choice);
        w.txtSearch->setText(text);
        w.txtSearch->setFocus();
        QTest::keyClick(w.txtSearch, Qt::Key_Return);
    }
    // The signal carries no item, so the current line has to be set before it is emitted. A
    // negative index stands for a double-click with nothing selected.
    static void doubleClick(frmBorrowedFilmStatus &w, int index)
    {
        if (index >= 0)
            w.lvwBorrowed->setCurrentItem(w.lvwBorrowed->itemAt(index));
        else
            w.lvwBorrowed->clearSelection();
        emit w.lvwBorrowed->DblClick();
    }
    // Gives one text per recorded status call, as section, kind and search text, for example
    // "XR|4|R1". It stays empty unless the test has turned call recording on.
    QStringList statusCalls()
    {
        QStringList calls;
        for (const db::RecordedCall &c : conn().recordedCalls())
            if (c.name.contains(QLatin1String("BorrowedFilmStatus")))
                calls << c.values.join(QLatin1Char('|'));
        return calls;
    }
};

TEST_P(FilmStatusTest, OpensWithTheSectionsLoansAndSearchesByKind)
{
    lendThree();
    // Recording starts before the window opens, so the call for the opening list is the first one
    // in statusCalls().
    conn().setRecordCalls(true);
    open([this](frmBorrowedFilmStatus &w) {
        EXPECT_EQ(w.lvwBorrowed->columnCountShown(), 11);
        EXPECT_EQ(w.lvwBorrowed->headerItem()->text(10), "User");
        EXPECT_EQ(lines(w),
                  (QStringList{"R5|UnReturned|CLERK", "R2|Due|CLERK", "R1|Returned|CLERK"}));
        EXPECT_TRUE(w.frmList->isEnabled());
        EXPECT_TRUE(w.fmeBorrowedFilm->isHidden());
        EXPECT_EQ(w.cmbSearch->currentIndex(), -1);
        EXPECT_FALSE(w.imgDue->pixmap().isNull());

        // The blanks around the text are dropped and the apostrophe matches the stored backquote,
        // as the recorded call "XR|1|DR. O'HARA" and the one line found show.
        search(w, -1, QStringLiteral(" DR. O'HARA "));
        EXPECT_EQ(lines(w), QStringList{"R5|UnReturned|"}) << "no kind: any of the three";
        search(w, 0, QStringLiteral("DR. "));
        EXPECT_EQ(lines(w), (QStringList{"R5|UnReturned|", "R2|Due|", "R1|Returned|"}))
            << "a search leaves the User column empty";
        // The call keeps the text in lower case, yet it finds the patient stored in capitals, so
        // the match must not depend on case.
        search(w, 1, QStringLiteral("o'brien"));
        EXPECT_EQ(lines(w), QStringList{"R5|UnReturned|"});
        EXPECT_EQ(w.lvwBorrowed->itemAt(0)->text(5), "DR. O'HARA") << "shown as typed";
        search(w, 2, QStringLiteral("R1"));
        EXPECT_EQ(lines(w), QStringList{"R1|Returned|"});
        search(w, 2, QStringLiteral("R404"));
        EXPECT_TRUE(lines(w).isEmpty());
        doubleClick(w, -1);
        EXPECT_TRUE(w.fmeBorrowedFilm->isHidden()) << "nothing to open";
    });
    // One call for the opening and one per search. The double-click on the empty list adds none.
    EXPECT_EQ(statusCalls(), (QStringList{"XR|1|", "XR|1|DR. O'HARA", "XR|2|DR.", "XR|3|o'brien",
                                          "XR|4|R1", "XR|4|R404"}));
    EXPECT_EQ(activityLog(), Open + Exit);
}

TEST_P(FilmStatusTest, ASectionWithoutLoansOpensDisabledAndASearchThatListsEnablesIt)
{
    open([this](frmBorrowedFilmStatus &w) {
        EXPECT_EQ(w.lvwBorrowed->itemCount(), 0);
        // An empty section disables the list frame, yet searching must go on working, since a
        // search that lists something is what enables the frame again.
        EXPECT_FALSE(w.frmList->isEnabled());
        search(w, 0, QStringLiteral("DR."));
        EXPECT_FALSE(w.frmList->isEnabled()) << "still nothing listed";
        lendThree(); // lent meanwhile from another workstation
        search(w, 0, QStringLiteral("DR."));
        EXPECT_EQ(w.lvwBorrowed->itemCount(), 3);
        EXPECT_TRUE(w.frmList->isEnabled());
    });
}

TEST_P(FilmStatusTest, TheParticularsAndTheFolderOverTwoDoubleClicks)
{
    lendThree();
    open([this](frmBorrowedFilmStatus &w) {
        doubleClick(w, 1); // R2, lent from DELA CRUZ's folder
        EXPECT_FALSE(w.fmeBorrowedFilm->isHidden());
        EXPECT_FALSE(w.fmeFolder->isHidden()) << "the folder starts over the fields";
        EXPECT_EQ(w.txtRequestNum->text(), "R2");
        EXPECT_EQ(w.txtProcedure->text(), "CHEST PA");
        EXPECT_EQ(w.txtBorrowedBy->text(), "DR. REYES");
        EXPECT_EQ(w.txtBorrowedDate->text(), "12/20/2026 02:30 PM");
        EXPECT_EQ(w.lblFileNumber->text(), "File No. : XR-0007");
        // The heading is row 0, so three exams make four rows. A failure here leaves the lambda,
        // and open() still closes the window.
        ASSERT_EQ(w.grdFolder->Rows(), 4);
        QStringList folder;
        // Builds request, borrowed flag and a star for a picture, so "R2:Y*" is an exam that is
        // out and marked, and "R3:" one that is neither.
        for (int row = 1; row < w.grdFolder->Rows(); ++row)
            folder << w.grdFolder->TextMatrix(row, 1) + QLatin1Char(':') +
                          w.grdFolder->TextMatrix(row, 6) +
                          (w.grdFolder->CellPicture(row, 0).isNull() ? "" : "*");
        EXPECT_EQ(folder, (QStringList{"R3:", "R2:Y*", "R1:"}));
        // The request number stays in the grid with zero width: hidden from the user but still
        // readable through TextMatrix().
        EXPECT_EQ(w.grdFolder->ColWidth(1), 0);
        EXPECT_GT(w.grdFolder->ColWidth(3), 0);

        w.cmdBack->click();
        EXPECT_TRUE(w.fmeFolder->isHidden());
        w.cmdView->click();
        EXPECT_FALSE(w.fmeFolder->isHidden());
        w.cmdBack->click();

        // R5's loan went back meanwhile from another workstation and its request line is
        // gone: the panel shows neither the earlier patient nor the earlier folder.
        conn().execute(QStringLiteral("DELETE FROM radiology.tbRadioBorrowedFilm WHERE "
                                      "RequestNum = 'R5'"));
        conn().execute(
            QStringLiteral("DELETE FROM radiology.tbRISRequestLine WHERE RequestNum = 'R5'"));
        // The list was not searched again, so its first line is still R5 although both of its rows
        // are gone from the database.
        doubleClick(w, 0);
        EXPECT_TRUE(w.fmeFolder->isHidden()) << "the folder panel keeps its state";
        // These boxes were filled for R2 a moment ago. If an empty result merely ended the load,
        // DR. REYES would stay on screen under another loan.
        for (const QLineEdit *box : {w.txtHospNum, w.txtPatientName, w.txtRequestNum,
                                     w.txtProcedure, w.txtBorrowedBy, w.txtReturnedDate})
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
        EXPECT_TRUE(w.lblFileNumber->text().isEmpty());
        EXPECT_EQ(w.grdFolder->Rows(), 1);

        w.cmdClose->click();
        EXPECT_TRUE(w.fmeBorrowedFilm->isHidden());
    });
    // The folder that came up with the double-click leaves no entry, and the two clicks on cmdBack
    // do not give two closing entries.
    EXPECT_EQ(activityLog(), Open + QStringLiteral("Click View Folder; Close Folder; ") + Exit);
}

TEST_P(FilmStatusTest, MarksFollowEachRowsOwnFlag)
{
    // The grid is filled by hand, with an unflagged row between two flagged ones, so a mark
    // carried over from the row before would show. The "N" is also expected to be blanked, hence
    // "-" with no letter.
    open([](frmBorrowedFilmStatus &w) {
        w.grdFolder->setRows(4);
        w.grdFolder->setCols(7);
        const char *flags[] = {"Y", "N", "Y"};
        for (int row = 1; row <= 3; ++row)
            w.grdFolder->setTextMatrix(row, 6, QString::fromLatin1(flags[row - 1]));
        w.MarkFolderExams();
        QStringList marks;
        for (int row = 1; row <= 3; ++row)
            marks << w.grdFolder->TextMatrix(row, 6) +
                         (w.grdFolder->CellPicture(row, 0).isNull() ? "-" : "*");
        EXPECT_EQ(marks, (QStringList{"Y*", "-", "Y*"}));
    });
}

TEST_P(FilmStatusTest, AFailingStatementShowsItsErrorAndLeavesTheWindowUsable)
{
    lendThree();
    open([this](frmBorrowedFilmStatus &w) {
        // The table goes after the opening list has loaded, so the failure falls in the search.
        // The three lines, a single message and a visible window show that the error is caught and
        // the old list kept.
        conn().execute(QStringLiteral("DROP TABLE radiology.tbRadioBorrowedFilm"));
        search(w, 0, QStringLiteral("DR."));
        EXPECT_EQ(w.lvwBorrowed->itemCount(), 3) << "the list stays";
        EXPECT_EQ(messages().size(), 1);
        EXPECT_TRUE(w.isVisible());
    });
}

TEST_P(FilmStatusTest, DaysOutAfterALoanLentAndReturnedOnTheServersDate)
{
    // Asks the procedure anew at each use, by request number (kind "4"), so the answer follows the
    // server date set just before.
    const auto due = [this] {
        return db::borrowedFilmStatus(conn(), QStringLiteral("XR"), QStringLiteral("4"),
                                      QStringLiteral("R3"))
            .text(QStringLiteral("due"));
    };
    const QString proc = QStringLiteral("RADIOLOGY..spRadio_SaveBorrowedFilm1");
    // Lending at 23:50 and asking again at 00:05 must give 1 day after only fifteen minutes:
    // calendar dates are compared, not spans of 24 hours.
    conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 12, 20), QTime(23, 50)));
    conn().call(proc, {"XR", "0", "R3", "DR. REYES", "WARD 2", "CLERK", "", "0", ""});
    EXPECT_EQ(due(), "0");
    const struct {
        QDate today;
        const char *due;
    } days[] = {{QDate(2026, 12, 21), "1"}, {QDate(2026, 12, 22), "2"}, {QDate(2026, 12, 23), "3"}};
    for (const auto &d : days) {
        conn().dialect().setFixedServerTime(QDateTime(d.today, QTime(0, 5)));
        EXPECT_EQ(due(), d.due) << d.today.toString(Qt::ISODate).toStdString();
    }
    // The second argument tells the two uses apart: "0" lent the film above, "1" takes it back
    // here. From then on the answer is "R" and no longer a number.
    conn().call(proc, {"XR", "1", "R3", "NURSE", "", "CLERK", ""});
    EXPECT_EQ(due(), "R");
    // A kind outside 1 to 4 must raise an error; an empty result would look like a search that
    // found nothing.
    EXPECT_THROW(db::borrowedFilmStatus(conn(), QStringLiteral("XR"), QStringLiteral("5"), {}),
                 db::DbError);
}

RIS_DB_TEST_SUITE(FilmStatusTest);

class DemoFilmStatusTest : public test::DbTest {};

TEST_P(DemoFilmStatusTest, TheDemoHasLoansOutOneAndFiveDaysAndOneReturned)
{
    db::loadDemoData(conn());
    QStringList dues;
    for (db::RecordSet rs =
             db::borrowedFilmStatus(conn(), QStringLiteral("XR"), QStringLiteral("1"), QString());
         !rs.eof(); rs.moveNext())
        dues << rs.text(QStringLiteral("due"));
    // Row order is not under test here, so the values are sorted as text, where digits come before
    // "R".
    dues.sort();
    EXPECT_EQ(dues, (QStringList{"0", "1", "5", "R"}));
}

RIS_DB_TEST_SUITE(DemoFilmStatusTest);

} // namespace
} // namespace ris
