// The late-charge entry's money on the demo hospital (ZAMORA's visit 261011B, class "A"): the
// mark-up boxes count as they stand, ticked before or after a line, a box at value 0 for
// nothing; the total is the lines' sum and the posting charges it; a hostile doctor's fee is
// refused where confirmed and at posting, and nothing is written.
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "platform/search/codesearchcomponent.h"
#include "receivables/entry/frmreceivableentry.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace ris {
namespace {

using E = frmReceivableEntry;

class ReceivableMoneyTest : public test::DbTest {
protected:
    void arrange() override
    {
        db::loadDemoData(conn());
        // A Wednesday within the regular hours: no mark-up applies by itself.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 5, 13), QTime(10, 0)));
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("CLERK"), QStringLiteral("clerk")));
        // STAT "+" 400, the limit "+" 150, and a holiday mark-up of 0.
        conn().execute(QStringLiteral(
            "UPDATE radiology.tbRadioSetup SET Markup = '400', MarkUpOperator = '+', "
            "HighestMarkUpLimit = '150', HMarkUpLimitOperator = '+', HolidayMarkUp = '0', "
            "ERPatientMarkUp = '0', PMarkUp = '0', BeyondRegHrsMarkUp = '0', ExStat = '0', "
            "ExHoliday = '0' WHERE RevenueID = 'XR'"));
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        LoadRevenueSections(false);
        SetCurrentRevenue(QStringLiteral("XR"));
        LoadRadioSetup(s.CurrentRevenueID);
        s.SetupUnifiedSections = false;
        s.SetupLoginID = false;
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        MsgBoxScript::start();
    }
    void TearDown() override
    {
        MsgBoxScript::stop();
        window.reset();
        dropAllSharedInstances();
        session().CodeSearch.reset();
        DbTest::TearDown();
    }
    qint64 count(const char *sql)
    {
        return conn().query(QString::fromLatin1(sql)).field(0).toLongLong();
    }
    qint64 written()
    {
        return count("SELECT COUNT(*) FROM billing.tbBillOPDailyOut") +
               count("SELECT COUNT(*) FROM billing.tbBillDailyBill") +
               count("SELECT COUNT(*) FROM radiology.tbRISRequestLine");
    }
    E &open()
    {
        window = std::make_unique<E>();
        E &w = *window;
        w.txtHospNo->setText(QStringLiteral("100504"));
        w.txtOPDNo->setText(QStringLiteral("261011B"));
        w.txtAdmNo->setText(QStringLiteral("261011B"));
        w.txtRoomNo->setText(QStringLiteral("OPD"));
        w.txtDoctorID->setText(QStringLiteral("2001"));
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        // The opening's own checks tick nothing on a Wednesday.
        for (CheckBox *b : {w.chkStat, w.chkHoliday, w.chkERPatient, w.chkPortable})
            b->setValue(vbUnchecked);
        return w;
    }
    static void enter(E &w, int row, int col, const QString &text, bool confirm = true)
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
        QApplication::processEvents();
    }
    static void line(E &w, int row, const char *department, const char *code)
    {
        ASSERT_NO_FATAL_FAILURE(enter(w, row, E::colDepartment, QString::fromLatin1(department)));
        ASSERT_NO_FATAL_FAILURE(enter(w, row, E::colCode, QString::fromLatin1(code)));
    }
    static QString last()
    {
        return MsgBoxScript::shown().isEmpty() ? QString() : MsgBoxScript::shown().last().text;
    }
    std::unique_ptr<E> window;
};

// The skull series at 600: STAT 400 alone, the holiday box at value 0 beside it counting for
// nothing, so no limit: 1000.00 whether the boxes were ticked before the line or after it; the
// posting charges what the line and the total show.
TEST_P(ReceivableMoneyTest, TheBoxesCountAsTheyStandBeforeAndAfterTheLine)
{
    struct Order {
        const char *name;
        bool boxesFirst;
    };
    for (const Order &o :
         {Order{"ticked before the line", true}, Order{"ticked after it", false}}) {
        SCOPED_TRACE(o.name);
        E &w = open();
        auto tick = [&w] {
            w.chkStat->setValue(vbChecked);
            w.chkHoliday->setValue(vbChecked);
        };
        if (o.boxesFirst)
            tick();
        ASSERT_NO_FATAL_FAILURE(line(w, 1, "XR", "XR010"));
        ASSERT_EQ(w.grdTable->TextMatrix(1, E::colPrice), "600.00") << last().toStdString();
        if (!o.boxesFirst) {
            EXPECT_EQ(w.grdTable->TextMatrix(1, E::colAmount), "600.00");
            EXPECT_EQ(w.txtTotal->text(), "600.00");
            tick();
        }
        EXPECT_EQ(w.grdTable->TextMatrix(1, E::colAmount), "1000.00");
        EXPECT_EQ(w.txtTotal->text(), "1000.00") << "the total beside the line";
        const qint64 before = count("SELECT COUNT(*) FROM billing.tbBillOPDailyOut");
        QString ref;
        MsgBoxScript::clear();
        ASSERT_TRUE(w.PostReceivableLines(ref)) << last().toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM billing.tbBillOPDailyOut"), before + 1);
        EXPECT_EQ(conn()
                      .query(QStringLiteral("SELECT Amount FROM billing.tbBillOPDailyOut WHERE "
                                            "RefNum = ?"),
                             {ref})
                      .field(0)
                      .toDouble(),
                  1000.0);
        window.reset();
    }
}

TEST_P(ReceivableMoneyTest, AHostileFeeIsRefusedWhereConfirmedAndAtPosting)
{
    struct Case {
        const char *text, *refusal;
    };
    const Case cases[] = {
        {"-500", "The Price cannot be below zero."},
        {"1e9", "The Price \"1e9\" is not a number."},
        {"12,50", "The Price \"12,50\" is not a number."},
        {"0.005", "The Price has more than 2 decimals."},
        {"5OO", "The Price \"5OO\" is not a number."},
    };
    E &w = open();
    FlexGrid *g = w.grdTable;
    ASSERT_NO_FATAL_FAILURE(line(w, 1, "RD", "5001"));
    ASSERT_EQ(g->Col(), E::colPrice) << last().toStdString();
    ASSERT_NO_FATAL_FAILURE(enter(w, 1, E::colPrice, QStringLiteral("500")));
    ASSERT_EQ(g->TextMatrix(1, E::colAmount), "500.00");
    ASSERT_EQ(w.txtTotal->text(), "500.00");
    const qint64 before = written();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        MsgBoxScript::clear();
        ASSERT_NO_FATAL_FAILURE(enter(w, 1, E::colPrice, QString::fromLatin1(c.text)));
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_TRUE(last().startsWith(QString::fromLatin1(c.refusal))) << last().toStdString();
        EXPECT_EQ(g->TextMatrix(1, E::colPrice), "500");
        EXPECT_EQ(g->TextMatrix(1, E::colAmount), "500.00");
        EXPECT_EQ(w.txtTotal->text(), "500.00");
        // Pasted and never confirmed, or brought in by other means than the editor: the
        // posting refuses it (naming its line in the second case) and writes nothing.
        for (const bool inEditor : {true, false}) {
            MsgBoxScript::clear();
            if (inEditor) {
                ASSERT_NO_FATAL_FAILURE(
                    enter(w, 1, E::colPrice, QString::fromLatin1(c.text), false));
            } else {
                g->moveTo(1, E::colDepartment);
                w.grdTable_EnterCell();
                g->setTextMatrix(1, E::colPrice, QString::fromLatin1(c.text));
            }
            QString ref;
            EXPECT_FALSE(w.PostReceivableLines(ref));
            EXPECT_TRUE(ref.isEmpty());
            ASSERT_EQ(MsgBoxScript::shown().size(), 1);
            EXPECT_TRUE(last().startsWith(inEditor ? QString::fromLatin1(c.refusal)
                                                   : QStringLiteral("The Price of PROF. FEE")))
                << last().toStdString();
            EXPECT_EQ(written(), before);
            g->setTextMatrix(1, E::colPrice, QStringLiteral("500"));
        }
    }
}

RIS_DB_TEST_SUITE(ReceivableMoneyTest);

} // namespace
} // namespace ris
