// The request status window over 300,000 request lines (100 days of 3,000 X-ray items, a third
// with a result): the list statement for one day, and the window's whole load of that day with
// its colouring. Both engines (PostgreSQL needs RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "core/forms.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/requeststatus.h"
#include "monitoring/frmrequeststatus.h"
#include "platform/usercomponent/usercomponent.h"

#include <QDateEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A fixed date rather than today, so every run loads and lists the same rows.
const QDate kFirstDay(2026, 1, 5);
constexpr int kDays = 100;
constexpr int kLinesPerDay = 3000;
// Day 50 of 0 to 99, which is 24 February 2026, so the statement has to pick its rows from between
// earlier and later days. It is computed from kFirstDay and must stay declared below it.
const QDate kListedDay = kFirstDay.addDays(50);
// Every line of the listed day.
constexpr int kListedRows = kLinesPerDay;

using Fixture = ris::bench::BenchUser;

// One slot per engine, shared by both benchmarks, so the 300,000 lines are loaded once for each
// engine.
Fixture g_fixtures[2];

// Writes the section, the request lines and their results in one transaction. A failed line or
// result insert throws before the commit, so a half-filled database isn't measured.
void fill(ris::db::Connection &c)
{
    static const char *last[] = {"SANTOS", "REYES",  "CRUZ",   "BAUTISTA", "OCAMPO",
                                 "GARCIA", "TORRES", "FLORES", "RAMOS",    "CASTRO"};
    ris::db::Transaction t(c);
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, "
                             "SectionName, Active) VALUES ('XR', 'XRAY', 2, 'X-RAY', '1')"));
    QSqlQuery l(c.database());
    // Eight values vary by row and are bound as 0 to 7 in the loop; the rest are constants in the
    // text. A new question mark shifts the numbers of those after it.
    l.prepare(QStringLiteral(
        "INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, "
        "LineKind, LineState, RefNum, IdNum, HospNum, ItemID, Description, TransDate, "
        "RequestDoctorCode, RoomID, LastName, FirstName, MiddleName, Birthdate, Sex) VALUES (?, "
        "'XR', 'XR', 2, 'E', ?, ?, ?, ?, 'X001', 'CHEST PA', ?, 'D01', 'OPD', ?, 'JUAN', 'LIM', "
        "?, 'M')"));
    QSqlQuery r(c.database());
    r.prepare(QStringLiteral("INSERT INTO radiology.tbRISResult (RevenueID, RequestNum, GType, "
                             "VerifyByID, VerifyDate) VALUES ('XR', ?, 2, ?, ?)"));
    for (int i = 0; i < kDays * kLinesPerDay; ++i) {
        const QString num = QStringLiteral("RS%1").arg(i, 7, 10, QLatin1Char('0'));
        // Three consecutive lines share a patient. As 3,000 divides by 3, each day has 1,000
        // patients of its own and none spans two days.
        const int patient = i / 3;
        // Lines are 15 seconds apart from 07:00. The last of a day starts 44,985 seconds later, at
        // 19:29:45, so the time doesn't wrap past midnight and each day keeps its 3,000 lines.
        const QDateTime trans(kFirstDay.addDays(i / kLinesPerDay),
                              QTime(7, 0).addSecs((i % kLinesPerDay) * 15));
        l.bindValue(0, num);
        // About one line in 97 has state C. The expected row count makes no allowance for them, so
        // they must be listed too.
        l.bindValue(1, i % 97 == 0 ? QStringLiteral("C") : QStringLiteral("X"));
        l.bindValue(2, QStringLiteral("C%1X").arg(i / 2));
        l.bindValue(3, QStringLiteral("%1B").arg(700000 + patient));
        l.bindValue(4, QString::number(100000 + patient));
        l.bindValue(5, trans);
        // Gives 40 different last names, because patient % 40 also fixes patient % 10: patient 12
        // is CRUZ12 and patient 52 is CRUZ12 again.
        l.bindValue(6, QString::fromLatin1(last[patient % 10]) + QString::number(patient % 40));
        l.bindValue(7, QDateTime(QDate(1960, 1, 1).addDays(patient % 20000), QTime(0, 0)));
        if (!l.exec())
            throw std::runtime_error("request line insert failed");
        if (i % 3 != 0)
            continue;
        const bool verified = i % 6 == 0;
        r.bindValue(0, num);
        r.bindValue(1, verified ? QVariant(QStringLiteral("R01")) : QVariant(QString()));
        // A verified result is dated two hours after its request. Otherwise a null is bound that
        // still has the date-time type.
        r.bindValue(2, verified ? QVariant(trans.addSecs(7200))
                                : QVariant(QMetaType(QMetaType::QDateTime)));
        if (!r.exec())
            throw std::runtime_error("result insert failed");
    }
    t.commit();
}

// Returns the engine's slot, with fill passed along to load the data. The user is null when the
// engine isn't available, and both benchmarks test for that first.
Fixture &fixture(ris::db::Engine engine)
{
    return ris::bench::benchUser(g_fixtures, engine, QStringLiteral("ris_bench_requeststatus"),
                                 fill);
}

// Lends the fixture's user to the global session for one benchmark run and hands it back at the
// end. The fixture's user is null in between, so two of these can't share a fixture at once.
class LentLogin {
public:
    explicit LentLogin(Fixture &f) : m_fixture(f)
    {
        // The session's own user is set aside before it is overwritten, and the destructor
        // restores it.
        m_held = std::move(ris::session().CurrentUser);
        ris::session().CurrentUser = std::move(f.user);
        ris::session().CurrentRevenueID = QStringLiteral("XR");
        ris::session().CurrentGType = QStringLiteral("2");
        // Points the settings at an empty temporary folder, so saved settings of the machine don't
        // affect the window. The folder exists already, since members are built before this body
        // runs.
        ris::setSettingsFolder(m_settings.path());
    }
    ~LentLogin()
    {
        // The window goes first, while the session still has the user it was opened with.
        ris::frmRequestStatus::dropInstance();
        // Returning the user keeps the filled database for the next run; leaving it in the session
        // would lose it when the old user is restored.
        m_fixture.user = std::move(ris::session().CurrentUser);
        ris::session().CurrentUser = std::move(m_held);
        ris::setSettingsFolder(QString());
    }
    // Valid while the login is lent, as it goes through the session's current user.
    ris::db::Connection &connection() { return *ris::session().CurrentUser->SQLConnection(); }

private:
    Fixture &m_fixture;
    std::unique_ptr<ris::UserComponent> m_held;
    QTemporaryDir m_settings;
};

void BM_RequestStatusQuery(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    // Must follow the null test above, because it moves the user out of the fixture.
    LentLogin s(f);
    ris::db::RequestStatusSearch search;
    // Start and end are the same day, so the expected result is that day's 3,000 rows.
    search.startDate = search.endDate = kListedDay;
    search.gType = 2;
    size_t rows = 0;
    for (auto _ : state)
        rows = ris::db::requestStatusList(s.connection(), search).rows.size();
    state.counters["rows"] = double(rows);
    // Guards the timing: a search that missed rows would otherwise just seem quick.
    ris::bench::expectCount(state, "request status statement, one day", double(rows),
                            kListedRows);
}

// From the search button to the shown, coloured list.
void BM_RequestStatusLoad(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    LentLogin s(f);
    // Fetched after the login is lent, so the window is created with this session. The reference
    // ends when LentLogin's destructor drops the instance.
    ris::frmRequestStatus &w = ris::frmRequestStatus::instance();
    // Grid setup and dates come before the loop; what is timed is repeated loading into one open
    // window.
    w.InitRequestStatusGrid();
    w.dtStartDate->setDate(kListedDay);
    w.DTEndDate->setDate(kListedDay);
    for (auto _ : state)
        w.LoadRequestStatusList();
    // The heading row is taken off, so this compares with the rows of the plain statement.
    state.counters["rows"] = w.grdRequest->Rows() - 1;
    ris::bench::expectCount(state, "request status window: search to the coloured list",
                            w.grdRequest->Rows() - 1, kListedRows);
}

void engines(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"engine"});
    for (int e : {int(ris::db::Engine::Sqlite), int(ris::db::Engine::Postgres)})
        b->Args({e});
}

BENCHMARK(BM_RequestStatusQuery)->Apply(engines)->Unit(benchmark::kMillisecond);
// Uses the same data and day as the statement benchmark, so the difference between the two is
// roughly the cost of the window's own work.
BENCHMARK(BM_RequestStatusLoad)->Apply(engines)->Unit(benchmark::kMillisecond);

} // namespace

// Empties both slots, releasing their users and connections before static destruction. No
// LentLogin may be active then, as its destructor would move a user back into a slot.
void releaseRequestStatusBenchFixtures()
{
    for (Fixture &f : g_fixtures)
        f = Fixture{};
}
