/*
 * Answers one patient look-up by turning a type code into SQL fragments and running a single
 * SELECT built from them. sourceOf picks the tables and column expressions for the code and hands
 * them over as a Source; the procedure adds the search condition, the order and the bound search
 * text. Whichever table was read, the query yields the same column names, so one loop can rebuild
 * every row into the fixed list of lookupColumns. The typed text reaches the database only as
 * bound values, while the fragments joined into the SQL come from the code itself.
 */
#include "database/connection.h"
#include "database/dialect.h"
#include "database/patientfields.h"
#include "database/procedures.h"
#include "database/sqlfunctions.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

// The patient look-up's columns, in the order the pick lists show them: the admission number
// ("CASH" for a walk-in), the hospital number and the three names first; the others are found
// by name.
const QStringList &lookupColumns()
{
    // The rows are filled by position, so this order and the row list at the end of the search
    // must change together. CivilStatusId carries the CivilStatus text of the patient's row.
    static const QStringList columns{
        QStringLiteral("IdNum"),     QStringLiteral("HospNum"),       QStringLiteral("LastName"),
        QStringLiteral("FirstName"), QStringLiteral("MiddleName"),    QStringLiteral("BirthDate"),
        QStringLiteral("AdmDate"),   QStringLiteral("ReqDocName"),    QStringLiteral("Address"),
        QStringLiteral("ZipCode"),   QStringLiteral("CivilStatusId"), QStringLiteral("ReqDocID"),
        QStringLiteral("Age"),       QStringLiteral("Sex"),           QStringLiteral("RoomID"),
        QStringLiteral("DcrDate"),   QStringLiteral("AccountNum")};
    return columns;
}

// Where one patient-type code looks: the table of its rows and the SQL of each column it
// gives, and whether only open admissions or visits count.
struct Source {
    QString from;
    QString idNum;
    QString hospNum;
    QString names; // the alias of the table whose names are searched
    // The NULL defaults keep the SELECT list complete: a source without such a column still yields
    // it under the expected name, as null.
    QString admDate = QStringLiteral("NULL");
    QString doctor = QStringLiteral("NULL");
    QString roomId = QStringLiteral("NULL");
    QString dcrDate = QStringLiteral("NULL");
    QString accountNum = QStringLiteral("NULL");
    // Each entry is an SQL expression, and the query takes exactly four by position. A part that
    // the table lacks must be given as NULL, because a missing entry would leave an empty
    // expression before its alias and break the statement.
    QStringList address; // house and street, barangay, town, province
    QString age = QStringLiteral("NULL");
    // A condition joined with AND to the search condition; empty means that closed rows count too.
    QString openOnly;
    QString newestFirst; // among one patient's rows
};

// Takes the four parts that every source must supply; whatever the caller does not set afterwards
// stays NULL or empty.
Source sourceFrom(const QString &from, const QString &idNum, const QString &hospNum,
                  const QString &names)
{
    Source s;
    s.from = from;
    s.idNum = idNum;
    s.hospNum = hospNum;
    s.names = names;
    return s;
}

// Builds the source for either visit table, with the visit as v and its patient as m. The inner
// join leaves out a visit whose hospital number has no row in tbMaster.
Source visitsOf(const QString &table, const QString &doctor, bool admissions, bool current)
{
    Source s =
        sourceFrom(QStringLiteral("patient_data.%1 v INNER JOIN patient_data.tbMaster m "
                                  "ON m.HospNum = v.HospNum")
                       .arg(table),
                   QStringLiteral("v.IDNum"), QStringLiteral("v.HospNum"), QStringLiteral("m"));
    s.admDate = QStringLiteral("v.AdmDate");
    s.doctor = doctor;
    // Out-patient visits keep the NULL room.
    if (admissions)
        s.roomId = QStringLiteral("v.RoomID");
    s.dcrDate = QStringLiteral("v.DcrDate");
    s.accountNum = QStringLiteral("v.AccountNum");
    s.address = {QStringLiteral("m.HouseStreet"), QStringLiteral("m.Barangay"),
                 QStringLiteral("m.Town"), QStringLiteral("m.Province")};
    if (current)
        s.openOnly = QStringLiteral("v.DcrDate IS NULL");
    // Sorts by the visit number and not by the admission date, so one patient's rows come with the
    // highest number first.
    s.newestFirst = QStringLiteral("v.IDNum DESC");
    return s;
}

// The patient's newest admission or visit, for the look-up of registered patients.
QString newestVisitSql()
{
    // A correlated subquery: it relies on the outer query naming tbMaster m. The CASE puts undated
    // visits last, so a visit dated 3 May wins over one without a date, and the higher IDNum
    // decides between equal dates. LIMIT 1 keeps it a single value, which is null for a patient
    // with no visit.
    return QStringLiteral(
        "(SELECT x.IDNum FROM (SELECT IDNum, HospNum, AdmDate FROM patient_data.tbPatient "
        "UNION ALL SELECT IDNum, HospNum, AdmDate FROM patient_data.tbOutPatient) x "
        "WHERE x.HospNum = m.HospNum "
        "ORDER BY CASE WHEN x.AdmDate IS NULL THEN 1 ELSE 0 END, x.AdmDate DESC, x.IDNum DESC "
        "LIMIT 1)");
}

// Codes 3 and 6 read the same table, as do 4 and 5; within each pair only the open-only condition
// differs. A code without a case, such as 2, gives nullopt, which the caller turns into an empty
// result.
std::optional<Source> sourceOf(qint64 patientType)
{
    const QString admitting = QStringLiteral("v.AttendingDR1");
    const QString opdDoctor = QStringLiteral("v.DoctorID1");
    switch (patientType) {
    case 1: {
        // A walk-in's row holds its own names and address, so there is no join and p serves as the
        // names' alias. The inner quotes make CASH an SQL text constant instead of a column name.
        Source s =
            sourceFrom(QStringLiteral("patient_data.tbCashPatient p"), QStringLiteral("'CASH'"),
                       QStringLiteral("p.Hospnum"), QStringLiteral("p"));
        // The two NULLs hold the places of town and province; they read as blank later and drop
        // out of the joined address.
        s.address = {QStringLiteral("p.HouseStreet"), QStringLiteral("p.Barangay"),
                     QStringLiteral("NULL"), QStringLiteral("NULL")};
        s.age = QStringLiteral("p.Age");
        return s;
    }
    case 3:
        return visitsOf(QStringLiteral("tbPatient"), admitting, true, true);
    case 4:
        return visitsOf(QStringLiteral("tbOutPatient"), opdDoctor, false, true);
    case 5:
        return visitsOf(QStringLiteral("tbOutPatient"), opdDoctor, false, false);
    case 6:
        return visitsOf(QStringLiteral("tbPatient"), admitting, true, false);
    case 7: {
        // The admission number is the result of a subquery here, not a column. Admission date,
        // doctor, room and account stay NULL even when a newest visit is found.
        Source s = sourceFrom(QStringLiteral("patient_data.tbMaster m"), newestVisitSql(),
                              QStringLiteral("m.HospNum"), QStringLiteral("m"));
        s.address = {QStringLiteral("m.HouseStreet"), QStringLiteral("m.Barangay"),
                     QStringLiteral("m.Town"), QStringLiteral("m.Province")};
        return s;
    }
    default:
        return std::nullopt;
    }
}

// Patients by type (1 walk-ins, 3 current admissions, 4 current out-patient visits, 5 every
// visit, 6 every admission, 7 registered patients) and field (1 hospital number, 2 admission
// number, 3 the beginning of the last name). A walk-in has no admission number: field 2 takes its
// walk-in number. Names are stored with backticks, so an apostrophe typed in a name finds them
// too. Any other code finds nobody.
RecordSet Radio_CashAssessmentInfo_WithLastNameSearching(Connection &c, const ProcArgs &a)
{
    const qint64 patientType = a.integer(1);
    const qint64 field = a.integer(2);
    const QString text = a[3].trimmed();
    const std::optional<Source> source = sourceOf(patientType);
    // An unknown code gives an empty set that still has all its columns, so a caller can read it
    // like any other result.
    if (!source || field < 1 || field > 3)
        return RecordSet::fromRows(lookupColumns(), {});
    const Source &s = *source;

    QString condition;
    QVariantList values;
    if (field == 1 || (field == 2 && patientType == 1)) {
        condition = QStringLiteral("UPPER(%1) = UPPER(?)").arg(s.hospNum);
        values << text;
    } else if (field == 2) {
        // A registered patient is found by any of their visit numbers, not just the newest. Typing
        // the number of an older visit therefore finds the patient, but the IdNum column shows the
        // newest visit's number.
        condition = patientType == 7
                        ? QStringLiteral("m.HospNum IN (SELECT HospNum FROM patient_data.tbPatient "
                                         "WHERE UPPER(IDNum) = UPPER(?) UNION SELECT HospNum FROM "
                                         "patient_data.tbOutPatient WHERE UPPER(IDNum) = UPPER(?))")
                        : QStringLiteral("UPPER(v.IDNum) = UPPER(?)");
        values << text;
        // The condition for registered patients has two placeholders, one per visit table, so the
        // same text is bound twice.
        if (patientType == 7)
            values << text;
    } else {
        // The backslash is named as the escape character so that an escaped % or _ in the pattern
        // matches itself.
        condition = QStringLiteral("UPPER(%1.LastName) LIKE UPPER(?) ESCAPE '\\'").arg(s.names);
        values << likeBeginsWith(withStoredApostrophes(text));
    }
    // Appending with AND is enough without brackets because each condition above is a single
    // predicate with no OR at its top level.
    if (!s.openOnly.isEmpty())
        condition += QStringLiteral(" AND ") + s.openOnly;

    const QString n = s.names;
    const QString byteOrder = c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    // With no doctor column there is no code to look up, so the name is plain NULL too.
    const QString doctorName =
        s.doctor == QLatin1String("NULL") ? s.doctor : sql::doctorsName(s.doctor);
    // Marker numbers start again at %1 in each piece, and each piece is filled by its own arg
    // call. That call replaces its markers in one pass, so inserted SQL is not searched for
    // markers again.
    const QString select =
        QStringLiteral("SELECT %1 AS IdNum, %2 AS HospNum, %3.LastName, %3.FirstName, "
                       "%3.MiddleName, %3.BirthDate, %4 AS AdmDate, %5 AS ReqDocID, "
                       "%6 AS ReqDocName, %7 AS AddrHouse, %8 AS AddrBarangay, %9 AS AddrTown, ")
            .arg(s.idNum, s.hospNum, n, s.admDate, s.doctor, doctorName, s.address.value(0),
                 s.address.value(1), s.address.value(2)) +
        QStringLiteral("%1 AS AddrProvince, %2.ZipCode, %2.CivilStatus, %3 AS StoredAge, %2.Sex, "
                       "%4 AS RoomID, %5 AS DcrDate, %6 AS AccountNum FROM %7 WHERE %8 ")
            .arg(s.address.value(3), n, s.age, s.roomId, s.dcrDate, s.accountNum, s.from,
                 condition) +
        QStringLiteral("ORDER BY %1.LastName %2, %1.FirstName %2, %1.MiddleName %2, %3 %2")
            .arg(n, byteOrder, s.hospNum) +
        (s.newestFirst.isEmpty() ? QString() : QStringLiteral(", ") + s.newestFirst);
    RecordSet rs = c.query(select, values);

    // The server's date is read once, so all ages in the list are worked out for the same day,
    // whatever the workstation's clock says.
    const QDate today = c.dialect().serverToday(c);
    std::vector<QVariantList> rows;
    rows.reserve(size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // Blank parts are skipped before joining, so a house "12 Main St", no barangay and the
        // town "Manila" give "12 Main St, Manila" with no stray comma.
        QStringList address;
        for (const char *part : {"AddrHouse", "AddrBarangay", "AddrTown", "AddrProvince"}) {
            const QString t = rs.text(QString::fromLatin1(part)).trimmed();
            if (!t.isEmpty())
                address << t;
        }
        // The birth date decides the age; the stored age is used only when none can be worked out,
        // and only walk-ins have one.
        const QDate birth = rs.field(QStringLiteral("BirthDate")).toDate();
        QString age = ageInYears(birth, today);
        if (age.isEmpty())
            age = rs.text(QStringLiteral("StoredAge"));
        // Keeps a database null as null, where text alone would lose the difference from an empty
        // value. It holds rs by reference and so reads the row the loop stands on.
        auto orNull = [&rs](const char *name) {
            const Field f = rs.field(QString::fromLatin1(name));
            return f.isNull() ? QVariant() : QVariant(f.text());
        };
        rows.push_back({rs.text(QStringLiteral("IdNum")), rs.text(QStringLiteral("HospNum")),
                        rs.text(QStringLiteral("LastName")), rs.text(QStringLiteral("FirstName")),
                        rs.text(QStringLiteral("MiddleName")),
                        shownDate(rs.field(QStringLiteral("BirthDate"))),
                        shownDate(rs.field(QStringLiteral("AdmDate"))), orNull("ReqDocName"),
                        address.join(QStringLiteral(", ")), orNull("ZipCode"),
                        orNull("CivilStatus"), orNull("ReqDocID"),
                        age.isEmpty() ? QVariant() : QVariant(age), orNull("Sex"), orNull("RoomID"),
                        shownDate(rs.field(QStringLiteral("DcrDate"))), orNull("AccountNum")});
    }
    return RecordSet::fromRows(lookupColumns(), rows);
}

} // namespace

// Makes the search callable by its procedure name, with three values: patient type, field and
// text.
void registerPatientSearchProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..Radio_CashAssessmentInfo_WithLastNameSearching"), {3},
                 Radio_CashAssessmentInfo_WithLastNameSearching);
}

} // namespace ris::db
