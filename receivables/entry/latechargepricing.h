#pragma once

// The late-charge entry's rule for what a code costs on a line: the billed patient's rate class,
// with the company and HMO rules and the site's type-'9' rate.

#include "entry/linepricing.h"

namespace ris {

class frmReceivableEntry;

class LateChargePricing : public LinePricing {
public:
    explicit LateChargePricing(frmReceivableEntry &window) : w(window) {}
    // The exam of the current section priced for the patient (the holiday price while Portable
    // is ticked); a duplicate or a zero price refuses it and empties its Code cell.
    bool priceCode(QString &criteria) override;
    // No ward request or appointment brings lines into a late charge.
    bool priceLoadedLines(ExamLineEditor &) override { return true; }

private:
    // A refused exam: its Code cell emptied and the editor open on it again.
    void refuseLine(int row);

    frmReceivableEntry &w;
};

} // namespace ris
