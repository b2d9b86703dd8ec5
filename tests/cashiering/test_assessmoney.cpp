// The assessment's money on the demo hospital: hostile values in a fee line's Price and Quantity
// (refused where confirmed and at Save, nothing drawn or written); the gross total is the lines'
// after each change; Portable in every order of ticking and entering gives one amount; an X-ray
// and a C.T. line saved and paid keep their own sections.
#include "cashiering/frmassess.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QTest>
#include <functional>

using namespace ris;

namespace {

using A = frmAssess;

class AssessMoneyTest : public test::DbTest {
protected:
    void arrange() override
    {
        db::loadDemoData(conn());
        // A Wednesday within the regular hours: no mark-up applies by itself.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 5, 13), QTime(10, 0)));
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("CLERK"), QStringLiteral("clerk")));
        // Portable "*" 0.2: a fifth of the price, never 0.2 added to it.
        conn().execute(QStringLiteral("UPDATE radiology.tbRadioSetup SET PMarkUp = '0.2', "
                                      "Operator = '*' WHERE RevenueID = 'XR'"));
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        SetCurrentRevenue(QStringLiteral("XR"));
        LoadRadioSetup(s.CurrentRevenueID);
        s.AllowWalkInEntry = QStringLiteral("True");
        s.AppointmentAlert = true;
        s.OptionEnableRadioPF = true;
        s.RisExamRevenueCheck = false;
        s.RisPatientEmail = false;
        s.SetupFilm = false;
        s.SetupFilmStockCard = false;
        s.SetupUnifiedSections = false;
        s.SetupLoginID = false;
        s.SetupImagingReason = false;
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        MsgBoxScript::start();
    }
    void TearDown() override
    {
        MsgBoxScript::stop();
        session().CodeSearch.reset();
        dropAllSharedInstances();
        DbTest::TearDown();
    }
    qint64 count(const QString &sql, const QVariantList &binds = {})
    {
        return conn().query(sql, binds).field(0).toLongLong();
    }
    QStringList rows(const QString &sql, const QVariantList &binds)
    {
        QStringList out;
        for (db::RecordSet rs = conn().query(sql, binds); !rs.eof(); rs.moveNext()) {
            QStringList f;
            for (int i = 0; i < rs.fieldCount(); ++i)
                f << rs.field(i).text();
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }
    // The window for the out-patient visit 260012B of SANTOS, LOURDES; `steps` run while it is
    // shown, then it closes unasked.
    void open(const std::function<void(frmAssess &)> &steps)
    {
        frmAssess &w = frmAssess::instance();
        test::answerNextModal([&w, steps](QWidget *) {
            w.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            w.optReg->setValue(true);
            w.txtIDNum->setText(QStringLiteral("260012B"));
            w.txtHospNum->setText(QStringLiteral("100004"));
            w.txtFname->setText(QStringLiteral("LOURDES"));
            w.txtDoctorID->setText(QStringLiteral("0"));
            w.fraExams->setEnabled(true);
            steps(w);
            w.txtSname->clear();
            w.reject();
        });
        w.exec();
    }
    static void enter(frmAssess &w, int row, int col, const QString &text, bool confirm = true)
    {
        FlexGrid *g = w.grdTable;
        if (g->Rows() <= row)
            g->setRows(row + 1);
        g->moveTo(row, col);
        w.grdTable_EnterCell();
        ASSERT_TRUE(w.txtEntry->isVisible()) << row << "," << col;
        w.txtEntry->setText(text);
        if (confirm)
            QTest::keyClick(w.txtEntry, Qt::Key_Return);
    }
    static void exam(frmAssess &w, int row, const char *department, const char *code)
    {
        ASSERT_NO_FATAL_FAILURE(enter(w, row, A::colDepartment, QString::fromLatin1(department)));
        ASSERT_NO_FATAL_FAILURE(enter(w, row, A::colCode, QString::fromLatin1(code)));
    }
    static QStringList amounts(frmAssess &w)
    {
        QStringList out;
        for (int r = 1; r < w.grdTable->Rows(); ++r)
            if (!w.grdTable->TextMatrix(r, A::colCode).isEmpty())
                out << w.grdTable->TextMatrix(r, A::colAmount);
        return out;
    }
    // Amounts and readers' fees, as the gross total counts them.
    static QString linesSum(frmAssess &w)
    {
        Money sum;
        for (int r = 1; r < w.grdTable->Rows(); ++r)
            sum += moneyVal(w.grdTable->TextMatrix(r, A::colAmount)) +
                   moneyVal(w.grdTable->TextMatrix(r, A::colReaderFee));
        return sum.toText(2);
    }
    static QString last()
    {
        return MsgBoxScript::shown().isEmpty() ? QString() : MsgBoxScript::shown().last().text;
    }
};

TEST_P(AssessMoneyTest, HostileFeesAreRefusedWhereConfirmedAndAtSave)
{
    struct Case {
        int col;
        const char *text;
        const char *refusal; // at the Enter
        const char *atSave;  // the start of the Save's message
    };
    const Case cases[] = {
        {A::colPrice, "-500", "The Price cannot be below zero.", "The Price of PROF. FEE"},
        {A::colPrice, "1e9", "The Price \"1e9\" is not a number.", "The Price of PROF. FEE"},
        {A::colPrice, "12,50", "The Price \"12,50\" is not a number.", "The Price of PROF. FEE"},
        {A::colPrice, "0.005", "The Price has more than 2 decimals.", "The Price of PROF. FEE"},
        {A::colPrice, "5 00", "The Price \"5 00\" is not a number.", "The Price of PROF. FEE"},
        {A::colQuantity, "-1", "The Quantity cannot be below zero.", "The Quantity of PROF. FEE"},
        {A::colQuantity, "1.5", "The Quantity must be a whole number.",
         "The Quantity of PROF. FEE"},
        {A::colQuantity, "ONE", "The Quantity \"ONE\" is not a number.",
         "The Quantity of PROF. FEE"},
    };
    open([&](frmAssess &w) {
        FlexGrid *g = w.grdTable;
        ASSERT_NO_FATAL_FAILURE(enter(w, 1, A::colDepartment, QStringLiteral("RD")));
        ASSERT_NO_FATAL_FAILURE(enter(w, 1, A::colCode, QStringLiteral("5001")));
        ASSERT_NO_FATAL_FAILURE(enter(w, 1, A::colPrice, QStringLiteral("500")));
        ASSERT_NO_FATAL_FAILURE(enter(w, 1, A::colQuantity, QStringLiteral("1")));
        ASSERT_EQ(g->TextMatrix(1, A::colAmount), "500.00") << last().toStdString();
        const qint64 counter =
            count(QStringLiteral("SELECT AssessmentNum FROM billing.tbAssessmentNum"));
        const qint64 lines = count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment"));
        for (const Case &c : cases) {
            SCOPED_TRACE(c.text);
            const QString before = g->TextMatrix(1, c.col);
            MsgBoxScript::clear();
            ASSERT_NO_FATAL_FAILURE(enter(w, 1, c.col, QString::fromLatin1(c.text)));
            ASSERT_EQ(MsgBoxScript::shown().size(), 1);
            EXPECT_TRUE(last().startsWith(QString::fromLatin1(c.refusal))) << last().toStdString();
            EXPECT_EQ(g->TextMatrix(1, c.col), before);
            EXPECT_EQ(g->TextMatrix(1, A::colAmount), "500.00");
            EXPECT_EQ(w.txtGross->text(), "500.00");
            // Pasted and never confirmed, or brought in by other means than the editor: the save
            // refuses it (naming its line in the second case), draws no number, writes nothing.
            for (const bool inEditor : {true, false}) {
                MsgBoxScript::clear();
                if (inEditor) {
                    ASSERT_NO_FATAL_FAILURE(enter(w, 1, c.col, QString::fromLatin1(c.text), false));
                } else {
                    g->moveTo(1, A::colDepartment);
                    w.grdTable_EnterCell();
                    g->setTextMatrix(1, c.col, QString::fromLatin1(c.text));
                }
                QString number;
                EXPECT_FALSE(w.SaveAssessment(number));
                EXPECT_TRUE(number.isEmpty());
                ASSERT_EQ(MsgBoxScript::shown().size(), 1);
                EXPECT_TRUE(last().startsWith(QString::fromLatin1(inEditor ? c.refusal : c.atSave)))
                    << last().toStdString();
                EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment")),
                          lines);
                EXPECT_EQ(
                    count(QStringLiteral("SELECT AssessmentNum FROM billing.tbAssessmentNum")),
                    counter);
                g->setTextMatrix(1, c.col, before);
            }
        }
    });
}

TEST_P(AssessMoneyTest, TheGrossTotalIsTheLinesAfterEveryKindOfChange)
{
    open([&](frmAssess &w) {
        ASSERT_NO_FATAL_FAILURE(exam(w, 1, "XR", "XR001"));
        EXPECT_EQ(w.txtGross->text(), linesSum(w)) << "a line";
        ASSERT_NO_FATAL_FAILURE(enter(w, 2, A::colDepartment, QStringLiteral("RD")));
        ASSERT_NO_FATAL_FAILURE(enter(w, 2, A::colCode, QStringLiteral("5001")));
        ASSERT_NO_FATAL_FAILURE(enter(w, 2, A::colPrice, QStringLiteral("500")));
        EXPECT_EQ(w.txtGross->text(), linesSum(w)) << "a fee line";
        ASSERT_NO_FATAL_FAILURE(enter(w, 2, A::colQuantity, QStringLiteral("2")));
        EXPECT_EQ(w.grdTable->TextMatrix(2, A::colAmount), "1000.00");
        EXPECT_EQ(w.txtGross->text(), linesSum(w)) << "a quantity";
        w.chkPortable->setValue(vbChecked);
        EXPECT_EQ(w.txtGross->text(), linesSum(w)) << "Portable";
        EXPECT_EQ(w.txtGross->text(), "1620.00") << "each line a fifth on its price";
        w.chkPortable->setValue(vbUnchecked);
        EXPECT_EQ(w.txtGross->text(), "1350.00");
    });
}

// Three exams at 350, 520 and 600: Portable ticked before, between or after the lines, then
// unticked and ticked again, gives each line its price and a fifth, and unticking its price.
TEST_P(AssessMoneyTest, PortableInEveryOrderGivesOneAmount)
{
    const QStringList portable{"420.00", "624.00", "720.00"};
    const QStringList plain{"350.00", "520.00", "600.00"};
    using Step = std::function<void(frmAssess &)>;
    const auto tick = [](bool on) {
        return Step([on](frmAssess &w) { w.chkPortable->setValue(on ? vbChecked : vbUnchecked); });
    };
    const auto line = [](int row, const char *code) {
        return Step(
            [row, code](frmAssess &w) { ASSERT_NO_FATAL_FAILURE(exam(w, row, "XR", code)); });
    };
    struct Order {
        const char *name;
        std::vector<Step> steps;
    };
    const Order orders[] = {
        {"ticked first", {tick(true), line(1, "XR001"), line(2, "XR002"), line(3, "XR010")}},
        {"ticked between", {line(1, "XR001"), tick(true), line(2, "XR002"), line(3, "XR010")}},
        {"ticked last, unticked, ticked again",
         {line(1, "XR001"), line(2, "XR002"), line(3, "XR010"), tick(true), tick(false),
          tick(true)}},
    };
    for (const Order &o : orders) {
        SCOPED_TRACE(o.name);
        open([&](frmAssess &w) {
            for (const Step &s : o.steps)
                ASSERT_NO_FATAL_FAILURE(s(w));
            EXPECT_EQ(amounts(w), portable);
            EXPECT_EQ(w.txtGross->text(), "1764.00");
            for (int r = 1; r <= 3; ++r)
                EXPECT_EQ(w.grdTable->TextMatrix(r, A::colPrice), plain[r - 1]);
            w.chkPortable->setValue(vbUnchecked);
            EXPECT_EQ(amounts(w), plain) << "unticked: the plain rate exactly";
            EXPECT_EQ(w.txtGross->text(), "1470.00");
        });
    }
}

// Opened in X-ray: a chest PA and a C.T. brain. The number is the window's section's; each line
// keeps its department, type and section, and once paid each request line is its section's.
TEST_P(AssessMoneyTest, AnXRayAndACTLineKeepTheirSectionsSavedAndPaid)
{
    QString number;
    open([&](frmAssess &w) {
        ASSERT_NO_FATAL_FAILURE(exam(w, 1, "XR", "XR001"));
        ASSERT_NO_FATAL_FAILURE(exam(w, 2, "CT", "CT001"));
        ASSERT_EQ(w.grdTable->TextMatrix(2, A::colParticular), "CT SCAN BRAIN PLAIN")
            << last().toStdString();
        w.txtSname->setText(QStringLiteral("SANTOS"));
        ASSERT_TRUE(w.SaveAssessment(number)) << last().toStdString();
    });
    EXPECT_TRUE(number.startsWith(QLatin1String("XR"))) << number.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT ItemID, RevenueID, DepartmentID, GType FROM "
                                  "billing.tbCashAssessment WHERE refnum = ? ORDER BY assessnum"),
                   {number}),
              QStringList({"XR001|XR|XR|2", "CT001|CT|CT|1"}));
    const db::RecordSet posted = conn().call(QStringLiteral("Radiology..spRadio_BackEntry"),
                                             {number, QStringLiteral("OR9001")});
    ASSERT_EQ(posted.field(0).toInt(), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT ItemID, RevenueID, SectionRevenueID, GType FROM "
                                  "radiology.tbRISRequestLine WHERE AssessmentNum = ? ORDER BY "
                                  "RequestNum"),
                   {number}),
              QStringList({"XR001|XR|XR|2", "CT001|CT|CT|1"}));
}

// A code the section's exams do not hold: refused where it is typed; left in the cell
// unconfirmed, named at Save instead of asking for its quantity, and no number is drawn.
TEST_P(AssessMoneyTest, AnUnknownExamCodeIsRefusedWhereTypedAndNamedAtSave)
{
    open([&](frmAssess &w) {
        FlexGrid *g = w.grdTable;
        test::answerNextModal([](QWidget *list) { static_cast<QDialog *>(list)->reject(); });
        ASSERT_NO_FATAL_FAILURE(exam(w, 1, "XR", "XR999"));
        EXPECT_EQ(last(), "The exam code XR999 is not in the section's exams.");
        EXPECT_EQ(g->TextMatrix(1, A::colCode), "");
        const qint64 counter =
            count(QStringLiteral("SELECT AssessmentNum FROM billing.tbAssessmentNum"));
        // The surname typed anew closes the exams to a search: the patient stays the same.
        w.txtSname->setText(QStringLiteral("SANTOS"));
        w.fraExams->setEnabled(true);
        g->setTextMatrix(1, A::colParticular, QStringLiteral("X-RAY"));
        g->moveTo(1, A::colDepartment);
        ASSERT_NO_FATAL_FAILURE(enter(w, 1, A::colCode, QStringLiteral("XR999"), false));
        MsgBoxScript::clear();
        QString number;
        EXPECT_FALSE(w.SaveAssessment(number));
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(last(), "The exam code XR999 is not in the section's exams.");
        EXPECT_EQ(count(QStringLiteral("SELECT AssessmentNum FROM billing.tbAssessmentNum")),
                  counter);
    });
}

// A C.T. line entered before makes C.T. current; the X-ray line's unknown code is still the
// window's section's and is named at Save.
TEST_P(AssessMoneyTest, AnUnknownExamCodeIsNamedAtSaveAfterAnotherSectionsLine)
{
    open([&](frmAssess &w) {
        FlexGrid *g = w.grdTable;
        ASSERT_NO_FATAL_FAILURE(exam(w, 1, "CT", "CT001"));
        ASSERT_EQ(g->TextMatrix(1, A::colParticular), "CT SCAN BRAIN PLAIN")
            << last().toStdString();
        ASSERT_EQ(session().CurrentRevenueID, "CT");
        w.txtSname->setText(QStringLiteral("SANTOS"));
        w.fraExams->setEnabled(true);
        ASSERT_NO_FATAL_FAILURE(enter(w, 2, A::colDepartment, QStringLiteral("XR")));
        ASSERT_NO_FATAL_FAILURE(enter(w, 2, A::colCode, QStringLiteral("XR999"), false));
        const qint64 counter =
            count(QStringLiteral("SELECT AssessmentNum FROM billing.tbAssessmentNum"));
        const auto namedAtSave = [&](const QString &code) {
            MsgBoxScript::clear();
            QString number;
            EXPECT_FALSE(w.SaveAssessment(number));
            ASSERT_EQ(MsgBoxScript::shown().size(), 1);
            EXPECT_EQ(last(), "The exam code " + code + " is not in the section's exams.");
            EXPECT_EQ(count(QStringLiteral("SELECT AssessmentNum FROM billing.tbAssessmentNum")),
                      counter);
        };
        namedAtSave(QStringLiteral("XR999"));
        // An unknown code left on a line of another section than the window's is named too.
        g->setTextMatrix(2, A::colDepartment, QStringLiteral("CT"));
        g->setTextMatrix(2, A::colCode, QStringLiteral("CT999"));
        namedAtSave(QStringLiteral("CT999"));
    });
}

RIS_DB_TEST_SUITE(AssessMoneyTest);

} // namespace
