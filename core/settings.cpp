/*
 * Each read, save or delete opens the application's INI file anew, finds the stored spelling of
 * the section and key, and works on that entry. Names are percent-encoded before they are compared
 * or written, so lookups and stored entries share one form. The folder is worked out on every
 * call, so an override takes effect from the next one. Save and delete sync before they return.
 */
#include "core/settings.h"

#include "core/compat.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace ris {

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

// QSettings reads "/" and "\" in a key as group separators; percent-encoding them (and "%"
// itself, so that decoding is unambiguous) keeps a legacy name such as "Width/Height" whole.
QString escapeName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        // "Width/Height" is stored as "Width%2FHeight", while a name that already reads
        // "Width%2FHeight" becomes "Width%252FHeight", so the two never meet.
        if (c == QLatin1Char('%'))
            out += QStringLiteral("%25");
        else if (c == QLatin1Char('/'))
            out += QStringLiteral("%2F");
        else if (c == QLatin1Char('\\'))
            out += QStringLiteral("%5C");
        else
            out += c;
    }
    return out;
}

// The application name is escaped too, so one holding a slash still names a single file directly
// in the folder.
std::unique_ptr<QSettings> openApp(const QString &app)
{
    const QString folder = settingsFolder();
    QDir().mkpath(folder);
    return std::make_unique<QSettings>(
        folder + QLatin1Char('/') + escapeName(app) + QStringLiteral(".ini"), QSettings::IniFormat);
}

// The stored spelling of `escaped` among `names`, matched without case; `escaped` itself when
// there is none yet.
QString storedName(const QStringList &names, const QString &escaped)
{
    for (const QString &n : names)
        if (n.compare(escaped, Qt::CaseInsensitive) == 0)
            return n;
    return escaped;
}

QString storedGroup(QSettings &s, const QString &section)
{
    return storedName(s.childGroups(), escapeName(section));
}

} // namespace

QString settingsFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    const QString env = qEnvironmentVariable("RIS_SETTINGS_DIR");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ris");
}

void setSettingsFolder(const QString &folder)
{
    folderOverride() = folder;
}

QString GetSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    const auto s = openApp(app);
    // childGroups() and childKeys() list what lies under the current group, so the section is
    // looked up before beginGroup() and the key after it.
    s->beginGroup(storedGroup(*s, section));
    const QString stored = storedName(s->childKeys(), escapeName(key));
    const QVariant v = s->value(stored);
    // Only a missing entry gives the default; one saved as empty text comes back empty.
    return v.isValid() ? v.toString() : defaultValue;
}

void SaveSetting(const QString &app, const QString &section, const QString &key,
                 const QString &value)
{
    const auto s = openApp(app);
    s->beginGroup(storedGroup(*s, section));
    // Saving "width" where "Width" exists overwrites that entry instead of adding a second one.
    s->setValue(storedName(s->childKeys(), escapeName(key)), value);
    s->endGroup();
    s->sync();
}

void DeleteSetting(const QString &app, const QString &section, const QString &key)
{
    const auto s = openApp(app);
    const QString group = storedGroup(*s, section);
    if (key.isEmpty()) {
        s->remove(group);
    } else {
        s->beginGroup(group);
        s->remove(storedName(s->childKeys(), escapeName(key)));
        s->endGroup();
    }
    s->sync();
}

bool settingBool(const QString &value)
{
    return compat::cbool(value).value_or(false);
}

int settingInt(const QString &value)
{
    try {
        return compat::clng(value);
    } catch (const std::exception &) {
        return 0;
    }
}

} // namespace ris
