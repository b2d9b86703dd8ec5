// The billed-patient search: the list procedure and its narrowing, the late-charges check of
// admissions and visits, and how a picked patient fills the late-charge entry.

#include "core/controls.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "platform/components/components.h"
#include "receivables/entry/frmreceivableentry.h"
#include "receivables/entry/frmreceivablesearch.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ris {
namespace {

// Each test starts from the same three patients, three admissions and one visit. The session and
// the shared window outlive a single test, so what is set up here has to be undone in TearDown.
class ReceivableSearchTest : public test::DbTest {
protected:
    void arrange() override
    {
        // The section code is the same in the section row, the setup row and the session's current
        // revenue.
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
        test::addSetupRow(conn(), QStringLiteral("XR"));
        session().CurrentRevenueID = QStringLiteral("XR");
        // The in-patient look-up of the entry's activation finds nothing: the entry keeps what
        // the list filled in.
        session().PatientSearch =
            components::createComponent<components::RadiologySearchComponent>();
        // The search component gets the connection by pointer, which is why TearDown releases it
        // before the base class does its own clean-up.
        session().PatientSearch->setInitConnection(&conn());
        // The listing callback is registered on the class and not on the object just created, so
        // resetting that object would not remove it.
        components::RadiologySearchComponent::registerListings(
            [](components::RadiologySearchComponent &, const QString &, int, bool) {
                return false;
            });
        // The surname is stored with a backtick, and no province is given; the later tests rely on
        // both.
        test::addPatient(conn(), "H1", "O`NEIL", "ANA",
                         {{"MiddleName", "DE"},
                          {"BirthDate", "1980-03-04"},
                          {"Sex", "F"},
                          {"CivilStatus", "0"},
                          {"HouseStreet", "1 A St."},
                          {"Barangay", "Brgy 1"},
                          {"Town", "Pasig"}});
        test::addPatient(conn(), "H2", "OCAMPO", "BEN",
                         {{"BirthDate", "1990-01-01"},
                          {"Sex", "M"},
                          {"CivilStatus", "3"},
                          {"HouseStreet", ""},
                          {"Barangay", ""},
                          {"Town", "Tarlac"},
                          {"Province", "Tarlac"}});
        test::addPatient(conn(), "H3", "SANTOS", "CORA",
                         {{"Sex", "X"},
                          {"CivilStatus", "Z"},
                          {"HouseStreet", ""},
                          {"Barangay", ""},
                          {"Town", ""},
                          {"Province", ""}});
        // A1 has a billing date, which puts it in the list, and a Latecharges of 1, which keeps it
        // open for charges. Its discharge date sets it apart from A2.
        test::admit(conn(), "A1", "H1",
                    {{"RoomID", "R1"},
                     {"AdmDate", "2026-01-01 08:00:00"},
                     {"DcrDate", "2026-01-05 08:00:00"},
                     {"BillingDate", "2026-01-05 07:00:00"},
                     {"Latecharges", "1"}});
        test::admit(conn(), "A2", "H2",
                    {{"RoomID", "R2"},
                     {"AdmDate", "2026-02-01 08:00:00"},
                     {"BillingDate", "2026-02-03 07:00:00"}});
        test::admit(conn(), "A9", "H2",
                    {{"RoomID", "R2"}, {"AdmDate", "2026-03-01 08:00:00"}, {"Latecharges", "1"}});
        // The Latecharges of 0 makes this visit the closed account that the selection test expects
        // to be refused.
        test::addVisit(conn(), "V1B", "H3",
                       {{"AccountNum", "H3"},
                        {"AdmDate", "2026-04-01 08:00:00"},
                        {"BillingDate", "2026-04-01 12:00:00"},
                        {"Latecharges", "0"}});
    }
    // The order matters: the shared windows go first, then the search component they may use, then
    // the class-wide callback, and the base class comes last because the earlier steps may still
    // need the connection.
    void TearDown() override
    {
        dropAllSharedInstances();
        session().PatientSearch.reset();
        components::RadiologySearchComponent::registerListings({});
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // Collects one column in row order, so a test can compare both the content and the sorting of
    // a result. A result without rows gives an empty list.
    QStringList column(const db::RecordSet &rs, const char *name)
    {
        QStringList out;
        // Moving through the rows changes the cursor, so the walk is done on a copy and the
        // caller's constant record set can be read again for another column.
        db::RecordSet r = rs;
        for (r.moveFirst(); !r.eof(); r.moveNext())
            out << r.text(QString::fromLatin1(name));
        return out;
    }
};

TEST_P(ReceivableSearchTest, TheListHoldsBilledVisitsByNameOrNumberAndBindsItsText)
{
    const QString proc = QStringLiteral("RADIOLOGY..spGlobal_BilledPatients");
    // A9 is not billed; by name in byte order OCAMPO comes before O`NEIL; an apostrophe finds
    // the stored backtick and breaks nothing.
    EXPECT_EQ(column(conn().call(proc, {QStringLiteral("O")}), "IdNum"), (QStringList{"A2", "A1"}));
    EXPECT_EQ(column(conn().call(proc, {QStringLiteral("O'N")}), "IdNum"), (QStringList{"A1"}));
    // Spliced into the statement, this text would turn the condition into one that matches every
    // row; the empty result shows that it is compared as a plain value.
    EXPECT_EQ(column(conn().call(proc, {QStringLiteral("x' OR '1'='1")}), "IdNum"), QStringList());
    // With "1" as the second argument the text is matched against the number, whatever its case:
    // this visit belongs to SANTOS, so "v1b" could not have found it by name.
    EXPECT_EQ(column(conn().call(proc, {QStringLiteral("v1b"), QStringLiteral("1")}), "IdNum"),
              (QStringList{"V1B"}));
    // The third argument narrows the two O names to A2, which has no discharge date; A1 has one
    // and drops out.
    EXPECT_EQ(
        column(conn().call(proc, {QStringLiteral("O"), QStringLiteral("0"), QStringLiteral("1")}),
               "IdNum"),
        (QStringList{"A2"}));
    // An empty text sets no limit on the name, yet A9 stays out because it has no billing date.
    const db::RecordSet all = conn().call(proc, {QString()});
    EXPECT_EQ(all.fieldCount(), 19);
    EXPECT_EQ(column(all, "IdNum"), (QStringList{"A2", "A1", "V1B"}));
}

TEST_P(ReceivableSearchTest, TheListIsInTheOrderOfTheNamesCodesAndTheStoredTimesTexts)
{
    // Names longer together than the order's shortcut reads, alike in their first 32
    // characters; a character above U+FFFF after every character below it; one patient's
    // visits by their stored times' texts, newest first and one without a time last.
    const QString longLast = QStringLiteral("VILLANUEVA-MAGSAYSAY");
    // The last name has 20 characters and the first name 14, so together they fill more than 32
    // and only the middle name can separate the two patients.
    const QString longFirst = QStringLiteral("MARIA CRISTINA");
    test::addPatient(conn(), "H4", longLast, longFirst, {{"MiddleName", "DELA CRUZ-SANTOS"}});
    test::addPatient(conn(), "H5", longLast, longFirst, {{"MiddleName", "DELA CRUZ-SANTIAGO"}});
    // In UTF-16 this character starts with the unit D835, which is below FF21, so a comparison by
    // code units would put W1 before W2. By code point 1D400 is the higher one and W1 comes last.
    test::addPatient(conn(), "H6", QStringLiteral("\U0001D400BC"), "ANA");
    test::addPatient(conn(), "H7", QStringLiteral("\uFF21BC"), "ANA");
    test::addPatient(conn(), "H8", "TORRES", "ANA");
    const QString billed = QStringLiteral("2026-06-01 07:00:00");
    test::admit(conn(), "L1", "H4", {{"BillingDate", billed}});
    test::admit(conn(), "L2", "H5", {{"BillingDate", billed}});
    test::admit(conn(), "W1", "H6", {{"BillingDate", billed}});
    test::admit(conn(), "W2", "H7", {{"BillingDate", billed}});
    test::admit(conn(), "X1", "H8", {{"AdmDate", "2026-05-01 08:00:00"}, {"BillingDate", billed}});
    // As texts, "T" sorts above a space, so X2 is the highest; X3 is X1 with ".500" added and
    // therefore higher than X1. Newest first thus gives X2, X3, X1.
    test::admit(conn(), "X2", "H8",
                {{"AdmDate", "2026-05-01T09:00:00.000"}, {"BillingDate", billed}});
    test::admit(conn(), "X3", "H8",
                {{"AdmDate", "2026-05-01 08:00:00.500"}, {"BillingDate", billed}});
    test::addVisit(conn(), "X4B", "H8", {{"BillingDate", billed}});
    const db::RecordSet all =
        conn().call(QStringLiteral("RADIOLOGY..spGlobal_BilledPatients"), {QString()});
    EXPECT_EQ(column(all, "IdNum"),
              (QStringList{"A2", "A1", "V1B", "X2", "X3", "X1", "X4B", "L2", "L1", "W2", "W1"}));
    // Position 7 is L2: SANTIAGO comes before SANTOS because "I" is lower than "O", although L1
    // was added first.
    EXPECT_EQ(column(all, "MiddleName")[7], "DELA CRUZ-SANTIAGO");
    // Position 3 is X2, whose stored form with the "T" is still shown as month, day and year.
    // Position 6 is X4B, where the missing date stays blank.
    EXPECT_EQ(column(all, "AdmDate")[3], "05/01/2026");
    EXPECT_EQ(column(all, "AdmDate")[6], "");
}

TEST_P(ReceivableSearchTest, ASearchWithoutMatchesLeavesTheHeadersAndSelectOff)
{
    frmReceivableSearch &w = frmReceivableSearch::instance();
    EXPECT_EQ(w.windowTitle(), "Patient List");
    // Real key strokes are sent, because the test covers both the change to capitals while typing
    // and the Return key that starts the search.
    QTest::keyClicks(w.txtSearch, QStringLiteral("zz"));
    EXPECT_EQ(w.txtSearch->text(), "ZZ");
    QTest::keyClick(w.txtSearch, Qt::Key_Return);
    // Without a match the grid still has two rows, the header and one that holds no patient, so
    // the row count does not show that nothing was found; the disabled button does.
    EXPECT_EQ(w.grdTable->Rows(), 2);
    EXPECT_EQ(w.grdTable->TextMatrix(0, 3), "Last Name");
    EXPECT_FALSE(w.cmdSelect->isEnabled());
    w.cmdSelect->click(); // nothing opens
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    w.txtSearch->setText(QStringLiteral("O"));
    w.SearchBilledPatients();
    EXPECT_EQ(w.grdTable->Rows(), 3);
    EXPECT_EQ(w.grdTable->TextMatrix(2, 3), "O`NEIL");
    // The column is hidden by a width of 0 and not removed, so the numbers of the columns after it
    // stay as they are.
    EXPECT_EQ(w.grdTable->ColWidth(9), 0);
    EXPECT_TRUE(w.cmdSelect->isEnabled());
}

TEST_P(ReceivableSearchTest, TheClosedAccountCases)
{
    // The flag has three states for an admission and the same three for a visit: 1 is open, 0 is
    // closed and a flag that was not set counts as open. A number without any row, such as A17 or
    // V17B, counts as closed.
    test::admit(conn(), "A11", "H1", {{"Latecharges", "1"}});
    test::admit(conn(), "A10", "H1", {{"Latecharges", "0"}});
    test::admit(conn(), "A12", "H1");
    test::addVisit(conn(), "V11B", "H1", {{"Latecharges", "1"}});
    test::addVisit(conn(), "V10B", "H1", {{"Latecharges", "0"}});
    test::addVisit(conn(), "V12B", "H1");
    // A number that ends in a digit is an admission; a visit row of the same number does not
    // answer for it.
    test::addVisit(conn(), "A13", "H1", {{"Latecharges", "1"}});
    const std::pair<const char *, bool> cases[] = {{"A11", false}, {"A10", true},   {"A12", false},
                                                   {"A17", true},  {"A13", true},   {"V11B", false},
                                                   {"V10B", true}, {"V12B", false}, {"V17B", true}};
    for (const auto &[id, closed] : cases)
        EXPECT_EQ(frmReceivableSearch::IsAccountClosed(QString::fromLatin1(id)), closed) << id;
}

TEST_P(ReceivableSearchTest, AClosedAccountIsRefusedAndAnOpenOneFillsTheEntry)
{
    frmReceivableSearch &w = frmReceivableSearch::instance();
    w.SearchBilledPatients(); // every billed patient: A2, A1, V1B
    // The tests below address rows by number, so the run stops here unless there is a header and
    // exactly three patients. Row 1 is A2, row 2 is A1 and row 3 is V1B.
    ASSERT_EQ(w.grdTable->Rows(), 4);

    w.grdTable->setRow(3);
    w.cmdSelect->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              "Patient`s account has already been closed.\r\nIf you have charges to make, pls. "
              "notify the Credit/Collections for further instructions.");
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "Message");

    // Holds copies of what the entry showed, so the checks can be made after the dialog has been
    // closed.
    struct Filled {
        QString hosp, opd, adm, name, room, birth, age, town, doctor;
        bool male = false, single = false, widow = false, child = false;
    };
    // The answer must be set before the entry is opened, because the call that opens it returns
    // only after the modal dialog ends. The handler reads the boxes while the dialog is up and
    // then rejects it, so nothing is entered.
    auto open = [&](int row) {
        Filled f;
        test::answerNextModal([&](QWidget *dlg) {
            auto *e = qobject_cast<frmReceivableEntry *>(dlg);
            ASSERT_NE(e, nullptr);
            // The values are assigned by position and must follow the order of the nine strings in
            // the struct. The four flags fall back to false here and are set just afterwards.
            f = {e->txtHospNo->text(),
                 e->txtOPDNo->text(),
                 e->txtAdmNo->text(),
                 e->txtSname->text() + "," + e->txtFname->text() + "," + e->txtMname->text(),
                 e->txtRoomNo->text(),
                 e->txtBirth->text(),
                 e->txtAge->text(),
                 e->txtTown->text(),
                 e->txtDoctorID->text()};
            f.male = e->optSex[0]->value();
            f.child = e->optCivil[0]->value();
            f.single = e->optCivil[1]->value();
            f.widow = e->optCivil[3]->value();
            e->done(QDialog::Rejected);
        });
        w.OpenReceivableEntry(row);
        return f;
    };
    // A1: civil status 0 is Single, not Child; no province leaves the comma; the age is worked
    // out from the birth date.
    MsgBoxScript::clear();
    const Filled a1 = open(2);
    EXPECT_EQ(a1.hosp, "H1");
    // The admission number appears in both the OPD and the admission box.
    EXPECT_EQ(a1.opd, "A1");
    EXPECT_EQ(a1.adm, "A1");
    EXPECT_EQ(a1.name, "O`NEIL,ANA,DE");
    EXPECT_EQ(a1.room, "R1");
    EXPECT_EQ(a1.birth, "03/04/1980");
    // The age depends on the day the test runs, so it is only checked to be present and not "0".
    EXPECT_FALSE(a1.age.isEmpty());
    EXPECT_NE(a1.age, "0");
    EXPECT_EQ(a1.town, "Pasig, ");
    EXPECT_FALSE(a1.male);
    EXPECT_TRUE(a1.single);
    EXPECT_FALSE(a1.child);
    const Filled a2 = open(1);
    EXPECT_TRUE(a2.male);
    EXPECT_TRUE(a2.widow);
    EXPECT_EQ(a2.town, "Tarlac, Tarlac");
    // The list is unchanged and another patient can be picked at once.
    EXPECT_EQ(w.grdTable->Rows(), 4);

    // No birth date: the age look-up has no row and the age box shows "0".
    w.grdTable->setTextMatrix(2, 12, QString());
    w.grdTable->setTextMatrix(2, 13, QString());
    EXPECT_EQ(open(2).age, "0");
    // A birth date that cannot be read makes the entry fall back on the age text in column 13: "0"
    // stays "0" and "41" is shown as it is.
    w.grdTable->setTextMatrix(2, 12, QStringLiteral("not a date"));
    w.grdTable->setTextMatrix(2, 13, QStringLiteral("0"));
    EXPECT_EQ(open(2).age, "0");
    w.grdTable->setTextMatrix(2, 13, QStringLiteral("41"));
    EXPECT_EQ(open(2).age, "41");
}

// The TEST_P bodies above run only through an instantiation of their suite, so this line has to
// name the same fixture.
RIS_DB_TEST_SUITE(ReceivableSearchTest);

} // namespace
} // namespace ris
