// One refill of the billed-patient list over 20,000 billed patients (admissions and out-patient
// visits alike): the list procedure's call, the bind into the grid and its layout, on both
// engines (PostgreSQL needs RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/billedpatients.h"
#include "database/connection.h"
#include "database/dialect.h"
#include "platform/usercomponent/usercomponent.h"
#include "receivables/entry/frmreceivablesearch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kPatients = 20000;

// The folder is kept beside the user because a QTemporaryDir deletes its directory and contents
// when it is destroyed, so it has to last as long as the connection is in use.
struct Fixture {
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ris::UserComponent> user;
};

Fixture g_fixtures[2];

// Builds the engine's database on first use and returns the same one afterwards; a set user marks
// it as built. Without a server the user stays null, which callers must test, and the next call
// tries again.
Fixture &fixture(ris::db::Engine engine)
{
    Fixture &f = g_fixtures[engine == ris::db::Engine::Sqlite ? 0 : 1];
    if (f.user)
        return f;
    ris::bench::BenchDatabase d =
        ris::bench::openBenchDatabase(engine, QStringLiteral("ris_bench_billedpatients"));
    if (!d.connection)
        return f;
    static const char *last[] = {"SANTOS",    "REYES",   "CRUZ",       "BAUTISTA", "OCAMPO",
                                 "GARCIA",    "MENDOZA", "TORRES",     "TOMAS",    "ANDRADA",
                                 "CASTILLO",  "FLORES",  "VILLANUEVA", "RAMOS",    "CASTRO",
                                 "RIVERA",    "AQUINO",  "NAVARRO",    "SALAZAR",  "MERCADO",
                                 "DELA CRUZ", "SORIANO", "DIZON",      "PASCUAL",  "GONZALES"};
    auto &c = *d.connection;
    {
        // One transaction for the whole fill, so the engine commits once and not for each of the
        // 40,000 inserts.
        ris::db::Transaction t(c);
        QSqlQuery m(c.database());
        m.prepare(QStringLiteral("INSERT INTO patient_data.tbMaster (HospNum, LastName, "
                                 "FirstName, MiddleName, BirthDate, Sex, CivilStatus, Town, "
                                 "Province) VALUES (?, ?, 'JUAN', ?, ?, 'M', '2', 'PASIG', "
                                 "'METRO MANILA')"));
        QSqlQuery a(c.database());
        a.prepare(QStringLiteral("INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, "
                                 "AdmDate, DcrDate, BillingDate, Latecharges) VALUES (?, ?, "
                                 "'305', ?, ?, ?, '1')"));
        QSqlQuery v(c.database());
        v.prepare(QStringLiteral("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, "
                                 "AccountNum, AdmDate, BillingDate, Latecharges) VALUES (?, ?, "
                                 "?, ?, ?, '1')"));
        for (int i = 0; i < kPatients; ++i) {
            const QString hosp = QStringLiteral("%1").arg(300000 + i);
            m.bindValue(0, hosp);
            // The name's number is i % 40 and the name itself i % 25, so the pair repeats every
            // 200 patients. SANTOS needs i % 25 == 0, which within 200 gives the numbers 0, 25,
            // 10, 35, 20, 5, 30 and 15. Only SANTOS10 (i = 50) and SANTOS15 (i = 175) begin with
            // SANTOS1, hence 20000 / 100 = 200 rows.
            m.bindValue(1, QString::fromLatin1(last[i % 25]) + QString::number(i % 40));
            m.bindValue(2, QString::fromLatin1(last[(i / 25) % 25]));
            m.bindValue(3, QDateTime(QDate(1950, 1, 1).addDays(i % 20000), QTime(0, 0)));
            m.exec();
            const QDateTime admitted(QDate(2026, 1, 1).addDays(i % 300), QTime(9, 0));
            // Even patients are admissions and odd ones out-patient visits, 10,000 of each. Each
            // patient has exactly one of the two, so the full list has kPatients rows. Both kinds
            // get a billing date.
            if (i % 2 == 0) {
                a.bindValue(0, QStringLiteral("%1").arg(600000 + i));
                a.bindValue(1, hosp);
                a.bindValue(2, admitted);
                a.bindValue(3, admitted.addDays(3));
                a.bindValue(4, admitted.addDays(3));
                a.exec();
            } else {
                // The B and the lower range keep visit numbers apart from admission numbers:
                // 500001B to 519999B against 600000 to 619998.
                v.bindValue(0, QStringLiteral("%1B").arg(500000 + i));
                v.bindValue(1, hosp);
                v.bindValue(2, hosp);
                v.bindValue(3, admitted);
                v.bindValue(4, admitted.addDays(1));
                v.exec();
            }
        }
        t.commit();
    }
    // Runs after the commit, so that the planner's statistics describe the filled tables when
    // timing starts.
    if (engine == ris::db::Engine::Postgres)
        c.execute(QStringLiteral("ANALYZE"));
    f.folder = std::move(d.folder);
    f.user = ris::createUserComponent();
    // The user takes over the connection, which is why the benchmarks test f.user and not a
    // connection.
    f.user->adoptConnection(std::move(d.connection));
    return f;
}

// A last name's first letter (about 800 patients), a whole last name (about 20), an admission
// number, and every billed patient.
struct Typed {
    // The index set on the search box's field list: 0 for a last name, 1 for an admission number.
    int field;
    const char *text;
};
// One index runs through kTexts, kRows and kWhat, so a new text needs an entry at the same place
// in all three, and a higher limit in cases(). 600100 is the admission of patient i = 100, an even
// number; an odd one would find no admission.
const Typed kTexts[] = {{0, "S"}, {0, "SANTOS1"}, {1, "600100"}, {0, ""}};
// What the fixture holds for each: three last names in 25 begin with S; SANTOS1 and SANTOS10 to
// SANTOS19 on two patients in every 200; one admission; every patient.
const int kRows[] = {kPatients * 3 / 25, kPatients / 100, 1, kPatients};
// The S names are SANTOS, SALAZAR and SORIANO, at 800 patients each, so the first entry expects
// 20000 * 3 / 25 = 2400 rows.
const char *const kWhat[] = {"billed-patient refill, a last name's first letter",
                             "billed-patient refill, a whole last name",
                             "billed-patient refill, one admission number",
                             "billed-patient refill, every billed patient"};

void BM_BilledPatientListRefill(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    // The window works with the session's user, so the fixture's user is moved in and the former
    // one held. The two moves at the end undo this; without them the fixture would look unbuilt to
    // the next benchmark, which would fill a database again.
    std::unique_ptr<ris::UserComponent> held = std::move(ris::session().CurrentUser);
    ris::session().CurrentUser = std::move(f.user);
    {
        ris::frmReceivableSearch &w = ris::frmReceivableSearch::instance();
        const Typed &typed = kTexts[state.range(1)];
        // The field and text are set once, before timing, and each iteration repeats the same
        // search into the same grid.
        w.cmbSearch->setCurrentIndex(typed.field);
        w.txtSearch->setText(QString::fromLatin1(typed.text));
        for (auto _ : state)
            w.SearchBilledPatients();
        state.counters["rows"] = w.grdTable->Rows() - 1;
        ris::bench::expectCount(state, kWhat[state.range(1)], w.grdTable->Rows() - 1,
                                kRows[state.range(1)]);
        // The window is dropped before the user leaves the session. The reference w must not be
        // used after this.
        ris::frmReceivableSearch::dropInstance();
    }
    f.user = std::move(ris::session().CurrentUser);
    ris::session().CurrentUser = std::move(held);
}

// The floor: the list's statement read once, forward only, every column of every row fetched,
// without the procedure's dates, ages, ordering or the grid.
void BM_BilledPatientListBareQuery(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    const Typed &typed = kTexts[state.range(1)];
    // Takes the connection straight from the fixture; nothing here goes through the session, so no
    // user has to be lent.
    ris::db::Connection &c = *f.user->SQLConnection();
    // The SQL and its binds are built once, outside the timed loop, so that only running and
    // reading them is measured. The third argument is true when the text is an admission number.
    const ris::db::BilledPatientsStatement st = ris::db::billedPatientsStatement(
        c.dialect(), QString::fromLatin1(typed.text), typed.field == 1, false);
    int rows = 0;
    for (auto _ : state) {
        // A negative count means the read failed, and the benchmark ends without comparing rows.
        rows = ris::bench::readBare(state, c, st.sql, st.binds);
        if (rows < 0)
            return;
    }
    state.counters["rows"] = rows;
    ris::bench::expectCount(state, "billed-patient statement read bare, forward only", rows,
                            kRows[state.range(1)]);
}

void cases(benchmark::internal::Benchmark *b)
{
    // Two engines by four texts, eight runs for each benchmark. The second value is the index into
    // kTexts.
    b->ArgNames({"engine", "text"});
    for (int e : {int(ris::db::Engine::Sqlite), int(ris::db::Engine::Postgres)})
        for (int t = 0; t < 4; ++t)
            b->Args({e, t});
}

BENCHMARK(BM_BilledPatientListRefill)->Apply(cases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BilledPatientListBareQuery)->Apply(cases)->Unit(benchmark::kMillisecond);

} // namespace

void releaseBilledPatientBenchFixtures()
{
    for (Fixture &f : g_fixtures)
        f = Fixture{};
}
