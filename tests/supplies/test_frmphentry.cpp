// The pharmacy and supply request windows over a database: the patient picks and their checks,
// the save into the nursing log book, and the registered out-patient look-up.

#include "core/forms.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "platform/search/codesearchcomponent.h"
#include "supplies/clsoutpatientsearch.h"
#include "supplies/frmcsentry.h"
#include "supplies/frmphentry.h"
#include "supplies/frmregisteredopd.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace ris {
namespace {

using Col = RequestItemGrid::Column;

// Fixture for both request windows. They take their look-ups from the global session, so arrange()
// hangs freshly connected components there and TearDown() takes them off again. An in-patient pick
// is answered by a callback from confinedPick without showing a list, while an out-patient pick
// goes through the real frmRegisteredOPD dialog. The patients, visits and prices are chosen so
// that each refusal and each amount in the tests can be traced to one of these rows.
class RequestWindowTest : public test::DbTest {
protected:
    void arrange() override
    {
        test::addPatient(
            conn(), "H1", "SANTOS", "ANA",
            {{"MiddleName", "CRUZ"}, {"BirthDate", "1990-01-02 00:00:00"}, {"CivilStatus", "M"}});
        test::addPatient(conn(), "H2", "VILLA", "JOSE", {{"MiddleName", "LIM"}});
        test::addPatient(conn(), "H3", "VILLAR", "EDNA",
                         {{"MiddleName", "SY"}, {"CivilStatus", ""}});
        test::addPatient(conn(), "H4", "TAN", "ROY", {{"MiddleName", "GO"}, {"CivilStatus", "S"}});
        run("INSERT INTO build_file.tbCoRoom (RoomID, Description, RoomClassID, stationID) "
            "VALUES ('305', 'SEMI-PRIVATE 305', 'B', '3N')");
        // Both admissions lie in room 305, whose class is B, but have different doctors, so a
        // saved DoctorID of D7 can only come from admission 260001.
        test::admit(conn(), "260001", "H1", {{"RoomID", "305"}, {"AttendingDR1", "D7"}});
        test::admit(conn(), "260002", "H4", {{"RoomID", "305"}, {"AttendingDR1", "D8"}});
        // V1B is the out-patient visit that passes the checks: active, with no billing date and no
        // discharge.
        test::addVisit(
            conn(), "V1B", "H2",
            {{"DoctorID1", "D9"}, {"OPDStatus", "A"}, {"AdmDate", "2026-03-04 14:05:00"}});
        // Status R is what the pick refuses as a revoked registration.
        test::addVisit(
            conn(), "V2B", "H3",
            {{"DoctorID1", "D9"}, {"OPDStatus", "R"}, {"AdmDate", "2026-03-04 08:00:00"}});
        // The status is still A here, so it is the billing date that makes the account count as
        // closed.
        test::addVisit(conn(), "V3B", "H3",
                       {{"DoctorID1", "D9"},
                        {"OPDStatus", "A"},
                        {"AdmDate", "2026-03-05 09:30:00"},
                        {"BillingDate", "2026-03-05 12:00:00"}});
        // An old discharged visit of H2, the patient who also has V1B. It is found by number,
        // stays off the list of current registrations, and carries the unpaid amount below.
        test::addVisit(conn(), "V0B", "H2",
                       {{"DoctorID1", "D9"},
                        {"OPDStatus", "D"},
                        {"AdmDate", "2025-01-01 09:00:00"},
                        {"DcrDate", "2025-01-01 17:45:00"}});
        run("INSERT INTO billing.tbBillOPDailyOut (IDNum, HospNum, Amount, DrCr) VALUES "
            "('V0B', 'H2', 640.50, 'D')");
        run("INSERT INTO inventory.tbInvMaster (ItemID, ItemName, IsDrug, IsActive) VALUES "
            "('30001', 'AMOXICILLIN', 1, 1), ('30002', 'CEFUROXIME', 1, 1), "
            "('40001', 'GAUZE PAD', 0, 1)");
        // The in and out prices differ for every item, so an amount shows which one was used: four
        // of 40001 cost 26 at the in-patient price and 23 at the out-patient price.
        run("INSERT INTO inventory.tbInvLocationItems (LocationID, ItemID, SellingPriceIn, "
            "SellingPriceOut, StockOnHand) VALUES ('20', '30001', 12.75, 11.5, 100), "
            "('20', '30002', 385, 360, 10), ('21', '40001', 6.5, 5.75, 1000)");
        // The frequency of 2 supplies the quantity when none is typed: BID on item 30001 gives 2 x
        // 12.75 = 25.5.
        run("INSERT INTO build_file.tbCoDosage (DosageID, Dosage, Frequency) VALUES "
            "('BID', 'TWICE A DAY', 2)");
        Session &s = session();
        s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
        s.DrugInfoComponent->InitConnect(&conn());
        s.DrugListComponent = components::createComponent<components::DrugListComponent>();
        s.DrugListComponent->InitConnection(&conn());
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        s.CodeSearch->SearchMode = true;
        s.PatientSearch = components::createComponent<components::RadiologySearchComponent>();
        s.PatientSearch->setInitConnection(&conn());
        s.CurrentRevenueID = QStringLiteral("XR");
        // Stands in for the in-patient list. It notes the text it was asked for, loads the
        // admission named by confinedPick, and answers true as if the user had chosen it. An empty
        // confinedPick answers false, like a list closed without a choice.
        components::RadiologySearchComponent::registerListings(
            [this](components::RadiologySearchComponent &c, const QString &text, int kind, bool) {
                EXPECT_EQ(kind, 205);
                confinedSearches << text;
                c.Inpatient =
                    db::admittedPatient(conn(), confinedPick).value_or(db::AdmittedPatient{});
                return !confinedPick.isEmpty();
            });
        MsgBoxScript::start();
    }
    void TearDown() override
    {
        // The callback captures this fixture, so it has to be gone before the fixture is
        // destroyed.
        components::RadiologySearchComponent::registerListings(nullptr);
        Session &s = session();
        // The components were given the address of the test connection, so they are released
        // before the base class tears down.
        s.DrugInfoComponent.reset();
        s.DrugListComponent.reset();
        s.CodeSearch.reset();
        s.PatientSearch.reset();
        s.UserVerifier.reset();
        // The session outlives the test. Left on, this flag would make Save in a later test ask
        // for a log-in.
        s.SetupLoginID = false;
        DbTest::TearDown();
    }

    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // The query must name its result column n, as in COUNT(*) AS n.
    int count(const QString &sql) { return conn().query(sql).field(QStringLiteral("n")).toInt(); }
    int lines()
    {
        return count(QStringLiteral("SELECT COUNT(*) AS n FROM station.tbNurseLogbook"));
    }

    template <class W> std::unique_ptr<W> open()
    {
        // The grid layout follows the window type: frmPHEntry gets the pharmacy grid, any other
        // type the supply grid. The caller owns the window, which is destroyed with the returned
        // pointer.
        auto w = std::make_unique<W>(RequestEntryWindow::sessionLookups(
            std::is_same_v<W, frmPHEntry> ? kPharmacyGrid : kSupplyGrid));
        w->show();
        // The key clicks that follow depend on focus, so the test waits until the window is
        // active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }

    // Enter in the name box with `text`, the patient type chosen first.
    static void pick(RequestEntryWindow &w, int type, const QString &text = QString())
    {
        // Type 1 picks an out-patient and type 2 an admitted patient. The option has to be set
        // before Return, since that key starts the look-up.
        w.optType[type]->setValue(true);
        w.txtPname->setText(text);
        QTest::keyClick(w.txtPname, Qt::Key_Return);
    }
    // Picks `idNum` in the registered out-patient list the next pick opens.
    static void pickVisitInList(const QString &idNum)
    {
        // Call this before the pick: the list is modal, so nothing after the key press runs until
        // the handler has closed it. Index 1 searches by visit number, which narrows the list to
        // the wanted visit before Select.
        test::answerNextModal([idNum](QWidget *dialog) {
            auto *list = qobject_cast<frmRegisteredOPD *>(dialog);
            ASSERT_NE(list, nullptr);
            list->cmbSearch->setCurrentIndex(1);
            list->txtSearch->setText(idNum);
            QTest::keyClick(list->txtSearch, Qt::Key_Return);
            list->cmdSelect->click();
        });
    }
    static void typeRow(RequestEntryWindow &w, const QStringList &entries)
    {
        // Each entry answers one step of the editor. A null string presses Return alone and so
        // accepts what the editor already shows, whereas any other string replaces it.
        for (const QString &e : entries) {
            if (!e.isNull()) {
                w.txtEntry->clear();
                QTest::keyClicks(w.txtEntry, e);
            }
            QTest::keyClick(w.txtEntry, Qt::Key_Return);
        }
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const MsgBoxScript::Shown &m : MsgBoxScript::shown())
            texts << m.text;
        return texts;
    }

    // The admission the next in-patient pick answers with. A test changes it between picks to get
    // another patient.
    QString confinedPick = QStringLiteral("260001");
    QStringList confinedSearches;
};

TEST_P(RequestWindowTest, SaveWritesTheCompleteRowsWithOneRequestTimeAndCloses)
{
    auto w = open<frmPHEntry>();
    pick(*w, 2, QStringLiteral("  san "));
    // The name box trims the text before searching but leaves its case alone.
    EXPECT_EQ(confinedSearches, QStringList{QStringLiteral("san")});
    EXPECT_EQ(w->txtPname->text(), "SANTOS, ANACRUZ");
    // The box shows the room's class, B, and not the room number 305.
    EXPECT_EQ(w->txtRoomNo->text(), "B");
    ASSERT_TRUE(w->mshflexEntry->isEnabled());
    // The steps are item, frequency, quantity and remarks. The null third entry takes the quantity
    // worked out from BID, and the apostrophe in the remark shows that quotes survive the save.
    typeRow(*w,
            {QStringLiteral("30001"), QStringLiteral("BID"), QString(), QStringLiteral("o'clock")});
    // Here a typed 3 replaces the 2 that BID would give, so the amount becomes 3 x 385 = 1155.
    typeRow(*w, {QStringLiteral("30002"), QStringLiteral("BID"), QStringLiteral("3"), QString()});
    typeRow(*w, {QStringLiteral("30001")}); // the same item: refused
    EXPECT_EQ(messages().last(), "Can't Request the Same Medicine!");
    // Four rows counting the heading: the refused item leaves its row empty instead of using it
    // up.
    ASSERT_EQ(w->mshflexEntry->Rows(), 4); // two complete rows and an empty one
    // A row without its frequency and quantity is not written.
    w->mshflexEntry->setTextMatrix(3, Col::colCode, QStringLiteral("30009"));
    // Code and amount are set straight into the cells, past the editor, which leaves a row that
    // looks filled but is not complete. Save must skip it and still close.
    w->mshflexEntry->setTextMatrix(3, Col::colAmount, QStringLiteral("1"));
    w->cmdMedOption[0]->click();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    db::RecordSet rs = conn().query(QStringLiteral(
        "SELECT HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Frequency, RevenueID, "
        "DepartmentID, DoctorID, Remarks, Description, RequestRevenueID, RequestNum, "
        "RequestDate FROM station.tbNurseLogbook ORDER BY ItemID"));
    // Two records, so the half-filled row 3 was left out. The order by ItemID puts 30001 first,
    // and the checks up to moveNext are about that line.
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.text(QStringLiteral("HospNum")), "H1");
    EXPECT_EQ(rs.text(QStringLiteral("IDNum")), "260001");
    EXPECT_EQ(rs.text(QStringLiteral("PatientType")), "I");
    EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("Amount")).toDouble(), 25.5);
    EXPECT_EQ(rs.text(QStringLiteral("Frequency")), "BID");
    EXPECT_EQ(rs.text(QStringLiteral("RevenueID")), "PH");
    EXPECT_EQ(rs.text(QStringLiteral("DoctorID")), "D7"); // the picked admission's
    EXPECT_EQ(rs.text(QStringLiteral("Remarks")), "O'CLOCK");
    EXPECT_EQ(rs.text(QStringLiteral("RequestRevenueID")), "XR");
    const QString firstNum = rs.text(QStringLiteral("RequestNum"));
    const QDateTime firstTime = rs.field(QStringLiteral("RequestDate")).toDateTime();
    rs.moveNext();
    EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("Quantity")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("Amount")).toDouble(), 1155);
    // Lines saved together share one request time, but each has its own request number.
    EXPECT_NE(rs.text(QStringLiteral("RequestNum")), firstNum);
    EXPECT_EQ(rs.field(QStringLiteral("RequestDate")).toDateTime(), firstTime);
    // The department's checks find the saved line.
    MsgBoxScript::clear();
    // The answer is set beforehand because the check raises a box asking about the repeated item.
    // Cancel makes it answer true, meaning the item counts as requested.
    MsgBoxScript::setNextAnswer(vbCancel);
    EXPECT_TRUE(CheckExamRequested(QStringLiteral("260001"), QStringLiteral("30002"),
                                   QStringLiteral("PH")));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.startsWith(" The Item is already requested at "));
}

TEST_P(RequestWindowTest, AFailureAtTheThirdOfFiveLinesLeavesNoneAndTheGrid)
{
    auto w = open<frmCSEntry>();
    pick(*w, 2, QStringLiteral("SAN"));
    ASSERT_TRUE(w->cmdMedOption[0]->isEnabled());
    FlexGrid *g = w->mshflexEntry;
    // Row 0 is the heading, so six rows hold the five lines. Filling the cells directly avoids the
    // item look-up, which would not know 40002 to 40005.
    g->setRows(6);
    for (int r = 1; r <= 5; ++r) {
        g->setTextMatrix(r, Col::colCode, QStringLiteral("4000%1").arg(r));
        g->setTextMatrix(r, Col::colQuantity, QStringLiteral("1"));
        g->setTextMatrix(r, Col::colAmount, r == 3 ? QStringLiteral("x") : QStringLiteral("6.5"));
    }
    w->cmdMedOption[0]->click();
    EXPECT_EQ(lines(), 0);
    // A depth of zero shows the failed save closed its transaction; one left open would swallow
    // the second attempt below.
    EXPECT_EQ(conn().transactionDepth(), 0);
    ASSERT_FALSE(messages().isEmpty());
    // The window's own words, the failure box's icon, and the refused value for support.
    EXPECT_EQ(messages().last(), "Error While Saving Pharmacy Requests  ");
    EXPECT_EQ(MsgBoxScript::shown().last().style, vbCritical);
    EXPECT_TRUE(MsgBoxScript::shown().last().details.contains(
        QLatin1String("Nurse_AppendNurseLogBook"), Qt::CaseInsensitive))
        << MsgBoxScript::shown().last().details.toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(g->TextMatrix(3, Col::colAmount), "x");
    // Mending the one bad cell is enough: the other four rows were kept, so the second Save writes
    // all five lines.
    g->setTextMatrix(3, Col::colAmount, QStringLiteral("6.5"));
    w->cmdMedOption[0]->click();
    EXPECT_EQ(lines(), 5);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM station.tbNurseLogbook "
                                   "WHERE RevenueID = 'CS' AND PatientType = 'I'")),
              5);
}

// A quantity brought into a complete row by other means than the editor is read again at Save:
// refused with the item's name, nothing written, the window stays.
TEST_P(RequestWindowTest, AQuantityThatIsNoPlainCountIsRefusedAtSave)
{
    struct Case {
        // The refusal is the beginning of the expected message, since the test compares with
        // startsWith.
        const char *text, *refusal;
    };
    // Three refusals are told apart. Text that is not plain digits, such as 1e9 or 12,50, is no
    // number at all; 2.5 is a number but not whole; -2 is whole but negative.
    const Case cases[] = {
        {"3abc", "The Quantity of AMOXICILLIN \"3abc\" is not a number."},
        {"1e9", "The Quantity of AMOXICILLIN \"1e9\" is not a number."},
        {"2.5", "The Quantity of AMOXICILLIN must be a whole number."},
        {"12,50", "The Quantity of AMOXICILLIN \"12,50\" is not a number."},
        {"-2", "The Quantity of AMOXICILLIN cannot be below zero."},
    };
    auto w = open<frmPHEntry>();
    pick(*w, 2, QStringLiteral("SAN"));
    ASSERT_TRUE(w->mshflexEntry->isEnabled());
    typeRow(*w, {QStringLiteral("30001"), QStringLiteral("BID"), QString(), QString()});
    FlexGrid *g = w->mshflexEntry;
    // Save passes over incomplete rows without a word, so the row must be complete or the cases
    // below would never reach the quantity check.
    ASSERT_TRUE(w->grid->CompleteRow(1));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Each case expects exactly one message, so those of the case before are dropped first.
        MsgBoxScript::clear();
        g->setTextMatrix(1, Col::colQuantity, QString::fromLatin1(c.text));
        w->cmdMedOption[0]->click();
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages().last().startsWith(QString::fromLatin1(c.refusal)))
            << messages().last().toStdString();
        EXPECT_EQ(lines(), 0);
        EXPECT_TRUE(w->isVisible());
    }
    // The same window accepts a good quantity after five refusals, so a refusal leaves nothing
    // behind that blocks Save.
    g->setTextMatrix(1, Col::colQuantity, QStringLiteral("2"));
    MsgBoxScript::clear();
    w->cmdMedOption[0]->click();
    EXPECT_EQ(lines(), 1) << messages().join(QLatin1Char('|')).toStdString();
}

TEST_P(RequestWindowTest, ARefusedLogInBeginsNothing)
{
    // With this flag on, Save first asks the verifier component for a log-in. Both are set before
    // the window opens.
    session().SetupLoginID = true;
    session().UserVerifier = components::createComponent<components::UserVerifierComponent>();
    session().UserVerifier->InitConnection(&conn());
    auto w = open<frmPHEntry>();
    pick(*w, 2, QStringLiteral("SAN"));
    typeRow(*w, {QStringLiteral("30001"), QStringLiteral("BID")});
    // The prompt opens inside the click on Save, so its answer has to be waiting. Cancelling
    // counts as a refused log-in.
    test::answerNextModal([](QWidget *dialog) {
        auto *prompt = qobject_cast<components::VerifierDialog *>(dialog);
        ASSERT_NE(prompt, nullptr);
        prompt->cmdCancel->click();
    });
    w->cmdMedOption[0]->click();
    EXPECT_EQ(messages().last(), "Access denied!");
    EXPECT_EQ(lines(), 0);
    // Together with the empty log book this shows that the refusal came without leaving a
    // transaction open.
    EXPECT_EQ(conn().transactionDepth(), 0);
    EXPECT_TRUE(w->isVisible());
}

TEST_P(RequestWindowTest, ARefusedPickEmptiesTheBoxesAndTurnsSaveOff)
{
    struct Case {
        bool supply;
        int type;
        // For type 1 this is the visit chosen in the dialog; for type 2 it becomes confinedPick.
        const char *pickId; // a visit picked in the list, or the admission the search answers
        const char *message;
    };
    const Case cases[] = {
        {false, 1, "V2B", "Patient's Registration is Revoked."},
        {false, 1, "V3B",
         "Cannot post charges because the patient's account has already been closed. \r\nPlease "
         "contact BILLING DEPARTMENT for further instructions."},
        {true, 2, "260002", "Patient's account has been placed under cash basis."},
        {true, 2, "260003", "Patient's account has already been closed."},
    };
    test::admit(conn(), "260003", "H4", {{"RoomID", "305"}});
    // The two flags refuse separately. 260002 has OkeyPH 1, so AskCashbasis alone turns it down;
    // 260003 has AskCashbasis 0, so OkeyPH 0 is what marks the account closed.
    run("INSERT INTO patient_data.tbPatient2 (IDNum, OkeyPH, AskCashbasis) VALUES "
        "('260002', 1, 1), ('260003', 0, 0)");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pickId);
        MsgBoxScript::clear();
        std::unique_ptr<RequestEntryWindow> w;
        if (c.supply)
            w = open<frmCSEntry>();
        else
            w = open<frmPHEntry>();
        // A good pick comes first. Without it the boxes would be empty and Save off from the
        // start, and the checks after the refusal would prove nothing.
        confinedPick = QStringLiteral("260001");
        pick(*w, 2, QStringLiteral("SAN"));
        ASSERT_EQ(w->PatientType(), "I");
        ASSERT_TRUE(w->cmdMedOption[0]->isEnabled());
        if (c.type == 1)
            pickVisitInList(QString::fromLatin1(c.pickId));
        else
            confinedPick = QString::fromLatin1(c.pickId);
        // The text X selects nobody; the patient comes from the list handler or from confinedPick,
        // set just above.
        pick(*w, c.type, QStringLiteral("X"));
        EXPECT_EQ(messages().last(), QString::fromLatin1(c.message));
        EXPECT_EQ(w->txtHospNum->text(), "");
        EXPECT_EQ(w->txtIDNum->text(), "");
        EXPECT_EQ(w->PatientType(), "");
        EXPECT_FALSE(w->cmdMedOption[0]->isEnabled());
        EXPECT_FALSE(w->mshflexEntry->isEnabled());
        w->done(QDialog::Rejected);
    }
}

TEST_P(RequestWindowTest, TheOutPatientPickTakesTheVisitAndItsDoctor)
{
    auto w = open<frmCSEntry>();
    // No modal answer is armed, because one matching visit is taken without opening the list.
    pick(*w, 1, QStringLiteral("V1B")); // the supply window looks the typed number up
    EXPECT_EQ(w->txtPname->text(), "VILLA , JOSE LIM");
    EXPECT_EQ(w->txtRoomNo->text(), "OPD");
    EXPECT_EQ(w->PatientType(), "O");
    w->optType[2]->setValue(true); // the option shown at Save does not change the type
    // The supply grid has no frequency step, so the quantity follows the item directly.
    typeRow(*w, {QStringLiteral("40001"), QStringLiteral("4")});
    w->cmdMedOption[0]->click();
    db::RecordSet rs = conn().query(
        QStringLiteral("SELECT PatientType, DoctorID, Amount FROM station.tbNurseLogbook"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("PatientType")), "O");
    EXPECT_EQ(rs.text(QStringLiteral("DoctorID")), "D9");
    // 4 x 5.75 = 23. The in-patient price would give 26, so this also shows that switching the
    // option after the pick did not change the pricing.
    EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("Amount")).toDouble(), 23); // out-patient price
}

TEST_P(RequestWindowTest, ValidatePatientFindsOneVisitOrAsksThePicker)
{
    using supplies::clsOutpatientSearch;
    {
        // The count of answered modals is compared before and after, which proves that no picker
        // opened for a single match.
        const int modalsBefore = test::answeredModals();
        clsOutpatientSearch one;
        // V0B was discharged long ago and is still found: a typed number is not held to current
        // registrations, unlike the list.
        ASSERT_TRUE(one.ValidatePatient(QStringLiteral("V0B"))); // no picker for one row
        EXPECT_EQ(one.HospitalNumber(), "H2");
        EXPECT_EQ(one.AdmDate(), "01/01/2025");
        // Times are given on the twelve-hour clock with a leading zero, so 09:00 reads 09:00AM and
        // 17:45 reads 05:45PM. A missing billing date reads as empty text.
        EXPECT_EQ(one.AdmTime(), "09:00AM");
        EXPECT_EQ(one.DcrTime(), "05:45PM");
        EXPECT_EQ(one.BillingDate(), "");
        EXPECT_EQ(one.CivilStatus(), "1");
        EXPECT_EQ(test::answeredModals(), modalsBefore);
    }
    // None, or several (an empty number matches none): the picker opens with the text; its
    // Close, Escape and close box all answer false and fill nothing.
    for (const char *typed : {"", "NOSUCH"}) {
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(std::string(typed) + " " + std::to_string(way));
            QString shownText;
            bool currentOnly = false;
            // The starting values differ from the expected ones, so the checks fail if the handler
            // never ran.
            int kind = -1;
            test::answerNextModal([&](QWidget *dialog) {
                auto *list = qobject_cast<frmRegisteredOPD *>(dialog);
                ASSERT_NE(list, nullptr);
                shownText = list->txtSearch->text();
                currentOnly = list->chkCurrent->value() == 1;
                kind = list->cmbSearch->currentIndex();
                if (way == 0)
                    list->cmdClose->click();
                else if (way == 1)
                    QTest::keyClick(list->txtSearch, Qt::Key_Escape);
                else
                    list->close();
            });
            clsOutpatientSearch none;
            EXPECT_FALSE(none.ValidatePatient(QString::fromLatin1(typed)));
            EXPECT_EQ(shownText, QString::fromLatin1(typed));
            EXPECT_TRUE(currentOnly);
            EXPECT_EQ(kind, 0);
            EXPECT_EQ(none.Idnumber(), "");
            // The list is one shared window, so each way of closing it must leave it without a
            // valid pick, or the next caller could take over an old one.
            EXPECT_FALSE(frmRegisteredOPD::instance().Valid());
        }
    }
    // A pick of a patient with unpaid old visits tells the balance and still succeeds; the
    // list by last name holds both VILLA and VILLAR once current registrations are not asked.
    MsgBoxScript::clear();
    int listed = 0;
    test::answerNextModal([&](QWidget *dialog) {
        auto *list = static_cast<frmRegisteredOPD *>(dialog);
        QTest::keyClicks(list->txtSearch, QStringLiteral("vil"));
        EXPECT_EQ(list->txtSearch->text(), "VIL");
        QTest::keyClick(list->txtSearch, Qt::Key_Return);
        // First the number of current registrations, without the heading row. After the box is
        // cleared the variable holds the growth of the list, which must be exactly one.
        listed = list->grdTable->Rows() - 1;
        // Clearing the box lists again at once, with no further Return, which is why the rows can
        // be counted on the next line.
        list->chkCurrent->setValue(0);
        listed = list->grdTable->Rows() - 1 - listed;
        EXPECT_EQ(list->grdTable->TextMatrix(0, 1), "Adm #");
        // V1B is looked up by its number in column 1, so the test does not depend on the order of
        // the list.
        for (int r = 1; r < list->grdTable->Rows(); ++r) {
            if (list->grdTable->TextMatrix(r, 1) == QLatin1String("V1B"))
                list->grdTable->setRow(r);
        }
        list->cmdSelect->click();
    });
    clsOutpatientSearch picked;
    ASSERT_TRUE(picked.ValidatePatient(QString()));
    EXPECT_EQ(listed, 1); // V0B, closed, joins the list
    EXPECT_EQ(picked.Idnumber(), "V1B");
    EXPECT_EQ(picked.AdmTime(), "02:05PM");
    ASSERT_EQ(messages().size(), 1);
    // The 640.5 was charged to V0B although V1B was picked: the balance belongs to the patient,
    // H2, and not to the visit.
    EXPECT_TRUE(messages()[0].startsWith("The patient has unpaid bill of 640.5"));
    // A picked visit that has gone since answers false and keeps what was there.
    test::answerNextModal([&](QWidget *dialog) {
        auto *list = static_cast<frmRegisteredOPD *>(dialog);
        list->grdTable->setRow(1);
        // Deleting the visits while the list is open makes Select act on a row whose visit the
        // database no longer holds.
        run("DELETE FROM patient_data.tbOutPatient");
        list->cmdSelect->click();
    });
    // The object from the pick above is used again on purpose, so that its old visit number can be
    // seen to survive the failure.
    EXPECT_FALSE(picked.ValidatePatient(QString()));
    EXPECT_EQ(picked.Idnumber(), "V1B");
}

TEST_P(RequestWindowTest, DeleteAsksThenClearsTheOnlyRowOrRemovesAnotherAndRenumbers)
{
    auto w = open<frmPHEntry>();
    pick(*w, 2, QStringLiteral("SAN"));
    FlexGrid *g = w->mshflexEntry;
    // Button 2 deletes and button 0 saves. With nothing typed, Delete only tells so and asks no
    // question.
    w->cmdMedOption[2]->click(); // nothing typed yet
    EXPECT_EQ(messages().last(), "Row cannot be deleted because there are no entries yet.");
    typeRow(*w, {QStringLiteral("30001"), QStringLiteral("BID"), QString(), QString()});
    typeRow(*w, {QStringLiteral("30002"), QStringLiteral("BID"), QString(), QString()});
    ASSERT_EQ(g->Rows(), 4);
    // Typing has moved the current row on to the empty third one, so row 1 is chosen again before
    // Delete.
    g->setRow(1);
    MsgBoxScript::setNextAnswer(vbNo);
    w->cmdMedOption[2]->click();
    EXPECT_EQ(messages().last(), "Are you sure to delete the request?");
    EXPECT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(2, Col::colNumber), "2"); // renumbered all the same
    MsgBoxScript::setNextAnswer(vbYes);
    w->cmdMedOption[2]->click();
    // Heading, 30002 and the empty row remain. The item from row 2 has moved up to row 1, and
    // RowCounter counts the two rows below the heading.
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(w->grid->RowCounter, 2);
    EXPECT_EQ(g->TextMatrix(1, Col::colCode), "30002");
    // F3 deletes the current row without asking: row 1 is emptied and stays.
    const int asked = int(MsgBoxScript::shown().size());
    g->setRow(1);
    QTest::keyClick(w->txtEntry, Qt::Key_F3);
    EXPECT_EQ(int(MsgBoxScript::shown().size()), asked);
    EXPECT_EQ(g->TextMatrix(1, Col::colCode), "");
    EXPECT_EQ(g->Rows(), 3);
    // No complete row left: Save writes nothing and closes.
    w->cmdMedOption[0]->click();
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

// TEST_P only defines the tests; they run once the suite is instantiated with its parameters.
RIS_DB_TEST_SUITE(RequestWindowTest);

} // namespace
} // namespace ris
