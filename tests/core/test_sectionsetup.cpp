/*
 * Checks how a section's setup row reaches the Setup fields of the session. LoadRadioSetup serves
 * a switch: it also fills the company setting and starts the appointment timer.
 * LoadCurrentSectionSetup serves the start of the program, leaves both alone and reports whether a
 * row was found, while LoadMarkupSetup is checked for the cash basis. The fields outlive a load,
 * so several tests preset them to tell a value that was written from one left over.
 */
#include "core/sectionsetup.h"
#include "core/session.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"

namespace ris {
namespace {

class SectionSetupTest : public test::DbTest {
protected:
    void arrange() override
    {
        // Counts the starts in place of running a timer. The hook is held outside the fixture and
        // keeps a pointer to it.
        SetAppointmentTimerStarter([this]() { ++m_timerStarts; });
    }
    void TearDown() override
    {
        // The hook must be dropped before this object goes, or a later load would call into a
        // destroyed fixture.
        SetAppointmentTimerStarter({});
        DbTest::TearDown();
    }
    int m_timerStarts = 0;
};

TEST_P(SectionSetupTest, SwitchLoadsTheSectionsRow)
{
    test::addSetupRow(conn(), QStringLiteral("CT"),
                      {{QStringLiteral("Bonzi"), QStringLiteral("1")},
                       {QStringLiteral("LoginID"), QStringLiteral("1")},
                       {QStringLiteral("HMOFileNum"), QStringLiteral("H-")},
                       {QStringLiteral("ResultEdit"), QStringLiteral("3")},
                       {QStringLiteral("PACSProvider"), QStringLiteral("URL")},
                       {QStringLiteral("company"), QStringLiteral("4")},
                       {QStringLiteral("SupplyNoPrice"), QStringLiteral("1")},
                       {QStringLiteral("ZeroSupply"), QStringLiteral("0")}});
    Session &s = session();
    LoadRadioSetup(QStringLiteral("CT"));
    EXPECT_TRUE(s.SetupBonzi);
    EXPECT_TRUE(s.SetupLoginID);
    EXPECT_FALSE(s.SetupColorScheme) << "the table's default";
    EXPECT_FALSE(s.SetupMerlin);
    EXPECT_EQ(s.SetupHMOFileNum, QStringLiteral("H-"));
    EXPECT_EQ(s.SetupResultEdit, QStringLiteral("3"));
    EXPECT_EQ(s.SetupPacsProvider, QStringLiteral("URL"));
    EXPECT_EQ(s.SetupCompany, QStringLiteral("4"));
    // The row holds SupplyNoPrice 1 and ZeroSupply 0, so false can only come from the second
    // column.
    EXPECT_FALSE(s.SetupZeroSupply) << "Zero-amount Supplies decides, not Exclude Supplies Price";
    EXPECT_EQ(m_timerStarts, 1);
    EXPECT_TRUE(s.AppointmentAlert);
}

TEST_P(SectionSetupTest, SwitchToASectionWithoutRowKeepsTheOldValues)
{
    test::addSetupRow(conn(), QStringLiteral("CT"),
                      {{QStringLiteral("Film"), QStringLiteral("1")},
                       {QStringLiteral("company"), QStringLiteral("1")}});
    Session &s = session();
    LoadRadioSetup(QStringLiteral("CT"));
    LoadRadioSetup(QStringLiteral("XR"));
    EXPECT_TRUE(s.SetupFilm) << "still the previous section's";
    // The company setting is the exception to keeping old values: without a row it becomes 3, not
    // the 1 loaded for CT.
    EXPECT_EQ(s.SetupCompany, QStringLiteral("3"));
    EXPECT_EQ(m_timerStarts, 2) << "the appointment poll is switched on either way";
}

// A NULL flag reads as off in both loaders; it no longer stops the load half way.
TEST_P(SectionSetupTest, NullFlagsReadAsOff)
{
    test::addSetupRow(conn(), QStringLiteral("CT"),
                      {{QStringLiteral("Bonzi"), QString()},
                       {QStringLiteral("Pacs"), QString()},
                       {QStringLiteral("AllowOPDRequest"), QStringLiteral("1")},
                       {QStringLiteral("HMOFileNum"), QString()}});
    Session &s = session();
    // Both flags start as on, so the checks below fail if a NULL column is skipped and not written
    // as off.
    s.SetupBonzi = true;
    s.SetupPacs = true;
    LoadRadioSetup(QStringLiteral("CT"));
    EXPECT_FALSE(s.SetupBonzi);
    EXPECT_FALSE(s.SetupPacs);
    EXPECT_TRUE(s.SetupAllowOPDRequest) << "columns after the NULL ones are read too";
    EXPECT_TRUE(s.SetupHMOFileNum.isEmpty());
}

TEST_P(SectionSetupTest, StartTimeLoadLeavesCompanyEmpty)
{
    test::addSetupRow(conn(), QStringLiteral("CT"),
                      {{QStringLiteral("company"), QStringLiteral("1")},
                       {QStringLiteral("Pacs"), QString()},
                       {QStringLiteral("AllowPrepaidRequest"), QStringLiteral("1")}});
    Session &s = session();
    // This loader takes no argument. It reads the section from the session, so the current revenue
    // ID has to be set before the call.
    s.CurrentRevenueID = QStringLiteral("CT");
    s.SetupPacs = true;
    EXPECT_EQ(LoadCurrentSectionSetup(), SetupRow::Loaded)
        << "a NULL Pacs no longer stops the start";
    // The row has company 1, yet the start does not take it over; LoadRadioSetup does.
    EXPECT_TRUE(s.SetupCompany.isEmpty());
    EXPECT_FALSE(s.SetupPacs);
    EXPECT_TRUE(s.SetupAllowPrepaidRequest);
    EXPECT_EQ(m_timerStarts, 0);

    s.CurrentRevenueID = QStringLiteral("XR");
    EXPECT_EQ(LoadCurrentSectionSetup(), SetupRow::Missing);
}

TEST_P(SectionSetupTest, CashBasisForPricing)
{
    test::addSetupRow(conn(), QStringLiteral("CT"),
                      {{QStringLiteral("CashBasis"), QStringLiteral("1")}});
    test::addSetupRow(conn(), QStringLiteral("US"), {{QStringLiteral("CashBasis"), QString()}});
    Session &s = session();
    struct Case {
        const char *revenueID, *cashBasis;
    };
    for (const Case &c : {Case{"CT", "1"}, Case{"XR", "2"}, Case{"US", ""}}) {
        // A marker that none of the three cases expects, so a field left untouched is noticed. A
        // stored 1 is read as it is, a missing row gives 2, and a row with NULL gives empty text,
        // not the 2 of a missing row.
        s.SetupCashBasis = QStringLiteral("9");
        EXPECT_EQ(LoadMarkupSetup(QString::fromLatin1(c.revenueID)), QString());
        EXPECT_EQ(s.SetupCashBasis, QString::fromLatin1(c.cashBasis)) << c.revenueID;
    }
}

RIS_DB_TEST_SUITE(SectionSetupTest);

TEST(SetupFlag, ReadsNumbersAndWords)
{
    struct Case {
        QVariant value;
        bool expected;
    };
    // A number is on when it is not zero, so -1 and 2 count as on. Of the words only true does, in
    // either spelling here; other text, empty text and NULL read as off.
    const Case cases[] = {
        {QStringLiteral("1"), true},
        {QStringLiteral("0"), false},
        {QStringLiteral("-1"), true},
        {QStringLiteral("2"), true},
        {QStringLiteral("True"), true},
        {QStringLiteral("true"), true},
        {QStringLiteral("False"), false},
        {QStringLiteral(""), false},
        {QVariant(), false},
        {QStringLiteral("abc"), false},
        {QVariant(1), true},
        {QVariant(0), false},
    };
    for (const Case &c : cases) {
        // The field is built from a pointer, so the value is kept in a named variable that lives
        // until the check is done.
        const QVariant v = c.value;
        EXPECT_EQ(SetupFlag(db::Field(&v)), c.expected) << v.toString().toStdString();
    }
}

} // namespace
} // namespace ris
