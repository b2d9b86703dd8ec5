// The consignment item lists: what each window writes and lists, the refusals that write
// nothing, the boxes after an addition, and two workstations adding one code.
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/consignment.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "supplies/frmcathlabcon.h"
#include "supplies/frminvconsign.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ris {
namespace {

// Runs the general and the cath lab window against their tables. Both derive from
// ConsignmentWindow, so the helpers and several tests treat them alike, and the differences are
// confined to columns, upper case, the user and what happens to the boxes after a save.
class ConsignmentTest : public test::DbTest {
protected:
    void arrange() override
    {
        Session &s = session();
        addUser(QStringLiteral("CLERK"), QStringLiteral("pw"));
        addUser(QStringLiteral("ADMIN"), QStringLiteral("pw"));
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("CLERK")));
        // Cath lab rows are stored with this id, so it is set explicitly for the expectations to
        // rely on.
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        // The cath lab grid takes its description column from this master table. One code used
        // later, CL-9, is left out on purpose to get a row without a description.
        conn().execute(
            QStringLiteral("INSERT INTO inventory.tbInvMaster (ItemID, ItemName) VALUES "
                           "('500501', 'GUIDEWIRE 0.035IN'), ('500502', 'INTRODUCER SHEATH 6FR')"));
    }
    void TearDown() override
    {
        // The general window is a shared instance; left alive it would take its typed text and its
        // grid into the next test.
        dropAllSharedInstances();
        DbTest::TearDown();
    }

    // Includes the header row. A grid with one blank row reads "|" for two columns and "||" for
    // three, which is how an empty list is recognised.
    static QStringList gridRows(const FlexGrid *g)
    {
        QStringList rows;
        for (int r = 0; r < g->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->Cols(); ++c)
                cells << g->TextMatrix(r, c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Joins the fields in the order the query selects them, so a test can compare whole rows as
    // text, without a header line.
    QStringList stored(const QString &sql)
    {
        QStringList rows;
        for (db::RecordSet rs = conn().query(sql); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c)
                cells << rs.field(c).text();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    QStringList general()
    {
        return stored(QStringLiteral(
            "SELECT ItemCode, Description FROM radiology.tbInvConsignList ORDER BY ItemCode"));
    }
    QStringList cathLab()
    {
        return stored(QStringLiteral("SELECT ItemCode, Supplier, Userid FROM "
                                     "radiology.tbInvCathLabConsignList ORDER BY ItemCode"));
    }
    // Presses the real button, so the trimming, checks and messages of the window are all in play.
    // The text is typed as given, blanks included.
    static void add(ConsignmentWindow &w, const QString &code, const QString &second)
    {
        w.Text1->setText(code);
        w.Text2->setText(second);
        w.cmdSave->click();
    }
    // Puts text, title and style in one string, so comparing with Added or Exists covers all
    // three, including the different case of the two titles.
    static QStringList messages()
    {
        QStringList texts;
        for (const MsgBoxScript::Shown &m : MsgBoxScript::shown())
            texts << m.text + QLatin1Char('|') + m.title + QLatin1Char('|') +
                         QString::number(m.style);
        return texts;
    }
    // Turns on the log-in of every save; the next prompt runs `meanwhile`, then is answered by
    // `employee`, or cancelled when it is empty.
    static void askLogIn(const QString &employee, std::function<void()> meanwhile = {})
    {
        Session &s = session();
        s.SetupLoginID = true;
        // An existing verifier in the session is kept; a second call just arranges the answer to
        // the next prompt.
        if (!s.UserVerifier)
            s.UserVerifier = components::createComponent<components::UserVerifierComponent>();
        // Has to be arranged before Save is clicked, because the click does not return while the
        // prompt is open. Both values are captured by copy, since askLogIn has long returned when
        // they are used.
        test::answerNextModal([employee, meanwhile](QWidget *w) {
            auto *prompt = qobject_cast<components::VerifierDialog *>(w);
            ASSERT_NE(prompt, nullptr) << "no log-in prompt";
            // Runs while the save is suspended between its check for the code and its insert,
            // which is the gap the two-workstation test needs.
            if (meanwhile)
                meanwhile();
            if (employee.isEmpty()) {
                prompt->cmdCancel->click();
                return;
            }
            prompt->txtEmployeeCode->setText(employee);
            prompt->txtPassword->setText(QStringLiteral("pw"));
            prompt->cmdOK->click();
        });
    }
};

const QString Added = QStringLiteral("Data Successfully Added.|Message|64");
const QString Exists = QStringLiteral("Format Already Exist.|MESSAGE|64");

TEST_P(ConsignmentTest, EmptyListsOpenWithEmptyGridsOfTheirColumns)
{
    frmInvConsign &g = frmInvConsign::instance();
    frmCathLabCon c;
    EXPECT_EQ(g.windowTitle(), "Inventory Add Consignment");
    EXPECT_EQ(c.windowTitle(), "Add Consignment Items");
    EXPECT_EQ(g.lblText2->text(), "Description:");
    EXPECT_EQ(c.lblText2->text(), "Supplier:");
    EXPECT_EQ(g.cmdSave->text(), "ADD ITEM");
    // While a list is empty its grid has the right number of columns but no heading texts; these
    // appear with the first row.
    EXPECT_EQ(gridRows(g.grdDetails), QStringList{"|"});
    EXPECT_EQ(gridRows(c.grdDetails), QStringList{"||"});
    for (const FlexGrid *grid : {g.grdDetails, c.grdDetails}) {
        EXPECT_EQ(grid->FixedRows(), 1);
        EXPECT_EQ(grid->FixedCols(), 0);
    }
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(ConsignmentTest, GeneralListKeepsTheBoxesSoASecondPressIsRefused)
{
    frmInvConsign &w = frmInvConsign::instance();
    // The row is stored trimmed while the boxes keep what was typed. The second press therefore
    // sends the same padded text, and it is refused because the code is trimmed before it is
    // compared.
    add(w, QStringLiteral("  CM-01 "), QStringLiteral(" contrast, per vial "));
    EXPECT_EQ(general(), QStringList{"CM-01|contrast, per vial"});
    EXPECT_EQ(gridRows(w.grdDetails),
              (QStringList{"ItemCode|Description", "CM-01|contrast, per vial"}));
    EXPECT_EQ(w.grdDetails->ColWidth(0), 2100);
    EXPECT_EQ(w.grdDetails->ColWidth(1), 3500);
    EXPECT_EQ(w.Text1->text(), "  CM-01 ");
    EXPECT_EQ(w.Text2->text(), " contrast, per vial ");

    w.cmdSave->click();
    EXPECT_EQ(messages(), (QStringList{Added, Exists}));
    EXPECT_EQ(general(), QStringList{"CM-01|contrast, per vial"});
}

TEST_P(ConsignmentTest, CathLabListUpperCasesTheSupplierRecordsTheUserAndEmptiesTheBoxes)
{
    frmCathLabCon w;
    // The trimmed code is found in the item master, which supplies the description. The supplier
    // is trimmed and put in upper case before it is stored.
    add(w, QStringLiteral(" 500502"), QStringLiteral("  cardio med inc. "));
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(w.Text2->text(), "");
    // A code the inventory master lacks, and no supplier at all.
    add(w, QStringLiteral("CL-9"), QString());
    // A blank supplier is accepted. The row for CL-9 is still listed although the master has no
    // such item, so the grid must not drop codes without a match.
    EXPECT_EQ(cathLab(), (QStringList{"500502|CARDIO MED INC.|CLERK", "CL-9||CLERK"}));
    EXPECT_EQ(gridRows(w.grdDetails),
              (QStringList{"Itemcode|Supplier|Description",
                           "500502|CARDIO MED INC.|INTRODUCER SHEATH 6FR", "CL-9||"}));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(w.grdDetails->ColWidth(c), c == 0 ? 2100 : 3500);
    EXPECT_EQ(messages(), (QStringList{Added, Added}));
}

TEST_P(ConsignmentTest, CodesAreComparedTrimmedAndExactly)
{
    // The doubled quote is SQL for one, so the listed code is A'1%. It holds a quote and a percent
    // sign to show that neither is treated as SQL syntax or as a wildcard.
    conn().execute(QStringLiteral("INSERT INTO radiology.tbInvConsignList VALUES "
                                  "('A''1%', 'listed'), ('500501', 'listed')"));
    conn().execute(QStringLiteral("INSERT INTO radiology.tbInvCathLabConsignList VALUES "
                                  "('A''1%', 'LISTED', 'ADMIN'), ('500501', 'LISTED', 'ADMIN')"));
    const QStringList generalBefore = general();
    const QStringList cathLabBefore = cathLab();
    struct Case {
        const char *typed;
        bool refused;
    };
    // Were the listed A'1% used as a pattern, the typed A'1X would match it and be refused; were
    // the typed text a pattern, 5005% would match 500501. Both must be accepted. The blank codes
    // are not refused with a message but simply ignored.
    const Case cases[] = {
        {" 500501  ", true}, {"A'1%", true},   {"   ", false},   {"", false},
        {"A'1X", false},     {"A'12%", false}, {"5005%", false},
    };
    frmInvConsign &g = frmInvConsign::instance();
    frmCathLabCon c;
    for (ConsignmentWindow *w : std::initializer_list<ConsignmentWindow *>{&g, &c})
        for (const Case &k : cases) {
            SCOPED_TRACE(w->objectName().toStdString() + " '" + k.typed + "'");
            MsgBoxScript::clear();
            // Taken anew for each case, because the accepted codes make the grid grow as the loop
            // goes on.
            const QStringList grid = gridRows(w->grdDetails);
            add(*w, QString::fromUtf8(k.typed), QStringLiteral("second"));
            const bool blank = QString::fromUtf8(k.typed).trimmed().isEmpty();
            if (k.refused || blank) {
                // A duplicate gives the message and a blank code gives none; neither writes a row
                // or redraws the grid with other content.
                EXPECT_EQ(messages(), k.refused ? QStringList{Exists} : QStringList{});
                EXPECT_EQ(gridRows(w->grdDetails), grid);
            } else {
                EXPECT_EQ(messages(), QStringList{Added});
            }
        }
    // The codes that were not refused are the only rows added.
    EXPECT_EQ(general().size(), generalBefore.size() + 3);
    EXPECT_EQ(cathLab().size(), cathLabBefore.size() + 3);
    EXPECT_TRUE(general().contains("A'1X|second"));
    EXPECT_TRUE(cathLab().contains("5005%|SECOND|CLERK"));
}

TEST_P(ConsignmentTest, ARefusedLogInAddsNothingAndTheLoggedInUserSignsTheRow)
{
    frmCathLabCon w;
    // An empty employee cancels the prompt. The save must then end without a row and with the
    // boxes as typed, so the user can press the button again.
    askLogIn(QString());
    add(w, QStringLiteral("500501"), QStringLiteral("supplier"));
    EXPECT_EQ(cathLab(), QStringList{});
    EXPECT_EQ(messages(), QStringList{"Access denied!|Unauthorized user|64"});
    EXPECT_EQ(w.Text1->text(), "500501");

    // Verified as another employee, the row still names the one logged in.
    MsgBoxScript::clear();
    // Arranged again because an answer serves one prompt. The text is still in the boxes from the
    // refused attempt, so pressing Save is enough.
    askLogIn(QStringLiteral("ADMIN"));
    w.cmdSave->click();
    EXPECT_EQ(cathLab(), QStringList{"500501|SUPPLIER|CLERK"});
    EXPECT_EQ(messages(), QStringList{Added});
}

TEST_P(ConsignmentTest, ACodeAddedByAnotherWorkstationMeanwhileIsRefusedByTheKey)
{
    // Stands for the other workstation: its insert goes over a connection of its own and not
    // through the window's.
    std::unique_ptr<db::Connection> other = openAnother();
    frmInvConsign &g = frmInvConsign::instance();
    frmCathLabCon c;
    for (ConsignmentWindow *w : std::initializer_list<ConsignmentWindow *>{&g, &c}) {
        SCOPED_TRACE(w->objectName().toStdString());
        MsgBoxScript::clear();
        const db::ConsignmentList list =
            w == &g ? db::ConsignmentList::General : db::ConsignmentList::CathLab;
        // The other workstation adds the code while this one's log-in prompt is up, after the
        // check found nothing.
        askLogIn(QStringLiteral("CLERK"), [&other, list] {
            EXPECT_TRUE(db::addConsignItem(*other, list, QStringLiteral("500501"),
                                           QStringLiteral("FIRST"), QStringLiteral("ADMIN")));
        });
        // Read before the save, since the refused addition does not reload the list: the other
        // workstation's row is in the table but not yet in this grid.
        const QStringList grid = gridRows(w->grdDetails);
        add(*w, QStringLiteral("500501"), QStringLiteral("second"));
        // The duplicate is found by the insert and not by the earlier check, yet the user sees the
        // ordinary message instead of the failure box.
        EXPECT_EQ(messages(), QStringList{Exists});
        EXPECT_EQ(gridRows(w->grdDetails), grid);
        EXPECT_EQ(w->Text1->text(), "500501");
    }
    // The first writer's row stands unchanged. The general table keeps no user, so ADMIN shows up
    // in the cath lab row alone.
    EXPECT_EQ(general(), QStringList{"500501|FIRST"});
    EXPECT_EQ(cathLab(), QStringList{"500501|FIRST|ADMIN"});
}

TEST_P(ConsignmentTest, AFailingStatementShowsTheFailureBoxAndLeavesTheWindowAsItWas)
{
    // A listed row gives the grid a heading and one line, so an accidentally cleared grid would be
    // noticed after the failure.
    conn().execute(QStringLiteral(
        "INSERT INTO radiology.tbInvCathLabConsignList VALUES ('500501', 'LISTED', 'ADMIN')"));
    frmCathLabCon w;
    const QStringList grid = gridRows(w.grdDetails);
    ASSERT_EQ(grid.size(), 2);
    // Dropped after the window has loaded its list, so the failure falls in the save and not in
    // the opening.
    conn().execute(QStringLiteral("DROP TABLE radiology.tbInvCathLabConsignList"));
    add(w, QStringLiteral("500502"), QStringLiteral("supplier"));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).style, vbCritical);
    EXPECT_EQ(MsgBoxScript::shown().at(0).title, appTitle());
    EXPECT_EQ(MsgBoxScript::shown().at(0).text,
              saveFailureLine(QStringLiteral("consignment item")));
    // The box's text is the general line for a failed save; the table's name has to be in the
    // details. Case is ignored because the engines may write the name differently.
    EXPECT_TRUE(MsgBoxScript::shown().at(0).details.contains(
        QLatin1String("tbInvCathLabConsignList"), Qt::CaseInsensitive))
        << MsgBoxScript::shown().at(0).details.toStdString();
    EXPECT_EQ(gridRows(w.grdDetails), grid);
    // The boxes are emptied after a successful addition to this list, so their content here shows
    // that the save stopped before that step.
    EXPECT_EQ(w.Text1->text(), "500502");
    EXPECT_EQ(w.Text2->text(), "supplier");
}

RIS_DB_TEST_SUITE(ConsignmentTest);

} // namespace
} // namespace ris
