/*
 * Connects users, doctors and sections: it finds the doctor record behind a log-in, reads and
 * writes a doctor's flags, and keeps a default radiologist for a section. The functions hold no
 * state and run one statement per call on the caller's connection, with the callers' values bound.
 * A missing row comes back as an empty optional, so it stays distinct from a row with empty texts.
 * The signature name is plain text work and needs no database.
 */
#include "database/doctors.h"

#include "database/connection.h"

#include "database/sqlfunctions.h"
#include <QStringList>

namespace ris::db {

QString signedDoctorName(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char(','));
    // Starts after the first comma, so a surname is never taken for the title. "CRUZ, JOSE LIM,
    // MD, FPCR" matches at its third part and is returned unchanged; "CRUZ, JOSE" has no such part
    // and becomes "CRUZ, JOSE, M.D.".
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString title = parts.at(i).trimmed();
        // Dropping the dots lets one comparison cover both "M.D." and "MD".
        title.remove(QLatin1Char('.'));
        if (title.compare(QLatin1String("MD"), Qt::CaseInsensitive) == 0)
            return name;
    }
    return name + QStringLiteral(", M.D.");
}

std::optional<DoctorUser> doctorOfUser(Connection &c, const QString &userId)
{
    // The two placeholders take SQL expressions that build the display names, while the user's ID
    // is bound. The flag is computed as 1 or 0 in SQL, so a null radiologist column reads as
    // false.
    const QString sql =
        QStringLiteral(
            "SELECT d.DoctorID, %1 AS DoctorName, d.userid AS EmployeeID, %2 AS EmployeeName, "
            "CASE WHEN COALESCE(d.radiologist, '') = 'Y' THEN 1 ELSE 0 END AS isRadiologist "
            "FROM build_file.tbCoDoctor d WHERE d.userid = ? ORDER BY d.DoctorID LIMIT 1")
            .arg(sql::doctorsName(QStringLiteral("d.DoctorID")),
                 sql::employeeName(QStringLiteral("d.userid")));
    const RecordSet rs = c.query(sql, {userId});
    if (rs.recordCount() != 1)
        return std::nullopt;
    return DoctorUser{rs.text(QStringLiteral("DoctorID")), rs.text(QStringLiteral("DoctorName")),
                      rs.text(QStringLiteral("EmployeeID")),
                      rs.text(QStringLiteral("EmployeeName")),
                      rs.field(QStringLiteral("isRadiologist")).toBool()};
}

std::optional<RadiologistOfUser> radiologistOfUser(Connection &c, const QString &employeeId)
{
    // The condition on p.EmployeeID drops doctors without a tbPasswordMain row, so the LEFT JOIN
    // works as an inner join here. Both sides are upper-cased, so the case of the ID does not
    // matter, whereas doctorOfUser compares userid as given.
    const RecordSet rs = c.query(
        QStringLiteral("SELECT d.DoctorID, d.LastName, d.FirstName FROM build_file.tbCoDoctor d "
                       "LEFT JOIN password.tbPasswordMain p ON UPPER(p.EmployeeID) = "
                       "UPPER(d.userid) "
                       "WHERE COALESCE(d.radiologist, '') = 'Y' AND UPPER(p.EmployeeID) = UPPER(?) "
                       "ORDER BY d.DoctorID LIMIT 1"),
        {employeeId});
    if (rs.recordCount() < 1)
        return std::nullopt;
    return RadiologistOfUser{rs.text(QStringLiteral("DoctorID")),
                             rs.text(QStringLiteral("LastName")),
                             rs.text(QStringLiteral("FirstName"))};
}

std::optional<DoctorTags> doctorTags(Connection &c, const QString &doctorId)
{
    const RecordSet rs =
        c.query(QStringLiteral("SELECT userid, radiologist, Resident FROM build_file.tbCoDoctor "
                               "WHERE DoctorID = ?"),
                {doctorId});
    if (rs.eof())
        return std::nullopt;
    // Only an exact capital "Y" counts as set; null, "N" and a small "y" all read as false.
    return DoctorTags{rs.text(QStringLiteral("userid")),
                      rs.text(QStringLiteral("radiologist")) == QLatin1String("Y"),
                      rs.text(QStringLiteral("Resident")) == QLatin1String("Y")};
}

int saveDoctorTags(Connection &c, const QString &doctorId, bool radiologist, const QString &userId,
                   bool resident)
{
    // A cleared flag is stored as "N" and not as null, which doctorTags reads back as false in
    // either case.
    const auto flag = [](bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); };
    return c.execute(QStringLiteral("UPDATE build_file.tbCoDoctor SET radiologist = ?, userid = ?, "
                                    "Resident = ? WHERE DoctorID = ?"),
                     {flag(radiologist), userId, flag(resident), doctorId});
}

std::optional<DefaultRadiologist> defaultRadiologist(Connection &c, const QString &revenueId)
{
    const RecordSet rs =
        c.query(QStringLiteral("SELECT Code, LastName, FirstName, MiddleName "
                               "FROM radiology.tbRadDefaultRadiologist WHERE RevenueID = ?"),
                {revenueId});
    if (rs.eof())
        return std::nullopt;
    return DefaultRadiologist{rs.text(QStringLiteral("Code")), rs.text(QStringLiteral("LastName")),
                              rs.text(QStringLiteral("FirstName")),
                              rs.text(QStringLiteral("MiddleName"))};
}

// ON CONFLICT needs a unique key on RevenueID, or both engines refuse the statement. "excluded" is
// the row that was offered for insertion, so an existing row has its code and all three name parts
// replaced, also where the new text is empty.
void saveDefaultRadiologist(Connection &c, const QString &revenueId, const DefaultRadiologist &d)
{
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadDefaultRadiologist (RevenueID, Code, "
                             "LastName, FirstName, MiddleName) VALUES (?, ?, ?, ?, ?) "
                             "ON CONFLICT (RevenueID) DO UPDATE SET Code = excluded.Code, "
                             "LastName = excluded.LastName, FirstName = excluded.FirstName, "
                             "MiddleName = excluded.MiddleName"),
              {revenueId, d.Code, d.LastName, d.FirstName, d.MiddleName});
}

} // namespace ris::db
