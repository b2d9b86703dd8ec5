// The statistics, census, audit, commission and film codes of the report-parameter dialog: what
// each reachable code opens once OK is pressed, and the codes that do more than open a file.

#include "core/clock.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/reportlayer.h"
#include "core/session.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/search/codesearchdialog.h"
#include "platform/usercomponent/usercomponent.h"
#include "reports/frmdaterange.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

namespace ris {
namespace {

// Stands in for the real report layer, so pressing OK opens nothing. A report file counts as
// present unless its bare name was put in missing, and each launch is kept in the order it came. A
// test can thus compare what would have opened, or make one file vanish without touching the disk.
struct Recorder : ReportLayer {
    QSet<QString> missing;
    QList<ReportLaunch> launches;
    bool fileExists(const QString &path) override
    {
        // Only the part after the last slash is compared, so a test inserts
        // "RadioStatisticalNew.rpt" and need not know the folder in front of it.
        return !missing.contains(path.section(QLatin1Char('/'), -1));
    }
    void launch(const ReportLaunch &l, QWidget &) override { launches.append(l); }
};

// Drives the shared frmDateRange through its own slots: load sets the code and runs Form_Load,
// press adds the click on OK, and rec holds what came out. The dialog is one instance for the
// whole test, so the sub-code, patient type, section and heading set for one code are still there
// for the next.
class ReportChain : public test::DbTest {
protected:
    // The institution, address and section given here come back as values in the expected lists,
    // so a change here must be made there too.
    void arrange() override
    {
        setReportLayer(&rec);
        // With the day fixed at March 15, 2016, the date boxes a test leaves alone hold 03/01/2016
        // and 03/31/2016 and the month name is "March". On the real date the expected values would
        // change every month.
        Clock::setNow([] { return QDateTime(QDate(2016, 3, 15), QTime(10, 0)); });
        Session &s = session();
        s.InstitutionName = QStringLiteral("GENERAL HOSPITAL");
        s.InstitutionAddress = QStringLiteral("MAIN ST");
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentSectionName = QStringLiteral("X-Ray");
        // No site by default, so STATREPORTPERCLASS takes the common file; the test on sites sets
        // its own.
        s.SiteCode = QString();
        // The doctor list that PENDINGRESULTS opens comes from this component, which has to read
        // the same database that the test adds its doctor to.
        s.CodeSearch = std::make_unique<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        s.CodeSearch->SearchMode = true;
    }
    // Undoes arrange while the database fixture is still up: first the component that was handed
    // the connection's address, then the shared dialogs, and the base class last.
    void TearDown() override
    {
        session().CodeSearch.reset();
        dropAllSharedInstances();
        // rec is a member and dies with the fixture, so the layer must let go of its address here,
        // or a later caller would reach a destroyed object.
        setReportLayer(nullptr);
        Clock::reset();
        DbTest::TearDown();
    }
    // The code is set before Form_Load, because the form is laid out for the code it is loaded
    // with. A test that types its own dates calls this, fills the boxes and then clicks OK, since
    // press would load the form again and put the default dates back.
    frmDateRange &load(const QString &code)
    {
        frmDateRange &d = frmDateRange::instance();
        d.setReportCode(code);
        d.Form_Load();
        return d;
    }
    // OK on `code`: the opening it recorded, if any.
    std::optional<ReportLaunch> press(const QString &code)
    {
        // rec.launches grows through the whole test, so the size before the click tells a new
        // launch from an old one. Without it, a code that opens nothing would return the report of
        // the code before it.
        const qsizetype before = rec.launches.size();
        load(code).cmdOk_Click();
        if (rec.launches.size() == before)
            return std::nullopt;
        return rec.launches.last();
    }
    // Messages pile up until MsgBoxScript::clear, so this may be one from an earlier press unless
    // the test cleared them. It is empty when none was shown.
    QString lastMessage() const
    {
        return MsgBoxScript::shown().isEmpty() ? QString() : MsgBoxScript::shown().last().text;
    }
    // Has to be called before press: the list is modal and holds cmdOk_Click until it is answered,
    // so the answer must be waiting. It selects the first row and clicks Select.
    void pickFirstDoctor()
    {
        test::answerNextModal([](QWidget *w) {
            // A failed ASSERT in here leaves only the lambda, not the test, so the press carries
            // on without a pick.
            auto *list = qobject_cast<components::CodeSearchDialog *>(w);
            ASSERT_NE(list, nullptr);
            ASSERT_GT(list->grdCodes->rowCount(), 0);
            list->grdCodes->setCurrentCell(0, 0);
            list->cmdSelect->click();
        });
    }
    // Counts the rows of all employees, with no filter. The tests that use it insert a single row
    // and expect 1 if the REQNORES procedure did not run and 0 if it did.
    int filmRows()
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRadioDailyFilmReport"))
            .fieldAt(0, 0)
            .value()
            .toInt();
    }
    Recorder rec;
};

// Runs the codes one after another on the same dialog and compares the whole launch: kind, path,
// database, title, flag, values with their types, and subreports.
TEST_P(ReportChain, EveryReachableCodeOpensItsRow)
{
    // The doctor pickFirstDoctor selects; the code D100 is the last value expected for
    // PENDINGRESULTS.
    test::addDoctor(conn(), "D100", "REYES", "ANA", {{"MiddleName", "M"}});
    const QString emp = session().CurrentUser->employeecode();
    const QString name = session().CurrentUser->employeename();
    const QString h = QStringLiteral("GENERAL HOSPITAL"), a = QStringLiteral("MAIN ST");
    const QString b = QStringLiteral("03/01/2016"), e = QStringLiteral("03/31/2016");
    const QString xr = QStringLiteral("XR"), sec = QStringLiteral("X-Ray");
    const QString dept = QStringLiteral("RADIOLOGY DEPARTMENT");
    const QString asOf = QStringLiteral("As of March 01, 2016");
    const auto t = [](const char *s) { return QString::fromLatin1(s); };
    const QVariantList contribution{h, a, b, e, xr};
    const QVariantList us{b, e, h, dept};
    const QVariantList commission{b, e, xr, h, a, name};
    // The four values both turnaround reports begin with. The detailed report adds the hospital
    // and address, the summary also the section name, while the summary's two subreports take just
    // these four.
    const QVariantList range{xr, b, e, t("1")};
    const QVariantList reqNoRes{t("Requests With No Results"), asOf, h, a, emp, name, b, e, xr};
    // The flag and kind come last and have defaults, so a row names them only where it differs.
    // WOMEN_COMMISSION is the one row that sets the flag; the false in FILMWASTE is a report
    // value, not this flag.
    const struct {
        const char *code, *file, *database, *title;
        QVariantList values;
        bool viewerFlag = false;
        ReportLaunch::Kind kind = ReportLaunch::Kind::Preview;
    } cases[] = {
        {"RESULTSCLASSIFICATION",
         "ResultType.rpt",
         "RADIOLOGY",
         "RESULTS",
         {h, a, t("RESULTS"), b, e, xr}},
        {"STATISCALREPORTS",
         "Radiology_StatiscalReports.rpt",
         "RADIOLOGY",
         "STATISTICAL REPORT",
         {h, a, t("2"), sec, xr, b, e}},
        {"STATISTICALMODALITY",
         "Radiology_StatisticalReportPerModality.rpt",
         "RADIOLOGY",
         "STATISTICAL SUMMARY REPORT",
         {h, a, emp, b, e}},
        {"PENDINGRESULTS",
         "PendingReaderReport.rpt",
         "RADIOLOGY",
         "RESULTS",
         {h, a, t("PATIENT CENSUS"), b, e, xr, t("D100")}},
        {"PATIENTCENSUS",
         "PatientCensus.rpt",
         "RADIOLOGY",
         "PATIENT CENSUS",
         {b, e, h, a, t("PATIENT CENSUS"), xr}},
        {"MONTH", "XRMonth.rpt", "RADIOLOGY", "Monthly Report", {t("March"), b, e, xr, h, a, emp}},
        {"AUDIT",
         "RadioAudit.rpt",
         "RADIOLOGY",
         "Audit Report",
         {h, a, t(" Audit Report"), xr, b, e}},
        {"PROCEDURE", "RadioProcedure.rpt", "RADIOLOGY", "Procedure Report", {h, a, sec, xr, b, e}},
        {"ADJUSTMENT",
         "CancellationReport.rpt",
         "RADIOLOGY",
         "Cancellation Report",
         {b, e, h, a, t(" Adjustment Report"), xr}},
        {"TURN AROUND TIME - SUMMARY", "Report_TurnAroundTime_Summary.rpt", "RADIOLOGY",
         "TURN AROUND TIME - SUMMARY", range + QVariantList{h, a, sec}},
        {"TURN AROUND TIME - DETAILED", "Report_TurnAroundTime_detailed.rpt", "RADIOLOGY",
         "TURN AROUND TIME - DETAILED", range + QVariantList{h, a}},
        {"PAIDASSESSMENT",
         "ReportAssessmentPaid.rpt",
         "RADIOLOGY",
         "LIST OF ASSESSMENTS",
         {t("1"), b, e, xr, h, a}},
        {"UNPAIDASSESSMENT",
         "ReportAssessmentUnPaid.rpt",
         "RADIOLOGY",
         "LIST OF ASSESSMENTS",
         {t("X"), b, e, xr, h, a}},
        {"STAT", "Report_inventory.rpt", "RADIOLOGY", "Inventory Report", {h, a, xr, b, e}},
        {"STATREPORTPERCLASS",
         "StatisticalReport_perRoomClass.rpt",
         "RADIOLOGY",
         "Statistical Report per room Report",
         {b, e, h, a, xr}},
        {"WOMEN_COMMISSION",
         "UltrasoundProfessionalFeeReportWomenCentre.rpt",
         "Radiology",
         "X-Ray Commission Report",
         {b, e, h, a, xr},
         true},
        {"US_PAIDCOMMISSION", "UltrasoundProfessionalFeeReportPaid.rpt", "Radiology",
         "Monthly Commission Census of Doctors", us},
        {"US_UNPAIDCOMMISSION", "UltrasoundProfessionalFeeReportUnpaid.rpt", "Radiology",
         "Monthly Commission Census of Doctors", us},
        {"US_COMMISSION", "UltrasoundProfessionalFeeReport.rpt", "Radiology",
         "Monthly Commission Census of Doctors", us},
        {"COMMISSION_TD", "DoctorsCommisionReport.rpt", "RADIOLOGY",
         "Monthly Commission Census of Doctors", commission},
        {"COMMISSION_PD", "DoctorsCommisionPaid.rpt", "RADIOLOGY",
         "Monthly Commission Census of Doctors", commission},
        {"STATDOC",
         "RadioStatDoc.rpt",
         "RADIOLOGY",
         "Statistical Report by Referring Doctor",
         {h, a, sec, xr, b, e}},
        {"FILMINVENT",
         "FilmInventory.rpt",
         "RADIOLOGY",
         "Film Inventory Report",
         {b, e, a, h, dept, xr}},
        {"DOCCONTRIBUTION", "Report_DoctorsContribution.rpt", "RADIOLOGY", "Doctors Contribution",
         contribution},
        {"DOCCONTRIBUTIONBYPROC", "Report_DoctorsContribution_ByProcedure.rpt", "RADIOLOGY",
         "Doctors Contribution", contribution},
        {"DOCCONTRIBUTIONBYGENDER", "Report_DoctorsContribution_ByGender.rpt", "RADIOLOGY",
         "Doctors Contribution By Gender", contribution},
        {"DOCCONTRIBUTIONBYDATE", "Report_DoctorsContribution_ByDate.rpt", "RADIOLOGY",
         "Doctors Contribution By Date", contribution},
        {"BYSPECIALTY", "Report_DoctorsContribution_Specialty.rpt", "RADIOLOGY",
         "Doctors Contribution By Specialty", contribution},
        {"SUMMARY", "Report_DoctorsContribution_SUMMARY.rpt", "RADIOLOGY", "Doctors Contribution",
         contribution},
        {"FILMWASTE",
         "RadioSpoilageReport.rpt",
         "RADIOLOGY",
         "Spoilage Report",
         {t("Spoilage Report"), false, b, e, h, a}},
        {"XRAY-FILM",
         "RadioDailyFilm.rpt",
         "RADIOLOGY",
         "Radio Daily Film",
         {b, h, a, name, xr, e}},
        {"CENSUS",
         "Radiology_CensusReport.rpt",
         "RADIOLOGY",
         "Census Report",
         {b, e, xr, h, a, t("X-Ray Section Patient Census")}},
        {"CENSUSPERSECTION",
         "Radiology_CensusReportPerSection.rpt",
         "RADIOLOGY",
         "Census Report",
         {b, e, xr, h, a, t(" Section Patient Census")}},
        {"TOPDOCHMO",
         "Report_DoctorsContribution_HMOType.rpt",
         "RADIOLOGY",
         "Doctors' Contribution Report",
         {b, e, xr, h, a}},
        {"XRAY-WASTE",
         "RadioDaily.rpt",
         "RADIOLOGY",
         "Daily Report",
         {t("XRAY-FILM WASTAGE REPORT"), asOf, h, a, emp, name}},
        {"WEEKLYRADS",
         "RadioWeeklyRadiologists.rpt",
         "RADIOLOGY",
         "Audit Report",
         {h, a, t(" Radiologists Report"), xr, b, e, t("OC")}},
        {"REQNORES", "RadioCanceledRequests.rpt", "RADIOLOGY", "Doctors' Contribution Report",
         reqNoRes},
        {"LOGBOOK",
         "LogbookReport.rpt",
         "RADIOLOGY",
         "Logbook Report",
         {b, e, xr, h, a, t("X-Ray  Out Patient Logbook Report")}},
    };
    frmDateRange &d = frmDateRange::instance();
    // Set once, as loading the form for each code leaves these three alone. The "2" is the third
    // value of STATISCALREPORTS, "OC" is the last value of WEEKLYRADS, and "OC" with "XR" gives
    // LOGBOOK its heading, "X-Ray  Out Patient Logbook Report".
    d.setReportSubCode(QStringLiteral("2"));
    d.setPatientType(QStringLiteral("OC"));
    d.setRevID(QStringLiteral("XR"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // Of these codes just this one opens a modal list, so the answer is queued for it alone.
        if (QLatin1String(c.code) == QLatin1String("PENDINGRESULTS"))
            pickFirstDoctor();
        // The code is handed over in lower case, so each row also proves that the dialog
        // upper-cases it before looking it up.
        const std::optional<ReportLaunch> l = press(QString::fromLatin1(c.code).toLower());
        ASSERT_TRUE(l);
        EXPECT_EQ(l->kind, c.kind);
        EXPECT_EQ(l->path, ReportsPrefix() + QString::fromLatin1(c.file));
        EXPECT_EQ(l->database, QString::fromLatin1(c.database));
        EXPECT_EQ(l->title, QString::fromLatin1(c.title));
        EXPECT_EQ(l->viewerFlag, c.viewerFlag);
        EXPECT_EQ(l->values, c.values);
        // QVariant compares numeric types by value, so false would equal 0; the type is therefore
        // checked apart. The loop stops at the shorter list because a size mismatch above is
        // reported without ending the test.
        for (qsizetype i = 0; i < l->values.size() && i < c.values.size(); ++i)
            EXPECT_EQ(l->values[i].typeId(), c.values[i].typeId()) << i;
        // Just the summary carries subreports, the late one before the on-time one; for the other
        // codes the list must be empty.
        const bool turnaround =
            QLatin1String(c.code) == QLatin1String("TURN AROUND TIME - SUMMARY");
        EXPECT_EQ(l->subreports, turnaround
                                     ? (QList<ReportLaunch::Subreport>{
                                           {QStringLiteral("Report_TurnAroundTime_Late.rpt"),
                                            QStringLiteral("RADIOLOGY"), range},
                                           {QStringLiteral("Report_TurnAroundTime_OnTime.rpt"),
                                            QStringLiteral("RADIOLOGY"), range}})
                                     : QList<ReportLaunch::Subreport>{});
        EXPECT_EQ(d.ReportPath(), l->path);
    }
    // The pick from PENDINGRESULTS, an early row, outlives the codes pressed after it.
    EXPECT_EQ(d.PickedCode(), QStringLiteral("D100"));
    EXPECT_EQ(d.ReportMonth(), QStringLiteral("March"));
}

// Each code upper-cased, exactly; a blank around it, nothing.
TEST_P(ReportChain, CodesAreUpperCasedButNotTrimmed)
{
    EXPECT_EQ(press(QStringLiteral("audit"))->path.section(QLatin1Char('/'), -1),
              QStringLiteral("RadioAudit.rpt"));
    const std::optional<ReportLaunch> waste = press(QStringLiteral("FilmWaste"));
    ASSERT_TRUE(waste);
    // The spoilage report takes a real boolean as its second value, and a text "False" would not
    // do.
    EXPECT_EQ(waste->values[1].typeId(), QMetaType::Bool);
    // A code with a blank on either side matches no row, and the dialog then does nothing at all:
    // no launch and no message.
    for (const char *code : {" AUDIT", "AUDIT ", "REQNORES "}) {
        MsgBoxScript::clear();
        EXPECT_FALSE(press(QString::fromLatin1(code))) << code;
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty()) << code;
    }
    // No date: the dialog's message before any procedure runs.
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioDailyFilmReport (EmployeeCode, "
                                  "LineNo, Kind) VALUES (?, 1, 'W')"),
                   {session().CurrentUser->employeecode()});
    // load and the click are taken apart here, because the bad date has to be typed after
    // Form_Load has filled the boxes.
    frmDateRange &d = load(QStringLiteral("REQNORES"));
    d.mskRange1->setText(QStringLiteral("13/45/2016"));
    d.cmdOk_Click();
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Invalid date ")))
        << lastMessage().toStdString();
    // The inserted row is still there. A run of the REQNORES procedure would have replaced the
    // employee's rows and left 0.
    EXPECT_EQ(filmRows(), 1);
}

// A site spelt otherwise takes the common file; the site's own file is shown, or missed with
// the standard message.
TEST_P(ReportChain, RoomClassStatisticsFollowTheSite)
{
    // The site is compared exactly: lower case or a trailing blank is another site and gets the
    // common file.
    const struct {
        const char *site, *file;
        ReportLaunch::Kind kind;
        const char *title;
    } cases[] = {
        {"trevan", "StatisticalReport_perRoomClass.rpt", ReportLaunch::Kind::Preview,
         "Statistical Report per room Report"},
        {"TREVAN ", "StatisticalReport_perRoomClass.rpt", ReportLaunch::Kind::Preview,
         "Statistical Report per room Report"},
        {"TREVAN", "RadioStatisticalNew.rpt", ReportLaunch::Kind::Show, "Statistical Report"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.site);
        session().SiteCode = QString::fromLatin1(c.site);
        const std::optional<ReportLaunch> l = press(QStringLiteral("STATREPORTPERCLASS"));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->path, ReportsPrefix() + QString::fromLatin1(c.file));
        EXPECT_EQ(l->kind, c.kind);
        EXPECT_EQ(l->title, QString::fromLatin1(c.title));
    }
    // This is the launch for TREVAN. Its file takes the section before the hospital and address,
    // while the common file takes it after them, so the two value lists cannot be swapped.
    EXPECT_EQ(rec.launches.last().values,
              (QVariantList{QStringLiteral("03/01/2016"), QStringLiteral("03/31/2016"),
                            QStringLiteral("XR"), QStringLiteral("GENERAL HOSPITAL"),
                            QStringLiteral("MAIN ST")}));
    rec.missing.insert(QStringLiteral("RadioStatisticalNew.rpt"));
    // The site is still TREVAN from the last case. With its own file gone there is no falling back
    // to the common one, although that one is present.
    EXPECT_FALSE(press(QStringLiteral("STATREPORTPERCLASS")));
    EXPECT_EQ(lastMessage(), QStringLiteral("The file ") + ReportsPrefix() +
                                 QStringLiteral("RadioStatisticalNew.rpt does not exists. Please "
                                                "inform Technical Support."));
}

// The procedure runs before the file is looked for, so its rows are there when it is missing.
TEST_P(ReportChain, RequestsWithoutResultsRunTheProcedureFirst)
{
    const QString emp = session().CurrentUser->employeecode();
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioDailyFilmReport (EmployeeCode, "
                                  "LineNo, Kind) VALUES (?, 1, 'W')"),
                   {emp});
    // With the file missing, nothing is launched, so the empty table at the end can only be the
    // work of the procedure.
    rec.missing.insert(QStringLiteral("RadioCanceledRequests.rpt"));
    EXPECT_FALSE(press(QStringLiteral("REQNORES")));
    EXPECT_EQ(lastMessage(), QStringLiteral("The file ") + ReportsPrefix() +
                                 QStringLiteral("RadioCanceledRequests.rpt does not exists. Please "
                                                "inform Technical Support."));
    // The employee's earlier rows were replaced by the range's (none).
    EXPECT_EQ(filmRows(), 0);
}

// LOGBOOK builds its heading from the section and patient type: "I" gives "In Patient", and the
// other types tried here give "Out Patient". A section it has no heading for keeps whatever
// heading the dialog held before.
TEST_P(ReportChain, LogbookHeadingAndDoctorPick)
{
    frmDateRange &d = frmDateRange::instance();
    const struct {
        const char *rev, *type, *heading;
    } cases[] = {
        {"XR", "O", "X-Ray  Out Patient Logbook Report"},
        {"CT", "I", "CT-Scan In Patient Logbook Report"},
        {"US", "N", "Ultrasound  Out Patient Logbook Report"},
        {"MR", "I", " Adjustment Report"}, // the heading the adjustment report left
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rev);
        // Puts a known heading on the shared dialog in each round. XR, CT and US must overwrite
        // it, and MR must let it through.
        press(QStringLiteral("ADJUSTMENT"));
        d.setRevID(QString::fromLatin1(c.rev));
        d.setPatientType(QString::fromLatin1(c.type));
        const std::optional<ReportLaunch> l = press(QStringLiteral("LOGBOOK"));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->values.last(), QVariant(QString::fromLatin1(c.heading)));
    }

    // No pick: the message, no file looked for.
    rec.missing.insert(QStringLiteral("PendingReaderReport.rpt"));
    // Closes the list without choosing. The file is marked missing as well, so looking for it
    // would add a second message; exactly one message shows that the press ended at the doctor.
    test::answerNextModal([](QWidget *w) { w->close(); });
    MsgBoxScript::clear();
    EXPECT_FALSE(press(QStringLiteral("PENDINGRESULTS")));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(lastMessage(), QStringLiteral("Invalid Doctor Code."));
    EXPECT_EQ(MsgBoxScript::shown().last().style, int(vbInformation));

    // The user-type panel: no file, whatever is missing.
    rec.missing.insert(QString());
    MsgBoxScript::clear();
    // This code opens a panel on the dialog instead of a report. An empty file name was marked
    // missing just above, so even a check on an empty path would show up as a message.
    EXPECT_FALSE(press(QStringLiteral("STATISTICALPERUSER")));
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    // isHidden reads the widget's own flag, which is meaningful even when the dialog is not on
    // screen; isVisible would also depend on its parents.
    EXPECT_FALSE(d.pctPatientType->isHidden());
}

RIS_DB_TEST_SUITE(ReportChain);

} // namespace
} // namespace ris
