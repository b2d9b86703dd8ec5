/*
 * Finds one interpretation template, section, employee or admission by its code and copies the row
 * into a plain struct. The four lookups share a pattern: the code is trimmed and bound twice, once
 * to refuse an empty code and once to compare without regard to case, and no matching row gives
 * nullopt. Only the admission needs more than a copy: its dates are formatted, the age is worked
 * out, and the attending doctor's name is looked up separately.
 */
#include "database/radiosearch.h"

#include "database/connection.h"
#include "database/dialect.h"
#include "database/functions.h"
#include "database/patientfields.h"

namespace ris::db {

std::optional<InterpretationRecord> interpretationRecord(Connection &c, const QString &revenueId,
                                                         const QString &sectionId,
                                                         const QString &code)
{
    // Trimmed once here because the query binds it twice; blanks alone thus count as no section.
    const QString section = sectionId.trimmed();
    // The placeholders take, in order, the RevenueID, the code twice and the section twice; keep
    // the value list in step with them. When the section equals '', the last condition lets every
    // template through. With section 'A', templates whose SectionID is 'A', '' or NULL pass, and
    // one of 'B' does not. The LEFT JOIN keeps a template whose SectionID names no section. The
    // RevenueID is trimmed but, unlike the code, not folded to upper case.
    RecordSet rs = c.query(
        QStringLiteral("SELECT i.Code, i.Description, i.RevenueID, i.SectionID, i.ExamCode, "
                       "i.RadCode, s.SectionName, i.Interpretation, i.Normal "
                       "FROM radiology.tbRadInterpretations i "
                       "LEFT JOIN radiology.tbRadiologyRevenues s ON s.RevenueID = i.SectionID "
                       "WHERE i.RevenueID = ? AND ? <> '' AND UPPER(i.Code) = UPPER(?) "
                       "AND (? = '' OR COALESCE(i.SectionID, '') IN ('', ?)) ORDER BY i.Code"),
        {revenueId.trimmed(), code.trimmed(), code.trimmed(), section, section});
    if (rs.eof())
        return std::nullopt;
    // Filled by position, so this order must follow the struct's members.
    return InterpretationRecord{
        rs.text(QStringLiteral("Code")),        rs.text(QStringLiteral("Description")),
        rs.text(QStringLiteral("RevenueID")),   rs.text(QStringLiteral("SectionID")),
        rs.text(QStringLiteral("ExamCode")),    rs.text(QStringLiteral("RadCode")),
        rs.text(QStringLiteral("SectionName")), rs.text(QStringLiteral("Interpretation")),
        rs.text(QStringLiteral("Normal"))};
}

std::optional<SectionRecord> sectionRecord(Connection &c, const QString &revenueId)
{
    // A section whose Active is NULL counts as active; only another value than '1' hides it. The
    // RevenueID returned is the stored spelling, so asking for 'ab' can give back 'AB'.
    RecordSet rs = c.query(QStringLiteral("SELECT RevenueID, SectionName, Form, Gtype "
                                          "FROM radiology.tbRadiologyRevenues WHERE ? <> '' "
                                          "AND UPPER(RevenueID) = UPPER(?) "
                                          "AND COALESCE(Active, '1') = '1'"),
                           {revenueId.trimmed(), revenueId.trimmed()});
    if (rs.eof())
        return std::nullopt;
    // RevenueID is read a second time at the end to fill SectionID.
    return SectionRecord{rs.text(QStringLiteral("RevenueID")),
                         rs.text(QStringLiteral("SectionName")), rs.text(QStringLiteral("Form")),
                         rs.text(QStringLiteral("Gtype")), rs.text(QStringLiteral("RevenueID"))};
}

std::optional<EmployeeRecord> employeeRecord(Connection &c, const QString &employeeId)
{
    // IsActive has no default here: an employee with NULL in it is not found, unlike a section
    // with a NULL Active.
    RecordSet rs = c.query(QStringLiteral("SELECT EmployeeID, LastName, FirstName, MiddleName, "
                                          "Position FROM password.tbPasswordMain WHERE ? <> '' "
                                          "AND UPPER(EmployeeID) = UPPER(?) AND IsActive = '1'"),
                           {employeeId.trimmed(), employeeId.trimmed()});
    if (rs.eof())
        return std::nullopt;
    return EmployeeRecord{rs.text(QStringLiteral("EmployeeID")),
                          rs.text(QStringLiteral("LastName")), rs.text(QStringLiteral("FirstName")),
                          rs.text(QStringLiteral("MiddleName")),
                          rs.text(QStringLiteral("Position"))};
}

std::optional<AdmittedPatient> admittedPatient(Connection &c, const QString &idNum)
{
    // All three joins are LEFT joins, so an admission is still found when its master record,
    // company or room is missing; only the columns of that table are then NULL.
    RecordSet rs =
        c.query(QStringLiteral(
                    "SELECT a.IDNum, a.HospNum, a.RoomID, a.AdmDate, a.AttendingDR1, a.AccountNum, "
                    "a.BillingDate, m.LastName, m.FirstName, m.MiddleName, m.BirthDate, m.Sex, "
                    "m.CivilStatus, m.HouseStreet, m.Barangay, m.Town, m.Province, k.Company, "
                    "r.RoomClassID FROM patient_data.tbPatient a "
                    "LEFT JOIN patient_data.tbMaster m ON m.HospNum = a.HospNum "
                    "LEFT JOIN build_file.tbCoCompany k ON k.AccountNum = a.AccountNum "
                    "LEFT JOIN build_file.tbCoRoom r ON r.RoomID = a.RoomID "
                    "WHERE ? <> '' AND UPPER(a.IDNum) = UPPER(?)"),
                {idNum.trimmed(), idNum.trimmed()});
    if (rs.eof())
        return std::nullopt;
    AdmittedPatient p;
    p.Idnumber = rs.text(QStringLiteral("IDNum"));
    p.HospitalNumber = rs.text(QStringLiteral("HospNum"));
    p.LastName = rs.text(QStringLiteral("LastName"));
    p.FirstName = rs.text(QStringLiteral("FirstName"));
    p.MiddleName = rs.text(QStringLiteral("MiddleName"));
    p.RoomID = rs.text(QStringLiteral("RoomID"));
    p.RoomClassID = rs.text(QStringLiteral("RoomClassID"));
    p.AdmDate = shownDate(rs.field(QStringLiteral("AdmDate")));
    p.BirthDate = shownDate(rs.field(QStringLiteral("BirthDate")));
    // The age needs BirthDate as a real date, not the text made for display above. It is counted
    // to the day given by the dialect's serverToday, so it does not hang on this computer's clock.
    p.Age = ageInYears(rs.field(QStringLiteral("BirthDate")).toDate(), c.dialect().serverToday(c));
    p.Sex = rs.text(QStringLiteral("Sex"));
    p.CivilStatus = rs.text(QStringLiteral("CivilStatus"));
    p.HouseStreet = rs.text(QStringLiteral("HouseStreet"));
    p.Barangay = rs.text(QStringLiteral("Barangay"));
    p.Town = rs.text(QStringLiteral("Town"));
    p.Province = rs.text(QStringLiteral("Province"));
    p.AttendingDrID = rs.text(QStringLiteral("AttendingDR1"));
    p.AccountNum = rs.text(QStringLiteral("AccountNum"));
    p.company = rs.text(QStringLiteral("Company"));
    p.BillingDate = shownDate(rs.field(QStringLiteral("BillingDate")));
    // Without an attending doctor the extra lookup is skipped and AttendingDr stays empty.
    if (!p.AttendingDrID.isEmpty())
        p.AttendingDr = doctorsName(c, p.AttendingDrID);
    return p;
}

} // namespace ris::db
