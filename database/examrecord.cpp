/*
 * Looks up two single values of an exam, its form type and its fixed rate, and keeps a missing row
 * (nullopt) apart from an empty value (""). The form type comes from the listing row, while the
 * fixed rate comes from a table chosen by section code.
 */
#include "database/examrecord.h"

#include "database/connection.h"

namespace ris::db {

std::optional<QString> examFormType(Connection &c, const QString &revenueId, const QString &itemId)
{
    const RecordSet rs = c.query(QStringLiteral("SELECT FORMTYPE FROM radiology.tbBillExamListing "
                                                "WHERE RevenueID = ? AND ItemID = ?"),
                                 {revenueId, itemId});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("FORMTYPE"));
}

std::optional<QString> examFixRate(Connection &c, const QString &sectionCode,
                                   const QString &listingRevenueId, const QString &itemId)
{
    struct Master {
        const char *section;
        const char *statement;
    };
    // Each statement takes the item id as its one bind and names its result FixRate, so the loop
    // below can run and read them all alike.
    static const Master masters[] = {
        {"CT", "SELECT COALESCE(Fixrate, '') AS FixRate FROM build_file.tbcoCTExam "
               "WHERE CTExamID = ?"},
        {"XR", "SELECT COALESCE(Fixrate, '') AS FixRate FROM build_file.tbcoXrayExam "
               "WHERE XRAYExamID = ?"},
        {"US", "SELECT COALESCE(Fixrate, '') AS FixRate FROM build_file.tbcoUltraExam "
               "WHERE ULTRAExamID = ?"},
        {"NU", "SELECT COALESCE(Fixrate, '') AS FixRate FROM build_file.tbcoNucExam "
               "WHERE NucExamID = ?"},
    };
    for (const Master &m : masters) {
        if (sectionCode == QLatin1String(m.section)) {
            const RecordSet rs = c.query(QString::fromLatin1(m.statement), {itemId});
            // A section with its own master stops here: a missing exam is not looked up in the
            // listing, and listingRevenueId plays no part.
            if (rs.eof())
                return std::nullopt;
            return rs.text(QStringLiteral("FixRate"));
        }
    }
    const RecordSet rs =
        c.query(QStringLiteral("SELECT COALESCE(FixRate, '') AS FixRate FROM "
                               "radiology.tbBillExamListing WHERE ItemID = ? AND RevenueID = ?"),
                {itemId, listingRevenueId});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("FixRate"));
}

} // namespace ris::db
