/*
 * Codes a word by sound and measures how many edits part two words. GetSoundex sorts out the empty
 * text and hands the rest to SoundexCode, which turns letters into digits through soundexGroup and
 * groupDigits. LDistance answers for an empty side itself and leaves the rest to
 * LevenshteinDistance, which takes the cheapest of three edits from Min3 at each cell. No state is
 * kept between calls.
 */
#include "platform/spelling/modspellcheck.h"

#include <vector>

namespace ris {

namespace {

// The group of a letter (1 to 6), 0 for a character that codes nothing.
int soundexGroup(QChar ch)
{
    switch (ch.unicode()) {
    case 'B':
    case 'F':
    case 'P':
    case 'V':
        return 1;
    case 'C':
    case 'G':
    case 'J':
    case 'K':
    case 'Q':
    case 'S':
    case 'X':
    case 'Z':
        return 2;
    case 'D':
    case 'T':
        return 3;
    case 'L':
        return 4;
    case 'M':
    case 'N':
        return 5;
    case 'R':
        return 6;
    default:
        return 0;
    }
}

// R's digit is "8": the stored dictionary was coded so.
constexpr char groupDigits[] = {'\0', '1', '2', '3', '4', '5', '8'};

} // namespace

QString SoundexCode(const QString &text)
{
    const QString upper = text.toUpper();
    QString code;
    if (upper.isEmpty())
        return QStringLiteral("    ");
    code += upper.at(0);
    bool used[7] = {};
    // The first character's own group is not marked as used, so a later letter of that group still
    // adds its digit: "BOB" gives "B1" and two blanks. "ROBERT" gives "R183".
    for (qsizetype i = 1; i < upper.size() && code.size() < 4; ++i) {
        const int group = soundexGroup(upper.at(i));
        if (group == 0 || used[group])
            continue;
        used[group] = true;
        code += QLatin1Char(groupDigits[group]);
    }
    return code.leftJustified(4, QLatin1Char(' '), true);
}

QString GetSoundex(const QString &text)
{
    return text.isEmpty() ? QString() : SoundexCode(text);
}

std::int32_t Min3(std::int32_t a, std::int32_t b, std::int32_t c)
{
    std::int32_t m = a < b ? a : b;
    return m < c ? m : c;
}

std::int32_t LevenshteinDistance(const QString &a, const QString &b)
{
    const auto n = std::int32_t(a.size());
    const auto m = std::int32_t(b.size());
    // Two rows of the matrix hold what the full one would give at its bottom-right cell.
    std::vector<std::int32_t> above(std::size_t(m) + 1), row(std::size_t(m) + 1);
    // The row for an empty start of `a`: reaching j characters of `b` takes j insertions.
    for (std::int32_t j = 0; j <= m; ++j)
        above[std::size_t(j)] = j;
    for (std::int32_t i = 1; i <= n; ++i) {
        row[0] = i;
        for (std::int32_t j = 1; j <= m; ++j) {
            const std::int32_t cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            row[std::size_t(j)] = Min3(above[std::size_t(j)] + 1, row[std::size_t(j - 1)] + 1,
                                       above[std::size_t(j - 1)] + cost);
        }
        // The finished row becomes `above`, which is why the result is read from there. With an
        // empty `a` the loop never runs and the first row already holds the answer, m.
        std::swap(above, row);
    }
    return above[std::size_t(m)];
}

std::int32_t LDistance(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return std::int32_t(b.size());
    if (b.isEmpty())
        return std::int32_t(a.size());
    return LevenshteinDistance(a, b);
}

} // namespace ris
