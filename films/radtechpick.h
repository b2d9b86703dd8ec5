#pragma once

// Where the radiographer search writes its pick. The film windows that open the search register
// themselves here under their window name while they exist; the search names the window from
// its opener indicator and hands the code and name to whichever registered under that name, so
// it holds no reference to any opener.

#include <QString>

namespace ris {

class RadTechPickTarget {
public:
    // The code goes into the window's code box as typing would put it there, so the box's own
    // change handling runs; the name into its name label.
    virtual void takeRadTech(const QString &code, const QString &name) = 0;

protected:
    ~RadTechPickTarget() = default;
};

// The window a pick goes to for an opener indicator: "frmFilmsReleased" for that window, the
// film usage window "frmFilmInventory" for anything else, the empty indicator included.
QString radTechPickWindow(const QString &indicator);

// A window registers under its name when built and unregisters when it goes; a later
// registration under the same name replaces the earlier one.
void registerRadTechTarget(const QString &window, RadTechPickTarget *target);
void unregisterRadTechTarget(RadTechPickTarget *target);
// Nothing when no window of that name exists.
RadTechPickTarget *radTechTarget(const QString &window);

} // namespace ris
