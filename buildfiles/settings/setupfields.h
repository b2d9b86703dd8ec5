#pragma once

// The section setup as the settings window shows and stores it, written once as data: the
// position of each value in the save, the setup column it comes from, the control that shows
// it, how the text is encoded and the shared value the save sets. The window's load and save
// both run from these tables, so a column cannot be shown one way and stored another.

#include "core/session.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ris {

enum class SetupEncoding {
    Flag,       // check box: '1' ticked, '0' cleared; shown ticked for "1" only
    FlagNumber, // as Flag, shown ticked when the text reads as the number 1
    Text,       // text box, sent exactly as typed
    Time,       // date-time picker, sent as "yyyy-MM-dd HH:mm:ss"
    Options,    // option buttons (setupOptionGroups)
    Blank,      // position 3: always empty
    Employee,   // position 4: the employee who saves
};

struct SetupField {
    int position; // 2 to 81, after the mode and the section
    QString column;
    QString control; // object name; for Options the frame holding the buttons
    QString caption;
    QString frame; // key of the frame the control stands in (setupFrames)
    SetupEncoding encoding;
    bool Session::*flag = nullptr;    // shared value a ticked box sets
    QString Session::*text = nullptr; // shared value a box's text sets
    int maxLength = 0;                // Text: what the column holds
};

// Positions 2 to 81 in order.
const std::vector<SetupField> &setupFields();
// The field of a column; null when none.
const SetupField *setupField(const QString &column);

// Step 8 of the load: the columns filled straight from the row, in this order, since a box set
// later undoes the box it excludes.
const QStringList &setupLoadOrder();
// The columns held back for step 9, which fills them with or without a row.
const QStringList &setupHeldColumns();

struct SetupChoice {
    QString control;
    QString caption;
    QString sends;
    QStringList shownBy; // stored texts that choose this button
};

// What a group sends with no button chosen.
enum class SetupNoChoice { Fixed, SharedCancelStatus, AsLoaded };

struct SetupOptionGroup {
    QString column;
    std::vector<SetupChoice> choices;
    QString otherChoice; // the button any other stored text chooses; empty: none changes
    SetupNoChoice noChoice = SetupNoChoice::Fixed;
    QString noChoiceSends;
};
const std::vector<SetupOptionGroup> &setupOptionGroups();
const SetupOptionGroup *setupOptionGroup(const QString &column);

// The frames of the tab control SSTab1, in the order they are laid out.
struct SetupFrame {
    QString key;
    int tab; // 0 General, 1 Markups, 2 Requests, 3 Result, 4 PACS Settings
    QString caption;
};
const std::vector<SetupFrame> &setupFrames();

// The key filters of the boxes: allowed characters, backspace always allowed.
QString setupKeyFilter(const QString &control);

} // namespace ris
