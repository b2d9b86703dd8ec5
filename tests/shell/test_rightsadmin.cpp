// The rights windows: a grant saved for the picked employee only, the code lists they write and
// read, the verification rights by section and the program-right catalogue.
#include "core/controls.h"
#include "core/msgbox.h"
#include "core/rights.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/dberror.h"
#include "database/rightsadmin.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "reports/frmreportbrowser.h"
#include "results/editor/frmspellcheckword.h"
#include "shell/frmmain.h"
#include "shell/frmprogsettings.h"
#include "shell/frmuserrights.h"
#include "shell/frmverifyrights.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace ris::test {
namespace {

// Walks the lines from top to bottom, so the result follows the list and not the order in which
// lines were selected. Expected lists must be written in that order.
QStringList selectedTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            texts << list->item(i)->text();
    return texts;
}

// Adds one line to the selection; in a multi-selection list the others stay as they are, so tests
// clear first when they want only this one. A failed ASSERT leaves this helper but not the calling
// test.
void select(QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    found.first()->setSelected(true);
}

// sendEvent delivers directly and returns after the handler has run, so the effect can be checked
// on the next line and the widget needs no keyboard focus.
void keyDown(QWidget *w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Typing over the box, as the user does (textEdited, not setText).
void type(QLineEdit *box, const QString &text)
{
    box->selectAll();
    box->insert(text);
}

// Common data for the rights windows: an administrator who is logged in, two ordinary users, three
// sections and a small catalogue. Right 7 and radio section 09 are inactive on purpose, and
// CLERK's first grant holds one active and one inactive code in each list, so each test can see
// what happens to codes that are no longer offered.
class RightsAdminTest : public DbTest {
protected:
    void arrange() override
    {
        addUser("ADMIN", "pw", true);
        addUser("CLERK", "pw");
        addUser("RADIO", "pw");
        // The last number is the section's group type, here 2, 1 and 3; the verification test
        // expects these numbers back as the saved codes.
        addSection(conn(), "XR", "XRAY", 2);
        addSection(conn(), "CT", "CTSCAN", 1);
        addSection(conn(), "US", "ULTRA", 3);
        conn().execute("INSERT INTO radiology.tbRadioUserSettings (ItemID, Description, Status) "
                       "VALUES ('1', 'Request panel', 'A'), ('24', 'User logs', 'A'), "
                       "('25', 'Pending requests', 'A'), ('7', 'Film borrowing', 'I'), "
                       "('21', 'Patient ledger', 'A')");
        conn().execute(
            "INSERT INTO radiology.tbRadioSection (RadioSectionID, RadioSection, Status) "
            "VALUES ('01', 'X-RAY', 'A'), ('02', 'C.T. SCAN', 'A'), ('09', 'OLD', 'I')");
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("ADMIN")));
        Session &s = session();
        // ADMIN and the section form XRAY come back as the employee and area of the audit row that
        // the save test looks up.
        s.CurrentEmployeeID = "ADMIN";
        s.BaseRevenueID = "XR ";
        s.SectionForm = "XRAY";
        // CLERK's starting grant goes through the stored procedure rather than plain inserts.
        // RADIO gets none, which makes that user the blank case.
        conn().call("RADIOLOGY..spRadio_SaveUserRights", {"CLERK", "|7|21", "|01|09", "ADMIN"});
    }
    void TearDown() override
    {
        // The shared windows keep their pick and selections, so they are dropped before the next
        // test asks for an instance.
        frmUserRights::dropInstance();
        frmVerifyRights::dropInstance();
        frmReportBrowser::dropInstance();
        frmSpellCheckWord::dropInstance();
        DbTest::TearDown();
    }
    // Without an employee the window comes back with nothing picked. With one, the id is typed and
    // searched, and an id that matches a single row is picked at once, so the caller can go
    // straight to the lists.
    frmUserRights &openRights(const QString &employee = {})
    {
        frmUserRights &w = frmUserRights::instance();
        if (!employee.isEmpty()) {
            type(w.txtEmployeeID, employee);
            w.Search();
        }
        return w;
    }
    // Reads the active grant only, so an older row left inactive would not count. The column name
    // is joined into the SQL because a name cannot be bound as a parameter; pass literals only.
    QString stored(const QString &column, const QString &employee = "CLERK")
    {
        return conn()
            .query("SELECT " + column +
                       " AS v FROM radiology.tbRadioUserRights WHERE EmployeeID = ? "
                       "AND isActive = '1'",
                   {employee})
            .text("v");
    }
    // Texts in the order the boxes appeared, so comparing with a one-entry list also proves that
    // no second message followed.
    QStringList shownTexts()
    {
        QStringList texts;
        for (const auto &m : MsgBoxScript::shown())
            texts << m.text;
        return texts;
    }
};

// Follows one grant from end to end: loaded, changed, saved, audited, and then felt by the
// employee in a new main window.
TEST_P(RightsAdminTest, SavedGrantIsWhatTheEmployeeGetsAtTheNextLogIn)
{
    frmUserRights &w = openRights("CLERK");
    ASSERT_EQ(w.pickedEmployee(), "CLERK") << "one row is picked at once";
    EXPECT_TRUE(w.fmeUsers->isHidden());
    // The inactive right 7 and section 09 have no line; the stored 21 and 01 are selected.
    EXPECT_EQ(selectedTexts(w.lstRights), QStringList{"Patient ledger"});
    EXPECT_EQ(selectedTexts(w.lstSection), QStringList{"01: X-RAY"});
    // The list allows several selections, so the stored right 21 would be saved along with the new
    // ones if it were not cleared. The section list is not cleared, which is why 01 is saved
    // together with 02.
    w.lstRights->clearSelection();
    select(w.lstRights, "User logs");
    select(w.lstRights, "Pending requests");
    select(w.lstSection, "02: C.T. SCAN");
    w.cmdSave->click();

    EXPECT_EQ(shownTexts(), QStringList{"User Rights Updated"});
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // By description: Pending requests (25) before User logs (24); 7 and 09 are dropped.
    EXPECT_EQ(stored("EmployeeRights"), "|25|24");
    EXPECT_EQ(stored("RadioSectionID"), "|01|02");
    // Saving replaces the grant: the earlier one from the setup must no longer count as active
    // beside the new one.
    EXPECT_EQ(conn()
                  .query("SELECT COUNT(*) AS n FROM radiology.tbRadioUserRights "
                         "WHERE EmployeeID = 'CLERK' AND isActive = '1'")
                  .field("n")
                  .toInt(),
              1);
    EXPECT_EQ(conn()
                  .query("SELECT Action FROM build_file.tbCoUserUpdateLog WHERE EmployeeID = "
                         "'ADMIN' AND Area = 'XRAY'")
                  .text("Action"),
              "SAVE/EDIT USER RIGHTS; EMPLOYEEID:CLERK");

    // The rights are read for whoever is logged in, so the administrator's session has to be
    // replaced before they are applied to a new window.
    ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("CLERK")));
    frmMain main;
    ApplyUserRights();
    EXPECT_TRUE(main.cmdUserlogs->isEnabled());
    EXPECT_TRUE(main.cmdPendingReq->isEnabled());
    EXPECT_FALSE(main.cmdLedger->isEnabled()) << "right 21 was taken away";
    EXPECT_FALSE(main.btnBorrow->isEnabled()) << "the inactive right 7 went with the save";
}

TEST_P(RightsAdminTest, SaveIsOnlyForThePickedEmployee)
{
    // Opened without an employee to see the state before a pick: Save and Frame2 are off, while
    // the section list already accepts selections.
    frmUserRights &w = openRights();
    EXPECT_FALSE(w.cmdSave->isEnabled()) << "nothing picked yet";
    EXPECT_FALSE(w.Frame2->isEnabled());
    EXPECT_TRUE(w.lstSection->isEnabled());

    // A second pick shows only the second employee's grant.
    type(w.txtEmployeeID, "CLERK");
    w.Search();
    ASSERT_EQ(w.pickedEmployee(), "CLERK");
    select(w.lstRights, "User logs");
    // Uses type and not setText, because it is the user's edit that forgets the pick. Without
    // this, a save could go to CLERK while the box already names RADIO.
    type(w.txtEmployeeID, "RADIO");
    EXPECT_FALSE(w.cmdSave->isEnabled()) << "editing the box forgets the pick";
    EXPECT_EQ(w.txtEmployee->text(), "");
    w.Search();
    ASSERT_EQ(w.pickedEmployee(), "RADIO");
    // CLERK had "Patient ledger" and the unsaved "User logs" selected, and RADIO has no grant. A
    // load that only added lines would leave them here and hand them to RADIO on the next save.
    EXPECT_TRUE(selectedTexts(w.lstRights).isEmpty());
    EXPECT_TRUE(selectedTexts(w.lstSection).isEmpty());

    // A search that finds nobody leaves the grid and the pick as they were, silently.
    const int rows = w.grdUsers->Rows();
    MsgBoxScript::clear();
    // setText does not raise textEdited, so the box forgets nothing by itself and only the effect
    // of the search is seen.
    w.txtEmployeeID->setText("NOBODY");
    w.Search();
    EXPECT_EQ(w.grdUsers->Rows(), rows);
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(RightsAdminTest, SelectAllTouchesTheRightsListOnly)
{
    frmUserRights &w = openRights("CLERK");
    // Starts with no section selected, so a check box that also reached this list would be
    // noticed. Before unchecking, one section is selected for the same reason in reverse.
    w.lstSection->clearSelection();
    w.chkSelectAll->setValue(vbChecked);
    EXPECT_EQ(selectedTexts(w.lstRights).size(), w.lstRights->count());
    EXPECT_TRUE(selectedTexts(w.lstSection).isEmpty());
    select(w.lstSection, "02: C.T. SCAN");
    w.chkSelectAll->setValue(vbUnchecked);
    EXPECT_TRUE(selectedTexts(w.lstRights).isEmpty());
    EXPECT_EQ(selectedTexts(w.lstSection), QStringList{"02: C.T. SCAN"});
}

// With nothing selected both columns hold an empty text, not a lone bar. The dump table must also
// have no rows for the employee afterwards.
TEST_P(RightsAdminTest, EmptySelectionStoresTwoEmptyLists)
{
    frmUserRights &w = openRights("CLERK");
    w.lstRights->clearSelection();
    w.lstSection->clearSelection();
    w.cmdSave->click();
    EXPECT_EQ(stored("EmployeeRights"), "");
    EXPECT_EQ(stored("RadioSectionID"), "");
    EXPECT_EQ(conn()
                  .query("SELECT COUNT(*) AS n FROM radiology.tbRadioDumpUserRights "
                         "WHERE EmployeeID = 'CLERK'")
                  .field("n")
                  .toInt(),
              0);
}

TEST_P(RightsAdminTest, FailedVerificationOrStatementSavesNothing)
{
    Session &s = session();
    // With SetupLoginID on and a verifier present, saving first asks for verification. The second
    // half of the test turns SetupLoginID off, so that its click gets past the prompt and reaches
    // the database.
    s.UserVerifier = components::createComponent<components::UserVerifierComponent>();
    s.SetupLoginID = true;
    frmUserRights &w = openRights("CLERK");
    select(w.lstRights, "User logs");
    MsgBoxScript::clear();
    // Must be arranged before the click, since the click does not return until the prompt has been
    // answered.
    answerNextModal([](QWidget *d) {
        auto *prompt = qobject_cast<components::VerifierDialog *>(d);
        ASSERT_NE(prompt, nullptr);
        prompt->cmdCancel->click();
    });
    w.cmdSave->click();
    EXPECT_EQ(shownTexts(), QStringList{"Access denied!"}) << "only the verifier's own message";
    EXPECT_EQ(stored("EmployeeRights"), "|7|21");

    // A failing audit row undoes the grant written before it.
    s.SetupLoginID = false;
    MsgBoxScript::clear();
    // Without this table the audit insert fails after the grant was written. The stored list must
    // still read "|7|21", which holds only if both statements are undone together.
    conn().execute("DROP TABLE build_file.tbCoUserUpdateLog");
    w.cmdSave->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().first().style, vbCritical);
    EXPECT_EQ(stored("EmployeeRights"), "|7|21");
    EXPECT_EQ(w.pickedEmployee(), "CLERK") << "the window stays as it was";
    // The unsaved choice "User logs" is still selected, so the user can try again without picking
    // the lines anew.
    EXPECT_EQ(selectedTexts(w.lstRights), (QStringList{"Patient ledger", "User logs"}));
}

TEST_P(RightsAdminTest, ShortcutKeysOfTheEmployeeBox)
{
    frmUserRights &w = openRights();
    // The focus events are sent by hand, so the test does not depend on the window being active on
    // the screen. Gaining focus shows the key hint and colours the box; losing it hides the hint.
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    QApplication::sendEvent(w.txtEmployeeID, &in);
    EXPECT_FALSE(w.Label5->isHidden());
    EXPECT_EQ(w.txtEmployeeID->palette().color(QPalette::Base), QColor(255, 255, 192));
    QApplication::sendEvent(w.txtEmployeeID, &out);
    EXPECT_TRUE(w.Label5->isHidden());

    QStringList opened;
    // Replaces the step that would run the dialog, recording its name and title instead. The call
    // returns at once, as if the other window had been closed immediately.
    w.runModal = [&](QDialog &d) { opened << d.objectName() + " " + d.windowTitle(); };
    // With the box empty F3 only shows a message and opens nothing; the loop below fills the box
    // before each key for that reason.
    keyDown(w.txtEmployeeID, Qt::Key_F3);
    EXPECT_EQ(shownTexts(), QStringList{"Please enter employee ID."});
    EXPECT_TRUE(opened.isEmpty());

    struct Case {
        int key;
        QString window;
    };
    const Case cases[] = {{Qt::Key_F12, "frmProgSettings Add/ Edit Program Settings"},
                          {Qt::Key_F10, "frmBuildFormFormats BUILD FILE: Result Form Formats"},
                          {Qt::Key_F2, "frmSetup Settings"},
                          {Qt::Key_F3, "frmRegFingerPrint Finger Print Scanning"}};
    for (const Case &c : cases) {
        opened.clear();
        w.txtEmployeeID->setText("CLERK");
        // Rejected is 0, which is also a dialog's initial result. Setting -1 first makes the check
        // below prove that the window really closed.
        w.setResult(-1);
        keyDown(w.txtEmployeeID, c.key);
        EXPECT_EQ(opened, QStringList{c.window});
        EXPECT_EQ(w.result(), QDialog::Rejected) << "closes when the other closes";
    }
}

// Lines and stored lists: each case is the lines (text, code), a stored list to load and what
// a save of that selection writes.
TEST(RightsCodeLists, WrittenAndReadAsTheGrantsHoldThem)
{
    // Here "stored" is the list loaded into the lines, "selected" the lines it should select, and
    // "written" the list a save would then produce.
    struct Case {
        const char *name;
        std::vector<std::pair<QString, QString>> lines;
        QString stored;
        QStringList selected;
        QString written;
    };
    // The first case loads "|27|3|12" and writes "|3|12|27": the order of the lines decides, not
    // the stored one. "05" and "5" are different codes because they are compared as text. The
    // unknown 99 is skipped and is therefore missing from the next save.
    const Case cases[] = {
        {"top to bottom, no bar at the end",
         {{"A", "3"}, {"B", "12"}, {"C", "27"}},
         "|27|3|12",
         {"A", "B", "C"},
         "|3|12|27"},
        {"codes compare as text", {{"five", "5"}, {"oh-five", "05"}}, "|05", {"oh-five"}, "|05"},
        {"a code without a line is passed over", {{"five", "5"}}, "|99|5", {"five"}, "|5"},
        {"nothing stored selects nothing", {{"five", "5"}}, "|", {}, ""},
        {"a shared code is written once", {{"XR", "2"}, {"CR", "2"}}, "|2", {"XR"}, "|2"},
    };
    for (const Case &c : cases) {
        QListWidget list;
        list.setSelectionMode(QAbstractItemView::MultiSelection);
        // An item created with the list as its parent is added to it and owned by it, so nothing
        // needs deleting.
        for (const auto &[text, code] : c.lines)
            EmployeeRightsDialog::setLineCode(new QListWidgetItem(&list), text, code);
        list.item(0)->setSelected(true); // cleared by the load
        EmployeeRightsDialog::selectCodes(&list, c.stored);
        EXPECT_EQ(selectedTexts(&list), c.selected) << c.name;
        // Loading "|2" selects only XR, the first line with that code. Selecting both lines is
        // what brings the shared code in twice, and the written list must still hold it once.
        if (std::string(c.name) == "a shared code is written once")
            list.selectAll();
        EXPECT_EQ(EmployeeRightsDialog::selectedCodes(&list), c.written) << c.name;
    }
    // A line reads its code from its last two characters: no longer code can be granted.
    QListWidgetItem item;
    EmployeeRightsDialog::setLineCode(&item, "Long", "123");
    EXPECT_EQ(EmployeeRightsDialog::lineCode(&item), "23");
}

TEST_P(RightsAdminTest, VerificationRightsBySection)
{
    addSection(conn(), "CR", "XRAY2", 2); // shares the group type of XR
    // RADIO gets a list of verification codes but no grant. The codes must stay without effect
    // until a grant is saved at the end of the test, when the same "|3|8" appears without having
    // been written again.
    conn().execute("INSERT INTO radiology.tbVerifyRights (EmployeeId, Access) VALUES "
                   "('RADIO', '|3|8')");
    frmVerifyRights &w = frmVerifyRights::instance();
    EXPECT_FALSE(w.cmdSave->isEnabled()) << "nothing picked yet";
    type(w.txtEmployeeID, "RADIO");
    w.Search();
    ASSERT_EQ(w.pickedEmployee(), "RADIO");
    EXPECT_TRUE(selectedTexts(w.lstRights).isEmpty()) << "no grant row, no verification rights";

    type(w.txtEmployeeID, "CLERK");
    EXPECT_FALSE(w.cmdSave->isEnabled());
    w.Search();
    ASSERT_EQ(w.pickedEmployee(), "CLERK");
    w.chkSelectAll->setValue(vbChecked);
    w.cmdSave->click();
    EXPECT_EQ(shownTexts(), QStringList{"User Rights Updated"});
    // Four sections are selected, but XR and CR share type 2, so three codes are stored instead of
    // four.
    EXPECT_EQ(db::verificationAccess(conn(), "CLERK"), "|2|1|3") << "each group type once";
    // A typed list with a code twice is stored with it once.
    conn().call("RADIOLOGY..spRadio_SaveVerify", {"clerk", "|3|3|1", "ADMIN"});
    EXPECT_EQ(db::verificationAccess(conn(), "CLERK"), "|3|1");
    // The grant saved from the rights window is active, so the rights count with it.
    conn().call("RADIOLOGY..spRadio_SaveUserRights", {"RADIO", "|24", "", "ADMIN"});
    EXPECT_EQ(db::verificationAccess(conn(), "RADIO"), "|3|8");
}

// Both procedures must raise an error for an empty id and for one that has no user, so no grant
// can be stored for someone who does not exist.
TEST_P(RightsAdminTest, SavesRefuseAnUnknownOrMissingEmployee)
{
    for (const char *procedure :
         {"RADIOLOGY..spRadio_SaveUserRights", "RADIOLOGY..spRadio_SaveVerify"})
        for (const char *employee : {"", "NOBODY"}) {
            // The list fits the verification procedure: employee, codes, saving user. The rights
            // procedure also takes the section list before the saving user, hence the extra value
            // at position 2.
            QStringList values{employee, "|1", "ADMIN"};
            if (QString(procedure).endsWith("Rights"))
                values.insert(2, "");
            EXPECT_THROW(conn().call(procedure, values), db::DbError) << procedure << employee;
        }
}

// Reuses the catalogue of the rights tests: five entries, one of them inactive. The windows are
// local to each test, so they always start in the first state.
class ProgSettingsTest : public RightsAdminTest {
protected:
    // Compared as a whole, so one check covers the three areas that change together with the
    // state. addEdit is taken from cmdAdd alone.
    struct Buttons {
        bool fields, save, addEdit;
        bool operator==(const Buttons &) const = default;
    };
    static Buttons buttons(const frmProgSettings &w)
    {
        return {w.fmeProperties->isEnabled(), w.cmdSave->isEnabled(), w.cmdAdd->isEnabled()};
    }
    // Row 0 is the header, so the search starts at 1; column 1 holds the code. An unlisted code
    // gives -1.
    int rowOf(const frmProgSettings &w, const QString &code)
    {
        for (int r = 1; r < w.grdAccess->Rows(); ++r)
            if (w.grdAccess->TextMatrix(r, 1) == code)
                return r;
        return -1;
    }
    // Joins both columns for one comparison, as in "User logs/A". An unknown code gives a null
    // string, which compares equal to the empty text the refusal cases expect.
    QString entry(const QString &code)
    {
        auto rs = conn().query("SELECT Description, Status FROM radiology.tbRadioUserSettings "
                               "WHERE ItemID = ?",
                               {code});
        return rs.eof() ? QString() : rs.text("Description") + "/" + rs.text("Status");
    }
    int entries()
    {
        return conn()
            .query("SELECT COUNT(*) AS n FROM radiology.tbRadioUserSettings")
            .field("n")
            .toInt();
    }
};

// Walks through the states in order: Browsing, Adding, Saved, Editing. Save is possible only in
// Adding and Editing, and Add is off in exactly those two.
TEST_P(ProgSettingsTest, StatesFollowAddEditAndSave)
{
    using S = frmProgSettings::State;
    frmProgSettings w;
    EXPECT_EQ(w.state(), S::Browsing);
    EXPECT_EQ(buttons(w), (Buttons{false, false, true}));
    // Six rows are the header and five entries, so the inactive right 7 is listed here although
    // the rights window leaves it out.
    EXPECT_EQ(w.grdAccess->Rows(), 6) << "every entry listed at opening";
    w.cmdAdd->click();
    EXPECT_EQ(w.state(), S::Adding);
    EXPECT_EQ(buttons(w), (Buttons{true, true, false}));
    EXPECT_EQ(w.txtCode->text(), "(NEW)");
    EXPECT_EQ(w.chkStatus->value(), vbChecked);
    w.txtDescription->setText("Audit trail");
    w.cmdSave->click();
    EXPECT_EQ(w.state(), S::Saved);
    // After a save the fields stay enabled but Save does not, so a further change needs Add or
    // Edit first.
    EXPECT_EQ(buttons(w), (Buttons{true, false, true}));
    w.cmdEdit->click();
    EXPECT_EQ(w.state(), S::Editing);
    EXPECT_EQ(buttons(w), (Buttons{true, true, false}));
    // Selecting the row alone is not enough; TakeRow copies it into the fields.
    w.grdAccess->setRow(rowOf(w, "24"));
    w.TakeRow();
    EXPECT_EQ(w.state(), S::Editing) << "taking a row changes no state";
    EXPECT_EQ(w.txtCode->text(), "24");
    EXPECT_EQ(w.txtDescription->text(), "User logs");
}

TEST_P(ProgSettingsTest, SavePaths)
{
    // fill brings the window to the point just before Save. Afterwards the entry under changedCode
    // must match, the table must hold the given number of entries, and one message must have been
    // shown. An empty entry means that no such code exists.
    struct Case {
        const char *name;
        std::function<void(frmProgSettings &)> fill;
        QString changedCode;
        QString entry;
        int entries;
        QString message;
    };
    // The code in the box decides, not the button pressed: Add followed by "25" or by taking row 1
    // changes that entry, and the count stays 5. Only "(NEW)" inserts; with 1, 7, 21, 24 and 25 in
    // use it takes 2, the lowest free number, and not 26. The refusal of "124" matches the two
    // characters a line in the rights window can carry.
    const Case cases[] = {
        {"(NEW) adds with the next free code",
         [](frmProgSettings &w) {
             w.cmdAdd->click();
             w.txtDescription->setText("Audit trail");
         },
         "2", "Audit trail/A", 6, "Record Successfully Added"},
        {"a typed number changes that entry",
         [](frmProgSettings &w) {
             w.cmdAdd->click();
             w.txtCode->setText("25");
             w.txtDescription->setText("Pending list");
             w.chkStatus->setValue(vbUnchecked);
         },
         "25", "Pending list/I", 5, "Record Successfully Added"},
        {"a row clicked while adding changes that row",
         [this](frmProgSettings &w) {
             w.cmdAdd->click();
             w.grdAccess->setRow(rowOf(w, "1"));
             w.TakeRow();
             w.txtDescription->setText("Requests");
         },
         "1", "Requests/A", 5, "Record Successfully Added"},
        {"an unknown number changes nothing",
         [](frmProgSettings &w) {
             w.cmdEdit->click();
             w.txtCode->setText("77");
             w.txtDescription->setText("Ghost");
         },
         "77", "", 5, "No right has the code 77; nothing was changed."},
        {"an empty description is refused", [](frmProgSettings &w) { w.cmdAdd->click(); }, "2", "",
         5, "Please enter the description of the right."},
        {"a code no grant could carry is refused",
         [](frmProgSettings &w) {
             w.cmdEdit->click();
             w.txtCode->setText("124");
             w.txtDescription->setText("Too long");
         },
         "124", "", 5, "A right's code has at most two characters: no grant could carry \"124\"."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same five entries: added ones are removed, and the
        // descriptions of 1 and 25, the two that cases rename, are restored. This runs before the
        // window is created, so its grid lists the restored rows.
        conn().execute("DELETE FROM radiology.tbRadioUserSettings WHERE ItemID NOT IN "
                       "('1', '24', '25', '7', '21')");
        conn().execute("UPDATE radiology.tbRadioUserSettings SET Status = 'A', Description = "
                       "CASE ItemID WHEN '1' THEN 'Request panel' WHEN '25' THEN "
                       "'Pending requests' ELSE Description END");
        frmProgSettings w;
        c.fill(w);
        // Cleared after the filling, so only the message of the save itself is compared.
        MsgBoxScript::clear();
        w.cmdSave->click();
        EXPECT_EQ(shownTexts(), QStringList{c.message});
        EXPECT_EQ(entry(c.changedCode), c.entry);
        EXPECT_EQ(entries(), c.entries);
    }
}

TEST_P(ProgSettingsTest, SearchThatFindsNothingKeepsTheGrid)
{
    frmProgSettings w;
    // Part of the description is enough to find "Patient ledger"; two rows are the header and that
    // one match. The next search matches nothing and must leave the same two rows without a
    // message.
    w.txtSearchText->setText("ledger");
    w.ListEntries();
    ASSERT_EQ(w.grdAccess->Rows(), 2);
    EXPECT_EQ(w.grdAccess->TextMatrix(1, 2), "Patient ledger");
    w.txtSearchText->setText("no such right");
    w.ListEntries();
    EXPECT_EQ(w.grdAccess->Rows(), 2);
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

// Tests written with TEST_P run only once their suite is instantiated. ProgSettingsTest needs its
// own line, because deriving from RightsAdminTest does not bring that along.
RIS_DB_TEST_SUITE(RightsAdminTest);
RIS_DB_TEST_SUITE(ProgSettingsTest);

} // namespace
} // namespace ris::test
