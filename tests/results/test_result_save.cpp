/*
 * Checks that saving a result either writes everything it should or writes nothing and says why.
 * The tests fill an entry window and call its save or close actions, or call the database's save
 * procedures directly, then compare the rows, the recorded procedure calls and the messages. Two
 * threads with a connection each, or a window and a second connection, play two workstations that
 * save the same result. Throughout, X is a request without a result, Y a draft and V a verified
 * result. The edit count is what detects a verified result changed since it was read.
 */
#include "core/controls.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/resultsave.h"
#include "database/resultversions.h"
#include "platform/richtext/rtf.h"
#include "platform/search/codesearchcomponent.h"
#include "results/worklist/frmresultentry.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <array>
#include <barrier>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace ris::test {
namespace {

// The set-up has no request lines and no results: each test adds the lines it needs with addLine,
// so checks that count rows of a whole table start from zero.
class ResultSaveTest : public DbTest {
protected:
    void arrange() override
    {
        setSettingsFolder(m_dir.path());
        test::addSectionRow(conn(), "XR", "XRAY", 2, "X-RAY");
        test::addSectionRow(conn(), "NU", "NUCLEAR", 7, "NUCLEAR");
        test::addSectionRow(conn(), "C1", "CATH", 8, "CATH LAB");
        // D1 belongs to the login RAD through its userid, so a window opened by RAD names D1 as
        // the reader without a radiologist being typed in.
        test::addDoctor(conn(), "D1", "CRUZ", "JOSE",
                        {{"MiddleName", "LIM"}, {"radiologist", "Y"}, {"userid", "RAD"}});
        test::addPatient(conn(), "H1", "CRUZ", "ANA",
                         {{"MiddleName", "MARIA"}, {"BirthDate", "1980-02-03"}, {"Sex", "F"}});
        test::addPatient(conn(), "H2", "REYES", "JOSE",
                         {{"MiddleName", "GARCIA"}, {"BirthDate", "1970-01-01"}, {"Sex", "M"}});
        // T0001 exists only among the cash patients, so finding its birth date proves that this
        // table is searched too.
        run("INSERT INTO patient_data.tbCashPatient (Hospnum, LastName, FirstName, BirthDate) "
            "VALUES ('T0001', 'ROSALES', 'ANA', '1999-09-09')");
        // RT1 is a technologist and NM1 a nuclear-medicine physician by StaffKind; the pick lists
        // are expected to go by that column.
        run("INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, "
            "Initial, StaffKind) VALUES ('RT1', 'BAUTISTA', 'RAMON', 'SILVA', 'RSB', 'RT'), "
            "('NM1', 'PASCUAL', 'ROSA', 'DIAZ', 'RDP', 'NM')");
        // The number belongs to H2, while the requests are for H1. Saving a result of H1 with it
        // is refused, which gives a failure late in the save.
        test::addFileNumber(conn(), "XR", "H2", "XR-9");
        addUser(QStringLiteral("RAD"), QStringLiteral("pw"));
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("RAD")));
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("RAD");
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.SetupResultEdit = QStringLiteral("5");
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        // The work list's own refresh after a draft is not what these tests look at.
        SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("AUTOSEARCHING"),
                    QStringLiteral("ISENABLED"), QStringLiteral("0"));
    }
    void TearDown() override
    {
        DbTest::TearDown();
        // Cleared after the base class has finished, since the folder disappears together with
        // m_dir.
        setSettingsFolder(QString());
    }
    void run(const char *sql, const QVariantList &values = {})
    {
        conn().execute(QString::fromUtf8(sql), values);
    }
    // Lines made here differ only in request, section and type; they all belong to patient H1,
    // which is the patient open() asks for.
    void addLine(const QString &request, const QString &section, int gtype)
    {
        test::addRequestLine(conn(), request, section,
                             {{"SectionRevenueID", section},
                              {"GType", gtype},
                              {"LineKind", "E"},
                              {"LineState", "X"},
                              {"HospNum", "H1"},
                              {"IdNum", "26A"},
                              {"ItemID", "X001"},
                              {"Description", "CHEST PA"},
                              {"TransDate", "2026-12-20 08:00:00"},
                              {"RequestDoctorCode", "D1"},
                              {"RoomID", "301"},
                              {"LastName", "CRUZ"},
                              {"FirstName", "ANA"},
                              {"MiddleName", "MARIA"},
                              {"Sex", "F"}});
    }
    // The type comes from the session, not from the section, so a test for another section has to
    // set CurrentGType before it calls this. The properties go in before ensureLoaded, which loads
    // by them.
    std::unique_ptr<frmResultEntry> open(const QString &request, const QString &status,
                                         const QString &section = QStringLiteral("XR"))
    {
        auto w = std::make_unique<frmResultEntry>();
        w->setPropRequestnum(request);
        w->setPropRevenueID(section);
        w->setPropGType(session().CurrentGType);
        w->setPropHospNum(QStringLiteral("H1"));
        w->setPropRequestStatus(status);
        EXPECT_TRUE(w->ensureLoaded());
        return w;
    }
    // Reads the first field of the first row. That suits COUNT queries, and also a plain column as
    // long as the table holds the single row a test has put there.
    int count(const char *sql) { return conn().query(QString::fromUtf8(sql)).field(0).toInt(); }
    // Returns the values of the first recorded call of that name, whatever its case. Calls pile
    // up, so a test that looks at a later save has to clear the record first. No such call gives
    // an empty list, which the size checks catch.
    QStringList callValues(const char *name)
    {
        for (const db::RecordedCall &call : conn().recordedCalls())
            if (call.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return call.values;
        return {};
    }
    // Keeps what follows the last dot, so "RADIOLOGY..spRadio_SaveResult" becomes
    // "spRadio_SaveResult". The order of the calls is kept, and tests rely on it.
    QStringList callNames()
    {
        QStringList names;
        for (const db::RecordedCall &call : conn().recordedCalls())
            names << call.name.section(QLatin1Char('.'), -1);
        return names;
    }
    // The 34 values of the first save of `request` as a draft with the plain text `text`.
    static QStringList firstSave(const QString &request, const QString &text)
    {
        // The 33 semicolons make 34 values, and the empty ones count because the values go by
        // position. Value 3 is the request, 9 the formatted text and 32 the plain text. Value 18,
        // the control number, stays empty.
        QStringList v =
            QStringLiteral("2;H1;26A;;X001;12/20/2026 08:00:00;12/21/2026 09:00:00;D1;D1;;301;"
                           "RAD;;;;;;;;D1;CHEST PA;;Remarks;12/21/2026 09:00:00;;12/21/2026 "
                           "09:00:00;;;;Equipment;0|0|0|0|0|0|0;RT1;;")
                .split(QLatin1Char(';'));
        v[3] = request;
        v[9] = v[32] = text;
        return v;
    }
    // A save as verified of P1's verified result with the text `text`, as the window's
    // SaveEditedResult writes it: the edit count it read plus one, the result, the version.
    static void verifiedEdit(db::Connection &c, int readCount, const QString &text)
    {
        // A window that read count 0 asks for 1. When two did so, the later one finds the count
        // moved on and is refused, so neither edit can overwrite the other unseen. The three calls
        // belong in one transaction, or a refusal could leave part of them behind.
        db::setEditCount(c, QStringLiteral("XR"), QStringLiteral("P1"), readCount + 1);
        c.call(QStringLiteral("RADIOLOGY..spRadio_SaveRetrieve"),
               {"2", "P1", "D1", "D1", text, "Remarks", "", "12/21/2026", "12/21/2026 09:00:00",
                "RAD", "D1", "12/21/2026", "", "", "", "", "RT1", text, ""});
        // The text "Before." is the same in every call, yet the concurrent test expects version 2
        // to hold the wording saved in round 0. What a version keeps is therefore the replaced
        // wording, not this value.
        c.call(QStringLiteral("RADIOLOGY..spRadio_SaveVersion"),
               {"2", "P1", "D1", "D1", "Before.", "TYPO", "", "12/21/2026", "12/21/2026 09:00:00",
                "RAD", "D1", "12/21/2026", "", "", "", "1|0|0|0", ""});
    }
    // How one workstation's save of a round ended: saved, or refused with the error's parts.
    struct Outcome {
        // Stays false until the commit has returned, so a failure in the commit counts as not
        // saved.
        bool saved = false;
        QString message, statement, engineText;
    };
    // Two workstations run `save` at the same moment, round after round, each in a transaction
    // of its own connection (a connection belongs to the thread that opened it).
    std::vector<std::array<Outcome, 2>>
    atOnce(int rounds, const std::function<void(db::Connection &, int round, int who)> &save)
    {
        // Sized before the threads start. Each thread writes only its own element of a round, so
        // no lock is needed and no element moves.
        std::vector<std::array<Outcome, 2>> out(rounds);
        // Holds each thread at the start of a round until the other arrives. It also keeps a round
        // from starting before both saves of the one before have ended, which the edit counts rely
        // on.
        std::barrier start(2);
        const db::ConnectionSettings where = settings();
        auto workstation = [&](int who) {
            std::unique_ptr<db::Connection> c;
            try {
                c = db::Connection::open(where);
            } catch (const std::exception &e) {
                ADD_FAILURE() << e.what();
                // Leaves the barrier for good. If the thread just returned, the other one would
                // wait for it for ever at its next round.
                start.arrive_and_drop();
                return;
            }
            for (int round = 0; round < rounds; ++round) {
                start.arrive_and_wait();
                Outcome &o = out[round][who];
                try {
                    // The transaction lives inside the try block, so an exception from the save
                    // leaves the block before commit() and the round's statements are not kept.
                    db::Transaction t(*c);
                    save(*c, round, who);
                    t.commit();
                    o.saved = true;
                } catch (const db::DbError &e) {
                    // The order follows the members of Outcome: saved, message, statement, engine
                    // text. The last two are kept so that the check can demand they are empty.
                    o = {false, e.message(), e.statement(), e.engineMessage()};
                } catch (const std::exception &e) {
                    // Another kind of exception leaves a message that will not match the expected
                    // refusal, so it shows up as a failed round.
                    o.message = QString::fromUtf8(e.what());
                }
            }
        };
        std::thread one(workstation, 0), two(workstation, 1);
        // Both are joined before the return because the lambda refers to locals of this function.
        one.join();
        two.join();
        return out;
    }
    // Each round: one save went through, the other was refused with `refusal(round)` alone.
    static void expectOneSavedOneRefused(const std::vector<std::array<Outcome, 2>> &out,
                                         const std::function<QString(int)> &refusal)
    {
        for (int round = 0; round < int(out.size()); ++round) {
            SCOPED_TRACE(round);
            const auto &[a, b] = out[round];
            // Fails when both saves went through as well as when neither did. A fatal check ends
            // only this helper, so the test that called it goes on.
            ASSERT_NE(a.saved, b.saved) << a.message.toStdString() << b.message.toStdString();
            const Outcome &refused = a.saved ? b : a;
            EXPECT_EQ(refused.message, refusal(round));
            EXPECT_EQ(refused.statement, QString()) << "no statement in a refusal";
            EXPECT_EQ(refused.engineText, QString()) << "no engine text in a refusal";
        }
    }
    QTemporaryDir m_dir;
};

TEST_P(ResultSaveTest, DraftRefusalsWriteNothing)
{
    addLine(QStringLiteral("P1"), QStringLiteral("XR"), 2);
    addLine(QStringLiteral("N1"), QStringLiteral("NU"), 7);
    addLine(QStringLiteral("C1R"), QStringLiteral("C1"), 8);
    // The flags say which fields are filled in. The picker flag marks the case in which the save
    // opens a list for the missing name; that window has to be closed for the save to go on to its
    // message.
    struct Case {
        const char *name, *request, *section, *site, *status;
        bool radiologist, tech, text, examDateRequired, picker;
        const char *message;
    } cases[] = {
        {"no radiologist", "P1", "XR", "", "X", false, true, true, false, true,
         "Please fill up the entry for the RADIOLOGIST."},
        {"no technologist", "P1", "XR", "", "X", true, false, true, false, false,
         "Please fill up the entry for the Radiologic Technologist."},
        // No nuclear-medicine doctor exists, so the look-up says so instead of listing.
        {"no nuclear-medicine physician", "N1", "NU", "", "X", false, true, true, false, false,
         "Please fill up the entry for the NucMed Physician."},
        {"no text", "C1R", "C1", "", "X", false, false, false, false, false,
         "No result has been inputed. Please input result and continue saving the result."},
        {"TREVAN asks for nobody", "P1", "XR", "TREVAN", "X", false, false, false, false, false,
         "No result has been inputed. Please input result and continue saving the result."},
        {"no exam date", "P1", "XR", "", "X", true, true, true, true, false,
         "Please Enter Exam Date."},
    };
    // Every case opens a new window on a request that has no result yet, and each must leave it
    // that way, so the row count is 0 after each pass.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MsgBoxScript::clear();
        session().SiteCode = QString::fromLatin1(c.site);
        session().RisRequireExamDate = c.examDateRequired;
        // Set before open(), which hands the type on to the window: 7 for NU, 8 for C1 and 2 for
        // XR.
        session().CurrentGType = c.section == QLatin1String("NU")   ? QStringLiteral("7")
                                 : c.section == QLatin1String("C1") ? QStringLiteral("8")
                                                                    : QStringLiteral("2");
        auto w = open(QString::fromLatin1(c.request), QString::fromLatin1(c.status),
                      QString::fromLatin1(c.section));
        w->txtRadiologist->setText(c.radiologist ? QStringLiteral("JOSE CRUZ") : QString());
        w->txtRadioID->setText(c.radiologist ? QStringLiteral("D1") : QString());
        w->txtRadTech->setText(c.tech ? QStringLiteral("RAMON BAUTISTA") : QString());
        w->txtRadTechID->setText(c.tech ? QStringLiteral("RT1") : QString());
        w->txtInterpretation->setPlainText(c.text ? QStringLiteral("Normal.") : QString());
        // The earliest date the box allows counts as no date entered, so this is the way to leave
        // the exam date out.
        if (c.examDateRequired)
            w->dtpExamDate->setDate(w->dtpExamDate->minimumDate());
        if (c.picker)
            answerNextModal([](QWidget *dialog) { dialog->close(); }, 3000);
        w->cmdSave_Click();
        // At least one message is required and the first is compared, since the first reason to
        // refuse is what the case is about.
        ASSERT_GE(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(count("SELECT COUNT(*) FROM radiology.tbRISResult"), 0);
    }
    // The second half saves P1 as an ordinary X-ray, so the values left by the last case are put
    // back first.
    session().SiteCode.clear();
    session().RisRequireExamDate = false;
    session().CurrentGType = QStringLiteral("2");

    // Another workstation's draft since the window opened: asked, and No changes nothing; an
    // unchanged text is refused; a verified result takes no draft.
    auto w = open(QStringLiteral("P1"), QStringLiteral("X"));
    // Inserted after the window was opened with status X. The window does not know of the row, as
    // if another workstation had just saved it.
    test::addResultRow(conn(), "XR", "P1",
                       {{"GType", 2},
                        {"HospNum", "H1"},
                        {"Interpretation", "Normal."},
                        {"InterpretationText", "Normal."},
                        {"VerifyByID", ""}});
    w->txtRadioID->setText(QStringLiteral("D1"));
    w->txtRadiologist->setText(QStringLiteral("JOSE CRUZ"));
    w->txtRadTech->setText(QStringLiteral("RAMON BAUTISTA"));
    w->txtRadTechID->setText(QStringLiteral("RT1"));
    MsgBoxScript::clear();
    // The answer is set before the save, because the question is asked and answered inside
    // cmdSave_Click.
    MsgBoxScript::setNextAnswer(vbNo);
    w->cmdSave_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Result has already been drafted.\r\n\r\nProceed on drafting?"));
    EXPECT_EQ(w->ReqStatus, QStringLiteral("X"));
    // Puts the window into the state of one that loaded the draft. The typed text differs from the
    // saved one only by outer blanks, and that does not count as a change.
    w->ReqStatus = QStringLiteral("Y");
    w->SavedResultText = QStringLiteral("Normal.");
    w->txtInterpretation->setPlainText(QStringLiteral("  Normal.  "));
    MsgBoxScript::clear();
    w->cmdSave_Click();
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("The result hasn't been altered. Unable to continue saving the "
                             "result."));
    // The window still holds status Y. The refusal shows that the save looks at the row in the
    // database and not just at its own status.
    run("UPDATE radiology.tbRISResult SET VerifyByID = 'D1', VerifyDate = '2026-12-21 09:00:00'");
    MsgBoxScript::clear();
    w->cmdSave_Click();
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Request has already been verified. Please refresh list."));
    // None of the refused saves may have kept a replaced wording either.
    EXPECT_EQ(count("SELECT COUNT(*) FROM radiology.tbRISResultVersion"), 0);
}

TEST_P(ResultSaveTest, FirstSaveDraftAgainAndAVerifiedEditKeepEveryWording)
{
    addLine(QStringLiteral("P1"), QStringLiteral("XR"), 2);
    // With the counter at 41, the first save takes 42 and writes it with ten digits: 0000000042.
    run("INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES "
        "('CONTROLNUM:XR', 41)");
    auto w = open(QStringLiteral("P1"), QStringLiteral("X"));
    w->txtRadTech->setText(QStringLiteral("RAMON BAUTISTA"));
    w->txtRadTechID->setText(QStringLiteral("RT1"));
    // Bold text, an apostrophe, braces and a backslash: the last three have a meaning in RTF or in
    // the stored form, so they show whether the text survives a save and a load.
    w->txtInterpretation->setHtml(QStringLiteral("<b>FINDINGS:</b> It's clear {x} \\ done."));
    conn().setRecordCalls(true);
    w->cmdSave_Click();
    const QStringList first = callValues("RADIOLOGY..spRadio_SaveResult");
    // Fatal, since the positions checked below go up to 32.
    ASSERT_EQ(first.size(), 34);
    EXPECT_EQ(first[0], QStringLiteral("2"));
    EXPECT_EQ(first[3], QStringLiteral("P1"));
    EXPECT_EQ(first[8], QStringLiteral("D1")) << "the user reads";
    // The text is saved twice: value 9 is the RTF, value 32 the plain text for searching and
    // comparing. Both have the apostrophe turned into a backtick.
    EXPECT_TRUE(first[9].startsWith(QStringLiteral("{\\rtf")));
    EXPECT_FALSE(first[9].contains(QLatin1Char('\'')));
    EXPECT_EQ(first[11], QStringLiteral("RAD"));
    EXPECT_EQ(first[18], QStringLiteral("0000000042"));
    EXPECT_EQ(first[22], QStringLiteral("Remarks"));
    EXPECT_EQ(first[24], QString()) << "a draft names no verifier";
    EXPECT_EQ(first[29], QStringLiteral("Equipment"));
    EXPECT_EQ(first[30], QStringLiteral("0|0|0|0|0|0|0"));
    EXPECT_EQ(first[32], QStringLiteral("FINDINGS: It`s clear {x} \\ done."));
    // The audit text is matched to the letter, including the missing blank between "patient" and
    // the hospital number; a change of wording in the window has to be made here too.
    EXPECT_EQ(count("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog WHERE Action = "
                    "'Click Save as Draft for patientH1 ;IDNUM:26A'"),
              1);
    // The window moves itself from X to Y, so that another save from it counts as a change of the
    // draft and not as a first save.
    EXPECT_EQ(w->ReqStatus, QStringLiteral("Y"));
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT ControlNum FROM radiology.tbRISResult"))
                  .field(0)
                  .text(),
              QStringLiteral("0000000042"));

    // The stored text reads back as typed.
    auto again = open(QStringLiteral("P1"), QStringLiteral("Y"));
    EXPECT_EQ(again->txtInterpretation->toPlainText(),
              QStringLiteral("FINDINGS: It's clear {x} \\ done."));
    again->txtInterpretation->setPlainText(QStringLiteral("It's clearer."));
    // Without this, callValues and callNames would still report the first save.
    conn().clearRecordedCalls();
    again->cmdSave_Click();
    // Saving a draft again uses one save procedure and no version call, yet the replaced draft is
    // kept as a version of kind D. The edit count stays 0, because it counts edits of a verified
    // result.
    EXPECT_EQ(callNames().filter(QStringLiteral("spRadio_Save")),
              QStringList{QStringLiteral("spRadio_SaveRetrieve")});
    EXPECT_EQ(callValues("RADIOLOGY..spRadio_SaveRetrieve").size(), 19);
    EXPECT_EQ(count("SELECT COUNT(*) FROM radiology.tbRISResultVersion WHERE Kind = 'D'"), 1)
        << "the replaced draft is kept";
    EXPECT_EQ(count("SELECT EditCount FROM radiology.tbRISResult"), 0);

    // An edit of the verified result: the replaced wording becomes version 1 with its own
    // verifier and this edit's reason.
    run("UPDATE radiology.tbRISResult SET VerifyByID = 'D1', VerifyDate = '2026-12-21 09:00:00', "
        "EditCount = 2");
    // Opened after the update, so the window reads the count 2 that its own save must raise to 3.
    auto edit = open(QStringLiteral("P1"), QStringLiteral("V"));
    EXPECT_EQ(edit->ResultEditCount, 2);
    edit->txtInterpretation->setPlainText(QStringLiteral("It's clear, on comparison."));
    edit->SaveAsVerified = true;
    edit->VerifierID = QStringLiteral("D1");
    edit->txtReasonEdit->setPlainText(QStringLiteral("COMPARED WITH OLD FILM"));
    // The third of four boxes, which gives "0|0|1|0" in the version's reason category.
    edit->chkClassification[2]->setChecked(true);
    conn().clearRecordedCalls();
    ASSERT_TRUE(edit->SaveEditedResult());
    // The new wording is written first and the version with its reason second. Both belong to one
    // save, so the order is part of what is tested.
    EXPECT_EQ(callNames().filter(QStringLiteral("spRadio_Save")),
              (QStringList{QStringLiteral("spRadio_SaveRetrieve"),
                           QStringLiteral("spRadio_SaveVersion")}));
    const QStringList version = callValues("RADIOLOGY..spRadio_SaveVersion");
    ASSERT_EQ(version.size(), 17);
    EXPECT_EQ(version[4], QStringLiteral("It`s clearer.")) << "the text before this save";
    EXPECT_EQ(version[15], QStringLiteral("0|0|1|0"));
    EXPECT_EQ(count("SELECT EditCount FROM radiology.tbRISResult"), 3);
    EXPECT_EQ(edit->ResultEditCount, 3);
    // The draft kept earlier does not use up a number: the first verified wording that is replaced
    // is version 1.
    const auto v1 = db::verifiedVersion(conn(), QStringLiteral("XR"), QStringLiteral("P1"),
                                        QStringLiteral("1"));
    ASSERT_TRUE(v1.has_value());
    EXPECT_EQ(v1->reason, QStringLiteral("COMPARED WITH OLD FILM"));
    EXPECT_EQ(v1->reasonCategory, QStringLiteral("0|0|1|0"));
    EXPECT_EQ(v1->resident, QStringLiteral("CRUZ, JOSE LIM"));
    // The stored text still has its backtick form, so it is converted back before it is searched.
    EXPECT_TRUE(richtext::fromStoredRtf(v1->interpretation).contains(QStringLiteral("clearer")));
    EXPECT_EQ(v1->verifyDate.date(), QDate(2026, 12, 21)) << "its own verification";
}

TEST_P(ResultSaveTest, AFailingLastStatementLeavesEveryRowAndTheWindowWithItsText)
{
    // With file numbers in use, the save also writes the file number, and it does so after the
    // result and its version. The refusal of XR-9 therefore arrives when the other statements have
    // already run.
    session().RisFileNumber = true;
    addLine(QStringLiteral("P1"), QStringLiteral("XR"), 2);
    test::addResultRow(conn(), "XR", "P1",
                       {{"GType", 2},
                        {"HospNum", "H1"},
                        {"IdNum", "26A"},
                        {"Interpretation", "Old."},
                        {"InterpretationText", "Old."},
                        {"VerifyByID", "D1"},
                        {"VerifyDate", "2026-12-21 09:00:00"},
                        {"EditCount", 1}});
    auto w = open(QStringLiteral("P1"), QStringLiteral("V"));
    // Shown so that the visibility check near the end means something: a window that was never
    // shown would be hidden in any case.
    w->show();
    w->txtInterpretation->setPlainText(QStringLiteral("New wording."));
    w->txtFileNo->setText(QStringLiteral("XR-9")); // another patient's number
    w->SaveAsVerified = true;
    w->VerifierID = QStringLiteral("D1");
    EXPECT_FALSE(w->SaveEditedResult());
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    const QString notSaved = QStringLiteral(
        "The result could not be saved. Nothing was saved; the entry is still on screen.");
    // The message has two parts with an empty line between them: the reason from the database,
    // then the sentence that nothing was saved.
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.endsWith(QStringLiteral("\r\n\r\n") + notSaved));
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.startsWith(QStringLiteral("The file number XR-9 "
                                                                        "is assigned to")))
        << "the database's own refusal on the first line";
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical) << "the verified edit's failure too";
    EXPECT_TRUE(MsgBoxScript::shown()[0].details.contains(QStringLiteral("is assigned to")));
    // The count, the versions and the text are all as before, so the statements that had succeeded
    // were undone too. The window's own count stays 1 as well; had it moved to 2, a second try
    // would no longer match the row.
    EXPECT_EQ(count("SELECT EditCount FROM radiology.tbRISResult"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM radiology.tbRISResultVersion"), 0);
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT InterpretationText FROM radiology.tbRISResult"))
                  .field(0)
                  .text(),
              QStringLiteral("Old."));
    EXPECT_EQ(w->ResultEditCount, 1);

    // A draft that fails keeps the window open with its text and writes no audit row.
    run("UPDATE radiology.tbRISResult SET VerifyByID = '', VerifyDate = NULL");
    // The row has just been turned into a draft, and the window is told the same so that
    // cmdSave_Click takes the draft path. The file number in the window is still XR-9, which makes
    // this save fail for the same reason.
    w->ReqStatus = QStringLiteral("Y");
    w->txtRadioID->setText(QStringLiteral("D1"));
    w->txtRadiologist->setText(QStringLiteral("JOSE CRUZ"));
    w->txtRadTech->setText(QStringLiteral("RAMON BAUTISTA"));
    w->txtRadTechID->setText(QStringLiteral("RT1"));
    MsgBoxScript::clear();
    w->cmdSave_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.endsWith(notSaved))
        << MsgBoxScript::shown()[0].text.toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtInterpretation->toPlainText(), QStringLiteral("New wording."));
    // The audit row is written only for a save that went through.
    EXPECT_EQ(count("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog"), 0);
    w->hide();
}

TEST_P(ResultSaveTest, PickersNamesAndBirthDates)
{
    addLine(QStringLiteral("N1"), QStringLiteral("NU"), 7);
    session().CurrentGType = QStringLiteral("7");
    auto w = open(QStringLiteral("N1"), QStringLiteral("X"), QStringLiteral("NU"));
    w->show();
    // Three lower-case letters are enough to find PASCUAL. The grid then has two rows, the
    // headings and the one match.
    w->txtRadTech->setText(QStringLiteral("pas"));
    w->cmdRadCode_Click();
    EXPECT_TRUE(w->pctDoctors->isVisible());
    EXPECT_EQ(w->lblDoctorsTitle()->text(), QStringLiteral("Nuclear Medicine Physician"));
    ASSERT_EQ(w->grdDoctors->Rows(), 2);
    w->grdDoctors->setRow(1);
    w->grdDoctors_Click();
    EXPECT_TRUE(w->txtRadTechID->text().isEmpty()) << "a click only chooses the row";
    EXPECT_TRUE(w->pctDoctors->isVisible());
    w->grdDoctors_DblClick();
    // In the nuclear section the technologist's boxes take the physician, so the pick of NM1 fills
    // the code and the full name there.
    EXPECT_EQ(w->txtRadTechID->text(), QStringLiteral("NM1"));
    EXPECT_EQ(w->txtRadTech->text(), QStringLiteral("PASCUAL, ROSA DIAZ"));
    EXPECT_FALSE(w->pctDoctors->isVisible());

    // A name box left empty takes its code with it.
    w->txtRadiologist->setText(QString());
    w->txtRadioID->setText(QStringLiteral("D1"));
    // Sent straight to the box, so the test does not depend on the window system moving the focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(w->txtRadiologist, &out);
    EXPECT_TRUE(w->txtRadioID->text().isEmpty());

    EXPECT_EQ(w->GetUserFullName(QStringLiteral("RT1"), true),
              QStringLiteral("BAUTISTA, RAMON SILVA"));
    EXPECT_EQ(w->GetUserFullName(QStringLiteral("RT1"), false), QStringLiteral("RSB"))
        << "the initials of the employee asked for";
    // An unknown employee comes back as the code itself, so a name is still shown; an empty code
    // stays empty.
    EXPECT_EQ(w->GetUserFullName(QStringLiteral("NOBODY"), true), QStringLiteral("NOBODY"));
    EXPECT_EQ(w->GetUserFullName(QString(), true), QString());
    w->txtHospNo->setText(QStringLiteral("T0001"));
    w->LoadPatientBirthDate();
    EXPECT_EQ(w->PatientBirthDate, QStringLiteral("09/09/1999"));
    w->txtHospNo->setText(QStringLiteral("H2"));
    // H2 is in the patient table and T0001 only among the cash patients, so the two calls cover
    // both sources. The date changes from 1970-01-01 to 01/01/1970.
    w->LoadPatientBirthDate();
    EXPECT_EQ(w->PatientBirthDate, QStringLiteral("01/01/1970"));
    w->hide();
}

TEST_P(ResultSaveTest, CloseAsksBeforeItDropsTypedText)
{
    addLine(QStringLiteral("P1"), QStringLiteral("XR"), 2);
    // Looks for the exact typed text, so rows saved with another wording would not count.
    const auto savedTyped = [this] {
        return count("SELECT COUNT(*) FROM radiology.tbRISResult WHERE InterpretationText = "
                     "'Typed findings.'");
    };
    enum How { CloseButton, CloseBox, Escape };
    // The cases share one request and the order matters. The one that answers Yes comes last
    // because it saves a draft, and the others need P1 to have no result. The loop after it relies
    // on that draft for its status Y.
    struct Case {
        const char *name;
        MsgResult answer;
        How how;
        bool closes;
        int saved;
    } cases[] = {
        {"Cancel keeps the window and its text", vbCancel, CloseButton, false, 0},
        {"the close box asks too", vbCancel, CloseBox, false, 0},
        {"and Escape", vbCancel, Escape, false, 0},
        {"No drops the text", vbNo, CloseButton, true, 0},
        {"Yes saves as Draft does", vbYes, CloseBox, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto w = open(QStringLiteral("P1"), QStringLiteral("X"));
        w->txtRadTech->setText(QStringLiteral("RAMON BAUTISTA"));
        w->txtRadTechID->setText(QStringLiteral("RT1"));
        w->show();
        w->txtInterpretation->setPlainText(QStringLiteral("Typed findings."));
        MsgBoxScript::clear();
        // Set before the close, since the question is answered while close() or the click is still
        // running.
        MsgBoxScript::setNextAnswer(c.answer);
        if (c.how == CloseBox)
            w->close();
        else if (c.how == Escape)
            QTest::keyClick(w->txtInterpretation, Qt::Key_Escape);
        else
            w->cmdClose->click();
        ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
        EXPECT_EQ(MsgBoxScript::shown()[0].text, QStringLiteral("Save the changes to the result?"));
        EXPECT_EQ(MsgBoxScript::shown()[0].style, vbYesNoCancel | vbQuestion);
        // After Cancel the window must still be there; after No or Yes it must be gone.
        EXPECT_EQ(w->isVisible(), !c.closes);
        EXPECT_EQ(savedTyped(), c.saved);
        EXPECT_EQ(w->txtInterpretation->toPlainText(), QStringLiteral("Typed findings."));
        // Hides the window instead of closing it, because closing one with typed text would ask
        // the question again.
        w->hide();
    }

    // Nothing typed (the exam's name the window put there, a result as loaded): no question.
    for (const char *status : {"X", "Y"}) {
        SCOPED_TRACE(status);
        auto w = open(QStringLiteral("P1"), QString::fromLatin1(status));
        w->show();
        MsgBoxScript::clear();
        w->close();
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
        EXPECT_FALSE(w->isVisible());
    }
}

// A pick list over the window picks on the double click, not on its first click, and the rest
// of the double click does not reach what the list covered.
TEST_P(ResultSaveTest, APickListIgnoresTheSecondClickOfADoubleClick)
{
    addLine(QStringLiteral("N1"), QStringLiteral("NU"), 7);
    session().CurrentGType = QStringLiteral("7");
    auto w = open(QStringLiteral("N1"), QStringLiteral("X"), QStringLiteral("NU"));
    w->show();
    // The mouse events below go to the native window, so it has to be on screen before they can be
    // placed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->cmdRadCode_Click();
    ASSERT_TRUE(w->pctDoctors->isVisible());
    ASSERT_EQ(w->grdDoctors->Rows(), 2);
    // A button beneath the list, where the picked row lies.
    const QRect cell = w->grdDoctors->visualRect(w->grdDoctors->model()->index(1, 2));
    // The clicks are given in the window's coordinates, so the centre of the cell is mapped out of
    // the grid's viewport.
    const QPoint at = w->grdDoctors->viewport()->mapTo(w.get(), cell.center());
    QPushButton beneath(w.get());
    // A button of 40 by 20 whose corner lies 20 left of and 10 above the point, so the point is
    // its centre.
    beneath.setGeometry(QRect(at - QPoint(20, 10), QSize(40, 20)));
    beneath.show();
    // A child created later lies on top of its siblings, so the list is raised again to cover the
    // button.
    w->pctDoctors->raise();
    int pressed = 0;
    QObject::connect(&beneath, &QPushButton::clicked, [&pressed] { ++pressed; });

    // Sent to the window and not to the grid, so that Qt itself decides which widget gets it. A
    // click sent to the grid could never show one falling through.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(w->pctDoctors->isVisible()) << "one click only chooses the row";
    EXPECT_TRUE(w->txtRadTechID->text().isEmpty());
    // Waits past the double-click interval, or the next press would be joined with this click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_EQ(w->txtRadTechID->text(), QStringLiteral("NM1"));
    EXPECT_FALSE(w->pctDoctors->isVisible());
    // The list closes in the middle of the double click, with the button right under the pointer.
    // What is left of the double click must not press it.
    EXPECT_EQ(pressed, 0) << "the second click stayed with the list";
    // Another wait, so that the following press counts as a single click of its own and reaches
    // the uncovered button.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(pressed, 1) << "a later click reaches the button again";
    w->hide();
}

TEST_P(ResultSaveTest, TwoRadiologistsSavingOneFirstResultAtOnceKeepOneAndTellTheOther)
{
    // Repeated because a single round might let the two saves run one after the other; twenty
    // rounds give them more chances to overlap.
    constexpr int kRounds = 20;
    const auto request = [](int round) { return QStringLiteral("R%1").arg(round); };
    for (int round = 0; round < kRounds; ++round)
        addLine(request(round), QStringLiteral("XR"), 2);
    const auto text = [](int round, int who) {
        return QStringLiteral("Reading %1 of radiologist %2.").arg(round).arg(who);
    };
    // Every round has a request of its own, so each is a first save by both and no round depends
    // on the one before.
    const auto out = atOnce(kRounds, [&](db::Connection &c, int round, int who) {
        c.call(QStringLiteral("RADIOLOGY..spRadio_SaveResult"),
               firstSave(request(round), text(round, who)));
    });
    expectOneSavedOneRefused(
        out, [&](int round) { return db::resultSavedAlreadyMessage(request(round)); });
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const db::RecordSet rs = conn().query(
            QStringLiteral("SELECT InterpretationText FROM radiology.tbRISResult WHERE "
                           "RequestNum = ?"),
            {request(round)});
        // Fatal, because the text is read from the current row.
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.text(QStringLiteral("InterpretationText")),
                  text(round, out[round][0].saved ? 0 : 1))
            << "the result is the one that was saved";
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM radiology.tbRISResult"), kRounds);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT ControlNum) FROM radiology.tbRISResult"), kRounds);
    // There is no counter row at the start, so 20 saved results must leave it at 20. If a refused
    // save kept the number it had taken, the 40 tries would push it higher.
    EXPECT_EQ(count("SELECT CounterValue FROM radiology.tbRISCounter WHERE CounterKey = "
                    "'CONTROLNUM:XR'"),
              kRounds)
        << "a refused save takes no control number";
}

TEST_P(ResultSaveTest, TwoRadiologistsSavingAVerifiedEditAtOnceAddOneVersionARound)
{
    constexpr int kRounds = 20;
    addLine(QStringLiteral("P1"), QStringLiteral("XR"), 2);
    test::addResultRow(conn(), "XR", "P1",
                       {{"GType", 2},
                        {"HospNum", "H1"},
                        {"IdNum", "26A"},
                        {"Interpretation", "Before."},
                        {"InterpretationText", "Before."},
                        {"VerifyByID", "D1"},
                        {"VerifyDate", "2026-12-21 09:00:00"}});
    const auto text = [](int round, int who) {
        return QStringLiteral("Edit %1 of radiologist %2.").arg(round).arg(who);
    };
    // Both read the count the round starts with, as two windows opened on the same result.
    const auto out = atOnce(kRounds, [&](db::Connection &c, int round, int who) {
        // The round number doubles as the count read: one edit goes through in each round, so the
        // count is 0 before round 0 and 1 before round 1. If a round saved twice or not at all,
        // the later rounds would no longer fit.
        verifiedEdit(c, round, text(round, who));
    });
    expectOneSavedOneRefused(out, [](int) { return db::verifiedAlreadyMessage(); });
    QList<int> versions;
    QStringList wordings;
    for (db::RecordSet rs = conn().query(QStringLiteral(
             "SELECT Version, Interpretation, Reason FROM radiology.tbRISResultVersion WHERE "
             "Kind = 'V' ORDER BY Version"));
         !rs.eof(); rs.moveNext()) {
        versions << rs.field(QStringLiteral("Version")).toInt();
        wordings << rs.text(QStringLiteral("Interpretation"));
        EXPECT_EQ(rs.text(QStringLiteral("Reason")), QStringLiteral("TYPO"))
            << "every version has its reason";
    }
    QList<int> expected;
    // Holds the wordings in the order they were current: "Before." and then the saved text of each
    // round. After 20 rounds that makes 21 entries.
    QStringList replaced{QStringLiteral("Before.")};
    for (int round = 0; round < kRounds; ++round) {
        expected << round + 1;
        replaced << text(round, out[round][0].saved ? 0 : 1);
    }
    EXPECT_EQ(versions, expected) << "one version a round, numbered without a gap";
    // The last saved text is still the result and has not been replaced, so it is taken off; the
    // 20 left must match versions 1 to 20.
    const QString last = replaced.takeLast();
    EXPECT_EQ(wordings, replaced) << "each version is the wording the round's save replaced";
    EXPECT_EQ(count("SELECT COUNT(*) FROM radiology.tbRISResultVersion"), kRounds);
    EXPECT_EQ(count("SELECT EditCount FROM radiology.tbRISResult"), kRounds);
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT InterpretationText FROM radiology.tbRISResult"))
                  .field(0)
                  .text(),
              last);
}

TEST_P(ResultSaveTest, TwoRadiologistsTheWindowSavingSecondShowsTheRefusalAndKeepsItsText)
{
    addLine(QStringLiteral("P1"), QStringLiteral("XR"), 2);
    std::unique_ptr<db::Connection> other = openAnother();
    // Opened before the other workstation saves, so the window still believes that P1 has no
    // result.
    auto w = open(QStringLiteral("P1"), QStringLiteral("X"));
    w->txtRadTech->setText(QStringLiteral("RAMON BAUTISTA"));
    w->txtRadTechID->setText(QStringLiteral("RT1"));
    w->txtInterpretation->setPlainText(QStringLiteral("Mine."));
    other->call(QStringLiteral("RADIOLOGY..spRadio_SaveResult"),
                firstSave(QStringLiteral("P1"), QStringLiteral("Theirs.")));
    MsgBoxScript::clear();
    // Called directly, since cmdSave_Click looks for an existing draft first and would ask. This
    // is the case where the other save slips in after that look, and only the database can refuse.
    EXPECT_FALSE(w->SaveNewResult());
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    const QString notSaved = QStringLiteral(
        "The result could not be saved. Nothing was saved; the entry is still on screen.");
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Request P1 has a result saved already. Please refresh the list and "
                             "open it again.\r\n\r\n") +
                  notSaved);
    EXPECT_EQ(w->txtInterpretation->toPlainText(), QStringLiteral("Mine."));
    // The status must stay X, as nothing of this window's text was saved.
    EXPECT_EQ(w->ReqStatus, QStringLiteral("X"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM radiology.tbRISResult"), 1);

    // Both open the verified result; the other workstation's verified edit goes through first.
    run("UPDATE radiology.tbRISResult SET VerifyByID = 'D1', VerifyDate = '2026-12-21 09:00:00'");
    auto edit = open(QStringLiteral("P1"), QStringLiteral("V"));
    ASSERT_EQ(edit->ResultEditCount, 0);
    {
        // The block ends the other workstation's transaction before the window saves, so the
        // window meets a finished edit and not an open one.
        db::Transaction t(*other);
        // Read 0, writes 1. The window below has also read 0, so its own save asks for 1 again and
        // is refused.
        verifiedEdit(*other, 0, QStringLiteral("Theirs, edited."));
        t.commit();
    }
    edit->txtInterpretation->setPlainText(QStringLiteral("Mine, edited."));
    edit->SaveAsVerified = true;
    edit->VerifierID = QStringLiteral("D1");
    MsgBoxScript::clear();
    EXPECT_FALSE(edit->SaveEditedResult());
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Request has already been verified. Please refresh list.\r\n\r\n") +
                  notSaved);
    EXPECT_EQ(edit->txtInterpretation->toPlainText(), QStringLiteral("Mine, edited."));
    // The window keeps its old count, so saving again from it would be refused as well until the
    // result is opened anew.
    EXPECT_EQ(edit->ResultEditCount, 0);
    EXPECT_EQ(count("SELECT EditCount FROM radiology.tbRISResult"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM radiology.tbRISResultVersion"), 1);
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT InterpretationText FROM radiology.tbRISResult"))
                  .field(0)
                  .text(),
              QStringLiteral("Theirs, edited."));
}

RIS_DB_TEST_SUITE(ResultSaveTest);

} // namespace
} // namespace ris::test
