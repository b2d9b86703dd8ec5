#pragma once

// How the report dialogs hand a report to the report helpers: one description of the opening
// (which file, which database, which values, which window) and one layer that carries it out.
// Tests put a layer of their own in its place to see what each code would open.

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>
#include <functional>

class QWidget;

namespace ris {

struct ReportLaunch {
    enum class Kind {
        // OpenReport, then PrintOrPreviewReport: a report window modal over the dialog.
        Preview,
        // ShowReport: the same with the hospital's header and dates converted.
        Show,
        // Opened by path through the engine, fields set by name, the report window beside the
        // main window (or modal, for the one procedure that keeps its dialog).
        Named,
    };
    Kind kind = Kind::Preview;
    QString path;
    QString database;
    // By position (Preview, Show) ...
    QVariantList values;
    // ... or by field name (Named).
    QList<QPair<QString, QVariant>> named;
    QString title;
    // The viewer flag that PrintOrPreviewReport and ShowReport take.
    bool viewerFlag = false;
    // Named only: field names compared upper-cased, and the window modal with the dialog open.
    bool upperCaseNames = false;
    bool modal = true;
    // Preview only: runs on the opened report (CurrentReport) before it is previewed. What it
    // throws ends the launch with the report unshown.
    std::function<void()> beforePreview = {};
    // Preview only: subreports opened on the report, in order, before it is shown.
    struct Subreport {
        QString name;
        QString database;
        QVariantList values;
        bool operator==(const Subreport &) const = default;
    };
    QList<Subreport> subreports;
};

class ReportLayer {
public:
    virtual ~ReportLayer() = default;
    virtual bool fileExists(const QString &path);
    // Opens and shows the report; a Named launch closes `dialog` unless it is modal.
    virtual void launch(const ReportLaunch &launch, QWidget &dialog);
};

// The layer in force; setReportLayer(nullptr) gives back the helpers' own.
ReportLayer &reportLayer();
void setReportLayer(ReportLayer *layer);

// A Named launch as the engine does it: exact names (or upper-cased ones), tables logged on,
// a new report window holding its report. Errors reach the caller as report::ReportError.
void launchByName(const ReportLaunch &launch, QWidget &dialog);

} // namespace ris
