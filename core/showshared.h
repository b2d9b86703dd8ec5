#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace ris {

// Gives the window the user came from the keyboard back once a window it opened has closed:
// the opened windows have no owner, so the window manager may hand the focus to none.
void returnFocus(const QPointer<QWidget> &window, const QPointer<QWidget> &focus);

// A modal window on its one shared instance, loaded afresh for each opening: closing it unloads
// it. `prepare` runs on the loaded window before it is shown.
template <class W> void showShared(const std::function<void(W &)> &prepare = {})
{
    const QPointer<QWidget> from = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    W &w = W::instance();
    if (prepare)
        prepare(w);
    w.exec();
    W::dropInstance();
    returnFocus(from, focus);
}

} // namespace ris
