// Posting a 20-line late charge in one transaction: eight X-ray exams with films, the four fee
// departments, eight supplies posted to the stock card, on both engines (PostgreSQL needs
// RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "core/chargeslips.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "platform/components/components.h"
#include "platform/usercomponent/usercomponent.h"
#include "receivables/entry/frmreceivableentry.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Builds a logged-in session and a filled entry window once, then times PostReceivableLines alone.
// Each iteration posts the same 20 grid rows again, so the tables grow during the run.
void BM_PostReceivableLines(benchmark::State &state)
{
    using namespace ris;
    using E = frmReceivableEntry;
    const auto engine = db::Engine(state.range(0));
    bench::BenchDatabase d = bench::openBenchDatabase(engine, QStringLiteral("ris_bench_rcvpost"));
    if (!d.connection) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    db::loadDemoData(*d.connection);
    Session &s = session();
    auto user = std::make_unique<UserComponent>();
    // The connection moves into the user component here and d.connection is null from now on;
    // later code reaches the database through s.connection(). The component needs it before logIn
    // is called.
    user->adoptConnection(std::move(d.connection));
    s.CurrentUser = std::move(user);
    s.CurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("clerk"));
    s.CurrentEmployeeID = QStringLiteral("CLERK");
    LoadRevenueSections(false);
    SetCurrentRevenue(QStringLiteral("XR"));
    // Takes the session's current section, so the section has to be chosen on the line before.
    LoadRadioSetup(s.CurrentRevenueID);
    s.SetupLoginID = false;
    s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
    // The component is handed the address of the session's connection, which CurrentUser holds.
    // That is why the teardown resets the component before the user.
    s.DrugInfoComponent->InitConnect(&s.connection());
    // The message of each posting is recorded, not shown.
    MsgBoxScript::start();
    {
        // The inner block destroys the window before message recording stops and the session is
        // taken apart.
        auto w = std::make_unique<E>();
        w->txtOPDNo->setText(QStringLiteral("261001"));
        w->txtAdmNo->setText(QStringLiteral("261001"));
        w->txtHospNo->setText(QStringLiteral("100501"));
        w->txtRoomNo->setText(QStringLiteral("305"));
        w->txtDoctorID->setText(QStringLiteral("2001"));
        FlexGrid *g = w->grdTable;
        // Row 0 is the heading, which leaves rows 1 to 20 for the lines.
        g->setRows(21);
        const char *fees[] = {"MD", "RS", "RD", "SN"};
        for (int r = 1; r <= 20; ++r) {
            QStringList cells; // department, code, exam, quantity, amount
            QString location, film;
            // Rows 1 to 8 are exams, 9 to 12 fees and 13 to 20 supplies. Only exams get a film
            // count, and only supplies get a location.
            if (r <= 8) {
                cells = {QStringLiteral("XR"), QStringLiteral("XR001"),
                         QStringLiteral("CHEST PA %1").arg(r), QStringLiteral("1"),
                         QStringLiteral("350.00")};
                film = QStringLiteral("2");
            } else if (r <= 12) {
                // Rows 9 to 12 map to fees[0] to fees[3]: row 9 is MD and row 12 is SN.
                cells = {QString::fromLatin1(fees[r - 9]), QStringLiteral("2001"),
                         QStringLiteral("FEE %1").arg(r), QStringLiteral("1"),
                         QStringLiteral("500.00")};
            } else {
                cells = {QStringLiteral("CS"), QStringLiteral("100101"),
                         QStringLiteral("SUPPLY %1").arg(r), QStringLiteral("2"),
                         QStringLiteral("80.00")};
                location = QStringLiteral("31");
            }
            // Pairs with cells by position, so a value added to one list needs its column in the
            // other.
            const int columns[] = {E::colDepartment, E::colCode, E::colExam, E::colQuantity,
                                   E::colAmount};
            for (int c = 0; c < cells.size(); ++c)
                g->setTextMatrix(r, columns[c], cells[c]);
            g->setTextMatrix(r, E::colLocationID, location);
            // The inventory code follows the location: supply rows get CS-SUP, while exam and fee
            // rows have no location and so no code.
            g->setTextMatrix(r, E::colInventoryCode,
                             location.isEmpty() ? QString() : QStringLiteral("CS-SUP"));
            g->setTextMatrix(r, E::colFilmFirst, film);
        }
        QString slip;
        // slip is reused by every iteration and afterwards names the last posting, which the
        // counts below look up.
        for (auto _ : state) {
            // A refusal reports the last recorded message, or a fixed text if none was recorded.
            // The break is needed because SkipWithError doesn't end the loop by itself.
            if (!w->PostReceivableLines(slip)) {
                const QString why = MsgBoxScript::shown().isEmpty()
                                        ? QStringLiteral("the posting was refused")
                                        : MsgBoxScript::shown().constLast().text;
                state.SkipWithError(why.toStdString().c_str());
                break;
            }
            // Empties the record after each posting, so a message reported on a refusal comes from
            // that posting and the list doesn't grow with the iterations.
            MsgBoxScript::clear();
            benchmark::DoNotOptimize(slip);
        }
        state.counters["lines"] = double(
            s.connection()
                .query(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISRequestLine WHERE "
                                      "RefNum = ?"),
                       {slip})
                .field(0)
                .toLongLong());
        // Checks the last slip alone, so the number of iterations doesn't matter. The expected
        // count is 16 request lines, not the 20 grid rows.
        ris::bench::expectCount(state, "receivable posting: the lines written", state.counters["lines"], 16);
        // Reported beside the timing, but not checked against an expected number.
        state.counters["stock"] =
            double(s.connection()
                       .query(QStringLiteral("SELECT COUNT(*) FROM inventory.tbInvStockCard WHERE "
                                             "RefNum = ?"),
                              {slip})
                       .field(0)
                       .toLongLong());
    }
    MsgBoxScript::stop();
    // Shared instances and the drug component go first, while the connection they may use still
    // exists; resetting the user comes last.
    dropAllSharedInstances();
    s.DrugInfoComponent.reset();
    s.CurrentUser.reset();
}

BENCHMARK(BM_PostReceivableLines)
    ->ArgName("engine")
    ->Arg(int(ris::db::Engine::Sqlite))
    ->Arg(int(ris::db::Engine::Postgres))
    ->Unit(benchmark::kMillisecond);

} // namespace
