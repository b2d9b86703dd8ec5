// The end of frmDateRange's chain: the radiologist patient list, the logbook, the site tab's
// mammography and PALUX reports, the grouped and BROVASK statistics, the VORN old reports, the
// statistics by staff role, the procedure, PET-CT and turnaround reports and the inventory and
// cath-lab consignment reports. The codes the report procedures fill by name are rows of the
// chain's first part.

#include "reports/reportcoderows.h"
#include "reports/reportcodes.h"

namespace ris {

namespace {

using namespace reportrows;

// Fixes the launch kind to Show, so a row built here states only its code, file, title, values
// and, where it needs one, a hook. The value list is taken by value and moved on, so a shared list
// such as grouped() is built afresh for each row.
ReportCodeRow show(const char *code, const char *file, const char *title,
                   std::vector<ReportValue> values, ReportHook hook = ReportHook::None)
{
    return row(code, file, LaunchKind::Show, title, std::move(values), hook);
}

// Works on its own copy of the row and returns it, so it can wrap a show(...) call directly inside
// push_back. Everything else in the row stays as show built it.
ReportCodeRow withViewerFlag(ReportCodeRow r)
{
    r.viewerFlag = true;
    return r;
}

// Sets the flag and leaves the values alone. A row wrapped in it must itself send the begin date
// in both date places, as DAILYSUMMARY_OPD does; with EndDateFormatted there, the row would rely
// on an end date the user cannot see.
ReportCodeRow oneDay(ReportCodeRow r)
{
    r.oneDay = true;
    return r;
}

// The site tab's reports name their database as the tab did, and take the address first.
ReportCodeRow siteTab(const char *code, const char *file, const char *title)
{
    // The values carry no field names, so their order is what ties them to the report's
    // parameters. The dates go as typed here, not in the formatted form that many later rows use.
    ReportCodeRow r = show(code, file, title,
                           {v(V::BeginDate), v(V::EndDate), v(V::CurrentRevenueID),
                            v(V::InstitutionAddress), v(V::InstitutionName)});
    // Set after show returns, since show takes no database argument. It replaces the row's
    // database for these rows alone.
    r.database = QStringLiteral("Radiology");
    return r;
}

std::vector<ReportValue> headerRevenueRange()
{
    // The revenue ID is sent twice on purpose, as third and sixth value. Dropping the second as a
    // duplicate would leave five values where the row now hands over six.
    return {v(V::InstitutionName),    v(V::InstitutionAddress), v(V::CurrentRevenueID),
            v(V::BeginDateFormatted), v(V::EndDateFormatted),   v(V::CurrentRevenueID)};
}

// The role is always the third of seven values. The caller chooses where it comes from: the
// dialog's sub-code for one report, an empty text for the other.
std::vector<ReportValue> staffRole(ReportValue role)
{
    return {v(V::InstitutionName),    v(V::InstitutionAddress), role,
            v(V::CurrentSectionName), v(V::CurrentRevenueID),   v(V::BeginDateFormatted),
            v(V::EndDateFormatted)};
}

std::vector<ReportValue> grouped()
{
    // Differs from vornStatistics() only in the last value, the employee's name here and the
    // section's name there. Both are texts, so using the wrong list would still compile.
    return {v(V::CurrentRevenueID), v(V::BeginDate),          v(V::EndDate),
            v(V::InstitutionName),  v(V::InstitutionAddress), v(V::EmployeeName)};
}

std::vector<ReportValue> vornStatistics()
{
    return {v(V::CurrentRevenueID), v(V::BeginDate),          v(V::EndDate),
            v(V::InstitutionName),  v(V::InstitutionAddress), v(V::CurrentSectionName)};
}

std::vector<ReportValue> cathLab(const char *kind)
{
    // The three empty texts hold the first three places, so that the dates land fourth and fifth
    // and the kind sixth. They cannot be left out.
    return {text(""),  text(""), text(""), v(V::BeginDateFormatted), v(V::EndDateFormatted),
            text(kind)};
}

std::vector<ReportValue> heading()
{
    // ReportHeading has a value only once a hook has set it, so a row using this list also needs
    // ReportHook::Heading. The empty third and seventh values keep the places of the others.
    return {v(V::BeginDate),          v(V::EndDate),       text(""), v(V::InstitutionName),
            v(V::InstitutionAddress), v(V::ReportHeading), text("")};
}

} // namespace

// Only appends, so rows already in the table are compared first: a code repeated here would be
// hidden by the earlier row, because findReportCode returns the first match. Codes must match
// whole, so "INVENTORYDETAILED" does not catch "INVENTORYDETAILEDCONSIGN". Calling this twice on
// one table would double the rows.
void appendSiteCodes(ReportCodeTable &t)
{
    t.push_back(row("RADIOLOGISTPATIENTLIST", "RadiologistPatientList.rpt", LaunchKind::Preview,
                    "Radiologist Patient List REPORT",
                    {v(V::PickedCode), v(V::BeginDateFormatted), v(V::EndDateFormatted),
                     v(V::CurrentRevenueID), v(V::InstitutionName), v(V::InstitutionAddress)},
                    ReportHook::RadiologistPatientList));
    // Reached by nothing.
    t.push_back(row("DAILY CENSUS REPORT", "DailyCensus_DURL.rpt", LaunchKind::Preview,
                    "DAILY CENSUS REPORT", heading(), ReportHook::Heading));
    t.push_back(row("RAD-TECH ON CALL REPORT", "OnCallReports.rpt", LaunchKind::Preview,
                    "RAD-TECH ON CALL REPORT", heading(), ReportHook::Heading));
    // Six of the eight values at the sites that print no company and patient type.
    t.push_back(
        row("RADLOGBOOK", "LogbookReport.rpt", LaunchKind::Preview, "Logbook Report",
            {v(V::BeginDate), v(V::EndDate), v(V::CurrentRevenueID), v(V::InstitutionName),
             v(V::InstitutionAddress), v(V::ReportHeading), v(V::CompanyCode), v(V::PatientType)},
            ReportHook::Logbook));
    t.push_back(siteTab("INCOME_MAMMO", "ReportIncome_Mammo.rpt", "Income Report"));
    t.push_back(siteTab("MONTHLY_MAMMO", "ReportStatistical_Mammo.rpt", "Statistical Report"));
    t.push_back(siteTab("PF_REPORT_MAMMO", "ReportRadioPF_Mammo.rpt", "PF Report"));
    t.push_back(siteTab("INCOME_NEW", "ReportIncome.rpt", "Statistical Report"));
    t.push_back(siteTab("PF_REPORT", "ReportRadioPF.rpt", "PF Report"));
    t.push_back(siteTab("MONTHLY", "ReportStatistical.rpt", "Statistical Report"));
    t.push_back(
        show("STATGROUPED", "RadioStatisticalGrouped.rpt", "Statistical Report", grouped()));
    t.push_back(show("STATGROUPEDEXAMS", "RadioStatisticalGroupedExams.rpt", "Statistical Report",
                     grouped()));
    // No institution values here, and the revenue ID comes third instead of first, so grouped()
    // does not fit.
    t.push_back(show("STATBROVASK", "RadioStatBrovask.rpt", "Statistical Report (BROVASK)",
                     {v(V::BeginDate), v(V::EndDate), v(V::CurrentRevenueID), v(V::EmployeeName)}));
    // Only the two dates are passed, with no revenue ID, so the row gives the report no section to
    // narrow by.
    t.push_back(show("PROFESSIONAL", "RadioProfessionalServicesVORN.rpt", "Professional Services",
                     {v(V::BeginDate), v(V::EndDate)}));
    t.push_back(show("GROSSINCOME", "RadioGrossIncomeVORN.rpt", "Gross Income Report",
                     {v(V::BeginDate), v(V::EndDate), v(V::EmployeeName)},
                     ReportHook::NoFileCheck));
    // The daily summary is of one day: the begin date twice, and the dialog shows that date
    // alone.
    t.push_back(
        oneDay(show("DAILYSUMMARY_OPD", "RadioDailyChargesOPD.rpt", "List of Discharge Notices",
                    {v(V::BeginDateFormatted), v(V::BeginDateFormatted), v(V::CurrentRevenueID),
                     v(V::InstitutionName), v(V::InstitutionAddress), v(V::CurrentSectionName),
                     v(V::EmployeeName)})));
    t.push_back(show("STATVORN", "RadioStatVORN.rpt", "Statistical Report", vornStatistics()));
    t.push_back(show("STATDOCVORN", "RadioStatDocVORN.rpt",
                     "Statistical Report by Referring Doctor", vornStatistics()));
    // The contributions of a period, as the report without the site's heading reads them.
    t.push_back(show("DOCTORCONTRIBUTION", "DoctorsContribution_NoHeadingVORN.rpt",
                     "Doctor's Contribution Report",
                     {v(V::BeginDateFormatted), v(V::EndDateFormatted), v(V::CurrentRevenueID),
                      v(V::InstitutionName), v(V::InstitutionAddress), v(V::CurrentSectionName)}));
    // The role is whatever sub-code the dialog holds when the values are built: with "4" left
    // there, the third value is "4".
    t.push_back(show("OTHERSTATISCALREPORTS", "Radiology_OtherStatiscalReports.rpt",
                     "STATISCAL REPORT", staffRole(v(V::ReportSubCode))));
    // Every role: the sub-code an earlier caller left (an inventory button's "4") is no role
    // the efficiency report was asked for.
    t.push_back(show("EFFICIENCY", "Radiology_efficiencyReport.rpt", "STATISCAL REPORT",
                     staffRole(text(""))));
    // The third value is the section form, where PORTABLE_EXAMS below sends the revenue ID; the
    // other four values are the same.
    t.push_back(withViewerFlag(
        show("RESULTRELEASING", "PrintReleasedResultLogsByUser.rpt", "STATISCAL REPORT",
             {v(V::InstitutionName), v(V::InstitutionAddress), v(V::SectionForm),
              v(V::BeginDateFormatted), v(V::EndDateFormatted)})));
    t.push_back(withViewerFlag(
        show("PORTABLE_EXAMS", "PortableRequests.rpt", "PORTABLE REQUESTS",
             {v(V::InstitutionName), v(V::InstitutionAddress), v(V::CurrentRevenueID),
              v(V::BeginDateFormatted), v(V::EndDateFormatted)})));
    t.push_back(show("OUTPATIENTLIST", "OutpatientList.rpt", "OutpatientList",
                     {v(V::BeginDateFormatted), v(V::EndDateFormatted), v(V::CurrentRevenueID),
                      v(V::InstitutionName), v(V::InstitutionAddress), v(V::CurrentSectionName)}));
    // headerRevenueRange() serves six rows from here on, so a change to its order or length
    // reaches six report files at once.
    t.push_back(show("ALLPROCEDUREREPORT", "Report_Procedure_All.rpt", "Procedure Report",
                     headerRevenueRange()));
    t.push_back(
        show("INVENTORYSUMMARY", "InventoryReport.rpt", "Procedure Report", headerRevenueRange()));
    t.push_back(show("INVENTORYDETAILED", "InventoryReportWithPName.rpt", "Inventory Report",
                     headerRevenueRange()));
    t.push_back(
        show("PERCONSULTANT", "PerConsultant.rpt", "STATISCAL REPORT", headerRevenueRange()));
    // The file named here is not the last word, since the hook picks the file by the beginning
    // date. A change of file has to take the hook into account.
    t.push_back(show("PETCTSCANREPORT", "PetCtReport.rpt", "STATISCAL REPORT",
                     {v(V::BeginDateFormatted), v(V::EndDateFormatted), v(V::CurrentRevenueID),
                      v(V::EmployeeName)},
                     ReportHook::PetCtFile));
    t.push_back(show("PROCEDUREREPORTDETAILED", "Report_Procedure_Detailed.rpt", "Procedure Report",
                     headerRevenueRange()));
    // The closing 0 is a Number because its field refuses text; text("0") would not do. The
    // revenue ID goes both first and fourth.
    t.push_back(show("TURNAROUNDTIME", "TurnAroundTIme.rpt", "TurnAroundTime",
                     {v(V::CurrentRevenueID),
                      v(V::BeginDateFormatted),
                      v(V::EndDateFormatted),
                      v(V::CurrentRevenueID),
                      {V::Number, 0}}));
    t.push_back(show("INVENTORYDETAILEDCONSIGN", "InventoryReportNonConsignment.rpt",
                     "Inventory Report", headerRevenueRange()));
    // The kind goes with the file: "1" for this one, "2" for the one in the next row. Change them
    // together.
    t.push_back(withViewerFlag(show("CATHCONSIGN", "CathlabInventoryReportConsignment.rpt",
                                    "CathLabReport", cathLab("1"))));
    t.push_back(withViewerFlag(show("CATHNONCONS", "CathlabInventoryReportNonConsignment.rpt",
                                    "CathLabReport", cathLab("2"))));
}

} // namespace ris
