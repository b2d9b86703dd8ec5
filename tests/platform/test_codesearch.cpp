/*
 * Drives the code look-up component against seeded tables, with the pick list answered by a
 * callback in place of a user. Tests call SearchListing directly where a list should stay shut,
 * and through listing() where one should open; listing() queues the callback before the call,
 * because the list is modal. The criteria text goes in by reference: a hit replaces it with the
 * code found, while a miss or a cancel leaves it as it was. recordOf() flattens the record of a
 * kind to strings, so one table of cases can cover records with different members.
 */
#include "platform/search/codesearchcomponent.h"
#include "platform/search/codesearchdialog.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace ris {
namespace {

using components::CodeSearchComponent;
using components::CodeSearchDialog;

// Fails, and leaves the list, when a pick list opens while it is in scope.
class NoPickList {
public:
    // A modal list runs its own event loop, so the check has to come from a timer that fires
    // inside that loop. The object must therefore exist before the call under test.
    NoPickList()
    {
        // With a zero interval, a repeating timer would fire on each pass of the loop and report
        // the same list again.
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            // activeModalWidget() is null when nothing modal is open and qobject_cast passes null
            // through, so a timer that fires without a list does nothing.
            if (auto *list = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a pick list opened";
                // ADD_FAILURE only records the failure; rejecting the list is what lets the
                // blocked look-up return, so the test fails instead of hanging.
                list->reject();
            }
        });
        m_timer.start(0);
    }

private:
    // Held by value, so leaving the scope destroys the timer and a list opened later in the same
    // test is not reported.
    QTimer m_timer;
};

class CodeSearchTest : public test::DbTest {
protected:
    void arrange() override
    {
        conn().execute(QStringLiteral(
            "INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, SectionName) VALUES "
            "('XR', 'XRAY', 'X-RAY'), ('CT', 'CTSCAN', 'C.T. SCAN'), ('US', 'ULTRA', "
            "'ULTRASOUND'), "
            "('NU', 'NUCLEAR', 'NUCLEAR MEDICINE'), ('MR', 'MRI', 'MRI')"));
        // The rates differ from one another, so a record that swaps two of them fails the
        // comparison, and 8.5 shows that fractions survive. RateI is stored, but rates() does not
        // join it, so 9 is missing from the expected text.
        test::addExam(conn(), "CT", "CT001", "CT BRAIN PLAIN",
                      {{"Classification", "B"},
                       {"RateA", 1},
                       {"RateB", 2},
                       {"RateC", 3},
                       {"RateD", 4},
                       {"RateE", 5},
                       {"RateF", 6},
                       {"RateG", 7},
                       {"RateH", 8.5},
                       {"RateI", 9}});
        // The one inactive exam. Its code and name begin like those of CT001, so the status alone
        // keeps it out of a list for "ct".
        test::addExam(conn(), "CT", "CT009", "CT BRAIN OLD",
                      {{"Status", "I"}, {"Classification", "B"}});
        test::addExam(conn(), "NU", "NU001", "BONE SCAN", {{"RateA", 10}});
        test::addExam(conn(), "MR", "MR001", "MRI BRAIN", {{"Classification", "A"}, {"RateA", 20}});
        // Stored without a Classification, which the exact look-up expects to read back as an
        // empty text.
        test::addExam(conn(), "US", "US001", "WHOLE ABDOMEN", {{"RateA", 30}});
        test::addExam(conn(), "XR", "XR001", "CHEST PA", {{"Classification", "A"}, {"RateA", 40}});
        test::addExam(conn(), "XR", "XR002", "CHEST PA AND LATERAL",
                      {{"Classification", "A"}, {"RateA", 50}});
        // XR050 and XR500 are a pair for the wildcard case: as a pattern, "50%" would match both
        // names, while as plain text only "50% CHEST PROMO" begins with it.
        test::addExam(conn(), "XR", "XR050", "50% CHEST PROMO", {{"Classification", "A"}});
        test::addExam(conn(), "XR", "XR500", "500 SERIES", {{"Classification", "A"}});
        // Two doctors share a last name, so a search by it gives two rows and only the first name
        // tells them apart.
        test::addDoctor(conn(), "D100", "CRUZ", "JUAN", {{"MiddleName", "DELA"}});
        test::addDoctor(conn(), "D200", "CRUZ", "MARIA", {{"MiddleName", "SANTOS"}});
        test::addDoctor(conn(), "D300", "O`NEIL", "ANA");
        // The name order is the reverse of the code order: MAXICARE (HMO-2) comes before MEDICARE
        // PLUS (HMO-1), so a list sorted by code would show.
        conn().execute(
            QStringLiteral("INSERT INTO build_file.tbCoCompany (AccountNum, Company) VALUES "
                           "('HMO-1', 'MEDICARE PLUS'), ('HMO-2', 'MAXICARE')"));
        conn().execute(
            QStringLiteral("INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES "
                           "('6000', 'Cebu City', 'Cebu'), ('1000', 'Manila', 'Metro Manila')"));
        search.setConnection(&conn());
        // With this on, a text that is no exact code opens the pick list; with it off, the same
        // text is simply not found.
        search.SearchMode = true;
    }

    // Joins RateA to RateH with single blanks. A rate the exam was added without reads "0", so an
    // exam with just RateA 10 gives "10 0 0 0 0 0 0 0".
    static QString rates(const components::CodeSearchRates &r)
    {
        QStringList all;
        for (double rate : {r.RateA, r.RateB, r.RateC, r.RateD, r.RateE, r.RateF, r.RateG, r.RateH})
            all << QString::number(rate);
        return all.join(QLatin1Char(' '));
    }

    // The members of the kind's record, as the callers read them.
    QStringList recordOf(int kind) const
    {
        const CodeSearchComponent &s = search;
        // The code comes first in each list, and the exact-code test relies on that when it
        // compares the criteria with record.first(). A kind not listed here gives an empty list,
        // so a new kind needs a case of its own before it can be checked.
        switch (kind) {
        case 0:
            return {s.AddressRecord.ResultCode, s.AddressRecord.Town, s.AddressRecord.Province};
        case 1:
            return {s.DoctorRecord.ResultCode, s.DoctorRecord.LastName, s.DoctorRecord.FirstName,
                    s.DoctorRecord.MiddleName};
        case 3:
            return {s.CompanyRecord.ResultCode, s.CompanyRecord.CompanyName};
        case 14:
            return {s.CTExamRecord.ResultCode, s.CTExamRecord.CTExam, s.CTExamRecord.Classification,
                    rates(s.CTExamRecord)};
        case 20:
            return {s.NuclearExamRecord.ResultCode, s.NuclearExamRecord.NuclearExam,
                    rates(s.NuclearExamRecord)};
        case 21:
            return {s.OtherRevenueRecord.ResultCode, s.OtherRevenueRecord.otherrevenue,
                    rates(s.OtherRevenueRecord)};
        case 27:
            return {s.UltraSoundRecord.ResultCode, s.UltraSoundRecord.ULTRAExam,
                    s.UltraSoundRecord.Classification, rates(s.UltraSoundRecord)};
        case 29:
            return {s.XRayExamRecord.ResultCode, s.XRayExamRecord.XRAYExam,
                    s.XRayExamRecord.Classification, rates(s.XRayExamRecord)};
        }
        return {};
    }

    // A look-up whose pick list is handed to `pick` (which takes a row or leaves).
    bool listing(QString &criteria, int kind, std::function<void(CodeSearchDialog *)> pick)
    {
        test::answerNextModal([pick](QWidget *w) {
            auto *list = qobject_cast<CodeSearchDialog *>(w);
            // ASSERT_NE returns from this callback alone, so the test goes on with a recorded
            // failure and `pick` is not run.
            ASSERT_NE(list, nullptr);
            pick(list);
            // A `pick` that only reads the list leaves it open. Rejecting it ends the modal call
            // and makes the look-up return false.
            if (list->isVisible())
                list->reject();
        });
        return search.SearchListing(criteria, kind);
    }

    // Reads the first column in row order, so comparing the result checks the sorting as well as
    // the content.
    static QStringList codesListed(const CodeSearchDialog *list)
    {
        QStringList codes;
        for (int r = 0; r < list->grdCodes->rowCount(); ++r)
            codes << list->grdCodes->item(r, 0)->text();
        return codes;
    }

    // gtest builds a new fixture object for each test, so records and the cancelled state do not
    // pass from one test to the next.
    CodeSearchComponent search;
};

TEST_P(CodeSearchTest, AnExactCodeOfEachKindFillsItsRecordWithoutAList)
{
    struct Case {
        int kind;
        const char *criteria;
        const char *otherSection;
        QStringList record;
    };
    // Letter case and outer blanks do not matter: " d100 " finds D100. Kind 21 is the one that
    // needs a section named, here MR.
    const Case cases[] = {
        {0, "6000", "", {"6000", "Cebu City", "Cebu"}},
        {1, " d100 ", "", {"D100", "CRUZ", "JUAN", "DELA"}},
        {3, "hmo-2", "", {"HMO-2", "MAXICARE"}},
        {14, "CT001", "", {"CT001", "CT BRAIN PLAIN", "B", "1 2 3 4 5 6 7 8.5"}},
        {20, "nu001", "", {"NU001", "BONE SCAN", "10 0 0 0 0 0 0 0"}},
        {21, "MR001", "MR", {"MR001", "MRI BRAIN", "20 0 0 0 0 0 0 0"}},
        {27, "US001", "", {"US001", "WHOLE ABDOMEN", "", "30 0 0 0 0 0 0 0"}},
        {29, "xr002", "", {"XR002", "CHEST PA AND LATERAL", "A", "50 0 0 0 0 0 0 0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.criteria);
        // Set in each round, even to an empty text, so a section named by one case cannot reach
        // the next.
        search.OtherSectionID = QString::fromLatin1(c.otherSection);
        QString criteria = QString::fromLatin1(c.criteria);
        NoPickList none;
        EXPECT_TRUE(search.SearchListing(criteria, c.kind));
        EXPECT_FALSE(search.Cancelled());
        EXPECT_EQ(recordOf(c.kind), c.record);
        EXPECT_EQ(criteria, c.record.first());
    }
}

TEST_P(CodeSearchTest, WithoutSearchModeOnlyAnExactActiveCodeOfTheSectionIsFound)
{
    search.SearchMode = false;
    // A marker in the X-ray record. The kind 29 cases below all miss, and a miss must leave the
    // record alone.
    search.XRayExamRecord.ResultCode = QStringLiteral("KEPT");
    struct Case {
        int kind;
        const char *criteria;
        const char *otherSection;
    };
    const Case cases[] = {
        {14, "CT009", ""},                    // inactive
        {29, "MR001", ""},                    // another section's exam
        {21, "CT001", "MR"},                  // not of the section named
        {21, "MR001", ""},                    // no section named
        {29, "XR00", ""},                     // only the beginning of codes
        {1, "CRUZ", ""},                      // a name, not a code
        {29, "", ""},        {2, "D100", ""}, // a kind the component does not know
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.criteria);
        search.OtherSectionID = QString::fromLatin1(c.otherSection);
        QString criteria = QString::fromLatin1(c.criteria);
        EXPECT_FALSE(search.SearchListing(criteria, c.kind));
        // A miss is not a cancel, so a caller can tell "not found" from "the user left".
        EXPECT_FALSE(search.Cancelled());
        EXPECT_EQ(criteria, QString::fromLatin1(c.criteria));
    }
    EXPECT_EQ(search.XRayExamRecord.ResultCode, "KEPT");
    // D100 is a doctor's code, but kind 2 is unknown, so even with SearchMode on the call must
    // return false without opening a list.
    search.SearchMode = true;
    QString criteria = QStringLiteral("D100");
    NoPickList none;
    EXPECT_FALSE(search.SearchListing(criteria, 2));
}

TEST_P(CodeSearchTest, TheListNarrowsAsTheUserTypes)
{
    struct Case {
        int kind;
        const char *typed;
        QStringList listed;
    };
    // Names match from their beginning, so "ch" leaves out "50% CHEST PROMO". A comma splits last
    // and first name: "Cruz, m" keeps MARIA and drops JUAN. Codes match too, as "hmo" shows, and
    // the rows still come in name order.
    const Case cases[] = {
        {29, "", {"XR050", "XR500", "XR001", "XR002"}}, // by name
        {29, "ch", {"XR001", "XR002"}},
        {29, "50%", {"XR050"}}, // the wildcard matches itself
        {29, "xr_", {}},
        {14, "ct", {"CT001"}}, // not the inactive exam
        {1, "cruz", {"D100", "D200"}},
        {1, "Cruz, m", {"D200"}},
        {1, "o'n", {"D300"}},
        {3, "ma", {"HMO-2"}},
        {3, "hmo", {"HMO-2", "HMO-1"}},
        {0, "1", {"1000"}},
        {0, "ce", {"6000"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // No seeded row has this code, so the exact look-up misses and the list opens for each
        // case.
        QString criteria = QStringLiteral("no such code");
        QStringList listed;
        EXPECT_FALSE(listing(criteria, c.kind, [&](CodeSearchDialog *list) {
            EXPECT_EQ(list->txtSearch->text(), criteria);
            list->txtSearch->setText(QString::fromLatin1(c.typed));
            // Read straight after setText(), so the list has to refill within that call and not on
            // a later timer.
            listed = codesListed(list);
            EXPECT_EQ(list->cmdSelect->isEnabled(), !listed.isEmpty());
        }));
        EXPECT_EQ(listed, c.listed);
    }
}

TEST_P(CodeSearchTest, APickFillsTheRecordAndLeavingTheListCancels)
{
    QString criteria = QStringLiteral("cruz");
    EXPECT_TRUE(listing(criteria, 1, [](CodeSearchDialog *list) {
        ASSERT_EQ(codesListed(list), QStringList({"D100", "D200"}));
        // Row 1 is D200. Taking the second row shows that the clicked row counts, as the first is
        // what a plain Select gives.
        list->grdCodes->setCurrentCell(1, 1);
        emit list->grdCodes->cellDoubleClicked(1, 1);
    }));
    EXPECT_FALSE(search.Cancelled());
    EXPECT_EQ(criteria, "D200");
    EXPECT_EQ(recordOf(1), QStringList({"D200", "CRUZ", "MARIA", "SANTOS"}));

    criteria = QStringLiteral("ch");
    // No row is chosen before Select, so the first of XR001 and XR002 is taken.
    EXPECT_TRUE(listing(criteria, 29, [](CodeSearchDialog *list) { list->cmdSelect->click(); }));
    EXPECT_EQ(recordOf(29), QStringList({"XR001", "CHEST PA", "A", "40 0 0 0 0 0 0 0"}));

    criteria = QStringLiteral("cruz");
    EXPECT_FALSE(listing(criteria, 1, [](CodeSearchDialog *list) { list->cmdCancel->click(); }));
    // After a cancel the record still holds the earlier pick, D200. A caller must go by the return
    // value or Cancelled(), not by the record.
    EXPECT_TRUE(search.Cancelled());
    EXPECT_EQ(criteria, "cruz");
    EXPECT_EQ(search.DoctorRecord.ResultCode, "D200");

    // The next look-up starts afresh.
    criteria = QStringLiteral("D100");
    EXPECT_TRUE(search.SearchListing(criteria, 1));
    EXPECT_FALSE(search.Cancelled());
}

TEST_P(CodeSearchTest, FailedCallsThrow)
{
    CodeSearchComponent unconnected;
    QString criteria = QStringLiteral("D100");
    EXPECT_THROW(unconnected.SearchListing(criteria, 1), std::runtime_error);
    // D100 would be an exact hit here, so the exception can come only from the hook set for this
    // class name.
    components::failComponentCall(search.className(), QStringLiteral("Automation error"));
    EXPECT_THROW(search.SearchListing(criteria, 1), std::runtime_error);
    // The hook is set by a free function and not on `search`, so without this call it would reach
    // later tests.
    components::clearComponentHooks();
}

// TEST_P only defines tests; gtest runs them once the suite is instantiated with its parameters.
RIS_DB_TEST_SUITE(CodeSearchTest);

} // namespace
} // namespace ris
