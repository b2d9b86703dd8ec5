#pragma once

#include <QString>
#include <QtGlobal>
#include <compare>
#include <optional>

namespace ris::db {

// An amount of money as a whole number of ten-thousandths, the four decimals the hospital
// databases keep. Sums and differences are exact; only cutting decimals rounds, half to even.
class Money {
public:
    static constexpr int Decimals = 4;
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromTenThousandths(qint64 units) { return Money(units); }

    // Reads "12.50", "-3", "+.5", " 7 " (blanks around it); the empty text is zero. More than
    // four decimals round half to even. Anything else (thousands separators, exponents, a sign
    // alone, an amount beyond the range) is no amount.
    static std::optional<Money> parse(const QString &text);

    constexpr qint64 tenThousandths() const { return m_units; }
    // "1234.50" for decimals 2: no thousands separators, no sign on a zero; decimals beyond
    // `decimals` (0 to 4) round half to even.
    QString toText(int decimals = 2) const;

    constexpr Money operator-() const { return Money(-m_units); }
    constexpr Money operator+(Money other) const { return Money(m_units + other.m_units); }
    constexpr Money operator-(Money other) const { return Money(m_units - other.m_units); }
    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(qint64 units) : m_units(units) {}
    qint64 m_units = 0;
};

} // namespace ris::db
