// The in-patient census: one server date for the procedure and the report, the alphabetical
// default, a failing procedure, and the two report files over the prepared rows.

#include "core/controls.h"
#include "core/failure.h"
#include "core/forms.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/reportlayer.h"
#include "core/session.h"
#include "database/procedures.h"
#include "platform/reportengine/reportengine.h"
#include "reports/frmcensus.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sourcedir.h"

#include <QPushButton>

namespace ris {
namespace {

// Drives the census window and its two stored procedures against a test database and reads back
// what would have been opened. The fixture enters five stays around 2026-03-15 and puts in a
// report layer that says each file exists and keeps each launch in a list, so a click on View ends
// in data a test can compare. One helper replaces a registered procedure so as to act right after
// it. Teardown puts the procedures and the layer back, because both are global.
struct Recorder : ReportLayer {
    QList<ReportLaunch> launches;
    bool fileExists(const QString &) override { return true; }
    void launch(const ReportLaunch &l, QWidget &) override { launches.append(l); }
};

class CensusTest : public test::DbTest {
protected:
    void arrange() override
    {
        setReportLayer(&rec);
        test::addPatient(conn(), "H1", "ZAMORA", "ANA", {{"MiddleName", "B"}, {"Sex", "F"}});
        test::addPatient(conn(), "H2", "O`BRIEN", "LEO", {{"MiddleName", "C"}, {"Sex", "M"}});
        test::addPatient(conn(), "H3", "ABAD", "JOSE", {{"MiddleName", "D"}, {"Sex", "M"}});
        test::addPatient(conn(), "H4", "GONE", "PAT", {{"MiddleName", "E"}, {"Sex", "M"}});
        conn().execute(QStringLiteral("INSERT INTO build_file.tbCoRoom (RoomID, stationID) VALUES "
                                      "('301', '3N'), ('410', '4S')"));
        // In the house on 2026-03-15: H1 and H3 in 3N, H2 by the admission's own station; H4
        // left the day before.
        test::admit(conn(), "A1", "H1",
                    {{"RoomID", "301"}, {"stationID", ""}, {"AdmDate", "2026-03-15 08:00:00"}});
        test::admit(conn(), "A2", "H2",
                    {{"RoomID", "999"}, {"stationID", "2F"}, {"AdmDate", "2026-03-10 09:00:00"}});
        test::admit(conn(), "A3", "H3",
                    {{"RoomID", "301"},
                     {"stationID", ""},
                     {"AdmDate", "2026-03-12 10:00:00"},
                     {"DcrDate", "2026-03-16 10:00:00"}});
        test::admit(conn(), "A4", "H4",
                    {{"RoomID", "410"},
                     {"stationID", ""},
                     {"AdmDate", "2026-03-01 10:00:00"},
                     {"DcrDate", "2026-03-14 10:00:00"}});
        // The second stay of H1 starts a day after the tested 15th, so that day's census must
        // leave it out, while the one for the 16th lists it beside A1, which was given no
        // discharge date.
        test::admit(conn(), "A5", "H1",
                    {{"RoomID", "410"}, {"stationID", ""}, {"AdmDate", "2026-03-16 10:00:00"}});
    }
    void TearDown() override
    {
        // A test ended early by an ASSERT leaves its wrapped procedures registered, so they are
        // put back here. After a test that restored them itself the list is empty.
        for (const auto &[name, entry] : saved)
            db::ProcedureRegistry::instance().add(name, {2}, entry);
        saved.clear();
        // The recorder is a member of this fixture and goes with it, so the global layer must stop
        // pointing at it first.
        setReportLayer(nullptr);
        DbTest::TearDown();
    }
    // Runs the procedure as registered, then `after`.
    void wrap(const QString &name, std::function<void()> after)
    {
        // Copied before the replacement is added under the same name, so the wrapper calls the
        // real procedure and not itself. The result of find is used directly, so the name must
        // already be registered. Wrap a name once between restores: the saved list is replayed
        // front to back, so a second entry would bring the first wrapper back.
        const db::Procedure original = db::ProcedureRegistry::instance().find(name)->procedure;
        saved.push_back({name, original});
        db::ProcedureRegistry::instance().add(
            name, {2}, [original, after](db::Connection &c, const db::ProcArgs &a) {
                db::RecordSet r = original(c, a);
                // The procedure has its date and has finished by now, but the caller has not yet
                // got the rows.
                after();
                return r;
            });
    }
    // The day is given with dashes here, though the procedures get it with slashes. Sorting by
    // IDNum lets a test compare the whole list; a day without rows gives an empty one.
    QStringList censusIds(const QString &day)
    {
        QStringList ids;
        for (db::RecordSet r = conn().query(QStringLiteral("SELECT IDNum FROM "
                                                           "patient_data.tbAdmCensus WHERE "
                                                           "CensusDate = ? ORDER BY IDNum"),
                                            {day});
             !r.eof(); r.moveNext())
            ids << r.text(QStringLiteral("IDNum"));
        return ids;
    }
    Recorder rec;
    std::vector<std::pair<QString, db::Procedure>> saved;
};

// If the window asked the server for the time again to fill the report's value, it would get the
// 16th and the check on the values would fail. It has to reuse the date it gave the procedure.
TEST_P(CensusTest, ProcedureAndReportGetOneDateAcrossMidnight)
{
    const struct {
        int option;
        const char *procedure, *file, *database, *caption;
    } cases[] = {
        {0, "Patient_Data..sp_adm_censusallpatient", "GrandCensus_VUD.RPT", "Patient_Data",
         "InPatient Census"},
        {1, "Patient_Data..sp_adm_censusbystation", "CensusStation.RPT", "patient_data",
         "Census Report"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        rec.launches.clear();
        // Set anew for each case, because the case before left the clock at 00:00:05 on the 16th.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 3, 15), QTime(23, 59, 59)));
        // The clock passes midnight while the procedure runs.
        wrap(QString::fromLatin1(c.procedure), [this] {
            conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 3, 16), QTime(0, 0, 5)));
        });
        frmCensus &w = frmCensus::instance();
        w.optCensus[c.option]->setValue(true);
        w.cmdView->click();
        ASSERT_EQ(rec.launches.size(), 1);
        const ReportLaunch &l = rec.launches[0];
        EXPECT_EQ(l.kind, ReportLaunch::Kind::Show);
        EXPECT_EQ(l.path, ReportsPrefix() + QString::fromLatin1(c.file));
        EXPECT_EQ(l.database, QString::fromLatin1(c.database));
        EXPECT_EQ(l.title, QString::fromLatin1(c.caption));
        EXPECT_FALSE(l.viewerFlag);
        EXPECT_EQ(l.values, QVariantList{QStringLiteral("2026/03/15")});
        // A3 leaves on the 16th and still counts; A4 left on the 14th and A5 comes on the 16th, so
        // neither does.
        EXPECT_EQ(censusIds(QStringLiteral("2026-03-15")), (QStringList{"A1", "A2", "A3"}));
        frmCensus::dropInstance();
        for (const auto &[name, entry] : saved)
            db::ProcedureRegistry::instance().add(name, {2}, entry);
        saved.clear();
    }
}

TEST_P(CensusTest, OpensAlphabeticalAndCloseForgetsTheChoice)
{
    conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    frmCensus *w = &frmCensus::instance();
    EXPECT_TRUE(w->optCensus[0]->value());
    EXPECT_FALSE(w->optCensus[1]->value());
    w->optCensus[1]->setValue(true);
    w->cmdClose->click();
    // The window is shared, so only a dropped instance shows what a new one starts with. The
    // pointer has to be fetched again afterwards.
    frmCensus::dropInstance();
    w = &frmCensus::instance();
    EXPECT_TRUE(w->optCensus[0]->value());
    // View at once: the alphabetical census.
    w->cmdView->click();
    ASSERT_EQ(rec.launches.size(), 1);
    EXPECT_TRUE(rec.launches[0].path.endsWith(QStringLiteral("/GrandCensus_VUD.RPT")));
}

TEST_P(CensusTest, AFailingProcedureShowsItsTextAndOpensNoReport)
{
    // Without its work table the procedure fails as it runs, which yields a real engine error for
    // the box.
    conn().execute(QStringLiteral("DROP TABLE patient_data.tbAdmCensus"));
    frmCensus &w = frmCensus::instance();
    w.cmdView->click();
    EXPECT_TRUE(rec.launches.isEmpty());
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    // The engine's text is behind the details; the box says what failed in plain words.
    EXPECT_EQ(MsgBoxScript::shown()[0].text, readFailureLine(QStringLiteral("report")));
    EXPECT_TRUE(MsgBoxScript::shown()[0].details.contains(QStringLiteral("tbAdmCensus"),
                                                          Qt::CaseInsensitive));
    EXPECT_EQ(MsgBoxScript::shown()[0].title, QStringLiteral("Diagnostic Imaging System"));
}

// The files read the day's prepared rows: a rerun replaces them, another day's stay apart.
TEST_P(CensusTest, ReportFilesReadTheDaysRows)
{
    // Run twice for one day: if the second run added rows, the reports below would count more than
    // 3 records.
    for (int i = 0; i < 2; ++i)
        conn().call(QStringLiteral("Patient_Data..sp_adm_censusbystation"),
                    {QStringLiteral("2026/03/15"), QString()});
    conn().call(QStringLiteral("Patient_Data..sp_adm_censusallpatient"),
                {QStringLiteral("2026/03/16"), QString()});
    // The last name was stored with a backtick and comes out with an apostrophe. The date is in
    // the filter because A2 also has a row for the 16th.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT PatientName FROM patient_data.tbAdmCensus WHERE "
                                        "IDNum = 'A2' AND CensusDate = '2026-03-15'"))
                  .text(QStringLiteral("PatientName")),
              QStringLiteral("O'BRIEN, LEO C"));
    // A3 went home during the 16th; A5 came in.
    EXPECT_EQ(censusIds(QStringLiteral("2026-03-16")), (QStringList{"A1", "A2", "A5"}));
    const struct {
        const char *file, *database;
        // A1 and A3 get 3N from room 301 and A2 has its own 2F. 4S would show up only if A5's row
        // for the 16th slipped in.
        QStringList stations; // the groups, in order
    } cases[] = {
        {"CensusStation.RPT", "patient_data", {"2F", "3N"}},
        {"GrandCensus_VUD.RPT", "Patient_Data", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        auto r = report::ReportEngine::openReport(ris::test::sourcePath("/Reports/") +
                                                  QString::fromLatin1(c.file));
        for (report::ReportTable *t : r->Tables())
            SetTableLogOn(*t, QString::fromLatin1(c.database));
        r->setConnection(&conn());
        // Passed as a date here, whereas the window passes the text 2026/03/15.
        r->ParameterFields().at(0)->AddCurrentValue(QDate(2026, 3, 15));
        EXPECT_EQ(r->recordCount(), 3);
        EXPECT_GE(r->pageCount(), 1);
        QStringList groups;
        for (const auto &g : r->groupPages())
            groups << g.first;
        EXPECT_EQ(groups, c.stations);
    }
}

RIS_DB_TEST_SUITE(CensusTest);

} // namespace
} // namespace ris
