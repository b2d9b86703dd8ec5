/*
 * Plays the recogniser without sound or model: say() emits a given phrase as Recognition while a
 * grammar has switched listening on.
 */
#include "platform/dictation/scriptedreco.h"

namespace ris {

int ScriptedRecoContext::contextsMade = 0;

class ScriptedGrammar : public SpeechRecoGrammar {
public:
    explicit ScriptedGrammar(ScriptedRecoContext *context) : m_context(context) {}
    void DictationLoad(const QString &, int) override { m_loaded = true; }
    void DictationSetState(int state) override
    {
        // Needed for switching off as well as on; any state but 0 means listening.
        if (!m_loaded)
            throw DictationError(DictationError::NotLoaded,
                                 QStringLiteral("No dictation topic is loaded."));
        m_context->m_listening = state != 0;
    }

private:
    ScriptedRecoContext *m_context;
    bool m_loaded = false;
};

std::unique_ptr<SpeechRecoGrammar> ScriptedRecoContext::CreateGrammar(quint16)
{
    ++m_grammars;
    return std::make_unique<ScriptedGrammar>(this);
}

// Emits on the caller's thread, before returning true; while not listening the phrase is dropped
// and false returned.
bool ScriptedRecoContext::say(const QString &phrase)
{
    if (!m_listening)
        return false;
    emit Recognition(1, SpeechRecoResult(phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts)));
    return true;
}

} // namespace ris
