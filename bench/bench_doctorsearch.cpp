// One keystroke in the doctor search list over 20,000 doctors: the list mode's procedure call
// and the grid's bind of what it returns, on both engines (PostgreSQL needs RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kDoctors = 20000;

using Fixture = ris::bench::BenchDatabase;

Fixture g_fixtures[2];

Fixture &fixture(ris::db::Engine engine)
{
    Fixture &f = g_fixtures[engine == ris::db::Engine::Sqlite ? 0 : 1];
    if (f.connection)
        return f;
    ris::bench::BenchDatabase d =
        ris::bench::openBenchDatabase(engine, QStringLiteral("ris_bench_doctors"));
    if (!d.connection)
        return f;
    f = std::move(d);
    auto &c = *f.connection;
    static const char *last[] = {"SANTOS",    "REYES",   "CRUZ",       "BAUTISTA", "OCAMPO",
                                 "GARCIA",    "MENDOZA", "TORRES",     "TOMAS",    "ANDRADA",
                                 "CASTILLO",  "FLORES",  "VILLANUEVA", "RAMOS",    "CASTRO",
                                 "RIVERA",    "AQUINO",  "NAVARRO",    "SALAZAR",  "MERCADO",
                                 "DELA CRUZ", "SORIANO", "DIZON",      "PASCUAL",  "GONZALES"};
    static const char *first[] = {"JOSE",    "MARIA",   "ANA",     "PEDRO",    "RICARDO",
                                  "LOURDES", "ANTONIO", "CORAZON", "EMMANUEL", "KRISTINE"};
    ris::db::Transaction t(c);
    QSqlQuery q(c.database());
    q.prepare(QStringLiteral("INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, "
                             "MiddleName, radiologist, Resident) VALUES (?, ?, ?, ?, 'Y', ?)"));
    for (int i = 0; i < kDoctors; ++i) {
        q.bindValue(0, QStringLiteral("%1").arg(100000 + i));
        q.bindValue(1, QString::fromLatin1(last[i % 25]));
        q.bindValue(2, QString::fromLatin1(first[(i / 25) % 10]));
        q.bindValue(3, QString::fromLatin1(last[(i / 250) % 25]));
        q.bindValue(4, i % 10 == 0 ? QStringLiteral("Y") : QStringLiteral("N"));
        q.exec();
    }
    t.commit();
    // A running server analyses a table this size on its own soon after; the bench does not wait.
    if (engine == ris::db::Engine::Postgres)
        c.execute(QStringLiteral("ANALYZE build_file.tbCoDoctor"));
    return f;
}

// The text typed so far: one letter, two letters, a whole last name and first name, nothing
// (the whole list, as the browse buttons open it).
const QString kTexts[] = {QStringLiteral("S"), QStringLiteral("SA"), QStringLiteral("SANTOS, JOSE"),
                          QString()};
// The doctors the fixture makes for each text.
const int kRows[] = {2400, 1600, 80, 20000};

void BM_DoctorSearchKeystroke(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.connection) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    const QString text = kTexts[state.range(1)];
    ris::FlexGrid grid;
    int rows = 0;
    for (auto _ : state) {
        const ris::db::RecordSet rs = f.connection->call(
            QStringLiteral("RADIOLOGY..spRadio_SearchRadiologists"), {QStringLiteral("0"), text});
        grid.bind(rs);
        rows = grid.Rows() - 1;
    }
    state.counters["rows"] = rows;
    ris::bench::expectCount(state, "doctor search keystroke: procedure and grid bind", rows,
                            kRows[state.range(1)]);
}

void cases(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"engine", "text"});
    for (int e : {int(ris::db::Engine::Sqlite), int(ris::db::Engine::Postgres)})
        for (int t = 0; t < 4; ++t)
            b->Args({e, t});
}

BENCHMARK(BM_DoctorSearchKeystroke)->Apply(cases)->Unit(benchmark::kMillisecond);

} // namespace

void releaseDoctorSearchBenchFixtures()
{
    for (Fixture &f : g_fixtures)
        f = Fixture{};
}
