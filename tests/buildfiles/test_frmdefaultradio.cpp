// The default radiologist: the section's row as it opens, the surname's keys and its look-up as
// the focus leaves it (for the name boxes, never for the buttons), Save that only stores a
// picked doctor, with its audit line in the same transaction, and the phrases of the log.
#include "buildfiles/doctors/frmdefaultradio.h"
#include "tests/buildfiles/doctorsfixture.h"

#include <QTest>

namespace ris {
namespace {

// Works the single default radiologist window against a database table: a test seeds a row by SQL,
// opens the window, acts on its widgets and then compares two views, what the boxes show and what
// the table holds. Pick lists, log-ins and message boxes are answered by script, so an answer has
// to be queued before the step that opens the dialog.
class DefaultRadiologistTest : public test::DoctorsBuildTest {
protected:
    void addDefault(const QString &revenueId, const QString &code, const QString &last,
                    const QString &first, const QString &middle)
    {
        conn().execute(QStringLiteral("INSERT INTO radiology.tbRadDefaultRadiologist (RevenueID, "
                                      "Code, LastName, FirstName, MiddleName) VALUES "
                                      "(?, ?, ?, ?, ?)"),
                       {revenueId, code, last, first, middle});
    }
    // Gives the four values in the order shown() uses, so a stored row and the boxes can be held
    // against the same list. A section without a row gives an empty list.
    QStringList stored(const QString &revenueId)
    {
        db::RecordSet rs =
            conn().query(QStringLiteral("SELECT Code, LastName, FirstName, MiddleName FROM "
                                        "radiology.tbRadDefaultRadiologist WHERE RevenueID = ?"),
                         {revenueId});
        if (rs.eof())
            return {};
        return {rs.text(QStringLiteral("Code")), rs.text(QStringLiteral("LastName")),
                rs.text(QStringLiteral("FirstName")), rs.text(QStringLiteral("MiddleName"))};
    }
    static QStringList shown(const frmDefaultRadio &w)
    {
        return {w.txtCode->text(), w.txtSname->text(), w.txtFname->text(), w.txtMname->text()};
    }
    // instance() can hand back the window of an earlier opening, so Form_Load is run here each
    // time. The surname gets the focus last, because typing goes there and leaving it is what
    // starts the look-up.
    frmDefaultRadio &open()
    {
        frmDefaultRadio &w = frmDefaultRadio::instance();
        w.Form_Load();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        w.txtSname->setFocus();
        return w;
    }
    int auditLines()
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog"));
    }
};

TEST_P(DefaultRadiologistTest, OpensOnTheSectionsRowOrEmpty)
{
    addDefault(QStringLiteral("XR"), QStringLiteral("D100"), QStringLiteral("CRUZ"),
               QStringLiteral("JUAN"), QStringLiteral("DELA"));
    struct Case {
        const char *revenueId;
        QStringList boxes;
    };
    for (const Case &c :
         {Case{"XR", {"D100", "CRUZ", "JUAN", "DELA"}}, Case{"CT", {"", "", "", ""}}}) {
        SCOPED_TRACE(c.revenueId);
        session().CurrentRevenueID = QString::fromLatin1(c.revenueId);
        frmDefaultRadio &w = open();
        EXPECT_EQ(shown(w), c.boxes);
        w.cmdClose->click();
        EXPECT_FALSE(w.isVisible());
        // Without this the next round would go on with the same window instead of building a new
        // one for its section.
        frmDefaultRadio::dropInstance();
    }
    // The log runs on over both rounds. Exit follows the Close button here, and it also follows a
    // successful save, whose log has no Close phrase.
    EXPECT_EQ(activityLog(), "Open Default Radiologist form; Close Default Radiologist form; "
                             "Exit Default Radiologist form; Open Default Radiologist form; "
                             "Close Default Radiologist form; Exit Default Radiologist form; ");
}

TEST_P(DefaultRadiologistTest, TheSurnameLooksUpWhenTheFocusGoesToANameBoxOnly)
{
    frmDefaultRadio &w = open();
    QTest::keyClicks(w.txtSname, QStringLiteral("cruz"));
    EXPECT_EQ(w.txtSname->text(), "CRUZ");
    {
        // The wait lies inside the guard's scope, so a look-up put off to the event loop would
        // still fall under it.
        test::NoPickList none;
        w.cmdOk->setFocus();
        w.cmdClose->setFocus();
        QTest::qWait(10);
    }
    EXPECT_EQ(shown(w), (QStringList{"", "CRUZ", "", ""}));

    // Enter moves on to the first name, and the look-up picks.
    w.txtSname->setFocus();
    // The pick is queued first because the list opens while the key press is still being handled.
    pickNext(QStringLiteral("D200"));
    QTest::keyClick(w.txtSname, Qt::Key_Return);
    EXPECT_EQ(shown(w), (QStringList{"D200", "CRUZ", "MARIA", "SANTOS"}));
    EXPECT_EQ(w.focusWidget(), w.txtFname);

    // Towards the middle name, a list left without a pick keeps the boxes and lets the focus go.
    // The closed list left the window inactive, and an inactive window's focus moves unseen.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Earlier lists have been counted already, so the next one is measured from here.
    const int answered = test::answeredModals();
    w.txtSname->setFocus();
    QTest::keyClick(w.txtSname, Qt::Key_Backspace);
    pickNext(QString());
    w.txtMname->setFocus();
    EXPECT_EQ(test::answeredModals(), answered + 1) << "the list opened";
    EXPECT_EQ(shown(w), (QStringList{"D200", "CRU", "MARIA", "SANTOS"}));
    EXPECT_EQ(w.focusWidget(), w.txtMname);

    // The focus goes to a name box this time too, so it is the empty surname that keeps the list
    // shut.
    w.txtSname->setFocus();
    w.txtSname->clear();
    {
        test::NoPickList none;
        w.txtFname->setFocus();
        QTest::qWait(10);
    }
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(DefaultRadiologistTest, SaveStoresOnlyAPickedDoctor)
{
    addDefault(QStringLiteral("XR"), QStringLiteral("D100"), QStringLiteral("CRUZ"),
               QStringLiteral("JUAN"), QStringLiteral("DELA"));
    frmDefaultRadio &w = open();
    // Typed and saved at once: Save looks the surname up; leaving the list saves nothing.
    w.txtSname->clear();
    QTest::keyClicks(w.txtSname, QStringLiteral("rey"));
    pickNext(QString());
    // In Qt click() does not move the focus, so the list that opens here comes from Save itself
    // and not from leaving the surname.
    w.cmdOk->click();
    EXPECT_EQ(stored(QStringLiteral("XR")), (QStringList{"D100", "CRUZ", "JUAN", "DELA"}));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(auditLines(), 0);

    pickNext(QStringLiteral("D300"));
    w.cmdOk->click();
    EXPECT_EQ(stored(QStringLiteral("XR")), (QStringList{"D300", "REYES", "ANA", "DIAZ"}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(MsgBoxScript::shown().size(), 1); // no message for the save
    EXPECT_EQ(text(QStringLiteral("SELECT EmployeeID || '|' || Area || '|' || Action FROM "
                                  "build_file.tbCoUserUpdateLog")),
              "ADMIN|XRAY|SAVE DEFAULT RADIOLOGIST");
    // One Click Save although Save was pressed twice: the attempt that stored nothing left no
    // phrase.
    EXPECT_EQ(activityLog(),
              "Open Default Radiologist form; Click Save; Exit Default Radiologist form; ");

    // The loaded doctor needs no pick; a section without a row gets one.
    frmDefaultRadio::dropInstance();
    frmDefaultRadio &again = open();
    {
        test::NoPickList none;
        again.cmdOk->click();
    }
    // Storing the same doctor again still writes an audit line: one for the pick of D300 above,
    // one for this save.
    EXPECT_EQ(auditLines(), 2);
    frmDefaultRadio::dropInstance();
    session().CurrentRevenueID = QStringLiteral("CT");
    session().SectionForm = QStringLiteral("CTSCAN");
    frmDefaultRadio &ct = open();
    QTest::keyClicks(ct.txtSname, QStringLiteral("LI"));
    pickNext(QStringLiteral("D400"));
    ct.cmdOk->click();
    EXPECT_EQ(stored(QStringLiteral("CT")), (QStringList{"D400", "LIM", "ROSA", "TAN"}));
    EXPECT_EQ(stored(QStringLiteral("XR")), (QStringList{"D300", "REYES", "ANA", "DIAZ"}));
}

TEST_P(DefaultRadiologistTest, ARefusedLogInOrAFailedAuditLineLeavesTheRowAsItWas)
{
    addDefault(QStringLiteral("XR"), QStringLiteral("D100"), QStringLiteral("CRUZ"),
               QStringLiteral("JUAN"), QStringLiteral("DELA"));
    const QStringList before = stored(QStringLiteral("XR"));
    frmDefaultRadio &w = open();
    pickNext(QStringLiteral("D300"));
    w.txtSname->clear();
    QTest::keyClicks(w.txtSname, QStringLiteral("REY"));
    QTest::keyClick(w.txtSname, Qt::Key_Tab);
    ASSERT_EQ(w.txtCode->text(), "D300");

    addUser(QStringLiteral("VERIFIER"), QStringLiteral("pw"));
    // The first attempt is refused at the log-in; the second is let in as VERIFIER and gets as far
    // as the writes, which is why that user is added.
    askLogIn(QString());
    w.cmdOk->click();
    EXPECT_EQ(stored(QStringLiteral("XR")), before);
    EXPECT_TRUE(w.isVisible());

    // With the audit table gone one of the save's two writes fails, so the old doctor stays only
    // if both writes stand or fall together.
    conn().execute(QStringLiteral("DROP TABLE build_file.tbCoUserUpdateLog"));
    MsgBoxScript::clear();
    askLogIn(QStringLiteral("VERIFIER"));
    w.cmdOk->click();
    EXPECT_EQ(stored(QStringLiteral("XR")), before);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).style, vbCritical);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(activityLog(), "Open Default Radiologist form; ");
}

// googletest runs TEST_P bodies only for an instantiated suite, so the name given here has to be
// the fixture's.
RIS_DB_TEST_SUITE(DefaultRadiologistTest);

} // namespace
} // namespace ris
