#pragma once

// Most texts of a long report are printable ASCII whose characters, side by side, shape as each
// does alone (no kerning, no ligature): such a text can be put together from its characters'
// glyphs, the same glyphs at the same places that shaping it whole gives, at a fraction of the
// cost. What each character and each pair of characters does is learnt once per font.

#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QString>
#include <vector>

class QPainter;

namespace ris::report {

// One line of text in the painter's font, laid out as QPainter::drawText lays out one line of a
// box: its glyph runs from the line's top left and its advance.
void layOutLine(QPainter &p, const QString &text, QList<QGlyphRun> &runs, double &advance);

// For one font at one resolution: the painter's font and device must stay the same.
class CharacterShapes {
public:
    // False, with `runs` and `advance` untouched, when the text has a character or a pair of
    // characters that does not shape as its parts; layOutLine then gives its shape.
    bool compose(QPainter &p, const QString &text, QList<QGlyphRun> &runs, double &advance);

private:
    static constexpr int First = 32, Count = 95; // ' ' to '~'
    QRawFont m_font;
    double m_baseline = 0;
    qint8 m_alone[Count] = {}; // 0 not yet shaped, 1 one glyph of the font, -1 anything else
    quint32 m_glyph[Count] = {};
    double m_advance[Count] = {};
    std::vector<qint8> m_pairs = std::vector<qint8>(Count * Count, 0); // as m_alone
};

} // namespace ris::report
