#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

namespace ris {

// The workstation's word lists: Hunspell's en_US with the medical list en_med_glut added to it.
// Loading takes about a tenth of a second, so it happens once per log-in, on a thread of its
// own, and the first check waits for it only if it has not finished.
class SpellingEngine {
public:
    // The folder of the Debian lists; RIS_HUNSPELL_DIR names another.
    static QString listFolder();

    // Starts loading the shared engine unless it is loaded or loading.
    static void preload();
    // The shared engine, loaded (a missing list leaves it empty, `error()` saying why).
    static const SpellingEngine &shared();
    // The same, held: a check keeps its engine even when a log-off lets the shared one go.
    static std::shared_ptr<const SpellingEngine> sharedHandle();
    // Lets the shared engine go at log-off.
    static void release();

    // `affix` and `words` are Hunspell's pair; `extraWords` are added to it.
    SpellingEngine(const QString &affix, const QString &words, const QStringList &extraWords);
    ~SpellingEngine();
    SpellingEngine(const SpellingEngine &) = delete;
    SpellingEngine &operator=(const SpellingEngine &) = delete;

    bool isLoaded() const { return m_handle != nullptr; }
    QString error() const { return m_error; }

    // Whether the lists know the word; a capitalised word is known when its lower-case form is.
    bool knows(const QString &word) const;
    // Hunspell's suggestions, best first. A long word takes about a tenth of a second.
    QStringList suggest(const QString &word) const;

private:
    struct Handle;
    Handle *m_handle = nullptr;
    QString m_error;
};

// The word set of one check: the workstation's lists and the department dictionary, read once
// when the check starts, compared without regard to case. A word added during the check
// counts at once.
class SpellChecker {
public:
    // A null engine checks against the department's words alone.
    SpellChecker(std::shared_ptr<const SpellingEngine> engine, QSet<QString> departmentWords);

    bool accepts(const QString &word) const;
    void addWord(const QString &word);
    const SpellingEngine *engine() const { return m_engine.get(); }

private:
    std::shared_ptr<const SpellingEngine> m_engine;
    QSet<QString> m_department; // lower case
};

} // namespace ris
