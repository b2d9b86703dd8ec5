/*
 * Carries out a ReportLaunch: the layer switches on its kind and either opens and previews through
 * the report helpers or hands over to launchByName, which works with the engine directly. The
 * opened report passes between the steps in session().CurrentReport, so a launch replaces the
 * report held there before. Callers reach the layer through reportLayer(), which setReportLayer
 * can redirect.
 */
#include "core/reportlayer.h"

#include "core/frmreport.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "platform/reportengine/reportengine.h"
#include "platform/reportengine/reportviewer.h"
#include "platform/usercomponent/usercomponent.h"

#include <QApplication>
#include <QDialog>

namespace ris {

namespace {

// Returns the pointer by reference, so setReportLayer assigns to the same slot that reportLayer
// reads. Null means no replacement is set.
ReportLayer *&overrideLayer()
{
    static ReportLayer *layer = nullptr;
    return layer;
}

} // namespace

bool ReportLayer::fileExists(const QString &path)
{
    return FileExists(path);
}

void ReportLayer::launch(const ReportLaunch &launch, QWidget &dialog)
{
    switch (launch.kind) {
    case ReportLaunch::Kind::Preview:
        OpenReport(launch.path, launch.database, launch.values);
        // A failed opening has no report to hang them on; the preview then shows nothing.
        if (session().ReportReady)
            for (const ReportLaunch::Subreport &sub : launch.subreports)
                OpenSubreport(sub.name, sub.database, sub.values);
        // Runs after the subreports, so the callback finds them already opened.
        if (launch.beforePreview && session().ReportReady && session().CurrentReport)
            launch.beforePreview();
        PrintOrPreviewReport(launch.viewerFlag, launch.title, false, 1, QString(), QString(),
                             QString(), QString(), QString());
        return;
    case ReportLaunch::Kind::Show:
        ShowReport(launch.database, launch.path, launch.title, launch.viewerFlag, launch.values);
        return;
    case ReportLaunch::Kind::Named:
        launchByName(launch, dialog);
        return;
    }
}

ReportLayer &reportLayer()
{
    static ReportLayer standard;
    ReportLayer *layer = overrideLayer();
    return layer ? *layer : standard;
}

void setReportLayer(ReportLayer *layer)
{
    overrideLayer() = layer;
}

void launchByName(const ReportLaunch &launch, QWidget &dialog)
{
    Session &s = session();
    // Emptied before the opening: if openReport throws, the previous report is not left behind as
    // the current one.
    s.CurrentReport.reset();
    // No customised copy and no existence check: a missing file is the engine's error.
    s.CurrentReport = report::ReportEngine::openReport(launch.path);
    report::Report &r = *s.CurrentReport;
    for (report::ReportTable *t : r.Tables())
        SetTableLogOn(*t, launch.database);
    r.setConnection(s.CurrentUser ? s.CurrentUser->SQLConnection() : nullptr);
    for (report::ParameterField *f : r.ParameterFields()) {
        const QString name = launch.upperCaseNames ? f->Name().toUpper() : f->Name();
        // The first entry that matches wins. With upperCaseNames only the report's side is raised,
        // so the names in `named` must be capitals already: a field "hospNum" is looked up as
        // "HOSPNUM".
        for (const auto &[field, value] : launch.named) {
            if (field == name) {
                f->AddCurrentValue(value);
                break;
            }
        }
    }
    // The modeless window gets no parent, because the dialog is closed below while the window
    // stays open.
    auto *window = new frmReport(QString(), launch.modal ? &dialog : nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->crvReport->setDisplayGroupTree(false);
    if (!launch.modal)
        window->crvReport->setDisplayToolbar(true);
    // The window takes the report over, since a modeless one outlives this function.
    window->holdReport(std::move(s.CurrentReport));
    if (launch.modal) {
        window->setWindowTitle(launch.title);
        window->crvReport->ViewReport();
        // Returns once the window closes; WA_DeleteOnClose disposes of it, so `window` must not be
        // used afterwards.
        window->exec();
        return;
    }
    dialog.close();
    window->setWindowTitle(launch.title);
    window->setModal(false);
    window->show();
    window->crvReport->ViewReport();
}

} // namespace ris
