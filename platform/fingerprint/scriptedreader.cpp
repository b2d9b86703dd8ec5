/*
 * Plays a fingerprint reader whose events come from calls by the test. verify(), enroll() and
 * stop() set the mode; layFinger(), enrollSample() and failEnrollment() emit their signals before
 * they return, and do nothing in the wrong mode. A Scope swaps the reader factory, so code that
 * calls openFirstReader() gets a scripted reader, which current() then returns.
 */
#include "platform/fingerprint/scriptedreader.h"

namespace ris::fingerprint {

namespace {

const QByteArray Prefix = QByteArrayLiteral("scripted-template:");
ScriptedReader *g_current = nullptr;

} // namespace

ScriptedReader::ScriptedReader()
{
    g_current = this;
}

ScriptedReader::~ScriptedReader()
{
    // A newer reader may have taken the place already; its pointer must stay.
    if (g_current == this)
        g_current = nullptr;
}

QByteArray ScriptedReader::templateOf(const QString &finger)
{
    return Prefix + finger.toUtf8();
}

ScriptedReader::Scope::Scope(bool attached) : m_previous(readerFactory())
{
    setReaderFactory([attached](QString *) -> std::unique_ptr<Reader> {
        if (!attached)
            return nullptr;
        return std::make_unique<ScriptedReader>();
    });
}

ScriptedReader::Scope::~Scope()
{
    // Puts back the factory found at construction, so nested scopes must end in reverse order.
    setReaderFactory(m_previous);
}

ScriptedReader *ScriptedReader::current()
{
    return g_current;
}

void ScriptedReader::verify(const QList<QByteArray> &templates)
{
    m_mode = Mode::Verifying;
    m_templates = templates;
}

void ScriptedReader::enroll()
{
    m_mode = Mode::Enrolling;
    m_goodSamples = 0;
    // The mode stays Enrolling, so samples count once plugIn() was called.
    if (!m_connected)
        emit disconnected();
}

void ScriptedReader::stop()
{
    m_mode = Mode::Idle;
    m_templates.clear();
}

void ScriptedReader::unplug()
{
    m_connected = false;
    emit disconnected();
}

void ScriptedReader::plugIn()
{
    m_connected = true;
    emit connected();
}

void ScriptedReader::layFinger(const QString &finger, const QImage &picture)
{
    if (m_mode != Mode::Verifying || !m_connected)
        return;
    VerifyOutcome outcome;
    const QByteArray laid = templateOf(finger);
    for (int i = 0; i < m_templates.size(); ++i) {
        // Checked before the comparison: with an unreadable template 0 and a match at 1, the
        // outcome is unreadable 0, matched -1.
        if (!m_templates[i].startsWith(Prefix)) {
            outcome.unreadable = i;
            break;
        }
        if (m_templates[i] == laid) {
            outcome.matched = i;
            break;
        }
    }
    emit sampleAcquired(picture);
    emit verified(outcome);
}

void ScriptedReader::enrollSample(int quality, const QString &finger, const QImage &picture)
{
    if (m_mode != Mode::Enrolling || !m_connected)
        return;
    if (quality == QualityGood)
        emit sampleReady(picture);
    emit sampleQuality(quality);
    // Other qualities do not count. With 4 needed, the fourth good sample completes the enrolment,
    // and the mode is Idle before enrolled() so a slot can start another.
    if (quality == QualityGood && ++m_goodSamples == m_samplesNeeded) {
        m_mode = Mode::Idle;
        const QByteArray t = templateOf(finger);
        emit enrolled(t, templateId(t));
    }
}

void ScriptedReader::failEnrollment(int code)
{
    if (m_mode != Mode::Enrolling)
        return;
    m_mode = Mode::Idle;
    emit failed(code, QStringLiteral("Enrolment failed"));
}

} // namespace ris::fingerprint
