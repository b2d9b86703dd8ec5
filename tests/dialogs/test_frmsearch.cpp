/*
 * Drives the search dialog over a four-row table of names, through a list procedure registered for
 * these tests. The search tests set caption, starting text and query on the shared instance, queue
 * an answer that types or clicks while the dialog is up, run exec() and then read Valid() and,
 * after a pick, ResultCode(). The last test calls the register handler directly and looks at the
 * registration component in the session. Every test drops the instance at its end so that no text
 * or pick reaches the next one.
 */
#include "dialogs/frmsearch.h"

#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "platform/components/components.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ris::test {
namespace {

// A list procedure of the usual shape: names beginning with the text, name then code. The
// second value must repeat the text (a query with two "##"); "FAIL" fails the statement.
db::RecordSet spTest_SearchNames(db::Connection &c, const db::ProcArgs &a)
{
    // The values count from 1: the query {"2", "##", "##"} puts its two texts at a[2] and a[3].
    if (a[2] != a[3])
        throw db::DbError(QStringLiteral("the two texts differ"));
    if (a[2] == QLatin1String("FAIL"))
        c.query(QStringLiteral("SELECT nothing FROM radiology.tbNoSuchTable"));
    // The text is bound as a parameter, so an apostrophe needs no doubling. "SMI%" finds the two
    // SMITH rows but not SMYTHE.
    return c.query(QStringLiteral("SELECT Name, Code FROM radiology.tbTestNames WHERE Name LIKE ? "
                                  "ORDER BY Name"),
                   {a[2] + QStringLiteral("%")});
}

class FrmSearchTest : public DbTest {
protected:
    void arrange() override
    {
        // The dialog reaches the procedure by name, so this has to match the name given to
        // setQuery() in dialog().
        db::ProcedureRegistry::instance().add(QStringLiteral("RADIOLOGY..spTest_SearchNames"), {3},
                                              spTest_SearchNames);
        conn().execute("CREATE TABLE radiology.tbTestNames (Name VARCHAR(40), Code VARCHAR(10))");
        // The doubled apostrophe is SQL's way of writing one inside a literal; the stored name is
        // O'NEIL, DAN.
        conn().execute("INSERT INTO radiology.tbTestNames VALUES ('SMITH, ANA', 'D1'), "
                       "('SMITH, BEN', 'D2'), ('SMYTHE, CARL', 'D3'), ('O''NEIL, DAN', 'D4')");
        session().InstitutionName = "DEMO GENERAL HOSPITAL";
    }
    frmSearch &dialog(const QString &caption, const QString &criteria)
    {
        frmSearch &f = frmSearch::instance();
        f.setSearchCaption(caption);
        f.setCriteria(criteria);
        // Both "##" are replaced by the text of the search box at each search.
        f.setQuery({QStringLiteral("RADIOLOGY..spTest_SearchNames"), {"2", "##", "##"}});
        return f;
    }
    // Counts the searches since recording was switched on; each matching name adds 1.
    int searches() const
    {
        int n = 0;
        for (const db::RecordedCall &call : conn().recordedCalls())
            n += call.name.contains(QLatin1String("spTest_SearchNames"));
        return n;
    }
    db::Connection &conn() const { return *session().CurrentUser->SQLConnection(); }
};

TEST_P(FrmSearchTest, OpensOnTheCallersTextAndNarrowsWithEveryCharacter)
{
    frmSearch &f = dialog("Doctors", "");
    // Switched on before exec() so that the search made at opening is counted as well.
    conn().setRecordCalls(true);
    answerNextModal([this, &f](QWidget *) {
        EXPECT_EQ(f.lblTotal->text(), "4");
        EXPECT_EQ(f.lblSTitle->text(), "Doctors");
        EXPECT_EQ(f.lblHospital->text(), "DEMO GENERAL HOSPITAL");
        EXPECT_EQ(f.grdDispWindow->ColWidth(1), 4150);
        EXPECT_EQ(f.grdDispWindow->ColWidth(2), 1500);
        EXPECT_TRUE(f.grdDispWindow->CellFontBold(0, 1));
        EXPECT_EQ(f.grdDispWindow->Row(), 1);
        // Clearing the box from code does not search: the count below is one for the opening and
        // three for the typed letters.
        f.txtSearchStr->clear();
        QTest::keyClicks(f.txtSearchStr, "smi");
        EXPECT_EQ(f.txtSearchStr->text(), "SMI");
        EXPECT_EQ(searches(), 1 + 3) << "one search per typed character";
        EXPECT_EQ(f.lblTotal->text(), "2");
        // Moving through the list fills the box without searching again.
        f.grdDispWindow->setRow(2);
        EXPECT_EQ(f.txtSearchStr->text(), "SMITH, BEN");
        EXPECT_EQ(searches(), 4);
        f.cmdSelect->click();
    });
    f.exec();
    EXPECT_TRUE(f.Valid());
    // Row 2 of the narrowed list is SMITH, BEN, whose code is D2.
    EXPECT_EQ(f.ResultCode(), "D2");
    frmSearch::dropInstance();
}

TEST_P(FrmSearchTest, AnApostropheIsPartOfTheValueAndTheResidentListIsNarrow)
{
    frmSearch &f = dialog("Resident Doctors", "O'NEIL");
    answerNextModal([&f](QWidget *) {
        EXPECT_EQ(f.lblTotal->text(), "1");
        // The caption decides the width: "Resident Doctors" gives the name column 1000 where
        // "Doctors" gives 4150.
        EXPECT_EQ(f.grdDispWindow->ColWidth(1), 1000);
        QTest::keyClick(f.txtSearchStr, Qt::Key_Return); // the top row
    });
    f.exec();
    EXPECT_TRUE(f.Valid());
    EXPECT_EQ(f.ResultCode(), "D4");
    frmSearch::dropInstance();
}

TEST_P(FrmSearchTest, NoCandidateMeansNoSelectAndEscapeGivesNothing)
{
    // Only SMITH, ANA begins with this text, so the first run ends in a valid pick that the second
    // run must not inherit.
    frmSearch &f = dialog("Doctors", "SMITH, A");
    answerNextModal([](QWidget *w) { static_cast<frmSearch *>(w)->cmdSelect->click(); });
    f.exec();
    ASSERT_TRUE(f.Valid());

    f.setCriteria("ZZZ");
    answerNextModal([&f](QWidget *) {
        EXPECT_EQ(f.lblTotal->text(), "0");
        EXPECT_FALSE(f.cmdSelect->isEnabled());
        QTest::keyClick(f.txtSearchStr, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible()) << "Enter with an empty list does nothing";
        // The heading row picks nothing either.
        f.txtSearchStr->clear();
        QTest::keyClicks(f.txtSearchStr, "S");
        f.grdDispWindow->setRow(0);
        // Calls the handler directly, so that the refusal rests on the heading row and not on the
        // state of the button.
        f.cmdSelect_Click();
        EXPECT_TRUE(f.isVisible());
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    f.exec();
    EXPECT_FALSE(f.Valid()) << "an earlier pick does not carry over";
    frmSearch::dropInstance();
}

TEST_P(FrmSearchTest, AStatementFailingWhileTypingIsShownAndCancelStillWorks)
{
    frmSearch &f = dialog("Doctors", "S");
    answerNextModal([&f](QWidget *) {
        f.txtSearchStr->clear();
        // "F", "FA" and "FAI" simply find nobody; the fourth letter makes the procedure's
        // statement fail in the middle of typing.
        QTest::keyClicks(f.txtSearchStr, "FAIL");
        EXPECT_FALSE(MsgBoxScript::shown().isEmpty());
        f.cmdCancel->click();
    });
    f.exec();
    EXPECT_FALSE(f.Valid());
    frmSearch::dropInstance();
}

TEST_P(FrmSearchTest, TheHiddenRegisterButtonHandsTheTextToTheRegistration)
{
    frmSearch &f = frmSearch::instance();
    EXPECT_FALSE(f.cmdRegister->isVisibleTo(&f));
    f.txtSearchStr->setText("SMI");
    // QWidget has no reject() of its own, so the slot is invoked by name on whichever dialog comes
    // up.
    test::answerNextModal([](QWidget *dialog) { QMetaObject::invokeMethod(dialog, "reject"); });
    f.cmdRegister_Click();
    ASSERT_TRUE(session().OpdRegistrationComponent);
    EXPECT_EQ(session().OpdRegistrationComponent->SearchCriteria, "SMI");
    EXPECT_EQ(session().OpdRegistrationComponent->connection(), &conn());
    EXPECT_TRUE(session().OpdRegistrationComponent->setUp());
    // The registration was left without saving, so it hands back no number, and that counts as no
    // error.
    EXPECT_TRUE(session().OpdRegistrationComponent->registered().IdNum.isEmpty());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    // Makes the next creation of the component fail. The hook is cleared straight after the click
    // so that it does not affect later tests.
    components::failComponentCreation(
        components::componentName(components::ComponentKind::OpdRegistration).className);
    f.cmdRegister_Click();
    components::clearComponentHooks();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).style, vbOKOnly);
    EXPECT_TRUE(MsgBoxScript::shown().at(0).text.contains("not properly installed"));
    frmSearch::dropInstance();
}

RIS_DB_TEST_SUITE(FrmSearchTest);

} // namespace
} // namespace ris::test
