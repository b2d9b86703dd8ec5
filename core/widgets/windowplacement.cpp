/*
 * Stores a window's geometry as text settings and puts it back later. Both directions convert
 * between pixels and twips with the window itself as the reference, so the two must keep the same
 * keys and units. Loading applies the size first, then the position, then the state.
 */
#include "core/widgets/windowplacement.h"

#include "core/settings.h"
#include "core/twips.h"

#include <QWidget>

namespace ris {

namespace {

const QString kApp = QStringLiteral("RIS");

int readValue(const QString &section, const QString &key)
{
    // The default "0" makes an absent entry fail the callers' > 0 tests, so the window keeps its
    // current value.
    return settingInt(GetSetting(kApp, section, key, QStringLiteral("0")));
}

} // namespace

void LoadWindowPlacement(QWidget *window, const QString &section)
{
    if (!window)
        return;
    // A window whose size cannot change (the fixed single border) keeps its designed size.
    const bool fixedSize = window->minimumSize() == window->maximumSize();
    if (!fixedSize) {
        // Each dimension is applied alone with the other taken from the window, so one missing
        // entry does not discard the other.
        if (const int w = readValue(section, QStringLiteral("Width")); w > 0)
            window->resize(twipsToPx(w, window), window->height());
        if (const int h = readValue(section, QStringLiteral("Height")); h > 0)
            window->resize(window->width(), twipsToPx(h, window));
    }
    if (const int left = readValue(section, QStringLiteral("Left")); left > 0)
        window->move(twipsToPx(left, window), window->y());
    if (const int top = readValue(section, QStringLiteral("Top")); top > 0)
        window->move(window->x(), twipsToPx(top, window));
    const int state = readValue(section, QStringLiteral("WinState"));
    if (state == 1)
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
    else if (state == 2)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void SaveWindowPlacement(QWidget *window, const QString &section)
{
    if (!window)
        return;
    auto save = [&](const QString &key, int value) {
        SaveSetting(kApp, section, key, QString::number(value));
    };
    save(QStringLiteral("Width"), pxToTwips(window->width(), window));
    save(QStringLiteral("Height"), pxToTwips(window->height(), window));
    save(QStringLiteral("Left"), pxToTwips(window->x(), window));
    save(QStringLiteral("Top"), pxToTwips(window->y(), window));
    const Qt::WindowStates s = window->windowState();
    // Both flags can be set at once; minimized is tested first and wins, so such a window is
    // stored as 1.
    save(QStringLiteral("WinState"),
         s & Qt::WindowMinimized ? 1 : (s & Qt::WindowMaximized ? 2 : 0));
}

} // namespace ris
