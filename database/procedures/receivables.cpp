#include "database/billedpatients.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/dialect.h"
#include "database/patientfields.h"
#include "database/procedures.h"
#include "database/textmatch.h"

#include <QSqlQuery>
#include <algorithm>

namespace ris::db {

BilledPatientsStatement billedPatientsStatement(const Dialect &d, const QString &typed,
                                                bool byNumber, bool currentOnly)
{
    // Every billed patient (nothing typed) needs no condition on the name at all.
    const bool everyone = !byNumber && typed.isEmpty();
    const Dialect::Condition name = d.likeAnyCase(
        QStringLiteral("m.LastName"), likeBeginsWith(withStoredApostrophes(typed)), true);
    const QString condition = everyone   ? QStringLiteral("1=1")
                              : byNumber ? QStringLiteral("UPPER(v.IDNum) = UPPER(?)")
                                         : name.sql;
    const QString current = currentOnly ? QStringLiteral(" AND v.DcrDate IS NULL") : QString();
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
    auto stamp = [&](const char *column) {
        return d.timestampTextSql(QStringLiteral("u.") + QLatin1String(column));
    };
    BilledPatientsStatement st;
    st.sql =
        QStringLiteral("SELECT u.HospNum, u.IDNum, u.LastName, u.FirstName, u.MiddleName, "
                       "u.RoomID, %1, %2, %3, u.CivilStatus, u.Sex, %4, u.HouseStreet, "
                       "u.Barangay, u.Town, u.Province, u.AccountNum, u.PatientType FROM (")
            .arg(stamp("AdmDate"), stamp("DcrDate"), stamp("BillingDate"), stamp("BirthDate")) +
        part("tbPatient", "v.RoomID", "I") + QStringLiteral(" UNION ALL ") +
        part("tbOutPatient", "NULL", "O") + QStringLiteral(") u");
    if (byNumber)
        st.binds = {typed, typed};
    else if (!everyone)
        st.binds = name.binds + name.binds;
    return st;
}

namespace {

// Two texts in the order of their characters' codes, as the engines' byte-order collations
// compare them: UTF-16 units in that order but for the surrogates, which stand for codes above
// every other unit's.
int codeOrder(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const QChar *pa = a.constData(), *pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = pa[i].unicode(), y = pb[i].unicode();
        if (x == y)
            continue;
        const auto fix = [](char16_t c) {
            return c >= 0xD800 ? char16_t(c >= 0xE000 ? c - 0x800 : c + 0x2000) : c;
        };
        return fix(x) < fix(y) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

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

// A billed patient's line, with the texts it is put in order by.
struct BilledRow {
    std::vector<QVariant> cells;
    QString last, first, middle, admitted, id;
};

// By the names' characters' codes, then newest visit first; the stored ISO texts sort as their
// times, a visit without one last.
bool billedBefore(const BilledRow &a, const BilledRow &b)
{
    if (int c = codeOrder(a.last, b.last))
        return c < 0;
    if (int c = codeOrder(a.first, b.first))
        return c < 0;
    if (int c = codeOrder(a.middle, b.middle))
        return c < 0;
    if (a.admitted != b.admitted) {
        if (a.admitted.isEmpty() || b.admitted.isEmpty())
            return b.admitted.isEmpty();
        return a.admitted > b.admitted;
    }
    return codeOrder(a.id, b.id) < 0;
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
    // Asked first: PostgreSQL takes no other statement while the list's rows stream in.
    const QDate today = c.dialect().serverToday(c);
    // The whole list can be every billed patient: the rows go straight from the statement into
    // the record set, by position, with no record set in between.
    const BilledPatientsStatement st =
        billedPatientsStatement(c.dialect(), typed, byNumber, currentOnly);
    QSqlQuery q = c.cursor(st.sql, st.binds);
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
    // The rows come unordered and are put in order here, by their names' characters' codes and
    // newest visit first: the engines' sorters carry every column of every row, which cost more
    // than reading the whole list.
    using Row = BilledRow;
    std::vector<Row> rows;
    if (q.size() > 0)
        rows.reserve(size_t(q.size()));
    const size_t width = size_t(billedPatientColumns().size());
    QVariant value[Fields];
    while (q.next()) {
        for (int i = 0; i < Fields; ++i)
            value[i] = q.value(i);
        Row &row = rows.emplace_back();
        std::vector<QVariant> &cells = row.cells;
        cells.reserve(width);
        auto text = [&](int i) { cells.emplace_back(Field(&value[i]).text()); };
        auto shown = [&](int i) {
            const Field f(&value[i]);
            cells.push_back(f.isNull() ? QVariant() : QVariant(shownDate(f)));
        };
        auto kept = [&](int i) { cells.push_back(std::move(value[i])); };
        row.admitted = Field(&value[AdmDate]).text();
        for (int i : {HospNum, IDNum, LastName, FirstName, MiddleName, RoomID})
            text(i);
        row.id = cells[1].toString();
        row.last = cells[2].toString();
        row.first = cells[3].toString();
        row.middle = cells[4].toString();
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
    std::vector<const Row *> order;
    order.reserve(rows.size());
    for (const Row &row : rows)
        order.push_back(&row);
    std::stable_sort(order.begin(), order.end(),
                     [](const Row *a, const Row *b) { return billedBefore(*a, *b); });
    std::vector<QVariant> cells;
    cells.reserve(rows.size() * width);
    for (const Row *row : order)
        for (const QVariant &v : row->cells)
            cells.push_back(std::move(const_cast<QVariant &>(v)));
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
