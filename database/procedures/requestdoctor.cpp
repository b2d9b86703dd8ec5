// The requesting doctor of a saved charge slip, and the request lines of emergency patients who
// were admitted.

#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/statusletters.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

// The doctor's name as the slips print it.
QString doctorNameSql(const QString &codeExpr)
{
    return QStringLiteral("(SELECT D.LastName || ', ' || D.FirstName || ' ' || D.MiddleName FROM "
                          "build_file.tbCoDoctor D WHERE D.DoctorID = %1)")
        .arg(codeExpr);
}

// A code that is not a number is a listed doctor's, as any other than 0.
bool isNoDoctor(const QString &code)
{
    bool ok = false;
    const double n = code.trimmed().toDouble(&ok);
    return ok && n == 0;
}

// Number, section, mode. Mode "2": the slip's (or O. R. number's) patient, date and requesting
// doctor in the section. Mode "1" (with the doctor's code and, for code 0, the name typed): the
// new requesting doctor on every line of the number in the section and on its exam postings.
RecordSet spRadioChangeRequestDoctor(Connection &c, const ProcArgs &a)
{
    const QString number = a[1].trimmed(), section = a[2].trimmed(), mode = a[3].trimmed();
    if (mode == QLatin1String("2"))
        return c.query(
            QStringLiteral(
                "SELECT L.LastName || ', ' || COALESCE(L.FirstName, '') || ' ' || "
                "COALESCE(L.MiddleName, '') AS PatientName, L.TransDate, COALESCE(NULLIF("
                "L.RequestDoctorName, ''), %1, '') AS DoctorName FROM radiology.tbRISRequestLine "
                "L WHERE L.RefNum = ? AND L.SectionRevenueID = ? AND (L.LineState IS NULL OR "
                "L.LineState <> ?) ORDER BY L.RequestNum")
                .arg(doctorNameSql(QStringLiteral("L.RequestDoctorCode"))),
            {number, section, QString(letters::line::Cancelled)});
    if (mode != QLatin1String("1"))
        throw DbError(QStringLiteral("spRadioChangeRequestDoctor: unknown mode '%1'.").arg(mode));
    if (a.count() < 5)
        throw DbError(QStringLiteral("spRadioChangeRequestDoctor: mode 1 needs the doctor."));
    const QString code = a[4].trimmed();
    QString name = a[5].trimmed();
    if (!isNoDoctor(code)) {
        const RecordSet d = c.query(
            QStringLiteral("SELECT %1 AS Name").arg(doctorNameSql(QStringLiteral("?"))), {code});
        name = d.eof() ? QString() : d.text(QStringLiteral("Name"));
    }
    c.execute(QStringLiteral("UPDATE radiology.tbRISRequestLine SET RequestDoctorCode = ?, "
                             "RequestDoctorName = ? WHERE RefNum = ? AND SectionRevenueID = ?"),
              {code, name, number, section});
    for (const char *table : {"billing.tbBillOPDailyOut", "billing.tbBillDailyBill"})
        c.execute(QStringLiteral("UPDATE %1 SET DoctorID = ? WHERE RefNum = ? AND RevenueID = ?")
                      .arg(QLatin1String(table)),
                  {code, number, section});
    return {};
}

// Charge slip, patient type ("I" in-patient, any other out-patient): the requesting doctor of
// the slip's lines of that kind of patient. A listed doctor is named as the doctor file names
// him; code 0 (or none) is a doctor the clerk typed, whose name the line keeps.
RecordSet spRadio_GetRequestingDoctor(Connection &c, const ProcArgs &a)
{
    const bool inpatient = a[2].trimmed().compare(QLatin1String("I"), Qt::CaseInsensitive) == 0;
    return c.query(
        QStringLiteral("SELECT CASE WHEN COALESCE(TRIM(L.RequestDoctorCode), '') IN ('', '0') THEN "
                       "COALESCE(L.RequestDoctorName, '') ELSE COALESCE(%1, '') END AS DoctorName "
                       "FROM radiology.tbRISRequestLine L WHERE L.RefNum = ? AND "
                       "SUBSTR(L.IdNum, LENGTH(L.IdNum), 1) %2 '0' AND '9' ORDER BY L.RequestNum")
            .arg(doctorNameSql(QStringLiteral("L.RequestDoctorCode")),
                 inpatient ? QStringLiteral("BETWEEN") : QStringLiteral("NOT BETWEEN")),
        {a[1].trimmed()});
}

// Name criteria ("Lastname, Firstname M.", the beginning of it), start date, end date, section
// ('' every section): the lines requested in those days for admissions that came through the
// emergency room, with the patient's last emergency visit up to the admission.
RecordSet Radio_CheckAdmittedER(Connection &c, const ProcArgs &a)
{
    const QString name = QStringLiteral("L.LastName || ', ' || COALESCE(L.FirstName, '') || ' ' || "
                                        "COALESCE(L.MiddleName, '')");
    const QDate from = a.date(2), to = a.date(3);
    const QString section = a[4].trimmed();
    QString sql =
        QStringLiteral(
            "SELECT %1 AS PatientName, P.IDNum AS \"Admission #\", (SELECT MAX(E.IDNum) FROM "
            "patient_data.tbOutPatient E WHERE E.HospNum = P.HospNum AND E.ERPatient = '1' AND "
            "(E.AdmDate IS NULL OR P.AdmDate IS NULL OR E.AdmDate <= P.AdmDate)) AS ERNum, "
            "L.Description AS ItemDesc, L.TransDate AS DateRequest, L.Amount, "
            "L.RequestDoctorName AS DRName, P.AdmDate, P.RoomID, CASE WHEN L.isStat = '1' THEN "
            "'Y' ELSE 'N' END AS Stat FROM radiology.tbRISRequestLine L JOIN "
            "patient_data.tbPatient P ON P.IDNum = L.IdNum WHERE P.ERPatient = '1' AND "
            "(L.LineState IS NULL OR L.LineState <> ?) AND UPPER(%1) LIKE UPPER(?) ESCAPE '\\' AND "
            "L.TransDate >= ? AND L.TransDate < ?")
            .arg(name);
    QVariantList binds{QString(letters::line::Cancelled),
                       likeBeginsWith(withStoredApostrophes(a[1].trimmed())),
                       from.isValid() ? from.toString(Qt::ISODate) : QStringLiteral("0001-01-01"),
                       (to.isValid() ? to.addDays(1) : QDate(9999, 12, 31)).toString(Qt::ISODate)};
    if (!section.isEmpty()) {
        sql += QStringLiteral(" AND L.SectionRevenueID = ?");
        binds << section;
    }
    sql += QStringLiteral(" ORDER BY PatientName, L.TransDate, L.RequestNum");
    return c.query(sql, binds);
}

} // namespace

void registerRequestDoctorProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadioChangeRequestDoctor"), {3, 5},
                 spRadioChangeRequestDoctor);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_GetRequestingDoctor"), {2},
                 spRadio_GetRequestingDoctor);
    registry.add(QStringLiteral("Radiology..Radio_CheckAdmittedER"), {4}, Radio_CheckAdmittedER);
}

} // namespace ris::db
