#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ris {

// The hospital record and the numbered program settings, read once at start.

// Fills the hospital values of the session from patient_data.tbHospitalInfo. A failure shows
// "Institution Information not set. (...)" and leaves what was filled before it.
void LoadHospitalInfo();

// radiology.tbRisSettings in ascending SettingID, as three parallel lists.
struct RisSettingsLists {
    QList<int> SettingIDs;
    QStringList SettingNames;
    QStringList SettingValues;
};
RisSettingsLists ReadRisSettings();

// Value of the first entry with that ID; when there is none or it is empty, "0" for IDs 39 and
// above and the empty text below.
QString GetRisSetting(const RisSettingsLists &settings, int settingID);

// Menus of the main window that the settings show or hide.
struct RisSettingMenus {
    bool ProfessionalFee = false; // setting 39: "Professional Fee", "Doctor PF", "Doctor PF Report"
    bool Tools = false;           // any of 40, 41, 42
    bool EditRefferingPhysician = false; // 40
    bool AddConsignment = false;         // 41
    bool Inventory = false;              // 42
};

// Maps the settings into the session's program settings (a value that cannot be read as its
// kind leaves that one setting as it was) and says which menus to show.
RisSettingMenus MapRisSettings(const RisSettingsLists &settings);

// A setting as a truth value: a number (non-zero is on) or the word True or False; anything else
// is no truth value.
std::optional<bool> RisSettingBool(const QString &value);

} // namespace ris
