#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

namespace ris {

// A recogniser's failure, with the number the result window shows.
class DictationError : public std::runtime_error {
public:
    DictationError(int number, const QString &why)
        : std::runtime_error(why.toStdString()), m_number(number)
    {
    }
    int number() const { return m_number; }

    // The numbers the backends raise.
    static constexpr int NoModel = 1;
    static constexpr int NoInputDevice = 2;
    static constexpr int DecoderFailed = 3;
    static constexpr int NotLoaded = 4;

private:
    int m_number;
};

// One recognised phrase.
class SpeechRecoResult {
public:
    explicit SpeechRecoResult(QStringList elements) : m_elements(std::move(elements)) {}
    // The phrase of `count` elements from `start` (-1: all), joined by blanks. The backends
    // hand back their words already written out, so replacements change nothing.
    QString GetText(int start = 0, int count = -1, bool replacements = true) const;

private:
    QStringList m_elements;
};

// The dictation grammar of a context.
class SpeechRecoGrammar {
public:
    virtual ~SpeechRecoGrammar() = default;
    // An empty topic is the general dictation topic; option 0 loads it statically.
    virtual void DictationLoad(const QString &topic, int option) = 0;
    // 1 listens, 0 stops listening.
    virtual void DictationSetState(int state) = 0;
};

// A recognition context: its grammars listen, and its Recognition event brings each phrase on
// the thread that made the context. Nothing leaves the machine.
class SpeechRecoContext : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual std::unique_ptr<SpeechRecoGrammar> CreateGrammar(quint16 id) = 0;

signals:
    void Recognition(int streamNumber, const ris::SpeechRecoResult &result);
};

// A new shared context from the workstation's recogniser (PocketSphinx), or from the factory
// tests put in its place.
std::unique_ptr<SpeechRecoContext> createSharedRecoContext();
using RecoContextFactory = std::function<std::unique_ptr<SpeechRecoContext>()>;
// An empty factory puts the workstation's recogniser back.
void setRecoContextFactory(RecoContextFactory factory);

} // namespace ris
