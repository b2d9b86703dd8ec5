/*
 * Builds a menu of large report buttons and opens the dialog that belongs to each. Most buttons
 * carry a report code and go through openDateRange to the shared date-range dialog; the daily
 * summary goes to OpenDailyReport instead. pressSiteTabButton takes the same route for the buttons
 * listed in a static table, found by tab control and name. OpenMammoRep shows the menu and drops
 * its instance afterwards.
 */
#include "reports/frmmammorep.h"

#include "core/controls.h"
#include "core/handlerguard.h"
#include "core/modalshow.h"
#include "core/twips.h"
#include "reports/frmdaily.h"
#include "reports/frmdaterange.h"

#include <QGridLayout>
#include <QPushButton>

namespace ris {

namespace {

// The dialog is a shared instance, so its code has to be set before it is shown; otherwise it
// would open with the code an earlier caller left in it.
void openDateRange(const QString &code)
{
    frmDateRange &dialog = frmDateRange::instance();
    dialog.setReportCode(code);
    showModal(dialog);
}

} // namespace

frmMammoRep::frmMammoRep()
{
    setObjectName(QStringLiteral("frmMammoRep"));
    setWindowTitle(QStringLiteral("  Radiologic Reports"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    auto *grid = new QGridLayout(this);
    const QSize big(twipsToPx(1545, this), twipsToPx(1035, this));
    // Creates one button in the grid. With a code, a click opens the date-range dialog for it;
    // with nullptr nothing is connected and the caller attaches its own handler.
    auto add = [&](const char *name, const char *caption, int row, int col, const char *code) {
        QPushButton *b = makeButton(this, QString::fromLatin1(name), QString::fromLatin1(caption));
        b->setMinimumSize(big);
        b->setAutoDefault(false);
        grid->addWidget(b, row, col);
        // The code is captured by value as a QString, because the handler outlives this call and
        // its parameters.
        if (code)
            connectHandler(b, &QPushButton::clicked, this,
                           [c = QString::fromLatin1(code)] { openDateRange(c); });
        return b;
    };
    cmdVORNDailySummary = add("cmdVORNDailySummary", "Daily Summary", 0, 0, nullptr);
    connectHandler(cmdVORNDailySummary, &QPushButton::clicked, this,
                   [] { OpenDailyReport(QStringLiteral("DailySummaryPatientType")); });
    cmdPCensus = add("cmdPCensus", "Patient Census", 0, 1, "PATIENTCENSUS");
    Command15 = add("Command15", "Pending Reader Report", 0, 2, "PENDINGRESULTS");
    Command16 = add("Command16", "Statistical Report per User", 1, 0, "STATISTICALPERUSER");
    Command14 = add("Command14", "Statistical Report (Per Modality)", 1, 1, "STATISTICALMODALITY");
    Command18 = add("Command18", "Results / Readings", 2, 0, "RESULTSCLASSIFICATION");
    // A code the report-parameter dialog has no row for: its OK opens nothing.
    Command17 =
        add("Command17", "Statistical Report (Pay && Charity)", 2, 1, "STATISTICALPAYCHARITY");
    // "Pending Reader Report" is a little shorter than the others.
    Command15->setMinimumHeight(twipsToPx(1005, this));
    setMinimumSize(twipsToPx(5175, this), twipsToPx(3450, this));
}

// The table is built on the first call and kept, so the returned reference stays valid for later
// callers.
const std::vector<frmMammoRep::SiteTabButton> &frmMammoRep::siteTabButtons()
{
    static const std::vector<SiteTabButton> buttons = {
        {"SSTabZEK", "Mammogram", "cmdAudit", "Audit Report", "audit_mammo", true},
        {"SSTabZEK", "Mammogram", "cmdIncome", "Income Report", "INCOME_MAMMO", true},
        {"SSTabZEK", "Mammogram", "cmdDiagnostic", "Diagnostic Report", "MONTHLY_MAMMO", true},
        {"SSTabZEK", "Mammogram", "cmdProfFee", "Professional Fee Report", "pf_report_mammo", true},
        {"SSTabZEK", "XR, US, CT", "Command4", "Audit Report", nullptr, false},
        {"SSTabZEK", "XR, US, CT", "mnuMonthlyIncome", "Income Report", "INCOME_NEW", true},
        {"SSTabZEK", "XR, US, CT", "mnuMonthlyDiagnostic", "Diagnostic Report", "monthly", true},
        {"SSTabZEK", "XR, US, CT", "mnuReportProfessional", "Professional Fee Report", "pf_report",
         true},
        {"SSTabTREVAN", "XR, US, CT", "cmd24Hours", "24hrs Report", nullptr, true},
        {"SSTabTREVAN", "XR, US, CT", "cmdDips", "D.I.P.S. Report", nullptr, true},
        {"SSTabTREVAN", "XR, US, CT", "cmdTrevanDiagnostic", "Diagnostic Report", nullptr, true},
        {"SSTabTREVAN", "XR, US, CT", "cmdTrevanProfFee", "Professional Fee Report", nullptr, true},
        {"SSTabTREVAN", "Mammogram", "cmdTrevanAudit", "Audit Report", nullptr, true},
        {"SSTabTREVAN", "Mammogram", "cmdTrevanIncome", "Income Report", nullptr, true},
        {"SSTabTREVAN", "Mammogram", "cmdTrevanMammoDiagnostic", "Diagnostic Report", nullptr,
         true},
        {"SSTabTREVAN", "Mammogram", "cmdTrevanMammoProfFee", "Professional Fee Report", nullptr,
         true},
    };
    return buttons;
}

// Runs the code of the row that matches both arguments; an unknown pair falls out of the loop and
// does nothing. SSTabZEK with cmdIncome opens the dialog for INCOME_MAMMO, while SSTabZEK with
// Command4 returns early, being disabled and without a code.
void frmMammoRep::pressSiteTabButton(const QString &tabControl, const QString &name)
{
    for (const SiteTabButton &b : siteTabButtons()) {
        if (tabControl != QLatin1String(b.tabControl) || name != QLatin1String(b.name))
            continue;
        if (!b.enabled || !b.code)
            return;
        const QString code = QString::fromLatin1(b.code);
        // The name alone is enough here, since cmdAudit stands in the table once, in the Mammogram
        // rows.
        if (name == QLatin1String("cmdAudit")) {
            frmDateRange &dialog = frmDateRange::instance();
            dialog.setReportCode(code);
            // The menu goes before the dialog shows, so none is left behind when it closes.
            done(QDialog::Rejected);
            showModal(dialog);
            return;
        }
        openDateRange(code);
        return;
    }
}

void OpenMammoRep()
{
    showModal(frmMammoRep::instance());
    frmMammoRep::dropInstance();
}

} // namespace ris
