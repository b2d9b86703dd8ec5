#pragma once

// The cost-centre slip of a saved request, shared by the out-patient and in-patient entries:
// "ChargeSlip.rpt" from the program's own Reports folder, its values by parameter name.

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace ris {

// A parameter's name in upper case and its value.
using SlipValues = std::vector<std::pair<const char *, QVariant>>;

// The requesting nurse's name (last, first and middle) for the employee code, or the code as
// it stands when no password row has it; an empty code stays empty.
QString RequestingNurseName(const QString &employeeCode);

// Opens the slip, gives each parameter whose upper-case name is listed its value and previews
// it modally in a report window captioned "Charge Slip " and the number. The report is released
// afterwards; an error of the report engine is thrown as it comes.
void PreviewCostCenterSlip(const QString &number, const SlipValues &values);

// False when a saved line already carries the number (trimmed).
bool IsChargeSlipNumberUnused(const QString &number);

} // namespace ris
