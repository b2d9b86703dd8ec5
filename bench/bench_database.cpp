// The record-set layer against a bare QSqlQuery, and a procedure round trip, on both engines.
// PostgreSQL runs need RIS_TEST_POSTGRES (./ris.sh bench starts a private server).
#include "bench/benchdb.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRows = 10000;

using Fixture = ris::bench::BenchDatabase;

Fixture g_fixtures[2];

// Builds the table once for each engine and shares it among the three benchmarks, which only read.
// A null connection means no server; the caller must test for it.
Fixture &fixture(ris::db::Engine engine)
{
    Fixture &f = g_fixtures[engine == ris::db::Engine::Sqlite ? 0 : 1];
    if (f.connection)
        return f;
    ris::bench::BenchDatabase d =
        ris::bench::openBenchDatabase(engine, QStringLiteral("ris_bench"));
    if (!d.connection)
        return f;
    // Stored before the fill, so c refers to the connection in its final place.
    f = std::move(d);
    auto &c = *f.connection;
    // The stamp column's type differs between engines, so the dialect fills in that part of the
    // statement.
    c.execute(
        QStringLiteral("CREATE TABLE radiology.tbBench (ID INTEGER PRIMARY KEY, Code VARCHAR(20), "
                       "Description VARCHAR(80), Amount NUMERIC(12,2), Stamp ") +
        c.dialect().ddl(QStringLiteral("{{TIMESTAMP}}")) + QStringLiteral(")"));
    // Keeps the 10,000 inserts in one commit. The IDs run from 0 to 9999.
    ris::db::Transaction t(c);
    QSqlQuery q(c.database());
    q.prepare(QStringLiteral("INSERT INTO radiology.tbBench VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < kRows; ++i) {
        q.bindValue(0, i);
        q.bindValue(1, QStringLiteral("C%1").arg(i));
        q.bindValue(2, QStringLiteral("Examination number %1").arg(i));
        q.bindValue(3, i * 1.25);
        q.bindValue(4, QStringLiteral("2026-12-21 10:00:00"));
        q.exec();
    }
    t.commit();
    // The one row that the procedure benchmark looks up by B1.
    c.execute(
        QStringLiteral("INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName) "
                       "VALUES ('B1', 'LAST', 'FIRST')"));
    return f;
}

// Returns null after marking the run as skipped, so callers only have to return. The fixture keeps
// ownership of the connection.
ris::db::Connection *connectionFor(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.connection)
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
    return f.connection.get();
}

// Shared by both reading benchmarks so that they run the same statement. The bare query reads by
// position, so the column order must match its value() indexes. Bound to 0, the condition lets
// through the full 10,000 rows.
const QString kSelect = QStringLiteral(
    "SELECT ID, Code, Description, Amount, Stamp FROM radiology.tbBench WHERE ID >= ? ORDER BY ID");

void BM_ReadRows_RecordSet(benchmark::State &state)
{
    ris::db::Connection *c = connectionFor(state);
    if (!c)
        return;
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        ris::db::RecordSet rs = c->query(kSelect, {0});
        double sum = 0;
        qsizetype chars = 0;
        for (; !rs.eof(); rs.moveNext()) {
            // The same two sums are made in the bare version, with the same five columns converted
            // to the same types, so the difference in time is the record set's own cost, including
            // finding fields by name.
            sum += rs.field(QStringLiteral("Amount")).toDouble() +
                   rs.field(QStringLiteral("ID")).toInt();
            chars += rs.text(QStringLiteral("Code")).size() +
                     rs.text(QStringLiteral("Description")).size() +
                     rs.text(QStringLiteral("Stamp")).size();
            ++rows;
        }
        // Without a use of the sums the compiler could drop the work that makes them.
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    // Reported as rows per second, over the iterations together.
    state.SetItemsProcessed(state.iterations() * kRows);
    ris::bench::expectCount(state, "rows read through a record set", rows, kRows);
}

void BM_ReadRows_BareQuery(benchmark::State &state)
{
    ris::db::Connection *c = connectionFor(state);
    if (!c)
        return;
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        QSqlQuery q(c->database());
        // Set before the query runs. It lets the driver skip keeping rows for moving backwards,
        // which makes this the cheaper yardstick.
        q.setForwardOnly(true);
        q.prepare(kSelect);
        q.bindValue(0, 0);
        q.exec();
        double sum = 0;
        qsizetype chars = 0;
        while (q.next()) {
            // Positions from kSelect: 3 is Amount and 0 is ID; below, 1, 2 and 4 are Code,
            // Description and Stamp.
            sum += q.value(3).toDouble() + q.value(0).toInt();
            chars += q.value(1).toString().size() + q.value(2).toString().size() +
                     q.value(4).toString().size();
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    ris::bench::expectCount(state, "rows read by a bare forward-only query", rows, kRows);
}

void BM_ProcedureRoundTrip(benchmark::State &state)
{
    ris::db::Connection *c = connectionFor(state);
    if (!c)
        return;
    int rows = 0;
    for (auto _ : state) {
        ris::db::RecordSet rs =
            c->call(QStringLiteral("PASSWORD..spPass_GetUserName"), {QStringLiteral("B1")});
        // Reads a field, so that the round trip includes getting a value out and not just sending
        // the call.
        benchmark::DoNotOptimize(rs.text(QStringLiteral("LastName")));
        rows = rs.recordCount();
    }
    ris::bench::expectCount(state, "one procedure call and its one row", rows, 1);
}

void engines(benchmark::internal::Benchmark *b)
{
    b->ArgName("engine")->Arg(int(ris::db::Engine::Sqlite))->Arg(int(ris::db::Engine::Postgres));
}

BENCHMARK(BM_ReadRows_BareQuery)->Apply(engines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRows_RecordSet)->Apply(engines)->Unit(benchmark::kMillisecond);
// Shown in microseconds, since one call for one row is far shorter than reading 10,000.
BENCHMARK(BM_ProcedureRoundTrip)->Apply(engines)->Unit(benchmark::kMicrosecond);

} // namespace

// Connections go before the application object does (bench/main.cpp calls this).
void releaseDatabaseBenchFixtures()
{
    for (Fixture &f : g_fixtures)
        f = Fixture{};
}
