// The department settings window: a section's setup loaded and saved through the one table of
// its columns, the interlocks and key filters, the save's single transaction, the per-user
// options, the workstation registration and the numbered program settings.
#include "buildfiles/settings/frmsetup.h"
#include "buildfiles/settings/setupfields.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "database/radiosetup.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace ris {
namespace {

// The first argument of each settings call here, so these tests write and read under one name. The
// tests pick a section, change its boxes and press save, then compare four places: the setup row,
// the values sent to the procedure, the shared Session values and the program settings. The table
// from setupFields() ties them together, giving for each field its column, its encoding and the
// Session member it feeds. The window and the Session outlive a single step, so a test drops the
// window when it needs a fresh load.
const QString App = QStringLiteral("VORIVARIDIRAVAD");

// Holds the seeding and the helpers for scripted log-ins, forced database errors, recorded calls
// and stored rows. The helpers act on the shared window and connection, so their order within a
// test matters.
class SetupWindowTest : public test::DbTest {
protected:
    // The users must exist before logInAs, and the sections before one of them is made current.
    // The verifier component is created here because a save may ask for a log-in.
    void arrange() override
    {
        Session &s = session();
        addUser(QStringLiteral("ADMIN"), QStringLiteral("pw"), true);
        addUser(QStringLiteral("VERIFIER"), QStringLiteral("pw"));
        s.UserVerifier = components::createComponent<components::UserVerifierComponent>();
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("ADMIN")));
        s.CurrentEmployeeID = QStringLiteral("ADMIN");
        s.WindowsUserName = QStringLiteral("WS-01");
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
        test::addSection(conn(), QStringLiteral("CT"), QStringLiteral("CTSCAN"), 1);
        SetCurrentRevenueForTest(QStringLiteral("XR"));
        // Clears these sections so that a value from another test is not read as stored. Tests of
        // the defaults depend on the keys being absent.
        for (const char *section :
             {"MAINFORM", "DISABLENOTICEMERLINBONZI", "REPORTING", "RESULTENTRY", "FRMRESULTENTRY",
              "PENDINGNURSEREQUEST", "FRMSTATUSPATIENTLIST", "UPDATEPROCPRICE",
              "ENABLEALLDATESEARCHREQUEST", "LOGINSETTINGS", "TALVEXSETUP"})
            DeleteSetting(App, QString::fromLatin1(section));
    }
    static void SetCurrentRevenueForTest(const QString &id) { SwitchSection(id); }

    // The next log-in prompt is answered by `employee`, or cancelled when it is empty.
    static void answerLogIn(const QString &employee)
    {
        // The handler runs later, when the prompt opens, so it holds its own copy of the employee.
        // The password is the one arrange() gave both users.
        test::answerNextModal([employee](QWidget *w) {
            auto *prompt = qobject_cast<components::VerifierDialog *>(w);
            // Inside the handler this ends the handler alone: with the wrong dialog nothing is
            // typed or clicked.
            ASSERT_NE(prompt, nullptr) << "no log-in prompt";
            if (employee.isEmpty()) {
                prompt->cmdCancel->click();
                return;
            }
            prompt->txtEmployeeCode->setText(employee);
            prompt->txtPassword->setText(QStringLiteral("pw"));
            prompt->cmdOK->click();
        });
    }
    // A test-only trigger that makes every `event` on `table` (when `when` holds) fail.
    void refuseWrites(const char *table, const char *event, const char *when)
    {
        const QString t = QString::fromLatin1(table), e = QString::fromLatin1(event),
                      w = QString::fromLatin1(when);
        // SQLite raises the error inside the trigger body, while PostgreSQL needs a trigger
        // function for it. Both use the text refused, which the tests look for in the message
        // details.
        if (engine() == db::Engine::Sqlite) {
            conn().execute(QStringLiteral("CREATE TRIGGER radiology.refuse_%1 BEFORE %2 ON %1 "
                                          "WHEN %3 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                               .arg(t, e, w));
            return;
        }
        conn().execute(QStringLiteral(
            "CREATE OR REPLACE FUNCTION radiology.refuseWrite() RETURNS trigger LANGUAGE plpgsql "
            "AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$"));
        conn().execute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %2 ON radiology.%1 FOR EACH "
                                      "ROW WHEN (%3) EXECUTE FUNCTION radiology.refuseWrite()")
                           .arg(t, e, w));
    }
    // The values of the last mode-'2' call `save` made.
    QStringList savedValues(const std::function<void()> &save)
    {
        conn().setRecordCalls(true);
        conn().clearRecordedCalls();
        save();
        conn().setRecordCalls(false);
        QStringList sent;
        // Calls to the same procedure with another number of values are passed over, so 82 picks
        // out the save. With none recorded the list stays empty, which is how a test sees that a
        // save was refused before it reached the database.
        for (const db::RecordedCall &call : conn().recordedCalls())
            if (call.name.contains(QLatin1String("Sp_RadioSetup"), Qt::CaseInsensitive) &&
                call.values.size() == 82)
                sent = call.values;
        return sent;
    }

    // Loads again into the existing window unless dropInstance() was called before, so boxes can
    // keep what an earlier load left in them.
    frmSetup &open()
    {
        frmSetup &w = frmSetup::instance();
        w.Form_Load();
        return w;
    }
    // Finds the button by the section ID in its tag, because the button numbers depend on the
    // sections present. The click is what loads the section.
    static void pick(frmSetup &w, const QString &revenueID)
    {
        for (const auto &[n, b] : w.optDepartment) {
            if (w.optDepartment.tag(n) == revenueID) {
                b->click();
                return;
            }
        }
        ADD_FAILURE() << "no button for " << revenueID.toStdString();
    }
    QMap<QString, QString> storedRow(const QString &revenueID)
    {
        QStringList cols;
        // Time columns are left out, and fields without a column have nothing stored. A missing
        // row gives an empty map, so it cannot pass for a full one.
        for (const SetupField &f : setupFields())
            if (!f.column.isEmpty() && f.encoding != SetupEncoding::Time)
                cols << f.column;
        db::RecordSet rs =
            conn().query(QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) +
                             QStringLiteral(" FROM radiology.tbRadioSetup WHERE "
                                            "RevenueID = ?"),
                         {revenueID});
        QMap<QString, QString> row;
        if (rs.eof())
            return row;
        for (const QString &c : cols)
            row.insert(c, rs.text(c));
        return row;
    }
    QStringList shownTexts() { return MsgBoxScript::shown().isEmpty() ? QStringList() : texts(); }
    static QStringList texts()
    {
        QStringList t;
        for (const auto &m : MsgBoxScript::shown())
            t << m.text;
        return t;
    }
};

// What a load and an unchanged save store for a stored text of `field`.
QString afterRoundTrip(const SetupField &f, const QString &stored)
{
    // The tests use this as the expected result, so a new default or option in the window has to
    // be matched here.
    switch (f.encoding) {
    case SetupEncoding::Flag:
    case SetupEncoding::FlagNumber:
        // Anything but 1 counts as off, so both a null and an empty text are stored as 0.
        return stored == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    case SetupEncoding::Options:
        // An unknown or missing choice falls back to one option: 2 here, 3 for company. A stored 7
        // for CashBasis would come back as 2.
        if (f.column == QLatin1String("CashBasis"))
            return QStringList{"1", "2", "3"}.contains(stored) ? stored : QStringLiteral("2");
        if (f.column == QLatin1String("company"))
            return QStringList{"1", "2", "4"}.contains(stored) ? stored : QStringLiteral("3");
        if (f.column == QLatin1String("FileNoSetup"))
            return stored == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
        // The fallback is 2 here and not 0 as for FileNoSetup just above.
        if (f.column == QLatin1String("CancelRequestByStatus"))
            return stored == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
        // Kept as it is, even when it is blank or names a provider such as OTHER.
        return stored; // PACSProvider
    default:
        if (f.column == QLatin1String("ResultEdit") && stored.isEmpty())
            return QStringLiteral("0");
        return stored;
    }
}

TEST_P(SetupWindowTest, TheTableCoversEveryValueOnceInTheSavesOrder)
{
    const auto &positions = db::radioSetupPositions();
    ASSERT_EQ(setupFields().size(), positions.size());
    // Starts with the columns that are loaded or held, and each table field then removes its own.
    // A result of 0 means that a column is not loaded, 2 that it is listed twice, and anything
    // left over has no field in the table.
    QStringList loaded = setupLoadOrder() + setupHeldColumns();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const SetupField &f = setupFields()[i];
        // The order of the table is the order of the values in the save, so a field inserted in
        // the middle shifts those after it. The first field has position 2.
        EXPECT_EQ(f.position, int(i) + 2);
        EXPECT_EQ(f.column, positions[i].column);
        if (!f.column.isEmpty()) {
            EXPECT_EQ(loaded.removeAll(f.column), 1) << f.column.toStdString();
        }
    }
    EXPECT_TRUE(loaded.isEmpty()) << loaded.join(QLatin1Char(' ')).toStdString();
}

TEST_P(SetupWindowTest, AStoredRowSurvivesLoadAndUnchangedSaveAndReloadsIntoTheSharedValues)
{
    // Three base rows, changed below into five cases. Flags get 1 or 0 and other columns 12 or 7,
    // so a value left over from the case before can be told from the one just loaded.
    QMap<QString, QString> allOn, allOff, nulls;
    for (const SetupField &f : setupFields()) {
        if (f.column.isEmpty() || f.encoding == SetupEncoding::Time)
            continue;
        const bool isFlag =
            f.encoding == SetupEncoding::Flag || f.encoding == SetupEncoding::FlagNumber;
        allOn.insert(f.column, isFlag ? QStringLiteral("1") : QStringLiteral("12"));
        allOff.insert(f.column, isFlag ? QStringLiteral("0") : QStringLiteral("7"));
        nulls.insert(f.column, QString());
    }
    allOn["CashBasis"] = "1";
    allOn["company"] = "3";
    // Here 3 is stored outright, while the row with everything off leaves company blank. Both have
    // to end as 3 after the save.
    allOn["FileNoSetup"] = "1";
    allOn["CancelRequestByStatus"] = "1";
    allOn["PACSProvider"] = "TALVEX";
    allOn["Operator"] = "*";
    allOff["CashBasis"] = "3";
    allOff["company"] = "";
    allOff["FileNoSetup"] = "0";
    allOff["CancelRequestByStatus"] = "2";
    allOff["PACSProvider"] = "URL";
    QMap<QString, QString> otherProvider = allOff;
    otherProvider["PACSProvider"] = "OTHER";
    otherProvider["company"] = "4";
    QMap<QString, QString> blankProvider = allOff;
    blankProvider["PACSProvider"] = "";

    struct Case {
        const char *name;
        QMap<QString, QString> row;
    } cases[] = {{"all on", allOn},
                 {"all off", allOff},
                 {"nulls", nulls},
                 {"other provider", otherProvider},
                 {"blank provider", blankProvider}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the row of the case before, so that the load can find just this one.
        conn().execute(QStringLiteral("DELETE FROM radiology.tbRadioSetup"));
        test::addSetupRow(conn(), QStringLiteral("CT"), c.row);
        frmSetup &w = open();
        pick(w, QStringLiteral("CT"));
        // The window is not shown in this test, so isVisible() would be false. isVisibleTo() asks
        // whether the tabs would appear along with the window.
        ASSERT_TRUE(w.SSTab1->isVisibleTo(&w));
        MsgBoxScript::clear();
        // The stored LoginID decides whether the save asks for a log-in. Of the five cases just
        // the one with everything on does, and its answer must be queued before the click.
        const bool asks = c.row.value("LoginID") == "1";
        if (asks)
            answerLogIn(QStringLiteral("VERIFIER"));
        const QStringList sent = savedValues([&w] { w.Command1->click(); });
        ASSERT_EQ(texts(),
                  QStringList{"Record has been successfully saved. Press OK to continue."});
        EXPECT_EQ(MsgBoxScript::shown()[0].style, vbOKOnly);

        QMap<QString, QString> expected;
        for (const SetupField &f : setupFields())
            if (!f.column.isEmpty() && f.encoding != SetupEncoding::Time)
                expected.insert(f.column, afterRoundTrip(f, c.row.value(f.column)));
        // Applies to the row with everything on, where options that exclude each other are all
        // stored as 1. Select format wins over the other two formats. The fingerprint goes because
        // the password is on as well, not because of the format.
        if (c.row.value("SelectFormat") == "1") {
            expected["ResultFormatted"] = "0";
            expected["MultipleFormat"] = "0";
            expected["VerifyByFingerPrint"] = "0";
        }
        EXPECT_EQ(storedRow(QStringLiteral("CT")), expected);

        // Position 3 empty, position 4 the saver; the times as the pickers showed them.
        ASSERT_EQ(sent.size(), 82);
        EXPECT_EQ(sent[3], QString());
        EXPECT_EQ(sent[4], asks ? QStringLiteral("VERIFIER") : QStringLiteral("ADMIN"));
        // storedRow() leaves the times out, so this start time is compared with the picker itself,
        // in the format the save sends.
        EXPECT_EQ(
            sent[21],
            w.findChild<QDateTimeEdit *>("dtRegFrom")->dateTime().toString("yyyy-MM-dd HH:mm:ss"));

        // The shared values the saver took are what another load of the row gives.
        Session &s = session();
        // Copies what the save put into the Session, before those members are spoiled for the
        // second load.
        QHash<QString, bool> savedFlags;
        QHash<QString, QString> savedTexts;
        for (const SetupField &f : setupFields()) {
            if (f.flag)
                savedFlags.insert(f.column, s.*f.flag);
            if (f.text)
                savedTexts.insert(f.column, s.*f.text);
        }
        const QString savedCancel = s.SetupCancelRequestByStatus;
        // Spoils the shared values so that the load has to set them again. A flag saved as true is
        // false here and must come back true; a column the load missed would stay wrong.
        s.SetupCompany = s.SetupCompanyMarkUp = s.SetupCancelRequestByStatus = "x";
        for (const SetupField &f : setupFields())
            if (f.flag)
                s.*f.flag = !(s.*f.flag);
        // Read by another workstation, so only what was committed counts.
        std::unique_ptr<UserComponent> saver = std::move(s.CurrentUser);
        // The saver's component is set aside and put back after the load. The temporary one has
        // its own connection, where a write that was never committed could not be seen.
        s.CurrentUser = std::make_unique<UserComponent>();
        s.CurrentUser->adoptConnection(openAnother());
        LoadRadioSetup(QStringLiteral("CT"));
        s.CurrentUser = std::move(saver);
        for (const SetupField &f : setupFields()) {
            if (f.flag && f.column.startsWith(QLatin1String("Ex")))
                continue; // the mark-up exceptions are GetMarkUps' to load
            if (f.flag) {
                EXPECT_EQ(s.*f.flag, savedFlags.value(f.column)) << f.column.toStdString();
            }
            if (f.text) {
                EXPECT_EQ(s.*f.text, savedTexts.value(f.column)) << f.column.toStdString();
            }
        }
        EXPECT_EQ(s.SetupCancelRequestByStatus, savedCancel);
        EXPECT_EQ(s.SetupCompanyMarkUp, expected["CompanyMarkUp"]);
        EXPECT_EQ(s.SetupCompany, expected["company"]);
        // The next case then starts with a new window and not with the boxes of this one.
        frmSetup::dropInstance();
    }
    // A section without a row must get the defaults. The last case left the mark-up at 7, so 0
    // shows that it was reset and not kept.
    LoadRadioSetup(QStringLiteral("NONE"));
    EXPECT_EQ(session().SetupCompanyMarkUp, "0");
    EXPECT_EQ(session().SetupCompany, "3");
}

TEST_P(SetupWindowTest, InterlocksActOnClicksAndSettleTheLoadOrder)
{
    // Stores options that exclude each other as on together, a state the clicks do not allow, to
    // show which one the load lets win.
    test::addSetupRow(conn(), QStringLiteral("CT"),
                      {{"ResultFormatted", "1"},
                       {"MultipleFormat", "1"},
                       {"SelectFormat", "1"},
                       {"VerifyByFingerPrint", "1"},
                       {"VerifyByPassword", "1"},
                       {"UnifiedSections", "1"},
                       {"Film", "0"}});
    frmSetup &w = open();
    // Ticked before the load, so that the stored UnifiedSections has something to clear and the
    // frame something to disable.
    w.chkByDepartment->click();
    EXPECT_TRUE(w.fraByDepartment->isEnabled());
    pick(w, QStringLiteral("CT"));
    const auto ticked = [&w](const char *name) { return w.check(name)->value() == vbChecked; };
    // Select format is the one left of the three formats, and the password the one left of the two
    // ways to verify.
    EXPECT_TRUE(ticked("chkSelectFormat"));
    EXPECT_FALSE(ticked("chkFormatted"));
    EXPECT_FALSE(ticked("chkNarrative"));
    EXPECT_TRUE(ticked("chkPassword"));
    EXPECT_FALSE(ticked("chkThumbPrint"));
    EXPECT_FALSE(ticked("chkByDepartment"));
    EXPECT_FALSE(w.fraByDepartment->isEnabled());

    // The rows run in order, and each starts from the state the one before left. Every box named
    // first is clear before its click, as a click toggles it: select format is on at the start,
    // narrative clears it, and formatted then clears narrative.
    struct Click {
        const char *box;
        std::vector<const char *> on, off;
    } clicks[] = {
        {"chkNarrative", {"chkNarrative"}, {"chkFormatted", "chkSelectFormat"}},
        {"chkFormatted", {"chkFormatted"}, {"chkNarrative", "chkSelectFormat"}},
        {"chkThumbPrint", {"chkThumbPrint"}, {"chkPassword"}},
        {"chkByDepartment", {"chkByDepartment"}, {"chkUnifiedSection"}},
        {"chkUnifiedSection", {"chkUnifiedSection"}, {"chkByDepartment"}},
    };
    for (const Click &c : clicks) {
        SCOPED_TRACE(c.box);
        w.check(c.box)->click();
        for (const char *b : c.on)
            EXPECT_TRUE(ticked(b)) << b;
        for (const char *b : c.off)
            EXPECT_FALSE(ticked(b)) << b;
    }
    // The last click ticked the unified sections, which unticked the department box and so
    // disabled its frame.
    EXPECT_FALSE(w.fraByDepartment->isEnabled());
    // Film is stored as 0, so the first click turns it on and makes the stock card usable. The
    // second turns it off, which must clear the stock card as well as disable it.
    w.check("chkFilm")->click();
    w.check("chkFilmStockCard")->click();
    EXPECT_TRUE(ticked("chkFilmStockCard"));
    w.check("chkFilm")->click();
    EXPECT_FALSE(ticked("chkFilmStockCard"));
    EXPECT_FALSE(w.check("chkFilmStockCard")->isEnabled());
}

TEST_P(SetupWindowTest, KeyFiltersAndLengthsHoldTheBoxes)
{
    frmSetup &w = open();
    pick(w, QStringLiteral("XR"));
    w.show();
    // The first row drops a, b and 1 and keeps five signs. The second types seven signs and loses
    // the last two to the length limit. The mark-up box keeps digits and the point, the file
    // number drops the letter, and the prefix takes the text as typed.
    struct Case {
        const char *box;
        const char *typed;
        const char *shown;
    } cases[] = {
        {"txtOperator", "a+b-*/1+", "+-*/+"},  {"txtStatOperator", "+-*/+-*", "+-*/+"},
        {"txtMarkupRate", "1a2.5x\r", "12.5"}, {"txtFileNo", "A12", "12"},
        {"txtPrefix", "A-1 x", "A-1 x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit *b = w.box(c.box);
        // Emptied first because the section's load may have filled the box, and leftover text
        // would use up its length.
        b->clear();
        QTest::keyClicks(b, c.typed);
        EXPECT_EQ(b->text(), c.shown);
    }
    MsgBoxScript::clear();
    QTest::keyClick(w.box("txtOperator"), Qt::Key_Return);
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty()); // Enter is one of the refused keys
}

TEST_P(SetupWindowTest, ASectionWithoutARowShowsTheDefaultsAndKeepsTheRest)
{
    // XR gets values that differ from the defaults, so a box still showing XR after the switch to
    // CT is noticed.
    test::addSetupRow(conn(), QStringLiteral("XR"),
                      {{"Markup", "5"},
                       {"Bonzi", "1"},
                       {"CashBasis", "1"},
                       {"company", "1"},
                       {"Pacs", "1"},
                       {"FileNoSetup", "1"},
                       {"FileNumber", "100"},
                       {"FileNoPrefix", "XR-"},
                       {"CompanyMarkUp", "3"}});
    frmSetup &w = open();
    pick(w, QStringLiteral("XR"));
    EXPECT_EQ(w.check("chkBonzi")->value(), vbChecked);
    // CT has no row. Boxes with a default are reset, while the others keep what XR showed, as the
    // Bonzi box below demonstrates.
    pick(w, QStringLiteral("CT"));
    EXPECT_EQ(w.box("txtMarkupRate")->text(), "0");
    EXPECT_TRUE(w.option("rbtnOPDRate")->value());
    EXPECT_TRUE(w.option("rbtnRateH")->value());
    EXPECT_TRUE(w.option("OptAll")->value());
    EXPECT_EQ(w.check("chkEnablePACS")->value(), vbUnchecked);
    EXPECT_EQ(w.box("txtFileNo")->text(), "");
    EXPECT_EQ(w.box("txtPrefix")->text(), "");
    EXPECT_EQ(w.box("txtCompanyMarkup")->text(), "");
    EXPECT_EQ(w.check("chkBonzi")->value(), vbChecked); // as the previous section left it
    // The save creates the row for CT from the boxes as shown, so the 1 carried over from XR is
    // stored and the file number option goes from 1 to 0.
    w.Command1->click();
    const QMap<QString, QString> row = storedRow(QStringLiteral("CT"));
    EXPECT_EQ(row.value("Markup"), "0");
    EXPECT_EQ(row.value("Bonzi"), "1");
    EXPECT_EQ(row.value("CashBasis"), "2");
    EXPECT_EQ(row.value("FileNoSetup"), "0");
    EXPECT_EQ(session().CurrentRevenueID, "CT");
}

TEST_P(SetupWindowTest, TheLogInOnSavingActsFromTheNextSaveAndARefusalStoresNothing)
{
    test::addSetupRow(conn(), QStringLiteral("CT"));
    frmSetup &w = open();
    pick(w, QStringLiteral("CT"));
    w.check("chkLoginID")->click();
    // A baseline for the modal count: the first save must not add to it, and the second must add
    // one.
    const int answered = test::answeredModals();
    QStringList sent = savedValues([&w] { w.Command1->click(); });
    ASSERT_EQ(sent.size(), 82);
    EXPECT_EQ(sent[4], "ADMIN"); // ticked, but not yet on at the press
    EXPECT_EQ(test::answeredModals(), answered);
    // The save hands the tick on to the shared value, and the next press of the button reads that
    // value.
    EXPECT_TRUE(session().SetupLoginID);
    EXPECT_EQ(storedRow("CT").value("LoginID"), "1");

    answerLogIn(QStringLiteral("VERIFIER"));
    sent = savedValues([&w] { w.Command1->click(); });
    ASSERT_EQ(sent.size(), 82);
    EXPECT_EQ(sent[4], "VERIFIER");
    EXPECT_EQ(test::answeredModals(), answered + 1);

    w.box("txtMarkupRate")->setText("9");
    w.check("chkBonzi")->click();
    // Taken after the click, so the later comparison shows whether the refused save itself changed
    // the shared value.
    const bool bonzi = session().SetupBonzi;
    answerLogIn(QString());
    MsgBoxScript::clear();
    sent = savedValues([&w] { w.Command1->click(); });
    // An empty list means that the saving call was not even sent, so there was nothing to undo.
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_NE(storedRow("CT").value("Markup"), "9");
    EXPECT_EQ(session().SetupBonzi, bonzi);
    EXPECT_EQ(texts(), QStringList{"Access denied!"});
}

TEST_P(SetupWindowTest, AFailingDepartmentWideUpdateLeavesRowSharedValuesAndRegistry)
{
    test::addSetupRow(conn(), QStringLiteral("XR"));
    test::addSetupRow(conn(), QStringLiteral("CT"), {{"Markup", "1"}});
    // Fails for the XR row alone, so the update of CT itself can succeed. The error comes when the
    // change is applied to the other section, and CT must then be put back too.
    refuseWrites("tbRadioSetup", "UPDATE", "OLD.RevenueID = 'XR'");
    frmSetup &w = open();
    pick(w, QStringLiteral("CT"));
    const QMap<QString, QString> before = storedRow("CT");
    w.box("txtMarkupRate")->setText("8");
    w.check("chkBonzi")->click();
    w.check("chkUnifiedSection")->click();
    // Ticking this unticks the unified sections and enables the frame. Without that the option
    // inside it could not be clicked.
    w.chkByDepartment->click();
    w.optByDepartment[1]->click();
    // Given a known value first, so that a shared value taken from the boxes before the failure
    // would show.
    session().SetupBonzi = false;
    MsgBoxScript::clear();
    w.Command1->click();
    EXPECT_EQ(storedRow("CT"), before);
    EXPECT_FALSE(session().SetupBonzi);
    // arrange() deleted this key, so the default none comes back unless the failed save wrote the
    // registry as well.
    EXPECT_EQ(GetSetting(App, "LOGINSETTINGS", "RadiologyDepartment", "none"), "none");
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    // The user sees the general line, and the database's own text goes into the details.
    EXPECT_EQ(MsgBoxScript::shown()[0].text, saveFailureLine("settings"));
    EXPECT_TRUE(MsgBoxScript::shown()[0].details.contains("refused"));
}

TEST_P(SetupWindowTest, PerUserOptionsShowWriteAndSetTheirSharedValues)
{
    // In absentShown, never marks a box that opens cleared whatever is stored. The on and off
    // texts differ between keys, some using 1 and 0 and others True and False, and must match
    // exactly.
    struct Case {
        const char *box, *section, *key;
        const char *absentShown; // "1" ticked, "0" cleared
        const char *on, *off;
    } cases[] = {
        {"chkServer", "MAINFORM", "SHOWSERVERNAME", "0", "1", "0"},
        {"chkDisAbleNotice", "DISABLENOTICEMERLINBONZI", "ISENABLED", "0", "1", "0"},
        {"chkResultDirectPrint", "RESULTENTRY", "DIRECTRESULTPRINTING", "0", "1", "0"},
        {"chkLineBreak", "RESULTENTRY", "LINEBREAK", "0", "True", "False"},
        {"chkAutoClose", "FRMRESULTENTRY", "AUTOCLOSEPACS", "0", "1", "0"},
        {"chkPendingRequest", "PENDINGNURSEREQUEST", "AUTOLOADPENDINGREQUEST", "1", "1", "0"},
        {"chkExcludeTaggedSupply", "FRMSTATUSPATIENTLIST", "EXCLUDETAGGEDSUPPLY", "0", "1", "0"},
        {"chkEditProcPrice", "UPDATEPROCPRICE", "ISENABLED", "0", "1", "0"},
        {"chkRequestStatus", "ENABLEALLDATESEARCHREQUEST", "ISENABLED", "0", "1", "0"},
        {"chkPatientList", "REPORTING", "EXPORTENABLE", "never", "True", "False"},
        {"chkAllDateSearchRequest", "FRMSTATUSPATIENTLIST", "SEARCHALLDATE", "never", "1", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        const bool never = QLatin1String(c.absentShown) == QLatin1String("never");
        // An empty text stands for an absent key: the key is deleted first and then not written
        // again.
        for (const char *stored : {"", "on", "off"}) {
            SCOPED_TRACE(stored);
            DeleteSetting(App, c.section, c.key);
            QString value;
            if (QLatin1String(stored) == QLatin1String("on"))
                value = c.on;
            else if (QLatin1String(stored) == QLatin1String("off"))
                value = c.off;
            if (!value.isEmpty())
                SaveSetting(App, c.section, c.key, value);
            frmSetup &w = open();
            CheckBox *b = w.check(c.box);
            // A box marked never stays clear. With no stored value the default decides, so the
            // pending request box opens ticked. Otherwise the stored text has to equal the on
            // text.
            const bool shownOn = never             ? false
                                 : value.isEmpty() ? QLatin1String(c.absentShown) == "1"
                                                   : value == QLatin1String(c.on);
            EXPECT_EQ(b->value(), shownOn ? vbChecked : vbUnchecked);
            if (value.isEmpty() && shownOn) {
                EXPECT_EQ(GetSetting(App, c.section, c.key), c.on); // written as shown
            }
            frmSetup::dropInstance();
        }
        // The loop above ended with the off text stored, so the box opens cleared: the first click
        // writes the on text and the second the off text.
        frmSetup &w = open();
        CheckBox *b = w.check(c.box);
        const int start = b->value();
        b->click();
        EXPECT_EQ(GetSetting(App, c.section, c.key), start == vbChecked ? c.off : c.on);
        b->click();
        EXPECT_EQ(GetSetting(App, c.section, c.key), start == vbChecked ? c.on : c.off);
        frmSetup::dropInstance();
    }
    frmSetup &w = open();
    // A click toggles, so the box is put into a known state before the click whose effect on the
    // shared value is checked.
    w.check("chkPendingRequest")->setValue(vbUnchecked);
    EXPECT_FALSE(session().AutoLoadPendingRequests);
    w.check("chkPendingRequest")->click();
    EXPECT_TRUE(session().AutoLoadPendingRequests);
    w.check("chkAutoClose")->setValue(vbChecked);
    w.check("chkAutoClose")->click();
    EXPECT_EQ(session().AutoClosePacs, "0");
    // This box opens cleared whatever is stored, so a single click turns it on.
    w.check("chkAllDateSearchRequest")->click();
    EXPECT_TRUE(session().SearchAllDates);
    EXPECT_EQ(w.check("chkServer")->toolTip(), "SHOW SERVER NAME AT MAIN FORM");
    EXPECT_EQ(w.check("chkResultDirectPrint")->toolTip(), "DIRECT PRINTING ");
}

TEST_P(SetupWindowTest, PrintCopiesAndLinesPerPageStoreOnlyWhatTheirReadersCanUse)
{
    frmSetup &w = open();
    // arrange() removed the stored values, so these are the defaults.
    EXPECT_EQ(w.txtPrintCopies->text(), "1");
    EXPECT_EQ(w.txtTotalLineBreaks->text(), "43");
    struct Case {
        QLineEdit *box;
        const char *key, *typed;
        bool stored;
    } cases[] = {
        {w.txtPrintCopies, "RESULTPRINTCOPIES", " 2 ", true},
        {w.txtPrintCopies, "RESULTPRINTCOPIES", "two", false},
        {w.txtTotalLineBreaks, "TOTALLINEBREAKSPERPAGE", "40", true},
        {w.txtTotalLineBreaks, "TOTALLINEBREAKSPERPAGE", "0", false},
        {w.txtTotalLineBreaks, "TOTALLINEBREAKSPERPAGE", "2.5", false},
        {w.txtTotalLineBreaks, "TOTALLINEBREAKSPERPAGE", "32768", false},
        {w.txtTotalLineBreaks, "TOTALLINEBREAKSPERPAGE", "abc", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Stores a text no reader could use. If it is still there afterwards, the entry was
        // refused and nothing was written over it.
        SaveSetting(App, "RESULTENTRY", c.key, "kept");
        c.box->setText(c.typed);
        MsgBoxScript::clear();
        QTest::keyClick(c.box, Qt::Key_Return);
        EXPECT_EQ(GetSetting(App, "RESULTENTRY", c.key),
                  c.stored ? QString::fromLatin1(c.typed).trimmed() : QStringLiteral("kept"));
        EXPECT_EQ(texts(), c.stored ? QStringList() : QStringList{"Invalid Entry."});
    }
    SaveSetting(App, "RESULTENTRY", "RESULTPRINTCOPIES", "kept");
    w.txtPrintCopies->setText("3");
    // Leaving the box with Tab stores nothing, even for a valid 3. In the cases above it was Enter
    // that saved.
    QTest::keyClick(w.txtPrintCopies, Qt::Key_Tab);
    EXPECT_EQ(GetSetting(App, "RESULTENTRY", "RESULTPRINTCOPIES"), "kept");
}

TEST_P(SetupWindowTest, RegistrationShowsAndStoresTheWorkstationsAccess)
{
    // The session says yes to all three while the station has no row yet, so clear boxes show that
    // the window reads the database and not the session.
    session().StationResultEntry = session().StationCharging = session().StationPrevResults = true;
    frmSetup &w = open();
    for (CheckBox *b : {w.chkResultEntry, w.chkCharging, w.chkPrevResults})
        EXPECT_EQ(b->value(), vbUnchecked);
    // One box of the three is ticked, so a mix-up between the columns would show in the expected
    // 0, 1, 0.
    w.chkCharging->click();
    MsgBoxScript::clear();
    w.cmdRegister->click();
    EXPECT_EQ(texts(), QStringList{"Computer was registered to database."});
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbInformation);
    db::RecordSet rs = conn().query(QStringLiteral("SELECT ResultEntry, Charging, PrevResults "
                                                   "FROM radiology.tbRadioAccess WHERE "
                                                   "WindowsUserName = 'WS-01'"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(QStringList({rs.text("ResultEntry"), rs.text("Charging"), rs.text("PrevResults")}),
              QStringList({"0", "1", "0"}));
    // Registering also updates the running session, so the new access holds without another
    // log-in.
    EXPECT_FALSE(session().StationResultEntry);
    EXPECT_TRUE(session().StationCharging);
    EXPECT_FALSE(session().StationPrevResults);
    // A new window has to load its boxes from the row just stored.
    frmSetup::dropInstance();
    frmSetup &again = open();
    EXPECT_EQ(again.chkCharging->value(), vbChecked);
    EXPECT_EQ(again.chkResultEntry->value(), vbUnchecked);

    // A refused registration leaves the workstation's access as it was.
    refuseWrites("tbRadioAccess", "UPDATE", "NEW.Charging = '0'");
    again.chkCharging->click();
    MsgBoxScript::clear();
    again.cmdRegister->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, saveFailureLine("station access"));
    EXPECT_TRUE(MsgBoxScript::shown()[0].details.contains("refused"));
    // The session still allows charging, so the shared values follow a successful write and not
    // the boxes.
    EXPECT_TRUE(session().StationCharging);
}

TEST_P(SetupWindowTest, AFeatureIsSavedOnlyForTheChosenRowAndKeepsItsText)
{
    // Replaces the rows with known ones whose IDs differ from their grid rows: grid row 2 holds ID
    // 12, so a save that took the row number for the ID would miss it.
    conn().execute(QStringLiteral("DELETE FROM radiology.tbRisSettings"));
    conn().execute(QStringLiteral(
        "INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue) VALUES "
        "(1, 'FIRST', 'A'), (12, 'TWELFTH', 'N'), (13, 'THIRTEENTH', 'Z')"));
    frmSetup &w = open();
    EXPECT_EQ(w.grdFeatures->Rows(), 4);
    EXPECT_EQ(w.grdFeatures->ColWidth(2), 4000);
    EXPECT_FALSE(w.cmdSaveFeature->isEnabled()); // no row chosen yet
    w.cmdSaveFeature->click();
    const auto value = [this](int id) {
        return conn()
            .query(QStringLiteral("SELECT SettingValue FROM radiology.tbRisSettings WHERE "
                                  "SettingID = ?"),
                   {id})
            .text(QStringLiteral("SettingValue"));
    };
    EXPECT_EQ(value(1), "A");
    // The apostrophe would end a quoted SQL text if the value were pasted into the statement, and
    // the space at the end must not be trimmed.
    for (const char *typed : {"Y", "O'Brien's "}) {
        SCOPED_TRACE(typed);
        w.grdFeatures->setRow(2);
        // Emitted directly, as no mouse event is sent. The caption and the save button follow the
        // row that is current at that moment.
        emit w.grdFeatures->Click();
        EXPECT_EQ(w.lblCaption->text(), "TWELFTH");
        w.txtSet->setText(typed);
        w.cmdSaveFeature->click();
        EXPECT_EQ(value(12), typed);
        // A save drops the choice, so the next one needs a new click on a row. That is why the
        // loop chooses the row again each time.
        EXPECT_EQ(w.txtSet->text(), "");
        EXPECT_EQ(w.lblCaption->text(), "");
        EXPECT_FALSE(w.cmdSaveFeature->isEnabled());
        // The grid shows the new text straight after the save, without opening the window again.
        EXPECT_EQ(w.grdFeatures->TextMatrix(2, 3), typed);
    }
    // The neighbours on both sides keep their values, so the update was limited to the chosen ID.
    EXPECT_EQ(value(1), "A");
    EXPECT_EQ(value(13), "Z");
}

RIS_DB_TEST_SUITE(SetupWindowTest);

} // namespace
} // namespace ris
