#include "platform/spelling/modspellcheck.h"
#include "platform/spelling/spellingengine.h"

#include <gtest/gtest.h>

namespace ris::test {
namespace {

TEST(SoundexCode, TheDictionarysVariant)
{
    const struct {
        const char *text, *code;
    } cases[] = {
        {"Parker", "P82 "},      // R is 8, and each group counts once
        {"Pfister", "P123"},     // the first letter's own group is not used up
        {"Ashcraft", "A281"},    // H separates nothing
        {"Tymczak", "T52 "},     // C and Z share a group
        {"Mississippi", "M21 "}, // S and P each once, wherever they stand
        {"Bob", "B1  "},         {"A", "A   "},
        {"efusion", "E125"},     {"2cm", "225 "}, // the first character as it stands
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SoundexCode(QString::fromLatin1(c.text)), QLatin1String(c.code));
        EXPECT_EQ(GetSoundex(QString::fromLatin1(c.text)), QLatin1String(c.code));
    }
    EXPECT_EQ(GetSoundex(QString()), QString());
    const QString original = QStringLiteral("parker");
    EXPECT_EQ(GetSoundex(original), QStringLiteral("P82 "));
    EXPECT_EQ(original, QStringLiteral("parker"));
}

TEST(EditDistance, FullMatrixWithEmptySides)
{
    const struct {
        const char *a, *b;
        int distance;
    } cases[] = {
        {"PLUERAL", "PLEURAL", 2}, // an exchange is two edits
        {"EFUSION", "EFFUSION", 1}, {"", "ABC", 3},    {"ABC", "", 3},
        {"ABC", "ABC", 0},          {"abc", "ABC", 3}, // exact comparison: the filter hands both in
                                                       // upper case
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.a) + "/" + c.b);
        EXPECT_EQ(LDistance(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.distance);
    }
    EXPECT_EQ(Min3(3, -1, 2), -1);
}

class Hunspell : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!SpellingEngine::shared().isLoaded())
            GTEST_SKIP() << SpellingEngine::shared().error().toStdString();
    }
    void SetUp() override
    {
        if (!SpellingEngine::shared().isLoaded())
            GTEST_SKIP() << SpellingEngine::shared().error().toStdString();
    }
};

TEST_F(Hunspell, GeneralAndMedicalListsTogether)
{
    const SpellingEngine &lists = SpellingEngine::shared();
    EXPECT_TRUE(lists.knows(QStringLiteral("effusion")));
    EXPECT_TRUE(lists.knows(QStringLiteral("Effusion"))); // capitalised at a sentence's start
    EXPECT_FALSE(lists.knows(QStringLiteral("efusion")));
    // Known only to the medical list, which the general one lacks.
    EXPECT_TRUE(lists.knows(QStringLiteral("costophrenic")));
    const QString folder = SpellingEngine::listFolder();
    const SpellingEngine general(folder + QStringLiteral("/en_US.aff"),
                                 folder + QStringLiteral("/en_US.dic"), {});
    ASSERT_TRUE(general.isLoaded());
    EXPECT_FALSE(general.knows(QStringLiteral("costophrenic")));
    // The department's own words: neither list holds them.
    EXPECT_FALSE(lists.knows(QStringLiteral("osteophytes")));
    EXPECT_TRUE(lists.suggest(QStringLiteral("efusion")).contains(QStringLiteral("effusion")));
}

TEST_F(Hunspell, DepartmentWordsInAnyCaseAndAddedOnes)
{
    SpellChecker checker(SpellingEngine::sharedHandle(), {QStringLiteral("osteophytes")});
    EXPECT_TRUE(checker.accepts(QStringLiteral("OSTEOPHYTES")));
    EXPECT_TRUE(checker.accepts(QStringLiteral("Osteophytes")));
    EXPECT_TRUE(checker.accepts(QStringLiteral("costophrenic")));
    EXPECT_FALSE(checker.accepts(QStringLiteral("opacities")));
    checker.addWord(QStringLiteral("Opacities"));
    EXPECT_TRUE(checker.accepts(QStringLiteral("opacities")));
}

// An idle log-off may come while the word dialog waits: the running check keeps its lists.
TEST_F(Hunspell, ACheckOutlivesALogOff)
{
    SpellChecker checker(SpellingEngine::sharedHandle(), {});
    SpellingEngine::release();
    EXPECT_TRUE(checker.accepts(QStringLiteral("effusion")));
    EXPECT_TRUE(SpellingEngine::shared().isLoaded());
}

TEST(SpellingLists, AMissingListSaysWhich)
{
    const SpellingEngine none(QStringLiteral("/nonexistent/en_US.aff"),
                              QStringLiteral("/nonexistent/en_US.dic"), {});
    EXPECT_FALSE(none.isLoaded());
    EXPECT_NE(none.error().indexOf(QStringLiteral("/nonexistent/en_US.aff")), -1);
    EXPECT_FALSE(none.knows(QStringLiteral("effusion")));
    EXPECT_TRUE(none.suggest(QStringLiteral("efusion")).isEmpty());
}

} // namespace
} // namespace ris::test
