/*
 * Loads Hunspell's word lists and answers whether a word is known and what could stand in its
 * place. One engine is shared: preload starts reading it on another thread, sharedHandle waits for
 * the result and keeps it, and release lets it go. SpellChecker puts a set of department words in
 * front of an engine that it co-owns.
 */
#include "platform/spelling/spellingengine.h"

#include <QFileInfo>
#include <future>
#include <hunspell.h>
#include <mutex>

namespace ris {

struct SpellingEngine::Handle {
    Hunhandle *h;
};

namespace {

struct Shared {
    std::mutex lock;
    // Valid only while a load has not been collected; sharedHandle then moves the result to
    // `engine` and clears this. Both members are read and changed under `lock`.
    std::shared_future<std::shared_ptr<SpellingEngine>> loading;
    std::shared_ptr<SpellingEngine> engine;
};

Shared &sharedState()
{
    static Shared s;
    return s;
}

std::shared_ptr<SpellingEngine> loadShared()
{
    const QString folder = SpellingEngine::listFolder();
    return std::make_shared<SpellingEngine>(
        folder + QStringLiteral("/en_US.aff"), folder + QStringLiteral("/en_US.dic"),
        QStringList{folder + QStringLiteral("/en_med_glut.dic")});
}

} // namespace

QString SpellingEngine::listFolder()
{
    const QString folder = qEnvironmentVariable("RIS_HUNSPELL_DIR");
    return folder.isEmpty() ? QStringLiteral("/usr/share/hunspell") : folder;
}

void SpellingEngine::preload()
{
    Shared &s = sharedState();
    const std::lock_guard guard(s.lock);
    if (s.engine || s.loading.valid())
        return;
    // The async policy forces a thread; the default one could put the load off until the first
    // get().
    s.loading = std::async(std::launch::async, loadShared).share();
}

const SpellingEngine &SpellingEngine::shared()
{
    // The temporary handle ends here, so the reference lasts only while the shared state or
    // another handle keeps the engine.
    return *sharedHandle();
}

std::shared_ptr<const SpellingEngine> SpellingEngine::sharedHandle()
{
    // Called before the guard below, because preload takes the same mutex and that is not
    // recursive.
    preload();
    Shared &s = sharedState();
    const std::lock_guard guard(s.lock);
    if (!s.engine) {
        s.engine = s.loading.get();
        s.loading = {};
    }
    return s.engine;
}

void SpellingEngine::release()
{
    Shared &s = sharedState();
    std::shared_future<std::shared_ptr<SpellingEngine>> loading;
    {
        const std::lock_guard guard(s.lock);
        // Taken out under the lock but waited for after it, so other callers are not held up by an
        // unfinished load.
        loading = std::move(s.loading);
        s.loading = {};
        s.engine.reset();
    }
    if (loading.valid())
        loading.wait();
}

SpellingEngine::SpellingEngine(const QString &affix, const QString &words,
                               const QStringList &extraWords)
{
    // The first unreadable file ends the construction with a null m_handle; knows then answers
    // false and suggest gives an empty list.
    for (const QString &file : QStringList{affix, words} + extraWords)
        if (!QFileInfo(file).isReadable()) {
            m_error = QStringLiteral("The word list %1 cannot be read.").arg(file);
            return;
        }
    Hunhandle *h =
        Hunspell_create(QFile::encodeName(affix).constData(), QFile::encodeName(words).constData());
    if (!h) {
        m_error = QStringLiteral("The word list %1 cannot be loaded.").arg(words);
        return;
    }
    for (const QString &extra : extraWords)
        Hunspell_add_dic(h, QFile::encodeName(extra).constData());
    m_handle = new Handle{h};
}

SpellingEngine::~SpellingEngine()
{
    if (m_handle)
        Hunspell_destroy(m_handle->h);
    delete m_handle;
}

bool SpellingEngine::knows(const QString &word) const
{
    if (!m_handle || word.isEmpty())
        return false;
    // The lists are UTF-8 (their SET line).
    return Hunspell_spell(m_handle->h, word.toUtf8().constData()) != 0;
}

QStringList SpellingEngine::suggest(const QString &word) const
{
    QStringList out;
    if (!m_handle || word.isEmpty())
        return out;
    char **list = nullptr;
    const int n = Hunspell_suggest(m_handle->h, &list, word.toUtf8().constData());
    for (int i = 0; i < n; ++i)
        out.append(QString::fromUtf8(list[i]));
    // The list is Hunspell's allocation; the strings were copied into `out` before it goes back.
    Hunspell_free_list(m_handle->h, &list, n);
    return out;
}

SpellChecker::SpellChecker(std::shared_ptr<const SpellingEngine> engine,
                           QSet<QString> departmentWords)
    : m_engine(std::move(engine)), m_department(std::move(departmentWords))
{
}

bool SpellChecker::accepts(const QString &word) const
{
    // The lookup lower-cases the word as addWord does; the set given to the constructor is taken
    // as it is, so it must already be lower case.
    if (m_department.contains(word.toLower()))
        return true;
    return m_engine && m_engine->knows(word);
}

void SpellChecker::addWord(const QString &word)
{
    m_department.insert(word.toLower());
}

} // namespace ris
