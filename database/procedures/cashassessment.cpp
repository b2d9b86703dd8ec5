#include "database/cashassessments.h"
#include "database/connection.h"
#include "database/procedures.h"
#include "database/statusletters.h"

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
// section it was entered under; value 26 the remarks, value 29 the e-mail charge flag. The date
// is the server's, whatever the workstation sends. An empty amount (a fee line priced later)
// is 0.00.
RecordSet spRadio_AssessmentEntry(Connection &c, const ProcArgs &a)
{
    const QString now = c.dialect().nowSql();
    QVariantList binds{
        a[9].trimmed(),  a[1].trimmed(), a[2],           a[4].trimmed(),  a[5].trimmed(),
        amount(a, 6),    amount(a, 7),   a[8].trimmed(), a[10].trimmed(), a[11].trimmed(),
        a[12].trimmed(), a[13],          a[14].trimmed()};
    for (int n = 15; n <= 21; ++n)
        binds << a.orNull(n);
    binds << a[22] << a[23] << a.orNull(27) << a.orNull(30) << a.orNull(26)
          << (a.flag(29) ? QStringLiteral("1") : QStringLiteral("0"));
    c.execute(QStringLiteral("INSERT INTO billing.tbCashAssessment (") + kLineColumns +
                  QStringLiteral("Film1, Film2, Film3, Film4, Film5, Film6, Film7, Reason, "
                                 "BriefHistory, Reader, QueueNo, Remarks, EmailCharge, "
                                 "RecordStatus) VALUES (?, ?, ?, ") +
                  now +
                  QStringLiteral(", ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?, '')"),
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

// Revokes one assessment, every line of it or none: only while no line is paid, revoked,
// cancelled or expired. The first value is the cashier's receipt slot and the third the
// section of the line the user picked (a reader's fee line says "MD"), both unused: the number
// alone names the assessment. Answers one row, `Revoked`, the lines it changed (0: nothing).
RecordSet spAssess_Revoke(Connection &c, const ProcArgs &a)
{
    const QString number = a[2].trimmed();
    int revoked = 0;
    if (!number.isEmpty()) {
        // Waits for a posting of another workstation on any of the lines, so the condition
        // below sees it: a paid line is never revoked and an assessment never half revoked.
        c.execute(QStringLiteral("UPDATE billing.tbCashAssessment SET RecordStatus = "
                                 "RecordStatus WHERE refnum = ?"),
                  {number});
        revoked = c.execute(
            QStringLiteral("UPDATE billing.tbCashAssessment SET RecordStatus = ? WHERE refnum = ? "
                           "AND NOT EXISTS (SELECT 1 FROM billing.tbCashAssessment p WHERE "
                           "p.refnum = ? AND COALESCE(p.RecordStatus, '') <> '')"),
            {QString(letters::assessment::Revoked), number, number});
    }
    return RecordSet::fromRows({QStringLiteral("Revoked")}, {{revoked}});
}

// The lines of one assessment for its slip, in the order they were written.
RecordSet spRadio_AssessmentReprint(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT assessnum, refnum, Name, HospNum, IDNum, ItemID, "
                                  "RevenueID, DepartmentID, Quantity, Amount, RecordStatus, "
                                  "ORNumber, TransDate FROM billing.tbCashAssessment WHERE "
                                  "refnum = ? ORDER BY assessnum"),
                   {a[1].trimmed()});
}

// The list of assessments of a section over a range of days, for "ReportAssessmentAll.RPT":
// mode ("A" every line), first and last day, RevenueID; each line with its shown status.
RecordSet spRadio_ReportAssessmentAll(Connection &c, const ProcArgs &a)
{
    RecordSet rs = assessmentLines(c, a[4].trimmed(), QString(), a.date(2), a.date(3));
    std::vector<QVariantList> rows;
    for (; !rs.eof(); rs.moveNext()) {
        const QDateTime when = rs.field(7).toDateTime();
        rows.push_back({rs.field(4).text(), rs.field(1).text(), rs.field(2).text(),
                        rs.field(10).text(),
                        Money::parse(rs.field(5).text()).value_or(Money()).toText(2),
                        assessmentStatusText(rs.field(6).text(), when, rs.field(9).text()),
                        when.isValid() ? QVariant(when) : QVariant(), rs.field(8).text()});
    }
    return RecordSet::fromRows({QStringLiteral("RefNum"), QStringLiteral("PatientName"),
                                QStringLiteral("ItemID"), QStringLiteral("Description"),
                                QStringLiteral("Amount"), QStringLiteral("Status"),
                                QStringLiteral("TransDate"), QStringLiteral("IDNum")},
                               rows);
}

// The exam lines of one assessment for its request form ("RadioConsultationChargedCash.rpt"):
// assessment number and the section whose lines (by line or entry section) it prints.
RecordSet spRadio_LoadAssessmentForm(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral(
            "SELECT a.refnum AS RefNum, a.Name AS PatientName, a.HospNum, a.IDNum, a.ItemID, "
            "COALESCE(e.Description, a.ItemID) AS Description, COALESCE(a.DoctorName, '') AS "
            "DoctorName, COALESCE(a.Reason, '') AS Reason, COALESCE(a.BriefHistory, '') AS "
            "BriefHistory, COALESCE(a.Remarks, '') AS Remarks, a.TransDate, COALESCE("
            "s.SectionName, '') AS SectionName FROM billing.tbCashAssessment a LEFT JOIN "
            "radiology.tbBillExamListing e ON e.ItemID = a.ItemID AND e.RevenueID = a.RevenueID "
            "LEFT JOIN radiology.tbRadiologyRevenues s ON s.RevenueID = a.DepartmentID WHERE "
            "a.refnum = ? AND (a.RevenueID = ? OR a.DepartmentID = ?) AND a.RevenueID NOT IN "
            "('MD', 'RS', 'RD', 'SN') ORDER BY a.assessnum"),
        {a[1].trimmed(), a[2].trimmed(), a[2].trimmed()});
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
    registry.add(QStringLiteral("RADIOLOGY..spRadio_AssessmentReprint"), {1},
                 spRadio_AssessmentReprint);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportAssessmentAll"), {4},
                 spRadio_ReportAssessmentAll);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadAssessmentForm"), {2},
                 spRadio_LoadAssessmentForm);
    registry.add(QStringLiteral("PATIENT_DATA..spGlobal_ListWalkIn"), {2}, spGlobal_ListWalkIn);
    registry.add(QStringLiteral("PATIENT_DATA..spGlobal_LoadWalkIn"), {1}, spGlobal_LoadWalkIn);
    registry.add(QStringLiteral("PATIENT_DATA..spGlobal_UpdateWalkIn"), {11},
                 spGlobal_UpdateWalkIn);
}

} // namespace ris::db
