/*
 * Saves, reads and refuses section setups through one stored procedure, and checks the holiday
 * lookup and the stored picture on the same test database. A setup is filled in by member, turned
 * into a list of values by toValues(), saved, and read back by column name, so a value in the
 * wrong position shows up as a wrong column. Saving also raises a file number counter, which the
 * tests read through the dialect. The last test needs no database and checks the positions
 * themselves.
 */
#include "database/dberror.h"
#include "database/radiosetup.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"

namespace ris {
namespace {

// Saving and reading go through the same procedure, told apart by its first value: "2", which
// toValues() puts in front, saves, and "1" reads.
class SectionSetupProcsTest : public test::DbTest {
protected:
    // Mode '2' for `rev` with every setting "1", the two time pickers and the file numbering.
    QStringList saveValues(const QString &rev, const QString &fileNoSetup,
                           const QString &fileNumber,
                           const QString &from = QStringLiteral("01/15/2026 17:30:00"))
    {
        return setupValues(rev, fileNoSetup, fileNumber, from).toValues();
    }
    // Returns the values still by member, so that a test can change one before calling toValues().
    db::RadioSetupValues setupValues(const QString &rev, const QString &fileNoSetup,
                                     const QString &fileNumber,
                                     const QString &from = QStringLiteral("01/15/2026 17:30:00"))
    {
        db::RadioSetupValues v;
        // Goes through the table of member pointers, so a setting added there is filled without a
        // change here. It must run before the lines below, which overwrite the members that are
        // not simple switches.
        for (const db::RadioSetupPosition &p : db::radioSetupPositions())
            v.*p.member = QStringLiteral("1");
        v.RevenueID = rev;
        v.Blank = QString();
        v.SavedBy = QStringLiteral("EMP");
        v.FileNoSetup = fileNoSetup;
        v.FileNumber = fileNumber;
        // The two times are written in different forms, month first and year first, so one save
        // shows that both are understood.
        v.BeyondRegHrsFrom = from;
        v.BeyondRegHrsTo = QStringLiteral("2026-01-15 07:00:00");
        return v;
    }
    db::RecordSet readSetup(const QString &rev)
    {
        return conn().call(QStringLiteral("Radiology..Sp_RadioSetup"), {QStringLiteral("1"), rev});
    }
};

TEST_P(SectionSetupProcsTest, SaveAndReadRoundTrip)
{
    // The database name is in capitals here and mixed case elsewhere; both must reach the same
    // procedure.
    conn().call(QStringLiteral("RADIOLOGY..Sp_RadioSetup"),
                saveValues(QStringLiteral("CT"), QStringLiteral("1"), QStringLiteral("150")));
    db::RecordSet rs = readSetup(QStringLiteral("CT"));
    ASSERT_EQ(rs.recordCount(), 1);
    // The call carries 82 values. Without the mode, the RevenueID and the two that have no column,
    // 78 settings remain.
    EXPECT_EQ(rs.fieldCount(), 80) << "RevenueID, the 78 settings and ChargeSlipSetup";
    EXPECT_EQ(rs.text(QStringLiteral("CashBasis")), QStringLiteral("1"));
    EXPECT_EQ(rs.text(QStringLiteral("Markup")), QStringLiteral("1"))
        << "position 5 after the two columnless ones";
    // This setting was sent as "1" but reads back as "True", unlike CashBasis, which stays "1".
    // Code that reads it must compare with the right text.
    EXPECT_EQ(rs.text(QStringLiteral("FileNoSetup")), QStringLiteral("True"));
    EXPECT_EQ(rs.text(QStringLiteral("FileNumber")), QStringLiteral("150"));
    EXPECT_EQ(rs.text(QStringLiteral("AllowPrepaidRequest")), QStringLiteral("1"));
    EXPECT_EQ(rs.field(QStringLiteral("BeyondRegHrsFrom")).toDateTime(),
              QDateTime(QDate(2026, 1, 15), QTime(17, 30)));
    EXPECT_EQ(rs.field(QStringLiteral("BeyondRegHrsTo")).toDateTime(),
              QDateTime(QDate(2026, 1, 15), QTime(7, 0)));
    // A section never saved gives no row, not an error or another section's setup.
    EXPECT_TRUE(readSetup(QStringLiteral("XR")).eof());
}

TEST_P(SectionSetupProcsTest, SaveReplacesTheRowAndOnlyRaisesTheFileCounter)
{
    conn().call(QStringLiteral("Radiology..Sp_RadioSetup"),
                saveValues(QStringLiteral("CT"), QStringLiteral("1"), QStringLiteral("150")));
    // ChargeSlipSetup is not among the saved values, so it is set directly. A save that deleted
    // the row and inserted a new one without carrying this column over would lose the "K".
    conn().execute(QStringLiteral("UPDATE radiology.tbRadioSetup SET ChargeSlipSetup = 'K'"));
    // The second save differs in two ways: Operator becomes "+", which shows the row was replaced,
    // and the file number falls from 150 to 120, which must not lower the counter.
    db::RadioSetupValues again =
        setupValues(QStringLiteral("CT"), QStringLiteral("1"), QStringLiteral("120"));
    again.Operator = QStringLiteral("+");
    conn().call(QStringLiteral("Radiology..Sp_RadioSetup"), again.toValues());

    db::RecordSet rs = readSetup(QStringLiteral("CT"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("Operator")), QStringLiteral("+"));
    EXPECT_EQ(rs.text(QStringLiteral("ChargeSlipSetup")), QStringLiteral("K"))
        << "not the window's to change";
    EXPECT_EQ(conn().dialect().peekCounter(conn(), QStringLiteral("FILENO:CT")), 150)
        << "a lower typed number never turns the counter back";

    // With FileNoSetup "0" the number goes to the counter shared by all sections. That one reaches
    // 90 although CT's own already stands at 150, so the two are kept apart.
    conn().call(QStringLiteral("Radiology..Sp_RadioSetup"),
                saveValues(QStringLiteral("CT"), QStringLiteral("0"), QStringLiteral("90")));
    EXPECT_EQ(readSetup(QStringLiteral("CT")).text(QStringLiteral("FileNoSetup")),
              QStringLiteral("False"));
    EXPECT_EQ(conn().dialect().peekCounter(conn(), QStringLiteral("FILENO:ALL")), 90);
}

TEST_P(SectionSetupProcsTest, RefusesWhatItCannotStore)
{
    const auto call = [this](const QStringList &v) {
        conn().call(QStringLiteral("Radiology..Sp_RadioSetup"), v);
    };
    // Three refusals: a read without its section, a mode that does not exist, and a save whose
    // time cannot be read.
    EXPECT_THROW(call({QStringLiteral("1")}), db::DbError);
    EXPECT_THROW(call({QStringLiteral("3"), QStringLiteral("CT")}), db::DbError);
    EXPECT_THROW(call(saveValues(QStringLiteral("CT"), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("half past five"))),
                 db::DbError);
    // Only the last of the three calls was a save, so this shows that its bad time stopped it
    // before a row was written.
    EXPECT_TRUE(readSetup(QStringLiteral("CT")).eof()) << "a refused save stores nothing";
}

TEST_P(SectionSetupProcsTest, HolidayOfTheServersDate)
{
    // A row with isFixed '1' counts on its month and day in every year; one with '0' counts on its
    // own date only.
    conn().execute(
        QStringLiteral("INSERT INTO build_file.tbcoHolidays (HolidayDate, isFixed, HolidayName) "
                       "VALUES ('2000-12-25 00:00:00', '1', 'Christmas Day'), "
                       "('2026-12-25 00:00:00', '0', 'Christmas 2026'), "
                       "('2025-06-12 00:00:00', '0', 'Independence Day 2025')"));
    struct Case {
        QDate date;
        const char *name; // nullptr: no row
    };
    // On 2026-12-25 both Christmas rows fit, and the one for that exact date must win and come
    // back alone. In 2027 only the fixed row of 2000 fits. June 12 is listed for 2025 only, so
    // 2026 has none.
    const Case cases[] = {
        {QDate(2027, 12, 25), "Christmas Day"},
        {QDate(2026, 12, 25), "Christmas 2026"},
        {QDate(2025, 6, 12), "Independence Day 2025"},
        {QDate(2026, 6, 12), nullptr},
        {QDate(2026, 12, 24), nullptr},
    };
    for (const Case &c : cases) {
        // The procedure takes no date and asks the server's clock, so the test sets that clock.
        // Nine in the morning against rows stored at midnight shows that the time of day is
        // ignored.
        conn().dialect().setFixedServerTime(QDateTime(c.date, QTime(9, 0)));
        db::RecordSet rs = conn().call(QStringLiteral("Radiology..CheckIfHoliday"));
        if (!c.name) {
            EXPECT_TRUE(rs.eof()) << c.date.toString().toStdString();
            continue;
        }
        ASSERT_EQ(rs.recordCount(), 1) << c.date.toString().toStdString();
        EXPECT_EQ(rs.text(QStringLiteral("HolidayName")), QString::fromLatin1(c.name));
    }
}

TEST_P(SectionSetupProcsTest, StoredPicture)
{
    // With no picture stored the read gives an empty result, which a caller can test with eof().
    EXPECT_TRUE(conn()
                    .call(QStringLiteral("Radiology..Radiology_SaveBGImage"), {QStringLiteral("1")})
                    .eof());
    // The length is given because these are bytes, not text: four escaped ones and the eight
    // characters of " picture" make 12. They must come back unchanged, with no text conversion on
    // the way.
    const QByteArray jpeg("\xFF\xD8\xFF\xE0 picture", 12);
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadBG (userid, BGImage) VALUES (?, ?)"),
                   {QStringLiteral("ADMIN"), jpeg});
    db::RecordSet rs =
        conn().call(QStringLiteral("Radiology..Radiology_SaveBGImage"), {QStringLiteral("1")});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.field(QStringLiteral("BGImage")).toBytes(), jpeg);
}

RIS_DB_TEST_SUITE(SectionSetupProcsTest);

// The procedure knows its values by position alone, so a member moved in the list would silently
// save into another setting. This pins the count and a few places from the first to the last.
TEST(RadioSetupValuesTest, KeepTheDepartmentsPositions)
{
    db::RadioSetupValues v;
    v.RevenueID = QStringLiteral("CT");
    v.CashBasis = QStringLiteral("cash");
    v.SavedBy = QStringLiteral("EMP");
    v.Operator = QStringLiteral("+");
    v.FileNoSetup = QStringLiteral("fileno");
    v.BeyondRegHrsFrom = QStringLiteral("from");
    v.AllowPrepaidRequest = QStringLiteral("last");
    const QStringList values = v.toValues();
    // Stops the test when the count is wrong, since the checks below read up to index 81.
    ASSERT_EQ(values.size(), 82);
    // values[k] is value k + 1 of the call.
    const std::pair<int, const char *> expected[] = {{0, "2"},       {1, "CT"},    {2, "cash"},
                                                     {3, ""},        {4, "EMP"},   {7, "+"},
                                                     {11, "fileno"}, {21, "from"}, {81, "last"}};
    for (const auto &[at, text] : expected)
        EXPECT_EQ(values.at(at), QString::fromLatin1(text)) << "value " << at + 1;
}

} // namespace
} // namespace ris
