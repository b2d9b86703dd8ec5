// Entering an exam code in the out-patient entry, from Enter to the updated Total: the exact
// look-up, the pricing look-ups and a mark-up pass over 30 lines, on the demo hospital's X-ray
// section with its mark-ups (STAT ticked), on both engines (PostgreSQL needs RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/usercomponent/usercomponent.h"
#include "requests/outpatient/frmoutpatient.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 30;

void BM_ExamCodeEntry(benchmark::State &state)
{
    using namespace ris;
    const auto engine = db::Engine(state.range(0));
    bench::BenchDatabase d = bench::openBenchDatabase(engine, QStringLiteral("ris_bench_entry"));
    if (!d.connection) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    db::loadDemoData(*d.connection);
    Session &s = session();
    auto user = std::make_unique<UserComponent>();
    user->adoptConnection(std::move(d.connection));
    s.CurrentUser = std::move(user);
    s.CurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("clerk"));
    s.CurrentEmployeeID = QStringLiteral("CLERK");
    LoadRevenueSections(false);
    CopySectionEntry(1);
    SetCurrentRevenue(QStringLiteral("XR"));
    LoadRadioSetup(s.CurrentRevenueID);
    s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
    s.CodeSearch->setConnection(&s.connection());
    {
        frmOutPatient &w = frmOutPatient::instance();
        w.setIdNum(QStringLiteral("260011B"));
        w.setHospNum(QStringLiteral("100002"));
        w.txtOPDNo()->setText(QStringLiteral("260011B"));
        w.chkStat()->setValue(vbChecked);
        FlexGrid *g = w.grdTable();
        g->setRows(kLines + 2);
        for (int r = 1; r <= kLines; ++r) {
            g->setTextMatrix(r, frmOutPatient::colDepartment, QStringLiteral("XR"));
            g->setTextMatrix(r, frmOutPatient::colCode, QStringLiteral("L%1").arg(r));
            g->setTextMatrix(r, frmOutPatient::colPrice, QStringLiteral("350.00"));
            g->setTextMatrix(r, frmOutPatient::colQuantity, QStringLiteral("1"));
        }
        const int row = kLines + 1;
        g->setTextMatrix(row, frmOutPatient::colDepartment, QStringLiteral("XR"));
        for (auto _ : state) {
            g->moveTo(row, frmOutPatient::colCode);
            w.EnterLineCode(QStringLiteral("XR020"), QStringLiteral("XR"));
            benchmark::DoNotOptimize(w.txtTotal()->text());
        }
        state.counters["total"] = w.txtTotal()->text().toDouble();
        // The 30 lines at 350.00 and the entered code's price: a total no higher means the code
        // was not entered.
        const bool entered = w.txtTotal()->text().toDouble() > kLines * 350.0;
        ris::bench::expectCount(state, "one exam code entered: price look-up and totals",
                                entered ? 1 : 0, 1);
        w.Unload();
    }
    dropAllSharedInstances();
    s.CodeSearch.reset();
    s.CurrentUser.reset();
}

BENCHMARK(BM_ExamCodeEntry)
    ->ArgName("engine")
    ->Arg(int(ris::db::Engine::Sqlite))
    ->Arg(int(ris::db::Engine::Postgres))
    ->Unit(benchmark::kMillisecond);

} // namespace
