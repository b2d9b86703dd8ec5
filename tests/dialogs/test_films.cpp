// The film-count dialog and the films used and wasted per request: the slot layouts by site,
// the counts each window starts from, what a Save stores and posts to stock, and the refusals.
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "dialogs/frmfilms.h"
#include "dialogs/frmfilmsusedentry.h"
#include "dialogs/frmfilmswasteentry.h"
#include "tests/dialogs/requestrows.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ris {
namespace {

// Every test starts from request R7 with one stored usage row.
class FilmsTest : public test::DbTest {
protected:
    void arrange() override
    {
        Session &s = session();
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.SectionForm = QStringLiteral("XRAY");
        s.SiteCode = QString();
        s.SetupLoginID = false;
        test::addRequestLine(conn(), {QStringLiteral("R7"), QStringLiteral("XR"),
                                      QStringLiteral("C1X"), QStringLiteral("DELA CRUZ")});
        // Used counts, a wasted count and the particulars are all filled, so a test can see which
        // of them a save leaves alone.
        conn().execute(QStringLiteral(
            "INSERT INTO radiology.tbRadioFilmUsage (RequestNum, GType, Film1, Film5, "
            "FilmWaste2, WastageCause, Location, RadTechCode, DateDone) VALUES ('R7', '2', 2, "
            "1, 1, 'FOGGED', 'ROOM 1', 'RT01', '2026-12-20 09:30:00')"));
    }
    void TearDown() override
    {
        // The windows are shared instances; dropped before the base teardown, they carry no state
        // into the next test.
        dropAllSharedInstances();
        DbTest::TearDown();
    }
    // The column name is pasted into the SQL and used again to read the field, so it must be a
    // plain column name.
    QString usage(const QString &column)
    {
        return conn()
            .query(QStringLiteral("SELECT ") + column +
                   QStringLiteral(" FROM radiology.tbRadioFilmUsage WHERE RequestNum = 'R7'"))
            .text(column);
    }
    int stockRows()
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS N FROM inventory.tbInvXRFilmStock"))
            .field(QStringLiteral("N"))
            .toInt();
    }
    // Shows `w` for `request`, lets `act` work on it while it is open.
    template <class W> void show(W &w, const QString &request, std::function<void(W &)> act)
    {
        w.setRequestNum(request);
        // The answer is registered before exec(), which does not return until the window closes. A
        // save may already have closed it; otherwise it is closed here so the test cannot hang.
        test::answerNextModal([&](QWidget *) {
            act(w);
            if (w.isVisible())
                w.cmdClose->click();
        });
        w.exec();
    }
    static QString cell(FlexGrid *g, int r, int c) { return g->TextMatrix(r, c); }
};

TEST_P(FilmsTest, SlotLayoutsFollowTheSiteAndAtQirTheSection)
{
    struct Case {
        const char *site, *form;
        int rows;
        QString heading, code1, size6, size8;
    };
    // The row count includes the heading: 9 rows are eight slots, 6 are five, and 2 are a single
    // slot. Sizes are given for the nine-row layouts only, as the others have no slots 6 and 8.
    const Case cases[] = {
        {"TREVAN", "XRAY", 9, "Film Code", "1", "17x24", "12x12"},
        {"ELSE", "XRAY", 9, "Film Code", "1", "15x30", "SCF"},
        {"QIR", "XRAY", 6, "ItemID", "1170", "", ""},
        {"QIR", "CTSCAN", 2, "ItemID", "1170", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.form);
        session().SiteCode = QString::fromLatin1(c.site);
        session().SectionForm = QString::fromLatin1(c.form);
        frmFilmsUsedEntry &w = frmFilmsUsedEntry::instance();
        // W is given explicitly because it cannot be deduced from a lambda; the base type lets one
        // lambda serve the used and the wasted window alike.
        show<FilmSlotsWindow>(w, "R7", [&](FilmSlotsWindow &f) {
            EXPECT_EQ(f.grdTable->Rows(), c.rows);
            EXPECT_EQ(cell(f.grdTable, 0, 0).trimmed(), c.heading);
            EXPECT_EQ(cell(f.grdTable, 1, 0), c.code1);
            if (c.rows == 9) {
                EXPECT_EQ(cell(f.grdTable, 6, 1), c.size6);
                EXPECT_EQ(cell(f.grdTable, 8, 1), c.size8);
            }
            // The stored counts come first: a correction of one slot keeps the others.
            EXPECT_EQ(cell(f.grdTable, 1, 2), "2");
            EXPECT_EQ(f.lblLastName->text(), "DELA CRUZ");
            EXPECT_EQ(f.lblExamID->text(), "XR001");
        });
        // Closed without a save, so the window does not count as confirmed.
        EXPECT_FALSE(w.Valid());
        // The next case needs a window built under its own site and section.
        frmFilmsUsedEntry::dropInstance();
    }
}

TEST_P(FilmsTest, ACorrectionChangesOneSlotAndAtZaxPostsOnlyThatChange)
{
    for (const char *site : {"ELSE", "ZAX"}) {
        SCOPED_TRACE(site);
        session().SiteCode = QString::fromLatin1(site);
        // Both sites run in the same database, so the stock table is emptied before each.
        conn().execute(QStringLiteral("DELETE FROM inventory.tbInvXRFilmStock"));
        frmFilmsUsedEntry &w = frmFilmsUsedEntry::instance();
        show<FilmSlotsWindow>(w, "R7", [](FilmSlotsWindow &f) {
            f.grdTable->setTextMatrix(3, 2, QStringLiteral("4"));
            f.cmdSave->click();
        });
        ASSERT_TRUE(w.Valid());
        // Slots 1 and 5 keep the stored 2 and 1; slot 3 is the one typed in.
        const int expected[8] = {2, 0, 4, 0, 1, 0, 0, 0};
        for (int slot = 1; slot <= 8; ++slot)
            EXPECT_EQ(w.Film(slot), expected[slot - 1]) << slot;
        frmFilmsUsedEntry::dropInstance();
        if (QLatin1String(site) != QLatin1String("ZAX")) {
            EXPECT_EQ(stockRows(), 0);
            continue;
        }
        const db::RecordSet rs = conn().query(
            QStringLiteral("SELECT Kind, FilmCode, Quantity, RefNum, HospNum, TransDate, "
                           "LocationID FROM inventory.tbInvXRFilmStock"));
        // One row although three slots are above zero: slot 3 went from 0 to 4, while slots 1 and
        // 5 did not change and post nothing.
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.text("Kind"), "CS");
        EXPECT_EQ(rs.text("FilmCode"), "3");
        EXPECT_EQ(rs.field("Quantity").toInt(), 4);
        EXPECT_EQ(rs.text("RefNum"), "C1X");
        EXPECT_EQ(rs.text("HospNum"), "H1");
        EXPECT_TRUE(rs.field("TransDate").toDateTime().isValid());
        EXPECT_EQ(rs.text("LocationID"), "165");
    }
}

TEST_P(FilmsTest, WastedFilmsAreStoredWithTheirParticularsAndStockInOneSave)
{
    session().SiteCode = QStringLiteral("ZAX");
    frmFilmsWasteEntry &w = frmFilmsWasteEntry::instance();
    show<FilmSlotsWindow>(w, "R7", [](FilmSlotsWindow &f) {
        EXPECT_EQ(f.grdTable->TextMatrix(0, 2), "Wasted");
        EXPECT_EQ(f.grdTable->TextMatrix(2, 2), "1");
        // Slot 2 goes from 1 to 0 and slot 8 from 0 to 2, so the save has one decrease and one
        // increase to post.
        f.grdTable->setTextMatrix(2, 2, QStringLiteral("0"));
        f.grdTable->setTextMatrix(8, 2, QStringLiteral("2"));
        f.cmdSave->click();
    });
    EXPECT_TRUE(w.Valid());
    EXPECT_EQ(usage("FilmWaste2"), "0");
    EXPECT_EQ(usage("FilmWaste8"), "2");
    EXPECT_EQ(usage("Film1"), "2") << "the films used stay";
    EXPECT_EQ(usage("WastageCause"), "FOGGED");
    EXPECT_EQ(usage("Location"), "ROOM 1");
    EXPECT_EQ(usage("RadTechCode"), "RT01");
    EXPECT_EQ(usage("WasteExamCode"), "XR001");
    // The stored date and time survive the save; they are not replaced by the moment of saving.
    EXPECT_TRUE(
        conn()
            .query("SELECT DateDone FROM radiology.tbRadioFilmUsage WHERE RequestNum = 'R7'")
            .field("DateDone")
            .toDateTime() == QDateTime(QDate(2026, 12, 20), QTime(9, 30)));
    const db::RecordSet rs = conn().query(QStringLiteral(
        "SELECT Kind, FilmCode, Quantity FROM inventory.tbInvXRFilmStock ORDER BY FilmCode"));
    // The quantity is the change, not the new count: slot 2 posts 0 - 1 = -1 and sorts first by
    // film code; slot 8 gives the second row.
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.text("Kind"), "CC");
    EXPECT_EQ(rs.field("Quantity").toInt(), -1);
}

TEST_P(FilmsTest, SaveWithoutALoadedRequestIsRefusedAndStoresNothing)
{
    session().SiteCode = QStringLiteral("ZAX");
    MsgBoxScript::clear();
    // Both windows refuse through their common base, so one loop covers them.
    for (FilmSlotsWindow *w : std::initializer_list<FilmSlotsWindow *>{
             &frmFilmsUsedEntry::instance(), &frmFilmsWasteEntry::instance()}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->setRequestNum(QStringLiteral("NONE"));
        test::answerNextModal([w](QWidget *) {
            // The label's own text, still there because no request was found to fill it.
            EXPECT_EQ(w->lblLastName->text(), "LAST NAME");
            w->grdTable->setTextMatrix(1, 2, QStringLiteral("3"));
            w->cmdSave->click();
            // A refused save leaves the window open, so the test has to close it or exec() would
            // not return.
            EXPECT_TRUE(w->isVisible());
            w->close();
        });
        w->exec();
        EXPECT_FALSE(w->Valid());
    }
    // One refusal from each window. R7's stored counts must be untouched as well.
    ASSERT_EQ(MsgBoxScript::shown().size(), 2);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "No request is loaded. There is nothing to save.");
    EXPECT_EQ(stockRows(), 0);
    EXPECT_EQ(usage("FilmWaste1"), "0");
}

TEST_P(FilmsTest, CountCellsTakeDigitsOnlyUpTo999)
{
    frmFilmsUsedEntry &w = frmFilmsUsedEntry::instance();
    show<FilmSlotsWindow>(w, "R7", [](FilmSlotsWindow &f) {
        ASSERT_TRUE(f.txtEntry->isVisible());
        f.txtEntry->clear();
        // The letter, the dash and the point are dropped and the fourth digit goes over the limit,
        // which leaves "123". The cell follows the typing; Enter is not needed to store it.
        QTest::keyClicks(f.txtEntry, QStringLiteral("a1-2.34"));
        EXPECT_EQ(f.grdTable->TextMatrix(1, 2), "123");
        QTest::keyClick(f.txtEntry, Qt::Key_Return);
        EXPECT_EQ(f.grdTable->Row(), 2) << "Enter moves down";
        QTest::keyClick(f.txtEntry, Qt::Key_Up);
        EXPECT_EQ(f.grdTable->Row(), 1);
        QTest::keyClick(f.txtEntry, Qt::Key_Up);
        EXPECT_EQ(f.grdTable->Row(), 1) << "row 1 keeps the editor";
    });
}

// A suite of its own on top of the films fixture: the request row is there too, with the film
// types added.
class FilmCountDialogTest : public FilmsTest {
protected:
    void arrange() override
    {
        // A fatal failure in the base arrange() would return from that function only; the macro
        // ends this one as well.
        ASSERT_NO_FATAL_FAILURE(FilmsTest::arrange());
        // Codes out of insertion order, one inactive: the rows follow the codes.
        conn().execute(QStringLiteral(
            "INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, revenue) "
            "VALUES ('2', 3, '14X17', '1', 'XR'), ('2', 1, '8X10', '1', 'XR'), "
            "('2', 2, '10X12', '1', 'XR'), ('2', 4, 'OLD', '0', 'XR'), ('1', 1, 'CT', '1', 'CT')"));
        // Starts the message count at zero, as the tests below count refusals.
        MsgBoxScript::clear();
    }
    // Shows the dialog with the counts 1..7 handed in.
    void run(std::function<void(frmFilms &)> act)
    {
        // The dialog is a shared instance, so all eight counts are set each time. Unlike show(),
        // nothing closes the dialog afterwards: `act` must do it, or exec() does not return.
        frmFilms &f = frmFilms::instance();
        for (int row = 1; row <= 7; ++row)
            f.setFilm(row, row);
        f.setFilm(8, 0);
        test::answerNextModal([&](QWidget *) { act(f); });
        f.exec();
    }
};

TEST_P(FilmCountDialogTest, ListsTheSectionsTypesAndHandsBackRowCounts)
{
    run([](frmFilms &f) {
        // Eight slots and the heading, although only three types are active. Row 4 has no name
        // because type 4 is inactive, yet its count is still shown.
        EXPECT_EQ(f.grdTable->Rows(), 9);
        EXPECT_EQ(f.grdTable->TextMatrix(1, 1), "8X10");
        EXPECT_EQ(f.grdTable->TextMatrix(3, 1), "14X17");
        EXPECT_EQ(f.grdTable->TextMatrix(4, 1), "");
        EXPECT_EQ(f.grdTable->TextMatrix(4, 2), "4") << "counts in rows without a type";
        // A count of 0 is shown as blank.
        EXPECT_EQ(f.grdTable->TextMatrix(8, 2), "");
        for (int row = 1; row <= 7; ++row)
            f.grdTable->setTextMatrix(row, 2, QStringLiteral("0"));
        f.cmdSave->click();
        EXPECT_TRUE(f.isVisible()) << "no count above 0";
        // Any one count above 0 is enough for the save, even in a row without a film type.
        f.grdTable->setTextMatrix(8, 2, QStringLiteral("1"));
        f.cmdSave->click();
    });
    // The counts are read back from the shared instance after the dialog has closed, which is how
    // a caller gets them.
    frmFilms &f = frmFilms::instance();
    for (int row = 1; row <= 7; ++row)
        EXPECT_EQ(f.Film(row), 0);
    EXPECT_EQ(f.Film(8), 1);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "You have to enter the film sizes.");
    EXPECT_EQ(MsgBoxScript::shown()[0].style, int(vbCritical));
}

TEST_P(FilmCountDialogTest, CancelAndTheCloseBoxRestoreTheCountsHandedIn)
{
    for (bool closeBox : {false, true}) {
        run([closeBox](frmFilms &f) {
            // This edit must be lost: the counts handed in were 1 to 7, so row 1 goes back to 1.
            f.grdTable->setTextMatrix(1, 2, QStringLiteral("9"));
            if (closeBox)
                f.close();
            else
                f.cmdClose->click();
        });
        EXPECT_EQ(frmFilms::instance().Film(1), 1);
        EXPECT_EQ(frmFilms::instance().Film(7), 7);
    }
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

// At this site closing is held to the same rule as saving. The button and the close box are each
// refused while all rows are blank, which gives the two messages; one count in any row then lets
// the dialog close.
TEST_P(FilmCountDialogTest, PaluxNeedsACountForEveryWayOut)
{
    session().SiteCode = QStringLiteral("PALUX");
    run([](frmFilms &f) {
        for (int row = 1; row <= 8; ++row)
            f.grdTable->setTextMatrix(row, 2, QString());
        f.cmdClose->click();
        f.close();
        EXPECT_TRUE(f.isVisible());
        f.grdTable->setTextMatrix(2, 2, QStringLiteral("2"));
        f.cmdClose->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(MsgBoxScript::shown().size(), 2);
}

TEST_P(FilmCountDialogTest, ASectionWithoutFilmTypesCannotBeConfirmed)
{
    // The seeded film types belong to '1' and '2', so this section has none to list.
    session().CurrentGType = QStringLiteral("9");
    run([](frmFilms &f) {
        // Save is disabled, so closing is the way out, and it hands back the counts as they came
        // in.
        EXPECT_FALSE(f.cmdSave->isEnabled());
        f.cmdClose->click();
    });
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Error loading film build file. Unable to proceed.");
    EXPECT_EQ(frmFilms::instance().Film(3), 3);
}

RIS_DB_TEST_SUITE(FilmsTest);
// The derived fixture is a separate suite, so it needs an instantiation besides the one for its
// base.
RIS_DB_TEST_SUITE(FilmCountDialogTest);

} // namespace
} // namespace ris
