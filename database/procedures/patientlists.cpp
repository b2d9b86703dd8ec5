#include "database/connection.h"
#include "database/dialect.h"
#include "database/patientfields.h"
#include "database/procedures.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

// The registered out-patient list's columns, named as its header shows them: the visit number is
// the key handed back, DcrDate marks a closed registration (the list colours those rows), and the
// last three are kept for callers that read them, hidden in the list.
const QStringList &visitListColumns()
{
    static const QStringList columns{
        QStringLiteral("Admission #"), QStringLiteral("Last Name"),  QStringLiteral("First Name"),
        QStringLiteral("Middle Name"), QStringLiteral("Visit Date"), QStringLiteral("Closed"),
        QStringLiteral("Hospital #"),  QStringLiteral("Account #"),  QStringLiteral("Sex")};
    return columns;
}

// 1 current registrations only ("1"), 2 the search field ("0" last name, "1" visit number),
// 3 the typed text (an apostrophe already a backtick): the visits beginning with it, by name and
// then newest visit first. The dates come as the engine's date text, which reads without a turn
// through the local time zone (a system call per value on both engines' drivers).
RecordSet spRadio_OutPatientList(Connection &c, const ProcArgs &args)
{
    const bool currentOnly = args.flag(1);
    const bool byVisitNumber = args.integer(2) == 1;
    const QString typed = args[3].trimmed();
    const QString pattern = likeBeginsWith(withStoredApostrophes(typed));
    const Dialect::Condition name =
        c.dialect().likeAnyCase(QStringLiteral("m.LastName"), pattern, true);
    const QString condition = byVisitNumber
                                  ? QStringLiteral("UPPER(v.IDNum) LIKE UPPER(?) ESCAPE '\\'")
                                  : name.sql;
    const QString byteOrder = c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    RecordSet rs = c.query(
        QStringLiteral("SELECT v.IDNum, m.LastName, m.FirstName, m.MiddleName, %1 AS AdmDate, "
                       "%2 AS DcrDate, v.HospNum, v.AccountNum, m.Sex "
                       "FROM patient_data.tbOutPatient v "
                       "INNER JOIN patient_data.tbMaster m ON m.HospNum = v.HospNum WHERE ")
                .arg(c.dialect().dateOfSql(QStringLiteral("v.AdmDate")),
                     c.dialect().dateOfSql(QStringLiteral("v.DcrDate"))) +
            condition + (currentOnly ? QStringLiteral(" AND v.DcrDate IS NULL") : QString()) +
            QStringLiteral(" ORDER BY m.LastName %1, m.FirstName %1, m.MiddleName %1, "
                           "v.IDNum DESC")
                .arg(byteOrder),
        byVisitNumber ? QVariantList{pattern} : name.binds);

    std::vector<QVariantList> rows;
    rows.reserve(std::size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        rows.push_back({rs.text(QStringLiteral("IDNum")), rs.text(QStringLiteral("LastName")),
                        rs.text(QStringLiteral("FirstName")), rs.text(QStringLiteral("MiddleName")),
                        shownDate(rs.field(QStringLiteral("AdmDate"))),
                        shownDate(rs.field(QStringLiteral("DcrDate"))),
                        rs.text(QStringLiteral("HospNum")), rs.text(QStringLiteral("AccountNum")),
                        rs.text(QStringLiteral("Sex"))});
    }
    return RecordSet::fromRows(visitListColumns(), rows);
}

const QStringList &fileNumberListColumns()
{
    static const QStringList columns{
        QStringLiteral("File #"),      QStringLiteral("Last Name"),  QStringLiteral("First Name"),
        QStringLiteral("Middle Name"), QStringLiteral("Hospital #"), QStringLiteral("Closed"),
        QStringLiteral("Kind"),        QStringLiteral("ControlNum"), QStringLiteral("Spare")};
    return columns;
}

// 1 the section, 2 current only (a file number is never closed, so it changes nothing),
// 3 the search field ("0" last name, "1" file number), 4 the typed text: the section's numbers
// beginning with it, by name and then number.
RecordSet spRadio_FileNumberList(Connection &c, const ProcArgs &args)
{
    const bool byNumber = args.integer(3) == 1;
    const QString typed = args[4].trimmed();
    const QString byteOrder = c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    RecordSet rs =
        c.query(QStringLiteral("SELECT FileNum, LastName, FirstName, MiddleName, HospNum, Kind, "
                               "ControlNum FROM radiology.tbRadioFileNumbers WHERE Kind = ? AND ") +
                    (byNumber ? QStringLiteral("UPPER(FileNum) LIKE UPPER(?) ESCAPE '\\' ")
                              : QStringLiteral("UPPER(LastName) LIKE UPPER(?) ESCAPE '\\' ")) +
                    QStringLiteral("ORDER BY LastName %1, FirstName %1, MiddleName %1, FileNum %1")
                        .arg(byteOrder),
                {args[1].trimmed(), likeBeginsWith(withStoredApostrophes(typed))});
    std::vector<QVariantList> rows;
    rows.reserve(std::size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QVariantList row;
        for (const char *name : {"FileNum", "LastName", "FirstName", "MiddleName", "HospNum"})
            row << rs.text(QString::fromLatin1(name));
        row << QString() << rs.text(QStringLiteral("Kind")) << rs.text(QStringLiteral("ControlNum"))
            << QString();
        rows.push_back(row);
    }
    return RecordSet::fromRows(fileNumberListColumns(), rows);
}

} // namespace

void registerPatientListProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_OutPatientList"), {3}, spRadio_OutPatientList);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_FileNumberList"), {4}, spRadio_FileNumberList);
}

} // namespace ris::db
