/*
 * Builds a MIME mail with attachments and hands it to an SMTP server through libcurl, then marks
 * the examination result behind it as released. EMAIL() runs the steps in a fixed order: check
 * sender and recipients, compose the whole message in memory, send it, and call release() only
 * when the server took it. Failures surface as MailError; those raised after sending say that the
 * mail has gone, so the caller can tell them from a mail that was not sent.
 */
#include "platform/mail/mailcomponent.h"

#include "database/connection.h"
#include "database/connectionsettings.h"
#include "database/dberror.h"
#include "database/resultmarks.h"
#include "database/sections.h"
#include "platform/usercomponent/usercomponent.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QUuid>

#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <mutex>

namespace ris::mail {

namespace {

// Accepts one @ with text on both sides and no blanks, brackets, quotes or separators: a@b passes,
// "a@b,c@d" does not. Callers trim first, as $ would also match before a final line break.
const QRegularExpression &addressPattern()
{
    static const QRegularExpression re(
        QStringLiteral("^[^\\s<>@,;:\"()\\[\\]\\\\]+@[^\\s<>@,;:\"()\\[\\]\\\\]+$"));
    return re;
}

// "Name <a@b>" or "a@b" as the bare address; refused when it could break out of its header.
QString bareAddress(const QString &text, const char *what)
{
    QString a = text.trimmed();
    const qsizetype open = a.lastIndexOf(QLatin1Char('<'));
    // For "Ann <a@b>" open is 4 and the size 9, so three characters from position 5 remain: a@b.
    if (open >= 0 && a.endsWith(QLatin1Char('>')))
        a = a.mid(open + 1, a.size() - open - 2).trimmed();
    if (!addressPattern().match(a).hasMatch())
        throw MailError(QStringLiteral("The %1 address \"%2\" is not an e-mail address")
                            .arg(QLatin1String(what), a.left(80)));
    return a;
}

// Short printable ASCII goes out as it is; other text becomes a base64 encoded word, as mail
// headers carry ASCII. "é" gives =?UTF-8?B?w6k=?=.
QByteArray encodedWord(const QString &text)
{
    bool plain = true;
    for (const QChar ch : text)
        plain = plain && ch.unicode() >= 0x20 && ch.unicode() < 0x7f;
    if (plain && text.size() < 900)
        return text.toLatin1();
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QByteArray wrapped(const QByteArray &base64)
{
    QByteArray out;
    // Room for the text and its line ends: 200 characters make lines of 76, 76 and 48, and 200 + 4
    // + 2 is the exact 206 bytes.
    out.reserve(base64.size() + base64.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < base64.size(); i += 76)
        out += base64.mid(i, 76) + "\r\n";
    return out;
}

// A header value with no line break in it.
QString oneLine(const QString &text)
{
    QString t = text;
    // A line break in a subject or file name would otherwise begin a new header line; a run of
    // them becomes one blank.
    t.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
    return t;
}

void initCurl()
{
    static std::once_flag once;
    // The global set-up must run once before other libcurl use, even when several threads send.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Upload {
    // A reference, not a copy: the message must outlive the transfer.
    const QByteArray &data;
    qsizetype at = 0;
};

// libcurl calls this until it returns 0. With room for 16384 bytes, a message of 40000 goes out as
// 16384, 16384 and 7232.
size_t readMessage(char *buffer, size_t size, size_t count, void *user)
{
    auto *u = static_cast<Upload *>(user);
    const qsizetype room = qsizetype(size * count);
    const qsizetype n = std::min(room, u->data.size() - u->at);
    if (n <= 0)
        return 0;
    std::memcpy(buffer, u->data.constData() + u->at, size_t(n));
    u->at += n;
    return size_t(n);
}

// Overwrites a secret before its memory goes back.
void wipe(QByteArray &secret)
{
    // Writes through a volatile pointer are kept, where plain ones could be dropped because the
    // memory is not read again.
    volatile char *p = secret.data();
    for (qsizetype i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}

} // namespace

// Reads the Mail group of the installation's settings file. Missing texts become empty, and a
// Security word not handled below leaves the default of MailSettings.
MailSettings MailSettings::fromInstallation()
{
    QSettings ini(db::ConnectionSettings::settingsFile(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Mail"));
    MailSettings s;
    s.server = ini.value(QStringLiteral("Server")).toString().trimmed();
    s.port = ini.value(QStringLiteral("Port"), 0).toInt();
    const QString security = ini.value(QStringLiteral("Security")).toString().trimmed().toLower();
    if (security == QLatin1String("tls") || security == QLatin1String("ssl"))
        s.security = Security::Tls;
    else if (security == QLatin1String("none"))
        s.security = Security::None;
    s.user = ini.value(QStringLiteral("User")).toString().trimmed();
    s.passwordFile = ini.value(QStringLiteral("PasswordFile")).toString().trimmed();
    s.caFile = ini.value(QStringLiteral("CAFile")).toString().trimmed();
    // At least 5 seconds, also for text that is not a number, which toInt() turns into 0.
    s.timeoutSeconds = std::max(5, ini.value(QStringLiteral("Timeout"), 60).toInt());
    s.sender = ini.value(QStringLiteral("Sender")).toString().trimmed();
    return s;
}

int MailSettings::effectivePort() const
{
    // Zero or less means no port was set, and the usual one for the security is taken: 465 for TLS
    // from the start, 25 for plain SMTP, 587 for submission.
    if (port > 0)
        return port;
    switch (security) {
    case Security::Tls:
        return 465;
    case Security::None:
        return 25;
    default:
        return 587;
    }
}

QString readPasswordFile(const QString &path)
{
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (path.isEmpty() || ::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        throw MailError(QStringLiteral("The mail password file %1 cannot be read").arg(path));
    // No permission bit for group or others may be set: 0640 leaves 040 and is refused, 0600
    // leaves 0 and passes.
    if (st.st_uid != ::geteuid() || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw MailError(QStringLiteral("The mail password file %1 must belong to this user and "
                                       "be readable by its owner only (chmod 600)")
                            .arg(path));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw MailError(QStringLiteral("The mail password file %1 cannot be read").arg(path));
    QByteArray line = f.readLine(4096);
    // Only line ends are cut; blanks stay, since they may belong to the password.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    const QString password = QString::fromUtf8(line);
    wipe(line);
    return password;
}

QStringList splitAddresses(const QString &text)
{
    QStringList out;
    // Semicolons and commas both separate, and empty pieces are skipped: "a@b; c@d," gives two
    // addresses.
    for (const QString &piece : text.split(QRegularExpression(QStringLiteral("[;,]")))) {
        const QString a = piece.trimmed();
        if (!a.isEmpty())
            out << a;
    }
    return out;
}

QByteArray composeMessage(const QString &sender, const QStringList &recipients,
                          const QString &subject, const QString &body,
                          const QStringList &attachments, const QString &reference)
{
    // The addresses are checked before anything is built, so a bad one throws before an attachment
    // is read.
    const QString from = bareAddress(sender, "sender");
    QStringList to;
    for (const QString &r : recipients)
        to << bareAddress(r, "recipient");
    // The random part makes the boundary unique, and its underscores do not occur in base64, so no
    // encoded part can contain it.
    const QByteArray boundary =
        "=_ris_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1() + "_=";
    // The pattern allows one @ only, so this is all that follows it.
    const QString domain = from.section(QLatin1Char('@'), 1);
    QByteArray m;
    m += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "From: <" + from.toUtf8() + ">\r\n";
    m += "To: ";
    // Further recipients go on lines of their own; the blank in front marks such a line as a
    // continuation of the To header.
    for (qsizetype i = 0; i < to.size(); ++i)
        m += (i ? ",\r\n <" : "<") + to.at(i).toUtf8() + ">";
    m += "\r\n";
    m += "Subject: " + encodedWord(oneLine(subject)) + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
         domain.toUtf8() + ">\r\n";
    if (!reference.isEmpty())
        m += "X-RIS-Reference: " + encodedWord(oneLine(reference)) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    // The empty line at the end closes the mail's headers; the parts follow.
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    m += "--" + boundary + "\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    // Base64 keeps the text's UTF-8 and its long lines intact whatever the servers on the way
    // accept.
    m += wrapped(body.toUtf8().toBase64());
    for (const QString &path : attachments) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw MailError(QStringLiteral("The attachment %1 cannot be read").arg(path));
        const QByteArray name = encodedWord(oneLine(QFileInfo(path).fileName()));
        const bool pdf = path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
        m += "--" + boundary + "\r\n";
        m += "Content-Type: " + QByteArray(pdf ? "application/pdf" : "application/octet-stream") +
             "; name=\"" + name + "\"\r\n";
        m += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n";
        m += "Content-Transfer-Encoding: base64\r\n\r\n";
        // The file is held in memory whole, raw and encoded, on top of the message.
        m += wrapped(f.readAll().toBase64());
    }
    // The two extra dashes mark the end of the last part.
    m += "--" + boundary + "--\r\n";
    return m;
}

MailComponent::MailComponent() : MailComponent(MailSettings::fromInstallation()) {}

MailComponent::MailComponent(MailSettings settings) : m_settings(std::move(settings))
{
    // Refuses a missing server at construction, before a caller adds attachments.
    if (m_settings.server.isEmpty())
        throw MailError(QStringLiteral("No mail server is set for this installation ([Mail] "
                                       "Server in RIS.ini)"));
}

void MailComponent::AddAttachement(const QString &path)
{
    // Tells the caller early; composeMessage() opens the file again at sending and throws if it
    // has gone by then. EMAIL() leaves the list as it is, so a second mail from this component
    // carries the same files.
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        throw MailError(QStringLiteral("The attachment %1 cannot be read").arg(path));
    m_attachments << path;
}

void MailComponent::EMAIL(const QString &sender, const QString &recipients, const QString &subject,
                          const QString &body)
{
    if (sender.trimmed().isEmpty())
        throw MailError(QStringLiteral("The mail has no sender"));
    const QStringList to = splitAddresses(recipients);
    if (to.isEmpty())
        throw MailError(QStringLiteral("The mail has no recipient"));
    // Composed in full before the server is contacted, so an unreadable attachment or bad address
    // sends nothing.
    const QByteArray message = composeMessage(sender, to, subject, body, m_attachments, Remarks);
    send(bareAddress(sender, "sender"), to, message);
    release();
}

void MailComponent::send(const QString &sender, const QStringList &to, const QByteArray &message)
{
    initCurl();
    CURL *curl = curl_easy_init();
    if (!curl)
        throw MailError(QStringLiteral("The mail library could not start"));
    const bool tls = m_settings.security == MailSettings::Security::Tls;
    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(tls ? QStringLiteral("smtps") : QStringLiteral("smtp"))
                               .arg(m_settings.server.contains(QLatin1Char(':'))
                                        ? QLatin1Char('[') + m_settings.server + QLatin1Char(']')
                                        : m_settings.server)
                               .arg(m_settings.effectivePort())
                               .toUtf8();
    const QByteArray from = "<" + sender.toUtf8() + ">";
    curl_slist *rcpt = nullptr;
    for (const QString &r : to)
        rcpt =
            curl_slist_append(rcpt, ("<" + bareAddress(r, "recipient").toUtf8() + ">").constData());
    QByteArray user = m_settings.user.toUtf8();
    QByteArray password;
    if (!m_settings.user.isEmpty())
        password = readPasswordFile(m_settings.passwordFile).toUtf8();
    const QByteArray ca = QFile::encodeName(m_settings.caFile);
    // Filled by libcurl during the transfer and empty to begin with, so an empty text later means
    // it gave no detail.
    char error[CURL_ERROR_SIZE] = {};
    Upload upload{message};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    // Limits the whole transfer, connecting included, so a setting below 15 ends a slow connection
    // first.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(m_settings.timeoutSeconds));
    // With CURLUSESSL_ALL the transfer fails when the server offers no encryption, instead of
    // going on in plain text; smtps is encrypted from the start.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     m_settings.security == MailSettings::Security::None ? long(CURLUSESSL_NONE)
                                                                         : long(CURLUSESSL_ALL));
    if (!ca.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    // libcurl does not copy this list, so it is freed after the transfer.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // The option takes a curl_off_t, and a variadic call does not convert the argument by itself.
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    const CURLcode rc = curl_easy_perform(curl);
    long reply = 0;
    // Must come before the cleanup, which destroys the handle that holds the reply.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    // Ahead of the error check, so the password is overwritten after a failed transfer too.
    wipe(password);
    if (rc != CURLE_OK) {
        QString why = QString::fromUtf8(error).trimmed();
        if (why.isEmpty())
            why = QString::fromUtf8(curl_easy_strerror(rc));
        // A reply of 0 means no response code was received, which selects the second text.
        throw MailError(
            reply ? QStringLiteral("The mail server refused the mail (%1 %2)").arg(reply).arg(why)
                  : QStringLiteral("The mail server %1 could not be reached (%2)")
                        .arg(m_settings.server, why));
    }
}

// Runs after a successful send. Without a result set in QueryAfterEmailSent there is nothing to
// mark, and the mail stands alone.
void MailComponent::release()
{
    const ReleaseAfterSend &r = QueryAfterEmailSent;
    if (!r.isSet())
        return;
    db::Connection *c = TALVEXUser ? TALVEXUser->Connection() : nullptr;
    if (!c)
        throw MailError(QStringLiteral("The mail was sent; the result could not be marked "
                                       "released without a connection"));
    try {
        // The request's own section, whichever section is current on this workstation.
        const QString revenueId =
            db::resultSection(*c, r.requestNum, r.hospNum).value_or(r.revenueId);
        const std::optional<db::SectionRow> section = db::sectionRow(*c, revenueId);
        if (!section)
            throw MailError(QStringLiteral("The mail was sent; the section %1 of its result is "
                                           "not known")
                                .arg(revenueId));
        // The section's row names the table to update; a count of 0 means that no result was
        // marked, which is reported, not passed over.
        if (db::setReleased(*c, section->ResultTableName, r.requestNum, r.hospNum,
                            TALVEXUser->employeecode(), r.mark) == 0)
            throw MailError(QStringLiteral("The mail was sent; request %1 has no result to mark "
                                           "released")
                                .arg(r.requestNum));
    } catch (const db::DbError &e) {
        throw MailError(QStringLiteral("The mail was sent; the result could not be marked "
                                       "released: ") +
                        e.message());
    }
}

} // namespace ris::mail
