// The films build file: the next code, the duplicate checks, what Save and Update write, the
// list's order, a new film in the film-count dialog, and two workstations adding one code.
#include "core/widgets/flexgrid.h"
#include "database/buildfilms.h"
#include "dialogs/frmfilms.h"
#include "films/frmbuildfilms.h"
#include "tests/films/filmsfixture.h"

#include <QCheckBox>
#include <QGroupBox>

namespace ris {
namespace {

// Text and title are joined by '|', the form messages() returns, so one comparison covers both,
// including the case of the title.
const QString Added = QStringLiteral("Data Successfully Added.|Message");
const QString Exists = QStringLiteral("Format Already Exist.|MESSAGE");

class BuildFilmsTest : public test::FilmsFixture {
protected:
    // Stores the codes from `from` to `to`, both included, straight in the table and not through
    // the window. The section follows the group: "2" gives XR, anything else CT. So ("2", 9, 10)
    // stores FILM 9 and FILM 10 under XR.
    void addFilms(const QString &gtype, int from, int to, const QString &active = "1")
    {
        for (int code = from; code <= to; ++code)
            conn().execute(QStringLiteral("INSERT INTO radiology.tbBuildFilms (GType, Code, "
                                          "Description, Active, revenue) VALUES (?, ?, ?, ?, ?)"),
                           {gtype, code, QStringLiteral("FILM %1").arg(code), active,
                            gtype == QLatin1String("2") ? "XR" : "CT"});
    }
    // Opens the window; `act` works on it while it is shown.
    void open(std::function<void(frmBuildFilms &)> act)
    {
        frmBuildFilms &w = frmBuildFilms::instance();
        // The answer is queued before exec(), which returns only once the window is closed. The
        // visibility check lets `act` close the window itself.
        test::answerNextModal([&w, act](QWidget *) {
            act(w);
            if (w.isVisible())
                w.cmdClose->click();
        });
        w.exec();
    }
    // Goes through the buttons as a clerk would. When an entry is already open, Add is disabled
    // and its click does nothing, so the call then just overwrites the boxes and saves.
    static void add(frmBuildFilms &w, const QString &code, const QString &description, bool active)
    {
        w.cmdAdd->click();
        // A null code, QString(), keeps the number Add proposed; an empty but non-null string
        // would blank the box instead.
        if (!code.isNull())
            w.txtCode->setText(code);
        w.txtDescription->setText(description);
        w.chkActive->setChecked(active);
        w.cmdSave->click();
    }
    static QStringList codes(const FlexGrid *g)
    {
        QStringList list;
        // Row 0 holds the headings, so the films start at row 1; column 1 is the code.
        for (int r = 1; r < g->Rows(); ++r)
            list << g->TextMatrix(r, 1);
        return list;
    }
    // Reads the table and not the grid, since the two differ on purpose after a Save: the list is
    // not read again.
    QStringList films(const QString &gtype)
    {
        return stored(QStringLiteral("SELECT Code, Description, Active, revenue FROM "
                                     "radiology.tbBuildFilms WHERE GType = '") +
                      gtype + QStringLiteral("' ORDER BY Code"));
    }
    // The films the count dialog lists for the current section.
    QStringList countDialogFilms()
    {
        QStringList list;
        frmFilms &f = frmFilms::instance();
        // The answer fills `list` by reference while exec() is still running, so the list is
        // complete when exec() returns. Dropping the instance afterwards makes the next call start
        // with a new dialog.
        test::answerNextModal([&](QWidget *) {
            for (int r = 1; r < f.grdTable->Rows(); ++r)
                if (!f.grdTable->TextMatrix(r, 0).isEmpty())
                    list << f.grdTable->TextMatrix(r, 0);
            f.cmdClose->click();
        });
        f.exec();
        frmFilms::dropInstance();
        return list;
    }
};

TEST_P(BuildFilmsTest, AddProposesOneForAnEmptyGroupAndTenAfterNine)
{
    open([this](frmBuildFilms &w) {
        // An empty group still has a row 1, with blank cells.
        EXPECT_EQ(w.grdFilms->TextMatrix(1, 1), "");
        w.cmdAdd->click();
        EXPECT_EQ(w.txtCode->text(), "1");
        EXPECT_TRUE(w.fraDataEntry->isEnabled());
        EXPECT_TRUE(w.cmdSave->isEnabled());
        EXPECT_FALSE(w.cmdAdd->isEnabled());
        // The films arrive while the window is open, so the second proposal has to come from the
        // table: the highest code of group 2 is 9, which gives 10. Counting group 1 as well would
        // give 21.
        addFilms(QStringLiteral("2"), 1, 9);
        addFilms(QStringLiteral("1"), 1, 20); // another group's codes do not count
        // Called directly because Add is disabled during an entry, and click() on a disabled
        // button does nothing.
        w.cmdAdd_Click();
        EXPECT_EQ(w.txtCode->text(), "10");
    });
}

TEST_P(BuildFilmsTest, SaveStoresTheTypedCodeWithTheSectionAndLeavesTheList)
{
    addFilms(QStringLiteral("2"), 1, 2);
    open([](frmBuildFilms &w) {
        const QStringList listed = codes(w.grdFilms);
        add(w, QStringLiteral("7"), QStringLiteral("14X17 "), false);
        // Code 7 is stored but the grid still shows 1 and 2; a saved film joins the list at a
        // later reading.
        EXPECT_EQ(codes(w.grdFilms), listed);
        EXPECT_TRUE(w.cmdAdd->isEnabled());
        EXPECT_FALSE(w.cmdSave->isEnabled());
        // A code below the highest one is accepted as long as it is free: 3 goes in after 7.
        add(w, QStringLiteral("3"), QStringLiteral("SCF"), true);
    });
    EXPECT_EQ(messages(), (QStringList{Added, Added}));
    EXPECT_EQ(films(QStringLiteral("2")),
              (QStringList{"1|FILM 1|1|XR", "2|FILM 2|1|XR", "3|SCF|1|XR", "7|14X17|0|XR"}));
    // One closing writes the exit entry twice, and the two saves add nothing to the log.
    EXPECT_EQ(activityLog(), "Open Build Films; Exit Build Films; Exit Build Films; ");
}

TEST_P(BuildFilmsTest, ATakenOrEmptyCodeIsRefused)
{
    addFilms(QStringLiteral("2"), 1, 3);
    open([](frmBuildFilms &w) {
        w.cmdAdd->click();
        // Leaving the box with a taken code empties it.
        w.txtCode->setText(QStringLiteral("2"));
        // The result is true for the taken code 2 and for the free code 4 alike; what tells them
        // apart is whether the box was emptied.
        EXPECT_TRUE(w.txtCode_Validate());
        EXPECT_EQ(w.txtCode->text(), "");
        w.txtCode->setText(QStringLiteral("4"));
        EXPECT_TRUE(w.txtCode_Validate());
        EXPECT_EQ(w.txtCode->text(), "4");
        // setText() does not run the box's validation, so the taken code 3 gets as far as Save,
        // whose own check refuses it with a different message.
        add(w, QStringLiteral("3"), QStringLiteral("DUPLICATE"), true);
        // A refused Save keeps the entry open, which is what lets the next two attempts follow
        // without another Add.
        EXPECT_TRUE(w.cmdSave->isEnabled());
        w.txtCode->clear();
        w.cmdSave->click();
        w.txtCode->setText(QStringLiteral("A1"));
        w.cmdSave->click();
    });
    EXPECT_EQ(messages(),
              (QStringList{"Code already exist.|Message", Exists,
                           "Enter the film code.|Diagnostic Imaging System",
                           "The film code must be a number.|Diagnostic Imaging System"}));
    EXPECT_EQ(films(QStringLiteral("2")).size(), 3);
}

TEST_P(BuildFilmsTest, UpdateChangesTheFilmWritesItsAuditRowAndListsByNumber)
{
    // Code 1 is stored last, so the expected order 1, 9, 10 is neither the order of storing nor
    // text order, which would be 1, 10, 9.
    addFilms(QStringLiteral("2"), 9, 10);
    addFilms(QStringLiteral("2"), 1, 1);
    open([](frmBuildFilms &w) {
        // Queued while the window is already up, so the next modal it answers is the log-in prompt
        // and not the window itself.
        askLogIn(QStringLiteral("ADMIN"));
        EXPECT_EQ(codes(w.grdFilms), (QStringList{"1", "9", "10"}));
        w.grdFilms->setRow(2);
        w.grdFilms_Click();
        EXPECT_EQ(w.txtCode->text(), "9");
        EXPECT_EQ(w.txtDescription->text(), "FILM 9");
        EXPECT_TRUE(w.chkActive->isChecked());
        // The code identifies the film being changed, so only the description and the active flag
        // can be edited.
        EXPECT_FALSE(w.txtCode->isEnabled());
        EXPECT_FALSE(w.cmdSave->isEnabled());
        EXPECT_FALSE(w.cmdUpdate->isHidden());
        w.txtDescription->setText(QStringLiteral("  11X14 "));
        w.chkActive->setChecked(false);
        w.cmdUpdate->click();
        EXPECT_TRUE(w.cmdUpdate->isHidden());
        // The trimmed text reaches the list and the table, while the box below keeps the spaces as
        // typed.
        EXPECT_EQ(w.grdFilms->TextMatrix(2, 2), "11X14");
        EXPECT_EQ(w.grdFilms->TextMatrix(2, 3), "0");
        EXPECT_EQ(w.txtDescription->text(), "  11X14 ");
    });
    EXPECT_EQ(messages(), QStringList{"Data successfully saved.|Save"});
    EXPECT_EQ(films(QStringLiteral("2")).value(1), "9|11X14|0|XR");
    // The audit row names ADMIN, who answered the prompt, and not CLERK, who is logged in.
    EXPECT_EQ(stored(QStringLiteral("SELECT EmployeeID, Area, Action FROM "
                                    "build_file.tbCoUserUpdateLog")),
              QStringList{"ADMIN|XRAY|SAVE FILM"});
    EXPECT_EQ(activityLog(), "Open Build Films; Open Build Films; Click Save; Exit Build Films; "
                             "Exit Build Films; ");
}

TEST_P(BuildFilmsTest, ANewActiveFilmReachesTheCountDialogWhileTheGroupHasFewerThanSeven)
{
    // Six films to start with. Code 10 is saved when the group has six and becomes the seventh in
    // the dialog; code 11 is saved when it has seven and stays out.
    addFilms(QStringLiteral("2"), 1, 5);
    addFilms(QStringLiteral("2"), 9, 9);
    open([](frmBuildFilms &w) { add(w, QStringLiteral("10"), QStringLiteral("NEW"), true); });
    EXPECT_EQ(countDialogFilms(), (QStringList{"1", "2", "3", "4", "5", "9", "10"}));
    open([](frmBuildFilms &w) { add(w, QStringLiteral("11"), QStringLiteral("EIGHTH"), true); });
    EXPECT_EQ(countDialogFilms(), (QStringList{"1", "2", "3", "4", "5", "9", "10"}));
}

TEST_P(BuildFilmsTest, TwoWorkstationsAddingOneCodeStoreItOnce)
{
    std::unique_ptr<db::Connection> other = openAnother();
    const db::BuildFilm film{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("OTHER"),
                             true, QStringLiteral("XR")};
    // The other workstation stores the code while this one's log-in prompt is up, after the
    // check found nothing.
    open([&other, &film](frmBuildFilms &w) {
        // The order is check, prompt, other workstation's save, answer, own save. The check has
        // passed by then, so the refusal has to come from the storing itself, and the first
        // description stays.
        askLogIn(QStringLiteral("ADMIN"),
                 [&other, &film] { EXPECT_TRUE(db::saveBuildFilm(*other, film)); });
        add(w, QStringLiteral("4"), QStringLiteral("MINE"), true);
    });
    EXPECT_EQ(messages(), QStringList{Exists});
    EXPECT_EQ(films(QStringLiteral("2")), QStringList{"4|OTHER|1|XR"});
    // A taken code is reported by the return value, even when the film is identical to the stored
    // one.
    EXPECT_FALSE(db::saveBuildFilm(conn(), film));
}

TEST_P(BuildFilmsTest, ADepartmentButtonSwitchesTheSectionAndItsList)
{
    test::addSetupRow(conn(), QStringLiteral("XR"));
    test::addSetupRow(conn(), QStringLiteral("CT"));
    session().SetupUnifiedSections = true;
    addFilms(QStringLiteral("2"), 1, 2);
    addFilms(QStringLiteral("1"), 1, 1);
    open([](frmBuildFilms &w) {
        ASSERT_FALSE(w.optDepartment[2]->isHidden());
        // The test does not rely on which button carries which section: the tag tells, and 3 - xr
        // is the other one (1 gives 2, 2 gives 1).
        const int xr = w.optDepartment.tag(1) == QLatin1String("XR") ? 1 : 2;
        EXPECT_TRUE(w.optDepartment[xr]->value());
        EXPECT_EQ(codes(w.grdFilms), (QStringList{"1", "2"}));
        w.optDepartment[3 - xr]->click();
        EXPECT_EQ(session().CurrentRevenueID, "CT");
        EXPECT_EQ(codes(w.grdFilms), (QStringList{"1"}));
        // The null code keeps the proposal, 2 after the only CT film, and the row is stored under
        // CT because the button changed the session.
        add(w, QString(), QStringLiteral("CT FILM"), true);
    });
    EXPECT_EQ(films(QStringLiteral("1")).value(1), "2|CT FILM|1|CT");
}

TEST_P(BuildFilmsTest, AFailingListOrSaveSaysSoPlainlyWithTheEngineTextBehindTheDetails)
{
    // With the table gone, both reading the list and saving fail. The script is cleared next so
    // that the count of one covers the window's opening alone.
    conn().execute(QStringLiteral("DROP TABLE radiology.tbBuildFilms"));
    MsgBoxScript::clear();
    open([](frmBuildFilms &w) {
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        const MsgBoxScript::Shown list = MsgBoxScript::shown()[0];
        EXPECT_EQ(list.text, QStringLiteral("The list of films could not be read."));
        EXPECT_EQ(list.style, vbCritical);
        EXPECT_TRUE(list.details.contains(QStringLiteral("tbBuildFilms"), Qt::CaseInsensitive))
            << list.details.toStdString();

        MsgBoxScript::clear();
        add(w, QStringLiteral("1"), QStringLiteral("NEW"), true);
        // Add may report a failure of its own before Save does, so the last message is the one
        // compared.
        ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
        const MsgBoxScript::Shown save = MsgBoxScript::shown().last();
        EXPECT_EQ(save.text, QStringLiteral("The film could not be saved. Nothing was saved; the "
                                            "entry is still on screen."));
        EXPECT_EQ(save.style, vbCritical);
        EXPECT_TRUE(save.details.contains(QStringLiteral("tbBuildFilms"), Qt::CaseInsensitive));
        EXPECT_EQ(w.txtDescription->text(), QStringLiteral("NEW"));
    });
}

} // namespace

RIS_DB_TEST_SUITE(BuildFilmsTest);

} // namespace ris
