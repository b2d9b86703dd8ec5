/*
 * Fills the session's section lists and chooses the section that is current. The lists run in
 * parallel from position 1, so one position describes the same section in each of them.
 * SetCurrentRevenue reloads the lists, turns a revenue code into a group type, finds that type's
 * position and copies the entry into the current values. FindSectionIndex queries the rows again
 * instead of searching the lists, so its position fits them only when both were read with the same
 * activeOnly.
 */
#include "core/sections.h"

#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "database/dberror.h"
#include "database/sections.h"
#include "platform/usercomponent/usercomponent.h"

namespace ris {

namespace {

const QString kDefaultDepartment = QStringLiteral("[Default Department]");

// Throws DbError when the session has no open connection, so calls belong inside a try block.
std::vector<db::SectionRow> userSections(bool activeOnly)
{
    Session &s = session();
    const QString employee = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    return db::userSections(s.connection(), employee, activeOnly);
}

// p must lie between 1 and MaxSections. RevenueID fills both the revenue and the base revenue
// list.
void fillEntry(int p, const db::SectionRow &row, const QString &nameSuffix = QString())
{
    Session &s = session();
    s.SectionRevenueIDList[p] = row.RevenueID;
    s.SectionBaseRevenueIDList[p] = row.RevenueID;
    s.SectionFormList[p] = row.Form;
    s.SectionGTypeList[p] = row.Gtype;
    s.SectionNameList[p] = row.SectionName + nameSuffix;
    s.SectionRefSuffixList[p] = row.RefNumSuffix;
    s.SectionRequestTableList[p] = row.RequestTableName;
    s.SectionResultTableList[p] = row.ResultTableName;
}

} // namespace

void LoadRevenueSections(bool activeOnly)
{
    Session &s = session();
    // Blanks only the list part of the session. Without this, a shorter new list would leave old
    // entries behind it, and ShowSectionButtons, which stops at the first empty RevenueID, would
    // show them.
    static_cast<SectionListsGroup &>(s) = SectionListsGroup{};
    try {
        const std::vector<db::SectionRow> rows = userSections(activeOnly);
        if (!rows.empty()) {
            // Rows count from 0 and entries from 1, so rows[0] lands in position 1. Rows beyond
            // MaxSections are dropped.
            for (int p = 1; p <= int(rows.size()) && p <= MaxSections; ++p)
                fillEntry(p, rows[p - 1]);
            return;
        }
        if (const auto first = db::firstSection(s.connection()))
            fillEntry(1, *first, QStringLiteral(" - ") + kDefaultDepartment);
    } catch (const db::DbError &) {
        // The log-in goes on with whatever the lists hold; the caller has nothing to show.
    }
}

void CopySectionEntry(int p)
{
    Session &s = session();
    s.CurrentRevenueID = s.SectionRevenueIDList[p];
    s.CurrentGType = s.SectionGTypeList[p];
    s.SectionForm = s.SectionFormList[p];
    s.CurrentSectionName = s.SectionNameList[p];
    s.BaseRevenueID = s.SectionBaseRevenueIDList[p];
    s.RefNumSuffix = s.SectionRefSuffixList[p];
    s.RequestTableName = s.SectionRequestTableList[p];
    s.ResultTableName = s.SectionResultTableList[p];
}

void SetCurrentRevenue(const QString &revenueID)
{
    LoadRevenueSections(false);
    int g = GetRevenuetype(revenueID, true);
    if (g == 0)
        g = GetSupplyMedsRevType(revenueID);
    // Neither look-up knows the code, so the current section stays as it was, although the lists
    // have been reloaded.
    if (g == 0)
        return;
    const int p = FindSectionIndex(QString::number(g), false);
    // A match beyond the twentieth section has no entry; the section cannot be chosen from the
    // lists, so the switch leaves the current section as it was.
    if (p < 1 || p > MaxSections)
        return;
    CopySectionEntry(p);
}

int FindSectionIndex(const QString &groupType, bool activeOnly)
{
    int found = 1;
    try {
        const std::vector<db::SectionRow> rows = userSections(activeOnly);
        for (int n = 1; n <= int(rows.size()); ++n) {
            // No break, so that the last match wins: with types 2, 5, 2 and groupType "2", found
            // ends at 3.
            if (rows[n - 1].Gtype == groupType)
                found = n;
        }
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list of sections"));
    }
    return found;
}

int GetRevenuetype(const QString &revenueID, bool activeOnly)
{
    int g = 0;
    try {
        g = db::sectionGroupType(session().connection(), revenueID, activeOnly);
    } catch (const db::DbError &) {
        MsgBox(QStringLiteral("There was a problem loading sub. (ModFunc.GetRevenuetype)"));
    }
    return g;
}

int GetSupplyMedsRevType(const QString &revenueID)
{
    int g = 0;
    try {
        db::Connection &c = session().connection();
        const std::optional<QString> code = db::revenueCodeDepartment(c, revenueID);
        // A missing value is reported to the user, whereas an empty code below gives 0 quietly.
        if (!code) {
            MsgBox(QStringLiteral("There is no assigned DepartmentCode for revenue '") + revenueID +
                   QStringLiteral("' at build."));
            return 0;
        }
        if (code->isEmpty())
            return 0;
        // The department code is looked up as a revenue code in its turn, which makes the result
        // comparable with that of GetRevenuetype.
        g = db::sectionGroupType(c, *code, true);
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("There was a problem loading sub. "
                                      "(ModFunc.GetSupplyMedsRevType)"));
    }
    return g;
}

bool IsDefaultDepartmentEntry()
{
    // Tests the end of the name because the section's own name comes before the suffix.
    return session().SectionNameList[1].endsWith(kDefaultDepartment);
}

QString SectionDisplayName(const QString &sectionForm, const QString &listedName)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("CTSCAN"), QStringLiteral("C.T. SCAN SECTION")},
        {QStringLiteral("XRAY"), QStringLiteral("X-RAY SECTION")},
        {QStringLiteral("ULTRA"), QStringLiteral("ULTRASOUND SECTION")},
        {QStringLiteral("MRI"), QStringLiteral("MRI SECTION")},
        {QStringLiteral("MAMMO"), QStringLiteral("MAMMOGRAPHY SECTION")},
        {QStringLiteral("OBULTRA"), QStringLiteral("OB ULTRASOUND SECTION")},
        {QStringLiteral("NUCLEAR"), QStringLiteral("NUCLEAR SECTION")},
    };
    return names.value(sectionForm, listedName);
}

// The same form can differ by site: OBULTRA becomes "O1" at one and "PG" at another, while XRAY
// keeps listedID at both.
QString SiteRevenueID(const QString &sectionForm, const QString &siteCode, const QString &listedID)
{
    if (siteCode == QLatin1String("TREVAN")) {
        if (sectionForm == QLatin1String("MRI"))
            return QStringLiteral("MS");
        if (sectionForm == QLatin1String("MAMMO"))
            return QStringLiteral("MG");
        if (sectionForm == QLatin1String("OBULTRA"))
            return QStringLiteral("O1");
    }
    if (siteCode == QLatin1String("KEF") && sectionForm == QLatin1String("OBULTRA"))
        return QStringLiteral("PG");
    return listedID;
}

int ShowSectionButtons(ControlArray<OptionButton> &buttons, int count)
{
    LoadRevenueSections(true);
    const Session &s = session();
    int shown = 0;
    // Entries are filled without gaps, so the first empty RevenueID marks the end of the list.
    for (int i = 1; i <= count && !s.SectionRevenueIDList[i].isEmpty(); ++i) {
        buttons[i]->setText(s.SectionRevenueIDList[i]);
        buttons[i]->setToolTip(s.SectionNameList[i]);
        buttons.setTag(i, s.SectionRevenueIDList[i]);
        buttons[i]->setVisible(true);
        shown = i;
    }
    return shown;
}

} // namespace ris
