#pragma once

#include <QString>
#include <QTextFormat>

class QTextCursor;
class QTextDocument;

// The results' rich text: RTF 1.x to and from QTextDocument for what the result editor offers
// (paragraphs, fonts, sizes, bold, italic, underline, strike-through, colours, alignment,
// indents and spacing, bullets and numbering, tables, pictures), and the plain-text copy the
// result windows compare.
namespace ris::richtext {

// A picture Qt cannot draw (a metafile, a device-independent bitmap...) stands in the document
// as a grey box whose image format keeps the picture's whole "{\pict ...}" group here, so
// writing gives it back byte for byte.
inline constexpr int RawPictureProperty = QTextFormat::UserProperty + 0x5201;
// The first-line indent of a bulleted or numbered paragraph, in twips. In RTF it places the
// bullet, which Qt draws left of the text by itself, so the block keeps it aside rather than
// moving its first line.
inline constexpr int ListFirstIndentProperty = QTextFormat::UserProperty + 0x5202;

// Twips to the document's units (pixels at 96 dpi) and back.
inline constexpr double TwipsPerPixel = 15.0;

// Replaces the document's content with the RTF's. A text that is not RTF (it does not start
// with "{\rtf") is taken as plain text, one paragraph a line. Returns false for an RTF whose
// groups do not close; what could be read is still in the document then.
bool readRtf(const QString &rtf, QTextDocument &doc);
QString writeRtf(const QTextDocument &doc);

// The document's text with its paragraphs and line breaks as CR LF, a table's cells parted by
// tabs and its rows by CR LF, pictures left out.
QString plainText(const QTextDocument &doc);

// Stored text has a backtick wherever an apostrophe was, the apostrophe of every hex escape
// (\'e9) included; these undo and apply that before reading and after writing.
QString fromStoredRtf(const QString &stored);
QString toStoredRtf(const QString &rtf);

// fromStoredRtf, then readRtf.
bool readStoredRtf(const QString &stored, QTextDocument &doc);

// Reads RTF, or the body of one without its "{\rtf1" frame (a table's rows as the editor builds
// them), and puts it at the cursor in place of its selection; the cursor ends after it. The
// pictures come with it. Returns what readRtf says.
bool insertRtfFragment(const QString &rtf, QTextCursor &cursor);
// The cursor's selection as RTF, its pictures with it.
QString writeRtfFragment(const QTextCursor &cursor);

} // namespace ris::richtext
