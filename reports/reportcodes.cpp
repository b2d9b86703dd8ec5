#include "reports/reportcodes.h"

namespace ris {

namespace {

using V = ValueSource;

ReportValue v(V source)
{
    return {source};
}
ReportValue text(const char *literal)
{
    return {V::Text, QString::fromLatin1(literal)};
}
ReportValue boolean(bool literal)
{
    return {V::Boolean, literal};
}
ReportValue named(const char *field, V source)
{
    return {source, {}, QString::fromLatin1(field)};
}
ReportValue named(const char *field, const char *literal)
{
    return {V::Text, QString::fromLatin1(literal), QString::fromLatin1(field)};
}

ReportCodeRow row(const char *code, const char *file, LaunchKind launch, const char *title,
                  std::vector<ReportValue> values, ReportHook hook = ReportHook::None)
{
    ReportCodeRow r;
    r.code = QString::fromLatin1(code);
    r.file = QString::fromLatin1(file);
    r.launch = launch;
    r.title = QString::fromLatin1(title);
    r.values = std::move(values);
    r.hook = hook;
    return r;
}

// The audit reports' fields by name; the title keeps its leading blank.
std::vector<ReportValue> auditFields(const char *revenue = nullptr)
{
    std::vector<ReportValue> f{named("Hospital", V::InstitutionName),
                               named("Address", V::InstitutionAddress),
                               named("@FirstDay", V::BeginDate), named("@LastDay", V::EndDate)};
    if (revenue)
        f.push_back(named("@RevenueID", revenue));
    return f;
}

std::vector<ReportValue> feeValues()
{
    return {v(V::InstitutionName),    v(V::InstitutionAddress), v(V::EmployeeCode),    text("0"),
            v(V::BeginDateFormatted), v(V::EndDateFormatted),   v(V::CurrentRevenueID)};
}

} // namespace

const ReportCodeTable &dateRangeCodes()
{
    static const ReportCodeTable table = [] {
        ReportCodeTable t;
        t.push_back(row("STATISTICALPERUSER", "", LaunchKind::Nothing, "", {},
                        ReportHook::ShowUserTypePanel));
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
            income.viewerFlag = true;
            t.push_back(income);
        }
        {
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
        t.push_back(row("DIAGNOSTICLOG", "DiagnosticLog.rpt", LaunchKind::Show,
                        "Daily Summary of Professional Fees", feeValues()));
        appendSiteCodes(t);
        return t;
    }();
    return table;
}

const ReportCodeTable &procedureCodes()
{
    static const ReportCodeTable table = [] {
        const std::vector<ReportValue> dates{v(V::BeginDateFormatted), v(V::EndDateFormatted),
                                             v(V::ProcedureGroup)};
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
        c.upperCaseNames = true;
        c.modal = true;
        return c;
    }();
    return r;
}

const ReportCodeRow *findReportCode(const ReportCodeTable &table, const QString &code)
{
    for (const ReportCodeRow &r : table)
        if (r.code == code)
            return &r;
    return nullptr;
}

} // namespace ris
