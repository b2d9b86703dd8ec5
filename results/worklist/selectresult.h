#pragma once

#include <QString>

namespace ris {

// The request number of a result picked in two steps: the patient in the request master file,
// opened on `criteria`, then one of that patient's results in the section. Empty text when either
// list is left without a pick; it shows no message of its own.
QString SelectResultRecord(const QString &criteria);

} // namespace ris
