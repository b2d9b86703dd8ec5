/*
 * Loads the result form from a test database and checks what it shows, which buttons it allows and
 * what it leaves behind on failure or close. The fixture fills sections, doctors and one patient,
 * logs a user in and catches web addresses instead of opening them. A test adds request and result
 * rows, then either calls open(), which sets the form's properties and loads it, or sets a few
 * fields on a bare form to try one method. Session values steer much of the outcome, so they are
 * set before the form reads them.
 */
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "database/connection.h"
#include "database/resultmarks.h"
#include "platform/components/webaddress.h"
#include "platform/richtext/rtf.h"
#include "platform/search/codesearchcomponent.h"
#include "results/worklist/frmresultentry.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/env.h"
#include "tests/support/widgets.h"

#include "core/widgets/flexgrid.h"
#include "dialogs/frmsearchrequest.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

// The inner braces end the bold after "FINDINGS:", so the first block is bold and the second is
// not.
const QString kRtf = QStringLiteral(
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0{\\b FINDINGS:}\\par The lungs are clear.\\par}");

class ResultLoadTest : public DbTest {
protected:
    // The rows and the log-in come first and the session fields after, so the values set here are
    // the ones the forms see.
    void arrange() override
    {
        setSettingsFolder(m_dir.path());
        // Changes the environment of the whole process, which is why m_settingsEnv puts the old
        // value back in TearDown.
        qputenv("RIS_SETTINGS_DIR", m_dir.path().toUtf8());
        test::addSectionRow(conn(), "XR", "XRAY", 2, "X-RAY");
        test::addSectionRow(conn(), "US", "ULTRA", 3, "ULTRASOUND");
        test::addSectionRow(conn(), "MG", "MAMMO", 6, "MAMMOGRAPHY");
        // Shares GType 6 with the section above, which the test on verify rights needs.
        test::addSectionRow(conn(), "MS", "MAMMO", 6, "MAMMO SCREENING");
        // The userid RAD links this doctor to the logged-in user. D2 is a doctor without being a
        // radiologist, and R9 has neither a userid nor a middle name.
        test::addDoctor(conn(), "D1", "CRUZ", "JOSE",
                        {{"MiddleName", "LIM"}, {"radiologist", "Y"}, {"userid", "RAD"}});
        test::addDoctor(conn(), "D2", "REYES", "ANA",
                        {{"MiddleName", "DIAZ"}, {"radiologist", "N"}, {"userid", "DOC"}});
        test::addDoctor(conn(), "R9", "SANTOS", "PEDRO", {{"radiologist", "N"}});
        test::addPatient(conn(), "H1", "CRUZ", "ANA",
                         {{"MiddleName", "MARIA"},
                          {"BirthDate", "1980-02-03"},
                          {"Sex", "F"},
                          {"CivilStatus", "2"},
                          {"HouseStreet", "12 Main St."},
                          {"Barangay", "San Roque"},
                          {"ZipCode", ""},
                          {"Town", "MARIKINA"},
                          {"Province", "METRO MANILA"}});
        // The next number drawn for XR is therefore 42.
        run("INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES "
            "('CONTROLNUM:XR', 41)");
        addUser(QStringLiteral("RAD"), QStringLiteral("pw"));
        // An ASSERT inside a called function leaves that function alone. The wrapper makes a
        // failed log-in end this one too.
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("RAD")));
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("RAD");
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        // The number of edits a verified result may have, kept as text.
        s.SetupResultEdit = QStringLiteral("2");
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        // Records the address in its encoded form, as it would be sent, and reports success so the
        // form takes the viewer as opened.
        components::setWebAddressOpener([this](const QUrl &url) {
            m_opened << url.toString(QUrl::FullyEncoded);
            return true;
        });
    }
    void TearDown() override
    {
        // The opener captured this fixture, so it must be dropped before the fixture is gone.
        components::setWebAddressOpener({});
        m_settingsEnv.restore();
        DbTest::TearDown();
        setSettingsFolder(QString());
    }
    void run(const char *sql, const QVariantList &values = {})
    {
        conn().execute(QString::fromUtf8(sql), values);
    }
    // Every line belongs to the same patient, H1 with IdNum 26A, and the same item. A missing
    // doctor name is passed as a null value and not as empty text.
    void addLine(const QString &request, const QString &section, int gtype,
                 const QString &description, const QString &doctor,
                 const QString &doctorName = QString())
    {
        test::addRequestLine(
            conn(), request, section,
            {{"SectionRevenueID", section},
             {"GType", gtype},
             {"LineKind", "E"},
             {"LineState", "X"},
             {"RefNum", "REF1"},
             {"HospNum", "H1"},
             {"IdNum", "26A"},
             {"ItemID", "X001"},
             {"Description", description},
             {"TransDate", "2026-12-20 08:00:00"},
             {"RequestDoctorCode", doctor},
             {"RequestDoctorName", doctorName.isEmpty() ? QVariant() : QVariant(doctorName)},
             {"RoomID", "301"},
             {"LastName", "CRUZ"},
             {"FirstName", "ANA"},
             {"MiddleName", "MARIA"},
             {"Sex", "F"},
             {"EnteredBy", "CLERK"}});
    }
    // Without a verifier the date of verification is null too, so the row stands for a draft. The
    // row is stored under XR with GType 2, so it suits XR requests alone.
    void addResult(const QString &request, const QString &verifier, int editCount,
                   const QString &coRadiologist = QString())
    {
        test::addResultRow(
            conn(), "XR", request,
            {{"GType", 2},
             {"HospNum", "H1"},
             {"IdNum", "26A"},
             {"ItemCode", "X001"},
             {"Examination", "CHEST PA"},
             {"TransDate", "2026-12-20 08:00:00"},
             {"ResultDate", "2026-12-21 09:30:00"},
             {"ExamDate", "2026-12-20 10:15:00"},
             {"DoctorID", "R9"},
             {"RadCode", "D1"},
             {"RadCode2", coRadiologist.isEmpty() ? QVariant() : QVariant(coRadiologist)},
             {"Interpretation", richtext::toStoredRtf(kRtf)},
             {"TranscribedbyID", "TECH"},
             {"VerifyByID", verifier},
             {"VerifyDate",
              verifier.isEmpty() ? QVariant() : QVariant(QStringLiteral("2026-12-21 09:30:00"))},
             {"EditCount", editCount},
             {"ControlNum", "0000000007"}});
    }
    // The properties must be set before ensureLoaded(), which reads the request by them. The
    // window is returned even when loading fails, so callers look at m_loaded for the outcome.
    frmResultEntry *open(const QString &request, const QString &status,
                         const QString &section = QStringLiteral("XR"))
    {
        auto *w = new frmResultEntry;
        m_windows.emplace_back(w);
        w->setPropRequestnum(request);
        w->setPropRevenueID(section);
        w->setPropGType(session().CurrentGType);
        w->setPropHospNum(QStringLiteral("H1"));
        w->setPropRequestStatus(status);
        m_loaded = w->ensureLoaded();
        return w;
    }
    // COALESCE turns a null mark into empty text, so a mark that was cleared and one that was not
    // set compare alike.
    QString mark(const QString &request)
    {
        return conn()
            .query(QStringLiteral("SELECT COALESCE(isResultOngoing, '') AS m FROM "
                                  "radiology.tbRISRequestLine WHERE RequestNum = ?"),
                   {request})
            .text(QStringLiteral("m"));
    }
    QTemporaryDir m_dir;
    SavedEnv m_settingsEnv{"RIS_SETTINGS_DIR"};
    // The fixture owns the forms and keeps returned pointers valid through the test. A form must
    // not delete itself on close, or it would be freed twice.
    std::vector<std::unique_ptr<frmResultEntry>> m_windows;
    QStringList m_opened;
    bool m_loaded = false;
};

// The two texts are converted in opposite directions: the backtick in the description is shown as
// an apostrophe in the editor, while the apostrophe in the ward remark is shown as a backtick in
// the reason.
TEST_P(ResultLoadTest, APendingRequestStartsWithTheExamAndTheRequestsDetails)
{
    addLine(QStringLiteral("P1"), QStringLiteral("XR"), 2, QStringLiteral("O`BLIQUE VIEWS"),
            QStringLiteral("0"), QStringLiteral("DR. OUTSIDE"));
    // The ward remark and the chief complaint below are joined with "; " into the reason, and the
    // brief history goes to the admitting diagnosis.
    test::addWardRequest(conn(), "26A", "NR1", "X001", "XR", {{"Remarks", "PATIENT CAN'T STAND"}});
    run("INSERT INTO patient_data.tbPatientHistory (IDNum, ChiefComplaint, BriefHistory) VALUES "
        "('26A', 'FEVER', 'ASTHMATIC')");
    frmResultEntry *w = open(QStringLiteral("P1"), QString());
    ASSERT_TRUE(m_loaded);
    EXPECT_EQ(w->ReqStatus, QStringLiteral("X")) << "no result row";
    EXPECT_EQ(w->txtInterpretation->toPlainText(), QStringLiteral("O'BLIQUE VIEWS"));
    // The counter stood at 41, so the request gets 42, padded to ten digits.
    EXPECT_EQ(w->txtControlNum->text(), QStringLiteral("0000000042"));
    EXPECT_EQ(w->txtDoctor->text(), QStringLiteral("DR. OUTSIDE")) << "a doctor code 0";
    EXPECT_EQ(w->txtReason->text(), QStringLiteral("PATIENT CAN`T STAND; FEVER"));
    EXPECT_EQ(w->txtSurgical->text(), QStringLiteral("No Surgical History."));
    EXPECT_EQ(w->txtAdmDiagnosis->text(), QStringLiteral("ASTHMATIC"));
    EXPECT_EQ(w->txtPatientName->text(), QStringLiteral("CRUZ, ANA MARIA"));
    EXPECT_EQ(w->txtPatientAddress->text(), QStringLiteral("12 Main St., San Roque, "))
        << "no zip code, no town";
    EXPECT_TRUE(w->txtAgeSex->text().endsWith(QStringLiteral(" / F")));
    // Found through the userid RAD on doctor D1.
    EXPECT_EQ(w->txtRadioID->text(), QStringLiteral("D1")) << "the reading radiologist is the user";
    EXPECT_EQ(w->txtRadiologist->text(), session().UserDoctorName);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CRUZ, ANA MARIA X-RAY SECTION Result Form"));
    EXPECT_TRUE(w->SavedResultText.isEmpty());
    EXPECT_TRUE(w->VerifierID.isEmpty());
    EXPECT_TRUE(w->cmdSave->isEnabled());
    EXPECT_FALSE(w->txtInterpretation->isReadOnly());
}

TEST_P(ResultLoadTest, AVerifiedResultShowsItsTextDoctorsAndEditLimit)
{
    addLine(QStringLiteral("V1"), QStringLiteral("XR"), 2, QStringLiteral("CHEST PA"),
            QStringLiteral("R9"));
    // One edit is used up, and no doctor row matches the co-radiologist's code.
    addResult(QStringLiteral("V1"), QStringLiteral("D1"), 1, QStringLiteral("NOBODY"));
    session().RightVerifyResult = true;
    frmResultEntry *w = open(QStringLiteral("V1"), QStringLiteral("V"));
    ASSERT_TRUE(m_loaded);
    const QTextBlock first = w->txtInterpretation->document()->firstBlock();
    EXPECT_EQ(first.text(), QStringLiteral("FINDINGS:"));
    EXPECT_TRUE(first.begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    // The form keeps the loaded text in plain form, equal to what the editor shows right after
    // loading.
    EXPECT_EQ(w->SavedResultText, richtext::plainText(*w->txtInterpretation->document()));
    EXPECT_EQ(w->VerifierID, QStringLiteral("D1"));
    EXPECT_EQ(w->txtRadio->text(), QStringLiteral("JOSE LIM CRUZ"));
    // The missing middle name leaves its two separating spaces.
    EXPECT_EQ(w->txtDoctor->text(), QStringLiteral("PEDRO  SANTOS")) << "first, middle, last";
    EXPECT_TRUE(w->txtRadioID2->text().isEmpty()) << "a co-radiologist nobody knows";
    EXPECT_EQ(w->txtRadTechID->text(), QStringLiteral("TECH"));
    // The box shows the 21st at 09:30, the time of the result, and not the request's TransDate of
    // the 20th at 08:00.
    EXPECT_EQ(w->txtTransDate->text(), QStringLiteral("12/21/2026 09:30:00"));
    // Comes from the result's ExamDate.
    EXPECT_EQ(w->dtpExamDate->date(), QDate(2026, 12, 20));
    EXPECT_EQ(w->ResultEditCount, 1);
    // One edit of the two allowed is used: the text and dates may change once more, as verified.
    EXPECT_FALSE(w->txtInterpretation->isReadOnly());
    EXPECT_TRUE(w->dtpResultDate->isEnabled());
    EXPECT_FALSE(w->cmdPrint->isEnabled());
    EXPECT_TRUE(w->cmdSaveVerify->isEnabled());
    EXPECT_FALSE(w->cmdCoded->isEnabled());
    EXPECT_TRUE(w->cmdDirectPrintVerify->isEnabled());
}

TEST_P(ResultLoadTest, EditLimitOfAVerifiedResult)
{
    addLine(QStringLiteral("V1"), QStringLiteral("XR"), 2, QStringLiteral("CHEST PA"),
            QStringLiteral("R9"));
    addResult(QStringLiteral("V1"), QStringLiteral("D1"), 0);
    // The form is not loaded: request number and section are enough for CheckWithEditCount to find
    // the row.
    frmResultEntry w;
    w.setPropRequestnum(QStringLiteral("V1"));
    w.setPropRevenueID(QStringLiteral("XR"));
    // The count may reach the limit but not pass it: with "2", a count of 2 passes and 3 fails.
    // Where the session value ends up as "0", a count of 0 passes and 1 fails. A limit that is no
    // number refuses even 0 and stays as it is.
    struct Case {
        const char *setting;
        int count;
        bool allowed;
        const char *settingAfter;
    } cases[] = {
        {"2", 2, true, "2"}, {"2", 3, false, "2"}, {"", 0, true, "0"},
        {"", 1, false, "0"}, {"x", 0, false, "x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting);
        // Cleared for each case, so the size checked below counts this case's boxes alone.
        MsgBoxScript::clear();
        session().SetupResultEdit = QString::fromLatin1(c.setting);
        // Needs no condition, because the test has a single result row.
        run("UPDATE radiology.tbRISResult SET EditCount = ?", {c.count});
        EXPECT_EQ(w.CheckWithEditCount(), c.allowed);
        EXPECT_EQ(w.ResultEditCount, c.count);
        EXPECT_EQ(session().SetupResultEdit, QString::fromLatin1(c.settingAfter));
        EXPECT_EQ(MsgBoxScript::shown().size(), c.setting == QLatin1String("x") ? 1 : 0);
    }
    // These lines read the box left by the last case, so "x" has to stay at the end of the list.
    EXPECT_EQ(MsgBoxScript::shown()[0].text, QStringLiteral("Edit count value invalid:"));
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    EXPECT_EQ(MsgBoxScript::shown()[0].details, QStringLiteral("'x' is not a number."));
    run("DELETE FROM radiology.tbRISResult");
    session().SetupResultEdit = QStringLiteral("2");
    EXPECT_FALSE(w.CheckWithEditCount()) << "no result row";
}

// Two tables work together: tbRadioUserRights must hold an active row for the user, and the codes
// in tbVerifyRights must include the request's GType.
TEST_P(ResultLoadTest, VerifyRightsComeFromTheRequestsOwnGType)
{
    addLine(QStringLiteral("X1"), QStringLiteral("XR"), 2, QStringLiteral("CHEST PA"),
            QStringLiteral("R9"));
    addLine(QStringLiteral("M1"), QStringLiteral("MS"), 6, QStringLiteral("MAMMOGRAM"),
            QStringLiteral("R9"));
    // These rights stay at "|6" throughout, and a request of GType 2 can still get full rights, so
    // the codes that decide are those in Access.
    run("INSERT INTO radiology.tbRadioUserRights (EmployeeID, EmployeeRights, isActive) VALUES "
        "('RAD', '|6', '1')");
    run("INSERT INTO radiology.tbVerifyRights (EmployeeId, Access) VALUES ('RAD', '')");
    using Rights = ResultLoadInputs::Rights;
    const Rights off{false, false, false, false}, on{true, true, true, true},
        draftsOnly{true, true, false, false};
    // A code counts when a bar stands before it: "|3|2" grants 2, while "2|3" does not, as its 2
    // has no bar. M1 belongs to MS, which shares GType 6 with MG, and "|6" covers it.
    struct Case {
        const char *name, *access, *request, *gtype;
        bool verified, nonRadiologistDoctor, activeGrant;
        Rights expected;
    } cases[] = {
        {"only the bar", "|", "X1", "2", false, false, true, off},
        {"other sections", "|3|4", "X1", "2", false, false, true, off},
        {"no leading bar ignores the first code", "2|3", "X1", "2", false, false, true, off},
        {"own section", "|3|2", "X1", "2", false, false, true, on},
        {"verified already", "|2", "X1", "2", true, false, true, off},
        {"a GType two sections share", "|6", "M1", "6", false, false, true, on},
        {"a doctor who is no radiologist", "|2", "X1", "2", false, true, true, draftsOnly},
        {"no active grant", "|2", "X1", "2", false, false, false, off},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        run("UPDATE radiology.tbVerifyRights SET Access = ?", {QString::fromLatin1(c.access)});
        run("UPDATE radiology.tbRadioUserRights SET isActive = ?",
            {c.activeGrant ? QStringLiteral("1") : QStringLiteral("0")});
        // Removes the result of an earlier case, which would otherwise make later ones look
        // verified.
        run("DELETE FROM radiology.tbRISResult");
        if (c.verified)
            addResult(QString::fromLatin1(c.request), QStringLiteral("D1"), 0);
        // The log-in was made as a radiologist, so both session fields are overwritten for each
        // case. D2 keeps the draft buttons but may not verify.
        session().UserDoctorID = c.nonRadiologistDoctor ? QStringLiteral("D2") : QString();
        session().UserIsRadiologist = false;
        frmResultEntry w;
        // ApplyVerifyRights works here from the GType and the request number alone, so the form is
        // not loaded.
        w.ReqGType = QString::fromLatin1(c.gtype);
        w.txtTransNo->setText(QString::fromLatin1(c.request));
        w.ApplyVerifyRights();
        EXPECT_EQ(w.cmdSave->isEnabled(), c.expected.draft);
        EXPECT_EQ(w.cmdPrint->isEnabled(), c.expected.draftPrint);
        EXPECT_EQ(w.cmdSaveVerify->isEnabled(), c.expected.verify);
        EXPECT_EQ(w.cmdPrintVerify->isEnabled(), c.expected.verifyPrint);
    }
}

TEST_P(ResultLoadTest, ARequestThatCannotLoadClosesTheWindowAndFreesTheMark)
{
    session().RisResultOngoing = true;
    addLine(QStringLiteral("P1"), QStringLiteral("XR"), 2, QStringLiteral("CHEST PA"),
            QStringLiteral("R9"));
    addLine(QStringLiteral("P2"), QStringLiteral("XR"), 2, QStringLiteral("SKULL APL"),
            QStringLiteral("R9"));

    // A request found only through the pick list is another request: refused.
    answerNextModal([](QWidget *dialog) {
        auto &f = *static_cast<frmSearchRequest *>(dialog);
        f.txtSearch->setText(QStringLiteral("CRUZ"));
        f.cmdSearch->click();
        // Row 0 is the heading, so two rows mean at least one hit. A failure here leaves the
        // lambda, not the test.
        ASSERT_GE(f.grdTable->Rows(), 2);
        f.grdTable->setRow(1);
        // Setting the row from code is no mouse click, so the signal is sent by hand before Select
        // is pressed.
        emit f.grdTable->Click();
        f.cmdSelect->click();
    });
    open(QStringLiteral("P9"), QStringLiteral("X"));
    EXPECT_FALSE(m_loaded);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Request not found! Please notify IRM."));

    // A failing read: the plain line with the window's tag, the engine's text behind the details,
    // then the window closes and its mark goes.
    MsgBoxScript::clear();
    // Sets the mark by hand beforehand, so its absence at the end shows that the failed load
    // cleared it.
    db::setOngoingMark(conn(), QStringLiteral("XR"), QStringLiteral("H1"), QStringLiteral("P1"),
                       QStringLiteral("RAD"));
    // Takes away a table the load reads, which makes the engine itself report the error.
    run("DROP TABLE radiology.tbRadioBriefHistory");
    open(QStringLiteral("P1"), QStringLiteral("X"));
    EXPECT_FALSE(m_loaded);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("The result could not be read. ObjectRef(LoadingMainForm)"));
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    // Compared without regard to case, since an engine may report a table name in other letters
    // than the query used.
    EXPECT_TRUE(MsgBoxScript::shown()[0].details.contains(QStringLiteral("tbRadioBriefHistory"),
                                                          Qt::CaseInsensitive))
        << MsgBoxScript::shown()[0].details.toStdString();
    EXPECT_EQ(mark(QStringLiteral("P1")), QString());
}

TEST_P(ResultLoadTest, TheViewerOpensOnItsAddressAndUnloadsUnsavedStudies)
{
    Session &s = session();
    s.SetupPacs = true;
    s.SetupPacsProvider = QStringLiteral("URL");
    s.RisResultOngoing = true;
    addLine(QStringLiteral("P1"), QStringLiteral("XR"), 2, QStringLiteral("CHEST PA"),
            QStringLiteral("R9"));
    // Needs no condition, as P1 is the only line in this test.
    run("UPDATE radiology.tbRISRequestLine SET studyUID = '1.2.840.1'");
    // The address is put together in LineNo order, with a value after each piece. Judging by the
    // expected address, field 1 gives the request number, 8 the patient's name, 4 the action and
    // 11 the study UID.
    run("INSERT INTO radiology.tbPacsURL (LineNo, urlstring, FieldNo) VALUES "
        "(1, 'https://pacs.local/view?acc=', 1), (2, '&name=', 8), (3, '&do=', 4), "
        "(4, '&study=', 11)");
    frmResultEntry *w = open(QStringLiteral("P1"), QStringLiteral("X"));
    ASSERT_TRUE(m_loaded);
    ASSERT_TRUE(w->cmdViewImages->isEnabled());
    w->cmdViewImages_Click();
    ASSERT_EQ(m_opened.size(), 1);
    // The comma and spaces of "CRUZ, ANA MARIA" arrive as %2C and %20.
    EXPECT_EQ(m_opened[0], QStringLiteral("https://pacs.local/view?acc=P1&name=CRUZ%2C%20ANA%20"
                                          "MARIA&do=OEM_LOAD&study=1.2.840.1"))
        << "each value encoded, so none can change the address";
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    // Closing with unsaved text unloads the study when the user asks for it, and frees the mark.
    db::setOngoingMark(conn(), QStringLiteral("XR"), QStringLiteral("H1"), QStringLiteral("P1"),
                       QStringLiteral("RAD"));
    s.AutoClosePacs = QStringLiteral("1");
    // Differs from the loaded text, so closing has to ask about it. The answer must be queued
    // before close().
    w->txtInterpretation->setPlainText(QStringLiteral("CHEST PA\nNormal."));
    MsgBoxScript::setNextAnswer(vbNo); // the text goes unsaved
    w->close();
    ASSERT_EQ(m_opened.size(), 2);
    EXPECT_TRUE(m_opened[1].contains(QStringLiteral("&do=OEM_UNLOAD&study=")));
    EXPECT_TRUE(m_opened[1].endsWith(QStringLiteral("&study="))) << "no study UID to unload";
    EXPECT_EQ(mark(QStringLiteral("P1")), QString());
    // Takes away the boxes of the first window, so the count below starts from zero.
    MsgBoxScript::clear();

    // An address that is no web address opens nothing; a failing unload still frees the mark.
    run("UPDATE radiology.tbPacsURL SET urlstring = 'file:///etc/passwd?' WHERE LineNo = 1");
    frmResultEntry *again = open(QStringLiteral("P1"), QStringLiteral("X"));
    ASSERT_TRUE(m_loaded);
    again->cmdViewImages_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, QStringLiteral("[URL] Image Viewer is not installed"));
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    EXPECT_FALSE(MsgBoxScript::shown()[0].details.isEmpty()) << "why, behind the details";
    // The first close cleared the mark, so it is set again to show that this close clears it as
    // well.
    db::setOngoingMark(conn(), QStringLiteral("XR"), QStringLiteral("H1"), QStringLiteral("P1"),
                       QStringLiteral("RAD"));
    again->txtInterpretation->setPlainText(QStringLiteral("Unsaved."));
    MsgBoxScript::setNextAnswer(vbNo);
    again->close();
    // Still 2: neither the view nor the unload reached the opener.
    EXPECT_EQ(m_opened.size(), 2);
    EXPECT_EQ(mark(QStringLiteral("P1")), QString());

    // The component opens the installation's viewer address.
    MsgBoxScript::clear();
    s.SetupPacsProvider = QStringLiteral("TALVEX");
    frmResultEntry *talvex = open(QStringLiteral("P1"), QStringLiteral("X"));
    talvex->cmdViewImages_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("[TALVEX] Image Viewer is not installed"));
    {
        // The block destroys the settings object, which writes the file before the next click
        // reads it.
        QSettings ini(m_dir.path() + QStringLiteral("/RIS.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("ImageViewer/Address"),
                     QStringLiteral("https://viewer.local/open"));
    }
    // The same window now succeeds, so the address is looked up at the click and not kept from
    // loading.
    talvex->cmdViewImages_Click();
    ASSERT_EQ(m_opened.size(), 3);
    EXPECT_EQ(m_opened[2], QStringLiteral("https://viewer.local/open?accession=P1"));
}

TEST_P(ResultLoadTest, PatientAgeAndMammographyNumber)
{
    // Stored under section MG, while the form below has no section set: the lookup goes by the
    // patient's number.
    test::addFileNumber(conn(), "MG", "H1", "MG-0007");
    frmResultEntry w;
    w.txtHospNo->setText(QStringLiteral("NOBODY"));
    w.GetPatientAge();
    EXPECT_EQ(w.txtAge->text(), QStringLiteral("0"));
    // The spaces around the number must not stop the patient from being found.
    w.txtHospNo->setText(QStringLiteral(" H1 "));
    w.GetPatientAge();
    // The age depends on today's date, so the test asks only that it is not the 0 of an unknown
    // patient.
    EXPECT_NE(w.txtAge->text(), QStringLiteral("0"));
    EXPECT_EQ(w.GetMammogramNum(QStringLiteral("H1")), QStringLiteral("MG-0007"));
    EXPECT_EQ(w.GetMammogramNum(QStringLiteral("NOBODY")), QString());
}

// Supplies the parameters for the TEST_P bodies above, which do not run without an instantiation.
RIS_DB_TEST_SUITE(ResultLoadTest);

} // namespace
} // namespace ris::test
