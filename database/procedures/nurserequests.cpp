/*
 * Reads the examination requests that wards have sent to a section and returns them as record
 * sets, once as a searchable work list and once as the data for a printed request form. Both
 * readers start from the ward's communication lines, join them to an admission or out-patient
 * visit and from there to the patient master, so a line without a matching visit and patient does
 * not appear. They then rebuild the query result row by row, because dates and ages are turned
 * into display text in C++ and not in SQL. Fields are matched by position, so the SELECT lists,
 * the name lists and the column indexes have to change together. The registration function at the
 * end makes the two readers callable by procedure name.
 */
#include "database/nurserequests.h"
#include "database/connection.h"
#include "database/dialect.h"
#include "database/patientfields.h"
#include "database/procedures.h"
#include "database/sqlfunctions.h"
#include "database/statusletters.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

// The names the list shows in its heading row, in the positions of nurselist::Column.
const QStringList &listFields()
{
    // The order must equal the SELECT order of kBranch, since values are copied by index and get
    // their names from here. A column inserted in one place alone would shift the later values
    // under wrong headings.
    static const QStringList names = {QStringLiteral("HospNum"),
                                      QStringLiteral("IdNum"),
                                      QStringLiteral("LastName"),
                                      QStringLiteral("FirstName"),
                                      QStringLiteral("MiddleName"),
                                      QStringLiteral("ItemID"),
                                      QStringLiteral("Description"),
                                      QStringLiteral("RevenueID"),
                                      QStringLiteral("RequestDate"),
                                      QStringLiteral("HouseStreet"),
                                      QStringLiteral("Barangay"),
                                      QStringLiteral("Town"),
                                      QStringLiteral("Sex"),
                                      QStringLiteral("CivilStatus"),
                                      QStringLiteral("BirthDate"),
                                      QStringLiteral("Age"),
                                      QStringLiteral("AdmDate"),
                                      QStringLiteral("RoomID"),
                                      QStringLiteral("DoctorID"),
                                      QStringLiteral("DoctorName"),
                                      QStringLiteral("Province"),
                                      QStringLiteral("Remarks"),
                                      QStringLiteral("AttendingDoctor"),
                                      QStringLiteral("RequestNum"),
                                      QStringLiteral("RequestingNurse"),
                                      QStringLiteral("PatientType"),
                                      QStringLiteral("PatientClass"),
                                      QStringLiteral("StationID"),
                                      QStringLiteral("Portable"),
                                      QStringLiteral("Stat"),
                                      QStringLiteral("Reason"),
                                      QStringLiteral("AccessionNum"),
                                      QStringLiteral("ERNum"),
                                      QStringLiteral("RecordStatus")};
    return names;
}

// One branch of the list: the lines of the visits of one patient table. %1 the table, %2 its
// room, %3 its attending doctor, %4 the patient type, %5 its ER number; %6 the name condition.
const QString kBranch = QStringLiteral(
    "SELECT v.HospNum, L.IDNum AS IdNum, COALESCE(m.LastName, '') AS LastName, "
    "COALESCE(m.FirstName, '') AS FirstName, COALESCE(m.MiddleName, '') AS MiddleName, "
    "L.ItemID, COALESCE(E.Description, '') AS Description, L.RevenueID, L.RequestDate, "
    "COALESCE(m.HouseStreet, '') AS HouseStreet, COALESCE(m.Barangay, '') AS Barangay, "
    "COALESCE(NULLIF(m.Town, ''), m.Province, '') AS Town, COALESCE(m.Sex, '') AS Sex, "
    "CASE m.CivilStatus WHEN 'C' THEN '0' WHEN 'S' THEN '1' WHEN 'M' THEN '2' WHEN 'W' THEN '3' "
    "WHEN 'P' THEN '4' WHEN 'D' THEN '5' ELSE COALESCE(m.CivilStatus, '') END AS CivilStatus, "
    "m.BirthDate, NULL AS Age, v.AdmDate, %2 AS RoomID, COALESCE(L.RequestDoctorID, '') AS "
    "DoctorID, COALESCE(%7, '') AS DoctorName, COALESCE(m.Province, '') AS Province, "
    "COALESCE(L.Remarks, '') AS Remarks, COALESCE(%3, '') AS AttendingDoctor, L.RequestNum, "
    "COALESCE(L.RequestedBy, '') AS RequestingNurse, '%4' AS PatientType, "
    "COALESCE(v.PatientClass, '') AS PatientClass, COALESCE(L.StationID, '') AS StationID, "
    "COALESCE(L.isPortable, '') AS Portable, COALESCE(L.Stat, '') AS Stat, "
    "COALESCE(L.Reason, '') AS Reason, COALESCE(L.AccessionNum, '') AS AccessionNum, "
    "%5 AS ERNum, COALESCE(L.RecordStatus, '') AS RecordStatus "
    "FROM station.tbNurseCommunicationFile L "
    "INNER JOIN patient_data.%1 v ON v.IDNum = L.IDNum "
    "INNER JOIN patient_data.tbMaster m ON m.HospNum = v.HospNum "
    "LEFT JOIN radiology.tbBillExamListing E ON E.RevenueID = L.RevenueID AND E.ItemID = L.ItemID "
    "WHERE L.RevenueID = ? AND (L.RecordStatus IS NULL OR L.RecordStatus IN (?, ?))%6");

// Gives a date with its time on a twelve-hour clock, and empty text for NULL. For example, 5 March
// 2024 at 14:07 becomes "03/05/2024 02:07 PM".
QString shownDateTime(const Field &f)
{
    return f.isNull() ? QString() : f.toDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm AP"));
}

// "0", section, name: the section's ward lines still waiting for the department (NULL, '' or
// form printed 'P', the lines TotalPending counts) of admissions and out-patient visits, in the
// positions of nurselist::Column. The name is "LAST, FIRST" as typed: the last name begins with
// the part before the comma and the first name with the part after it; empty lists everyone.
// Dates come as "mm/dd/yyyy" (the request's with its time) and the age in whole years on the
// server's date.
RecordSet spRadio_NurseRequest_AllSecs(Connection &c, const ProcArgs &a)
{
    using namespace letters;
    // Values are counted from 1, so the section is the second and the name the third. The first
    // value is not read here.
    const QString rev = a[2].trimmed();
    // "CRUZ, ANA" gives "CRUZ" and "ANA" after trimming. "CRUZ" alone leaves the first name empty,
    // ", ANA" searches by first name only, and text after a second comma is ignored.
    const QString last = withStoredApostrophes(a[3].section(QLatin1Char(','), 0, 0).trimmed());
    const QString first = withStoredApostrophes(a[3].section(QLatin1Char(','), 1, 1).trimmed());
    QString nameCondition;
    QVariantList nameBinds;
    // Condition and bind value are added together, last name before first name, so the
    // placeholders and nameBinds stay in the same order. An empty part adds neither.
    if (!last.isEmpty()) {
        nameCondition +=
            QStringLiteral(" AND ") + c.dialect().likeAnyCaseSql(QStringLiteral("m.LastName"));
        nameBinds << likeBeginsWith(last);
    }
    if (!first.isEmpty()) {
        nameCondition +=
            QStringLiteral(" AND ") + c.dialect().likeAnyCaseSql(QStringLiteral("m.FirstName"));
        nameBinds << likeBeginsWith(first);
    }
    // The expression depends only on the request line L, so the same text serves both branches.
    const QString doctor = sql::doctorsName(QStringLiteral("L.RequestDoctorID"));
    // The seven texts go in with one arg call, which fills %1 to %7 in a single pass; a percent
    // sign inside an inserted text is therefore not taken for another placeholder. The doctor's
    // name expression is %7.
    const QString admitted =
        kBranch.arg(QStringLiteral("tbPatient"), QStringLiteral("COALESCE(v.RoomID, '')"),
                    QStringLiteral("v.AttendingDR1"), QStringLiteral("IPD"),
                    QStringLiteral("COALESCE(v.ERNum, '')"), nameCondition, doctor);
    // The out-patient branch puts empty literals where admissions have a room and an ER number,
    // because both halves of the UNION need the same number of columns in the same order.
    const QString visits = kBranch.arg(QStringLiteral("tbOutPatient"), QStringLiteral("''"),
                                       QStringLiteral("v.DoctorID1"), QStringLiteral("OPD"),
                                       QStringLiteral("''"), nameCondition, doctor);
    // The joined statement holds the same placeholders twice, so the values are appended once per
    // branch: section, two status letters, then the name patterns. With "CRUZ, ANA" that is five
    // values per branch, ten in total.
    QVariantList binds;
    for (int branch = 0; branch < 2; ++branch)
        binds << rev << QString(nurse::Waiting) << QString(nurse::Printed) << nameBinds;
    // The sort uses column positions because it applies to the combined result of both branches.
    // Moving a column in kBranch means renumbering it: 24 is RequestNum and 6 is ItemID. UNION ALL
    // keeps rows from both branches without merging equal ones.
    const RecordSet rs =
        c.query(admitted + QStringLiteral(" UNION ALL ") + visits +
                    QStringLiteral(" ORDER BY 3, 4, 24, 6") /* last, first name, request, item */,
                binds);

    using namespace nurselist;
    // The server's date is fetched once, before the loop, so the ages in one list are worked out
    // against the same day. With no rows the date stays invalid, but the loop that would use it
    // does not run.
    const QDate today = rs.recordCount() > 0 ? c.dialect().serverToday(c) : QDate();
    std::vector<QVariantList> rows(size_t(rs.recordCount()));
    for (int r = 0; r < rs.recordCount(); ++r) {
        QVariantList &row = rows[size_t(r)];
        row.reserve(Count);
        // First copies the whole row as text, then the lines below overwrite the columns that need
        // their own format.
        for (int col = 0; col < Count; ++col)
            row << rs.fieldAt(r, col).text();
        // The column constants count from 1 while the row and fieldAt count from 0, hence the
        // minus one here and below. The raw field is read again because the age needs a real date,
        // not the text already copied.
        const Field birth = rs.fieldAt(r, BirthDate - 1);
        row[BirthDate - 1] = shownDate(birth);
        // The SQL delivers Age as NULL to hold its place; the value is filled in here and stays
        // empty when the birth date is unknown.
        row[Age - 1] = birth.isNull() ? QString() : ageInYears(birth.toDate(), today);
        row[AdmDate - 1] = shownDate(rs.fieldAt(r, AdmDate - 1));
        row[RequestDate - 1] = shownDateTime(rs.fieldAt(r, RequestDate - 1));
    }
    return RecordSet::fromRows(listFields(), rows);
}

// Request number, and the section when given: the ward's lines of the request not revoked,
// with the patient, for the request forms: HospNum, IdNum, PatientName, Sex, BirthDate
// ("mm/dd/yyyy"), RoomID, StationID, ItemID, Description, Stat, Reason (as stored), Remarks,
// RequestDate, DoctorName, RequestNum, RevenueID.
RecordSet spRadio_NurseRequestForm(Connection &c, const ProcArgs &a)
{
    using namespace letters;
    // An empty section switches off the section test in the statement, so lines of the request
    // from any section are returned.
    const QString requestNum = a[1].trimmed(), rev = a[2].trimmed();
    // The inner UNION ALL puts admissions and out-patient visits behind one alias, with an empty
    // room for the latter. TRIM removes the trailing space left by a missing middle name, so
    // "CRUZ", "ANA" and no middle name give "CRUZ, ANA". Unlike the list, the status test excludes
    // just the revoked letter, so lines that are no longer waiting can still be printed.
    const QString sql =
        QStringLiteral(
            "SELECT v.HospNum, L.IDNum AS IdNum, TRIM(COALESCE(m.LastName, '') || ', ' || "
            "COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')) AS PatientName, "
            "COALESCE(m.Sex, '') AS Sex, m.BirthDate, v.RoomID, COALESCE(L.StationID, '') AS "
            "StationID, L.ItemID, COALESCE(E.Description, '') AS Description, COALESCE(L.Stat, '') "
            "AS Stat, COALESCE(L.Reason, '') AS Reason, COALESCE(L.Remarks, '') AS Remarks, "
            "L.RequestDate, COALESCE(%1, '') AS DoctorName, L.RequestNum, L.RevenueID "
            "FROM station.tbNurseCommunicationFile L "
            "INNER JOIN (SELECT IDNum, HospNum, RoomID FROM patient_data.tbPatient UNION ALL "
            "SELECT IDNum, HospNum, '' FROM patient_data.tbOutPatient) v ON v.IDNum = L.IDNum "
            "INNER JOIN patient_data.tbMaster m ON m.HospNum = v.HospNum "
            "LEFT JOIN radiology.tbBillExamListing E ON E.RevenueID = L.RevenueID AND E.ItemID = "
            "L.ItemID "
            "WHERE L.RequestNum = ? AND (? = '' OR L.RevenueID = ?) "
            "AND (L.RecordStatus IS NULL OR L.RecordStatus <> ?) ORDER BY L.ItemID")
            .arg(sql::doctorsName(QStringLiteral("L.RequestDoctorID")));
    // The section is bound twice, once for the empty test and once for the comparison.
    RecordSet rs = c.query(sql, {requestNum, rev, rev, QString(nurse::Revoked)});
    std::vector<QVariantList> rows(size_t(rs.recordCount()));
    // Must follow BirthDate if the SELECT order changes, otherwise another field would be
    // reformatted as a date.
    const int birth = 4; // BirthDate, the fifth field of the statement
    for (int r = 0; r < rs.recordCount(); ++r) {
        // Takes the values as they are, not as text, so a NULL room or the request date reaches
        // the caller unformatted; the birth date alone is then replaced by display text.
        for (int col = 0; col < rs.fieldCount(); ++col)
            rows[size_t(r)] << rs.fieldAt(r, col).value();
        rows[size_t(r)][birth] = shownDate(rs.fieldAt(r, birth));
    }
    // Same order as the SELECT list above, for the same reason as in listFields.
    static const QStringList fields = {
        QStringLiteral("HospNum"),     QStringLiteral("IdNum"),      QStringLiteral("PatientName"),
        QStringLiteral("Sex"),         QStringLiteral("BirthDate"),  QStringLiteral("RoomID"),
        QStringLiteral("StationID"),   QStringLiteral("ItemID"),     QStringLiteral("Description"),
        QStringLiteral("Stat"),        QStringLiteral("Reason"),     QStringLiteral("Remarks"),
        QStringLiteral("RequestDate"), QStringLiteral("DoctorName"), QStringLiteral("RequestNum"),
        QStringLiteral("RevenueID")};
    return RecordSet::fromRows(fields, rows);
}

} // namespace

// The numbers in braces are the value counts a procedure is registered for: three for the list,
// and one or two for the form, where the section may be left out.
void registerNurseRequestProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_NurseRequest_AllSecs"), {3},
                 spRadio_NurseRequest_AllSecs);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_NurseRequestForm"), {1, 2},
                 spRadio_NurseRequestForm);
}

} // namespace ris::db
