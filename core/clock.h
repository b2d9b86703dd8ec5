#pragma once

#include <QDateTime>
#include <functional>

namespace ris {

// The workstation's clock. The server's time always comes from the database; only the few
// places that use the workstation's own time read this, and tests pin it.
class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    static void setNow(std::function<QDateTime()> source);
    static void reset();
};

} // namespace ris
