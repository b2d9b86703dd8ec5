/*
 * Checks how a patient's discount is found and worked out from the admission or visit number. The
 * object is given a number, section, item and mark-up choice, then looks up the discount type and
 * social service class and asks a stored procedure for the amounts. It keeps its last answer
 * between look-ups, so several tests reuse one object to see what is replaced and what stays. The
 * type names are checked without a database, and the closing test repeats the look-ups on the demo
 * data.
 */
#include "dialogs/clscomputediscount.h"

#include "core/session.h"
#include "database/demodata.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"

namespace ris::test {
namespace {

using db::Money;

// For literals known to parse only: the parse result is dereferenced without a check.
Money m(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

// Admission 300001 of H2 (senior citizen) and visit V2B of H3 (VORN dependant, social service
// class C). Each number also exists in the other table under another patient, so a look-up in
// the wrong table finds the wrong discount.
class ComputeDiscountTest : public DbTest {
protected:
    // Rates are stored per type and class. SM has only a row without a class, while KD has one
    // without a class and another for C, which lets the tests tell the specific rate from the
    // general one.
    void arrange() override
    {
        conn().execute("INSERT INTO patient_data.tbPatient (IDNum, HospNum, DiscType) VALUES "
                       "('300001', 'H2', 'SM'), ('V2B', 'HX', 'GE')");
        conn().execute("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DiscType) VALUES "
                       "('V2B', 'H3', 'KD'), ('300001', 'HY', 'GD'), ('V9B', 'H3', NULL)");
        conn().execute("INSERT INTO patient_data.tbMaster (HospNum, LastName, MSSClassification) "
                       "VALUES ('H2', 'A', NULL), ('H3', 'B', 'C')");
        conn().execute("INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, "
                       "RateA) VALUES ('XR', 'XR001', 'CHEST PA', 1000.50)");
        conn().execute("INSERT INTO radiology.tbRadioDiscountRates (DiscType, MSSClassification, "
                       "Rate, MarkUpRate) VALUES ('SM', '', 20, 5), ('KD', '', 10, 0), "
                       "('KD', 'C', 50, 25)");
    }
    // Returns an object with its own state, so what one case has loaded cannot reach the next.
    clsComputeDiscount discount(const QString &idNum, bool withMarkUp = false)
    {
        clsComputeDiscount d;
        d.setIdNum(idNum);
        d.setRevenueID("XR");
        d.setItemCode("XR001");
        d.setWithMarkUp(withMarkUp);
        return d;
    }
};

// A lower-case code or one with a trailing space gets no name, and neither does an unknown or
// empty code.
TEST(ComputeDiscountNames, TheTypeCodesAreComparedExactly)
{
    const std::pair<const char *, const char *> cases[] = {
        {"SM", "Senior Citizen"},
        {"QF", "Med.Social Service Discount"},
        {"GE", "Gov`t Employees Discount"},
        {"GD", "Gov`t Employees Dependent Discount"},
        {"KE", "VORN Employees Discount"},
        {"KD", "VORN Employees Dependent Discount"},
        {"kd", ""},
        {"KD ", ""},
        {"XX", ""},
        {"", ""},
    };
    for (const auto &[code, name] : cases)
        EXPECT_EQ(clsComputeDiscount::discountTypeName(code), name) << code;
    EXPECT_EQ(clsComputeDiscount().DiscountType(), "");
}

TEST_P(ComputeDiscountTest, TheNumbersLastCharacterChoosesAdmissionOrVisit)
{
    struct Case {
        const char *idNum;
        const char *type;
        const char *name;
        const char *mss;
    };
    // A final digit leads to the admission table and a final letter to the visit table. Outer
    // spaces must go before that test, or " V2B " would be judged by its last space. Reading the
    // wrong table would give GD for 300001 and GE for V2B.
    const Case cases[] = {
        {"300001", "SM", "Senior Citizen", ""},
        {"V2B", "KD", "VORN Employees Dependent Discount", "C"},
        {" V2B ", "KD", "VORN Employees Dependent Discount", "C"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.idNum);
        clsComputeDiscount d = discount(c.idNum);
        EXPECT_EQ(d.DiscountName(), c.name);
        EXPECT_EQ(d.DiscountType(), c.type);
        // The class has its own look-up, which must run before the value is read.
        d.getMSSClassification();
        EXPECT_EQ(d.MSSClassification(), c.mss);
    }
    // A visit registered without a type clears it; an unknown number keeps what was loaded.
    clsComputeDiscount d = discount("V2B");
    d.getDiscountType();
    // No row is found for this number, so KD from the look-up before it stands.
    d.setIdNum("NOSUCH");
    d.getDiscountType();
    EXPECT_EQ(d.DiscountType(), "KD");
    // V9B does have a row, but with a null type. A row that was found replaces the old type even
    // when it holds none.
    d.setIdNum("V9B");
    EXPECT_EQ(d.DiscountName(), "");
    EXPECT_EQ(d.DiscountType(), "");
}

TEST_P(ComputeDiscountTest, TheProcedureWorksOutTheAmounts)
{
    struct Case {
        const char *idNum;
        bool withMarkUp;
        const char *net;
        const char *discount;
        const char *flag;
    };
    // The mark-up choice swaps in the second rate and reaches the procedure as -1 or 0. Net and
    // discount add up to 1000.50 in each case, for example 750.38 and 250.12.
    const Case cases[] = {
        {"300001", false, "800.40", "200.10", "0"}, // 20% of 1000.50
        {"300001", true, "950.48", "50.02", "-1"},  // 5%: 50.025 goes to the even cent
        {"V2B", false, "500.25", "500.25", "0"},    // class C's own rate wins
        {"V2B", true, "750.38", "250.12", "-1"},    // 250.125 to the even cent
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.idNum) + (c.withMarkUp ? " with mark-up" : ""));
        clsComputeDiscount d = discount(c.idNum, c.withMarkUp);
        conn().setRecordCalls(true);
        // Clearing after the object is built leaves only the calls caused by the reads below, so
        // last() belongs to this case and not to an earlier one.
        conn().clearRecordedCalls();
        EXPECT_EQ(d.NetAmount(), m(c.net));
        EXPECT_EQ(d.DiscountAmount(), m(c.discount));
        EXPECT_EQ(d.ItemPrice(), m("1000.50"));
        conn().setRecordCalls(false);
        // The procedure must still be the last call after all three amounts are read. Its final
        // argument is the mark-up flag.
        const db::RecordedCall &call = conn().recordedCalls().last();
        EXPECT_TRUE(call.name.endsWith("spRadio_GetDiscount"));
        EXPECT_EQ(call.values.last(), c.flag);
    }
    // Class B has no rate of its own: the type's rate applies.
    conn().execute("UPDATE patient_data.tbMaster SET MSSClassification = 'B' WHERE HospNum = 'H3'");
    // KD without a matching class row falls back to 10%, which is 100.05 of 1000.50. The class
    // stays B for the checks below.
    EXPECT_EQ(discount("V2B").DiscountAmount(), m("100.05"));
    // An item without a listing row: the previous answer stands, the price is 0.
    clsComputeDiscount fresh = discount("V2B");
    // Nothing has been worked out on this object yet, so there is no earlier answer to keep and
    // the net amount is zero.
    fresh.setItemCode("NONE");
    EXPECT_EQ(fresh.NetAmount(), Money());
    clsComputeDiscount d = discount("V2B");
    EXPECT_EQ(d.NetAmount(), m("900.45"));
    // The same item on an object that already holds 900.45 leaves that amount in place, while the
    // price still drops to zero.
    d.setItemCode("NONE");
    EXPECT_EQ(d.NetAmount(), m("900.45"));
    EXPECT_EQ(d.ItemPrice(), Money());
}

TEST_P(ComputeDiscountTest, TheDemoVisitAndAdmissionHaveTheirDiscounts)
{
    // The fixture's rates and listing are removed first so that they cannot mix with those of the
    // demo data.
    conn().execute("DELETE FROM radiology.tbRadioDiscountRates");
    conn().execute("DELETE FROM radiology.tbBillExamListing");
    db::loadDemoData(conn());
    // The final B makes this a visit, while the two numbers further down end in a digit and are
    // looked up as admissions.
    clsComputeDiscount visit = discount("260011B");
    EXPECT_EQ(visit.DiscountName(), "Med.Social Service Discount");
    visit.getMSSClassification();
    EXPECT_EQ(visit.MSSClassification(), "C");
    EXPECT_EQ(discount("260001").DiscountName(), "Gov`t Employees Discount");
    EXPECT_EQ(discount("260002").DiscountName(), "");
}

RIS_DB_TEST_SUITE(ComputeDiscountTest);

} // namespace
} // namespace ris::test
