// The report browser and the site report menu: rights, the department row, the toolbar, the
// pointer-over descriptions and what every reachable button opens.

#include "core/forms.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/rights.h"
#include "core/sections.h"
#include "core/session.h"
#include "platform/usercomponent/usercomponent.h"
#include "reports/frmmammorep.h"
#include "reports/frmreportbrowser.h"
#include "reports/reportcatalogue.h"
#include "tests/reports/reportrecorder.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace ris {
namespace {

using test::addSection;
using test::addSetupRow;

// Checks which parts of the report browser a user can see and press, and what each press opens.
// grant() writes a user's rights, and the fixture logs a clerk in, stores four sections and
// installs recorders that note dialogs and report launches. The tests then call the window's
// handlers directly or press its buttons, and compare widget states and recorded names. The
// session is shared: choosing a department changes its current section, and tests alter its
// settings before making a new window.
void grant(db::Connection &c, const QString &employee, const QString &codeList)
{
    c.execute("INSERT INTO radiology.tbRadioUserRights (EmployeeID, EmployeeRights, isActive) "
              "VALUES (?, ?, '1')",
              {employee, codeList});
    // The code list starts with a bar, so the first part of the split is empty and the loop begins
    // at 1: |9 gives an empty part and 9, and stores one item. A list without the leading bar
    // would lose its first code.
    const QStringList codes = codeList.split('|');
    for (qsizetype i = 1; i < codes.size(); ++i)
        c.execute(
            "INSERT INTO radiology.tbRadioUserRightItems (EmployeeID, RightsID) VALUES (?, ?)",
            {employee, codes[i]});
}

// Both recorders are members, so they last from arrange() to the end of TearDown, where they are
// taken out again. No test needs a real dialog or a printed report.
class ReportBrowser : public test::DbTest {
protected:
    void arrange() override
    {
        MsgBoxScript::start();
        setReportLayer(&reports);
        setProgramFolder(ris::test::sourceDir());
        modals.install();
        addUser(QStringLiteral("CLERK"), QStringLiteral("pw"));
        Session &s = session();
        // Ends arrange() if the log-in fails, so that the set-up does not continue without a user.
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("CLERK")));
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        s.InstitutionName = QStringLiteral("GENERAL HOSPITAL");
        s.InstitutionAddress = QStringLiteral("MAIN ST");
        s.SiteCode = QStringLiteral("DEMO");
        // Two sections have the film setting on and two have it off, so a test can tell from
        // SetupFilm whether the setup of a newly chosen section was loaded.
        const struct {
            const char *rev, *form, *name;
            int gtype;
            const char *film;
        } sections[] = {{"XR", "XRAY", "X-RAY", 2, "0"},
                        {"RADONCO", "RADONCO", "RADONCO", 9, "1"},
                        {"PT", "PETCT", "PETCTSCAN", 10, "0"},
                        {"CL", "CATHLAB", "CATHETERIZATION LAB", 11, "1"}};
        for (const auto &sec : sections) {
            addSection(conn(), sec.rev, sec.form, sec.gtype, QStringLiteral("20"), true, sec.name);
            addSetupRow(conn(), sec.rev, {{"UnifiedSections", "1"}, {"Film", sec.film}});
        }
        // Reads the sections into the session, so it has to follow the inserts. A test that adds
        // sections later must call it again.
        LoadRevenueSections(true);
        // Makes XR current, the section stored with group 2; the tests rely on starting there.
        CopySectionEntry(FindSectionIndex(QStringLiteral("2"), true));
        s.SetupUnifiedSections = true;
    }
    void TearDown() override
    {
        // The windows go first, while the recorders and the database are still in place. They are
        // shared instances and would otherwise carry their state into the next test.
        dropAllSharedInstances();
        test::ModalRecorder::uninstall();
        setReportLayer(nullptr);
        setProgramFolder(QString());
        MsgBoxScript::stop();
        DbTest::TearDown();
    }
    // Asks whether the widget itself was hidden, not whether it is on screen. Most tests never
    // show the browser, and isVisible() would then be false for each of its children.
    static bool shown(const QWidget *w) { return !w->isHidden(); }
    // Sends the enter event straight to the widget, so the result does not depend on where the
    // real pointer is or on the window being shown.
    static void pointAt(QWidget *w)
    {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w, &enter);
    }
    // The department option whose section is `revenue`, selected.
    static void chooseDepartment(frmReportBrowser &b, const QString &revenue)
    {
        // Hidden options are passed over even if their tag matches, since a user could not choose
        // them. Setting the value runs the same change of section as a click.
        for (const auto &[i, o] : b.optDepartment)
            if (b.optDepartment.tag(i) == revenue && !o->isHidden())
                return o->setValue(true);
        // Records a failure without stopping the test, so the checks after it still run against
        // the old department.
        ADD_FAILURE() << "no option for " << revenue.toStdString();
    }

    test::ReportRecorder reports;
    test::ModalRecorder modals;
};

TEST_P(ReportBrowser, RightsAndSetting42SetTheToolbarAndButtons)
{
    // Each right opens its own toolbar buttons: 9 opens button 1, 10 opens 0 and 2, 31 opens 3 and
    // 49 opens 4. Right 9 also enables the census menu and right 10 the radiology buttons. Whether
    // the inventory button is shown depends on setting 42 alone, so with 49 and no setting it is
    // enabled but hidden.
    const struct {
        const char *rights;
        bool setting42;
        std::set<int> toolbar; // enabled toolbar buttons 0 to 4
        bool radiologyButtons, census, inventoryShown;
    } cases[] = {
        {"|9", true, {1}, false, true, true},     {"|10", true, {0, 2}, true, false, true},
        {"|31", false, {3}, false, false, false}, {"|49", true, {4}, false, false, true},
        {"|49", false, {4}, false, false, false}, {"", true, {}, false, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.rights) + (c.setting42 ? " setting 42" : ""));
        // Both tables are emptied, because the cases share one database and rights would add up
        // from one case to the next.
        conn().execute(QStringLiteral("DELETE FROM radiology.tbRadioUserRightItems"));
        conn().execute(QStringLiteral("DELETE FROM radiology.tbRadioUserRights"));
        // The last case has an empty text and stores nothing at all: a user without a rights row.
        if (*c.rights)
            grant(conn(), "CLERK", c.rights);
        session().RisInventory = c.setting42;
        frmReportBrowser::dropInstance();
        // Run after the new rights are stored and the old window is gone. It is not repeated for
        // the second pass below, so a fresh window must pick the rights up by itself.
        ApplyUserRights();
        // The instance the log-in made, and one made afresh after its frame closed it.
        for (int fresh = 0; fresh < 2; ++fresh) {
            if (fresh)
                frmReportBrowser::dropInstance();
            frmReportBrowser &b = frmReportBrowser::instance();
            // count() is 1 for a button in the set and 0 for the rest, so buttons that should be
            // off are checked too.
            for (int i = 0; i <= 4; ++i)
                EXPECT_EQ(b.btnMenu1[i]->isEnabled(), c.toolbar.count(i) == 1) << "toolbar " << i;
            EXPECT_EQ(shown(b.btnMenu1[4]), c.inventoryShown);
            EXPECT_EQ(shown(b.lblLabel[13]), c.inventoryShown);
            for (int i : {0, 2, 3, 4, 5, 7})
                EXPECT_EQ(b.cmdRadReport[i]->isEnabled(), c.radiologyButtons) << i;
            EXPECT_EQ(b.cmdRadReport[11]->isEnabled(), c.radiologyButtons);
            EXPECT_TRUE(b.cmdRadReport[11]->isHidden()) << "enabled but never shown";
            EXPECT_EQ(b.mnuCen->isEnabled(), c.census);
            EXPECT_FALSE(b.mnuTopDoctorsHMO->isEnabled());
            EXPECT_TRUE(b.btnMenu1[5]->isEnabled()) << "not rights-controlled";
        }
    }
}

TEST_P(ReportBrowser, DepartmentChangeSwitchesTheSectionAndArrangesTheLastGroup)
{
    frmReportBrowser &b = frmReportBrowser::instance();
    b.Form_Load();
    // Called directly, since the window is never shown here. It arranges the department row, which
    // has to exist before a department can be chosen.
    b.Form_Resize();
    EXPECT_EQ(b.lblSection->text(), "(X-RAY)") << "the option of the current section";
    EXPECT_EQ(b.windowTitle(), "GENERAL HOSPITAL -  Report Browser");
    // The order of the cases matters, because the third expects the top left by the second. The
    // heights follow the number of buttons, 600 for each plus 810: three give 2610, two give 2010
    // and one gives 1410.
    const struct {
        const char *revenue, *name, *label;
        std::set<std::string> buttons;
        int height, top;
        bool film;
    } cases[] = {
        {"RADONCO",
         "RADONCO",
         "Rad Onco Report",
         {"cmdRadOnco", "RadOncoReportOut", "cmdRadOncoStat"},
         2610,
         5060,
         true},
        {"CL",
         "CATHETERIZATION LAB",
         "CathLab Report",
         {"cmbCathCon", "cmbCathNonCon"},
         2010,
         3350,
         true},
        // The cath lab's top stays.
        {"PT", "PETCTSCAN", "PetCT", {"cmdPetCT"}, 1410, 3350, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        chooseDepartment(b, c.revenue);
        const Session &s = session();
        EXPECT_EQ(s.CurrentRevenueID, c.revenue);
        EXPECT_EQ(s.SetupFilm, c.film) << "the new section's setup is loaded";
        EXPECT_EQ(b.lblSection->text(), QStringLiteral("(%1)").arg(c.name));
        EXPECT_EQ(b.lblLabel[14]->text(), c.label);
        EXPECT_TRUE(shown(b.btnMenu1[5]));
        // All six buttons are checked each time, so one left over from the previous department
        // would be noticed.
        for (QPushButton *button : {b.cmdRadOnco, b.RadOncoReportOut, b.cmdRadOncoStat, b.cmdPetCT,
                                    b.cmbCathCon, b.cmbCathNonCon})
            EXPECT_EQ(shown(button), c.buttons.count(button->objectName().toStdString()) == 1)
                << button->objectName().toStdString();
        EXPECT_EQ(b.panelGeometry(b.pctRadAndPet), QRect(120, c.top, 3555, c.height));
        EXPECT_FALSE(shown(b.pctRadAndPet)) << "the toolbar shows it, not the change";
    }
    // X-RAY has no group of its own, so the sixth toolbar button and its label disappear again,
    // and the film setting goes back to off.
    chooseDepartment(b, "XR");
    EXPECT_FALSE(shown(b.btnMenu1[5]));
    EXPECT_FALSE(shown(b.lblLabel[14]));
    EXPECT_FALSE(session().SetupFilm);
}

TEST_P(ReportBrowser, TheRowHoldsElevenSectionsAndFollowsTheCurrentOne)
{
    // Eight more sections join the four of the fixture, each with a group number of its own from
    // 21 to 28.
    for (int i = 1; i <= 8; ++i)
        addSection(conn(), QStringLiteral("S%1").arg(i), QStringLiteral("OTHER"), 20 + i);
    // Twelve sections; the current one is the twelfth.
    LoadRevenueSections(true);
    // Section numbers start at 1, so 12 is the last one, just beyond the eleven options of the
    // row.
    CopySectionEntry(12);
    const QString twelfth = session().CurrentRevenueID;
    const QString first = session().SectionRevenueIDList[1];
    frmReportBrowser &b = frmReportBrowser::instance();
    b.Form_Resize();
    EXPECT_TRUE(shown(b.optDepartment[11]));
    EXPECT_FALSE(shown(b.optDepartment[0]));
    // With the current section outside the row no option may be on. Choosing one anyway would
    // switch the user to another section, which the next check rules out.
    for (const auto &[i, o] : b.optDepartment)
        EXPECT_FALSE(o->value()) << "option " << i;
    EXPECT_EQ(session().CurrentRevenueID, twelfth);
    EXPECT_EQ(b.lblSection->text(), QStringLiteral("(%1)").arg(session().CurrentSectionName))
        << "the header names the current section, chosen by an option or not";

    // A current section that is not active: option 1 is chosen and becomes current.
    conn().execute(
        QStringLiteral("UPDATE radiology.tbRadiologyRevenues SET Active = '0' WHERE RevenueID = ?"),
        {twelfth});
    // Arranging the row again notices that the section is no longer active and falls back to the
    // first. The list starts at 1, so its first entry belongs to option 1.
    b.Form_Resize();
    EXPECT_TRUE(b.optDepartment[1]->value());
    EXPECT_EQ(session().CurrentRevenueID, first);
}

TEST_P(ReportBrowser, TheHeaderNamesTheCurrentSectionAndEveryCaptionShowsWhole)
{
    Session &s = session();
    // Without unified sections no department is chosen through the row, so the header has to take
    // its name from the session.
    s.SetupUnifiedSections = false;
    frmReportBrowser &b = frmReportBrowser::instance();
    b.show();
    QApplication::processEvents();
    EXPECT_EQ(b.lblSection->text(), "(X-RAY)") << "no department option ever ran";
    b.hide();
    // Switched while the browser is hidden. Showing it again must refresh the header, since no
    // option of its own was clicked.
    SetCurrentRevenue(QStringLiteral("RADONCO"));
    b.show();
    EXPECT_EQ(b.lblSection->text(), "(RADONCO)") << "another window switched the section";

    b.btnMenu1_Click(1);
    // Lets the layout settle, because the width compared below is final only after that.
    QApplication::processEvents();
    QPushButton *census = b.button(QStringLiteral("cmdOutpatientCensus"));
    ASSERT_NE(census, nullptr);
    // Qt takes a single ampersand in a caption as a shortcut mark; the doubled one is displayed as
    // one character.
    EXPECT_EQ(census->text(), "Inpatient && OutPatient Census Report");
    // A button at least as wide as its size hint has room for the whole caption.
    EXPECT_GE(census->width(), census->sizeHint().width());
}

TEST_P(ReportBrowser, ToolbarShowsOnePanelAndIgnoresTheLastIndex)
{
    frmReportBrowser &b = frmReportBrowser::instance();
    b.Form_Load();
    b.Form_Resize();
    // No toolbar button has been used yet. The handler compares each press with this index, so -1
    // lets the first press through whichever button it is.
    EXPECT_EQ(b.CurrentMenuIndex, -1);
    b.btnMenu1_Click(1);
    EXPECT_TRUE(shown(b.pctDailyCensus));
    b.btnMenu1_Click(2);
    EXPECT_FALSE(shown(b.pctDailyCensus));
    EXPECT_TRUE(shown(b.pctRadiologyReport));
    // Hidden by hand, so that a second press of 2 would be visible if it did anything.
    b.pctRadiologyReport->hide();
    b.btnMenu1_Click(2);
    EXPECT_FALSE(shown(b.pctRadiologyReport)) << "the same index again does nothing";

    chooseDepartment(b, "RADONCO");
    b.btnMenu1_Click(5);
    EXPECT_TRUE(shown(b.pctRadAndPet));
    // Leaving and returning hides the panel, while the remembered index stays at 5. The next press
    // of 5 therefore counts as a repeat and is ignored.
    chooseDepartment(b, "XR");
    chooseDepartment(b, "RADONCO");
    b.btnMenu1_Click(5);
    EXPECT_FALSE(shown(b.pctRadAndPet)) << "hidden by the change, not shown again by 5";
    // Pressing another button changes the remembered index, after which 5 works again.
    b.btnMenu1_Click(0);
    b.btnMenu1_Click(5);
    EXPECT_TRUE(shown(b.pctRadAndPet));
    EXPECT_FALSE(shown(b.mnuOtherReports));
}

TEST_P(ReportBrowser, PointerOverDescribesAndOpensSubPanels)
{
    frmReportBrowser &b = frmReportBrowser::instance();
    // Opens the panel that holds these buttons. The pointer alone does the rest, without a click.
    b.btnMenu1_Click(3);
    pointAt(b.cmdRadReport[16]);
    EXPECT_TRUE(shown(b.pctDoctorsComm));
    pointAt(b.cmdRadReport[12]);
    EXPECT_EQ(b.descriptionText(), "Assessment Reports...\r\n");
    EXPECT_TRUE(shown(b.pctAssessmentReport));
    EXPECT_TRUE(shown(b.pctDoctorsComm)) << "no other sub-panel is hidden";

    // A button with a long description and no sub-panel of its own: the text changes and the open
    // sub-panel stays.
    pointAt(b.cmdRadReport[7]);
    EXPECT_EQ(b.descriptionText(),
              "Radiologist Patient List\r\nDetermines which patient has already paid charges by "
              "separating the list of patients that has partial, full payment or has never made "
              "payments yet. Also discounts have been deducted from original price of items.\r\n"
              "Generate results are filtered by radiologists and given date range.");
    EXPECT_TRUE(shown(b.pctAssessmentReport));

    // This button, unlike the one before, closes the sub-panels. All six are checked, including
    // those that were never opened.
    pointAt(b.cmdRadReport[2]);
    EXPECT_EQ(b.descriptionText(), "Logbook\r\n");
    for (QWidget *p : {b.pctAssessmentReport, b.pctDoctorsComm, b.pctDoctorsContri,
                       b.frmRadiologistsRep, b.pctUltrasound, b.pctStatisticalReports})
        EXPECT_FALSE(shown(p)) << p->objectName().toStdString();
    b.btnMenu1_Click(0);
    EXPECT_EQ(b.descriptionText(), "") << "a new panel empties the box";

    // A press works as a switch for this sub-panel, unlike the pointer, which only opens one.
    b.press(QStringLiteral("cmdStatisticalReports"));
    EXPECT_TRUE(shown(b.pctStatisticalReports));
    b.press(QStringLiteral("cmdStatisticalReports"));
    EXPECT_FALSE(shown(b.pctStatisticalReports)) << "pressed twice, hidden again";
}

TEST_P(ReportBrowser, EveryReachableButtonOpensItsDialog)
{
    // Some buttons are offered at this site alone, so the walk through the catalogue needs it set
    // before the window is made.
    session().SiteCode = QStringLiteral("VORN");
    frmReportBrowser &b = frmReportBrowser::instance();
    // Buttons on these three panels are left out of the walk, as are hidden ones and those created
    // disabled.
    const QStringList unreachable{"pctDoctorsContri", "frmRadiologistsRep", "pctTAT"};
    QStringList pressed;
    for (const CatalogueButton &e : reportCatalogue()) {
        if (e.placement == Placement::Hidden || e.createdDisabled ||
            unreachable.contains(QLatin1String(e.panel)))
            continue;
        // Dialogs and launches are added together, so a button counts as pressed whichever of the
        // two it causes. One that does nothing is not listed.
        const qsizetype before = modals.opened.size() + reports.launches.size();
        b.press(e.objectName());
        if (modals.opened.size() + reports.launches.size() > before)
            pressed << e.objectName();
    }
    // A single button starts a report directly; the others go through a dialog first.
    ASSERT_EQ(reports.launches.size(), 1);
    const ReportLaunch &exams = reports.launches[0];
    EXPECT_EQ(test::fileOf(exams), "ListExams.rpt");
    EXPECT_EQ(exams.database, "BUILD_FILE");
    EXPECT_EQ(exams.title, "LIST OF ASSESSMENTS");
    // The values come from the session set up in arrange(): section name, address, section code
    // and institution.
    EXPECT_EQ(exams.values, (QVariantList{"X-RAY", "MAIN ST", "XR", "0", "GENERAL HOSPITAL"}));
    // Properties a button does not name keep what the dialog holds; only Logbook sets the
    // company switch, which the dialog's close forgets.
    const QStringList expected{
        "frmDateRange MONTH",
        "frmDateRange RADLOGBOOK company",
        "frmDateRange TURNAROUNDTIME",
        "frmDateRange RadiologistPatientList",
        "frmDateRange ADJUSTMENT",
        "frmDateRange efficiency",
        "frmMammoRep",
        "frmDaily 24HOURS",
        "frmDaily IN",
        "frmDaily OUT",
        "frmDateRange CENSUS",
        "frmDateRange OutpatientList",
        "frmDateRange procedure",
        "frmDateRange STATISTICALMODALITY",
        "frmDateRange STATISCALREPORTS sub=1",
        "frmDateRange STATISCALREPORTS sub=2",
        "frmDateRange STATISCALREPORTS sub=3",
        "frmDateRange statdoc sub=3",
        "frmDateRange stat sub=3",
        "frmDateRange SUMMARY sub=3",
        "frmDateRange BYSPECIALTY sub=3",
        "frmDateRange XRAY-WASTE sub=3",
        "frmDateRange OTHERSTATISCALREPORTS sub=1",
        "frmDateRange OTHERSTATISCALREPORTS sub=2",
        "frmDateRange OTHERSTATISCALREPORTS sub=3",
        "frmDateRange OTHERSTATISCALREPORTS sub=4",
        "frmDateRange RESULTRELEASING sub=4",
        "frmDateRange ALLPROCEDUREREPORT sub=4",
        "frmDateRange PERCONSULTANT sub=4",
        "frmDateRange PROCEDUREREPORTDETAILED sub=4",
        "frmDateRange audit sub=4",
        "frmDateRange income sub=4",
        "frmDateRange WOMEN_COMMISSION sub=4",
        "frmDateRange PAIDASSESSMENT sub=4",
        "frmDateRange UNPAIDASSESSMENT sub=4",
        "frmDateRange commission_TD sub=4",
        "frmDateRange commission_PD sub=4",
        "frmDateRange us_paidcommission sub=4",
        "frmDateRange us_unpaidcommission sub=4",
        "frmDateRange INVENTORYDETAILED sub=4",
        "frmDateRange INVENTORYDETAILEDCONSIGN sub=4",
        "frmDateRangeProcedure RADONCOREPORT",
        "frmDateRangeProcedure RADONCOREPORT_OUT",
        "frmDateRangeProcedure RADONCOREPORTSTATISTICAL",
        "frmDateRange PETCTSCANREPORT sub=4",
        "frmDateRange CATHCONSIGN sub=4",
        "frmDateRange CATHNONCONS sub=4",
    };
    // Compares the order as well, which is that of the catalogue. For example, sub=3 is set by the
    // third STATISCALREPORTS button and still stands at XRAY-WASTE, until the next group sets 1.
    EXPECT_EQ(modals.opened, expected);
    EXPECT_TRUE(pressed.contains("cmdRadReport_0"));
}

TEST_P(ReportBrowser, TheOldModuleIsOfferedAtVornOnly)
{
    frmReportBrowser &b = frmReportBrowser::instance();
    b.Form_Activate();
    EXPECT_TRUE(b.cmdRadReport[10]->isHidden());
    // The site is read when a window is activated, so a new window is made for the second site and
    // nothing from the first remains.
    frmReportBrowser::dropInstance();
    session().SiteCode = QStringLiteral("VORN");
    frmReportBrowser::instance().Form_Activate();
    EXPECT_FALSE(frmReportBrowser::instance().cmdRadReport[10]->isHidden());
}

TEST_P(ReportBrowser, SiteMenuPassesItsCodesAndTheAuditClosesItFirst)
{
    frmMammoRep &menu = frmMammoRep::instance();
    menu.show();
    // The code without a row: the dialog opens and its OK opens nothing.
    modals.meanwhile = [this](QDialog &d) {
        // Runs while the recorded dialog counts as open, and so stands in for the user who presses
        // OK. The cast gives null for any other dialog, which is then left alone.
        if (auto *r = qobject_cast<frmDateRange *>(&d)) {
            r->Form_Load();
            r->cmdOk_Click();
        }
    };
    menu.Command17->click();
    EXPECT_EQ(modals.opened, QStringList{"frmDateRange STATISTICALPAYCHARITY"});
    EXPECT_TRUE(reports.launches.isEmpty());
    EXPECT_TRUE(menu.isVisible()) << "the menu waits behind the dialog";

    bool menuGone = false;
    // Notes the state of the menu at the moment the dialog opens; checking after the press could
    // not show which came first.
    modals.meanwhile = [&](QDialog &) { menuGone = !menu.isVisible(); };
    // A button is addressed by tab control and name together, because the name cmdAudit alone does
    // not say which tab is meant.
    menu.pressSiteTabButton("SSTabZEK", "cmdAudit");
    EXPECT_TRUE(menuGone) << "closed before the dialog shows";
    EXPECT_EQ(modals.opened.last(), "frmDateRange audit_mammo");
    // The hook refers to a local variable of this test, while the recorder is a member that lives
    // longer, so it is taken off once used.
    modals.meanwhile = {};
    // The other tab buttons keep the menu; the disabled audit and TREVAN's buttons do nothing.
    menu.show();
    // Remembers how many dialogs were opened so far, so the comparison below starts with those of
    // the loop.
    const qsizetype before = modals.opened.size();
    // Presses each remaining tab button in list order. Six dialogs result, and buttons that do
    // nothing leave no entry.
    for (const auto &b : frmMammoRep::siteTabButtons())
        if (QLatin1String(b.name) != QLatin1String("cmdAudit"))
            menu.pressSiteTabButton(b.tabControl, b.name);
    EXPECT_EQ(modals.opened.mid(before),
              (QStringList{"frmDateRange INCOME_MAMMO", "frmDateRange MONTHLY_MAMMO",
                           "frmDateRange pf_report_mammo", "frmDateRange INCOME_NEW",
                           "frmDateRange monthly", "frmDateRange pf_report"}));
    EXPECT_TRUE(menu.isVisible());
    menu.cmdVORNDailySummary->click();
    EXPECT_EQ(modals.opened.last(), "frmDaily DailySummaryPatientType");
}

// Instantiates the suite; without it the TEST_P bodies above would be compiled but not run.
RIS_DB_TEST_SUITE(ReportBrowser);

} // namespace
} // namespace ris
