/*
 * Turns code page bytes into Unicode and Unicode characters into Windows-1252 bytes.
 * decodeCodePage() asks Qt for a decoder by name and drops to the built-in table without one,
 * toCp1252() searches that same table backwards, and codePageOfCharset() supplies numbers that
 * decodeCodePage() accepts.
 */
#include "platform/richtext/rtfcodepage.h"

#include <QStringDecoder>

namespace ris::richtext::detail {
namespace {

// 0x80 to 0x9F of Windows-1252; the five holes keep their C1 value, as Windows does.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80 to 0x9F a 1252 byte equals its Unicode value, so 0xE9 becomes U+00E9 directly and
// only the 32 bytes between need the table.
QString decodeCp1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out.append(b >= 0x80 && b < 0xA0 ? QChar(Cp1252High[b - 0x80]) : QChar(b));
    }
    return out;
}

} // namespace

QString decodeCodePage(const QByteArray &bytes, int codePage)
{
    // Zero and negative numbers count as unknown and are read as 1252. A number with no name of
    // its own here is put after "windows-", so 1251 asks for windows-1251.
    if (codePage != 1252 && codePage > 0) {
        const QByteArray name = codePage == 932   ? QByteArrayLiteral("Shift_JIS")
                                : codePage == 936 ? QByteArrayLiteral("GBK")
                                : codePage == 949 ? QByteArrayLiteral("EUC-KR")
                                : codePage == 950 ? QByteArrayLiteral("Big5")
                                : codePage == 10000
                                    ? QByteArrayLiteral("macintosh")
                                    : QByteArrayLiteral("windows-") + QByteArray::number(codePage);
        QStringDecoder decoder(name.constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return decodeCp1252(bytes);
}

int toCp1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // The index in the table gives the byte: U+2019 stands at index 18, so it becomes 0x80 + 18 =
    // 0x92.
    for (int i = 0; i < 32; ++i) {
        if (Cp1252High[i] == u)
            return 0x80 + i;
    }
    return -1;
}

// The 0 for an unlisted charset lets the caller fall back to the document's own code page.
int codePageOfCharset(int charset)
{
    switch (charset) {
    case 0:
        return 1252;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    default:
        return 0;
    }
}

} // namespace ris::richtext::detail
