// The sections window: the list and its two states, New with the type number from the counter,
// the revenue-code list, the keys, the interlock, and a save that writes the section and the
// code's department together or nothing.
#include "buildfiles/settings/frmrevenuesetting.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ris {
namespace {

// Drives the sections window against a small seeded database and checks its controls, its messages
// and the stored rows side by side. arrange() supplies two sections and four revenue codes, and
// open() loads and shows the shared window. From there a test enters the editing state by New or
// by a double-click on a listed section, fills the boxes and saves or cancels. The idle and
// editing checks tell which state a step left behind, and stored() tells what reached the tables.
class RevenueSettingTest : public test::DbTest {
protected:
    // XR gets type number 2 and is added before CT with number 1, so a list in order of insertion
    // differs from a list in order of type number.
    void arrange() override
    {
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
        test::addSection(conn(), QStringLiteral("CT"), QStringLiteral("CTSCAN"), 1);
        conn().execute(QStringLiteral("UPDATE radiology.tbRadiologyRevenues SET Description = "
                                      "SectionName"));
        for (const auto &[id, name, status] :
             {std::tuple{"CL", "CATH LAB", "A"}, std::tuple{"CLS", "CATH LAB SUPPLIES", "A"},
              std::tuple{"CLO", "CATH LAB OLD", "I"}, std::tuple{"PH", "PHARMACY", "A"}})
            conn().execute(QStringLiteral("INSERT INTO build_file.tbCoRevenueCode (revenueid, "
                                          "ItemName, LocationID, RecordStatus) VALUES "
                                          "(?, ?, ?, ?)"),
                           {QString::fromLatin1(id), QString::fromLatin1(name),
                            QStringLiteral("3") + QString::number(qstrlen(id)),
                            QString::fromLatin1(status)});
    }
    // Form_Load is called by hand before the window is shown. The instance is shared, so a test
    // keeps the returned reference for its whole run.
    frmRevenueSetting &open()
    {
        frmRevenueSetting &w = frmRevenueSetting::instance();
        w.Form_Load();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        return w;
    }
    // Sends the event straight to the box, so its leave handling runs while the real focus stays
    // where it was.
    static void leave(QLineEdit *box)
    {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
    // This and editing() are not opposites: a window with its three buttons half switched fails
    // both.
    static bool idle(const frmRevenueSetting &w)
    {
        return w.cmdAdd->isEnabled() && !w.cmdSave->isEnabled() && !w.cmdCancel->isEnabled();
    }
    static bool editing(const frmRevenueSetting &w)
    {
        return !w.cmdAdd->isEnabled() && w.cmdSave->isEnabled() && w.cmdCancel->isEnabled();
    }
    QString stored(const QString &sql)
    {
        const db::RecordSet rs = conn().query(sql);
        return rs.eof() ? QStringLiteral("<none>") : rs.field(0).text();
    }
    // Starts at 1 because row 0 holds no section. The result is -1 when nothing matches, so
    // callers test for a value above 0.
    static int listedRow(const FlexGrid *g, int col, const QString &text)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, col) == text)
                return r;
        return -1;
    }
    // Sets just the four required boxes. The type number, the location and the other boxes keep
    // what New or an earlier step put there.
    static void fill(frmRevenueSetting &w, const QString &description, const QString &revenueId,
                     const QString &form, const QString &suffix)
    {
        w.txtDescription->setText(description);
        w.txtRevenueID->setText(revenueId);
        w.txtForm->setText(form);
        w.txtSuffix->setText(suffix);
    }
};

TEST_P(RevenueSettingTest, AddingASectionFromTheRevenueCodeListStoresItWithItsDepartmentCode)
{
    frmRevenueSetting &w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" RIS Modality Setting Form"));
    EXPECT_EQ(w.lblDescription->text(), QStringLiteral("Add a Revenue Code"));
    // The two seeded sections plus the heading row.
    ASSERT_EQ(w.grdRevenues->Rows(), 3);
    EXPECT_EQ(w.grdRevenues->Cols(), 12);
    EXPECT_EQ(w.grdRevenues->ColWidth(0), 0);
    EXPECT_EQ(w.grdRevenues->ColWidth(1), 500);
    EXPECT_EQ(w.grdRevenues->ColWidth(6), 2000);
    EXPECT_EQ(w.grdRevenues->TextMatrix(1, 4), QStringLiteral("CT")) << "by type number";
    EXPECT_TRUE(idle(w));
    EXPECT_FALSE(w.AddMode());
    EXPECT_EQ(w.chkActive->value(), vbChecked);
    EXPECT_EQ(w.chkDepartmenCode->value(), vbUnchecked);

    w.cmdAdd->click();
    // The seeded sections use 1 and 2, so New offers 3.
    EXPECT_EQ(w.txtTypeID->text(), QStringLiteral("3"));
    EXPECT_TRUE(w.AddMode());
    EXPECT_TRUE(editing(w));
    EXPECT_EQ(w.focusWidget(), w.txtDescription);

    // Enter in the description opens the list with the description as the search.
    QTest::keyClicks(w.txtDescription, QStringLiteral("CATH"));
    QTest::keyClick(w.txtDescription, Qt::Key_Return);
    EXPECT_TRUE(w.pctAddRevenueList->isVisible());
    EXPECT_FALSE(w.pctAddRevenues->isVisible());
    EXPECT_EQ(w.txtRevenueSearch->text(), QStringLiteral("CATH"));
    // Heading row plus CL and CLS.
    EXPECT_EQ(w.grdAddRevenue->Rows(), 3) << "the two codes in use";
    EXPECT_EQ(w.grdAddRevenue->ColWidth(2), 3000);
    // The keys are added to the search already there, giving CATH LAB S, which leaves CLS alone.
    // The row count is asserted because row 1 is used next.
    QTest::keyClicks(w.txtRevenueSearch, QStringLiteral(" LAB S"));
    ASSERT_EQ(w.grdAddRevenue->Rows(), 2) << "narrowed as typed";
    QTest::keyClick(w.txtRevenueSearch, Qt::Key_Down);
    EXPECT_EQ(w.focusWidget(), w.grdAddRevenue);
    w.grdAddRevenue->setRow(1);
    w.grdAddRevenue_DblClick();
    EXPECT_FALSE(w.pctAddRevenueList->isVisible());
    EXPECT_TRUE(w.pctAddRevenues->isVisible());
    EXPECT_EQ(w.txtDescription->text(), QStringLiteral("CATH LAB SUPPLIES"));
    EXPECT_EQ(w.txtRevenueID->text(), QStringLiteral("CLS"));
    // The location comes with the picked code: 3 followed by the length of CLS.
    EXPECT_EQ(w.txtLocationID->text(), QStringLiteral("33"));

    // The keys: Enter moves on, the section name goes back to the description, and the three
    // code boxes turn upper case when left.
    w.txtRevenueID->setText(QStringLiteral("cl"));
    leave(w.txtRevenueID);
    EXPECT_EQ(w.txtRevenueID->text(), QStringLiteral("CL"));
    w.txtForm->setText(QStringLiteral("cath"));
    leave(w.txtForm);
    w.txtSuffix->setText(QStringLiteral("c"));
    leave(w.txtSuffix);
    EXPECT_EQ(w.txtForm->text() + w.txtSuffix->text(), QStringLiteral("CATHC"));
    w.txtSysDeptID->setFocus();
    QTest::keyClicks(w.txtSysDeptID, QStringLiteral("20"));
    QTest::keyClick(w.txtSysDeptID, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.txtSectionName);
    QTest::keyClicks(w.txtSectionName, QStringLiteral("CATH LAB"));
    QTest::keyClick(w.txtSectionName, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.txtDescription);
    EXPECT_EQ(w.txtSectionName->text(), QStringLiteral("CATH LAB"));
    // Set directly, because Enter in this box would open the revenue-code list again.
    w.txtDescription->setText(QStringLiteral("CATH LAB"));

    w.chkDepartmenCode->setValue(vbChecked);
    w.cmdSave->click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty()) << "no message confirms the save";
    // Joining the columns lets one comparison cover the row, and a null in any of them would make
    // the whole result null. The 33 shows that the save took the location from the box and did not
    // read it again for CL.
    EXPECT_EQ(stored(QStringLiteral("SELECT Gtype || '|' || Form || '|' || DeptNum || '|' || "
                                    "SectionName || '|' || RefNumSuffix || '|' || Active || '|' "
                                    "|| Common || '|' || LocationID || '|' || resultTableName "
                                    "FROM radiology.tbRadiologyRevenues WHERE RevenueID = 'CL'")),
              QStringLiteral("3|CATH|20|CATH LAB|C|1|0|33|tbResultMaster"));
    // With the box ticked, the code's own row receives the revenue ID as its department code.
    EXPECT_EQ(stored(QStringLiteral("SELECT DepartmentCode FROM build_file.tbCoRevenueCode "
                                    "WHERE revenueid = 'CL'")),
              QStringLiteral("CL"));
    EXPECT_TRUE(idle(w));
    // The save also reloads the list, so the new section is found without opening the window
    // again.
    EXPECT_GT(listedRow(w.grdRevenues, 4, QStringLiteral("CL")), 0);
    for (QLineEdit *box : {w.txtTypeID, w.txtDescription, w.txtRevenueID, w.txtLocationID})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
}

TEST_P(RevenueSettingTest, RefusedSavesWriteNothingAndKeepTheBoxes)
{
    frmRevenueSetting &w = open();
    const QString required = QStringLiteral(
        "Fields: Description, Revenue ID, Form, and Suffix are required to save data.");
    // The pointer to member names the box that must get the focus, so the table needs no window
    // instance.
    struct Case {
        const char *description, *revenueId, *form, *suffix;
        QLineEdit *frmRevenueSetting::*focus;
    };
    // Each row leaves one required box blank. The rows with spaces show that blanks count as
    // empty.
    const Case cases[] = {
        {"  ", "CL", "CATH", "C", &frmRevenueSetting::txtDescription},
        {"CATH LAB", "", "CATH", "C", &frmRevenueSetting::txtRevenueID},
        {"CATH LAB", "CL", " ", "C", &frmRevenueSetting::txtForm},
        {"CATH LAB", "CL", "CATH", "", &frmRevenueSetting::txtSuffix},
    };
    w.cmdAdd->click();
    for (const Case &k : cases) {
        MsgBoxScript::clear();
        fill(w, QString::fromLatin1(k.description), QString::fromLatin1(k.revenueId),
             QString::fromLatin1(k.form), QString::fromLatin1(k.suffix));
        w.cmdSave->click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown().last().text, required);
        EXPECT_EQ(MsgBoxScript::shown().last().style, vbInformation);
        EXPECT_EQ(w.focusWidget(), w.*k.focus);
    }

    // A listed RevenueID, and one another workstation added since the list was loaded.
    const auto duplicateOf = [&](const QString &id) {
        MsgBoxScript::clear();
        fill(w, QStringLiteral("CATH LAB"), id, QStringLiteral("CATH"), QStringLiteral("C"));
        w.cmdSave->click();
        return MsgBoxScript::shown().isEmpty() ? QString() : MsgBoxScript::shown().last().text;
    };
    EXPECT_EQ(duplicateOf(QStringLiteral("XR")),
              QStringLiteral("XR is already added in the Revenue List."));
    // Written straight to the table, so the window's list does not hold CL and the refusal has to
    // come from the database.
    test::addSection(conn(), QStringLiteral("CL"), QStringLiteral("CATH"), 8);
    EXPECT_EQ(duplicateOf(QStringLiteral("CL")),
              QStringLiteral("CL is already added in the Revenue List."));
    // XR, CT and the CL added directly above make three; a fourth row would mean that a refused
    // save had written.
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRadiologyRevenues")),
              QStringLiteral("3"));
    // The counter row is part of the save, so a refusal must undo it along with the section.
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISCounter WHERE "
                                    "CounterKey = 'GTYPE'")),
              QStringLiteral("0"))
        << "the refused save gave its number back";
    EXPECT_TRUE(editing(w));
    EXPECT_EQ(w.txtDescription->text(), QStringLiteral("CATH LAB"));
}

TEST_P(RevenueSettingTest, AnEditSavesOnlyTheListedSectionWithoutTheDuplicateTest)
{
    frmRevenueSetting &w = open();
    // The row is found by its ID, since its place depends on the order of the list.
    const int xr = listedRow(w.grdRevenues, 4, QStringLiteral("XR"));
    ASSERT_GT(xr, 0);
    w.grdRevenues->setRow(xr);
    w.grdRevenues_DblClick();
    EXPECT_FALSE(w.AddMode());
    EXPECT_TRUE(editing(w));
    EXPECT_EQ(w.txtTypeID->text(), QStringLiteral("2"));
    EXPECT_EQ(w.txtForm->text(), QStringLiteral("XRAY"));
    EXPECT_EQ(w.chkActive->value(), vbChecked);

    // Unchanged: saved without the duplicate test.
    w.cmdSave->click();
    // XR is in the list already, so running the duplicate test here would have brought up a
    // message.
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRadiologyRevenues")),
              QStringLiteral("2"));

    // Another section's type number is refused.
    w.grdRevenues->setRow(listedRow(w.grdRevenues, 4, QStringLiteral("XR")));
    w.grdRevenues_DblClick();
    // XR owns number 2, and 1 belongs to CT. The refusal names the section that holds the number.
    w.txtTypeID->setText(QStringLiteral("1"));
    w.txtDescription->setText(QStringLiteral("CHANGED"));
    w.cmdSave->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().last().text,
              QStringLiteral("Type ID 1 is already used by CT."));
    EXPECT_NE(stored(QStringLiteral("SELECT Description FROM radiology.tbRadiologyRevenues WHERE "
                                    "RevenueID = 'XR'")),
              QStringLiteral("CHANGED"));
}

TEST_P(RevenueSettingTest, TheDepartmentCodeFollowsActiveAndFailsWithTheSection)
{
    frmRevenueSetting &w = open();
    w.chkDepartmenCode->setValue(vbChecked);
    // Clearing Active both unticks and disables the department box. Ticking it again enables the
    // box but does not bring the tick back.
    w.chkActive->setValue(vbUnchecked);
    EXPECT_EQ(w.chkDepartmenCode->value(), vbUnchecked);
    EXPECT_FALSE(w.chkDepartmenCode->isEnabled());
    w.chkActive->setValue(vbChecked);
    EXPECT_TRUE(w.chkDepartmenCode->isEnabled());
    EXPECT_EQ(w.chkDepartmenCode->value(), vbUnchecked);

    // Active cleared: the section is saved and the code keeps its department.
    w.cmdAdd->click();
    fill(w, QStringLiteral("PHARMACY"), QStringLiteral("PH"), QStringLiteral("OTHER"),
         QStringLiteral("P"));
    // The tick comes first, so that clearing Active has something to remove. Saving then leaves
    // the department code of PH empty.
    w.chkDepartmenCode->setValue(vbChecked);
    w.chkActive->setValue(vbUnchecked);
    w.cmdSave->click();
    EXPECT_EQ(stored(QStringLiteral("SELECT Active FROM radiology.tbRadiologyRevenues WHERE "
                                    "RevenueID = 'PH'")),
              QStringLiteral("0"));
    // COALESCE makes a null and an empty department code compare alike.
    EXPECT_EQ(stored(QStringLiteral("SELECT COALESCE(DepartmentCode, '') FROM "
                                    "build_file.tbCoRevenueCode WHERE revenueid = 'PH'")),
              QString());

    // A failing department-code update leaves the section unsaved.
    MsgBoxScript::clear();
    // Without this table the department-code update cannot succeed, while the section's own table
    // still accepts its row. The two writes share one fate, so CL must not remain.
    conn().execute(QStringLiteral("DROP TABLE build_file.tbCoRevenueCode"));
    w.cmdAdd->click();
    fill(w, QStringLiteral("CATH LAB"), QStringLiteral("CL"), QStringLiteral("CATH"),
         QStringLiteral("C"));
    w.chkDepartmenCode->setValue(vbChecked);
    w.cmdSave->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().last().style, vbCritical);
    EXPECT_EQ(stored(QStringLiteral("SELECT RevenueID FROM radiology.tbRadiologyRevenues WHERE "
                                    "RevenueID = 'CL'")),
              QStringLiteral("<none>"));
    EXPECT_TRUE(editing(w));

    // Cancel empties the boxes, the location too.
    w.txtLocationID->setText(QStringLiteral("33"));
    w.cmdCancel->click();
    EXPECT_TRUE(idle(w));
    EXPECT_TRUE(w.txtLocationID->text().isEmpty());
    EXPECT_TRUE(w.txtRevenueID->text().isEmpty());
    EXPECT_TRUE(w.AddMode()) << "Cancel keeps the mode";
}

RIS_DB_TEST_SUITE(RevenueSettingTest);

} // namespace
} // namespace ris
