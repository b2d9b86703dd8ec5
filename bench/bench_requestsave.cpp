// Saving a 20-line out-patient entry in one transaction: twelve X-ray exams with reader and PF
// fees, four doctors' fee rows and four stock items, with the patient's sponsor fund looked up
// and drawn on for every line, on both engines (PostgreSQL needs RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "platform/components/components.h"
#include "platform/usercomponent/usercomponent.h"
#include "requests/outpatient/frmoutpatient.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

// Prepares a session and the shared out-patient window once, then times SaveOutPatientRequest. The
// same 20 rows are saved in every iteration, so each save adds to the tables.
void BM_SaveOutPatientRequest(benchmark::State &state)
{
    using namespace ris;
    using Col = frmOutPatient::Column;
    const auto engine = db::Engine(state.range(0));
    bench::BenchDatabase d = bench::openBenchDatabase(engine, QStringLiteral("ris_bench_save"));
    if (!d.connection) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    db::loadDemoData(*d.connection);
    // A visit of a patient with X-ray fund allocations that is no company account itself, so no
    // fund window follows the save.
    d.connection->execute(QStringLiteral("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum) "
                                         "VALUES ('269999B', '100004')"));
    Session &s = session();
    auto user = std::make_unique<UserComponent>();
    // Hands the connection over to the user component, leaving d.connection null. The visit above
    // had to be inserted before this.
    user->adoptConnection(std::move(d.connection));
    s.CurrentUser = std::move(user);
    s.CurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("clerk"));
    s.CurrentEmployeeID = QStringLiteral("CLERK");
    LoadRevenueSections(false);
    CopySectionEntry(1);
    SetCurrentRevenue(QStringLiteral("XR"));
    // Loads the setup of the section chosen just before, so these two calls can't change places.
    LoadRadioSetup(s.CurrentRevenueID);
    // Assigned after the setup is loaded, so this value and the next hold whatever that call read.
    s.PdafEnabled = QStringLiteral("1");
    s.SetupLoginID = false;
    s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
    // The component works on the connection held by CurrentUser, which must therefore outlive it.
    s.DrugInfoComponent->InitConnect(&s.connection());
    {
        // A reference to a shared instance, not a window owned here. It needs the explicit Unload
        // and dropAllSharedInstances below; the end of the block doesn't destroy it.
        frmOutPatient &w = frmOutPatient::instance();
        // The visit and hospital numbers are given twice, to the window and to its text fields.
        // Both must match the visit inserted above, 269999B of patient 100004.
        w.setIdNum(QStringLiteral("269999B"));
        w.setHospNum(QStringLiteral("100004"));
        w.txtOPDNo()->setText(QStringLiteral("269999B"));
        w.txtHospNo()->setText(QStringLiteral("100004"));
        w.txtSname()->setText(QStringLiteral("SANTOS"));
        w.txtFname()->setText(QStringLiteral("LOURDES"));
        w.txtDoctorID()->setText(QStringLiteral("1004"));
        w.txtAccountNum()->setText(QStringLiteral("HMO-0101"));
        FlexGrid *g = w.grdTable();
        // One heading row and 20 lines; the loops below fill rows 1 to 20 without a gap.
        g->setRows(21);
        // Fills the columns that all three kinds of row share. The quantity is fixed at 1, so the
        // amount passed in is also the unit price.
        auto line = [g](int r, const char *department, const QString &code, const char *amount,
                        const char *location) {
            g->setTextMatrix(r, Col::colDepartment, QString::fromLatin1(department));
            g->setTextMatrix(r, Col::colCode, code);
            g->setTextMatrix(r, Col::colExam, QStringLiteral("LINE %1").arg(r));
            g->setTextMatrix(r, Col::colQuantity, QStringLiteral("1"));
            g->setTextMatrix(r, Col::colAmount, QString::fromLatin1(amount));
            g->setTextMatrix(r, Col::colLocationID, QString::fromLatin1(location));
            g->setTextMatrix(r, Col::colRequestType, QStringLiteral("Routine"));
        };
        // Exam rows also name a reader with a fee of 250 and a PF doctor with a fee of 150, beside
        // the exam's own 350.00. The fee and stock rows below leave those four columns alone.
        for (int r = 1; r <= 12; ++r) {
            line(r, "XR", QStringLiteral("XR001"), "350.00", "");
            g->setTextMatrix(r, Col::colReader, QStringLiteral("1001"));
            g->setTextMatrix(r, Col::colReaderFee, QStringLiteral("250"));
            g->setTextMatrix(r, Col::colPF, QStringLiteral("1004"));
            g->setTextMatrix(r, Col::colPFFee, QStringLiteral("150"));
        }
        for (int r = 13; r <= 16; ++r)
            line(r, "RD", QStringLiteral("1001"), "500.00", "");
        // Stock rows are the ones that carry a location.
        for (int r = 17; r <= 20; ++r)
            line(r, "CS", QStringLiteral("1001"), "80.00", "CSR");
        QString refNum;
        // refNum is carried out of the loop, where it identifies the last save for the count.
        for (auto _ : state) {
            if (!w.SaveOutPatientRequest(refNum, QStringLiteral("BENCH")))
                state.SkipWithError("the save was refused");
            benchmark::DoNotOptimize(refNum);
        }
        // Counted after the loop, so the query isn't timed. It covers one save, however many
        // iterations ran.
        state.counters["lines"] = double(
            s.connection()
                .query(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISRequestLine WHERE "
                                      "RefNum = ?"),
                       {refNum})
                .field(0)
                .toLongLong());
        // One save is expected to write more lines than the grid has rows. The 44 agrees with
        // three for each exam (exam, reader fee, PF fee) plus one for each other row: 12 x 3 + 4 +
        // 4.
        ris::bench::expectCount(state, "out-patient request save: the lines written", state.counters["lines"], 44);
        // The window is unloaded while the session still has its user and connection; dropping the
        // shared instances and resetting the user follow.
        w.Unload();
    }
    dropAllSharedInstances();
    s.DrugInfoComponent.reset();
    s.CurrentUser.reset();
}

BENCHMARK(BM_SaveOutPatientRequest)
    ->ArgName("engine")
    ->Arg(int(ris::db::Engine::Sqlite))
    ->Arg(int(ris::db::Engine::Postgres))
    ->Unit(benchmark::kMillisecond);

} // namespace
