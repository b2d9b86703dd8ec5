// The exam build file: the rate set each build type saves and what the rate boxes and the
// pricing look-ups read back (also at VORN), a new exam's code, a save that fails part way
// (nothing stays), the checks that come before any write, the supply flag, the editing switch,
// and the supplies grid's moves, keys and quantities.
#include "buildfiles/exams/frmexambuild.h"
#include "core/fees.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/exambuild.h"
#include "database/requestsave.h"
#include "database/statusletters.h"
#include "dialogs/clsloadexam.h"
#include "tests/buildfiles/exambuildfixture.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>

namespace ris {
namespace {

// Drives the exam window through its widgets and then reads the tables by SQL, since one save
// touches the listing, the section's exam master, the supplies, the default film and the audit
// table. The seeded exams differ in their flags: XR001 has no supply tag, XR002 has one and a
// maximum quantity of 4.
class ExamBuildWindowTest : public test::ExamBuildTest {
protected:
    frmExamBuild &open()
    {
        frmExamBuild &w = frmExamBuild::instance();
        w.Form_Load();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        return w;
    }
    static QStringList rates(const frmExamBuild &w)
    {
        QStringList r;
        for (const QLineEdit *b : w.txtRate)
            r << b->text();
        return r;
    }
    // Builds the column names from the family and a letter, since column names cannot be bound as
    // values: "Rate" with n = 3 reads RateA, RateB and RateC. Each amount goes through Money and
    // is written without decimals, so 101.00 comes back as "101" and the expected lists need not
    // follow a database's own number format. Text that Money cannot parse counts as zero.
    QStringList stored(const QString &family, int n, const QString &item = QStringLiteral("XR001"))
    {
        QStringList cols;
        for (int i = 0; i < n; ++i)
            cols << QStringLiteral("CAST(%1%2 AS VARCHAR(20))").arg(family).arg(QChar(u'A' + i));
        db::RecordSet rs = conn().query(
            QStringLiteral("SELECT %1 FROM radiology.tbBillExamListing WHERE RevenueID = 'XR' AND "
                           "ItemID = ?")
                .arg(cols.join(QStringLiteral(", "))),
            {item});
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << db::Money::parse(rs.field(i).text()).value_or(db::Money()).toText(0);
        return out;
    }
};

TEST_P(ExamBuildWindowTest, EachBuildTypeSavesAndReadsBackItsOwnRateSet)
{
    struct Case {
        const char *site;
        int option;
        const char *family;
        int stored; // columns the letter writes
    };
    // The site changes one thing: the Exam type writes nine columns in the first group and eight
    // at VORN. The other three types write seven in both.
    const Case cases[] = {
        {"", 0, "Rate", 9},         {"", 1, "ReaderFee", 7},        {"", 2, "HMORate", 7},
        {"", 3, "HMOReaderFee", 7}, {"VORN", 0, "Rate", 8},         {"VORN", 1, "ReaderFee", 7},
        {"VORN", 2, "HMORate", 7},  {"VORN", 3, "HMOReaderFee", 7},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.site) + " " + k.family);
        conn().execute(QStringLiteral(
            "UPDATE radiology.tbBillExamListing SET RateA = 0, RateB = 0, RateC = 0, RateD = 0, "
            "RateE = 0, RateF = 0, RateG = 0, RateH = 0, RateI = 55, ReaderFeeA = 0, ReaderFeeB "
            "= 0, ReaderFeeC = 0, ReaderFeeD = 0, ReaderFeeE = 0, ReaderFeeF = 0, ReaderFeeG = 0, "
            "HMORateA = 0, HMORateB = 0, HMORateC = 0, HMORateD = 0, HMORateE = 0, HMORateF = 0, "
            "HMORateG = 0, HMOReaderFeeA = 0, HMOReaderFeeB = 0, HMOReaderFeeC = 0, HMOReaderFeeD "
            "= 0, HMOReaderFeeE = 0, HMOReaderFeeF = 0, HMOReaderFeeG = 0, SectionID = 'H', "
            "Classification = NULL WHERE ItemID = 'XR001'"));
        session().SiteCode = QString::fromLatin1(k.site);
        frmExamBuild &w = open();
        w.OpenExamEntry(QStringLiteral("XR001"));
        // The build type is chosen before the boxes are filled, because it decides which column
        // family the nine boxes stand for.
        w.optClass[k.option]->setValue(true);
        ASSERT_EQ(w.txtExamID->text(), "XR001");
        // Each box gets its own value, 101 to 109, so two swapped columns would show. A type with
        // seven columns has to store 101 to 107 and drop the last two.
        for (int i = 0; i < 9; ++i)
            w.txtRate[i]->setText(QString::number(101 + i));
        w.cmdSave->click();
        ASSERT_EQ(lastMessage(), "The entry has been saved.");

        QStringList expected;
        for (int i = 0; i < k.stored; ++i)
            expected << QString::number(101 + i);
        EXPECT_EQ(stored(QString::fromLatin1(k.family), k.stored), expected);
        // Rate I: only the full Exam call carries it.
        EXPECT_EQ(stored(QStringLiteral("Rate"), 9).last(),
                  k.option == 0 && k.stored == 9 ? "109" : "55");
        EXPECT_EQ(text(QStringLiteral("SELECT COALESCE(Classification, 'null') FROM "
                                      "radiology.tbBillExamListing WHERE ItemID = 'XR001'")),
                  "null")
            << "the build type does not classify the exam";

        // The boxes read the set back under the same build type.
        w.OpenExamEntry(QStringLiteral("XR001"));
        w.optClass[k.option]->setValue(true);
        QStringList shown = rates(w);
        QStringList want;
        for (int i = 0; i < 9; ++i)
            want << (i < k.stored ? QString::number(101 + i) + QStringLiteral(".00")
                                  : QStringLiteral("0"));
        EXPECT_EQ(shown, want);

        // The pricing look-ups read the same columns.
        switch (k.option) {
        case 0: {
            clsLoadExam exam;
            exam.LoadExam(QStringLiteral("XR001"));
            EXPECT_DOUBLE_EQ(exam.RateB(), 102);
            break;
        }
        case 1:
            // The letter picks the column: C is the third, hence 103. The last argument chooses
            // between the reader's fee and its HMO counterpart, whose G is the seventh value, 107.
            EXPECT_EQ(GetReaderFee(QStringLiteral("XR001"), QStringLiteral("C"), false).toText(0),
                      "103");
            break;
        case 2:
            EXPECT_EQ(GetHmoRate(QStringLiteral("XR001"), QStringLiteral("B")).toText(0), "102");
            // The stored procedure is asked for D, the fourth HMO rate, so it and GetHmoRate are
            // both held to the columns just saved.
            EXPECT_EQ(
                conn()
                    .call(QStringLiteral("Radiology..Radio_SpecialHMORates"),
                          {QStringLiteral("XR001"), QStringLiteral("XR"), QStringLiteral("D")})
                    .text(QStringLiteral("Rate"))
                    .toDouble(),
                104);
            break;
        default:
            EXPECT_EQ(GetReaderFee(QStringLiteral("XR001"), QStringLiteral("G"), true).toText(0),
                      "107");
        }
        w.optClass[0]->setValue(true);
        w.close();
        // The next round has another site code or build type and should meet a new window; its
        // messages are cleared too, so an old "saved" cannot answer for a save that failed.
        frmExamBuild::dropInstance();
        MsgBoxScript::clear();
    }
}

TEST_P(ExamBuildWindowTest, ANewExamGetsACodeThatItsMasterFilmAndSuppliesShare)
{
    frmExamBuild &w = open();
    // New puts the word NEW in the code box as a placeholder. The real code is given during the
    // save and has to be the same in the four tables read below.
    w.cmdNew->click();
    EXPECT_EQ(w.txtExamID->text(), "NEW");
    w.txtExam->setText(QStringLiteral("SKULL APL"));
    w.txtSectionID->setText(QStringLiteral("H"));
    w.chkQuantity->setValue(vbChecked);
    w.txtMaxQty->setText(QStringLiteral("3"));
    w.chkIsSupply->setValue(vbChecked);
    w.txtRate[0]->setText(QStringLiteral("450"));
    w.txtSupplyID->setText(QStringLiteral("2"));
    const QStringList supply{QStringLiteral("CSR"),     QStringLiteral("1001"),
                             QStringLiteral("SYRINGE"), QStringLiteral("2"),
                             QStringLiteral("L21"),     QStringLiteral("INV21")};
    // The six values fill columns 1 to 6 of the first supply row, from the department to the
    // inventory code; column 0 is left alone.
    for (int c = 0; c < supply.size(); ++c)
        w.grdSupplies->setTextMatrix(1, c + 1, supply[c]);
    w.cmdSave->click();
    ASSERT_EQ(lastMessage(), "The entry has been saved.");

    // The code is not known beforehand, so the exam is found by its description. XR0001 has four
    // digits and is a different key from the seeded XR001, which is opened further down.
    const QString code = text(QStringLiteral(
        "SELECT ItemID FROM radiology.tbBillExamListing WHERE Description = 'SKULL APL'"));
    EXPECT_EQ(code, "XR0001");
    EXPECT_EQ(text(QStringLiteral("SELECT OpenQuantity || '/' || CAST(MaxQty AS VARCHAR(10)) || "
                                  "'/' || isSupply FROM build_file.tbcoXrayExam WHERE XRAYExamID = "
                                  "'XR0001'")),
              "1/3/1");
    EXPECT_EQ(text(QStringLiteral("SELECT OpenQuantity FROM radiology.tbBillExamListing WHERE "
                                  "ItemID = 'XR0001'")),
              "1")
        << "the pricing look-ups read the listing's flag";
    EXPECT_EQ(text(QStringLiteral("SELECT ItemID || '/' || CAST(Quantity AS VARCHAR(10)) FROM "
                                  "radiology.tbRadioBuildSupplies WHERE ExamCode = 'XR0001'")),
              "1001/2");
    EXPECT_EQ(text(QStringLiteral(
                  "SELECT FilmCode FROM radiology.tbInvDefaultFilm WHERE ItemID = 'XR0001'")),
              "2");
    EXPECT_EQ(auditRows(), 1);
    EXPECT_EQ(w.tabBuild->currentIndex(), 0);

    // The sub record brings the flags back; New starts a fresh exam without them.
    w.chkIsSupply->setValue(vbUnchecked);
    // The supply box was cleared just above, so a tick after loading can come only from the stored
    // record.
    w.OpenExamEntry(QStringLiteral("XR0001"));
    EXPECT_EQ(w.chkIsSupply->value(), vbChecked);
    EXPECT_EQ(w.chkQuantity->value(), vbChecked);
    EXPECT_EQ(w.txtMaxQty->text(), "3");
    EXPECT_EQ(w.txtSupplyID->text(), "2");
    EXPECT_EQ(w.grdSupplies->Rows(), 2);
    w.OpenExamEntry(QStringLiteral("XR001"));
    EXPECT_EQ(w.chkIsSupply->value(), vbUnchecked)
        << "the next exam's own flag, not the last one's";
    w.OpenExamEntry(QStringLiteral("XR002"));
    EXPECT_EQ(w.chkIsSupply->value(), vbChecked);
    EXPECT_EQ(w.txtMaxQty->text(), "4");
    w.cmdNew->click();
    EXPECT_EQ(w.chkIsSupply->value(), vbUnchecked);
}

TEST_P(ExamBuildWindowTest, AFailingFilmStepLeavesEverythingAsItWasAndKeepsTheEntry)
{
    conn().execute(
        QStringLiteral("INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, "
                       "LineNo, DeptRevenueID, ItemID, ItemDesc, Quantity, Location, "
                       "InventoryCode) VALUES ('XR', 'XR001', 1, 'CSR', '1001', "
                       "'SYRINGE', 3, 'L21', 'INV21')"));
    frmExamBuild &w = open();
    w.OpenExamEntry(QStringLiteral("XR001"));
    ASSERT_EQ(w.grdSupplies->Rows(), 2);
    w.txtExam->setText(QStringLiteral("CHANGED"));
    w.chkQuantity->setValue(vbChecked);
    w.grdSupplies->setTextMatrix(1, frmExamBuild::colQuantity, QStringLiteral("9"));
    // Dropped after the entry is loaded, so that opening is not disturbed and the save alone
    // fails. The listing, the supplies and the master must read as before: CHEST PA, 3 and 0, not
    // CHANGED, 9 and 1.
    conn().execute(QStringLiteral("DROP TABLE radiology.tbInvDefaultFilm"));
    w.cmdSave->click();

    // The style can join an icon with button flags, so the icon is masked out before it is
    // compared.
    EXPECT_EQ(MsgBoxScript::shown().last().style & vbCritical, vbCritical);
    EXPECT_EQ(text(QStringLiteral(
                  "SELECT Description FROM radiology.tbBillExamListing WHERE ItemID = 'XR001'")),
              "CHEST PA");
    EXPECT_EQ(text(QStringLiteral("SELECT CAST(Quantity AS VARCHAR(10)) FROM "
                                  "radiology.tbRadioBuildSupplies WHERE ExamCode = 'XR001'")),
              "3");
    EXPECT_EQ(text(QStringLiteral(
                  "SELECT OpenQuantity FROM build_file.tbcoXrayExam WHERE XRAYExamID = 'XR001'")),
              "0");
    EXPECT_EQ(auditRows(), 0);
    EXPECT_EQ(w.txtExamID->text(), "XR001");
    EXPECT_EQ(w.txtExam->text(), "CHANGED");
    EXPECT_EQ(w.tabBuild->currentIndex(), 1);
}

TEST_P(ExamBuildWindowTest, RefusedInputWritesNothing)
{
    // rateC is the text put into the box that rate names, which is box C unless a case says
    // otherwise. The defaults for code and location make the supply row complete, so a case spells
    // out just the field it spoils.
    struct Case {
        const char *maxQty, *rateC, *quantity;
        bool refuseLogIn;
        const char *message;
        int rate = 2; // the rate box that takes rateC
        const char *code = "1001", *location = "L21";
    };
    // Rate texts meet two checks with different messages. "12x" and "12 50" fail as not numeric;
    // "1e9" and "12,50" get past that and are stopped by a stricter reading that wants digits and
    // a point. Then come the limits: two decimals, so 0.005 is refused, and 99999999.99, so
    // 100000000 is refused. Supply quantities end at 32767, the top of a signed 16-bit number. The
    // last case has valid values throughout and is stopped by the log-in alone.
    const Case cases[] = {
        {"", "1", "1", false, "Maximum Quantity should be of type NUMERIC."},
        {"abc", "1", "1", false, "Maximum Quantity should be of type NUMERIC."},
        {"1", "12x", "1", false, "Rate C should be of type NUMERIC."},
        {"1", "-350", "1", false, "The Rate A cannot be below zero.", 0},
        {"1", "1e9", "1", false,
         "The Rate C \"1e9\" is not a number. Type digits with a point for the decimals, as in "
         "1250.50."},
        {"1", "12,50", "1", false,
         "The Rate B \"12,50\" is not a number. Type digits with a point for the decimals, as "
         "in 1250.50.",
         1},
        {"1", "0.005", "1", false, "The Rate I has more than 2 decimals.", 8},
        {"1", "12 50", "1", false, "Rate C should be of type NUMERIC."},
        {"1", "100000000", "1", false, "The Rate C cannot be above 99999999.99."},
        {"1", "", "40000", false, "The quantity of supply row 1 is too large (32767 at most)."},
        {"1", "", "-3", false, "The quantity of supply row 1 cannot be below zero."},
        {"1", "", "3x", false,
         "The quantity of supply row 1 \"3x\" is not a number. Type digits with a point for the "
         "decimals, as in 1250.50."},
        {"1", "", "2", false,
         "Supply row 1 has no code. Enter its code, or empty its quantity to leave the row out.", 2,
         ""},
        {"1", "", "2", false,
         "Supply row 1 (1001) has no stock location: its department was not looked up. Press "
         "Enter on its department, or empty its code and quantity to leave the row out.",
         2, "1001", ""},
        {"1", "", "1", true, "Access denied!"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.message);
        frmExamBuild &w = open();
        w.OpenExamEntry(QStringLiteral("XR001"));
        w.txtExam->setText(QStringLiteral("CHANGED"));
        w.txtMaxQty->setText(QString::fromLatin1(k.maxQty));
        w.txtRate[k.rate]->setText(QString::fromLatin1(k.rateC));
        const QStringList supply{QStringLiteral("CSR"),     QString::fromLatin1(k.code),
                                 QStringLiteral("SYRINGE"), QString::fromLatin1(k.quantity),
                                 QString::fromLatin1(k.location), QStringLiteral("INV21")};
        for (int c = 0; c < supply.size(); ++c)
            w.grdSupplies->setTextMatrix(1, c + 1, supply[c]);
        if (k.refuseLogIn)
            askLogIn(QString());
        w.cmdSave->click();
        // Switches the log-in off again, so that a case placed after the refused one would not be
        // asked for it.
        session().SetupLoginID = false;
        EXPECT_EQ(lastMessage(), k.message);
        EXPECT_EQ(text(QStringLiteral("SELECT Description FROM radiology.tbBillExamListing WHERE "
                                      "ItemID = 'XR001'")),
                  "CHEST PA");
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRadioBuildSupplies")), 0);
        EXPECT_EQ(auditRows(), 0);
        w.close();
        frmExamBuild::dropInstance();
    }
}

// A rate typed or pasted is checked as its box is left; Cancel Entry is not held up by it.
TEST_P(ExamBuildWindowTest, ARateIsCheckedAsItsBoxIsLeft)
{
    frmExamBuild &w = open();
    w.OpenExamEntry(QStringLiteral("XR001"));
    w.txtRate[0]->setFocus();
    w.txtRate[0]->setText(QStringLiteral("-350"));
    MsgBoxScript::clear();
    QTest::keyClick(w.txtRate[0], Qt::Key_Tab);
    EXPECT_EQ(lastMessage(), "The Rate A cannot be below zero.");
    EXPECT_EQ(w.focusWidget(), w.txtRate[0]);
    MsgBoxScript::clear();
    // Answering No keeps the entry open, which the rest of the test needs.
    MsgBoxScript::setNextAnswer(vbNo);
    // The press comes while -350 is still in the box. The message that follows must be the
    // question of Cancel Entry, not the one about the rate.
    QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
    EXPECT_EQ(lastMessage(), "Current entry will not be saved! Do you want to continue?");
    w.txtRate[0]->setFocus();
    w.txtRate[0]->setText(QStringLiteral(" 350.50 "));
    QTest::keyClick(w.txtRate[0], Qt::Key_Tab);
    EXPECT_NE(w.focusWidget(), w.txtRate[0]);
    // The one message is the cancel question: the script was cleared just before it, and " 350.50
    // " with its blanks was accepted without a word.
    EXPECT_EQ(MsgBoxScript::shown().size(), 1);
}

TEST_P(ExamBuildWindowTest, NewAndEditFollowTheUpdatePriceSwitch)
{
    struct Case {
        const char *value; // nullptr: absent
        bool enabled;
    };
    for (const Case &k : {Case{nullptr, false}, Case{"0", false}, Case{"1", true}}) {
        SCOPED_TRACE(k.value ? k.value : "absent");
        // The setting has to be in place before the window opens. It can outlast a test, so the
        // absent case deletes it instead of relying on its not being there.
        if (k.value)
            SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("UPDATEPROCPRICE"),
                        QStringLiteral("ISENABLED"), QString::fromLatin1(k.value));
        else
            DeleteSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("UPDATEPROCPRICE"));
        frmExamBuild &w = open();
        EXPECT_EQ(w.cmdNew->isEnabled(), k.enabled);
        EXPECT_EQ(w.cmdEdit->isEnabled(), k.enabled);
        ASSERT_GT(w.grdTable->Rows(), 1);
        // Row 1 of the list is XR002. The signal is emitted directly, so the handler runs whatever
        // the state of the Edit button and has to heed the switch itself.
        w.grdTable->moveTo(1, 1);
        emit w.grdTable->DblClick();
        EXPECT_EQ(w.txtExamID->text(), k.enabled ? "XR002" : "") << "the list opens no exam";
        EXPECT_EQ(w.tabBuild->isTabVisible(2), false);
        w.close();
        frmExamBuild::dropInstance();
    }
}

TEST_P(ExamBuildWindowTest, TheListFollowsTheTypedSearchAndTheMachinesFillTheirBox)
{
    // M2 is inserted first, so M1 at index 1 shows that the box does not simply follow the order
    // of insertion. The count of 3 is the two machines and an entry ahead of them.
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioBuildMachines (MachineID, "
                                  "MachineName) VALUES ('M2', 'DR ROOM'), ('M1', 'CR ROOM')"));
    frmExamBuild &w = open();
    EXPECT_EQ(w.cmbMachines->count(), 3);
    EXPECT_EQ(w.cmbMachines->itemText(1), "M1-CR ROOM");
    EXPECT_EQ(w.grdTable->Rows(), 3);
    w.txtSearch->setFocus();
    QTest::keyClicks(w.txtSearch, QStringLiteral("lat"));
    EXPECT_EQ(w.txtSearch->text(), "LAT");
    ASSERT_EQ(w.grdTable->Rows(), 2);
    EXPECT_EQ(w.grdTable->TextMatrix(1, 1), "XR002");
    // In Qt setText raises textChanged but not textEdited. The list goes on showing the one match
    // for LAT although the box is now empty.
    w.txtSearch->setText(QString());
    EXPECT_EQ(w.grdTable->Rows(), 2) << "text the window sets does not reload";
}

TEST_P(ExamBuildWindowTest, SupplyGridMovesKeysAndKeepsALoadedQuantity)
{
    conn().execute(
        QStringLiteral("INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, "
                       "LineNo, DeptRevenueID, ItemID, ItemDesc, Quantity, Location, "
                       "InventoryCode) VALUES ('XR', 'XR001', 1, 'CSR', '1001', "
                       "'SYRINGE', 3, 'L21', 'INV21')"));
    frmExamBuild &w = open();
    w.OpenExamEntry(QStringLiteral("XR001"));
    // The supplies tab is hidden when the window opens, and a widget on a hidden tab is not
    // visible, which the checks on txtEntry depend on.
    w.tabBuild->setTabVisible(2, true);
    w.tabBuild->setCurrentIndex(2);
    FlexGrid *g = w.grdSupplies;
    ASSERT_EQ(g->Rows(), 2) << "n records, n + 1 rows, no blank row";
    g->moveTo(1, frmExamBuild::colQuantity);
    EXPECT_EQ(g->TextMatrix(1, frmExamBuild::colQuantity), "3") << "a loaded quantity stays";
    ASSERT_TRUE(w.txtEntry->isVisible());
    // The x is dropped, and the 5 replaces the loaded 3 instead of making 35.
    QTest::keyClicks(w.txtEntry, QStringLiteral("x5"));
    EXPECT_EQ(g->TextMatrix(1, frmExamBuild::colQuantity), "5") << "only digits, '.' and '+'";
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
    // Past the last cell: a blank row, whose department the section's one department fills.
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), int(frmExamBuild::colDepartment));
    EXPECT_EQ(g->TextMatrix(2, frmExamBuild::colDepartment), "CSR");
    EXPECT_EQ(g->TextMatrix(2, frmExamBuild::colLocation), "L21");
    EXPECT_EQ(g->TextMatrix(2, frmExamBuild::colInventoryCode), "INV21");
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
    EXPECT_EQ(g->Col(), int(frmExamBuild::colCode));
    QTest::keyClicks(w.txtEntry, QStringLiteral("ab"));
    EXPECT_EQ(g->TextMatrix(2, frmExamBuild::colCode), "AB") << "codes in upper case";
    // Escape closes the editor without taking anything back, since the typed keys have already
    // gone into the cell.
    QTest::keyClick(w.txtEntry, Qt::Key_Escape);
    EXPECT_FALSE(w.txtEntry->isVisible());
    EXPECT_EQ(g->TextMatrix(2, frmExamBuild::colCode), "AB");
    g->moveTo(2, frmExamBuild::colQuantity);
    EXPECT_EQ(g->TextMatrix(2, frmExamBuild::colQuantity), "1") << "an empty quantity starts at 1";
    g->moveTo(2, frmExamBuild::colName);
    EXPECT_FALSE(w.txtEntry->isVisible()) << "the name is not typed";

    // A third row that never went through the department look-up has no location: the save
    // says so and writes nothing, until the row is left out.
    g->setRows(4);
    g->setTextMatrix(3, frmExamBuild::colDepartment, QStringLiteral("PHA"));
    g->setTextMatrix(3, frmExamBuild::colCode, QStringLiteral("2002"));
    g->setTextMatrix(3, frmExamBuild::colQuantity, QStringLiteral("2.5"));
    // Row 2 is complete and row 3 is not. The totals read before and after the save must match, so
    // the good row may not be stored on its own either.
    g->setTextMatrix(2, frmExamBuild::colQuantity, QStringLiteral("3.5"));
    const QString before = text(QStringLiteral(
        "SELECT COUNT(*) || ':' || CAST(SUM(Quantity) AS VARCHAR(10)) FROM "
        "radiology.tbRadioBuildSupplies WHERE ExamCode = 'XR001'"));
    w.cmdSave->click();
    EXPECT_TRUE(lastMessage().startsWith("Supply row 3 (2002) has no stock location"))
        << lastMessage().toStdString();
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) || ':' || CAST(SUM(Quantity) AS VARCHAR(10)) "
                                  "FROM radiology.tbRadioBuildSupplies WHERE ExamCode = 'XR001'")),
              before);
    EXPECT_EQ(w.tabBuild->currentIndex(), 2) << "the entry stays";
    // Emptying the code and the quantity is enough to leave the row out, though its department
    // still reads PHA.
    g->setTextMatrix(3, frmExamBuild::colCode, QString());
    g->setTextMatrix(3, frmExamBuild::colQuantity, QString());
    w.cmdSave->click();
    ASSERT_EQ(lastMessage(), "The entry has been saved.");
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) || ':' || CAST(SUM(Quantity) AS VARCHAR(10)) "
                                  "FROM radiology.tbRadioBuildSupplies WHERE ExamCode = 'XR001'")),
              "2:9")
        << "5, and 3.5 taken as 4; the emptied row left out";
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and .5 gives 0. Reading stops at the
// plus sign, so 1+2 gives 1, but blanks are skipped and 1 2 gives 12. An empty text is a valid 0,
// whereas 32768, one past the largest quantity accepted, gives no value at all.
TEST(ExamSupplyQuantity, ReadsTheLeadingNumberToTheEvenWholeNumber)
{
    const std::pair<const char *, int> cases[] = {
        {"2.5", 2}, {"3.5", 4}, {".5", 0}, {"1+2", 1}, {"1 2", 12}, {"", 0}, {"32767", 32767},
    };
    for (const auto &[typed, saved] : cases)
        EXPECT_EQ(frmExamBuild::SupplyQuantity(QString::fromLatin1(typed)), saved) << typed;
    EXPECT_FALSE(frmExamBuild::SupplyQuantity(QStringLiteral("32768")));
}

TEST_P(ExamBuildWindowTest, EachFormKeepsTheFlagsInItsOwnMaster)
{
    struct Case {
        const char *revenueId, *form, *exam, *master;
    };
    // Four of the forms have a master of their own. The MRI exam lies in a table for other
    // sections, so its look-up needs the section as well as the exam code.
    const Case cases[] = {
        {"XR", "XRAY", "XR001",
         "SELECT isSupply FROM build_file.tbcoXrayExam WHERE XRAYExamID = ?"},
        {"CT", "CTSCAN", "CT001", "SELECT isSupply FROM build_file.tbcoCTExam WHERE CTExamID = ?"},
        {"US", "ULTRA", "US001",
         "SELECT isSupply FROM build_file.tbcoUltraExam WHERE ULTRAExamID = ?"},
        {"NU", "NUCLEAR", "NU001",
         "SELECT isSupply FROM build_file.tbcoNucExam WHERE NucExamID = ?"},
        {"MR", "MRI", "MR001",
         "SELECT isSupply FROM build_file.tbcoOtherRevenue WHERE OtherSectionID = 'MR' AND "
         "OtherRevenueID = ?"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.form);
        const QString exam = QString::fromLatin1(k.exam);
        // The three flags are open quantity, maximum and supply, in that order; the procedure
        // below must find them as 1, 5 and 1 for the same form and section.
        db::saveExamMaster(conn(), QString::fromLatin1(k.form), QString::fromLatin1(k.revenueId),
                           exam, {true, 5, true});
        EXPECT_EQ(text(QString::fromLatin1(k.master), {exam}), "1");
        const db::RecordSet sub =
            conn().call(QStringLiteral("Radiology..spRadio_SearchExamSub"),
                        {QString::fromLatin1(k.form), QString::fromLatin1(k.revenueId), exam});
        ASSERT_FALSE(sub.eof());
        EXPECT_EQ(sub.text(QStringLiteral("OpenQuantity")), "1");
        EXPECT_EQ(sub.text(QStringLiteral("MaxQuantity")), "5");
        EXPECT_EQ(sub.text(QStringLiteral("isSupply")), "1");
    }
}

TEST_P(ExamBuildWindowTest, AChargedExamLineTakesItsMastersSupplyTag)
{
    for (const char *item : {"XR001", "XR002"}) {
        db::SavedRequestLine line;
        line.RevenueID = line.SectionRevenueID = QStringLiteral("XR");
        line.GType = QStringLiteral("2");
        line.LineKind = QString(db::letters::line::Exam);
        line.IdNum = QStringLiteral("OPD1");
        line.HospNum = QStringLiteral("H1");
        line.ItemID = QString::fromLatin1(item);
        line.Quantity = QStringLiteral("1");
        line.Amount = QStringLiteral("0");
        // The line is filled without a supply tag, so the stored one has to come from the exam's
        // master: 0 for XR001 and 1 for XR002. The returned request number finds the row.
        const QString request = db::insertRequestLine(conn(), line);
        EXPECT_EQ(text(QStringLiteral("SELECT issupply FROM radiology.tbRISRequestLine WHERE "
                                      "RequestNum = ?"),
                       {request}),
                  QLatin1String(item) == QLatin1String("XR002") ? "1" : "0");
    }
}

RIS_DB_TEST_SUITE(ExamBuildWindowTest);

} // namespace
} // namespace ris
