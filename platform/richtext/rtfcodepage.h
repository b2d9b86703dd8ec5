#pragma once

#include <QByteArray>
#include <QString>

// The single-byte text of RTF hex escapes (\'hh) in the document's ANSI code page.
namespace ris::richtext::detail {

// Windows-1252 is built in; other code pages go through Qt's converters when this Qt has them
// and fall back to 1252 when not.
QString decodeCodePage(const QByteArray &bytes, int codePage);
// The Windows-1252 byte for a character, or -1 when 1252 has none.
int toCp1252(QChar c);
// The ANSI code page of an RTF \fcharset value, or 0 when the charset says nothing about it.
int codePageOfCharset(int charset);

} // namespace ris::richtext::detail
