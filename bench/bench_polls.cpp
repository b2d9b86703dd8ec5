// One minute's polls of the main window: the statements of the pending-work tick (nurse
// requests of the section and of all sections, prepaid requests, today's schedules, package and
// out-patient print requests), the discharge-notice tick and the appointment tick. On the demo
// hospital, and with 100,000 rows in each table they read (about 1 in 100 still open), on both
// engines (PostgreSQL needs RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "database/opdrequests.h"

#include <QDate>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

// Row count of each large table but two: patients get a tenth of it (10,000) and discharge
// clearances 99 percent (99,000).
constexpr int kRows = 100000;

using Fixture = ris::bench::BenchDatabase;

// Indexed by engine (0 for SQLite, 1 otherwise), then by size (0 demo, 1 large). A slot stays
// empty until fixture() opens it, and releasePollBenchFixtures() empties it again.
Fixture g_fixtures[2][2];

// Row i belongs to section i % 7, so the codes share each table evenly. The polls below that name
// a section ask for XR, index 0.
const char *const Sections[] = {"XR", "CT", "US", "MR", "MG", "OB", "NU"};

// Gives row i its date. Rows divisible by 100 get today; the rest go back 1 to 365 days, because
// the extra -1 keeps them off today. For example, i = 200 is today, i = 1 is two days ago and i =
// 365 is yesterday.
QString stamp(int i)
{
    // Spread over the last year, one in a hundred today.
    const QDate day = QDate::currentDate().addDays(i % 100 == 0 ? 0 : -(i % 365) - 1);
    return day.toString(Qt::ISODate) + QStringLiteral(" 09:00:00");
}

// Runs one INSERT n times, with the values that row(i) returns for i from 0 to n - 1. The list
// must follow the order of the question marks in the statement, since values are bound by
// position.
void batch(ris::db::Connection &c, const QString &sql, int n,
           const std::function<QVariantList(int)> &row)
{
    QSqlQuery q(c.database());
    // Prepared once outside the loop, so the statement text is not parsed again for each of up to
    // 100,000 rows.
    q.prepare(sql);
    for (int i = 0; i < n; ++i) {
        const QVariantList values = row(i);
        for (int v = 0; v < values.size(); ++v)
            q.bindValue(v, values[v]);
        q.exec();
    }
}

// Adds 809,000 rows on top of the demo data. The same index i decides section, date and open state
// in the tables that have them, so the number of rows a poll can find follows from arithmetic on
// i. A changed modulus here changes what the benchmarks measure.
void fillLarge(ris::db::Connection &c)
{
    // One transaction spans all the inserts. Without it each row would be its own commit, and on
    // SQLite the fill would wait for the disk each time.
    ris::db::Transaction t(c);
    auto section = [](int i) { return QString::fromLatin1(Sections[i % 7]); };
    // Uses the same test as stamp(), so in tables with a date from stamp() the open rows are the
    // ones dated today. As 7 and 100 share no factor, open rows reach all seven sections: 0 is XR,
    // 100 is US, 200 is MG. XR has those divisible by 700, 143 in all.
    auto open = [](int i) { return i % 100 == 0; };
    // Patients B0 to B9999. The two nurse tables below point at them with i % 10000, which gives
    // each patient ten rows in either table.
    batch(c, QStringLiteral("INSERT INTO patient_data.tbPatient (IDNum, HospNum) VALUES (?, ?)"),
          kRows / 10, [](int i) {
              return QVariantList{QStringLiteral("B%1").arg(i), QStringLiteral("H%1").arg(i)};
          });
    batch(c,
          QStringLiteral("INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, "
                         "RevenueID, RecordStatus) VALUES (?, ?, 'X1', ?, ?)"),
          kRows, [&](int i) {
              // An open request has a null RecordStatus. Open rows fall on patients whose number
              // is divisible by 100, so the 1,000 of them belong to 100 patients, ten each.
              return QVariantList{QStringLiteral("B%1").arg(i % (kRows / 10)),
                                  QStringLiteral("N%1").arg(i), section(i),
                                  open(i) ? QVariant() : QVariant(QStringLiteral("A"))};
          });
    batch(c,
          QStringLiteral("INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, "
                         "ReferenceNum, RevenueID, PackageID, RequestPrintDate) "
                         "VALUES (?, ?, 'X1', ?, ?, ?, ?)"),
          kRows, [&](int i) {
              // Here a null RequestPrintDate marks the open row. Every third row also carries a
              // package, so rows both open and packaged are those divisible by 300, 334 of them.
              return QVariantList{QStringLiteral("B%1").arg(i % (kRows / 10)),
                                  QStringLiteral("L%1").arg(i),
                                  QStringLiteral("R%1").arg(i),
                                  section(i),
                                  i % 3 == 0 ? QVariant(QStringLiteral("PKG")) : QVariant(),
                                  open(i) ? QVariant() : QVariant(stamp(i))};
          });
    batch(c,
          QStringLiteral("INSERT INTO prepaid.tbPrepaidCharges (ChargeSlip, RevenueId, HospNum, "
                         "TransDate, PrintStatus) VALUES (?, ?, ?, ?, ?)"),
          kRows, [&](int i) {
              // HospNum runs to H99999 while the patients inserted above end at H9999, so nine in
              // ten of these rows have no patient from this fill.
              return QVariantList{QStringLiteral("P%1").arg(i), section(i),
                                  QStringLiteral("H%1").arg(i), stamp(i),
                                  open(i) ? QVariant() : QVariant(QStringLiteral("1"))};
          });
    batch(c,
          QStringLiteral("INSERT INTO patient_data.tbOPDCommunicationFile (IdNum, RevenueID, "
                         "RequestNum, RequestDate, Printed) VALUES (?, ?, ?, ?, ?)"),
          kRows, [&](int i) {
              return QVariantList{QStringLiteral("V%1").arg(i), section(i),
                                  QStringLiteral("O%1").arg(i), stamp(i),
                                  open(i) ? QVariant() : QVariant(QStringLiteral("Y"))};
          });
    batch(c,
          QStringLiteral("INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, HospNum, "
                         "Status) VALUES (?, ?, ?, ?)"),
          kRows, [&](int i) {
              // Today's 1,000 schedules are exactly the open ones, and 143 of them are XR.
              return QVariantList{section(i), stamp(i), QStringLiteral("H%1").arg(i),
                                  open(i) ? QStringLiteral("") : QStringLiteral("X")};
          });
    batch(c,
          QStringLiteral("INSERT INTO radiology.tbUltraAppointment (PatientName, RevenueID, "
                         "AppDate, Status) VALUES (?, ?, ?, ?)"),
          kRows, [&](int i) {
              return QVariantList{QStringLiteral("PATIENT %1").arg(i), section(i), stamp(i),
                                  open(i) ? QStringLiteral("") : QStringLiteral("P")};
          });
    batch(c,
          QStringLiteral("INSERT INTO station.tbnursedischargenotice (idnum, NoticeDate) "
                         "VALUES (?, ?)"),
          kRows, [&](int i) {
              return QVariantList{QStringLiteral("D%1").arg(i), stamp(i)};
          });
    // Clears notices D0 to D98999 for XR and leaves the last 1,000 without a clearance. Of those,
    // the ten divisible by 100 are dated today.
    batch(c,
          QStringLiteral("INSERT INTO radiology.tbRadioDischargeClearance (IdNum, RevenueID) "
                         "VALUES (?, 'XR')"),
          kRows - kRows / 100, [](int i) { return QVariantList{QStringLiteral("D%1").arg(i)}; });
    t.commit();
    // PostgreSQL plans from collected statistics. After a bulk load they would be missing or stale
    // until the server gathered them itself, and the timings would depend on when that happened.
    if (c.dialect().engine() == ris::db::Engine::Postgres)
        c.execute(QStringLiteral("ANALYZE"));
}

// Returns the database for one engine and size, building it on first use. When it can't be opened
// the returned fixture has no connection, so callers must test that before use.
Fixture &fixture(ris::db::Engine engine, bool large)
{
    Fixture &f = g_fixtures[engine == ris::db::Engine::Sqlite ? 0 : 1][large ? 1 : 0];
    // The benchmark library may call a benchmark function several times while it settles the
    // iteration count. Returning the filled slot keeps those calls from loading the rows again.
    if (f.connection)
        return f;
    // The two sizes have separate database names, so the large fill can't leak into the demo-data
    // case.
    ris::bench::BenchDatabase d =
        ris::bench::openBenchDatabase(engine, large ? QStringLiteral("ris_bench_polls_large")
                                                    : QStringLiteral("ris_bench_polls"));
    // The slot stays empty, so a later call tries to open the database again.
    if (!d.connection)
        return f;
    f = std::move(d);
    ris::db::loadDemoData(*f.connection);
    if (large)
        fillLarge(*f.connection);
    return f;
}

// What one minute asks of the database, for the X-ray section, statement by statement.
const std::function<void(ris::db::Connection &)> Statements[] = {
    [](ris::db::Connection &c) {
        // DoNotOptimize keeps the result in use, so the compiler can't drop work whose answer
        // nobody reads. The other entries do the same.
        benchmark::DoNotOptimize(
            c.call(QStringLiteral("RADIOLOGY..spRadio_CheckPending"), {QStringLiteral("XR")}));
    },
    [](ris::db::Connection &c) {
        benchmark::DoNotOptimize(c.call(QStringLiteral("RADIOLOGY..spRadio_CheckPending_AllSecs")));
    },
    [](ris::db::Connection &c) {
        benchmark::DoNotOptimize(
            c.call(QStringLiteral("RADIOLOGY..spRadio_CheckPrepaidRequest_AllSecs")));
    },
    [](ris::db::Connection &c) {
        // The date is taken on each call and passed as month/day/year text, unlike the ISO text
        // that stamp() stores.
        benchmark::DoNotOptimize(c.call(
            QStringLiteral("RADIOLOGY..spRadio_GetTodaySchedule"),
            {QStringLiteral("XR"), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"))}));
    },
    [](ris::db::Connection &c) {
        benchmark::DoNotOptimize(
            c.call(QStringLiteral("RADIOLOGY..spRadio_CountPendingPackageRequests")));
    },
    [](ris::db::Connection &c) {
        // This poll goes through a C++ function rather than a named procedure, so its time
        // includes whatever that function does around its SQL.
        benchmark::DoNotOptimize(ris::db::unprintedOpdRequests(c, QStringLiteral("XR")));
    },
    [](ris::db::Connection &c) {
        benchmark::DoNotOptimize(c.call(
            QStringLiteral("Radiology..spRadio_LoadDischargeNoticeCount"), {QStringLiteral("XR")}));
    },
    [](ris::db::Connection &c) {
        benchmark::DoNotOptimize(
            c.call(QStringLiteral("Radiology..spUltra_GetAppointment"), {QStringLiteral("XR")}));
    },
};

// Runs the eight statements one after another on the same connection, so a tick costs their sum.
void pollTick(ris::db::Connection &c)
{
    for (const auto &statement : Statements)
        statement(c);
}

void BM_PollTick(benchmark::State &state)
{
    // Opening and filling happen before the timed loop and so stay out of the result.
    Fixture &f = fixture(ris::db::Engine(state.range(0)), state.range(1) != 0);
    if (!f.connection) {
        // SkipWithError doesn't leave the function; without the return the loop below would
        // dereference a null connection.
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    state.SetLabel(state.range(1) ? "one minute's polls over the large tables"
                                  : "one minute's polls over the demonstration data");
    for (auto _ : state)
        pollTick(*f.connection);
}

// Registers four cases, each engine with demo and large data. The argument order must match what
// BM_PollTick reads: range(0) is the engine, range(1) the size.
void cases(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"engine", "large"});
    for (int e : {int(ris::db::Engine::Sqlite), int(ris::db::Engine::Postgres)})
        for (int large : {0, 1})
            b->Args({e, large});
}

BENCHMARK(BM_PollTick)->Apply(cases)->Unit(benchmark::kMillisecond);

// Each statement alone on the large tables, to see where a tick's time goes.
void BM_PollStatement(benchmark::State &state)
{
    // Shares the large fixture with BM_PollTick, so whichever runs first pays for the fill.
    Fixture &f = fixture(ris::db::Engine(state.range(0)), true);
    if (!f.connection) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    state.SetLabel("one poll statement over the large tables");
    // The index isn't checked here; statementCases() keeps it within the array.
    for (auto _ : state)
        Statements[state.range(1)](*f.connection);
}

// Takes the upper bound from the array itself, so a statement added to Statements gets its own
// case on both engines. With eight statements that makes 16 cases.
void statementCases(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"engine", "statement"});
    for (int e : {int(ris::db::Engine::Sqlite), int(ris::db::Engine::Postgres)})
        for (int i = 0; i < int(std::size(Statements)); ++i)
            b->Args({e, i});
}

BENCHMARK(BM_PollStatement)->Apply(statementCases)->Unit(benchmark::kMillisecond);

} // namespace

// Overwrites every slot with an empty fixture, which lets go of the connections before static
// destruction would. It sits outside the unnamed namespace so that other source files can call it.
// A later fixture() call would build the databases anew.
void releasePollBenchFixtures()
{
    for (auto &engine : g_fixtures)
        for (Fixture &f : engine)
            f = Fixture{};
}
