/*
 * Checks how a user's sections are listed in the session and how a revenue code switches between
 * them. LoadRevenueSections fills parallel lists from position one, so an index from
 * FindSectionIndex fits each of them. SetCurrentRevenue goes from the code to a group type and
 * from there to a listed entry, which means it can land on another code than the one asked for.
 * Codes that resolve to nothing leave the session as it was. The last test needs no database: it
 * maps forms to display names and site codes.
 */
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/session.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"

namespace ris {
namespace {

class SectionsTest : public test::DbTest {
protected:
    void arrange() override { ASSERT_NO_FATAL_FAILURE(logInClerk()); }
    // Adds a code to the build file without making it a section. The department is the revenue ID
    // of the owning section, as in SU owned by CT. An inactive row differs only in risactive; its
    // RecordStatus stays 'A'.
    void addRevenueCode(const QString &code, const QString &department, bool active = true)
    {
        conn().execute(
            QStringLiteral("INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, "
                           "DepartmentCode, RecordStatus, risactive) VALUES (?, ?, ?, 'A', ?)"),
            {code, QStringLiteral("ITEM ") + code, department,
             active ? QStringLiteral("1") : QStringLiteral("0")});
    }
    // The department's sections: CT and XR with their own group types, and two ultrasound
    // codes sharing group type 3. OT belongs to another department.
    void addDepartment()
    {
        test::addSection(conn(), QStringLiteral("CT"), QStringLiteral("CTSCAN"), 1);
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
        test::addSection(conn(), QStringLiteral("U1"), QStringLiteral("ULTRA"), 3);
        test::addSection(conn(), QStringLiteral("U2"), QStringLiteral("ULTRA"), 3);
        test::addSection(conn(), QStringLiteral("MR"), QStringLiteral("MRI"), 4,
                         QStringLiteral("20"), false);
        test::addSection(conn(), QStringLiteral("OT"), QStringLiteral("OTHER"), 9,
                         QStringLiteral("30"));
        // O2 has the same group type as XR but sits in department 30, so a switch to it can be
        // answered with the user's own XR.
        test::addSection(conn(), QStringLiteral("O2"), QStringLiteral("OTHER"), 2,
                         QStringLiteral("30"));
    }
};

TEST_P(SectionsTest, ListsHoldTheDepartmentsSectionsFromPositionOne)
{
    addDepartment();
    Session &s = session();
    // True leaves out inactive sections, so the order is CT, U1, U2, XR and an empty entry ends
    // the list.
    LoadRevenueSections(true);
    // In RevenueID order, so that positions are the same on every engine.
    EXPECT_EQ(s.SectionRevenueIDList[1], QStringLiteral("CT"));
    EXPECT_EQ(s.SectionRevenueIDList[3], QStringLiteral("U2"));
    EXPECT_EQ(s.SectionRevenueIDList[4], QStringLiteral("XR"));
    EXPECT_TRUE(s.SectionRevenueIDList[5].isEmpty()) << "MR is inactive, OT of another department";
    EXPECT_EQ(s.SectionFormList[4], QStringLiteral("XRAY"));
    EXPECT_EQ(s.SectionGTypeList[4], QStringLiteral("2"));
    EXPECT_EQ(s.SectionRequestTableList[4], QStringLiteral("tbXRRequest"));
    EXPECT_EQ(s.SectionResultTableList[4], QStringLiteral("tbXRResult"));
    EXPECT_EQ(s.SectionBaseRevenueIDList[2], QStringLiteral("U1"));

    // With inactive sections included MR moves in at 2 and XR goes from 4 to 5. A position is
    // therefore good only for the load it came from.
    LoadRevenueSections(false);
    EXPECT_EQ(s.SectionRevenueIDList[2], QStringLiteral("MR"));
    EXPECT_EQ(s.SectionRevenueIDList[5], QStringLiteral("XR"));
}

TEST_P(SectionsTest, AtMostTwentySectionsAreListed)
{
    // The codes run from S01 to S25 with group types 8 to 32. The padding zero makes text order
    // the same as number order, so entry 20 must be S20.
    for (int i = 1; i <= 25; ++i)
        test::addSection(conn(), QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')),
                         QStringLiteral("OTHER"), 7 + i);
    LoadRevenueSections(true);
    EXPECT_EQ(session().SectionRevenueIDList[20], QStringLiteral("S20"));
    // The 25th section's group type is found beyond the lists: the switch leaves things be.
    EXPECT_EQ(FindSectionIndex(QStringLiteral("32"), true), 25);
    // A valid section is made current first; otherwise there would be nothing to show that the
    // switch to S25, with group type 32 and index 25, changed nothing.
    SetCurrentRevenue(QStringLiteral("S01"));
    SetCurrentRevenue(QStringLiteral("S25"));
    EXPECT_EQ(session().CurrentRevenueID, QStringLiteral("S01"));
}

TEST_P(SectionsTest, UserWithoutSectionsGetsTheFirstRowAsDefaultDepartment)
{
    // Both rows belong to department 99, not to the clerk's. AA is taken as the first row even
    // though it is inactive and only active sections were asked for.
    test::addSection(conn(), QStringLiteral("AA"), QStringLiteral("XRAY"), 2, QStringLiteral("99"),
                     false, QStringLiteral("FIRST"));
    test::addSection(conn(), QStringLiteral("BB"), QStringLiteral("CTSCAN"), 1,
                     QStringLiteral("99"));
    Session &s = session();
    LoadRevenueSections(true);
    EXPECT_EQ(s.SectionRevenueIDList[1], QStringLiteral("AA"));
    EXPECT_EQ(s.SectionNameList[1], QStringLiteral("FIRST - [Default Department]"));
    EXPECT_TRUE(s.SectionRevenueIDList[2].isEmpty());
    EXPECT_TRUE(IsDefaultDepartmentEntry());

    SetCurrentRevenue(QStringLiteral("BB"));
    EXPECT_EQ(s.CurrentRevenueID, QStringLiteral("AA")) << "every switch lands on the one entry";
}

TEST_P(SectionsTest, SwitchFindsTheSectionByGroupType)
{
    addDepartment();
    addRevenueCode(QStringLiteral("SU"), QStringLiteral("CT"));
    addRevenueCode(QStringLiteral("EM"), QString());
    struct Case {
        const char *from;
        const char *code;
        const char *expected;
        const char *why;
    };
    // The code's group type decides. U1 has type 3, which U1 and U2 share, so U2 is chosen; O2 has
    // type 2 and ends at XR; OT has type 9, which is not in the list, and falls back to entry 1,
    // CT. SU is no section itself and takes type 1 from its owner CT.
    const Case cases[] = {
        {"CT", "XR", "XR", "a listed section"},
        {"CT", "U1", "U2", "two sections share the group type: the last listed wins"},
        {"CT", "U2", "U2", "the later one itself"},
        {"XR", "O2", "XR", "another department's code with a group type the user has"},
        {"XR", "OT", "CT", "a group type none of the user's sections has: entry 1"},
        {"XR", "SU", "CT", "a supply code owned by the CT section"},
        {"XR", "MR", "XR", "an inactive section's code resolves to nothing"},
        {"XR", "EM", "XR", "a revenue code without a department code"},
    };
    Session &s = session();
    for (const Case &c : cases) {
        SetCurrentRevenue(QString::fromLatin1(c.from));
        // The start must hold before the real switch, or the cases that expect no change would
        // prove nothing.
        ASSERT_EQ(s.CurrentRevenueID, QString::fromLatin1(c.from));
        SetCurrentRevenue(QString::fromLatin1(c.code));
        EXPECT_EQ(s.CurrentRevenueID, QString::fromLatin1(c.expected)) << c.why;
        EXPECT_EQ(s.BaseRevenueID, s.CurrentRevenueID) << c.why;
        // The index is looked up with false because a switch reloads the lists with inactive
        // sections, and positions have to be counted over the same rows.
        EXPECT_EQ(s.SectionForm, s.SectionFormList[FindSectionIndex(s.CurrentGType, false)])
            << c.why;
    }
    EXPECT_EQ(s.SectionRevenueIDList[2], QStringLiteral("MR")) << "a switch lists every section";
}

TEST_P(SectionsTest, UnknownRevenueCodeIsNamedAndNothingChanges)
{
    addDepartment();
    SetCurrentRevenue(QStringLiteral("XR"));
    // Clears earlier messages so that the count of one below belongs to ZZ alone.
    MsgBoxScript::clear();
    SetCurrentRevenue(QStringLiteral("ZZ"));
    EXPECT_EQ(session().CurrentRevenueID, QStringLiteral("XR"));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().first().text,
              QStringLiteral("There is no assigned DepartmentCode for revenue 'ZZ' at build."));
}

TEST_P(SectionsTest, GroupTypeLookUps)
{
    addDepartment();
    addRevenueCode(QStringLiteral("SU"), QStringLiteral("XR"));
    addRevenueCode(QStringLiteral("OF"), QStringLiteral("XR"), false);
    // The flag limits the look-up to active sections: the inactive MR gives 4 without it and 0
    // with it. Zero is also the answer for an unknown code.
    EXPECT_EQ(GetRevenuetype(QStringLiteral("MR"), false), 4);
    EXPECT_EQ(GetRevenuetype(QStringLiteral("MR"), true), 0);
    EXPECT_EQ(GetRevenuetype(QStringLiteral("ZZ"), false), 0);
    // SU has no group type of its own; it gets 2 from XR, the section that owns it.
    EXPECT_EQ(GetSupplyMedsRevType(QStringLiteral("SU")), 2);
    EXPECT_EQ(FindSectionIndex(QStringLiteral("3"), true), 3);
    // Index 1 is both CT's own place and the answer when no group type matches, so 1 alone does
    // not prove a match.
    EXPECT_EQ(FindSectionIndex(QStringLiteral("03"), true), 1)
        << "the group type is compared as text";
    MsgBoxScript::clear();
    // The owner XR is active, but the code's own row is not. That is enough to give 0 and one
    // message.
    EXPECT_EQ(GetSupplyMedsRevType(QStringLiteral("OF")), 0) << "an inactive build-file row";
    EXPECT_EQ(MsgBoxScript::shown().size(), 1);
}

RIS_DB_TEST_SUITE(SectionsTest);

TEST(SectionTitle, DisplayNamesAndSiteCodes)
{
    struct Case {
        const char *form, *site, *listedID, *name, *revenueID;
    };
    // The site changes the code only for certain forms. OBULTRA listed as OB becomes O1 at one
    // site and PG at another, while MAMMO keeps MM at that second site. DENTAL has no display name
    // or site code of its own, so the listed name and ID come back as given.
    const Case cases[] = {
        {"CTSCAN", "DEMO", "CT", "C.T. SCAN SECTION", "CT"},
        {"XRAY", "DEMO", "XR", "X-RAY SECTION", "XR"},
        {"ULTRA", "DEMO", "US", "ULTRASOUND SECTION", "US"},
        {"MRI", "DEMO", "MR", "MRI SECTION", "MR"},
        {"MRI", "TREVAN", "MR", "MRI SECTION", "MS"},
        {"MAMMO", "TREVAN", "MM", "MAMMOGRAPHY SECTION", "MG"},
        {"OBULTRA", "TREVAN", "OB", "OB ULTRASOUND SECTION", "O1"},
        {"OBULTRA", "KEF", "OB", "OB ULTRASOUND SECTION", "PG"},
        {"MAMMO", "KEF", "MM", "MAMMOGRAPHY SECTION", "MM"},
        {"NUCLEAR", "TREVAN", "NU", "NUCLEAR SECTION", "NU"},
        {"DENTAL", "TREVAN", "DN", "listed", "DN"},
    };
    for (const Case &c : cases) {
        const QString form = QString::fromLatin1(c.form);
        EXPECT_EQ(SectionDisplayName(form, QStringLiteral("listed")), QString::fromLatin1(c.name))
            << c.form;
        EXPECT_EQ(SiteRevenueID(form, QString::fromLatin1(c.site), QString::fromLatin1(c.listedID)),
                  QString::fromLatin1(c.revenueID))
            << c.form << " " << c.site;
    }
}

} // namespace
} // namespace ris
