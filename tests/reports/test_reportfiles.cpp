// Each report file of the report-parameter dialogs renders rows over the demo months, with the
// values the dialogs hand it, on both engines.

#include "core/forms.h"
#include "core/frmreport.h"
#include "core/reporthelpers.h"
#include "core/reportlayer.h"
#include "core/session.h"
#include "database/demodata.h"
#include "platform/reportengine/reportengine.h"
#include "platform/reportengine/reportviewer.h"
#include "tests/support/dbtest.h"
#include "tests/support/sourcedir.h"

#include <QApplication>
#include <QDate>
#include <QDialog>

namespace ris {
namespace {

// Runs report files against the demo database and checks that they produce rows. The first two
// tests open files directly: log each table on, hand over the fixture's connection, add parameter
// values by position, then ask for counts. The values must be in place before the counts, since
// they select the rows. The third test goes through launchByName instead, where values are matched
// to fields by name and the report ends up in its own window.
class ReportFiles : public test::DbTest {};

TEST_P(ReportFiles, EachFileRendersRows)
{
    db::loadDemoData(conn());
    const QDate today = QDate::currentDate();
    // From the first day of last month up to tomorrow: on 15 March 2024 that gives 02/01/2024 and
    // 03/16/2024. Starting from day 1 keeps addMonths from having to shorten the date, and January
    // steps back into December of the year before.
    const QString from =
        QDate(today.year(), today.month(), 1).addMonths(-1).toString(QStringLiteral("MM/dd/yyyy"));
    const QString to = today.addDays(1).toString(QStringLiteral("MM/dd/yyyy"));
    const QString h = QStringLiteral("HOSPITAL"), a = QStringLiteral("ADDRESS");
    // Values are positional, so each list has to follow the order of its file's parameter fields.
    // The order differs between files: some take the dates first, others after the hospital and
    // address.
    const struct {
        const char *file;
        QVariantList values;
    } cases[] = {
        {"RadioAudit_MM.rpt",
         {h, a, from, to, QStringLiteral(" Audit Report"), QStringLiteral("XR")}},
        {"RadioAuditVORN.rpt",
         {h, a, from, to, QStringLiteral(" Audit Report"), QStringLiteral("CT")}},
        {"RadioIncomeReportVORN.rpt",
         {h, a, QStringLiteral("US"), QStringLiteral("Ultrasound"), from, to}},
        {"IncomeReport_Newer.rpt",
         {h, a, QStringLiteral("X-RAY"), QStringLiteral("XR"), from, to, QStringLiteral("1")}},
        {"StatisticalSummaryPerUser.rpt",
         {h, a, QStringLiteral("RESULTS"), from, to, QStringLiteral("C")}},
        {"DailyProfessionalFeesRevenuePatient.rpt",
         {h, a, QStringLiteral("ADMIN"), QStringLiteral("1001"), QStringLiteral("0"), from, to,
          QStringLiteral("1")}},
        {"DailyUnsettledProfFees.rpt",
         {h, a, QStringLiteral("ADMIN"), QStringLiteral("0"), from, to, QStringLiteral("XR")}},
        {"DiagnosticLog.rpt",
         {h, a, QStringLiteral("ADMIN"), QStringLiteral("0"), from, to, QStringLiteral("CT")}},
        {"RadOncoReport.rpt", {from, to, QStringLiteral("All Procedures"), true}},
        {"RadOncoReportStatistical.rpt",
         {h, a, QString(), from, to, QStringLiteral("Daily Treatment")}},
        {"ProcedureReportPF.rpt", {from, to, QStringLiteral("1003")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        auto r = report::ReportEngine::openReport(ris::test::sourcePath("/Reports/") +
                                                  QString::fromLatin1(c.file));
        for (report::ReportTable *t : r->Tables())
            SetTableLogOn(*t, QStringLiteral("RADIOLOGY"));
        // The report gets a pointer to the fixture's connection, so it must not outlive the test;
        // here it goes at the end of each pass.
        r->setConnection(&conn());
        const auto fields = r->ParameterFields();
        // Stops at the shorter list: surplus values are dropped and surplus fields stay unset.
        for (int i = 0; i < c.values.size() && i < fields.size(); ++i)
            fields[i]->AddCurrentValue(c.values[i]);
        EXPECT_GT(r->recordCount(), 0);
        EXPECT_GE(r->pageCount(), 1);
    }
}

// The unsettled fees leave out what a manual bill settled.
TEST_P(ReportFiles, UnsettledFeesLeaveSettledOnesOut)
{
    db::loadDemoData(conn());
    const QDate today = QDate::currentDate();
    const QString from =
        QDate(today.year(), today.month(), 1).addMonths(-1).toString(QStringLiteral("MM/dd/yyyy"));
    const QString to = today.addDays(1).toString(QStringLiteral("MM/dd/yyyy"));
    // Index 0 holds the rows of the diagnostic log, index 1 those of the unsettled fees, following
    // the order of the file names below.
    int counts[2] = {};
    const char *files[] = {"DiagnosticLog.rpt", "DailyUnsettledProfFees.rpt"};
    for (int i = 0; i < 2; ++i) {
        auto r = report::ReportEngine::openReport(ris::test::sourcePath("/Reports/") +
                                                  QString::fromLatin1(files[i]));
        for (report::ReportTable *t : r->Tables())
            SetTableLogOn(*t, QStringLiteral("RADIOLOGY"));
        r->setConnection(&conn());
        const QVariantList values{QString(), QString(), QString(), QStringLiteral("0"),
                                  from,      to,        QString()};
        // No check against the field count, so both files must declare at least seven parameters,
        // in the same order.
        for (int f = 0; f < values.size(); ++f)
            r->ParameterFields()[f]->AddCurrentValue(values[f]);
        counts[i] = r->recordCount();
    }
    // Without this check an empty unsettled report would pass the comparison below. That one is
    // strict, so the demo data must hold at least one settled fee in the range.
    EXPECT_GT(counts[1], 0);
    EXPECT_LT(counts[1], counts[0]);
}

// By name: exact names only, the dialog closed, a window beside the main window holding the
// report.
TEST_P(ReportFiles, NamedFieldsMatchExactlyAndTheWindowKeepsTheReport)
{
    QDialog dialog;
    dialog.show();
    ReportLaunch l;
    l.kind = ReportLaunch::Kind::Named;
    l.path = ris::test::sourcePath("/Reports/RadioAudit_MM.rpt");
    l.database = QStringLiteral("RADIOLOGY");
    l.title = QStringLiteral("Audit Report");
    // Not modal, so the launch returns while the window is still open and the checks below can
    // look at it.
    l.modal = false;
    // The lower-case "hospital" is a deliberate miss: the file's field is "Hospital", which must
    // stay without a value, while "Address" matches and takes its text.
    l.named = {{QStringLiteral("hospital"), QStringLiteral("LOWER")},
               {QStringLiteral("Address"), QStringLiteral("MAIN ST")},
               {QStringLiteral("@FirstDay"), QStringLiteral("03/01/2016")},
               {QStringLiteral("@LastDay"), QStringLiteral("03/31/2016")},
               {QStringLiteral("@RevenueID"), QStringLiteral("XR")}};
    launchByName(l, dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(session().CurrentReport);
    frmReport *window = nullptr;
    // The launch returns no window, so it is looked up among the top-level widgets. Hidden report
    // windows are passed over.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *r = qobject_cast<frmReport *>(w); r && r->isVisible())
            window = r;
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Audit Report"));
    report::Report *r = window->crvReport->ReportSource();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->parameterField(QStringLiteral("Hospital")).HasCurrentValue());
    EXPECT_EQ(r->parameterField(QStringLiteral("Address")).value(),
              QVariant(QStringLiteral("MAIN ST")));
    EXPECT_FALSE(window->crvReport->DisplayGroupTree());
    EXPECT_TRUE(window->crvReport->DisplayToolbar());
    // Closed here so that a later run does not find this window in its own search for a visible
    // one.
    window->close();
}

RIS_DB_TEST_SUITE(ReportFiles);

} // namespace
} // namespace ris
