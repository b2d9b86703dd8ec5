#pragma once

#include "database/recordset.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

namespace ris::db {

class Connection;

// A department procedure: positional text values in, a record set out (empty when it returns
// nothing). It runs inside the savepoint that Connection::call opens, so a throw undoes it.
using Procedure = std::function<RecordSet(Connection &, const QStringList &values)>;

class ProcedureRegistry {
public:
    static ProcedureRegistry &instance();

    // `name` as the client writes it: "RADIOLOGY..spRadio_SaveOutCharge". Matching ignores case
    // and accepts "RADIOLOGY.dbo.x" and "radiology.x" for the same procedure.
    void add(const QString &name, Procedure procedure);
    const Procedure *find(const QString &name) const;
    static QString normalise(const QString &name);

private:
    ProcedureRegistry();
    QHash<QString, Procedure> m_procedures;
};

// Checks the number of values a procedure got against the counts it accepts and pads a short
// call with '' where the procedure allows it; throws DbError naming the procedure otherwise.
class ProcArgs {
public:
    ProcArgs(const QString &procedure, const QStringList &values,
             std::initializer_list<int> counts);
    int count() const { return int(m_values.size()); }
    // 1-based, as the procedure values are numbered; a missing value reads as ''.
    QString operator[](int oneBased) const { return m_values.value(oneBased - 1); }
    // Value as a bind: the empty text becomes NULL.
    QVariant orNull(int oneBased) const;

private:
    QStringList m_values;
};

// Every procedure file adds one `registerXxx(ProcedureRegistry&)` to the list in register.cpp.
void registerAllProcedures(ProcedureRegistry &registry);

} // namespace ris::db
