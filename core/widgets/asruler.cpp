/*
 * Draws a ruler whose scale is kept in twips and turned into pixels only when painting. A change
 * of mode, orientation or size clears the surface and has DrawScale rebuild the tick list, which
 * paintEvent then draws together with the marker line. The context menu picks the mode, and its
 * check marks are set afresh each time it opens.
 */
#include "core/widgets/asruler.h"
#include "core/handlerguard.h"

#include "core/twips.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace ris {

asRuler1::asRuler1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("asRuler1"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    // 255 twips are 17 pixels at 96 dpi.
    setMinimumHeight(twipsToPx(255, this));

    mnuMenu = new QMenu(QStringLiteral("Kontext"), this);
    mnuMenu->setObjectName(QStringLiteral("mnuMenu"));
    // The position in this list is the mode number that setRulerMode switches on, so the order of
    // both must agree.
    static const char *const captions[4] = {"Centimeter", "Inch", "Pixel * 100", "Twip * 1000"};
    for (int i = 0; i < 4; ++i) {
        mnuMode[i] = mnuMenu->addAction(QString::fromLatin1(captions[i]));
        mnuMode[i]->setObjectName(QStringLiteral("mnuMode_%1").arg(i));
        mnuMode[i]->setCheckable(true);
        connectHandler(mnuMode[i], &QAction::triggered, this, [this, i] { setRulerMode(i); });
    }
    connect(mnuMenu, &QMenu::aboutToShow, this, &asRuler1::mnuMenu_Opened);
}

// The unit is the length in twips of one numbered group of ten ticks. Pixel mode depends on the
// screen: 100 pixels are 1500 twips at 96 dpi. An unknown mode is stored but keeps the previous
// unit.
void asRuler1::setRulerMode(int mode)
{
    m_mode = mode;
    switch (mode) {
    case 0:
        m_unit = 570;
        break;
    case 1:
        m_unit = 1440;
        break;
    case 2:
        m_unit = pxToTwips(100, this);
        break;
    case 3:
        m_unit = 1000;
        break;
    default:
        break;
    }
    clearSurface();
    DrawScale();
}

void asRuler1::setOrientation(int orientation)
{
    m_orientation = orientation;
    clearSurface();
    DrawScale();
}

QColor asRuler1::BackColor() const
{
    return palette().color(QPalette::Window);
}

void asRuler1::setBackColor(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

QColor asRuler1::ForeColor() const
{
    return palette().color(QPalette::WindowText);
}

void asRuler1::setForeColor(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

int asRuler1::lengthTwips() const
{
    // Orientation 0 is horizontal; any other value counts as vertical.
    return pxToTwips(m_orientation == 0 ? width() : height(), this);
}

void asRuler1::clearSurface()
{
    m_ticks.clear();
    // The marker goes too, so it disappears after a resize or mode change until the next
    // MouseMoved.
    m_marker = 0;
    update();
}

void asRuler1::DrawScale()
{
    m_ticks.clear();
    const float step = float(m_unit) / 10.0f;
    const int length = lengthTwips();
    // With a step of 0 the position would never advance and the loop below would not end.
    if (step <= 0)
        return;
    // The scale starts one step in, so there is no tick or number at zero. With a unit of 1440 the
    // step is 144: the half-height tick falls at 720 and the full one at 1440, numbered 1440 /
    // 1440 = 1. A length of 2000 twips starts a second group, which runs on to 2880.
    float p = step;
    // Whole groups of ten, the last one finished even past the end.
    while (p < float(length)) {
        for (int i = 1; i <= 10; ++i) {
            if (i == 10)
                m_ticks.append(
                    {p, 1.0, QString::number(static_cast<long>(std::floor(p / float(m_unit))))});
            else
                m_ticks.append({p, i == 5 ? 0.5 : 0.125, QString()});
            p += step;
        }
    }
    update();
}

// The position is in twips, as paintEvent scales it like a tick; 0 or less hides the marker.
void asRuler1::MouseMoved(float x)
{
    m_marker = x;
    update();
}

void asRuler1::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(ForeColor());
    const bool horizontal = m_orientation == 0;
    // Taken from a whole inch because twipsToPx rounds: a single twip at 96 dpi would give 0,
    // while 96 / 1440 keeps the fraction.
    const double perTwip = double(twipsToPx(1440, this)) / 1440.0;
    const double thickness = horizontal ? height() : width();
    for (const Tick &t : m_ticks) {
        const double at = t.position * perTwip;
        // The reach is a share of the ruler's thickness: 0.5 on a height of 20 draws from 10 down
        // to the bottom edge. Vertical ticks grow from the right edge in the same way.
        const double reach = thickness * t.reach;
        if (horizontal) {
            painter.drawLine(QLineF(at, height() - reach, at, height()));
            if (!t.number.isEmpty())
                painter.drawText(QPointF(at + 1, painter.fontMetrics().ascent()), t.number);
        } else {
            painter.drawLine(QLineF(width() - reach, at, width(), at));
            if (!t.number.isEmpty())
                painter.drawText(QPointF(1, at + painter.fontMetrics().ascent()), t.number);
        }
    }
    if (m_marker > 0) {
        const double at = m_marker * perTwip;
        if (horizontal)
            painter.drawLine(QLineF(at, 0, at, height()));
        else
            painter.drawLine(QLineF(0, at, width(), at));
    }
}

void asRuler1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    clearSurface();
    DrawScale();
}

void asRuler1::mouseReleaseEvent(QMouseEvent *event)
{
    RunHandler([&] {
        if (event->button() == Qt::RightButton)
            mnuMenu->popup(event->globalPosition().toPoint());
        QWidget::mouseReleaseEvent(event);
    });
}

void asRuler1::mnuMenu_Opened()
{
    // A checkable action toggles itself when clicked, and setRulerMode leaves the marks alone, so
    // they are rebuilt from m_mode here.
    for (QAction *a : mnuMode)
        a->setChecked(false);
    // setRulerMode stores any number, so the range is tested before it is used as an index.
    if (m_mode >= 0 && m_mode < 4)
        mnuMode[m_mode]->setChecked(true);
}

} // namespace ris
