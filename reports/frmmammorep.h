#pragma once

#include "core/forms.h"

#include <QDialog>
#include <vector>

class QPushButton;

namespace ris {

// The older report menu of large buttons. Its two site tab controls never come into view, so
// their buttons are operations only, which nothing in the program calls.
class frmMammoRep : public QDialog, public SharedInstance<frmMammoRep> {
    Q_OBJECT
    friend class SharedInstance<frmMammoRep>;

public:
    QPushButton *cmdVORNDailySummary, *cmdPCensus, *Command15, *Command16, *Command14, *Command18,
        *Command17;

    // A button of the two site tab controls, which lie outside the fixed window at every site:
    // what it would do when pressed (disabled and caption-only buttons do nothing).
    struct SiteTabButton {
        const char *tabControl; // SSTabZEK (site PALUX) or SSTabTREVAN (site TREVAN)
        const char *tab;
        const char *name;
        const char *caption;
        const char *code; // nullptr: no action
        bool enabled;
    };
    static const std::vector<SiteTabButton> &siteTabButtons();
    // Runs the button's action; the Mammogram audit closes the menu before its dialog opens.
    void pressSiteTabButton(const QString &tabControl, const QString &name);

private:
    frmMammoRep();
};

// Shows the menu modal over the caller and unloads it when it closes.
void OpenMammoRep();

} // namespace ris
