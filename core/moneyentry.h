#pragma once

// The one rule for an amount a user types or pastes into a money box or grid cell (a price, a
// rate, a quantity, a fee, a payment). A key filter only stops keys; a paste, a drop or a value
// handed over from another window reaches the box without it. So every window reads the committed
// text through readMoneyEntry, once when the cell or box is left and again at Save, and refuses
// what it refuses: the window stays open, nothing is written and the message names the field.

#include "core/money.h"

#include <QString>
#include <optional>

namespace ris {

struct MoneyField {
    // As the window's caption or column heading names it: "Price", "Rate A", "Amount Paid".
    QString name;
    // Charges, rates, quantities and payments start at zero; a credit or a reversal passes
    // its own lower bound.
    Money minimum = Money();
    Money maximum = Money::fromTenThousandths(9999999999LL * 100); // 99,999,999.99
    // Decimals the value may carry: 2 for money, 0 for a count.
    int decimals = 2;
    // The empty text reads as zero when allowed, otherwise it is refused.
    bool emptyIsZero = true;
};

struct MoneyEntry {
    std::optional<Money> value;
    // The user's sentence when the text is refused, naming the field.
    QString refusal;
    bool ok() const { return value.has_value(); }
};

// Blanks around the text are ignored; a sign is taken where the field's minimum is below zero
// (a minus otherwise is refused as below the minimum). Refused: letters, blanks inside, a
// thousands separator or decimal comma ("12,50"), an exponent ("1e9"), more decimals than the
// field carries ("0.005"), a value outside the field's range.
MoneyEntry readMoneyEntry(const QString &text, const MoneyField &field);

// The field of a charge, rate, fee or payment (0 to the range, two decimals) and of a count
// (0 to the range, whole numbers).
MoneyField chargeField(const QString &name);
MoneyField countField(const QString &name, qint64 maximum = 32767);

} // namespace ris
