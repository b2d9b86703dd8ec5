// A new site from an empty server to its first saved request, as its administrator and clerk
// walk it: `ris --create-database` on a new folder or a new server database, the first log-in
// that leads to the first section and its setup, an exam with its rates, a clerk added with
// `ris --add-user` and given rights, and the clerk's first out-patient request. The programs
// run as the site runs them; the windows are driven as a user drives them.
#include "buildfiles/exams/frmexambuild.h"
#include "buildfiles/settings/frmrevenuesetting.h"
#include "buildfiles/settings/frmsetup.h"
#include "core/controls.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/showshared.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "platform/components/registrationdialog.h"
#include "requests/outpatient/frmoutpatient.h"
#include "requests/outpatient/frmpatientlistopd.h"
#include "shell/frmmain.h"
#include "shell/frmuserrights.h"
#include "platform/usercomponent/usercomponent.h"
#include "tests/support/env.h"
#include "tests/support/login.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace ris {
namespace {

using Col = frmOutPatient::Column;

// A crashed run reports -1, which matches neither the 0 of a finished set-up nor the 1 of a
// refused one, so no test can take a crash for either answer.
struct ClientRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The client program with its command line and standard input, without a display.
ClientRun runClient(const QStringList &args, const QByteArray &input)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display and a platform plugin that does not exist, any attempt to start Qt's
    // windowing aborts the run. The commands therefore pass only if they work from a bare console
    // on the server.
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal-not-there"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(RIS_CLIENT), args);
    p.write(input);
    // The end of input follows the last answer. A program that asks one question too many reads
    // end of file instead of waiting for a line that never comes.
    p.closeWriteChannel();
    if (!p.waitForFinished(120000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// Types into a grid's editor and presses Enter.
void enter(QLineEdit *box, const QString &text)
{
    // The selection makes the typed text replace what the editor already holds; without it the new
    // text would be added to the old.
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Closes a dialog when the step that drives it ends, however it ended, so a failed step never
// leaves a modal loop waiting.
auto closedAtEnd(QWidget *dialog)
{
    // The caller must keep the guard in a named variable, because an unnamed one would run at
    // once. The reject is posted rather than called, so it takes effect after the step has
    // returned to the dialog's own loop. By then the dialog may be gone, which the QPointer shows,
    // or already closed by the step, which the visibility test leaves alone.
    return qScopeGuard([dialog] {
        QPointer<QWidget> d = dialog;
        QTimer::singleShot(0, [d] {
            if (d && d->isVisible())
                if (auto *box = qobject_cast<QDialog *>(d.data()))
                    box->reject();
        });
    });
}

void select(QListWidget *list, const QString &text)
{
    // The caption must match one row in full. If none or several match, the failed assertion
    // returns from this helper only, and the caller goes on with its next step.
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    found.first()->setSelected(true);
}

// Each test gets a site of its own on the engine given as parameter. SetUp only works out the
// address; the site itself is made by the client program, so a test can also check that nothing
// was made. The window steps share main and the session, and run in the order first log-in, exam,
// clerk, request, since each needs what the one before it stored.
class NewSiteTest : public ::testing::TestWithParam<db::Engine> {
protected:
    void SetUp() override
    {
        // These variables are set in this process because runClient copies its environment. The
        // programs started later therefore see the same settings folder and database, which
        // matters for --add-user, run without an address on its command line.
        qputenv("RIS_SETTINGS_DIR", m_settingsDir.path().toUtf8());
        if (GetParam() == db::Engine::Sqlite) {
            // The temporary folder exists but "site" inside it does not, so the client starts from
            // a path where nothing is.
            m_address = QStringLiteral("sqlite:") + m_parent.filePath(QStringLiteral("site"));
        } else {
            const QString base = qEnvironmentVariable("RIS_TEST_POSTGRES");
            if (base.isEmpty()) {
                // A missing server normally skips the PostgreSQL half. Where
                // RIS_TEST_REQUIRE_POSTGRES is 1 it fails instead, so a run that must cover both
                // engines cannot pass with one left out.
                if (qEnvironmentVariable("RIS_TEST_REQUIRE_POSTGRES") == QLatin1String("1"))
                    FAIL() << "no PostgreSQL test server (RIS_TEST_POSTGRES)";
                GTEST_SKIP() << "no PostgreSQL test server (RIS_TEST_POSTGRES)";
            }
            m_server = base;
            // The process id keeps test programs that run at once on one server apart. The name
            // has only lower-case letters, digits and underscores, so it can stand unquoted in
            // DROP DATABASE and still equal the name kept in pg_database.
            m_database = QStringLiteral("ris_new_site_") +
                         QString::number(QCoreApplication::applicationPid());
            // Replaces the last part of the path and keeps any options behind it. For process
            // 4711, an address ending in /test?a=b ends in /ris_new_site_4711?a=b. The slashes
            // before the host do not match, because neither a question mark nor the end follows
            // their segment.
            m_address = QString(base).replace(
                QRegularExpression(QStringLiteral("/[^/?]*(\\?|$)")),
                QLatin1Char('/') + m_database + QStringLiteral("\\1"));
            // Process ids come round again, so a database left by a run that died could bear this
            // name and make the creation fail.
            dropDatabase();
        }
        qputenv("RIS_DATABASE", m_address.toUtf8());
        session().CurrentUser.reset();
        MsgBoxScript::start();
    }
    void TearDown() override
    {
        // The window goes before the session and the shared instances, and the database is dropped
        // only when all of them are gone.
        main.reset();
        session().resetForLogOff();
        session().CurrentUser.reset();
        dropAllSharedInstances();
        MsgBoxScript::stop();
        // GoogleTest calls TearDown even after SetUp has skipped. The name is then still empty, as
        // it is for SQLite, and there is no server to connect to.
        if (!m_database.isEmpty())
            dropDatabase();
        m_databaseEnv.restore();
        m_settingsEnv.restore();
    }
    void dropDatabase()
    {
        // Connects to the base database, since PostgreSQL does not drop the one a session is
        // connected to. FORCE ends sessions still open on the test's database, which would
        // otherwise block the drop, and IF EXISTS covers tests that never created it.
        auto c = db::Connection::open(db::ConnectionSettings::parse(m_server), false);
        c->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + m_database +
                   QStringLiteral(" WITH (FORCE)"));
    }
    // The site's own connection, for what the steps left in the database.
    QString text(const QString &sql)
    {
        // Opens a new connection for each question, so it sees what was committed, not what a form
        // still holds. No row gives an empty string, which fails the comparison in the caller;
        // rows after the first are not looked at.
        auto c = db::Connection::open(db::ConnectionSettings::parse(m_address));
        const db::RecordSet rs = c->query(sql);
        return rs.eof() ? QString() : rs.field(0).text();
    }
    void logIn(const QString &code, const QString &password)
    {
        test::startMainWindow(main, code, password);
    }
    void logOff()
    {
        // Without these resets CLERK1 would start with what BOSS left in the session and the
        // shared windows. The recorded message boxes are not cleared here; the caller does that
        // before the next log-in.
        session().resetForLogOff();
        main.reset();
        dropAllSharedInstances();
    }
    static QString shownTexts()
    {
        QStringList out;
        for (const MsgBoxScript::Shown &m : MsgBoxScript::shown())
            out << m.text;
        // Joining all the texts lets a comparison with one message also prove that no second box
        // came up.
        return out.join(QStringLiteral(" | "));
    }
    static bool anyFailureBox()
    {
        // The mask keeps the icon bits of the style and drops the buttons. A critical box with Yes
        // and No is 0x10 + 0x04 = 0x14, which masks to 0x10 and matches. Testing the single bit
        // would also catch vbExclamation, whose 0x30 contains it.
        for (const MsgBoxScript::Shown &m : MsgBoxScript::shown())
            if ((m.style & 0x70) == int(vbCritical))
                return true;
        return false;
    }

    // The first log-in of the administrator: the first section, then its setup with this
    // workstation registered for charging and the exam build file's New button enabled.
    void firstLogIn()
    {
        // An assertion inside a dialog step leaves only that step, and a dialog that never opens
        // runs no step at all. In both cases a flag stays false, and that is what the checks after
        // the log-in see.
        bool added = false, setUp = false;
        // The log-in does not return while a dialog is open, so the answers are arranged before
        // it. The zero timer delays the registration until the event loop runs inside logIn.
        QTimer::singleShot(0, [&] {
            test::answerNextModal([&](QWidget *dialog) {
                const auto closing = closedAtEnd(dialog);
                auto *w = qobject_cast<frmRevenueSetting *>(dialog);
                ASSERT_NE(w, nullptr) << dialog->objectName().toStdString();
                w->cmdAdd->click();
                EXPECT_EQ(w->txtTypeID->text(), "1") << "the first section's type number";
                w->txtDescription->setText(QStringLiteral("X-RAY"));
                w->txtForm->setText(QStringLiteral("XRAY"));
                w->txtRevenueID->setText(QStringLiteral("XR"));
                w->txtSectionName->setText(QStringLiteral("X-RAY"));
                w->txtSuffix->setText(QStringLiteral("B"));
                w->cmdSave->click();
                // Two rows are the header and the section just saved.
                added = w->grdRevenues->Rows() == 2;
                // The set-up window opens once the section window has closed, so its answer must
                // be registered before the reject below.
                test::answerNextModal([&](QWidget *next) {
                    const auto closing = closedAtEnd(next);
                    auto *setup = qobject_cast<frmSetup *>(next);
                    ASSERT_NE(setup, nullptr) << next->objectName().toStdString();
                    EXPECT_EQ(setup->optDepartment[1]->text(), "XR");
                    setup->optDepartment[1]->click();
                    setup->Command1->click();
                    setup->chkCharging->setValue(vbChecked);
                    setup->cmdRegister->click();
                    auto *editPrices = setup->findChild<QAbstractButton *>(
                        QStringLiteral("chkEditProcPrice"));
                    ASSERT_NE(editPrices, nullptr);
                    // A click toggles the box, so clicking one that is already ticked would take
                    // the right to edit prices away.
                    if (!editPrices->isChecked())
                        editPrices->click();
                    setUp = true;
                    setup->Command2->click();
                });
                w->reject();
            });
        });
        ASSERT_NO_FATAL_FAILURE(logIn(QStringLiteral("BOSS"), QStringLiteral("S3cret!")));
        EXPECT_TRUE(added);
        EXPECT_TRUE(setUp);
    }
    void buildExam()
    {
        bool saved = false;
        // Registered before btnExam_Click, which does not return until the dialog is closed.
        test::answerNextModal([&](QWidget *dialog) {
            const auto closing = closedAtEnd(dialog);
            auto *w = qobject_cast<frmExamBuild *>(dialog);
            ASSERT_NE(w, nullptr) << dialog->objectName().toStdString();
            ASSERT_TRUE(w->cmdNew->isEnabled());
            w->cmdNew->click();
            // No exam code is typed: the program numbers the exam itself, and the test reads the
            // number back from the database.
            w->txtExam->setText(QStringLiteral("CHEST PA"));
            w->txtSectionID->setText(QStringLiteral("XR"));
            // With the same amount in all the rates, the request's total is 350.00 whichever of
            // them the out-patient form uses.
            for (QLineEdit *rate : w->txtRate)
                rate->setText(QStringLiteral("350"));
            w->txtMaxQty->setText(QStringLiteral("1"));
            // Drops the messages of the log-in, so that the comparison after Save sees only what
            // Save itself showed.
            MsgBoxScript::clear();
            w->cmdSave->click();
            saved = shownTexts() == QLatin1String("The entry has been saved.");
            EXPECT_TRUE(saved) << shownTexts().toStdString();
            w->reject();
        });
        main->btnExam_Click();
        ASSERT_TRUE(saved);
    }
    void grantClerk()
    {
        bool granted = false;
        test::answerNextModal([&](QWidget *dialog) {
            const auto closing = closedAtEnd(dialog);
            auto *w = qobject_cast<frmUserRights *>(dialog);
            ASSERT_NE(w, nullptr) << dialog->objectName().toStdString();
            w->txtEmployeeID->selectAll();
            w->txtEmployeeID->insert(QStringLiteral("CLERK1"));
            w->Search();
            // Checked before any right is chosen, so the rights cannot go to another employee. The
            // clerk was entered as clerk1, Dela Cruz, Ana; the code and name are found here in
            // capitals.
            ASSERT_EQ(w->pickedEmployee(), "CLERK1");
            EXPECT_EQ(w->txtEmployee->text(), "DELA CRUZ, ANA");
            select(w->lstRights, QStringLiteral("Request panel and cash patient assessment"));
            select(w->lstRights, QStringLiteral("HMO patient transactions (out-patient entry)"));
            w->cmdSave->click();
            // Says only that the steps were reached. Whether the rights took effect is seen at the
            // clerk's own log-in, where cmdCharge must be enabled.
            granted = true;
        });
        main->cmdUserRights_Click();
        ASSERT_TRUE(granted);
    }
    // F5: a new patient registered from the list, her visit picked, one exam by its code, Save.
    void saveFirstRequest()
    {
        // Three dialogs are driven here, two of them from inside the list's step. Each answer is
        // registered just before the call that opens its dialog, because that call blocks until
        // the dialog closes.
        bool saved = false;
        test::answerNextModal([&](QWidget *dialog) {
            const auto closing = closedAtEnd(dialog);
            auto *list = qobject_cast<frmPatientListOPD *>(dialog);
            ASSERT_NE(list, nullptr) << dialog->objectName().toStdString();
            test::answerNextModal([](QWidget *d) {
                const auto closing = closedAtEnd(d);
                auto *r = qobject_cast<components::RegistrationDialog *>(d);
                ASSERT_NE(r, nullptr) << d->objectName().toStdString();
                r->txtLastName->setText(QStringLiteral("SANTOS"));
                r->txtFirstName->setText(QStringLiteral("MARIA"));
                // Takes the first entry that begins with F, whatever follows it. If there were
                // none, findText would give -1 and the box would be left with no choice.
                r->cmbSex->setCurrentIndex(r->cmbSex->findText(QStringLiteral("F"),
                                                               Qt::MatchStartsWith));
                r->cmdRegister->click();
            });
            list->cmdRegister_Click();
            QTest::keyClicks(list->txtSearch, "SANTOS");
            QTest::keyClick(list->txtSearch, Qt::Key_Return);
            ASSERT_EQ(list->grdTable->rowCount(), 2) << "the header and the new visit";
            // Row 0 is the header, so row 1 is the new visit, and the Return key sent below acts
            // on it.
            list->grdTable->setCurrentCell(1, 1);
            test::answerNextModal([&](QWidget *entry) {
                const auto closing = closedAtEnd(entry);
                auto *w = qobject_cast<frmOutPatient *>(entry);
                ASSERT_NE(w, nullptr) << entry->objectName().toStdString();
                // Keyboard focus goes to the active window only, so the grid's editor is not used
                // before the window is active.
                ASSERT_TRUE(QTest::qWaitForWindowActive(entry));
                EXPECT_EQ(w->txtSname()->text(), "SANTOS");
                FlexGrid *g = w->grdTable();
                QLineEdit *box = w->txtEntry();
                g->moveTo(1, Col::colDepartment);
                ASSERT_TRUE(box->isVisible());
                enter(box, QStringLiteral("XR"));
                // Reaching the code column shows that the section was accepted. If it was refused,
                // the message box texts printed here tell why.
                ASSERT_EQ(g->Col(), Col::colCode) << shownTexts().toStdString();
                enter(box, QStringLiteral("XR0001"));
                EXPECT_EQ(g->TextMatrix(1, Col::colExam), "CHEST PA") << shownTexts().toStdString();
                EXPECT_EQ(w->txtTotal()->text(), "350.00");
                w->cmdSave()->click();
                saved = true;
                // The form may have closed itself after saving; it is rejected only if it is still
                // open. The saved row is checked by the test itself, from the database.
                if (w->isVisible())
                    w->reject();
            });
            QTest::keyClick(list->grdTable, Qt::Key_Return);
            if (list->isVisible())
                list->reject();
        });
        main->cmdCharge_Click();
        ASSERT_TRUE(saved);
    }

    // Members are destroyed in reverse order, so this folder, which holds the SQLite site,
    // outlives the main window declared last.
    QTemporaryDir m_parent;
    QTemporaryDir m_settingsDir;
    // Built with the fixture, and so before SetUp overwrites the two variables.
    test::SavedEnv m_databaseEnv{"RIS_DATABASE"};
    test::SavedEnv m_settingsEnv{"RIS_SETTINGS_DIR"};
    QString m_address;
    QString m_server;
    QString m_database;
    std::unique_ptr<frmMain> main;
};

TEST_P(NewSiteTest, AnEmptyServerReachesTheClerksFirstSavedRequest)
{
    // The three lines answer the prompts in order: employee code, password, password again. The
    // code is typed in small letters and the log-in below uses BOSS.
    const ClientRun created =
        runClient({QStringLiteral("--create-database"), m_address}, "boss\nS3cret!\nS3cret!\n");
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    EXPECT_EQ(created.out.count(QStringLiteral("was created")), 1) << created.out.toStdString();

    // The first log-in says plainly that there is no section and opens where it is added.
    ASSERT_NO_FATAL_FAILURE(firstLogIn());
    ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
    EXPECT_TRUE(MsgBoxScript::shown().first().text.startsWith(
        QStringLiteral("The hospital has no section yet.")))
        << shownTexts().toStdString();
    EXPECT_FALSE(shownTexts().contains(QLatin1String("{")));
    EXPECT_FALSE(anyFailureBox()) << shownTexts().toStdString();
    // The section set up during the log-in is already the current one, with no second start of the
    // program.
    EXPECT_EQ(session().CurrentRevenueID, "XR");
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Diagnostic Imaging - X-RAY SECTION v.0.1.0"));

    ASSERT_NO_FATAL_FAILURE(buildExam());
    // The first exam of a section is its code followed by 0001.
    EXPECT_EQ(text(QStringLiteral("SELECT ItemID FROM radiology.tbBillExamListing WHERE "
                                  "Description = 'CHEST PA'")),
              "XR0001");

    // The answers are code, last name, first name, section and the password twice. The
    // administrator's window stays open meanwhile, so the rights form must find an employee added
    // by another program.
    const ClientRun user = runClient({QStringLiteral("--add-user")},
                                     "clerk1\nDela Cruz\nAna\nXR\nclerkpw\nclerkpw\n");
    ASSERT_EQ(user.exitCode, 0) << user.err.toStdString();
    ASSERT_NO_FATAL_FAILURE(grantClerk());
    logOff();

    MsgBoxScript::clear();
    ASSERT_NO_FATAL_FAILURE(logIn(QStringLiteral("CLERK1"), QStringLiteral("clerkpw")));
    EXPECT_EQ(session().CurrentRevenueID, "XR");
    EXPECT_TRUE(main->cmdCharge->isEnabled());
    ASSERT_NO_FATAL_FAILURE(saveFirstRequest());
    EXPECT_FALSE(anyFailureBox()) << shownTexts().toStdString();
    // Joining the columns lets one value check the patient, the exam and the section together.
    EXPECT_EQ(text(QStringLiteral("SELECT LastName || '|' || ItemID || '|' || RevenueID FROM "
                                  "radiology.tbRISRequestLine")),
              "SANTOS|XR0001|XR");
}

// Nothing is made until the answers are read, and nothing is left when they are refused.
TEST_P(NewSiteTest, ARefusedFirstSetUpLeavesNothing)
{
    struct Case {
        const char *name;
        QByteArray input;
        const char *why;
    };
    // Each input stops at a different check. The empty code is refused on its first line, so it
    // needs no passwords; the other two give a good code and fail on the password.
    const Case cases[] = {
        {"passwords that differ", "boss\nS3cret!\nOther!\n", "The two passwords differ"},
        {"an empty code", "\n", "The employee code is empty"},
        {"an empty password", "boss\n\n\n", "The password is empty"},
    };
    // The cases share one address, so the check at the end of each also shows that the next one
    // starts from nothing.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ClientRun r = runClient({QStringLiteral("--create-database"), m_address}, c.input);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_FALSE(r.out.contains(QLatin1String("created in"))) << r.out.toStdString();
        EXPECT_EQ(r.err.count(QLatin1String(c.why)), 1) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1String("nothing was created")), 1) << r.err.toStdString();
        if (GetParam() == db::Engine::Sqlite) {
            EXPECT_FALSE(QFileInfo::exists(m_parent.filePath(QStringLiteral("site"))));
        } else {
            // Asks the server's catalogue through the base database, since a database that should
            // not exist cannot be connected to.
            auto admin = db::Connection::open(db::ConnectionSettings::parse(m_server), false);
            EXPECT_TRUE(admin->query(QStringLiteral("SELECT datname FROM pg_database WHERE "
                                                    "datname = ?"),
                                     {m_database})
                            .eof());
        }
    }
    // What follows concerns folders, which only an SQLite site has.
    if (GetParam() != db::Engine::Sqlite)
        return;
    // A folder that holds something already is refused before anything is asked.
    const QString full = m_parent.filePath(QStringLiteral("full"));
    ASSERT_TRUE(QDir().mkpath(full));
    {
        // The inner block closes the file before the client looks at the folder.
        QFile other(full + QStringLiteral("/notes.txt"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    }
    const ClientRun r =
        runClient({QStringLiteral("--create-database"), full}, "boss\nS3cret!\nS3cret!\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QLatin1String("already exists and is not empty")));
    EXPECT_FALSE(r.err.contains(QLatin1String("Employee code")));
    // The one name in the list shows both that nothing was added and that the user's file was not
    // removed.
    EXPECT_EQ(QDir(full).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("notes.txt")});
}

// Without the settings right there is nobody to add the first section: the program says so and
// ends, and so it does when the administrator adds none.
TEST_P(NewSiteTest, AFirstLogInThatAddsNoSectionEndsPlainly)
{
    const ClientRun created =
        runClient({QStringLiteral("--create-database"), m_address}, "boss\nS3cret!\nS3cret!\n");
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    // Arranged before Form_Load, which runs the log-in and the section window and returns only
    // when both are closed.
    QTimer::singleShot(0, [] {
        test::answerNextModal([](QWidget *dialog) {
            ASSERT_NE(qobject_cast<frmRevenueSetting *>(dialog), nullptr);
            qobject_cast<QDialog *>(dialog)->reject();
        });
    });
    main = std::make_unique<frmMain>();
    test::logInNext(QStringLiteral("BOSS"), QStringLiteral("S3cret!"));
    main->Form_Load();
    EXPECT_TRUE(main->startupEnded());
    // The first box says that there is no section and the second that none was added. The count is
    // asserted first because the next line reads the second entry.
    ASSERT_EQ(MsgBoxScript::shown().size(), 2) << shownTexts().toStdString();
    EXPECT_TRUE(MsgBoxScript::shown()[1].text.startsWith(QStringLiteral("No section was added")));
    EXPECT_FALSE(anyFailureBox());
}

INSTANTIATE_TEST_SUITE_P(Engines, NewSiteTest,
                         ::testing::Values(db::Engine::Sqlite, db::Engine::Postgres),
                         [](const ::testing::TestParamInfo<db::Engine> &info) {
                             // The result becomes the end of the test's name, as in
                             // NewSiteTest.ARefusedFirstSetUpLeavesNothing/sqlite. GoogleTest
                             // accepts only letters, digits and underscores there.
                             return std::string(info.param == db::Engine::Sqlite ? "sqlite"
                                                                                 : "postgresql");
                         });

} // namespace
} // namespace ris
