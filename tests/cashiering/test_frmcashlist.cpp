// The cash list, the cash-patient window and the paid-assessment list: the search text taken
// from a listed name, the walk-in hand-over into the out-patient entry, an item without exams,
// the GType as each list is given it, and the item IDs of one receipt across the paid list.
#include "cashiering/frmassess.h"
#include "cashiering/frmcashcommunication.h"
#include "cashiering/frmcashlist.h"
#include "cashiering/frmcashpatient.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "platform/components/components.h"
#include "requests/outpatient/frmoutpatient.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ris {
namespace {

// Checks how a paid item travels from the cash lists into the out-patient entry, and from the paid
// list into the assessment window. The tests seed paid lines, open a window as its caller would,
// call its button handlers and read the next window's boxes, grid and flags. Modal windows are
// answered by a callback set up before the click that opens them. The windows are shared
// instances, so loops drop them between cases and TearDown drops them at the end.
TEST(CashPatientSearchText, IsTheListedNamesFirstPart)
{
    // With a comma the text before it is taken, blanks included, so DELA CRUZ stays whole. Without
    // one the text ends at the first blank: REYES ANA LIM gives REYES.
    const std::pair<const char *, const char *> cases[] = {
        {"DELA CRUZ, JUAN PEREZ", "DELA CRUZ"},
        {"REYES ANA LIM", "REYES"},
        {"REYES", "REYES"},
        {"", ""},
    };
    for (const auto &[name, text] : cases)
        EXPECT_EQ(frmCashPatient::SearchTextOf(QString::fromLatin1(name)),
                  QString::fromLatin1(text))
            << name;
}

class CashListTest : public test::DbTest {
protected:
    void arrange() override
    {
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        test::addXRaySection(conn(), 1);
        // The birth date has a time of day on purpose: the entry must show 05/01/1980 without it.
        // Civil status 3 is the one expected as Widow/er.
        run("INSERT INTO patient_data.tbCashPatient (Hospnum, LastName, FirstName, MiddleName, "
            "HouseStreet, Barangay, BirthDate, CivilStatus, Age, Sex) VALUES ('T1', 'REYES', "
            "'ANA', 'LIM', '4 RIZAL', 'POBLACION', '1980-05-01 13:45:00', '3', '46', 'F')");
        test::addExam(conn(), "XR", "X1", "CHEST PA",
                      {{"Classification", "B"}, {"FixRate", "Y"}, {"RateA", 150}});
        // No Classification is given here; the hand-over test expects A for this exam beside the
        // stored B of X1.
        test::addExam(conn(), "XR", "X2", "SKULL APL", {{"FixRate", "Y"}, {"RateA", 600}});
        // The number 7 must match the LogSequence set below, which ties the session to this log-in
        // row.
        test::addLogIn(conn(), 7, "CLERK", {{"Remarks", ""}});
        paid("A1", "OR-1", "X1", 150);
        paid("A1", "OR-1", "X2", 600);
        // A receipt whose one line is a fee of the revenue MD: it is paid and has a patient, but
        // no exam to list.
        paid("A2", "OR-EMPTY", "D1", 250, QStringLiteral("MD"));
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        s.LogSequence = 7;
        s.SetupLoginID = false;
        LoadRevenueSections(false);
        SetCurrentRevenue(QStringLiteral("XR"));
        // The leading zero is what lets the test tell a GType passed as stored, 01, from one
        // passed as a number, 1.
        s.CurrentGType = QStringLiteral("01");
        s.SectionForm = QStringLiteral("XRAY");
        MsgBoxScript::start();
    }
    void TearDown() override
    {
        MsgBoxScript::stop();
        // A skipped engine has no connection to reset.
        if (session().CurrentUser && session().CurrentUser->SQLConnection())
            conn().setRecordCalls(false);
        // Shared windows go before the base class tears down, so none is carried over into the
        // next test.
        dropAllSharedInstances();
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    void paid(const QString &refnum, const QString &orNumber, const QString &item, int amount,
              const QString &revenue = QStringLiteral("XR"))
    {
        // The lines are written as paid, status 1. The binds follow the columns and not the
        // parameters: the receipt, second in the call, is bound last.
        conn().execute(
            QStringLiteral("INSERT INTO billing.tbCashAssessment (refnum, Name, HospNum, IDNum, "
                           "ItemID, RevenueID, DepartmentID, Quantity, Amount, RecordStatus, "
                           "ORNumber) VALUES (?, 'REYES, ANA LIM', 'T1', '', ?, ?, 'XR', 1, ?, "
                           "'1', ?)"),
            {refnum, item, revenue, amount, orNumber});
    }
    // The cash-patient window as the cash list opens it for a listed item.
    frmCashPatient &open(const QString &orNumber,
                         const QString &listedName = QStringLiteral("REYES, ANA LIM"))
    {
        // Name and receipt go in before Form_Load, because the load already searches with the text
        // cut from the name.
        frmCashPatient &w = frmCashPatient::instance();
        w.setPatientName(listedName);
        w.txtAssessNum->setText(orNumber);
        w.Form_Load();
        return w;
    }
};

TEST_P(CashListTest, TheCashListTakesTheGTypeAsStoredAndTheExamListAsANumber)
{
    // Recording starts before the first load, so the list's opening call is captured too. TearDown
    // switches it off.
    conn().setRecordCalls(true);
    frmCashList &list = frmCashList::instance();
    list.Form_Load();
    ASSERT_EQ(list.grdResult->Rows(), 3) << "the fee line is no cash item of the list";
    EXPECT_EQ(list.grdResult->TextMatrix(1, frmCashList::colORNumber), "OR-1");
    EXPECT_EQ(list.grdResult->TextMatrix(2, frmCashList::colAmount), "600.00");
    // The cash list trims its search: the recorded call below has plain nobody.
    list.txtSearch->setText(QStringLiteral("  nobody  "));
    list.cmdSearch_Click();
    EXPECT_EQ(list.grdResult->Rows(), 1) << "a search binds an empty result too";

    // The blanks around the name show what is trimmed and what is not. The label loses them, but
    // the search text keeps the leading one, and " REYES" finds no patient.
    frmCashPatient &w = open(QStringLiteral(" OR-1 "), QStringLiteral(" REYES, ANA LIM "));
    EXPECT_EQ(w.lblPatientName->text(), "REYES, ANA LIM");
    EXPECT_EQ(w.txtName->text(), " REYES");
    EXPECT_TRUE(w.cmdAddNew->isEnabled());
    ASSERT_EQ(w.grdOutPatient->Rows(), 1) << "the text is sent as typed, blank and all";
    // Three lower-case letters find REYES, so the patient search needs neither the full name nor
    // its case.
    w.txtName->setText(QStringLiteral("rey"));
    w.cmdSearch_Click();
    ASSERT_EQ(w.grdOutPatient->Rows(), 2);
    w.cboSearchBy->setCurrentIndex(frmCashPatient::OutPatientMode);
    EXPECT_FALSE(w.cmdAddNew->isEnabled());
    w.cboSearchBy->setCurrentIndex(frmCashPatient::WalkInMode);
    // Filling the entry is what calls spRadio_ListOutExams, the last call expected below, with the
    // receipt trimmed to OR-1.
    ASSERT_TRUE(w.FillOutPatient(w.WalkInPatient(1)));
    QStringList calls;
    // Other calls are recorded as well, so the three of interest are picked by name. section keeps
    // what follows the last dot, and the values are joined by a bar: "01|" is GType 01 with an
    // empty search text.
    for (const db::RecordedCall &call : conn().recordedCalls())
        if (call.name.contains(QLatin1String("CashList2")) ||
            call.name.contains(QLatin1String("ListOutExams")) ||
            call.name.contains(QLatin1String("CashPatient")))
            calls << call.name.section(QLatin1Char('.'), -1) + QLatin1Char(':') +
                         call.values.join(QLatin1Char('|'));
    EXPECT_EQ(calls, QStringList({"spRadio_CashList2:01|", "spRadio_CashList2:01|nobody",
                                  "spRadio_CashPatient: REYES", "spRadio_CashPatient:rey",
                                  "spRadio_ListOutExams:OR-1|1"}));
}

TEST_P(CashListTest, TheWalkInHandOverFillsTheEntryAsItsLoadExpects)
{
    struct Case {
        const char *civil, *sex;
        int civilOption;
        const char *civilText, *gender;
    };
    // Civil status 3 picks its own option. Empty, X and 9 fall back to option 1, but the empty one
    // leaves the text blank where the others say Single. Sex is compared with case: M gives Male,
    // and both F and m give Female.
    const Case cases[] = {
        {"3", "F", 3, "Widow/er", "Female"},
        {"", "M", 1, "", "Male"},
        {"X", "m", 1, "Single", "Female"},
        {"9", "M", 1, "Single", "Male"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.civil);
        frmCashPatient &w = open(QStringLiteral("OR-1"));
        ASSERT_EQ(w.grdOutPatient->Rows(), 2);
        // The grid cells are changed and not the patient's row in the database, since
        // WalkInPatient takes its values from the grid.
        w.grdOutPatient->setTextMatrix(1, frmCashPatient::colCivilStatus,
                                       QString::fromLatin1(c.civil));
        w.grdOutPatient->setTextMatrix(1, frmCashPatient::colSex, QString::fromLatin1(c.sex));
        ASSERT_TRUE(w.FillOutPatient(w.WalkInPatient(1)));
        frmOutPatient &out = frmOutPatient::instance();
        // The entry notes what it held when it loaded. The visit number has to be there by then
        // and the hospital number has to follow afterwards; filling both first would change what
        // the load sees.
        EXPECT_EQ(out.startUpValues().IdNum, "T1") << "the load saw the visit";
        EXPECT_EQ(out.startUpValues().HospNum, "") << "and not yet the hospital number";
        EXPECT_EQ(out.HospNum(), "T1");
        EXPECT_EQ(out.txtRoomNo()->text(), "OPD");
        EXPECT_EQ(out.txtBirth()->text(), "05/01/1980");
        EXPECT_TRUE(out.optCivil()[c.civilOption]->value());
        EXPECT_EQ(out.txtCivil()->text(), QString::fromLatin1(c.civilText));
        EXPECT_EQ(out.txtGender()->text(), QString::fromLatin1(c.gender));
        EXPECT_EQ(out.txtAgeSex()->text(), "46/" + QString::fromLatin1(c.gender));
        // The blank at the end belongs to the expected text.
        EXPECT_EQ(out.txtAddress()->text(), "4 RIZAL POBLACION ");
        EXPECT_EQ(out.txtORNo()->text(), "OR-1");
        FlexGrid *g = out.grdTable();
        // The title row and one row each for X1 and X2.
        ASSERT_EQ(g->Rows(), 3);
        EXPECT_EQ(g->TextMatrix(1, frmOutPatient::colDepartment), "XR");
        EXPECT_EQ(g->TextMatrix(1, frmOutPatient::colPrice), "150.00");
        EXPECT_EQ(g->TextMatrix(1, frmOutPatient::colAmount), "150.00");
        EXPECT_EQ(g->TextMatrix(1, frmOutPatient::colQuantity), "1");
        EXPECT_EQ(g->TextMatrix(1, frmOutPatient::colClassification), "B");
        // X2 was seeded without a classification and comes out as A.
        EXPECT_EQ(g->TextMatrix(2, frmOutPatient::colClassification), "A");
        EXPECT_FALSE(out.NursingRequest());
        EXPECT_TRUE(out.CashRequest());
        // The next case needs an entry that has not been loaded, or the start-up values would be
        // those of this one.
        dropAllSharedInstances();
    }
}

TEST_P(CashListTest, AnItemWithoutExamsWritesNothing)
{
    // Display of a walk-in: the window stays, the shared entry is left untouched.
    frmCashPatient &w = open(QStringLiteral("OR-EMPTY"));
    // The patient is found; it is just the exams that the receipt lacks.
    ASSERT_EQ(w.grdOutPatient->Rows(), 2);
    // No modal answer is set up, as no entry may open here.
    w.cmdDisplay_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    // exists is asked first so that the check does not itself bring the shared entry into being.
    EXPECT_FALSE(frmOutPatient::exists() && frmOutPatient::instance().isLoaded());
    // Display without a row says so.
    w.grdOutPatient->setRows(1);
    w.cmdDisplay_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Select a name first!");
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "Outpatient Listing");
    // An admission's item without exams: the entry's grid at its title row.
    frmCashPatient::Patient p;
    // A patient built by hand takes the admission's path without a grid row or a search. There the
    // entry is filled even with no exam to list, unlike the walk-in above.
    p.source = frmCashPatient::InPatientMode;
    p.idNum = QStringLiteral("260001");
    p.hospNum = QStringLiteral("H1");
    ASSERT_TRUE(w.FillOutPatient(p));
    frmOutPatient &out = frmOutPatient::instance();
    EXPECT_EQ(out.lblRequestCaption()->text(), "In-Patient Cash Request Entry");
    EXPECT_EQ(out.grdTable()->Rows(), 1);
    EXPECT_FALSE(out.CashRequest());
}

// In the out-patient mode the Search button leads through the search component to the entry. A
// listing registered here answers in place of a person and hands back a fixed visit.
TEST_P(CashListTest, AVisitPickedInTheOutPatientModeGoesStraightToTheEntry)
{
    session().PatientSearch = components::createComponent<components::RadiologySearchComponent>();
    session().PatientSearch->setInitConnection(&conn());
    int kinds = 0;
    components::RadiologySearchComponent::registerListings(
        [&](components::RadiologySearchComponent &c, const QString &, int kind, bool) {
            kinds = kind;
            db::OutpatientVisit v;
            v.Idnumber = QStringLiteral("V1B");
            v.HospitalNumber = QStringLiteral("H1");
            v.LastName = QStringLiteral("REYES");
            // Already without a time and in year-first form. This path passes it on as it is,
            // where a walk-in's date is turned into month, day and year.
            v.BirthDate = QStringLiteral("1980-05-01");
            v.Sex = QStringLiteral("M");
            v.Town = QStringLiteral("Pasig");
            v.Province = QStringLiteral("Metro Manila");
            c.Outpatient = v;
            return true;
        });
    // One receipt with exams and one without: the entry opens for both, and the exams decide the
    // rows and the cash flag.
    for (const char *receipt : {"OR-1", "OR-EMPTY"}) {
        SCOPED_TRACE(receipt);
        frmCashPatient &w = open(QString::fromLatin1(receipt));
        w.cboSearchBy->setCurrentIndex(frmCashPatient::OutPatientMode);
        // Set beforehand, so the check after the click can tell a flag left alone from one that
        // was cleared.
        frmOutPatient::instance().setNursingRequest(true);
        int rows = 0;
        bool nursing = false, cash = false;
        QString town, birth;
        // The values are copied out while the entry is open and compared once the click has
        // returned.
        test::answerNextModal([&](QWidget *dialog) {
            auto *out = qobject_cast<frmOutPatient *>(dialog);
            ASSERT_NE(out, nullptr);
            rows = out->grdTable()->Rows();
            nursing = out->NursingRequest();
            cash = out->CashRequest();
            town = out->txtTown()->text();
            birth = out->txtBirth()->text();
            out->done(QDialog::Rejected);
        });
        w.cmdSearch_Click();
        EXPECT_EQ(kinds, 204);
        // Town and province come as two fields of the visit and share one box, with a comma
        // between them.
        EXPECT_EQ(town, "Pasig, Metro Manila");
        EXPECT_EQ(birth, "1980-05-01") << "as the component gives it";
        EXPECT_TRUE(nursing) << "left as it was";
        const bool listed = QLatin1String(receipt) == QLatin1String("OR-1");
        EXPECT_EQ(rows, listed ? 3 : 1);
        EXPECT_EQ(cash, listed);
        dropAllSharedInstances();
    }
    // The listing is registered on the class and refers to a local of this test, so it must be
    // taken back before the test returns.
    components::RadiologySearchComponent::registerListings({});
    session().PatientSearch.reset();
}

// Adds nothing to the fixture; a separate name gives the paid list a suite of its own over the
// same seeded data.
class PaidListTest : public CashListTest {};

TEST_P(PaidListTest, ProcessHandsEveryItemOfTheReceipt)
{
    // Two near matches of OR-1: one differs by a leading blank, the other by case.
    paid("A3", " OR-1", "X3", 100);
    paid("A4", "or-1", "X4", 100);
    frmCashCommunication &w = frmCashCommunication::instance();
    w.Form_Load();
    w.txtSearch->setText(QStringLiteral("REY"));
    w.cmdSearch_Click();
    // The title row and five paid lines: two of A1 and one each of A2, A3 and A4. Unlike the cash
    // list, this one shows the fee line too.
    ASSERT_EQ(w.grdListing->Rows(), 6);
    EXPECT_EQ(w.grdListing->ColWidth(3), 2500);
    EXPECT_EQ(w.grdListing->ColWidth(8), 0);
    // A search that finds nothing keeps the rows.
    w.txtSearch->setText(QStringLiteral("NOBODY"));
    w.cmdSearch_Click();
    // Here an empty result is not bound, where the cash list's search does empty its grid.
    ASSERT_EQ(w.grdListing->Rows(), 6);
    EXPECT_EQ(w.grdListing->ColWidth(3), 2500);

    // The row is looked for by its item, so the test does not rest on the listing's order. Row 0
    // is the title row and so can stand for not found.
    int row = 0;
    for (int r = 1; r < w.grdListing->Rows(); ++r)
        if (w.grdListing->TextMatrix(r, frmCashCommunication::colItemID) == QLatin1String("X2"))
            row = r;
    ASSERT_GT(row, 0);
    w.grdListing->setRow(row);
    frmAssess &assess = frmAssess::instance();
    QString surname;
    test::answerNextModal([&](QWidget *dialog) {
        surname = assess.txtSname->text();
        // The answer has to be waiting before reject is called, in case closing the window asks a
        // question.
        MsgBoxScript::setNextAnswer(vbYes);
        static_cast<QDialog *>(dialog)->reject();
    });
    w.cmdProcess_Click();
    EXPECT_EQ(w.OrNumber(), "OR-1");
    EXPECT_EQ(assess.OrNumber(), "OR-1");
    EXPECT_TRUE(assess.Paid());
    // Trimmed and compared with case: " OR-1" belongs, "or-1" does not.
    QStringList ids = assess.ItemID().split(QLatin1Char('|'));
    // Sorted because the order of the items is not part of the check. The empty entry comes from a
    // spare bar: X1|X2|X3| splits into four parts.
    ids.sort();
    EXPECT_EQ(ids, QStringList({"", "X1", "X2", "X3"}));
    EXPECT_EQ(surname, "T1") << "the patient's number, in the box the assessment searches by";
}

// Both fixtures are named, since parameterized tests run only for a suite that is instantiated,
// and a derived fixture does not inherit that.
RIS_DB_TEST_SUITE(CashListTest);
RIS_DB_TEST_SUITE(PaidListTest);

} // namespace
} // namespace ris
