#pragma once

// The legacy client's language functions (Val, Round, CInt, Format, Str, IsNumeric, IsDate,
// Trim, Mid, ...) as the windows rely on them. Windows call these instead of re-deriving
// VB-style rounding, lenient number reading or the 16-bit limits. Everything here is
// locale-independent: decimal point ".", English month and day names.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace ris::compat {

// Run-time error 6: a conversion whose result does not fit the target type.
class OverflowError : public std::runtime_error {
public:
    OverflowError() : std::runtime_error("Overflow") {}
};

// Run-time error 13: text that is not a number where a number is required.
class TypeMismatch : public std::runtime_error {
public:
    TypeMismatch() : std::runtime_error("Type mismatch") {}
};

// ---- numbers -------------------------------------------------------------------------------

// Reads the leading number of the text; blanks, tabs and line feeds are skipped anywhere in it
// ("1 2" is 12). An optional sign, "." as the decimal point, an optional exponent (E or D).
// Reading stops at the first character that cannot continue the number; no number gives 0.
// Throws OverflowError when the number is beyond the range of a double.
double val(const QString &text);

// Round half to even on the decimal value (taken to 15 significant digits), so 0.125 to two
// digits is 0.12 and 2.5 is 2. Negative digits throw std::invalid_argument.
double vbRound(double x, int digits = 0);

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); a result outside the type
// throws OverflowError.
qint16 cint(double x);
qint32 clng(double x);
// The text must be numeric as isNumeric() reads it, else TypeMismatch.
qint16 cint(const QString &text);
qint32 clng(const QString &text);

// Numeric Format patterns: '0' is a digit that is always shown, '#' a digit shown only when
// significant, '.' the decimal point, '%' multiplies by 100, '\x' and "quoted text" are
// literals, any other character is copied. Up to three ';'-separated sections (positive,
// negative, zero); a negative section is given the value without its sign. There is no digit
// grouping (',' is copied as it stands) and no scientific patterns. Rounds half away from zero
// on the value's 15-significant-digit decimal text, as the legacy toolkit does:
// format(2.675, "0.00") == "2.68", format(-0.001, "0.00") == "0.00". An empty pattern gives
// cstr(x).
QString format(double x, const QString &pattern);

// Str: a leading blank for values >= 0, no zero before the decimal point (" .25", "-.5", " 2").
// CStr: the shortest decimal text up to 15 significant digits ("0.25", "-0.5", "2").
// Magnitudes from 1E+15 up and below 1E-04 are written as "1.5E+15" / "1E-05".
QString str(double x);
QString cstr(double x);

// IsNumeric: blanks around, one sign (leading, or trailing as in "12-"), digits with optional
// "," grouping between digits, an optional decimal point with digits on at least one side, an
// optional exponent (E or D with digits). Currency symbols and parentheses are not accepted.
bool isNumeric(const QString &text);

// CBool of text: "True"/"False" in any case, or a number (non-zero is true), blanks around
// allowed; anything else is no truth value (CBool's type mismatch).
std::optional<bool> cbool(const QString &text);

// ---- dates ---------------------------------------------------------------------------------

// Date patterns of the legacy toolkit, case-insensitive for the date and time letters:
// d dd ddd dddd, m mm mmm mmmm (m/mm mean minutes right after an hour or right before a
// second), n nn, h hh (24-hour unless the pattern has AM/PM, A/P or AMPM), s ss, yy yyyy,
// y (day of the year), q, w, ww, and the named formats "General Date", "Long Date",
// "Medium Date", "Short Date", "Long Time", "Medium Time", "Short Time" (US English). '\x' and
// "quoted text" are literals; other characters are copied. An invalid date gives "".
QString formatDate(const QDateTime &dt, const QString &pattern);
QString formatDate(const QDate &date, const QString &pattern);

// Month first: "m/d/yyyy", "mm/dd/yy" (two-digit years: 00-29 are 20xx, 30-99 are 19xx), or
// year first "yyyy-mm-dd"; "/" or "-" as the separator, blanks around the fields allowed. A
// month above 12 with a day that could be a month swaps the two ("13/01/2017" is
// 13 January 2017). The empty mask "  /  /    " and impossible days are no date.
bool isDate(const QString &text);
std::optional<QDate> cdate(const QString &text);

// ---- text ----------------------------------------------------------------------------------

// Trim removes blanks (spaces) only; tabs and line breaks stay.
QString trim(const QString &s);
QString ltrim(const QString &s);
QString rtrim(const QString &s);
// Each word capitalised and the rest lower case; words are separated by blanks, tabs, line
// breaks and NUL (so "o'neil" becomes "O'neil").
QString properCase(const QString &s);

// 1-based, never throwing: a negative count gives "", counts beyond the text are cut.
QString left(const QString &s, int n);
QString right(const QString &s, int n);
// A start below 1 is read as 1; a negative length means "to the end".
QString mid(const QString &s, int start1, int length = -1);

// Free text is stored with backticks in place of apostrophes.
QString toStored(const QString &s);
QString fromStored(const QString &s);

// Code lists are stored joined by "|" with a leading bar: "|01|07".
QStringList splitCodeList(const QString &list);
QString joinCodeList(const QStringList &codes);

} // namespace ris::compat
