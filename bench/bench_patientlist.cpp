// One refill of the registered out-patient list over 20,000 visits: the list procedure's call,
// the bind into the grid and the colouring pass, on both engines (PostgreSQL needs
// RIS_TEST_POSTGRES); and one auto-search refill of the admission pick list over them.
#include "bench/benchdb.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "platform/usercomponent/usercomponent.h"
#include "requests/outpatient/frmpatientlistopd.h"
#include "requests/outpatient/frmpatientlistrad.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kVisits = 20000;

// What is kept of an opened database: its folder, which has to exist as long as the database is in
// use, and the user component that has taken over the connection.
struct Fixture {
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ris::UserComponent> user;
};

Fixture g_fixtures[2];

// Fills the database on the first call for an engine and returns the same one afterwards. A filled
// user pointer marks it as ready. If the engine cannot be opened the fixture comes back empty, and
// a later call tries again.
Fixture &fixture(ris::db::Engine engine)
{
    Fixture &f = g_fixtures[engine == ris::db::Engine::Sqlite ? 0 : 1];
    if (f.user)
        return f;
    ris::bench::BenchDatabase d =
        ris::bench::openBenchDatabase(engine, QStringLiteral("ris_bench_patientlist"));
    if (!d.connection)
        return f;
    static const char *last[] = {"SANTOS",    "REYES",   "CRUZ",       "BAUTISTA", "OCAMPO",
                                 "GARCIA",    "MENDOZA", "TORRES",     "TOMAS",    "ANDRADA",
                                 "CASTILLO",  "FLORES",  "VILLANUEVA", "RAMOS",    "CASTRO",
                                 "RIVERA",    "AQUINO",  "NAVARRO",    "SALAZAR",  "MERCADO",
                                 "DELA CRUZ", "SORIANO", "DIZON",      "PASCUAL",  "GONZALES"};
    auto &c = *d.connection;
    {
        // The block ends the transaction and both prepared queries before the connection is handed
        // to the user component.
        ris::db::Transaction t(c);
        QSqlQuery m(c.database());
        m.prepare(QStringLiteral("INSERT INTO patient_data.tbMaster (HospNum, LastName, "
                                 "FirstName, MiddleName) VALUES (?, ?, ?, ?)"));
        QSqlQuery v(c.database());
        v.prepare(QStringLiteral("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, "
                                 "AdmDate, DcrDate) VALUES (?, ?, ?, ?)"));
        for (int i = 0; i < kVisits; ++i) {
            const QString hosp = QStringLiteral("%1").arg(300000 + i);
            m.bindValue(0, hosp);
            // The two remainders are linked. Visits with SANTOS have i divisible by 25, so their
            // suffix can only be 0, 5, 10, 15, 20, 25, 30 or 35, with 100 visits each.
            m.bindValue(1, QString::fromLatin1(last[i % 25]) + QString::number(i % 40));
            m.bindValue(2, QStringLiteral("JUAN"));
            m.bindValue(3, QString::fromLatin1(last[(i / 25) % 25]));
            m.exec();
            v.bindValue(0, QStringLiteral("%1B").arg(500000 + i));
            v.bindValue(1, hosp);
            v.bindValue(2, QDateTime(QDate(2026, 1, 1).addDays(i % 300), QTime(9, 0)));
            // One visit in three is discharged, on a day later than any admission date made above
            // (the last is 27 October). The rest get a null that still carries the date-time type.
            v.bindValue(3, i % 3 == 0 ? QVariant(QDateTime(QDate(2026, 11, 1), QTime(9, 0)))
                                      : QVariant(QMetaType(QMetaType::QDateTime)));
            v.exec();
        }
        t.commit();
    }
    // Refreshes the planner's statistics after the bulk insert, so that PostgreSQL plans the
    // search for the full tables.
    if (engine == ris::db::Engine::Postgres)
        c.execute(QStringLiteral("ANALYZE"));
    // Nothing may use c after this point: the connection behind it moves into the user component.
    f.folder = std::move(d.folder);
    f.user = ris::createUserComponent();
    f.user->adoptConnection(std::move(d.connection));
    return f;
}

// A last name's first letter (about 800 visits), a whole last name (about 20) and a visit number.
struct Typed {
    // The index chosen in the window's search box: 0 for the last name, 1 for the visit number.
    int field;
    const char *text;
};
// How the expected rows come about: three of the 25 names begin with S, 20,000 * 3 / 25 = 2,400;
// SANTOS1 begins SANTOS10 and SANTOS15, 200 visits; 5001 begins the numbers 500100 to 500199, 100
// visits. A new text needs its entry in both row tables and a higher limit in cases.
const Typed kTexts[] = {{0, "S"}, {0, "SANTOS1"}, {1, "5001"}};
// The visits the fixture makes for each text; the admission pick list searches names only, so
// the number finds nobody there and the case times its empty list.
const int kListRows[] = {kVisits * 3 / 25, kVisits / 100, 100};
const int kPickRows[] = {kVisits * 3 / 25, kVisits / 100, 0};

void BM_PatientListRefill(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    // The session's own user is set aside and the fixture's put in its place, because the list
    // works through the session. Both moves are undone at the end.
    std::unique_ptr<ris::UserComponent> held = std::move(ris::session().CurrentUser);
    ris::session().CurrentUser = std::move(f.user);
    ris::ListingRevenueID = QStringLiteral("XR");
    {
        ris::frmPatientListOPD list;
        list.ListCaption = QStringLiteral("Registered Outpatients");
        list.CurrentCaption = QStringLiteral("Current Registration Only");
        list.PatientQuery = {QStringLiteral("RADIOLOGY..spRadio_OutPatientList"),
                             {QStringLiteral("#1"), QStringLiteral("#2"), QStringLiteral("#3")}};
        // The captions and the query are set before the form loads, and the search field and text
        // after it, so the loop repeats exactly one search with these values.
        list.Form_Load();
        const Typed &typed = kTexts[state.range(1)];
        list.cmbSearch->setCurrentIndex(typed.field);
        list.txtSearch->setText(QString::fromLatin1(typed.text));
        for (auto _ : state)
            list.Search();
        // The table has one row more than the visits it lists.
        state.counters["rows"] = list.grdTable->rowCount() - 1;
        ris::bench::expectCount(state, "out-patient list refill", list.grdTable->rowCount() - 1,
                                kListRows[state.range(1)]);
    }
    // The list has gone out of scope by now. The user must go back to the fixture: were it left
    // empty, the next call would build and fill the whole database again.
    f.user = std::move(ris::session().CurrentUser);
    ris::session().CurrentUser = std::move(held);
}

// The admission pick list's auto search over the same visits: one refill per typed text.
void BM_AdmissionPickListRefill(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    std::unique_ptr<ris::UserComponent> held = std::move(ris::session().CurrentUser);
    ris::session().CurrentUser = std::move(f.user);
    {
        // This list is a shared instance, not a local as in the benchmark above, so it is dropped
        // by hand at the end of the block, before the login it used is taken from the session.
        ris::frmPatientListRad &list = ris::frmPatientListRad::instance();
        list.setListOption(5);
        list.setSearchString(QString());
        const Typed &typed = kTexts[state.range(1)];
        for (auto _ : state)
            list.PatientList(QString::fromLatin1(typed.text), 5);
        state.counters["rows"] = list.flexMSHList->Rows() - 1;
        // The third text has its own label because it is expected to give no rows, and its time
        // should not be read as that of a filled list.
        ris::bench::expectCount(state,
                                state.range(1) == 2 ? "admission pick list, no name matches"
                                                    : "admission pick list refill",
                                list.flexMSHList->Rows() - 1, kPickRows[state.range(1)]);
        ris::frmPatientListRad::dropInstance();
    }
    f.user = std::move(ris::session().CurrentUser);
    ris::session().CurrentUser = std::move(held);
}

// Six runs for each benchmark, two engines by three texts. The second argument is the index into
// kTexts and the expected row tables, so its limit must match their length.
void cases(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"engine", "text"});
    for (int e : {int(ris::db::Engine::Sqlite), int(ris::db::Engine::Postgres)})
        for (int t = 0; t < 3; ++t)
            b->Args({e, t});
}

BENCHMARK(BM_PatientListRefill)->Apply(cases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdmissionPickListRefill)->Apply(cases)->Unit(benchmark::kMillisecond);

} // namespace

// Drops the logins and folders of both engines when the caller asks, not at exit. A benchmark run
// after this would fill its database anew.
void releasePatientListBenchFixtures()
{
    for (Fixture &f : g_fixtures)
        f = Fixture{};
}
