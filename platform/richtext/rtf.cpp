/*
 * Flattens a document into plain lines, and turns stored RTF's backticks into apostrophes and
 * back. plainText() walks the root frame through frameLines(), which calls itself for child frames
 * and adds one entry for a table row or a paragraph, each paragraph passing through blockText().
 * readStoredRtf() restores the apostrophes before it parses.
 */
#include "platform/richtext/rtf.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace ris::richtext {
namespace {

QString blockText(const QTextBlock &b)
{
    // Pictures sit in the text as object replacement characters, so those go. A no-break space
    // becomes a plain one, so the two compare equal.
    QString t = b.text();
    t.remove(QChar::ObjectReplacementCharacter);
    t.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    t.replace(QChar(QChar::LineSeparator), QLatin1String("\r\n"));
    return t;
}

void frameLines(QTextFrame *frame, QStringList &lines)
{
    bool afterTable = false;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        const bool wasAfterTable = afterTable;
        afterTable = qobject_cast<QTextTable *>(it.currentFrame()) != nullptr;
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            for (int r = 0; r < table->rows(); ++r) {
                QStringList cells;
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    // cellAt() gives a merged cell for every place it covers, so it is taken only
                    // at its top-left place: with the first two of three columns merged, the row
                    // has two entries and one tab.
                    if (cell.row() != r || cell.column() != c)
                        continue;
                    QStringList inner;
                    for (auto ci = cell.begin(); !ci.atEnd(); ++ci) {
                        if (ci.currentBlock().isValid())
                            inner.append(blockText(ci.currentBlock()));
                    }
                    cells.append(inner.join(QLatin1String("\r\n")));
                }
                lines.append(cells.join(QLatin1Char('\t')));
            }
        } else if (QTextFrame *child = it.currentFrame()) {
            frameLines(child, lines);
        } else if (it.currentBlock().isValid()) {
            // Qt keeps an empty paragraph before a table that starts the document and after
            // one that ends it; neither is a line.
            auto next = it;
            ++next;
            // A block's length counts its paragraph separator, so 1 means no text.
            const bool empty = it.currentBlock().length() <= 1;
            if (empty &&
                ((wasAfterTable && next.atEnd()) ||
                 (it == frame->begin() && qobject_cast<QTextTable *>(next.currentFrame()))))
                continue;
            lines.append(blockText(it.currentBlock()));
        }
    }
}

} // namespace

QString plainText(const QTextDocument &doc)
{
    QStringList lines;
    frameLines(doc.rootFrame(), lines);
    return lines.join(QLatin1String("\r\n"));
}

QString fromStoredRtf(const QString &stored)
{
    // The parser knows a hex escape by its apostrophe; with the backtick left in \`e9, the letters
    // e9 would be read as text.
    return QString(stored).replace(QLatin1Char('`'), QLatin1Char('\''));
}

QString toStoredRtf(const QString &rtf)
{
    return QString(rtf).replace(QLatin1Char('\''), QLatin1Char('`'));
}

bool readStoredRtf(const QString &stored, QTextDocument &doc)
{
    return readRtf(fromStoredRtf(stored), doc);
}

} // namespace ris::richtext
