/*
 * Keeps the data behind the department's sections: their table names, their type numbers, the
 * billing codes tied to them and one background picture. A new section's number is shown with
 * proposedSectionType and really issued with takeSectionType, both working from the same counter
 * and the highest stored type. takeSectionType leaves the transaction to its caller, while
 * saveBGImage opens and commits its own.
 */
#include "database/revenues.h"

#include "database/connection.h"
#include "database/dberror.h"
#include "database/textmatch.h"

#include <algorithm>

namespace ris::db {

namespace {

// Both type number functions must use this one key, or the proposed number would no longer follow
// the issued ones.
const QString kTypeCounter = QStringLiteral("GTYPE");

} // namespace

SectionTables sectionTablesOfForm(const QString &form)
{
    static const struct {
        const char *form;
        SectionTables tables;
    } known[] = {
        {"XRAY", {"tbXRRequest", "tbXRResult", "tbXrResultHistory"}},
        {"CTSCAN", {"tbCTRequest", "tbCTResult", "tbCTResultHistory"}},
        {"ULTRA", {"tbULRequest", "tbULResult", "tbUltraResultHistory"}},
        {"MRI", {"tbMRIRequest", "tbMRIResult", "tbMRIResultHistory"}},
        {"MAMMO", {"tbMammoMaster", "tbMammoResult", "tbMAMMOResultHistory"}},
        {"OBULTRA", {"tbOBULRequest", "tbOBULResult", "tbOBResultHistory"}},
        {"NUCLEAR", {"tbNucMaster", "tbNucLogBook", "tbNucResultHistory"}},
    };
    // Case and outer spaces do not matter: " xray " finds XRAY. An empty or unknown form falls
    // through to the common tables.
    const QString key = form.trimmed().toUpper();
    for (const auto &k : known) {
        if (key == QLatin1String(k.form))
            return k.tables;
    }
    return {QStringLiteral("tbRequestMaster"), QStringLiteral("tbResultMaster"),
            QStringLiteral("tbRadioResultHistory")};
}

qint64 proposedSectionType(Connection &c)
{
    const RecordSet rs = c.query(QStringLiteral(
        "SELECT COALESCE(MAX(Gtype), 0) AS Highest FROM radiology.tbRadiologyRevenues"));
    const qint64 highest = rs.eof() ? 0 : rs.field(0).toLongLong();
    // With a highest type of 12 and a counter at 15 the proposal is 16; with 20 stored it is 21.
    return std::max(highest, c.dialect().peekCounter(c, kTypeCounter)) + 1;
}

// The CASE picks the larger of counter + 1 and highest type + 1: counter 15 and highest 12 give
// 16, highest 20 gives 21. MAX yields a row even for an empty table, so the first number is 1.
// SQLite needs the WHERE 1 = 1 to read ON CONFLICT as the upsert and not as a join condition.
qint64 takeSectionType(Connection &c)
{
    // The counter row is written first, so a second workstation's save waits here until the
    // first one ends and then sees its number; the highest stored type keeps numbers given by
    // hand or by older programs from being issued again.
    RecordSet rs = c.query(
        QStringLiteral(
            "INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) "
            "SELECT CAST(? AS VARCHAR(60)), COALESCE(MAX(Gtype), 0) + 1 "
            "FROM radiology.tbRadiologyRevenues WHERE 1 = 1 "
            "ON CONFLICT (CounterKey) DO UPDATE SET CounterValue = CASE WHEN "
            "tbRISCounter.CounterValue + 1 > excluded.CounterValue THEN "
            "tbRISCounter.CounterValue + 1 ELSE excluded.CounterValue END RETURNING CounterValue"),
        {kTypeCounter});
    if (rs.eof())
        throw DbError(QStringLiteral("The counter %1 returned no value.").arg(kTypeCounter));
    return rs.field(0).toLongLong();
}

RecordSet searchRevenueCodes(Connection &c, const QString &text)
{
    // Apostrophes are converted before the text is escaped for LIKE. The two patterns are bound in
    // the order of the conditions, name first, then code.
    const QString stored = withStoredApostrophes(text);
    const Dialect &d = c.dialect();
    return c.query(
        QStringLiteral("SELECT RevenueID, ItemName, LocationID FROM "
                       "build_file.tbCoRevenueCode WHERE RecordStatus = 'A' AND (") +
            d.likeAnyCaseSql(QStringLiteral("ItemName")) + QStringLiteral(" OR ") +
            d.likeAnyCaseSql(QStringLiteral("RevenueID")) + QStringLiteral(")"),
        {QStringLiteral("%") + likeEscaped(stored) + QStringLiteral("%"), likeBeginsWith(stored)});
}

int setRevenueCodeDepartment(Connection &c, const QString &revenueId)
{
    return c.execute(QStringLiteral("UPDATE build_file.tbCoRevenueCode SET DepartmentCode = ? "
                                    "WHERE RevenueID = ?"),
                     {revenueId, revenueId});
}

void saveBGImage(Connection &c, const QByteArray &picture, const QString &employeeCode)
{
    // Update and insert form one unit. On an empty table MIN(userid) is null and matches no row,
    // so the count of 0 leads to the insert.
    Transaction t(c);
    // The update comes first so that it holds the table while the insert is decided.
    const int updated =
        c.execute(QStringLiteral("UPDATE radiology.tbRadBG SET BGImage = ? WHERE userid = "
                                 "(SELECT MIN(userid) FROM radiology.tbRadBG)"),
                  {picture});
    if (updated == 0)
        c.execute(QStringLiteral("INSERT INTO radiology.tbRadBG (userid, BGImage) VALUES (?, ?)"),
                  {employeeCode, picture});
    t.commit();
}

} // namespace ris::db
