/*
 * Runs clsPDAF against a seeded test database and checks how one charged item is split over a
 * patient's fund allocations, how balances fall, and how a cancellation hands the money back. The
 * fixture seeds allocations, builds items and reads payments and balances straight from the
 * tables, so results are judged by stored rows as well as by getters. With_Fund has to come before
 * Save_PDAF, which pays from the list that With_Fund loaded. Some tests also record procedure
 * calls, or swap procedures in the shared registry to force failures, and put the real ones back
 * afterwards.
 */
#include "dialogs/clspdaf.h"

#include "core/msgbox.h"
#include "core/session.h"
#include "database/dberror.h"
#include "database/demodata.h"
#include "database/procedures.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"

#include <QScopeGuard>
#include <functional>
#include <optional>
#include <vector>

namespace ris::test {
namespace {

using db::Money;

// The parse result is dereferenced unchecked, so pass well-formed amounts only.
Money m(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

// One allocation besides the registered one; the balance stays text and is bound as such in the
// INSERT.
struct Alloc {
    const char *account;
    const char *balance;
};

// Amounts are compared as text with two decimals: "600" would not equal "600.00".
struct Payment {
    QString account;
    QString amount;
    bool operator==(const Payment &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Payment's namespace; a
// failed comparison then prints account and amount.
void PrintTo(const Payment &p, std::ostream *os)
{
    *os << p.account.toStdString() << ' ' << p.amount.toStdString();
}

// Patient H1's company visit V1B is charged to account REG; its fund allocations for XR are the
// registered one (when given) and the others in account order.
class PdafTest : public DbTest {
protected:
    // The visit names REG even when a test seeds no REG allocation; that is how the case without a
    // registered row arises.
    void arrange() override
    {
        test::addVisit(conn(), "V1B", "H1", {{"AccountNum", "REG"}});
        session().CurrentRevenueID = "XR";
    }
    // The fund starts wholly unspent: allocated and balance are equal, utilized is 0. The company
    // is derived from the account, so A3 belongs to CO-A3.
    void addAllocation(const QString &account, const char *balance, const QString &seq = "1")
    {
        conn().execute("INSERT INTO billing.tbPDAFAllocation (AccountNum, SeqNum, HospNum, "
                       "CompanyID, DeptID, AllocatedFund, UtilizedFund, FundBalance) VALUES "
                       "(?, ?, 'H1', ?, 'XR', ?, 0, ?)",
                       {account, seq, "CO-" + account, balance, balance});
    }
    // A null `registered` leaves REG without a row; the visit still points to it.
    void addAllocations(const char *registered, const std::vector<Alloc> &others)
    {
        if (registered)
            addAllocation("REG", registered);
        for (const Alloc &a : others)
            addAllocation(QString::fromLatin1(a.account), a.balance);
    }
    // Each call returns a new object with no allocations loaded. The reference number tells lines
    // of the same visit and item apart, and a cancellation must carry the reference of the line it
    // reverses.
    clsPDAF item(const char *amount, const QString &ref = "C100X")
    {
        clsPDAF p;
        p.setHospNum("H1");
        p.setIdNum("V1B");
        p.setDeptID("XR");
        p.setRevenueID("XR");
        p.setDrCr("C");
        p.setItemID("XR001");
        p.setRefNum(ref);
        p.setUserID("EMP1");
        p.setItemAmount(m(amount));
        return p;
    }
    // What the out-patient save does for one line.
    void post(clsPDAF &p)
    {
        // With_Fund both loads the allocations and answers whether there is anything to pay from;
        // a false answer skips the posting.
        if (p.With_Fund())
            p.Save_PDAF();
    }
    // `where` is pasted into the SQL, so it takes literal conditions only. The default leaves out
    // reversals, which are stored as negative amounts. Sorting by PaymentID makes the order of the
    // expected lists matter.
    std::vector<Payment> payments(const QString &where = "Amount > 0")
    {
        std::vector<Payment> out;
        for (db::RecordSet rs = conn().query("SELECT AccountNum, Amount FROM "
                                             "billing.tbPARSCompanyPayment WHERE " +
                                             where + " ORDER BY PaymentID");
             !rs.eof(); rs.moveNext())
            out.push_back({rs.text("AccountNum"), Money::parse(rs.text("Amount"))->toText(2)});
        return out;
    }
    QString balance(const QString &account)
    {
        return Money::parse(conn()
                                .query("SELECT FundBalance FROM billing.tbPDAFAllocation WHERE "
                                       "AccountNum = ?",
                                       {account})
                                .text("FundBalance"))
            ->toText(2);
    }
    // Drops the database prefix: "BILLING..sp_PDAF_GetAllocation" becomes "sp_PDAF_GetAllocation".
    QStringList callNames()
    {
        QStringList names;
        for (const db::RecordedCall &c : conn().recordedCalls())
            names << c.name.section("..", 1);
        return names;
    }
};

TEST_P(PdafTest, AnItemSpreadsFromTheRegisteredAccountOverTheOthers)
{
    struct Case {
        const char *name;
        const char *registered; // nullptr: the visit's account has no allocation
        std::vector<Alloc> others;
        const char *item;
        std::vector<Payment> expected;
    };
    // In the tie case REG pays 400 of 600, A2 pays its whole 100, and A3 pays the last 100
    // although it holds 500. When a balance equals what remains, as with A2's 200, the spread ends
    // there and A3 gets no row.
    const std::vector<Case> cases = {
        {"registered covers", "1000", {{"A2", "100"}}, "600", {{"REG", "600.00"}}},
        {"equal is not more", "1000", {{"A2", "100"}}, "1000", {{"REG", "1000.00"}}},
        {"spread with a tie",
         "400",
         {{"A2", "100"}, {"A3", "500"}},
         "600",
         {{"REG", "400.00"}, {"A2", "100.00"}, {"A3", "100.00"}}},
        {"remainder equal to a balance",
         "400",
         {{"A2", "200"}, {"A3", "500"}},
         "600",
         {{"REG", "400.00"}, {"A2", "200.00"}}},
        {"zero balance passes on",
         "100",
         {{"A2", "0"}, {"A3", "500"}},
         "300.50",
         {{"REG", "100.00"}, {"A3", "200.50"}}},
        // Entry 1 is the first allocation; it pays nothing without a registered row.
        {"no registered row",
         nullptr,
         {{"A2", "100"}, {"A3", "500"}, {"A4", "500"}},
         "300",
         {{"A3", "300.00"}}},
        {"allocations run out", "100", {{"A2", "50"}}, "300", {{"REG", "100.00"}, {"A2", "50.00"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the previous case's allocations and payments have to go
        // first.
        conn().execute("DELETE FROM billing.tbPDAFAllocation");
        conn().execute("DELETE FROM billing.tbPARSCompanyPayment");
        addAllocations(c.registered, c.others);
        clsPDAF p = item(c.item);
        // Recording brackets the posting alone, and the clear drops the previous case's calls, so
        // callNames() shows this posting only.
        conn().setRecordCalls(true);
        conn().clearRecordedCalls();
        post(p);
        conn().setRecordCalls(false);
        EXPECT_EQ(payments(), c.expected);
        // Every payment is followed by its own registration update.
        QStringList expectedCalls{"sp_PDAF_GetAllocation", "sp_PDAF_GetAllocation_RegAccount"};
        // Two loads, then a pair per payment: the tie case with three payments makes 2 + 3 * 2 = 8
        // calls.
        for (size_t i = 0; i < c.expected.size(); ++i)
            expectedCalls << "sp_PARS_SaveCompanyPayment"
                          << "SP_PDAF_UpdateOPDRegistration";
        EXPECT_EQ(callNames(), expectedCalls);
        // Running out of funds is no error: the last case leaves 300 - 100 - 50 = 150 unpaid
        // without a message.
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    }
}

TEST_P(PdafTest, TheNextLineReadsTheLoweredBalancesAndTheReversalRestoresEachPayment)
{
    addAllocations("400", {{"A2", "100"}, {"A3", "500"}});
    clsPDAF first = item("600");
    post(first);
    // 600 is paid as 400 + 100 + 100, which leaves A3 with 500 - 100 = 400.
    EXPECT_EQ(balance("REG"), "0.00");
    EXPECT_EQ(balance("A2"), "0.00");
    EXPECT_EQ(balance("A3"), "400.00");
    EXPECT_EQ(conn()
                  .query("SELECT UtilizedFund FROM billing.tbPDAFRegistration WHERE IdNum = "
                         "'V1B'")
                  .field("UtilizedFund")
                  .toDouble(),
              600.0);

    clsPDAF second = item("150", "C101X");
    // The getters below read the list this call loads, hence the ASSERT.
    ASSERT_TRUE(second.With_Fund());
    // Entries count from 1, with REG first. A spent allocation keeps its entry, so A3 is still
    // number 3.
    EXPECT_EQ(second.AllocFundBalance(1), Money());
    EXPECT_EQ(second.AllocFundBalance(3), m("400"));
    second.Save_PDAF();
    // REG and A2 are at zero and get no payment row; A3 pays all 150 and drops to 250.
    EXPECT_EQ(payments("RefNum = 'C101X'"), (std::vector<Payment>{{"A3", "150.00"}}));

    // The cancellation hands the line's amount negated; each payment goes back by its own.
    clsPDAF cancel = item("-600");
    cancel.With_SavedPayment();
    EXPECT_EQ(payments("Amount < 0"),
              (std::vector<Payment>{{"REG", "-400.00"}, {"A2", "-100.00"}, {"A3", "-100.00"}}));
    EXPECT_EQ(balance("REG"), "400.00");
    EXPECT_EQ(balance("A2"), "100.00");
    // 400 - 150 + 100 = 350: only the cancelled line's share returns.
    EXPECT_EQ(balance("A3"), "350.00"); // the second line's 150 stays
    // Asks the same procedure that With_SavedPayment uses; reversed payments no longer come back
    // from it.
    const db::RecordSet left =
        conn().call("BILLING..sp_PDAF_GetSavedPayment", {"V1B", "C100X", "XR", "XR001"});
    EXPECT_TRUE(left.eof());
    // Switched on after the direct call above, so that call is not counted; the repeated reversal
    // reads once and posts nothing.
    conn().setRecordCalls(true);
    cancel.With_SavedPayment(); // nothing left to reverse
    EXPECT_EQ(callNames(), QStringList{"sp_PDAF_GetSavedPayment"});
}

TEST_P(PdafTest, AFailedReversalTakesNothingBack)
{
    addAllocations("400", {{"A2", "100"}, {"A3", "500"}});
    clsPDAF p = item("600");
    post(p);
    // A reversal of the last allocation cannot be booked: the first two must not stand alone.
    conn().execute("UPDATE billing.tbPARSCompanyPayment SET SeqNum = 'X' WHERE AccountNum = 'A3'");
    // Copied by value, because the registration below takes this entry's place and the guard needs
    // the real procedure later.
    const auto saved = *db::ProcedureRegistry::instance().find("BILLING..sp_PDAF_GetSavedPayment");
    // The registry is shared by the whole process, so the guard restores it even when an ASSERT
    // returns early or an exception passes through.
    const auto restore = qScopeGuard([&] {
        db::ProcedureRegistry::instance().add("BILLING..sp_PDAF_GetSavedPayment", {4},
                                              saved.procedure);
    });
    db::ProcedureRegistry::instance().add(
        "BILLING..sp_PDAF_GetSavedPayment", {4}, [](db::Connection &c, const db::ProcArgs &a) {
            // REG and A2 keep their sequence number. A3's payment is stored under 'X' but reported
            // as 'Y', which matches neither that payment nor the allocation's '1', so the failure
            // comes at the third reversal, after two have gone through.
            return c.query("SELECT CASE WHEN SeqNum = 'X' THEN 'Y' ELSE SeqNum END AS "
                           "RequestNum, CompanyID, AccountNum, Amount FROM "
                           "billing.tbPARSCompanyPayment WHERE IdNum = ? AND Amount > 0 "
                           "ORDER BY PaymentID",
                           {a[1]});
        });
    clsPDAF cancel = item("-600");
    // The database error reaches the caller; it is not turned into a message here.
    EXPECT_THROW(cancel.With_SavedPayment(), db::DbError);
    // The two reversals made before the failure are undone too: no negative rows, and balances as
    // the posting left them.
    EXPECT_TRUE(payments("Amount < 0").empty());
    EXPECT_EQ(balance("REG"), "0.00");
    EXPECT_EQ(balance("A2"), "0.00");
}

TEST_P(PdafTest, AFailedLoadPostsNothingButA51stAllocationOnlyWarns)
{
    const QString kAlloc = "BILLING..sp_PDAF_GetAllocation";
    const QString kReg = "BILLING..sp_PDAF_GetAllocation_RegAccount";
    const auto savedAlloc = *db::ProcedureRegistry::instance().find(kAlloc);
    const auto savedReg = *db::ProcedureRegistry::instance().find(kReg);
    // Covers both procedures, as each case below may replace either.
    const auto restore = qScopeGuard([&] {
        db::ProcedureRegistry::instance().add(kAlloc, {2}, savedAlloc.procedure);
        db::ProcedureRegistry::instance().add(kReg, {3}, savedReg.procedure);
    });
    addAllocations("400", {{"A2", "100"}, {"A3", "500"}});
    const QStringList cols{"AccountNum", "FundBalance", "CompanyID", "SeqNum"};

    struct Case {
        const char *name;
        std::function<db::RecordSet(db::Connection &, const db::ProcArgs &)> alloc;
        std::function<db::RecordSet(db::Connection &, const db::ProcArgs &)> reg;
    };
    // Each case spoils one of the two reads and keeps the real procedure for the other. The first
    // returns rows normally, but A2's company is null; the other two throw.
    const std::vector<Case> cases = {
        {"a row without a company",
         [cols](db::Connection &, const db::ProcArgs &) {
             return db::RecordSet::fromRows(
                 cols, {{"REG", "400", "CO-REG", "1"}, {"A2", "100", QVariant(), "1"}});
         },
         savedReg.procedure},
        {"the allocations cannot be read",
         [](db::Connection &, const db::ProcArgs &) -> db::RecordSet {
             throw db::DbError("allocation read failed");
         },
         savedReg.procedure},
        {"the registered account cannot be read", savedAlloc.procedure,
         [](db::Connection &, const db::ProcArgs &) -> db::RecordSet {
             throw db::DbError("registered read failed");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, so the count of one below covers With_Fund and Save_PDAF together.
        MsgBoxScript::clear();
        db::ProcedureRegistry::instance().add(kAlloc, {2}, c.alloc);
        db::ProcedureRegistry::instance().add(kReg, {3}, c.reg);
        clsPDAF p = item("600");
        p.With_Fund();
        p.Save_PDAF(); // even a caller that ignores the answer posts nothing
        EXPECT_TRUE(payments().empty());
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].title, appTitle());
    }
    // The second half needs the real procedures now, before the guard runs at the end of the test;
    // its later repeat changes nothing.
    db::ProcedureRegistry::instance().add(kAlloc, {2}, savedAlloc.procedure);
    db::ProcedureRegistry::instance().add(kReg, {3}, savedReg.procedure);

    // 51 allocations of 10: the message shows and the first 50 pay.
    conn().execute("DELETE FROM billing.tbPDAFAllocation");
    addAllocation("REG", "10");
    // Two-digit padding keeps text order equal to number order (A02 before A10), so account An
    // lands in entry n after REG in entry 1.
    for (int i = 2; i <= 51; ++i)
        addAllocation(QString("A%1").arg(i, 2, 10, QChar('0')), "10");
    MsgBoxScript::clear();
    // 1000 is more than all 51 allocations hold (510), so the amount never limits how many of them
    // pay.
    clsPDAF p = item("1000");
    EXPECT_TRUE(p.With_Fund());
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.contains("50"));
    // The last entry that is loaded; A51 would have been the 51st and keeps its 10.
    EXPECT_EQ(p.AllocAccountNum(50), "A50");
    p.Save_PDAF();
    EXPECT_EQ(payments().size(), 50u);
    EXPECT_EQ(balance("A51"), "10.00");
}

TEST_P(PdafTest, NothingAtOrBelowZeroIsPosted)
{
    addAllocations("400", {});
    for (const char *amount : {"0", "-5"}) {
        SCOPED_TRACE(amount);
        clsPDAF p = item("600");
        // With the fund loaded, the amount is the only reason left for InsertPDAF to post nothing.
        ASSERT_TRUE(p.With_Fund());
        conn().setRecordCalls(true);
        conn().clearRecordedCalls();
        p.InsertPDAF("REG", "CO-REG", m(amount));
        conn().setRecordCalls(false);
        EXPECT_TRUE(conn().recordedCalls().isEmpty());
    }
    clsPDAF none = item("600");
    // No allocation exists under this patient number, so With_Fund answers false although the
    // visit is known.
    none.setHospNum("NOBODY");
    EXPECT_FALSE(none.With_Fund());
}

TEST_P(PdafTest, TheBalanceAndTheCompanyCheck)
{
    addAllocations("400", {{"A2", "100"}});
    conn().execute("INSERT INTO billing.tbBillOPDailyOut (IDNum, HospNum, RevenueID, ItemID, "
                   "Amount) VALUES ('V1B', 'H1', 'XR', 'XR001', 700)");
    clsPDAF p = item("450");
    // 450 takes 400 from REG and 50 from A2, which leaves 50 of the total 500.
    post(p);
    p.Show_FundBalance();
    EXPECT_EQ(p.OutputFundBalance(), m("50"));
    EXPECT_EQ(p.OutputFundUtilized(), m("450"));
    EXPECT_EQ(p.OutputTotalFund(), m("500"));
    EXPECT_EQ(p.OutputHospBill(), m("700"));
    // Net bill is the hospital bill less the fund used: 700 - 450 = 250.
    EXPECT_EQ(p.OutputNetBill(), m("250"));
    clsPDAF other = item("0");
    other.setHospNum("NOBODY");
    other.setIdNum("NONE");
    // An unknown patient and visit give zeros, not an error.
    other.Show_FundBalance();
    EXPECT_EQ(other.OutputFundBalance(), Money());
    EXPECT_EQ(other.OutputTotalFund(), Money());

    // Besides a company account, the check meets the cash account, a null account and a visit that
    // does not exist; the last three all answer false.
    test::addVisit(conn(), "V2B", "H1", {{"AccountNum", "CASHACC"}});
    test::addVisit(conn(), "V3B", "H1", {{"AccountNum", QVariant()}});
    EXPECT_TRUE(isCompanyAccount("V1B"));
    EXPECT_FALSE(isCompanyAccount("V2B"));
    EXPECT_FALSE(isCompanyAccount("V3B"));
    EXPECT_FALSE(isCompanyAccount("NOSUCH"));
}

TEST_P(PdafTest, TheUnregisteredAccountsLoadWithoutTheGivenOne)
{
    addAllocations("400", {{"A2", "100"}, {"A3", "500"}});
    clsPDAF p = item("0");
    // Names the account to leave out; the rest move up, so A2 becomes entry 1.
    p.setAccountNum("REG");
    EXPECT_TRUE(p.LoadUnregAllocations());
    EXPECT_EQ(p.AllocAccountNum(1), "A2");
    EXPECT_EQ(p.AllocCompanyID(2), "CO-A3");
    EXPECT_EQ(p.AllocFundBalance(2), m("500"));
    // Reading past the last entry gives an empty text.
    EXPECT_EQ(p.AllocAccountNum(3), "");
}

// The demo's company visit spreads an X-ray item as the out-patient save would post it.
TEST_P(PdafTest, TheDemoCompanyVisitSpreadsItsItem)
{
    db::loadDemoData(conn());
    EXPECT_TRUE(isCompanyAccount("260012B"));
    EXPECT_FALSE(isCompanyAccount("260011B"));
    // Filled by hand because item() is tied to patient H1 and visit V1B.
    clsPDAF p;
    p.setHospNum("100004");
    p.setIdNum("260012B");
    p.setDeptID("XR");
    p.setRevenueID("XR");
    p.setDrCr("C");
    p.setItemID("XR001");
    p.setRefNum("C900X");
    p.setItemAmount(m("600"));
    post(p);
    // The demo's other visits have payments of their own; these are the item's.
    EXPECT_EQ(payments("Amount > 0 AND RefNum = 'C900X'"),
              (std::vector<Payment>{
                  {"HMO-0101", "400.00"}, {"PDAF-0301", "100.00"}, {"PDAF-0301", "100.00"}}));
    p.Show_FundBalance();
    EXPECT_EQ(p.OutputFundBalance(), m("400"));
}

// TEST_P bodies run only once their suite is instantiated with parameters.
RIS_DB_TEST_SUITE(PdafTest);

} // namespace
} // namespace ris::test
