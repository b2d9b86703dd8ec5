/*
 * Turns the text of a database address into connection settings and back, and works out which
 * address and lock time-out an installation uses. An address starting with "sqlite:" keeps the
 * rest as its folder; otherwise one regular expression splits a PostgreSQL address, whose parts
 * are then checked, decoded and stored, with the options going through a fixed list of names and
 * value patterns. Bad input throws DbError, so a caller gets complete settings or none. The
 * configured values come from the environment or RIS.ini and fall back to defaults. No state is
 * kept between calls.
 */
#include "database/connectionsettings.h"

#include "database/dberror.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

namespace ris::db {

namespace {

QString passwordRefused()
{
    return QStringLiteral("The database address must not hold a password; use PGPASSWORD or the "
                          "PostgreSQL password file.");
}

// The libpq options an address may carry, with the values each accepts. Anything else (the
// password, a second host or user, server settings through "options", a service file) is refused
// rather than passed on.
const QList<QPair<QString, QString>> &allowedOptions()
{
    static const QString number = QStringLiteral("\\d{1,6}");
    // Certificate paths and names have no space, quote, backslash, percent or equals sign here, so
    // a path with backslashes is refused.
    static const QString text = QStringLiteral("[A-Za-z0-9._/:@+,~-]{1,200}");
    static const QList<QPair<QString, QString>> options = {
        {QStringLiteral("sslmode"),
         QStringLiteral("disable|allow|prefer|require|verify-ca|verify-full")},
        {QStringLiteral("sslrootcert"), text},
        {QStringLiteral("sslcert"), text},
        {QStringLiteral("sslkey"), text},
        {QStringLiteral("sslcrl"), text},
        {QStringLiteral("sslcrldir"), text},
        {QStringLiteral("sslsni"), QStringLiteral("0|1")},
        {QStringLiteral("ssl_min_protocol_version"), QStringLiteral("TLSv1(\\.[0-3])?")},
        {QStringLiteral("ssl_max_protocol_version"), QStringLiteral("TLSv1(\\.[0-3])?")},
        {QStringLiteral("gssencmode"), QStringLiteral("disable|prefer|require")},
        {QStringLiteral("channel_binding"), QStringLiteral("disable|prefer|require")},
        {QStringLiteral("krbsrvname"), text},
        {QStringLiteral("connect_timeout"), number},
        {QStringLiteral("keepalives"), QStringLiteral("0|1")},
        {QStringLiteral("keepalives_idle"), number},
        {QStringLiteral("keepalives_interval"), number},
        {QStringLiteral("keepalives_count"), number},
        {QStringLiteral("tcp_user_timeout"), number},
        {QStringLiteral("target_session_attrs"),
         QStringLiteral("any|read-write|read-only|primary|standby|prefer-standby")},
        {QStringLiteral("application_name"), text},
    };
    return options;
}

// "k=v&k=v", percent-encoded. The values end up in libpq's connection string as they are, so
// each must match its pattern whole: no space, quote or separator can smuggle in another option.
QList<QPair<QString, QString>> parseOptions(const QString &query)
{
    QList<QPair<QString, QString>> out;
    if (query.isEmpty())
        return out;
    static const QRegularExpression word(QStringLiteral("^\\w{1,40}$"));
    for (const QString &part : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        // Without "=", eq is -1: left(-1) gives the whole part as the key, and the eq < 0 test
        // below refuses it. A lone "sslmode" therefore fails as a bad value, not as an unknown
        // option.
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QString key = QUrl::fromPercentEncoding(part.left(eq).toUtf8());
        // Comes before the list lookup so that a password gets the message naming PGPASSWORD
        // instead of the general one, and in any letter case. The lookup itself is case-sensitive:
        // "SSLMode" is refused.
        if (key.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0 ||
            key.compare(QLatin1String("sslpassword"), Qt::CaseInsensitive) == 0)
            throw DbError(passwordRefused());
        // An odd or overlong key appears as "?", so the message does not repeat arbitrary text
        // from the address.
        const QString shown = word.match(key).hasMatch() ? key : QStringLiteral("?");
        const auto allowed = std::find_if(allowedOptions().begin(), allowedOptions().end(),
                                          [&key](const auto &o) { return o.first == key; });
        if (allowed == allowedOptions().end())
            throw DbError(QStringLiteral("The database address holds the option \"%1\", which "
                                         "the client does not pass on to the server.")
                              .arg(shown));
        const QString value = QUrl::fromPercentEncoding(part.mid(eq + 1).toUtf8());
        // The group makes both anchors apply to every alternative. Without it,
        // "disable|allow|prefer" would accept a value that merely contains "allow".
        const QRegularExpression pattern(QStringLiteral("^(?:%1)$").arg(allowed->second));
        if (eq < 0 || !pattern.match(value).hasMatch())
            throw DbError(
                QStringLiteral("The database address gives the option \"%1\" a value it cannot "
                               "have.")
                    .arg(key));
        // Keys are compared after decoding, so a percent-encoded spelling of the same name also
        // counts as a repeat.
        if (std::any_of(out.begin(), out.end(), [&key](const auto &o) { return o.first == key; }))
            throw DbError(
                QStringLiteral("The database address gives the option \"%1\" twice.").arg(key));
        out.append({key, value});
    }
    return out;
}

// An IPv6 host goes in brackets, so its colons are not taken for the port's.
QString hostInAddress(const QString &host, bool encode)
{
    if (host.contains(QLatin1Char(':')))
        return QLatin1Char('[') + host + QLatin1Char(']');
    // A socket folder needs the encoding: a bare "/" would end the host when the address is parsed
    // again, whereas "/tmp" written as "%2Ftmp" stays whole.
    return encode ? QString::fromUtf8(QUrl::toPercentEncoding(host)) : host;
}

} // namespace

ConnectionSettings ConnectionSettings::parse(const QString &address)
{
    ConnectionSettings s;
    const QString a = address.trimmed();
    if (a.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
        s.engine = Engine::Sqlite;
        // The folder is taken as written, with no percent-decoding, and address() writes it back
        // the same way.
        s.folder = a.mid(7);
        if (s.folder.isEmpty())
            throw DbError(
                QStringLiteral("The database address \"%1\" names no data folder.").arg(a));
        return s;
    }
    static const QRegularExpression pg(
        QStringLiteral("^postgres(?:ql)?://(?:([^@/?]*)@)?(\\[[^\\]/?]*\\]|[^/:?\\[\\]]*)"
                       "(?::(\\d{1,5}))?(?:/([^?]*))?(?:\\?(.*))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pg.match(a);
    if (m.hasMatch()) {
        // Tested on the raw text: a literal colon separates a password, while "%3A" is part of the
        // user name.
        if (m.captured(1).contains(QLatin1Char(':')))
            throw DbError(passwordRefused());
        s.engine = Engine::Postgres;
        s.user = QUrl::fromPercentEncoding(m.captured(1).toUtf8());
        QString host = m.captured(2);
        if (host.startsWith(QLatin1Char('['))) {
            // Checks the shape only: hexadecimal digits, dots and at least one colon, so "[db1]"
            // is refused. The brackets are dropped from the stored host, and hostInAddress puts
            // them back.
            static const QRegularExpression ipv6(
                QStringLiteral("^\\[([0-9A-Fa-f:.]*:[0-9A-Fa-f:.]*)\\]$"));
            const QRegularExpressionMatch h = ipv6.match(host);
            if (!h.hasMatch())
                throw DbError(QStringLiteral("The database address holds \"%1\", which is not an "
                                             "IPv6 address in brackets.")
                                  .arg(host));
            s.host = h.captured(1);
        } else {
            s.host = QUrl::fromPercentEncoding(host.toUtf8());
        }
        s.port = m.captured(3).isEmpty() ? 5432 : m.captured(3).toInt();
        // Five digits always fit an int but can still exceed the range: 0 and 70000 are both
        // refused here.
        if (s.port < 1 || s.port > 65535)
            throw DbError(
                QStringLiteral("The database address names the port %1, which is not a port.")
                    .arg(m.captured(3)));
        s.database = QUrl::fromPercentEncoding(m.captured(4).toUtf8());
        // Covers both a missing path and a bare "/" after the host.
        if (s.database.isEmpty())
            s.database = QStringLiteral("ris");
        s.options = parseOptions(m.captured(5));
        return s;
    }
    throw DbError(QStringLiteral("The database address \"%1\" is neither sqlite:FOLDER nor "
                                 "postgresql://USER@HOST:PORT/DB.")
                      .arg(a));
}

QString ConnectionSettings::address() const
{
    if (engine == Engine::Sqlite)
        return QStringLiteral("sqlite:") + folder;
    QStringList query;
    for (const auto &[key, value] : options)
        query << key + QLatin1Char('=') + QString::fromUtf8(QUrl::toPercentEncoding(value));
    // The four-argument arg() fills all places in one pass. Chained calls would take the "%2" of
    // an encoded host such as "%2Ftmp" for a placeholder.
    return QStringLiteral("postgresql://%1@%2:%3/%4")
               .arg(user, hostInAddress(host, true), QString::number(port), database) +
           (query.isEmpty() ? QString() : QLatin1Char('?') + query.join(QLatin1Char('&')));
}

// Leaves out the user and the options, and shows the host decoded because the text is for reading,
// not for parsing.
QString ConnectionSettings::displayName() const
{
    if (engine == Engine::Sqlite)
        return QDir::toNativeSeparators(folder);
    return QStringLiteral("%1:%2/%3")
        .arg(host.isEmpty() ? QStringLiteral("localhost") : hostInAddress(host, false))
        .arg(port)
        .arg(database);
}

// Returns the text unchecked; errors in it surface only when parse() reads it. An empty variable
// or setting counts as not set.
QString ConnectionSettings::configuredAddress()
{
    const QString env = qEnvironmentVariable("RIS_DATABASE");
    if (!env.isEmpty())
        return env;
    QSettings settings(settingsFile(), QSettings::IniFormat);
    const QString stored = settings.value(QStringLiteral("Database/Address")).toString();
    if (!stored.isEmpty())
        return stored;
    return QStringLiteral("sqlite:") + defaultDataFolder();
}

int ConnectionSettings::configuredLockTimeout()
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    bool ok = false;
    const int seconds = settings.value(QStringLiteral("Database/LockTimeout")).toInt(&ok);
    // A value out of range gives the default rather than the nearest limit: 90 yields 5, not 60. A
    // missing or non-numeric entry leaves ok false and ends the same way.
    return ok && seconds >= 1 && seconds <= 60 ? seconds : kDefaultLockTimeout;
}

// Both configured values are read through this path, so they come from the same file. The file
// need not exist: QSettings then returns empty values and the defaults apply.
QString ConnectionSettings::settingsFile()
{
    const QString configFolder = qEnvironmentVariable(
        "RIS_SETTINGS_DIR",
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/ris"));
    return configFolder + QStringLiteral("/RIS.ini");
}

// Only builds the path; the folder is not created or checked here.
QString ConnectionSettings::defaultDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/ris/data");
}

} // namespace ris::db
