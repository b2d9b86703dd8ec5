/*
 * Finds exams, doctors, companies, zip codes or dosages by a typed code or by the beginning of a
 * code or name. sourceOf turns the scope into pieces of SQL, exactCode and codeCandidates each add
 * their own condition on the typed text and run the statement, and rowOf copies a record into a
 * CodeSearchRow. The scope's bound values go first, because their placeholders stand in the part
 * of the statement that comes first.
 */
#include "database/codesearch.h"

#include "database/connection.h"
#include "database/dialect.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

using Table = CodeSearchScope::Table;

// The statement of one table without its condition on the typed text: the columns (as Code,
// Name and the rest), the table, the rows the scope allows, the code column, the name
// expression matched and the order.
struct Source {
    // Has to end in a complete WHERE condition, since both searches append " AND ..." to it.
    // Tables without a filter of their own therefore carry "WHERE 1 = 1".
    QString select;
    QString codeColumn;
    QString nameMatched;
    QString order;
    // Values for the placeholders inside select, in their order; empty when it has none.
    QVariantList scopeBinds;
};

Source sourceOf(Connection &c, const CodeSearchScope &scope)
{
    // The engine's own wording for the token, placed after each sort column below.
    const QString byteOrder = c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    switch (scope.table) {
    case Table::Exams: {
        Source s;
        s.select = QStringLiteral(
            "SELECT e.ItemID AS Code, e.Description AS Name, e.Classification, e.FixRate, "
            "e.RateA, e.RateB, "
            "e.RateC, e.RateD, e.RateE, e.RateF, e.RateG, e.RateH "
            "FROM radiology.tbBillExamListing e WHERE e.Status = 'A' AND ");
        // A RevenueID wins over the form. A form can cover several sections, so the same ItemID
        // may then come back more than once.
        if (!scope.revenueId.trimmed().isEmpty()) {
            s.select += QStringLiteral("e.RevenueID = ?");
            s.scopeBinds = {scope.revenueId.trimmed()};
        } else {
            s.select +=
                QStringLiteral("e.RevenueID IN (SELECT r.RevenueID FROM "
                               "radiology.tbRadiologyRevenues r WHERE UPPER(r.Form) = UPPER(?))");
            s.scopeBinds = {scope.form.trimmed()};
        }
        s.codeColumn = QStringLiteral("e.ItemID");
        s.nameMatched = QStringLiteral("e.Description");
        // The code as last sort key puts exams of the same description in code order, which also
        // decides which of them a LIMIT keeps.
        s.order = QStringLiteral("e.Description %1, e.ItemID %1").arg(byteOrder);
        return s;
    }
    case Table::Doctors:
        return {QStringLiteral("SELECT d.DoctorID AS Code, d.LastName, d.FirstName, d.MiddleName "
                               "FROM build_file.tbCoDoctor d WHERE 1 = 1"),
                QStringLiteral("d.DoctorID"),
                // "CRUZ" and "CRUZ, JU" both find JUAN CRUZ.
                QStringLiteral("d.LastName || ', ' || d.FirstName"),
                QStringLiteral("d.LastName %1, d.FirstName %1, d.MiddleName %1, d.DoctorID %1")
                    .arg(byteOrder),
                {}};
    case Table::Companies:
        return {QStringLiteral("SELECT k.AccountNum AS Code, k.Company AS Name "
                               "FROM build_file.tbCoCompany k WHERE 1 = 1"),
                QStringLiteral("k.AccountNum"),
                QStringLiteral("k.Company"),
                QStringLiteral("k.Company %1, k.AccountNum %1").arg(byteOrder),
                {}};
    // A NULL town is compared as empty text, so the name condition gives true or false instead of
    // NULL.
    case Table::ZipCodes:
        return {QStringLiteral("SELECT z.ZipCode AS Code, z.Town AS Name, z.Province "
                               "FROM build_file.tbCoZipCode z WHERE 1 = 1"),
                QStringLiteral("z.ZipCode"),
                QStringLiteral("COALESCE(z.Town, '')"),
                QStringLiteral("z.Town %1, z.ZipCode %1").arg(byteOrder),
                {}};
    case Table::Dosages:
        return {QStringLiteral("SELECT d.DosageID AS Code, d.Dosage AS Name, d.Frequency "
                               "FROM build_file.tbCoDosage d WHERE 1 = 1"),
                QStringLiteral("d.DosageID"),
                QStringLiteral("d.Dosage"),
                QStringLiteral("d.Dosage %1, d.DosageID %1").arg(byteOrder),
                {}};
    }
    return {};
}

CodeSearchRow rowOf(const RecordSet &rs, Table table)
{
    // Members that the chosen table does not supply keep their defaults.
    CodeSearchRow row;
    row.Code = rs.text(QStringLiteral("Code"));
    switch (table) {
    case Table::Exams: {
        row.Name = rs.text(QStringLiteral("Name"));
        row.Classification = rs.text(QStringLiteral("Classification"));
        row.FixRate = rs.text(QStringLiteral("FixRate"));
        static const char *const rates[] = {"RateA", "RateB", "RateC", "RateD",
                                            "RateE", "RateF", "RateG", "RateH"};
        // Pairs by position, Rates[0] with RateA up to Rates[7] with RateH, so the name list and
        // the array must stay the same length and order.
        for (std::size_t i = 0; i < row.Rates.size(); ++i)
            row.Rates[i] = rs.field(QString::fromLatin1(rates[i])).toDouble();
        break;
    }
    case Table::Doctors:
        row.LastName = rs.text(QStringLiteral("LastName"));
        row.FirstName = rs.text(QStringLiteral("FirstName"));
        row.MiddleName = rs.text(QStringLiteral("MiddleName"));
        // Trimming drops the blank left by an empty middle name: CRUZ, JUAN and no middle name
        // give "CRUZ, JUAN". The three values are filled in together, so a percent sign inside a
        // name is not taken for a place marker.
        row.Name =
            QStringLiteral("%1, %2 %3").arg(row.LastName, row.FirstName, row.MiddleName).trimmed();
        break;
    case Table::Companies:
        row.Name = rs.text(QStringLiteral("Name"));
        break;
    case Table::ZipCodes:
        row.Name = rs.text(QStringLiteral("Name"));
        row.Province = rs.text(QStringLiteral("Province"));
        break;
    case Table::Dosages:
        row.Name = rs.text(QStringLiteral("Name"));
        row.Frequency = QString::number(rs.field(QStringLiteral("Frequency")).toLongLong());
        break;
    }
    return row;
}

} // namespace

std::optional<CodeSearchRow> exactCode(Connection &c, const CodeSearchScope &scope,
                                       const QString &code)
{
    const QString typed = code.trimmed();
    // Blank input is answered without running a statement.
    if (typed.isEmpty())
        return std::nullopt;
    const Source s = sourceOf(c, scope);
    QVariantList binds = s.scopeBinds;
    binds << typed;
    // Two rows are enough to tell that the code is not one row's.
    RecordSet rs = c.query(
        s.select + QStringLiteral(" AND UPPER(%1) = UPPER(?) LIMIT 2").arg(s.codeColumn), binds);
    if (rs.recordCount() != 1)
        return std::nullopt;
    return rowOf(rs, scope.table);
}

std::vector<CodeSearchRow> codeCandidates(Connection &c, const CodeSearchScope &scope,
                                          const QString &text, int limit)
{
    const QString typed = text.trimmed();
    const Source s = sourceOf(c, scope);
    QVariantList binds = s.scopeBinds;
    // Follows the order of the placeholders: scope, code pattern, name pattern, limit. For a
    // section's exams and the default limit that makes four values, the last being 500. Only the
    // name pattern goes through withStoredApostrophes; the code is matched as typed.
    binds << likeBeginsWith(typed) << likeBeginsWith(withStoredApostrophes(typed)) << limit;
    // The ESCAPE clauses make the backslash the mark for a literal percent sign or underscore, and
    // must agree with what likeBeginsWith writes. The arg call fills in only this appended part,
    // before it is joined to select.
    RecordSet rs = c.query(s.select + QStringLiteral(" AND (UPPER(%1) LIKE UPPER(?) ESCAPE '\\' OR "
                                                     "UPPER(%2) LIKE UPPER(?) ESCAPE '\\') "
                                                     "ORDER BY %3 LIMIT ?")
                                          .arg(s.codeColumn, s.nameMatched, s.order),
                           binds);
    std::vector<CodeSearchRow> rows;
    rows.reserve(std::size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows.push_back(rowOf(rs, scope.table));
    return rows;
}

} // namespace ris::db
