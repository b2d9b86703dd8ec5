#include "database/connection.h"
#include "database/dberror.h"
#include "database/dialect.h"
#include "database/patientfields.h"
#include "database/procedures.h"
#include "database/textmatch.h"

#include <QSqlQuery>

namespace ris::db {

namespace {

// The list binds by position; the names are for readers of the record set.
const QStringList &billedPatientColumns()
{
    static const QStringList columns{
        QStringLiteral("HospNum"),     QStringLiteral("IdNum"),       QStringLiteral("LastName"),
        QStringLiteral("FirstName"),   QStringLiteral("MiddleName"),  QStringLiteral("RoomID"),
        QStringLiteral("AdmDate"),     QStringLiteral("DcrDate"),     QStringLiteral("BillingDate"),
        QStringLiteral("CivilStatus"), QStringLiteral("Sex"),         QStringLiteral("BirthDate"),
        QStringLiteral("Age"),         QStringLiteral("HouseStreet"), QStringLiteral("Barangay"),
        QStringLiteral("Town"),        QStringLiteral("Province"),    QStringLiteral("AccountNum"),
        QStringLiteral("PatientType")};
    return columns;
}

// The admissions and out-patient visits whose bill is made (BillingDate set), by name and
// newest visit first. 1 the text; 2 what it is ("0" or nothing: the beginning of the last name,
// any case, an apostrophe also finding the stored backtick; "1": the admission or visit number
// exactly, any case); 3 "1": only visits not yet discharged.
RecordSet spGlobal_BilledPatients(Connection &c, const ProcArgs &a)
{
    const QString typed = a[1].trimmed();
    const bool byNumber = a.count() >= 2 && a[2].trimmed() == QLatin1String("1");
    const bool currentOnly = a.count() >= 3 && a.flag(3);
    const QString condition = byNumber ? QStringLiteral("UPPER(v.IDNum) = UPPER(?)")
                                       : c.dialect().likeAnyCaseSql(QStringLiteral("m.LastName"));
    const QString current = currentOnly ? QStringLiteral(" AND v.DcrDate IS NULL") : QString();
    const QVariant bound =
        byNumber ? QVariant(typed) : QVariant(likeBeginsWith(withStoredApostrophes(typed)));
    auto part = [&](const char *table, const char *room, const char *type) {
        return QStringLiteral("SELECT v.HospNum, v.IDNum, m.LastName, m.FirstName, m.MiddleName, "
                              "%1 AS RoomID, v.AdmDate, v.DcrDate, v.BillingDate, m.CivilStatus, "
                              "m.Sex, m.BirthDate, m.HouseStreet, m.Barangay, m.Town, m.Province, "
                              "v.AccountNum, '%2' AS PatientType FROM "
                              "patient_data.%3 v INNER JOIN patient_data.tbMaster m ON "
                              "m.HospNum = v.HospNum WHERE v.BillingDate IS NOT NULL AND ")
                   .arg(QLatin1String(room), QLatin1String(type), QLatin1String(table)) +
               condition + current;
    };
    const Dialect &d = c.dialect();
    auto stamp = [&](const char *column) {
        return d.timestampTextSql(QStringLiteral("u.") + QLatin1String(column));
    };
    const QString byteOrder = d.ddl(QStringLiteral("{{BYTEORDER}}"));
    // Asked first: PostgreSQL takes no other statement while the list's rows stream in.
    const QDate today = d.serverToday(c);
    // The whole list can be every billed patient: the rows go straight from the statement into
    // the record set, by position, with no record set in between.
    QSqlQuery q = c.cursor(
        QStringLiteral("SELECT u.HospNum, u.IDNum, u.LastName, u.FirstName, u.MiddleName, "
                       "u.RoomID, %1, %2, %3, u.CivilStatus, u.Sex, %4, u.HouseStreet, "
                       "u.Barangay, u.Town, u.Province, u.AccountNum, u.PatientType FROM (")
                .arg(stamp("AdmDate"), stamp("DcrDate"), stamp("BillingDate"), stamp("BirthDate")) +
            part("tbPatient", "v.RoomID", "I") + QStringLiteral(" UNION ALL ") +
            part("tbOutPatient", "NULL", "O") +
            QStringLiteral(") u ORDER BY u.LastName %1, u.FirstName %1, u.MiddleName %1, "
                           "u.AdmDate DESC, u.IDNum %1")
                .arg(byteOrder),
        {bound, bound});
    enum {
        HospNum,
        IDNum,
        LastName,
        FirstName,
        MiddleName,
        RoomID,
        AdmDate,
        DcrDate,
        BillingDate,
        CivilStatus,
        Sex,
        BirthDate,
        HouseStreet,
        Barangay,
        Town,
        Province,
        AccountNum,
        PatientType,
        Fields
    };
    std::vector<QVariant> cells;
    QVariant value[Fields];
    while (q.next()) {
        for (int i = 0; i < Fields; ++i)
            value[i] = q.value(i);
        auto text = [&](int i) { cells.emplace_back(Field(&value[i]).text()); };
        auto shown = [&](int i) {
            const Field f(&value[i]);
            cells.push_back(f.isNull() ? QVariant() : QVariant(shownDate(f)));
        };
        auto kept = [&](int i) { cells.push_back(std::move(value[i])); };
        for (int i : {HospNum, IDNum, LastName, FirstName, MiddleName, RoomID})
            text(i);
        for (int i : {AdmDate, DcrDate, BillingDate})
            shown(i);
        kept(CivilStatus);
        kept(Sex);
        shown(BirthDate);
        const Field birth(&value[BirthDate]);
        cells.push_back(birth.isNull() ? QVariant() : QVariant(ageInYears(birth.toDate(), today)));
        for (int i : {HouseStreet, Barangay, Town, Province, AccountNum})
            kept(i);
        text(PatientType);
    }
    return RecordSet::fromCells(billedPatientColumns(), std::move(cells));
}

// A birth date as the windows show it ("mm/dd/yyyy", or ISO): the whole years to the server's
// date. No row for a text that is no date, or a date after today.
RecordSet Lab_GetAge(Connection &c, const ProcArgs &a)
{
    const QString text = a[1].trimmed();
    QDate birth;
    for (const char *f : {"MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd"})
        if (!birth.isValid())
            birth = QDate::fromString(text.left(10), QString::fromLatin1(f));
    if (!birth.isValid())
        return RecordSet::fromRows({QStringLiteral("Age")}, {});
    const QString age = ageInYears(birth, c.dialect().serverToday(c));
    if (age.isEmpty())
        return RecordSet::fromRows({QStringLiteral("Age")}, {});
    return RecordSet::fromRows({QStringLiteral("Age")}, {{age}});
}

// IdNum, a second value kept as sent: the visit or admission took late charges. Counted once per
// posting; the visit's Latecharges flag is left as it is, so the account stays open to more.
RecordSet sp_Pars_UpdateReceivableOtherInfo(Connection &c, const ProcArgs &a)
{
    const QString idNum = a[1].trimmed();
    if (idNum.isEmpty())
        throw DbError(a.procedure() + QStringLiteral(": no admission number"));
    const int changed =
        c.execute(QStringLiteral("UPDATE billing.tbBillReceivableInfo SET LateChargeCount = "
                                 "LateChargeCount + 1, LastPosted = %1, OtherInfo = ? WHERE "
                                 "IDNum = ?")
                      .arg(c.dialect().nowSql()),
                  {a[2].trimmed(), idNum});
    if (changed == 0)
        c.execute(QStringLiteral("INSERT INTO billing.tbBillReceivableInfo (IDNum, "
                                 "LateChargeCount, LastPosted, OtherInfo) VALUES (?, 1, %1, ?)")
                      .arg(c.dialect().nowSql()),
                  {idNum, a[2].trimmed()});
    return {};
}

} // namespace

void registerReceivableProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spGlobal_BilledPatients"), {1, 2, 3},
                 spGlobal_BilledPatients);
    registry.add(QStringLiteral("LABORATORY..Lab_GetAge"), {1}, Lab_GetAge);
    registry.add(QStringLiteral("Billing..sp_Pars_UpdateReceivableOtherInfo"), {2},
                 sp_Pars_UpdateReceivableOtherInfo);
}

} // namespace ris::db
