// The requesting doctor of a saved slip changed with its audit row, and the charges of admitted
// emergency patients.
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/session.h"
#include "monitoring/frmadmitteder.h"
#include "monitoring/frmchangerequestdoc.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace ris {
namespace {

// Drives two windows against a seeded database: one replaces the requesting doctor of a saved
// slip, the other lists the charges of admitted emergency patients. The doctor tests load the
// window, look up a slip, type a doctor and save, then read the tables back through doctors() and
// audit(). The charge test records the database calls of a search and compares the values sent as
// well as the rows shown. Windows are shared instances that keep their state, so they are dropped
// between cases and in TearDown(), and the session's section settings steer both windows.
class RequestDoctorTest : public test::DbTest {
protected:
    void arrange() override
    {
        Session &s = session();
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        test::addSection(conn(), QStringLiteral("CT"), QStringLiteral("CT"), 3,
                         QStringLiteral("20"), true, QStringLiteral("CT-SCAN"));
        test::addSetupRow(conn(), QStringLiteral("XR"));
        test::addSetupRow(conn(), QStringLiteral("CT"));
        // The section rows have to be stored before this load, or the session's section list would
        // lack them.
        LoadRevenueSections(true);
        SetCurrentRevenue(QStringLiteral("XR"));
        test::addDoctor(conn(), "1004", "SANTOS", "LOURDES", {{"MiddleName", "PASCUAL"}});
        test::addDoctor(conn(), "2001", "O`HARA", "JOSE", {{"MiddleName", "M"}});
        test::admit(conn(), "260003", "H1",
                    {{"RoomID", "214"}, {"AdmDate", "2026-12-27 07:45:00"}, {"ERPatient", "1"}});
        test::admit(conn(), "260004", "H2",
                    {{"RoomID", "301"}, {"AdmDate", "2026-12-27 08:00:00"}});
        // An earlier visit of the same patient, at 06:10 against the admission at 07:45. The
        // charge list is expected to show 260011B as the ER number beside admission 260003.
        test::addVisit(conn(), "260011B", "H1",
                       {{"ERPatient", "1"}, {"AdmDate", "2026-12-27 06:10:00"}});
        line("1", "XR", "C9X", "260003", "O`NEIL", "420", "2026-12-27 08:20:00", "1");
        line("2", "XR", "C9X", "260003", "O`NEIL", "600.5", "2026-12-27 08:25:00", "0");
        line("3", "CT", "C9X", "260003", "O`NEIL", "4000", "2026-12-26 09:00:00", "0");
        line("4", "XR", "C7X", "260004", "REYES", "350", "2026-12-27 09:00:00", "0");
        // Two postings of one slip with the same doctor, the exam under XR and a fee under MD.
        // Because both start at 1004, a change that ignored the revenue would show up on the MD
        // row.
        run("INSERT INTO billing.tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Amount, "
            "DoctorID) VALUES ('260003', 'C9X', 'XR', 'X1', 420, '1004'), ('260003', 'C9X', "
            "'MD', '1004', 250, '1004')");
    }
    // The windows go first, while the fixture they were used with still stands, and none is left
    // over for the next test.
    void TearDown() override
    {
        dropAllSharedInstances();
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // Stores one request line. The lines differ in section, slip, patient number, surname, amount,
    // time and stat flag; doctor 1004 and the remaining fields are fixed, so a changed doctor
    // stands out.
    void line(const char *request, const char *section, const char *ref, const char *id,
              const char *last, const char *amount, const char *when, const char *stat)
    {
        test::addRequestLine(conn(), request, section,
                             {{"SectionRevenueID", section},
                              {"LineKind", "E"},
                              {"LineState", "X"},
                              {"RefNum", ref},
                              {"IdNum", id},
                              {"ItemID", "X1"},
                              {"Description", "CHEST PA"},
                              {"Amount", QString::fromLatin1(amount)},
                              {"TransDate", when},
                              {"RequestDoctorCode", "1004"},
                              {"RequestDoctorName", "SANTOS, LOURDES PASCUAL"},
                              {"LastName", last},
                              {"FirstName", "MARY"},
                              {"MiddleName", "R"},
                              {"isStat", stat}});
    }
    // Gives one "number:code:name" text per request line, in request order. COALESCE is needed
    // because joining a NULL name would make the whole text NULL; a NULL and an empty name
    // therefore look the same here, as in "1:00:".
    QStringList doctors()
    {
        QStringList out;
        for (db::RecordSet rs = conn().query(
                 QStringLiteral("SELECT RequestNum || ':' || RequestDoctorCode || ':' || "
                                "COALESCE(RequestDoctorName, '') AS D FROM "
                                "radiology.tbRISRequestLine ORDER BY RequestNum"));
             !rs.eof(); rs.moveNext())
            out << rs.text(QStringLiteral("D"));
        return out;
    }
    // Gives the first Action in sort order, or an empty string when the log has no row. It does
    // not count rows, so a caller that wants the row of one save empties the log beforehand.
    QString audit()
    {
        db::RecordSet rs = conn().query(
            QStringLiteral("SELECT Action FROM build_file.tbCoUserUpdateLog ORDER BY 1"));
        return rs.eof() ? QString() : rs.text(QStringLiteral("Action"));
    }
};

// Runs a full look-up and save for four kinds of doctor entry and checks the request lines, the
// audit text and, after the loop, the postings.
TEST_P(RequestDoctorTest, TheLookedUpSlipGetsTheNewDoctorWithItsAuditRow)
{
    struct Case {
        const char *name, *code, *typedName;
        QStringList lines;
        const char *audit;
    };
    const Case cases[] = {
        {"a listed doctor",
         "2001",
         "O'HARA, JOSE M",
         {"1:2001:O`HARA, JOSE M", "2:2001:O`HARA, JOSE M", "3:1004:SANTOS, LOURDES PASCUAL",
          "4:1004:SANTOS, LOURDES PASCUAL"},
         "Change Requesting Doctor C9X From SANTOS, LOURDES PASCUAL To O'HARA, JOSE M"},
        {"no listed doctor, a name",
         "0",
         "DR. OUTSIDE",
         {"1:0:DR. OUTSIDE", "2:0:DR. OUTSIDE", "3:1004:SANTOS, LOURDES PASCUAL",
          "4:1004:SANTOS, LOURDES PASCUAL"},
         "Change Requesting Doctor C9X From SANTOS, LOURDES PASCUAL To DR. OUTSIDE"},
        {"no doctor and no name",
         "00",
         "",
         {"1:00:", "2:00:", "3:1004:SANTOS, LOURDES PASCUAL", "4:1004:SANTOS, LOURDES PASCUAL"},
         "Change Requesting Doctor C9X From SANTOS, LOURDES PASCUAL To "},
        {"a code that is no number",
         "A7",
         "IGNORED",
         {"1:A7:", "2:A7:", "3:1004:SANTOS, LOURDES PASCUAL", "4:1004:SANTOS, LOURDES PASCUAL"},
         "Change Requesting Doctor C9X From SANTOS, LOURDES PASCUAL To IGNORED"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the starting doctor back and empties the log, so that a case does not read the
        // outcome of the one before it. The postings are not put back.
        run("UPDATE radiology.tbRISRequestLine SET RequestDoctorCode = '1004', "
            "RequestDoctorName = 'SANTOS, LOURDES PASCUAL'");
        run("DELETE FROM build_file.tbCoUserUpdateLog");
        frmChangeRequestDoc &w = frmChangeRequestDoc::instance();
        w.Form_Load();
        // The spaces around the number must not keep the slip from being found.
        w.Text1->setText(QStringLiteral(" C9X "));
        w.cmdSearch_Click();
        // The surname is stored as O`NEIL with a backtick and has to be shown with an apostrophe.
        EXPECT_EQ(w.Text2->text(), "O'NEIL, MARY R");
        EXPECT_EQ(w.Text4->text(), "SANTOS, LOURDES PASCUAL");
        ASSERT_TRUE(w.cmbSave->isEnabled());
        w.txtDoctorID->setText(QString::fromLatin1(c.code));
        w.txtDoctor->setText(QString::fromLatin1(c.typedName));
        MsgBoxScript::start();
        w.cmbSave_Click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, "Done.");
        MsgBoxScript::stop();
        EXPECT_EQ(doctors(), c.lines);
        EXPECT_EQ(audit(), QString::fromLatin1(c.audit));
        // Without this the next case would get the same window back, with its fields and button
        // states.
        dropAllSharedInstances();
    }
    // The exam's posting follows; the fee line of the reading doctor keeps its doctor.
    QStringList postings;
    for (db::RecordSet rs = conn().query(QStringLiteral(
             "SELECT RevenueID || ':' || DoctorID AS P FROM billing.tbBillDailyBill ORDER BY 1"));
         !rs.eof(); rs.moveNext())
        postings << rs.text(QStringLiteral("P"));
    // A7 is the code of the last case, since the postings carry over from case to case.
    EXPECT_EQ(postings, QStringList({"MD:1004", "XR:A7"}));
}

// Follows the save button through the events that switch it: opening, a look-up without a hit, a
// hit, an edited number and a change of section. Save may be enabled only while the details shown
// belong to the number and section now chosen.
TEST_P(RequestDoctorTest, SaveWaitsForALookUpOfWhatItChanges)
{
    frmChangeRequestDoc &w = frmChangeRequestDoc::instance();
    w.Form_Load();
    EXPECT_FALSE(w.cmbSave->isEnabled());
    w.Text1->setText(QStringLiteral("NOPE"));
    w.cmdSearch_Click();
    EXPECT_FALSE(w.cmbSave->isEnabled());
    w.Text1->setText(QStringLiteral("C9X"));
    w.cmdSearch_Click();
    EXPECT_TRUE(w.cmbSave->isEnabled());
    // Typing another number needs a look-up of it first.
    QTest::keyClicks(w.Text1, "1");
    EXPECT_FALSE(w.cmbSave->isEnabled());
    // Text1 now holds C9X1, which no line carries, so looking it up must not enable saving.
    w.cmdSearch_Click();
    EXPECT_FALSE(w.cmbSave->isEnabled());
    // Another section: the details are the previous section's.
    w.Text1->setText(QStringLiteral("C9X"));
    w.cmdSearch_Click();
    ASSERT_TRUE(w.cmbSave->isEnabled());
    // The two sections sit on buttons 1 and 2 in an order the test does not assume. Once CT's
    // index is known, 3 - ct gives the other one: 2 when ct is 1, and 1 when ct is 2.
    const int ct = w.optDepartment.tag(1) == QLatin1String("CT") ? 1 : 2;
    ASSERT_EQ(w.optDepartment.tag(ct), "CT");
    w.optDepartment[ct]->setValue(true);
    EXPECT_EQ(session().CurrentRevenueID, "CT");
    EXPECT_FALSE(w.cmbSave->isEnabled());
    // An empty code does nothing.
    w.optDepartment[3 - ct]->setValue(true);
    w.cmdSearch_Click();
    w.txtDoctorID->clear();
    MsgBoxScript::start();
    w.cmbSave_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    MsgBoxScript::stop();
    EXPECT_TRUE(audit().isEmpty());
}

// Shows that the doctor and the audit row are stored together or not at all: when the audit insert
// fails, the request line must still name the old doctor.
TEST_P(RequestDoctorTest, AFailedAuditRowLeavesTheDoctorUnchanged)
{
    frmChangeRequestDoc &w = frmChangeRequestDoc::instance();
    w.Form_Load();
    w.Text1->setText(QStringLiteral("C9X"));
    w.cmdSearch_Click();
    w.txtDoctorID->setText(QStringLiteral("2001"));
    // The table is dropped after the look-up, so the failure falls inside the save itself.
    run("DROP TABLE build_file.tbCoUserUpdateLog");
    MsgBoxScript::start();
    w.cmbSave_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, saveFailureLine(QStringLiteral("requesting doctor")));
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "Diagnostic Imaging System");
    // Letter case is ignored because PostgreSQL folds unquoted table names to small letters in its
    // messages.
    EXPECT_TRUE(MsgBoxScript::shown()[0].details.contains(QLatin1String("tbCoUserUpdateLog"),
                                                          Qt::CaseInsensitive))
        << MsgBoxScript::shown()[0].details.toStdString();
    MsgBoxScript::stop();
    EXPECT_TRUE(w.isVisible() || !w.result());
    EXPECT_EQ(doctors().first(), "1:1004:SANTOS, LOURDES PASCUAL");
}

// Searches by name, date range and section, first with the Enter key in the criteria box for four
// cases, then with it in the two date inputs.
TEST_P(RequestDoctorTest, TheAdmittedEmergencyPatientsChargesAreListed)
{
    // Pins the server's day to 27 December 2026, which the window takes as its default date.
    conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 12, 27), QTime(10, 0)));
    Session &s = session();
    struct Case {
        const char *name;
        bool unified;
        const char *criteria;
        QDate from;
        QStringList rows;
    };
    const QDate today(2026, 12, 27);
    // Expected rows run in time order: 4000.00 from the 26th, then 420.00 at 08:20 and 600.50 at
    // 08:25. The 4000.00 row needs both the earlier start date and all sections, because it is a
    // CT charge of the day before. A lone percent sign finds nothing, as no name contains one;
    // taken as a wildcard it would list both XR rows of the day.
    const Case cases[] = {
        {"today in the section",
         false,
         "",
         today,
         {"O'NEIL, MARY R|260003|260011B|420.00|214|Y",
          "O'NEIL, MARY R|260003|260011B|600.50|214|N"}},
        {"every section since yesterday",
         true,
         "",
         today.addDays(-1),
         {"O'NEIL, MARY R|260003|260011B|4000.00|214|N",
          "O'NEIL, MARY R|260003|260011B|420.00|214|Y",
          "O'NEIL, MARY R|260003|260011B|600.50|214|N"}},
        {"a name with an apostrophe",
         false,
         "o'neil, m",
         today,
         {"O'NEIL, MARY R|260003|260011B|420.00|214|Y",
          "O'NEIL, MARY R|260003|260011B|600.50|214|N"}},
        {"a percent sign matches itself", false, "%", today, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the window loads; with unified sections on, the search is expected to send an
        // empty section.
        s.SetupUnifiedSections = c.unified;
        frmAdmittedER &w = frmAdmittedER::instance();
        w.Form_Load();
        EXPECT_EQ(w.dtStart->date(), today);
        w.txtCriteria->setText(QString::fromLatin1(c.criteria));
        w.dtStart->setDate(c.from);
        // Recording starts after the load and the date change, so the count of one covers the key
        // press alone.
        conn().clearRecordedCalls();
        conn().setRecordCalls(true);
        // Enter in any of the three inputs searches.
        QTest::keyClick(w.txtCriteria, Qt::Key_Return);
        conn().setRecordCalls(false);
        ASSERT_EQ(conn().recordedCalls().size(), 1);
        // The criteria travel as typed, without escaping or a change of letter case. The end date
        // was never set here and stays on the server's day.
        EXPECT_EQ(conn().recordedCalls()[0].values,
                  QStringList({QString::fromLatin1(c.criteria), c.from.toString("MM/dd/yyyy"),
                               "12/27/2026", c.unified ? QString() : QStringLiteral("XR")}));
        ASSERT_EQ(w.lvwRequest->columnCount(), 10);
        EXPECT_EQ(w.lvwRequest->headerItem()->text(2), "ER Number");
        QStringList rows;
        for (int i = 0; i < w.lvwRequest->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = w.lvwRequest->topLevelItem(i);
            // Picks the patient, admission number, ER number, amount, room and stat columns out of
            // the ten.
            rows << QStringList({it->text(0), it->text(1), it->text(2), it->text(5), it->text(8),
                                 it->text(9)})
                        .join('|');
        }
        EXPECT_EQ(rows, c.rows);
        dropAllSharedInstances();
    }
    s.SetupUnifiedSections = false;
    frmAdmittedER &w = frmAdmittedER::instance();
    w.Form_Load();
    // The casts give both date inputs one pointer type, which a braced list in a range-for needs.
    for (QWidget *input : {static_cast<QWidget *>(w.dtStart), static_cast<QWidget *>(w.dtEnd)}) {
        conn().clearRecordedCalls();
        conn().setRecordCalls(true);
        QTest::keyClick(input, Qt::Key_Return);
        conn().setRecordCalls(false);
        EXPECT_EQ(conn().recordedCalls().size(), 1);
    }
}

RIS_DB_TEST_SUITE(RequestDoctorTest);

} // namespace
} // namespace ris
