// Saving a 30-line admission entry in one transaction: thirty X-ray exams, each with reader and
// PF fees and two default supplies posted to the stock card, on both engines (PostgreSQL needs
// RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "platform/components/components.h"
#include "platform/usercomponent/usercomponent.h"
#include "requests/inpatient/frminpatient.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

// All the setup below comes before the timed loop, but it runs again each time the benchmark
// function is called: a new database, demo data and login, with nothing kept between calls.
void BM_SaveInPatientRequest(benchmark::State &state)
{
    using namespace ris;
    using Col = frmInPatient::Column;
    const auto engine = db::Engine(state.range(0));
    bench::BenchDatabase d = bench::openBenchDatabase(engine, QStringLiteral("ris_bench_ipsave"));
    if (!d.connection) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    // The demo data has to go in while d still holds the connection; the user component takes it
    // over a few lines down. d itself stays in scope to the end of the function, after the user
    // has been let go.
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
    // Takes the section from the session, so the current revenue must be set before this call.
    LoadRadioSetup(s.CurrentRevenueID);
    // Assigned after the section's setup is loaded, so these values hold whatever the load put
    // there. With reader and PF both on, the save has the fees of each line to write.
    s.SetupLoginID = false;
    s.SetupItemReader = s.SetupItemPF = true;
    s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
    // The component gets only a pointer to the connection that the current user owns, which is why
    // it is released before the user at the end.
    s.DrugInfoComponent->InitConnect(&s.connection());
    {
        // The inner block keeps the reference to the shared window from outliving the window,
        // which is dropped right after it.
        frmInPatient &w = frmInPatient::instance();
        w.txtAdmNo()->setText(QStringLiteral("260001"));
        w.txtHospNo()->setText(QStringLiteral("100001"));
        w.txtRoomNo()->setText(QStringLiteral("301"));
        w.txtSname()->setText(QStringLiteral("DELA CRUZ"));
        w.txtFname()->setText(QStringLiteral("JUAN"));
        w.txtDoctorID()->setText(QStringLiteral("2001"));
        FlexGrid *g = w.grdTable();
        // The heading row and thirty lines.
        g->setRows(31);
        for (int r = 1; r <= 30; ++r) {
            g->setTextMatrix(r, Col::colDepartment, QStringLiteral("XR"));
            g->setTextMatrix(r, Col::colCode, QStringLiteral("XR001"));
            g->setTextMatrix(r, Col::colExam, QStringLiteral("LINE %1").arg(r));
            g->setTextMatrix(r, Col::colQuantity, QStringLiteral("1"));
            g->setTextMatrix(r, Col::colAmount, QStringLiteral("350.00"));
            g->setTextMatrix(r, Col::colClassification, QStringLiteral("A"));
            g->setTextMatrix(r, Col::colReader, QStringLiteral("1001"));
            g->setTextMatrix(r, Col::colReaderFee, QStringLiteral("250"));
            g->setTextMatrix(r, Col::colPF, QStringLiteral("1004"));
            g->setTextMatrix(r, Col::colPFFee, QStringLiteral("150"));
            g->setTextMatrix(r, Col::colRoutine, QStringLiteral("Routine"));
        }
        // Two supplies of the exam: each line posts both.
        FlexGrid *sup = w.grdSupplies();
        // The heading row and two supplies.
        sup->setRows(3);
        for (int r = 1; r <= 2; ++r) {
            const QStringList cells{QStringLiteral("C2"),
                                    QStringLiteral("SUP%1").arg(r),
                                    QStringLiteral("SUPPLY %1").arg(r),
                                    QStringLiteral("1"),
                                    QStringLiteral("CSR"),
                                    QStringLiteral("CS"),
                                    QStringLiteral("XR001"),
                                    QString::number(r)};
            // Column 0 is left alone: the eight cells go to columns 1 to 8, so for the first
            // supply SUP1 lands in column 2 and the closing number 1 in column 8.
            for (int c = 0; c < cells.size(); ++c)
                sup->setTextMatrix(r, c + 1, cells[c]);
        }
        // Declared outside the loop because the counts below look up the slip of the last save.
        // Nothing refills the window between passes; each one saves the same entry again.
        QString slip;
        for (auto _ : state) {
            if (!w.SaveInPatientRequest(slip, QStringLiteral("BENCH")))
                state.SkipWithError("the save was refused");
            benchmark::DoNotOptimize(slip);
        }
        // Counts the rows of the last slip only, however many passes ran. Thirty grid lines must
        // give 90 rows, three for each: this fits one for the exam, one for the reader's fee and
        // one for the PF.
        state.counters["lines"] = double(
            s.connection()
                .query(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISRequestLine WHERE "
                                      "RefNum = ?"),
                       {slip})
                .field(0)
                .toLongLong());
        ris::bench::expectCount(state, "in-patient request save: the lines written", state.counters["lines"], 90);
        // Reported next to the time but not compared with an expected number, unlike the request
        // lines above.
        state.counters["stock"] =
            double(s.connection()
                       .query(QStringLiteral("SELECT COUNT(*) FROM inventory.tbInvStockCard WHERE "
                                             "RefNum = ?"),
                              {slip})
                       .field(0)
                       .toLongLong());
        w.Unload();
    }
    // The windows go first, while the session they work with is still complete. Then the two setup
    // flags are put back to false so that a later benchmark does not inherit them, and the user
    // goes last, after the component that points to its connection.
    dropAllSharedInstances();
    s.SetupItemReader = s.SetupItemPF = false;
    s.DrugInfoComponent.reset();
    s.CurrentUser.reset();
}

BENCHMARK(BM_SaveInPatientRequest)
    ->ArgName("engine")
    ->Arg(int(ris::db::Engine::Sqlite))
    ->Arg(int(ris::db::Engine::Postgres))
    ->Unit(benchmark::kMillisecond);

} // namespace
