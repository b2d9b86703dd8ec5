/*
 * Checks fee look-ups by item and class letter, and the room class look-up by patient number,
 * against rows the fixture inserts. FeesTest::arrange fills the billing, room and patient tables
 * and sets the session's section to XR, which the fee functions read to choose among rows of the
 * same item. The room test also steers its function through the session, by switching one setting
 * for each case. The classFee test needs no database and checks the choice of column alone.
 */
#include "core/fees.h"
#include "core/session.h"
#include "tests/support/dbtest.h"

namespace ris::test {
namespace {

// The parse result is dereferenced unchecked, so the text must be a well-formed amount.
db::Money money(const char *text)
{
    return *db::Money::parse(QString::fromLatin1(text));
}

class FeesTest : public DbTest {
protected:
    void arrange() override
    {
        db::Connection &c = conn();
        // Each family's column n holds a distinct amount, so a wrong column shows.
        c.execute("INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, "
                  "ReaderFeeA, ReaderFeeB, ReaderFeeC, ReaderFeeD, ReaderFeeE, ReaderFeeF, "
                  "ReaderFeeG, HMOReaderFeeA, HMOReaderFeeB, HMOReaderFeeG, ProfFeeA, ProfFeeB, "
                  "ProfFeeC, ProfFeeD, ProfFeeE, HMORateA, HMORateB, HMORateC, HMORateD, "
                  "HMORateE, HMORateF, HMORateG) VALUES ('XR', 'X1', 101.25, 102, 103, 104, 105, "
                  "106, 107, 201, 202, 207, 301, 302, 303, 304, 305.55, 401, 402, 403, 404, 405, "
                  "406.1, 407), ('CT', 'X1', 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, "
                  "9, 9, 9, 9, 9)");
        c.execute("INSERT INTO build_file.tbCoRoom (RoomID, RoomClassID, stationID) VALUES "
                  "('R1', 'B', 'ICU'), ('R2', 'C', 'icu'), ('R3', NULL, '3N'), ('R4', 'd', '4S')");
        // 1005 has no room at all, while 1006 names a room without a row in tbCoRoom.
        c.execute("INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID) VALUES "
                  "('1001', 'H1', 'R1'), ('1002', 'H2', 'R2'), ('1003', 'H3', 'R3'), "
                  "('1004', 'H4', 'R4'), ('1005', 'H5', NULL), ('1006', 'H6', 'GONE')");
        session().CurrentRevenueID = QStringLiteral("XR");
    }
};

TEST_P(FeesTest, EachFamilyByClassLetter)
{
    struct Case {
        const char *letter, *reader, *hmoReader, *prof, *hmo;
    };
    // Only a single capital letter picks a column; "b", "" and "AB" fall back to A. Families also
    // differ in what they hold: professional fees stop at E, so F and G give A's 301, but HMO
    // reader fees for C to F give 0, not A's 201.
    const Case cases[] = {
        {"A", "101.25", "201", "301", "401"}, {"B", "102", "202", "302", "402"},
        {"C", "103", "0", "303", "403"},      {"D", "104", "0", "304", "404"},
        {"E", "105", "0", "305.55", "405"},   {"F", "106", "0", "301", "406.1"},
        {"G", "107", "207", "301", "401"},    {"b", "101.25", "201", "301", "401"},
        {"", "101.25", "201", "301", "401"},  {"AB", "101.25", "201", "301", "401"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.letter);
        const QString letter = QString::fromLatin1(c.letter);
        EXPECT_EQ(GetReaderFee("X1", letter, false), money(c.reader));
        EXPECT_EQ(GetReaderFee("X1", letter, true), money(c.hmoReader));
        EXPECT_EQ(GetProfFee("X1", letter), money(c.prof));
        EXPECT_EQ(GetHmoRate("X1", letter), money(c.hmo));
    }
}

TEST_P(FeesTest, NoBillingRowInTheCurrentSection)
{
    EXPECT_EQ(GetReaderFee("NOPE", "A", false), db::Money());
    EXPECT_EQ(GetProfFee("NOPE", "B"), db::Money());
    EXPECT_EQ(GetHmoRate("NOPE", "C"), db::Money());
    session().CurrentRevenueID = QStringLiteral("US");
    EXPECT_EQ(GetReaderFee("X1", "A", false), db::Money()) << "rows of other sections";
}

TEST(ClassFee, ANullColumnOfTheLetterIsZeroNotTheAColumn)
{
    const std::optional<db::Money> family[] = {money("100"), money("120"), std::nullopt};
    // C is the third entry and null, so it gives 0; D lies past the end and gives A's 100.
    EXPECT_EQ(classFee(family, "C"), db::Money());
    EXPECT_EQ(classFee(family, "B"), money("120"));
    EXPECT_EQ(classFee(family, "D"), money("100"));
    const std::optional<db::Money> nullA[] = {std::nullopt, money("120")};
    EXPECT_EQ(classFee(nullA, "x"), db::Money());
}

TEST_P(FeesTest, RoomClassAndTheIntensiveCareStation)
{
    struct Case {
        const char *id;
        bool setting24;
        const char *cls;
    };
    // With the setting on, station ICU turns class B into G. The station is compared with its
    // case, so 1002 in "icu" stays C.
    const Case cases[] = {
        {"1001", false, "B"}, {"1001", true, "G"}, {" 1001 ", true, "G"},
        {"1002", true, "C"},  {"1003", true, ""},  {"1004", true, "d"},
        {"1005", true, ""},   {"1006", false, ""}, {"9999", true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.setting24 ? " setting 24" : ""));
        session().RisIcuRoomClass = c.setting24;
        EXPECT_EQ(GetRoomClass(c.id), c.cls);
    }
}

RIS_DB_TEST_SUITE(FeesTest);

} // namespace
} // namespace ris::test
