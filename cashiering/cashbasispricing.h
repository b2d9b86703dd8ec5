#pragma once

// The assessment's rule for what a code costs on a line: the cash price for the patient type,
// the section's cash basis and the admission's room class.

#include "entry/linepricing.h"

namespace ris {

class frmAssess;

class CashBasisPricing : public LinePricing {
public:
    explicit CashBasisPricing(frmAssess &window) : w(window) {}
    // The exam priced for the patient (at its portable price while Portable is ticked); an
    // exam already on a line of its department refuses it. A failed read says so and refuses.
    bool priceCode(QString &criteria) override;
    // No ward request or appointment brings lines into an assessment.
    bool priceLoadedLines(ExamLineEditor &) override { return true; }

private:
    frmAssess &w;
};

} // namespace ris
