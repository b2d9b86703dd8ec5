// The fingerprint windows on a scripted reader: the verification dialog against an employee's
// enrolled templates, the enrolment and its save, and the result window's own panel.
#include "core/msgbox.h"
#include "core/session.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/fingerprints.h"
#include "database/hospitalpassword.h"
#include "platform/fingerprint/scriptedreader.h"
#include "platform/usercomponent/usercomponent.h"
#include "results/signing/frmfingerprintscan.h"
#include "results/signing/frmregfingerprint.h"
#include "results/worklist/frmresultentry.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

using fingerprint::ScriptedReader;

// Lays scripted fingers and checks what each window accepts, refuses or stores. A finger is a
// plain label such as radio-ri: enrol() stores the template made from it, and laying the same
// label later gives the match. ScriptedReader::current() is the link between a test and the window
// that is using the reader, and it is null when there is none. For the modal dialog, scan() queues
// the code and the finger before exec(), then collects the status texts and the outcome; the
// enrolment and result windows are driven directly.
class FingerPrintTest : public DbTest {
protected:
    void arrange() override
    {
        addUser(QStringLiteral("RADIO"), QStringLiteral("pw"));
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("RADIO")));
        // This is the code the dialogs offer at first, so a scan that types none is checked as
        // RADIO.
        session().CurrentEmployeeID = QStringLiteral("RADIO");
        conn().execute(QStringLiteral("INSERT INTO patient_data.tbHospitalInfo (HospitalInfoID, "
                                      "ClientName) VALUES (1, 'X')"));
    }
    void enrol(const QString &empnum, const QString &finger, const QString &laid)
    {
        db::saveFingerPrint(conn(), empnum, finger, ScriptedReader::templateOf(laid));
    }
    // What the status line said while the dialog showed, the finger laid as `laid` under the
    // code `code` (the box as typed; empty leaves the logged-in user's).
    struct Scan {
        // Holds the status text at each verified signal, plus the final one if the dialog is still
        // open after the scan.
        QStringList events;
        bool ok = false;
        QString verifier;
    };
    Scan scan(frmFingerPrintScan &d, const QString &code, const QString &laid)
    {
        Scan result;
        answerNextModal([&](QWidget *) {
            // A null string keeps the offered code, while an empty one is put in the box and
            // clears it. The table of cases needs the second, the tests that pass QString() the
            // first.
            if (!code.isNull())
                d.txtUserID->setText(code);
            // Without a reader there is nothing to connect to. The slot is added once the dialog
            // is showing, and Qt calls slots in the order of connection, so those connected
            // earlier have already set the label it reads.
            if (ScriptedReader::current())
                QObject::connect(ScriptedReader::current(), &ScriptedReader::verified, &d,
                                 [&] { result.events << d.lblEvents->text(); });
            // A finger can be laid only while a reader is present, so the test without one passes
            // an empty label.
            if (!laid.isEmpty())
                ScriptedReader::current()->layFinger(laid);
            // An accepted finger has closed the dialog by now. After a refusal, or with no finger
            // laid, it is still open, and Esc ends it so that exec() returns.
            if (d.isVisible()) {
                result.events << d.lblEvents->text();
                QTest::keyClick(d.txtUserID, Qt::Key_Escape);
            }
        });
        d.exec();
        result.ok = d.OkFingerPrint();
        result.verifier = d.Verifier();
        return result;
    }
    // As a member, the scripted reader is in place for the whole of each test.
    ScriptedReader::Scope m_reader;
};

TEST_P(FingerPrintTest, SaveReplacesOnlyThatFingerInOneTransaction)
{
    // The other two rows differ from the replaced one by finger and by employee, so a delete that
    // matched on only one of the two would show.
    enrol("RADIO", "RI", "old-ri");
    enrol("RADIO", "LT", "lt");
    enrol("DOCTOR", "RI", "doctor-ri");
    db::saveFingerPrint(conn(), "RADIO", "RI", ScriptedReader::templateOf("new-ri"));
    const auto rows = db::fingerPrints(conn(), "RADIO");
    ASSERT_EQ(rows.size(), 2u);
    // Rows come back in finger order, LT before RI; later tests index the result on that basis.
    EXPECT_EQ(rows[0].finger, "LT");
    EXPECT_EQ(rows[1].finger, "RI");
    EXPECT_EQ(rows[1].fingerprint, ScriptedReader::templateOf("new-ri"));
    EXPECT_EQ(db::registeredFingers(conn(), "DOCTOR"), QStringList{"RI"});
    // An insert that fails after the delete leaves the finger's old template.
    const QString blob = GetParam() == db::Engine::Postgres ? "BYTEA" : "BLOB";
    conn().execute(QStringLiteral("DROP TABLE radiology.tbFingerPrint"));
    // The check allows fewer than 5 bytes: "ok" with 2 passes, and "too long" with 8 is refused by
    // the insert, after the delete of the old row has run.
    conn().execute(QStringLiteral("CREATE TABLE radiology.tbFingerPrint (empnum VARCHAR(20) NOT "
                                  "NULL, finger VARCHAR(2) NOT NULL, fingerprint %1 CHECK "
                                  "(length(fingerprint) < 5), PRIMARY KEY (empnum, finger))")
                       .arg(blob));
    db::saveFingerPrint(conn(), "RADIO", "RI", "ok");
    EXPECT_THROW(db::saveFingerPrint(conn(), "RADIO", "RI", "too long"), db::DbError);
    // The new table held one row, and the failed save must neither remove nor change it.
    ASSERT_EQ(db::fingerPrints(conn(), "RADIO").size(), 1u);
    EXPECT_EQ(db::fingerPrints(conn(), "RADIO")[0].fingerprint, "ok");
}

TEST_P(FingerPrintTest, AFingerPassesOnTheFirstTemplateOfTheCodeItMatches)
{
    enrol("RADIO", "LI", "radio-li");
    enrol("RADIO", "LT", "radio-lt");
    enrol("RADIO", "RI", "radio-ri");
    // This finger is enrolled, but for another employee. Laid under the code RADIO it is refused,
    // since only the templates of the given code are compared.
    enrol("DOCTOR", "LT", "doctor-lt");
    struct Case {
        const char *code;
        const char *laid;
        const char *event;
        bool ok;
        const char *verifier;
    };
    // The spaces around the first code are trimmed, and the verifier comes back as plain RADIO.
    // The last two cases fail for want of a code and of any enrolled finger for that code.
    const Case cases[] = {
        // The third template in finger order matches.
        {" RADIO ", "radio-ri", "Fingerprint Accepted.", true, "RADIO"},
        {"RADIO", "doctor-lt",
         "Cannot continue to process your request. FINGERPRINT NOT "
         "ACCEPTED.",
         false, ""},
        {"", "radio-ri", "Please input first the Doctor Code then scan fingerprint.", false, ""},
        {"CLERK", "radio-ri", "No registered fingerprint found!", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        frmFingerPrintScan d;
        const Scan s = scan(d, QString::fromLatin1(c.code), QString::fromLatin1(c.laid));
        EXPECT_EQ(s.events.last(), c.event);
        EXPECT_EQ(s.ok, c.ok);
        EXPECT_EQ(s.verifier, c.verifier);
    }
    // Refusals appear on the status line alone, without a message box.
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(FingerPrintTest, EachShowingHandsOverItsOwnOutcome)
{
    enrol("RADIO", "RI", "radio-ri");
    // One dialog object serves both showings, so an outcome that was not reset would carry over
    // from the first to the second.
    frmFingerPrintScan d;
    Scan first = scan(d, QString(), "radio-ri");
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(first.verifier, "RADIO");
    // The logged-in user's code is offered again; Esc leaves without a match.
    Scan second = scan(d, QString(), QString());
    EXPECT_FALSE(second.ok);
    EXPECT_EQ(second.verifier, "");
}

TEST_P(FingerPrintTest, TheAccessPasswordLeavesTheStepWithoutVerifying)
{
    ASSERT_TRUE(db::setHospitalPassword(conn(), QStringLiteral("Open Sesame")));
    // Set beforehand so that the last check can tell that leaving by the password did not take the
    // right away.
    session().RightVerifyResult = true;
    frmFingerPrintScan d;
    bool stayedOpen = false;
    answerNextModal([&](QWidget *) {
        d.txtUserID->setText(QStringLiteral("RADIO"));
        // An employee code entered with Return is treated as a password and refused; codes are
        // meant for the finger scan. The dialog stays open for another try.
        QTest::keyClick(d.txtUserID, Qt::Key_Return);
        stayedOpen = d.isVisible();
        d.txtUserID->setText(QStringLiteral("Open Sesame"));
        QTest::keyClick(d.txtUserID, Qt::Key_Return);
    });
    d.exec();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Invalid Password.");
    EXPECT_FALSE(d.OkFingerPrint());
    EXPECT_EQ(d.Verifier(), "");
    EXPECT_TRUE(session().RightVerifyResult);
}

TEST_P(FingerPrintTest, WithoutAReaderTheDialogSaysSoAndEscLeaves)
{
    // The inner scope takes the fixture's reader away for the length of this test.
    ScriptedReader::Scope none(false);
    frmFingerPrintScan d;
    const Scan s = scan(d, QString(), QString());
    // The single text comes from the dialog still being open, as no reader was there to send a
    // signal.
    EXPECT_EQ(s.events, QStringList{"Device disconnected. Check connection."});
    EXPECT_FALSE(s.ok);
}

TEST_P(FingerPrintTest, EnrolmentSavesOnlyWhenDoneAndReplacesThatFinger)
{
    enrol("RADIO", "RI", "old-ri");
    enrol("RADIO", "LT", "radio-lt");
    frmRegFingerPrint w;
    w.txtRadioID->setText(QStringLiteral("RADIO"));
    w.optFinger[6]->click();
    EXPECT_EQ(w.txtFinger->text(), "RI");
    // New clears the chosen finger as well, so it has to be picked again before sampling.
    w.cmdNew_Click();
    EXPECT_EQ(w.txtFinger->text(), "");
    w.optFinger[6]->click();
    ScriptedReader *reader = ScriptedReader::current();
    ASSERT_NE(reader, nullptr);
    // One more than the four good samples in the table, which leaves the enrolment just short of
    // done.
    reader->setSamplesNeeded(5);
    struct Case {
        int quality;
        const char *text;
        int count;
    };
    // The count rises only on quality 0. It stands at 1 after the first sample, stays there
    // through the dark one, reaches 2 on the next good one and holds through three poor samples
    // before it gets to 4.
    const Case cases[] = {{0, "Good", 1},
                          {3, "Too dark", 1},
                          {0, "Good", 2},
                          {2, "Too light", 2},
                          {7, "No central region", 2},
                          {9, "No central region", 2},
                          {0, "Good", 3},
                          {0, "Good", 4}};
    for (const Case &c : cases) {
        reader->enrollSample(c.quality, QStringLiteral("new-ri"));
        EXPECT_EQ(w.lblQuality->text(), c.text) << c.quality;
        EXPECT_EQ(w.lblEvents->text(), "Sample quality");
        EXPECT_EQ(w.sampleCount(), c.count);
    }
    EXPECT_TRUE(w.dot[0]->isHidden() && w.dot[3]->isHidden());
    // Four good samples, but the reader has not finished: Save stays off and stores nothing.
    EXPECT_FALSE(w.cmdSave->isEnabled());
    // Called directly because a disabled button ignores click(); the handler must refuse an
    // unfinished enrolment by itself.
    w.cmdSave_Click();
    EXPECT_EQ(db::fingerPrints(conn(), "RADIO")[1].fingerprint,
              ScriptedReader::templateOf("old-ri"));
    // The fifth good sample completes the template, which enables Save.
    reader->enrollSample(0, QStringLiteral("new-ri"));
    EXPECT_EQ(w.lblEvents->text(), "Done");
    EXPECT_FALSE(w.lblTemplateID->text().isEmpty());
    ASSERT_TRUE(w.cmdSave->isEnabled());
    w.cmdSave_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Finger Print successfully saved!");
    const auto rows = db::fingerPrints(conn(), "RADIO");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].fingerprint, ScriptedReader::templateOf("radio-lt"));
    EXPECT_EQ(rows[1].fingerprint, ScriptedReader::templateOf("new-ri"));
    // A new enrolment has begun; saving again stores nothing until it is done.
    EXPECT_EQ(reader->mode(), ScriptedReader::Mode::Enrolling);
    // Another finger is chosen, but the finished template is spent, so the save writes no row and
    // shows no second message.
    w.optFinger[0]->click();
    w.cmdSave_Click();
    EXPECT_EQ(db::fingerPrints(conn(), "RADIO")[0].fingerprint,
              ScriptedReader::templateOf("radio-lt"));
    EXPECT_EQ(MsgBoxScript::shown().size(), 1);
}

TEST_P(FingerPrintTest, TheResultWindowPanelVerifiesWithTheMatchedCode)
{
    ASSERT_TRUE(db::setHospitalPassword(conn(), QStringLiteral("Open Sesame")));
    enrol("RADIO", "RI", "radio-ri");
    frmResultEntry w;
    // A verifier is set beforehand so that each attempt shows whether it was replaced or left
    // alone.
    w.VerifierID = QStringLiteral("CLERK");
    w.OpenFP();
    w.pctFingerPrint->show();
    // The access password closes the step and leaves the verifier alone.
    w.txtUserID->setText(QStringLiteral("Open Sesame"));
    QTest::keyClick(w.txtUserID, Qt::Key_Return);
    EXPECT_TRUE(w.pctFingerPrint->isHidden());
    EXPECT_EQ(w.VerifierID, "CLERK");
    // Closing the step lets go of the reader, so OpenFP() must come before the next finger.
    EXPECT_EQ(ScriptedReader::current(), nullptr);
    // A matched employee without the verify right is no verifier.
    w.OpenFP();
    w.pctFingerPrint->show();
    w.txtUserID->setText(QStringLiteral("RADIO "));
    MsgBoxScript::clear();
    // The finger matches, but RADIO has no rights row yet, so the match alone does not make a
    // verifier.
    ScriptedReader::current()->layFinger(QStringLiteral("radio-ri"));
    EXPECT_FALSE(w.FingerAccepted);
    EXPECT_EQ(w.VerifierID, "CLERK");
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.contains(QStringLiteral("may not verify")));
    // With this row the same code and finger succeed; the step is closed and opened again for a
    // fresh attempt.
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioUserRights (EmployeeID, "
                                  "EmployeeRights, isActive) VALUES ('RADIO', '|6', '1')"));
    w.CloseFP();
    w.OpenFP();
    w.pctFingerPrint->show();
    w.txtUserID->setText(QStringLiteral("RADIO "));
    ScriptedReader::current()->layFinger(QStringLiteral("radio-ri"));
    EXPECT_TRUE(w.FingerAccepted);
    EXPECT_EQ(w.VerifierID, "RADIO");
    EXPECT_TRUE(w.pctFingerPrint->isHidden());
    EXPECT_EQ(w.txtUserID->text(), "");
    // Shown again without OpenFP(), since F2 hides the panel without needing the reader.
    w.pctFingerPrint->show();
    QTest::keyClick(w.txtUserID, Qt::Key_F2);
    EXPECT_TRUE(w.pctFingerPrint->isHidden());
}

TEST_P(FingerPrintTest, TheVerifierMustReadTheLatestResultWhereOnlyRadiologistsChangeResults)
{
    test::addResultRow(
        conn(), "XR", "7001",
        {{"ResultDate", "2026-12-02 08:00:00"}, {"RadCode", "DOC1"}, {"RadCode2", "RADIO"}});
    test::addResultRow(conn(), "XR", "7002",
                       {{"ResultDate", "2026-12-02 08:00:00"}, {"RadCode2", "DOC2"}});
    test::addResultRow(conn(), "XR", "7003",
                       {{"ResultDate", "2026-12-02 08:00:00"}, {"RadCode", "DOC1"}});
    struct Case {
        bool restricted;
        const char *request;
        bool verified;
    };
    // Without the restriction even a request that has no row passes. With it, 7002 passes although
    // DOC2 is its second reader, because RadCode is what decides whether a doctor has read it;
    // 7003 fails on DOC1, and a missing row fails too.
    const Case cases[] = {{false, "none", true},
                          {true, "7001", true},  // RADIO is the second reader
                          {true, "7002", true},  // no reading radiologist yet
                          {true, "7003", false}, // another doctor reads it
                          {true, "none", false}};
    frmResultEntry w;
    // The rows were added under section XR, so the window must be set to the same one to find
    // them.
    w.ReqRevenueID = QStringLiteral("XR");
    for (const Case &c : cases) {
        session().SetupResultUpdateOnlyByRadiologist = c.restricted;
        w.txtTransNo->setText(QString::fromLatin1(c.request));
        EXPECT_EQ(w.VerifiedFingerPrint(), c.verified) << c.request;
    }
}

RIS_DB_TEST_SUITE(FingerPrintTest);

} // namespace
} // namespace ris::test
