// Walk-in registration and the walk-in master file.
#include "cashiering/frmassess.h"
#include "cashiering/frmwalkin.h"
#include "core/clock.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/nullabledatetimeedit.h"
#include "dialogs/frmpatientlist.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/search/codesearchdialog.h"
#include "requests/outpatient/frmwalkinupdate.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace ris {
namespace {

// Drives the walk-in registration and master-file windows as a clerk would, then reads the outcome
// back from the database. Steps are queued for the next modal window first, and exec() then blocks
// until they have closed it. The windows are shared instances, so entries and flags left by one
// showing can reach the next within a test, and TearDown drops them between tests. The last-number
// row, the login row's Remarks and the fixed clock are the common state on which the expected
// numbers, logs and ages rest.
class WalkInTest : public test::DbTest {
protected:
    void arrange() override
    {
        // A fatal failure inside a helper returns from that helper alone; the macro makes
        // arrange() stop here as well.
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
        test::addSetupRow(conn(), QStringLiteral("XR"));
        // Sequence 7 must agree with LogSequence below: the windows' actions gather in this row's
        // empty Remarks, which log() reads.
        test::addLogIn(conn(), 7, "CLERK", {{"Remarks", ""}});
        run("INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('1100', "
            "'QUEZON CITY', 'METRO MANILA')");
        // The next number is therefore Q100, and a test that finds Q099 here afterwards knows that
        // no number was used up.
        run("UPDATE patient_data.tbLastWalkInNum SET lastopd = 'Q099', transnum = '99'");
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        s.LogSequence = 7;
        LoadRevenueSections(false);
        CopySectionEntry(1);
        SetCurrentRevenue(QStringLiteral("XR"));
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        s.CodeSearch->SearchMode = true;
        // A fixed day keeps the expected ages stable whenever the tests run: 2027 gives 38 for a
        // birth in 1989 and 37 for one in 1990.
        Clock::setNow([] { return QDateTime(QDate(2027, 1, 1), QTime(8, 0)); });
    }
    // The base class goes last. CodeSearch was given the address of the fixture's connection, and
    // the windows are shared instances, so both are dropped before the database fixture is taken
    // down.
    void TearDown() override
    {
        Clock::reset();
        dropAllSharedInstances();
        session().CodeSearch.reset();
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // Takes the first field of the first row as text, so counts are compared with strings such as
    // "0" and "1".
    QString scalar(const QString &sql) { return conn().query(sql).field(0).text(); }
    QString log()
    {
        return scalar(QStringLiteral(
            "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 7"));
    }
    // Shows the registration window and runs `steps` inside it.
    void register_(std::function<void(frmWalkIn &)> steps)
    {
        frmWalkIn &w = frmWalkIn::instance();
        // Queued before exec(), since nothing after that call runs until the window has closed.
        test::answerNextModal([&w, steps](QWidget *shown) {
            ASSERT_EQ(shown, &w);
            w.activateWindow();
            // The steps look at the focus widget, which Qt reports only for an active window.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            steps(w);
            // Steps that saved or closed have hidden the window already; otherwise it is rejected
            // here so that exec() can return.
            if (w.isVisible())
                w.reject();
        });
        w.exec();
    }
    // A null birth, civil or age is stored as SQL NULL, while an empty string stays an empty
    // string; the master-file cases use both. The name, street and zip code 1100 are the same for
    // every row.
    void addWalkIn(const char *number, const char *birth, const char *sex, const char *civil,
                   const char *age)
    {
        // The values are bound in the order of the columns, with sex last, which differs from the
        // order of the parameters.
        conn().execute(
            QStringLiteral("INSERT INTO patient_data.tbCashPatient (Hospnum, "
                           "LastName, FirstName, MiddleName, HouseStreet, Barangay, "
                           "ZipCode, BirthDate, CivilStatus, Age, Sex) VALUES (?, "
                           "'ROSALES', 'ANA', 'LIM', '21 DEL PILAR', 'STO. NINO', "
                           "'1100', ?, ?, ?, ?)"),
            {QString::fromLatin1(number), birth ? QVariant(QString::fromLatin1(birth)) : QVariant(),
             civil ? QVariant(QString::fromLatin1(civil)) : QVariant(),
             age ? QVariant(QString::fromLatin1(age)) : QVariant(), QString::fromLatin1(sex)});
    }
};

TEST_P(WalkInTest, SaveRegistersUnderTheNextNumberAndHandsItOver)
{
    // Q100 follows the stored Q099 but is already taken, so the save has to move on to Q101.
    run("INSERT INTO patient_data.tbCashPatient (Hospnum) VALUES ('Q100')");
    // Set before the showing, and still true when the window is shown a second time below.
    frmWalkIn::instance().setFromAssessment(true);
    register_([](frmWalkIn &w) {
        EXPECT_TRUE(w.optSex[0]->value());
        EXPECT_TRUE(w.optCivil[1]->value());
        // Typed key by key in lower case, and stored as DELA CRUZ; setText() on the next field
        // sends no key events.
        QTest::keyClicks(w.txtSname, QStringLiteral("dela cruz"));
        w.txtFname->setText(QStringLiteral("JUAN"));
        w.optSex[1]->setValue(true);
        w.optCivil[2]->setValue(true);
        w.txtBirth->setFocus();
        QTest::keyClicks(w.txtBirth, QStringLiteral("12/31/1989"));
        // Return works out the age and moves the focus on. The age is the difference of the years,
        // 2027 - 1989 = 38, although the birthday on 31 December is still to come and only 37
        // years are complete.
        QTest::keyClick(w.txtBirth, Qt::Key_Return);
        EXPECT_EQ(w.txtAge->text(), "38") << "calendar years";
        EXPECT_EQ(QApplication::focusWidget(), w.txtAge);
        // The zip code list is modal too, so its answer must be waiting before the click that
        // opens it.
        test::answerNextModal([](QWidget *list) {
            auto *pick = qobject_cast<components::CodeSearchDialog *>(list);
            ASSERT_NE(pick, nullptr);
            pick->cmdSelect->click();
        });
        w.cmdAddress_Click();
        EXPECT_EQ(w.txtTown->text(), "QUEZON CITY, METRO MANILA");
        w.cmdSave->click();
        EXPECT_FALSE(w.isVisible());
    });
    const db::RecordSet row = conn().query(
        QStringLiteral("SELECT * FROM patient_data.tbCashPatient WHERE Hospnum = 'Q101'"));
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row.text(QStringLiteral("LastName")), "DELA CRUZ");
    EXPECT_EQ(row.text(QStringLiteral("Sex")), "F");
    EXPECT_EQ(row.text(QStringLiteral("CivilStatus")), "2");
    EXPECT_EQ(row.text(QStringLiteral("Age")), "38");
    EXPECT_EQ(row.text(QStringLiteral("ZipCode")), "1100");
    EXPECT_EQ(row.field(QStringLiteral("BirthDate")).toDate(), QDate(1989, 12, 31));
    // The counter takes the number really issued, so it jumps from Q099 to Q101 past the one in
    // use.
    EXPECT_EQ(scalar(QStringLiteral("SELECT lastopd FROM patient_data.tbLastWalkInNum")), "Q101");
    EXPECT_EQ(scalar(QStringLiteral("SELECT Action FROM build_file.tbCoUserUpdateLog")),
              "SAVE WALK-IN MASTERFILE; WALKINNUM:Q101");
    frmAssess &a = frmAssess::instance();
    EXPECT_EQ(a.HospitalNumber(), "Q101");
    // The hospital number went in before the surname, whose change empties it again.
    EXPECT_EQ(a.txtHospNum->text(), "");
    EXPECT_EQ(a.txtSname->text(), "Q101");
    // The search finds the new patient through the number that the save placed in the surname box.
    EXPECT_TRUE(a.SearchNow());
    EXPECT_EQ(frmPatientList::instance().HospNumber(), "Q101");
    EXPECT_EQ(frmPatientList::instance().Idnumber(), "Q101");
    EXPECT_TRUE(frmWalkIn::instance().NewEntry());
    EXPECT_EQ(log(), "Open Walk-In Patient Entry; Click Save; Exit Walk-In Patient Entry; ");

    // The next showing starts afresh; no address picked means no zip code; a frame closing
    // keeps NewEntry, and FromAssessment stays.
    register_([](frmWalkIn &w) {
        EXPECT_EQ(w.txtSname->text(), "");
        EXPECT_TRUE(w.optSex[0]->value());
        EXPECT_EQ(w.PickedZipCode(), "");
        EXPECT_TRUE(w.FromAssessment());
        // The birth date is the one entry filled in here, and the save still goes through with the
        // name left blank.
        w.txtBirth->setText(QStringLiteral("05/06/2000"));
        w.cmdSave->click();
    });
    // isEmpty() accepts a NULL as well as an empty zip code.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT ZipCode FROM patient_data.tbCashPatient WHERE "
                                      "Hospnum = 'Q102'"))
                    .isEmpty());
    EXPECT_EQ(frmAssess::instance().HospitalNumber(), "Q102");
    // This showing closes without a save, yet NewEntry keeps the value from the save before it.
    register_([](frmWalkIn &w) { w.reject(); });
    EXPECT_TRUE(frmWalkIn::instance().NewEntry());
}

TEST_P(WalkInTest, ABirthDateThatIsNoDateIssuesNoNumber)
{
    register_([](frmWalkIn &w) {
        // An age is put in first so that a recalculation on the bad date would show.
        w.txtAge->setText(QStringLiteral("7"));
        // Month 13 and day 45 do not exist, so the text cannot be read as a date.
        w.txtBirth->setText(QStringLiteral("13/45/2020"));
        w.txtBirth->setFocus();
        QTest::keyClick(w.txtBirth, Qt::Key_Return);
        EXPECT_EQ(w.txtAge->text(), "7") << "no date leaves the age";
        w.cmdSave->click();
        EXPECT_TRUE(w.isVisible());
        // One message in all for the Return key and the Save together.
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, "Pls enter a valid date to proceed..");
        EXPECT_EQ(MsgBoxScript::shown()[0].title, "Message");
        w.cmdClose->click();
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT lastopd FROM patient_data.tbLastWalkInNum")), "Q099");
    EXPECT_FALSE(frmWalkIn::instance().NewEntry());
    // The refused save leaves no "Click Save" entry, and closing by the button logs the exit
    // twice.
    EXPECT_EQ(log(), "Open Walk-In Patient Entry; Exit Walk-In Patient Entry; Exit Walk-In "
                     "Patient Entry; ");
}

TEST_P(WalkInTest, AFailedLogInWritesNothing)
{
    // With the login check switched on, Save asks for a verifier before it writes; cancelling that
    // prompt must leave both the counter and the patient table as they were.
    session().UserVerifier = components::createComponent<components::UserVerifierComponent>();
    session().SetupLoginID = true;
    register_([](frmWalkIn &w) {
        w.txtBirth->setText(QStringLiteral("01/02/2000"));
        test::answerNextModal([](QWidget *prompt) {
            auto *d = qobject_cast<components::VerifierDialog *>(prompt);
            ASSERT_NE(d, nullptr);
            d->cmdCancel->click();
        });
        w.cmdSave->click();
        EXPECT_TRUE(w.isVisible()) << "the window stays with its entries";
        EXPECT_EQ(w.txtBirth->text(), "01/02/2000");
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT lastopd FROM patient_data.tbLastWalkInNum")), "Q099");
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM patient_data.tbCashPatient")), "0");
    // Session settings outlive the window, so this test puts back the ones it changed.
    session().SetupLoginID = false;
    session().UserVerifier.reset();
}

// ---- the master file

class WalkInMasterFileTest : public WalkInTest {
protected:
    // Works as register_() does, but on the master-file window and without checking which widget
    // was shown.
    void open(std::function<void(frmWalkInUpdate &)> steps)
    {
        frmWalkInUpdate &w = frmWalkInUpdate::instance();
        test::answerNextModal([&w, steps](QWidget *) {
            w.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            steps(w);
            if (w.isVisible())
                w.reject();
        });
        w.exec();
    }
    // Replaces the whole search text and starts the search with Return, so a text left from an
    // earlier case has no effect.
    static void search(frmWalkInUpdate &w, const QString &text)
    {
        w.txtSearch->setText(text);
        w.txtSearch->setFocus();
        QTest::keyClick(w.txtSearch, Qt::Key_Return);
    }
};

TEST_P(WalkInMasterFileTest, LoadShowsTheRecordAsTheListsHoldIt)
{
    struct Case {
        const char *number, *birth, *sex, *civil, *age;
        int sexIndex, civilIndex;
        bool hasDate;
        const char *storedSex, *storedCivil, *storedBirth;
    };
    // Sex M selects index 0, and the empty, unknown and F values select 1. Civil status 3 selects
    // index 3, while empty, NULL and the letter S fall back to 1. Saving writes back what the
    // lists show, so W3's X becomes F and W4's S becomes 1 without any edit.
    const Case cases[] = {
        {"W1", "1990-03-04 00:00:00", "M", "3", "36", 0, 3, true, "M", "3", "1990-03-04"},
        {"W2", nullptr, "", "", nullptr, 1, 1, false, "F", "1", ""},
        {"W3", nullptr, "X", nullptr, "40", 1, 1, false, "F", "1", ""},
        {"W4", nullptr, "F", "S", "40", 1, 1, false, "F", "1", ""}, // an older letter
    };
    for (const Case &c : cases)
        addWalkIn(c.number, c.birth, c.sex, c.civil, c.age);
    open([&](frmWalkInUpdate &w) {
        EXPECT_EQ(w.ssWalkIn->tabText(0), "&Search Entry     ");
        EXPECT_EQ(w.ssWalkIn->tabText(1), "&Edit Entry     ");
        EXPECT_FALSE(w.cmdSave->isEnabled());
        // Edit before any search finds nothing: the tab is empty and Save stays off.
        w.cmdEdit->click();
        EXPECT_EQ(w.ssWalkIn->currentIndex(), 1);
        EXPECT_FALSE(w.cmdSave->isEnabled());
        for (const Case &c : cases) {
            SCOPED_TRACE(c.number);
            // Each case counts its own messages, so those of the case before must go.
            MsgBoxScript::clear();
            w.ssWalkIn->setCurrentIndex(0);
            // Index 1 searches by hospital number, which keeps the four rows apart although they
            // share one name.
            w.cmbSearchBy->setCurrentIndex(1);
            search(w, QString::fromLatin1(c.number));
            // The heading takes row 0, so two rows mean exactly one match.
            ASSERT_EQ(w.grdTable->Rows(), 2);
            EXPECT_EQ(w.grdTable->TextMatrix(0, 1), "Hospital #");
            EXPECT_EQ(w.grdTable->ColWidth(0), 0);
            w.cmdEdit->click();
            EXPECT_TRUE(w.cmdSave->isEnabled());
            EXPECT_EQ(w.txtHospNum->text(), c.number);
            EXPECT_EQ(w.cmbSex->currentIndex(), c.sexIndex);
            EXPECT_EQ(w.cmbCivil->currentIndex(), c.civilIndex);
            EXPECT_EQ(w.dtpBirthDate->value().has_value(), c.hasDate);
            EXPECT_EQ(w.txtAddress3->text(), "QUEZON CITY, METRO MANILA");
            // Calling the handler directly runs the age check without moving the focus. It acts
            // only where a date is present, so W2 to W4 show no message.
            w.dtpBirthDate_LostFocus();
            if (c.hasDate) {
                // 2027 - 1990 is 37; the box held 36.
                ASSERT_EQ(MsgBoxScript::shown().size(), 1);
                EXPECT_EQ(MsgBoxScript::shown()[0].text,
                          "The patient's age will be updated to 37.");
                EXPECT_EQ(w.txtAge->text(), "37");
                w.dtpBirthDate_LostFocus();
                EXPECT_EQ(MsgBoxScript::shown().size(), 1) << "equal: nothing shown";
            } else {
                EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
            }
            w.cmdSave->click();
            EXPECT_EQ(w.ssWalkIn->currentIndex(), 0);
            EXPECT_FALSE(w.cmdSave->isEnabled()) << "a cleared tab has nothing to save";
            EXPECT_EQ(w.txtHospNum->text(), "");
            EXPECT_FALSE(w.dtpBirthDate->value().has_value());
            EXPECT_EQ(w.grdTable->Rows(), 2) << "searched again";
            const db::RecordSet row =
                conn().query(QStringLiteral("SELECT Sex, CivilStatus, BirthDate FROM "
                                            "patient_data.tbCashPatient WHERE Hospnum = ?"),
                             {QString::fromLatin1(c.number)});
            EXPECT_EQ(row.text(QStringLiteral("Sex")), c.storedSex);
            EXPECT_EQ(row.text(QStringLiteral("CivilStatus")), c.storedCivil);
            // A NULL date gives an invalid QDate, whose text is empty and so equals the empty
            // storedBirth; for W1 the time of day is dropped.
            EXPECT_EQ(row.field(QStringLiteral("BirthDate")).toDate().toString(Qt::ISODate),
                      c.storedBirth);
        }
        // A second Save on the cleared tab updates nothing.
        const QString audits = QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog");
        const QString before = conn().query(audits).field(0).text();
        // The button is disabled and click() would do nothing, so the handler is called directly
        // to show that it holds back by itself.
        w.cmdSave_Click();
        EXPECT_EQ(conn().query(audits).field(0).text(), before);
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog WHERE "
                                    "Action = 'SAVE EDITED WALK-IN DATA; WALKINNUM:W1'")),
              "1");
    // Only the start is compared, because the four cases add more entries. The first Edit is
    // logged although it found no record.
    EXPECT_TRUE(log().startsWith(QLatin1String("Open Update Walk In Update Form; Click Edit; ")));
}

TEST_P(WalkInMasterFileTest, EditsTheNameAndAddressWithAZipCodePick)
{
    addWalkIn("W1", nullptr, "M", "1", "30");
    run("INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('4000', "
        "'SANTA CRUZ', 'LAGUNA')");
    open([](frmWalkInUpdate &w) {
        // The search option is left at its default here, and a lower-case part of the surname
        // finds ROSALES.
        search(w, QStringLiteral("ros"));
        ASSERT_EQ(w.grdTable->Rows(), 2);
        w.grdTable->setFocus();
        // Return in the grid opens the selected record just as the Edit button does.
        QTest::keyClick(w.grdTable, Qt::Key_Return);
        ASSERT_EQ(w.txtHospNum->text(), "W1");
        w.txtLastName->clear();
        w.txtLastName->setFocus();
        QTest::keyClicks(w.txtLastName, QStringLiteral("rosales-cruz"));
        QTest::keyClick(w.txtLastName, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.txtFirstName);
        w.txtZipCode->setText(QStringLiteral("4000"));
        w.txtZipCode->setFocus();
        // Return looks up the typed zip code and replaces the town line of 1100 with that of 4000.
        QTest::keyClick(w.txtZipCode, Qt::Key_Return);
        EXPECT_EQ(w.txtAddress3->text(), "SANTA CRUZ, LAGUNA");
        w.cmdSave->click();
        // A search without a match turns Edit off, so no record can be opened from an empty grid.
        search(w, QStringLiteral("nobody"));
        EXPECT_FALSE(w.cmdEdit->isEnabled());
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT LastName || '/' || ZipCode FROM "
                                    "patient_data.tbCashPatient WHERE Hospnum = 'W1'")),
              "ROSALES-CRUZ/4000");
}

// TEST_P bodies run only for an instantiated suite, and the derived fixture counts as a suite of
// its own.
RIS_DB_TEST_SUITE(WalkInTest);
RIS_DB_TEST_SUITE(WalkInMasterFileTest);

} // namespace
} // namespace ris
