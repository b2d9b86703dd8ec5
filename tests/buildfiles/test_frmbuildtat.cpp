// Turnaround times: the exam search of each section form, the times an exam shows, the pick
// that a cancelled search puts back (also after the window was closed), the keys of the time
// boxes, and the eight values of a save as the procedure gets and stores them.
#include "buildfiles/doctors/frmbuildtat.h"
#include "core/settings.h"
#include "tests/buildfiles/doctorsfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

namespace ris {
namespace {

// The window remembers its last pick in static state, so each test has to end by forgetting it, or
// a cancelled search in the next test would bring it back.
class TurnaroundTest : public test::DoctorsBuildTest {
protected:
    void TearDown() override
    {
        frmBuildTAT::forgetLastPick();
        DoctorsBuildTest::TearDown();
    }
    // Loads before showing, then waits until the window is exposed, so that key presses and focus
    // checks work on a window that is really on screen.
    frmBuildTAT &open()
    {
        frmBuildTAT &w = frmBuildTAT::instance();
        w.Form_Load();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        return w;
    }
    // The order is in-hours, in-minutes, out-hours, out-minutes; addTimes() takes its list in the
    // same order, so the two can be compared directly.
    static QStringList times(const frmBuildTAT &w)
    {
        return {w.txtInHours->text(), w.txtInMinutes->text(), w.txtOutHours->text(),
                w.txtOutMinutes->text()};
    }
    // Needs four strings in the list. Section XR and Status '1' are fixed, so it suits X-ray exams
    // with active times only.
    void addTimes(const QString &itemId, const QStringList &t)
    {
        conn().execute(QStringLiteral("INSERT INTO radiology.tbBuildTAT (RevenueID, ItemID, "
                                      "InHours, InMinutes, OutHours, OutMinutes, Status) "
                                      "VALUES ('XR', ?, ?, ?, ?, ?, '1')"),
                       {itemId, t[0], t[1], t[2], t[3]});
    }
};

TEST_P(TurnaroundTest, EachFormSearchesItsOwnExams)
{
    struct Case {
        const char *revenueId, *form, *code, *name;
    };
    // The first code is in lower case: "xr001" has to be found and shown as "XR001".
    const Case cases[] = {
        {"XR", "XRAY", "xr001", "CHEST PA"},       {"CT", "CTSCAN", "CT001", "CT BRAIN"},
        {"US", "ULTRA", "US001", "WHOLE ABDOMEN"}, {"NU", "NUCLEAR", "NU001", "BONE SCAN"},
        {"MR", "MRI", "MR001", "MRI BRAIN"},
    };
    frmBuildTAT &w = open();
    // One window serves all the cases while the session changes under it, so section and form must
    // be read at each search and not once on loading.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        session().CurrentRevenueID = QString::fromLatin1(c.revenueId);
        session().SectionForm = QString::fromLatin1(c.form);
        // Switched off so that the check below proves that the search itself turns it on again.
        session().CodeSearch->SearchMode = false;
        w.txtExamID->setText(QString::fromLatin1(c.code));
        test::NoPickList none;
        QTest::keyClick(w.txtExamID, Qt::Key_Return);
        EXPECT_EQ(w.txtExamID->text(), QString::fromLatin1(c.code).toUpper());
        EXPECT_EQ(w.txtExam->text(), QString::fromLatin1(c.name));
        // An exam without a stored row shows zeros, not blanks.
        EXPECT_EQ(times(w), (QStringList{"0", "0", "0", "0"}));
        EXPECT_TRUE(session().CodeSearch->SearchMode);
    }
    // Holds because MR is the last case; reordering the cases changes the expected section.
    EXPECT_EQ(session().CodeSearch->OtherSectionID, "MR");
}

TEST_P(TurnaroundTest, ACancelledSearchPutsTheLastPickBackAcrossAReopening)
{
    addTimes(QStringLiteral("XR002"), {"2", "30", "1", "15"});
    frmBuildTAT &w = open();
    EXPECT_EQ(w.chkStatus->value(), vbChecked);
    // The first cancel comes before anything was picked, so there is nothing to put back: the exam
    // is emptied and the times become 0. "CHEST" fits both X-ray exams, which is why a list opens.
    pickNext(QString());
    w.txtExamID->setText(QStringLiteral("CHEST"));
    w.cmdSearchExam->click();
    EXPECT_EQ(w.txtExamID->text(), "");
    EXPECT_EQ(w.txtExam->text(), "");
    EXPECT_EQ(times(w), (QStringList{"0", "0", "0", "0"}));

    pickNext(QStringLiteral("XR002"));
    w.txtExamID->setText(QStringLiteral("CHEST"));
    w.cmdSearchExam->click();
    EXPECT_EQ(w.txtExam->text(), "CHEST LATERAL");
    EXPECT_EQ(times(w), (QStringList{"2", "30", "1", "15"}));

    // Loading never touches "Active".
    w.chkStatus->setValue(vbUnchecked);
    // The stored row has Status '1', so a box still unticked after the pick is put back shows that
    // the status is not taken from it.
    pickNext(QString());
    w.txtExamID->setText(QStringLiteral("CH"));
    w.cmdSearchExam->click();
    EXPECT_EQ(w.chkStatus->value(), vbUnchecked);

    w.close();
    // The object behind w is gone after this. The remembered pick is not, but the new window opens
    // empty and shows XR002 only once a search is cancelled.
    frmBuildTAT::dropInstance();
    frmBuildTAT &again = open();
    EXPECT_EQ(again.txtExamID->text(), "");
    EXPECT_EQ(again.chkStatus->value(), vbChecked);
    pickNext(QString());
    again.txtExamID->setText(QStringLiteral("CH"));
    again.cmdSearchExam->click();
    EXPECT_EQ(again.txtExamID->text(), "XR002");
    EXPECT_EQ(again.txtExam->text(), "CHEST LATERAL");
    EXPECT_EQ(times(again), (QStringList{"2", "30", "1", "15"}));
}

TEST_P(TurnaroundTest, TimeBoxesTakeDigitsAndBackspaceOnlyAndEnterMovesOn)
{
    frmBuildTAT &w = open();
    w.txtInMinutes->setFocus();
    // Only 7 and 5 get through, which fills the box: the 9 that follows is refused and "75" stays.
    QTest::keyClicks(w.txtInMinutes, QStringLiteral("7a.-+5"));
    QTest::keyClick(w.txtInMinutes, Qt::Key_9);
    EXPECT_EQ(w.txtInMinutes->text(), "75");
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    // Backspace makes room first. With "7" left, a paste of "12" could add a digit, so an
    // unchanged box shows that both paste shortcuts are refused, not merely that it was full.
    QTest::keyClick(w.txtInMinutes, Qt::Key_Backspace);
    QTest::keyClick(w.txtInMinutes, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(w.txtInMinutes, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w.txtInMinutes->text(), "7");

    w.txtInHours->setFocus();
    // Hours take three digits where minutes stop at two.
    QTest::keyClicks(w.txtInHours, QStringLiteral("100"));
    EXPECT_EQ(w.txtInHours->text(), "100");
    // Enter follows the tab order and types nothing.
    const std::pair<QLineEdit *, QWidget *> moves[] = {{w.txtInHours, w.txtInMinutes},
                                                       {w.txtInMinutes, w.chkStatus},
                                                       {w.txtOutMinutes, w.txtOutHours},
                                                       {w.txtOutHours, w.cmdSearchExam}};
    for (const auto &[box, next] : moves) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        const QString before = box->text();
        QTest::keyClick(box, Qt::Key_Return);
        // The window's own focus widget is asked, which does not depend on the window being the
        // active one.
        EXPECT_EQ(w.focusWidget(), next);
        EXPECT_EQ(box->text(), before);
    }
}

TEST_P(TurnaroundTest, SaveSendsTheEightValuesThenASearchShowsTheSavedTimes)
{
    // Needs the password "pw", because askLogIn() types that one.
    addUser(QStringLiteral("VERIFIER"), QStringLiteral("pw"));
    struct Case {
        const char *name;
        bool logIn;
        const char *employee;
        int active;
    };
    // The two cases differ in who is recorded: the session's ADMIN without a prompt, and the
    // person who answered the prompt with it. The second also saves as inactive.
    for (const Case &c : {Case{"as logged in", false, "ADMIN", vbChecked},
                          Case{"verified", true, "VERIFIER", vbUnchecked}}) {
        SCOPED_TRACE(c.name);
        MsgBoxScript::clear();
        frmBuildTAT &w = open();
        w.txtExamID->setText(QStringLiteral("XR001"));
        w.cmdSearchExam->click();
        w.txtInHours->setText(QStringLiteral("3"));
        w.txtInMinutes->setText(QStringLiteral("45"));
        w.txtOutHours->setText(QStringLiteral("1"));
        // A blank stays blank all the way: it is sent as an empty value, stored so and shown so by
        // the later search, never turned into 0.
        w.txtOutMinutes->setText(QString());
        w.chkStatus->setValue(c.active);
        // Has to come before askLogIn(), which turns the check on; the other way round, the prompt
        // would not appear.
        session().SetupLoginID = false;
        if (c.logIn)
            askLogIn(QStringLiteral("VERIFIER"));
        // Recording spans only the click on Save, so the calls of the search before it do not
        // count.
        conn().clearRecordedCalls();
        conn().setRecordCalls(true);
        w.cmdSave->click();
        conn().setRecordCalls(false);
        const QString status = c.active == vbChecked ? QStringLiteral("1") : QStringLiteral("0");
        const QStringList sent{"XR", "XR001", "3", "45", "1", "", status, c.employee};
        QList<QStringList> saves;
        // The name is compared by its ending and without regard to case, so a database prefix
        // makes no difference.
        for (const db::RecordedCall &call : conn().recordedCalls())
            if (call.name.endsWith(QLatin1String("Radio_Save_TAT"), Qt::CaseInsensitive))
                saves << call.values;
        EXPECT_EQ(saves, QList<QStringList>{sent});
        // text() reads the first row. The first turn gives XR|XR001|3|45|1||1|ADMIN and the second
        // has to give XR|XR001|3|45|1||0|VERIFIER, so that row must carry the newer save.
        EXPECT_EQ(text(QStringLiteral("SELECT RevenueID || '|' || ItemID || '|' || InHours || "
                                      "'|' || InMinutes || '|' || OutHours || '|' || "
                                      "OutMinutes || '|' || Status || '|' || EmployeeID FROM "
                                      "radiology.tbBuildTAT")),
                  sent.join(QLatin1Char('|')));
        ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
        EXPECT_EQ(MsgBoxScript::shown().last().text,
                  "Record has been successfully saved. Press OK to continue.");
        EXPECT_EQ(times(w), (QStringList{"0", "0", "0", "0"}));
        EXPECT_EQ(w.txtExamID->text(), "");
        EXPECT_EQ(w.txtExam->text(), "");
        EXPECT_EQ(w.focusWidget(), w.txtExamID);
        // Saving clears the exam and the times but leaves "Active" as the user set it.
        EXPECT_EQ(w.chkStatus->value(), c.active);

        w.txtExamID->setText(QStringLiteral("XR001"));
        w.cmdSearchExam->click();
        EXPECT_EQ(times(w), (QStringList{"3", "45", "1", ""}));
        w.close();
        frmBuildTAT::dropInstance();
    }
}

TEST_P(TurnaroundTest, NothingIsStoredWithoutACodeOrALogInAndAFailedSaveKeepsTheBoxes)
{
    frmBuildTAT &w = open();
    // Recording stays on over both refusals, so the loop below covers the save without a code as
    // well as the cancelled log-in.
    conn().setRecordCalls(true);
    w.cmdSave->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).text, "No Data to be saved!");

    w.txtExamID->setText(QStringLiteral("XR001"));
    w.txtInHours->setText(QStringLiteral("4"));
    // An empty employee cancels the prompt, and a cancelled prompt must stop the save before the
    // procedure is called.
    askLogIn(QString());
    w.cmdSave->click();
    for (const db::RecordedCall &call : conn().recordedCalls())
        EXPECT_FALSE(call.name.contains(QLatin1String("Radio_Save_TAT"), Qt::CaseInsensitive));
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM radiology.tbBuildTAT")), "0");
    // Without this the next save would ask for a log-in that no one is set to answer.
    session().SetupLoginID = false;

    // Takes away the table that the save writes to, which makes the database refuse it after the
    // window's own checks have passed.
    conn().execute(QStringLiteral("DROP TABLE radiology.tbBuildTAT"));
    MsgBoxScript::clear();
    w.cmdSave->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).style, vbCritical);
    // The entries must survive the error so that the user can save again without typing them anew.
    EXPECT_EQ(w.txtExamID->text(), "XR001");
    EXPECT_EQ(w.txtInHours->text(), "4");
}

TEST_P(TurnaroundTest, TheWindowOpensEmptyAndActiveWithTheFocusInTheComplicatedHours)
{
    // open() is not used here, since the state to check is the one that exec() itself brings
    // about.
    frmBuildTAT &w = frmBuildTAT::instance();
    QWidget *focused = nullptr;
    QStringList boxes;
    // Set up before exec(), which returns only after the window closes. Focus and texts are taken
    // while it is open and compared afterwards.
    test::answerNextModal([&](QWidget *shown) {
        focused = shown->focusWidget();
        boxes = times(w) << w.txtExamID->text() << w.txtExam->text();
        EXPECT_EQ(w.chkStatus->value(), vbChecked);
        w.close();
    });
    w.exec();
    EXPECT_EQ(focused, w.txtInHours);
    // The four times, the code and the name are all blank on opening; the zeros come only with a
    // search or a save.
    EXPECT_EQ(boxes, QStringList(6, QString()));
}

TEST_P(TurnaroundTest, TheSchemesTextColourGoesToTheUncomplicatedRowAndNotToTheTitle)
{
    const QString app = QStringLiteral("TalvexColor"), section = QStringLiteral("FormColor");
    // The colours are whole numbers with red in the lowest byte: 65280 is 255 * 256, pure green,
    // and 255 is pure red.
    SaveSetting(app, section, QStringLiteral("BandColor"), QStringLiteral("65280"));
    SaveSetting(app, section, QStringLiteral("OtherColor"), QStringLiteral("255"));
    session().SetupColorScheme = true;
    frmBuildTAT &w = frmBuildTAT::instance();
    // Read before Form_Load() applies the scheme, so that the last check compares the title with
    // its untouched colour.
    const QColor title = w.Labe6->palette().color(QPalette::WindowText);
    w.Form_Load();
    EXPECT_EQ(w.Shape2->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(w.Label6->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The label of the other row keeps the window's own text colour, so the scheme must not be
    // spread over all the labels.
    EXPECT_EQ(w.Label7->palette().color(QPalette::WindowText),
              w.palette().color(QPalette::WindowText));
    EXPECT_EQ(w.Labe6->palette().color(QPalette::WindowText), title);
}

RIS_DB_TEST_SUITE(TurnaroundTest);

} // namespace
} // namespace ris
