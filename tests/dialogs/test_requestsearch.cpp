// The request search procedures on both engines, and the request finder's paths: found by
// number, picked in the list, the list closed, a pick gone by its load, the section of the load,
// paid slips in cancel mode, and the dates.
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/dberror.h"
#include "database/demodata.h"
#include "database/procedures.h"
#include "dialogs/clsrequestsearch.h"
#include "dialogs/frmsearchrequest.h"
#include "dialogs/searchquery.h"
#include "tests/dialogs/requestrows.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ris::test {
namespace {

// The three procedures take the same values: mode, section and text. Mode 0 is the exact request
// number, 1 the last name, 2 the charge slip and 3 a request or file number; mode 1 of the main
// search also finds a file number.
const QString kSearch = QStringLiteral("RADIOLOGY..spRadio_SearchRequest");
const QString kCancel = QStringLiteral("RADIOLOGY..spRadio_SearchRequestCancel");
const QString kFileNum = QStringLiteral("RADIOLOGY..spRadio_SearchRequestFileNum");

class RequestSearchTest : public DbTest {
protected:
    void arrange() override
    {
        Session &s = session();
        s.SectionForm = QStringLiteral("XRAY");
        s.CurrentRevenueID = QStringLiteral("XR");
        s.SetupUnifiedSections = false;
        // The exam carries SectionID H, which is what a found request reports as its section; it
        // is not the revenue section XR that the searches filter by.
        test::addExam(conn(), "XR", "XR001", "CHEST PA", {{"SectionID", "H"}});
        // R1, R2 and the fee line F5 share a slip; R3 is paid (an official receipt) and has a
        // verified result with a file number; R4 is cancelled; R6 is of another section.
        addRequestLine(conn(), {"R1", "XR", "C100X", "DELA CRUZ"});
        addRequestLine(conn(), {"R2", "XR", "C100X", "DELA CRUZ", "JUAN", "E", "X",
                                "2016-03-08 09:30:00", "XR002"});
        addRequestLine(conn(), {"R3", "XR", "OR555", "O`NEIL"});
        addRequestLine(conn(), {"R4", "XR", "C101X", "REYES", "ANA", "E", "C"});
        // The kind "F" makes this a fee line, and its state is null. The result search leaves it
        // out while the cancel search lists it.
        addRequestLine(conn(), {"F5", "XR", "C100X", "DELA CRUZ", "ANA", "F", QVariant()});
        addRequestLine(conn(), {"R6", "CT", "C200S", "DELA CRUZ", "ANA", "E", "X",
                                "2016-03-07 14:05:00", "CT001"});
        // The name holds a literal percent sign and the request has no date, so this row serves
        // both the wildcard cases and the empty date case.
        addRequestLine(conn(), {"R7", "XR", "C102X", "SAN%TOS", "ANA", "E", "X", QVariant()});
        // R2 gets a result without a file number, which gives status Y; R3's result gives V.
        addResult(conn(), "XR", "R2");
        addResult(conn(), "XR", "R3", "1004", "F-9");
    }
    void TearDown() override
    {
        // The form keeps its section and numbers between openings, so it is dropped before the
        // base fixture goes and no test inherits them.
        frmSearchRequest::dropInstance();
        DbTest::TearDown();
    }
    // Collects the request numbers in the order the procedure returns them, so comparing with an
    // expected list checks the sorting as well as the contents. No rows give an empty list.
    QStringList numbers(const QString &procedure, const QString &mode, const QString &section,
                        const QString &text)
    {
        db::RecordSet rs = conn().call(procedure, {mode, section, text});
        QStringList out;
        for (; !rs.eof(); rs.moveNext())
            out << rs.text(QStringLiteral("RequestNum"));
        return out;
    }
    // The values of the calls of one procedure, in order.
    QList<QStringList> callsOf(const QString &procedure) const
    {
        // Procedure names are compared without regard to case. The result covers what was recorded
        // since the last clearing, so a test that counts calls has to clear first.
        QList<QStringList> out;
        for (const db::RecordedCall &call : session().connection().recordedCalls())
            if (call.name.compare(procedure, Qt::CaseInsensitive) == 0)
                out << call.values;
        return out;
    }
};

TEST_P(RequestSearchTest, EachSetListsItsRequestsByMode)
{
    struct Case {
        QString procedure, mode, section, text;
        QStringList found;
    };
    // Each case is compared in order. Mode 2 with the empty text gives R1, R2, R7, R3 because the
    // slips sort as C100X, C100X, C102X, OR555; R4 is missing as cancelled, F5 as a fee line and
    // R6 because it belongs to CT.
    const std::vector<Case> cases = {
        {kSearch, "0", "XR", "R1", {"R1"}},
        {kSearch, "0", "XR", " R1 ", {"R1"}},
        {kSearch, "0", "CT", "R1", {}},
        {kSearch, "0", "XR", "R4", {}}, // cancelled
        {kSearch, "0", "XR", "F5", {}}, // a fee line is no request for a result
        {kSearch, "0", "XR", " ", {}},
        {kSearch, "0", "XR", "", {}},
        {kCancel, "0", "XR", "F5", {"F5"}},
        {kCancel, "0", "XR", "R4", {}},
        // By last name: any case, the apostrophe as stored, "%" only itself.
        {kSearch, "1", "XR", "dela", {"R1", "R2"}},
        {kCancel, "1", "XR", "DELA", {"F5", "R1", "R2"}},
        {kSearch, "1", "XR", "O'", {"R3"}},
        {kSearch, "1", "XR", "O`NEIL", {"R3"}},
        {kSearch, "1", "XR", "%", {}},
        {kSearch, "1", "XR", "SAN%", {"R7"}},
        {kSearch, "1", "XR", "F-9", {"R3"}}, // a result's file number
        {kSearch, "1", "XR", "ZZZ", {}},
        // By charge slip, in slip order; the empty text lists the section.
        {kSearch, "2", "XR", "C10", {"R1", "R2", "R7"}},
        {kCancel, "2", "XR", "OR", {"R3"}},
        {kSearch, "2", "XR", "", {"R1", "R2", "R7", "R3"}},
        {kSearch, "2", "CT", "", {"R6"}},
        // A request or file number; the file-number set holds only requests that have one.
        {kSearch, "3", "XR", "F-9", {"R3"}},
        {kSearch, "3", "XR", "R1", {"R1"}},
        {kFileNum, "1", "XR", "", {"R3"}},
        {kFileNum, "0", "XR", "R1", {}},
    };
    for (const Case &k : cases) {
        // The brackets make a blank or empty search text visible when a case fails.
        SCOPED_TRACE(
            (k.procedure + " " + k.mode + " " + k.section + " [" + k.text + "]").toStdString());
        EXPECT_EQ(numbers(k.procedure, k.mode, k.section, k.text), k.found);
    }
    // An unknown mode must raise an error; an empty set would look like a search that found
    // nothing.
    EXPECT_THROW(conn().call(kSearch, {"9", "XR", "R1"}), db::DbError);
}

TEST_P(RequestSearchTest, TheExactModeNamesItsColumnsAndTheListsGiveNinePositionsFirst)
{
    // The exact mode's columns are checked by name, in full and in order, while the lists below
    // are held to their first nine positions.
    db::RecordSet exact = conn().call(kSearch, {"0", "XR", "R1"});
    EXPECT_EQ(exact.fieldNames().join(',').toLower(),
              "requestnum,refnum,hospnum,idnum,examid,exam,sectionid,doctorid,status,transdate");
    EXPECT_EQ(exact.text("SectionID"), "H");
    EXPECT_EQ(exact.text("DoctorID"), "1005");
    // The status letter of each state.
    for (const auto &[number, letter] :
         std::vector<std::pair<QString, QString>>{{"R1", "X"}, {"R2", "Y"}, {"R3", "V"}})
        EXPECT_EQ(conn().call(kSearch, {"0", "XR", number}).text("Status"), letter)
            << number.toStdString();

    db::RecordSet list = conn().call(kSearch, {"2", "XR", "C100"});
    const QStringList names = list.fieldNames();
    // Just the first nine names are compared, so a list may have further columns after them, but
    // inserting one earlier would shift the positions. Position 8, counted from zero, is the date.
    EXPECT_EQ(names.mid(0, 9).join(',').toLower(),
              "requestnum,refnum,idnum,lastname,firstname,middlename,examid,exam,transdate");
    EXPECT_EQ(list.field(8).text(), "2016-03-07 14:05:00");
}

TEST_P(RequestSearchTest, AFoundNumberFillsEveryResultWithoutTheList)
{
    clsRequestSearch search;
    search.setRevenueID("XR");
    // The counter of answered dialogs is compared before and after: an unchanged count shows that
    // the number was found without opening the list.
    const int modals = answeredModals();
    QString criteria = "R1";
    ASSERT_TRUE(search.Validate(criteria));
    EXPECT_EQ(answeredModals(), modals);
    EXPECT_FALSE(search.pickListOpened());
    EXPECT_EQ(search.RequestNum(), "R1");
    EXPECT_EQ(search.RefNum(), "C100X");
    EXPECT_EQ(search.HospNum(), "H1");
    EXPECT_EQ(search.IdNum(), "260001");
    EXPECT_EQ(search.examid(), "XR001");
    EXPECT_EQ(search.Exam(), "EXAM XR001");
    EXPECT_EQ(search.SectionID(), "H");
    EXPECT_EQ(search.DoctorID(), "1005");
    EXPECT_EQ(search.Status(), "X");
    // The stored "2016-03-07 14:05:00" is split into a date with the month first and a twelve-hour
    // time.
    EXPECT_EQ(search.TransDate(), "03/07/2016");
    EXPECT_EQ(search.TransTime(), "02:05 PM");

    // The same object is used again on purpose: R7 has no date, so the date and time left from R1
    // must be emptied, not kept.
    ASSERT_TRUE(search.Validate("R7")) << "a request without a date";
    EXPECT_EQ(search.TransDate(), "");
    EXPECT_EQ(search.TransTime(), "");
}

TEST_P(RequestSearchTest, OfSeveralRowsTheFirstWithANumberDecides)
{
    // A copy of the entry, taken before add() replaces it. The registry is shared, so the real
    // procedure has to be put back for the tests that follow.
    const db::ProcedureRegistry::Entry saved = *db::ProcedureRegistry::instance().find(kSearch);
    db::ProcedureRegistry::instance().add(kSearch, {3}, [](db::Connection &, const db::ProcArgs &) {
        const QStringList f{"RequestNum", "RefNum",    "HospNum",  "IdNum",  "examid",
                            "Exam",       "SectionID", "DoctorID", "Status", "TransDate"};
        // The first row has an empty number and must be passed over. R2 comes next and decides,
        // although R1 follows and sorts lower.
        return db::RecordSet::fromRows(
            f, {{"", "C0", "H0", "I0", "E0", "X0", "H", "D0", "X", QVariant()},
                {"R2", "C2", "H2", "I2", "E2", "X2", "H", "D2", "Y", "2016-03-07 00:00:00"},
                {"R1", "C1", "H1", "I1", "E1", "X1", "H", "D1", "X", QVariant()}});
    });
    clsRequestSearch search;
    search.setRevenueID("XR");
    const bool found = search.Validate("R");
    db::ProcedureRegistry::instance().add(kSearch, {3}, saved.procedure);
    ASSERT_TRUE(found);
    EXPECT_EQ(search.RequestNum(), "R2");
    EXPECT_EQ(search.HospNum(), "H2");
    // Midnight is a real time and reads 12:00 AM; only a missing date gives the empty text.
    EXPECT_EQ(search.TransTime(), "12:00 AM");
}

// The list opens on what the caller passed; what the user picks there is loaded by its number.
TEST_P(RequestSearchTest, NoRequestOfTheNumberOpensTheListAndLoadsThePick)
{
    struct Case {
        const char *name;
        bool cancelMode;
        QString criteria;
        QString procedure;
        QString title;
    };
    const std::vector<Case> cases = {
        {"ForResultEntry", false, "DELA", kSearch, "XRAY   Request for Result Entry"},
        {"ForCancellation", true, "", kCancel, "XRAY   Request Cancellation"},
        {"OneBlank", true, " ", kCancel, "XRAY   Request Cancellation"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        conn().setRecordCalls(true);
        // Recording carries on through the loop, so the calls are cleared for each case; the count
        // of three below would otherwise include those of the case before.
        conn().clearRecordedCalls();
        clsRequestSearch search;
        search.setRevenueID("XR");
        search.setCancelMode(k.cancelMode);
        QString criteria = k.criteria;
        answerNextModal([&](QWidget *w) {
            auto &f = *static_cast<frmSearchRequest *>(w);
            EXPECT_EQ(f.Label6->text(), k.title);
            EXPECT_EQ(f.txtSearch->text(), k.criteria);
            EXPECT_EQ(f.cmbSearch->currentText(), "Last Name");
            // The cases open with different texts, so the same one is typed in each to reach a
            // list with known rows.
            f.txtSearch->setText("DELA");
            f.cmdSearch->click();
            // Row 2 is selected next, so the heading and at least two requests are needed. Result
            // entry lists R1 and R2, giving 3 rows; cancellation lists F5 as well, giving 4.
            ASSERT_GE(f.grdTable->Rows(), 3);
            f.grdTable->setRow(2);
            // The click is sent by hand after the row is set, since the form takes up a row on the
            // grid's Click signal.
            emit f.grdTable->Click();
            f.cmdSelect->click();
        });
        ASSERT_TRUE(search.Validate(criteria));
        EXPECT_EQ(criteria, k.criteria) << "the caller's text is its own";
        EXPECT_TRUE(search.pickListOpened());
        // The form is still there after it closes, so its pick can be compared with what the
        // search loaded. Row 2 is R2 for result entry and R1 for cancellation.
        const QString picked = frmSearchRequest::instance().ResultCode();
        EXPECT_EQ(search.RequestNum(), picked);
        // The exact call, the list's search and the load all go to one procedure.
        const QList<QStringList> calls = callsOf(k.procedure);
        // Exactly three calls also means that opening the list sends no search of its own, even
        // when it opens with a text. The ASSERT keeps the indexes below within the list.
        ASSERT_EQ(calls.size(), 3);
        // The exact call carries the caller's text unchanged, so the one blank arrives as a blank.
        EXPECT_EQ(calls[0], (QStringList{"0", "XR", k.criteria}));
        EXPECT_EQ(calls[1], (QStringList{"1", "XR", "DELA"}));
        EXPECT_EQ(calls[2], (QStringList{"0", "XR", picked}));
    }
}

TEST_P(RequestSearchTest, NoPickAndAPickGoneByItsLoadBothLeaveTheResultsAsTheyWere)
{
    clsRequestSearch search;
    search.setRevenueID("XR");
    // Fills the object with R3 first, so that there are earlier results for the two failures to
    // leave alone.
    ASSERT_TRUE(search.Validate("R3"));
    for (const bool pickGone : {false, true}) {
        SCOPED_TRACE(pickGone ? "pick gone" : "list closed");
        answerNextModal([&](QWidget *w) {
            auto &f = *static_cast<frmSearchRequest *>(w);
            f.txtSearch->setText("C100X");
            // C100X is a charge slip, so the search has to be switched from the last name it opens
            // with.
            f.cmbSearch->setCurrentIndex(1);
            f.cmdSearch->click();
            f.grdTable->setRow(1);
            emit f.grdTable->Click();
            if (!pickGone) {
                f.cmdClose->click();
                return;
            }
            // Removes the picked request while it is still shown in the list. Select then closes
            // with a valid pick, but the load by number finds no row.
            conn().execute("DELETE FROM radiology.tbRISRequestLine WHERE RequestNum = ?",
                           {f.txtAccession->text()});
            f.cmdSelect->click();
        });
        // No request has this number, so the exact call fails and the list opens in both rounds.
        EXPECT_FALSE(search.Validate("NOSUCH"));
        EXPECT_EQ(search.RequestNum(), "R3");
        EXPECT_EQ(search.Exam(), "EXAM XR001");
        EXPECT_EQ(search.RefNum(), "OR555");
    }
}

// The load searches the section the list searched in: the button chosen in this opening, and
// never one chosen in an earlier opening.
TEST_P(RequestSearchTest, ThePickIsLoadedFromTheSectionOfThisOpening)
{
    // An ASSERT inside a helper leaves just that helper; this wrapper stops the test too when the
    // login fails.
    ASSERT_NO_FATAL_FAILURE(logInClerk());
    // CT has order number 1 and XR 2, while the search itself is set to XR. Button 1 below
    // therefore chooses a section other than the caller's.
    addSection(conn(), "CT", "CTSCAN", 1);
    addSection(conn(), "XR", "XRAY", 2);
    conn().setRecordCalls(true);
    Session &s = session();

    s.SetupUnifiedSections = true;
    s.CurrentGType = "2";
    clsRequestSearch unified;
    unified.setRevenueID("XR");
    answerNextModal([](QWidget *w) {
        auto &f = *static_cast<frmSearchRequest *>(w);
        f.optDepartment[1]->click(); // CT
        f.txtSearch->setText("DELA");
        f.cmdSearch->click();
        f.grdTable->setRow(1);
        emit f.grdTable->Click();
        f.cmdSelect->click();
    });
    ASSERT_TRUE(unified.Validate("NOSUCH"));
    // R6 is the one CT request, so loading it with the caller's XR would have found nothing. The
    // last recorded call shows that CT went with the number.
    EXPECT_EQ(unified.RequestNum(), "R6");
    EXPECT_EQ(callsOf(kSearch).last(), (QStringList{"0", "CT", "R6"}));

    // The form is deliberately not dropped between the two parts, so it still remembers CT when
    // the single-section search opens it.
    s.SetupUnifiedSections = false;
    clsRequestSearch single;
    single.setRevenueID("XR");
    answerNextModal([](QWidget *w) {
        auto &f = *static_cast<frmSearchRequest *>(w);
        f.txtSearch->setText("DELA");
        f.cmdSearch->click();
        f.grdTable->setRow(1);
        emit f.grdTable->Click();
        f.cmdSelect->click();
    });
    ASSERT_TRUE(single.Validate("NOSUCH"));
    // Confirms that the old section is still in the form; without it the next two checks would
    // pass even if the load used the form's leftover section.
    EXPECT_EQ(frmSearchRequest::instance().strRevenueID(), "CT") << "kept from the last opening";
    EXPECT_EQ(single.RequestNum(), "R1");
    EXPECT_EQ(callsOf(kSearch).last(), (QStringList{"0", "XR", "R1"}));
}

TEST_P(RequestSearchTest, APaidSlipFoundByNumberIsRefusedOnlyInCancelMode)
{
    for (const bool cancelMode : {false, true}) {
        SCOPED_TRACE(cancelMode ? "cancel mode" : "result entry");
        // The shown messages are emptied for each round, so the counts of 0 and 1 belong to that
        // round alone.
        MsgBoxScript::clear();
        clsRequestSearch search;
        search.setRevenueID("XR");
        search.setCancelMode(cancelMode);
        const int modals = answeredModals();
        // R3 is paid by official receipt OR555. Result entry accepts it; cancel mode refuses with
        // one message, opens no list and leaves the new object's number empty.
        EXPECT_EQ(search.Validate("R3"), !cancelMode);
        EXPECT_EQ(answeredModals(), modals);
        EXPECT_EQ(search.RequestNum(), cancelMode ? "" : "R3");
        ASSERT_EQ(MsgBoxScript::shown().size(), cancelMode ? 1 : 0);
        if (cancelMode) {
            EXPECT_EQ(MsgBoxScript::shown()[0].text,
                      "You are not allowed to cancel paid transactions. Please coordinate to "
                      "cashier for the cancellation/adjustment of OR.");
        }
    }
}

// A search found by number leaves the list's numbers of an earlier opening, and says so; the
// next opening starts without them.
TEST_P(RequestSearchTest, TheListsNumbersBelongOnlyToTheSearchThatOpenedIt)
{
    clsRequestSearch first;
    first.setRevenueID("XR");
    first.setCancelMode(true);
    answerNextModal([](QWidget *w) {
        auto &f = *static_cast<frmSearchRequest *>(w);
        f.txtSearch->setText("C100X");
        f.cmbSearch->setCurrentIndex(1);
        f.cmdSearch->click();
        // In cancel mode C100X lists F5, R1 and R2 in that order. Clicking the first two rows
        // collects both numbers, which the form joins as "F5|R1".
        for (const int r : {1, 2}) {
            f.grdTable->setRow(r);
            emit f.grdTable->Click();
        }
        f.cmdSelect->click();
    });
    ASSERT_TRUE(first.Validate("NOSUCH"));
    EXPECT_EQ(frmSearchRequest::instance().RequestNumbers(), "F5|R1");

    clsRequestSearch second;
    second.setRevenueID("XR");
    second.setCancelMode(true);
    // Found by number, so the form is not opened and still holds "F5|R1" from the first search. A
    // caller must ask pickListOpened() before using the form's numbers.
    ASSERT_TRUE(second.Validate("R2"));
    EXPECT_FALSE(second.pickListOpened());

    answerNextModal([](QWidget *w) {
        auto &f = *static_cast<frmSearchRequest *>(w);
        // Checked as soon as the form is shown, before any input: opening must clear the numbers,
        // the pick and the slip of the earlier search.
        EXPECT_EQ(f.RequestNumbers(), "");
        EXPECT_EQ(f.ResultCode(), "");
        EXPECT_EQ(f.chargeslip(), "");
        f.cmdClose->click();
    });
    EXPECT_FALSE(second.Validate("NOSUCH"));
}

TEST_P(RequestSearchTest, TheUncalledVariantsUseEveryRow)
{
    clsRequestSearch search;
    search.setRevenueID("XR");
    search.setCancelMode(true);
    // Cancel mode includes the fee line, so three rows match. Each property joins its values with
    // its own separator: a bare bar for numbers, a spaced bar for exam codes and a spaced slash
    // for exam names.
    ASSERT_TRUE(search.ValidateFileNum("DELA"));
    EXPECT_EQ(search.RequestNum(), "F5|R1|R2");
    EXPECT_EQ(search.examid(), "XR001 | XR001 | XR002");
    EXPECT_EQ(search.Exam(), "EXAM XR001 / EXAM XR001 / EXAM XR002");

    clsRequestSearch files;
    files.setRevenueID("XR");
    ASSERT_TRUE(files.ValidateFileNumOR("F-9"));
    EXPECT_EQ(files.RequestNum(), "R3");
    // The object already holds R3 from the call before, so this also shows that a new search
    // replaces the joined text and does not add to it.
    ASSERT_TRUE(files.ValidateORNum("R1"));
    EXPECT_EQ(files.RequestNum(), "R1");
}

// Kept apart from RequestSearchTest so that its request lines do not mix with the demo data and
// change the counts.
class DemoRequestsTest : public DbTest {};

// The demo gives the finders something of every kind to find.
TEST_P(DemoRequestsTest, CoverEveryStateAndBothKindsOfSlip)
{
    db::loadDemoData(conn());
    QStringList letters;
    // Mode 2 with the empty text lists a whole section, so each of the four must have at least one
    // request; their status letters are gathered for the check below.
    for (const QString section : {"XR", "US", "CT", "MR"}) {
        db::RecordSet rs = conn().call(kSearch, {"2", section, ""});
        EXPECT_FALSE(rs.eof()) << section.toStdString();
        for (; !rs.eof(); rs.moveNext())
            letters << rs.text("Status");
    }
    for (const char *letter : {"X", "Y", "V"})
        EXPECT_TRUE(letters.contains(letter)) << letter;
    // Counted straight from the table, because the search procedures leave cancelled requests out.
    const db::RecordSet all =
        conn().query("SELECT COUNT(*) AS n FROM radiology.tbRISRequestLine WHERE LineState = 'C'");
    EXPECT_GE(all.field("n").toInt(), 1) << "a cancelled request";
    // These counts are exact, so demo data added under this slip, an OR slip or this last name
    // changes them.
    EXPECT_EQ(conn().call(kCancel, {"2", "XR", "C000101X"}).recordCount(), 2);
    EXPECT_EQ(conn().call(kCancel, {"2", "XR", "OR"}).recordCount(), 1);
    // The visit's line and the two of her admission from the emergency room.
    EXPECT_EQ(conn().call(kSearch, {"1", "XR", "O'NEIL"}).recordCount(), 3);
}

TEST(SearchQueryTest, PlaceholdersBecomeValuesInOnePass)
{
    // A plain TEST, since filling in placeholders needs no database.
    const SearchQuery q{"P", {"@A", "XR", "@B", "x##y", "@A@B"}};
    // The value put in for @B contains "@A" itself and must stay as it is. "@A@B" becomes
    // "1O'@A%"; replacing one name after the other could turn it into "1O'1%".
    EXPECT_EQ(q.valuesFilled({{"@A", "1"}, {"@B", "O'@A%"}}),
              (QStringList{"1", "XR", "O'@A%", "x##y", "1O'@A%"}));
    // Placeholders without a given value stay as written, and the "@B" that replaces "##" is not
    // looked up again.
    EXPECT_EQ(q.valuesFilled({{"##", "@B"}}), (QStringList{"@A", "XR", "@B", "x@By", "@A@B"}));
}

// A TEST_P body runs only for a suite that has been instantiated, so a new fixture in this file
// needs a line of its own here.
RIS_DB_TEST_SUITE(RequestSearchTest);
RIS_DB_TEST_SUITE(DemoRequestsTest);

} // namespace
} // namespace ris::test
