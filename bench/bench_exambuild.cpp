// One keystroke in the exam build file's search box over a section of 5,000 exams: the list's
// procedure call and the grid's bind of what it returns, on both engines (PostgreSQL needs
// RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"

#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr int kExams = 5000;

using Fixture = ris::bench::BenchDatabase;

Fixture g_fixtures[2];

Fixture &fixture(ris::db::Engine engine)
{
    Fixture &f = g_fixtures[engine == ris::db::Engine::Sqlite ? 0 : 1];
    if (f.connection)
        return f;
    ris::bench::BenchDatabase d =
        ris::bench::openBenchDatabase(engine, QStringLiteral("ris_bench_exambuild"));
    if (!d.connection)
        return f;
    f = std::move(d);
    auto &c = *f.connection;
    static const char *parts[] = {"CHEST", "SKULL", "SPINE", "PELVIS", "KNEE",
                                  "ANKLE", "WRIST", "HAND",  "FOOT",   "ABDOMEN"};
    static const char *views[] = {"PA", "AP", "LATERAL", "OBLIQUE", "APL"};
    ris::db::Transaction t(c);
    QSqlQuery q(c.database());
    q.prepare(QStringLiteral("INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, "
                             "Description, SectionID, Status, RateA, RateB, RateC, RateD, RateE) "
                             "VALUES (?, ?, ?, 'H', ?, 500, 600, 700, 800, 900)"));
    // The section's exams, and as many of another section that the list must pass over.
    for (const char *rev : {"XR", "CT"})
        for (int i = 0; i < kExams; ++i) {
            q.bindValue(0, QString::fromLatin1(rev));
            q.bindValue(
                1, QStringLiteral("%1%2").arg(QLatin1String(rev)).arg(i, 5, 10, QLatin1Char('0')));
            q.bindValue(2,
                        QStringLiteral("%1 %2 %3")
                            .arg(QLatin1String(parts[i % 10]), QLatin1String(views[(i / 10) % 5]))
                            .arg(i));
            q.bindValue(3, i % 20 == 0 ? QStringLiteral("I") : QStringLiteral("A"));
            q.exec();
        }
    t.commit();
    if (engine == ris::db::Engine::Postgres)
        c.execute(QStringLiteral("ANALYZE radiology.tbBillExamListing"));
    return f;
}

// The search box so far: empty (the list as the window opens), one letter, a word, a code.
const QString kTexts[] = {QString(), QStringLiteral("C"), QStringLiteral("CHEST"),
                          QStringLiteral("XR0012")};
// The section's exams the fixture makes for each text.
const int kRows[] = {4750, 250, 250, 9};

void BM_ExamBuildSearchKeystroke(benchmark::State &state)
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
        grid.setRedraw(false);
        grid.bind(f.connection->call(QStringLiteral("RADIOLOGY..spRadio_ViewExams"),
                                     {QStringLiteral("XR"), QStringLiteral("A"), text}));
        grid.setRedraw(true);
        rows = grid.Rows() - 1;
    }
    state.counters["rows"] = rows;
    ris::bench::expectCount(state, "exam list keystroke: procedure and grid bind", rows,
                            kRows[state.range(1)]);
}

void cases(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"engine", "text"});
    for (int e : {int(ris::db::Engine::Sqlite), int(ris::db::Engine::Postgres)})
        for (int t = 0; t < 4; ++t)
            b->Args({e, t});
}

BENCHMARK(BM_ExamBuildSearchKeystroke)->Apply(cases)->Unit(benchmark::kMillisecond);

} // namespace

void releaseExamBuildBenchFixtures()
{
    for (Fixture &f : g_fixtures)
        f = Fixture{};
}
