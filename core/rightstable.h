#pragma once

#include "core/session.h"

#include <QString>
#include <functional>
#include <span>

class QObject;

namespace ris {

// Where a row holds. The workstation's access row decides charging and result entry; manual
// posting is the program setting.
enum class RightCondition {
    Always,
    ChargingStation,
    ResultEntryStation,
    ManualPosting,
    NoManualPosting,
};

enum class RightEffect { Enable, Disable, Show, Hide, Caption };

// One thing a right does to one control of one window. Right 0 rows are the state every log-in
// starts from: DisableAllRights applies them, and every application of the rights repeats them
// before the rows of the granted rights.
struct RightsRow {
    int right;
    const char *window;  // the window's objectName
    const char *control; // the control's objectName (a widget, a QAction or a QMenu)
    RightCondition when;
    RightEffect effect;
    const char *caption = ""; // for RightEffect::Caption
};

// A right that only sets a flag that other windows read.
struct RightFlag {
    int right;
    bool RightsGroup::*flag;
};

std::span<const RightsRow> rightsTable();
std::span<const RightFlag> rightFlags();

// The right a stored code stands for: "1" to "50", blanks around allowed; anything else (a
// leading zero, a sign, a letter) is no right and gives 0.
int rightNumber(const QString &code);

// Switches the controls of `window` as the rows for `windowName` say, for the rights in
// session().RightsGranted. Controls are found by objectName; a QMenu is switched through its
// menu action.
void applyRights(QObject *window, const QString &windowName);

// Runs `apply` each time the rights change (DisableAllRights, ApplyUserRights) for as long as
// `window` exists. Windows add themselves so that the rights never need to know them.
void onRightsChanged(QObject *window, std::function<void()> apply);
// Runs what the windows added with onRightsChanged.
void notifyRightsChanged();

} // namespace ris
