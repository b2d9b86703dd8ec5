/*
 * Finds a report file, opens it as the session's CurrentReport, fills in its values and prints or
 * previews it. The opening functions replace CurrentReport, log its tables on and hand over the
 * parameter values by position; OpenSubreport can then fill a subreport, and PrintOrPreviewReport
 * sends the report out and drops it. These steps meet in the session, where ReportReady tells
 * whether the opening went through, so they must run in that order and for one report at a time.
 * ShowReport goes from the file to the closed preview in one call.
 */
#include "core/reporthelpers.h"

#include "core/compat.h"
#include "core/failure.h"
#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "database/dberror.h"
#include "database/resultmarks.h"
#include "platform/reportengine/reportengine.h"
#include "platform/reportengine/reportviewer.h"
#include "platform/usercomponent/usercomponent.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace ris {

namespace {

QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

// The files whose preview offers the Excel export, and the one that offers consignments.
const QStringList ExcelReports = {QStringLiteral("InventoryReportWithPName.rpt"),
                                  QStringLiteral("Report_Procedure_All.rpt"),
                                  QStringLiteral("RadOncoReport.rpt"),
                                  QStringLiteral("ProcedureReportPet.rpt"),
                                  QStringLiteral("TurnAroundTIme.rpt"),
                                  QStringLiteral("RadOncoReportStatistical.rpt"),
                                  QStringLiteral("Report_Procedure_Detailed.rpt"),
                                  QStringLiteral("RISPatientsMonitoringList.rpt"),
                                  QStringLiteral("OutpatientList.rpt")};
const QString ConsignmentReport = QStringLiteral("CathlabInventoryReportNonConsignment.rpt");

// The file a report path names: the customised copy when there is one. Empty, after the
// message, when neither file exists.
QString resolveReport(const QString &reportPath)
{
    const QString prefix = ReportsPrefix();
    // The name is taken by length, as the callers always built the path from the prefix.
    const QString name = reportPath.size() > prefix.size()
                             ? reportPath.right(reportPath.size() - prefix.size())
                             : reportPath;
    // The customised folder is searched first, so a file placed there takes the place of the
    // standard one without any change in the callers.
    const QString customised = ProgramFolder() + QStringLiteral("/Reports/customised/") + name;
    if (FileExists(customised))
        return customised;
    const QString standard = prefix + name;
    if (FileExists(standard))
        return standard;
    MsgBox(name + QStringLiteral(" not exists. Please contact IT Department."), vbCritical,
           appTitle());
    return QString();
}

// Opens the resolved file as CurrentReport: header texts when asked, every table logged on,
// the values by position. `reached` follows the value step for the failure message.
void openAsCurrent(const QString &file, const QString &database, const QVariantList &values,
                   bool header, int &reached)
{
    Session &s = session();
    // The old report goes before the new one is opened, so an opening that throws here leaves
    // CurrentReport empty instead of holding the previous paper.
    s.CurrentReport.reset();
    s.CurrentReport = report::ReportEngine::openReport(file);
    report::Report &r = *s.CurrentReport;
    if (header) {
        r.setHeaderName(s.InstitutionName);
        r.setHeaderAddress(s.InstitutionAddress);
    }
    for (report::ReportTable *t : r.Tables())
        SetTableLogOn(*t, database);
    r.setConnection(s.CurrentUser ? s.CurrentUser->SQLConnection() : nullptr);
    const QList<report::ParameterField *> fields = r.ParameterFields();
    // The shorter list ends the loop: surplus values are ignored and surplus fields get no value
    // here. The counter is the caller's own variable, so after an exception it still holds the
    // index of the value that was refused.
    for (reached = 0; reached < fields.size() && reached < values.size(); ++reached) {
        report::ParameterField *f = fields[reached];
        QVariant v = values[reached];
        // The header variants hand a "mm/dd/yyyy" text to a date field as that day.
        if (header &&
            (f->ValueType() == report::DateField || f->ValueType() == report::DateTimeField) &&
            v.typeId() == QMetaType::QString && compat::isDate(v.toString()))
            v = *compat::cdate(v.toString());
        f->AddCurrentValue(v);
    }
}

// ReportReady goes true as an opening starts; a file that is not there gives no file (and, for
// the helpers that say so, ReportReady false).
QString startOpening(const QString &reportPath, bool missingClearsReady)
{
    Session &s = session();
    s.ReportReady = true;
    const QString file = resolveReport(reportPath);
    // The message has been shown by now; the flag only decides what later steps see. With
    // missingClearsReady false, ReportReady stays true although nothing was opened.
    if (file.isEmpty() && missingClearsReady)
        s.ReportReady = false;
    return file;
}

void logOnTables(report::Report &r, const QString &database)
{
    for (report::ReportTable *t : r.Tables())
        SetTableLogOn(*t, database);
}

} // namespace

QString previewTitle(const QString &caption, const report::Report *shown)
{
    // The entry windows preview every paper of a save, slips too, under the request form's
    // caption; a paper that is no request form is titled by its own name.
    static const QString requestForm = QStringLiteral("Radiology Request Form");
    // Any other caption is kept as it is, and so is this one when there is no report or its title
    // is blank.
    if (!shown || caption.compare(requestForm, Qt::CaseInsensitive) != 0)
        return caption;
    const QString own = shown->title().trimmed();
    return own.isEmpty() ? caption : own;
}

namespace {

// True once the window was shown; a report that cannot be laid out shows its error instead.
bool preview(frmReport &window, const QString &caption, bool viewerOption)
{
    Session &s = session();
    window.setWindowTitle(previewTitle(caption, s.CurrentReport.get()));
    window.crvReport->setDisplayGroupTree(viewerOption);
    // The viewer is handed a bare pointer, so CurrentReport must stay in place while the window is
    // up. Both callers reset it only after this function has returned.
    window.crvReport->setReportSource(s.CurrentReport.get());
    // The report is laid out before the window opens, so a failure shows a message and no empty
    // preview. Only a ReportError is handled here; other exceptions go on to the caller.
    try {
        window.crvReport->ViewReport();
    } catch (const report::ReportError &e) {
        ShowFailure(e, QStringLiteral("The report could not be shown."));
        return false;
    }
    // Blocks until the user closes the window. The true that follows means shown, not printed.
    window.exec();
    return true;
}

} // namespace

QString ProgramFolder()
{
    const QString &folder = programFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void setProgramFolder(const QString &folder)
{
    // An empty folder brings back the folder of the application.
    programFolderOverride() = folder;
}

QString ReportsPrefix()
{
    return ProgramFolder() + QStringLiteral("/Reports/");
}

bool FileExists(const QString &path)
{
    // The name is looked up as a filter on its folder's listing, so wildcards in it match and case
    // does not count. Only files are listed, so a folder of that name is no match. A path ending
    // in a slash asks whether that folder holds a file at all.
    const QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System;
    if (path.endsWith(QLatin1Char('/')))
        return !QDir(path).entryList(filters).isEmpty();
    const QFileInfo info(path);
    return !QDir(info.path()).entryList({info.fileName()}, filters).isEmpty();
}

QString AppTitleWithVersion()
{
    return appTitle() + QStringLiteral(" %1.%2").arg(RIS_VERSION_MAJOR).arg(RIS_VERSION_MINOR);
}

void ShowMissingReportFile(const QString &reportPath)
{
    MsgBox(QStringLiteral("The file ") + reportPath +
               QStringLiteral(" does not exists. Please inform Technical Support."),
           vbCritical, AppTitleWithVersion());
}

bool CheckReportFile(const QString &path)
{
    if (FileExists(path))
        return true;
    ShowMissingReportFile(path);
    return false;
}

void SetTableLogOn(report::ReportTable &table, const QString &database)
{
    const QString location = table.Location();
    const qsizetype dot = location.indexOf(QLatin1Char('.'));
    if (dot < 0)
        throw report::ReportError(QStringLiteral("The table ") + table.Name() +
                                  QStringLiteral(" has no database in its location ") + location +
                                  QStringLiteral("."));
    // Only the part before the first point is exchanged, and mid(dot) keeps the point:
    // "Old.dbo.Items" with database "New" becomes "New.dbo.Items".
    table.setLocation(database + location.mid(dot));
    // With nobody logged on, the server, user and password are passed as empty texts.
    const UserComponent *user = session().CurrentUser.get();
    table.SetLogOnInfo(user ? user->ServerName() : QString(), database,
                       user ? user->UserID() : QString(),
                       user ? user->serverpassword() : QString());
}

void OpenReport(const QString &reportPath, const QString &database, const QVariantList &values)
{
    Session &s = session();
    const QString file = startOpening(reportPath, true);
    if (file.isEmpty())
        return;
    try {
        int reached = 0;
        openAsCurrent(file, database, values, false, reached);
    } catch (const std::exception &) {
        // No message is shown, so the caller has to look at ReportReady. CurrentReport proves
        // nothing by itself, as it may hold a report whose filling broke off halfway.
        s.ReportReady = false;
    }
}

void OpenSubreport(const QString &name, const QString &database, const QVariantList &values)
{
    Session &s = session();
    // The main report must be open already. Errors here are thrown to the caller and leave
    // ReportReady as it was.
    if (!s.CurrentReport)
        throw report::ReportError(QStringLiteral("Invalid subreport name."));
    report::Report *sub = s.CurrentReport->OpenSubreport(name);
    sub->setHeaderName(s.InstitutionName);
    logOnTables(*sub, database);
    const QList<report::ParameterField *> fields = sub->ParameterFields();
    // With three fields and two values, the first two fields take the values and the third copies
    // the main report's field named by its link. The main report therefore needs its own values
    // first.
    for (int i = 0; i < fields.size(); ++i) {
        if (i < values.size()) {
            fields[i]->AddCurrentValue(values[i]);
            continue;
        }
        // A field given no value follows the report's field it is linked to.
        const QString link = fields[i]->Link();
        if (link.isEmpty())
            continue;
        // A link to an unknown field, or to one without a value, leaves the subreport's field
        // unset.
        if (const report::ParameterField *main = s.CurrentReport->findParameterField(link);
            main && main->HasCurrentValue())
            fields[i]->AddCurrentValue(main->value());
    }
}

namespace {

void openWithHeader(const QString &reportPath, const QString &database, const QVariantList &values,
                    bool printOneCopy)
{
    Session &s = session();
    const QString file = startOpening(reportPath, true);
    if (file.isEmpty())
        return;
    int reached = 0;
    try {
        openAsCurrent(file, database, values, true, reached);
        // Printing leaves CurrentReport open and ReportReady true, so the same report can still be
        // previewed afterwards.
        if (printOneCopy)
            s.CurrentReport->PrintOut(false, 1);
    } catch (const std::exception &e) {
        // The value the opening had reached tells which one the report refused.
        QString line = QStringLiteral("The report could not be printed.");
        // Once every value has been handed over, reached equals their count and no value is named.
        if (reached < values.size())
            line += QLatin1Char(' ') + values[reached].toString();
        ShowFailure(e, line);
        s.ReportReady = false;
    }
}

} // namespace

void OpenReportWithHeader(const QString &reportPath, const QString &database,
                          const QVariantList &values)
{
    openWithHeader(reportPath, database, values, true);
}

void OpenReportWithHeaderOnly(const QString &reportPath, const QString &database,
                              const QVariantList &values)
{
    openWithHeader(reportPath, database, values, false);
}

void OpenExactReport(const QString &file, const QString &database, const QVariantList &values)
{
    Session &s = session();
    s.ReportReady = true;
    // The path is taken as given; no customised copy is looked for.
    if (!FileExists(file)) {
        MsgBox(QFileInfo(file).fileName() +
                   QStringLiteral(" not exists. Please contact IT Department."),
               vbCritical, appTitle());
        s.ReportReady = false;
        return;
    }
    try {
        int reached = 0;
        openAsCurrent(file, database, values, true, reached);
    } catch (const std::exception &e) {
        s.ReportReady = false;
        // Unlike the other opening functions, this one also drops the report, and does so before
        // the message appears.
        s.CurrentReport.reset();
        ShowFailure(e, QStringLiteral("The report could not be opened."));
    }
}

void ShowReport(const QString &database, const QString &reportPath, const QString &caption,
                bool viewerOption, const QVariantList &values)
{
    Session &s = session();
    // A missing file ends the call with ReportReady still true; the user has seen the message by
    // then.
    const QString file = startOpening(reportPath, false);
    if (file.isEmpty())
        return;
    try {
        int reached = 0;
        openAsCurrent(file, database, values, true, reached);
    } catch (const std::exception &) {
        // A report that fails to open ends here without a message or a window.
        s.ReportReady = false;
        return;
    }
    frmReport window;
    // The whole resolved path is compared with the standard folder, so a customised copy of a
    // listed report matches neither this test nor the consignment test below.
    for (const QString &name : ExcelReports)
        if (file == ReportsPrefix() + name)
            window.cmdExport->setVisible(true);
    if (file == ReportsPrefix() + ConsignmentReport)
        window.offerConsignments();
    preview(window, caption, viewerOption);
    s.CurrentReport.reset();
}

bool PrintOrPreviewReport(bool viewerOption, const QString &caption, bool direct, int copies,
                          const QString &mode, const QString &, const QString &requestNum,
                          const QString &hospNum, const QString &idNum)
{
    Session &s = session();
    // Both are needed: ReportReady can be true without a report, and a report can be left over
    // from a failed opening.
    if (!s.ReportReady || !s.CurrentReport)
        return false;
    // The refusal keeps CurrentReport, so a preview of the same report can still follow.
    if (direct && mode == QLatin1String("VIEWRESULTONLY")) {
        MsgBox(QStringLiteral("Direct Printing Cancelled. (No Access)"), vbInformation, appTitle());
        return false;
    }
    if (direct) {
        bool sent = false;
        try {
            s.CurrentReport->setDisplayProgressDialog(false);
            // Zero or negative copies print one. A ReportError leaves sent false, and the report
            // is dropped either way, so another print needs a new opening.
            sent = s.CurrentReport->PrintOut(false, std::max(1, copies));
        } catch (const report::ReportError &e) {
            ShowFailure(e, QStringLiteral("The report could not be printed."));
        }
        s.CurrentReport.reset();
        return sent;
    }
    frmReport window(mode);
    window.setRequestNum(requestNum);
    window.setHospNum(hospNum);
    // A printed result is released in its own section's table, whatever section is current.
    QString resultTable = s.ResultTableName;
    // In other modes, or when the request yields no table of its own, the current section's table
    // stays.
    if (mode == QLatin1String("PRINTRESULT")) {
        try {
            if (auto own = db::resultTableOfRequest(s.connection(), requestNum, hospNum))
                resultTable = *own;
        } catch (const db::DbError &) {
            // The release then tries the current section and says so if it fails.
        }
    }
    // Everything the window needs is set before preview, which returns only after the window has
    // closed.
    window.setREsultTable(resultTable);
    window.setUserID(s.CurrentUser ? s.CurrentUser->employeecode() : QString());
    window.setForm(s.SectionForm);
    window.setIdNum(idNum);
    // The export is offered by caption here, not by file name as in ShowReport.
    if (caption == QLatin1String("Patients Monitoring Print List"))
        window.cmdExport->setVisible(true);
    const bool shown = preview(window, caption, viewerOption);
    s.CurrentReport.reset();
    return shown;
}

void ShowPrintFailure(const std::exception &e, const QString &what, const QString &title)
{
    QString text = QStringLiteral("The %1 could not be printed.").arg(what);
    // Only a report error adds its own description to the sentence; the exception itself is passed
    // on to ShowFailure in both cases.
    if (const auto *r = dynamic_cast<const report::ReportError *>(&e))
        text += QStringLiteral("\r\n\r\n") + r->description();
    ShowFailure(e, text, title);
}

} // namespace ris
