/*
 * Runs the visit, exam, charge, result and pending-request helpers on a small seeded database.
 * arrange() stores the sections, companies, visits and exams and makes XR the session's current
 * section; a test then adds its own rows and calls helpers that take no connection. Messages the
 * helpers show are read back through MsgBoxScript. Several tests rely on the same seeded rows, so
 * changing one value there can alter the answer expected elsewhere.
 */
#include "core/msgbox.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "database/dberror.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"

namespace ris::test {
namespace {

class StoredProcsTest : public DbTest {
protected:
    void arrange() override
    {
        db::Connection &c = conn();
        c.execute(
            "INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, RequestTableName, "
            "resultTableName, Active) VALUES ('XR', 'XRAY', 2, 'tbXRRequest', 'tbXRResult', '1'), "
            "('CT', 'CTSCAN', 1, 'tbCTRequest', 'tbCTResult', '1')");
        // AC1 has both company values filled, AC2 has both NULL, and AC3 has a lower-case class
        // and an empty letter, so NULL, empty and wrong case can be told apart.
        c.execute("INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class, SpecialHMO) "
                  "VALUES ('AC1', 'MAXI CARE', 'P', 'B'), ('AC2', 'DEMO CORP', NULL, NULL), "
                  "('AC3', 'small hmo', 'p', '')");
        // OPD3C has no account. The four ERPatient values, '1', ' 0 ', '0' and '', are the cases
        // of the emergency test.
        c.execute("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AccountNum, ERPatient) "
                  "VALUES ('OPD1A', 'H1', 'AC1', '1'), ('OPD2B', 'H2', 'AC2', ' 0 '), "
                  "('OPD3C', 'H3', NULL, '0'), ('OPD4D', 'H4', 'AC3', '')");
        // This visit exists in tbPatient only, so a helper that looked at tbOutPatient alone would
        // not find it.
        c.execute("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AccountNum, ERPatient) "
                  "VALUES ('1001', 'H5', 'AC2', '0')");
        // X1 has its flags, count and rate filled; X2 has NULL flags and a NULL count, which must
        // read as false and 0.
        c.execute(
            "INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, isFreeItem, "
            "ChargeCount, isEmailCharge, HMORateB) VALUES ('XR', 'X1', 'CHEST PA', '1', 7, '1', "
            "350.5), "
            "('XR', 'X2', 'SKULL', NULL, NULL, NULL, 0)");
        // GetCheckPendingSQL() takes no section argument; its values are expected to hold this
        // one.
        session().CurrentRevenueID = QStringLiteral("XR");
    }
};

TEST_P(StoredProcsTest, VisitChecksAnswerByTheVisitsAccount)
{
    // The visit number comes with blanks around it and must still find OPD1A.
    EXPECT_EQ(GetCompanyClass(" OPD1A "), "P");
    EXPECT_EQ(GetCompanyClass("OPD2B"), "");
    EXPECT_EQ(GetSpecialHMO("OPD1A"), "B");
    // The letter picks the rate column: B leads to HMORateB, where X1 holds 350.5.
    EXPECT_DOUBLE_EQ(GetSpecialHMORate("X1", "B"), 350.5);
    EXPECT_TRUE(IsHMOByClass("OPD1A"));
    EXPECT_FALSE(IsHMOByClass("OPD4D")) << "lower-case p is no company class";
    EXPECT_EQ(GetAccountAndCompany("OPD1A"), "AC1 - MAXI CARE");
    EXPECT_EQ(GetAccountAndCompany("1001"), "AC2 - DEMO CORP");
    EXPECT_EQ(GetAccountNum("OPD2B"), "AC2");
    EXPECT_EQ(GetAccountCompany("OPD2B"), "DEMO CORP");
}

TEST_P(StoredProcsTest, NoRowAndNullAnswers)
{
    // A visit without an account, an unknown visit, an unknown exam.
    EXPECT_EQ(GetCompanyClass("OPD3C"), "");
    EXPECT_EQ(GetSpecialHMO("NOPE"), "");
    EXPECT_EQ(GetSpecialHMO("OPD2B"), "");
    // X1 does have a B rate, but without a letter no column is chosen and the answer is 0.
    EXPECT_DOUBLE_EQ(GetSpecialHMORate("X1", ""), 0.0);
    EXPECT_DOUBLE_EQ(GetSpecialHMORate("NOPE", "B"), 0.0);
    EXPECT_FALSE(IsHMOByClass("NOPE"));
    EXPECT_EQ(GetAccountAndCompany("OPD3C"), "") << "never \" - \"";
    EXPECT_EQ(GetAccountNum("NOPE"), "");
    EXPECT_EQ(GetAccountCompany("NOPE"), "");
    EXPECT_FALSE(IsFreeExamItem("XR", "NOPE"));
    EXPECT_FALSE(IsFreeExamItem("XR", "X2"));
    EXPECT_EQ(GetChargeCount("XR", "NOPE"), 0);
    EXPECT_EQ(GetChargeCount("XR", "X2"), 0);
    EXPECT_FALSE(IsEmailChargeItem("XR", "X2"));
    // This test stores no result rows, so a missing result must answer false to both questions.
    EXPECT_FALSE(HasResultVerification("R404", "2"));
    EXPECT_FALSE(IsResultVerified("R404", "2"));
    EXPECT_FALSE(CheckBrovaskPatient("OPD1A"));
    EXPECT_EQ(GetOPDPhilhealthNum("OPD1A"), "");
    EXPECT_EQ(GetAdmPhilhealthNum("1001"), "");
}

TEST_P(StoredProcsTest, ExamFlags)
{
    EXPECT_TRUE(IsFreeExamItem("XR", "X1"));
    EXPECT_EQ(GetChargeCount("XR", "X1"), 7);
    EXPECT_TRUE(IsEmailChargeItem("XR", "X1"));
    EXPECT_FALSE(IsFreeExamItem("CT", "X1")) << "the row of another section";
}

TEST_P(StoredProcsTest, EmergencyPatient)
{
    // Among the seeded values only a trimmed "0" means no emergency; '1' and '' both mean yes,
    // while an unknown visit answers no.
    EXPECT_TRUE(IsEmergencyPatient("OPD1A"));
    EXPECT_FALSE(IsEmergencyPatient("OPD2B")) << "\"0\" with blanks around it";
    EXPECT_TRUE(IsEmergencyPatient("OPD4D")) << "an empty value counts as an emergency";
    EXPECT_FALSE(IsEmergencyPatient("1001"));
    EXPECT_FALSE(IsEmergencyPatient("NOPE"));
}

TEST_P(StoredProcsTest, CurrentChargesWarnOnlyForAPositiveAmountToday)
{
    db::Connection &c = conn();
    // nowSql() yields an SQL expression for the engine in use, so it is joined into the statement
    // text rather than bound as a value.
    const QString now = c.dialect().nowSql();
    c.execute(
        "INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, TransDate) VALUES "
        "('OPD1A', 'XR', 'X1', 250, " +
        now + "), ('OPD1A', 'XR', 'X2', 100, " + now +
        "), "
        "('OPD1A', 'XR', 'X2', -100, " +
        now + ")");
    // X2 was charged 100 and then -100, which sums to 0, so no warning is due. X1's 250 stays
    // positive and warns below.
    CheckCurrentCharges("OPD1A", "XR", "X2", "SKULL");
    CheckCurrentCharges("OPD3C", "XR", "X1", "CHEST PA");
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty()) << "a reversed charge and no charge show nothing";

    CheckCurrentCharges("OPD1A", "XR", "X1", "CHEST PA");
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    const auto &box = MsgBoxScript::shown().first();
    // Only the beginning is compared because the time of the charge follows "at" and changes with
    // each run.
    EXPECT_TRUE(box.text.startsWith("Patient was already charged with (X1) CHEST PA at "))
        << box.text.toStdString();
    EXPECT_EQ(box.title, "WARNING!");
    EXPECT_EQ(box.style, vbInformation);
}

TEST_P(StoredProcsTest, DraftAndVerifiedResultsAndTheirRelease)
{
    db::Connection &c = conn();
    // R1 is a draft with a NULL VerifyByID and R2 names a verifier. HasResultVerification is true
    // for the draft too, since it needs only a row of that group type; IsResultVerified needs the
    // verifier.
    test::addResultRow(c, "XR", "R1",
                       {{"GType", 2}, {"HospNum", "H1"}, {"VerifyByID", QVariant()}});
    test::addResultRow(c, "XR", "R2", {{"GType", 2}, {"HospNum", "H1"}, {"VerifyByID", "RADIO"}});
    EXPECT_TRUE(HasResultVerification("R1", "2"));
    EXPECT_FALSE(IsResultVerified("R1", "2"));
    EXPECT_TRUE(IsResultVerified("R2", "2"));
    EXPECT_FALSE(HasResultVerification("R2", "1")) << "another group type";

    SetResultReleased("R2", "H1", "tbXRResult");
    // R9 has no result row: releasing it changes nothing and is not reported as a failure.
    SetResultReleased("R9", "H1", "tbXRResult");
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    // The flag is read from tbRISResult although the calls name tbXRResult.
    auto rs = c.query("SELECT RequestNum FROM radiology.tbRISResult WHERE isReleased = '1'");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("RequestNum"), "R2");

    // R1 exists but belongs to H1, so the count stays at the one row released before, R2.
    SetResultReleased("R1", "OTHER", "tbXRResult");
    EXPECT_EQ(c.query("SELECT RequestNum FROM radiology.tbRISResult WHERE isReleased = '1'")
                  .recordCount(),
              1)
        << "the hospital number must match";
}

TEST_P(StoredProcsTest, ReleaseFailureShowsItsOwnMessage)
{
    // The result views depend on the table; PostgreSQL drops them only when told.
    conn().execute(engine() == db::Engine::Postgres ? "DROP TABLE radiology.tbRISResult CASCADE"
                                                    : "DROP TABLE radiology.tbRISResult");
    // With the table gone the update fails; the helper turns that into a message instead of
    // letting the exception out.
    SetResultReleased("R1", "H1", "tbXRResult");
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().first().text, "unable to update as isReleased.");
    EXPECT_EQ(MsgBoxScript::shown().first().title, "Diagnostic Imaging System");
    EXPECT_EQ(MsgBoxScript::shown().first().style, vbInformation);
}

TEST_P(StoredProcsTest, OtherHelpersPassErrorsToTheCaller)
{
    conn().execute("DROP TABLE radiology.tbBillExamListing");
    // Unlike SetResultReleased, this helper shows no message of its own and lets the DbError
    // through.
    EXPECT_THROW(IsFreeExamItem("XR", "X1"), db::DbError);
}

TEST_P(StoredProcsTest, PendingStatementsRunOnTheEngine)
{
    db::Connection &c = conn();
    // Pending means a NULL, empty or "P" status here, counted per request and not per item. N1's
    // two items make 1 for XR, N2 with "A" is left out, and N3 in CT raises the total to 2 once
    // all sections are counted.
    test::addWardRequest(c, "1001", "N1", "X1", "XR", {{"RecordStatus", QVariant()}});
    test::addWardRequest(c, "1001", "N1", "X2", "XR", {{"RecordStatus", "P"}});
    test::addWardRequest(c, "1001", "N2", "X1", "XR", {{"RecordStatus", "A"}});
    test::addWardRequest(c, "OPD1A", "N3", "C1", "CT", {{"RecordStatus", ""}});
    Session &s = session();
    s.SetupUnifiedSections = false;
    PendingStatement st = GetCheckPendingSQL();
    EXPECT_EQ(st.procedure, "RADIOLOGY..spRadio_CheckPending");
    EXPECT_EQ(st.values, QStringList{"XR"});
    EXPECT_EQ(st.run().field("TotalPending").toInt(), 1);
    s.SetupUnifiedSections = true;
    st = GetCheckPendingSQL();
    EXPECT_EQ(st.procedure, "RADIOLOGY..spRadio_CheckPending_AllSecs");
    EXPECT_EQ(st.run().field("TotalPending").toInt(), 2);

    EXPECT_EQ(GetPendingNurseRequestSQL().run().field("TotalRequests").toInt(), 0);
    // P1 has two items of one inpatient and counts once; P2 belongs to an outpatient and makes the
    // second. L3 has no package, L4 is already printed and L5 has no visit, so the total is 2.
    c.execute(
        "INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, ReferenceNum, RevenueID, "
        "PackageID, "
        "RequestPrintDate) VALUES ('1001', 'L1', 'X1', 'P1', 'XR', 'PK', NULL), "
        "('1001', 'L1', 'X2', 'P1', 'XR', 'PK', NULL), ('OPD1A', 'L2', 'X1', 'P2', 'XR', 'PK', "
        "NULL), "
        "('OPD1A', 'L3', 'X1', 'P3', 'XR', '', NULL), ('OPD1A', 'L4', 'X1', 'P4', 'XR', 'PK', " +
        c.dialect().nowSql() + "), ('NOVISIT', 'L5', 'X1', 'P5', 'XR', 'PK', NULL)");
    EXPECT_EQ(GetPendingNurseRequestSQL().run().field("TotalRequests").toInt(), 2)
        << "one package per visit kind; printed, empty and orphan rows do not count";
}

RIS_DB_TEST_SUITE(StoredProcsTest);

} // namespace
} // namespace ris::test
