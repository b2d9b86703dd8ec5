#pragma once

// What the windows' forms did for them and Qt does not: a key preview over every control of a
// window, a check that can refuse to let the focus leave a box, the hourglass, and letting
// pending events run in the middle of long work.

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace ris {

// The hourglass on one window (message boxes shown meanwhile keep their own pointer); gone again
// however the work ends.
class WaitCursor {
public:
    explicit WaitCursor(QWidget *window, bool showNow = false);
    ~WaitCursor() { restore(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
    void show();
    void restore();

private:
    QPointer<QWidget> m_window;
    bool m_on = false;
};

// Lets queued window events run once (a Stop button, a repaint).
void doEvents();

// Every character typed into any control of `window` passes `handler` first (see onKeyPress):
// it may change the code or set it to 0 to drop the key.
QObject *onKeyPreview(QWidget *window, std::function<void(int &keyAscii)> handler);
// Turns an apostrophe into a backtick, the stored form of an apostrophe.
void apostropheToBacktick(int &keyAscii);

// Runs `validate` when the focus leaves `control` for another control of its window (a click,
// Tab, an access key). When it returns false the focus goes back and the mouse press that moved
// it is dropped, so a button clicked meanwhile does nothing. A control whose "CausesValidation"
// property is false (a Cancel button) takes the focus without the check.
QObject *onValidate(QWidget *control, std::function<bool()> validate);

} // namespace ris
