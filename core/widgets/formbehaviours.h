#pragma once

// What the windows' forms did for them and Qt does not: a key preview over every control of a
// window, a check that can refuse to let the focus leave a box, the one question a window asks
// however it is closed, the focus given back to the box the user typed in, the hourglass, and
// letting pending events run in the middle of long work.

#include <QList>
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

// The question a window asks before it closes, asked alike whichever way the user closes it:
// its Exit button (which calls mayClose() or closes through close()), its close box and Alt+F4
// (the close event), and an Escape that no control of the window took, which closes the window
// through its close event (a dialog's own Escape would reject() it without one). `unsaved` says
// whether closing now would lose work; `ask` asks the window's own question and answers whether
// to close. A refused close leaves the window as it was and close() returns false. A window
// whose unloading asks by itself (its done()) passes no `unsaved`: then only Escape is routed.
//
// A close() that comes while the question is open waits for its answer: refused when Exit asked
// (mayClose), and answered true without closing anything when the close box asked, which is Qt's
// rule for a window already in its close event; callers that must know check isVisible().
//
// While the session ends the windows of a user who has left (sessionEndsWindowsWithoutAsking())
// nothing is asked: the window closes and loses what it held.
class ClosingQuestion : public QObject {
public:
    ClosingQuestion(QWidget *window, std::function<bool()> unsaved, std::function<bool()> ask);

    // Asks when there is unsaved work; whether the window may close.
    bool mayClose();
    // Closes the window through its close event without asking again: for an Exit button that
    // has asked and done its own steps.
    bool closeAsked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::function<bool()> m_unsaved;
    std::function<bool()> m_ask;
    bool m_asked = false;
    bool m_asking = false;
};

// Remembers the control of `window` the user last typed in (an editable text box, an entry box
// over a grid cell), so that the focus goes back there when a list or a picker over the window
// closes, rather than to whichever control follows in the tab order.
class TypingFocus : public QObject {
public:
    // `fallback` takes the focus while the user has typed nowhere yet.
    TypingFocus(QWidget *window, QWidget *fallback);

    // A floating list: what is typed in it (its search box) is not remembered, and when it
    // hides holding the focus, the focus goes back.
    void addList(QWidget *list);
    // Gives the focus back to the control typed in last (or the fallback), when it can take it.
    void restore();
    QWidget *lastTyped() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusMoved(QWidget *now);
    bool inList(const QWidget *w) const;

    QWidget *m_window;
    QPointer<QWidget> m_fallback;
    QPointer<QWidget> m_last;
    QList<QPointer<QWidget>> m_lists;
};

// Whether `w` is a control that takes typing: an editable, enabled text box or spin box.
bool takesTyping(const QWidget *w);

} // namespace ris
