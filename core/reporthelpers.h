#pragma once

// Finding, opening and printing the report files under the program folder's "Reports/" (a copy
// in "Reports/customised/" wins), with the table log-on, the header texts and the values by
// position. One report is open at a time: session().CurrentReport, with ReportReady telling
// whether the last opening succeeded.

#include <QString>
#include <QVariantList>

#include <exception>

namespace ris {

namespace report {
class Report;
class ReportTable;
} // namespace report

// The folder the program runs from; tests point it elsewhere (an empty text gives it back).
QString ProgramFolder();
void setProgramFolder(const QString &folder);
// ProgramFolder() + "/Reports/": the prefix of every report path the callers give.
QString ReportsPrefix();

// Opens the file as CurrentReport, logs every table on and gives the values unconverted. A
// missing file shows its message; any other failure ends silently. ReportReady says which.
void OpenReport(const QString &reportPath, const QString &database, const QVariantList &values);
// A subreport of CurrentReport: the hospital name in its header, its tables logged on, its
// values unconverted; a field past the values given takes the value of the report's field it
// links to. Failures (report::ReportError) reach the caller.
void OpenSubreport(const QString &name, const QString &database, const QVariantList &values);
// As OpenReport with the hospital's name and address in the header and date values converted,
// then one copy printed without a prompt. Failures are shown with the value reached.
void OpenReportWithHeader(const QString &reportPath, const QString &database,
                          const QVariantList &values);
// The same opening without the copy printed at once, for a caller that prints or previews the
// report itself (PrintOrPreviewReport), so a preview prints nothing and a printout has exactly
// the copies asked for.
void OpenReportWithHeaderOnly(const QString &reportPath, const QString &database,
                              const QVariantList &values);
// Opens exactly this file (a customised copy does not stand in) as CurrentReport with the
// hospital's name and address in the header, every table logged on and the values by position.
// A missing file shows the helpers' message; any other failure is shown with its text. Either
// leaves ReportReady false, so the print-or-preview step shows nothing.
void OpenExactReport(const QString &file, const QString &database, const QVariantList &values);
// Opens the file with header, log-on and converted values and previews it in a new report
// window, modal; CurrentReport goes when the window closes.
void ShowReport(const QString &database, const QString &reportPath, const QString &caption,
                bool viewerOption, const QVariantList &values);
// Prints CurrentReport directly or previews it; CurrentReport goes afterwards. Nothing while
// ReportReady is false. True when the printer took the report or the viewer was shown.
bool PrintOrPreviewReport(bool viewerOption, const QString &caption, bool direct, int copies,
                          const QString &mode, const QString &unused, const QString &requestNum,
                          const QString &hospNum, const QString &idNum);
// The report window's title for a report previewed under `caption`: the caption, except the
// request form's caption over a paper that is no request form (a charge slip, an assessment
// slip), which takes the paper's own title.
QString previewTitle(const QString &caption, const report::Report *shown);
// The table's location takes the database name before its own first "." on; then the log-on of
// the logged-in user. A location without "." throws report::ReportError.
void SetTableLogOn(report::ReportTable &table, const QString &database);
// True when a file matches the path (wildcards allowed, hidden files included); a path ending
// in "/" tells whether the folder holds any file.
bool FileExists(const QString &path);
// The application's title, a blank and its major and minor version ("Diagnostic Imaging System
// 0.1"): the title of the message of a report file that is not there.
QString AppTitleWithVersion();
// The report windows' word on a report file that is not under "Reports/": "The file PATH does
// not exists. Please inform Technical Support." (critical, titled AppTitleWithVersion()).
void ShowMissingReportFile(const QString &reportPath);
// True when FileExists finds the report file; otherwise ShowMissingReportFile and false.
bool CheckReportFile(const QString &path);
// Every Print command's word on a print that failed: "The WHAT could not be printed." with the
// printer's or the report's own sentence under it (the failure box, critical).
void ShowPrintFailure(const std::exception &e, const QString &what,
                      const QString &title = QString());

} // namespace ris
