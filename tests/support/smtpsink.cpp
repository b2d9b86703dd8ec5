/*
 * The mail server runs as a child process that shares a temporary folder with the test. It
 * announces its port on standard output, and mails() reads the folder afresh at each call, so a
 * mail shows up once its record is written.
 */
#include "tests/support/smtpsink.h"
#include "tests/support/sourcedir.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

namespace ris::test {

bool SmtpSink::start(const QStringList &options)
{
    m_process.setProgram(QStringLiteral("/usr/bin/python3"));
    m_process.setArguments(
        QStringList{ris::test::sourcePath("/tests/support/smtpsink.py"), m_dir.path()} +
        options);
    m_process.start();
    if (!m_process.waitForStarted(10000))
        return false;
    // Up to 100 waits of 200 ms, so about 20 seconds at most for the port to be announced.
    for (int i = 0; i < 100 && port == 0; ++i) {
        m_process.waitForReadyRead(200);
        const QString out = QString::fromUtf8(m_process.readAllStandardOutput());
        const auto m = QRegularExpression(QStringLiteral("ready (\\d+)")).match(out);
        if (m.hasMatch())
            port = m.captured(1).toInt();
    }
    return port > 0;
}

SmtpSink::~SmtpSink()
{
    // Its input is closed first, and it has five seconds to end by itself before it is killed.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(2000);
}

QList<QJsonObject> SmtpSink::mails() const
{
    QList<QJsonObject> list;
    for (const QString &f :
         QDir(m_dir.path()).entryList({QStringLiteral("mail-*.json")}, QDir::Files, QDir::Name)) {
        QFile file(m_dir.filePath(f));
        if (file.open(QIODevice::ReadOnly))
            list << QJsonDocument::fromJson(file.readAll()).object();
    }
    return list;
}

} // namespace ris::test
