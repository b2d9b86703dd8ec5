/*
 * Turns sound from an input device into recognised phrases with PocketSphinx. DictationLoad()
 * starts loading the model in the background, and DictationSetState() opens the input and moves it
 * to a worker thread, where listen() waits for the model and then decodes block by block. Each
 * finished phrase is queued back to the context, whose deliver() emits it as Recognition. The
 * grammar owns the worker and the loaded decoder, which is kept from one dictation to the next;
 * m_stop is the flag that ends the worker's loop.
 */
#include "platform/dictation/pocketsphinxreco.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <ad.h>
#include <pocketsphinx.h>

namespace ris {

namespace {

constexpr int sampleRate = 16000;

class SphinxAudioInput : public AudioInput {
public:
    ~SphinxAudioInput() override { close(); }
    bool open(QString *why) override
    {
        m_device = ad_open_sps(sampleRate);
        // close() covers both failures: it does nothing for a device that did not open and
        // releases one that opened but would not record.
        if (!m_device || ad_start_rec(m_device) < 0) {
            close();
            *why = QStringLiteral("No sound input device could be opened on this workstation.");
            return false;
        }
        return true;
    }
    int read(std::int16_t *buffer, int max) override
    {
        return m_device ? int(ad_read(m_device, buffer, max)) : -1;
    }
    void close() override
    {
        if (!m_device)
            return;
        ad_stop_rec(m_device);
        ad_close(m_device);
        // Cleared so that a second close() does nothing; listen() closes the input and the
        // destructor does so again.
        m_device = nullptr;
    }

private:
    ad_rec_t *m_device = nullptr;
};

struct Decoder {
    ps_decoder_t *ps = nullptr;
    cmd_ln_t *config = nullptr;
    // The decoder is freed before the configuration it was made from. Either may be null after a
    // failed load.
    ~Decoder()
    {
        if (ps)
            ps_free(ps);
        if (config)
            cmd_ln_free_r(config);
    }
};

std::shared_ptr<Decoder> loadDecoder(const QString &folder)
{
    auto d = std::make_shared<Decoder>();
    const QByteArray hmm = QFile::encodeName(folder + QStringLiteral("/en-us"));
    const QByteArray lm = QFile::encodeName(folder + QStringLiteral("/en-us.lm.bin"));
    const QByteArray dict = QFile::encodeName(folder + QStringLiteral("/cmudict-en-us.dict"));
    // The typed null pointer ends the variable argument list, and the log goes to /dev/null. If
    // this or ps_init() fails, ps stays null and listen() checks for it.
    d->config =
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(),
                    "-dict", dict.constData(), "-logfn", "/dev/null", static_cast<char *>(nullptr));
    if (d->config)
        d->ps = ps_init(d->config);
    return d;
}

} // namespace

std::unique_ptr<AudioInput> defaultAudioInput()
{
    return std::make_unique<SphinxAudioInput>();
}

class PocketSphinxGrammar : public SpeechRecoGrammar {
public:
    explicit PocketSphinxGrammar(PocketSphinxRecoContext *context) : m_context(context) {}
    ~PocketSphinxGrammar() override { stop(); }

    void DictationLoad(const QString &, int) override
    {
        const QString missing = PocketSphinxRecoContext::missingModelPart(m_context->m_folder);
        if (!missing.isEmpty())
            throw DictationError(DictationError::NoModel,
                                 QStringLiteral("The speech recognition model is not installed "
                                                "on this workstation (%1).")
                                     .arg(missing));
        // Loads once: a later call finds the future valid and keeps the same model.
        if (!m_decoder.valid())
            m_decoder = std::async(std::launch::async, loadDecoder, m_context->m_folder).share();
    }

    void DictationSetState(int state) override
    {
        if (state == 0) {
            stop();
            return;
        }
        // Already listening. Assigning a new thread over a joinable one would end the program.
        if (m_worker.joinable())
            return;
        if (!m_decoder.valid())
            throw DictationError(DictationError::NotLoaded,
                                 QStringLiteral("No dictation topic is loaded."));
        // Opened on the caller's thread, so a missing device is reported as an exception here and
        // not from the worker.
        std::unique_ptr<AudioInput> audio = m_context->m_audio();
        QString why;
        if (!audio || !audio->open(&why))
            throw DictationError(DictationError::NoInputDevice, why);
        // stop() leaves the flag set, so it must be cleared before the new worker first tests it.
        m_stop = false;
        m_worker = std::thread(&PocketSphinxGrammar::listen, this, std::move(audio));
    }

private:
    // Returns once the worker has ended. If the model is still loading, the join waits for that
    // too, because listen() is held in m_decoder.get().
    void stop()
    {
        m_stop = true;
        if (m_worker.joinable())
            m_worker.join();
    }

    void listen(std::unique_ptr<AudioInput> audio)
    {
        // The model may still be loading: the window went on meanwhile.
        const std::shared_ptr<Decoder> decoder = m_decoder.get();
        if (!decoder || !decoder->ps) {
            audio->close();
            return;
        }
        ps_decoder_t *ps = decoder->ps;
        QPointer<PocketSphinxRecoContext> context(m_context);
        // 2048 samples at 16000 a second are 128 ms of sound, the most handled between two looks
        // at m_stop.
        std::int16_t buffer[2048];
        bool speaking = false;
        ps_start_utt(ps);
        while (!m_stop) {
            const int n = audio->read(buffer, int(std::size(buffer)));
            if (n < 0)
                break;
            if (n == 0) {
                // Nothing ready yet: 20 ms lets about 320 samples gather without keeping the
                // processor busy.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            ps_process_raw(ps, buffer, size_t(n), FALSE, FALSE);
            const bool inSpeech = ps_get_in_speech(ps) != 0;
            // A phrase ends where speech turns to silence: blocks judged silent, speech, speech,
            // silent end it at the fourth. Silence before any speech ends nothing.
            if (speaking && !inSpeech) {
                ps_end_utt(ps);
                const char *hyp = ps_get_hyp(ps, nullptr);
                // Copied at once, since the hypothesis text belongs to the decoder and the next
                // utterance replaces it.
                const QString phrase = hyp ? QString::fromUtf8(hyp).trimmed() : QString();
                // Queued so that deliver() runs on the context's thread. The pointer is tested
                // again there because the context may be gone by then.
                if (!phrase.isEmpty() && context)
                    QMetaObject::invokeMethod(
                        context,
                        [context, phrase] {
                            if (context)
                                context->deliver(phrase);
                        },
                        Qt::QueuedConnection);
                ps_start_utt(ps);
            }
            speaking = inSpeech;
        }
        // Closes the open utterance so the same decoder can start a new one at the next dictation.
        // Its hypothesis is not read, so words still being spoken when dictation stops are not
        // delivered.
        ps_end_utt(ps);
        audio->close();
    }

    PocketSphinxRecoContext *m_context;
    std::shared_future<std::shared_ptr<Decoder>> m_decoder;
    std::thread m_worker;
    std::atomic<bool> m_stop{false};
};

PocketSphinxRecoContext::PocketSphinxRecoContext(QString modelFolder, AudioFactory audio)
    : m_folder(std::move(modelFolder)), m_audio(std::move(audio))
{
}

QString PocketSphinxRecoContext::defaultModelFolder()
{
    const QString folder = qEnvironmentVariable("RIS_SPHINX_MODEL");
    return folder.isEmpty() ? QStringLiteral("/usr/share/pocketsphinx/model/en-us") : folder;
}

QString PocketSphinxRecoContext::missingModelPart(const QString &folder)
{
    // Tested in this order, and only the first missing file is named.
    for (const char *part : {"en-us/mdef", "en-us.lm.bin", "cmudict-en-us.dict"})
        if (!QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(part)))
            return QDir::toNativeSeparators(folder + QLatin1Char('/') + QLatin1String(part));
    return QString();
}

std::unique_ptr<SpeechRecoGrammar> PocketSphinxRecoContext::CreateGrammar(quint16)
{
    return std::make_unique<PocketSphinxGrammar>(this);
}

void PocketSphinxRecoContext::deliver(const QString &phrase)
{
    // Skipping empty parts keeps double spaces from making empty words.
    emit Recognition(1, SpeechRecoResult(phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts)));
}

} // namespace ris
