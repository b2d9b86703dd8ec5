/*
 * Parses, rounds and prints numbers and dates by a legacy toolkit's rules, with helpers for text
 * and code lists. To print a number or round it to decimals, the code turns it into 15-digit text,
 * splits that at the point and rounds it digit by digit; format then lays the digits over a
 * pattern's places. In the other direction parseNumeric takes the whole text or nothing, while val
 * reads as far as it can. formatDate cuts a pattern into tokens and prints them in order. Bad
 * input ends in an exception, an empty optional or a default value, depending on the function.
 */
#include "core/compat.h"

#include <array>
#include <cmath>

namespace ris::compat {

namespace {

// ---- decimal text of a double --------------------------------------------------------------
//
// The legacy toolkit rounds and prints on the value's decimal text to 15 significant digits,
// not on the binary value: 2.675 is stored as 2.67499999999999982236431605997495353221893310546875
// but is formatted as if it were exactly 2.675. Everything below works on that text.

constexpr int kSignificantDigits = 15;

// A magnitude split at the decimal point; the sign is the caller's business. 1200 is "1200" and
// "", 0.05 is "" and "05", and zero is two empty strings.
struct DecimalText {
    QString intDigits;  // no leading zeros; empty for a value below 1
    QString fracDigits; // digits after the decimal point
};

// Significant digits of ax > 0 (trailing zeros removed) and its decimal exponent.
void significantDigits(double ax, QString &digits, int &exponent)
{
    // Scientific notation with 14 decimals gives exactly 15 significant digits, already rounded:
    // 2.675 comes out as "2.67500000000000e+00", which leaves the digits "2675" and the exponent
    // 0.
    const QString e = QString::number(ax, 'e', kSignificantDigits - 1);
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    digits = e.left(ePos);
    digits.remove(1, 1); // the decimal point after the first digit
    exponent = e.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
}

// ax >= 0 and finite.
DecimalText decimalText(double ax)
{
    // Zero has no first significant digit, so it must not reach significantDigits.
    if (ax == 0)
        return {};
    QString digits;
    int exponent = 0;
    significantDigits(ax, digits, exponent);
    // 1200 has the digits "12" and exponent 3, so four digits belong before the point and two
    // zeros are added. 0.05 has "5" and exponent -2, which gives -1 here and so one zero between
    // the point and the 5.
    const int pointPos = exponent + 1; // digits before the decimal point
    if (pointPos <= 0)
        return {QString(), QString(-pointPos, QLatin1Char('0')) + digits};
    if (pointPos >= digits.size())
        return {digits + QString(pointPos - digits.size(), QLatin1Char('0')), QString()};
    return {digits.left(pointPos), digits.mid(pointPos)};
}

// What a final 5 with nothing after it does. vbRound uses ToEven, so 0.125 to two places is 0.12;
// formatSection uses AwayFromZero, which makes it 0.13.
enum class Half { ToEven, AwayFromZero };

// ax rounded to exactly `decimals` fraction digits.
DecimalText roundedText(double ax, int decimals, Half half)
{
    DecimalText d = decimalText(ax);
    // Digits are dropped only when there are more than asked for; a shorter fraction goes straight
    // to the padding below.
    if (d.fracDigits.size() > decimals) {
        const QChar first = d.fracDigits.at(decimals);
        bool restNonZero = false;
        for (qsizetype i = decimals + 1; i < d.fracDigits.size(); ++i)
            restNonZero = restNonZero || d.fracDigits.at(i) != QLatin1Char('0');
        // Integer and kept fraction digits form one string, so that a carry can run across the
        // decimal point.
        QString kept = d.intDigits + d.fracDigits.left(decimals);
        bool up = first > QLatin1Char('5');
        if (first == QLatin1Char('5')) {
            // Any digit other than zero after the 5 puts the value above the halfway point, so it
            // goes up in both modes. On an exact half, ToEven looks at the last kept digit; with
            // none kept, as for 0.5 to no decimals, the result is zero.
            if (half == Half::AwayFromZero || restNonZero)
                up = true;
            else
                up = !kept.isEmpty() && kept.back().digitValue() % 2 == 1;
        }
        if (up) {
            // The carry turns trailing nines into zeros and raises the digit before them. With
            // nines all the way, or no kept digits at all, a new leading 1 is needed: 9.96 to one
            // decimal keeps "99", which becomes "00" and then "100".
            qsizetype i = kept.size() - 1;
            for (; i >= 0 && kept.at(i) == QLatin1Char('9'); --i)
                kept[i] = QLatin1Char('0');
            if (i >= 0)
                kept[i] = QChar(kept.at(i).unicode() + 1);
            else
                kept.prepend(QLatin1Char('1'));
        }
        // Counted from the right, because the carry may have added a digit: "100" with one decimal
        // splits into "10" and "0".
        const qsizetype intLen = kept.size() - decimals;
        d.intDigits = kept.left(intLen);
        d.fracDigits = kept.mid(intLen);
    }
    // Pads to the full number of places, so 1.5 to three decimals has the fraction "500".
    // formatSection counts on this before it drops optional zeros.
    d.fracDigits = d.fracDigits.leftJustified(decimals, QLatin1Char('0'));
    qsizetype lead = 0;
    while (lead < d.intDigits.size() && d.intDigits.at(lead) == QLatin1Char('0'))
        ++lead;
    d.intDigits.remove(0, lead);
    return d;
}

// Empty strings count as zero too. Callers ask this after rounding, so that a small negative value
// does not print or return as minus zero.
bool isZero(const DecimalText &d)
{
    auto allZero = [](const QString &s) {
        for (QChar c : s)
            if (c != QLatin1Char('0'))
                return false;
        return true;
    };
    return allZero(d.intDigits) && allZero(d.fracDigits);
}

// Works on the binary value, unlike vbRound. Because floor goes down for negative numbers as well,
// one test serves both signs: -2.5 has floor -3 and fraction 0.5, and since -3 is odd the result
// is -2.
double roundHalfEven(double x)
{
    const double f = std::floor(x);
    const double frac = x - f;
    if (frac > 0.5)
        return f + 1;
    if (frac < 0.5)
        return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// Shortest text to 15 significant digits; `vbStr` gives Str's form (leading blank for values
// >= 0, no zero before the point).
QString numberText(double x, bool vbStr)
{
    if (!std::isfinite(x))
        return QString::number(x);
    const QString sign = x < 0 ? QStringLiteral("-") : vbStr ? QStringLiteral(" ") : QString();
    // Handled here because significantDigits needs a value above zero; it also gives Str its "0",
    // which the general path would leave out.
    if (x == 0)
        return sign + QLatin1Char('0');
    QString digits;
    int exponent = 0;
    significantDigits(std::abs(x), digits, exponent);
    // Outside this range the text switches to an exponent of at least two digits: 1e15 gives
    // "1E+15" and 0.00001 gives "1E-05", while 0.0001 is still written out.
    if (exponent >= kSignificantDigits || exponent < -4) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += QLatin1Char('.') + digits.mid(1);
        return sign + mantissa + QLatin1Char('E') + QLatin1Char(exponent < 0 ? '-' : '+') +
               QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    }
    const DecimalText d = decimalText(std::abs(x));
    // Str leaves out the zero before the point, so 0.5 is " .5" there and "0.5" from cstr.
    QString out = d.intDigits.isEmpty() && !vbStr ? QStringLiteral("0") : d.intDigits;
    if (!d.fracDigits.isEmpty())
        out += QLatin1Char('.') + d.fracDigits;
    return sign + out;
}

// QChar's own digit test also accepts digits of other scripts, which the parsers here must not
// take.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The number IsNumeric accepts, converted; nullopt when the text is not numeric.
std::optional<double> parseNumeric(const QString &text)
{
    // Walks the text once, building a plain number in c, and accepts it only if nothing is left
    // over. The order is sign, digits with commas, fraction, exponent, and then a trailing sign if
    // there was no leading one: "1,234.5-" becomes "-1234.5".
    const QString s = trim(text);
    const qsizetype n = s.size();
    qsizetype i = 0;
    QString c; // the number in C notation
    auto skipBlanks = [&] {
        while (i < n && s.at(i) == QLatin1Char(' '))
            ++i;
    };
    bool leadingSign = false;
    if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) {
        leadingSign = true;
        if (s.at(i) == QLatin1Char('-'))
            c += QLatin1Char('-');
        ++i;
        // Blanks may stand between the sign and the number, so "- 5" is -5; blanks between digits
        // end the number and make the text not numeric.
        skipBlanks();
    }
    bool anyDigit = false;
    while (i < n) {
        if (isAsciiDigit(s.at(i))) {
            c += s.at(i++);
            anyDigit = true;
        } else if (s.at(i) == QLatin1Char(',') && anyDigit && i + 1 < n &&
                   isAsciiDigit(s.at(i + 1))) {
            ++i; // grouping between digits
        } else {
            break;
        }
    }
    if (i < n && s.at(i) == QLatin1Char('.')) {
        c += QLatin1Char('.');
        ++i;
        while (i < n && isAsciiDigit(s.at(i))) {
            c += s.at(i++);
            anyDigit = true;
        }
    }
    // A sign or a point alone is not a number.
    if (!anyDigit)
        return std::nullopt;
    if (i < n && QStringLiteral("eEdD").contains(s.at(i))) {
        c += QLatin1Char('e');
        ++i;
        if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
            c += s.at(i++);
        bool expDigit = false;
        while (i < n && isAsciiDigit(s.at(i))) {
            c += s.at(i++);
            expDigit = true;
        }
        // An exponent letter without digits makes the whole text not numeric, whereas val ignores
        // it and keeps the number before it.
        if (!expDigit)
            return std::nullopt;
    }
    // A second sign is not looked for when one came first, so "-5-" has a character left over and
    // fails the test below.
    if (!leadingSign && i < n) {
        skipBlanks();
        if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) {
            if (s.at(i) == QLatin1Char('-'))
                c.prepend(QLatin1Char('-'));
            ++i;
        }
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double v = c.toDouble(&ok);
    // A number too large for a double counts as not numeric, so the text forms of cint and clng
    // answer it with TypeMismatch, not OverflowError.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

// ---- numbers -------------------------------------------------------------------------------

double val(const QString &text)
{
    // Reads the longest number at the start of the text and ignores the rest: "12abc" is 12,
    // "12,5" is 12 and "abc" is 0. Blanks, tabs and line feeds are skipped even between digits, so
    // "1 6 1 5" is 1615.
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t') ||
                         text.at(i) == QLatin1Char('\n')))
            ++i;
    };
    auto readDigits = [&](QString &into) {
        bool any = false;
        for (skipBlanks(); i < n && isAsciiDigit(text.at(i)); skipBlanks()) {
            into += text.at(i++);
            any = true;
        }
        return any;
    };

    QString c;
    skipBlanks();
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        if (text.at(i) == QLatin1Char('-'))
            c += QLatin1Char('-');
        ++i;
    }
    c += QLatin1Char('0'); // so that ".5" and "5." are both complete numbers
    bool anyDigit = readDigits(c);
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        QString frac;
        // The fraction has to be read first in this expression; with anyDigit in front, the short
        // circuit would skip reading it whenever integer digits were found.
        anyDigit = readDigits(frac) || anyDigit;
        if (!frac.isEmpty())
            c += QLatin1Char('.') + frac;
    }
    if (!anyDigit)
        return 0;
    if (i < n && QStringLiteral("eEdD").contains(text.at(i))) {
        ++i;
        // Blanks do not protect a following E or D: "3 d 2" reads as 300. The exponent is added
        // only if it has digits, so "12 d" stays 12.
        skipBlanks();
        QString exp = QStringLiteral("e");
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            exp += text.at(i++);
        if (readDigits(exp))
            c += exp;
    }
    const double v = c.toDouble();
    // An exponent too large for a double, as in "1e400", ends up here as infinity.
    if (!std::isfinite(v))
        throw OverflowError();
    return v;
}

// Rounds on the 15-digit text with halves going to the even digit. 2.675 to two places keeps
// "267", whose last digit is odd, and gives 2.68; 2.665 keeps "266" and gives 2.66. A negative
// number of digits throws, and infinity and NaN come back unchanged.
double vbRound(double x, int digits)
{
    if (digits < 0)
        throw std::invalid_argument("Invalid procedure call or argument");
    if (!std::isfinite(x) || x == 0)
        return x;
    const DecimalText d = roundedText(std::abs(x), digits, Half::ToEven);
    // Gives a plain 0 where -0.001 to two places would otherwise become minus zero.
    if (isZero(d))
        return 0;
    QString text = x < 0 ? QStringLiteral("-") : QString();
    text += d.intDigits.isEmpty() ? QStringLiteral("0") : d.intDigits;
    if (!d.fracDigits.isEmpty())
        text += QLatin1Char('.') + d.fracDigits;
    // The result is the double nearest to the rounded decimal text, so it prints with those digits
    // again.
    return text.toDouble();
}

// Halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
qint16 cint(double x)
{
    // NaN compares false with both limits below, so without this test it would reach the cast,
    // whose result is then undefined.
    if (!std::isfinite(x))
        throw OverflowError();
    const double r = roundHalfEven(x);
    // The range is tested after rounding: 32767.4 still fits as 32767, 32767.5 rounds to 32768 and
    // throws, and -32768.5 rounds to -32768 and fits.
    if (r < -32768.0 || r > 32767.0)
        throw OverflowError();
    return static_cast<qint16>(r);
}

// The same steps as cint, with the limits of 32 bits; a double holds both limits exactly, so the
// comparison is exact.
qint32 clng(double x)
{
    if (!std::isfinite(x))
        throw OverflowError();
    const double r = roundHalfEven(x);
    if (r < -2147483648.0 || r > 2147483647.0)
        throw OverflowError();
    return static_cast<qint32>(r);
}

// The whole text has to be numeric: "1,234.5" gives 1234, while empty text and "12abc" throw
// TypeMismatch. A number that does not fit, such as "40000", throws OverflowError from the numeric
// form.
qint16 cint(const QString &text)
{
    const auto v = parseNumeric(text);
    if (!v)
        throw TypeMismatch();
    return cint(*v);
}

qint32 clng(const QString &text)
{
    const auto v = parseNumeric(text);
    if (!v)
        throw TypeMismatch();
    return clng(*v);
}

// Takes "True" and "False" in any case, or a number, where anything but zero is true. Other text,
// empty text included, gives no value, which the caller has to tell apart from false.
std::optional<bool> cbool(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (!isNumeric(t))
        return std::nullopt;
    // val stops at a comma, so the commas that isNumeric accepted are taken out first: "0,5" is
    // read as 5 and not as 0.
    return val(QString(t).remove(QLatin1Char(','))) != 0;
}

bool isNumeric(const QString &text)
{
    return parseNumeric(text).has_value();
}

// Keeps a blank where the minus sign would stand, so 5 gives " 5" and -5 gives "-5". Use cstr
// where the blank would matter, as in a key or a comparison.
QString str(double x)
{
    return numberText(x, true);
}

QString cstr(double x)
{
    return numberText(x, false);
}

// ---- Format --------------------------------------------------------------------------------

namespace {

// One piece of a number pattern. A digit place is an item of its own, so "00" is two items; text
// is filled for literals alone.
struct FormatItem {
    enum Kind { Literal, Zero, Hash, Point } kind;
    QString text;
};

// Splits at ';' outside quotes and escapes.
QStringList formatSections(const QString &pattern)
{
    // The list starts with one empty section, so there is a first section even for an empty
    // pattern. Quotes and backslashes stay in the text, because formatSection reads them again.
    QStringList sections(QString{});
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar ch = pattern.at(i);
        if (ch == QLatin1Char('\\') && !quoted && i + 1 < pattern.size()) {
            sections.back() += ch;
            sections.back() += pattern.at(++i);
            continue;
        }
        if (ch == QLatin1Char('"'))
            quoted = !quoted;
        if (ch == QLatin1Char(';') && !quoted)
            sections.append(QString{});
        else
            sections.back() += ch;
    }
    return sections;
}

// Prints x by one section in three steps: cut the pattern into items, round x to the number of
// places after the point, then fill the integer places from the right and the fraction places from
// the left. With showSign off the magnitude is printed and the pattern has to show the sign
// itself, as "(0.00)" does.
QString formatSection(double x, const QString &pattern, bool showSign)
{
    QList<FormatItem> items;
    bool percent = false;
    bool seenPoint = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar ch = pattern.at(i);
        if (ch == QLatin1Char('\\')) {
            if (i + 1 < pattern.size())
                items.append(FormatItem{FormatItem::Literal, pattern.at(++i)});
        } else if (ch == QLatin1Char('"')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            // A quote that is not closed runs to the end of the pattern.
            const qsizetype stop = end < 0 ? pattern.size() : end;
            items.append(FormatItem{FormatItem::Literal, pattern.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (ch == QLatin1Char('0')) {
            items.append(FormatItem{FormatItem::Zero, {}});
        } else if (ch == QLatin1Char('#')) {
            items.append(FormatItem{FormatItem::Hash, {}});
        } else if (ch == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            items.append(FormatItem{FormatItem::Point, {}});
        } else {
            // A bare percent sign is printed and also multiplies the value by 100: 0.256 with
            // "0.0%" gives "25.6%". Quoted or after a backslash it is just text, because those
            // branches come first.
            percent = percent || ch == QLatin1Char('%');
            items.append(FormatItem{FormatItem::Literal, ch});
        }
    }

    // Without a point this index lies past the last item, so the places all count as integer
    // places and the fraction loop at the end has nothing to do.
    qsizetype pointIndex = items.size();
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i).kind == FormatItem::Point)
            pointIndex = i;
    QList<FormatItem::Kind> fracPlaces;
    qsizetype firstIntPlace = -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const bool place =
            items.at(i).kind == FormatItem::Zero || items.at(i).kind == FormatItem::Hash;
        if (place && i > pointIndex)
            fracPlaces.append(items.at(i).kind);
        else if (place && firstIntPlace < 0)
            firstIntPlace = i;
    }

    const int decimals = int(fracPlaces.size());
    DecimalText d = roundedText(std::abs(x) * (percent ? 100 : 1), decimals, Half::AwayFromZero);
    // Tested on the rounded digits: -0.001 with "0.00" prints "0.00", without a minus.
    const bool negative = showSign && x < 0 && !isZero(d);

    // Trailing '#' places drop trailing zeros.
    qsizetype optional = 0;
    while (optional < fracPlaces.size() &&
           fracPlaces.at(fracPlaces.size() - 1 - optional) == FormatItem::Hash)
        ++optional;
    // With "0.0##" two places are optional, so the fraction of 1.5 shrinks from "500" to "5" and
    // that of 1 from "000" to "0", where the fixed place stops it.
    while (d.fracDigits.size() > decimals - optional && d.fracDigits.endsWith(QLatin1Char('0')))
        d.fracDigits.chop(1);

    // Integer places fill from the right; the leftmost one takes every digit that is left.
    QString intOut;
    QString intDigits = d.intDigits;
    // With "00-00", 1234 fills 4 and 3, passes the dash, then fills 2 and 1, which gives "12-34".
    // Places left without a digit print 0 for '0' and nothing for '#', so 7 with "000" is "007".
    for (qsizetype i = qMin(pointIndex, items.size()) - 1; i >= 0; --i) {
        const FormatItem &item = items.at(i);
        if (item.kind == FormatItem::Literal) {
            intOut.prepend(item.text);
        } else if (i == firstIntPlace) {
            // Taking all the remaining digits here keeps a number longer than its pattern whole:
            // 12345 with "00" is still "12345".
            intOut.prepend(intDigits.isEmpty() && item.kind == FormatItem::Zero
                               ? QStringLiteral("0")
                               : intDigits);
            intDigits.clear();
        } else if (!intDigits.isEmpty()) {
            intOut.prepend(intDigits.back());
            intDigits.chop(1);
        } else if (item.kind == FormatItem::Zero) {
            intOut.prepend(QLatin1Char('0'));
        }
    }
    if (firstIntPlace < 0) // no integer places: the digits still go before the point
        intOut += intDigits;

    QString out = negative ? QStringLiteral("-") : QString();
    out += intOut;
    qsizetype fracIndex = 0;
    for (qsizetype i = pointIndex; i < items.size(); ++i) {
        const FormatItem &item = items.at(i);
        // The point is printed even when no fraction digit follows it, so 2 with "0.##" gives
        // "2.".
        if (item.kind == FormatItem::Point)
            out += QLatin1Char('.');
        else if (item.kind == FormatItem::Literal)
            out += item.text;
        else if (fracIndex < d.fracDigits.size())
            out += d.fracDigits.at(fracIndex++);
    }
    return out;
}

} // namespace

// Picks the section by the sign of x before rounding: the second for negative values, the third
// for exact zero, the first for the rest. A missing or empty section falls back to the first,
// which adds the minus itself. With "0.00;(0.00)", -1.5 prints "(1.50)".
QString format(double x, const QString &pattern)
{
    if (pattern.isEmpty() || !std::isfinite(x))
        return cstr(x);
    const QStringList sections = formatSections(pattern);
    if (x < 0 && sections.size() > 1 && !sections.at(1).isEmpty())
        return formatSection(x, sections.at(1), false);
    if (x == 0 && sections.size() > 2 && !sections.at(2).isEmpty())
        return formatSection(x, sections.at(2), true);
    return formatSection(x, sections.at(0), true);
}

// ---- dates ---------------------------------------------------------------------------------

namespace {

// Fixed English names, so the printed text does not follow the workstation's language setting.
const std::array<const char *, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
const std::array<const char *, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};

// The month has to be 1 to 12; at() throws for anything else. formatDate returns before this for
// an invalid date.
QString monthName(int month, bool shortName)
{
    const QString name = QLatin1String(kMonthNames.at(month - 1));
    return shortName ? name.left(3) : name;
}

// Sunday = 0.
int weekdayIndex(const QDate &date)
{
    // Qt counts Monday as 1 and Sunday as 7, so the remainder changes Sunday alone.
    return date.dayOfWeek() % 7;
}

QString dayName(const QDate &date, bool shortName)
{
    const QString name = QLatin1String(kDayNames.at(weekdayIndex(date)));
    return shortName ? name.left(3) : name;
}

QString pad2(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

struct DateToken {
    QString code; // lower-case letters ("dd", "mmmm", "ampm"); empty for literal text
    QString text; // the literal, or for AM/PM the pattern's own spelling
};

// Cuts a date pattern into codes and literal text; codes are matched in any case. Letters that are
// codes must be quoted or escaped to print as themselves: on 9 March 2024 a bare "Day" prints
// "9a69", the day, the letter a and the day of the year.
QList<DateToken> tokenizeDate(const QString &pattern)
{
    QList<DateToken> tokens;
    auto literal = [&](const QString &s) {
        // Neighbouring literal characters are joined into one token.
        if (!tokens.isEmpty() && tokens.back().code.isEmpty())
            tokens.back().text += s;
        else
            tokens.append({QString(), s});
    };
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n;) {
        const QChar ch = pattern.at(i);
        const QChar lower = ch.toLower();
        if (ch == QLatin1Char('\\')) {
            if (i + 1 < n)
                literal(pattern.at(i + 1));
            // Steps over the escaped character as well; a backslash at the very end prints
            // nothing.
            i += 2;
            continue;
        }
        if (ch == QLatin1Char('"')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? n : end;
            literal(pattern.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        if (lower == QLatin1Char('a')) {
            bool matched = false;
            for (const QLatin1String form :
                 {QLatin1String("am/pm"), QLatin1String("ampm"), QLatin1String("a/p")}) {
                if (pattern.mid(i, form.size()).compare(form, Qt::CaseInsensitive) == 0) {
                    // Keeps the pattern's own spelling, from which formatDate takes the case and
                    // the one- or two-letter form.
                    tokens.append({QStringLiteral("ampm"), pattern.mid(i, form.size())});
                    i += form.size();
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
        }
        static const QString letters = QStringLiteral("dmnhsywqt");
        if (letters.contains(lower)) {
            qsizetype run = 1;
            while (i + run < n && pattern.at(i + run).toLower() == lower)
                ++run;
            // Takes the longest code that the run of equal letters allows and leaves the rest for
            // the next turn: "yyy" becomes "yy" and "y", and "mmmmm" becomes "mmmm" and "m".
            qsizetype take = 1;
            switch (lower.toLatin1()) {
            case 'd':
                take = qMin<qsizetype>(run, 6);
                break;
            case 'm':
                take = qMin<qsizetype>(run, 4);
                break;
            case 'y':
                take = run >= 4 ? 4 : run >= 2 ? 2 : 1;
                break;
            case 'q':
                take = 1;
                break;
            case 't':
                take = run >= 5 ? 5 : 0;
                break;
            default:
                take = qMin<qsizetype>(run, 2);
                break;
            }
            if (take == 0) { // a lone 't' is just a letter
                literal(ch);
                ++i;
                continue;
            }
            tokens.append({QString(take, lower), QString()});
            i += take;
            continue;
        }
        literal(ch);
        ++i;
    }
    return tokens;
}

// Replaces a format name, in any case, by its pattern; other text is taken as a pattern itself.
// General Date leaves out the time at exactly midnight, so a value without a time prints as a date
// alone.
QString namedDatePattern(const QString &pattern, const QDateTime &dt)
{
    const QString name = pattern.trimmed().toLower();
    if (name == QLatin1String("general date"))
        return dt.time() == QTime(0, 0) ? QStringLiteral("m/d/yyyy")
                                        : QStringLiteral("m/d/yyyy h:mm:ss AM/PM");
    if (name == QLatin1String("long date"))
        return QStringLiteral("dddd, mmmm dd, yyyy");
    if (name == QLatin1String("medium date"))
        return QStringLiteral("dd-mmm-yy");
    if (name == QLatin1String("short date"))
        return QStringLiteral("m/d/yyyy");
    if (name == QLatin1String("long time"))
        return QStringLiteral("h:mm:ss AM/PM");
    if (name == QLatin1String("medium time"))
        return QStringLiteral("hh:mm AM/PM");
    if (name == QLatin1String("short time"))
        return QStringLiteral("hh:mm");
    return pattern;
}

// Decides whether "m" or "mm" means minutes: the nearest code before it is an hour, or the nearest
// one after it is a second. Literals between them are skipped. In "yyyy-mm-dd hh:mm" the first mm
// stands between year and day and is the month, the second follows the hour.
bool isMinuteContext(const QList<DateToken> &tokens, qsizetype at)
{
    for (qsizetype i = at - 1; i >= 0; --i) {
        if (tokens.at(i).code.isEmpty())
            continue;
        if (tokens.at(i).code.startsWith(QLatin1Char('h')))
            return true;
        break;
    }
    for (qsizetype i = at + 1; i < tokens.size(); ++i) {
        if (tokens.at(i).code.isEmpty())
            continue;
        return tokens.at(i).code.startsWith(QLatin1Char('s'));
    }
    return false;
}

} // namespace

QString formatDate(const QDateTime &dt, const QString &vbPattern)
{
    if (!dt.isValid())
        return QString();
    const QDate date = dt.date();
    const QTime time = dt.time();
    const QList<DateToken> tokens = tokenizeDate(namedDatePattern(vbPattern, dt));
    // The whole pattern is searched first, because the AM/PM mark usually comes after the hour it
    // changes.
    bool twelveHour = false;
    for (const DateToken &t : tokens)
        twelveHour = twelveHour || t.code == QLatin1String("ampm");

    QString out;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString &code = tokens.at(i).code;
        if (code.isEmpty()) {
            out += tokens.at(i).text;
        } else if (code == QLatin1String("d")) {
            out += QString::number(date.day());
        } else if (code == QLatin1String("dd")) {
            out += pad2(date.day());
        } else if (code == QLatin1String("ddd") || code == QLatin1String("dddd")) {
            out += dayName(date, code.size() == 3);
        } else if (code == QLatin1String("ddddd")) {
            // The three calls by name go one level deep: the patterns behind those names hold none
            // of the codes that call back. Each call also decides on the 12-hour clock for itself.
            out += formatDate(dt, QStringLiteral("Short Date"));
        } else if (code == QLatin1String("dddddd")) {
            out += formatDate(dt, QStringLiteral("Long Date"));
        } else if (code == QLatin1String("ttttt")) {
            out += formatDate(dt, QStringLiteral("Long Time"));
        } else if (code.startsWith(QLatin1Char('m')) && code.size() <= 2 &&
                   isMinuteContext(tokens, i)) {
            // This branch has to stay ahead of the month branches, which would otherwise take
            // every "m" and "mm".
            out += code.size() == 1 ? QString::number(time.minute()) : pad2(time.minute());
        } else if (code == QLatin1String("m")) {
            out += QString::number(date.month());
        } else if (code == QLatin1String("mm")) {
            out += pad2(date.month());
        } else if (code == QLatin1String("mmm") || code == QLatin1String("mmmm")) {
            out += monthName(date.month(), code.size() == 3);
        } else if (code == QLatin1String("n")) {
            out += QString::number(time.minute());
        } else if (code == QLatin1String("nn")) {
            out += pad2(time.minute());
        } else if (code.startsWith(QLatin1Char('h'))) {
            int hour = time.hour();
            if (twelveHour)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            out += code.size() == 1 ? QString::number(hour) : pad2(hour);
        } else if (code == QLatin1String("s")) {
            out += QString::number(time.second());
        } else if (code == QLatin1String("ss")) {
            out += pad2(time.second());
        } else if (code == QLatin1String("y")) {
            out += QString::number(date.dayOfYear());
        } else if (code == QLatin1String("yy")) {
            out += pad2(date.year() % 100);
        } else if (code == QLatin1String("yyyy")) {
            out += QString::number(date.year());
        } else if (code == QLatin1String("q")) {
            // Whole-number division puts January to March in quarter 1; May gives 4 / 3 + 1 = 2.
            out += QString::number((date.month() - 1) / 3 + 1);
        } else if (code == QLatin1String("w")) {
            out += QString::number(weekdayIndex(date) + 1);
        } else if (code == QLatin1String("ww")) {
            // Week 1 is the one that holds 1 January, and a new week starts on Sunday. 1 January
            // 2022 was a Saturday (6), so that day gives 6 / 7 + 1 = 1 and the next gives 7 / 7 +
            // 1 = 2.
            const int jan1 = weekdayIndex(QDate(date.year(), 1, 1));
            out += QString::number((date.dayOfYear() - 1 + jan1) / 7 + 1);
        } else if (code == QLatin1String("ampm")) {
            const QString &spelling = tokens.at(i).text;
            // Noon counts as PM and midnight as AM.
            const bool pm = time.hour() >= 12;
            const bool upper = spelling.at(0).isUpper();
            QString mark;
            if (spelling.size() == 3) // A/P
                mark = pm ? QStringLiteral("P") : QStringLiteral("A");
            else
                mark = pm ? QStringLiteral("PM") : QStringLiteral("AM");
            out += upper ? mark : mark.toLower();
        }
    }
    return out;
}

QString formatDate(const QDate &date, const QString &vbPattern)
{
    // Midnight exists on every day in UTC; in local time a clock change can skip it. An invalid
    // date still gives empty text.
    return formatDate(QDateTime(date, QTime(0, 0), Qt::UTC), vbPattern);
}

// Reads three numbers parted by "/" or "-", with the year first if it has four digits and the
// month first otherwise. Month names, a time after the date and mixed separators are refused with
// an empty result.
std::optional<QDate> cdate(const QString &text)
{
    const QString s = trim(text);
    qsizetype sepAt = 0;
    while (sepAt < s.size() && s.at(sepAt) != QLatin1Char('/') && s.at(sepAt) != QLatin1Char('-'))
        ++sepAt;
    if (sepAt == s.size())
        return std::nullopt;
    // The first separator found has to serve for both gaps; another one stays inside a part and
    // fails the digit test or the count.
    const QStringList parts = s.split(s.at(sepAt));
    if (parts.size() != 3)
        return std::nullopt;
    std::array<int, 3> v{};
    std::array<qsizetype, 3> len{};
    for (int i = 0; i < 3; ++i) {
        const QString p = trim(parts.at(i));
        if (p.isEmpty() || p.size() > 4)
            return std::nullopt;
        for (QChar c : p)
            if (!isAsciiDigit(c))
                return std::nullopt;
        v[i] = p.toInt();
        len[i] = p.size();
    }
    int year = 0, month = 0, day = 0;
    if (len[0] == 4) {
        if (len[1] > 2 || len[2] > 2)
            return std::nullopt;
        year = v[0];
        month = v[1];
        day = v[2];
    } else {
        if (len[0] > 2 || len[1] > 2 || len[2] == 3)
            return std::nullopt;
        month = v[0];
        day = v[1];
        year = v[2];
        // Short years from 0 to 29 fall in the 2000s and 30 to 99 in the 1900s: "5/6/29" is 2029
        // and "5/6/30" is 1930.
        if (len[2] <= 2)
            year += year < 30 ? 2000 : 1900;
        // Swaps only when the first number cannot be a month: "25/12/2020" is 25 December, but
        // "5/12/2020" stays 12 May.
        if (month > 12 && day <= 12)
            std::swap(month, day);
    }
    const QDate date(year, month, day);
    // QDate checks the day against the month, leap years included. The year test refuses
    // four-digit years such as "0050", which QDate would accept.
    if (!date.isValid() || year < 100)
        return std::nullopt;
    return date;
}

bool isDate(const QString &text)
{
    return cdate(text).has_value();
}

// ---- text ----------------------------------------------------------------------------------

QString ltrim(const QString &s)
{
    // Strips blanks alone; tabs and line ends stay, unlike with QString::trimmed.
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

QString rtrim(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString trim(const QString &s)
{
    return ltrim(rtrim(s));
}

// Lower-cases the text and then raises the first character after each separator. Hyphens and
// apostrophes do not start a word, so "X-RAY ROOM" becomes "X-ray Room".
QString properCase(const QString &s)
{
    static const QString separators = QStringLiteral(" \t\n\v\f\r") + QChar(0);
    QString out = s.toLower();
    bool wordStart = true;
    for (QChar &c : out) {
        if (separators.contains(c)) {
            wordStart = true;
        } else {
            if (wordStart)
                c = c.toUpper();
            wordStart = false;
        }
    }
    return out;
}

// Qt returns the whole text for a negative count, so counts below 1 are caught here and give empty
// text; right does the same.
QString left(const QString &s, int n)
{
    return n <= 0 ? QString() : s.left(n);
}

QString right(const QString &s, int n)
{
    return n <= 0 ? QString() : s.right(n);
}

// Positions count from 1, and a start below 1 is taken as 1: from "ABCDE", start 2 and length 3
// give "BCD". A negative length means the rest of the text, and a start past the end gives empty
// text.
QString mid(const QString &s, int start1, int length)
{
    const qsizetype from = qMax(start1, 1) - 1;
    if (from >= s.size())
        return QString();
    return length < 0 ? s.mid(from) : s.mid(from, length);
}

QString toStored(const QString &s)
{
    return QString(s).replace(QLatin1Char('\''), QLatin1Char('`'));
}

// Turns every backquote into an apostrophe, including one that was typed as a backquote before
// toStored.
QString fromStored(const QString &s)
{
    return QString(s).replace(QLatin1Char('`'), QLatin1Char('\''));
}

QStringList splitCodeList(const QString &list)
{
    const QString body = list.startsWith(QLatin1Char('|')) ? list.mid(1) : list;
    // Splitting empty text would give one empty code instead of none. A lone "|" does give one
    // empty code, which matches what joinCodeList writes for it.
    if (list.isEmpty())
        return {};
    return body.split(QLatin1Char('|'));
}

// Puts a bar before each code, the first one too: A and B give "|A|B", and an empty list gives
// empty text. A code must not contain a bar itself, or splitCodeList reads it back as two.
QString joinCodeList(const QStringList &codes)
{
    QString out;
    for (const QString &code : codes)
        out += QLatin1Char('|') + code;
    return out;
}

} // namespace ris::compat
