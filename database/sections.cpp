/*
 * Looks up sections in the revenue table, as lists for an employee or as single rows, and the
 * department behind a billing code. The functions that return whole sections share one column list
 * and one row converter, so a column added to a section must be added to both and to the struct.
 * The ordered queries also share an order clause and the extra columns it sorts by, which must be
 * used together.
 */
#include "database/sections.h"

#include "database/connection.h"

namespace ris::db {

namespace {

// The "r." prefix ties this list to the alias, so a statement using it must name the revenue table
// r.
const QString kSectionColumns =
    QStringLiteral("r.RevenueID, r.Form, r.Gtype, r.SectionName, r.RefNumSuffix, "
                   "r.RequestTableName, r.resultTableName");

SectionRow sectionOf(const RecordSet &rs)
{
    // Columns are found by name, so their order in the SELECT is free, but the values here must
    // follow the field order of SectionRow.
    return {rs.text(QStringLiteral("RevenueID")),      rs.text(QStringLiteral("Form")),
            rs.text(QStringLiteral("Gtype")),          rs.text(QStringLiteral("SectionName")),
            rs.text(QStringLiteral("RefNumSuffix")),   rs.text(QStringLiteral("RequestTableName")),
            rs.text(QStringLiteral("resultTableName"))};
}

} // namespace

// A section's place in the lists: those with a ListOrder first, by it, then the rest by revenue
// code. The engines sort NULL at opposite ends, hence the explicit flag; a DISTINCT list may
// only sort by what it selects, hence the columns.
static const QString kSectionOrderColumns = QStringLiteral(
    ", r.ListOrder, CASE WHEN r.ListOrder IS NULL THEN 1 ELSE 0 END AS ListOrderMissing");
// List orders 2, NULL and 1 come out as 1, 2, NULL: the flag is 0, 1 and 0, and it sorts before
// the number. RevenueID settles equal places.
static const QString kSectionOrder = QStringLiteral("ListOrderMissing, ListOrder, RevenueID");

std::vector<SectionRow> userSections(Connection &c, const QString &employee, bool activeOnly)
{
    // The join repeats a section for each matching password row; DISTINCT folds the copies into
    // one. The employee code is compared exactly as passed.
    QString sql = QStringLiteral("SELECT DISTINCT ") + kSectionColumns + kSectionOrderColumns +
                  QStringLiteral(" FROM radiology.tbRadiologyRevenues r "
                                 "INNER JOIN password.tbPasswordMain p ON p.OriginalDepartment = "
                                 "r.DeptNum WHERE p.EmployeeID = ?");
    // This condition has to be appended before the ORDER BY, which closes the statement.
    if (activeOnly)
        sql += QStringLiteral(" AND r.Active = '1'");
    sql += QStringLiteral(" ORDER BY ") + kSectionOrder;
    std::vector<SectionRow> rows;
    for (RecordSet rs = c.query(sql, {employee}); !rs.eof(); rs.moveNext())
        rows.push_back(sectionOf(rs));
    return rows;
}

std::optional<SectionRow> firstSection(Connection &c)
{
    // Inactive sections count here too. The sort is the one userSections uses, so both agree on
    // which section comes first.
    const RecordSet rs = c.query(QStringLiteral("SELECT ") + kSectionColumns +
                                 kSectionOrderColumns +
                                 QStringLiteral(" FROM radiology.tbRadiologyRevenues r ORDER BY ") +
                                 kSectionOrder + QStringLiteral(" LIMIT 1"));
    if (rs.eof())
        return std::nullopt;
    return sectionOf(rs);
}

std::optional<SectionRow> sectionRow(Connection &c, const QString &revenueId)
{
    const RecordSet rs = c.query(QStringLiteral("SELECT ") + kSectionColumns +
                                     QStringLiteral(" FROM radiology.tbRadiologyRevenues r "
                                                    "WHERE r.RevenueID = ?"),
                                 {revenueId});
    if (rs.eof())
        return std::nullopt;
    return sectionOf(rs);
}

int sectionGroupType(Connection &c, const QString &revenueId, bool activeOnly)
{
    QString sql = QStringLiteral(
        "SELECT DISTINCT Gtype FROM radiology.tbRadiologyRevenues WHERE RevenueID = ?");
    if (activeOnly)
        sql += QStringLiteral(" AND Active = '1'");
    const RecordSet rs = c.query(sql, {revenueId});
    // A stored group type of 0 can't be told apart from a missing section by the result.
    return rs.eof() ? 0 : rs.field(QStringLiteral("Gtype")).toInt();
}

std::optional<QString> revenueCodeDepartment(Connection &c, const QString &revenueId)
{
    const RecordSet rs =
        c.query(QStringLiteral("SELECT DISTINCT DepartmentCode FROM build_file.tbCoRevenueCode "
                               "WHERE risactive = '1' AND RecordStatus = 'A' AND revenueid = ?"),
                {revenueId});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("DepartmentCode"));
}

} // namespace ris::db
