/*
 * Checks how stored settings and the hospital record turn into session values. The settings tests
 * build parallel lists in memory, look values up or map them, and compare the session fields and
 * the returned menu switches; they need no database. The hospital tests write a row first, then
 * call the loader and read the same shared session, or the message box script when loading fails.
 * Missing, empty and unreadable values get as much attention as good ones, because each falls back
 * differently.
 */
#include "core/msgbox.h"
#include "core/session.h"
#include "shell/programsettings.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"

namespace ris {
namespace {

// Appends to the three lists once per row, so one index always refers to the same setting. Order
// and repeated ids are kept as given, which the lookup test relies on.
RisSettingsLists lists(std::initializer_list<std::pair<int, const char *>> rows)
{
    RisSettingsLists l;
    for (const auto &[id, value] : rows) {
        l.SettingIDs << id;
        l.SettingNames << QStringLiteral("setting %1").arg(id);
        l.SettingValues << QString::fromLatin1(value);
    }
    return l;
}

TEST(GetRisSetting, FirstEntryOrTheDefaultOfItsRange)
{
    // Id 3 appears twice and the first value, "1", wins. Ids 22 and 40 are both stored empty, yet
    // 22 reads as "" and 40 as "0"; the absent 38 and 39 differ in the same way, so the default
    // changes between those two.
    const RisSettingsLists l =
        lists({{3, "1"}, {3, "0"}, {17, "footer"}, {22, ""}, {40, ""}, {41, "1"}});
    struct Case {
        int id;
        const char *expected;
    };
    for (const Case &c : {Case{3, "1"}, Case{17, "footer"}, Case{22, ""}, Case{5, ""}, Case{38, ""},
                          Case{39, "0"}, Case{40, "0"}, Case{41, "1"}, Case{47, "0"}})
        EXPECT_EQ(GetRisSetting(l, c.id), QString::fromLatin1(c.expected)) << c.id;
}

TEST(RisSettingBool, NumbersAndWords)
{
    EXPECT_EQ(RisSettingBool(QStringLiteral("1")), true);
    EXPECT_EQ(RisSettingBool(QStringLiteral("2")), true);
    EXPECT_EQ(RisSettingBool(QStringLiteral("0")), false);
    EXPECT_EQ(RisSettingBool(QStringLiteral("TRUE")), true);
    EXPECT_EQ(RisSettingBool(QStringLiteral("False")), false);
    // Text that is neither a number nor true or false gives no value at all, so a caller can tell
    // unreadable from off.
    EXPECT_EQ(RisSettingBool(QStringLiteral("yes")), std::nullopt);
    EXPECT_EQ(RisSettingBool(QString()), std::nullopt);
}

class ProgramSettingsTest : public ::testing::Test {
protected:
    // The session outlives a single test, so it is reset on both sides; otherwise a flag mapped
    // here would show up in another test.
    void SetUp() override { session().reset(); }
    void TearDown() override { session().reset(); }
};

TEST_F(ProgramSettingsTest, MappingSetsTheSessionAndTheMenus)
{
    Session &s = session();
    s.RisPatientEmail = true; // a value that cannot be read keeps what it was
    const RisSettingsLists l = lists({{2, "maybe"},
                                      {3, "1"},
                                      {17, "Thank you."},
                                      {18, "ris@demo"},
                                      {26, "True"},
                                      {38, "2.5"},
                                      {39, "1"},
                                      {41, "1"},
                                      {42, "0"},
                                      {47, "1"}});
    const RisSettingMenus menus = MapRisSettings(l);
    EXPECT_TRUE(s.RisPatientEmail);
    EXPECT_TRUE(s.RisFileNumber);
    EXPECT_EQ(s.RisEmailFooter, QStringLiteral("Thank you."));
    EXPECT_EQ(s.RisEmailSender, QStringLiteral("ris@demo"));
    EXPECT_TRUE(s.RisFilmFunctions);
    // 2.5 lies between 2 and 3 and becomes 2; rounding halves upwards would give 3.
    EXPECT_EQ(s.RisResultPrintMode, 2) << "a half goes to the even number";
    EXPECT_EQ(s.QueueNumber, QStringLiteral("0"));
    EXPECT_FALSE(s.RisInventory);
    EXPECT_TRUE(s.RisMssClassification);
    EXPECT_TRUE(menus.ProfessionalFee);
    EXPECT_TRUE(menus.Tools);
    EXPECT_FALSE(menus.EditRefferingPhysician);
    EXPECT_TRUE(menus.AddConsignment);
    EXPECT_FALSE(menus.Inventory);
}

TEST_F(ProgramSettingsTest, EmptyTableLeavesEverythingOff)
{
    const RisSettingMenus menus = MapRisSettings(RisSettingsLists{});
    const Session &s = session();
    EXPECT_FALSE(s.RisFileNumber);
    EXPECT_FALSE(s.RisVerifyRights);
    EXPECT_EQ(s.RisResultPrintMode, 0);
    EXPECT_FALSE(menus.ProfessionalFee);
    EXPECT_FALSE(menus.Tools);
    EXPECT_FALSE(menus.Inventory);
}

class HospitalInfoTest : public test::DbTest {
protected:
    // An invalid QVariant binds as SQL NULL, which lets one helper write both filled and empty
    // columns. IsAllowWalkInEntry is NULL in each row written here.
    void setRow(const QVariant &print, const QVariant &idle, const QVariant &pdaf)
    {
        conn().execute(
            QStringLiteral(
                "INSERT INTO patient_data.tbHospitalInfo (HospitalInfoID, ClientName, "
                "Company, Address1, IsAllowWalkInEntry, enableRISPrintCSlipCashOnRequest, "
                "RISIdleTimeLock, PDAF) VALUES (1, 'KEF', 'KEF HOSPITAL', 'Main St', NULL, ?, ?, "
                "?)"),
            {print, idle, pdaf});
    }
};

TEST_P(HospitalInfoTest, RecordFillsTheHospitalValues)
{
    setRow(QStringLiteral("1"), QStringLiteral("15"), QStringLiteral("1"));
    Session &s = session();
    // Planted so that the empty check below proves the load clears the line rather than never
    // touching it.
    s.InstitutionInfoLine = QStringLiteral("stale");
    LoadHospitalInfo();
    EXPECT_EQ(s.SiteCode, QStringLiteral("KEF"));
    EXPECT_EQ(s.InstitutionName, QStringLiteral("KEF HOSPITAL"));
    EXPECT_EQ(s.InstitutionAddress, QStringLiteral("Main St"));
    EXPECT_TRUE(s.AllowWalkInEntry.isEmpty());
    EXPECT_TRUE(s.PrintCashSlipOnRequest);
    EXPECT_EQ(s.IdleLockMinutes, QStringLiteral("15"));
    EXPECT_EQ(s.PdafEnabled, QStringLiteral("1"));
    EXPECT_TRUE(s.InstitutionInfoLine.isEmpty());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(HospitalInfoTest, NullsReadAsZero)
{
    setRow(QVariant(), QVariant(), QVariant());
    LoadHospitalInfo();
    EXPECT_FALSE(session().PrintCashSlipOnRequest);
    EXPECT_EQ(session().IdleLockMinutes, QStringLiteral("0"));
    EXPECT_EQ(session().PdafEnabled, QStringLiteral("0"));
}

// Without a row PdafEnabled stays "False", while a row with a NULL there gives "0": the two cases
// remain distinguishable.
TEST_P(HospitalInfoTest, NoRowKeepsTheInitialValues)
{
    LoadHospitalInfo();
    EXPECT_TRUE(session().SiteCode.isEmpty());
    EXPECT_EQ(session().IdleLockMinutes, QStringLiteral("0"));
    EXPECT_EQ(session().PdafEnabled, QStringLiteral("False"));
}

TEST_P(HospitalInfoTest, UnreadableFlagIsReportedAndTheRestKept)
{
    // "Y" cannot be read as a flag, so loading stops there. SiteCode was already assigned and
    // stays, but IdleLockMinutes is still "0" although the row holds "15"; the order of
    // assignments in the loader is therefore visible.
    setRow(QStringLiteral("Y"), QStringLiteral("15"), QStringLiteral("1"));
    LoadHospitalInfo();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().first().text,
              QStringLiteral("Institution Information not set. (@hosp.info)"));
    EXPECT_EQ(MsgBoxScript::shown().first().details, QStringLiteral("Type mismatch"));
    // The mask keeps only the icon part of the style, so the buttons do not affect the comparison.
    EXPECT_EQ(MsgBoxScript::shown().first().style & 0x70, int(vbCritical));
    EXPECT_EQ(session().SiteCode, QStringLiteral("KEF")) << "filled before the failure";
    EXPECT_EQ(session().IdleLockMinutes, QStringLiteral("0"));
}

TEST_P(HospitalInfoTest, SettingsTableInAscendingOrder)
{
    // Inserted as 26 then 3, so the ascending result must come from the reading.
    conn().execute(
        QStringLiteral("INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue) "
                       "VALUES (26, 'Films', '1'), (3, 'File numbers', '0')"));
    const RisSettingsLists l = ReadRisSettings();
    ASSERT_EQ(l.SettingIDs, (QList<int>{3, 26}));
    EXPECT_EQ(l.SettingNames.first(), QStringLiteral("File numbers"));
    EXPECT_EQ(GetRisSetting(l, 26), QStringLiteral("1"));
}

RIS_DB_TEST_SUITE(HospitalInfoTest);

} // namespace
} // namespace ris
