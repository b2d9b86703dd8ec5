/*
 * Links a fingerprint reader to a code box: the typed code decides which templates the reader
 * holds, and the reader's signals become status texts or `accepted`. `open` connects the signals
 * and then arms; each later change of the trimmed code arms again. The rows read in `arm` are kept
 * because a verification result names templates by their index in that same order.
 */
#include "results/signing/fingerprintcheck.h"

#include "core/compat.h"
#include "core/session.h"
#include "database/dberror.h"
#include "platform/fingerprint/reader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace ris {

FingerPrintCheck::FingerPrintCheck(QLineEdit *codeBox, QLabel *events, QLabel *picture,
                                   QObject *parent)
    : QObject(parent), m_codeBox(codeBox), m_events(events), m_picture(picture)
{
    // Without an open reader typing does nothing, as `open` arms with whatever the box then holds.
    // Comparing trimmed text spares a database read when only outer spaces change.
    connect(m_codeBox, &QLineEdit::textChanged, this, [this] {
        if (m_reader && compat::trim(m_codeBox->text()) != m_armedCode)
            arm();
    });
}

// Defined here, where `Reader` is a complete type; the header only declares it, and `unique_ptr`
// needs the full type to delete it.
FingerPrintCheck::~FingerPrintCheck() = default;

void FingerPrintCheck::open()
{
    close();
    QString error;
    m_reader = fingerprint::openFirstReader(&error);
    if (!m_reader) {
        m_events->setText(error.isEmpty() ? QStringLiteral("Device disconnected. Check connection.")
                                          : error);
        return;
    }
    fingerprint::Reader *r = m_reader.get();
    connect(r, &fingerprint::Reader::sampleAcquired, this, &FingerPrintCheck::sampleAcquired);
    connect(r, &fingerprint::Reader::verified, this, &FingerPrintCheck::verified);
    connect(r, &fingerprint::Reader::disconnected, this, [this] {
        m_events->setText(QStringLiteral("Device disconnected. Check connection."));
    });
    connect(r, &fingerprint::Reader::failed, this,
            [this](int, const QString &description) { m_events->setText(description); });
    arm();
}

void FingerPrintCheck::close()
{
    if (m_reader) {
        // Disconnected first, so that nothing the reader emits while stopping reaches the labels
        // or `accepted`.
        m_reader->disconnect(this);
        m_reader->stop();
        m_reader.reset();
    }
    m_armedCode.clear();
    m_rows.clear();
}

// Needs an open reader; both callers test for one. A failed read is only remembered, and the
// reader gets an empty list, so the user hears of it when a finger is laid down.
void FingerPrintCheck::arm()
{
    m_armedCode = compat::trim(m_codeBox->text());
    m_rows.clear();
    m_readFailed = false;
    if (!m_armedCode.isEmpty()) {
        try {
            m_rows = db::fingerPrints(session().connection(), m_armedCode);
        } catch (const db::DbError &) {
            m_readFailed = true;
        }
    }
    QList<QByteArray> templates;
    for (const db::FingerPrintRow &row : m_rows)
        templates << row.fingerprint;
    m_reader->verify(templates);
}

void FingerPrintCheck::sampleAcquired(const QImage &picture)
{
    if (!picture.isNull())
        m_picture->setPixmap(QPixmap::fromImage(picture).scaled(
            m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Kept for `verified`, which then stays silent so that the request for a code remains on the
    // status line.
    m_withoutCode = compat::trim(m_codeBox->text()).isEmpty();
    if (m_withoutCode)
        m_events->setText(
            QStringLiteral("Please input first the Doctor Code then scan fingerprint."));
}

void FingerPrintCheck::verified(const fingerprint::VerifyOutcome &outcome)
{
    if (m_withoutCode)
        return;
    if (m_readFailed) {
        m_events->setText(QStringLiteral("No registered fingerprint found"));
        return;
    }
    if (m_rows.empty()) {
        m_events->setText(QStringLiteral("No registered fingerprint found!"));
        return;
    }
    // The templates in the order read: each one passed over says so, a match ends the pass, and
    // one that does not read ends it without a word.
    for (int i = 0; i < int(m_rows.size()); ++i) {
        // Both numbers are indexes into `m_rows`. With three rows and `matched` 2, rows 0 and 1
        // set the refusal text and row 2 overwrites it with the acceptance; with `unreadable` 1,
        // the refusal from row 0 stays.
        if (i == outcome.unreadable)
            return;
        if (i == outcome.matched) {
            m_events->setText(QStringLiteral("Fingerprint Accepted."));
            // Passes on the code whose templates were compared, not a fresh reading of the box.
            emit accepted(m_armedCode);
            return;
        }
        m_events->setText(
            QStringLiteral("Cannot continue to process your request. FINGERPRINT NOT ACCEPTED."));
    }
}

} // namespace ris
