/*
 * Converts amounts between text and a whole number of ten-thousandths using integers only, so no
 * binary fraction ever distorts a value. parse gathers digits into unsigned numbers and applies
 * the sign last, and toText splits the magnitude up again. Both round half to even.
 */
#include "database/money.h"

#include <limits>

namespace ris::db {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

quint64 powerOfTen(int n)
{
    quint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Half to even: up when the rest is more than half, or exactly half on an odd quotient.
quint64 roundHalfEven(quint64 quotient, quint64 rest, quint64 divisor)
{
    // Doubling cannot overflow, since rest is below divisor and divisor is at most 10000. With two
    // decimals, 12.3450 leaves 1234 rest 50 and stays 12.34, while 12.3550 leaves 1235 rest 50 and
    // becomes 12.36.
    const quint64 twice = rest * 2;
    if (twice > divisor || (twice == divisor && (quotient & 1)))
        return quotient + 1;
    return quotient;
}

} // namespace

std::optional<Money> Money::parse(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Money();
    qsizetype i = 0;
    bool negative = false;
    if (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+')) {
        negative = t.at(0) == QLatin1Char('-');
        ++i;
    }
    constexpr quint64 limit = quint64(std::numeric_limits<qint64>::max());
    quint64 whole = 0;
    int digits = 0;
    for (; i < t.size() && isDigit(t.at(i)); ++i, ++digits) {
        whole = whole * 10 + quint64(t.at(i).unicode() - '0');
        // Checked per digit, so whole cannot wrap however long the text is.
        if (whole > limit / Scale)
            return std::nullopt;
    }
    quint64 fraction = 0;
    int fractionDigits = 0;
    bool restAboveHalf = false; // a digit other than 0 after the fifth decimal
    int fifth = -1;             // the first decimal beyond the four kept
    if (i < t.size() && t.at(i) == QLatin1Char('.')) {
        for (++i; i < t.size() && isDigit(t.at(i)); ++i, ++digits) {
            const int d = t.at(i).unicode() - '0';
            if (fractionDigits < Decimals)
                fraction = fraction * 10 + quint64(d);
            else if (fifth < 0)
                fifth = d;
            else if (d != 0)
                restAboveHalf = true;
            ++fractionDigits;
        }
    }
    // Digits on either side of the point suffice: "5." and ".5" pass, "." and "-" do not.
    if (i != t.size() || digits == 0)
        return std::nullopt;
    // Pads to four decimals: ".5" gives 5 * 1000 = 5000.
    fraction *= powerOfTen(Decimals - qMin(fractionDigits, Decimals));
    quint64 units = whole * quint64(Scale) + fraction;
    if (fifth >= 0) {
        // "0.00005" stays 0, "0.00015" becomes 2 units and "0.000051" becomes 1.
        const bool up = fifth > 5 || (fifth == 5 && (restAboveHalf || (units & 1)));
        if (up)
            ++units;
    }
    // Tested after rounding, which can itself pass the limit; the negation below then cannot
    // overflow.
    if (units > limit)
        return std::nullopt;
    return Money(negative ? -qint64(units) : qint64(units));
}

QString Money::toText(int decimals) const
{
    decimals = qBound(0, decimals, int(Decimals));
    const bool negative = m_units < 0;
    // The magnitude as unsigned, so the most negative amount has one too.
    const quint64 magnitude = negative ? quint64(0) - quint64(m_units) : quint64(m_units);
    const quint64 divisor = powerOfTen(Decimals - decimals);
    const quint64 kept = roundHalfEven(magnitude / divisor, magnitude % divisor, divisor);
    const quint64 unit = powerOfTen(decimals);
    // The sign is decided after rounding, so -0.0040 with two decimals gives "0.00".
    QString text = negative && kept != 0 ? QStringLiteral("-") : QString();
    text += QString::number(kept / unit);
    if (decimals > 0)
        text += QLatin1Char('.') +
                QString::number(kept % unit).rightJustified(decimals, QLatin1Char('0'));
    return text;
}

} // namespace ris::db
