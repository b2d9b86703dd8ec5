/*
 * Checks the supply pick list and the single item look-up on one seeded inventory. The list side
 * goes through show(), which queues a callback for the modal dialog, calls ShowList and gathers
 * the listed codes and the answer in a Shown. The look-up side calls SearchDrug and reads the
 * members it fills on info.Drug. Both components need their connection first, which arrange()
 * hands over once the rows are in. Stock and prices belong to a location, so an item can be found
 * at one and missing at another.
 */
#include "platform/components/components.h"
#include "platform/components/supplylistdialog.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace ris {
namespace {

using components::DrugInfoComponent;
using components::DrugListComponent;
using components::SupplyListDialog;

class DrugListTest : public test::DbTest {
protected:
    void arrange() override
    {
        // Four names begin with SYR in either letter case: two active supplies, the inactive 1009
        // and the drug 2001. A search for "syr" therefore shows whether the active and drug
        // filters work.
        conn().execute(QStringLiteral(
            "INSERT INTO inventory.tbInvMaster (ItemID, ItemName, IsDrug, IsActive) VALUES "
            "('1001', 'SYRINGE 10CC', 0, 1), ('1002', 'syringe 20cc', 0, 1), "
            "('1003', 'IV CANNULA G22', 0, 1), ('1004', '50% DEXTROSE 50ML', 0, 1), "
            "('1005', '500 ML SALINE BAG', 0, 1), ('1009', 'SYRINGE OLD STOCK', 0, 0), "
            "('2001', 'SYRUP OF IPECAC', 1, 1)"));
        // 1003 is the one item stocked at location 32, at other prices than at 31 (88 against 85),
        // so a look-up that ignores the location gives the wrong amount.
        conn().execute(QStringLiteral(
            "INSERT INTO inventory.tbInvLocationItems (LocationID, ItemID, SellingPriceIn, "
            "SellingPriceOut) VALUES ('31', '1001', 18.5, 15), ('31', '1002', 24.1234, 21), "
            "('31', '1003', 85, 75), ('31', '1004', 40, 38), ('31', '1005', 60, 55), "
            "('31', '1009', 5, 5), ('31', '2001', 120, 110), ('32', '1003', 88, 78)"));
        list.InitConnection(&conn());
        info.InitConnect(&conn());
    }

    // The codes a ShowList lists at first, after `typed` replaces the text (when given), and
    // the answer after `act` picks or leaves.
    struct Shown {
        QStringList first;
        QStringList typed;
        QString answer;
    };
    Shown show(const QString &text, bool searchNow, const QString &location,
               const QString &typed = QString(),
               std::function<void(SupplyListDialog *)> act = nullptr)
    {
        Shown shown;
        // Capturing by reference is sound because the callback runs inside ShowList(), while
        // `shown` and the arguments are still alive.
        test::answerNextModal([&](QWidget *w) {
            auto *dialog = qobject_cast<SupplyListDialog *>(w);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), list.ListTitle);
            shown.first = codesListed(dialog);
            // Null and empty differ here: the default QString() is null and leaves the search box
            // untouched, while an empty text would clear it.
            if (!typed.isNull()) {
                dialog->txtSearch->setText(typed);
                shown.typed = codesListed(dialog);
            }
            if (act)
                act(dialog);
            // Covers a missing `act` and one that leaves the dialog open; without it ShowList()
            // would not return.
            if (dialog->isVisible())
                dialog->reject();
        });
        shown.answer = list.ShowList(text, searchNow, location);
        return shown;
    }

    static QStringList codesListed(const SupplyListDialog *dialog)
    {
        QStringList codes;
        for (int r = 0; r < dialog->grdItems->rowCount(); ++r)
            codes << dialog->grdItems->item(r, 0)->text();
        return codes;
    }

    DrugListComponent list;
    DrugInfoComponent info;
};

TEST_P(DrugListTest, SearchDrugFindsOnlyCarriedItemsAtTheLocation)
{
    struct Case {
        const char *code;
        const char *location;
        bool found;
        const char *name;
        qint64 in;
        qint64 out;
    };
    // Prices are compared as whole ten-thousandths, so 24.1234 is 241234 and 21 is 210000, with no
    // rounding of doubles in between.
    const Case cases[] = {
        {"1002", "31", true, "syringe 20cc", 241234, 210000},
        {" 1003 ", "32", true, "IV CANNULA G22", 880000, 780000},
        {"2001", "31", true, "SYRUP OF IPECAC", 1200000, 1100000}, // a drug is found as well
        {"1001", "32", false, "", 0, 0},                           // not stocked there
        {"1009", "31", false, "", 0, 0},                           // no longer carried
        {"9999", "31", false, "", 0, 0},
        {"", "31", false, "", 0, 0},
    };
    // A reference to the one object inside `info`, whose members are overwritten by each look-up.
    DrugInfoComponent::DrugObject &drug = info.Drug;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // Each miss follows a hit, so a miss is seen to clear what the hit left.
        ASSERT_TRUE(drug.SearchDrug(QStringLiteral("1005"), QStringLiteral("31")));
        EXPECT_EQ(drug.SearchDrug(QString::fromLatin1(c.code), QString::fromLatin1(c.location)),
                  c.found);
        EXPECT_EQ(drug.DrugName, QString::fromLatin1(c.name));
        EXPECT_EQ(drug.Invent.SellingPriceIn.tenThousandths(), c.in);
        EXPECT_EQ(drug.Invent.SellingPriceOut.tenThousandths(), c.out);
    }
}

TEST_P(DrugListTest, ShowListNarrowsAsTheUserTypes)
{
    list.ListTitle = QStringLiteral("Central Supply Room");
    struct Case {
        const char *text;
        bool searchNow;
        bool drugs;
        const char *typed;
        QStringList first;
        QStringList typedList;
    };
    // The order is by name: "50% DEXTROSE", "500 ML", "IV CANNULA", then the two syringes. Typing
    // "100" matches the codes 1001 to 1005, so it keeps all five. With searchNow false the list
    // opens empty and fills once the text changes.
    const Case cases[] = {
        // By name, case ignored; the item no longer carried and the drug stay out.
        {"syr", true, false, "SYRINGE 2", {"1001", "1002"}, {"1002"}},
        {"",
         true,
         false,
         "100",
         {"1004", "1005", "1003", "1001", "1002"},
         {"1004", "1005", "1003", "1001", "1002"}},
        // "%" and "_" stand for themselves.
        {"50%", true, false, "5_0", {"1004"}, {}},
        {"syr", false, false, "syri", {}, {"1001", "1002"}},
        {"syr", true, true, "SYRINGE", {"2001"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Picks the side of IsDrug to list: for "syr", false gives 1001 and 1002, and true gives
        // 2001.
        list.DrugsORCSR = c.drugs;
        const Shown shown = show(QString::fromLatin1(c.text), c.searchNow, QStringLiteral("31"),
                                 QString::fromLatin1(c.typed));
        EXPECT_EQ(shown.first, c.first);
        EXPECT_EQ(shown.typed, c.typedList);
        // show() got no `act` and rejected the dialog. QString() compares equal to any empty text.
        EXPECT_EQ(shown.answer, QString());
    }
}

TEST_P(DrugListTest, ShowListGivesThePickedCode)
{
    // show() compares the window title with this text, so the apostrophe has to arrive unchanged.
    list.ListTitle = QStringLiteral("Nursery's Supplies");
    const int answeredBefore = test::answeredModals();
    EXPECT_EQ(show("", true, "32", QString(),
                   [](SupplyListDialog *d) {
                       // 88 is the SellingPriceIn at location 32, shown with two decimals; the out
                       // price there is 78.
                       EXPECT_EQ(d->grdItems->item(0, 2)->text(), "88.00");
                       // Return in the search box takes the first row when none was chosen.
                       QTest::keyClick(d->txtSearch, Qt::Key_Return);
                   })
                  .answer,
              "1003");
    EXPECT_EQ(show("syr", true, "31", QString(),
                   [](SupplyListDialog *d) {
                       // Down works from the search box and moves on by one row, from 1001 to
                       // 1002.
                       QTest::keyClick(d->txtSearch, Qt::Key_Down);
                       d->cmdSelect->click();
                   })
                  .answer,
              "1002");
    EXPECT_EQ(show("syr", true, "31", QString(),
                   [](SupplyListDialog *d) { QTest::keyClick(d->txtSearch, Qt::Key_Escape); })
                  .answer,
              "");
    EXPECT_EQ(show("zzz", true, "31", QString(),
                   [](SupplyListDialog *d) {
                       // With no row to take, Return must not produce a code, so the answer stays
                       // empty.
                       EXPECT_FALSE(d->cmdSelect->isEnabled());
                       QTest::keyClick(d->txtSearch, Qt::Key_Return);
                   })
                  .answer,
              "");
    // Two of the answers above are empty, which a list that did not open would give as well. The
    // count shows that all four opened; it is taken as a difference because earlier tests have
    // raised it.
    EXPECT_EQ(test::answeredModals() - answeredBefore, 4);
}

TEST_P(DrugListTest, NoConnectionOrAFailingComponentThrows)
{
    const int answeredBefore = test::answeredModals();
    DrugListComponent unconnectedList;
    DrugInfoComponent unconnectedInfo;
    EXPECT_THROW(unconnectedList.ShowList("syr", true, "31"), std::runtime_error);
    EXPECT_THROW(unconnectedInfo.Drug.SearchDrug("1001", "31"), std::runtime_error);
    // The hooks go by class name, so they also hit `list` and `info`, which are connected and
    // would otherwise find 1001.
    components::failComponentCall(list.className(), QStringLiteral("Automation error"));
    components::failComponentCall(info.className(), QStringLiteral("Automation error"));
    EXPECT_THROW(list.ShowList("syr", true, "31"), std::runtime_error);
    EXPECT_THROW(info.Drug.SearchDrug("1001", "31"), std::runtime_error);
    components::clearComponentHooks();
    // The exceptions must come before a dialog is shown.
    EXPECT_EQ(test::answeredModals(), answeredBefore);
}

RIS_DB_TEST_SUITE(DrugListTest);

} // namespace
} // namespace ris
