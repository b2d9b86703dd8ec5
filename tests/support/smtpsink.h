#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace ris::test {

// The local SMTP server of the system's python3 and aiosmtpd (tests/support/smtpsink.py), on a
// free port; each mail it accepts is kept as a JSON record with its attachments beside it.
class SmtpSink {
public:
    SmtpSink() = default;
    SmtpSink(const SmtpSink &) = delete;
    SmtpSink &operator=(const SmtpSink &) = delete;
    ~SmtpSink();
    // Starts the server; false when it did not say it was ready.
    bool start(const QStringList &options = {});
    // The mails received so far, oldest first: from, to, subject, body, attachments.
    QList<QJsonObject> mails() const;
    int port = 0;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};

} // namespace ris::test
