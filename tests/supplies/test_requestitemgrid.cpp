// The request item grid as key scripts: keys typed into the editor over the current cell, with
// recording look-ups in place of the drug components, the dosage search and the log book.

#include "core/failure.h"
#include "core/msgbox.h"
#include "core/widgets/flexgrid.h"
#include "supplies/requestitemgrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace ris {
namespace {

using Item = RequestItemLookups::Item;
using Col = RequestItemGrid::Column;

// Types real key events into the grid's floating editor and checks the cells, the position, the
// messages and the look-ups that follow. SetUp fills small item and dosage tables, recording()
// wraps them in look-ups that note their calls, and make() builds a window with a grid of the
// wanted kind around them. The look-ups read the fixture's members when called, so a test can
// change stock, patient type or a failure switch between two keys. Messages go to a script instead
// of the screen, and both they and the calls add up until cleared.
class RequestItemGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MsgBoxScript::start();
        // Prices are in ten-thousandths: 35000 is 3.5 and 30000 is 3. The pharmacy grid uses the
        // first price, while the supply grid chooses between the two by patient type. The last
        // number is the stock on hand.
        items[QStringLiteral("0012")] = {QStringLiteral("0012"),
                                         QStringLiteral("PARACETAMOL"),
                                         Money::fromTenThousandths(35000),
                                         Money::fromTenThousandths(30000),
                                         false,
                                         500};
        // The small stock of 5 lets a quantity of 2 pass and makes 9 or 10 too many. At 12.75, two
        // pieces come to 25.5.
        items[QStringLiteral("30001")] = {QStringLiteral("30001"),
                                          QStringLiteral("AMOXICILLIN"),
                                          Money::fromTenThousandths(127500),
                                          Money::fromTenThousandths(115000),
                                          false,
                                          5};
        items[QStringLiteral("30003")] = {QStringLiteral("30003"),
                                          QStringLiteral("METOCLOPRAMIDE"),
                                          Money::fromTenThousandths(450000),
                                          Money::fromTenThousandths(420000),
                                          false,
                                          0};
        // Marked by the flag as inactive: it is found by its code but must be refused.
        items[QStringLiteral("30005")] = {QStringLiteral("30005"),
                                          QStringLiteral("DIAZEPAM"),
                                          Money::fromTenThousandths(80000),
                                          Money::fromTenThousandths(75000),
                                          true,
                                          100};
        // The second text is the quantity that the dosage fills in: 2 for BID, and 10 for Q10,
        // which is above the stock of 30001.
        dosages[QStringLiteral("BID")] = {QStringLiteral("BID"), QStringLiteral("2")};
        dosages[QStringLiteral("Q10")] = {QStringLiteral("Q10"), QStringLiteral("10")};
    }
    void TearDown() override { MsgBoxScript::stop(); }

    // Notes a call before answering it, so a look-up that throws is recorded as well. An unknown
    // code gives no value instead of an error.
    RequestItemLookups recording()
    {
        RequestItemLookups l;
        l.searchItem = [this](const QString &code) -> std::optional<Item> {
            calls << QStringLiteral("search ") + code;
            if (failSearch)
                throw std::runtime_error("Object required (DrugInfo.SearchDrug)");
            const auto it = items.constFind(code);
            return it == items.constEnd() ? std::nullopt : std::optional<Item>(*it);
        };
        l.showList = [this](QLineEdit *editor, const QString &title) {
            // The editor's text is noted as it stands when the list opens, which shows that it is
            // already in capitals by then.
            calls << QStringLiteral("list %1 [%2]").arg(title, editor->text());
            return listAnswer;
        };
        l.searchDosage = [this](const QString &text) -> std::optional<RequestItemLookups::Dosage> {
            calls << QStringLiteral("dosage ") + text;
            const auto it = dosages.constFind(text);
            return it == dosages.constEnd() ? std::nullopt
                                            : std::optional<RequestItemLookups::Dosage>(*it);
        };
        l.checkRequested = [this](const QString &id, const QString &code, const QString &dept) {
            calls << QStringLiteral("requested %1 %2 %3").arg(id, code, dept);
            // True stands for the user declining an item that was requested before; the grid then
            // empties the code.
            return declineRequested;
        };
        l.checkPosted = [this](const QString &id, const QString &code, const QString &dept) {
            calls << QStringLiteral("posted %1 %2 %3").arg(id, code, dept);
            return false;
        };
        return l;
    }

    // Replaces the window and the grid together, so a reference from an earlier call must not be
    // used afterwards. The order matters: the window is shown before SetUp, because the tests
    // expect a visible editor that can take keys.
    RequestItemGrid &make(const RequestGridKind &kind)
    {
        window = std::make_unique<QWidget>();
        window->resize(900, 400);
        // The patient's number is fixed, but the out-patient flag is asked for through the
        // fixture, so changing it affects the next entry of the same grid.
        grid = new RequestItemGrid(
            window.get(), kind, recording(), [] { return QStringLiteral("260001"); },
            [this] { return outPatient; });
        grid->mshflexEntry->setGeometry(0, 0, 880, 300);
        window->show();
        grid->SetUp(11400);
        return *grid;
    }

    // Types `text` into the editor, then the key (Enter unless told).
    void type(const QString &text, Qt::Key key = Qt::Key_Return)
    {
        // The keys are added to what the editor already holds. A test clears the editor first when
        // the cell it moved to had a value.
        QTest::keyClicks(grid->txtEntry, text);
        QTest::keyClick(grid->txtEntry, key);
    }
    // Sends one key without text, for moves and for confirming what the editor holds.
    void key(Qt::Key k) { QTest::keyClick(grid->txtEntry, k); }

    QString cell(int row, int col) const { return grid->mshflexEntry->TextMatrix(row, col); }
    int row() const { return grid->mshflexEntry->Row(); }
    int col() const { return grid->mshflexEntry->Col(); }
    // Lists the texts since the last start or clear, oldest first; tests that look at the last one
    // leave earlier messages in place.
    QStringList messages() const
    {
        QStringList texts;
        for (const MsgBoxScript::Shown &m : MsgBoxScript::shown())
            texts << m.text;
        return texts;
    }

    QMap<QString, Item> items;
    QMap<QString, RequestItemLookups::Dosage> dosages;
    QString listAnswer;
    bool declineRequested = false;
    bool failSearch = false;
    bool outPatient = false;
    QStringList calls;
    std::unique_ptr<QWidget> window;
    RequestItemGrid *grid = nullptr;
};

// The starting layout that the key scripts build on: one heading row, one numbered row and the
// editor waiting on its code.
TEST_F(RequestItemGridTest, SetUpLaysOutTheColumnsAndPutsTheEditorOnTheFirstCode)
{
    RequestItemGrid &g = make(kPharmacyGrid);
    FlexGrid *f = g.mshflexEntry;
    EXPECT_EQ(f->Rows(), 2);
    EXPECT_EQ(cell(0, Col::colCode), "Code ");
    EXPECT_EQ(cell(0, Col::colRemarks), "Remarks    ");
    EXPECT_EQ(cell(1, Col::colNumber), " 1");
    // Whole-number division: 11400 / 11 gives 1036. The widths after it are derived, so Remarks
    // gets 1036 * 2 + 500 = 2572.
    EXPECT_EQ(f->ColWidth(Col::colQuantity), 11400 / 11);
    EXPECT_EQ(f->ColWidth(Col::colCode), f->ColWidth(Col::colNumber) + 500);
    EXPECT_EQ(f->ColWidth(Col::colDescription), f->ColWidth(Col::colCode) * 4);
    EXPECT_EQ(f->ColWidth(Col::colRemarks), f->ColWidth(Col::colQuantity) * 2 + 500);
    EXPECT_EQ(row(), 1);
    EXPECT_EQ(col(), Col::colCode);
    EXPECT_TRUE(g.txtEntry->isVisible());
    // The limit follows the column; Code takes five characters.
    EXPECT_EQ(g.txtEntry->maxLength(), 5);
    EXPECT_EQ(g.RowCounter, 1);
    EXPECT_EQ(g.lblMessage->text(),
              "Type Item Code or first 4 letters of Item Name then Press <Enter>....");
}

TEST_F(RequestItemGridTest, AFullRowIsPricedCompletedAndNumbersTheNextRow)
{
    RequestItemGrid &g = make(kPharmacyGrid);
    type(QStringLiteral("0012")); // leading zeros: a code, not a name
    EXPECT_EQ(calls.first(), "search 0012");
    EXPECT_EQ(cell(1, Col::colDescription), "PARACETAMOL");
    EXPECT_EQ(cell(1, Col::colAmount), "3.5");
    EXPECT_EQ(cell(1, Col::colUnitPrice), "3.5");
    EXPECT_EQ(cell(1, Col::colGeneric), "0");
    EXPECT_EQ(col(), Col::colFreq); // Item Description is skipped from the first code on
    // Typed without Enter, to read the hint while the dosage is still being entered. The
    // lower-case text is looked up as BID.
    QTest::keyClicks(grid->txtEntry, QStringLiteral("bid"));
    EXPECT_EQ(g.lblMessage->text(),
              "Type Dosage Code or first letters of Dosage Name then Press <Enter>....");
    key(Qt::Key_Return);
    EXPECT_TRUE(calls.contains("dosage BID"));
    EXPECT_EQ(cell(1, Col::colFreq), "BID");
    // The dosage supplies the quantity, so the amount is 2 * 3.5 = 7 before anything is typed into
    // Quantity.
    EXPECT_EQ(cell(1, Col::colQuantity), "2");
    EXPECT_EQ(cell(1, Col::colAmount), "7"); // priced at once, not left at the unit price
    EXPECT_EQ(g.mshflexEntry->Rows(), 3);    // complete: a numbered row waits below
    EXPECT_EQ(cell(2, Col::colNumber), " 2");
    EXPECT_EQ(col(), Col::colQuantity);
    // The editor arrives on Quantity holding the 2 from the dosage; without clearing, the new
    // digit would be added to it.
    grid->txtEntry->clear();
    type(QStringLiteral("3a")); // letters are dropped in Quantity
    EXPECT_EQ(cell(1, Col::colQuantity), "3");
    // Priced again from the unit price: 3 * 3.5 = 10.5.
    EXPECT_EQ(cell(1, Col::colAmount), "10.5");
    EXPECT_EQ(col(), Col::colRemarks);
    type(QStringLiteral("after meals"));
    EXPECT_EQ(cell(1, Col::colRemarks), "AFTER MEALS");
    EXPECT_EQ(row(), 2);
    EXPECT_EQ(col(), Col::colCode);
    EXPECT_TRUE(messages().isEmpty());
    // Both checks ran for the accepted code, with the patient's number and the department of the
    // pharmacy grid.
    EXPECT_TRUE(calls.contains("requested 260001 0012 PH"));
    EXPECT_TRUE(calls.contains("posted 260001 0012 PH"));
}

// Three entries that look alike part ways: "00" moves on without any look-up, a single "0" opens
// the name list, and "0012" in the test before is a code.
TEST_F(RequestItemGridTest, NoCodeAndTheNameListDecideWhereTheEditorGoes)
{
    RequestItemGrid &g = make(kPharmacyGrid);
    type(QStringLiteral("00")); // before any code: Item Description can be typed
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(col(), Col::colDescription);
    key(Qt::Key_Home);
    EXPECT_EQ(col(), Col::colCode);
    key(Qt::Key_Home); // Home on Code stays
    EXPECT_EQ(col(), Col::colCode);
    // A name and a number 0 go to the list; leaving it leaves the row as it was.
    for (const char *typed : {"para", "0"}) {
        calls.clear();
        g.txtEntry->clear();
        type(QString::fromLatin1(typed));
        // Exactly one call, so the item search was not tried before the list.
        EXPECT_EQ(calls, QStringList{QStringLiteral("list List Of Medicines [%1]")
                                         .arg(QString::fromLatin1(typed).toUpper())});
        EXPECT_EQ(cell(1, Col::colCode), "");
        EXPECT_EQ(col(), Col::colCode);
    }
    // From now on "00" skips Item Description.
    g.txtEntry->clear();
    type(QStringLiteral("00"));
    // The row still has no code, yet the editor now jumps over Item Description: having used the
    // list is enough to change the route.
    EXPECT_EQ(col(), Col::colFreq);
    EXPECT_TRUE(messages().isEmpty());
}

// Checks for each refusal what stays in the editor: a code that is unknown or inactive remains for
// correction, a duplicate is cleared.
TEST_F(RequestItemGridTest, RefusedEntriesShowTheirMessageAndLeaveTheRow)
{
    struct Case {
        const char *code;
        const char *message;
        const char *editorAfter;
    };
    const Case cases[] = {
        {"99999", "Code Not Exists!", "99999"},
        {"30005", "Record is inactive...please reenter...", "30005"},
        {"30001", "Can't Request the Same Medicine!", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // A new grid for each case, so the entry that was refused before cannot influence the next
        // one.
        make(kPharmacyGrid);
        // Row 1 holds 30001 complete; row 2 gets the case.
        type(QStringLiteral("30001"));
        // BID gives 2 pieces, within the stock of 5. The two empty entries after it confirm the
        // quantity and leave Remarks blank, which leads to row 2.
        type(QStringLiteral("BID"));
        type(QString());
        type(QString());
        ASSERT_EQ(row(), 2);
        // Removes what came up while row 1 was filled, so the single message belongs to the case.
        MsgBoxScript::clear();
        type(QString::fromLatin1(c.code));
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages()[0], QString::fromLatin1(c.message));
        EXPECT_EQ(grid->txtEntry->text(), QString::fromLatin1(c.editorAfter));
        EXPECT_EQ(cell(2, Col::colCode), "");
        EXPECT_EQ(col(), Col::colCode);
    }
    // A failing look-up is told and changes nothing.
    failSearch = true;
    MsgBoxScript::clear();
    // Set directly instead of typed, so whatever the editor held before is replaced.
    grid->txtEntry->setText(QStringLiteral("0012"));
    key(Qt::Key_Return);
    ASSERT_EQ(messages(), QStringList{readFailureLine(QStringLiteral("item"))});
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    EXPECT_EQ(MsgBoxScript::shown()[0].details, "Object required (DrugInfo.SearchDrug)");
    EXPECT_EQ(cell(2, Col::colCode), "");
    EXPECT_EQ(col(), Col::colCode);
    failSearch = false;
    // Declining an item already requested empties the code and keeps the rest of the row.
    declineRequested = true;
    // A value further along the row, to tell emptying the code from emptying the whole row.
    grid->mshflexEntry->setTextMatrix(2, Col::colRemarks, QStringLiteral("KEPT"));
    grid->txtEntry->setText(QStringLiteral("0012"));
    key(Qt::Key_Return);
    EXPECT_EQ(cell(2, Col::colCode), "");
    EXPECT_EQ(cell(2, Col::colRemarks), "KEPT");
    EXPECT_EQ(grid->txtEntry->text(), "");
}

// A refused entry must not leave a half-changed row: quantity, amount and frequency go back to
// what they were together.
TEST_F(RequestItemGridTest, QuantityAndDosageRefusalsPutTheRowBack)
{
    make(kPharmacyGrid);
    type(QStringLiteral("30001")); // 5 in stock
    type(QStringLiteral("XX"));
    EXPECT_EQ(messages().last(), "Dosage Code Does not Exist !");
    EXPECT_EQ(col(), Col::colFreq);
    // A frequency above the stock is refused as a typed quantity is.
    grid->txtEntry->clear();
    type(QStringLiteral("Q10"));
    EXPECT_EQ(messages().last(), "No stock available for this code!");
    EXPECT_EQ(cell(1, Col::colFreq), "");
    EXPECT_EQ(cell(1, Col::colQuantity), "");
    // With the quantity of 10 taken back, the amount is the price of a single piece again, and
    // without a frequency the row does not count as complete.
    EXPECT_EQ(cell(1, Col::colAmount), "12.75");
    EXPECT_FALSE(grid->CompleteRow(1));
    grid->txtEntry->clear();
    type(QStringLiteral("BID"));
    ASSERT_EQ(col(), Col::colQuantity);
    // Zero and empty fail the lower limit, 9 fails the stock of 5. The row keeps the 2 from BID
    // and its 2 * 12.75 = 25.5.
    for (const char *refused : {"0", "", "9"}) {
        SCOPED_TRACE(refused);
        grid->txtEntry->setText(QString::fromLatin1(refused));
        key(Qt::Key_Return);
        EXPECT_EQ(messages().last(),
                  QString::fromLatin1(*refused == '9' ? "No stock available for this code!"
                                                      : "Quantity should be greater than "
                                                        "zero!"));
        EXPECT_EQ(cell(1, Col::colQuantity), "2");
        EXPECT_EQ(cell(1, Col::colAmount), "25.5");
        EXPECT_EQ(col(), Col::colQuantity);
    }
    // The stock checked is the row's own item, not the one the window looked up last.
    items[QStringLiteral("30001")].stockonhand = 50;
    calls.clear();
    grid->txtEntry->setText(QStringLiteral("40"));
    key(Qt::Key_Return);
    EXPECT_EQ(calls, QStringList{QStringLiteral("search 30001")});
    EXPECT_EQ(cell(1, Col::colAmount), "510");
}

// A pasted quantity the key filter never saw (the editor holds three characters) is read as a
// count, whole and plain: refused with the money rule's words, the row keeps what it held.
TEST_F(RequestItemGridTest, AQuantityThatIsNoPlainCountIsRefused)
{
    // The texts are three characters long, as much as the editor holds; QLineEdit cuts longer text
    // even when it is set by code.
    struct Case {
        const char *text, *refusal;
    };
    const Case cases[] = {
        {"3ab", "The Quantity \"3ab\" is not a number."},
        {"1e9", "The Quantity \"1e9\" is not a number."},
        {"2.5", "The Quantity must be a whole number."},
        {"1,5", "The Quantity \"1,5\" is not a number."},
    };
    make(kPharmacyGrid);
    type(QStringLiteral("30001"));
    type(QStringLiteral("BID"));
    ASSERT_EQ(col(), Col::colQuantity);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        MsgBoxScript::clear();
        // Setting the text sends no key events and so passes by the filter that drops letters
        // during typing.
        grid->txtEntry->setText(QString::fromLatin1(c.text));
        key(Qt::Key_Return);
        ASSERT_EQ(messages().size(), 1);
        // Just the beginning is compared, so the message may go on after the reason.
        EXPECT_TRUE(messages().last().startsWith(QString::fromLatin1(c.refusal)))
            << messages().last().toStdString();
        EXPECT_EQ(cell(1, Col::colQuantity), "2");
        EXPECT_EQ(cell(1, Col::colAmount), "25.5");
        EXPECT_EQ(col(), Col::colQuantity);
    }
}

// Left and Right give up the typed text and bring back the cell's value, while Home, End, Up and
// Down move the editor and stop at the borders.
TEST_F(RequestItemGridTest, MovesAtTheEndsAndLeftRightRestoreTheCell)
{
    make(kPharmacyGrid);
    type(QStringLiteral("0012"));
    type(QStringLiteral("BID"));
    ASSERT_EQ(col(), Col::colQuantity);
    // Left without Enter: neither these digits nor the next one may reach the cell, which holds
    // the 2 from the dosage.
    QTest::keyClicks(grid->txtEntry, QStringLiteral("77"));
    key(Qt::Key_Left);
    EXPECT_EQ(grid->txtEntry->text(), "2");
    QTest::keyClicks(grid->txtEntry, QStringLiteral("9"));
    key(Qt::Key_Right);
    EXPECT_EQ(grid->txtEntry->text(), "2");
    key(Qt::Key_End);
    EXPECT_EQ(col(), Col::colRemarks);
    key(Qt::Key_End);
    EXPECT_EQ(col(), Col::colRemarks);
    key(Qt::Key_Home);
    EXPECT_EQ(col(), Col::colQuantity);
    key(Qt::Key_Up); // row 1: no move
    EXPECT_EQ(row(), 1);
    // Row 2 exists because row 1 became complete with the dosage; it is the last row, so the
    // second Down has nowhere to go.
    key(Qt::Key_Down);
    EXPECT_EQ(row(), 2);
    key(Qt::Key_Down); // the last row: no move
    EXPECT_EQ(row(), 2);
    // Remarks of an unfinished last row go back to that row's own Code.
    key(Qt::Key_End);
    type(QStringLiteral("note"));
    EXPECT_EQ(row(), 2);
    EXPECT_EQ(col(), Col::colCode);
    EXPECT_EQ(grid->mshflexEntry->Rows(), 3);
}

// The first row is a fixed part of the grid and can just be emptied, while a later one is taken
// out and the counter goes down with it.
TEST_F(RequestItemGridTest, DeleteRowEmptiesTheFirstRowAndRemovesAnother)
{
    RequestItemGrid &g = make(kPharmacyGrid);
    // Two complete rows and the waiting third one make four grid rows with the headings, and a
    // counter of 3.
    for (const char *code : {"0012", "30001"}) {
        type(QString::fromLatin1(code));
        type(QStringLiteral("BID"));
        type(QString());
        type(QString());
    }
    ASSERT_EQ(g.mshflexEntry->Rows(), 4);
    ASSERT_EQ(g.RowCounter, 3);
    g.DeleteRow(1);
    EXPECT_EQ(cell(1, Col::colCode), "");
    EXPECT_EQ(cell(1, Col::colRemarks), "");
    EXPECT_EQ(cell(1, Col::colNumber), " 1");
    EXPECT_EQ(cell(1, Col::colUnitPrice), "3.5"); // columns 7 and 8 keep theirs
    // Emptying removes no row, so the counter stays at 3 and the editor goes to the last row's
    // code, not to the gap in row 1.
    EXPECT_EQ(g.RowCounter, 3);
    EXPECT_EQ(row(), 3);
    EXPECT_EQ(col(), Col::colCode);
    g.DeleteRow(2);
    EXPECT_EQ(g.mshflexEntry->Rows(), 3);
    EXPECT_EQ(g.RowCounter, 2);
    // The former row 3 has moved up to position 2 but still shows 3, so the shown number must not
    // be used as a row index.
    EXPECT_EQ(cell(2, Col::colNumber), " 3"); // the others keep their numbers
    EXPECT_EQ(row(), 2);
    EXPECT_TRUE(g.txtEntry->isVisible());
}

// The supply grid differs by its kind alone: no frequency, a wider description, another department
// and its own choice of price.
TEST_F(RequestItemGridTest, TheSupplyGridHidesFreqAndPricesConfinedPatientsAtTheInPrice)
{
    RequestItemGrid &g = make(kSupplyGrid);
    EXPECT_EQ(g.mshflexEntry->ColWidth(Col::colFreq), 0);
    // The description gets 1000 on top of the pharmacy width, since the hidden frequency column
    // leaves room.
    EXPECT_EQ(g.mshflexEntry->ColWidth(Col::colDescription),
              g.mshflexEntry->ColWidth(Col::colCode) * 4 + 1000);
    key(Qt::Key_End); // before the first code End reaches Item Description
    EXPECT_EQ(col(), Col::colDescription);
    key(Qt::Key_End);
    EXPECT_EQ(col(), Col::colQuantity);
    // Two steps back, from Quantity over Item Description to Code; the hidden frequency is passed
    // over.
    key(Qt::Key_Home);
    key(Qt::Key_Home);
    EXPECT_EQ(col(), Col::colCode);
    type(QStringLiteral("30001"));
    EXPECT_EQ(col(), Col::colQuantity);
    // This column shows the second price, 11.5, even though the amount of a confined patient is
    // worked out from the first.
    EXPECT_EQ(cell(1, Col::colUnitPrice), "11.5");
    EXPECT_TRUE(calls.contains("requested 260001 30001 CS"));
    type(QStringLiteral("2"));
    // Two pieces at 12.75; the shown unit price would have given 23.
    EXPECT_EQ(cell(1, Col::colAmount), "25.5"); // confined: the in-patient price
    EXPECT_TRUE(g.CompleteRow(1));              // no frequency needed
    // These three keys bring the editor back to the quantity of row 1, where Up has no further row
    // to go to.
    key(Qt::Key_Up);
    key(Qt::Key_End);
    key(Qt::Key_Home);
    ASSERT_EQ(col(), Col::colQuantity);
    grid->txtEntry->clear();
    type(QStringLiteral("3")); // again from the price, not from the amount in the row
    // 3 * 12.75 = 38.25. Starting from the amount of 25.5 in the row would have given 76.5.
    EXPECT_EQ(cell(1, Col::colAmount), "38.25");
    // Takes effect at the next quantity entered, not on amounts already in the grid: 3 * 11.5 =
    // 34.5.
    outPatient = true;
    key(Qt::Key_Home);
    grid->txtEntry->clear();
    type(QStringLiteral("3"));
    EXPECT_EQ(cell(1, Col::colAmount), "34.5");
    EXPECT_TRUE(messages().isEmpty()); // no stock check
    g.txtEntry->clear();
    // Down and twice Home lead to the code of the second row, where the item of row 1 is entered
    // again; the refusal uses the supply grid's own wording.
    key(Qt::Key_Down);
    key(Qt::Key_Home);
    key(Qt::Key_Home);
    ASSERT_EQ(col(), Col::colCode);
    type(QStringLiteral("30001"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Can't Request the Same Supply!")});
}

} // namespace
} // namespace ris
