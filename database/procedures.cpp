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
    registerAllProcedures(*this);
}

QString ProcedureRegistry::normalise(const QString &name)
{
    QString n = name.trimmed().toLower();
    n.replace(QLatin1String(".dbo."), QLatin1String("."));
    n.replace(QLatin1String(".."), QLatin1String("."));
    return n;
}

void ProcedureRegistry::add(const QString &name, Procedure procedure)
{
    m_procedures.insert(normalise(name), std::move(procedure));
}

const Procedure *ProcedureRegistry::find(const QString &name) const
{
    auto it = m_procedures.constFind(normalise(name));
    return it == m_procedures.constEnd() ? nullptr : &it.value();
}

ProcArgs::ProcArgs(const QString &procedure, const QStringList &values,
                   std::initializer_list<int> counts)
    : m_values(values)
{
    for (int c : counts) {
        if (c == int(values.size()))
            return;
    }
    QStringList accepted;
    for (int c : counts)
        accepted << QString::number(c);
    throw DbError(QStringLiteral("Procedure or function %1 has too many or too few arguments "
                                 "specified (%2 given, %3 expected).")
                      .arg(procedure)
                      .arg(values.size())
                      .arg(accepted.join(QStringLiteral(" or "))));
}

QVariant ProcArgs::orNull(int oneBased) const
{
    const QString v = (*this)[oneBased];
    return v.isEmpty() ? QVariant() : QVariant(v);
}

} // namespace ris::db
