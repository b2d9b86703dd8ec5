// Dictation into the result box, with a scripted recogniser, and the workstation's
// PocketSphinx backend where its model is installed.
#include "core/msgbox.h"
#include "core/widgets/richtextbox.h"
#include "platform/dictation/pocketsphinxreco.h"
#include "platform/dictation/scriptedreco.h"
#include "results/worklist/frmresultentry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextTable>
#include <QThread>
#include <atomic>

#include <gtest/gtest.h>

namespace ris::test {
namespace {

// Gives the windows a scripted recogniser in place of the workstation's. The factory hands
// ownership of the context to its caller, so `last` is a borrowed pointer, good only while the
// window keeps its context; `made` counts how many were asked for.
class Dictation : public ::testing::Test {
protected:
    void SetUp() override
    {
        MsgBoxScript::start();
        setRecoContextFactory([this] {
            auto context = std::make_unique<ScriptedRecoContext>();
            ++made;
            last = context.get();
            return context;
        });
    }
    void TearDown() override
    {
        // The factory holds this fixture's `this`, so it must be cleared before the fixture is
        // destroyed.
        setRecoContextFactory({});
        MsgBoxScript::stop();
    }
    // Once per window: another click would stop the dictation again.
    void start(frmResultEntry &w)
    {
        w.cmdDictate_Click();
        ASSERT_NE(last, nullptr);
        ASSERT_TRUE(last->listening());
    }

    int made = 0;
    ScriptedRecoContext *last = nullptr;
};

TEST_F(Dictation, OneContextPerWindowAndTheCaptionSaysTheState)
{
    frmResultEntry w;
    EXPECT_EQ(w.cmdDictate->text(), QStringLiteral("Dictate"));
    w.cmdDictate_Click();
    EXPECT_EQ(w.cmdDictate->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(last->listening());
    w.cmdDictate_Click();
    EXPECT_EQ(w.cmdDictate->text(), QStringLiteral("Dictate"));
    EXPECT_FALSE(last->listening());
    // With dictation stopped the phrase is not taken and say() returns false.
    EXPECT_FALSE(last->say(QStringLiteral("lost")));
    w.cmdDictate_Click();
    // Three clicks, on, off and on, share one context and one grammar.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(last->grammarsCreated(), 1);
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_F(Dictation, PhrasesGoInAtTheCaretBehindABlank)
{
    frmResultEntry w;
    RichTextBox &box = *w.txtInterpretation;
    box.setPlainText(QStringLiteral("heart normal"));
    start(w);
    // The cases build on each other's text, so their order and offsets belong together. A blank
    // plus "lungs clear" is 12 characters, which takes the 12 of "heart normal" to 24; " end" goes
    // in there and leaves the caret at 28. In the last case the selection starts at 13, behind the
    // h, and " the" moves the caret to 17.
    const struct {
        int selStart, selLength;
        const char *phrase, *text;
        int caret;
    } cases[] = {
        {0, 0, "lungs clear", " lungs clearheart normal", 12},
        {24, 0, "end", " lungs clearheart normal end", 28},
        // A selection: the phrase goes in at its start and the selected text stays.
        {13, 5, "the", " lungs clearh theeart normal end", 17},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.phrase);
        QTextCursor cursor(box.document());
        cursor.setPosition(c.selStart);
        cursor.setPosition(c.selStart + c.selLength, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        ASSERT_TRUE(last->say(QString::fromLatin1(c.phrase)));
        EXPECT_EQ(box.toPlainText(), QString::fromUtf8(c.text));
        EXPECT_EQ(box.textCursor().position(), c.caret);
        EXPECT_FALSE(box.textCursor().hasSelection());
    }
}

TEST_F(Dictation, TheResultsFormattingTablesAndPicturesStay)
{
    frmResultEntry w;
    RichTextBox &box = *w.txtInterpretation;
    box.setHtml(
        QStringLiteral("<p><b>FINDINGS:</b> clear</p><table><tr><td>cell</td></tr>"
                       "</table><p><img src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAA"
                       "AAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==\""
                       "/></p>"));
    start(w);
    QTextCursor c(box.document());
    c.setPosition(15); // behind "FINDINGS: clear"
    box.setTextCursor(c);
    ASSERT_TRUE(last->say(QStringLiteral("bilaterally")));
    EXPECT_TRUE(box.toPlainText().startsWith(QStringLiteral("FINDINGS: clear bilaterally")));
    QTextCursor bold(box.document());
    // charFormat() describes the character before the cursor, so position 1 looks at the F of
    // FINDINGS.
    bold.setPosition(1);
    EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);
    bool table = false, picture = false;
    // An image is a fragment of its block's text with an image format. Blocks inside table cells
    // are visited as well, and there currentTable() is not null.
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        table = table || QTextCursor(b).currentTable() != nullptr;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            picture = picture || it.fragment().charFormat().isImageFormat();
    }
    EXPECT_TRUE(table);
    EXPECT_TRUE(picture);
}

TEST_F(Dictation, AFailingStartSaysWhyAndKeepsTheCaption)
{
    // Replaces the fixture's factory, so `last` and `made` stay unset here; TearDown clears this
    // one too.
    setRecoContextFactory([] {
        return std::make_unique<PocketSphinxRecoContext>(QStringLiteral("/nonexistent/model"));
    });
    frmResultEntry w;
    w.cmdDictate_Click();
    EXPECT_EQ(w.cmdDictate->text(), QStringLiteral("Dictate"));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_NE(MsgBoxScript::shown().last().text.indexOf(QStringLiteral("not installed")), -1);
    EXPECT_EQ(MsgBoxScript::shown().last().style, vbCritical);
    EXPECT_TRUE(MsgBoxScript::shown().last().details.contains(QStringLiteral("not installed")))
        << "the recogniser's own words, naming what is missing";

    const QString model = PocketSphinxRecoContext::defaultModelFolder();
    // The second half needs the installed model. A plain return keeps the checks made so far as
    // the test's outcome, where GTEST_SKIP would report it as skipped.
    if (!PocketSphinxRecoContext::missingModelPart(model).isEmpty())
        return;
    // Fails at open() with a reason, so the start breaks off at the sound input even though the
    // model is there.
    struct NoDevice : AudioInput {
        bool open(QString *why) override
        {
            *why = QStringLiteral("No sound input device could be opened on this workstation.");
            return false;
        }
        int read(std::int16_t *, int) override { return -1; }
        void close() override {}
    };
    setRecoContextFactory([model] {
        return std::make_unique<PocketSphinxRecoContext>(
            model, [] { return std::make_unique<NoDevice>(); });
    });
    frmResultEntry second;
    second.cmdDictate_Click();
    EXPECT_EQ(second.cmdDictate->text(), QStringLiteral("Dictate"));
    // The list was not cleared: the first window's box is still in it.
    ASSERT_EQ(MsgBoxScript::shown().size(), 2);
    EXPECT_NE(MsgBoxScript::shown().last().text.indexOf(QStringLiteral("input device")), -1);
}

// A second of silence: the model loads off the window thread, hears nothing, and stops.
TEST(PocketSphinx, SilenceGivesNoPhrase)
{
    const QString model = PocketSphinxRecoContext::defaultModelFolder();
    if (const QString missing = PocketSphinxRecoContext::missingModelPart(model);
        !missing.isEmpty())
        GTEST_SKIP() << "no speech model: " << missing.toStdString();
    // Delivers 16000 zero samples in total and then 0 per read. With a max of 2048, seven reads
    // give 14336, the eighth 1664 and later ones nothing. The counter lives outside the device,
    // which the recogniser owns, and is atomic because reading goes on away from the window
    // thread.
    struct Silence : AudioInput {
        explicit Silence(std::atomic<int> *read) : m_read(read) {}
        bool open(QString *) override { return true; }
        int read(std::int16_t *buffer, int max) override
        {
            const int n = std::min(max, 16000 - m_read->load());
            if (n <= 0)
                return 0;
            std::fill(buffer, buffer + n, std::int16_t(0));
            *m_read += n;
            return n;
        }
        void close() override { closed = true; }
        std::atomic<int> *m_read;
        bool closed = false;
    };
    // Declared before the context, whose device writes to it, so that it is destroyed later.
    std::atomic<int> samples{0};
    PocketSphinxRecoContext context(model, [&] { return std::make_unique<Silence>(&samples); });
    int phrases = 0;
    QObject::connect(&context, &SpeechRecoContext::Recognition, [&] { ++phrases; });
    std::unique_ptr<SpeechRecoGrammar> grammar = context.CreateGrammar(1);
    QElapsedTimer clock;
    clock.start();
    grammar->DictationLoad(QString(), 0);
    grammar->DictationSetState(1);
    // The window must not wait for the model.
    EXPECT_LT(clock.elapsed(), 300);
    // The limit of 20 seconds ends the wait if the samples are not read; the comparison below then
    // fails instead of the test hanging.
    while (samples < 16000 && clock.elapsed() < 20000) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(samples, 16000);
    // Events are pumped before and after the stop so that a phrase still queued would be counted.
    QCoreApplication::processEvents();
    grammar->DictationSetState(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(phrases, 0);
}

} // namespace
} // namespace ris::test
