#pragma once

// The out-patient entry's rule for what a code costs on a line: the visit's rate.

#include "entry/linepricing.h"

namespace ris {

class frmOutPatient;

class VisitRatePricing : public LinePricing {
public:
    explicit VisitRatePricing(frmOutPatient &window) : w(window) {}
    // The exam priced at the visit's rate; a zero rate (other than a free item) or a duplicate
    // refuses it.
    bool priceCode(QString &criteria) override;
    // The loaded lines keep their requested price.
    bool priceLoadedLines(ExamLineEditor &lines) override;

private:
    // A refused exam: its Code cell emptied and the editor open on it again.
    void refuseLine();

    frmOutPatient &w;
};

} // namespace ris
