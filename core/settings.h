#pragma once

// Per-user registry values (GetSetting / SaveSetting), addressed by application, section and
// key with the names the legacy program used. One INI file per application name in
// settingsFolder(). Section and key names are matched without regard to case, as registry
// names are; a name holding "/" or "\" stays one name.

#include <QString>

namespace ris {

// $RIS_SETTINGS_DIR when set, else <generic config folder>/ris; setSettingsFolder() overrides
// both, and an empty folder goes back to them.
QString settingsFolder();
void setSettingsFolder(const QString &folder);

QString GetSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue = QString());
void SaveSetting(const QString &app, const QString &section, const QString &key,
                 const QString &value);
// Without a key the whole section goes.
void DeleteSetting(const QString &app, const QString &section, const QString &key = QString());

// "1", "-1", "True" (any case) and every other non-zero number read as true; "0", "False",
// "" and other text as false.
bool settingBool(const QString &value);
// The number rounded half to even; text that is not a number, or does not fit, reads as 0.
int settingInt(const QString &value);

} // namespace ris
