#pragma once

#include <QString>

namespace ris {

// Issues the next charge-slip number of the current section: "C", the counter's value and the
// section's letter, taken from the form's own counter or, with program setting 14 and for the
// forms that have none, from the section's row. Sets LastChargeSlipNum (and for the seven forms
// their per-section value) only once the number is taken. The empty text when the counter's row
// is missing where that means no number; any failure reaches the caller.
QString GetNextChargeSlipNum();

// Keeps a number as the current transaction's number of a section form (one of the seven forms
// with a per-section value; any other form keeps nothing), for an entry whose lines of several
// sections all go under one number.
void KeepChargeSlipNumOfForm(const QString &sectionForm, const QString &number);

// Empties the seven per-section numbers; LastChargeSlipNum stays.
void ClearChargeSlipNums();

} // namespace ris
