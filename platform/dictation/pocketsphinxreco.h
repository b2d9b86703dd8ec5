#pragma once

#include "platform/dictation/speechreco.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ris {

// Where the recogniser's sound comes from: the default input device, or a test's samples.
class AudioInput {
public:
    virtual ~AudioInput() = default;
    // False with the reason when the device cannot be opened.
    virtual bool open(QString *why) = 0;
    // 16 kHz mono samples read into `buffer`: their number, 0 when none is ready yet, -1 when
    // the input has ended or failed.
    virtual int read(std::int16_t *buffer, int max) = 0;
    virtual void close() = 0;
};
// The workstation's default input, through PocketSphinx's audio library.
std::unique_ptr<AudioInput> defaultAudioInput();

// PocketSphinx's US English model on this machine. Loading the model takes about a second,
// so it loads on a thread of its own from DictationLoad on; decoding runs on another thread
// while dictation is on, and each phrase comes back on the context's thread.
class PocketSphinxRecoContext : public SpeechRecoContext {
    Q_OBJECT
public:
    using AudioFactory = std::function<std::unique_ptr<AudioInput>()>;
    explicit PocketSphinxRecoContext(QString modelFolder = defaultModelFolder(),
                                     AudioFactory audio = defaultAudioInput);

    // The Debian model (pocketsphinx-en-us); RIS_SPHINX_MODEL names another folder.
    static QString defaultModelFolder();
    // Empty when the folder holds the acoustic model, the language model and the
    // pronunciations; otherwise what is missing.
    static QString missingModelPart(const QString &folder);

    std::unique_ptr<SpeechRecoGrammar> CreateGrammar(quint16 id) override;

private:
    friend class PocketSphinxGrammar;
    void deliver(const QString &phrase);

    QString m_folder;
    AudioFactory m_audio;
};

} // namespace ris
