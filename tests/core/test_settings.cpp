/*
 * Checks a settings store that keeps text values by application, section and key, with one ini
 * file for each application. Saving, reading and deleting share one folder, set for the whole
 * process by setSettingsFolder, so the fixture gives each test a temporary folder of its own. Some
 * tests also open the ini file directly through QSettings to see how names are held on disk. The
 * last two tests cover where the folder comes from and how stored text is read as a flag or a
 * number.
 */
#include "core/settings.h"
#include "tests/support/env.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ris;

namespace {

class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, so a test does not write settings without its
        // temporary folder.
        ASSERT_TRUE(dir.isValid());
        setSettingsFolder(dir.path());
    }
    // An empty name removes the override. Without this the next test could inherit a folder that
    // is deleted together with dir.
    void TearDown() override { setSettingsFolder(QString()); }

    QTemporaryDir dir;
};

TEST_F(Settings, AbsentValuesGiveTheDefault)
{
    EXPECT_EQ(GetSetting("VORIVARIDIRAVAD", "MAINFORM", "SHOWSERVERNAME", "0"), "0");
    EXPECT_EQ(GetSetting("VORIVARIDIRAVAD", "MAINFORM", "SHOWSERVERNAME"), "");
    // From here the file and the section exist, so the defaults below must come from a missing
    // key, then a missing section, then a missing application.
    SaveSetting("VORIVARIDIRAVAD", "MAINFORM", "OTHER", "1");
    EXPECT_EQ(GetSetting("VORIVARIDIRAVAD", "MAINFORM", "SHOWSERVERNAME", "0"), "0");
    EXPECT_EQ(GetSetting("VORIVARIDIRAVAD", "OTHERFORM", "OTHER", "x"), "x");
    EXPECT_EQ(GetSetting("RADIOLOGY", "MAINFORM", "OTHER", "y"), "y");
}

TEST_F(Settings, ValuesRoundTripAsText)
{
    // Many of these have a meaning in the ini format of QSettings: a leading @ marks a typed
    // value, a comma splits a list, a semicolon starts a comment and outer blanks are trimmed.
    // Each must still come back unchanged.
    const QString values[] = {
        "1",
        "",
        "OPD CASH",
        "a,b, c",
        "  padded  ",
        "@Invalid()",
        "@@at",
        "say \"hi\"",
        "C:\\Reports\\x.rpt",
        "line1\r\nline2",
        "k=v; #not a comment",
        "Ñiño café",
        "12648447",
    };
    int n = 0;
    for (const QString &v : values)
        SaveSetting("RADIOLOGY", "ROUNDTRIP", QString("K%1").arg(n++), v);
    n = 0;
    // The default is a word that is not among the values, so a stored empty text can be told from
    // a missing key.
    for (const QString &v : values)
        EXPECT_EQ(GetSetting("RADIOLOGY", "ROUNDTRIP", QString("K%1").arg(n++), "absent"), v)
            << v.toStdString();
}

TEST_F(Settings, NamesWithSlashesStayWhole)
{
    // QSettings takes a slash as a group separator and the ini format uses % for escapes. The pair
    // x/y and x%2Fy would become one name if the slash were escaped but the percent sign were not.
    const QString names[] = {"Result Entry", "a/b",  "a",     "b",      "a\\b",    "x%2Fy",
                             "x/y",          "100%", "/lead", "trail/", "General", "%"};
    // The 144 pairs are written before the first is read, and each value holds its own names, so
    // two pairs sharing one place would show up as a wrong value.
    for (const QString &section : names)
        for (const QString &key : names)
            SaveSetting("RIS", section, key, section + "|" + key);
    for (const QString &section : names)
        for (const QString &key : names)
            EXPECT_EQ(GetSetting("RIS", section, key), section + "|" + key)
                << section.toStdString() << " / " << key.toStdString();

    QSettings raw(dir.path() + "/RIS.ini", QSettings::IniFormat);
    // A name split at its slash would appear as a group inside another one, so the file must have
    // 12 top-level groups with none below them.
    EXPECT_EQ(raw.childGroups().size(), qsizetype(std::size(names)));
    for (const QString &group : raw.childGroups()) {
        raw.beginGroup(group);
        EXPECT_TRUE(raw.childGroups().isEmpty()) << group.toStdString() << " was split";
        raw.endGroup();
    }
}

TEST_F(Settings, OneFilePerApplication)
{
    for (const char *app : {"VORIVARIDIRAVAD", "RADIOLOGY", "TalvexColor", "RIS"})
        SaveSetting(app, "S", "K", app);
    for (const char *app : {"VORIVARIDIRAVAD", "RADIOLOGY", "TalvexColor", "RIS"}) {
        EXPECT_TRUE(QFile::exists(dir.path() + "/" + app + ".ini")) << app;
        EXPECT_EQ(GetSetting(app, "S", "K"), app);
    }
}

TEST_F(Settings, NamesMatchWithoutCase)
{
    SaveSetting("TalvexColor", "FormColor", "BackColor", "12648447");
    EXPECT_EQ(GetSetting("TalvexColor", "FORMCOLOR", "backcolor"), "12648447");
    SaveSetting("TalvexColor", "FORMCOLOR", "BACKCOLOR", "255");
    EXPECT_EQ(GetSetting("TalvexColor", "FormColor", "BackColor"), "255");

    // The second save must change the first entry and not add another, and the file keeps the
    // spelling of the first save.
    QSettings raw(dir.path() + "/TalvexColor.ini", QSettings::IniFormat);
    EXPECT_EQ(raw.childGroups(), QStringList{"FormColor"});
    raw.beginGroup("FormColor");
    EXPECT_EQ(raw.childKeys(), QStringList{"BackColor"});
}

TEST_F(Settings, DeleteKeyOrSection)
{
    SaveSetting("RIS", "frmRequestMaster", "Width", "800");
    SaveSetting("RIS", "frmRequestMaster", "Height", "600");
    SaveSetting("RIS", "a/b", "Top", "5");
    // With a key only that entry goes, whatever its case, and Height stays. Without a key, as
    // further down, the whole section goes.
    DeleteSetting("RIS", "FRMREQUESTMASTER", "width");
    EXPECT_EQ(GetSetting("RIS", "frmRequestMaster", "Width", "gone"), "gone");
    EXPECT_EQ(GetSetting("RIS", "frmRequestMaster", "Height"), "600");
    DeleteSetting("RIS", "frmRequestMaster");
    EXPECT_EQ(GetSetting("RIS", "frmRequestMaster", "Height", "gone"), "gone");
    DeleteSetting("RIS", "a/b", "Top");
    EXPECT_EQ(GetSetting("RIS", "a/b", "Top", "gone"), "gone");
    DeleteSetting("RIS", "never there", "nor this"); // nothing to delete is no error
}

TEST(SettingsFolder, EnvironmentThenOverride)
{
    const test::SavedEnv saved("RIS_SETTINGS_DIR");
    // The override wins over the environment variable, so it has to be dropped before the variable
    // can be seen.
    setSettingsFolder(QString());
    qputenv("RIS_SETTINGS_DIR", "/tmp/ris-env-settings");
    EXPECT_EQ(settingsFolder(), "/tmp/ris-env-settings");
    setSettingsFolder("/tmp/ris-override");
    EXPECT_EQ(settingsFolder(), "/tmp/ris-override");
    setSettingsFolder(QString());
    qunsetenv("RIS_SETTINGS_DIR");
    EXPECT_TRUE(settingsFolder().endsWith("/ris")) << settingsFolder().toStdString();
}

TEST(SettingValues, BoolAndInt)
{
    // Whole numbers are rounded with halves going to the even side: 2.5 gives 2 and 3.5 gives 4. A
    // word such as True is a flag but reads as 0, and 99999999999 does not fit an int, so it is 0
    // as a number and still on as a flag. Text that only starts with digits, like 12abc, counts as
    // neither.
    const struct {
        const char *text;
        bool asBool;
        int asInt;
    } cases[] = {
        {"1", true, 1},          {"-1", true, -1},         {"True", true, 0},   {"true", true, 0},
        {"TRUE", true, 0},       {"0", false, 0},          {"False", false, 0}, {"", false, 0},
        {"2", true, 2},          {" 34 ", true, 34},       {"43", true, 43},    {"abc", false, 0},
        {"12abc", false, 0},     {"2.5", true, 2},         {"3.5", true, 4},    {"0.0", false, 0},
        {"vbChecked", false, 0}, {"99999999999", true, 0},
    };
    for (const auto &tc : cases) {
        EXPECT_EQ(settingBool(tc.text), tc.asBool) << tc.text;
        EXPECT_EQ(settingInt(tc.text), tc.asInt) << tc.text;
    }
}

} // namespace
