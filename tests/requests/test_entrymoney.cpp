// Typed and pasted money in the request entries, on the demo hospital: a value the toolkit's rule
// refuses is told where it is confirmed (the cell keeps what it held) and again at Save (nothing
// written); the Total is the lines' sum after every kind of change; an unknown exam code is
// refused where it is typed and named at Save.
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/inpatient/frminpatient.h"
#include "requests/outpatient/frmoutpatient.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace ris {
namespace {

// Pasted into a Price editor, each is refused with its sentence.
struct Hostile {
    const char *text;
    const char *refusal;
};
const Hostile kHostile[] = {
    {"-350", "The Price cannot be below zero."},
    {"1e9", "The Price \"1e9\" is not a number."},
    {"12,50", "The Price \"12,50\" is not a number."},
    {"0.005", "The Price has more than 2 decimals."},
    {" 35 0 ", "The Price \"35 0\" is not a number."},
    {"350 PESOS", "The Price \"350 PESOS\" is not a number."},
    {"100000000", "The Price cannot be above 99999999.99."},
};

// What a request entry's test needs of its window: its grid, editor, total and Save.
struct EntryWindow {
    FlexGrid *grid;
    QLineEdit *box;
    QLineEdit *total;
    std::function<void()> save;
    std::function<void()> enterCell;
    int department, code, exam, price, quantity, amount;
};

class EntryMoneyTest : public test::DbTest {
protected:
    void arrange() override
    {
        db::loadDemoData(conn());
        // A Wednesday within the regular hours: no mark-up applies by itself.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 5, 13), QTime(10, 0)));
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("CLERK"), QStringLiteral("clerk")));
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        LoadRevenueSections(false);
        SetCurrentRevenue(QStringLiteral("XR"));
        LoadRadioSetup(s.CurrentRevenueID);
        s.SetupImagingReason = false;
        s.SetupLoginID = false;
        s.PdafEnabled = QStringLiteral("0");
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        s.CodeSearch->SearchMode = true;
        MsgBoxScript::start();
    }
    void TearDown() override
    {
        MsgBoxScript::stop();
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
        return count("SELECT COUNT(*) FROM radiology.tbRISRequestLine") +
               count("SELECT COUNT(*) FROM billing.tbBillDailyBill") +
               count("SELECT COUNT(*) FROM billing.tbBillOPDailyOut");
    }
    // The editor on the cell, the text given as a paste gives it, and Enter.
    static void type(EntryWindow &w, int row, int col, const QString &text, bool confirm = true)
    {
        if (w.grid->Rows() <= row)
            w.grid->setRows(row + 1);
        w.grid->moveTo(row, col);
        w.enterCell();
        ASSERT_TRUE(w.box->isVisible()) << row << "," << col;
        w.box->setText(text);
        if (confirm)
            QTest::keyClick(w.box, Qt::Key_Return);
    }
    static void typeLine(EntryWindow &w, int row, const char *code)
    {
        ASSERT_NO_FATAL_FAILURE(type(w, row, w.department, QStringLiteral("XR")));
        ASSERT_NO_FATAL_FAILURE(type(w, row, w.code, QString::fromLatin1(code)));
    }
    // The sum of the amounts the grid shows (no doctor is named: no fee is charged).
    static QString linesSum(const EntryWindow &w)
    {
        Money sum;
        for (int r = 1; r < w.grid->Rows(); ++r)
            if (!w.grid->TextMatrix(r, w.code).trimmed().isEmpty())
                sum += moneyVal(w.grid->TextMatrix(r, w.amount));
        return sum.toText(2);
    }
    static QString last() { return MsgBoxScript::shown().last().text; }

    // Every hostile paste into the open-rate exam's Price: refused at Enter with the cell as it
    // was, and at Save when never confirmed; the empty price is a zero charge Save refuses.
    void hostilePrices(EntryWindow w, const QString &quantityRefusal)
    {
        ASSERT_NO_FATAL_FAILURE(typeLine(w, 1, "XR010"));
        ASSERT_EQ(w.grid->TextMatrix(1, w.exam), QStringLiteral("SKULL APL"))
            << last().toStdString();
        const QString price = w.grid->TextMatrix(1, w.price);
        const QString amount = w.grid->TextMatrix(1, w.amount);
        const QString total = w.total->text();
        ASSERT_EQ(total, linesSum(w));
        const qint64 before = written();
        for (const Hostile &h : kHostile) {
            SCOPED_TRACE(h.text);
            MsgBoxScript::clear();
            ASSERT_NO_FATAL_FAILURE(type(w, 1, w.price, QString::fromLatin1(h.text)));
            ASSERT_EQ(MsgBoxScript::shown().size(), 1);
            EXPECT_TRUE(last().startsWith(QString::fromLatin1(h.refusal))) << last().toStdString();
            EXPECT_EQ(w.grid->TextMatrix(1, w.price), price) << "the cell keeps what it held";
            EXPECT_EQ(w.grid->TextMatrix(1, w.amount), amount);
            EXPECT_EQ(w.total->text(), total);
            // Pasted and never confirmed: Save commits it first, refuses it and writes nothing.
            MsgBoxScript::clear();
            ASSERT_NO_FATAL_FAILURE(type(w, 1, w.price, QString::fromLatin1(h.text), false));
            w.save();
            ASSERT_EQ(MsgBoxScript::shown().size(), 1);
            EXPECT_TRUE(last().startsWith(QString::fromLatin1(h.refusal))) << last().toStdString();
            EXPECT_EQ(w.grid->TextMatrix(1, w.price), price);
            EXPECT_EQ(written(), before);
            // Brought in by other means than the editor: Save names the field and its line.
            w.grid->moveTo(1, w.department);
            w.enterCell();
            w.grid->setTextMatrix(1, w.price, QString::fromLatin1(h.text));
            MsgBoxScript::clear();
            w.save();
            ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
            EXPECT_TRUE(
                MsgBoxScript::shown()[0].text.startsWith(QStringLiteral("The Price of SKULL APL")))
                << MsgBoxScript::shown()[0].text.toStdString();
            EXPECT_EQ(written(), before);
            w.grid->setTextMatrix(1, w.price, price);
        }
        MsgBoxScript::clear();
        ASSERT_NO_FATAL_FAILURE(type(w, 1, w.price, QString()));
        EXPECT_EQ(w.grid->TextMatrix(1, w.amount), QStringLiteral("0.00"));
        EXPECT_EQ(w.total->text(), QStringLiteral("0.00"));
        w.save();
        ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
        EXPECT_EQ(MsgBoxScript::shown()[0].text, quantityRefusal);
        EXPECT_EQ(written(), before);
    }

    // The Total after a line, a quantity and each mark-up box.
    void totalsFollowTheLines(EntryWindow w, const std::function<void(bool)> &stat,
                              const std::function<void(bool)> &er)
    {
        ASSERT_NO_FATAL_FAILURE(typeLine(w, 1, "XR001"));
        EXPECT_EQ(w.total->text(), linesSum(w)) << "one line";
        ASSERT_NO_FATAL_FAILURE(typeLine(w, 2, "XR010"));
        EXPECT_EQ(w.total->text(), linesSum(w)) << "two lines";
        ASSERT_NO_FATAL_FAILURE(type(w, 2, w.quantity, QStringLiteral("2")));
        EXPECT_EQ(w.grid->TextMatrix(2, w.quantity), QStringLiteral("2"));
        EXPECT_EQ(w.total->text(), linesSum(w)) << "a quantity";
        const QString plain = w.total->text();
        stat(true);
        EXPECT_NE(w.total->text(), plain) << "STAT adds its mark-up";
        EXPECT_EQ(w.total->text(), linesSum(w)) << "STAT";
        er(true);
        EXPECT_EQ(w.total->text(), linesSum(w)) << "STAT and ER";
        // A quantity typed and left by a click elsewhere is committed as Enter commits it; a
        // refused one goes back.
        const QString two = w.grid->TextMatrix(2, w.amount);
        ASSERT_NO_FATAL_FAILURE(type(w, 2, w.quantity, QStringLiteral("3"), false));
        w.grid->moveTo(1, w.department);
        w.enterCell();
        EXPECT_NE(w.grid->TextMatrix(2, w.amount), two);
        EXPECT_EQ(w.total->text(), linesSum(w)) << "a quantity left without Enter";
        MsgBoxScript::clear();
        ASSERT_NO_FATAL_FAILURE(type(w, 2, w.quantity, QStringLiteral("-3"), false));
        w.grid->moveTo(1, w.department);
        w.enterCell();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(last(), QStringLiteral("The Quantity cannot be below zero."));
        EXPECT_NE(w.grid->TextMatrix(2, w.quantity), QStringLiteral("-3"));
        EXPECT_EQ(w.total->text(), linesSum(w));
        ASSERT_NO_FATAL_FAILURE(typeLine(w, 3, "XR020"));
        EXPECT_EQ(w.total->text(), linesSum(w)) << "a line under the boxes";
        stat(false);
        er(false);
        EXPECT_EQ(w.total->text(), linesSum(w)) << "the boxes cleared";
    }

    // A code the section's exams do not hold: refused where it is typed; left in the cell
    // unconfirmed, named at Save instead of asking for its quantity.
    void unknownCode(EntryWindow w)
    {
        test::answerNextModal([](QWidget *list) { QMetaObject::invokeMethod(list, "reject"); });
        ASSERT_NO_FATAL_FAILURE(typeLine(w, 1, "XR999"));
        ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
        EXPECT_EQ(last(), QStringLiteral("The exam code XR999 is not in the section's exams."));
        EXPECT_EQ(w.grid->TextMatrix(1, w.code), QString()) << "the line keeps nothing of it";
        EXPECT_EQ(w.grid->TextMatrix(1, w.exam), QString());
        const qint64 before = written();
        MsgBoxScript::clear();
        w.grid->setTextMatrix(1, w.exam, QStringLiteral("X-RAY"));
        ASSERT_NO_FATAL_FAILURE(type(w, 1, w.code, QStringLiteral("XR999"), false));
        w.save();
        ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
        EXPECT_EQ(MsgBoxScript::shown()[0].text,
                  QStringLiteral("The exam code XR999 is not in the section's exams."));
        EXPECT_EQ(written(), before);
    }

    frmOutPatient &outPatient()
    {
        frmOutPatient &w = frmOutPatient::instance();
        w.setIdNum(QStringLiteral("260015B"));
        w.setHospNum(QStringLiteral("100004"));
        w.txtHospNo()->setText(QStringLiteral("100004"));
        w.txtOPDNo()->setText(QStringLiteral("260015B"));
        w.txtSname()->setText(QStringLiteral("SANTOS"));
        w.txtFname()->setText(QStringLiteral("LOURDES"));
        w.txtDoctorID()->setText(QStringLiteral("2001"));
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    // The two request entries name their grid, boxes and columns alike.
    template <class Window> static EntryWindow linesOf(Window &w)
    {
        return {w.grdTable(),
                w.txtEntry(),
                w.txtTotal(),
                [&w] { w.cmdSave_Click(); },
                [&w] { w.grdTable_EnterCell(); },
                Window::colDepartment,
                Window::colCode,
                Window::colExam,
                Window::colPrice,
                Window::colQuantity,
                Window::colAmount};
    }
    frmInPatient &inPatient()
    {
        frmInPatient &w = frmInPatient::instance();
        w.txtAdmNo()->setText(QStringLiteral("260020"));
        w.txtHospNo()->setText(QStringLiteral("100004"));
        w.txtRoomNo()->setText(QStringLiteral("420"));
        w.txtSname()->setText(QStringLiteral("SANTOS"));
        w.txtFname()->setText(QStringLiteral("LOURDES"));
        w.txtDoctorID()->setText(QStringLiteral("2001"));
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
};

TEST_P(EntryMoneyTest, AHostilePriceIsRefusedWhereConfirmedAndAtSave)
{
    {
        SCOPED_TRACE("out-patient");
        frmOutPatient &w = outPatient();
        hostilePrices(linesOf(w),
                      QStringLiteral("Please indicate the quantity for the exam 'SKULL APL'."));
        w.Unload();
    }
    {
        SCOPED_TRACE("in-patient");
        frmInPatient &w = inPatient();
        hostilePrices(linesOf(w), QStringLiteral("Enter the quantity for SKULL APL."));
        w.Unload();
    }
}

TEST_P(EntryMoneyTest, TheTotalIsTheLinesAfterEveryKindOfChange)
{
    conn().execute(QStringLiteral("UPDATE radiology.tbRadioSetup SET Markup = '100', "
                                  "MarkUpOperator = '+', ERPatientMarkUp = '0.1', "
                                  "ERPatientOperator = '*' WHERE RevenueID = 'XR'"));
    // The skull series is taken by the film, more than one at a time.
    conn().execute(QStringLiteral(
        "UPDATE radiology.tbBillExamListing SET OpenQuantity = '1' WHERE ItemID = 'XR010'"));
    {
        SCOPED_TRACE("out-patient");
        frmOutPatient &w = outPatient();
        totalsFollowTheLines(
            linesOf(w),
            [&w](bool on) { w.chkStat()->setValue(on ? vbChecked : vbUnchecked); },
            [&w](bool on) { w.chkERPatient()->setValue(on ? vbChecked : vbUnchecked); });
        w.Unload();
    }
    {
        SCOPED_TRACE("in-patient");
        frmInPatient &w = inPatient();
        totalsFollowTheLines(
            linesOf(w),
            [&w](bool on) { w.chkStat()->setValue(on ? vbChecked : vbUnchecked); },
            [&w](bool on) { w.chkERPatient()->setValue(on ? vbChecked : vbUnchecked); });
        w.Unload();
    }
}

TEST_P(EntryMoneyTest, AnUnknownExamCodeIsRefusedWhereTypedAndNamedAtSave)
{
    {
        SCOPED_TRACE("out-patient");
        frmOutPatient &w = outPatient();
        unknownCode(linesOf(w));
        w.Unload();
    }
    {
        SCOPED_TRACE("in-patient");
        frmInPatient &w = inPatient();
        unknownCode(linesOf(w));
        w.Unload();
    }
}

RIS_DB_TEST_SUITE(EntryMoneyTest);

} // namespace
} // namespace ris
