/*
 * Runs one patient search and turns each row into a struct of display texts. The typed text
 * becomes three bound prefix patterns, the dialect supplies the sort qualifier and the server's
 * date, and the loop passes the joined columns through shownDate and ageInYears. Nothing is kept
 * between calls.
 */
#include "database/outpatientvisits.h"

#include "database/connection.h"
#include "database/dialect.h"
#include "database/patientfields.h"
#include "database/textmatch.h"

namespace ris::db {

std::vector<OutpatientVisit> outpatientVisits(Connection &c, const QString &text, bool currentOnly)
{
    // Blanks around the typed text would otherwise count as part of the prefix; a text of blanks
    // alone acts as the empty one.
    const QString typed = text.trimmed();
    const QString byteOrder = c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    // The parentheses around the three LIKE tests are needed: AND binds tighter than OR, so
    // without them the DcrDate condition would limit the HospNum match alone. Both joins are
    // outer, so a visit without a master row can still be found by its numbers. The arg call
    // belongs to the last literal only and fills its three %1 alike. The patterns follow the order
    // of the question marks, and only the name pattern has its apostrophes converted.
    RecordSet rs = c.query(
        QStringLiteral(
            "SELECT v.IDNum, v.HospNum, v.AccountNum, v.BillingDate, v.AdmDate, m.LastName, "
            "m.FirstName, m.MiddleName, m.BirthDate, m.Sex, m.CivilStatus, m.HouseStreet, "
            "m.Barangay, m.Town, m.Province, k.Company, k.Class "
            "FROM patient_data.tbOutPatient v "
            "LEFT JOIN patient_data.tbMaster m ON m.HospNum = v.HospNum "
            "LEFT JOIN build_file.tbCoCompany k ON k.AccountNum = v.AccountNum "
            "WHERE (UPPER(m.LastName) LIKE UPPER(?) ESCAPE '\\' "
            "OR UPPER(v.IDNum) LIKE UPPER(?) ESCAPE '\\' "
            "OR UPPER(v.HospNum) LIKE UPPER(?) ESCAPE '\\')") +
            (currentOnly ? QStringLiteral(" AND v.DcrDate IS NULL") : QString()) +
            QStringLiteral(" ORDER BY m.LastName %1, m.FirstName %1, m.MiddleName %1, "
                           "v.IDNum DESC")
                .arg(byteOrder),
        {likeBeginsWith(withStoredApostrophes(typed)), likeBeginsWith(typed),
         likeBeginsWith(typed)});

    // Read once for the whole list, so every age is counted from the same day.
    const QDate today = c.dialect().serverToday(c);
    std::vector<OutpatientVisit> visits;
    visits.reserve(std::size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        OutpatientVisit v;
        v.Idnumber = rs.text(QStringLiteral("IDNum"));
        v.HospitalNumber = rs.text(QStringLiteral("HospNum"));
        v.AccountNum = rs.text(QStringLiteral("AccountNum"));
        v.BillingDate = shownDate(rs.field(QStringLiteral("BillingDate")));
        v.VisitDate = shownDate(rs.field(QStringLiteral("AdmDate")));
        v.LastName = rs.text(QStringLiteral("LastName"));
        v.FirstName = rs.text(QStringLiteral("FirstName"));
        v.MiddleName = rs.text(QStringLiteral("MiddleName"));
        // The age needs the date itself, not its shown text. Born 06/15/2000 and listed on
        // 06/14/2024, a patient is 23; without a valid date both texts stay empty.
        const QDate birth = rs.field(QStringLiteral("BirthDate")).toDate();
        v.BirthDate = shownDate(rs.field(QStringLiteral("BirthDate")));
        v.Age = ageInYears(birth, today);
        v.Sex = rs.text(QStringLiteral("Sex"));
        v.CivilStatus = rs.text(QStringLiteral("CivilStatus"));
        v.HouseStreet = rs.text(QStringLiteral("HouseStreet"));
        v.Barangay = rs.text(QStringLiteral("Barangay"));
        v.Town = rs.text(QStringLiteral("Town"));
        v.Province = rs.text(QStringLiteral("Province"));
        v.company = rs.text(QStringLiteral("Company"));
        v.CompanyClassID = rs.text(QStringLiteral("Class"));
        visits.push_back(v);
    }
    return visits;
}

} // namespace ris::db
