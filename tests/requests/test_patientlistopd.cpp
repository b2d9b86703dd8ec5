/*
 * Drives the out-patient list window and the search facade in front of it against a database
 * filled with three visits. Most tests build the window through list(), act on it with real key
 * presses and clicks, and then read the table, the bound values or the chosen key. The facade test
 * instead installs a callback that picks a row whenever a list would open. The listing section,
 * the session's registration component and the component hooks live outside the fixture, so
 * TearDown resets them after each test.
 */
#include "core/msgbox.h"
#include "core/session.h"
#include "platform/components/components.h"
#include "platform/components/registrationdialog.h"
#include "requests/outpatient/clsradiosearch.h"
#include "requests/outpatient/frmpatientlistopd.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace ris {
namespace {

// The placeholders are filled by position: #1 with the current-only flag, #2 with the index of the
// search field, #3 with the typed text.
const PatientListQuery kVisits{QStringLiteral("RADIOLOGY..spRadio_OutPatientList"),
                               {QStringLiteral("#1"), QStringLiteral("#2"), QStringLiteral("#3")}};

// H2's visit is the only one with a discharge date, which makes it the closed row. Two last names
// begin with O and one does not, so a search for "O" has to both match and leave out.
class PatientListOpdTest : public test::DbTest {
protected:
    void arrange() override
    {
        // Last names are stored with a backtick in place of an apostrophe, so a typed apostrophe
        // must be converted before it can match.
        test::addPatient(conn(), "H1", "O`BRIEN", "ANA", {{"MiddleName", "CRUZ"}});
        test::addPatient(conn(), "H2", "OCAMPO", "BEN", {{"MiddleName", "LIM"}});
        test::addPatient(conn(), "H3", "REYES", "CARLA", {{"MiddleName", "DY"}});
        test::addVisit(conn(), "5001B", "H1", {{"AdmDate", "2026-03-01"}});
        test::addVisit(conn(), "5002B", "H2",
                       {{"AdmDate", "2026-03-02"}, {"DcrDate", "2026-03-03"}});
        test::addVisit(conn(), "5003B", "H3", {{"AdmDate", "2026-03-04"}});
        ListingRevenueID = QStringLiteral("CT");
    }
    // What is reset here would otherwise carry over into the next test. The base class takes down
    // its own part last.
    void TearDown() override
    {
        components::clearComponentHooks();
        clsRadioSearch::setPatientList({});
        session().OpdRegistrationComponent.reset();
        ListingRevenueID.clear();
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }

    // A loaded list over the visits, as the search facade hands it over.
    std::unique_ptr<frmPatientListOPD>
    list(const QString &text, const QString &current = QStringLiteral("Current Registration Only"),
         const QString &caption = QStringLiteral("Registered Outpatients"))
    {
        // The captions, the text and the query are set before Form_Load, which already runs the
        // first search with them; the table is filled when this returns.
        auto w = std::make_unique<frmPatientListOPD>();
        w->ListCaption = caption;
        w->CurrentCaption = current;
        w->PatientRecord = text;
        w->PatientQuery = kVisits;
        w->Form_Load();
        return w;
    }
    // Column 1 holds the visit number. Counting starts below the header row, and cells without an
    // item are skipped, so a list without matches yields an empty result.
    static QStringList keys(const frmPatientListOPD &w)
    {
        QStringList found;
        for (int r = 1; r < w.grdTable->rowCount(); ++r)
            if (const QTableWidgetItem *item = w.grdTable->item(r, 1))
                found << item->text();
        return found;
    }
};

TEST_P(PatientListOpdTest, PlaceholdersBecomeBoundValues)
{
    struct Case {
        bool current;
        int field;
        QString typed;
        QStringList values;
        QStringList found;
    };
    // With the flag set, "O" loses OCAMPO because that visit is closed. Field 0 searches the last
    // name and field 1 the visit number, where "5003" is enough to find 5003B.
    const std::vector<Case> cases{
        {false, 0, QStringLiteral("O"), {"0", "0", "O"}, {"OCAMPO", "O`BRIEN"}},
        {true, 0, QStringLiteral("O"), {"1", "0", "O"}, {"O`BRIEN"}},
        {false, 1, QStringLiteral("5003"), {"0", "1", "5003"}, {"REYES"}},
        {false, 0, QStringLiteral(" o'brien "), {"0", "0", "O`BRIEN"}, {"O`BRIEN"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        auto w = list(QString());
        w->chkCurrent->setChecked(c.current);
        w->cmbSearch->setCurrentIndex(c.field);
        w->txtSearch->clear();
        // Typed key by key, as a user would. The upper case in the expected values comes from the
        // text box itself, since the steps below only replace the apostrophe and trim.
        QTest::keyClicks(w->txtSearch, c.typed);
        QString criteria = w->txtSearch->text();
        criteria.replace(QLatin1Char('\''), QLatin1Char('`'));
        EXPECT_EQ(
            w->spPatientList(c.current ? "1" : "0", QString::number(c.field), criteria.trimmed())
                .values,
            c.values);
        // Here the window has to convert and trim the text on its own: " o'brien " must still find
        // O`BRIEN.
        QTest::keyClick(w->txtSearch, Qt::Key_Return);
        QStringList names;
        for (int r = 1; r < w->grdTable->rowCount(); ++r)
            if (const QTableWidgetItem *item = w->grdTable->item(r, 2))
                names << item->text();
        EXPECT_EQ(names, c.found);
        EXPECT_TRUE(w->cmdSelect->isEnabled());
    }
}

TEST_P(PatientListOpdTest, ClosedRowsAreBlueOnlyForTheImagingSections)
{
    for (const QString &section : {QStringLiteral("CT"), QStringLiteral("LB")}) {
        SCOPED_TRACE(section.toStdString());
        // Set before the list is built, because the rows are coloured while loading.
        ListingRevenueID = section;
        auto w = list(QStringLiteral("O"));
        // Fixes the order the colour checks rely on: row 1 is the closed 5002B, row 2 the open
        // 5001B.
        ASSERT_EQ(keys(*w), QStringList({"5002B", "5001B"}));
        const QColor closed = w->grdTable->item(1, 3)->foreground().color();
        // Checks both directions at once: blue for CT, and not blue for LB.
        EXPECT_EQ(closed == QColor(0, 0, 255), section == QLatin1String("CT"));
        EXPECT_NE(w->grdTable->item(2, 3)->foreground().color(), QColor(0, 0, 255));
    }
}

TEST_P(PatientListOpdTest, SelectReturnsTheKeyAndCloseNothing)
{
    auto w = list(QStringLiteral("REY"));
    // The current cell is in the last name column, yet the result is the visit number: the key is
    // taken from the row, not from the cell.
    w->grdTable->setCurrentCell(1, 2);
    QTest::keyClick(w->grdTable, Qt::Key_Return);
    EXPECT_TRUE(w->Valid());
    EXPECT_EQ(w->ResultCode(), "5003B");

    auto closed = list(QStringLiteral("REY"));
    closed->cmdClose->click();
    EXPECT_FALSE(closed->Valid());
    EXPECT_EQ(closed->ResultCode(), "");
}

TEST_P(PatientListOpdTest, NoRowsLeavesHeaderAndOneEmptyRowWithSelectOff)
{
    auto w = list(QStringLiteral("ZZZ"), QString(), QStringLiteral("Confined Patients"));
    // The header plus one blank row without items. Return on that blank row must not count as a
    // choice, which the end of this test checks.
    EXPECT_EQ(w->grdTable->rowCount(), 2);
    EXPECT_EQ(w->grdTable->item(1, 1), nullptr);
    EXPECT_FALSE(w->cmdSelect->isEnabled());
    // isHidden() is asked instead of isVisible() because the window itself is not shown, and
    // isVisible() would then be false for every control.
    EXPECT_TRUE(w->chkCurrent->isHidden());
    EXPECT_TRUE(w->cmdRegister->isHidden());
    EXPECT_EQ(w->windowTitle(), "Confined Patients");
    EXPECT_EQ(w->Label6->text(), "Confined Patients");
    EXPECT_EQ(w->spPatientList("0", "0", "X").values, QStringList({"0", "0", "X"}));
    QTest::keyClick(w->grdTable, Qt::Key_Return);
    EXPECT_FALSE(w->Valid());
}

TEST_P(PatientListOpdTest, RegisterHandsOverTheTextOrSaysWhyNot)
{
    auto w = list(QStringLiteral("DELA"));
    EXPECT_FALSE(w->cmdRegister->isHidden());
    const QString className =
        components::componentName(components::ComponentKind::OpdRegistration).className;
    // The first click fails while creating the component. The hook is then removed so that the
    // second click gets past creation and fails in the setup call instead; each failure has its
    // own message.
    components::failComponentCreation(className);
    w->cmdRegister->click();
    components::clearComponentHooks();
    components::failComponentCall(className, QStringLiteral("Registration refused"),
                                  QStringLiteral("initsetup"));
    w->cmdRegister->click();
    // Asserted, not just expected, because the lines below index both messages.
    ASSERT_EQ(MsgBoxScript::shown().size(), 2u);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              "The out-patient registration component is not properly installed.");
    EXPECT_EQ(MsgBoxScript::shown()[1].text, "The patient could not be registered.");
    EXPECT_EQ(MsgBoxScript::shown()[1].style, vbCritical);
    EXPECT_TRUE(MsgBoxScript::shown()[1].details.startsWith("Registration refused"));
    EXPECT_FALSE(w->isHidden() && w->Valid());

    components::clearComponentHooks();
    QString typedLast;
    // Must be installed before the click: the dialog is modal, so the click returns only after the
    // dialog has closed.
    test::answerNextModal([&](QWidget *dialog) {
        auto *form = qobject_cast<components::RegistrationDialog *>(dialog);
        ASSERT_NE(form, nullptr);
        // Copied out because the dialog is no longer at hand when the text is compared.
        typedLast = form->txtLastName->text();
        // Without a first name nothing is registered and the window stays.
        form->cmdRegister->click();
        EXPECT_TRUE(form->isVisible());
        form->txtFirstName->setText(QStringLiteral("ROSA"));
        form->txtLastName->setText(QStringLiteral("DELA PAZ"));
        form->cmdRegister->click();
    });
    w->cmdRegister->click();
    // The component stays in the session after the dialog closes, and the new visit is read from
    // it. Its SearchCriteria keeps the text handed over, "DELA", although the name was completed
    // to "DELA PAZ" in the dialog.
    ASSERT_TRUE(session().OpdRegistrationComponent);
    EXPECT_EQ(session().OpdRegistrationComponent->SearchCriteria, "DELA");
    EXPECT_TRUE(session().OpdRegistrationComponent->setUp());
    EXPECT_EQ(typedLast, "DELA");
    const db::RegisteredVisit v = session().OpdRegistrationComponent->registered();
    ASSERT_FALSE(v.IdNum.isEmpty());
    EXPECT_TRUE(v.IdNum.endsWith(QLatin1Char('B')));
    // The next search of the list finds the new current visit.
    const db::RecordSet found = conn().call(QStringLiteral("RADIOLOGY..spRadio_OutPatientList"),
                                            {QStringLiteral("1"), QStringLiteral("1"), v.IdNum});
    ASSERT_EQ(found.recordCount(), 1);
    EXPECT_EQ(found.text(QStringLiteral("Last Name")), "DELA PAZ");
}

TEST_P(PatientListOpdTest, FacadeValidatesThenListsAndFillsTheRecord)
{
    // The file number belongs to section XR while the facade below is set to CT, so the two
    // lookups at the end must give different answers.
    test::addFileNumber(conn(), "XR", "H3", "XR-7", {{"LastName", "REYES"}});
    session().CurrentRevenueID = QStringLiteral("XR");
    clsRadioSearch::Initialize_Classes();
    clsRadioSearch search;
    search.RevenueID = QStringLiteral("CT");
    int shown = 0;
    QString caption;
    // Stands in for the user: "O" lists 5002B and then 5001B, so row 2 is O`BRIEN's visit. The
    // caption is copied out for the check after the call.
    clsRadioSearch::setPatientList([&](frmPatientListOPD &list) {
        ++shown;
        list.show();
        caption = list.chkCurrent->text();
        list.grdTable->setCurrentCell(2, 1);
        list.cmdSelect->click();
    });

    // An exact visit number needs no list; no list wanted and no match fills nothing.
    EXPECT_TRUE(search.PatientListing(QStringLiteral("5003b"), 204, true));
    EXPECT_EQ(clsRadioSearch::Outpatient()->Record.LastName, "REYES");
    EXPECT_FALSE(search.PatientListing(QStringLiteral("O"), 204, false));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(ListingRevenueID, "CT");

    // No match: the list of the class's statement, and the row picked fills the record.
    EXPECT_TRUE(search.PatientListing(QStringLiteral("O"), 204, true));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(caption, "Current Registration Only");
    EXPECT_EQ(clsRadioSearch::Outpatient()->Record.Idnumber, "5001B");
    EXPECT_EQ(clsRadioSearch::Outpatient()->Record.LastName, "O`BRIEN");

    // The file numbers are those of the facade's section for a listing, of the current
    // section for FileNumFound.
    EXPECT_FALSE(search.PatientListing(QStringLiteral("XR-7"), 206, false));
    EXPECT_TRUE(search.FileNumFound(QStringLiteral("XR-7")));
    EXPECT_EQ(clsRadioSearch::FileNum()->Record.HospNum, "H3");

    // The kinds without a class here, and any other number, reach the caller as errors.
    for (int kind : {201, 203, 200, 207})
        EXPECT_THROW(search.PatientListing(QString(), kind, true), std::runtime_error) << kind;
}

} // namespace

// Parameterised tests run only once their suite is instantiated; without this line none of the
// bodies above would be executed.
RIS_DB_TEST_SUITE(PatientListOpdTest);

} // namespace ris
