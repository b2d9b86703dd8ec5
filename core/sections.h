#pragma once

#include "core/controls.h"

#include <QString>

namespace ris {

// The user's sections (the eight section lists of the session, positions 1 to 20) and the
// current section that every window reads.

// Refills the section lists with the sections of the logged-in user's department. A user whose
// department has none gets the first section row as the one entry, named
// "... - [Default Department]". Reports nothing: a query that cannot run leaves the lists empty.
void LoadRevenueSections(bool activeOnly);

// Reloads the user's active sections and shows one of `buttons` per section, 1 to `count`:
// caption and tag the RevenueID, tool tip the section's name. Returns how many are shown; the
// others are left as they were.
int ShowSectionButtons(ControlArray<OptionButton> &buttons, int count);

// Makes the section of a radiology or billing revenue code current for the whole program. The
// look-up is by group type: the last listed section of that type wins, the first listed section
// stands in when none has it. The section setup is left alone (callers follow with
// LoadRadioSetup).
void SetCurrentRevenue(const QString &revenueID);

// Position of the last of the user's sections whose group type is groupType; 1 when none.
int FindSectionIndex(const QString &groupType, bool activeOnly);

// Group type of a radiology revenue code, 0 when no row has it.
int GetRevenuetype(const QString &revenueID, bool activeOnly);
// Group type of the section that owns a billing revenue code (supplies, medicines), 0 when none.
int GetSupplyMedsRevType(const QString &revenueID);

// Copies entry `position` of the section lists into the current section.
void CopySectionEntry(int position);

// True when entry 1 is the stand-in that a user without sections gets.
bool IsDefaultDepartmentEntry();

// The start-up's display name for a form code, or listedName for other forms.
QString SectionDisplayName(const QString &sectionForm, const QString &listedName);
// The RevenueID that a site uses for a section in place of the listed code.
QString SiteRevenueID(const QString &sectionForm, const QString &siteCode, const QString &listedID);

} // namespace ris
