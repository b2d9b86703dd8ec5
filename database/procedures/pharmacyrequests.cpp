/*
 * Finds out-patient registrations for a picker and writes pharmacy or supply request lines to the
 * nurses' log book. The two procedures share no state: the first only reads and reshapes each row
 * for its window, the second checks its values, draws a number from the counter and inserts one
 * row. Both become reachable through the registration at the end, which also fixes how many values
 * each one takes.
 */
#include "database/connection.h"
#include "database/dberror.h"
#include "database/dialect.h"
#include "database/patientfields.h"
#include "database/procedures.h"
#include "database/textmatch.h"

#include <QRegularExpression>

namespace ris::db {

namespace {

// The picker shows the first five columns and hands back the first; the rest are what the
// visit record reads by name.
const QStringList &registeredVisitColumns()
{
    // Rows are built by position in this same order, so a column added or moved here needs the
    // same change in the row list of spGlobal_RegisteredOPD.
    static const QStringList columns{QStringLiteral("IdNum"),      QStringLiteral("LastName"),
                                     QStringLiteral("FirstName"),  QStringLiteral("MiddleName"),
                                     QStringLiteral("AdmDate"),    QStringLiteral("HospNum"),
                                     QStringLiteral("AccountNum"), QStringLiteral("company"),
                                     QStringLiteral("DcrDate"),    QStringLiteral("BillingDate"),
                                     QStringLiteral("Sex"),        QStringLiteral("BirthDate"),
                                     QStringLiteral("Age"),        QStringLiteral("HouseStreet"),
                                     QStringLiteral("Barangay"),   QStringLiteral("Town"),
                                     QStringLiteral("Province"),   QStringLiteral("CivilStatus")};
    return columns;
}

// 1 current registrations only ("1": visits not yet closed), 2 the search kind ("0" last name
// beginning with the text, "1" the visit number exactly), 3 the text. By name, newest visit
// first.
RecordSet spGlobal_RegisteredOPD(Connection &c, const ProcArgs &a)
{
    const bool currentOnly = a.flag(1);
    // Any search kind other than 1 falls back to the last name.
    const bool byVisitNumber = a.integer(2) == 1;
    const QString typed = a[3].trimmed();
    // Both forms of the condition take exactly one bound value, which is why the query below can
    // pass a single value whichever is chosen.
    const QString condition = byVisitNumber
                                  ? QStringLiteral("UPPER(v.IDNum) = UPPER(?)")
                                  : c.dialect().likeAnyCaseSql(QStringLiteral("m.LastName"));
    const QString byteOrder = c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    // A visit without a matching company stays in the list with a null company, thanks to the left
    // join, while one without a tbMaster row is left out. The arg call applies to the ORDER BY
    // text alone. Visits of one patient with the same AdmDate run by ascending IDNum.
    RecordSet rs = c.query(
        QStringLiteral("SELECT v.IDNum, v.HospNum, v.AccountNum, v.AdmDate, v.DcrDate, "
                       "v.BillingDate, m.LastName, m.FirstName, m.MiddleName, m.Sex, m.BirthDate, "
                       "m.CivilStatus, m.HouseStreet, m.Barangay, m.Town, m.Province, k.Company "
                       "FROM patient_data.tbOutPatient v "
                       "INNER JOIN patient_data.tbMaster m ON m.HospNum = v.HospNum "
                       "LEFT JOIN build_file.tbCoCompany k ON k.AccountNum = v.AccountNum WHERE ") +
            condition + (currentOnly ? QStringLiteral(" AND v.DcrDate IS NULL") : QString()) +
            QStringLiteral(" ORDER BY m.LastName %1, m.FirstName %1, m.MiddleName %1, "
                           "v.AdmDate DESC, v.IDNum %1")
                .arg(byteOrder),
        {byVisitNumber ? QVariant(typed) : QVariant(likeBeginsWith(withStoredApostrophes(typed)))});
    // Ages are counted to the server's date, read once for the whole list.
    const QDate today = c.dialect().serverToday(c);
    // Passes these dates on as date-time values, not as text, and keeps a null as null. The birth
    // date is treated differently below: it goes out already formatted.
    auto stamp = [](const Field &f) { return f.isNull() ? QVariant() : QVariant(f.toDateTime()); };
    std::vector<QVariantList> rows;
    rows.reserve(std::size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const Field birth = rs.field(QStringLiteral("BirthDate"));
        // The number and name columns are taken as text, while those read with value() keep a null
        // as null. Without a birth date both BirthDate and Age are null, so no age is worked out
        // from an empty date.
        rows.push_back(
            {rs.text(QStringLiteral("IDNum")), rs.text(QStringLiteral("LastName")),
             rs.text(QStringLiteral("FirstName")), rs.text(QStringLiteral("MiddleName")),
             stamp(rs.field(QStringLiteral("AdmDate"))), rs.text(QStringLiteral("HospNum")),
             rs.field(QStringLiteral("AccountNum")).value(),
             rs.field(QStringLiteral("Company")).value(),
             stamp(rs.field(QStringLiteral("DcrDate"))),
             stamp(rs.field(QStringLiteral("BillingDate"))),
             rs.field(QStringLiteral("Sex")).value(),
             birth.isNull() ? QVariant() : QVariant(shownDate(birth)),
             birth.isNull() ? QVariant() : QVariant(ageInYears(birth.toDate(), today)),
             rs.field(QStringLiteral("HouseStreet")).value(),
             rs.field(QStringLiteral("Barangay")).value(), rs.field(QStringLiteral("Town")).value(),
             rs.field(QStringLiteral("Province")).value(),
             rs.field(QStringLiteral("CivilStatus")).value()});
    }
    return RecordSet::fromRows(registeredVisitColumns(), rows);
}

// The leading number of a quantity as the request typed it ("2", "1.5", "1/2" as 1); none
// for a text that does not start with one.
QVariant leadingNumber(const QString &text)
{
    // Accepts an optional sign, then digits with an optional fraction, or a fraction alone: ".5"
    // gives 0.5, "2 tabs" gives 2 and "-3" gives -3. The match is anchored only at the start, so
    // whatever follows the number is ignored, and the group leaves out leading blanks.
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch m = number.match(text);
    // The null result is stored as an empty Quantity, which keeps an unreadable text apart from a
    // real zero.
    return m.hasMatch() ? QVariant(m.captured(1).toDouble()) : QVariant();
}

// One pharmacy or supply request line (22 values, NurseLogBookLine's order). Each line gets its
// own request number from the counter, so the department's checks find it by admission, item
// and department. Values 19 to 22 are the zeros of a department's own request; they are read
// and not kept.
RecordSet Nurse_AppendNurseLogBook(Connection &c, const ProcArgs &a)
{
    const QString department = a[8].trimmed();
    // All checks come before the counter is touched, so a refused line uses up no request number.
    if (a[1].trimmed().isEmpty() || a[2].trimmed().isEmpty() || a[4].trimmed().isEmpty())
        throw DbError(a.procedure() +
                      QStringLiteral(": a request line needs a patient, an admission and an item"));
    // The department arrives as value 8 and again as value 10, and both are stored, as RevenueID
    // and DepartmentID. The comparison ignores outer blanks but not letter case, so "LB" and "lb"
    // are refused.
    if (department.isEmpty() || department != a[10].trimmed())
        throw DbError(a.procedure() + QStringLiteral(": the department is not given twice alike"));
    const Money amount = a.money(5);
    const QDateTime requested = a.dateTime(9);
    if (!requested.isValid())
        throw DbError(a.procedure() + QStringLiteral(": a request line needs its request date"));
    // Drawn once for each call, so two lines of the same request get different numbers.
    const qint64 number = c.dialect().nextCounter(c, QStringLiteral("NurseLogbook"));
    // The values follow the column list and not the order in which they arrive: value 2 is the
    // IDNum, value 1 the HospNum, value 15 the Description and value 12 the ReferenceNum. Moving a
    // column means moving its value as well. The amount is written with four decimals, and values
    // 12, 14 and 15 are stored untrimmed.
    c.execute(QStringLiteral("INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, "
                             "HospNum, Description, ReferenceNum, RevenueID, RequestDate, "
                             "PatientType, Amount, Quantity, Frequency, DepartmentID, DoctorID, "
                             "RequestBy, Remarks, RequestRevenueID, Stat, IsGeneric) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {a[2].trimmed(), QString::number(number), a[4].trimmed(), a[1].trimmed(), a[15],
               a[12], department, requested, a[3].trimmed(), amount.toText(4), leadingNumber(a[6]),
               a[7].trimmed(), a[10].trimmed(), a[11].trimmed(), a[13].trimmed(), a[14],
               a[16].trimmed(), a[17].trimmed(), a[18].trimmed()});
    return {};
}

} // namespace

// Ties each procedure name to its function and to the number of values it accepts.
void registerPharmacyRequestProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spGlobal_RegisteredOPD"), {3}, spGlobal_RegisteredOPD);
    // All 22 values are expected, although the insert uses none after the eighteenth.
    registry.add(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), {22},
                 Nurse_AppendNurseLogBook);
}

} // namespace ris::db
