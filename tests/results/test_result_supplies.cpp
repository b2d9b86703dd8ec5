/*
 * Runs the result entry window against a small database to check its supplies grid and its file
 * number box. The fixture stores one section, two patients, one request and the stock tables, and
 * open() loads the window for that request. The supplies test follows a grid from the rows loaded
 * for the exam, through a row added by hand, to the stock card. The file number test goes from the
 * section's counter to the saved number. Messages are read from MsgBoxScript, so it is cleared
 * before a step whose message matters.
 */
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "platform/components/components.h"
#include "results/worklist/frmresultentry.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

// Each test starts from the same rows and calls open() itself, so it can add its own data before
// the window loads.
class ResultSuppliesTest : public DbTest {
protected:
    void arrange() override
    {
        setSettingsFolder(m_dir.path());
        test::addSectionRow(conn(), "XR", "XRAY", 2, "X-RAY");
        test::addPatient(conn(), "H1", "CRUZ", "ANA", {{"MiddleName", "MARIA"}, {"Sex", "F"}});
        test::addPatient(conn(), "H2", "REYES", "JOSE", {{"Sex", "M"}});
        test::addRequestLine(conn(), "P1", "XR",
                             {{"SectionRevenueID", "XR"},
                              {"GType", 2},
                              {"LineKind", "E"},
                              {"LineState", "X"},
                              {"RefNum", "REF1"},
                              {"HospNum", "H1"},
                              {"IdNum", "26A"},
                              {"ItemID", "X001"},
                              {"Description", "CHEST PA"},
                              {"TransDate", "2026-12-20 08:00:00"},
                              {"RoomID", "301"},
                              {"LastName", "CRUZ"},
                              {"FirstName", "ANA"},
                              {"MiddleName", "MARIA"}});
        // This supply is tied to exam X001 of section XR, the same pair the request line carries,
        // and so it turns up in the grid when P1 is opened.
        run("INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, LineNo, "
            "DeptRevenueID, ItemID, ItemDesc, Quantity, Location, InventoryCode) VALUES ('XR', "
            "'X001', 1, 'C2', '9001', 'CONTRAST', 3, '33', 'CSR')");
        // Item 9002 stands both in the master table and at location 33, but in no build supply.
        // That makes it an item the search can find and the window does not load by itself.
        run("INSERT INTO inventory.tbInvMaster (ItemID, ItemName) VALUES ('9001', 'CONTRAST'), "
            "('9002', 'SYRINGE')");
        run("INSERT INTO inventory.tbInvLocationItems (LocationID, ItemID) VALUES ('33', '9001'), "
            "('33', '9002')");
        // The prefix is what turns counter value 123 into the file number X-123.
        run("INSERT INTO radiology.tbRadioSetup (RevenueID, FileNoSetup, FileNoPrefix) VALUES "
            "('XR', '1', 'X-')");
        Session &s = session();
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
        s.DrugInfoComponent->InitConnect(&conn());
    }
    // The component was handed a pointer to the fixture's connection, so it is released before the
    // base class tears the database down. The settings folder is cleared last, for the tests that
    // follow.
    void TearDown() override
    {
        session().DrugInfoComponent.reset();
        DbTest::TearDown();
        setSettingsFolder(QString());
    }
    void run(const char *sql, const QVariantList &values = {})
    {
        conn().execute(QString::fromUtf8(sql), values);
    }
    // The properties are set before ensureLoaded, since the load works from them. The check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<frmResultEntry> open()
    {
        auto w = std::make_unique<frmResultEntry>();
        w->setPropRequestnum(QStringLiteral("P1"));
        w->setPropRevenueID(QStringLiteral("XR"));
        w->setPropGType(QStringLiteral("2"));
        w->setPropHospNum(QStringLiteral("H1"));
        w->setPropRequestStatus(QStringLiteral("X"));
        EXPECT_TRUE(w->ensureLoaded());
        return w;
    }
    QTemporaryDir m_dir;
};

TEST_P(ResultSuppliesTest, TheExamsSuppliesLoadMarkedAndOnlyPickedOnesArePosted)
{
    auto w = open();
    FlexGrid *g = w->grdSupplies;
    ASSERT_EQ(g->Rows(), 2) << "the one build supply";
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Department"));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("9001"));
    EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("3"));
    // The mark in column 8 tells a supply loaded from the exam's build list from one the user
    // adds. Both the posting and the clearing below depend on it.
    EXPECT_EQ(g->TextMatrix(1, 8), QStringLiteral("S"));
    EXPECT_EQ(w->SupplyRowsLoaded, 1);

    // Entering a loaded quantity keeps it; an empty one becomes 1.
    g->moveTo(1, 4);
    EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("3"));
    // This adds a blank row 2, whose empty quantity becomes 1 as soon as the cell is entered.
    g->setRows(3);
    g->moveTo(2, 4);
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("1"));

    // A row the user completes: department, a picked supply and the request's exam code.
    g->setTextMatrix(2, 1, QStringLiteral("C2"));
    // The search writes into the current row, so row 2 must be current before the call. It fills
    // the name in column 3 and the exam code in column 7.
    g->setRow(2);
    ASSERT_TRUE(w->SearchSupplyItem(QStringLiteral("9002"), QStringLiteral("33")));
    EXPECT_EQ(g->TextMatrix(2, 3), QStringLiteral("SYRINGE"));
    EXPECT_EQ(g->TextMatrix(2, 7), QStringLiteral("X001"));
    // The first argument is the row being checked, which is not compared with itself. Row 2 holds
    // 9002 for C2, so asking for row 1 finds a duplicate and asking for row 2 does not.
    EXPECT_TRUE(w->IsDuplicateSupply(1, QStringLiteral("9002"), QStringLiteral("C2")));
    EXPECT_FALSE(w->IsDuplicateSupply(2, QStringLiteral("9002"), QStringLiteral("C2")));
    MsgBoxScript::clear();
    EXPECT_FALSE(w->SearchSupplyItem(QStringLiteral("99999"), QStringLiteral("33")));
    EXPECT_EQ(MsgBoxScript::shown()[0].text, QStringLiteral("Supply not found on file."));

    const auto stockRows = [this] {
        return conn().query(QStringLiteral("SELECT ItemID, InventoryCode, Quantity, RefNum FROM "
                                           "inventory.tbInvStockCard"));
    };
    // The same call is made twice and only the status differs: nothing is posted under "X", and
    // the picked supply is posted under "V".
    w->ChargeResultSupplies(QStringLiteral("REF1"), QStringLiteral("X001"));
    EXPECT_EQ(stockRows().recordCount(), 0) << "not verified yet";
    w->ReqStatus = QStringLiteral("V");
    w->ChargeResultSupplies(QStringLiteral("REF1"), QStringLiteral("X001"));
    const db::RecordSet posted = stockRows();
    ASSERT_EQ(posted.recordCount(), 1) << "the build supply (S) is not posted";
    EXPECT_EQ(posted.text(QStringLiteral("ItemID")), QStringLiteral("9002"));
    EXPECT_EQ(posted.text(QStringLiteral("InventoryCode")), QStringLiteral("CS"));
    EXPECT_EQ(posted.text(QStringLiteral("RefNum")), QStringLiteral("REF1"));

    // Clearing type S empties the item of row 1 and leaves row 2, which carries no mark.
    w->ClearSuppliesOfType(QStringLiteral("S"));
    EXPECT_TRUE(g->TextMatrix(1, 2).isEmpty());
    EXPECT_EQ(g->TextMatrix(2, 2), QStringLiteral("9002"));
}

TEST_P(ResultSuppliesTest, NewFileNumbersComeFromTheSectionsCounterAndSaveReservesThem)
{
    // The counter holds the last number used, so 122 makes the next one 123.
    run("INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES ('FILENO:XR', 122)");
    // H2 owns X-500, which lets the later save for H1 run into a number already taken.
    test::addFileNumber(conn(), "XR", "H2", "X-500");
    auto w = open();
    // With the box emptied, the number read after the click can only come from the click.
    w->txtFileNo->clear();
    MsgBoxScript::clear();
    w->CmdNewFileNo_Click();
    EXPECT_EQ(w->txtFileNo->text(), QStringLiteral("X-123"));
    EXPECT_FALSE(w->CmdNewFileNo->isEnabled()) << "a number in the box";
    EXPECT_TRUE(w->cmdOk->isEnabled());
    w->cmdOk_Click();
    EXPECT_EQ(MsgBoxScript::shown().last().text, QStringLiteral("File Number Saved!"));
    // The number is read back from the table for H1, so the test does not rest on the message or
    // the box alone.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT FileNum FROM radiology.tbRadioFileNumbers WHERE "
                                        "Kind = 'XR' AND HospNum = 'H1'"))
                  .text(QStringLiteral("FileNum")),
              QStringLiteral("X-123"));
    // After the save the counter stands at the number just given out, so the same number is not
    // offered again.
    EXPECT_EQ(conn().dialect().peekCounter(conn(), QStringLiteral("FILENO:XR")), 123);

    // Another patient's number is refused; blanks are no number.
    MsgBoxScript::clear();
    w->txtFileNo->setText(QStringLiteral("X-500"));
    w->cmdOk_Click();
    EXPECT_TRUE(MsgBoxScript::shown().last().text.contains(QStringLiteral("is assigned to")));
    w->txtFileNo->setText(QStringLiteral("   "));
    w->cmdOk_Click();
    EXPECT_EQ(MsgBoxScript::shown().last().text, QStringLiteral("No file number found!"));
}

RIS_DB_TEST_SUITE(ResultSuppliesTest);

} // namespace
} // namespace ris::test
