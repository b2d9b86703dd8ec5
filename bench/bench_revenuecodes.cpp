// One keystroke in the sections window's revenue-code list over 20,000 codes: the search and
// the grid's bind of what it returns, on both engines (PostgreSQL needs RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/revenues.h"

#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCodes = 20000;

using Fixture = ris::bench::BenchDatabase;

Fixture g_fixtures[2];

// Fills an engine's entry on first use and hands the same one back afterwards. Without a server
// the entry stays empty, so callers have to test the connection.
Fixture &fixture(ris::db::Engine engine)
{
    Fixture &f = g_fixtures[engine == ris::db::Engine::Sqlite ? 0 : 1];
    if (f.connection)
        return f;
    ris::bench::BenchDatabase d =
        ris::bench::openBenchDatabase(engine, QStringLiteral("ris_bench_revenuecodes"));
    if (!d.connection)
        return f;
    f = std::move(d);
    auto &c = *f.connection;
    static const char *names[] = {"X-RAY",          "CATH LAB", "PHARMACY", "CENTRAL SUPPLY",
                                  "LABORATORY",     "DIETARY",  "ROOM",     "NURSERY`S SUPPLIES",
                                  "OPERATING ROOM", "EMERGENCY"};
    // One transaction covers all 20,000 rows; otherwise each insert would be committed by itself
    // and the setup would take far longer.
    ris::db::Transaction t(c);
    QSqlQuery q(c.database());
    q.prepare(QStringLiteral("INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, "
                             "LocationID, RecordStatus) VALUES (?, ?, ?, ?)"));
    for (int i = 0; i < kCodes; ++i) {
        q.bindValue(0, QStringLiteral("R%1").arg(i, 5, 10, QLatin1Char('0')));
        q.bindValue(1, QStringLiteral("%1 ITEM %2").arg(QString::fromLatin1(names[i % 10])).arg(i));
        q.bindValue(2, QString::number(20 + i % 15));
        // Every seventh code is inactive, and the expected counts leave those out. R1234 begins
        // ten codes, R12340 to R12349; 12341 and 12348 divide by seven, so 8 rows remain. Of the
        // 2,000 CATH LAB codes 286 are inactive, so 1,714 remain.
        q.bindValue(3, i % 7 == 0 ? QStringLiteral("I") : QStringLiteral("A"));
        q.exec();
    }
    t.commit();
    if (engine == ris::db::Engine::Postgres)
        c.execute(QStringLiteral("ANALYZE build_file.tbCoRevenueCode"));
    return f;
}

// The text as it is typed: one letter, a word, a name with an apostrophe, a code's beginning.
const QString kTexts[] = {QStringLiteral("C"), QStringLiteral("CATH LAB"),
                          QStringLiteral("NURSERY'S"), QStringLiteral("R1234")};
// The codes the fixture makes for each text.
const int kRows[] = {6857, 1714, 1714, 8};

void BM_RevenueCodeSearchKeystroke(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.connection) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    // The same index picks the expected row count, so both arrays must keep one order. NURSERY'S
    // is typed with an apostrophe but stored with a backquote; its 1,714 rows come back only if
    // the search matches the two.
    const QString text = kTexts[state.range(1)];
    ris::FlexGrid grid;
    int rows = 0;
    for (auto _ : state) {
        grid.bind(ris::db::searchRevenueCodes(*f.connection, text));
        rows = grid.Rows() - 1;
    }
    state.counters["rows"] = rows;
    ris::bench::expectCount(state, "revenue code search keystroke: statement and grid bind", rows,
                            kRows[state.range(1)]);
}

void cases(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"engine", "text"});
    for (int e : {int(ris::db::Engine::Sqlite), int(ris::db::Engine::Postgres)})
        for (int t = 0; t < 4; ++t)
            b->Args({e, t});
}

BENCHMARK(BM_RevenueCodeSearchKeystroke)->Apply(cases)->Unit(benchmark::kMillisecond);

} // namespace

// Called by main while the application object still exists; left to static destruction, the
// databases would be closed after it is gone.
void releaseRevenueCodeBenchFixtures()
{
    for (Fixture &f : g_fixtures)
        f = Fixture{};
}
