#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace ris::db {

class Connection;

// One section (radiology.tbRadiologyRevenues) as the section lists hold it.
struct SectionRow {
    QString RevenueID;
    QString Form;
    QString Gtype;
    QString SectionName;
    QString RefNumSuffix;
    QString RequestTableName;
    QString ResultTableName;
};

// The sections of the employee's department (only the active ones when `activeOnly`). The order
// is fixed by RevenueID so that the positions, and with them the section a switch lands on, are
// the same on every engine and every run.
std::vector<SectionRow> userSections(Connection &c, const QString &employee, bool activeOnly);
// The first section by RevenueID, the stand-in for a user whose department has none.
std::optional<SectionRow> firstSection(Connection &c);

// The section of a RevenueID, active or not.
std::optional<SectionRow> sectionRow(Connection &c, const QString &revenueId);

// Group type of a section, 0 when no section (no active one, when `activeOnly`) has it.
int sectionGroupType(Connection &c, const QString &revenueId, bool activeOnly);
// The DepartmentCode of an active billing revenue code (build_file.tbCoRevenueCode): the section
// that owns a supply or medicine code. Nothing when the code has no row; empty when the row
// names none.
std::optional<QString> revenueCodeDepartment(Connection &c, const QString &revenueId);

} // namespace ris::db
