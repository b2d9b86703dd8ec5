// The daily reports dialog over the demo day: which code runs what, with which values, how each
// launch finds its file, the procedures' work rows and the report files over them.

#include "core/failure.h"
#include "core/forms.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "database/demodata.h"
#include "platform/reportengine/reportengine.h"
#include "platform/usercomponent/usercomponent.h"
#include "reports/frmdaily.h"
#include "tests/reports/reportrecorder.h"
#include "tests/support/dbtest.h"
#include "tests/support/sourcedir.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace ris {
namespace {

// Runs the daily reports dialog code by code against the demo data and checks what it hands to the
// report layer, then calls the procedures and opens the report files directly. The fixture signs
// in as TECH, points the program folder at the source tree and fills the session fields that come
// back as report values. A test gets a fresh dialog for a code, presses OK and reads the recorded
// launches, the scripted messages and the work tables. Session, dialog, layer and folder are
// shared state, so the code is set before the dialog is built, and teardown drops the windows and
// resets layer and folder.
class DailyReports : public test::DbTest {
protected:
    void arrange() override
    {
        db::loadDemoData(conn());
        addUser(QStringLiteral("TECH"), QStringLiteral("pw"));
        Session &s = session();
        // A fatal failure inside logInAs would end only that helper; the wrapper makes arrange
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("TECH")));
        MsgBoxScript::start();
        setReportLayer(&reports);
        setProgramFolder(ris::test::sourceDir());
        s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
        s.InstitutionAddress = QStringLiteral("1 Hospital Road");
        // XR comes back as the last value of the daily summary, and the 02 below as the first
        // value of the patient audits.
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("02");
        // Compared as text with the dialog's day field and passed to the procedures in the same
        // form. It comes from this machine's clock while the dialog shows the server's day, so the
        // two have to agree on the date.
        today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    }
    void TearDown() override
    {
        // The windows go first, while the layer, the folder and the message script are still in
        // place.
        dropAllSharedInstances();
        setReportLayer(nullptr);
        setProgramFolder(QString());
        MsgBoxScript::stop();
        DbTest::TearDown();
    }
    // Without the drop, instance would hand back the window built for the previous code. The
    // reference returned is good only until the next open or the teardown.
    frmDaily &open(const QString &code)
    {
        frmDaily::dropInstance();
        session().DailyReportCode = code;
        return frmDaily::instance();
    }
    // Both arguments are pasted into the SQL as they stand, so they must be valid SQL written by
    // the test. The default condition counts the whole table.
    int rows(const QString &table, const QString &where = QStringLiteral("1 = 1"))
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2").arg(table, where))
            .field(0)
            .toInt();
    }
    QString lastMessage() const
    {
        return MsgBoxScript::shown().isEmpty() ? QString() : MsgBoxScript::shown().last().text;
    }

    test::ReportRecorder reports;
    QString today;
};

// The match is exact and minds case: a lower-case in runs the out-patient audit and, like an empty
// or unknown code, keeps the group panel hidden.
TEST_P(DailyReports, EveryCodeButInRunsTheOutPatientAudit)
{
    const struct {
        const char *code;
        const char *letter;
        bool groupPanel;
    } cases[] = {{"OUT", "O", true},
                 {"", "O", false},
                 {"in", "O", false},
                 {"XYZ", "O", false},
                 {"IN", "I", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        reports.launches.clear();
        frmDaily &d = open(QString::fromLatin1(c.code));
        EXPECT_EQ(d.mskRange1->text(), today) << "the server's day";
        // isHidden gives the panel's own state even while the dialog is not on screen, when
        // isVisible would be false for every code.
        EXPECT_EQ(!d.Picture3->isHidden(), c.groupPanel);
        // The last report value follows from this box: 2 once it is ticked, 1 for the codes whose
        // panel is hidden.
        if (c.groupPanel)
            d.chkSection->setValue(vbChecked);
        d.cmdOk_Click();
        ASSERT_EQ(reports.launches.size(), 1);
        const ReportLaunch &l = reports.launches[0];
        EXPECT_EQ(test::fileOf(l), "DailyReportUngroup.rpt");
        EXPECT_EQ(l.kind, ReportLaunch::Kind::Preview);
        EXPECT_TRUE(l.viewerFlag);
        EXPECT_EQ(l.title, c.letter == QLatin1String("I") ? "In-Patient Daily Census"
                                                          : "Out-Patient Daily Census");
        EXPECT_EQ(l.values, (QVariantList{"02", today, "TECH", c.letter, "DEMO GENERAL HOSPITAL",
                                          "1 Hospital Road", c.groupPanel ? "2" : "1"}));
        EXPECT_GT(rows("radiology.tbRadioDailyAudit",
                       QStringLiteral("EmployeeCode = 'TECH' AND PatientType = '%1'")
                           .arg(QLatin1String(c.letter))),
                  0);
    }
}

TEST_P(DailyReports, TheDailySummaryRunsFromItsAccountOptions)
{
    frmDaily &d = open(QStringLiteral("DailySummaryPatientType"));
    EXPECT_TRUE(d.pctPatientType->isHidden());
    // OK is pressed twice to show that the second press neither launches a report nor hides the
    // options again.
    d.cmdOk_Click();
    d.cmdOk_Click();
    EXPECT_FALSE(d.pctPatientType->isHidden());
    EXPECT_TRUE(reports.launches.isEmpty()) << "OK only shows the options";
    for (int run = 0; run < 2; ++run) {
        // Activation comes before each choice, because the same option set to true twice in a row
        // has to launch both times.
        d.Form_Activate(); // the report window closed, the dialog is active again
        d.optPatientType[0]->setValue(true);
    }
    // The handler is called directly and must add no third launch, so launches[1] is still the
    // second run of option 0, whose letter is A.
    d.optPatientType_Click(3);
    ASSERT_EQ(reports.launches.size(), 2) << "HMO twice runs twice; index 3 does nothing";
    EXPECT_EQ(reports.launches[1].values,
              (QVariantList{"DEMO GENERAL HOSPITAL", "1 Hospital Road", "DAILY SUMMARY OF PATIENTS",
                            today, "A", "XR"}));
    EXPECT_EQ(reports.launches[1].title, "DAILY SUMMARY OF PATIENTS");
}

TEST_P(DailyReports, TheFeeReportsRunWhateverTheAnswer)
{
    for (const char *code : {"DAILYPROFFEES", "DAILYDISCHARGEPF"}) {
        SCOPED_TRACE(code);
        reports.launches.clear();
        // Set before OK, because the question is asked and answered inside the click. With No the
        // report still opens, and its last value is 0.
        MsgBoxScript::setNextAnswer(vbNo);
        open(QString::fromLatin1(code)).cmdOk_Click();
        EXPECT_EQ(lastMessage(), "Do you want to include patients exam requests?");
        ASSERT_EQ(reports.launches.size(), 1);
        EXPECT_EQ(reports.launches[0].kind, ReportLaunch::Kind::Show);
        EXPECT_EQ(reports.launches[0].title, "Daily Summary of Professional Fees");
        EXPECT_EQ(reports.launches[0].values.last(), "0");
    }
}

TEST_P(DailyReports, EachLaunchKeepsItsOwnMissingFileRule)
{
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    // The files are put in the customised subfolder only, so a check that looks in Reports itself
    // finds nothing.
    QDir(folder.path()).mkpath(QStringLiteral("Reports/customised"));
    for (const char *file : {"DailyReportUngroup.rpt", "RadioFilm.rpt", "RadioDaily.rpt"}) {
        // Opening for writing creates an empty file. That is enough here, because the recorder
        // never reads a report.
        QFile f(folder.path() + QStringLiteral("/Reports/customised/") + QLatin1String(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct {
        const char *code;
        bool launched;
        // Compared only for the codes that launch; the IN case goes on to the next one after its
        // message.
        ReportLaunch::Kind kind;
    } cases[] = {{"IN", false, ReportLaunch::Kind::Preview},
                 {"24HOURS", true, ReportLaunch::Kind::Show},
                 {"XRAY-FILM", true, ReportLaunch::Kind::Named}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        reports.launches.clear();
        // Messages pile up from case to case, so only the growth since this point says whether the
        // dialog complained.
        const qsizetype before = MsgBoxScript::shown().size();
        open(QString::fromLatin1(c.code)).cmdOk_Click();
        ASSERT_EQ(reports.launches.size(), c.launched ? 1 : 0);
        if (!c.launched) {
            EXPECT_EQ(lastMessage(), QStringLiteral("The file %1/Reports/DailyReportUngroup.rpt "
                                                    "does not exists. Please inform Technical "
                                                    "Support.")
                                         .arg(folder.path()));
            continue;
        }
        EXPECT_EQ(MsgBoxScript::shown().size(), before) << "no check of the dialog's own";
        EXPECT_EQ(reports.launches[0].kind, c.kind);
        // Section -2 is the folder right above the file name: Reports for a path ending in
        // Reports/RadioFilm.rpt, but customised for one of the copies made above.
        EXPECT_EQ(reports.launches[0].path.section('/', -2, -2), "Reports");
    }
    // The list is emptied at the start of each case, so this is the launch of XRAY-FILM, whose row
    // has to stay last.
    const ReportLaunch &film = reports.launches[0];
    EXPECT_EQ(film.title, "DAILY CENSUS REPORT ( " + today + ")");
    EXPECT_TRUE(film.upperCaseNames);
    // The order is compared along with the names, and index 1 below relies on it to be STRASOF.
    QStringList names;
    for (const auto &[name, value] : film.named)
        names << name;
    EXPECT_EQ(names,
              (QStringList{"STRCENSUS", "STRASOF", "HOSPITAL", "ADDRESS", "USERID", "ENCODER"}));
    // The C locale gives English month names whatever the machine's language, as in March 15,
    // 2026.
    EXPECT_EQ(film.named[1].second.toString(),
              "As of " + QLocale::c().toString(QDate::currentDate(), "MMMM dd, yyyy"));
}

TEST_P(DailyReports, ADayThatIsNoDateRunsNothing)
{
    frmDaily &d = open(QStringLiteral("DAILYDISCHARGE"));
    d.mskRange1->setText(QStringLiteral("13/45/2026"));
    d.cmdOk_Click();
    EXPECT_EQ(lastMessage(), "Invalid date 13/45/2026.");
    EXPECT_TRUE(reports.launches.isEmpty());
    // No work rows either, so the date must be turned down before the procedure runs and not just
    // before the launch.
    EXPECT_EQ(rows("patient_data.tbAdmDailyDischarges"), 0);
}

TEST_P(DailyReports, ProceduresReplaceTheirOwnRowsOnly)
{
    const QString other = QStringLiteral("OTHER");
    db::Connection &c = conn();
    // If a run added to the old rows, TECH would end up with twice the audit rows of OTHER, who
    // runs once. OTHER's later run must also leave those of TECH alone.
    for (int run = 0; run < 2; ++run) {
        c.call(QStringLiteral("RADIOLOGY..spRadio_DailyOut"), {"02", today, "TECH"});
        c.call(QStringLiteral("RADIOLOGY..spRadio_InOutDailyRep"), {today, "TECH"});
        // Gets only the day and no employee, so its rows are counted below without an
        // EmployeeCode.
        c.call(QStringLiteral("patient_data..sp_Adm_DailyDischarges"), {today});
    }
    c.call(QStringLiteral("RADIOLOGY..spRadio_DailyOut"), {"02", today, other});
    EXPECT_EQ(rows("radiology.tbRadioDailyAudit", "EmployeeCode = 'TECH'"),
              rows("radiology.tbRadioDailyAudit", "EmployeeCode = 'OTHER'"));
    EXPECT_EQ(rows("radiology.tbRadioDailyFilmReport", "EmployeeCode = 'TECH' AND Kind = 'U'"), 4)
        << "the day's films: 1001, 1009, 6501 and 6502";
    // The day's discharges of the demo, each once however often the day is prepared.
    const QDate day = QDate::currentDate();
    // Counted from the patient table over a half-open day: a discharge at 23:59:59 is in, one at
    // the next 00:00:00 is out.
    const int discharged = c.query(QStringLiteral("SELECT COUNT(*) FROM patient_data.tbPatient "
                                                  "WHERE DcrDate >= ? AND DcrDate < ?"),
                                   {day.toString(QStringLiteral("yyyy-MM-dd 00:00:00")),
                                    day.addDays(1).toString(QStringLiteral("yyyy-MM-dd 00:00:00"))})
                               .field(0)
                               .toInt();
    // Without at least one discharge the next comparison could pass as 0 against 0.
    EXPECT_GE(discharged, 1);
    EXPECT_EQ(rows("patient_data.tbAdmDailyDischarges"), discharged);
    // The wastage over one day (the daily dialog) and over a range (the parameter dialog).
    c.call(QStringLiteral("RADIOLOGY..spRadio_InOutDailyRep_Waste"), {today, "TECH"});
    // A baseline over all of TECH's rows, whatever their Kind, since only the change made by the
    // next wastage call matters.
    const int wastedToday = rows("radiology.tbRadioDailyFilmReport", "EmployeeCode = 'TECH'");
    EXPECT_EQ(rows("radiology.tbRadioDailyFilmReport",
                   "EmployeeCode = 'TECH' AND RequestNum = '6502' AND Kind = 'W'"),
              1);
    const QString weekAgo = QDate::currentDate().addDays(-7).toString("MM/dd/yyyy");
    // The third argument ends the range, so this call covers weekAgo to today. It must replace
    // today's rows: with 3 rows before, the total would be 4 and not 7.
    c.call(QStringLiteral("RADIOLOGY..spRadio_InOutDailyRep_Waste"), {weekAgo, "TECH", today});
    EXPECT_EQ(rows("radiology.tbRadioDailyFilmReport", "EmployeeCode = 'TECH'"), wastedToday + 1)
        << "and yesterday's wasted film of 1003";
    // A group type that is no number is the procedure's error, shown; the dialog stays.
    session().CurrentGType = QStringLiteral("XX");
    // The same code with group type 02 launched a report in the first test, so the bad type alone
    // makes this one fail, and the failure must come before the launch.
    open(QStringLiteral("OUT")).cmdOk_Click();
    EXPECT_EQ(lastMessage(), readFailureLine(QStringLiteral("report")));
    EXPECT_TRUE(MsgBoxScript::shown().last().details.contains("spRadio_DailyOut"))
        << MsgBoxScript::shown().last().details.toStdString();
    EXPECT_TRUE(reports.launches.isEmpty());
}

TEST_P(DailyReports, TheReportFilesPrintTheDemoDay)
{
    db::Connection &c = conn();
    // The work rows must be there before the files are opened, because the files are called
    // directly here and no dialog prepares anything for them.
    c.call(QStringLiteral("RADIOLOGY..spRadio_DailyOut"), {"02", today, "TECH"});
    c.call(QStringLiteral("RADIOLOGY..spRadio_InOutDailyRep"), {today, "TECH"});
    c.call(QStringLiteral("patient_data..sp_Adm_DailyDischarges"), {today});
    const QString h = QStringLiteral("HOSPITAL"), a = QStringLiteral("ADDRESS");
    const struct {
        const char *file, *database;
        QVariantList values;
        // A case fills either the positional values or these named ones, and the empty braces
        // leave the other kind alone.
        QList<QPair<QString, QVariant>> named;
    } cases[] = {
        {"ListExams.rpt", "BUILD_FILE", {"X-RAY", a, "XR", "0", h}, {}},
        {"RadioDaily.rpt", "RADIOLOGY", {}, {{"STRCENSUS", "X"}, {"USERID", "TECH"}}},
        {"RadioDailyDIPSReport.rpt",
         "RADIOLOGY",
         {},
         {{"@STARTDATE", today}, {"@ENDDATE", today}, {"@REVENUEID", "XR"}}},
        {"RadioFilm.rpt", "RADIOLOGY", {h, a, "TECH", today, today}, {}},
        {"DailySummaryPerPatientType.rpt", "RADIOLOGY", {h, a, "X", today, "A", "XR"}, {}},
        {"DailyCensusProfFee.rpt", "RADIOLOGY", {h, a, "TECH", today, "1"}, {}},
        {"DailyDischargePFMonitor.rpt", "RADIOLOGY", {h, a, "TECH", today, "0"}, {}},
        {"DailyDischargeList.rpt", "PATIENT_DATA", {today, "TECH"}, {}},
        {"DischargeNoticeMonitoring.rpt", "BILLING", {today}, {}},
        {"DailyReportUngroup.rpt", "RADIOLOGY", {"02", today, "TECH", "O", h, a, "2"}, {}},
    };
    for (const auto &rc : cases) {
        SCOPED_TRACE(rc.file);
        auto r = report::ReportEngine::openReport(ris::test::sourcePath("/Reports/") +
                                                  QString::fromLatin1(rc.file));
        for (report::ReportTable *t : r->Tables())
            SetTableLogOn(*t, QString::fromLatin1(rc.database));
        r->setConnection(&c);
        // Positional values follow the file's own parameter order, and the loop ends with the
        // shorter list: a surplus value is dropped, and a parameter without a value stays unset.
        const auto fields = r->ParameterFields();
        for (int i = 0; i < rc.values.size() && i < fields.size(); ++i)
            fields[i]->AddCurrentValue(rc.values[i]);
        for (const auto &[name, value] : rc.named)
            r->parameterField(name).AddCurrentValue(value);
        // Asks only for some rows, so adding to the demo data does not break the check.
        EXPECT_GT(r->recordCount(), 0);
        EXPECT_GE(r->pageCount(), 1);
    }
}

RIS_DB_TEST_SUITE(DailyReports);

} // namespace
} // namespace ris
