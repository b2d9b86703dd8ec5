/*
 * Keeps the procedures that can be called by name and gives them typed access to their text
 * arguments. The registry is filled while it is constructed and searched by normalised name.
 * ProcArgs checks the number of values when it is made, but converts each value only when asked
 * for it, so an unreadable one shows up at that point. Both kinds of failure are thrown as a
 * DbError that carries the procedure's name as its statement.
 */
#include "database/procedures.h"

#include "database/dberror.h"

namespace ris::db {

ProcedureRegistry &ProcedureRegistry::instance()
{
    static ProcedureRegistry registry;
    return registry;
}

ProcedureRegistry::ProcedureRegistry()
{
    // Runs while the static in instance() is still being initialised, so the registration must use
    // the reference it is given; calling instance() from there would re-enter the initialisation,
    // which is undefined.
    registerAllProcedures(*this);
}

// Lower case comes first, because the replacements are case-sensitive and ".DBO." would slip
// through. "STATION..Nurse_AppendNurseLogBook" and "station.dbo.nurse_appendnurselogbook" both
// become "station.nurse_appendnurselogbook".
QString ProcedureRegistry::normalise(const QString &name)
{
    QString n = name.trimmed().toLower();
    n.replace(QLatin1String(".dbo."), QLatin1String("."));
    n.replace(QLatin1String(".."), QLatin1String("."));
    return n;
}

// A second registration under the same normalised name replaces the first without notice. The
// entry keeps the name as written, which names() lists.
void ProcedureRegistry::add(const QString &name, std::initializer_list<int> counts,
                            Procedure procedure)
{
    m_procedures.insert(normalise(name), Entry{name, QList<int>(counts), std::move(procedure)});
}

// Only a name without a dot gets the second try, so a wrong database name is not redirected. The
// pointer leads into the container and should not be held across a later add.
const ProcedureRegistry::Entry *ProcedureRegistry::find(const QString &name) const
{
    const QString key = normalise(name);
    auto it = m_procedures.constFind(key);
    // A name without a database is found in the connection's default one, the department's.
    if (it == m_procedures.constEnd() && !key.contains(QLatin1Char('.')))
        it = m_procedures.constFind(QStringLiteral("radiology.") + key);
    return it == m_procedures.constEnd() ? nullptr : &it.value();
}

QStringList ProcedureRegistry::names() const
{
    QStringList names;
    for (const Entry &e : m_procedures)
        names << e.name;
    names.sort(Qt::CaseInsensitive);
    return names;
}

// An empty list of counts accepts any number of values. With counts 3 and 4 and two values given,
// the message says "2 given, 3 or 4 expected".
ProcArgs::ProcArgs(const QString &procedure, const QStringList &values, const QList<int> &counts)
    : m_procedure(procedure), m_values(values)
{
    if (counts.isEmpty() || counts.contains(int(values.size())))
        return;
    QStringList accepted;
    for (int c : counts)
        accepted << QString::number(c);
    throw DbError(QStringLiteral("Procedure or function %1 has too many or too few arguments "
                                 "specified (%2 given, %3 expected).")
                      .arg(procedure)
                      .arg(values.size())
                      .arg(accepted.join(QStringLiteral(" or "))),
                  // The call stands as the statement: the fault is the program's, not the user's.
                  procedure);
}

// Only the truly empty text becomes NULL; blanks are not trimmed and stay a text.
QVariant ProcArgs::orNull(int oneBased) const
{
    const QString v = (*this)[oneBased];
    return v.isEmpty() ? QVariant() : QVariant(v);
}

// Always throws, which is why the readers below can end with this call and no return. The last arg
// call fills %3 and %4 in one pass, so a "%4" inside the caller's text is not taken for a
// placeholder.
void ProcArgs::unreadable(int oneBased, const char *kind) const
{
    // The text is named so the caller can find what it passed; the typed values are numbers,
    // dates and flags, never a secret.
    throw DbError(QStringLiteral("Procedure %1: value %2 ('%3') is not %4.")
                      .arg(m_procedure)
                      .arg(oneBased)
                      .arg((*this)[oneBased], QLatin1String(kind)),
                  m_procedure);
}

qint64 ProcArgs::integer(int oneBased) const
{
    const QString t = (*this)[oneBased].trimmed();
    if (t.isEmpty())
        return 0;
    // Plain digits after one optional sign; a number beyond the range does not read either.
    const qsizetype start = t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+') ? 1 : 0;
    // A lone sign fails here, as start 1 is not below size 1. "12.5" fails at the dot, and
    // 9223372036854775808 passes the digit loop but is refused by toLongLong.
    bool ok = start < t.size();
    for (qsizetype i = start; ok && i < t.size(); ++i)
        ok = t.at(i) >= QLatin1Char('0') && t.at(i) <= QLatin1Char('9');
    const qint64 n = ok ? t.toLongLong(&ok) : 0;
    if (!ok)
        unreadable(oneBased, "a whole number");
    return n;
}

// Other numbers are not taken as true: "2" throws. Empty text reads as false.
bool ProcArgs::flag(int oneBased) const
{
    const QString t = (*this)[oneBased].trimmed();
    if (t == QLatin1String("1") || t == QLatin1String("-1") ||
        t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.isEmpty() || t == QLatin1String("0") ||
        t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    unreadable(oneBased, "a truth value");
}

QDate ProcArgs::date(int oneBased) const
{
    const QString t = (*this)[oneBased].trimmed();
    if (t.isEmpty())
        return QDate();
    // The first format that fits wins, and both slash forms put the month first: "03/04/2024" is
    // March 4, while "13/04/2024" fits none and throws.
    for (const char *f : {"MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    unreadable(oneBased, "a date");
}

QDateTime ProcArgs::dateTime(int oneBased) const
{
    const QString t = (*this)[oneBased].trimmed();
    if (t.isEmpty())
        return QDateTime();
    // A format must fit the whole text, so the 24-hour forms do not swallow an AM/PM time:
    // "3/4/2024 2:05:00 PM" passes them by and reads as 14:05. A date without a time fits none.
    static const char *const formats[] = {
        "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm",
        "MM/dd/yyyy HH:mm:ss", "M/d/yyyy H:mm:ss",    "MM/dd/yyyy hh:mm:ss AP",
        "M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP",    "M/d/yyyy H:mm"};
    for (const char *f : formats) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
        if (dt.isValid())
            return dt;
    }
    unreadable(oneBased, "a date and time");
}

// Unlike the other readers, this one neither trims nor treats empty text apart; Money::parse
// decides on both.
Money ProcArgs::money(int oneBased) const
{
    const std::optional<Money> m = Money::parse((*this)[oneBased]);
    if (!m)
        unreadable(oneBased, "an amount");
    return *m;
}

} // namespace ris::db
