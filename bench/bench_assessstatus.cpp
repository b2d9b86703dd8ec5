// The assessment status list over 100,000 cash assessment lines (100 days of 1,000 lines, X-ray
// and ultrasound, one line in ten a reader's fee): today's lines of a section, and a surname's
// beginning over every day, each as the statement alone and as the window's whole load with its
// colouring. Both engines (PostgreSQL needs RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "cashiering/frmassessstatus.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/cashassessments.h"
#include "database/connection.h"
#include "platform/usercomponent/usercomponent.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QDate kFirstDay(2026, 1, 5);
constexpr int kDays = 100;
constexpr int kLinesPerDay = 1000;
// The last filled day, 99 days after the first: 14 April 2026. It reads kFirstDay, so it must stay
// below it, since globals in one file are initialised from top to bottom.
const QDate kToday = kFirstDay.addDays(kDays - 1);
const QString kSurname = QStringLiteral("SANTOS12");
// What the fixture holds for each search: today's X-ray lines, and the surname's lines over
// every day (counted from fill() below).
constexpr int kTodayRows = 501;
// SANTOS12 is patient 120 (120 % 10 picks SANTOS, 120 / 10 gives 12). As a beginning it also takes
// SANTOS120 to SANTOS129, patients 1200 to 1290 in steps of ten. Each of these 11 patients comes
// round 9 times with 3 lines each time: 11 * 9 * 3 = 297.
constexpr int kSurnameRows = 297;

using Fixture = ris::bench::BenchUser;

Fixture g_fixtures[2];

// The expected row counts above follow from the divisors used here, so changing kDays,
// kLinesPerDay or a modulus means working them out again.
void fill(ris::db::Connection &c)
{
    static const char *last[] = {"SANTOS", "REYES",  "CRUZ",   "BAUTISTA", "OCAMPO",
                                 "GARCIA", "TORRES", "FLORES", "RAMOS",    "CASTRO"};
    // Picked by (i / 3) % 10, the same remainder that picks the last name, because 4000 is a
    // multiple of ten. A last name therefore keeps one status throughout; the SANTOS lines have
    // the empty one.
    static const char *status[] = {"", "1", "R", "C", "X", "", "1", "", "R", ""};
    ris::db::Transaction t(c);
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, "
                             "SectionName, Active) VALUES ('XR', 'XRAY', 2, 'X-RAY', '1')"));
    c.execute(QStringLiteral("INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, "
                             "Description, Status) VALUES ('XR', 'X001', 'CHEST PA', 'A'), ('US', "
                             "'U001', 'WHOLE ABDOMEN', 'A')"));
    c.execute(QStringLiteral("INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName) "
                             "VALUES ('R01', 'CRUZ', 'JOSE')"));
    QSqlQuery q(c.database());
    q.prepare(QStringLiteral(
        "INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, "
        "RevenueID, DepartmentID, Quantity, Amount, TransDate, RecordStatus, ORNumber) VALUES "
        "(?, ?, ?, ?, '', ?, ?, ?, 1, 350, ?, ?, ?)"));
    // Three lines in a row share i / 3, and so one reference number, patient, section and status.
    // The last day holds i = 99000 to 99999, where i / 3 runs from 33000 to 33333. Its 167 even
    // values are X-ray with 3 lines each, which gives the 501 of kTodayRows.
    for (int i = 0; i < kDays * kLinesPerDay; ++i) {
        const int patient = (i / 3) % 4000;
        const bool ultrasound = (i / 3) % 2 == 1;
        // Ten and three share no factor, so the fee falls on a different line of the three as i
        // grows: i = 9 is the first line of its request, i = 19 the second, i = 29 the third.
        const bool fee = i % 10 == 9;
        const QString section = ultrasound ? QStringLiteral("US") : QStringLiteral("XR");
        const QString st = QString::fromLatin1(status[(i / 3) % 10]);
        q.bindValue(0, section + QString::number(1000 + i / 3));
        q.bindValue(1, ultrasound ? QStringLiteral("3") : QStringLiteral("2"));
        q.bindValue(2, QString::fromLatin1(last[patient % 10]) + QString::number(patient / 10) +
                           QStringLiteral(", JUAN LIM"));
        q.bindValue(3, QString::number(100000 + patient));
        q.bindValue(4, fee          ? QStringLiteral("R01")
                       : ultrasound ? QStringLiteral("U001")
                                    : QStringLiteral("X001"));
        // A fee line carries MD as its revenue and keeps its section only in DepartmentID, bound
        // next. The expected 501 and 297 include the fee lines.
        q.bindValue(5, fee ? QStringLiteral("MD") : section);
        q.bindValue(6, section);
        // As the server's clock writes it on either engine.
        q.bindValue(7, QDateTime(kFirstDay.addDays(i / kLinesPerDay),
                                 QTime(7, 0).addSecs((i % kLinesPerDay) * 40))
                           .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        q.bindValue(8, st);
        // Only lines with status 1 get an OR number, made unique by i. The others bind a null
        // typed as a string.
        q.bindValue(9, st == QLatin1String("1") ? QVariant(QStringLiteral("OR%1").arg(i))
                                                : QVariant(QMetaType(QMetaType::QString)));
        if (!q.exec())
            throw std::runtime_error("assessment line insert failed");
    }
    t.commit();
}

Fixture &fixture(ris::db::Engine engine)
{
    return ris::bench::benchUser(
        g_fixtures, engine, QStringLiteral("ris_bench_assessstatus"), [](ris::db::Connection &c) {
            fill(c);
            // Pins the server's date to the last filled day, so that lines dated kToday are
            // today's whatever day the benchmark runs.
            c.dialect().setFixedServerTime(QDateTime(kToday, QTime(18, 0)));
        });
}

// Lends the fixture's user to the session for one benchmark and gives it back on leaving the
// scope. While it is lent, the fixture's own pointer is null. The fixture must hold a user on
// entry, because connection() dereferences it.
class LentLogin {
public:
    explicit LentLogin(Fixture &f) : m_fixture(f)
    {
        // The session's former user is set aside before the next line overwrites it.
        m_held = std::move(ris::session().CurrentUser);
        ris::session().CurrentUser = std::move(f.user);
        ris::session().CurrentRevenueID = QStringLiteral("XR");
    }
    ~LentLogin()
    {
        // The window goes while the session still has the user it was loaded with; only then does
        // the user return to the fixture, ready for the next benchmark.
        ris::frmAssessStatus::dropInstance();
        m_fixture.user = std::move(ris::session().CurrentUser);
        ris::session().CurrentUser = std::move(m_held);
    }
    ris::db::Connection &connection() { return *ris::session().CurrentUser->SQLConnection(); }

private:
    Fixture &m_fixture;
    std::unique_ptr<ris::UserComponent> m_held;
};

// range(0): the engine; range(1): 0 today's lines of the section, 1 a surname over every day.
void BM_AssessmentStatusQuery(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    LentLogin s(f);
    const bool surname = state.range(1) == 1;
    int rows = 0;
    // No date means every day, and an empty surname means no name filter. The record set is built
    // and dropped inside the timed loop.
    for (auto _ : state)
        rows = ris::db::assessmentStatusList(s.connection(), QStringLiteral("XR"),
                                             surname ? kSurname : QString(),
                                             surname ? std::nullopt : std::optional<QDate>(kToday))
                   .recordCount();
    state.counters["rows"] = rows;
    ris::bench::expectCount(state,
                            surname ? "assessment list statement, a surname over every day"
                                    : "assessment list statement, today's lines of the section",
                            rows, surname ? kSurnameRows : kTodayRows);
}

// From Enter in the search box to the shown list with its revoked rows in red.
void BM_AssessmentStatusLoad(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    LentLogin s(f);
    const bool surname = state.range(1) == 1;
    ris::frmAssessStatus &w = ris::frmAssessStatus::instance();
    w.txtLastname->setText(surname ? kSurname : QString());
    {
        // Ticking the box would otherwise send its change signal and could start work outside the
        // timed loop.
        const QSignalBlocker quiet(w.chkShowPrevious);
        w.chkShowPrevious->setValue(surname);
    }
    for (auto _ : state)
        w.LoadAssessmentList();
    // The grid counts its heading row, hence the one taken off.
    state.counters["rows"] = w.grdTable->Rows() - 1;
    ris::bench::expectCount(state,
                            surname ? "assessment status window load, a surname over every day"
                                    : "assessment status window load, today's lines",
                            w.grdTable->Rows() - 1, surname ? kSurnameRows : kTodayRows);
}

// Two engines by two searches, four runs for each benchmark. The order of the values must match
// range(0) and range(1) in the benchmarks.
void cases(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"engine", "surname"});
    for (int e : {int(ris::db::Engine::Sqlite), int(ris::db::Engine::Postgres)})
        for (int kind : {0, 1})
            b->Args({e, kind});
}

BENCHMARK(BM_AssessmentStatusQuery)->Apply(cases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssessmentStatusLoad)->Apply(cases)->Unit(benchmark::kMillisecond);

} // namespace

void releaseAssessStatusBenchFixtures()
{
    // Assigning an empty fixture destroys the user it held, and the connection with it.
    for (Fixture &f : g_fixtures)
        f = Fixture{};
}
