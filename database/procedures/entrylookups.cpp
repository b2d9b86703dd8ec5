#include "database/connection.h"
#include "database/patientfields.h"
#include "database/procedures.h"
#include "database/sqlfunctions.h"

namespace ris::db {

namespace {

// How the log book's and the admissions' times read in the windows' questions.
QString shownTime(const Field &f)
{
    return f.isNull() ? QString() : f.toDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm AP"));
}

// The doctor's name with the title the printed result puts after it, and the specialization.
RecordSet spDoctor_Specialization(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT ") + sql::doctorsName(QStringLiteral("d.DoctorID")) +
                       QStringLiteral(" || ', ' || CASE WHEN TRIM(d.Title) = '' THEN 'M.D.' "
                                      "ELSE d.Title END AS Doctor, "
                                      "COALESCE(d.Specialization, '') AS Position "
                                      "FROM build_file.tbCoDoctor d WHERE d.DoctorID = ?"),
                   {a[1].trimmed()});
}

// The exam's SectionID ("H" marks an exam filed under "XM"); the item code alone names it, so
// the first section that lists it answers.
RecordSet spRadio_CheckSectionID(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT COALESCE(SectionID, '') AS SectionID "
                                  "FROM radiology.tbBillExamListing WHERE ItemID = ? "
                                  "ORDER BY RevenueID LIMIT 1"),
                   {a[1].trimmed()});
}

// The patient's file number in the section (value 1); value 2 is the look-up's mode, '2' from
// every caller.
RecordSet spRadio_SearchFileNum(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT FileNum FROM radiology.tbRadioFileNumbers "
                                  "WHERE Kind = ? AND HospNum = ?"),
                   {a[1].trimmed(), a[3].trimmed()});
}

// 'P' for a pay patient; another letter or '' for a service patient.
RecordSet spRadio_CheckPatientClass(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT COALESCE(PatientClass, '') AS PatientClass FROM ("
                                  "SELECT IDNum, PatientClass FROM patient_data.tbOutPatient "
                                  "UNION ALL SELECT IDNum, PatientClass FROM patient_data.tbPatient"
                                  ") v WHERE v.IDNum = ?"),
                   {a[1].trimmed()});
}

// A patient's demographics and file numbers: from the patient master, else from the walk-ins.
// The visit, the section and the exam (values 2 to 4) do not change the answer.
RecordSet spRadio_PatientInfo(Connection &c, const ProcArgs &a)
{
    const QString hospNum = a[1].trimmed();
    // The file number of the patient in the first section of a form.
    auto fileNum = [](const char *form) {
        return QStringLiteral("(SELECT f.FileNum FROM radiology.tbRadioFileNumbers f "
                              "JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = f.Kind "
                              "WHERE f.HospNum = p.HospNum AND r.Form = '%1' "
                              "ORDER BY r.RevenueID LIMIT 1)")
            .arg(QLatin1String(form));
    };
    const QString numbers =
        fileNum("XRAY") + QStringLiteral(" AS XRayNum, ") + fileNum("ULTRA") +
        QStringLiteral(" AS UltraNum, ") + fileNum("CTSCAN") + QStringLiteral(" AS CTNum, ") +
        fileNum("MRI") + QStringLiteral(" AS MRINum, ") + fileNum("MAMMO") +
        QStringLiteral(" AS MAMMONum, ") + fileNum("OBULTRA") + QStringLiteral(" AS OBNum, ") +
        fileNum("NUCLEAR") + QStringLiteral(" AS NucNum");
    RecordSet rs = c.query(
        QStringLiteral("SELECT p.HospNum, p.LastName, p.FirstName, p.MiddleName, p.CivilStatus, "
                       "p.Sex, p.BirthDate, NULL AS Age, ") +
            numbers +
            QStringLiteral(", p.TelNum, p.HouseStreet, p.Barangay, p.ZipCode, p.Town, p.Province "
                           "FROM patient_data.tbMaster p WHERE p.HospNum = ?"),
        {hospNum});
    if (rs.eof())
        rs = c.query(QStringLiteral("SELECT p.HospNum, p.LastName, p.FirstName, p.MiddleName, "
                                    "p.CivilStatus, p.Sex, p.BirthDate, p.Age, ") +
                         numbers +
                         QStringLiteral(", NULL AS TelNum, p.HouseStreet, p.Barangay, p.ZipCode, "
                                        "NULL AS Town, NULL AS Province FROM (SELECT Hospnum AS "
                                        "HospNum, LastName, FirstName, MiddleName, CivilStatus, "
                                        "Sex, BirthDate, Age, HouseStreet, Barangay, ZipCode "
                                        "FROM patient_data.tbCashPatient) p WHERE p.HospNum = ?"),
                     {hospNum});
    static const QStringList columns = {
        QStringLiteral("HospNum"),    QStringLiteral("LastName"),    QStringLiteral("FirstName"),
        QStringLiteral("MiddleName"), QStringLiteral("CivilStatus"), QStringLiteral("Sex"),
        QStringLiteral("BirthDate"),  QStringLiteral("Age"),         QStringLiteral("XRayNum"),
        QStringLiteral("UltraNum"),   QStringLiteral("CTNum"),       QStringLiteral("MRINum"),
        QStringLiteral("MAMMONum"),   QStringLiteral("OBNum"),       QStringLiteral("NucNum"),
        QStringLiteral("TelNum"),     QStringLiteral("HouseStreet"), QStringLiteral("Barangay"),
        QStringLiteral("ZipCode"),    QStringLiteral("Town"),        QStringLiteral("Province")};
    std::vector<QVariantList> rows;
    if (!rs.eof()) {
        QVariantList row;
        for (const QString &col : columns)
            row << rs.field(col).value();
        // The birth date as the windows show it, and the age in whole years on the server's
        // date (a walk-in's recorded age when it has no birth date).
        const Field birth = rs.field(QStringLiteral("BirthDate"));
        if (!birth.isNull()) {
            const QDate born = birth.toDate();
            row[6] = born.toString(QStringLiteral("MM/dd/yyyy"));
            row[7] = ageInYears(born, c.dialect().serverToday(c));
        }
        rows.push_back(row);
    }
    return RecordSet::fromRows(columns, rows);
}

// The balance of the patient's other visits and admissions (charges less credits), when they
// carry any posting that leaves something to pay.
RecordSet sp_Adm_ComputePatientsOldAccounts(Connection &c, const ProcArgs &a)
{
    const QString id = a[1].trimmed();
    return c.query(
        QStringLiteral(
            "SELECT Amount FROM (SELECT SUM(CASE WHEN p.DrCr = 'C' THEN -p.Amount ELSE p.Amount "
            "END) AS Amount, COUNT(*) AS Postings FROM (SELECT IDNum, HospNum, Amount, DrCr "
            "FROM billing.tbBillOPDailyOut UNION ALL SELECT IDNum, HospNum, Amount, DrCr "
            "FROM billing.tbBillDailyBill) p WHERE p.IDNum <> ? AND p.HospNum = "
            "(SELECT v.HospNum FROM ") +
            sql::visits() +
            QStringLiteral(" v WHERE v.IDNum = ? LIMIT 1)) t "
                           "WHERE Postings > 0 AND (Amount IS NULL OR Amount <> 0)"),
        {id, id});
}

// The rate type of an out-patient visit ('A' cash rate).
RecordSet sp_Get_OPD_Classification(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT COALESCE(RateType, '') AS RateType "
                                  "FROM patient_data.tbOutPatient WHERE IDNum = ?"),
                   {a[1].trimmed()});
}

RecordSet sp_Build_GetExecutivePackage(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT k.Package FROM patient_data.tbPatient p "
                                  "JOIN build_file.tbcoAdmPackage k ON k.PackageId = p.PackageID "
                                  "WHERE p.IDNum = ?"),
                   {a[1].trimmed()});
}

// A request of the item by the department (value 3: "PH" pharmacy, "CS" central supply) that
// is still waiting in the log book: the latest one.
RecordSet Nurse_CheckExamStatus(Connection &c, const ProcArgs &a)
{
    const RecordSet rs = c.query(
        QStringLiteral("SELECT RequestDate FROM station.tbNurseLogbook WHERE IDNum = ? "
                       "AND ItemID = ? AND RevenueID = ? AND COALESCE(RecordStatus, '') IN ('', "
                       "'X') ORDER BY RequestDate DESC LIMIT 1"),
        {a[1].trimmed(), a[2].trimmed(), a[3].trimmed()});
    std::vector<QVariantList> rows;
    if (!rs.eof())
        rows.push_back({shownTime(rs.field(QStringLiteral("RequestDate")))});
    return RecordSet::fromRows({QStringLiteral("RequestDate")}, rows);
}

// The item processed for the department today (server date): the latest processing.
RecordSet Nurse_CheckExam_Posted(Connection &c, const ProcArgs &a)
{
    const Dialect &d = c.dialect();
    const RecordSet rs =
        c.query(QStringLiteral("SELECT ProcessDate FROM station.tbNurseLogbook WHERE IDNum = ? "
                               "AND ItemID = ? AND RevenueID = ? AND RecordStatus = 'A' "
                               "AND %1 = %2 ORDER BY ProcessDate DESC LIMIT 1")
                    .arg(d.dateOfSql(QStringLiteral("ProcessDate")), d.dateOfSql(d.todaySql())),
                {a[1].trimmed(), a[2].trimmed(), a[3].trimmed()});
    std::vector<QVariantList> rows;
    if (!rs.eof())
        rows.push_back({shownTime(rs.field(QStringLiteral("ProcessDate")))});
    return RecordSet::fromRows({QStringLiteral("processdate")}, rows);
}

} // namespace

void registerEntryLookupProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("Radiology..spDoctor_Specialization"), {1},
                 spDoctor_Specialization);
    registry.add(QStringLiteral("Radiology..spRadio_CheckSectionID"), {1}, spRadio_CheckSectionID);
    registry.add(QStringLiteral("Radiology..spRadio_SearchFileNum"), {3}, spRadio_SearchFileNum);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_CheckPatientClass"), {1},
                 spRadio_CheckPatientClass);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_PatientInfo"), {4}, spRadio_PatientInfo);
    registry.add(QStringLiteral("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts"), {1},
                 sp_Adm_ComputePatientsOldAccounts);
    registry.add(QStringLiteral("PATIENT_DATA..sp_Get_OPD_Classification"), {1},
                 sp_Get_OPD_Classification);
    registry.add(QStringLiteral("Build_File..sp_Build_GetExecutivePackage"), {1},
                 sp_Build_GetExecutivePackage);
    registry.add(QStringLiteral("STATION..Nurse_CheckExamStatus"), {3}, Nurse_CheckExamStatus);
    registry.add(QStringLiteral("STATION..Nurse_CheckExam_Posted"), {3}, Nurse_CheckExam_Posted);
}

} // namespace ris::db
