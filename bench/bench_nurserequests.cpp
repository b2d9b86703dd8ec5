// The pending nurse-request list over 200,000 ward request lines of which 2,000 of the X-ray
// section still wait (half of admissions, half of out-patient visits, one in ten printed): the
// list procedure alone, and the window's whole load (query, bind, colours). Both engines
// (PostgreSQL needs RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "core/forms.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "monitoring/frmnursingrequest.h"
#include "platform/usercomponent/usercomponent.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kLines = 200000;
// Every hundredth line waits, so 200,000 / 100 = 2,000 rows are expected in the list. fill and the
// expected count both use this constant.
constexpr int kWaitingEvery = 100; // 2,000 of the lines still wait in X-ray
constexpr int kPatients = 20000;
constexpr int kRequestRows = kLines / kWaitingEvery;

const char *const Sections[] = {"CT", "US", "MR", "MG", "OB", "NU"};

using Fixture = ris::bench::BenchUser;

// One fixture for each engine, at file scope so that both benchmarks can use the same filled
// database.
Fixture g_fixtures[2];

// Turns a failed insert into an exception, which leaves fill before its commit. Without it a short
// table would only show up later as a wrong row count.
void exec(QSqlQuery &q)
{
    if (!q.exec())
        throw std::runtime_error("nurse request bench insert failed");
}

// Fills the tables in one transaction: an exam and a doctor, then the patients, then the request
// lines that refer to all of them. The statements are prepared once and only their values change
// from row to row.
void fill(ris::db::Connection &c)
{
    static const char *last[] = {"SANTOS", "REYES",  "CRUZ",   "BAUTISTA", "OCAMPO",
                                 "GARCIA", "TORRES", "FLORES", "RAMOS",    "CASTRO"};
    ris::db::Transaction t(c);
    c.execute(QStringLiteral("INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, "
                             "Description, Status) VALUES ('XR', 'X1', 'CHEST PA', 'A')"));
    c.execute(QStringLiteral("INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, "
                             "MiddleName) VALUES ('D1', 'GARCIA', 'PEDRO', 'L')"));
    QSqlQuery m(c.database()), a(c.database()), v(c.database()), l(c.database());
    m.prepare(QStringLiteral("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, "
                             "MiddleName, BirthDate, Sex, CivilStatus, Town) VALUES (?, ?, 'ANA', "
                             "'CRUZ', ?, 'F', 'M', 'PASIG')"));
    a.prepare(QStringLiteral("INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, "
                             "AttendingDR1, AdmDate) VALUES (?, ?, 'R-1', 'D1', "
                             "'2026-01-05 09:00:00')"));
    v.prepare(QStringLiteral("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1) "
                             "VALUES (?, ?, 'D1')"));
    // Each patient gets both an admission and an out-patient visit under one hospital number:
    // patient 5 has 100005, admission 260005 and visit 260005B. A request line can then point to
    // either kind.
    for (int p = 0; p < kPatients; ++p) {
        const QString hosp = QString::number(100000 + p);
        m.bindValue(0, hosp);
        // Fifty different last names, since p % 50 also settles p % 10: patient 57 is FLORES7, and
        // so are 399 others.
        m.bindValue(1, QString::fromLatin1(last[p % 10]) + QString::number(p % 50));
        m.bindValue(2, QDateTime(QDate(1960, 1, 1).addDays(p % 20000), QTime(0, 0)));
        exec(m);
        a.bindValue(0, QString::number(260000 + p));
        a.bindValue(1, hosp);
        exec(a);
        v.bindValue(0, QStringLiteral("%1B").arg(260000 + p));
        v.bindValue(1, hosp);
        exec(v);
    }
    l.prepare(QStringLiteral("INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, "
                             "ItemID, RevenueID, StationID, Stat, Remarks, RecordStatus, "
                             "RequestDate, RequestedBy, RequestDoctorID) VALUES (?, ?, 'X1', ?, "
                             "'3N', ?, 'FOR WORK-UP', ?, '2026-01-07 08:30:00', 'N-1', 'D1')"));
    // The waiting lines fall on every hundredth patient only, 200 of them with ten lines each,
    // because i % 20000 comes round ten times.
    for (int i = 0; i < kLines; ++i) {
        const bool waiting = i % kWaitingEvery == 0;
        const int patient = i % kPatients;
        l.bindValue(0, (i / 7) % 2 == 0 ? QString::number(260000 + patient)
                                        : QStringLiteral("%1B").arg(260000 + patient));
        l.bindValue(1, QStringLiteral("NR-%1").arg(i));
        // The waiting X-ray lines, and as many X-ray lines accepted or revoked long ago; the
        // rest belongs to the other sections.
        l.bindValue(2, waiting || i % 2 == 0 ? QStringLiteral("XR")
                                             : QString::fromLatin1(Sections[i % 6]));
        l.bindValue(3, i % 13 == 0 ? QStringLiteral("Y") : QString());
        l.bindValue(4, waiting ? (i % 1000 == 0 ? QVariant(QStringLiteral("P")) : QVariant())
                               : QVariant(i % 5 == 0 ? QStringLiteral("R") : QStringLiteral("A")));
        exec(l);
    }
    t.commit();
}

Fixture &fixture(ris::db::Engine engine)
{
    return ris::bench::benchUser(g_fixtures, engine, QStringLiteral("ris_bench_nurserequests"),
                                 fill);
}

// Lends the fixture's user to the session for the length of one benchmark and puts the earlier
// user back afterwards, on early exits too. While it lives the fixture's own user pointer is
// empty, so callers test that pointer first.
class LentLogin {
public:
    explicit LentLogin(Fixture &f) : m_fixture(f)
    {
        m_held = std::move(ris::session().CurrentUser);
        ris::session().CurrentUser = std::move(f.user);
        ris::session().CurrentRevenueID = QStringLiteral("XR");
        // Points the settings at a temporary folder, so a run neither depends on the settings of
        // the machine nor changes them.
        ris::setSettingsFolder(m_settings.path());
    }
    ~LentLogin()
    {
        // The window goes first, while the session still has the login it was opened with. The
        // user then returns to the fixture for the next run, before the held one takes its place.
        // The settings folder is switched away here because the temporary one is deleted as soon
        // as this body ends.
        ris::frmNursingRequest::dropInstance();
        m_fixture.user = std::move(ris::session().CurrentUser);
        ris::session().CurrentUser = std::move(m_held);
        ris::setSettingsFolder(QString());
    }
    ris::db::Connection &connection() { return *ris::session().CurrentUser->SQLConnection(); }

private:
    // A reference, so the fixture must outlive this object; the ones passed in are at file scope.
    Fixture &m_fixture;
    std::unique_ptr<ris::UserComponent> m_held;
    QTemporaryDir m_settings;
};

void BM_NurseRequestQuery(benchmark::State &state)
{
    // An engine that could not be opened leaves the user empty, and the run is skipped rather than
    // failed.
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    // Has to come after the test above, since it moves the user out of the fixture.
    LentLogin s(f);
    int rows = 0;
    for (auto _ : state)
        rows = s.connection()
                   .call(QStringLiteral("RADIOLOGY..spRadio_NurseRequest_AllSecs"),
                         {QStringLiteral("0"), QStringLiteral("XR"), QString()})
                   .recordCount();
    state.counters["rows"] = rows;
    ris::bench::expectCount(state, "nurse request statement", rows, kRequestRows);
}

// From Find to the shown, coloured list.
void BM_NurseRequestLoad(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    // Declared before the window is fetched; its destructor drops that window, so w must not be
    // used beyond this scope.
    LentLogin s(f);
    ris::frmNursingRequest &w = ris::frmNursingRequest::instance();
    for (auto _ : state)
        w.LoadPendingRequests();
    // Less the heading row.
    state.counters["rows"] = w.grdRequest->Rows() - 1;
    ris::bench::expectCount(state, "nurse request window: Find to the coloured list",
                            w.grdRequest->Rows() - 1, kRequestRows);
}

void engines(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"engine"});
    for (int e : {int(ris::db::Engine::Sqlite), int(ris::db::Engine::Postgres)})
        b->Args({e});
}

BENCHMARK(BM_NurseRequestQuery)->Apply(engines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NurseRequestLoad)->Apply(engines)->Unit(benchmark::kMillisecond);

} // namespace

// Outside the unnamed namespace so that other files can call it. Assigning an empty fixture lets
// go of each login at a moment the caller picks, instead of when static objects are destroyed at
// exit.
void releaseNurseRequestBenchFixtures()
{
    for (Fixture &f : g_fixtures)
        f = Fixture{};
}
