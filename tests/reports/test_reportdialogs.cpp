// The report-parameter dialogs over a recording report layer: what each code would open, with
// which values, in which window.

#include "core/clock.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/forms.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/reportlayer.h"
#include "core/session.h"
#include "reports/frmdaterange.h"
#include "reports/frmdaterangeprocedure.h"
#include "reports/frmdaterangewithid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSet>
#include <gtest/gtest.h>

namespace ris {
namespace {

// Drives three report-parameter dialogs and checks what they ask the report layer to open, without
// opening a report. The fixture installs this recorder as the report layer, fixes the clock and
// session, and scripts the message boxes. A test then sets a report code, loads the form and
// clicks OK, and reads the result from the recorded launches and the boxes shown. The dialogs are
// shared instances that keep state between clicks, so the order of steps within a test matters.
struct Recorder : ReportLayer {
    // Holds bare file names, not paths; a file counts as present unless its name is listed here.
    QSet<QString> missing;
    QList<ReportLaunch> launches;
    bool dialogOpenAfter = true;
    bool fileExists(const QString &path) override
    {
        // Section -1 is the text after the last slash, so a path ending in "/BMDAudit.rpt" is
        // looked up as "BMDAudit.rpt" whatever the reports folder is.
        return !missing.contains(path.section(QLatin1Char('/'), -1));
    }
    void launch(const ReportLaunch &l, QWidget &dialog) override
    {
        // Recorded before the dialog may be closed, so the launch is kept whatever closing does to
        // the form.
        launches.append(l);
        // Stands in for the layer's part in closing: a non-modal named report closes its dialog,
        // while other launches leave it open. The visibility checks in the tests depend on this.
        if (l.kind == ReportLaunch::Kind::Named && !l.modal)
            dialog.close();
    }
};

// Gives each test a fresh recorder with a known date and session, so expected values can be
// written as literals.
class ReportDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        MsgBoxScript::start();
        setReportLayer(&rec);
        // With today fixed at 15 March 2016 the default range is 03/01/2016 to 03/31/2016, the
        // pair most tests expect.
        Clock::setNow([] { return QDateTime(QDate(2016, 3, 15), QTime(10, 0)); });
        Session &s = session();
        s.InstitutionName = QStringLiteral("GENERAL HOSPITAL");
        s.InstitutionAddress = QStringLiteral("MAIN ST");
        s.CurrentRevenueID = QStringLiteral("XR");
        // Mixed case on purpose: the income report is expected to pass "X-RAY", while the
        // incomevorn row passes "X-Ray" unchanged.
        s.CurrentSectionName = QStringLiteral("X-Ray");
        s.CurrentGType = QStringLiteral("02");
    }
    void TearDown() override
    {
        // The dialogs outlive a single call because they are shared, so they are dropped here to
        // keep codes, dates and ticks from reaching the next test.
        dropAllSharedInstances();
        // The layer holds a pointer to a member of this fixture, so it must be detached before the
        // fixture is destroyed.
        setReportLayer(nullptr);
        Clock::reset();
        MsgBoxScript::stop();
    }
    // The code is set before Form_Load because the load lays the form out by it. Loading the same
    // dialog type twice in a test returns the same instance, so references taken earlier refer to
    // the reloaded form.
    template <class D> D &load(const char *code)
    {
        D &d = D::instance();
        d.setReportCode(QString::fromLatin1(code));
        d.Form_Load();
        return d;
    }
    QString lastMessage() const
    {
        // The empty check keeps last() from being called on an empty list; with no box shown the
        // result is an empty string, which fails a text comparison cleanly.
        return MsgBoxScript::shown().isEmpty() ? QString() : MsgBoxScript::shown().last().text;
    }
    Recorder rec;
};

QString fileOf(const ReportLaunch &l)
{
    return l.path.section(QLatin1Char('/'), -1);
}

TEST_F(ReportDialogs, DefaultRangeIsTheWorkstationsMonth)
{
    // The cases cover a 31-day month, February in a leap year (02/29/2016) and December, where
    // finding the last day must not slip into the next year.
    const struct {
        QDate today;
        const char *first, *last;
    } cases[] = {{{2016, 3, 15}, "03/01/2016", "03/31/2016"},
                 {{2016, 2, 10}, "02/01/2016", "02/29/2016"},
                 {{2015, 12, 31}, "12/01/2015", "12/31/2015"}};
    for (const auto &c : cases) {
        // The date is captured by value, and the clock is set before the forms load below, since
        // the load is what fills the range.
        Clock::setNow([d = c.today] { return d.startOfDay(); });
        for (ReportDialog *d : std::initializer_list<ReportDialog *>{
                 &load<frmDateRange>("INCOME"), &load<frmDateRangeProcedure>("RADONCOREPORT"),
                 &load<frmDateRangeWithID>("DOCTORPF")}) {
            EXPECT_EQ(d->mskRange1->text(), QString::fromLatin1(c.first));
            EXPECT_EQ(d->mskRange2->text(), QString::fromLatin1(c.last));
            EXPECT_EQ(d->DefaultLastDay(), QString::fromLatin1(c.last));
        }
    }
}

TEST_F(ReportDialogs, LayoutFollowsTheCode)
{
    frmDateRange &d = frmDateRange::instance();
    // Uses isHidden rather than isVisible because a child of a dialog that has not been shown is
    // never visible, even when the layout has turned it on.
    const auto shown = [](QWidget *w) { return !w->isHidden(); };
    d.setReportCode(QStringLiteral("income"));
    d.Form_Load();
    EXPECT_TRUE(shown(d.Picture3));
    // The trailing space matters: codes match without regard to case but are not trimmed, so
    // "income" shows Picture3 and "INCOME " does not.
    d.setReportCode(QStringLiteral("INCOME "));
    d.Form_Load();
    EXPECT_FALSE(shown(d.Picture3));
    EXPECT_FALSE(shown(d.fraRadiologist));
    d.setReportCode(QStringLiteral("PROFFEES"));
    d.Form_Load();
    EXPECT_TRUE(shown(d.fraRadiologist));

    // The company row for the caller that asks for it; closing forgets the switch.
    d.setEnableSearchingByCompany(true);
    d.show();
    d.Form_Load();
    EXPECT_TRUE(shown(d.fraCompany));
    d.close();
    EXPECT_FALSE(d.enableSearchingByCompany());
    // The load after closing must hide the company row again, which shows the layout follows the
    // switch that closing cleared.
    d.Form_Load();
    EXPECT_FALSE(shown(d.fraCompany));
    // Everything else outlives the close.
    EXPECT_EQ(d.ReportCode(), QStringLiteral("PROFFEES"));
}

TEST_F(ReportDialogs, PositionalCodesHandTheirValues)
{
    frmDateRange &d = load<frmDateRange>("INCOME");
    d.chkSection->setValue(1);
    d.cmdOk_Click();
    d.chkSection->setValue(0);
    d.cmdOk_Click();
    ASSERT_EQ(rec.launches.size(), 2);
    // Taken only after both clicks, because appending to the list can move its elements and leave
    // an earlier reference dangling.
    const ReportLaunch &ticked = rec.launches[0];
    EXPECT_EQ(fileOf(ticked), QStringLiteral("IncomeReport_Newer.rpt"));
    EXPECT_EQ(ticked.kind, ReportLaunch::Kind::Preview);
    EXPECT_EQ(ticked.database, QStringLiteral("RADIOLOGY"));
    EXPECT_EQ(ticked.title, QStringLiteral("Income  Report"));
    EXPECT_TRUE(ticked.viewerFlag);
    // The order is the contract for positional reports: hospital, address, section, revenue ID,
    // first day, last day, then the tick as "1" or "0".
    EXPECT_EQ(ticked.values, (QVariantList{QStringLiteral("GENERAL HOSPITAL"),
                                           QStringLiteral("MAIN ST"), QStringLiteral("X-RAY"),
                                           QStringLiteral("XR"), QStringLiteral("03/01/2016"),
                                           QStringLiteral("03/31/2016"), QStringLiteral("1")}));
    EXPECT_EQ(rec.launches[1].values.last(), QVariant(QStringLiteral("0")));
}

TEST_F(ReportDialogs, ProfessionalFeesAskAndRefuseABlankRadiologist)
{
    frmDateRange &d = load<frmDateRange>("PROFFEES");
    // Blanks alone count as no radiologist, and the refusal comes before the question about exam
    // requests, so the last message is the refusal.
    d.txtRadioID->setText(QStringLiteral("   "));
    d.cmdOk_Click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Provide criteria for Radiologist field."));
    EXPECT_TRUE(rec.launches.isEmpty());

    d.txtRadioID->setText(QStringLiteral("1001 "));
    const struct {
        MsgResult answer;
        const char *value;
    } answers[] = {{vbYes, "1"}, {vbNo, "0"}};
    for (const auto &a : answers) {
        // The answer has to be queued before the click, since the question is asked and answered
        // inside cmdOk_Click.
        MsgBoxScript::setNextAnswer(a.answer);
        d.cmdOk_Click();
        EXPECT_EQ(MsgBoxScript::shown().last().text,
                  QStringLiteral("Do you want to include patients exam requests?"));
        const ReportLaunch &l = rec.launches.last();
        EXPECT_EQ(l.kind, ReportLaunch::Kind::Show);
        EXPECT_EQ(fileOf(l), QStringLiteral("DailyProfessionalFeesRevenuePatient.rpt"));
        EXPECT_EQ(l.title, QStringLiteral("Daily Summary of Professional Fees"));
        // Stops the test on a wrong count, so that reading index 7 below cannot run past the end
        // of the list.
        ASSERT_EQ(l.values.size(), 8);
        EXPECT_EQ(l.values[3], QVariant(QStringLiteral("1001 "))); // as typed
        EXPECT_EQ(l.values[7], QVariant(QString::fromLatin1(a.value)));
    }

    // The question comes before the file check.
    rec.missing.insert(QStringLiteral("DailyProfessionalFeesRevenuePatient.rpt"));
    MsgBoxScript::clear();
    d.cmdOk_Click();
    // Exactly two boxes, question first and missing file second; the launch count stays at the two
    // from the loop.
    ASSERT_EQ(MsgBoxScript::shown().size(), 2);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Do you want to include patients exam requests?"));
    EXPECT_EQ(MsgBoxScript::shown()[1].text,
              QStringLiteral("The file ") + ReportsPrefix() +
                  QStringLiteral("DailyProfessionalFeesRevenuePatient.rpt does not exists. "
                                 "Please inform Technical Support."));
    EXPECT_TRUE(MsgBoxScript::shown()[1].title.startsWith(appTitle() + QLatin1Char(' ')));
    EXPECT_EQ(rec.launches.size(), 2);
    // The path is set even though the report was refused, so it names the last file tried rather
    // than the last one opened.
    EXPECT_EQ(d.ReportPath(),
              ReportsPrefix() + QStringLiteral("DailyProfessionalFeesRevenuePatient.rpt"));
}

TEST_F(ReportDialogs, UserTypeLettersOpenTheSummary)
{
    frmDateRange &d = load<frmDateRange>("StatisticalPerUser");
    d.cmdOk_Click();
    // For this code OK only reveals the option panel; the launch waits for an option to be chosen.
    EXPECT_FALSE(d.pctPatientType->isHidden());
    EXPECT_TRUE(rec.launches.isEmpty());
    // The option's click does not check the dates.
    d.mskRange1->setText(QStringLiteral("04/01/2016"));
    // Indexed by option number, and not alphabetical: option 1 sends "C" and option 2 sends "B".
    const char *letters = "ACBDEF";
    for (int i = 0; i < 6; ++i) {
        // Activation clears the earlier choice, as the final loop confirms, so each setValue(true)
        // starts from an unselected group.
        d.Form_Activate();
        d.optPatientType[i]->setValue(true);
        const ReportLaunch &l = rec.launches.last();
        EXPECT_EQ(fileOf(l), QStringLiteral("StatisticalSummaryPerUser.rpt"));
        EXPECT_EQ(l.title, QStringLiteral("RESULTS"));
        EXPECT_EQ(l.values[3], QVariant(QStringLiteral("04/01/2016")));
        EXPECT_EQ(l.values[5], QVariant(QString(QLatin1Char(letters[i]))));
    }
    EXPECT_EQ(rec.launches.size(), 6);
    d.Form_Activate();
    for (const auto &[index, option] : d.optPatientType)
        EXPECT_FALSE(option->value()) << index;
}

TEST_F(ReportDialogs, NamedReportsCloseTheDialogPositionalOnesKeepIt)
{
    frmDateRange &d = load<frmDateRange>("auditvorn");
    d.show();
    d.cmdOk_Click();
    ASSERT_EQ(rec.launches.size(), 1);
    const ReportLaunch &audit = rec.launches[0];
    EXPECT_EQ(audit.kind, ReportLaunch::Kind::Named);
    EXPECT_FALSE(audit.modal);
    EXPECT_EQ(fileOf(audit), QStringLiteral("RadioAuditVORN.rpt"));
    EXPECT_EQ(audit.title, QStringLiteral("Audit Report"));
    // The report's own Title field carries a leading space that the window title lacks.
    EXPECT_TRUE(audit.named.contains({QStringLiteral("Title"), QStringLiteral(" Audit Report")}));
    EXPECT_TRUE(audit.named.contains({QStringLiteral("@RevenueID"), QStringLiteral("XR")}));
    // Closed by the recorder's launch, not by a user action, which is why the dialog is shown
    // again before the next click.
    EXPECT_FALSE(d.isVisible());

    d.setReportCode(QStringLiteral("UNPROFFEES"));
    d.show();
    d.cmdOk_Click();
    const ReportLaunch &fees = rec.launches.last();
    EXPECT_EQ(fees.kind, ReportLaunch::Kind::Show);
    EXPECT_EQ(fees.title, QStringLiteral("Daily Summary of Unsettled Professional Fees"));
    EXPECT_EQ(fees.values,
              (QVariantList{QStringLiteral("GENERAL HOSPITAL"), QStringLiteral("MAIN ST"),
                            QString(), QStringLiteral("0"), QStringLiteral("03/01/2016"),
                            QStringLiteral("03/31/2016"), QStringLiteral("XR")}));
    EXPECT_TRUE(d.isVisible());
    d.close();

    // No code: nothing; an invalid date: its message and nothing.
    d.setReportCode(QStringLiteral("NOSUCHCODE"));
    d.cmdOk_Click();
    d.setReportCode(QStringLiteral("DIAGNOSTICLOG"));
    d.mskRange2->setText(QString());
    d.cmdOk_Click();
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Invalid date ")))
        << lastMessage().toStdString();
    EXPECT_EQ(MsgBoxScript::shown().last().style, int(vbCritical));
    // A valid date, but earlier than the 03/01/2016 start, so it passes the format check and fails
    // the order check.
    d.mskRange2->setText(QStringLiteral("02/01/2016"));
    d.cmdOk_Click();
    EXPECT_EQ(lastMessage(),
              QStringLiteral("The ending date must be equal or greater than ending date."));
    // Still the audit and the fees launch: the unknown code, the empty date and the reversed range
    // added none.
    EXPECT_EQ(rec.launches.size(), 2);
}

// The rows filled by name and the fee rows in one table: file, window, and every value.
TEST_F(ReportDialogs, EachRowHandsItsFileAndValues)
{
    using Named = QList<QPair<QString, QVariant>>;
    const QString h = QStringLiteral("GENERAL HOSPITAL"), a = QStringLiteral("MAIN ST");
    const QString from = QStringLiteral("03/01/2016"), to = QStringLiteral("03/31/2016");
    const auto n = [](const char *field, const QString &value) {
        return QPair<QString, QVariant>(QString::fromLatin1(field), value);
    };
    // The named lists are compared as lists, so field order counts as well as content. The
    // bmdaudit row expects the revenue ID "BM" although the session holds "XR".
    const struct {
        const char *code, *file, *title;
        ReportLaunch::Kind kind;
        Named named;
        QVariantList values;
    } cases[] = {
        {"bmdaudit",
         "BMDAudit.rpt",
         "Audit Report",
         ReportLaunch::Kind::Named,
         {n("Hospital", h), n("Address", a), n("@FirstDay", from), n("@LastDay", to),
          n("@RevenueID", QStringLiteral("BM")),
          n("Title", QStringLiteral("OSTEOPOROSIS Audit Report"))},
         {}},
        {"MAMMO",
         "MammographyReport.rpt",
         "Audit Report",
         ReportLaunch::Kind::Named,
         {n("Hospital", h), n("Address", a), n("@FirstDay", from), n("@LastDay", to)},
         {}},
        {"audit_mammo",
         "RadioAudit_MM.rpt",
         "Audit Report",
         ReportLaunch::Kind::Named,
         {n("Hospital", h), n("Address", a), n("@FirstDay", from), n("@LastDay", to),
          n("Title", QStringLiteral(" Audit Report")), n("@RevenueID", QStringLiteral("XR"))},
         {}},
        {"incomevorn",
         "RadioIncomeReportVORN.rpt",
         "Income Report",
         ReportLaunch::Kind::Named,
         {n("Hospital", h), n("Address", a), n("@RevenueID", QStringLiteral("XR")),
          n("Department", QStringLiteral("X-Ray")), n("@StartDate", from), n("@EndDate", to)},
         {}},
        {"DIAGNOSTICLOG",
         "DiagnosticLog.rpt",
         "Daily Summary of Professional Fees",
         ReportLaunch::Kind::Show,
         {},
         {h, a, QString(), QStringLiteral("0"), from, to, QStringLiteral("XR")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        frmDateRange &d = load<frmDateRange>(c.code);
        d.cmdOk_Click();
        ASSERT_FALSE(rec.launches.isEmpty());
        // Taken out as a copy, so the list is empty again and the check above proves that each
        // row's own click made a launch.
        const ReportLaunch l = rec.launches.takeLast();
        EXPECT_EQ(fileOf(l), QString::fromLatin1(c.file));
        EXPECT_EQ(l.title, QString::fromLatin1(c.title));
        EXPECT_EQ(l.kind, c.kind);
        EXPECT_EQ(l.database, QStringLiteral("RADIOLOGY"));
        // In this table only the rows filled by name open non-modally.
        EXPECT_EQ(l.modal, c.kind != ReportLaunch::Kind::Named);
        EXPECT_FALSE(l.upperCaseNames);
        EXPECT_EQ(l.named, c.named);
        EXPECT_EQ(l.values, c.values);
    }

    // Reached by nothing: upper-cased names, modal over the dialog, the group type of the last OK.
    frmDateRange &d = frmDateRange::instance();
    d.PrintDoctorsContributionNoHeading();
    ASSERT_FALSE(rec.launches.isEmpty());
    const ReportLaunch &c = rec.launches.last();
    EXPECT_EQ(fileOf(c), QStringLiteral("DoctorsContribution_NoHeading.rpt"));
    EXPECT_TRUE(c.upperCaseNames);
    EXPECT_TRUE(c.modal);
    // SetUp stores the group type as "02", while the report is expected to receive "2" without the
    // leading zero.
    EXPECT_EQ(c.named.last(), n("@TYPE", QStringLiteral("2")));
}

// No date in a box (the empty mask) or no file: the message, nothing opened, the dialog open.
TEST_F(ReportDialogs, NoDateOrNoFileOpensNothing)
{
    for (ReportDialog *d : std::initializer_list<ReportDialog *>{
             &load<frmDateRange>("UNPROFFEES"), &load<frmDateRangeProcedure>("RADONCOREPORT"),
             &load<frmDateRangeWithID>("DOCTORPF")}) {
        SCOPED_TRACE(d->objectName().toStdString());
        d->show();
        for (QLineEdit *box : {d->mskRange1, d->mskRange2}) {
            MsgBoxScript::clear();
            const QString typed = box->text();
            box->clear();
            d->cmdOk_Click();
            ASSERT_EQ(MsgBoxScript::shown().size(), 1);
            // The box text is read back after clearing, so the expected message includes whatever
            // the input mask leaves in an empty box.
            EXPECT_EQ(lastMessage(),
                      QStringLiteral("Invalid date ") + box->text() + QLatin1Char('.'));
            EXPECT_EQ(MsgBoxScript::shown().last().style, int(vbCritical));
            // Restores the date so that the second box is tested with the first one valid, and the
            // file check below is reached with a good range.
            box->setText(typed);
        }
        EXPECT_TRUE(rec.launches.isEmpty());
        // One file for each of the three dialogs, so the same set makes whichever one is being
        // tested fail its file check.
        rec.missing = {QStringLiteral("DailyUnsettledProfFees.rpt"),
                       QStringLiteral("RadOncoReport.rpt"),
                       QStringLiteral("ProcedureReportPF.rpt")};
        d->cmdOk_Click();
        EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("The file ") + ReportsPrefix()));
        EXPECT_TRUE(lastMessage().endsWith(
            QStringLiteral(" does not exists. Please inform Technical Support.")));
        EXPECT_TRUE(rec.launches.isEmpty());
        EXPECT_TRUE(d->isVisible());
        d->close();
        rec.missing.clear();
    }

    // By name there is no check of its own: the engine's error, and the dialog not yet closed.
    setReportLayer(nullptr);
    frmDateRange &d = load<frmDateRange>("BMDAUDIT");
    d.show();
    MsgBoxScript::clear();
    d.cmdOk_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(lastMessage(), readFailureLine(QStringLiteral("report")));
    EXPECT_TRUE(MsgBoxScript::shown().last().details.contains(QStringLiteral("BMDAudit.rpt")))
        << MsgBoxScript::shown().last().details.toStdString();
    EXPECT_EQ(MsgBoxScript::shown().last().title, appTitle());
    EXPECT_TRUE(d.isVisible());
    // A failed open must leave no current report behind in the session.
    EXPECT_FALSE(session().CurrentReport);
    d.close();
}

TEST_F(ReportDialogs, ProcedureAndDoctorDialogs)
{
    frmDateRangeProcedure &p = load<frmDateRangeProcedure>("radoncoreport_out");
    ASSERT_EQ(p.cmbSearch->count(), 7);
    // Picks "Daily Treatment", the text expected as the third value. Changing the code later
    // without reloading keeps this choice.
    p.cmbSearch->setCurrentIndex(1);
    p.cmdOk_Click();
    p.setReportCode(QStringLiteral("RADONCOREPORT"));
    p.cmdOk_Click();
    p.setReportCode(QStringLiteral("RADONCOREPORTSTATISTICAL"));
    p.cmdOk_Click();
    ASSERT_EQ(rec.launches.size(), 3);
    EXPECT_EQ(rec.launches[0].values,
              (QVariantList{QStringLiteral("03/01/2016"), QStringLiteral("03/31/2016"),
                            QStringLiteral("Daily Treatment"), false}));
    // QVariant compares a bool equal to a matching number, so 0 would pass the comparison above;
    // the type check makes sure a real bool is handed over.
    EXPECT_EQ(rec.launches[0].values[3].typeId(), QMetaType::Bool);
    EXPECT_EQ(rec.launches[1].values[3], QVariant(true));
    EXPECT_EQ(fileOf(rec.launches[2]), QStringLiteral("RadOncoReportStatistical.rpt"));
    EXPECT_EQ(rec.launches[2].title, QStringLiteral("STATISTICAL REPORT"));

    frmDateRangeWithID &w = load<frmDateRangeWithID>("DOCTORPF");
    // Unlike the radiologist for professional fees, a doctor ID left empty is accepted and passed
    // on as an empty string.
    w.cmdOk_Click();
    w.txtDoctorID->setText(QStringLiteral("1003"));
    w.cmdOk_Click();
    ASSERT_EQ(rec.launches.size(), 5);
    EXPECT_EQ(fileOf(rec.launches[3]), QStringLiteral("ProcedureReportPF.rpt"));
    EXPECT_EQ(rec.launches[3].title, QStringLiteral("Doctor's Professional Fee"));
    EXPECT_EQ(rec.launches[3].values[2], QVariant(QString()));
    EXPECT_EQ(rec.launches[4].values[2], QVariant(QStringLiteral("1003")));
    w.setReportCode(QStringLiteral("OTHERPF"));
    w.cmdOk_Click();
    // A code this dialog does not know launches nothing, even with valid dates and a doctor ID
    // filled in.
    EXPECT_EQ(rec.launches.size(), 5);
}

} // namespace
} // namespace ris
