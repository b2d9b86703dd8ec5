/*
 * Reads the hospital's information row, and lists or changes the numbered program settings, over
 * the caller's connection. Nothing is kept in memory between calls, so a changed setting is seen
 * by the next risSettings call on that connection.
 */
#include "database/programsettings.h"

#include "database/connection.h"

namespace ris::db {

std::optional<HospitalInfo> hospitalInfo(Connection &c)
{
    // The ORDER BY keeps the pick the same from call to call if the table holds several rows.
    // IsAllowWalkInEntry has no COALESCE, so its NULL is not turned into '0'.
    const RecordSet rs = c.query(QStringLiteral(
        "SELECT ClientName, Company, Address1, IsAllowWalkInEntry, "
        "COALESCE(enableRISPrintCSlipCashOnRequest, '0') AS enableRISPrintCSlipCashOnRequest, "
        "COALESCE(RISIdleTimeLock, '0') AS RISIdleTimeLock, COALESCE(PDAF, '0') AS PDAF "
        "FROM patient_data.tbHospitalInfo ORDER BY HospitalInfoID LIMIT 1"));
    if (rs.eof())
        return std::nullopt;
    // Filled by position, and every member is a QString: reordering the struct would still compile
    // but mix up the values.
    return HospitalInfo{rs.text(QStringLiteral("ClientName")),
                        rs.text(QStringLiteral("Company")),
                        rs.text(QStringLiteral("Address1")),
                        rs.text(QStringLiteral("IsAllowWalkInEntry")),
                        rs.text(QStringLiteral("enableRISPrintCSlipCashOnRequest")),
                        rs.text(QStringLiteral("RISIdleTimeLock")),
                        rs.text(QStringLiteral("PDAF"))};
}

std::vector<RisSetting> risSettings(Connection &c)
{
    std::vector<RisSetting> settings;
    for (RecordSet rs = c.query(QStringLiteral(
             "SELECT SettingID, SettingName, SettingValue FROM radiology.tbRisSettings "
             "ORDER BY SettingID ASC"));
         !rs.eof(); rs.moveNext())
        settings.push_back({rs.field(QStringLiteral("SettingID")).toInt(),
                            rs.text(QStringLiteral("SettingName")),
                            rs.text(QStringLiteral("SettingValue"))});
    return settings;
}

void setRisSetting(Connection &c, int settingID, const QString &value)
{
    // Both values are bound, so quotes in the text need no escaping.
    c.execute(
        QStringLiteral("UPDATE radiology.tbRisSettings SET SettingValue = ? WHERE SettingID = ?"),
        {value, settingID});
}

} // namespace ris::db
