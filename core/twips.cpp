#include "core/twips.h"

#include "core/compat.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace ris {

namespace {

constexpr double kTwipsPerInch = 1440.0;

double logicalDpi(const QWidget *w)
{
    if (w)
        return w->logicalDpiX();
    if (qGuiApp)
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return screen->logicalDotsPerInchX();
    return 96.0;
}

struct SystemColor {
    quint32 index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The toolkit's system colour indexes (vbScrollBars = 0 ... vbInfoBackground = 24).
constexpr SystemColor kSystemColors[] = {
    {0, QPalette::Active, QPalette::Button},           // scroll bars
    {1, QPalette::Active, QPalette::Window},           // desktop
    {2, QPalette::Active, QPalette::Highlight},        // active title bar
    {3, QPalette::Inactive, QPalette::Highlight},      // inactive title bar
    {4, QPalette::Active, QPalette::Window},           // menu bar
    {5, QPalette::Active, QPalette::Base},             // window background
    {6, QPalette::Active, QPalette::Shadow},           // window frame
    {7, QPalette::Active, QPalette::WindowText},       // menu text
    {8, QPalette::Active, QPalette::Text},             // window text
    {9, QPalette::Active, QPalette::HighlightedText},  // title bar text
    {10, QPalette::Active, QPalette::Window},          // active border
    {11, QPalette::Inactive, QPalette::Window},        // inactive border
    {12, QPalette::Active, QPalette::Dark},            // application workspace
    {13, QPalette::Active, QPalette::Highlight},       // highlight
    {14, QPalette::Active, QPalette::HighlightedText}, // highlight text
    {15, QPalette::Active, QPalette::Button},          // button face
    {16, QPalette::Active, QPalette::Dark},            // button shadow
    {17, QPalette::Disabled, QPalette::Text},          // grey text
    {18, QPalette::Active, QPalette::ButtonText},      // button text
    {19, QPalette::Inactive, QPalette::WindowText},    // inactive title bar text
    {20, QPalette::Active, QPalette::Light},           // 3D highlight
    {21, QPalette::Active, QPalette::Shadow},          // 3D dark shadow
    {22, QPalette::Active, QPalette::Midlight},        // 3D light
    {23, QPalette::Active, QPalette::ToolTipText},     // tooltip text
    {24, QPalette::Active, QPalette::ToolTipBase},     // tooltip background
};

} // namespace

int twipsToPx(int twips, const QWidget *w)
{
    return int(std::lround(twips * logicalDpi(w) / kTwipsPerInch));
}

int pxToTwips(int px, const QWidget *w)
{
    return int(std::lround(px * kTwipsPerInch / logicalDpi(w)));
}

QColor legacyColor(qint64 vbColor)
{
    const auto bits = quint32(vbColor);
    if (bits & 0x80000000u) {
        const quint32 index = bits & 0x7FFFFFFFu;
        for (const SystemColor &c : kSystemColors)
            if (c.index == index)
                return QApplication::palette().color(c.group, c.role);
        return QColor(Qt::black);
    }
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

QColor legacyColor(const QString &vbColor)
{
    if (!compat::isNumeric(vbColor))
        return QColor(Qt::black);
    return legacyColor(
        qint64(std::llround(compat::val(QString(vbColor).remove(QLatin1Char(','))))));
}

qint64 toLegacyColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return qint64(rgb.blue()) * 65536 + qint64(rgb.green()) * 256 + rgb.red();
}

} // namespace ris
