/*
 * Holds the tables that turn a report code into what a launch needs: file, title, way of
 * launching, values to hand over and an optional hook. Each accessor builds its table on the first
 * call and returns the same constant object afterwards; findReportCode() then searches it by code.
 * The values name sources such as BeginDate, not contents, so one table serves every date range
 * and section. Preview and Show rows identify their values by position alone, so the order in a
 * list must not be changed casually, while Named rows give each value a field name.
 */
#include "reports/reportcodes.h"
#include "reports/reportcoderows.h"

#include <tuple>

namespace ris {

namespace {

using namespace reportrows;

// Sets the database on a copy of the row. The commission rows for the ultrasound reports and
// WOMEN_COMMISSION use it; the other rows in this file keep the default of ReportCodeRow.
ReportCodeRow withDatabase(ReportCodeRow r, const char *database)
{
    r.database = QString::fromLatin1(database);
    return r;
}

// The row hands the heading it keeps in the dialog, made of these parts.
ReportCodeRow withHeading(ReportCodeRow r, std::vector<ReportValue> heading)
{
    r.heading = std::move(heading);
    return r;
}

// The values of the doctors' contribution reports, one list for their six cuts.
std::vector<ReportValue> contributionValues()
{
    return {v(V::InstitutionName), v(V::InstitutionAddress), v(V::BeginDate), v(V::EndDate),
            v(V::CurrentRevenueID)};
}

// The ultrasound commission reports: the range, the hospital and the fixed department.
std::vector<ReportValue> ultrasoundCommissionValues()
{
    return {v(V::BeginDate), v(V::EndDate), v(V::InstitutionName), text("RADIOLOGY DEPARTMENT")};
}

// Shared by COMMISSION_TD and COMMISSION_PD, which differ only in code and report file. A change
// to this order affects both reports.
std::vector<ReportValue> doctorsCommissionValues()
{
    return {v(V::BeginDate),          v(V::EndDate),
            v(V::CurrentRevenueID),   v(V::InstitutionName),
            v(V::InstitutionAddress), v(V::EmployeeName)};
}

// ReportHeading comes last and is only a reference to the heading. Each row that uses this list
// must also supply the text through withHeading(), as the two census rows do.
std::vector<ReportValue> censusValues()
{
    return {v(V::BeginDate),          v(V::EndDate),
            v(V::CurrentRevenueID),   v(V::InstitutionName),
            v(V::InstitutionAddress), v(V::ReportHeading)};
}

// The requests without results share the film procedure's frame; the chain tests it twice.
ReportCodeRow requestsWithoutResults()
{
    return row("REQNORES", "RadioCanceledRequests.rpt", LaunchKind::Preview,
               "Doctors' Contribution Report",
               {text("Requests With No Results"), v(V::AsOfLine), v(V::InstitutionName),
                v(V::InstitutionAddress), v(V::EmployeeCode), v(V::EmployeeName), v(V::BeginDate),
                v(V::EndDate), v(V::CurrentRevenueID)},
               ReportHook::PrepareFilmLines);
}

// The audit reports' fields by name; the title keeps its leading blank.
std::vector<ReportValue> auditFields(const char *revenue = nullptr)
{
    std::vector<ReportValue> f{named("Hospital", V::InstitutionName),
                               named("Address", V::InstitutionAddress),
                               named("@FirstDay", V::BeginDate), named("@LastDay", V::EndDate)};
    // A null revenue leaves the field out, giving four fields. BMDAUDIT passes "BM" and is thereby
    // tied to that revenue whatever section is current. AUDIT_MAMMO and AUDITVORN pass nothing and
    // add @RevenueID from the current section themselves; a literal given there as well would put
    // the field in the list twice.
    if (revenue)
        f.push_back(named("@RevenueID", revenue));
    return f;
}

// Values of the unsettled-fees and diagnostic-log reports. They take the formatted dates, where
// most lists in this file take BeginDate and EndDate, and a fixed "0" in fourth place. PROFFEES is
// close but has its own list, since it puts the radiologist's code before the "0" and one more
// value at the end.
std::vector<ReportValue> feeValues()
{
    return {v(V::InstitutionName),    v(V::InstitutionAddress), v(V::EmployeeCode),    text("0"),
            v(V::BeginDateFormatted), v(V::EndDateFormatted),   v(V::CurrentRevenueID)};
}

} // namespace

// Rows for the date-range dialog. The lambda lets the table be filled step by step and still be a
// constant, and C++ guarantees that a local static is initialised once even if two threads arrive
// together. The codes here are in upper case, while the catalogue also writes some in lower case,
// such as "statdoc", so a caller has to convert before it searches.
const ReportCodeTable &dateRangeCodes()
{
    static const ReportCodeTable table = [] {
        ReportCodeTable t;
        // This row launches no report: file, title and values are empty, and the hook alone does
        // the work. The report that goes with it is kept apart, in statisticalSummaryPerUser().
        t.push_back(row("STATISTICALPERUSER", "", LaunchKind::Nothing, "", {},
                        ReportHook::ShowUserTypePanel));
        t.push_back(row("RESULTSCLASSIFICATION", "ResultType.rpt", LaunchKind::Preview, "RESULTS",
                        {v(V::InstitutionName), v(V::InstitutionAddress), text("RESULTS"),
                         v(V::BeginDate), v(V::EndDate), v(V::CurrentRevenueID)}));
        t.push_back(row("STATISCALREPORTS", "Radiology_StatiscalReports.rpt", LaunchKind::Preview,
                        "STATISTICAL REPORT",
                        {v(V::InstitutionName), v(V::InstitutionAddress), v(V::ReportSubCode),
                         v(V::CurrentSectionName), v(V::CurrentRevenueID), v(V::BeginDate),
                         v(V::EndDate)}));
        t.push_back(row("STATISTICALMODALITY", "Radiology_StatisticalReportPerModality.rpt",
                        LaunchKind::Preview, "STATISTICAL SUMMARY REPORT",
                        {v(V::InstitutionName), v(V::InstitutionAddress), v(V::EmployeeCode),
                         v(V::BeginDate), v(V::EndDate)}));
        // PickedCode and the PickDoctor hook belong together: the last value is the choice the
        // hook asks for. Keep the one when keeping the other.
        t.push_back(row("PENDINGRESULTS", "PendingReaderReport.rpt", LaunchKind::Preview, "RESULTS",
                        {v(V::InstitutionName), v(V::InstitutionAddress), text("PATIENT CENSUS"),
                         v(V::BeginDate), v(V::EndDate), v(V::CurrentRevenueID), v(V::PickedCode)},
                        ReportHook::PickDoctor));
        t.push_back(
            row("PATIENTCENSUS", "PatientCensus.rpt", LaunchKind::Preview, "PATIENT CENSUS",
                {v(V::BeginDate), v(V::EndDate), v(V::InstitutionName), v(V::InstitutionAddress),
                 text("PATIENT CENSUS"), v(V::CurrentRevenueID)}));
        // ReportMonth stands before the dates and depends on the MonthOfEndDate hook, so the hook
        // cannot be dropped while the month is in the list.
        t.push_back(row("MONTH", "XRMonth.rpt", LaunchKind::Preview, "Monthly Report",
                        {v(V::ReportMonth), v(V::BeginDate), v(V::EndDate), v(V::CurrentRevenueID),
                         v(V::InstitutionName), v(V::InstitutionAddress), v(V::EmployeeCode)},
                        ReportHook::MonthOfEndDate));
        // The heading appears twice in such a row: withHeading() stores its parts, and
        // ReportHeading in the values marks the place where it is handed over. One without the
        // other would leave the report without this text.
        t.push_back(
            withHeading(row("AUDIT", "RadioAudit.rpt", LaunchKind::Preview, "Audit Report",
                            {v(V::InstitutionName), v(V::InstitutionAddress), v(V::ReportHeading),
                             v(V::CurrentRevenueID), v(V::BeginDate), v(V::EndDate)}),
                        {text(" Audit Report")}));
        {
            std::vector<ReportValue> f = auditFields("BM");
            f.push_back(named("Title", "OSTEOPOROSIS Audit Report"));
            // PrintBmdAuditReport
            t.push_back(row("BMDAUDIT", "BMDAudit.rpt", LaunchKind::Named, "Audit Report", f));
        }
        // PrintMammographyReport
        t.push_back(row("MAMMO", "MammographyReport.rpt", LaunchKind::Named, "Audit Report",
                        auditFields()));
        {
            // PrintIncomeReportNewer
            ReportCodeRow income =
                row("INCOME", "IncomeReport_Newer.rpt", LaunchKind::Preview, "Income  Report",
                    {v(V::InstitutionName), v(V::InstitutionAddress), v(V::CurrentSectionNameUpper),
                     v(V::CurrentRevenueID), v(V::BeginDate), v(V::EndDate), v(V::GroupBySection)});
            // row() has no parameter for viewerFlag, so it is set on a local before the row is
            // copied into the table. WOMEN_COMMISSION does the same.
            income.viewerFlag = true;
            t.push_back(income);
        }
        // Here the heading is the section's name alone, with no fixed words after it.
        t.push_back(withHeading(
            row("PROCEDURE", "RadioProcedure.rpt", LaunchKind::Preview, "Procedure Report",
                {v(V::InstitutionName), v(V::InstitutionAddress), v(V::ReportHeading),
                 v(V::CurrentRevenueID), v(V::BeginDate), v(V::EndDate)}),
            {v(V::CurrentSectionName)}));
        t.push_back(withHeading(
            row("ADJUSTMENT", "CancellationReport.rpt", LaunchKind::Preview, "Cancellation Report",
                {v(V::BeginDate), v(V::EndDate), v(V::InstitutionName), v(V::InstitutionAddress),
                 v(V::ReportHeading), v(V::CurrentRevenueID)}),
            {text(" Adjustment Report")}));
        // The heading depends on the revenue and the patient type, so it cannot be given as fixed
        // parts. The row names a hook in place of withHeading(), and logbookHeading() holds the
        // wording.
        t.push_back(row("LOGBOOK", "LogbookReport.rpt", LaunchKind::Preview, "Logbook Report",
                        {v(V::BeginDate), v(V::EndDate), v(V::CurrentRevenueID),
                         v(V::InstitutionName), v(V::InstitutionAddress), v(V::ReportHeading)},
                        ReportHook::LogbookHeading));
        {
            // The four values common to both turn-around reports and to the two sub-reports. The
            // list is constant and copied before it grows: the detailed report ends up with six
            // values, the summary with seven, and the sub-reports still get the bare four. Adding
            // a value here changes all four reports.
            const std::vector<ReportValue> range{v(V::CurrentRevenueID), v(V::BeginDate),
                                                 v(V::EndDate), text("1")};
            std::vector<ReportValue> summary = range, detailed = range;
            for (V source : {V::InstitutionName, V::InstitutionAddress}) {
                summary.push_back(v(source));
                detailed.push_back(v(source));
            }
            summary.push_back(v(V::CurrentSectionName));
            ReportCodeRow r = row("TURN AROUND TIME - SUMMARY", "Report_TurnAroundTime_Summary.rpt",
                                  LaunchKind::Preview, "TURN AROUND TIME - SUMMARY", summary);
            // The summary embeds two further report files, and each needs its own list of values,
            // since the main report's longer list does not fit them.
            r.subreports = {{QStringLiteral("Report_TurnAroundTime_Late.rpt"),
                             QStringLiteral("RADIOLOGY"), range},
                            {QStringLiteral("Report_TurnAroundTime_OnTime.rpt"),
                             QStringLiteral("RADIOLOGY"), range}};
            t.push_back(r);
            t.push_back(row("TURN AROUND TIME - DETAILED", "Report_TurnAroundTime_detailed.rpt",
                            LaunchKind::Preview, "TURN AROUND TIME - DETAILED", detailed));
        }
        // The paid and unpaid lists have the same shape and differ in the report file and in the
        // first value, "1" here and "X" in the next row.
        t.push_back(row("PAIDASSESSMENT", "ReportAssessmentPaid.rpt", LaunchKind::Preview,
                        "LIST OF ASSESSMENTS",
                        {text("1"), v(V::BeginDate), v(V::EndDate), v(V::CurrentRevenueID),
                         v(V::InstitutionName), v(V::InstitutionAddress)}));
        t.push_back(row("UNPAIDASSESSMENT", "ReportAssessmentUnPaid.rpt", LaunchKind::Preview,
                        "LIST OF ASSESSMENTS",
                        {text("X"), v(V::BeginDate), v(V::EndDate), v(V::CurrentRevenueID),
                         v(V::InstitutionName), v(V::InstitutionAddress)}));
        t.push_back(row("STAT", "Report_inventory.rpt", LaunchKind::Preview, "Inventory Report",
                        {v(V::InstitutionName), v(V::InstitutionAddress), v(V::CurrentRevenueID),
                         v(V::BeginDate), v(V::EndDate)}));
        t.push_back(row("STATREPORTPERCLASS", "StatisticalReport_perRoomClass.rpt",
                        LaunchKind::Preview, "Statistical Report per room Report",
                        {v(V::BeginDate), v(V::EndDate), v(V::InstitutionName),
                         v(V::InstitutionAddress), v(V::CurrentRevenueID)},
                        ReportHook::SiteStatistics));
        {
            // The title holds a placeholder in double braces, which row() stores unchanged. The
            // section's name is filled in when the title is used, so the title follows the section
            // although the table is built only once.
            ReportCodeRow women = withDatabase(
                row("WOMEN_COMMISSION", "UltrasoundProfessionalFeeReportWomenCentre.rpt",
                    LaunchKind::Preview, "{{CurrentSectionName}} Commission Report",
                    {v(V::BeginDate), v(V::EndDate), v(V::InstitutionName),
                     v(V::InstitutionAddress), v(V::CurrentRevenueID)}),
                "Radiology");
            women.viewerFlag = true;
            t.push_back(women);
        }
        t.push_back(withDatabase(row("US_PAIDCOMMISSION", "UltrasoundProfessionalFeeReportPaid.rpt",
                                     LaunchKind::Preview, "Monthly Commission Census of Doctors",
                                     ultrasoundCommissionValues()),
                                 "Radiology"));
        t.push_back(
            withDatabase(row("US_UNPAIDCOMMISSION", "UltrasoundProfessionalFeeReportUnpaid.rpt",
                             LaunchKind::Preview, "Monthly Commission Census of Doctors",
                             ultrasoundCommissionValues()),
                         "Radiology"));
        t.push_back(withDatabase(row("US_COMMISSION", "UltrasoundProfessionalFeeReport.rpt",
                                     LaunchKind::Preview, "Monthly Commission Census of Doctors",
                                     ultrasoundCommissionValues()),
                                 "Radiology"));
        t.push_back(row("COMMISSION_TD", "DoctorsCommisionReport.rpt", LaunchKind::Preview,
                        "Monthly Commission Census of Doctors", doctorsCommissionValues()));
        t.push_back(row("COMMISSION_PD", "DoctorsCommisionPaid.rpt", LaunchKind::Preview,
                        "Monthly Commission Census of Doctors", doctorsCommissionValues()));
        // Both the section's name and its revenue code are passed, so the two must come from the
        // same section at the time of the launch.
        t.push_back(row("STATDOC", "RadioStatDoc.rpt", LaunchKind::Preview,
                        "Statistical Report by Referring Doctor",
                        {v(V::InstitutionName), v(V::InstitutionAddress), v(V::CurrentSectionName),
                         v(V::CurrentRevenueID), v(V::BeginDate), v(V::EndDate)}));
        // The address before the name, in this list only.
        t.push_back(
            row("FILMINVENT", "FilmInventory.rpt", LaunchKind::Preview, "Film Inventory Report",
                {v(V::BeginDate), v(V::EndDate), v(V::InstitutionAddress), v(V::InstitutionName),
                 text("RADIOLOGY DEPARTMENT"), v(V::CurrentRevenueID)}));
        // Six reports share contributionValues() and differ only in code, file and title. SUMMARY
        // and BYSPECIALTY are the codes behind the two "Top 10" buttons of the catalogue, so they
        // belong here despite their names. A report that needs another list of values has to leave
        // the loop.
        for (const auto &[code, file, title] :
             {std::tuple{"DOCCONTRIBUTION", "Report_DoctorsContribution.rpt",
                         "Doctors Contribution"},
              std::tuple{"DOCCONTRIBUTIONBYPROC", "Report_DoctorsContribution_ByProcedure.rpt",
                         "Doctors Contribution"},
              std::tuple{"DOCCONTRIBUTIONBYGENDER", "Report_DoctorsContribution_ByGender.rpt",
                         "Doctors Contribution By Gender"},
              std::tuple{"DOCCONTRIBUTIONBYDATE", "Report_DoctorsContribution_ByDate.rpt",
                         "Doctors Contribution By Date"},
              std::tuple{"BYSPECIALTY", "Report_DoctorsContribution_Specialty.rpt",
                         "Doctors Contribution By Specialty"},
              std::tuple{"SUMMARY", "Report_DoctorsContribution_SUMMARY.rpt",
                         "Doctors Contribution"}})
            t.push_back(row(code, file, LaunchKind::Preview, title, contributionValues()));
        t.push_back(row("FILMWASTE", "RadioSpoilageReport.rpt", LaunchKind::Preview,
                        "Spoilage Report",
                        {text("Spoilage Report"), boolean(false), v(V::BeginDate), v(V::EndDate),
                         v(V::InstitutionName), v(V::InstitutionAddress)}));
        // The two dates are the formatted ones and do not stand side by side: the begin date opens
        // the list and the end date closes it.
        t.push_back(row("XRAY-FILM", "RadioDailyFilm.rpt", LaunchKind::Preview, "Radio Daily Film",
                        {v(V::BeginDateFormatted), v(V::InstitutionName), v(V::InstitutionAddress),
                         v(V::EmployeeName), v(V::CurrentRevenueID), v(V::EndDateFormatted)}));
        // The leading blank in the fixed part separates it from the section's name. For a section
        // named Ultrasound the heading reads "Ultrasound Section Patient Census".
        t.push_back(withHeading(row("CENSUS", "Radiology_CensusReport.rpt", LaunchKind::Preview,
                                    "Census Report", censusValues()),
                                {v(V::CurrentSectionName), text(" Section Patient Census")}));
        // The same values as CENSUS, but the heading leaves out the current section's name.
        t.push_back(withHeading(row("CENSUSPERSECTION", "Radiology_CensusReportPerSection.rpt",
                                    LaunchKind::Preview, "Census Report", censusValues()),
                                {text(" Section Patient Census")}));
        t.push_back(row("TOPDOCHMO", "Report_DoctorsContribution_HMOType.rpt", LaunchKind::Preview,
                        "Doctors' Contribution Report",
                        {v(V::BeginDate), v(V::EndDate), v(V::CurrentRevenueID),
                         v(V::InstitutionName), v(V::InstitutionAddress)}));
        // The list carries no begin date, end date or revenue, only the AsOfLine text. REQNORES
        // uses the same hook but passes all three as well, so the two lists are not
        // interchangeable.
        t.push_back(row("XRAY-WASTE", "RadioDaily.rpt", LaunchKind::Preview, "Daily Report",
                        {text("XRAY-FILM WASTAGE REPORT"), v(V::AsOfLine), v(V::InstitutionName),
                         v(V::InstitutionAddress), v(V::EmployeeCode), v(V::EmployeeName)},
                        ReportHook::PrepareFilmLines));
        // PatientType closes the list. It comes from the button that was pressed, as I, O, OC, N
        // or NC, and a caller that opens this code has to supply it.
        t.push_back(withHeading(
            row("WEEKLYRADS", "RadioWeeklyRadiologists.rpt", LaunchKind::Preview, "Audit Report",
                {v(V::InstitutionName), v(V::InstitutionAddress), v(V::ReportHeading),
                 v(V::CurrentRevenueID), v(V::BeginDate), v(V::EndDate), v(V::PatientType)}),
            {text(" Radiologists Report")}));
        // Never reached: the first comparison of the code always ends the dispatch.
        t.push_back(requestsWithoutResults());
        t.push_back(requestsWithoutResults());
        {
            // One list serves the two audit rows below, which differ in the report file. It has
            // six fields: the four of auditFields(), the title and the current revenue.
            std::vector<ReportValue> f = auditFields();
            f.push_back(named("Title", " Audit Report"));
            f.push_back(named("@RevenueID", V::CurrentRevenueID));
            // PrintRadioAuditMammoReport and PrintRadioAuditReport
            t.push_back(
                row("AUDIT_MAMMO", "RadioAudit_MM.rpt", LaunchKind::Named, "Audit Report", f));
            t.push_back(
                row("AUDITVORN", "RadioAuditVORN.rpt", LaunchKind::Named, "Audit Report", f));
        }
        // PrintRadioIncomeReport
        t.push_back(row(
            "INCOMEVORN", "RadioIncomeReportVORN.rpt", LaunchKind::Named, "Income Report",
            {named("Hospital", V::InstitutionName), named("Address", V::InstitutionAddress),
             named("@RevenueID", V::CurrentRevenueID), named("Department", V::CurrentSectionName),
             named("@StartDate", V::BeginDate), named("@EndDate", V::EndDate)}));
        // PrintDailyProfFeesReport
        t.push_back(row("PROFFEES", "DailyProfessionalFeesRevenuePatient.rpt", LaunchKind::Show,
                        "Daily Summary of Professional Fees",
                        {v(V::InstitutionName), v(V::InstitutionAddress), v(V::EmployeeCode),
                         v(V::RadiologistCode), text("0"), v(V::BeginDateFormatted),
                         v(V::EndDateFormatted), v(V::IncludeRequests)},
                        ReportHook::RadiologistAndQuestion));
        // PrintUnsettledProfFeesReport and PrintDiagnosticLogReport
        t.push_back(row("UNPROFFEES", "DailyUnsettledProfFees.rpt", LaunchKind::Show,
                        "Daily Summary of Unsettled Professional Fees", feeValues()));
        // Apart from code, file and title this row equals UNPROFFEES, so both follow any change
        // made to feeValues().
        t.push_back(row("DIAGNOSTICLOG", "DiagnosticLog.rpt", LaunchKind::Show,
                        "Daily Summary of Professional Fees", feeValues()));
        // Called last, so rows added at the end of the table come after those above. As the search
        // stops at the first match, a code already listed above keeps its meaning.
        appendSiteCodes(t);
        return t;
    }();
    return table;
}

// Rows for the procedure dialog, kept apart from the date-range table because they need a
// procedure group as well as the dates.
const ReportCodeTable &procedureCodes()
{
    static const ReportCodeTable table = [] {
        const std::vector<ReportValue> dates{v(V::BeginDateFormatted), v(V::EndDateFormatted),
                                             v(V::ProcedureGroup)};
        // In-patients and out-patients use the same report file, and only the fourth value tells
        // them apart: true for RADONCOREPORT, false for RADONCOREPORT_OUT. The shared dates are
        // copied first so that each list gets one flag.
        std::vector<ReportValue> in = dates, out = dates;
        in.push_back(boolean(true));
        out.push_back(boolean(false));
        return ReportCodeTable{
            row("RADONCOREPORT", "RadOncoReport.rpt", LaunchKind::Show, "PROCEDURE REPORT", in),
            row("RADONCOREPORT_OUT", "RadOncoReport.rpt", LaunchKind::Show, "PROCEDURE REPORT",
                out),
            row("RADONCOREPORTSTATISTICAL", "RadOncoReportStatistical.rpt", LaunchKind::Show,
                "STATISTICAL REPORT",
                {v(V::InstitutionName), v(V::InstitutionAddress), text(""),
                 v(V::BeginDateFormatted), v(V::EndDateFormatted), v(V::ProcedureGroup)})};
    }();
    return table;
}

// A single row, still held as a table so that findReportCode() can search it like the others.
const ReportCodeTable &doctorFeeCodes()
{
    static const ReportCodeTable table{
        row("DOCTORPF", "ProcedureReportPF.rpt", LaunchKind::Show, "Doctor's Professional Fee",
            {v(V::BeginDateFormatted), v(V::EndDateFormatted), v(V::DoctorCode)})};
    return table;
}

// PrintStatisticalSummaryPerUser
const ReportCodeRow &statisticalSummaryPerUser()
{
    // The empty code shows that this row is not meant to be found by a search; it is reached
    // through this function. The values match RESULTSCLASSIFICATION except for the last, where the
    // picked code takes the place of the current revenue.
    static const ReportCodeRow r =
        row("", "StatisticalSummaryPerUser.rpt", LaunchKind::Preview, "RESULTS",
            {v(V::InstitutionName), v(V::InstitutionAddress), text("RESULTS"), v(V::BeginDate),
             v(V::EndDate), v(V::PickedCode)});
    return r;
}

const ReportCodeRow &doctorsContributionNoHeading()
{
    static const ReportCodeRow r = [] {
        ReportCodeRow c = row("", "DoctorsContribution_NoHeading.rpt", LaunchKind::Named,
                              "DOCTORS CONTRIBUTION REPORT",
                              {named("COMPANYNAME", ""), named("COMPANYADDRESS", ""),
                               named("REPORTHEADING", ""), named("@STARTDATE", V::BeginDate),
                               named("@ENDDATE", V::EndDate), named("@TYPE", V::GroupTypeNumber)});
        // The two flags have no parameter in row(), so they are set here before the row becomes
        // constant. The field names above are written in capitals, "@STARTDATE" where INCOMEVORN
        // has "@StartDate", in keeping with upperCaseNames.
        c.upperCaseNames = true;
        c.modal = true;
        return c;
    }();
    return r;
}

QString roomClassStatisticsSite()
{
    return QStringLiteral("TREVAN");
}

// Carries the same code as the STATREPORTPERCLASS row of the main table but stays outside it,
// since a search would stop at the earlier of two equal codes. It uses another file, is launched
// with Show, and has the revenue in third place instead of last, so the two lists cannot be
// swapped.
const ReportCodeRow &siteRoomClassStatistics()
{
    static const ReportCodeRow r =
        row("STATREPORTPERCLASS", "RadioStatisticalNew.rpt", LaunchKind::Show, "Statistical Report",
            {v(V::BeginDate), v(V::EndDate), v(V::CurrentRevenueID), v(V::InstitutionName),
             v(V::InstitutionAddress)});
    return r;
}

QString logbookHeading(const QString &revId, const QString &patientType, const QString &previous)
{
    // The out-patient headings keep their two blanks before "Out".
    static const struct {
        const char *revId, *inPatient, *outPatient;
    } headings[] = {
        {"XR", "X-Ray In Patient Logbook Report", "X-Ray  Out Patient Logbook Report"},
        {"CT", "CT-Scan In Patient Logbook Report", "CT-Scan  Out Patient Logbook Report"},
        {"US", "Ultrasound In Patient Logbook Report", "Ultrasound  Out Patient Logbook Report"},
    };
    // The codes are compared exactly, with case, and a further department needs only a new line in
    // the table above.
    for (const auto &h : headings)
        if (revId == QLatin1String(h.revId))
            return QString::fromLatin1(patientType == QLatin1String("I") ? h.inPatient
                                                                         : h.outPatient);
    // A revenue without an entry, such as BM, keeps the heading the caller already had, so the
    // result then depends on what was set before.
    return previous;
}

// Searches from the top and returns the first row whose code is equal, case included; of the two
// REQNORES rows it returns the earlier. An unknown code gives null, which the caller must test
// for. The pointer leads into the table passed in and is valid only as long as that table lives
// unchanged, which for the static tables here is the rest of the run.
const ReportCodeRow *findReportCode(const ReportCodeTable &table, const QString &code)
{
    for (const ReportCodeRow &r : table)
        if (r.code == code)
            return &r;
    return nullptr;
}

} // namespace ris
