#pragma once

#include "database/money.h"
#include "database/recordset.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

namespace ris::db {

class Connection;
class ProcArgs;

// A department procedure: positional text values in, a record set out (empty when it returns
// nothing). It runs inside the savepoint that Connection::call opens, so a throw undoes it.
using Procedure = std::function<RecordSet(Connection &, const ProcArgs &args)>;

class ProcedureRegistry {
public:
    struct Entry {
        QString name; // as registered: "RADIOLOGY..spRadio_SaveOutCharge"
        QList<int> counts;
        Procedure procedure;
    };

    static ProcedureRegistry &instance();

    // `name` as the client writes it: "RADIOLOGY..spRadio_SaveOutCharge". Matching ignores case
    // and accepts "RADIOLOGY.dbo.x" and "radiology.x" for the same procedure; a name without a
    // database ("x") is the radiology one. `counts` are the
    // numbers of values it accepts; Connection::call refuses any other number.
    void add(const QString &name, std::initializer_list<int> counts, Procedure procedure);
    const Entry *find(const QString &name) const;
    // Every procedure as registered, for the checks that the documentation names them all.
    QStringList names() const;
    static QString normalise(const QString &name);

private:
    ProcedureRegistry();
    QHash<QString, Entry> m_procedures;
};

// The values of one call, numbered from 1 as the procedure values are. The typed readers take
// the department's text forms; a value that does not read throws DbError naming the procedure,
// the position and the text.
class ProcArgs {
public:
    // Throws DbError naming the procedure when the number of values is none of `counts` (an
    // empty list accepts any number).
    ProcArgs(const QString &procedure, const QStringList &values, const QList<int> &counts = {});
    const QString &procedure() const { return m_procedure; }
    int count() const { return int(m_values.size()); }
    // A missing value reads as ''.
    QString operator[](int oneBased) const { return m_values.value(oneBased - 1); }
    // Value as a bind: the empty text becomes NULL.
    QVariant orNull(int oneBased) const;

    // A whole number with an optional sign; the empty text is 0.
    qint64 integer(int oneBased) const;
    // The legacy truth value: "1", "-1", "True" are on; "0", "False" and '' are off (any case).
    bool flag(int oneBased) const;
    // "mm/dd/yyyy" (also "m/d/yyyy") or "yyyy-mm-dd"; the empty text is the null date.
    QDate date(int oneBased) const;
    // The time pickers' text: ISO or "mm/dd/yyyy" with a time of day; the empty text is null.
    QDateTime dateTime(int oneBased) const;
    // An amount as Money::parse reads it; the empty text is zero.
    Money money(int oneBased) const;

private:
    [[noreturn]] void unreadable(int oneBased, const char *kind) const;

    QString m_procedure;
    QStringList m_values;
};

// Every procedure file adds one `registerXxx(ProcedureRegistry&)` to the list in register.cpp.
void registerAllProcedures(ProcedureRegistry &registry);

// A late charge's doctors' fees: postings under a reference that have no fee request line, given
// to the section that holds the reference's first request line (to any section when it has
// none), so that a reference printed per section shows each fee once. Columns IDNum, HospNum,
// RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID; the binds go in
// the statement where the text goes.
QString lateChargeFeesSql();
QVariantList lateChargeFeesBinds(const QString &refNum, const QString &section);

// A supply line's stock location or inventory code (`column` LocationID or InventoryCode) over a
// request line aliased L: the line's own, else that of the stock card the save posted for the
// item under the slip; empty for a line that is no supply. Takes one bind, the other-item letter.
QString supplyColumnSql(const QString &column);

} // namespace ris::db
