/*
 * Checks how typed text becomes a money amount or a refusal. A field description sets the name,
 * the range and the handling of blanks; readMoneyEntry applies it to the text and gives back
 * either a value or a message for the user, and ok() tells which.
 */
#include "core/moneyentry.h"

#include <gtest/gtest.h>

using ris::Money;
using ris::MoneyField;
using ris::readMoneyEntry;

namespace {

struct Case {
    const char *text;
    const char *value; // nullptr: refused
    const char *refusal;
};

} // namespace

TEST(MoneyEntry, AChargeTakesPlainAmountsAndRefusesTheRest)
{
    const MoneyField price = ris::chargeField(QStringLiteral("Price"));
    // Trailing zeros do not count as decimals: 12.500 passes, 0.005 does not. The twenty-digit
    // entry is called no number rather than too high, while 100000000 is read and then fails the
    // upper limit.
    const Case cases[] = {
        {"350", "350.00", ""},
        {" 350.5 ", "350.50", ""},
        {"", "0.00", ""},
        {"12.500", "12.50", ""},
        {"+7", "7.00", ""},
        {"-350", nullptr, "The Price cannot be below zero."},
        {"1e9", nullptr, "The Price \"1e9\" is not a number."},
        {"12,50", nullptr, "The Price \"12,50\" is not a number."},
        {"35 0", nullptr, "The Price \"35 0\" is not a number."},
        {"abc", nullptr, "The Price \"abc\" is not a number."},
        {".", nullptr, "The Price \".\" is not a number."},
        {"-", nullptr, "The Price \"-\" is not a number."},
        {"0.005", nullptr, "The Price has more than 2 decimals."},
        {"100000000", nullptr, "The Price cannot be above 99999999.99."},
        {"99999999999999999999", nullptr, "The Price \"99999999999999999999\" is not a number."},
    };
    for (const Case &c : cases) {
        const ris::MoneyEntry e = readMoneyEntry(QString::fromUtf8(c.text), price);
        SCOPED_TRACE(c.text);
        if (c.value) {
            // The assertion ends the test on a refusal, before e.value is dereferenced.
            ASSERT_TRUE(e.ok()) << e.refusal.toStdString();
            EXPECT_EQ(e.value->toText(2).toStdString(), c.value);
        } else {
            EXPECT_FALSE(e.ok());
            EXPECT_TRUE(e.refusal.startsWith(QString::fromUtf8(c.refusal)))
                << e.refusal.toStdString();
        }
    }
}

TEST(MoneyEntry, ACountIsWholeAndACreditMayGoBelowZero)
{
    const MoneyField qty = ris::countField(QStringLiteral("Quantity"));
    EXPECT_EQ(readMoneyEntry(QStringLiteral("3"), qty).value, ris::wholeMoney(3));
    EXPECT_EQ(readMoneyEntry(QStringLiteral("1.5"), qty).refusal,
              QStringLiteral("The Quantity must be a whole number."));
    EXPECT_FALSE(readMoneyEntry(QStringLiteral("40000"), qty).ok());

    MoneyField credit = ris::chargeField(QStringLiteral("Amount"));
    // A charge field refuses amounts below zero by default; mirroring its maximum lets −500
    // through and still bounds the credit.
    credit.minimum = -credit.maximum;
    EXPECT_EQ(readMoneyEntry(QStringLiteral("-500"), credit).value, -ris::wholeMoney(500));

    MoneyField required = ris::chargeField(QStringLiteral("Amount Paid"));
    // With this off, blanks alone count as empty and bring the prompt, where the charge field
    // above turns an empty entry into 0.00.
    required.emptyIsZero = false;
    EXPECT_EQ(readMoneyEntry(QStringLiteral("  "), required).refusal,
              QStringLiteral("Please enter the Amount Paid."));
}
