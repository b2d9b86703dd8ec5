#include "database/connection.h"
#include "database/dberror.h"
#include "database/dialect.h"
#include "database/procedures.h"
#include "database/textmatch.h"

#include <QHash>

namespace ris::db {

namespace {

// Who a mode lists: a table and the condition that picks out one kind of doctor, with the
// column that holds the code and the name the exact rows give that code.
struct Kind {
    QString table;
    QString condition;
    QString id;
    QString idAlias;
};

Kind doctors(const QString &flag)
{
    // A plain comparison (a flag left NULL is not 'Y' either) lets the planner use the flag's
    // statistics: with the whole kind expected, it reads the name index instead of sorting.
    return {QStringLiteral("build_file.tbCoDoctor"), QStringLiteral("%1 = 'Y'").arg(flag),
            QStringLiteral("DoctorID"), QStringLiteral("DoctorID")};
}

Kind technologists()
{
    return {QStringLiteral("password.tbPasswordMain"),
            QStringLiteral("NucMedTech = '1' AND IsActive = '1'"), QStringLiteral("EmployeeID"),
            QStringLiteral("Employeeid")};
}

// exact: the doctors whose code or last name is the text; count: RecCount of what the list
// gives; list: Name and Code; listRecord: a list whose rows also carry the doctor's record, so
// that listing the picked code again loads it.
enum class Kinds { Exact, Count, List, ListRecord };

struct Mode {
    Kinds kind;
    Kind who;
};

const QString kName = QStringLiteral("TRIM(LastName || ', ' || FirstName || ' ' || MiddleName)");

// The candidates of the list and count modes: the name or the code begins with the text (case
// ignored); the empty text matches every doctor of the kind. The list is fetched again on every
// typed character, so each row is compared only as often as the text needs.
struct Candidates {
    QString sql;
    QVariantList values;
};

Candidates candidates(const Dialect &d, const Kind &k, const QString &text)
{
    Candidates c{QStringLiteral(" FROM %1 WHERE %2").arg(k.table, k.condition), {}};
    if (text.isEmpty())
        return c;
    // The engine's own case-blind LIKE: on SQLite it folds every letter itself, so an UPPER() on
    // both sides would only fold each name twice more per keystroke.
    QStringList any{d.likeAnyCaseSql(kName)};
    c.values << likeBeginsWith(text);
    // Names are stored with a backtick for an apostrophe: O'NEIL finds a doctor entered either way.
    if (text.contains(QLatin1Char('\''))) {
        any << d.likeAnyCaseSql(kName);
        c.values << likeBeginsWith(withStoredApostrophes(text));
    }
    any << d.likeAnyCaseSql(k.id);
    c.values << likeBeginsWith(text);
    c.sql += QStringLiteral(" AND (") + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    return c;
}

// By name, in the order of the name index. Where a code comes back as the record, the exact
// code first, so that listing a picked code again gives that doctor in row 1. The names sort by
// their characters' codes on both engines (SQLite's own order; on PostgreSQL the "C" collation,
// which also spares a locale-aware sort of every doctor at each keystroke).
QString orderSql(const Connection &c, const Kind &k, bool exactFirst)
{
    // The name-order index holds this order, so the whole list comes without a sort.
    const QString collate = QLatin1Char(' ') + c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    return QStringLiteral(" ORDER BY %1LastName%3, FirstName%3, MiddleName%3, %2%3")
        .arg(exactFirst
                 ? QStringLiteral("CASE WHEN UPPER(%1) = UPPER(?) THEN 0 ELSE 1 END, ").arg(k.id)
                 : QString(),
             k.id, collate);
}

RecordSet run(Connection &c, const Mode &m, const QString &value)
{
    const Kind &k = m.who;
    switch (m.kind) {
    case Kinds::Exact: {
        const QString text = value.trimmed();
        return c.query(
            QStringLiteral("SELECT %1 AS %2, LastName, FirstName, MiddleName FROM %3 "
                           "WHERE %4 AND ? <> '' AND (UPPER(%1) = UPPER(?) "
                           "OR UPPER(LastName) = UPPER(?) OR UPPER(LastName) = UPPER(?))")
                    .arg(k.id, k.idAlias, k.table, k.condition) +
                orderSql(c, k, true),
            {text, text, text, withStoredApostrophes(text), text});
    }
    case Kinds::Count: {
        const Candidates w = candidates(c.dialect(), k, value);
        return c.query(QStringLiteral("SELECT COUNT(*) AS RecCount") + w.sql, w.values);
    }
    case Kinds::List:
    case Kinds::ListRecord: {
        const QString columns =
            m.kind == Kinds::List
                ? QStringLiteral("%1 AS Name, %2 AS Code").arg(kName, k.id)
                : QStringLiteral("%1 AS Name, %2 AS %3, LastName, FirstName, MiddleName")
                      .arg(kName, k.id, k.idAlias);
        Candidates w = candidates(c.dialect(), k, value);
        const bool record = m.kind == Kinds::ListRecord;
        if (record)
            w.values << value;
        return c.query(QStringLiteral("SELECT ") + columns + w.sql + orderSql(c, k, record),
                       w.values);
    }
    }
    return {};
}

using ModeTable = QHash<QString, Mode>;

RecordSet search(Connection &c, const ProcArgs &a, const ModeTable &modes)
{
    const auto it = modes.constFind(a[1].trimmed());
    if (it == modes.constEnd())
        throw DbError(a.procedure() + QStringLiteral(": no mode ") + a[1]);
    return run(c, *it, a[2]);
}

RecordSet spRadio_SearchRadiologists(Connection &c, const ProcArgs &a)
{
    static const ModeTable modes = [] {
        const Kind rad = doctors(QStringLiteral("radiologist"));
        const Kind res = doctors(QStringLiteral("Resident"));
        const Kind card = doctors(QStringLiteral("Cardiologist"));
        const Kind vasc = doctors(QStringLiteral("Vascular"));
        return ModeTable{{QStringLiteral("0"), {Kinds::List, rad}},
                         {QStringLiteral("1"), {Kinds::Exact, rad}},
                         {QStringLiteral("2"), {Kinds::Count, rad}},
                         {QStringLiteral("3"), {Kinds::List, rad}},
                         {QStringLiteral("4"), {Kinds::Exact, res}},
                         {QStringLiteral("5"), {Kinds::ListRecord, res}},
                         {QStringLiteral("6"), {Kinds::Count, res}},
                         {QStringLiteral("7"), {Kinds::List, card}},
                         {QStringLiteral("8"), {Kinds::Exact, card}},
                         {QStringLiteral("9"), {Kinds::Count, card}},
                         {QStringLiteral("10"), {Kinds::List, vasc}},
                         {QStringLiteral("11"), {Kinds::Exact, vasc}},
                         {QStringLiteral("12"), {Kinds::Count, vasc}}};
    }();
    return search(c, a, modes);
}

RecordSet spRadio_SearchNucMed(Connection &c, const ProcArgs &a)
{
    static const ModeTable modes = [] {
        const Kind doc = doctors(QStringLiteral("NuclearMedicine"));
        const Kind tech = technologists();
        return ModeTable{{QStringLiteral("0"), {Kinds::List, doc}},
                         {QStringLiteral("1"), {Kinds::Exact, doc}},
                         {QStringLiteral("2"), {Kinds::Count, doc}},
                         {QStringLiteral("7"), {Kinds::Count, tech}},
                         {QStringLiteral("8"), {Kinds::Exact, tech}},
                         {QStringLiteral("9"), {Kinds::List, tech}}};
    }();
    return search(c, a, modes);
}

ModeTable threeModes(const Kind &k)
{
    return {{QStringLiteral("0"), {Kinds::List, k}},
            {QStringLiteral("1"), {Kinds::Exact, k}},
            {QStringLiteral("2"), {Kinds::Count, k}}};
}

RecordSet spRadio_SearchResidentDoctor(Connection &c, const ProcArgs &a)
{
    static const ModeTable modes = threeModes(doctors(QStringLiteral("Resident")));
    return search(c, a, modes);
}

RecordSet spRadio_SearchSonologists(Connection &c, const ProcArgs &a)
{
    static const ModeTable modes = threeModes(doctors(QStringLiteral("Sonologist")));
    return search(c, a, modes);
}

} // namespace

void registerDoctorSearchProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearchRadiologists"), {2},
                 spRadio_SearchRadiologists);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearchNucMed"), {2}, spRadio_SearchNucMed);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearchResidentDoctor"), {2},
                 spRadio_SearchResidentDoctor);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearchSonologists"), {2},
                 spRadio_SearchSonologists);
}

} // namespace ris::db
