#pragma once

// A reader driven by the test that holds it: fingers are names, and the template of a finger is
// its name behind a fixed prefix, so a test makes stored templates without a device.

#include "platform/fingerprint/reader.h"

namespace ris::fingerprint {

class ScriptedReader : public Reader {
    Q_OBJECT
public:
    ScriptedReader();
    ~ScriptedReader() override;

    // The template an enrolment of `finger` gives; bytes without the prefix do not read.
    static QByteArray templateOf(const QString &finger);

    // The reader the windows open while the scope lives, and the one they opened last (null
    // before the first and after it is gone). Without `attached` no reader is found.
    class Scope {
    public:
        explicit Scope(bool attached = true);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        ReaderFactory m_previous;
    };
    static ScriptedReader *current();

    bool isConnected() const override { return m_connected; }
    void verify(const QList<QByteArray> &templates) override;
    void enroll() override;
    void stop() override;

    // What the test does at the reader.
    void unplug();
    void plugIn();
    // A finger laid for verification; ignored unless verifying.
    void layFinger(const QString &finger, const QImage &picture = QImage());
    // An enrolment sample of `finger` with its quality; the enrolment completes at the
    // `samplesNeeded`-th good one.
    void enrollSample(int quality, const QString &finger = QStringLiteral("finger"),
                      const QImage &picture = QImage());
    void failEnrollment(int code);
    void setSamplesNeeded(int n) { m_samplesNeeded = n; }

    enum class Mode { Idle, Verifying, Enrolling };
    Mode mode() const { return m_mode; }
    const QList<QByteArray> &templates() const { return m_templates; }

private:
    bool m_connected = true;
    Mode m_mode = Mode::Idle;
    QList<QByteArray> m_templates;
    int m_goodSamples = 0;
    int m_samplesNeeded = 4;
};

} // namespace ris::fingerprint
