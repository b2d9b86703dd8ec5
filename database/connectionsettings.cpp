#include "database/connectionsettings.h"

#include "database/dberror.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace ris::db {

ConnectionSettings ConnectionSettings::parse(const QString &address)
{
    ConnectionSettings s;
    const QString a = address.trimmed();
    if (a.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
        s.engine = Engine::Sqlite;
        s.folder = a.mid(7);
        if (s.folder.isEmpty())
            throw DbError(
                QStringLiteral("The database address \"%1\" names no data folder.").arg(a));
        return s;
    }
    static const QRegularExpression pg(
        QStringLiteral("^postgres(?:ql)?://(?:([^@/]*)@)?([^/:]*)(?::(\\d+))?(?:/([^?]*))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pg.match(a);
    if (m.hasMatch()) {
        if (m.captured(1).contains(QLatin1Char(':')))
            throw DbError(QStringLiteral("The database address must not hold a password; use "
                                         "PGPASSWORD or the PostgreSQL password file."));
        s.engine = Engine::Postgres;
        s.user = QUrl::fromPercentEncoding(m.captured(1).toUtf8());
        s.host = QUrl::fromPercentEncoding(m.captured(2).toUtf8());
        s.port = m.captured(3).isEmpty() ? 5432 : m.captured(3).toInt();
        s.database = QUrl::fromPercentEncoding(m.captured(4).toUtf8());
        if (s.database.isEmpty())
            s.database = QStringLiteral("ris");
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
    return QStringLiteral("postgresql://%1@%2:%3/%4")
        .arg(user, QString::fromUtf8(QUrl::toPercentEncoding(host)), QString::number(port),
             database);
}

QString ConnectionSettings::displayName() const
{
    if (engine == Engine::Sqlite)
        return QDir::toNativeSeparators(folder);
    return QStringLiteral("%1:%2/%3")
        .arg(host.isEmpty() ? QStringLiteral("localhost") : host)
        .arg(port)
        .arg(database);
}

QString ConnectionSettings::configuredAddress()
{
    const QString env = qEnvironmentVariable("RIS_DATABASE");
    if (!env.isEmpty())
        return env;
    const QString configFolder = qEnvironmentVariable(
        "RIS_SETTINGS_DIR",
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/ris"));
    QSettings settings(configFolder + QStringLiteral("/RIS.ini"), QSettings::IniFormat);
    const QString stored = settings.value(QStringLiteral("Database/Address")).toString();
    if (!stored.isEmpty())
        return stored;
    return QStringLiteral("sqlite:") + defaultDataFolder();
}

QString ConnectionSettings::defaultDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/ris/data");
}

} // namespace ris::db
