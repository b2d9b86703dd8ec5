/*
 * Puts a line of printable ASCII together from glyphs learnt earlier instead of shaping it whole.
 * CharacterShapes::compose shapes each new character and each new pair once through layOutLine and
 * keeps the verdict in its tables. Later texts then cost only look-ups until a refused character
 * or pair turns up. The first accepted character fixes the font and baseline that all others are
 * held to.
 */
#include "platform/reportengine/composedtext.h"

#include <QPainter>
#include <QTextLayout>

namespace ris::report {

// Wrapping is off and the line is far wider than any report text, so one line takes the text and
// its advance is the natural width.
void layOutLine(QPainter &p, const QString &text, QList<QGlyphRun> &runs, double &advance)
{
    QTextLayout tl(text, p.font(), p.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    tl.setTextOption(option);
    tl.beginLayout();
    QTextLine tline = tl.createLine();
    if (tline.isValid()) {
        tline.setLineWidth(0x01000000);
        tline.setPosition(QPointF(0, 0));
    }
    tl.endLayout();
    runs.clear();
    advance = 0;
    if (tline.isValid()) {
        runs = tline.glyphRuns();
        advance = tline.horizontalAdvance();
    }
}

bool CharacterShapes::compose(QPainter &p, const QString &text, QList<QGlyphRun> &runs,
                              double &advance)
{
    const qsizetype n = text.size();
    if (n == 0)
        return false;
    const QChar *at = text.constData();
    // Every character is learnt alone first, so that a pair is compared with what its two
    // characters give alone.
    for (qsizetype i = 0; i < n; ++i) {
        // 'A' is 65 - 32 = 33; code 127 gives 95, which is past the table and refused.
        const int c = at[i].unicode() - First;
        if (c < 0 || c >= Count)
            return false;
        if (m_alone[c] == 0) {
            QList<QGlyphRun> alone;
            double width = 0;
            layOutLine(p, QString(at[i]), alone, width);
            bool one = alone.size() == 1 && alone[0].glyphIndexes().size() == 1 &&
                       alone[0].positions()[0].x() == 0;
            // A character drawn from another font, or at another height, is refused, because the
            // finished run has a single font and baseline.
            if (one && m_font.isValid())
                one = alone[0].rawFont() == m_font && alone[0].positions()[0].y() == m_baseline;
            if (one && !m_font.isValid()) {
                m_font = alone[0].rawFont();
                m_baseline = alone[0].positions()[0].y();
            }
            m_alone[c] = one ? 1 : -1;
            if (one) {
                m_glyph[c] = alone[0].glyphIndexes()[0];
                m_advance[c] = width;
            }
        }
        if (m_alone[c] < 0)
            return false;
    }
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const int a = at[i].unicode() - First, b = at[i + 1].unicode() - First;
        // One row of 95 entries for each first character: "AB" is 33 * 95 + 34 = 3169.
        qint8 &pair = m_pairs[size_t(a * Count + b)];
        if (pair == 0) {
            QList<QGlyphRun> both;
            double width = 0;
            layOutLine(p, text.mid(i, 2), both, width);
            // Kerning shows as a moved second glyph or another width, a ligature as other glyph
            // numbers.
            const bool same =
                both.size() == 1 && both[0].rawFont() == m_font &&
                both[0].glyphIndexes() == QList<quint32>{m_glyph[a], m_glyph[b]} &&
                both[0].positions() ==
                    QList<QPointF>{QPointF(0, m_baseline), QPointF(m_advance[a], m_baseline)} &&
                width == m_advance[a] + m_advance[b];
            pair = same ? 1 : -1;
        }
        if (pair < 0)
            return false;
    }
    QList<quint32> glyphs(n);
    QList<QPointF> positions(n);
    // Advances of 5, 7 and 4 put the glyphs at 0, 5 and 12 and give an advance of 16.
    double x = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int c = at[i].unicode() - First;
        glyphs[i] = m_glyph[c];
        positions[i] = QPointF(x, m_baseline);
        x += m_advance[c];
    }
    QGlyphRun run;
    run.setRawFont(m_font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    runs = {run};
    advance = x;
    return true;
}

} // namespace ris::report
