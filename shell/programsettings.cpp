/*
 * Brings the hospital record and the numbered program settings from the database into the session.
 * LoadHospitalInfo() copies one record over preset defaults. The settings take two steps:
 * ReadRisSettings() fetches them as parallel lists, and MapRisSettings() looks each ID up through
 * GetRisSetting(), converts it and writes the session flag, returning the menu switches
 * separately.
 */
#include "shell/programsettings.h"

#include "core/compat.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "database/dberror.h"
#include "database/programsettings.h"

#include <map>

namespace ris {

namespace {

// The setting's truth value, or the "Type mismatch" a conversion of other text gives.
bool requireBool(const QString &value)
{
    const auto b = RisSettingBool(value);
    if (!b)
        throw compat::TypeMismatch();
    return *b;
}

} // namespace

std::optional<bool> RisSettingBool(const QString &value)
{
    return compat::cbool(value);
}

void LoadHospitalInfo()
{
    Session &s = session();
    // These three get defaults before the read, so they hold usable values when the record is
    // missing or the read fails.
    s.PrintCashSlipOnRequest = false;
    s.IdleLockMinutes = QStringLiteral("0");
    s.PdafEnabled = QStringLiteral("False");
    try {
        const std::optional<db::HospitalInfo> info = db::hospitalInfo(s.connection());
        if (!info)
            return;
        s.SiteCode = info->ClientName;
        s.InstitutionName = info->Company;
        s.InstitutionAddress = info->Address1;
        s.AllowWalkInEntry = info->IsAllowWalkInEntry;
        // Text that is no truth value throws here and skips the rest: the site and institution
        // fields above are already set, while the idle lock stays "0" and PDAF stays "False".
        s.PrintCashSlipOnRequest = requireBool(info->enableRISPrintCSlipCashOnRequest);
        s.IdleLockMinutes = info->RISIdleTimeLock;
        s.PdafEnabled = info->PDAF;
        s.InstitutionInfoLine.clear();
        s.MtsServer.clear();
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("Institution Information not set. (@hosp.info)"));
    }
}

RisSettingsLists ReadRisSettings()
{
    RisSettingsLists lists;
    for (const db::RisSetting &setting : db::risSettings(session().connection())) {
        lists.SettingIDs << setting.SettingID;
        lists.SettingNames << setting.SettingName;
        lists.SettingValues << setting.SettingValue;
    }
    return lists;
}

// The lists are parallel, so the index found among the IDs also picks the value. A missing setting
// 40 gives "0" and reads as off; a missing setting 12 gives empty text, which is no truth value
// and leaves its flag alone.
QString GetRisSetting(const RisSettingsLists &settings, int settingID)
{
    const qsizetype i = settings.SettingIDs.indexOf(settingID);
    const QString value = i < 0 ? QString() : settings.SettingValues.value(i);
    if (value.isEmpty())
        return settingID >= 39 ? QStringLiteral("0") : QString();
    return value;
}

RisSettingMenus MapRisSettings(const RisSettingsLists &settings)
{
    Session &s = session();
    // Writes only when the value converts: "0" sets the flag to false, "abc" leaves it as it was.
    auto setBool = [&settings](int id, bool &target) {
        if (const auto b = RisSettingBool(GetRisSetting(settings, id)))
            target = *b;
    };
    // Settings up to 38, in ascending order; each one that cannot be read keeps its value.
    const std::map<int, bool *> flags = {
        {2, &s.RisPatientEmail},
        {3, &s.RisFileNumber},
        {4, &s.RisInPatientEmail},
        {6, &s.RisManualPosting},
        {7, &s.RisPemeFilter},
        {9, &s.RisDraftHistory},
        {10, &s.RisQueueNumber},
        {11, &s.RisExamRevenueCheck},
        {12, &s.RisRequireNurseReason},
        {13, &s.RisConsultationCharged},
        {14, &s.RisChargeSlipCounter},
        {20, &s.RisRequireExamDate},
        {21, &s.RisESend},
        {22, &s.RisResultOngoing},
        {23, &s.RisPatientPhoto},
        {24, &s.RisIcuRoomClass},
        {25, &s.RisPacsExamList},
        {26, &s.RisFilmFunctions},
        {27, &s.RisNoPersonalAccount},
        {28, &s.RisSellingPriceIn},
        {29, &s.RisRadiologistSignature},
        {30, &s.RisTechSignature},
        {31, &s.RisNurseRequestAllCodes},
        {32, &s.RisPackageRequests},
        {34, &s.RisCurrentRegistration},
        {35, &s.RisSendForPayment},
        {37, &s.RisVerifyRights},
    };
    // The two text settings (17, 18) cannot fail to convert, so their place in the order is moot.
    s.RisEmailFooter = GetRisSetting(settings, 17);
    s.RisEmailSender = GetRisSetting(settings, 18);
    // std::map iterates in ascending key order, which gives the order of the settings.
    for (const auto &[id, target] : flags) {
        setBool(id, *target);
        // The queue number restarts at "0" whatever setting 14 holds, even when its value cannot
        // be read.
        if (id == 14)
            s.QueueNumber = QStringLiteral("0");
    }
    try {
        s.RisResultPrintMode = compat::cint(GetRisSetting(settings, 38));
    } catch (const std::exception &) {
        // Not a whole number: the print mode stays as it was.
    }

    RisSettingMenus menus;
    // Unlike setBool, an unreadable value counts as off here, because a menu switch has no earlier
    // value to keep.
    auto isOn = [&settings](int id) {
        return RisSettingBool(GetRisSetting(settings, id)).value_or(false);
    };
    menus.ProfessionalFee = isOn(39);
    menus.EditRefferingPhysician = isOn(40);
    menus.AddConsignment = isOn(41);
    menus.Inventory = isOn(42);
    menus.Tools = menus.EditRefferingPhysician || menus.AddConsignment || menus.Inventory;
    // Setting 42 feeds both the Inventory menu and a session flag. With unreadable text the menu
    // is off while the flag keeps its value. From here on a missing row switches its flag off,
    // since the lookup gives "0".
    setBool(42, s.RisInventory);
    setBool(43, s.RisSpellCheck);
    setBool(44, s.RisInsertTable);
    setBool(45, s.RisInsertImage);
    setBool(46, s.RisProcedureDateTime);
    setBool(47, s.RisMssClassification);
    return menus;
}

} // namespace ris
