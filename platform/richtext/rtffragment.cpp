// Pieces of rich text in and out of a document at a cursor: the editor's table and picture
// insertions and the selection's own RTF.
#include "platform/richtext/rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QUrl>

namespace ris::richtext {
namespace {

// A fragment names its pictures but holds none: each one the source has goes along.
void copyPictures(const QTextDocument &from, QTextDocument &to)
{
    for (QTextBlock b = from.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QUrl name(f.toImageFormat().name());
            const QVariant picture = from.resource(QTextDocument::ImageResource, name);
            if (picture.isValid())
                to.addResource(QTextDocument::ImageResource, name, picture);
        }
}

} // namespace

bool insertRtfFragment(const QString &rtf, QTextCursor &cursor)
{
    const bool framed = rtf.trimmed().startsWith(QLatin1String("{\\rtf"));
    QTextDocument piece;
    const bool ok =
        readRtf(framed ? rtf : QStringLiteral("{\\rtf1\\ansi ") + rtf + QLatin1Char('}'), piece);
    if (QTextDocument *doc = cursor.document())
        copyPictures(piece, *doc);
    cursor.insertFragment(QTextDocumentFragment(&piece));
    return ok;
}

QString writeRtfFragment(const QTextCursor &cursor)
{
    QTextDocument piece;
    if (const QTextDocument *doc = cursor.document())
        piece.setDefaultFont(doc->defaultFont());
    QTextCursor into(&piece);
    into.insertFragment(cursor.selection());
    if (const QTextDocument *doc = cursor.document())
        copyPictures(*doc, piece);
    return writeRtf(piece);
}

} // namespace ris::richtext
