#pragma once

// The one money type of the entry windows: rates, fees, surcharges, mark-ups and totals are all
// db::Money, fixed-point with four decimals, never binary floating point. Grid cells hold money
// as text: amounts as "0.00", surcharges as plain decimals; both read back leniently.

#include "database/money.h"

#include <QString>

namespace ris {

using Money = db::Money;

// The amount a cell's text begins with, read as Val reads it (leading blanks skipped, text that
// is no number counts 0), kept to four decimals.
Money moneyVal(const QString &text);
// The amount of a cell whose whole text (blanks aside) is a number; any other text counts 0.
Money moneyOfNumericText(const QString &text);
// A number of the database or a record (a rate read as a double) to four decimals, half to even.
Money moneyOf(double value);
// "0.00", as amounts are shown and stored.
QString moneyText(Money m);
// "0.00" as Format writes a cell: halves go away from zero (0.125 is "0.13", -0.125 "-0.13").
QString moneyCellText(Money m);
// The plain decimal text of a surcharge: no trailing zeros ("600", "-12.5").
QString plainMoneyText(Money m);

// Products and quotients keep four decimals, half to even. A division by zero gives zero.
Money operator*(Money a, Money b);
Money operator/(Money a, Money b);
inline Money &operator+=(Money &a, Money b)
{
    a = a + b;
    return a;
}
// A whole number (a count, a 16-bit mark-up value) as money.
Money wholeMoney(qint64 n);

} // namespace ris
