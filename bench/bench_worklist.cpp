// The radiologists' work list: one Search over 10,000 request lines (a third of them with a
// result), from the call to the shown, coloured and sorted grid, beside a bare forward-only read
// of the same statement; and over 100,000 lines a search narrowed to one hospital number or to
// one day. Both engines (PostgreSQL needs RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "core/forms.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/datebox.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/worklist.h"
#include "platform/usercomponent/usercomponent.h"
#include "results/worklist/frmstatuspatientlist.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QDate kFirstDay(2026, 1, 5);
// This and the next constant shape the data and also serve as the expected row counts of the
// narrowed searches, so a change to either carries through to both.
constexpr int kLinesPerDay = 100;
constexpr int kLinesPerPatient = 10;

// A set user marks the entry as ready. It is also empty while a LentLogin has the user on loan, so
// fixture() must not be called for the same entry during that time: it would take the entry for a
// new one and build the database again.
struct Fixture {
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ris::UserComponent> user;
    int lines = 0;
};

// [engine][small, large]
Fixture g_fixtures[2][2];

// Writes the request lines and, for every third one, a result. All values follow from the line's
// index, so the number of rows a search must return can be worked out beforehand.
void fill(ris::db::Connection &c, int lines)
{
    static const char *last[] = {"SANTOS", "REYES",  "CRUZ",    "BAUTISTA", "OCAMPO",
                                 "GARCIA", "TORRES", "FLORES",  "RAMOS",    "CASTRO",
                                 "RIVERA", "AQUINO", "NAVARRO", "SALAZAR",  "MERCADO"};
    static const char *exams[][2] = {
        {"X001", "CHEST PA"}, {"X002", "SKULL APL"}, {"X003", "KUB"}, {"X004", "PELVIS AP"}};
    // A single commit at the end spares one commit per row. A failed insert throws before reaching
    // it, so a partly filled fixture is never committed here.
    ris::db::Transaction t(c);
    QSqlQuery l(c.database());
    l.prepare(QStringLiteral(
        "INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, GType, LineKind, "
        "LineState, RefNum, IdNum, HospNum, ItemID, Description, TransDate, RequestDoctorCode, "
        "RoomID, isStat, EmailResult, issupply, LastName, FirstName, MiddleName, Birthdate, Sex, "
        "MSSClassification, isPeme, studyUID, isImageAvailable) VALUES (?, 'XR', 2, 'E', ?, ?, "
        "?, ?, ?, ?, ?, 'D01', 'OPD', ?, ?, '0', ?, 'JUAN', ?, ?, ?, 'C', '0', ?, ?)"));
    QSqlQuery r(c.database());
    r.prepare(QStringLiteral(
        "INSERT INTO radiology.tbRISResult (RevenueID, RequestNum, GType, HospNum, IdNum, "
        "ItemCode, TransDate, ResultDate, RadCode, Interpretation, InterpretationText, "
        "TranscribedbyID, EditedByID, VerifyByID, VerifyDate, isReleased) VALUES ('XR', ?, 2, ?, "
        "?, ?, ?, ?, 'R01', 'NORMAL CHEST', 'NORMAL CHEST', 'T01', 'T01', ?, ?, ?)"));
    for (int i = 0; i < lines; ++i) {
        const QString num = QStringLiteral("WL%1").arg(i, 7, 10, QLatin1Char('0'));
        const int patient = i / kLinesPerPatient;
        const QString hosp = QStringLiteral("H%1").arg(patient, 6, 10, QLatin1Char('0'));
        // A fifth of the patients are admitted (the number ends in a digit).
        const QString idnum = patient % 5 == 0 ? QStringLiteral("%1").arg(700000 + patient)
                                               : QStringLiteral("%1B").arg(700000 + patient);
        // Lines are five minutes apart from 07:00, so the hundredth of a day falls at 15:15. Even
        // the verification time two hours later stays on that date, and a search for one day finds
        // exactly 100 lines.
        const QDateTime trans(kFirstDay.addDays(i / kLinesPerDay),
                              QTime(7, 0).addSecs((i % kLinesPerDay) * 300));
        const auto &exam = exams[i % 4];
        l.bindValue(0, num);
        // Every 97th line gets the other state. The full search is still expected to return all
        // lines, so its filter has to let both states through.
        l.bindValue(1, i % 97 == 0 ? QStringLiteral("C") : QStringLiteral("X"));
        l.bindValue(2, QStringLiteral("C%1").arg(i));
        l.bindValue(3, idnum);
        l.bindValue(4, hosp);
        l.bindValue(5, QString::fromLatin1(exam[0]));
        l.bindValue(6, QString::fromLatin1(exam[1]));
        l.bindValue(7, trans);
        l.bindValue(8, i % 7 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        l.bindValue(9, i % 5 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        // The two remainders together repeat only after 150 patients, which gives the sort 150
        // different last names. Patient 16, for example, is REYES16.
        l.bindValue(10, QString::fromLatin1(last[patient % 15]) + QString::number(patient % 50));
        l.bindValue(11, QString::fromLatin1(last[(patient / 15) % 15]));
        // The large fixture has 10,000 patients, so the remainder never wraps and each patient has
        // a birth date of their own.
        l.bindValue(12, QDateTime(QDate(1960, 1, 1).addDays(patient % 20000), QTime(0, 0)));
        l.bindValue(13, patient % 2 ? QStringLiteral("M") : QStringLiteral("F"));
        l.bindValue(14, QStringLiteral("1.2.%1").arg(i));
        l.bindValue(15, i % 4 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        if (!l.exec())
            throw std::runtime_error("request line insert failed");
        if (i % 3 != 0)
            continue;
        // Of the results, half are verified and a third of those released; the rest are drafts.
        const bool verified = i % 6 == 0;
        r.bindValue(0, num);
        r.bindValue(1, hosp);
        r.bindValue(2, idnum);
        r.bindValue(3, QString::fromLatin1(exam[0]));
        r.bindValue(4, trans);
        r.bindValue(5, trans.addSecs(3600));
        r.bindValue(6, verified ? QVariant(QStringLiteral("R01")) : QVariant(QString()));
        // For a draft the variant is null but still carries the date type, so the driver binds a
        // NULL of a known type.
        r.bindValue(7, verified ? QVariant(trans.addSecs(7200))
                                : QVariant(QMetaType(QMetaType::QDateTime)));
        r.bindValue(8, verified && i % 18 == 0 ? QVariant(QStringLiteral("1"))
                                               : QVariant(QMetaType(QMetaType::QString)));
        if (!r.exec())
            throw std::runtime_error("result insert failed");
    }
    t.commit();
}

// Builds the entry on first use; later benchmarks with the same engine and size share it, which
// matters most for the 100,000 lines. Without a server the user stays empty and callers skip.
Fixture &fixture(ris::db::Engine engine, bool large)
{
    Fixture &f = g_fixtures[engine == ris::db::Engine::Sqlite ? 0 : 1][large ? 1 : 0];
    if (f.user)
        return f;
    ris::bench::BenchDatabase d =
        ris::bench::openBenchDatabase(engine, large ? QStringLiteral("ris_bench_worklist_large")
                                                    : QStringLiteral("ris_bench_worklist"));
    if (!d.connection)
        return f;
    f.lines = large ? 100000 : 10000;
    fill(*d.connection, f.lines);
    // The rows have just been loaded in bulk, so the planner is given current statistics before
    // anything is timed.
    if (engine == ris::db::Engine::Postgres)
        d.connection->execute(QStringLiteral("ANALYZE"));
    // The folder moves along with the connection; left in d, it would be deleted on return
    // together with the SQLite database inside it.
    f.folder = std::move(d.folder);
    f.user = ris::createUserComponent();
    f.user->adoptConnection(std::move(d.connection));
    return f;
}

// Lends the fixture's log-in to the session and a settings folder of its own to the window for
// one benchmark, with both colour codings on so every row is coloured.
class LentLogin {
public:
    // Has to be constructed before the window is first asked for, so that the window finds the
    // user, the section and the settings in place. The session's previous user is kept aside and
    // put back by the destructor.
    explicit LentLogin(Fixture &f) : m_fixture(f)
    {
        m_held = std::move(ris::session().CurrentUser);
        ris::session().CurrentUser = std::move(f.user);
        ris::session().CurrentRevenueID = QStringLiteral("XR");
        ris::session().RightPreviousFiles = true;
        ris::session().RisPatientEmail = true;
        // Must come before the SaveSetting calls, so that they write to the temporary folder and
        // not to the settings otherwise in use.
        ris::setSettingsFolder(m_settings.path());
        const QString app = QStringLiteral("VORIVARIDIRAVAD");
        const QString section = QStringLiteral("FRMSTATUSPATIENTLIST");
        // With automatic searching off, the searches measured are the ones the benchmark calls
        // itself.
        ris::SaveSetting(app, QStringLiteral("AUTOSEARCHING"), QStringLiteral("ISENABLED"),
                         QStringLiteral("0"));
        ris::SaveSetting(app, section, QStringLiteral("EnableEmailColorCoding"),
                         QStringLiteral("1"));
        ris::SaveSetting(app, section, QStringLiteral("EnableWithImageColorCoding"),
                         QStringLiteral("1"));
    }
    ~LentLogin()
    {
        // The window goes first, while the session still has the user it worked with. Then the
        // user returns to the fixture, which makes the entry ready again without a refill, and the
        // earlier user comes back. The settings folder is reset before the temporary one is
        // deleted with its member.
        ris::frmStatusPatientList::dropInstance();
        m_fixture.user = std::move(ris::session().CurrentUser);
        ris::session().CurrentUser = std::move(m_held);
        ris::setSettingsFolder(QString());
    }
    // The reference is good only while the loan lasts, because the session's user owns the
    // connection.
    ris::db::Connection &connection() { return *ris::session().CurrentUser->SQLConnection(); }

private:
    Fixture &m_fixture;
    std::unique_ptr<ris::UserComponent> m_held;
    QTemporaryDir m_settings;
};

// Every line of the fixture: the whole span of days, every status.
void listEverything(ris::frmStatusPatientList &w, int lines)
{
    w.dtSearchStartDate->setDate(kFirstDay);
    // 10,000 lines fill days 0 to 99 and the end is set to day 100, so the span covers every line
    // with one empty day to spare.
    w.dtSearchEndDate->setDate(kFirstDay.addDays(lines / kLinesPerDay));
}

void BM_WorkListSearch(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)), false);
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    const int lines = f.lines;
    LentLogin s(f);
    // The reference must not be used after this function: s is destroyed on return and drops the
    // window.
    ris::frmStatusPatientList &w = ris::frmStatusPatientList::instance();
    listEverything(w, lines);
    for (auto _ : state)
        w.Search();
    // The grid's row count includes its header row, hence the one taken off.
    state.counters["rows"] = w.grdRequest->Rows() - 1;
    ris::bench::expectCount(state, "work list Search: statement to the coloured, sorted grid",
                            w.grdRequest->Rows() - 1, lines);
}

// The same statement read once, forward only, every column of every row fetched.
void BM_WorkListBareQuery(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)), false);
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    const int lines = f.lines;
    LentLogin s(f);
    ris::frmStatusPatientList &w = ris::frmStatusPatientList::instance();
    listEverything(w, lines);
    ris::db::Connection &c = s.connection();
    // The filter comes from the window itself, set up as in the full search, so both benchmarks
    // ask for the same rows. Building the statement stays outside the timing.
    const ris::db::WorkListStatement st = ris::db::workListStatement(c.dialect(), w.filter());
    int rows = 0;
    for (auto _ : state) {
        rows = ris::bench::readBare(state, c, st.sql, st.binds);
        // readBare has already reported the error, so there is no count to check; returning still
        // runs the LentLogin destructor and gives the user back.
        if (rows < 0)
            return;
    }
    state.counters["rows"] = rows;
    ris::bench::expectCount(state, "work list statement read bare, forward only", rows, lines);
}

// Over 100,000 lines: one hospital number (10 lines) or one day (100 lines).
void BM_WorkListNarrowed(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)), true);
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    const int lines = f.lines;
    LentLogin s(f);
    ris::frmStatusPatientList &w = ris::frmStatusPatientList::instance();
    if (state.range(1) == 0) {
        // The dates span the whole fixture, so the hospital number alone narrows the search.
        listEverything(w, lines);
        w.txtHospNum->setText(QStringLiteral("H004321"));
    } else {
        const QDate day = kFirstDay.addDays(500);
        w.dtSearchStartDate->setDate(day);
        w.dtSearchEndDate->setDate(day);
    }
    for (auto _ : state)
        w.Search();
    state.counters["rows"] = w.grdRequest->Rows() - 1;
    const bool byDay = state.range(1) == 1;
    ris::bench::expectCount(state,
                            byDay ? "work list Search over 100,000 lines, one day"
                                  : "work list Search over 100,000 lines, one hospital number",
                            w.grdRequest->Rows() - 1, byDay ? kLinesPerDay : kLinesPerPatient);
}

void engines(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"engine"});
    for (int e : {int(ris::db::Engine::Sqlite), int(ris::db::Engine::Postgres)})
        b->Args({e});
}

void narrowings(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"engine", "by"}); // by 0 hospital number, 1 one day
    for (int e : {int(ris::db::Engine::Sqlite), int(ris::db::Engine::Postgres)})
        for (int by : {0, 1})
            b->Args({e, by});
}

BENCHMARK(BM_WorkListSearch)->Apply(engines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkListBareQuery)->Apply(engines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkListNarrowed)->Apply(narrowings)->Unit(benchmark::kMillisecond);

} // namespace

// Stands outside the unnamed namespace so that main can link to it. It has to run when no loan is
// active, since it can only release users that are back in their entries.
void releaseWorkListBenchFixtures()
{
    for (auto &engine : g_fixtures)
        for (Fixture &f : engine)
            f = Fixture{};
}
