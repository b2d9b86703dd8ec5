// The manual posting: what a posting of each kind of assessment leaves and says, the number in
// the box posted as it stands, two workstations posting one assessment, a failing audit row, and
// the request lines of a posted assessment taken over by the out-patient entry of its receipt.
#include "cashiering/frmbacklog.h"
#include "cashiering/frmcashpatient.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/cashassessments.h"
#include "database/connection.h"
#include "platform/components/components.h"
#include "requests/outpatient/frmoutpatient.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <thread>

namespace ris {
namespace {

// Drives the manual posting window, and the procedure spRadio_BackEntry, over seeded assessment
// lines and reads the tables back to see what a posting left. A window test adds lines, opens the
// window with a look-up, calls the Save handler directly and compares the recorded message boxes
// with the line statuses. Two tests call the procedure without the window, one to hold a posting
// open in a transaction, the other to feed the out-patient entry. The window, the message script
// and the session outlive a test body, so arrange sets them up and TearDown puts them back before
// the base class finishes.
class BackLogTest : public test::DbTest {
protected:
    void arrange() override
    {
        // A fatal failure inside a helper ends just that helper; the macro makes arrange return as
        // well, so nothing is seeded without a logged-in clerk.
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        test::addXRaySection(conn(), 1);
        // The lines written by add carry HospNum T1, so this is the patient they refer to.
        run("INSERT INTO patient_data.tbCashPatient (Hospnum, LastName, FirstName, MiddleName, "
            "BirthDate, CivilStatus, Age, Sex) VALUES ('T1', 'REYES', 'ANA', 'LIM', "
            "'1980-05-01 00:00:00', '2', '46', 'F')");
        test::addDoctor(conn(), "D1", "GARCIA", "PEDRO");
        test::addExam(conn(), "XR", "X1", "CHEST PA",
                      {{"Classification", "A"}, {"FixRate", "Y"}, {"RateA", 350}});
        test::addExam(conn(), "XR", "X2", "SKULL APL",
                      {{"Classification", "B"}, {"FixRate", "Y"}, {"RateA", 600}});
        recordClerkLogIn();
        Session &s = session();
        // With SetupLoginID on, Save needs the session's UserVerifier, which this fixture does not
        // create. The failure test turns the flag on to provoke exactly that.
        s.SetupLoginID = false;
        LoadRevenueSections(false);
        SetCurrentRevenue(QStringLiteral("XR"));
        // The first test expects this text as the Area of its audit rows.
        s.SectionForm = QStringLiteral("XRAY");
        s.PdafEnabled = QStringLiteral("0");
        setProgramFolder(ris::test::sourceDir());
        s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
        // The component is handed the address of the fixture's connection, which is why TearDown
        // resets it before the base class tears down.
        s.DrugInfoComponent->InitConnect(&conn());
        MsgBoxScript::start();
    }
    void TearDown() override
    {
        // The order matters: the shared windows and the drug component go while the fixture's
        // connection is still there, and DbTest::TearDown comes last.
        MsgBoxScript::stop();
        dropAllSharedInstances();
        session().DrugInfoComponent.reset();
        setProgramFolder(QString());
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // One line of an assessment, of the section XR unless said.
    void add(const QString &refnum, const QString &item, const QString &status,
             const QString &orNumber = QString(), const QString &revenue = QStringLiteral("XR"))
    {
        // An empty orNumber is bound as NULL, while an empty status is stored as empty text.
        // DepartmentID is XR whatever the revenue, so a line of the revenue US or MD differs from
        // an exam line by its RevenueID and item, not by its department.
        conn().execute(
            QStringLiteral("INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, "
                           "IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, "
                           "UserID, DoctorID, DoctorName, RecordStatus, ORNumber) VALUES (?, '1', "
                           "'REYES, ANA LIM', 'T1', '', ?, ?, 'XR', 1, 350, "
                           "'2027-01-02 08:00:00', 'CLERK', 'D1', 'GARCIA, PEDRO', ?, ?)"),
            {refnum, item, revenue, status, orNumber.isEmpty() ? QVariant() : QVariant(orNumber)});
    }
    QStringList rows(const QString &sql, const QVariantList &binds = {})
    {
        // A row becomes one string with its fields joined by a bar, so a whole result compares
        // against a list of literals. The order is that of the query, hence the ORDER BY wherever
        // several rows are expected.
        QStringList out;
        for (db::RecordSet rs = conn().query(sql, binds); !rs.eof(); rs.moveNext()) {
            QStringList f;
            for (int i = 0; i < rs.fieldCount(); ++i)
                f << rs.field(i).text();
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }
    QStringList statuses(const QString &refnum)
    {
        // A line reads as status, slash, receipt: "1/OR-9" is paid, "/" is unpaid, "R/" is
        // revoked. COALESCE is needed because joining text with NULL gives NULL in standard SQL,
        // which would lose the status of a line without a receipt.
        return rows(QStringLiteral("SELECT RecordStatus || '/' || COALESCE(ORNumber, '') FROM "
                                   "billing.tbCashAssessment WHERE refnum = ? ORDER BY assessnum"),
                    {refnum});
    }
    // Reads the first field of the first row without testing for an empty result, so it suits
    // COUNT(*), which returns a row even when nothing matches.
    qint64 count(const QString &sql) { return conn().query(sql).field(0).toLongLong(); }
    static frmBackLog &open(const QString &slip)
    {
        // The reference is to the shared instance and dangles after dropAllSharedInstances; a loop
        // that drops the windows has to call open again.
        frmBackLog &w = frmBackLog::instance();
        w.Form_Load();
        w.txtChargeSlip->setText(slip);
        w.cmdFind_Click();
        return w;
    }
};

// The cases run in order over one set of lines, so each needs a number of its own to post. XR2 is
// used twice, but the second time just for the look-up.
TEST_P(BackLogTest, APostingPaysEveryLineOnceOrNothingAndSaysWhich)
{
    add("XR1", "X1", "");
    add("XR1", "X2", "");
    // A fee line under the same number: it is paid along with the two exams and becomes a request
    // line of kind F instead of E.
    add("XR1", "D1", "", QString(), QStringLiteral("MD"));
    add("XR2", "X1", "1", QStringLiteral("OR-OLD"));
    add("XR3", "X1", "R");
    add("XR4", "X1", "");
    // One paid line is enough to refuse the whole number; the unpaid line beside it must still
    // read "/" afterwards.
    add("XR4", "X2", "1", QStringLiteral("OR-HALF"));
    add("XR5", "X1", "");
    add("US9", "U1", "", QString(), QStringLiteral("US")); // no section of the department
    // lookUp is in the box for the search and typed is there when Save runs. found tells whether
    // the search fills the grid, and after lists the expected statuses in assessnum order.
    struct Case {
        const char *what, *lookUp, *typed;
        bool found;
        QString message;
        QStringList after;
    };
    const Case cases[] = {
        {"three unpaid lines, one receipt",
         "XR1",
         "XR1",
         true,
         "Done.",
         {"1/OR-9", "1/OR-9", "1/OR-9"}},
        {"paid already",
         "XR2",
         "XR2",
         true,
         "Assessment XR2 is already paid or revoked.",
         {"1/OR-OLD"}},
        {"revoked", "XR3", "XR3", true, "Assessment XR3 is already paid or revoked.", {"R/"}},
        {"half paid",
         "XR4",
         "XR4",
         true,
         "Assessment XR4 is already paid or revoked.",
         {"/", "1/OR-HALF"}},
        {"unknown number",
         "XR404",
         "XR404",
         false,
         "Reference Number XR404 was not found in cash assessment file.",
         {}},
        {"another department's",
         "US9",
         "US9",
         false,
         "Reference Number US9 was not found in cash assessment file.",
         {"/"}},
        {"the box edited after a look-up", "XR2", " XR5 ", true, "Done.", {"1/OR-9"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MsgBoxScript::clear();
        frmBackLog &w = open(QString::fromLatin1(c.lookUp));
        EXPECT_EQ(w.cmdSave->isEnabled(), c.found);
        // Rows counts the title row, so 2 is a single entry and 1 an empty grid, even though XR1
        // has three lines.
        EXPECT_EQ(w.grdDetails->Rows(), c.found ? 2 : 1) << "one row for any number of lines";
        // Here the look-up itself shows the message and Save stays disabled, so the case ends
        // early. The untouched line of US9 is checked after the loop.
        if (!c.found) {
            ASSERT_EQ(MsgBoxScript::shown().size(), 1);
            EXPECT_EQ(MsgBoxScript::shown()[0].text, c.message);
            dropAllSharedInstances();
            continue;
        }
        // Save goes by the box and not by the last look-up: the last case finds the paid XR2, then
        // types " XR5 ", and it is XR5 that gets paid.
        w.txtChargeSlip->setText(QString::fromLatin1(c.typed));
        w.txtORNum->setText(QStringLiteral(" OR-9 "));
        // Drops what the look-up may have shown, so the count below is of the boxes Save raised.
        MsgBoxScript::clear();
        w.cmdSave_Click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, c.message);
        // The line is stored as XR5 though " XR5 " was typed, so the number is trimmed for the
        // query. The receipt typed as " OR-9 " likewise comes back as OR-9.
        EXPECT_EQ(statuses(compat::trim(QString::fromLatin1(c.typed))), c.after);
        EXPECT_EQ(w.txtChargeSlip->text(), QString::fromLatin1(c.typed)) << "boxes kept";
        dropAllSharedInstances();
    }
    EXPECT_EQ(statuses("US9"), QStringList({"/"}));
    // Only the posting that went through wrote an audit row, with the number as typed, and the
    // activity phrase.
    EXPECT_EQ(rows("SELECT EmployeeID, Area, Action FROM build_file.tbCoUserUpdateLog ORDER BY "
                   "LogID"),
              QStringList({"CLERK|XRAY|Back Log entry. Chargeslip : XR1",
                           "CLERK|XRAY|Back Log entry. Chargeslip :  XR5 "}));
    // Both postings add their phrase to the one log-in row, each closed by "; ". The number keeps
    // its typed blanks, which gives the double blank before XR5 and the blank before its
    // semicolon.
    EXPECT_EQ(rows("SELECT Remarks FROM radiology.tbRadiology_UserLogin"),
              QStringList({"Chargeslipnumber XR1; Chargeslipnumber  XR5 ; "}));
    // The paid lines became request lines under the receipt and the assessment's number.
    EXPECT_EQ(rows("SELECT ItemID, LineKind, COALESCE(LineState, ''), RefNum, "
                   "COALESCE(SlipNum, ''), AssessmentNum, LastName FROM "
                   "radiology.tbRISRequestLine ORDER BY RequestNum"),
              QStringList({"X1|E|X|OR-9||XR1|REYES", "X2|E|X|OR-9||XR1|REYES",
                           "D1|F||OR-9||XR1|REYES", "X1|E|X|OR-9||XR5|REYES"}));
    // Each paid line must hold the RequestNum of its own request line; three matches show the link
    // for the fee line as well as the two exams.
    EXPECT_EQ(count("SELECT COUNT(*) FROM billing.tbCashAssessment a JOIN "
                    "radiology.tbRISRequestLine r ON r.RequestNum = a.RequestNum WHERE a.refnum "
                    "= 'XR1'"),
              3);
}

TEST_P(BackLogTest, BlankBoxesAreRequiredAndNothingIsPosted)
{
    add("XR1", "X1", "");
    struct Case {
        const char *slip, *receipt, *message;
    };
    // Blanks count as empty in either box. The last case leaves both empty and expects the
    // receipt's message, which fixes the order of the two checks.
    const Case cases[] = {
        {"XR1", "   ", "OR Number is required!"},
        {"  ", "OR-1", "Charge slip number is required!"},
        {"", "", "OR Number is required!"},
    };
    // One window serves the three cases, so the row found for XR1 and the enabled Save are still
    // there for the look-up at the end.
    frmBackLog &w = open(QStringLiteral("XR1"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        w.txtChargeSlip->setText(QString::fromLatin1(c.slip));
        w.txtORNum->setText(QString::fromLatin1(c.receipt));
        MsgBoxScript::clear();
        w.cmdSave_Click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, c.message);
        EXPECT_EQ(MsgBoxScript::shown()[0].style, vbInformation);
    }
    EXPECT_EQ(statuses("XR1"), QStringList({"/"}));
    // A later look-up that finds nothing keeps the earlier row and Save.
    w.txtChargeSlip->setText(QStringLiteral("NONE"));
    EXPECT_FALSE(w.txtChargeSlip_Validate());
    EXPECT_TRUE(w.cmdSave->isEnabled());
    // Row 1 still shows the entry of XR1, while row 0 holds the column titles.
    EXPECT_EQ(w.grdDetails->TextMatrix(1, 5), "XR");
    EXPECT_EQ(w.grdDetails->TextMatrix(0, 3), "Patient Name");
    EXPECT_EQ(w.windowTitle(),
              "Cash Assessment Back Log Entry - " + session().CurrentUser->employeename());
}

// Makes Save fail in two ways and expects the same aftermath: lines unpaid, no request lines, no
// activity phrase and both boxes as typed, so the clerk can try again.
TEST_P(BackLogTest, AFailingAuditRowOrLogInLeavesTheAssessmentUnpaid)
{
    add("XR1", "X1", "");
    add("XR1", "X2", "");
    struct Case {
        const char *name;
        bool dropAuditTable;
        bool secondLogIn; // with no user verifier to ask
        const char *detail;
    };
    const Case cases[] = {
        {"the audit row's table is gone", true, false, "tbCoUserUpdateLog"},
        {"the second log-in cannot be asked", false, true, "Object variable"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Renaming makes the audit insert fail yet lets the table be put back before the next
        // case, which has to fail for its own reason.
        if (c.dropAuditTable)
            run("ALTER TABLE build_file.tbCoUserUpdateLog RENAME TO tbCoUserUpdateLogGone");
        session().SetupLoginID = c.secondLogIn;
        session().UserVerifier.reset();
        frmBackLog &w = open(QStringLiteral("XR1"));
        w.txtORNum->setText(QStringLiteral("OR-9"));
        MsgBoxScript::clear();
        w.cmdSave_Click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        const MsgBoxScript::Shown box = MsgBoxScript::shown()[0];
        EXPECT_EQ(box.text, saveFailureLine(QStringLiteral("posting")));
        // Masked, because the style may carry other flags beside the icon.
        EXPECT_EQ(box.style & vbCritical, vbCritical);
        // Compared without case since PostgreSQL folds unquoted names to lower case and reports
        // the table that way.
        EXPECT_TRUE(box.details.contains(QLatin1String(c.detail), Qt::CaseInsensitive))
            << box.details.toStdString();
        EXPECT_EQ(statuses("XR1"), QStringList({"/", "/"}));
        EXPECT_EQ(count("SELECT COUNT(*) FROM radiology.tbRISRequestLine"), 0);
        EXPECT_EQ(rows("SELECT Remarks FROM radiology.tbRadiology_UserLogin"), QStringList({""}));
        EXPECT_EQ(w.txtChargeSlip->text(), "XR1");
        EXPECT_EQ(w.txtORNum->text(), "OR-9");
        if (c.dropAuditTable)
            run("ALTER TABLE build_file.tbCoUserUpdateLogGone RENAME TO tbCoUserUpdateLog");
        session().SetupLoginID = false;
    }
}

TEST_P(BackLogTest, TwoWorkstationsPostingOneAssessmentOneWins)
{
    if (engine() != db::Engine::Postgres)
        GTEST_SKIP() << "concurrent workstations share a database server";
    add("XR1", "X1", "");
    add("XR1", "X2", "");
    // A connection of its own plays the first workstation, apart from the fixture's and the
    // thread's.
    std::unique_ptr<db::Connection> first = db::Connection::open(settings());
    qint64 second = -1;
    {
        // The transaction stays open after the first posting, so its changes are uncommitted when
        // the second workstation calls the procedure.
        db::Transaction t(*first);
        EXPECT_EQ(first
                      ->call(QStringLiteral("Radiology..spRadio_BackEntry"),
                             {QStringLiteral("XR1"), QStringLiteral("OR-A")})
                      .field(0)
                      .toLongLong(),
                  2);
        std::atomic<bool> started{false};
        // Copied on the test's own thread, so the other thread needs nothing from the fixture.
        const db::ConnectionSettings where = settings();
        std::thread other([&] {
            std::unique_ptr<db::Connection> c = db::Connection::open(where);
            started = true;
            // A plain variable is enough here: the thread writes it and the test reads it after
            // join.
            second = c->call(QStringLiteral("Radiology..spRadio_BackEntry"),
                             {QStringLiteral("XR1"), QStringLiteral("OR-B")})
                         .field(0)
                         .toLongLong();
        });
        while (!started)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Gives the second call time to run into the uncommitted lines. Should it come later
        // still, it finds them paid and must return 0 all the same.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The commit has to come before join: a second call waiting for the first one's locks
        // could not end, and join would wait for ever.
        t.commit();
        other.join();
    }
    EXPECT_EQ(second, 0);
    EXPECT_EQ(statuses("XR1"), QStringList({"1/OR-A", "1/OR-A"}));
    // Two request lines and not four: the losing call must not add its own.
    EXPECT_EQ(count("SELECT COUNT(*) FROM radiology.tbRISRequestLine"), 2);
}

TEST_P(BackLogTest, TheReceiptsEntryTakesOverThePostedLines)
{
    add("XR1", "X1", "");
    add("XR1", "X2", "");
    conn().call(QStringLiteral("Radiology..spRadio_BackEntry"),
                {QStringLiteral("XR1"), QStringLiteral("OR-9")});
    // The numbers are kept to show later that the entry updated these very lines instead of adding
    // new ones.
    const QStringList posted = rows("SELECT RequestNum FROM radiology.tbRISRequestLine ORDER BY "
                                    "RequestNum");
    ASSERT_EQ(posted.size(), 2);

    // The walk-in's cash item goes through the cash-patient window into the entry and is saved.
    frmCashPatient &p = frmCashPatient::instance();
    p.setPatientName(QStringLiteral("REYES, ANA LIM"));
    p.txtAssessNum->setText(QStringLiteral("OR-9"));
    p.Form_Load();
    ASSERT_EQ(p.grdOutPatient->Rows(), 2);
    bool saved = false;
    QStringList shown;
    // Set up before Display is pressed, because the click does not return until the modal entry is
    // closed.
    test::answerNextModal([&](QWidget *dialog) {
        auto *out = qobject_cast<frmOutPatient *>(dialog);
        // A failed assertion leaves just the lambda; saved then stays false and the check after
        // the click reports it.
        ASSERT_NE(out, nullptr);
        out->txtDoctorID()->setText(QStringLiteral("D1"));
        MsgBoxScript::clear();
        out->cmdSave_Click();
        for (const auto &m : MsgBoxScript::shown())
            shown << m.text;
        saved = out->Saved();
        out->done(QDialog::Accepted);
    });
    p.cmdDisplay_Click();
    EXPECT_TRUE(saved) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(
        rows("SELECT RequestNum, ItemID, RefNum, AssessmentNum, EnteredBy, "
             "RequestDoctorCode FROM radiology.tbRISRequestLine ORDER BY RequestNum"),
        QStringList({posted[0] + "|X1|OR-9|XR1|CLERK|D1", posted[1] + "|X2|OR-9|XR1|CLERK|D1"}))
        << "one request line per item";
    // Both assessment lines must carry the receipt that the entry used up.
    EXPECT_EQ(rows("SELECT ConsumedRefNum FROM billing.tbCashAssessment ORDER BY assessnum"),
              QStringList({"OR-9", "OR-9"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM billing.tbBillOPDailyOut"), 0);
}

RIS_DB_TEST_SUITE(BackLogTest);

} // namespace
} // namespace ris
