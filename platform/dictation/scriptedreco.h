#pragma once

#include "platform/dictation/speechreco.h"

#include <QStringList>

namespace ris {

// A recogniser for tests: `say` brings a phrase while the grammar listens.
class ScriptedRecoContext : public SpeechRecoContext {
    Q_OBJECT
public:
    std::unique_ptr<SpeechRecoGrammar> CreateGrammar(quint16 id) override;

    // Gives the phrase as a recognition when dictation is on; false when it is off.
    bool say(const QString &phrase);
    bool listening() const { return m_listening; }
    int grammarsCreated() const { return m_grammars; }

    // How many contexts the scripted factory has made.
    static int contextsMade;

private:
    friend class ScriptedGrammar;
    bool m_listening = false;
    int m_grammars = 0;
};

} // namespace ris
