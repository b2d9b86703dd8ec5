#pragma once

#include "database/recordset.h"

#include <QString>
#include <functional>

namespace ris {

// The section setup: one row per section, read through Radiology..Sp_RadioSetup mode '1' into
// the session's Setup values.

// Loads the setup of a section (normally the one SetCurrentRevenue just made current). Without
// exactly one row only SetupCompany and SetupCompanyMarkUp change, to "3" and "0". Either way the
// appointment poll is switched on again.
void LoadRadioSetup(const QString &revenueID);

// The one section switch of the windows' section buttons: the section of `revenueID` becomes
// current and its setup is loaded, so the flags the window reads next are that section's.
void SwitchSection(const QString &revenueID);

// Cash basis of a section for pricing, into SetupCashBasis ("2" when the section has no row).
// The result is always the empty text.
QString LoadMarkupSetup(const QString &revenueID);

// What the start-time load found for the current section.
enum class SetupRow { Loaded, Missing, Several };
// The reading half of the main window's LoadSectionSetup: copies the current section's row
// (everything but company) and says whether there was exactly one.
SetupRow LoadCurrentSectionSetup();

// A flag column: a non-zero number or "True" is on; 0, "False", NULL and anything unreadable are
// off, so one bad column never stops a section from loading.
bool SetupFlag(const db::Field &field);

// The main window's appointment timer, which every setup load switches on. Set by the main
// window; empty in tests that have none.
void SetAppointmentTimerStarter(std::function<void()> start);

} // namespace ris
