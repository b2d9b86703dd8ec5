#pragma once

// Keys as the windows' key handlers number them: KeyPress gets the typed character's code
// (8 backspace, 9 tab, 13 Enter, 27 escape), KeyDown and KeyUp the key's code (65 for A,
// 112 for F1, 37 to 40 the arrows) and a shift state (1 Shift, 2 Ctrl, 4 Alt).

#include <QObject>
#include <Qt>
#include <functional>

class QKeyEvent;
class QWidget;

namespace ris {

// The typed character's code, or 0 for a key that types nothing (arrows, function keys, and
// control combinations such as Ctrl+C, which stay with the control).
int keyAscii(const QKeyEvent *event);
int vbKeyCode(const QKeyEvent *event);
int vbShiftState(Qt::KeyboardModifiers modifiers);

// Runs `handler` for every character typed into `widget` before the widget sees it. The handler
// may change the code (the widget then gets that character) or set it to 0 (the key is dropped,
// and the text and caret stay as they were).
class KeyPressFilter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(int &keyAscii)>;
    // The keys of the widget alone, or of every control of the window it is (a key preview).
    enum Scope { WidgetOnly, WholeWindow };
    KeyPressFilter(QWidget *widget, Handler handler, Scope scope = WidgetOnly);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool sees(QObject *watched) const;

    QWidget *m_widget;
    Handler m_handler;
    Scope m_scope;
    bool m_replaying = false;
};

// Installs a KeyPressFilter owned by `widget`.
KeyPressFilter *onKeyPress(QWidget *widget, KeyPressFilter::Handler handler);

} // namespace ris
