// The professional-fee procedures: the section's fee lines with what settled them, the visit's
// charges and payments, the manual bill's insert, change and delete, the existing-bill look-up
// and the fee lines of a charge slip.

#include "database/dberror.h"
#include "database/manualbills.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"

namespace ris::test {
namespace {

// Seeds five lines for the tests to tell apart. Slip C1 has the exam E1 and its two fee lines F1
// and F2, C2 has the fee line F3 alone, and F4 belongs to section CT. Only E1 has a description,
// so a "CHEST PA" shown for F1 or F2 must come from the exam on their slip.
class ProfessionalFeeTest : public DbTest {
protected:
    void arrange() override
    {
        test::addDoctor(conn(), "D1", "REYES", "ANA", {{"MiddleName", "M"}, {"radiologist", "Y"}});
        test::addDoctor(conn(), "D2", "CRUZ", "BEN", {{"MiddleName", "T"}, {"radiologist", "Y"}});
        line("E1", "E", "XR", "C1", "V1", "", 500, "2026-03-10 09:00:00", "O`BRIEN", "LEO", "CRUZ",
             "CHEST PA");
        line("F1", "F", "XR", "C1", "V1", "D1", 300, "2026-03-10 09:00:00", "O`BRIEN", "LEO",
             "CRUZ", "");
        line("F2", "F", "XR", "C1", "V1", "D2", 200, "2026-03-10 09:01:00", "O`BRIEN", "LEO",
             "CRUZ", "");
        line("F3", "F", "XR", "C2", "V2", "D1", 150, "2026-03-11 10:00:00", "ABAD", "JOSE", "D",
             "");
        line("F4", "F", "CT", "C3", "V2", "D1", 900, "2026-03-11 10:00:00", "ABAD", "JOSE", "D",
             "");
    }
    // A fee line is filed under "MD" while SectionRevenueID keeps the section it was earned in; an
    // exam line has its own section in both places. Only the first character of kind is looked at.
    // The slip number goes into RefNum and SlipNum alike.
    void line(const char *num, const char *kind, const char *section, const char *slip,
              const char *idNum, const char *doctor, int amount, const char *at, const char *last,
              const char *first, const char *middle, const char *description)
    {
        test::addRequestLine(conn(), num, *kind == 'F' ? "MD" : section,
                             {{"SectionRevenueID", section},
                              {"LineKind", kind},
                              {"RefNum", slip},
                              {"SlipNum", slip},
                              {"IdNum", idNum},
                              {"HospNum", "H"},
                              {"ProfID", doctor},
                              {"Amount", amount},
                              {"TransDate", at},
                              {"LastName", last},
                              {"FirstName", first},
                              {"MiddleName", middle},
                              {"Description", description},
                              {"EnteredBy", "CLERK"}});
    }
    // The two dates span every seeded line, so only the section and the name criteria decide which
    // rows come back.
    db::RecordSet census(const QString &criteria, const QString &section = QStringLiteral("XR"))
    {
        return conn().call(
            QStringLiteral("RADIOLOGY..Radio_SearchDailyCensusPF"),
            {QStringLiteral("03/10/2026"), QStringLiteral("03/11/2026"), section, criteria});
    }
    // Values go by position: visit, doctor, OR number, amount, time of the fee line and time of
    // settling come first. The eighth is the bill's sequence, the ninth is "1" to insert or "0" to
    // change, and the tenth is "1" to delete.
    void bill(const QStringList &values)
    {
        conn().call(QStringLiteral("RADIOLOGY..Radio_ManualInsertBill"), values);
    }
    // The condition is pasted into the statement as it stands, so it must be complete SQL; the
    // default counts every bill.
    int bills(const QString &where = QStringLiteral("1 = 1"))
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS N FROM radiology.tbRadManualBill WHERE ") +
                   where)
            .field(QStringLiteral("N"))
            .toInt();
    }
};

TEST_P(ProfessionalFeeTest, FeeLinesShowWhatSettledThem)
{
    // F1 by a manual bill of its doctor and time, F2 by the cashier under its request.
    bill({"V1", "D1", "OR9", "300", "3/10/2026 9:00:00 AM", "03/12/2026 08:30:00", "ADMIN", "", "1",
          "0"});
    // RequestNum ties this posting to F2 directly. Its time is midnight, and the census then shows
    // the date alone, "3/12/2026", while the manual bill's 08:30 is shown with its time.
    conn().execute(QStringLiteral(
        "INSERT INTO billing.tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Amount, "
        "TransDate, RequestNum, DrCr) VALUES ('V1', 'OR7', 'MD', 'D2', 200, '2026-03-12 "
        "00:00:00', 'F2', 'C')"));
    db::RecordSet r = census(QString());
    // Three of the five lines qualify: E1 is no fee line and F4 is in CT. The assertion also keeps
    // the loop below from reading past the last row.
    ASSERT_EQ(r.recordCount(), 3);
    // Rows are expected with ABAD before O`BRIEN, and D1's 9:00 line before D2's 9:01. The
    // unsettled F3 shows 1/1/1900 as its date, 0.00 paid and no payment type; its description is
    // empty because slip C2 has no exam line.
    const struct {
        const char *name, *description, *doctor, *transDate, *orNum, *settled, *price, *paid, *type;
    } rows[] = {
        {"ABAD, JOSE D", "", "REYES, ANA M", "3/11/2026 10:00:00 AM", "", "1/1/1900", "150.00",
         "0.00", ""},
        {"O`BRIEN, LEO CRUZ", "CHEST PA", "REYES, ANA M", "3/10/2026 9:00:00 AM", "OR9",
         "3/12/2026 8:30:00 AM", "300.00", "300.00", "MANUAL BILL"},
        {"O`BRIEN, LEO CRUZ", "CHEST PA", "CRUZ, BEN T", "3/10/2026 9:01:00 AM", "OR7", "3/12/2026",
         "200.00", "200.00", "CASHIER"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.transDate);
        EXPECT_EQ(r.text("Name"), row.name);
        EXPECT_EQ(r.text("Description"), row.description);
        EXPECT_EQ(r.text("DoctorsName"), row.doctor);
        EXPECT_EQ(r.text("TransDate"), row.transDate);
        EXPECT_EQ(r.text("ORNum"), row.orNum);
        EXPECT_EQ(r.text("DateSettled"), row.settled);
        EXPECT_EQ(r.text("ItemPrice"), row.price);
        EXPECT_EQ(r.text("ProfFee"), row.paid);
        EXPECT_EQ(r.text("PaymentType"), row.type);
        EXPECT_EQ(r.text("SectionID"), "XR");
        // Moves the record set in step with the expected rows, so their order is part of the
        // check.
        r.moveNext();
    }
}

TEST_P(ProfessionalFeeTest, NameCriteriaMatchLastAndGivenNames)
{
    // An apostrophe finds the stored backtick, and case does not matter. The last name must match
    // from its start, so "BRIEN" finds nothing, while "abad, j" shows that the beginning of the
    // given name is enough. "%" is taken literally and does not match every name.
    const struct {
        const char *criteria;
        int rows;
    } cases[] = {{"", 3},  {"o'brien", 2}, {"O'BRIEN, LEO C.", 2}, {"abad, j", 1}, {"ABAD, X", 0},
                 {"%", 0}, {"BRIEN", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.criteria);
        EXPECT_EQ(census(QString::fromLatin1(c.criteria)).recordCount(), c.rows);
    }
    EXPECT_EQ(census(QString(), QStringLiteral("CT")).recordCount(), 1);
}

TEST_P(ProfessionalFeeTest, ManualBillInsertsChangesAndDeletesBySequence)
{
    bill({"V1", "D1", "OR1", "100", "3/10/2026 9:00:00 AM", "03/12/2026 08:00:00", "ADMIN", "", "1",
          ""});
    bill({"V1", "D2", "OR2", "50.5", "", "03/12/2026 08:00:00", "ADMIN", "", "1", "0"});
    ASSERT_EQ(bills(), 2);
    // Both bills went in with an empty eighth value, so the sequence has to be read back from the
    // table.
    const QString first = conn()
                              .query(QStringLiteral("SELECT SequenceNum FROM "
                                                    "radiology.tbRadManualBill WHERE RefNum = "
                                                    "'OR1'"))
                              .text(QStringLiteral("SequenceNum"));
    // "0" with the sequence changes that bill; "0" without one, the visit's bill of the OR.
    bill({"V1", "D2", "OR1", "120", "", "03/12/2026 08:00:00", "ADMIN", first, "0", "0"});
    // With no sequence the bill is found by V1 and OR2; its doctor goes from D2 to D1 and its
    // amount from 50.5 to 75.
    bill({"V1", "D1", "OR2", "75", "", "03/12/2026 08:00:00", "ADMIN", "", "0", "0"});
    EXPECT_EQ(bills("RefNum = 'OR1' AND DoctorID = 'D2' AND Amount = 120"), 1);
    EXPECT_EQ(bills("RefNum = 'OR2' AND DoctorID = 'D1' AND Amount = 75"), 1);
    // Still two: the changes updated the stored bills and added none.
    EXPECT_EQ(bills(), 2);

    // The name was not among the billed values, so it must come from the visit's request lines.
    // ItemID holds the doctor, here the changed one, D2.
    const db::RecordSet paid =
        conn().call(QStringLiteral("RADIOLOGY..Radio_SearchPFPayments"), {QStringLiteral("V1")});
    ASSERT_EQ(paid.recordCount(), 2);
    EXPECT_EQ(paid.text("Name"), "O`BRIEN, LEO CRUZ");
    EXPECT_EQ(paid.text("Amount"), "120.00");
    EXPECT_EQ(paid.text("SequenceNum"), first);
    EXPECT_EQ(paid.text("ItemID"), "D2");

    // The sequence alone identifies the bill to delete; visit, doctor and OR number may be empty.
    bill({"", "", "", "", "", "", "", first, "", "1"});
    EXPECT_EQ(bills(), 1);
    EXPECT_EQ(bills("SequenceNum = " + first), 0);
}

TEST_P(ProfessionalFeeTest, ManualBillRefusesWhatItCannotSave)
{
    // This stored bill is what a wrongly accepted change or delete would hit; the counts at the
    // end show whether it was touched.
    bill({"V1", "D1", "OR1", "100", "", "03/12/2026 08:00:00", "ADMIN", "", "1", "0"});
    // Each row breaks one rule. A change may fall back on visit and OR number, so it fails here
    // because OR3 has no bill. A delete has no such fallback: with an empty sequence it is refused
    // although V1 does have a bill OR1. An empty ninth value together with a sequence is handled
    // as a change.
    const struct {
        QStringList values;
        const char *message;
    } cases[] = {
        {{"V1", "D1", "OR3", "1e3", "", "", "ADMIN", "", "1", "0"}, "an amount"},
        {{"V1", "D1", "OR3", "-70", "", "", "ADMIN", "", "1", "0"}, "a payment below zero"},
        {{"V1", "D1", "OR1", "-70", "", "", "ADMIN", "", "0", "0"}, "a payment below zero"},
        {{"V1", "D9", "OR3", "10", "", "", "ADMIN", "", "1", "0"}, "no doctor D9"},
        {{"", "D1", "OR3", "10", "", "", "ADMIN", "", "1", "0"}, "no admission or visit"},
        {{"V1", "D1", "OR3", "10", "", "", "ADMIN", "", "0", "0"}, "no manual bill to change"},
        {{"V1", "D1", "OR3", "10", "", "", "ADMIN", "99999", "", "0"}, "no manual bill to change"},
        {{"V1", "D1", "OR1", "10", "", "", "ADMIN", "", "", "1"}, "no manual bill to delete"},
        {{"V1", "D1", "OR1", "10", "", "", "ADMIN", "99999", "", "1"}, "no manual bill to delete"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        try {
            bill(c.values);
            // Records the failure without leaving the test, so the remaining rows are still tried.
            ADD_FAILURE() << "saved";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.description().contains(QString::fromLatin1(c.message)))
                << e.description().toStdString();
        }
    }
    EXPECT_EQ(bills(), 1);
    EXPECT_EQ(bills("Amount = 100"), 1);
}

TEST_P(ProfessionalFeeTest, ExistingBillStopsAtTheFirstTableHoldingThePair)
{
    // The table name is put into the text because a table name cannot be a bound parameter; the
    // two values are bound.
    const auto add = [this](const char *table, const char *idNum, const char *orNum) {
        conn().execute(QStringLiteral("INSERT INTO %1 (IDNum, RefNum) VALUES (?, ?)")
                           .arg(QString::fromLatin1(table)),
                       {idNum, orNum});
    };
    add("radiology.tbRadManualBill", "V1", "ORA");
    add("billing.tbBillDailyBill", "V1", "ORA");
    add("billing.tbBillDailyBill", "V1", "ORB");
    add("billing.tbBillOPDailyOut", "V1", "ORB");
    add("billing.tbBillOPDailyOut", "V1", "ORC");
    add("billing.tbBillOPDailyOut", "V2", "ORD");
    // The manual bills are looked at first, then the admission postings, then the out-patient
    // ones: ORA is in the first two tables and reports ManualBill, ORB is in the last two and
    // reports AdmissionPosting. ORD belongs to V2, so V1 finds nothing. The quote in "V1'" is
    // plain data and causes no SQL error.
    const struct {
        const char *idNum, *orNum;
        db::ExistingBill found;
    } cases[] = {
        {"V1", "ORA", db::ExistingBill::ManualBill},
        {"V1", "ORB", db::ExistingBill::AdmissionPosting},
        {"V1", "ORC", db::ExistingBill::OutPatientPosting},
        {"V1", "ORD", db::ExistingBill::None},
        {"V1'", "ORA", db::ExistingBill::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.orNum);
        EXPECT_EQ(db::findExistingBill(conn(), QString::fromLatin1(c.idNum),
                                       QString::fromLatin1(c.orNum)),
                  c.found);
    }
}

TEST_P(ProfessionalFeeTest, ChargeSlipListsItsFeeLinesInTwelveColumns)
{
    const db::RecordSet r =
        conn().call(QStringLiteral("Radiology..spRadio_Procedure_PF"), {QStringLiteral("C1")});
    // Slip C1 has three lines, but E1 is an exam, which leaves F1 and F2.
    ASSERT_EQ(r.recordCount(), 2);
    ASSERT_EQ(r.fieldCount(), 12);
    // Columns are checked by index, so their order matters as well as their content. Column 5 is
    // E1's description, since F1 has none of its own.
    EXPECT_EQ(r.field(0).text(), "C1");
    EXPECT_EQ(r.field(5).text(), "CHEST PA");
    EXPECT_EQ(r.field(6).text(), "F1");
    EXPECT_EQ(r.field(7).text(), "D1");
    EXPECT_EQ(r.field(8).text(), "REYES, ANA M");
    EXPECT_EQ(r.field(9).text(), "300.00");
    EXPECT_EQ(r.field(11).text(), "H");
    // A blank slip number gives an empty result and not an error.
    EXPECT_EQ(conn()
                  .call(QStringLiteral("Radiology..spRadio_Procedure_PF"), {QStringLiteral("   ")})
                  .recordCount(),
              0);
}

RIS_DB_TEST_SUITE(ProfessionalFeeTest);

} // namespace
} // namespace ris::test
