#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QMenu;

namespace ris {

// A ruler with a scale in centimetres, inches, hundreds of pixels or thousands of twips,
// horizontal or vertical, and a thin marker line at a position the host passes in (twips along
// the ruler). A right click offers the units. Positions and lengths are twips throughout.
class asRuler1 : public QWidget {
    Q_OBJECT
public:
    explicit asRuler1(QWidget *parent = nullptr);

    // 0 centimetre (570 twips), 1 inch (1440), 2 hundred pixels, 3 thousand twips; another mode
    // is kept but leaves the unit length as it was.
    int RulerMode() const { return m_mode; }
    void setRulerMode(int mode);
    int unitLength() const { return m_unit; }
    // 0 horizontal, anything else vertical.
    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    QColor BackColor() const;
    void setBackColor(const QColor &colour);
    QColor ForeColor() const;
    void setForeColor(const QColor &colour);

    // The marker goes to `x`; 0 is no marker.
    void MouseMoved(float x);
    float markerPosition() const { return m_marker; }

    // One line of the scale: where it stands, how far it reaches in (a fraction of the
    // thickness: 1, 1/2 or 1/8) and the number written beside a whole unit.
    struct Tick {
        float position;
        double reach;
        QString number;
    };
    // Redraws the scale from scratch and forgets the marker.
    void DrawScale();
    const QList<Tick> &ticks() const { return m_ticks; }

    QMenu *mnuMenu;
    QAction *mnuMode[4];

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void mnuMenu_Opened();
    void clearSurface();
    // The ruler's inner length and thickness in twips.
    int lengthTwips() const;

    int m_mode = 0;
    int m_unit = 570;
    int m_orientation = 0;
    float m_marker = 0;
    QList<Tick> m_ticks;
};

} // namespace ris
