/*
 * Registers a new patient together with a first visit. Both numbers are drawn from counters and
 * checked against the stored rows before the two inserts, all inside one transaction that ends
 * with the commit.
 */
#include "database/opdregistration.h"

#include "database/connection.h"
#include "database/dberror.h"

namespace ris::db {

namespace {

bool taken(Connection &c, const char *sql, const QString &value)
{
    return !c.query(QString::fromLatin1(sql), {value}).eof();
}

} // namespace

RegisteredVisit registerOutPatient(Connection &c, const NewOutPatient &p)
{
    // Checked before the transaction opens, so a refused name uses up no number.
    if (p.LastName.trimmed().isEmpty() || p.FirstName.trimmed().isEmpty())
        throw DbError(QStringLiteral("A new patient needs a last and a first name."));
    Transaction t(c);
    const Dialect &d = c.dialect();
    RegisteredVisit v;
    // Numbers other registrations took stay theirs: the counter moves past them.
    do {
        // The offset makes counter value 1 the hospital number 100001.
        v.HospNum = QString::number(d.nextCounter(c, QStringLiteral("HOSPNUM")) + 100000);
    } while (taken(c, "SELECT 1 FROM patient_data.tbMaster WHERE HospNum = ?", v.HospNum));
    // Read once, so the year in the visit number and the admission date agree.
    const QDateTime now = d.serverNow(c);
    const QString year = now.toString(QStringLiteral("yy"));
    do {
        const qint64 n = d.nextCounter(c, QStringLiteral("OPDNUM:") + year);
        // Counter value 7 in year "25" gives "250007B"; four digits is a minimum, so 10000 gives
        // "2510000B".
        v.IdNum = year + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) + QLatin1Char('B');
    } while (taken(c, "SELECT 1 FROM patient_data.tbOutPatient WHERE IDNum = ?", v.IdNum));
    // An unknown birth date or sex is stored as NULL, not as empty text.
    c.execute(QStringLiteral("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, "
                             "MiddleName, BirthDate, Sex) VALUES (?, ?, ?, ?, ?, ?)"),
              {v.HospNum, p.LastName.trimmed(), p.FirstName.trimmed(), p.MiddleName.trimmed(),
               p.BirthDate.isValid() ? QVariant(p.BirthDate.toString(Qt::ISODate)) : QVariant(),
               p.Sex.isEmpty() ? QVariant() : QVariant(p.Sex)});
    c.execute(QStringLiteral("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate) "
                             "VALUES (?, ?, ?)"),
              {v.IdNum, v.HospNum, now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    t.commit();
    return v;
}

} // namespace ris::db
