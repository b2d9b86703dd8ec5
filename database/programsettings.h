#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace ris::db {

class Connection;

// The hospital's one information row (patient_data.tbHospitalInfo), as text. The three switches
// read '0' when NULL.
struct HospitalInfo {
    QString ClientName;
    QString Company;
    QString Address1;
    QString IsAllowWalkInEntry;
    QString enableRISPrintCSlipCashOnRequest;
    QString RISIdleTimeLock;
    QString PDAF;
};

// The row with the lowest HospitalInfoID; nothing when the table is empty.
std::optional<HospitalInfo> hospitalInfo(Connection &c);

// One numbered program setting (radiology.tbRisSettings).
struct RisSetting {
    int SettingID = 0;
    QString SettingName;
    QString SettingValue;
};

// Every setting in ascending SettingID.
std::vector<RisSetting> risSettings(Connection &c);

// Stores `value` exactly as given (apostrophes and blanks kept) as the value of setting
// `settingID`; an unknown number changes nothing.
void setRisSetting(Connection &c, int settingID, const QString &value);

} // namespace ris::db
