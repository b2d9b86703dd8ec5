#pragma once

// The hospital's mail component: one mail with attachments, sent over SMTP (libcurl) through
// the installation's mail server, and the result release that follows a mail the server took.

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace ris {
class UserComponent;
}

namespace ris::mail {

// A mail the component could not make or send; the text never holds the password.
class MailError : public std::runtime_error {
public:
    explicit MailError(const QString &what) : std::runtime_error(what.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The installation's mail server, RIS.ini [Mail]: Server, Port, Security ("starttls", the
// default; "tls" for a server that speaks TLS from the first byte; "none" only for a server on
// this machine), User, PasswordFile (a file only its owner may read, holding the password on its
// first line), CAFile (the hospital's own certificate authority, when it has one), Timeout
// (seconds, default 60), Sender (the hospital's own sending address, which the settings window
// offers as the sender of mailed results).
struct MailSettings {
    enum class Security { StartTls, Tls, None };
    QString server;
    int port = 0; // 0: 587 with STARTTLS, 465 with TLS, 25 without
    Security security = Security::StartTls;
    QString user;
    QString passwordFile;
    QString caFile;
    int timeoutSeconds = 60;
    QString sender;

    static MailSettings fromInstallation();
    int effectivePort() const;
};

// Reads the password file's first line. Refused (MailError) when the file is missing, not owned
// by this user, or open to its group or to others.
QString readPasswordFile(const QString &path);

// What becomes of the mailed result once the server accepted the mail: its isReleased mark
// ("1" with the e-mail charge, "2" without) on the request's own section.
struct ReleaseAfterSend {
    QString revenueId;
    QString requestNum;
    QString hospNum;
    QString mark;
    bool isSet() const { return !requestNum.isEmpty(); }
};

// "a@x;b@y;" as the addresses it lists: parted by ";" or ",", blanks and empty pieces dropped.
QStringList splitAddresses(const QString &text);

// The whole message as it goes on the wire (CR LF line ends): headers, the body as UTF-8 text
// and each attachment in base64. An address that cannot stand in a header is refused.
QByteArray composeMessage(const QString &sender, const QStringList &recipients,
                          const QString &subject, const QString &body,
                          const QStringList &attachments, const QString &reference);

class MailComponent {
public:
    // The installation's server; MailError when none is set.
    MailComponent();
    explicit MailComponent(MailSettings settings);

    // The user whose connection the release after sending runs on.
    UserComponent *TALVEXUser = nullptr;
    // The client's reference of the mail ("|REQ,ID,HN,DE,UID|..."), sent as a header.
    QString Remarks;
    ReleaseAfterSend QueryAfterEmailSent;

    // The file goes with the mail; MailError when it cannot be read.
    void AddAttachement(const QString &path);
    // Sends the mail to every address of `recipients`, then runs the release. Nothing is sent
    // without a sender or a recipient; nothing is marked unless the server accepted the mail.
    // Every failure throws MailError.
    void EMAIL(const QString &sender, const QString &recipients, const QString &subject,
               const QString &body);

    const MailSettings &settings() const { return m_settings; }

private:
    void send(const QString &sender, const QStringList &to, const QByteArray &message);
    void release();

    MailSettings m_settings;
    QStringList m_attachments;
};

} // namespace ris::mail
