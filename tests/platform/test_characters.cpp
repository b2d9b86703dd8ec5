/*
 * Checks that requests to an animated character return at once and are carried out later, in
 * order, by the event loop. An Agent loads characters from files, finds them by name and passes
 * their double clicks on. The recording kind keeps a list of the requests it ran, so order and
 * Stop can be tested without a window; the screen kind is then tested through its real window and
 * bubble. In each of these tests nothing runs until the test waits.
 */
#include "platform/characters/character.h"
#include "platform/characters/screencharacter.h"
#include "tests/support/sourcedir.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace ris {
namespace {

const QString DataFolder = ris::test::sourcePath("/platform/characters/data");

bool runUntilIdle(AnimatedCharacter &c, int ms = 5000)
{
    // The wait processes events, and that is what lets the queued requests run. It returns false
    // if the character is still busy when the time is up.
    return QTest::qWaitFor([&c] { return !c.busy(); }, ms);
}

TEST(AnimatedCharacterTest, RequestsRunLaterInTheOrderTheyWereMade)
{
    Agent agent(Agent::Kind::Recording);
    // The cast is not checked at run time; it holds because the agent was made with the Recording
    // kind.
    auto *c = static_cast<RecordingCharacter *>(
        agent.Load(QStringLiteral("merlin"), DataFolder + QStringLiteral("/merlin.acs")));
    c->Show();
    c->MoveTo(10, 20);
    c->Play(QStringLiteral("Wave"));
    c->Speak(QStringLiteral("Hello"));
    c->setIdleOn(true);
    c->Hide();
    EXPECT_TRUE(c->requests().isEmpty()) << "the caller never waits for a character";
    ASSERT_TRUE(runUntilIdle(*c));
    EXPECT_EQ(c->requests(), (QStringList{"Show", "MoveTo 10,20", "Play Wave", "Speak Hello",
                                          "IdleOn true", "Hide"}));
}

TEST(AnimatedCharacterTest, StopDropsWhatIsQueued)
{
    RecordingCharacter c(QStringLiteral("Bonzi"), CharacterLook{});
    // No events run between these calls, so "one" and "two" are still queued when Stop comes. Stop
    // is recorded itself, and what is asked after it is kept.
    c.Speak(QStringLiteral("one"));
    c.Speak(QStringLiteral("two"));
    c.Stop();
    c.Speak(QStringLiteral("three"));
    ASSERT_TRUE(runUntilIdle(c));
    EXPECT_EQ(c.requests(), (QStringList{"Stop", "Speak three"}));
}

TEST(AgentTest, LoadsTheProgramsCharactersAndPassesTheirDoubleClicksOn)
{
    Agent agent(Agent::Kind::Recording);
    AnimatedCharacter *merlin =
        agent.Load(QStringLiteral("merlin"), DataFolder + QStringLiteral("/merlin.acs"));
    AnimatedCharacter *bonzi =
        agent.Load(QStringLiteral("Bonzi"), DataFolder + QStringLiteral("/Bonzi.acs"));
    EXPECT_EQ(merlin->look().name, QStringLiteral("Merlin"));
    EXPECT_EQ(bonzi->look().name, QStringLiteral("Bonzi"));
    for (AnimatedCharacter *c : {merlin, bonzi}) {
        EXPECT_FALSE(c->look().picture.isNull());
        EXPECT_TRUE(c->look().frame.isValid());
    }
    // Characters are found by the name given to Load, without regard to case, and an unknown name
    // gives null.
    EXPECT_EQ(agent.Characters(QStringLiteral("MERLIN")), merlin);
    EXPECT_EQ(agent.Characters(QStringLiteral("nobody")), nullptr);

    QSignalSpy clicks(&agent, &Agent::DblClick);
    emit bonzi->DblClick(bonzi->id());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toString(), QStringLiteral("Bonzi"));
}

TEST(AgentTest, LoadThrowsForAFileThatIsNoCharacter)
{
    QFile source(DataFolder + QStringLiteral("/merlin.acs"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray good = source.readAll();
    // The real file's picture section is reused, so that a case fails for its one broken part and
    // not for a missing picture.
    const QByteArray picture = good.mid(good.indexOf("[Picture]"));
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QByteArray text; // null: no file at all
    };
    const Case cases[] = {
        {"missing.acs", QByteArray()},
        {"nosection.acs", "Name=Merlin\n" + picture},
        {"noname.acs", "[Character]\nFrame=#263088\n" + picture},
        {"nopicture.acs", "[Character]\nName=Merlin\n[Picture]\nbm90IGEgcGljdHVyZQ==\n"},
        {"badcolour.acs", "[Character]\nName=Merlin\nFrame=blueish\n" + picture},
    };
    Agent agent(Agent::Kind::Recording);
    for (const Case &c : cases) {
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        if (!c.text.isNull()) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.text);
        }
        try {
            agent.Load(QStringLiteral("merlin"), file);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const std::runtime_error &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(file)) << e.what();
        }
    }
    // A failed load leaves no half-made character behind under its name.
    EXPECT_EQ(agent.Characters(QStringLiteral("merlin")), nullptr);
}

TEST(ScreenCharacterTest, ShowsItselfWhereItWasMovedAndSpeaksInItsBubble)
{
    ScreenCharacter::setVoiceProgram(QString());
    Agent agent;
    auto *c = static_cast<ScreenCharacter *>(
        agent.Load(QStringLiteral("merlin"), DataFolder + QStringLiteral("/merlin.acs")));
    c->MoveTo(40, 300);
    c->Show();
    c->Play(QStringLiteral("Wave"));
    ASSERT_TRUE(runUntilIdle(*c));
    CharacterWindow *w = c->window();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The window also has room for the bubble, so the character's place is the window's position
    // plus its origin inside it.
    EXPECT_EQ(w->pos() + w->characterOrigin(), QPoint(40, 300));

    c->Speak(QStringLiteral("Three requests are waiting."));
    // Waits for the bubble itself, since it may be gone again once the character is idle.
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->bubble().isEmpty(); }));
    EXPECT_EQ(w->bubble(), QStringLiteral("Three requests are waiting."));
    EXPECT_EQ(w->pos() + w->characterOrigin(), QPoint(40, 300)) << "the bubble grows upwards";
    c->Stop();
    EXPECT_TRUE(w->bubble().isEmpty());

    QSignalSpy clicks(&agent, &Agent::DblClick);
    // Mouse positions count from the window's corner, so the origin is added to hit the character.
    QTest::mouseDClick(w, Qt::LeftButton, {}, w->characterOrigin() + QPoint(50, 50));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toString(), QStringLiteral("merlin"));
}

} // namespace
} // namespace ris
