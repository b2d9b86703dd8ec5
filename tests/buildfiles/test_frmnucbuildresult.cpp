// Nuclear-medicine normal values: the exam pick and its listing, the number filter of the
// minimum and maximum, and Add with its numbering, log-in check, audit line and transaction.
#include "buildfiles/templates/frmnucbuildresult.h"
#include "core/widgets/flexgrid.h"
#include "database/nucbuild.h"
#include "tests/buildfiles/doctorsfixture.h"

#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <thread>

namespace ris {
namespace {

// Each test drives the real form through its widgets, then reads the tables back through conn(),
// so what the screen shows and what was stored are checked apart. The readers rows(), audits() and
// gridRows() flatten each record into one string joined by bars, which lets a whole table be
// compared in one line.
class NucBuildTest : public test::DoctorsBuildTest {
protected:
    void arrange() override
    {
        // A fatal failure in the base arrangement returns here, before the session is touched.
        ASSERT_NO_FATAL_FAILURE(DoctorsBuildTest::arrange());
        Session &s = session();
        s.CurrentRevenueID = QStringLiteral("NU");
        s.SectionForm = QStringLiteral("NUCLEAR");
        s.SetupLoginID = false;
        addUser(QStringLiteral("VERIFIER"), QStringLiteral("pw"));
    }
    void TearDown() override
    {
        // The form goes first, while what the base fixture set up is still there; the next test
        // then builds its own instance.
        frmNucBuildResult::dropInstance();
        DoctorsBuildTest::TearDown();
    }
    frmNucBuildResult &open()
    {
        frmNucBuildResult &w = frmNucBuildResult::instance();
        // The instance is shared by every open() within a test, so the entry left by an earlier
        // round has to be cleared here.
        w.ResetEntry();
        w.show();
        // Clicks and keys are sent only after the window is exposed. An ASSERT cannot be used,
        // because it returns no value and this function returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    // Picks NU001 through the pick list, as the search button does with the name box empty.
    void pickExam(frmNucBuildResult &w)
    {
        // The answer is queued before the click, since the click is what uses it up.
        pickNext(QStringLiteral("NU001"));
        w.cmdSearchExam->click();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(w.txtExamID->text(), "NU001");
    }
    void fill(frmNucBuildResult &w, const QString &min, const QString &max, const QString &normal,
              const QString &units, const QString &guide)
    {
        w.txtMinValue->setText(min);
        w.txtMaxValue->setText(max);
        w.txtNormalValue->setPlainText(normal);
        w.txtUnits->setText(units);
        w.txtGuide->setText(guide);
    }
    QStringList rows()
    {
        QStringList out;
        // The order by code matters to callers that take last() as the row with the highest
        // number.
        for (db::RecordSet rs = conn().query(QStringLiteral(
                 "SELECT NucCode, ItemID, MinValue, MaxValue, NormalValue, Units, Gender, Guide "
                 "FROM radiology.tbNucBuild ORDER BY NucCode"));
             !rs.eof(); rs.moveNext()) {
            QStringList row;
            // The bound matches the eight columns selected above and has to change with them.
            for (int i = 0; i < 8; ++i)
                row << rs.field(i).text();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
    // The query has no ORDER BY, so compare the result only where at most one line is expected.
    QStringList audits()
    {
        QStringList out;
        for (db::RecordSet rs = conn().query(QStringLiteral(
                 "SELECT EmployeeID, Area, Action FROM build_file.tbCoUserUpdateLog"));
             !rs.eof(); rs.moveNext())
            out << rs.field(0).text() + QLatin1Char('|') + rs.field(1).text() + QLatin1Char('|') +
                       rs.field(2).text();
        return out;
    }
    // Row 0 is included, so a filled grid starts with its headings, while an empty one of three
    // columns gives the single string "||".
    static QStringList gridRows(const FlexGrid *g)
    {
        QStringList out;
        for (int r = 0; r < g->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->Cols(); ++c)
                cells << g->TextMatrix(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    static QStringList boxes(const frmNucBuildResult &w)
    {
        // Same order as the arguments of fill(), so its input can be compared directly.
        return {w.txtMinValue->text(), w.txtMaxValue->text(), w.txtNormalValue->toPlainText(),
                w.txtUnits->text(), w.txtGuide->text()};
    }
};

TEST_P(NucBuildTest, AddNumbersFromZeroListsTheRowAndKeepsTheExam)
{
    frmNucBuildResult &w = open();
    EXPECT_EQ(w.windowTitle(), "Result Entry Build File");
    pickExam(w);
    EXPECT_EQ(w.txtExamName->text(), "BONE SCAN");
    EXPECT_EQ(gridRows(w.MSHFlexGrid1), QStringList{"||"}); // no values yet

    // The outer blanks must be gone from the stored row, while the backtick and the apostrophe
    // must come back unchanged.
    fill(w, QStringLiteral(" 0.5 "), QStringLiteral("2"), QStringLiteral("Up to 2 it`s fine"),
         QStringLiteral(" mg "), QStringLiteral(" Adults' guide "));
    // Option2 is stored as F and Option1 as M.
    w.Option2->setValue(true);
    w.cmdAdd->click();
    w.Option1->setValue(true);
    fill(w, QString(), QString(), QStringLiteral("Second"), QString(), QStringLiteral("Child"));
    w.cmdAdd->click();

    EXPECT_EQ(rows(), (QStringList{"0|NU001|0.5|2|Up to 2 it`s fine|mg|F|Adults' guide",
                                   "1|NU001|||Second||M|Child"}));
    ASSERT_EQ(MsgBoxScript::shown().size(), 2);
    for (const MsgBoxScript::Shown &m : MsgBoxScript::shown()) {
        EXPECT_EQ(m.text, "Data Successfully Added.");
        EXPECT_EQ(m.title, "Message");
        EXPECT_EQ(m.style, vbInformation);
    }
    EXPECT_EQ(gridRows(w.MSHFlexGrid1),
              (QStringList{"NormalValue|Guide|Gender", "Up to 2 it`s fine|Adults' guide|F",
                           "Second|Child|M"}));
    EXPECT_EQ(w.MSHFlexGrid1->ColWidth(0), 1100);
    EXPECT_EQ(w.MSHFlexGrid1->ColWidth(1), 1500);
    // A successful Add clears values and gender but leaves the exam picked, so another set can be
    // entered for it.
    EXPECT_EQ(boxes(w), (QStringList{"", "", "", "", ""}));
    EXPECT_FALSE(w.Option1->value());
    EXPECT_FALSE(w.Option2->value());
    EXPECT_EQ(w.txtExamID->text(), "NU001");

    // Rows stored by an older program are never numbered again.
    conn().execute(QStringLiteral("INSERT INTO radiology.tbNucBuild (NucCode, ItemID) "
                                  "VALUES (7, 'NU002')"));
    // The form's own Adds used 0 and 1, so counting those alone would give 2. Code 7 is already in
    // the table, so 8 is expected.
    w.cmdAdd->click();
    EXPECT_TRUE(rows().last().startsWith(QStringLiteral("8|NU001|")));

    // The next opening starts empty.
    w.hide();
    frmNucBuildResult &again = open();
    EXPECT_EQ(again.txtExamID->text(), "");
    EXPECT_EQ(again.txtExamName->text(), "");
    EXPECT_EQ(gridRows(again.MSHFlexGrid1), QStringList{"||"});
}

TEST_P(NucBuildTest, TheAuditLineNamesTheActingUserWithTheValuesAndTwoBlanksWithoutGender)
{
    struct Case {
        const char *name;
        bool logIn;
        const char *employee;
        bool male;
        const char *action;
    } cases[] = {
        {"logged in, no gender", false, "ADMIN", false, "Add Refference; +1 3 Normal mg  Guide "},
        {"verified, male", true, "VERIFIER", true, "Add Refference; +1 3 Normal mg M Guide "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // audits() reads the whole table, so the line from the previous round has to go.
        conn().execute(QStringLiteral("DELETE FROM build_file.tbCoUserUpdateLog"));
        session().SetupLoginID = false;
        frmNucBuildResult &w = open();
        pickExam(w);
        fill(w, QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("Normal"),
             QStringLiteral("mg"), QStringLiteral("Guide"));
        // With false no gender is chosen, and its empty place leaves two blanks between "mg" and
        // "Guide".
        w.Option1->setValue(c.male);
        if (c.logIn)
            askLogIn(QStringLiteral("VERIFIER"));
        w.cmdAdd->click();
        EXPECT_EQ(audits(),
                  QStringList{QString::fromLatin1(c.employee) + QStringLiteral("|NUCLEAR|") +
                              QString::fromLatin1(c.action)});
    }
}

TEST_P(NucBuildTest, NothingIsStoredWithoutAnExamARefusedLogInOrAFailingAudit)
{
    conn().execute(QStringLiteral("INSERT INTO radiology.tbNucBuild (NucCode, ItemID, "
                                  "NormalValue) VALUES (0, 'NU001', 'Old')"));
    const QStringList before = rows();
    const QStringList listed{"NormalValue|Guide|Gender", "Old||"};
    frmNucBuildResult &w = open();
    // No exam, an exam forgotten by a click into its name, and a cancelled search: the pick is
    // empty and the grid keeps what it showed.
    w.cmdAdd->click();
    pickExam(w);
    // Clicking the name box drops the picked exam, code and name alike.
    QTest::mouseClick(w.txtExamName, Qt::LeftButton);
    EXPECT_EQ(w.txtExamName->text(), "");
    EXPECT_EQ(w.txtExamID->text(), "");
    EXPECT_EQ(gridRows(w.MSHFlexGrid1), listed);
    w.cmdAdd->click();
    pickExam(w);
    pickNext(QString());
    w.cmdSearchExam->click();
    EXPECT_EQ(w.txtExamID->text(), "");
    EXPECT_EQ(gridRows(w.MSHFlexGrid1), listed);
    w.cmdAdd->click();
    // One message for each Add so far: before any pick, after the click into the name, and after
    // the cancelled search.
    ASSERT_EQ(MsgBoxScript::shown().size(), 3);
    for (const MsgBoxScript::Shown &m : MsgBoxScript::shown())
        EXPECT_EQ(m.text, "No Exam Selected");
    pickExam(w);

    fill(w, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("N"), QStringLiteral("u"),
         QStringLiteral("g"));
    askLogIn(QString());
    w.cmdAdd->click();
    EXPECT_EQ(rows(), before);

    // Back to the starting state, so this Add gets past the log-in and fails at the missing audit
    // table instead.
    session().SetupLoginID = false;
    conn().execute(QStringLiteral("DROP TABLE build_file.tbCoUserUpdateLog"));
    MsgBoxScript::clear();
    w.cmdAdd->click();
    EXPECT_EQ(rows(), before);
    // The failed Add must leave the counter untouched as well as the table, so no number is used
    // up.
    EXPECT_EQ(conn().dialect().peekCounter(conn(), QStringLiteral("NUCCODE")), 0);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).style, vbCritical);
    // After a failure the entry stays in place and can be added again without retyping.
    EXPECT_EQ(boxes(w), (QStringList{"1", "2", "N", "u", "g"}));
    EXPECT_EQ(w.txtExamID->text(), "NU001");
}

TEST_P(NucBuildTest, MinimumAndMaximumTakeNumbersOnly)
{
    struct Case {
        const char *typed, *kept;
    } cases[] = {
        {"12a", ""}, {"0.5", "0.5"}, {"12", "12"}, {"-", ""}, {".", ""}, {"-5", "5"}, {"", ""},
    };
    frmNucBuildResult &w = open();
    for (QLineEdit *box : {w.txtMinValue, w.txtMaxValue})
        for (const Case &c : cases) {
            SCOPED_TRACE(box->objectName().toStdString() + " " + c.typed);
            box->clear();
            box->setFocus();
            // Keys arrive one at a time, so each partial text meets the filter. "12a" is emptied
            // at the "a"; "-5" loses the "-" at once and ends as "5"; "0.5" needs "0." to be
            // accepted on the way.
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
            EXPECT_EQ(box->text(), QString::fromLatin1(c.kept));
        }
}

TEST_P(NucBuildTest, TwoWorkstationsAddingAtOnceGetDistinctCodes)
{
    constexpr int kEach = 15;
    // Read before the threads start and captured by reference, so it must outlive both; the joins
    // below ensure that.
    const db::ConnectionSettings where = settings();
    auto add = [&where](const QString &item) {
        // Each thread opens its own connection, as two workstations would, and commits every row
        // separately so that the two can interleave.
        std::unique_ptr<db::Connection> c = db::Connection::open(where);
        for (int i = 0; i < kEach; ++i) {
            db::Transaction t(*c);
            db::addNucBuild(*c, {item, QString(), QString(), QString::number(i), QString(),
                                 QString(), QString()});
            t.commit();
        }
    };
    std::thread one(add, QStringLiteral("NU001"));
    std::thread two(add, QStringLiteral("NU002"));
    one.join();
    two.join();
    QSet<qint64> codes;
    for (db::RecordSet rs =
             conn().query(QStringLiteral("SELECT NucCode FROM radiology.tbNucBuild"));
         !rs.eof(); rs.moveNext())
        codes.insert(rs.field(0).toLongLong());
    // The set swallows duplicates, so one code given out twice would leave 29 instead of 30.
    EXPECT_EQ(codes.size(), 2 * kEach);
    EXPECT_TRUE(codes.contains(0));
    // Numbering starts at 0, so 30 rows without a gap end at 29.
    EXPECT_TRUE(codes.contains(2 * kEach - 1));
}

RIS_DB_TEST_SUITE(NucBuildTest);

} // namespace
} // namespace ris
