#pragma once

// The report codes of the report-parameter dialogs as data: one row per comparison of a dialog's
// chain, in the order the codes are compared. A row names the file, the database, how it is
// opened, the window's title and the values as tokens, which the dialog turns into the values
// of one press of OK. A branch that does more than open its file names a hook.

#include <QString>
#include <QVariant>
#include <vector>

namespace ris {

enum class ValueSource {
    BeginDate,          // the beginning date box's text as typed
    EndDate,            // the ending date box's text as typed
    BeginDateFormatted, // the same, "mm/dd/yyyy"
    EndDateFormatted,
    InstitutionName,
    InstitutionAddress,
    CurrentRevenueID,
    CurrentSectionName,
    CurrentSectionNameUpper,
    SectionForm,
    SiteCode,
    EmployeeCode,  // the logged-in user's employee code
    EmployeeName,  // and name
    ReportSubCode, // the dialog's properties as the caller left them
    PatientType,
    ReportHeading,   // the dialog's heading, set by the row's hook before the values are built
    CompanyCode,     // the hidden company code box
    RadiologistCode, // the radiologist code box, as typed
    GroupBySection,  // "1" when "Group by Exam Section" is ticked, else "0"
    PickedCode,      // the user-type letter
    GroupTypeNumber, // the section's group type as a number, written as text
    ProcedureGroup,  // the text of the procedure-group drop-down
    DoctorCode,      // the doctor code box, as typed
    IncludeRequests, // the answer to the professional-fee question: "1" Yes, "0" No
    Text,            // a literal text
    Boolean,         // a literal Boolean
    Number,          // a literal number, for fields that take one and refuse text
    ReportMonth,     // the month name the row's hook computed
    AsOfLine,        // "As of " and the beginning date written out, set by the row's hook
};

struct ReportValue {
    ValueSource source;
    QVariant literal = {};
    // The parameter field's name, for a report filled by name.
    QString field = {};
};

enum class LaunchKind { Nothing, Preview, Show, Named };

enum class ReportHook {
    None,
    ShowUserTypePanel,      // opens nothing: the user-type options pick the report
    RadiologistAndQuestion, // refuses a blank radiologist, then asks about exam requests
    RadiologistPatientList, // picks a radiologist, may export the opened report, then previews
    Logbook,                // sets the patient type and heading; six values at two sites
    PetCtFile,              // the file by the beginning date
    NoFileCheck,            // leaves a missing file to the report helpers' own message
    Heading,                // the heading of a report reached by nothing, set by its code
    PickDoctor,             // a doctor picked from the code search, or nothing opened
    MonthOfEndDate,         // the ending date's month name
    LogbookHeading,         // the heading of the section and patient type, else the last one
    SiteStatistics,         // another file, values and window at the one site that has it
    PrepareFilmLines,       // the daily film procedure over the range, then the as-of line
};

// A subreport the launch opens on its report before showing it.
struct ReportSubreportRow {
    QString name;
    QString database = QStringLiteral("RADIOLOGY");
    std::vector<ReportValue> values;
};

struct ReportCodeRow {
    QString code;
    QString file;
    QString database = QStringLiteral("RADIOLOGY");
    LaunchKind launch = LaunchKind::Preview;
    // "{{CurrentSectionName}}" stands for the current section's name.
    QString title;
    // The viewer flag of the preview or show.
    bool viewerFlag = false;
    std::vector<ReportValue> values;
    ReportHook hook = ReportHook::None;
    // Named only: field names compared upper-cased, and a modal window with the dialog open.
    bool upperCaseNames = false;
    bool modal = false;
    // The report covers the begin date's day alone: the dialog shows no ending date box and
    // takes the end as the begin.
    bool oneDay = false;
    // Opened, in order, on the report before it is previewed.
    std::vector<ReportSubreportRow> subreports = {};
    // The heading the dialog keeps for the row (ValueSource::ReportHeading), its parts joined;
    // computed before the hook runs.
    std::vector<ReportValue> heading = {};
};

using ReportCodeTable = std::vector<ReportCodeRow>;

// The chain of frmDateRange.
const ReportCodeTable &dateRangeCodes();
// The site, statistics, fee and inventory rows that end the chain, appended to `table`.
void appendSiteCodes(ReportCodeTable &table);
// The codes of frmDateRangeProcedure and of frmDateRangeWithID.
const ReportCodeTable &procedureCodes();
const ReportCodeTable &doctorFeeCodes();
// Rows no code reaches: the summary a user-type option opens, and the doctors' contribution
// without heading, which nothing in the program asks for.
const ReportCodeRow &statisticalSummaryPerUser();
const ReportCodeRow &doctorsContributionNoHeading();
// The per-room-class statistics of the one site whose file differs, and that site's code.
const ReportCodeRow &siteRoomClassStatistics();
QString roomClassStatisticsSite();
// The logbook's heading for a section and patient type; `previous` for a section it has none.
QString logbookHeading(const QString &revId, const QString &patientType, const QString &previous);

// The first row whose code equals `code` exactly, or nullptr.
const ReportCodeRow *findReportCode(const ReportCodeTable &table, const QString &code);

} // namespace ris
