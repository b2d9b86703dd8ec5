/*
 * Tests the look-up helpers against rows in a test database, with their message boxes answered in
 * advance through MsgBoxScript. arrange() fixes the server's time and inserts shared rows; tests
 * that need more add their own before calling. Some helpers also depend on session state, such as
 * the current section or the stock-card component, so a test sets it first. Stock-card calls go
 * either to a recorder, which shows the exact arguments, or to the real component, which shows the
 * stored row.
 */
#include "core/clock.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "database/connection.h"
#include "platform/components/components.h"
#include "tests/support/dbtest.h"

namespace ris::test {
namespace {

// Keeps every stock-card call instead of posting it.
class RecordingDrugInfo : public components::DrugInfoComponent {
public:
    std::vector<components::LateBoundArgs> calls;

protected:
    void appendStockCard(const components::LateBoundArgs &args) override { calls.push_back(args); }
};

class LookupsTest : public DbTest {
protected:
    void arrange() override
    {
        db::Connection &c = conn();
        // Fixes what counts as today for the processed-today check. The 30 seconds let the
        // stock-card tests show that they are dropped.
        serverNow = QDateTime(QDate(2026, 3, 9), QTime(14, 5, 30));
        c.dialect().setFixedServerTime(serverNow);
        c.execute("INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form) VALUES "
                  "('XR', 'XRAY'), ('MM', 'MAMMO'), ('MG', 'MAMMO'), ('P4', 'PETSCAN')");
        c.execute("INSERT INTO radiology.tbRadInterpretations (RevenueID, Code, Equipment) VALUES "
                  "('MM', 'T1', 'MAMMO UNIT'), ('P4', 'T1', 'PET SCANNER'), "
                  "('XR', 'T1', 'XRAY ROOM 2')");
        // R1 is requested but not processed, R2 was processed on the server's fixed day and R3 a
        // day earlier, which gives each prompt one row to find and others to ignore.
        c.execute("INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, RevenueID, "
                  "RequestDate, RecordStatus, ProcessDate) VALUES "
                  "('1001', 'R1', 'MED1', 'PH', '2026-03-09 07:40:00', NULL, NULL), "
                  "('1001', 'R2', 'SUP1', 'CS', '2026-03-09 07:00:00', 'A', "
                  "'2026-03-09 08:15:00'), "
                  "('1001', 'R3', 'SUP2', 'CS', '2026-03-08 07:00:00', 'A', "
                  "'2026-03-08 08:15:00')");
    }

    QDateTime serverNow;
};

TEST_P(LookupsTest, InterpretationEquipmentByTheRequestsSection)
{
    EXPECT_EQ(GetInterpretationEquipment("T1", "MG"), "MAMMO UNIT") << "MG reads the MM view";
    EXPECT_EQ(GetInterpretationEquipment("T1", "MM"), "MAMMO UNIT");
    EXPECT_EQ(GetInterpretationEquipment("T1", "P4"), "PET SCANNER")
        << "a section of no listed form reads the other templates";
    EXPECT_EQ(GetInterpretationEquipment("T1", "XR"), "XRAY ROOM 2");
    EXPECT_EQ(GetInterpretationEquipment("T1", "US"), "") << "the ultrasound view has none";
}

TEST_P(LookupsTest, ItemAlreadyRequestedAsksOkOrCancel)
{
    EXPECT_FALSE(CheckExamRequested("1001", "MED1", "CS")) << "another department's request";
    EXPECT_FALSE(CheckExamRequested("1001", "NOPE", "PH"));
    // Checked before the loop, whose clear() would wipe the record of an unexpected box.
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    struct Case {
        MsgResult answer;
        bool declined;
    };
    for (const Case c : {Case{vbOK, false}, Case{vbCancel, true}}) {
        MsgBoxScript::clear();
        MsgBoxScript::setNextAnswer(c.answer);
        // Each argument carries a stray blank, so the match depends on trimming. True means the
        // user declined; false covers both an accepted prompt and no earlier request at all.
        EXPECT_EQ(CheckExamRequested(" 1001 ", " MED1", "PH "), c.declined);
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        const auto &box = MsgBoxScript::shown().first();
        EXPECT_EQ(box.text, " The Item is already requested at 03/09/2026 07:40 AM. Do you want "
                            "to proceed? ");
        EXPECT_EQ(box.title, "Message ");
        EXPECT_EQ(box.style, vbOKCancel);
    }
}

TEST_P(LookupsTest, ItemProcessedTodayAsksYesOrNo)
{
    EXPECT_FALSE(CheckExamPosted("1001", "SUP2", "CS")) << "processed yesterday";
    EXPECT_FALSE(CheckExamPosted("1001", "MED1", "PH")) << "requested, not processed";
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    struct Case {
        MsgResult answer;
        bool declined;
    };
    for (const Case c : {Case{vbYes, false}, Case{vbNo, true}}) {
        MsgBoxScript::clear();
        MsgBoxScript::setNextAnswer(c.answer);
        EXPECT_EQ(CheckExamPosted("1001", "SUP1", "CS"), c.declined);
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        const auto &box = MsgBoxScript::shown().first();
        // The time shown is when the item was processed, 08:15, not when it was requested, 07:00.
        EXPECT_EQ(box.text, "This Request has been PROCCESSED TODAY AT 03/09/2026 08:15 AM! Do "
                            "you wish to REPEAT it ?");
        EXPECT_EQ(box.title, "Message ");
        EXPECT_EQ(box.style, vbYesNo | vbCritical);
    }
}

// The positions as Drug.AppendStockCard receives them: "-" for a position left out.
QStringList positions(const components::LateBoundArgs &args)
{
    QStringList out;
    // The type tags catch an argument sent as the wrong number type, which plain text would hide:
    // a quantity of 2 reads d:2 as a double and i16:2 as a short. An empty string gives an empty
    // place, distinct from the dash.
    for (const auto &a : args) {
        if (!a)
            out << QStringLiteral("-");
        else if (a->typeId() == QMetaType::Short)
            out << QStringLiteral("i16:") + a->toString();
        else if (a->typeId() == QMetaType::Double)
            out << QStringLiteral("d:") + a->toString();
        else
            out << a->toString();
    }
    return out;
}

TEST_P(LookupsTest, StockCardPositions)
{
    Session &s = session();
    auto recorder = std::make_unique<RecordingDrugInfo>();
    RecordingDrugInfo *drug = recorder.get();
    s.DrugInfoComponent = std::move(recorder);
    ASSERT_NO_FATAL_FAILURE(logInClerk());
    // With these set, the issue is posted under the verified employee, while the return below
    // still carries the logged-in clerk.
    s.SetupLoginID = true;
    s.VerifiedEmployeeID = QStringLiteral("VERIFIER");
    // Set a day apart from the server's time to tell the two sources apart: the issue carries the
    // server's 14:05, the return this clock's 09:07.
    Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 7)); });

    PostStockCardIssue("INV1", "H1", "1001", "SUP1", "C523X", 2, 0, "", "CSR", "ICU-1");
    PostStockCardReturn("INV1", "H1", "1001", "SUP1", "C523X", -2, -30.5, "", "CSR", "", "", 0);
    // Reset before the checks, because a failing ASSERT leaves the test at once and would pass the
    // fake clock on to later tests.
    Clock::reset();

    ASSERT_EQ(drug->calls.size(), 2u);
    EXPECT_EQ(positions(drug->calls[0]).join('|'),
              "H1|1001|SUP1|03/09/2026 14:05|C523X|d:2|i16:0|d:0|VERIFIER|PRN||CSR||ICU-1|i16:0|"
              "INV1|INV1||-|-|-|O");
    // Unlike the issue, the return carries an asterisk after the two inventory codes and ends in
    // an untagged 0, so that last value is neither a short nor a double.
    EXPECT_EQ(positions(drug->calls[1]).join('|'),
              "H1|1001|SUP1|03/10/2026 09:07|C523X|d:-2|i16:0|d:-30.5|CLERK|PRN||CSR|||i16:0|"
              "INV1|INV1|*|-|-|-||-|-|-|-|-|-|-|-|0");
}

TEST_P(LookupsTest, TheComponentPostsOneStockCardRow)
{
    Session &s = session();
    s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
    ASSERT_TRUE(s.DrugInfoComponent->InitConnect(&conn()));
    PostStockCardIssue("INV1", "H1", "1001", "SUP1", "C523X", 2, 15.25, "", "CSR", "ICU-1");
    const db::RecordSet rs =
        conn().query("SELECT HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, Amount, "
                     "ChargeType, LocationID, RoomID, InventoryCode, ReturnMark, PatientType "
                     "FROM inventory.tbInvStockCard");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("RefNum"), "C523X");
    EXPECT_EQ(rs.field("TransDate").toDateTime(), QDateTime(QDate(2026, 3, 9), QTime(14, 5)));
    EXPECT_DOUBLE_EQ(rs.field("Quantity").toDouble(), 2);
    EXPECT_DOUBLE_EQ(rs.field("Amount").toDouble(), 15.25);
    EXPECT_EQ(rs.text("InventoryCode"), "INV1");
    EXPECT_EQ(rs.text("RoomID"), "ICU-1");
    EXPECT_EQ(rs.text("ReturnMark"), "");
    EXPECT_EQ(rs.text("PatientType"), "O");
}

TEST_P(LookupsTest, DoctorsAndVisits)
{
    db::Connection &c = conn();
    // D2 has an empty title to exercise the M.D. fallback, and the backquote in D1's name must
    // come back unchanged.
    c.execute("INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, "
              "Title, Specialization) VALUES ('D1', 'O`NEIL', 'ANA', 'LIM', 'FPCR', "
              "'Radiologist'), ('D2', 'CRUZ', 'JOSE', '', '', NULL)");
    c.execute("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AttendingDR1) VALUES "
              "('2605', 'H1', 'D1'), ('2606', 'H2', NULL)");
    // The row with the empty id makes an empty argument find a real visit, rather than be treated
    // as missing input.
    c.execute("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, RateType) VALUES "
              "('2605B', 'H1', 'D2', 'A'), ('', 'H9', 'D1', 'C')");
    EXPECT_EQ(GetDoctorTitle("D1"), "FPCR");
    EXPECT_EQ(GetDoctorTitle("D2"), "M.D.") << "an empty title";
    EXPECT_EQ(GetDoctorTitle("NOPE"), "M.D.");
    EXPECT_EQ(GetDoctorSpecialization("D1"), "O`NEIL, ANA LIM, FPCR|Radiologist");
    EXPECT_EQ(GetDoctorSpecialization("NOPE"), "");
    EXPECT_TRUE(DoctorExists("D1"));
    EXPECT_FALSE(DoctorExists("d1"));
    EXPECT_EQ(GetDoctorName("D1"), "O`NEIL, ANA LIM");
    EXPECT_EQ(GetAttendingDoctor("2605"), "D1") << "an id ending in a digit is an admission";
    // The trailing letter sends this id to the out-patient table, where the doctor is D2; 2605 is
    // read from the admissions and gives D1.
    EXPECT_EQ(GetAttendingDoctor("2605B"), "D2");
    EXPECT_EQ(GetAttendingDoctor(""), "D1") << "the empty id is an out-patient visit";
    EXPECT_EQ(GetAttendingDoctor("2606"), "");
    EXPECT_FALSE(IsNotRateTypeA("2605B"));
    EXPECT_TRUE(IsNotRateTypeA(""));
    // An unknown visit counts as not rate A, the same as the rate C row found by the empty id.
    EXPECT_TRUE(IsNotRateTypeA("NOPE"));

    // A failing look-up still gives a title, and leaves the caller's transaction usable.
    db::Transaction t(c);
    // The rename makes the title query fail inside the open transaction. Databases such as
    // PostgreSQL refuse further statements after an error until a rollback, so the
    // attending-doctor query, which reads another table, shows that the helper contained the
    // failure.
    c.execute("ALTER TABLE build_file.tbCoDoctor RENAME TO tbCoDoctorGone");
    EXPECT_EQ(GetDoctorTitle("D1"), "M.D.");
    EXPECT_EQ(GetAttendingDoctor("2605"), "D1");
}

TEST_P(LookupsTest, UnpaidBalanceOfOtherVisits)
{
    db::Connection &c = conn();
    c.execute("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum) VALUES ('V1', 'H1'), "
              "('V2', 'H1'), ('V3', 'H2'), ('V4', 'H2'), ('V5', 'H3')");
    c.execute("INSERT INTO billing.tbBillOPDailyOut (IDNum, HospNum, Amount, DrCr) VALUES "
              "('V1', 'H1', 500, 'D'), ('V1', 'H1', 120.5, 'C'), ('V2', 'H1', 99, 'D'), "
              "('V3', 'H2', NULL, 'D')");
    // Each call looks at the same patient's other visits. V2 sees V1's 500 less 120.5, so 379.5;
    // V4 sees V3's NULL amount and still gets a box with 0; V5 has no other visit and gets none;
    // V1 sees V2's 99. That makes three boxes from four calls.
    ShowUnpaidBalance("V2");
    ShowUnpaidBalance("V4");
    ShowUnpaidBalance("V5");
    ShowUnpaidBalance("V1");
    ASSERT_EQ(MsgBoxScript::shown().size(), 3);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "The patient has unpaid bill of 379.5");
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "Message");
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbInformation);
    EXPECT_EQ(MsgBoxScript::shown()[1].text, "The patient has unpaid bill of 0") << "a NULL amount";
    EXPECT_EQ(MsgBoxScript::shown()[2].text, "The patient has unpaid bill of 99");
}

TEST_P(LookupsTest, SectionsFileNumbersPackagesAndPendingLines)
{
    db::Connection &c = conn();
    // SearchFileNum() and HasPendingRequest() take no section argument; they go by this one, so
    // MM-0009 and the CT line must be ignored.
    session().CurrentRevenueID = QStringLiteral("XR");
    // E2 and E3 show that the section must be a capital H: a small h or NULL does not count.
    c.execute("INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, SectionID) VALUES "
              "('XR', 'E1', 'H'), ('XR', 'E2', 'h'), ('XR', 'E3', NULL)");
    c.execute("INSERT INTO radiology.tbRadioFileNumbers (Kind, HospNum, FileNum) VALUES "
              "('XR', 'H1', 'XR-0001'), ('MM', 'H1', 'MM-0009')");
    c.execute("INSERT INTO build_file.tbcoAdmPackage (PackageId, Package) VALUES ('P1', 'EXEC A')");
    c.execute("INSERT INTO patient_data.tbPatient (IDNum, HospNum, PackageID, PatientClass) "
              "VALUES ('2601', 'H1', 'P1', 'P'), ('2602', 'H2', NULL, NULL)");
    c.execute("INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, LineKind, LineState, "
              "IdNum) VALUES ('Q1', 'XR', 'E', 'X', '2601'), ('Q2', 'XR', 'E', 'C', '2602'), "
              "('Q3', 'CT', 'E', 'X', '2602')");
    EXPECT_TRUE(IsSectionTypeH("E1"));
    EXPECT_FALSE(IsSectionTypeH("E2"));
    EXPECT_FALSE(IsSectionTypeH("E3"));
    EXPECT_EQ(SearchFileNum("H1"), "XR-0001");
    EXPECT_EQ(SearchFileNum("H2"), "");
    EXPECT_EQ(GetExecutivePackage("2601"), "EXEC A");
    EXPECT_EQ(GetExecutivePackage("2602"), "");
    EXPECT_EQ(GetPatientClass(" 2601 "), "P");
    EXPECT_EQ(GetPatientClass("2602"), "");
    EXPECT_TRUE(HasPendingRequest("2601"));
    EXPECT_FALSE(HasPendingRequest("2602")) << "a cancelled line, and a line of another section";
}

RIS_DB_TEST_SUITE(LookupsTest);

} // namespace
} // namespace ris::test
