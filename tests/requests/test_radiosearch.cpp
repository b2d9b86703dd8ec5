// The radiology search facade's code kinds (templates, sections, employees) through the search
// list, and the admissions and code kinds through the registered lists and the search component.
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "dialogs/frmsearch.h"
#include "platform/components/components.h"
#include "requests/outpatient/clsradiosearch.h"
#include "requests/outpatient/frmpatientlistopd.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QPushButton>
#include <QTableWidget>

namespace ris {
namespace {

// Runs searches against a few seeded rows and checks both which record they fill and whether they
// had to open a list window. arrange() seeds the tables and registers two callbacks that take the
// place of the application's own list handling. When a search needs a list, the callback notes
// what the window shows in the fixture's fields, and the pick made there travels back into a
// record reached through static calls. The second test drives the same searches through a
// component, which works only while listings are registered for it. Callbacks and records do not
// belong to one search object, so TearDown() clears what a test registered.
class RadioSearchTest : public test::DbTest {
protected:
    void arrange() override
    {
        // N01 exists under both XR and CT, so a search that ignored the section would meet two of
        // them. The SectionID values (blank, S2, S1) let one search with S1 show which templates
        // stay reachable: F01 matches it, N02 does not, and the blank one of N01 is still found.
        run("INSERT INTO radiology.tbRadInterpretations (RevenueID, Code, Description, "
            "SectionID) VALUES ('XR', 'N01', 'NORMAL CHEST', ''), ('XR', 'N02', 'NORMAL SKULL', "
            "'S2'), ('XR', 'F01', 'FRACTURE', 'S1'), ('CT', 'N01', 'NORMAL BRAIN', '')");
        // One name is stored with a backtick, and E3 is the inactive employee whom even an exact
        // code must not find.
        run("INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, IsActive) "
            "VALUES ('E1', 'O`HARA', 'ANA', '1'), ('E2', 'OCAMPO', 'BEN', '1'), "
            "('E3', 'OLIVA', 'CARL', '0')");
        // Both surnames start with R, so searching "R" has two candidates and must open the list.
        test::addPatient(conn(), "H7", "REYES", "PIA",
                         {{"MiddleName", "LIM"}, {"Town", "TOWN"}, {"Province", "PROV"}});
        test::addPatient(conn(), "H8", "RAMOS", "LEO",
                         {{"MiddleName", "DY"}, {"Town", ""}, {"Province", ""}});
        test::admit(conn(), "700001", "H7", {{"RoomID", "301"}, {"AdmDate", "2026-03-01"}});
        // This admission already has a discharge date and is still expected in the list.
        test::admit(conn(), "700002", "H8",
                    {{"RoomID", "302"}, {"AdmDate", "2026-03-02"}, {"DcrDate", "2026-03-05"}});
        // The tests read the records through static calls, not through their own search object, so
        // these are initialized before any search runs.
        clsRadioSearch::Initialize_Classes();
        // Caption and criteria are read before exec(), which returns only once the list is closed.
        // A test that expects this list must therefore call pickRow() first, or nothing answers
        // it.
        clsRadioSearch::setSearchList([this](frmSearch &list) {
            ++shown;
            caption = list.SearchCaption();
            criteria = list.Criteria();
            list.exec();
        });
        // This list is shown without a modal wait. The callback reads the window and makes the
        // pick itself, so no answer has to be armed.
        clsRadioSearch::setPatientList([this](frmPatientListOPD &list) {
            ++shown;
            list.show();
            caption = list.windowTitle();
            heading = list.Label6->text();
            registerShown = !list.cmdRegister->isHidden();
            // Row 0 holds the headings. A table cell that was never set yields a null item, hence
            // the check.
            for (int r = 1; r < list.grdTable->rowCount(); ++r)
                if (const QTableWidgetItem *key = list.grdTable->item(r, 1))
                    listed << key->text();
            // The last row is picked: with 700002 and 700001 listed, that is row 2, admission
            // 700001.
            list.grdTable->setCurrentCell(list.grdTable->rowCount() - 1, 1);
            list.cmdSelect->click();
        });
    }
    void TearDown() override
    {
        // Both callbacks capture this fixture, which GoogleTest destroys after the test; left
        // registered, they would point to a dead object.
        clsRadioSearch::setSearchList({});
        clsRadioSearch::setPatientList({});
        // Shared beyond the fixture: the component test leaves "CT" here, which must not reach the
        // next test.
        ListingRevenueID.clear();
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // Picks row `row` of the search list once it shows.
    static void pickRow(int row)
    {
        // Only arms the answer and returns. The lambda runs later, inside the list's exec(), so it
        // holds `row` by value.
        test::answerNextModal([row](QWidget *) {
            frmSearch &list = frmSearch::instance();
            list.grdDispWindow->setRow(row);
            list.cmdSelect->click();
        });
    }

    // Counts openings of both kinds of list, so an unchanged value proves that a search opened
    // neither.
    int shown = 0;
    QString caption;
    QString heading;
    QString criteria;
    // Starts as true so that a later false can only come from the patient list callback having
    // run.
    bool registerShown = true;
    QStringList listed;
};

// The kind number selects the record to fill: 201 the template, 202 the section, 203 the employee.
// The last argument says whether a list may open when no exact code is found.
TEST_P(RadioSearchTest, CodeKindsValidateCountThenList)
{
    clsRadioSearch search;
    search.RevenueID = QStringLiteral("XR");
    search.SectionID = QStringLiteral("S1");

    // An exact code needs no list; the template keeps to the section and its SectionID.
    EXPECT_TRUE(search.SearchListing(QStringLiteral("f01"), 201, true));
    EXPECT_EQ(clsRadioSearch::Interpretation()->Record.Description, "FRACTURE");
    EXPECT_EQ(clsRadioSearch::Interpretation()->SectionID, "S1");
    EXPECT_FALSE(search.SearchListing(QStringLiteral("N02"), 201, false));
    // No list wanted, or nothing to list: false, no list, nothing filled.
    EXPECT_FALSE(search.SearchListing(QStringLiteral("NORMAL"), 201, false));
    EXPECT_FALSE(search.SearchListing(QStringLiteral("ZZZ"), 201, true));
    EXPECT_EQ(shown, 0);
    // The record still holds F01 after three searches that returned false, so callers must go by
    // the return value and not by the record.
    EXPECT_EQ(clsRadioSearch::Interpretation()->Record.Code, "F01");

    // Candidates: the search list with the class's texts; the pick fills the record.
    pickRow(1);
    // "NORMAL" is no code but matches descriptions. With XR and S1 set, row 1 is N01, whose
    // SectionID is blank.
    EXPECT_TRUE(search.SearchListing(QStringLiteral("NORMAL"), 201, true));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(caption, "Interpretation");
    EXPECT_EQ(criteria, "NORMAL");
    EXPECT_EQ(clsRadioSearch::Interpretation()->Record.Code, "N01");
    EXPECT_EQ(clsRadioSearch::Interpretation()->Record.Description, "NORMAL CHEST");

    // The employees are never given the section; an apostrophe finds the stored backtick.
    pickRow(1);
    EXPECT_TRUE(search.SearchListing(QStringLiteral("O'H"), 203, true));
    EXPECT_EQ(clsRadioSearch::Employee()->RevenueID, "");
    EXPECT_EQ(clsRadioSearch::Employee()->Record.EmployeeID, "E1");
    EXPECT_FALSE(search.SearchListing(QStringLiteral("E3"), 203, false)); // not active

    session().CurrentRevenueID = QStringLiteral("XR");
    run("INSERT INTO radiology.tbRadiologyRevenues (RevenueID, SectionName, Form, Active) "
        "VALUES ('QX', 'QUALITY X-RAY', 'XRAY', '1')");
    EXPECT_TRUE(search.SearchListing(QStringLiteral("qx"), 202, false));
    EXPECT_EQ(clsRadioSearch::Section()->Record.SectionName, "QUALITY X-RAY");
    EXPECT_EQ(clsRadioSearch::Section()->RevenueID, "XR");
    // Still the two picked searches: the exact finds of "qx" and the refused E3 opened nothing.
    EXPECT_EQ(shown, 2);

    // A kind outside the six is the caller's error.
    EXPECT_THROW(search.SearchListing(QString(), 207, true), std::runtime_error);
}

TEST_P(RadioSearchTest, AdmissionsThroughTheListAndTheComponent)
{
    clsRadioSearch search;
    search.RevenueID = QStringLiteral("XR");
    // The blanks around the number do not prevent the exact find, so no list opens although one is
    // allowed.
    EXPECT_TRUE(search.PatientListing(QStringLiteral(" 700001 "), 205, true));
    const db::AdmittedPatient &p = clsRadioSearch::Inpatient()->Record;
    EXPECT_EQ(p.LastName, "REYES");
    EXPECT_EQ(p.RoomID, "301");
    // Stored as 2026-03-01, handed out as text with the month first.
    EXPECT_EQ(p.AdmDate, "03/01/2026");
    EXPECT_EQ(p.Town, "TOWN");
    EXPECT_EQ(shown, 0);
    // The admissions are not given the section.
    EXPECT_EQ(clsRadioSearch::Inpatient()->RevenueID, "");

    components::RadiologySearchComponent component;
    component.setInitConnection(&conn());
    component.RevenueID = QStringLiteral("CT");
    // Connects the component to the registered lists and has to come before its first listing; the
    // end of this test shows the exception raised without it.
    registerRadioSearchListings();
    EXPECT_TRUE(component.PatientListing(QStringLiteral("R"), 205, true));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(caption, "Confined Patients");
    EXPECT_EQ(heading, "Confined Patients") << "the in-patient list is headed as it is titled";
    EXPECT_FALSE(registerShown);
    EXPECT_EQ(listed, QStringList({"700002", "700001"}));
    EXPECT_EQ(component.Inpatient.Idnumber, "700001");
    EXPECT_EQ(component.Inpatient.HospitalNumber, "H7");
    // The list works with the component's CT, not with the XR given to the separate search object
    // above.
    EXPECT_EQ(ListingRevenueID, "CT");

    // The code kinds through the component: its section and SectionID go to the template class.
    run("INSERT INTO radiology.tbRadiologyRevenues (RevenueID, SectionName, Form, Active) "
        "VALUES ('QX', 'QUALITY X-RAY', 'XRAY', '1')");
    // N02 moves from S2 to QX, the section inserted just before, so its SectionName can be found
    // through the SectionID.
    run("UPDATE radiology.tbRadInterpretations SET SectionID = 'QX', Interpretation = "
        "'{\\rtf1 skull}', Normal = '1' WHERE Code = 'N02'");
    // Back to XR, because N02 exists only there; with CT the exact find would have nothing to
    // match.
    component.RevenueID = QStringLiteral("XR");
    component.SectionID = QStringLiteral("QX");
    EXPECT_TRUE(component.SearchListing(QStringLiteral("n02"), 201, false));
    EXPECT_EQ(component.Interpretation.Description, "NORMAL SKULL");
    EXPECT_EQ(component.Interpretation.SectionName, "QUALITY X-RAY");
    EXPECT_EQ(component.Interpretation.Interpretation, "{\\rtf1 skull}");
    EXPECT_EQ(component.Interpretation.Normal, "1");
    EXPECT_TRUE(component.SearchListing(QStringLiteral("qx"), 202, false));
    EXPECT_EQ(component.Section.SectionID, "QX");
    EXPECT_EQ(component.Section.SectionName, "QUALITY X-RAY");
    EXPECT_TRUE(component.SearchListing(QStringLiteral("e2"), 203, false));
    EXPECT_EQ(component.Employee.LastName, "OCAMPO");
    // Empties both registrations, which are static and would outlast this test. E2 was found a
    // moment ago, so the exception below comes from the missing registration and not from the
    // data.
    components::RadiologySearchComponent::registerListings({});
    components::RadiologySearchComponent::registerCodeListings({});
    EXPECT_THROW(component.SearchListing(QStringLiteral("E2"), 203, false), std::runtime_error);
}

} // namespace

// TEST_P bodies run only for the parameters a suite is instantiated with, so the fixture named
// here must be the one the tests use.
RIS_DB_TEST_SUITE(RadioSearchTest);

} // namespace ris
