/*
 * Turns text and doubles into four-decimal money and back, and multiplies and divides it. The
 * arithmetic runs on whole ten-thousandths with a 128-bit intermediate, and products and quotients
 * share one rounding step.
 */
#include "core/money.h"

#include "core/compat.h"

namespace ris {

namespace {

// Half to even of n / d for d > 0.
qint64 divideHalfEven(__int128 n, __int128 d)
{
    const bool negative = (n < 0) != (d < 0);
    if (n < 0)
        n = -n;
    if (d < 0)
        d = -d;
    __int128 q = n / d;
    const __int128 r = n % d;
    // Doubling the remainder keeps the test exact for an odd d. A tie moves only an odd quotient:
    // 5 / 2 stays 2, 7 / 2 becomes 4.
    if (r * 2 > d || (r * 2 == d && (q & 1)))
        ++q;
    return qint64(negative ? -q : q);
}

} // namespace

Money moneyOf(double value)
{
    // Text that parse refuses becomes zero.
    return Money::parse(QString::number(value, 'f', 6)).value_or(Money());
}

Money moneyVal(const QString &text)
{
    return moneyOf(compat::val(text));
}

Money moneyOfNumericText(const QString &text)
{
    return compat::isNumeric(text) ? moneyVal(text) : Money();
}

QString moneyText(Money m)
{
    return m.toText(2);
}

QString moneyCellText(Money m)
{
    // Four decimals to two: the dropped hundredths of a cent decide, halves away from zero.
    const qint64 units = m.tenThousandths();
    // Rounding works on the magnitude so both signs round alike: 0.125 is 1250 units, 12 cents and
    // 50 left over, so 13 cents.
    const qint64 magnitude = units < 0 ? -units : units;
    qint64 cents = magnitude / 100;
    if (magnitude % 100 >= 50)
        ++cents;
    return Money::fromTenThousandths((units < 0 ? -cents : cents) * 100).toText(2);
}

QString plainMoneyText(Money m)
{
    QString t = m.toText(4);
    // Without a point the zeros belong to the number itself and must stay.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t;
}

Money operator*(Money a, Money b)
{
    return Money::fromTenThousandths(
        divideHalfEven(__int128(a.tenThousandths()) * b.tenThousandths(), Money::Scale));
}

Money operator/(Money a, Money b)
{
    if (b.tenThousandths() == 0)
        return Money();
    return Money::fromTenThousandths(
        divideHalfEven(__int128(a.tenThousandths()) * Money::Scale, b.tenThousandths()));
}

Money wholeMoney(qint64 n)
{
    return Money::fromTenThousandths(n * Money::Scale);
}

} // namespace ris
