#pragma once

// The in-patient entry's rule for what a code costs on a line: the admission's room class.

#include "entry/linepricing.h"

namespace ris {

class frmInPatient;

class RoomClassPricing : public LinePricing {
public:
    explicit RoomClassPricing(frmInPatient &window) : w(window) {}
    // The exam priced by the admission's room class; a duplicate, an unknown room class or a
    // zero price refuses it and empties the line.
    bool priceCode(QString &criteria) override;
    // Each line a ward request or an appointment brought in, priced as if its code had been
    // typed.
    bool priceLoadedLines(ExamLineEditor &lines) override;

private:
    frmInPatient &w;
};

} // namespace ris
