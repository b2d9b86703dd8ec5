/*
 * Checks what happens when a radiologist verifies a result: who may do it, what stops it, and what
 * is written once it goes through. The fixture stores one request with a draft result and two
 * doctors with log-ins, and logs one of them in. Each test opens the window with a status, starts
 * a verifying command, then compares the messages with the database. The first tests take single
 * refusals and steps, and the last runs every route listed in its table through the same four
 * cases. Rows in the audit log, the version table and the stock card show whether a save took
 * place.
 */
#include "core/controls.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/fingerprints.h"
#include "database/passwordhash.h"
#include "platform/components/components.h"
#include "platform/fingerprint/scriptedreader.h"
#include "platform/search/codesearchcomponent.h"
#include "results/signing/frmdeletepassword.h"
#include "results/worklist/frmresultentry.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/env.h"
#include "tests/support/papers.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <string>

namespace ris::test {
namespace {

// Both helper queries read whole tables, which works because a test has at most one result row and
// starts with an empty audit log.
class ResultVerifyTest : public DbTest {
protected:
    void arrange() override
    {
        // The folder is set through the program's own call and through the environment variable,
        // and both come first, before the setting at the end is saved.
        setSettingsFolder(m_dir.path());
        qputenv("RIS_SETTINGS_DIR", m_dir.path().toUtf8());
        test::addSectionRow(conn(), "XR", "XRAY", 2, "X-RAY");
        test::addSectionRow(conn(), "C1", "CATH", 8, "CATH LAB");
        // The userid ties a doctor to a log-in: D1 is RAD and D2 is OTHER. Some refusals turn on
        // whether the user is a doctor, and on whether the findings are that doctor's own.
        test::addDoctor(conn(), "D1", "CRUZ", "JOSE",
                        {{"MiddleName", "LIM"}, {"radiologist", "Y"}, {"userid", "RAD"}});
        test::addDoctor(conn(), "D2", "REYES", "ANA",
                        {{"MiddleName", "DIAZ"}, {"radiologist", "Y"}, {"userid", "OTHER"}});
        test::addPatient(conn(), "H1", "CRUZ", "ANA", {{"MiddleName", "MARIA"}, {"Sex", "F"}});
        addUser(QStringLiteral("RAD"), QStringLiteral("pw"));
        addUser(QStringLiteral("OTHER"), QStringLiteral("pw2"));
        // VerifyCipher holds a signing password apart from the log-in password, so RAD logs in
        // with "pw" and signs with "sign".
        run("UPDATE password.tbPasswordMain SET VerifyCipher = ? WHERE EmployeeID = 'RAD'",
            {db::hashPassword(QStringLiteral("sign"), db::HashCost::Minimal)});
        run("UPDATE password.tbPasswordMain SET VerifyCipher = ? WHERE EmployeeID = 'OTHER'",
            {db::hashPassword(QStringLiteral("sign2"), db::HashCost::Minimal)});
        // Right 6 is what lets a user verify. The last test swaps it for another one to provoke
        // the refusal.
        run("INSERT INTO radiology.tbRadioUserRights (EmployeeID, EmployeeRights, isActive) "
            "VALUES ('RAD', '|6', '1'), ('OTHER', '|6', '1')");
        run("INSERT INTO radiology.tbVerifyRights (EmployeeId, Access) VALUES ('RAD', '|2'), "
            "('OTHER', '|2')");
        test::addRequestLine(conn(), "P1", "XR",
                             {{"SectionRevenueID", "XR"},
                              {"GType", 2},
                              {"LineKind", "E"},
                              {"LineState", "X"},
                              {"HospNum", "H1"},
                              {"IdNum", "26A"},
                              {"ItemID", "X001"},
                              {"Description", "CHEST PA"},
                              {"TransDate", "2026-12-20 08:00:00"},
                              {"RoomID", "301"},
                              {"LastName", "CRUZ"},
                              {"FirstName", "ANA"}});
        // The stored result is a draft by D1 that nobody has verified, as the empty VerifyByID
        // shows.
        test::addResultRow(conn(), "XR", "P1",
                           {{"GType", 2},
                            {"HospNum", "H1"},
                            {"IdNum", "26A"},
                            {"Interpretation", "Draft."},
                            {"InterpretationText", "Draft."},
                            {"RadCode", "D1"},
                            {"RadTech", "RT1"},
                            {"VerifyByID", ""}});
        // A failed log-in ends the arranging here, before the session is filled for a user who is
        // not logged in.
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("RAD")));
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("RAD");
        s.CurrentRevenueID = s.BaseRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        // This is the limit of edits to a verified result, the 3 named in the refusal message.
        s.SetupResultEdit = QStringLiteral("3");
        s.RightVerifyResult = true;
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("AUTOSEARCHING"),
                    QStringLiteral("ISENABLED"), QStringLiteral("0"));
    }
    // The environment variable is put back first and the settings folder is cleared last, so
    // neither reaches past this test.
    void TearDown() override
    {
        m_settingsEnv.restore();
        DbTest::TearDown();
        setSettingsFolder(QString());
    }
    void run(const char *sql, const QVariantList &values = {})
    {
        conn().execute(QString::fromUtf8(sql), values);
    }
    // The technologist's name and code are filled in after the load, so the window starts out
    // complete and a test can take away just the one entry it is about. It is shown because the
    // tests look at whether it and its panels are visible.
    std::unique_ptr<frmResultEntry> open(const QString &status)
    {
        auto w = std::make_unique<frmResultEntry>();
        w->setPropRequestnum(QStringLiteral("P1"));
        w->setPropRevenueID(QStringLiteral("XR"));
        w->setPropGType(QStringLiteral("2"));
        w->setPropHospNum(QStringLiteral("H1"));
        w->setPropRequestStatus(status);
        EXPECT_TRUE(w->ensureLoaded());
        w->txtRadTech->setText(QStringLiteral("RAMON BAUTISTA"));
        w->txtRadTechID->setText(QStringLiteral("RT1"));
        w->show();
        return w;
    }
    // NULL and an empty string both mean "not verified", and COALESCE makes them read the same. An
    // empty answer is therefore enough to show that no verification was stored.
    QString verifier()
    {
        return conn()
            .query(
                QStringLiteral("SELECT COALESCE(VerifyByID, '') AS v FROM radiology.tbRISResult"))
            .text(QStringLiteral("v"));
    }
    int audits()
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog"))
            .field(0)
            .toInt();
    }
    QTemporaryDir m_dir;
    SavedEnv m_settingsEnv{"RIS_SETTINGS_DIR"};
};

TEST_P(ResultVerifyTest, RefusalsSaveNothing)
{
    // Each case spoils one thing in a window that could otherwise be verified, and names the
    // message expected first.
    struct Case {
        const char *name;
        std::function<void(frmResultEntry &)> arrange;
        const char *message;
    } cases[] = {
        {"For Official", [](frmResultEntry &w) { w.txtRadiologist->setText("FOR OFFICIAL"); },
         "Please change the 'For Official' to RADIOLOGIST."},
        {"no technologist", [](frmResultEntry &w) { w.txtRadTech->clear(); },
         "Please fill up the entry for the Radiologic Technologist."},
        {"no text", [](frmResultEntry &w) { w.txtInterpretation->clear(); },
         "No result has been inputed. Please input result and continue saving the result."},
        {"not a doctor",
         [](frmResultEntry &) { session().SetupResultUpdateOnlyByRadiologist = true; },
         "The user who's trying to verify the result is not distinguised as a doctor by the "
         "system.\r\n\r\n"},
        {"another reader's findings",
         [](frmResultEntry &w) {
             // The findings now belong to D2 while RAD is doctor D1, and only the radiologist may
             // update, so the names must differ in the message.
             session().SetupResultUpdateOnlyByRadiologist = true;
             w.txtRadioID->setText("D2");
             w.txtRadiologist->setText("ANA REYES");
         },
         "You are about to verify ANA REYES's findings. Unable to continue.\r\n\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MsgBoxScript::clear();
        // Two of the cases switch this on, so it is set back before each one.
        session().SetupResultUpdateOnlyByRadiologist = false;
        auto w = open(QStringLiteral("Y"));
        const bool noDoctor = QString::fromLatin1(c.name) == QLatin1String("not a doctor");
        // Cutting the link between RAD and D1 leaves a user who is no doctor. The link is restored
        // at the end of the round, because the next case needs RAD to be D1 again.
        if (noDoctor)
            run("UPDATE build_file.tbCoDoctor SET userid = NULL WHERE DoctorID = 'D1'");
        c.arrange(*w);
        // The case itself clears only the name; the code goes as well, so that nothing is left to
        // identify a technologist.
        if (QString::fromLatin1(c.name) == QLatin1String("no technologist"))
            w->txtRadTechID->clear();
        w->cmdSaveVerify_Click();
        ASSERT_GE(MsgBoxScript::shown().size(), 1);
        // Only the first message is compared, as the refusal may be followed by others.
        EXPECT_EQ(MsgBoxScript::shown()[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(verifier(), QString());
        EXPECT_EQ(audits(), 0);
        if (noDoctor)
            run("UPDATE build_file.tbCoDoctor SET userid = 'RAD' WHERE DoctorID = 'D1'");
        w->hide();
    }
    session().SetupResultUpdateOnlyByRadiologist = false;

    // A verified result at its limit of edits.
    run("UPDATE radiology.tbRISResult SET VerifyByID = 'RAD', VerifyDate = '2026-12-21 09:00:00', "
        "EditCount = 4");
    auto w = open(QStringLiteral("V"));
    w->txtInterpretation->setPlainText(QStringLiteral("Changed."));
    MsgBoxScript::clear();
    w->cmdSaveVerify_Click();
    ASSERT_GE(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Cannot edit verified result more than 3 times. Please contact IT "
                             "Department for setting assistance."));
    EXPECT_EQ(MsgBoxScript::shown()[0].title, QStringLiteral("ATTENTION"));
    EXPECT_EQ(audits(), 0);
}

TEST_P(ResultVerifyTest, ThePlainRouteSavesAsVerifiedWithItsAuditRowsAndCloses)
{
    auto w = open(QStringLiteral("Y"));
    w->cmdSaveVerify_Click();
    EXPECT_EQ(verifier(), QStringLiteral("RAD")) << "a draft may be verified unchanged";
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT Action FROM build_file.tbCoUserUpdateLog ORDER BY "
                                        "LogID"))
                  .recordCount(),
              2);
    // The rows are sorted by LogID, so field 0 of the first row is the audit entry written first,
    // the one for the save.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT Action FROM build_file.tbCoUserUpdateLog ORDER BY "
                                        "LogID"))
                  .field(0)
                  .text(),
              QStringLiteral("SAVE EDITED RESULT; HOSPNUM:H1 ;IDNUM:26A"));
    EXPECT_EQ(w->ReqStatus, QStringLiteral("V"));
    // The request to verify is spent once the save is done. Left standing, it would turn a later
    // ordinary save into a verification.
    EXPECT_FALSE(w->VerifyRequested);
    // The window closes through the event loop and not inside the command, so pending events must
    // run before its visibility is checked.
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible()) << "closed after the command returned";
}

TEST_P(ResultVerifyTest, TheReasonGateAndAFailedSave)
{
    Session &s = session();
    s.SetupReasonEdit = true;
    // The result is already verified, which makes the change below a correction and brings up the
    // question for a reason.
    run("UPDATE radiology.tbRISResult SET VerifyByID = 'RAD', VerifyDate = '2026-12-21 09:00:00'");
    auto w = open(QStringLiteral("V"));
    w->txtInterpretation->setPlainText(QStringLiteral("Corrected."));
    w->cmdSaveVerify_Click();
    EXPECT_TRUE(w->pctReasonEdit->isVisible());
    // The ordinary buttons are off while the panel is open, so no second save can start beside the
    // one waiting for its reason.
    EXPECT_FALSE(w->pctButtons->isEnabled());
    EXPECT_EQ(audits(), 0);
    EXPECT_TRUE(w->VerifyRequested) << "kept for the panel's save";

    MsgBoxScript::clear();
    // Neither a category nor a text is given yet, and the category is asked for first.
    w->imgSaveReasonEdit_Click();
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Please select a category in the checklist."));
    w->chkClassification[0]->setChecked(true);
    w->txtReasonEdit->setPlainText(QStringLiteral("TYPO"));

    // The result was removed meanwhile: refused at the save, nothing follows, the window stays.
    run("DELETE FROM radiology.tbRISResult");
    MsgBoxScript::clear();
    w->imgSaveReasonEdit_Click();
    // Exactly one message means that the refusal was reported and no success message came after
    // it.
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(audits(), 0);
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    // The reason stays in its box, so the user does not lose what was typed when the save fails.
    EXPECT_EQ(w->txtReasonEdit->toPlainText(), QStringLiteral("TYPO"));
}

TEST_P(ResultVerifyTest, ThePasswordRouteAsksUntilTheSameUserSignsAndLogsNobodyIn)
{
    Session &s = session();
    s.SetupVerifyByPassword = true;
    auto w = open(QStringLiteral("Y"));
    // The password dialog is modal and holds up the command that opens it, so its answer must be
    // arranged before the click. The cast relies on the next modal window being the password
    // dialog.
    const auto sign = [](const char *code, const char *password) {
        answerNextModal([code, password](QWidget *dialog) {
            auto *d = static_cast<frmDeletePassword *>(dialog);
            d->txtEmployeeID->setText(QString::fromLatin1(code));
            d->txtPassword->setText(QString::fromLatin1(password));
            d->cmdEnter->click();
        });
    };
    // Another doctor's good password: "ID Mismatched"; No ends it with nothing saved.
    sign("OTHER", "sign2");
    // The No answers "Try Again?". A Yes would ask for the password once more, with no answer
    // prepared for it.
    MsgBoxScript::setNextAnswer(vbNo);
    w->cmdSaveVerify_Click();
    ASSERT_GE(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().last().text, QStringLiteral("ID Mismatched. Try Again?"));
    EXPECT_EQ(verifier(), QString());
    EXPECT_EQ(s.CurrentUser->employeecode(), QStringLiteral("RAD")) << "still the same log-in";

    // The user's own signing password verifies.
    MsgBoxScript::clear();
    sign("RAD", "sign");
    w->cmdSaveVerify_Click();
    EXPECT_EQ(verifier(), QStringLiteral("RAD"));
    // Signing only proves who is there: the session keeps its user and its connection, just as
    // after the mismatch above.
    EXPECT_EQ(s.CurrentUser->employeecode(), QStringLiteral("RAD"));
    EXPECT_TRUE(s.CurrentUser->Connected());
}

// Every route to a verified save, on a verified result whose exam used a supply picked in the
// window: each refuses a verifier without right 6 and a result at its edit limit, asks for the
// reason where the section wants one, and posts the supply once, after the save, with the
// save's audit row and activity phrase.
TEST_P(ResultVerifyTest, EveryRouteToAVerifiedSaveChecksAlikeAndPostsTheSuppliesAfterTheSave)
{
    using fingerprint::ScriptedReader;
    // The scripted reader stands in for a device while this object lives, and the routes reach it
    // through current().
    ScriptedReader::Scope reader;
    // The stored print and the finger laid later use the same name, "rad-ri", so they match.
    db::saveFingerPrint(conn(), QStringLiteral("RAD"), QStringLiteral("RI"),
                        ScriptedReader::templateOf(QStringLiteral("rad-ri")));
    // The fixture leaves RefNum out of the request line. It is set here because the stock card is
    // checked for REF1.
    run("UPDATE radiology.tbRISRequestLine SET RefNum = 'REF1'");
    run("INSERT INTO inventory.tbInvMaster (ItemID, ItemName) VALUES ('9002', 'SYRINGE')");
    run("INSERT INTO inventory.tbInvLocationItems (LocationID, ItemID) VALUES ('33', '9002')");
    // The activity phrase goes into the Remarks of the session's log-in row, so a row with number
    // 7 must exist and the session must point to it.
    test::addLogIn(conn(), 7, "RAD", {{"Remarks", ""}});
    Session &s = session();
    s.LogSequence = 7;
    s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
    s.DrugInfoComponent->InitConnect(&conn());
    setProgramFolder(ris::test::sourceDir());
    PaperCapture paper(m_dir);

    // The dialog itself is not touched: laying the finger while it is open is what answers it.
    const auto finger = [] {
        answerNextModal(
            [](QWidget *) { ScriptedReader::current()->layFinger(QStringLiteral("rad-ri")); });
    };
    const auto sign = [] {
        answerNextModal([](QWidget *dialog) {
            auto *d = static_cast<frmDeletePassword *>(dialog);
            d->txtEmployeeID->setText(QStringLiteral("RAD"));
            d->txtPassword->setText(QStringLiteral("sign"));
            d->cmdEnter->click();
        });
    };
    // A route is a way to start a verified save, along with the two points in which routes differ.
    // The checks after it are shared, so a new route only needs a line in the table.
    struct Route {
        const char *name;
        // Starts the route; `modal` says whether its identity window comes up this time.
        std::function<void(frmResultEntry &, bool modal)> start;
        bool identityBeforeLimit; // the edit limit is met only after the identity step
        bool staysOpen;
    };
    const Route routes[] = {
        {"Verify", [](frmResultEntry &w, bool) { w.cmdSaveVerify_Click(); }, false, false},
        {"fingerprint",
         [&](frmResultEntry &w, bool modal) {
             // The route switches its own setting on as it starts, and the loop switches all of
             // them off again before the next round.
             s.SetupVerifyByFingerPrint = true;
             // An answer is queued only if the dialog will come up. Otherwise it would stay behind
             // and answer a dialog of a later round.
             if (modal)
                 finger();
             w.cmdSaveVerify_Click();
         },
         false, false},
        {"signing password",
         [&](frmResultEntry &w, bool modal) {
             s.SetupVerifyByPassword = true;
             if (modal)
                 sign();
             w.cmdSaveVerify_Click();
         },
         false, false},
        {"the window's fingerprint panel",
         [](frmResultEntry &w, bool) {
             // No button is pressed here. The request to verify is set by hand, the panel and its
             // reader are opened, and the finger laid for RAD starts the save.
             w.VerifyRequested = true;
             w.OpenFP();
             w.pctFingerPrint->show();
             w.txtUserID->setText(QStringLiteral("RAD"));
             ScriptedReader::current()->layFinger(QStringLiteral("rad-ri"));
         },
         true, false},
        {"Direct Print/Verify",
         [&](frmResultEntry &w, bool) {
             // This route asks for the finger before it looks at the edit limit, so the answer is
             // queued in every case.
             finger();
             w.cmdDirectPrintVerify_Click();
         },
         true, true},
        {"formatted Direct Print/Verify",
         [&](frmResultEntry &w, bool) {
             s.SetupResultFormatted = true;
             finger();
             w.cmdDirectPrintVerify_Click();
         },
         true, true},
    };
    const auto count = [this](const char *sql) {
        return conn().query(QString::fromLatin1(sql)).field(0).toInt();
    };
    const auto editCount = [&] { return count("SELECT EditCount FROM radiology.tbRISResult"); };
    const auto posted = [&] { return count("SELECT COUNT(*) FROM inventory.tbInvStockCard"); };
    const auto versions = [&] {
        return count("SELECT COUNT(*) FROM radiology.tbRISResultVersion WHERE Kind = 'V'");
    };
    const auto expectNothingSaved = [&] {
        EXPECT_EQ(editCount(), 0);
        EXPECT_EQ(versions(), 0);
        EXPECT_EQ(posted(), 0) << "no supply before a save";
        EXPECT_EQ(audits(), 0);
    };
    // A save must leave one of each trace: edit count, version with its reason, stock card row,
    // audit row and activity phrase. The ASSERTs inside end only this lambda, so the test goes on
    // to the next round.
    const auto expectSavedOnce = [&](const char *reason) {
        EXPECT_EQ(editCount(), 1);
        ASSERT_EQ(versions(), 1);
        EXPECT_EQ(conn()
                      .query(QStringLiteral("SELECT COALESCE(Reason, '') AS r FROM "
                                            "radiology.tbRISResultVersion"))
                      .text(QStringLiteral("r")),
                  QString::fromLatin1(reason));
        // The whole stock card is read without a filter, so a supply posted twice, or any other
        // one posted, would raise the count.
        const db::RecordSet card = conn().query(
            QStringLiteral("SELECT ItemID, RefNum, Quantity FROM inventory.tbInvStockCard"));
        ASSERT_EQ(card.recordCount(), 1) << "the supply, once";
        EXPECT_EQ(card.text(QStringLiteral("ItemID")), QStringLiteral("9002"));
        EXPECT_EQ(card.text(QStringLiteral("RefNum")), QStringLiteral("REF1"));
        // The count is limited to this one action text, so other audit rows written by the same
        // save do not disturb it.
        EXPECT_EQ(count("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog WHERE Action = "
                        "'SAVE/PRINT EDITED RESULT; HOSPNUM:H1 ;IDNUM:26A'"),
                  1);
        EXPECT_TRUE(conn()
                        .query(QStringLiteral("SELECT Remarks FROM radiology.tbRadiology_UserLogin "
                                              "WHERE LogSequence = 7"))
                        .text(QStringLiteral("Remarks"))
                        .contains(QStringLiteral("Click Print and Verify Exam Result of H1 and ")));
    };
    // The trace prints the case as a number, from 0 for NoRight to 3 for Plain.
    enum Case { NoRight, AtLimit, ReasonAsked, Plain };
    for (const Route &route : routes) {
        // Six routes by four cases make 24 rounds, each with a window of its own.
        for (Case c : {NoRight, AtLimit, ReasonAsked, Plain}) {
            SCOPED_TRACE(std::string(route.name) + " case " + std::to_string(int(c)));
            // Every round starts from the same verified result. Only AtLimit begins at 4 edits;
            // the others begin at 0, so one save brings the count to exactly 1.
            run("UPDATE radiology.tbRISResult SET VerifyByID = 'RAD', VerifyDate = '2026-12-21 "
                "09:00:00', EditCount = ?, Interpretation = 'Verified.', InterpretationText = "
                "'Verified.'",
                {c == AtLimit ? 4 : 0});
            run("UPDATE radiology.tbRadioUserRights SET EmployeeRights = ? WHERE EmployeeID = "
                "'RAD'",
                {c == NoRight ? QStringLiteral("|2") : QStringLiteral("|6")});
            // What earlier rounds wrote is removed, because the checks count whole tables.
            run("DELETE FROM radiology.tbRISResultVersion");
            run("DELETE FROM inventory.tbInvStockCard");
            run("DELETE FROM build_file.tbCoUserUpdateLog");
            run("UPDATE radiology.tbRadiology_UserLogin SET Remarks = ''");
            // A setting left on by the previous route would send this one down the wrong path.
            s.SetupVerifyByFingerPrint = s.SetupVerifyByPassword = s.SetupResultFormatted = false;
            s.SetupReasonEdit = c == ReasonAsked;
            MsgBoxScript::clear();
            auto w = open(QStringLiteral("V"));
            w->txtInterpretation->setPlainText(QStringLiteral("Corrected."));
            FlexGrid *g = w->grdSupplies;
            // The array starts at 0 and the grid columns at 1, so column 2 gets row[1], "9002".
            // Column 8 stays empty, which marks a supply picked by hand; one marked S would not be
            // posted.
            const char *row[] = {"C2", "9002", "SYRINGE", "2", "33", "", "X001", ""};
            for (int col = 1; col <= 8; ++col)
                g->setTextMatrix(1, col, QString::fromLatin1(row[col - 1]));

            // The dialog is expected in every case but one: at the edit limit, on a route that
            // checks the limit first. For "signing password" at the limit this gives false, for
            // "Direct Print/Verify" it gives true.
            route.start(*w, c != AtLimit || route.identityBeforeLimit);
            // The texts are gathered and searched as a whole, since routes may show other messages
            // around the one that matters.
            QStringList texts;
            for (const auto &shown : MsgBoxScript::shown())
                texts << shown.text;
            switch (c) {
            case NoRight:
                EXPECT_TRUE(texts.join(QLatin1Char('|'))
                                .contains(QStringLiteral("The employee RAD may not verify")))
                    << texts.join(QLatin1Char('|')).toStdString();
                expectNothingSaved();
                break;
            case AtLimit:
                EXPECT_TRUE(texts.contains(QStringLiteral(
                    "Cannot edit verified result more than 3 times. Please contact IT "
                    "Department for setting assistance.")))
                    << texts.join(QLatin1Char('|')).toStdString();
                // The count must stay at the 4 it started with, so the shared check for 0 cannot
                // be used here.
                EXPECT_EQ(editCount(), 4) << "not past the limit";
                EXPECT_EQ(versions(), 0);
                EXPECT_EQ(posted(), 0);
                EXPECT_EQ(audits(), 0);
                break;
            case ReasonAsked:
                ASSERT_TRUE(w->pctReasonEdit->isVisible());
                // The panel being open is not a save yet: neither the result nor the supply may
                // have been written while the reason is awaited.
                expectNothingSaved();
                w->chkClassification[0]->setChecked(true);
                w->txtReasonEdit->setPlainText(QStringLiteral("TYPO"));
                // Saving from the panel finishes the verification that was held up. No new answer
                // is queued, so the user is not asked to identify himself again.
                w->imgSaveReasonEdit_Click();
                expectSavedOnce("TYPO");
                // Where the window stays open it must be usable again, with the panel gone and the
                // buttons back on.
                if (route.staysOpen) {
                    EXPECT_FALSE(w->pctReasonEdit->isVisible());
                    EXPECT_TRUE(w->pctButtons->isEnabled());
                }
                break;
            case Plain:
                expectSavedOnce("");
                break;
            }
            QApplication::processEvents();
            // By now a closing route has closed after its save. The window is still there if the
            // route prints and stays, or if the save was refused and the user has to act.
            EXPECT_EQ(w->isVisible(), route.staysOpen || c == NoRight || c == AtLimit);
            // The reader is let go in every round, so that the next window can open it.
            w->CloseFP();
        }
    }
    // The component was created by this test and not by the fixture, so the test releases it
    // before the connection it was given goes away.
    s.SetupVerifyByFingerPrint = s.SetupVerifyByPassword = s.SetupResultFormatted = false;
    s.SetupReasonEdit = false;
    s.DrugInfoComponent.reset();
    setProgramFolder(QString());
}

RIS_DB_TEST_SUITE(ResultVerifyTest);

} // namespace
} // namespace ris::test
