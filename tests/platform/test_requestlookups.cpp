// What the pharmacy and supply requests read of the drug component and the code search: the
// item on hold at its location, its stock and code, and the dosage frequencies.

#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "tests/support/dbtest.h"

#include <gtest/gtest.h>

namespace ris {
namespace {

// Fills inventory and dosage tables, then looks the rows up through components that are handed the
// test's connection first. Found values stay in the component's own record between searches, so
// the checks run in order on one object. A failed drug search empties that record, while a failed
// dosage listing leaves the last one found.
class RequestLookupTest : public test::DbTest {};

TEST_P(RequestLookupTest, SearchDrugTellsAnItemOnHoldItsStockAndItsCode)
{
    conn().execute(QStringLiteral(
        "INSERT INTO inventory.tbInvMaster (ItemID, ItemName, IsDrug, IsActive) VALUES "
        "('0012', 'PARACETAMOL', 1, 1), ('30005', 'DIAZEPAM', 1, 1), ('30009', 'GONE', 1, 0)"));
    // Item 0012 has a row at two locations with different stock, 500 and 7, so an answer from the
    // wrong location shows.
    conn().execute(QStringLiteral(
        "INSERT INTO inventory.tbInvLocationItems (LocationID, ItemID, SellingPriceIn, "
        "SellingPriceOut, StockOnHand, Inactive) VALUES ('20', '0012', 3.5, 3, 500, 0), "
        "('20', '30005', 8, 7.5, 100, 1), ('20', '30009', 1, 1, 9, 0), "
        "('21', '0012', 4, 3.5, 7, 0)"));
    components::DrugInfoComponent info;
    info.InitConnect(&conn());
    components::DrugInfoComponent::DrugObject &drug = info.Drug;
    ASSERT_TRUE(drug.SearchDrug(QStringLiteral(" 0012 "), 20));
    EXPECT_EQ(drug.DrugCode, "0012");
    EXPECT_FALSE(drug.Status);
    EXPECT_DOUBLE_EQ(drug.Invent.stockonhand, 500);
    ASSERT_TRUE(drug.SearchDrug(QStringLiteral("0012"), QStringLiteral("21")));
    EXPECT_DOUBLE_EQ(drug.Invent.stockonhand, 7);
    ASSERT_TRUE(drug.SearchDrug(QStringLiteral("30005"), 20)); // on hold: found, inactive
    EXPECT_TRUE(drug.Status);
    // The search before this one left Status true and stock 100. The failed search must reset
    // them, and must not show the 9 of its own row.
    EXPECT_FALSE(drug.SearchDrug(QStringLiteral("30009"), 20)); // no longer carried
    EXPECT_FALSE(drug.Status);
    EXPECT_EQ(drug.DrugCode, "");
    EXPECT_DOUBLE_EQ(drug.Invent.stockonhand, 0);
}

TEST_P(RequestLookupTest, TheDosageListingGivesTheCodeAndItsFrequency)
{
    conn().execute(QStringLiteral("INSERT INTO build_file.tbCoDosage (DosageID, Dosage, "
                                  "Frequency) VALUES ('BID', 'TWICE A DAY', 2), ('TID', "
                                  "'THREE TIMES A DAY', 3)"));
    components::CodeSearchComponent search;
    search.setConnection(&conn());
    QString criteria = QStringLiteral(" tid ");
    ASSERT_TRUE(search.SearchListing(criteria, components::CodeSearchComponent::DosageListing));
    EXPECT_EQ(search.DosageRecord.ResultCode, "TID");
    EXPECT_EQ(search.DosageRecord.Frequency, "3");
    QString unknown = QStringLiteral("XX");
    EXPECT_FALSE(search.SearchListing(unknown, components::CodeSearchComponent::DosageListing));
    // The failed search keeps the previous record, so a caller has to go by the return value.
    EXPECT_EQ(search.DosageRecord.ResultCode, "TID");
}

RIS_DB_TEST_SUITE(RequestLookupTest);

} // namespace
} // namespace ris
