/*
 * Replaces SQLite's upper(), lower() and like() on one connection with versions that fold letters
 * beyond ASCII. SQLite calls the registered callbacks for each value; they pass NULL through, work
 * directly on the bytes when everything is ASCII, and otherwise convert to QString and use Qt's
 * case rules. The LIKE operator itself runs through like(), so queries need no change.
 * Registration belongs to a connection, so each newly opened one needs it before its first
 * statement that relies on these rules.
 */
#include "database/sqlitetext.h"

#include "database/dberror.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>
#include <cctype>
#include <sqlite3.h>

namespace ris::db {

namespace {

QString argText(sqlite3_value *v)
{
    // The text must be fetched before its byte count: sqlite3_value_text may convert the value,
    // and the count then refers to the converted form.
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

void resultText(sqlite3_context *ctx, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns; the local buffer is
    // gone right after.
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

bool isAscii(const unsigned char *p, int n)
{
    // In UTF-8 each byte of a non-ASCII character has its high bit set, so testing bytes is
    // enough. An empty text counts as ASCII.
    for (int i = 0; i < n; ++i)
        if (p[i] & 0x80)
            return false;
    return true;
}

void foldCase(sqlite3_context *ctx, int argc, sqlite3_value **argv, bool upper)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *p = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    // The common case stays in bytes and saves the conversion to UTF-16 and back.
    if (isAscii(p, n)) {
        QByteArray out(reinterpret_cast<const char *>(p), n);
        for (char &c : out)
            c = upper ? char(std::toupper(static_cast<unsigned char>(c)))
                      : char(std::tolower(static_cast<unsigned char>(c)));
        sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
        return;
    }
    const QString text = argText(argv[0]);
    resultText(ctx, upper ? text.toUpper() : text.toLower());
}

void upperFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    foldCase(ctx, argc, argv, true);
}

void lowerFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    foldCase(ctx, argc, argv, false);
}

// `text` LIKE `pattern`, both already case-folded: "%" any run, "_" one character, `escape`
// takes the next character as it is. Backtracks only to the last "%", so it stays linear for
// the patterns a search builds.
template <typename Str, typename Ch>
bool likeMatch(const Str &pattern, const Str &text, Ch escape, bool hasEscape)
{
    // starP is the pattern position just after the last "%", starT the text position where its run
    // currently ends; -1 means no "%" yet. For "%ab" on "aab", the first "a" matches, then "b"
    // fails against the second "a"; the run grows by one character, p returns to 1, and "ab"
    // matches the rest.
    qsizetype p = 0, t = 0, starP = -1, starT = -1;
    const qsizetype pn = pattern.size(), tn = text.size();
    while (t < tn) {
        if (p < pn) {
            Ch c = pattern[p];
            // Tested before the wildcards, so an escaped "%" or "_" matches only itself. A
            // mismatch drops out to the backtracking below, and an escape that ends the pattern is
            // treated like any other character.
            if (hasEscape && c == escape && p + 1 < pn) {
                if (pattern[p + 1] == text[t]) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (c == Ch('%')) {
                starP = ++p;
                starT = t;
                continue;
            } else if (c == Ch('_') || c == text[t]) {
                ++p;
                ++t;
                continue;
            }
        }
        // Without an earlier "%" there is nothing to stretch, so the mismatch is final. This is
        // also reached when the pattern is used up but text remains.
        if (starP < 0)
            return false;
        p = starP;
        t = ++starT;
    }
    // With the text used up, only "%" may remain: "ab%" matches "ab", "ab_" does not.
    while (p < pn && pattern[p] == Ch('%'))
        ++p;
    return p == pn;
}

void likeFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // like(pattern, text[, escape]) is `text LIKE pattern [ESCAPE escape]`.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL ||
        (argc == 3 && sqlite3_value_type(argv[2]) == SQLITE_NULL)) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *pp = sqlite3_value_text(argv[0]);
    const int pn = sqlite3_value_bytes(argv[0]);
    const auto *tp = sqlite3_value_text(argv[1]);
    const int tn = sqlite3_value_bytes(argv[1]);
    QString escapeText;
    if (argc == 3) {
        escapeText = argText(argv[2]);
        // The size counts UTF-16 units, so an empty escape is refused, and so is a character that
        // needs a surrogate pair.
        if (escapeText.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    const bool hasEscape = argc == 3;
    // All the texts must be ASCII for the byte path, because likeMatch lets "_" take one element:
    // "ñ" is two bytes in UTF-8 but one QChar.
    if (isAscii(pp, pn) && isAscii(tp, tn) && (!hasEscape || escapeText.at(0).unicode() < 0x80)) {
        QByteArray pattern(reinterpret_cast<const char *>(pp), pn);
        QByteArray text(reinterpret_cast<const char *>(tp), tn);
        const char esc = hasEscape ? char(escapeText.at(0).unicode()) : '\0';
        // The escape character keeps its own case: it is compared before folding.
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            // An escape and the character after it are stepped over as a pair. With escape "X",
            // the pattern "XX" becomes "Xx": the first still reads as the escape, the second
            // matches the folded "x" in the text.
            if (hasEscape && pattern[i] == esc) {
                ++i;
                if (i < pattern.size())
                    pattern[i] = char(std::tolower(static_cast<unsigned char>(pattern[i])));
                continue;
            }
            pattern[i] = char(std::tolower(static_cast<unsigned char>(pattern[i])));
        }
        for (char &c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        sqlite3_result_int(ctx, likeMatch(pattern, text, esc, hasEscape) ? 1 : 0);
        return;
    }
    const QString pattern = argText(argv[0]).toCaseFolded();
    const QString text = argText(argv[1]).toCaseFolded();
    const QChar esc = hasEscape ? escapeText.at(0).toCaseFolded() : QChar();
    sqlite3_result_int(ctx, likeMatch(pattern, text, esc, hasEscape) ? 1 : 0);
}

} // namespace

void registerSqliteTextFunctions(QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    // The variant holds a sqlite3 pointer and data() gives the address of that pointer, hence the
    // extra dereference.
    sqlite3 *raw = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
    if (!raw)
        throw DbError(QStringLiteral("The SQLite driver gave no connection handle."));
    // DETERMINISTIC lets SQLite reuse a result for equal arguments and accept the functions in
    // indexes; INNOCUOUS allows them in views, triggers and CHECK constraints even where the
    // schema isn't trusted.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    struct Function {
        const char *name;
        int args;
        void (*fn)(sqlite3_context *, int, sqlite3_value **);
    };
    // SQLite tells functions apart by name and argument count, so like() needs both entries; with
    // the first alone, LIKE with ESCAPE would still use the built-in one.
    const Function functions[] = {{"upper", 1, upperFunction},
                                  {"lower", 1, lowerFunction},
                                  {"like", 2, likeFunction},
                                  {"like", 3, likeFunction}};
    for (const Function &f : functions) {
        // The first failure ends the loop by exception; functions registered before it stay on the
        // connection.
        if (sqlite3_create_function_v2(raw, f.name, f.args, flags, nullptr, f.fn, nullptr, nullptr,
                                       nullptr) != SQLITE_OK)
            throw DbError(QStringLiteral("The text function %1 could not be registered.")
                              .arg(QLatin1String(f.name)),
                          QString(), QString::fromUtf8(sqlite3_errmsg(raw)));
    }
}

} // namespace ris::db
