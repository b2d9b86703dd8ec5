/*
 * Checks the text of a money or count field and gives back either its value or one sentence of
 * refusal. readMoneyEntry trims the text, then tests its form, its decimals and its range in that
 * order, and the first test that fails decides the message. The limits come from a MoneyField,
 * which chargeField and countField fill for the usual cases.
 */
#include "core/moneyentry.h"

namespace ris {

namespace {

bool isAmountText(const QString &t)
{
    // An optional sign, digits, at most one point and digits after it; at least one digit.
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+')))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else
            return false;
    }
    // A lone sign or point is refused here, while ".5" and "5." pass.
    return digits > 0;
}

int decimalsOf(const QString &t)
{
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    // Trailing zeros carry nothing: "12.500" is two decimals.
    qsizetype end = t.size();
    // Stopping just behind the point makes "5.00" count as no decimals, so a count field takes it.
    // For "1.250" the point is at 1 and end stops at 4, which gives 2.
    while (end > point + 1 && t.at(end - 1) == QLatin1Char('0'))
        --end;
    return int(end - point - 1);
}

QString bound(Money m, int decimals)
{
    return m.toText(decimals);
}

} // namespace

MoneyEntry readMoneyEntry(const QString &text, const MoneyField &field)
{
    const QString t = text.trimmed();
    MoneyEntry entry;
    if (t.isEmpty()) {
        if (field.emptyIsZero)
            entry.value = Money();
        else
            entry.refusal = QStringLiteral("Please enter the %1.").arg(field.name);
        return entry;
    }
    // The form is tested before parsing, so whatever else parse may accept never gets through.
    const std::optional<Money> parsed = isAmountText(t) ? Money::parse(t) : std::nullopt;
    if (!parsed) {
        entry.refusal = QStringLiteral("The %1 \"%2\" is not a number. Type digits with a point "
                                       "for the decimals, as in 1250.50.")
                            .arg(field.name, t);
        return entry;
    }
    // Decimals come before the range: "-0.005" in a charge field is refused for its decimals, not
    // for its sign.
    if (decimalsOf(t) > field.decimals) {
        entry.refusal = field.decimals == 0
                            ? QStringLiteral("The %1 must be a whole number.").arg(field.name)
                            : QStringLiteral("The %1 has more than %2 decimals.")
                                  .arg(field.name)
                                  .arg(field.decimals);
        return entry;
    }
    if (*parsed < field.minimum) {
        entry.refusal = field.minimum == Money()
                            ? QStringLiteral("The %1 cannot be below zero.").arg(field.name)
                            : QStringLiteral("The %1 cannot be below %2.")
                                  .arg(field.name, bound(field.minimum, field.decimals));
        return entry;
    }
    if (*parsed > field.maximum) {
        entry.refusal = QStringLiteral("The %1 cannot be above %2.")
                            .arg(field.name, bound(field.maximum, field.decimals));
        return entry;
    }
    entry.value = parsed;
    return entry;
}

MoneyField chargeField(const QString &name)
{
    // The range, the two decimals and the empty text read as zero are the defaults of MoneyField.
    MoneyField f;
    f.name = name;
    return f;
}

MoneyField countField(const QString &name, qint64 maximum)
{
    MoneyField f;
    f.name = name;
    f.decimals = 0;
    f.maximum = wholeMoney(maximum);
    return f;
}

} // namespace ris
