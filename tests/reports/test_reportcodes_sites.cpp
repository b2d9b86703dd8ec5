// The end of frmDateRange's chain over a recording report layer: what each site, statistics, fee
// and inventory code opens with which values, the logbook, PET-CT and radiologist branches, and
// the radiologist patient list's export read back from the spreadsheet.

#include "core/clock.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "database/demodata.h"
#include "dialogs/frmsearch.h"
#include "platform/reportengine/reportengine.h"
#include "tests/reports/reportrecorder.h"
#include "tests/support/dbtest.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ris {
namespace {

using test::fileOf;
using Kind = ReportLaunch::Kind;

// The first and last day of the month the pinned clock falls in, which the dialog fills in by
// itself. They must change together with the date given to Clock::setNow in SiteCodes.
const QString kFrom = QStringLiteral("03/01/2016"), kTo = QStringLiteral("03/31/2016");
const QString kHospital = QStringLiteral("GENERAL HOSPITAL"), kAddress = QStringLiteral("MAIN ST");
const QString kRev = QStringLiteral("XR"), kSection = QStringLiteral("X-Ray");

// Shared by the fixtures that drive the dialog. SectionForm is what the RADLOGBOOK heading begins
// with and is a value of RESULTRELEASING; the site VORN is neither of the two sites for which
// RADLOGBOOK leaves values out.
void setUpSession()
{
    Session &s = session();
    s.InstitutionName = kHospital;
    s.InstitutionAddress = kAddress;
    s.CurrentRevenueID = kRev;
    s.CurrentSectionName = kSection;
    s.SectionForm = QStringLiteral("XRAY");
    s.SiteCode = QStringLiteral("VORN");
}

// Runs the dialog without a database: the recorder takes the launches, and the program folder is
// the source tree. The launch hands over everything these tests compare, so no report has to be
// rendered here.
class SiteCodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This fixture sits on the plain gtest class, so it starts and stops the message script
        // itself.
        MsgBoxScript::start();
        setReportLayer(&rec);
        // Branches that check for their file look below this folder, so the source tree's Reports
        // folder has to hold the files the rows name.
        setProgramFolder(ris::test::sourceDir());
        Clock::setNow([] { return QDateTime(QDate(2016, 3, 15), QTime(10, 0)); });
        setUpSession();
    }
    // The shared dialogs go first, so that each test begins with a fresh frmDateRange and no
    // sub-code or patient type is carried over. The layer is cleared next because rec dies with
    // the fixture.
    void TearDown() override
    {
        dropAllSharedInstances();
        setReportLayer(nullptr);
        setProgramFolder(QString());
        Clock::reset();
        MsgBoxScript::stop();
        // The session outlives the test, and some tests put their own site in it.
        session().SiteCode.clear();
    }
    // Sets the code first, because Form_Load shows or hides the end date by code. Form_Load also
    // fills the date boxes, so a test types its own dates after this call.
    frmDateRange &load(const QString &code)
    {
        frmDateRange &d = frmDateRange::instance();
        d.setReportCode(code);
        d.Form_Load();
        return d;
    }
    // One press of OK on `code`; the launch it recorded, if any.
    std::optional<ReportLaunch> press(const QString &code)
    {
        // Cleared at the start, so whatever is in the list afterwards belongs to this press. Tests
        // that type dates or set options cannot use press, which loads the form again, and so
        // clear the list themselves.
        rec.launches.clear();
        load(code).cmdOk_Click();
        if (rec.launches.isEmpty())
            return std::nullopt;
        return rec.launches.takeLast();
    }
    test::ReportRecorder rec;
};

// Presses the codes in turn on one dialog and compares each launch in full. The codes are written
// in mixed case on purpose, as the dialog upper-cases them before the lookup.
TEST_F(SiteCodes, EachRowHandsItsFileDatabaseAndValues)
{
    const QString h = kHospital, a = kAddress, rev = kRev, sec = kSection, f = kFrom, t = kTo;
    const QString none, form = QStringLiteral("XRAY");
    // Value lists that several reports share. The order is part of each report's contract: siteTab
    // has the address before the hospital, grouped and vorn the other way round, and range gives
    // the section twice, third and last.
    const QVariantList siteTab{f, t, rev, a, h}, grouped{rev, f, t, h, a, none},
        vorn{rev, f, t, h, a, sec}, range{h, a, rev, f, t, rev};
    // Rows leave out the flag and database where the defaults hold. The database is compared with
    // its case, so the rows that hand over "Radiology" have to spell it out.
    const struct {
        const char *code, *file, *title;
        Kind kind;
        QVariantList values;
        bool viewer = false;
        const char *database = "RADIOLOGY";
    } cases[] = {
        {"DAILY CENSUS REPORT",
         "DailyCensus_DURL.rpt",
         "DAILY CENSUS REPORT",
         Kind::Preview,
         {f, t, none, h, a, QStringLiteral("DAILY CENSUS REPORT"), none}},
        {"RAD-TECH ON CALL REPORT",
         "OnCallReports.rpt",
         "RAD-TECH ON CALL REPORT",
         Kind::Preview,
         {f, t, none, h, a, QStringLiteral("Rad-Tech On-Call Report"), none}},
        {"income_mammo", "ReportIncome_Mammo.rpt", "Income Report", Kind::Show, siteTab, false,
         "Radiology"},
        {"MONTHLY_MAMMO", "ReportStatistical_Mammo.rpt", "Statistical Report", Kind::Show, siteTab,
         false, "Radiology"},
        {"pf_report_mammo", "ReportRadioPF_Mammo.rpt", "PF Report", Kind::Show, siteTab, false,
         "Radiology"},
        {"INCOME_NEW", "ReportIncome.rpt", "Statistical Report", Kind::Show, siteTab, false,
         "Radiology"},
        {"pf_report", "ReportRadioPF.rpt", "PF Report", Kind::Show, siteTab, false, "Radiology"},
        {"monthly", "ReportStatistical.rpt", "Statistical Report", Kind::Show, siteTab, false,
         "Radiology"},
        {"STATGROUPED", "RadioStatisticalGrouped.rpt", "Statistical Report", Kind::Show, grouped},
        {"STATGROUPEDEXAMS", "RadioStatisticalGroupedExams.rpt", "Statistical Report", Kind::Show,
         grouped},
        {"STATBROVASK",
         "RadioStatBrovask.rpt",
         "Statistical Report (BROVASK)",
         Kind::Show,
         {f, t, rev, none}},
        {"professional",
         "RadioProfessionalServicesVORN.rpt",
         "Professional Services",
         Kind::Show,
         {f, t}},
        {"GROSSINCOME",
         "RadioGrossIncomeVORN.rpt",
         "Gross Income Report",
         Kind::Show,
         {f, t, none}},
        {"statvorn", "RadioStatVORN.rpt", "Statistical Report", Kind::Show, vorn},
        {"statdocvorn", "RadioStatDocVORN.rpt", "Statistical Report by Referring Doctor",
         Kind::Show, vorn},
        {"OTHERSTATISCALREPORTS",
         "Radiology_OtherStatiscalReports.rpt",
         "STATISCAL REPORT",
         Kind::Show,
         {h, a, QStringLiteral("2"), sec, rev, f, t}},
        {"RESULTRELEASING",
         "PrintReleasedResultLogsByUser.rpt",
         "STATISCAL REPORT",
         Kind::Show,
         {h, a, form, f, t},
         true},
        {"PORTABLE_EXAMS",
         "PortableRequests.rpt",
         "PORTABLE REQUESTS",
         Kind::Show,
         {h, a, rev, f, t},
         true},
        {"OutpatientList",
         "OutpatientList.rpt",
         "OutpatientList",
         Kind::Show,
         {f, t, rev, h, a, sec}},
        {"ALLPROCEDUREREPORT", "Report_Procedure_All.rpt", "Procedure Report", Kind::Show, range},
        {"INVENTORYSUMMARY", "InventoryReport.rpt", "Procedure Report", Kind::Show, range},
        {"INVENTORYDETAILED", "InventoryReportWithPName.rpt", "Inventory Report", Kind::Show,
         range},
        {"PERCONSULTANT", "PerConsultant.rpt", "STATISCAL REPORT", Kind::Show, range},
        {"PROCEDUREREPORTDETAILED", "Report_Procedure_Detailed.rpt", "Procedure Report", Kind::Show,
         range},
        {"TURNAROUNDTIME", "TurnAroundTIme.rpt", "TurnAroundTime", Kind::Show, {rev, f, t, rev, 0}},
        {"INVENTORYDETAILEDCONSIGN", "InventoryReportNonConsignment.rpt", "Inventory Report",
         Kind::Show, range},
        {"CATHCONSIGN",
         "CathlabInventoryReportConsignment.rpt",
         "CathLabReport",
         Kind::Show,
         {none, none, none, f, t, QStringLiteral("1")},
         true},
        {"cathnoncons",
         "CathlabInventoryReportNonConsignment.rpt",
         "CathLabReport",
         Kind::Show,
         {none, none, none, f, t, QStringLiteral("2")},
         true},
    };
    // Becomes the third value of OTHERSTATISCALREPORTS; the dialog is shared, so setting it once
    // before the loop is enough.
    frmDateRange::instance().setReportSubCode(QStringLiteral("2"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<ReportLaunch> l = press(QString::fromLatin1(c.code));
        ASSERT_TRUE(l);
        EXPECT_EQ(fileOf(*l), QString::fromLatin1(c.file));
        EXPECT_EQ(l->database, QString::fromLatin1(c.database));
        EXPECT_EQ(l->kind, c.kind);
        EXPECT_EQ(l->title, QString::fromLatin1(c.title));
        EXPECT_EQ(l->viewerFlag, c.viewer);
        EXPECT_EQ(l->values, c.values);
        // The messages are not cleared between rows, so one stray message fails this row and those
        // after it.
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    }
    // The number 0 is a number, not a text.
    const ReportCodeRow *tat = findReportCode(dateRangeCodes(), QStringLiteral("TURNAROUNDTIME"));
    ASSERT_NE(tat, nullptr);
    // Asks the table as well as the launch, so that the last value is known to come from a numeric
    // source.
    EXPECT_EQ(tat->values.back().source, ValueSource::Number);
}

// The rows come after the first part's, in the chain's order, and nothing is listed twice.
TEST_F(SiteCodes, TheRowsEndTheChainInTheirOrder)
{
    // Compares the end of the table with the list below, then checks that codes are unique. A row
    // added at the end of the table must be added here too, or the whole comparison shifts by one.
    const ReportCodeTable &t = dateRangeCodes();
    const char *const order[] = {"RADIOLOGISTPATIENTLIST",
                                 "DAILY CENSUS REPORT",
                                 "RAD-TECH ON CALL REPORT",
                                 "RADLOGBOOK",
                                 "INCOME_MAMMO",
                                 "MONTHLY_MAMMO",
                                 "PF_REPORT_MAMMO",
                                 "INCOME_NEW",
                                 "PF_REPORT",
                                 "MONTHLY",
                                 "STATGROUPED",
                                 "STATGROUPEDEXAMS",
                                 "STATBROVASK",
                                 "PROFESSIONAL",
                                 "GROSSINCOME",
                                 "DAILYSUMMARY_OPD",
                                 "STATVORN",
                                 "STATDOCVORN",
                                 "DOCTORCONTRIBUTION",
                                 "OTHERSTATISCALREPORTS",
                                 "EFFICIENCY",
                                 "RESULTRELEASING",
                                 "PORTABLE_EXAMS",
                                 "OUTPATIENTLIST",
                                 "ALLPROCEDUREREPORT",
                                 "INVENTORYSUMMARY",
                                 "INVENTORYDETAILED",
                                 "PERCONSULTANT",
                                 "PETCTSCANREPORT",
                                 "PROCEDUREREPORTDETAILED",
                                 "TURNAROUNDTIME",
                                 "INVENTORYDETAILEDCONSIGN",
                                 "CATHCONSIGN",
                                 "CATHNONCONS"};
    const std::size_t n = std::size(order);
    // Has to stop the test: with a table shorter than the list, the unsigned subtraction in the
    // loop below would wrap round to a huge index.
    ASSERT_GE(t.size(), n);
    // Lines the list up with the table's tail. With 34 codes here and a table of 100 rows, i = 0
    // reads row 66 and i = 33 reads row 99.
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(t[t.size() - n + i].code, QString::fromLatin1(order[i]));
    // Only the chain's second "REQNORES", which the first one shadows, repeats a code.
    QSet<QString> codes;
    for (const ReportCodeRow &r : t) {
        // REQNORES may occur twice; a second row under another code would be caught here, as the
        // lookup would never reach it.
        if (r.code != QLatin1String("REQNORES")) {
            EXPECT_FALSE(codes.contains(r.code)) << r.code.toStdString();
        }
        codes.insert(r.code);
    }
    // The codes the report procedures fill by name came with the dialogs' rows.
    for (const char *code : {"AUDITVORN", "INCOMEVORN", "PROFFEES", "DIAGNOSTICLOG"})
        EXPECT_NE(findReportCode(t, QString::fromLatin1(code)), nullptr) << code;
}

// Two codes that are not typed in upper case: one row of the dialogs' own, which is launched as
// Named, and one from the end of the chain.
TEST_F(SiteCodes, AnyCaseRunsTheBranch)
{
    const std::optional<ReportLaunch> audit = press(QStringLiteral("auditvorn"));
    ASSERT_TRUE(audit);
    EXPECT_EQ(fileOf(*audit), QStringLiteral("RadioAuditVORN.rpt"));
    EXPECT_EQ(audit->kind, Kind::Named);
    const std::optional<ReportLaunch> list = press(QStringLiteral("OutpatientList"));
    ASSERT_TRUE(list);
    EXPECT_EQ(fileOf(*list), QStringLiteral("OutpatientList.rpt"));
}

// The change of file falls on February 1, 2016: a begin date up to January 31 takes
// PetCtReport.rpt, a later one ProcedureReportPet.rpt. December 2015 and January 2017 show that
// the whole date counts; by month alone, both would land on the wrong side.
TEST_F(SiteCodes, PetCtFileFollowsTheBeginDate)
{
    const struct {
        const char *begin, *file;
    } cases[] = {{"01/31/2016", "PetCtReport.rpt"},
                 {"02/01/2016", "ProcedureReportPet.rpt"},
                 {"12/01/2015", "PetCtReport.rpt"},
                 {"01/15/2017", "ProcedureReportPet.rpt"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.begin);
        frmDateRange &d = load(QStringLiteral("PETCTSCANREPORT"));
        d.mskRange1->setText(QString::fromLatin1(c.begin));
        // Later than each begin date in the table. The end date the form loads is 03/31/2016,
        // which would lie before a begin date of 01/15/2017.
        d.mskRange2->setText(QStringLiteral("01/31/2017"));
        rec.launches.clear();
        d.cmdOk_Click();
        ASSERT_EQ(rec.launches.size(), 1);
        EXPECT_EQ(fileOf(rec.launches[0]), QString::fromLatin1(c.file));
        EXPECT_EQ(d.ReportPath(), ReportsPrefix() + QString::fromLatin1(c.file));
        // The report gets the typed date itself, not the first of the month from loading.
        EXPECT_EQ(rec.launches[0].values.at(0), QVariant(QString::fromLatin1(c.begin)));
    }
}

// The option buttons set the patient type: the first gives "I", the second "O", the third or none
// "A". TREVAN and QIR get six values; other sites get the company ID and the type as well.
// Lower-case "trevan" counts as another site.
TEST_F(SiteCodes, LogbookTypeHeadingAndSiteValues)
{
    const struct {
        const char *site;
        int option; // -1: none chosen
        const char *type;
        int values;
    } cases[] = {
        {"TREVAN", 0, "I", 6}, {"QIR", 1, "O", 6}, {"trevan", 2, "A", 8}, {"VORN", -1, "A", 8}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.site);
        session().SiteCode = QString::fromLatin1(c.site);
        frmDateRange &d = load(QStringLiteral("RadLogBook"));
        // A type none of the cases expects, so the check at the end shows that pressing OK
        // replaced it.
        d.setPatientType(QStringLiteral("OC"));
        // All three buttons are set each time, because the dialog is shared and would keep the
        // option of the case before. With -1, none is on.
        for (int i = 0; i < 3; ++i)
            d.optPxType[i]->setValue(i == c.option);
        // Typed for every case, so the six-value sites show that it is left out by site and not
        // because the box was empty.
        d.txtCompID->setText(QStringLiteral("C042"));
        rec.launches.clear();
        d.cmdOk_Click();
        ASSERT_EQ(rec.launches.size(), 1);
        const ReportLaunch &l = rec.launches[0];
        EXPECT_EQ(fileOf(l), QStringLiteral("LogbookReport.rpt"));
        EXPECT_EQ(l.kind, Kind::Preview);
        EXPECT_EQ(l.title, QStringLiteral("Logbook Report"));
        // The heading starts with the session's SectionForm, "XRAY", and not with the section name
        // "X-Ray".
        EXPECT_EQ(d.ReportHeading(), QStringLiteral("XRAY Logbook Report"));
        QVariantList expected{kFrom, kTo, kRev, kHospital, kAddress, d.ReportHeading()};
        // The two extra values come after the heading, the company ID before the type.
        if (c.values == 8)
            expected << QStringLiteral("C042") << QString::fromLatin1(c.type);
        EXPECT_EQ(l.values, expected);
        // Kept for the next caller.
        EXPECT_EQ(d.PatientType(), QString::fromLatin1(c.type));
    }
}

// The daily summary covers one day and shows one date box; the doctors' contribution covers the
// period typed.
TEST_F(SiteCodes, TheDailySummaryShowsOneDateAndTheContributionTakesBoth)
{
    // Both codes get the same two typed dates, so the second value alone tells them apart: the
    // summary repeats 03/02/2016 and the contribution passes on 03/30/2016.
    const struct {
        const char *code;
        bool endShown;
        const char *second;
    } cases[] = {
        {"dailysummary_opd", false, "03/02/2016"},
        {"DOCTORCONTRIBUTION", true, "03/30/2016"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        frmDateRange &d = load(QString::fromLatin1(c.code));
        // Asks for the widget's own hidden flag, since the dialog need not be on screen in a test.
        EXPECT_EQ(!d.mskRange2->isHidden(), c.endShown);
        EXPECT_EQ(!d.lblEnd->isHidden(), c.endShown);
        d.mskRange1->setText(QStringLiteral("03/02/2016"));
        // Typed even where the box is hidden, to show that the daily summary does not read it.
        d.mskRange2->setText(QStringLiteral("03/30/2016"));
        rec.launches.clear();
        d.cmdOk_Click();
        ASSERT_EQ(rec.launches.size(), 1);
        const QVariantList &v = rec.launches[0].values;
        // Stops the test before the list is indexed, should a report hand over fewer values.
        ASSERT_GE(v.size(), 6);
        EXPECT_EQ(v[0], QVariant(QStringLiteral("03/02/2016")));
        EXPECT_EQ(v[1], QVariant(QString::fromLatin1(c.second)));
    }
    // A day after the month's end the hidden box held: no refusal of an ending date never seen.
    frmDateRange &d = load(QStringLiteral("DAILYSUMMARY_OPD"));
    d.mskRange1->setText(QStringLiteral("12/31/2099"));
    rec.launches.clear();
    d.cmdOk_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    ASSERT_EQ(rec.launches.size(), 1);
    EXPECT_EQ(rec.launches[0].values.at(1), QVariant(QStringLiteral("12/31/2099")));
    // Another report shows both boxes again.
    EXPECT_FALSE(load(QStringLiteral("STATVORN")).mskRange2->isHidden());
}

// The inventory buttons leave "4" as the sub-code; the efficiency report still reads every role.
TEST_F(SiteCodes, EfficiencyAfterAnInventoryButtonReadsEveryRole)
{
    // The third value of the efficiency report picks a role, and an empty one means all of them.
    // It must stay empty here, although the shared dialog holds "4".
    frmDateRange::instance().setReportSubCode(QStringLiteral("4"));
    const std::optional<ReportLaunch> l = press(QStringLiteral("efficiency"));
    ASSERT_TRUE(l);
    EXPECT_EQ(fileOf(*l), QStringLiteral("Radiology_efficiencyReport.rpt"));
    EXPECT_EQ(l->values,
              (QVariantList{kHospital, kAddress, QString(), kSection, kRev, kFrom, kTo}));
    // The sub-code itself is untouched: the next report that does use it still gets the "4".
    const std::optional<ReportLaunch> other = press(QStringLiteral("OTHERSTATISCALREPORTS"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->values.at(2), QVariant(QStringLiteral("4")));
}

// A file only in the customised folder: every branch with its own check refuses it, and
// GROSSINCOME leaves it to the helpers, which open the customised copy.
TEST_F(SiteCodes, CustomisedOnlyFileIsMissingButForGrossIncome)
{
    // Builds a program folder with no report directly under Reports, just copies in the customised
    // folder below it, so a check on the plain path finds nothing.
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Reports/customised")));
    for (const char *file : {"RadioGrossIncomeVORN.rpt", "RadioStatVORN.rpt", "PetCtReport.rpt"})
        QFile(ris::test::sourcePath("/Reports/") + QString::fromLatin1(file))
            .copy(folder.path() + QStringLiteral("/Reports/customised/") +
                  QString::fromLatin1(file));
    setProgramFolder(folder.path());
    for (const char *code : {"STATVORN", "PETCTSCANREPORT"}) {
        SCOPED_TRACE(code);
        MsgBoxScript::clear();
        // The reference is taken before the press and its path read afterwards, so the expected
        // message holds the path this press worked out.
        const frmDateRange &d = frmDateRange::instance();
        EXPECT_FALSE(press(QString::fromLatin1(code)));
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        // The message names the plain path, not the customised folder.
        EXPECT_EQ(MsgBoxScript::shown()[0].text,
                  QStringLiteral("The file ") + d.ReportPath() +
                      QStringLiteral(" does not exists. Please inform Technical Support."));
    }
    MsgBoxScript::clear();
    const std::optional<ReportLaunch> gross = press(QStringLiteral("GROSSINCOME"));
    ASSERT_TRUE(gross);
    // What is handed on is still the plain path; the choice of the customised copy comes later, so
    // the branch must not refuse the file itself.
    EXPECT_EQ(gross->path, ReportsPrefix() + QStringLiteral("RadioGrossIncomeVORN.rpt"));
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

// Opens a preview for real (OpenReport and the step before the preview), records it and shows
// nothing; a show is only recorded.
struct OpeningRecorder : test::ReportRecorder {
    // Goes up only after the step before the preview has come back, so an error thrown there
    // leaves the count as it was.
    int previewsShown = 0;
    void launch(const ReportLaunch &l, QWidget &w) override
    {
        if (l.kind == Kind::Preview) {
            OpenReport(l.path, l.database, l.values);
            // The step needs an open report to work on. It is skipped when OpenReport left none in
            // the session, and the launch is recorded all the same.
            if (l.beforePreview && session().ReportReady && session().CurrentReport)
                l.beforePreview();
            ++previewsShown;
            // Released by hand, as no viewer is there to take the report over; otherwise it would
            // stay in the session until the next press.
            session().CurrentReport.reset();
        }
        // Recorded last on purpose: an error thrown by OpenReport or by the step before the
        // preview skips this line, so an empty launches list means that no preview was reached.
        test::ReportRecorder::launch(l, w);
    }
};

// Runs the radiologist patient list against demo data, with real reports opened and real files
// written. The program and settings folders both lie in a temporary folder that is removed with
// the fixture.
class RadiologistList : public test::DbTest {
protected:
    void arrange() override
    {
        db::loadDemoData(conn());
        setReportLayer(&rec);
        ASSERT_TRUE(folder.isValid());
        // The reports are linked into the temporary folder instead of the program folder being the
        // source tree, because the export is written straight into the program folder.
        QFile::link(ris::test::sourcePath("/Reports"),
                    folder.path() + QStringLiteral("/Reports"));
        setProgramFolder(folder.path());
        // A fresh settings folder for each test, so EXPORTENABLE is missing until a test saves it,
        // and no setting of the machine is read or changed.
        setSettingsFolder(folder.path() + QStringLiteral("/settings"));
        setUpSession();
        const QDate today = QDate::currentDate();
        // Counted from the real date, not from the pinned clock, because the rows to be found lie
        // around today. It is the first of last month: on January 10, 2024 it would be December 1,
        // 2023. Starting from day 1, the month step never has to shorten a date.
        from = QDate(today.year(), today.month(), 1).addMonths(-1);
        // Fixes the time stamp in the export's name, 2016.02.01.14.05.09; the single-digit parts
        // show that it is padded with zeros.
        Clock::setNow([] { return QDateTime(QDate(2016, 2, 1), QTime(14, 5, 9)); });
    }
    // The dialogs go while the layer and folders are still set; then the global settings arrange
    // changed are put back, and the database fixture ends last.
    void TearDown() override
    {
        dropAllSharedInstances();
        setReportLayer(nullptr);
        setProgramFolder(QString());
        setSettingsFolder(QString());
        Clock::reset();
        test::DbTest::TearDown();
    }
    // OK on the list with the pick answered: a code, or cancelled when empty.
    void pressWithPick(const QString &doctor)
    {
        frmDateRange &d = frmDateRange::instance();
        d.setReportCode(QStringLiteral("RadiologistPatientList"));
        d.Form_Load();
        // Loading fills the boxes from the pinned clock, which is in 2016, so the real range is
        // typed over it after Form_Load.
        d.mskRange1->setText(from.toString(QStringLiteral("MM/dd/yyyy")));
        d.mskRange2->setText(
            QDate::currentDate().addDays(1).toString(QStringLiteral("MM/dd/yyyy")));
        // Queued before the click, because the search is modal and cmdOk_Click does not return
        // until it is answered.
        test::answerNextModal([doctor](QWidget *w) {
            auto *search = qobject_cast<frmSearch *>(w);
            ASSERT_NE(search, nullptr);
            EXPECT_EQ(search->lblSTitle->text(), QStringLiteral("Doctors"));
            FlexGrid *grid = search->grdDispWindow;
            // Row 0 holds the headings. An empty doctor skips the loop and goes straight to
            // Cancel; so does a code that is not in the list, and the test then sees an empty
            // first value.
            for (int r = 1; r < grid->Rows() && !doctor.isEmpty(); ++r) {
                // Column 2 of the search grid holds the doctor's code, and moveTo makes its row
                // the current one, which Select takes.
                if (grid->TextMatrix(r, 2) == doctor) {
                    grid->moveTo(r, 1);
                    search->cmdSelect->click();
                    return;
                }
            }
            search->cmdCancel->click();
        });
        // The tests expect exactly one launch per press, so those of earlier presses are dropped.
        rec.launches.clear();
        d.cmdOk_Click();
    }
    // An xlsx file is a zip archive, and unzip -p prints one entry of it to standard output. The
    // unzip program must be on the path; without it the text is empty and the checks on the
    // sheet's content fail.
    QString sheetOf(const QString &file)
    {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"),
                    {QStringLiteral("-p"), file, QStringLiteral("xl/worksheets/sheet1.xml")});
        unzip.waitForFinished();
        return QString::fromUtf8(unzip.readAllStandardOutput());
    }
    // Finds exports by the start of their name, whatever their time stamp.
    QStringList exported() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("RadiologisPatientList_*")});
    }

    QTemporaryDir folder;
    OpeningRecorder rec;
    QDate from;
};

// The question is asked only when the setting is "True", and the file is written only after a yes.
// The preview opens in all four cases, so a refused export does not cost the user the report.
TEST_P(RadiologistList, ExportFollowsTheSettingAndTheAnswer)
{
    const QString file =
        folder.path() + QStringLiteral("/RadiologisPatientList_2016.02.01.14.05.09.xlsx");
    // Compares the helper with a name spelled out by hand, so that the checks on the file below
    // look for the right one.
    EXPECT_EQ(RadiologistPatientListExportFile(), file);
    const QString question = QStringLiteral("Do you want to export the file?");
    // The order matters. The missing setting comes first, as SaveSetting is not undone between
    // cases, and the one that writes comes last, as its file would still exist for any case after
    // it.
    const struct {
        const char *setting; // nullptr: missing
        MsgResult answer;
        bool asked, written;
    } cases[] = {{nullptr, vbYes, false, false},
                 {"False", vbYes, false, false},
                 {"True", vbNo, true, false},
                 {"True", vbYes, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "missing");
        if (c.setting)
            SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("REPORTING"),
                        QStringLiteral("EXPORTENABLE"), QString::fromLatin1(c.setting));
        MsgBoxScript::clear();
        // Where no question is expected the answer waiting is yes, so the absence of a file is due
        // to the setting and not to a refusal.
        MsgBoxScript::setNextAnswer(c.answer);
        pressWithPick(QStringLiteral("1003"));
        ASSERT_EQ(rec.launches.size(), 1);
        const ReportLaunch &l = rec.launches[0];
        EXPECT_EQ(l.values.at(0), QVariant(QStringLiteral("1003")));
        EXPECT_EQ(l.title, QStringLiteral("Radiologist Patient List REPORT"));
        QStringList texts;
        for (const auto &m : MsgBoxScript::shown())
            texts << m.text;
        EXPECT_EQ(texts.contains(question), c.asked);
        EXPECT_EQ(QFile::exists(file), c.written);
        if (!c.written)
            continue;
        // Exactly the question and the success message; anything more would be an error shown on
        // the way.
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[1], QStringLiteral("Report was successfully exported to ") + file);
        EXPECT_EQ(MsgBoxScript::shown()[1].title, QStringLiteral("Information"));
        EXPECT_EQ(MsgBoxScript::shown()[0].title, QStringLiteral("Diagnostic Imaging System"));
        // The headings, then one row per exam the radiologist read.
        auto r = report::ReportEngine::openReport(l.path);
        // Opens the same report again with the values that were launched and counts its records,
        // as a measure for the sheet that does not depend on the export. Tables, connection and
        // parameters are set before the count is read.
        for (report::ReportTable *t : r->Tables())
            SetTableLogOn(*t, QStringLiteral("RADIOLOGY"));
        r->setConnection(&conn());
        // Parameters are filled by position, so the order of the launch values has to be that of
        // the report's fields.
        for (int i = 0; i < l.values.size(); ++i)
            r->ParameterFields()[i]->AddCurrentValue(l.values[i]);
        const int rows = r->recordCount();
        EXPECT_GT(rows, 0);
        const QString sheet = sheetOf(file);
        EXPECT_TRUE(sheet.contains(QStringLiteral("<t>Radiologist</t>"))) << sheet.toStdString();
        // The headings take row 1, so with 5 records the last row is 6 and there is no row 7. The
        // closing quote in the pattern keeps row 6 from matching row 60.
        EXPECT_TRUE(sheet.contains(QStringLiteral("<row r=\"%1\"").arg(rows + 1)));
        EXPECT_FALSE(sheet.contains(QStringLiteral("<row r=\"%1\"").arg(rows + 2)));
        EXPECT_TRUE(sheet.contains(QStringLiteral("<t>SANTOS, LOURDES CRUZ</t>")));
    }
}

// Cancelling the search does not stop the report: it opens with an empty text as its first value.
TEST_P(RadiologistList, CancelledPickOpensWithAnEmptyRadiologist)
{
    pressWithPick(QString());
    ASSERT_EQ(rec.launches.size(), 1);
    EXPECT_EQ(rec.launches[0].values.at(0), QVariant(QString()));
    EXPECT_EQ(frmDateRange::instance().PickedCode(), QString());
    EXPECT_EQ(rec.previewsShown, 1);
    // No test setting has been saved at this point, and a missing one means no export.
    EXPECT_TRUE(exported().isEmpty());
}

// A setting that is no truth value, or a file that cannot be written: the error, no success
// message, no preview.
TEST_P(RadiologistList, ExportFailuresAreShown)
{
    // The text is neither true nor false, so reading the setting fails; the details of the error
    // name the text that was found.
    SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("REPORTING"),
                QStringLiteral("EXPORTENABLE"), QStringLiteral("maybe"));
    pressWithPick(QStringLiteral("1003"));
    ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
    EXPECT_TRUE(MsgBoxScript::shown().last().details.contains(QStringLiteral("maybe")));
    EXPECT_TRUE(rec.launches.isEmpty());

    // Replaces the bad text, so that the second press gets as far as writing the file.
    SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("REPORTING"),
                QStringLiteral("EXPORTENABLE"), QStringLiteral("True"));
    // A folder where the file should be.
    ASSERT_TRUE(
        QDir(folder.path()).mkdir(QFileInfo(RadiologistPatientListExportFile()).fileName()));
    // The name is taken by a folder from here on. This works because the clock is pinned: the
    // press arrives at the very same name.
    MsgBoxScript::clear();
    MsgBoxScript::setNextAnswer(vbYes);
    pressWithPick(QStringLiteral("1003"));
    // The question and then the error; a success message would make three.
    ASSERT_EQ(MsgBoxScript::shown().size(), 2);
    EXPECT_TRUE(MsgBoxScript::shown()[1].details.contains(QStringLiteral("cannot be written")))
        << MsgBoxScript::shown()[1].details.toStdString();
    EXPECT_TRUE(rec.launches.isEmpty());
}

RIS_DB_TEST_SUITE(RadiologistList);

} // namespace
} // namespace ris

namespace ris {
namespace {

// Leaves the dialog out and opens the report files directly, with values in the order the dialog's
// rows hand them over. This is the other half of the recorded launches: it shows that the files
// accept those values and find rows in the demo data.
class SiteFiles : public test::DbTest {
protected:
    void arrange() override
    {
        db::loadDemoData(conn());
        // The range runs from the first of last month to tomorrow by the real date, so on May 20
        // it is April 1 to May 21. Both ends are kept as MM/dd/yyyy text, the form in which the
        // dialog passes dates.
        const QDate today = QDate::currentDate();
        from = QDate(today.year(), today.month(), 1)
                   .addMonths(-1)
                   .toString(QStringLiteral("MM/dd/yyyy"));
        to = today.addDays(1).toString(QStringLiteral("MM/dd/yyyy"));
    }
    // Prepares a report without the session: each table gets its database name, then the report
    // its connection, then the parameters by position. The caller owns the result and may go on to
    // count records or pages.
    std::unique_ptr<report::Report> open(const QString &file, const QVariantList &values)
    {
        auto r =
            report::ReportEngine::openReport(ris::test::sourcePath("/Reports/") + file);
        for (report::ReportTable *t : r->Tables())
            SetTableLogOn(*t, QStringLiteral("RADIOLOGY"));
        r->setConnection(&conn());
        const auto fields = r->ParameterFields();
        // Fewer values than fields is allowed, as the totals below leave out trailing ones. More
        // is an error, but it does not end the test, so the loop is bounded by both sizes.
        EXPECT_GE(fields.size(), values.size()) << file.toStdString();
        for (int i = 0; i < values.size() && i < fields.size(); ++i)
            fields[i]->AddCurrentValue(values[i]);
        return r;
    }
    // For queries that return a single number: it reads the first field of the first row, with the
    // binds filling the question marks in order.
    int count(const QString &sql, const QVariantList &binds)
    {
        db::RecordSet rs = conn().query(sql, binds);
        rs.moveFirst();
        return rs.field(0).toInt();
    }
    QString from, to;
};

// Each row needs values for which the demo data has something, since a report with no records
// fails; that is why the section differs between files. A new file needs a section with rows of
// its own.
TEST_P(SiteFiles, EachFileRendersRowsWithItsRowsValues)
{
    const QString h = QStringLiteral("HOSPITAL"), a = QStringLiteral("ADDRESS"), none;
    const QString mg = QStringLiteral("MG"), pt = QStringLiteral("PT"), cv = QStringLiteral("CV");
    const QString f = from, t = to;
    const struct {
        const char *file;
        QVariantList values;
    } cases[] = {
        {"RadiologistPatientList.rpt", {QStringLiteral("1003"), f, t, mg, h, a}},
        {"DailyCensus_DURL.rpt", {f, t, none, h, a, QStringLiteral("DAILY CENSUS REPORT"), none}},
        {"OnCallReports.rpt", {f, t, none, h, a, QStringLiteral("Rad-Tech On-Call Report"), none}},
        {"LogbookReport.rpt",
         {f, t, mg, h, a, QStringLiteral("MAMMO Logbook Report"), none, QStringLiteral("O")}},
        {"ReportIncome_Mammo.rpt", {f, t, mg, a, h}},
        {"ReportStatistical_Mammo.rpt", {f, t, mg, a, h}},
        {"ReportRadioPF_Mammo.rpt", {f, t, mg, a, h}},
        {"ReportIncome.rpt", {f, t, QStringLiteral("XR"), a, h}},
        {"ReportRadioPF.rpt", {f, t, QStringLiteral("CT"), a, h}},
        {"ReportStatistical.rpt", {f, t, QStringLiteral("US"), a, h}},
        {"RadioStatisticalGrouped.rpt", {mg, f, t, h, a, QStringLiteral("ADMIN")}},
        {"RadioStatisticalGroupedExams.rpt", {mg, f, t, h, a, QStringLiteral("ADMIN")}},
        {"RadioStatBrovask.rpt", {f, t, mg, QStringLiteral("ADMIN")}},
        {"RadioProfessionalServicesVORN.rpt", {f, t}},
        {"RadioGrossIncomeVORN.rpt", {f, t, QStringLiteral("ADMIN")}},
        {"RadioDailyChargesOPD.rpt", {f, t, mg, h, a, QStringLiteral("MAMMOGRAPHY"), none}},
        {"RadioStatVORN.rpt", {mg, f, t, h, a, QStringLiteral("MAMMOGRAPHY")}},
        {"RadioStatDocVORN.rpt", {mg, f, t, h, a, QStringLiteral("MAMMOGRAPHY")}},
        {"DoctorsContribution_NoHeadingVORN.rpt", {f, t, mg, h, a, QStringLiteral("MAMMOGRAPHY")}},
        {"Radiology_OtherStatiscalReports.rpt",
         {h, a, QStringLiteral("2"), QStringLiteral("MAMMOGRAPHY"), mg, f, t}},
        {"Radiology_efficiencyReport.rpt", {h, a, none, QStringLiteral("MAMMOGRAPHY"), mg, f, t}},
        {"PrintReleasedResultLogsByUser.rpt", {h, a, QStringLiteral("MAMMO"), f, t}},
        {"PortableRequests.rpt", {h, a, mg, f, t}},
        {"OutpatientList.rpt", {f, t, mg, h, a, QStringLiteral("MAMMOGRAPHY")}},
        {"Report_Procedure_All.rpt", {h, a, mg, f, t, mg}},
        {"InventoryReport.rpt", {h, a, cv, f, t, cv}},
        {"InventoryReportWithPName.rpt", {h, a, cv, f, t, cv}},
        {"PerConsultant.rpt", {h, a, mg, f, t, mg}},
        {"PetCtReport.rpt", {f, t, pt, QStringLiteral("ADMIN")}},
        {"ProcedureReportPet.rpt", {f, t, pt, QStringLiteral("ADMIN")}},
        {"Report_Procedure_Detailed.rpt", {h, a, pt, f, t, pt}},
        {"TurnAroundTIme.rpt", {mg, f, t, mg, 0}},
        {"InventoryReportNonConsignment.rpt", {h, a, cv, f, t, cv}},
        {"CathlabInventoryReportConsignment.rpt", {none, none, none, f, t, QStringLiteral("1")}},
        {"CathlabInventoryReportNonConsignment.rpt", {none, none, none, f, t, QStringLiteral("2")}},
    };
    // Records and pages are both asked for, so the layout is run as well as the query.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        auto r = open(QString::fromLatin1(c.file), c.values);
        EXPECT_GT(r->recordCount(), 0);
        EXPECT_GE(r->pageCount(), 1);
    }
}

// Each fee once: a late reader's fee is a posting only, and a fee with its line is not read again
// from its posting.
TEST_P(SiteFiles, TotalsEqualDirectCounts)
{
    // Turns the report's text dates into bounds for plain SQL. The end is the day after the last
    // one, compared with "less than", so the whole last day counts: 05/21/2024 becomes 2024-05-22
    // 00:00:00.
    const QString start = QDate::fromString(from, QStringLiteral("MM/dd/yyyy"))
                              .toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    const QString end = QDate::fromString(to, QStringLiteral("MM/dd/yyyy"))
                            .addDays(1)
                            .toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    // Counts the section's exam lines of kind 'E' and leaves out those in state 'C', which the
    // efficiency report has to leave out too for the totals to agree.
    const int exams = count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISRequestLine "
                                           "WHERE SectionRevenueID = 'MG' AND LineKind = 'E' AND "
                                           "LineState <> 'C' AND TransDate >= ? AND TransDate < ?"),
                            {start, end});
    // Without any exams the comparisons below would hold as 0 = 0 and prove nothing.
    ASSERT_GT(exams, 0);
    // An empty role reads all four, one record for each exam and role: 10 exams give 40 records.
    // The same call with role "1" gives 10.
    EXPECT_EQ(open(QStringLiteral("Radiology_efficiencyReport.rpt"),
                   {QString(), QString(), QString(), QString(), QStringLiteral("MG"), from, to})
                  ->recordCount(),
              4 * exams);
    EXPECT_EQ(
        open(QStringLiteral("Radiology_efficiencyReport.rpt"),
             {QString(), QString(), QStringLiteral("1"), QString(), QStringLiteral("MG"), from, to})
            ->recordCount(),
        exams);
    // The stock cards are counted without regard to section, and the report is given empty texts
    // for its first three values to match.
    const int issues = count(QStringLiteral("SELECT COUNT(*) FROM inventory.tbInvStockCard WHERE "
                                            "TransDate >= ? AND TransDate < ?"),
                             {start, end});
    ASSERT_GT(issues, 0);
    EXPECT_EQ(
        open(QStringLiteral("InventoryReport.rpt"), {QString(), QString(), QString(), from, to})
            ->recordCount(),
        issues);
    // Joined to the consignment list by item, so only cards whose item is on that list are
    // counted.
    const int consigned =
        count(QStringLiteral("SELECT COUNT(*) FROM inventory.tbInvStockCard S JOIN "
                             "radiology.tbInvCathLabConsignList K ON K.ItemCode = S.ItemID WHERE "
                             "S.TransDate >= ? AND S.TransDate < ?"),
              {start, end});
    // Opens the same file for both kinds, so the last value alone decides which cards are read:
    // "1" those on the consignment list. For "2" it is only checked that there are some.
    const auto cath = [&](const char *kind) {
        return open(QStringLiteral("CathlabInventoryReportConsignment.rpt"),
                    {QString(), QString(), QString(), from, to, QString::fromLatin1(kind)})
            ->recordCount();
    };
    EXPECT_EQ(cath("1"), consigned);
    EXPECT_GT(cath("2"), 0);
    // Fees that have a request line of their own, kind 'F', in the section.
    const int fees = count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISRequestLine WHERE "
                                          "SectionRevenueID = 'MG' AND LineKind = 'F' AND "
                                          "TransDate >= ? AND TransDate < ?"),
                           {start, end});
    // Fees that exist as a posting only. The posting must share its reference number with a line
    // of the MG section, and no 'F' line with that number may name the same doctor. If such a line
    // exists, the fee is left to the count above, so the two counts do not overlap.
    const int late = count(
        QStringLiteral("SELECT COUNT(*) FROM billing.tbBillOPDailyOut P WHERE P.RevenueID = 'MD' "
                       "AND P.TransDate >= ? AND P.TransDate < ? AND EXISTS (SELECT 1 FROM "
                       "radiology.tbRISRequestLine L WHERE L.RefNum = P.RefNum AND "
                       "L.SectionRevenueID = 'MG') AND NOT EXISTS (SELECT 1 FROM "
                       "radiology.tbRISRequestLine F WHERE F.RefNum = P.RefNum AND F.LineKind = "
                       "'F' AND F.ProfID = P.ItemID)"),
        {start, end});
    // Makes sure the demo data has such a fee, or the sum below would pass even if the report
    // ignored postings.
    ASSERT_GT(late, 0);
    // A fee read from both its line and its posting would make the report's count too high, and a
    // late one left out would make it too low.
    EXPECT_EQ(open(QStringLiteral("ReportRadioPF_Mammo.rpt"),
                   {from, to, QStringLiteral("MG"), QString(), QString()})
                  ->recordCount(),
              fees + late);
}

RIS_DB_TEST_SUITE(SiteFiles);

} // namespace
} // namespace ris
