#include "database/connection.h"
#include "database/procedures.h"

namespace ris::db {

namespace {

QVariant stamp(const QDate &d)
{
    return d.isValid()
               ? QVariant(d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"))
               : QVariant();
}

QVariant amount(const ProcArgs &a, int n)
{
    return a.money(n).toText(2);
}

const QString kLineColumns = QStringLiteral(
    "refnum, GType, Name, TransDate, RevenueID, ItemID, Quantity, Amount, UserID, IDNum, "
    "HospNum, DoctorID, DoctorName, DepartmentID, ");

// One exam line of a cash assessment, unpaid (''): value 4 is the line's section, value 14 the
// section it was entered under. The date is the server's, whatever the workstation sends.
RecordSet spRadio_AssessmentEntry(Connection &c, const ProcArgs &a)
{
    const QString now = c.dialect().nowSql();
    QVariantList binds{
        a[9].trimmed(),  a[1].trimmed(), a[2],           a[4].trimmed(),  a[5].trimmed(),
        amount(a, 6),    amount(a, 7),   a[8].trimmed(), a[10].trimmed(), a[11].trimmed(),
        a[12].trimmed(), a[13],          a[14].trimmed()};
    for (int n = 15; n <= 21; ++n)
        binds << a.orNull(n);
    binds << a[22] << a[23] << a.orNull(27) << a.orNull(30);
    c.execute(QStringLiteral("INSERT INTO billing.tbCashAssessment (") + kLineColumns +
                  QStringLiteral("Film1, Film2, Film3, Film4, Film5, Film6, Film7, Reason, "
                                 "BriefHistory, Reader, QueueNo, RecordStatus) VALUES "
                                 "(?, ?, ?, ") +
                  now +
                  QStringLiteral(", ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, '')"),
              binds);
    return RecordSet();
}

// The reader's fee line of an exam line just written: item the reader, section "MD", under
// the section of the assessment's last exam line.
RecordSet spRadio_AssessmentEntryDoctor(Connection &c, const ProcArgs &a)
{
    const QString refnum = a[9].trimmed();
    const RecordSet last = c.query(QStringLiteral("SELECT DepartmentID FROM "
                                                  "billing.tbCashAssessment WHERE refnum = ? "
                                                  "AND RevenueID <> 'MD' ORDER BY assessnum DESC "
                                                  "LIMIT 1"),
                                   {refnum});
    const QVariant department = last.eof() ? QVariant() : QVariant(last.field(0).text());
    c.execute(QStringLiteral("INSERT INTO billing.tbCashAssessment (") + kLineColumns +
                  QStringLiteral("Reader, ReaderFee, RecordStatus) VALUES (?, ?, ?, ") +
                  c.dialect().nowSql() +
                  QStringLiteral(", ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
              {refnum, a[1].trimmed(), a[2], a[4].trimmed(), a[5].trimmed(), amount(a, 6),
               amount(a, 7), a[8].trimmed(), a[11].trimmed(), a[10].trimmed(), a[12].trimmed(),
               a[13], department, a[14].trimmed(), amount(a, 15)});
    return RecordSet();
}

// The birth date as the registration window accepts it: month first with a four- or two-digit
// year (00-29 are 20xx), or year first; the empty text is none.
QDate typedDate(const ProcArgs &a, int n)
{
    const QString t = a[n].trimmed();
    for (const char *f : {"M/d/yy", "M-d-yy"}) {
        QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid() && t.size() <= 8) {
            return d.year() < 1930 ? d.addYears(100) : d;
        }
    }
    for (const char *f : {"M-d-yyyy", "yyyy/M/d"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return a.date(n);
}

// A walk-in patient under its new number. The birth date as typed; the empty text is none.
RecordSet spRadio_AddCashPatient(Connection &c, const ProcArgs &a)
{
    c.execute(QStringLiteral("INSERT INTO patient_data.tbCashPatient (Hospnum, LastName, "
                             "FirstName, MiddleName, HouseStreet, Barangay, ZipCode, BirthDate, "
                             "CivilStatus, Age, Sex) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {a[1].trimmed(), a[2], a[3], a[4], a[5], a[6], a.orNull(7), stamp(typedDate(a, 8)),
               a[9].trimmed(), a[10], a[11].trimmed()});
    return RecordSet();
}

// Walk-ins by the leading part of the last name (kind "0") or of the number (any other kind),
// the number, names first.
RecordSet spGlobal_ListWalkIn(Connection &c, const ProcArgs &a)
{
    const QString column = a[1].trimmed() == QLatin1String("0") ? QStringLiteral("LastName")
                                                                : QStringLiteral("Hospnum");
    return c.query(QStringLiteral("SELECT Hospnum AS HospNum, LastName, FirstName, MiddleName "
                                  "FROM patient_data.tbCashPatient WHERE UPPER(") +
                       column +
                       QStringLiteral(") LIKE ? ORDER BY LastName, FirstName, MiddleName, "
                                      "Hospnum LIMIT 500"),
                   {a[2].trimmed().toUpper() + QLatin1Char('%')});
}

// One walk-in, its town and province from its zip code.
RecordSet spGlobal_LoadWalkIn(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral("SELECT p.Hospnum AS HospNum, p.LastName, p.FirstName, p.MiddleName, "
                       "p.BirthDate, p.Age, p.Sex, p.CivilStatus AS CivilStatusId, "
                       "COALESCE(p.HouseStreet, '') AS Address1, COALESCE(p.Barangay, '') AS "
                       "Address2, CASE WHEN z.ZipCode IS NULL THEN '' ELSE COALESCE(z.Town, '') "
                       "|| ', ' || COALESCE(z.Province, '') END AS Address3, "
                       "COALESCE(p.ZipCode, '') AS ZipCode FROM patient_data.tbCashPatient p "
                       "LEFT JOIN build_file.tbCoZipCode z ON z.ZipCode = p.ZipCode "
                       "WHERE p.Hospnum = ?"),
        {a[1].trimmed()});
}

RecordSet spGlobal_UpdateWalkIn(Connection &c, const ProcArgs &a)
{
    c.execute(QStringLiteral("UPDATE patient_data.tbCashPatient SET LastName = ?, FirstName = ?, "
                             "MiddleName = ?, BirthDate = ?, Age = ?, Sex = ?, CivilStatus = ?, "
                             "HouseStreet = ?, Barangay = ?, ZipCode = ? WHERE Hospnum = ?"),
              {a[2], a[3], a[4], stamp(a.date(5)), a[6], a[7].trimmed(), a[8].trimmed(), a[9],
               a[10], a.orNull(11), a[1].trimmed()});
    return RecordSet();
}

// Revokes the unpaid lines of one assessment of a section (a quotation is saved and revoked at
// once). The first value is the cashier's receipt slot, unused here. A paid line keeps its
// receipt: only the cashier's own reversal may touch it. An empty number revokes nothing.
RecordSet spAssess_Revoke(Connection &c, const ProcArgs &a)
{
    const QString number = a[2].trimmed();
    if (number.isEmpty())
        return RecordSet();
    c.execute(QStringLiteral("UPDATE billing.tbCashAssessment SET RecordStatus = 'R' WHERE "
                             "refnum = ? AND RevenueID = ? AND COALESCE(RecordStatus, '') = ''"),
              {number, a[3].trimmed()});
    return RecordSet();
}

} // namespace

void registerCashAssessmentProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_AssessmentEntry"), {30},
                 spRadio_AssessmentEntry);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_AssessmentEntryDoctor"), {15},
                 spRadio_AssessmentEntryDoctor);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_AddCashPatient"), {11}, spRadio_AddCashPatient);
    registry.add(QStringLiteral("RADIOLOGY..spAssess_Revoke"), {3}, spAssess_Revoke);
    registry.add(QStringLiteral("PATIENT_DATA..spGlobal_ListWalkIn"), {2}, spGlobal_ListWalkIn);
    registry.add(QStringLiteral("PATIENT_DATA..spGlobal_LoadWalkIn"), {1}, spGlobal_LoadWalkIn);
    registry.add(QStringLiteral("PATIENT_DATA..spGlobal_UpdateWalkIn"), {11},
                 spGlobal_UpdateWalkIn);
}

} // namespace ris::db
