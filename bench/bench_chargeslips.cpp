// Issuing charge-slip numbers: 10,000 of them through GetNextChargeSlipNum, one statement each,
// for an X-ray section (its own counter table) and for a section counted on its row, on both
// engines (PostgreSQL needs RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "core/chargeslips.h"
#include "core/session.h"
#include "platform/usercomponent/usercomponent.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kNumbers = 10000;

void BM_ChargeSlipNumbers(benchmark::State &state)
{
    const auto engine = ris::db::Engine(state.range(0));
    const bool sectionRow = state.range(1) != 0;
    // A database of its own for each run, so both counters start at the 1 inserted below. It must
    // outlive the session's use of the connection moved out of it.
    ris::bench::BenchDatabase d =
        ris::bench::openBenchDatabase(engine, QStringLiteral("ris_bench_chargeslips"));
    if (!d.connection) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    d.connection->execute(
        QStringLiteral("INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, RefNumSuffix, "
                       "ChargeSlipNum) VALUES ('XR', 'XRAY', 'X', 1), ('DX', 'DENTAL', 'D', 1)"));
    ris::Session &s = ris::session();
    // Clears what an earlier benchmark may have left before this run's user and section are set.
    s.reset();
    s.CurrentUser = std::make_unique<ris::UserComponent>();
    s.CurrentUser->adoptConnection(std::move(d.connection));
    // The section, form and suffix must agree with one of the two rows inserted above. DX is the
    // section counted on its row; XR uses the counter table.
    s.CurrentRevenueID = sectionRow ? QStringLiteral("DX") : QStringLiteral("XR");
    s.SectionForm = sectionRow ? QStringLiteral("DENTAL") : QStringLiteral("XRAY");
    s.RefNumSuffix = sectionRow ? QStringLiteral("D") : QStringLiteral("X");
    QString last;
    for (auto _ : state) {
        for (int i = 0; i < kNumbers; ++i)
            last = ris::GetNextChargeSlipNum();
    }
    benchmark::DoNotOptimize(last);
    // There are no rows to count here, so a last number that is not empty stands for the full
    // 10,000.
    ris::bench::expectCount(state, "charge slip numbers taken one after another",
                            last.isEmpty() ? 0 : kNumbers, kNumbers);
    state.counters["numbers"] = kNumbers;
    // An inverted rate is elapsed time divided by the count, so 10,000 numbers in 2 seconds show
    // as 200 microseconds each.
    state.counters["per_number"] = benchmark::Counter(
        double(kNumbers) * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    // Drops the user and its connection before d goes out of scope.
    s.reset();
}

void cases(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"engine", "section_row"});
    for (int e : {int(ris::db::Engine::Sqlite), int(ris::db::Engine::Postgres)})
        for (int row : {0, 1})
            b->Args({e, row});
}

// One iteration is already 10,000 calls. Real time is used because waiting for a database server
// does not count as this process's CPU time.
BENCHMARK(BM_ChargeSlipNumbers)
    ->Apply(cases)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
