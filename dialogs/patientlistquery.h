#pragma once

// A pick list's statement as its caller gives it: a registered procedure and its values.

#include <QString>
#include <QStringList>

namespace ris {

struct PatientListQuery {
    QString procedure;
    QStringList values;
};

} // namespace ris
