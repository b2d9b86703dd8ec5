// The films released window (what it loads by section and stored release, what Save sends and
// stores, its phrases, a refused log-in) and the radiographer search (its text, where a pick
// goes, a search without rows, the ways of selecting).
#include "core/widgets/flexgrid.h"
#include "database/demodata.h"
#include "films/frmfilminventory.h"
#include "films/frmfilmsreleased.h"
#include "films/frmsearchradtech.h"
#include "films/radtechpick.h"
#include "tests/dialogs/requestrows.h"
#include "tests/films/filmsfixture.h"
#include "tests/support/qtprint.h"

#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTimeEdit>

namespace ris {
namespace {

// Each phrase ends in "; " so that expected logs can be built by joining them. The activity log
// keeps growing within one test, so an expectation after a second opening repeats the first
// opening's phrases.
const QString Open = QStringLiteral("Open Film Released Form; ");
const QString Exit = QStringLiteral("Exit Film Released Form; ");
const QString SaveExit = QStringLiteral("Click Save and Exit Film Released Form; ");
// An afternoon time with single-digit minutes and seconds, so the 12-hour conversion and the zero
// padding both show: Save must send it as 12/24/2026 03:04:05 PM.
const QDateTime kServerNow(QDate(2026, 12, 24), QTime(15, 4, 5));

class FilmReleaseTest : public test::FilmsFixture {
protected:
    void arrange() override
    {
        // A fatal failure inside the base method only returns from that method. The macro stops
        // this one too, before it seeds a half-prepared database.
        ASSERT_NO_FATAL_FAILURE(FilmsFixture::arrange());
        test::addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 3);
        test::addRequestLine(conn(), {QStringLiteral("R7"), QStringLiteral("XR"),
                                      QStringLiteral("C1X"), QStringLiteral("DELA CRUZ")});
        test::addRequestLine(conn(), {QStringLiteral("R8"), QStringLiteral("XR"),
                                      QStringLiteral("C2X"), QStringLiteral("REYES")});
        test::RequestLine ct{QStringLiteral("R9"), QStringLiteral("CT"), QStringLiteral("C3S"),
                             QStringLiteral("SANTOS")};
        ct.item = QStringLiteral("CT001");
        test::addRequestLine(conn(), ct);
        test::RequestLine us{QStringLiteral("R6"), QStringLiteral("US"), QStringLiteral("C4U"),
                             QStringLiteral("GARCIA")};
        us.item = QStringLiteral("US001");
        test::addRequestLine(conn(), us);
        // The codes RT01 to RT03 follow the order of the last names, and the selection tests rely
        // on that: grid row 1 is RT01, row 2 is RT02 and row 3 is RT03. Another technologist here
        // would also change the expected total of 3.
        conn().execute(QStringLiteral(
            "INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, "
            "StaffKind, IsActive) VALUES ('RT01', 'BAUTISTA', 'RAMON', 'SILVA', 'RT', '1'), "
            "('RT02', 'LIM', 'GRACE', 'TAN', 'RT', '1'), ('RT03', 'VILLAREAL', 'MARK', 'A', "
            "'RT', '1')"));
        // R7 released with a receiver; R9 and R6 released without one; R8 with no releaser.
        conn().execute(QStringLiteral(
            "INSERT INTO radiology.tbRadioFilmUsage (RequestNum, GType, FilmsReleased, "
            "FilmsReleasedByCode, FilmsReceivedBy, FilmOnly, ResultOnly, FilmResult) VALUES "
            "('R7', '2', '2026-12-20 09:30:00', 'RT01', 'O`NEIL, JOSE', '1', '0', '1'), "
            "('R9', '1', '2026-12-21 14:05:00', 'RT02', '', '0', '1', '0'), "
            "('R6', '3', '2026-12-22 08:10:00', 'RT03', NULL, '0', '0', '1'), "
            "('R8', '2', '2026-12-23 16:45:00', '', NULL, '0', '0', '0')"));
        // A request without a stored release, such as R404, takes its date and time from here, so
        // the expected strings can be exact.
        conn().dialect().setFixedServerTime(kServerNow);
        conn().setRecordCalls(true);
    }

    // Opens the window for `request`; `act` works on it while it is shown, and the window is
    // closed afterwards when `act` left it open.
    void open(const QString &request, std::function<void(frmFilmsReleased &)> act)
    {
        // The order matters. The request number must be set before exec(), which loads and shows
        // the window, and the answer must be queued before exec(), which blocks until the window
        // closes. Without the click on cmdClose, an act that leaves the window open would keep
        // exec() from returning. The handler refers to the window by reference, so the instance is
        // dropped only after exec() is back.
        frmFilmsReleased &w = frmFilmsReleased::instance();
        w.setRequestNum(request);
        test::answerNextModal([&w, act](QWidget *) {
            act(w);
            if (w.isVisible())
                w.cmdClose->click();
        });
        w.exec();
        frmFilmsReleased::dropInstance();
    }
    // Gives one string per recorded update, its values joined by bars in the order sent. Comparing
    // the result with a one-element list therefore also proves that Save sent exactly one call.
    QStringList releaseCalls()
    {
        QStringList calls;
        for (const db::RecordedCall &c : conn().recordedCalls())
            if (c.name.contains(QLatin1String("UpdateFilmsReleased")))
                calls << c.values.join(QLatin1Char('|'));
        return calls;
    }
    // Reads the row back from the table, independently of the window, as bar-separated columns in
    // the order of the SELECT. The request number goes into the SQL unquoted by any helper, so
    // pass plain ones such as R7.
    QString release(const QString &request)
    {
        return stored(QStringLiteral("SELECT FilmsReleased, FilmsReleasedByCode, "
                                     "FilmsReceivedBy, FilmOnly, ResultOnly, FilmResult FROM "
                                     "radiology.tbRadioFilmUsage WHERE RequestNum = '%1'")
                          .arg(request))
            .value(0);
    }
    // Three digits in the order film only, result only, film and result: R7, stored as 1, 0 and 1,
    // gives "101".
    static QString ticks(const frmFilmsReleased &w)
    {
        return QString::number(w.chkFilmOnly->value()) + QString::number(w.chkResultOnly->value()) +
               QString::number(w.chkFilmResult->value());
    }
    // Flattens the window into eight bar-separated fields so that one comparison covers the whole
    // load. An empty receiver leaves two bars side by side, as in "LIM, GRACE TAN||010|open". The
    // last field reads "open" only when both the date and the time box are enabled; one disabled
    // box is enough for "fixed".
    static QString shown(const frmFilmsReleased &w)
    {
        return QStringList{w.lblRequest->text(),
                           w.lblLastName->text(),
                           w.dtFilmsDate->date().toString(Qt::ISODate) + QLatin1Char(' ') +
                               w.dtFilmsTime->time().toString(Qt::ISODate),
                           w.txtRadCode->text(),
                           w.lblRadTech->text(),
                           w.txtReceivedBy->text(),
                           ticks(w),
                           w.dtFilmsDate->isEnabled() && w.dtFilmsTime->isEnabled()
                               ? QStringLiteral("open")
                               : QStringLiteral("fixed")}
            .join(QLatin1Char('|'));
    }
};

// Only a non-empty receiver fixes the date and time: R7 is fixed, while R9 with an empty receiver
// and R6 with NULL stay open. R8 shows that the defaults are filled in separately: its stored date
// is kept, but its empty releaser is replaced by the current user. R404 has no row, so the labels
// keep their placeholder texts.
TEST_P(FilmReleaseTest, LoadsTheStoredReleaseOfAnySectionOrTheServersTimeAndTheUser)
{
    const QString user = session().CurrentUser->employeename();
    // With an empty name the expected strings would also match a window that shows no user at all.
    ASSERT_FALSE(user.isEmpty());
    const struct {
        const char *name, *revenue, *form, *gtype, *request;
        QString expected;
    } cases[] = {
        {"no row", "XR", "XRAY", "2", "R404",
         "99999|LAST NAME|2026-12-24 15:04:05|CLERK|" + user + "||000|open"},
        {"X-ray with a receiver", "XR", "XRAY", "2", "R7",
         "R7|DELA CRUZ|2026-12-20 09:30:00|RT01|BAUTISTA, RAMON SILVA|O'NEIL, JOSE|101|fixed"},
        {"CT, empty receiver", "CT", "CTSCAN", "1", "R9",
         "R9|SANTOS|2026-12-21 14:05:00|RT02|LIM, GRACE TAN||010|open"},
        {"another section", "US", "ULTRA", "3", "R6",
         "R6|GARCIA|2026-12-22 08:10:00|RT03|VILLAREAL, MARK A||001|open"},
        {"empty stored releaser", "XR", "XRAY", "2", "R8",
         "R8|REYES|2026-12-23 16:45:00|CLERK|" + user + "||000|open"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The section must be chosen before the window opens, because the load depends on it.
        useSection(QString::fromLatin1(c.revenue), QString::fromLatin1(c.form),
                   QString::fromLatin1(c.gtype));
        // Filled while the window is alive and compared after it is gone. If the handler never
        // ran, the text would stay empty and the comparison would fail.
        QString seen;
        open(QString::fromLatin1(c.request), [&](frmFilmsReleased &w) {
            seen = shown(w);
            EXPECT_EQ(w.RadTech(), w.txtRadCode->text()) << "the mirror follows the box";
        });
        EXPECT_EQ(seen, c.expected);
    }
}

// The values are the section's type, the request, the date and time, the releaser, the receiver
// and the three ticks. No section is chosen here, so the type is 2 throughout, even for R9, which
// was seeded with 1. An apostrophe in the receiver is sent and stored as a backtick: O'NEIL
// becomes O`NEIL.
TEST_P(FilmReleaseTest, SaveSendsTheEightValuesAndStoresThem)
{
    const struct {
        const char *name, *request;
        int filmOnly, resultOnly, filmResult;
        const char *receiver;
        QString call, row;
    } cases[] = {
        {"all ticks", "R404", 1, 1, 1, "ANA REYES",
         "2|R404|12/24/2026 03:04:05 PM|CLERK|ANA REYES|1|1|1",
         "2026-12-24 15:04:05|CLERK|ANA REYES|1|1|1"},
        {"none", "R9", 0, 0, 0, "", "2|R9|12/21/2026 02:05:00 PM|RT02||0|0|0",
         "2026-12-21 14:05:00|RT02||0|0|0"},
        {"an apostrophe", "R8", 0, 1, 0, "O'NEIL", "2|R8|12/23/2026 04:45:00 PM|CLERK|O`NEIL|0|1|0",
         "2026-12-23 16:45:00|CLERK|O`NEIL|0|1|0"},
    };
    // The workstation's own forms must not change what is sent.
    const QLocale before;
    // The default locale belongs to the whole process, so it is put back after the loop. The
    // checks in between are EXPECTs, which carry on after a failure; an ASSERT in the loop body
    // would return early and leave German set for later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must see its own call only, since releaseCalls() reads everything recorded so
        // far.
        conn().clearRecordedCalls();
        open(QString::fromLatin1(c.request), [&](frmFilmsReleased &w) {
            w.chkFilmOnly->setValue(c.filmOnly);
            w.chkResultOnly->setValue(c.resultOnly);
            w.chkFilmResult->setValue(c.filmResult);
            w.txtReceivedBy->setText(QString::fromLatin1(c.receiver));
            w.cmdSave->click();
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(releaseCalls(), QStringList{c.call});
        EXPECT_EQ(release(QString::fromLatin1(c.request)), c.row);
    }
    QLocale::setDefault(before);

    // A stored receiver keeps the date and time: Save sends them unchanged.
    conn().clearRecordedCalls();
    // The receiver makes a round trip here: stored with a backtick, shown with an apostrophe, and
    // sent with a backtick again.
    open(QStringLiteral("R7"), [](frmFilmsReleased &w) { w.cmdSave->click(); });
    EXPECT_EQ(releaseCalls(), QStringList{"2|R7|12/20/2026 09:30:00 AM|RT01|O`NEIL, JOSE|1|0|1"});
    // Covers the hour that 12-hour clocks treat specially: 00:07:09 becomes 12:07:09 AM, with
    // month, day and minutes padded to two digits.
    EXPECT_EQ(frmFilmsReleased::releaseDateTime(QDate(2026, 1, 5), QTime(0, 7, 9)),
              "01/05/2026 12:07:09 AM");
}

// All three ways out write one Exit phrase. The Close button adds another Exit before it and Save
// adds SaveExit, while reject() adds nothing.
TEST_P(FilmReleaseTest, PhrasesOfCloseAndSave)
{
    open(QStringLiteral("R7"), [](frmFilmsReleased &w) { w.cmdClose->click(); });
    EXPECT_EQ(activityLog(), Open + Exit + Exit) << "Close writes the exit twice";
    open(QStringLiteral("R7"), [](frmFilmsReleased &w) { w.cmdSave->click(); });
    EXPECT_EQ(activityLog(), Open + Exit + Exit + Open + SaveExit + Exit);
    open(QStringLiteral("R7"), [](frmFilmsReleased &w) { w.reject(); });
    // Ending in Open followed directly by a single Exit rules out a second exit phrase for this
    // last opening.
    EXPECT_TRUE(activityLog().endsWith(Open + Exit));
    EXPECT_FALSE(frmFilmsReleased::instance().Valid());
}

TEST_P(FilmReleaseTest, ARefusedLogInKeepsTheWindowAndItsValues)
{
    open(QStringLiteral("R9"), [](frmFilmsReleased &w) {
        w.txtReceivedBy->setText(QStringLiteral("PEDRO"));
        w.chkFilmOnly->setValue(1);
        // The log-in appears during the click on Save, so its answer has to be prepared first. The
        // empty name is the refused case; ADMIN below is the accepted one.
        askLogIn(QString());
        w.cmdSave->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.txtReceivedBy->text(), "PEDRO");
        EXPECT_EQ(w.chkFilmOnly->value(), 1);
    });
    EXPECT_TRUE(releaseCalls().isEmpty());
    EXPECT_EQ(messages(), QStringList{"Access denied!|Unauthorized user"});
    EXPECT_EQ(release(QStringLiteral("R9")), "2026-12-21 14:05:00|RT02||0|1|0") << "nothing stored";

    open(QStringLiteral("R9"), [](frmFilmsReleased &w) {
        askLogIn(QStringLiteral("ADMIN"));
        w.cmdSave->click();
    });
    // The calls are not cleared between the two openings, so a count of 1 again shows that the
    // refused attempt sent nothing.
    EXPECT_EQ(releaseCalls().size(), 1);
}

TEST_P(FilmReleaseTest, AFailingSaveShowsItsErrorAndKeepsTheWindow)
{
    // The table goes before the window opens, so the load fails as well as the save, and at least
    // two messages are expected. Only the title of the last one is compared, not the error text
    // before it.
    conn().execute(QStringLiteral("DROP TABLE radiology.tbRadioFilmUsage"));
    open(QStringLiteral("R7"), [](frmFilmsReleased &w) {
        w.cmdSave->click();
        EXPECT_TRUE(w.isVisible());
    });
    ASSERT_GE(messages().size(), 2) << "the load's and the save's failure";
    EXPECT_TRUE(messages().last().endsWith(QLatin1String("|Diagnostic Imaging System")));
}

// ---- the radiographer search

TEST_P(FilmReleaseTest, APickGoesToTheWindowTheIndicatorNames)
{
    // Only the exact name of the films released window leads back to it. Every other indicator
    // tried here, the empty one included, falls through to the film usage window.
    const struct {
        const char *indicator, *window;
    } routes[] = {{"frmFilmsReleased", "frmFilmsReleased"},
                  {"", "frmFilmInventory"},
                  {"frmResultEntry", "frmFilmInventory"},
                  {"anything", "frmFilmInventory"}};
    for (const auto &r : routes)
        EXPECT_EQ(radTechPickWindow(QString::fromLatin1(r.indicator)), r.window) << r.indicator;

    // From the films released window: its trimmed text, its indicator, and the pick back in it.
    open(QStringLiteral("R9"), [](frmFilmsReleased &w) {
        // Typed after the load has put R9's stored RT02 in the box. The search must find someone
        // else, RT03, so that the pick is visible as a change.
        w.txtRadCode->setText(QStringLiteral("  VILL "));
        QString searched, indicator;
        // The Return key opens the search as a nested modal window and comes back only when that
        // is closed. The answer is therefore queued before the key is sent, and the captured texts
        // are checked after it.
        test::answerNextModal([&](QWidget *s) {
            auto *search = qobject_cast<frmSearchRadTech *>(s);
            ASSERT_NE(search, nullptr);
            searched = search->SearchText();
            indicator = search->lblIndicator->text();
            EXPECT_EQ(search->lblTotal->text(), "Total Records Listed :  1");
            search->cmdSelect->click();
        });
        w.txtRadCode->setFocus();
        QTest::keyClick(w.txtRadCode, Qt::Key_Return);
        EXPECT_EQ(searched, "VILL");
        EXPECT_EQ(indicator, "frmFilmsReleased");
        EXPECT_EQ(w.txtRadCode->text(), "RT03");
        EXPECT_EQ(w.RadTech(), "RT03") << "the box's change handling ran";
        EXPECT_EQ(w.lblRadTech->text(), "VILLAREAL, MARK A");
    });

    // From the film usage window, which sets no indicator.
    frmFilmInventory &films = frmFilmInventory::instance();
    films.setRequestNum(QStringLiteral("R7"));
    test::answerNextModal([&films](QWidget *) {
        films.txtRadCode->setText(QStringLiteral("LIM"));
        test::answerNextModal([](QWidget *s) {
            auto *search = qobject_cast<frmSearchRadTech *>(s);
            ASSERT_NE(search, nullptr);
            EXPECT_TRUE(search->lblIndicator->text().isEmpty());
            search->cmdSelect->click();
        });
        films.SearchRadTech();
        EXPECT_EQ(films.txtRadCode->text(), "RT02");
        EXPECT_EQ(films.RadTech(), "RT02");
        EXPECT_EQ(films.lblRadTech->text(), "LIM, GRACE TAN");
        // This window is not run through open(), so the handler has to close it itself for exec()
        // to return.
        films.cmdClose->click();
    });
    films.exec();
}

TEST_P(FilmReleaseTest, EachWayOfSelectingPicksTheCurrentRow)
{
    // Row 0 holds the headings, so row 1 is the first technologist. The first way never sets a row
    // and still gets RT01, which shows that a search leaves the first data row current. Close must
    // leave the caller's box as it was.
    const struct {
        const char *name;
        std::function<void(frmSearchRadTech &)> select;
        const char *code;
    } ways[] = {
        {"button without moving", [](frmSearchRadTech &s) { s.cmdSelect->click(); }, "RT01"},
        {"double-click",
         [](frmSearchRadTech &s) {
             s.grdSelect->setRow(2);
             // The signal carries no row, so the row is set first; the handler works on the grid's
             // current one.
             emit s.grdSelect->DblClick();
         },
         "RT02"},
        {"Enter in the grid",
         [](frmSearchRadTech &s) {
             s.grdSelect->setRow(3);
             s.grdSelect->setFocus();
             QTest::keyClick(s.grdSelect, Qt::Key_Return);
         },
         "RT03"},
        {"Close", [](frmSearchRadTech &s) { s.cmdClose->click(); }, "BEFORE"},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        open(QStringLiteral("R9"), [&way](frmFilmsReleased &w) {
            // Matches no technologist, so it can only remain in the box if nothing was picked. It
            // is also the text the search opens with, which is why the handler below replaces it
            // and searches again.
            w.txtRadCode->setText(QStringLiteral("BEFORE"));
            test::answerNextModal([&way](QWidget *s) {
                auto *search = qobject_cast<frmSearchRadTech *>(s);
                ASSERT_NE(search, nullptr);
                // The empty text lists every technologist.
                search->setSearchText(QString());
                search->SearchRadTech();
                EXPECT_EQ(search->lblTotal->text(), "Total Records Listed :  3");
                way.select(*search);
                EXPECT_FALSE(search->isVisible());
            });
            w.SearchRadTech();
            EXPECT_EQ(w.txtRadCode->text(), way.code);
        });
    }
}

// Walks one search window from one hit to none and back to one, checking that the select button is
// disabled with the empty list and enabled again afterwards.
TEST_P(FilmReleaseTest, ASearchWithoutRowsEmptiesTheListAndDownGoesToTheGrid)
{
    open(QStringLiteral("R9"), [](frmFilmsReleased &w) {
        w.txtRadCode->setText(QStringLiteral("BAU"));
        test::answerNextModal([](QWidget *s) {
            auto *search = qobject_cast<frmSearchRadTech *>(s);
            ASSERT_NE(search, nullptr);
            EXPECT_EQ(search->grdSelect->TextMatrix(1, 1), "RT01");
            search->txtSearch->setText(QStringLiteral("O'NOBODY"));
            search->txtSearch->setFocus();
            QTest::keyClick(search->txtSearch, Qt::Key_Return);
            EXPECT_EQ(search->grdSelect->Rows(), 1) << "only the headings are left";
            EXPECT_EQ(search->grdSelect->TextMatrix(0, 1).trimmed(), "Code");
            EXPECT_EQ(search->lblTotal->text(), "Total Records Listed :  0");
            EXPECT_FALSE(search->cmdSelect->isEnabled());
            QTest::keyClick(search->txtSearch, Qt::Key_Down);
            // Asks the search window for its own focus child rather than the application for its
            // focus widget, so the check does not need the window to be active.
            EXPECT_EQ(search->focusWidget(), search->grdSelect);
            QTest::keyClick(search->grdSelect, Qt::Key_Return);
            EXPECT_TRUE(search->isVisible()) << "Enter in the empty list picks nobody";
            search->txtSearch->setText(QStringLiteral("BAU"));
            search->cmdSearch->click();
            EXPECT_TRUE(search->cmdSelect->isEnabled());
            EXPECT_EQ(search->lblTotal->text(), "Total Records Listed :  1");
            search->cmdSelect->click();
        });
        w.SearchRadTech();
        EXPECT_EQ(w.txtRadCode->text(), "RT01");
    });
    QStringList searched;
    for (const db::RecordedCall &c : conn().recordedCalls())
        if (c.name.contains(QLatin1String("SelectRadTech")))
            searched << c.values.join(QLatin1Char('|'));
    // Three searches ran: on opening, on Enter in the text box and on the button. Down and Enter
    // in the grid started none. Unlike the receiver, the search text is sent with its apostrophe
    // unchanged.
    EXPECT_EQ(searched, (QStringList{"BAU", "O'NOBODY", "BAU"}));
}

// Parameterised tests run only when their suite is instantiated, so each fixture in this file
// needs its own line like this.
RIS_DB_TEST_SUITE(FilmReleaseTest);

// Built on the plain database fixture, without the rows that FilmReleaseTest seeds, so that the
// technologists counted below come from the demo data and not from RT01 to RT03.
class DemoFilmReleaseTest : public test::DbTest {
protected:
    void TearDown() override
    {
        // The shared windows are dropped before the base class tears down, so none of them
        // outlives the test's database set-up.
        dropAllSharedInstances();
        DbTest::TearDown();
    }
};

TEST_P(DemoFilmReleaseTest, TheDemoHasAReleasedXrayAndThreeTechnologists)
{
    db::loadDemoData(conn());
    const db::RecordSet rs = conn().call(QStringLiteral("RADIOLOGY..spRadio_LoadRequest_Waste"),
                                         {QStringLiteral("2"), QStringLiteral("1003")});
    // Fatal on purpose: the field checks below need a current row.
    ASSERT_FALSE(rs.eof());
    // A NULL or unreadable date converts to an invalid QDateTime, so this proves that request 1003
    // really carries a release date.
    EXPECT_TRUE(rs.field(QStringLiteral("FilmsReleased")).toDateTime().isValid());
    EXPECT_EQ(rs.text(QStringLiteral("filmsusercode")), "RADTECH");
    EXPECT_FALSE(rs.text(QStringLiteral("filmsuser")).isEmpty());
    EXPECT_FALSE(rs.text(QStringLiteral("FilmsReceivedBy")).isEmpty());
    EXPECT_EQ(
        conn().call(QStringLiteral("Radiology..spRadio_SelectRadTech"), {QString()}).recordCount(),
        3);
}

RIS_DB_TEST_SUITE(DemoFilmReleaseTest);

} // namespace
} // namespace ris
