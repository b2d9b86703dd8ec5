/*
 * Drives the file-number frame of the request entries against a test database, checking both what
 * the boxes show and what the tables hold. The fixture seeds sections, counters, two visits and
 * one stored number, then builds loose boxes and buttons that stand in for a window. A proposal
 * reads the section's counter and puts prefixes before the next number without issuing it; saving
 * reserves a number, which may differ from the one shown, and moves the counter. Since the counter
 * holds the last number issued, the seeded 1234 makes 1235 the first one offered. Later tests take
 * the same path over a second connection, from two threads and through the out-patient window.
 */
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/session.h"
#include "database/dberror.h"
#include "database/filenumbers.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/outpatient/clsradiosearch.h"
#include "entry/filenumberframe.h"
#include "requests/outpatient/frmoutpatient.h"
#include "requests/outpatient/frmpatientlistopd.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <thread>

namespace ris {
namespace {

const QString kAsk = QStringLiteral("Do you want to generate a new File Number?");
const QString kCancelled = QStringLiteral("User cancelled the transaction!");

// The tests share the seeded rows, the session and one set of boxes, so a test that changes the
// section or the patient does so before it calls the frame. Message boxes are scripted: answers
// are queued ahead of the call and the texts shown are read back after it.
class FileNumberTest : public test::DbTest {
protected:
    void arrange() override
    {
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        // The three sections cover the three ways of numbering: XR has its own counter, US takes
        // the one for all sections, and CT has no file-number setup at all.
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 1);
        test::addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 2);
        test::addSection(conn(), QStringLiteral("CT"), QStringLiteral("CTSCAN"), 3);
        test::addSetupRow(conn(), QStringLiteral("XR"),
                          {{QStringLiteral("FileNoSetup"), QStringLiteral("1")},
                           {QStringLiteral("FileNoPrefix"), QStringLiteral("XR-")}});
        test::addSetupRow(conn(), QStringLiteral("US"),
                          {{QStringLiteral("FileNoSetup"), QStringLiteral("0")},
                           {QStringLiteral("FileNoPrefix"), QString()}});
        test::addSetupRow(conn(), QStringLiteral("CT")); // no file-number setup
        // Each value is the last number issued, not the next. The two are far apart so that a
        // number drawn from the wrong counter shows at once.
        run("INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES "
            "('FILENO:XR', 1234), ('FILENO:ALL', 77)");
        // V2 is tied to this account below and V1 to none, which is what gives V2 the H prefix in
        // the expected numbers.
        run("INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class) VALUES "
            "('A-HMO', 'MEDICARE', 'P')");
        test::addVisit(conn(), "V1", "H1");
        test::addVisit(conn(), "V2", "H2", {{"AccountNum", "A-HMO"}});
        // The one number already taken. Its holder's name appears in the question put to another
        // patient, and its ControlNum 123 is what the computer-generated number 0000000124
        // follows.
        test::addFileNumber(conn(), "XR", "H9", "XR-0900",
                            {{"LastName", "SANTOS"},
                             {"FirstName", "ANA"},
                             {"MiddleName", "CRUZ"},
                             {"ControlNum", "123"}});
        recordClerkLogIn();
        Session &s = session();
        // The frame reads the section from the session when it is called, so a test can switch
        // sections by changing this field, even after its frame is made.
        s.CurrentRevenueID = QStringLiteral("XR");
        s.SetupHMOFileNum = QStringLiteral("H");
        s.SetupBrovaskFileNum = QStringLiteral("B");
        s.SiteCode = QStringLiteral("VORN");
        s.PatientSearch = components::createComponent<components::RadiologySearchComponent>();
        s.PatientSearch->setInitConnection(&conn());
        registerRadioSearchListings(); // as the main window does at start-up

        // The list holds the addresses of the member pointers, so the loop fills the members
        // themselves. Each box is a child of the window, which deletes it; the tests never do.
        for (QLineEdit **box :
             {&txtFileNumber, &txtNumber, &txtHospNo, &txtSname, &txtFname, &txtMname})
            *box = new QLineEdit(&window);
        cmdFileNum = new QPushButton(&window);
        CmdNewFileNo = new QPushButton(&window);
        cmdSaveFileNum = new QPushButton(&window);
        patient("V1", "H1");
    }
    void TearDown() override
    {
        // Windows kept as shared instances would carry their text into the next test. The search
        // components were given the address of the test's connection, so they too go before the
        // base class tears down.
        dropAllSharedInstances();
        session().PatientSearch.reset();
        session().CodeSearch.reset();
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // Only the visit and hospital numbers vary; the name is the same for every patient, so no test
    // can tell patients apart by it.
    void patient(const char *number, const char *hospNum)
    {
        txtNumber->setText(QString::fromLatin1(number));
        txtHospNo->setText(QString::fromLatin1(hospNum));
        txtSname->setText(QStringLiteral("REYES"));
        txtFname->setText(QStringLiteral("JUAN"));
        txtMname->setText(QStringLiteral("DELA"));
    }
    // The frame as a window would make it; `foundation` answers the foundation check.
    std::unique_ptr<FileNumberFrame> frame(bool foundation = false, const QString &site = QString(),
                                           const QString &log = QString())
    {
        FileNumberFrame::Options o;
        o.foundationSite = site;
        // The answer is fixed for the frame and the argument ignored, so a test settles the
        // foundation case without any row in the database.
        o.isFoundationPatient = [foundation](const QString &) { return foundation; };
        o.logPhrase = log;
        return std::make_unique<FileNumberFrame>(
            FileNumberFrame::Widgets{txtFileNumber, cmdFileNum, CmdNewFileNo, cmdSaveFileNum},
            FileNumberFrame::PatientBoxes{txtNumber, txtHospNo, txtSname, txtFname, txtMname}, o);
    }
    // An empty result means that no row exists for that section and patient, which is how the
    // tests show that a refused save stored nothing.
    QString storedFor(const char *kind, const char *hospNum)
    {
        const db::RecordSet rs =
            conn().query(QStringLiteral("SELECT FileNum FROM radiology.tbRadioFileNumbers "
                                        "WHERE Kind = ? AND HospNum = ?"),
                         {QString::fromLatin1(kind), QString::fromLatin1(hospNum)});
        return rs.eof() ? QString() : rs.text(QStringLiteral("FileNum"));
    }
    // Reads the counter without advancing it, so a check may be repeated between steps.
    qint64 counter(const char *key)
    {
        return conn().dialect().peekCounter(conn(), QString::fromLatin1(key));
    }
    // The texts come in the order shown, so comparing the whole list also proves that no further
    // message appeared.
    QStringList texts() const
    {
        QStringList t;
        for (const MsgBoxScript::Shown &s : MsgBoxScript::shown())
            t << s.text;
        return t;
    }

    QWidget window;
    QLineEdit *txtFileNumber = nullptr, *txtNumber = nullptr, *txtHospNo = nullptr,
              *txtSname = nullptr, *txtFname = nullptr, *txtMname = nullptr;
    QPushButton *cmdFileNum = nullptr, *CmdNewFileNo = nullptr, *cmdSaveFileNum = nullptr;
};

TEST_P(FileNumberTest, TheCounterProcedurePeeksAndAdvancesBySection)
{
    // With the section alone the procedure only reads: XR gives 1234, the last number issued, and
    // leaves adding one to the caller.
    const auto peek = [this](const char *rev) {
        return conn().call(QStringLiteral("Radiology..Sp_RadioFileNoSetup"),
                           {QString::fromLatin1(rev)});
    };
    db::RecordSet xr = peek("XR");
    ASSERT_EQ(xr.recordCount(), 1);
    EXPECT_EQ(xr.text(QStringLiteral("FileNumber")), QStringLiteral("1234"));
    EXPECT_EQ(xr.text(QStringLiteral("FileNoPrefix")), QStringLiteral("XR-"));
    EXPECT_EQ(peek("CT").recordCount(), 0) << "no file-number setup";
    EXPECT_EQ(peek("US").text(QStringLiteral("FileNumber")), QStringLiteral("77"))
        << "numbered for all sections";

    // The second argument "1" makes the call advance the counter. XR goes from 1234 to 1235, while
    // CT, having no setup, must move neither its own nor the shared counter, which stays at 77.
    conn().call(QStringLiteral("Radiology..Sp_RadioFileNoSetup"),
                {QStringLiteral("XR"), QStringLiteral("1")});
    conn().call(QStringLiteral("Radiology..Sp_RadioFileNoSetup"),
                {QStringLiteral("CT"), QStringLiteral("1")});
    EXPECT_EQ(counter("FILENO:XR"), 1235);
    EXPECT_EQ(counter("FILENO:ALL"), 77);
}

TEST_P(FileNumberTest, NewProposesTheNextNumberWithItsClassPrefixes)
{
    // The prefixes stack from the outside in: B for a foundation patient, H for the visit's
    // account, then the section's own. V2 as a foundation patient thus gives B + H + XR- + 1235. B
    // is left out when the frame names a site other than the session's SiteCode.
    struct Case {
        const char *number;
        bool foundation;
        const char *site; // the frame's foundation site; "" every site
        const char *expected;
    } cases[] = {
        {"V1", false, "", "XR-1235"},     {"V2", false, "", "HXR-1235"},
        {"V2", true, "", "BHXR-1235"},    {"V1", true, "TREVAN", "XR-1235"},
        {"V1", true, "VORN", "BXR-1235"},
    };
    for (const Case &c : cases) {
        // The hospital number is H1 in each case, even for V2, so the H prefix can only come from
        // the visit number.
        patient(c.number, "H1");
        txtFileNumber->clear();
        auto f = frame(c.foundation, QString::fromLatin1(c.site));
        f->proposeNewNumber();
        EXPECT_EQ(txtFileNumber->text(), QString::fromLatin1(c.expected)) << c.number << c.site;
        EXPECT_TRUE(CmdNewFileNo->isEnabled() && cmdSaveFileNum->isEnabled());
    }
    // Five proposals in a row all offered 1235, which holds only while proposing leaves the
    // counter alone.
    EXPECT_EQ(counter("FILENO:XR"), 1234) << "a proposal issues nothing";
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(FileNumberTest, WithoutASetupEachYesAsksAgainUntilNo)
{
    session().CurrentRevenueID = QStringLiteral("CT");
    auto f = frame();
    MsgBoxScript::setNextAnswer(vbNo);
    f->proposeNewNumber();
    EXPECT_EQ(texts(), QStringList({kAsk, kCancelled}));
    EXPECT_TRUE(CmdNewFileNo->isEnabled() && cmdSaveFileNum->isEnabled());
    EXPECT_EQ(MsgBoxScript::shown().first().title, QStringLiteral("Confirmation"));
    // The second button is the default, so Enter pressed without reading answers No.
    EXPECT_EQ(MsgBoxScript::shown().first().style, vbYesNo | vbQuestion | vbDefaultButton2);

    MsgBoxScript::clear();
    // Answers are used up one per question: three Yes and a No make four questions, then the
    // cancel message. Without the final No the script would run out while the frame is still
    // asking.
    for (int i = 0; i < 3; ++i)
        MsgBoxScript::setNextAnswer(vbYes);
    MsgBoxScript::setNextAnswer(vbNo);
    f->proposeNewNumber();
    EXPECT_EQ(texts(), QStringList({kAsk, kAsk, kAsk, kAsk, kCancelled}));
    EXPECT_TRUE(txtFileNumber->text().isEmpty());
    EXPECT_FALSE(CmdNewFileNo->isEnabled()) << "as a Yes leaves it";
    EXPECT_TRUE(cmdSaveFileNum->isEnabled());

    // A Yes that brings a number ends the questions.
    session().CurrentRevenueID = QStringLiteral("XR");
    // The same frame, made while CT was current, now numbers for XR. The box holds a lone space,
    // and the question is still put; the Yes fills in XR-1235 and no second question follows.
    MsgBoxScript::clear();
    MsgBoxScript::setNextAnswer(vbYes);
    txtFileNumber->setText(QStringLiteral(" "));
    f->confirmNewNumber();
    EXPECT_EQ(texts(), QStringList({kAsk}));
    EXPECT_EQ(txtFileNumber->text(), QStringLiteral("XR-1235"));
}

TEST_P(FileNumberTest, SaveReservesTheNumberAndAdvancesTheCounter)
{
    auto f = frame(false, QString(), QStringLiteral("Save File Number; "));
    f->saveNumber();
    EXPECT_EQ(texts(), QStringList({QStringLiteral("No file number found!")}));
    // The count of 1 is the seeded XR-0900, so the save with an empty box added no row.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM "
                                        "radiology.tbRadioFileNumbers"))
                  .text(QStringLiteral("n")),
              QStringLiteral("1"));

    MsgBoxScript::clear();
    f->proposeNewNumber();
    f->saveNumber();
    EXPECT_EQ(texts(), QStringList({QStringLiteral("File Number Saved!")}));
    EXPECT_EQ(storedFor("XR", "H1"), QStringLiteral("XR-1235"));
    // Saving is what issues the number: the counter goes from 1234 to 1235 here, and the frame no
    // longer treats the box's text as a proposal.
    EXPECT_EQ(counter("FILENO:XR"), 1235);
    EXPECT_FALSE(f->holdsProposal());

    // A typed number ahead of the counter moves it past; the patient's own number again
    // changes nothing.
    txtFileNumber->setText(QStringLiteral("XR-1300"));
    f->saveNumber();
    EXPECT_EQ(storedFor("XR", "H1"), QStringLiteral("XR-1300"));
    EXPECT_EQ(counter("FILENO:XR"), 1300);
    f->saveNumber();
    EXPECT_EQ(counter("FILENO:XR"), 1300);
    // The phrase given to the frame as logPhrase must reach the log; only its presence is tested,
    // since other text may stand around it.
    EXPECT_TRUE(conn()
                    .query(QStringLiteral("SELECT Remarks FROM radiology.tbRadiology_UserLogin "
                                          "WHERE LogSequence = 7"))
                    .text(QStringLiteral("Remarks"))
                    .contains(QStringLiteral("Save File Number; ")));
}

TEST_P(FileNumberTest, TwoWorkstationsShownOneProposalStoreTwoNumbers)
{
    std::unique_ptr<db::Connection> other = openAnother();
    // Both read the counter before either stores.
    auto f = frame();
    f->proposeNewNumber();
    ASSERT_EQ(txtFileNumber->text(), QStringLiteral("XR-1235"));
    // The setup comes back as something that may be empty, so it can be dereferenced here only
    // because XR has a setup row.
    const db::FileNumberSetup seen = *db::fileNumberSetup(*other, QStringLiteral("XR"));
    ASSERT_EQ(seen.FileNumber, 1234);

    db::FileNumberEntry theirs;
    theirs.RevenueID = QStringLiteral("XR");
    theirs.FileNum = QStringLiteral("XR-1235");
    theirs.HospNum = QStringLiteral("H2");
    // Marked as proposed, the number is only a suggestion: if it is taken, the reservation moves
    // on to the next free one. A typed number held by another patient is refused instead.
    theirs.proposed = true;
    EXPECT_EQ(db::reserveFileNumber(*other, theirs).FileNum, QStringLiteral("XR-1235"));
    // The frame still holds its proposal XR-1235, which H2 has just stored. The save therefore
    // gives H1 the next number, 1236, without a question.
    f->saveNumber();
    EXPECT_EQ(txtFileNumber->text(), QStringLiteral("XR-1236")) << "the box shows what is stored";
    EXPECT_EQ(storedFor("XR", "H1"), QStringLiteral("XR-1236"));
    EXPECT_EQ(storedFor("XR", "H2"), QStringLiteral("XR-1235"));
    EXPECT_EQ(counter("FILENO:XR"), 1236);

    // A proposal skips a number someone typed meanwhile.
    test::addFileNumber(conn(), "XR", "H7", "XR-1237");
    theirs.HospNum = QStringLiteral("H3");
    // The entry still suggests XR-1235, long taken. The counter stands at 1236 and 1237 is in use,
    // so H3 gets 1238.
    EXPECT_EQ(db::reserveFileNumber(*other, theirs).FileNum, QStringLiteral("XR-1238"));
}

// Two workstations storing proposals at the same time never store one number twice.
TEST_P(FileNumberTest, ConcurrentReservationsNeverShareANumber)
{
    constexpr int kEach = 100;
    // Each thread writes only to its own element of these arrays, and they are read after both
    // joins, so no lock is needed.
    std::vector<QString> stored[2];
    std::string failure[2];
    auto workstation = [&](int i) {
        try {
            // Each thread opens its own connection: a connection belongs to its thread.
            std::unique_ptr<db::Connection> c = openAnother();
            db::FileNumberEntry e;
            e.RevenueID = QStringLiteral("XR");
            e.FileNum = QStringLiteral("XR-1235");
            e.proposed = true;
            for (int n = 0; n < kEach; ++n) {
                // Every reservation is for a different patient, T0-0 to T1-99, so none can be
                // answered with a number the patient already has.
                e.HospNum = QStringLiteral("T%1-%2").arg(i).arg(n);
                stored[i].push_back(db::reserveFileNumber(*c, e).FileNum);
            }
        } catch (const std::exception &e) {
            // An exception leaving a thread's function would end the whole program, so its text is
            // kept and checked after the joins.
            failure[i] = e.what();
        }
    };
    std::thread a(workstation, 0), b(workstation, 1);
    a.join();
    b.join();
    ASSERT_EQ(failure[0], "");
    ASSERT_EQ(failure[1], "");
    QSet<QString> all;
    for (const auto &list : stored)
        for (const QString &v : list)
            all.insert(v);
    // The set drops repeats, so it reaches 200 only if no number was given out twice.
    EXPECT_EQ(all.size(), 2 * kEach);
    // 1234 + 200 = 1434: each reservation moved the counter by exactly one, with no number skipped
    // or lost.
    EXPECT_EQ(counter("FILENO:XR"), 1234 + 2 * kEach);
}

TEST_P(FileNumberTest, ANumberAnotherPatientHoldsIsQuestionedAndRefused)
{
    auto f = frame();
    // Leaving the box: the patient's own number passes; another's is questioned.
    txtHospNo->setText(QStringLiteral("H9"));
    txtFileNumber->setText(QStringLiteral("XR-0900"));
    EXPECT_TRUE(f->validateNumber());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    txtHospNo->setText(QStringLiteral("H1"));
    MsgBoxScript::setNextAnswer(vbYes);
    EXPECT_TRUE(f->validateNumber());
    ASSERT_EQ(texts(), QStringList({QStringLiteral(
                           "The File Num. XR-0900 is assigned to SANTOS, ANA CRUZ. Do you want "
                           "to use a computer generated number?")}));
    EXPECT_EQ(MsgBoxScript::shown().first().style, vbYesNo | vbQuestion);
    // The generated number is one more than the highest control number stored, 123, padded with
    // zeros to ten digits; it carries no section prefix.
    EXPECT_EQ(txtFileNumber->text(), QStringLiteral("0000000124"));

    txtFileNumber->setText(QStringLiteral("XR-0900"));
    MsgBoxScript::setNextAnswer(vbNo);
    f->validateNumber();
    EXPECT_TRUE(txtFileNumber->text().isEmpty());

    // Kept anyway, the save refuses it, and so does the procedure.
    MsgBoxScript::clear();
    txtFileNumber->setText(QStringLiteral("XR-0900"));
    f->saveNumber();
    // value(0) gives an empty string when nothing was shown, so a missing message fails the check
    // instead of reading past the list.
    EXPECT_TRUE(texts().value(0).endsWith(QStringLiteral("It cannot be saved for this patient.")));
    EXPECT_TRUE(storedFor("XR", "H1").isEmpty());
    // The procedure is called directly to show that the refusal also holds for a caller that
    // bypasses the frame.
    EXPECT_THROW(conn().call(QStringLiteral("RADIOLOGY..spRadio_FileNumUpdate"),
                             {QStringLiteral("XR"), QStringLiteral("XR-0900"), QStringLiteral("H1"),
                              QStringLiteral("REYES"), QString(), QString()}),
                 db::DbError);
    EXPECT_EQ(storedFor("XR", "H9"), QStringLiteral("XR-0900"));
    conn().call(
        QStringLiteral("RADIOLOGY..spRadio_FileNumUpdate"),
        {QStringLiteral("XR"), QString(), QStringLiteral("H1"), QString(), QString(), QString()});
    EXPECT_TRUE(storedFor("XR", "H1").isEmpty()) << "an empty number does nothing";
}

TEST_P(FileNumberTest, TheSearchComponentFindsAndListsFileNumbers)
{
    components::RadiologySearchComponent &search = *session().PatientSearch;
    search.RevenueID = QStringLiteral("XR");
    // The blanks around the number are ignored, and a hit fills the component's FileNum with the
    // holder's details.
    ASSERT_TRUE(search.FileNumFound(QStringLiteral(" XR-0900 ")));
    EXPECT_EQ(search.FileNum.HospNum, QStringLiteral("H9"));
    EXPECT_EQ(search.FileNum.ControlNum, QStringLiteral("123"));
    EXPECT_FALSE(search.FileNumFound(QStringLiteral("XR-0901")));
    search.RevenueID = QStringLiteral("US");
    EXPECT_FALSE(search.FileNumFound(QStringLiteral("XR-0900"))) << "another section's";

    // "..." lists the section's numbers from the last name and takes the pick.
    auto f = frame();
    txtSname->setText(QStringLiteral("san"));
    QStringList listed;
    // pickNumber does not return until its list is closed, so the pick must be queued first; it
    // then runs from the list's own event loop. Queued after the call, it would never get the
    // chance.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *list = qobject_cast<frmPatientListOPD *>(w)) {
                for (int r = 1; r < list->grdTable->rowCount(); ++r)
                    listed << list->grdTable->item(r, 1)->text();
                list->cmdSelect->click();
            }
        }
    });
    f->pickNumber();
    EXPECT_EQ(listed, QStringList({QStringLiteral("XR-0900")}));
    EXPECT_EQ(txtFileNumber->text(), QStringLiteral("XR-0900"));
    // The component was left on US above, so this shows that the frame sets it to the session's
    // section before listing.
    EXPECT_EQ(search.RevenueID, QStringLiteral("XR"));
}

TEST_P(FileNumberTest, TheOutPatientEntryRunsTheFrame)
{
    // The H prefix goes into the setup row as well, not only into the session field that the
    // fixture filled directly.
    run("UPDATE radiology.tbRadioSetup SET HMOFileNum = 'H' WHERE RevenueID = 'XR'");
    Session &s = session();
    s.RisFileNumber = true;
    s.PdafEnabled = QStringLiteral("0");
    LoadRevenueSections(false);
    CopySectionEntry(1);
    SetCurrentRevenue(QStringLiteral("XR"));
    s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
    s.CodeSearch->setConnection(&conn());
    frmOutPatient &w = frmOutPatient::instance();
    w.txtOPDNo()->setText(QStringLiteral("V2"));
    w.txtHospNo()->setText(QStringLiteral("H2"));
    w.txtSname()->setText(QStringLiteral("CRUZ"));
    w.CmdNewFileNo_Click();
    EXPECT_EQ(w.txtFileNumber()->text(), QStringLiteral("HXR-1235"));
    w.cmdSaveFileNum_Click();
    // The window's own handlers give the same result as the bare frame: V2's account adds the H,
    // and the save stores the number for H2 and moves the counter to 1235.
    EXPECT_EQ(storedFor("XR", "H2"), QStringLiteral("HXR-1235"));
    EXPECT_EQ(counter("FILENO:XR"), 1235);
    ASSERT_NE(w.fileNumbers(), nullptr);
    w.Unload();
    // The window is a shared instance that can still be read after Unload; its box must be empty
    // so that the next patient does not inherit the number.
    EXPECT_TRUE(w.txtFileNumber()->text().isEmpty());
}

RIS_DB_TEST_SUITE(FileNumberTest);

} // namespace
} // namespace ris
