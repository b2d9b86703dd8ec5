#include "database/connection.h"
#include "database/dberror.h"
#include "database/dialect.h"
#include "database/patientfields.h"
#include "database/procedures.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

// The pick lists of the radiology search classes. Mode '0' lists Name and Code (the pick list
// hands back the code) of what begins with the text, by code or by name, any case, an
// apostrophe also as the stored backtick; mode '2' gives that list's size as RecCount.
struct PickList {
    QString select; // "<name> AS Name, <code> AS Code FROM ... WHERE <own conditions>"
    QString code;
    QString name;
    QVariantList values;
};

RecordSet pickList(Connection &c, const ProcArgs &a, const QString &mode, const QString &text,
                   PickList list)
{
    const QString typed = text.trimmed();
    const QString like = QStringLiteral("UPPER(COALESCE(%1, '')) LIKE UPPER(?) ESCAPE '\\'");
    const QString where = QStringLiteral(" AND (") + like.arg(list.code) + QStringLiteral(" OR ") +
                          like.arg(list.name) + QStringLiteral(" OR ") + like.arg(list.name) +
                          QLatin1Char(')');
    list.values << likeBeginsWith(typed) << likeBeginsWith(typed)
                << likeBeginsWith(withStoredApostrophes(typed));
    const QString order = QLatin1Char(' ') + c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    if (mode == QLatin1String("0"))
        return c.query(QStringLiteral("SELECT Name, Code FROM (SELECT ") + list.select + where +
                           QStringLiteral(") l ORDER BY Name%1, Code%1").arg(order),
                       list.values);
    if (mode == QLatin1String("2"))
        return c.query(QStringLiteral("SELECT COUNT(*) AS RecCount FROM (SELECT ") + list.select +
                           where + QStringLiteral(") n"),
                       list.values);
    throw DbError(a.procedure() + QStringLiteral(": no mode ") + mode);
}

// Mode, RevenueID, SectionID, text: the section's result templates (with a SectionID, those of
// that SectionID or of none).
RecordSet spRadio_SearchInterpretation(Connection &c, const ProcArgs &a)
{
    const QString section = a[3].trimmed();
    return pickList(c, a, a[1].trimmed(), a[4],
                    {QStringLiteral("Description AS Name, Code AS Code "
                                    "FROM radiology.tbRadInterpretations WHERE RevenueID = ? "
                                    "AND (? = '' OR COALESCE(SectionID, '') IN ('', ?))"),
                     QStringLiteral("Code"),
                     QStringLiteral("Description"),
                     {a[2].trimmed(), section, section}});
}

// Mode, text: the active sections of the department.
RecordSet spRadio_SearchSection(Connection &c, const ProcArgs &a)
{
    return pickList(c, a, a[1].trimmed(), a[2],
                    {QStringLiteral("SectionName AS Name, RevenueID AS Code "
                                    "FROM radiology.tbRadiologyRevenues "
                                    "WHERE COALESCE(Active, '1') = '1'"),
                     QStringLiteral("RevenueID"),
                     QStringLiteral("SectionName"),
                     {}});
}

// Mode, text: the active employees, by last name or code.
RecordSet spRadio_SearchEmployee(Connection &c, const ProcArgs &a)
{
    return pickList(c, a, a[1].trimmed(), a[2],
                    {QStringLiteral("TRIM(LastName || ', ' || FirstName || ' ' || MiddleName) "
                                    "AS Name, EmployeeID AS Code FROM password.tbPasswordMain "
                                    "WHERE IsActive = '1'"),
                     QStringLiteral("EmployeeID"),
                     QStringLiteral("LastName"),
                     {}});
}

const QStringList &admissionListColumns()
{
    static const QStringList columns{
        QStringLiteral("Admission #"), QStringLiteral("Last Name"), QStringLiteral("First Name"),
        QStringLiteral("Middle Name"), QStringLiteral("Adm. Date"), QStringLiteral("Discharged"),
        QStringLiteral("Hospital #"),  QStringLiteral("Room"),      QStringLiteral("Sex")};
    return columns;
}

// 1 current admissions only ("1"), 2 the search field ("0" last name, "1" admission number),
// 3 the typed text (an apostrophe already a backtick): the admissions beginning with it, by
// name and then newest admission first, in the registered out-patient list's columns (the
// discharge date is the closed mark).
RecordSet spRadio_InPatientList(Connection &c, const ProcArgs &args)
{
    const bool currentOnly = args.flag(1);
    const bool byNumber = args.integer(2) == 1;
    const QString typed = args[3].trimmed();
    const QString byteOrder = c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    RecordSet rs = c.query(
        QStringLiteral("SELECT a.IDNum, m.LastName, m.FirstName, m.MiddleName, a.AdmDate, "
                       "a.DcrDate, a.HospNum, a.RoomID, m.Sex "
                       "FROM patient_data.tbPatient a "
                       "INNER JOIN patient_data.tbMaster m ON m.HospNum = a.HospNum WHERE ") +
            (byNumber ? QStringLiteral("UPPER(a.IDNum) LIKE UPPER(?) ESCAPE '\\'")
                      : QStringLiteral("UPPER(m.LastName) LIKE UPPER(?) ESCAPE '\\'")) +
            (currentOnly ? QStringLiteral(" AND a.DcrDate IS NULL") : QString()) +
            QStringLiteral(" ORDER BY m.LastName %1, m.FirstName %1, m.MiddleName %1, "
                           "a.AdmDate DESC, a.IDNum DESC")
                .arg(byteOrder),
        {likeBeginsWith(withStoredApostrophes(typed))});
    std::vector<QVariantList> rows;
    rows.reserve(std::size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows.push_back({rs.text(QStringLiteral("IDNum")), rs.text(QStringLiteral("LastName")),
                        rs.text(QStringLiteral("FirstName")), rs.text(QStringLiteral("MiddleName")),
                        shownDate(rs.field(QStringLiteral("AdmDate"))),
                        shownDate(rs.field(QStringLiteral("DcrDate"))),
                        rs.text(QStringLiteral("HospNum")), rs.text(QStringLiteral("RoomID")),
                        rs.text(QStringLiteral("Sex"))});
    return RecordSet::fromRows(admissionListColumns(), rows);
}

} // namespace

void registerRadioSearchProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearchInterpretation"), {4},
                 spRadio_SearchInterpretation);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearchSection"), {2}, spRadio_SearchSection);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearchEmployee"), {2}, spRadio_SearchEmployee);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_InPatientList"), {3}, spRadio_InPatientList);
}

} // namespace ris::db
