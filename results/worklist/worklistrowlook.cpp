/*
 * Gives a work-list row its status text and colours, and converts colours to and from their stored
 * numbers. Painting overwrites the image flag in column 2 with text, and the image colouring then
 * looks at that text, so the order of steps matters.
 */
#include "results/worklist/worklistrowlook.h"

#include "core/widgets/flexgrid.h"

namespace ris {

WorkListStatusLook workListStatusLook(const QString &code, bool released, bool withImage)
{
    struct Line {
        QString code;
        QString text;
        QString withImage;
        QColor color;
    };
    // Made once: every row of a long list shares these texts.
    static const Line lines[] = {
        {QStringLiteral("R"), QStringLiteral("Cancelled"), QStringLiteral("Cancelled + PACS"),
         QColor(255, 192, 128)},
        {QStringLiteral("X"), QStringLiteral("Pending"), QStringLiteral("Pending + PACS"),
         QColor(192, 192, 255)},
        {QStringLiteral("Y"), QStringLiteral("Draft"), QStringLiteral("Draft + PACS"),
         QColor(255, 128, 255)},
        {QStringLiteral("V"), QStringLiteral("Verified"), QStringLiteral("Verified + PACS"),
         QColor(128, 255, 128)},
        {QStringLiteral("Re"), QStringLiteral("Released"), QStringLiteral("Released + PACS"),
         QColor(0, 255, 255)},
        {QStringLiteral("Ex"), QStringLiteral("Ongoing Exam"),
         QStringLiteral("Ongoing Exam + PACS"), QColor(255, 255, 128)},
    };
    const QString c = code.trimmed();
    for (const Line &l : lines) {
        if (c != l.code)
            continue;
        // An unreleased "Re" leaves the loop and counts as an unknown code.
        if (c == QLatin1String("Re") && !released)
            break;
        return {true, withImage ? l.withImage : l.text, l.color};
    }
    return {};
}

QColor workListColour(const QString &stored, qint64 fallback)
{
    bool ok = false;
    const qint64 n = stored.trimmed().toLongLong(&ok);
    // Text that does not parse, a negative number or one above 16777215 gives the fallback.
    return fromColourNumber(ok && n >= 0 && n <= 0xFFFFFF ? n : fallback);
}

QColor fromColourNumber(qint64 n)
{
    // Red is the lowest byte: 12648447 is 0xC0FFFF, so red 255, green 255, blue 192.
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

qint64 toColourNumber(const QColor &c)
{
    return qint64(c.red()) + qint64(c.green()) * 256 + qint64(c.blue()) * 65536;
}

void paintWorkListRow(FlexGrid &grid, int r, const WorkListRowColours &colours)
{
    // Paint a freshly loaded row once only: a second call would find text instead of "1" in column
    // 2 and drop the " + PACS".
    const WorkListStatusLook look =
        workListStatusLook(grid.TextMatrix(r, 1), grid.TextMatrix(r, 27) == QLatin1String("1"),
                           grid.TextMatrix(r, 2) == QLatin1String("1"));
    if (look.known) {
        grid.setTextMatrix(r, 2, look.text);
        grid.setCellBackColor(r, 2, look.color);
    } else if (colours.image) {
        // The image flag means nothing on its own; such a row (ONGOING) keeps its code.
        grid.setTextMatrix(r, 2, grid.TextMatrix(r, 1));
    }
    if (colours.email && grid.TextMatrix(r, 29).trimmed() == QLatin1String("1"))
        grid.setRowBackColor(r, colours.emailColour, 3);
    // Painted last, so the image colour covers the e-mail colour when both apply.
    if (colours.image && grid.TextMatrix(r, 2).endsWith(QStringLiteral("+ PACS")))
        grid.setRowBackColor(r, colours.imageColour, 3);
}

} // namespace ris
