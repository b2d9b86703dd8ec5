/*
 * Reads and writes what surrounds an exam's listing row: its rates, its quantity and supply flags,
 * the machines, the form formats and the supplying departments. Each function builds one or more
 * statements and runs them on the Connection it is given, keeping nothing between calls. Table and
 * column names put into the SQL text come from literals in the code, while the caller's values are
 * bound. saveExamMaster is the one function here that opens a transaction, since it writes two
 * tables that have to agree.
 */
#include "database/exambuild.h"

#include "database/connection.h"
#include "database/recordset.h"

namespace ris::db {

RecordSet examRates(Connection &c, const QString &revenueId, const QString &itemId, bool vorn)
{
    QStringList columns;
    for (int i = 0; i < (vorn ? 8 : 9); ++i)
        columns << QStringLiteral("Rate") + QChar(u'A' + i);
    for (const char *family : {"ReaderFee", "HMORate", "HMOReaderFee"})
        for (int i = 0; i < 7; ++i)
            columns << QLatin1String(family) + QChar(u'A' + i);
    return c.query(QStringLiteral("SELECT %1 FROM radiology.tbBillExamListing WHERE RevenueID = ? "
                                  "AND ItemID = ?")
                       .arg(columns.join(QStringLiteral(", "))),
                   {revenueId.trimmed(), itemId});
}

ExamMasterTable examMasterTable(const QString &sectionForm)
{
    // Trimming and upper-casing make " xray " pick the X-ray table. An empty or unknown form falls
    // through to the shared table, the one result with a sectionKey; saveExamMaster tests that
    // field to decide whether the section is part of the key.
    const QString form = sectionForm.trimmed().toUpper();
    if (form == QLatin1String("XRAY"))
        return {QStringLiteral("build_file.tbcoXrayExam"), QStringLiteral("XRAYExamID"), {}};
    if (form == QLatin1String("CTSCAN"))
        return {QStringLiteral("build_file.tbcoCTExam"), QStringLiteral("CTExamID"), {}};
    if (form == QLatin1String("ULTRA"))
        return {QStringLiteral("build_file.tbcoUltraExam"), QStringLiteral("ULTRAExamID"), {}};
    if (form == QLatin1String("NUCLEAR"))
        return {QStringLiteral("build_file.tbcoNucExam"), QStringLiteral("NucExamID"), {}};
    return {QStringLiteral("build_file.tbcoOtherRevenue"), QStringLiteral("OtherRevenueID"),
            QStringLiteral("OtherSectionID")};
}

void saveExamMaster(Connection &c, const QString &sectionForm, const QString &revenueId,
                    const QString &examCode, const ExamMasterFlags &flags)
{
    // The table and column names come from the fixed list above, never from the caller's text.
    const ExamMasterTable m = examMasterTable(sectionForm);
    const QString open = flags.openQuantity ? QStringLiteral("1") : QStringLiteral("0");
    const QString supply = flags.isSupply ? QStringLiteral("1") : QStringLiteral("0");
    const QString exam = examCode.trimmed(), rev = revenueId.trimmed();
    // Opened before the first write, so an error in a later statement leaves neither the master
    // nor the listing row changed.
    Transaction t(c);
    QString where = m.examKey + QStringLiteral(" = ?");
    QVariantList keys{exam};
    if (!m.sectionKey.isEmpty()) {
        where += QStringLiteral(" AND ") + m.sectionKey + QStringLiteral(" = ?");
        keys << rev;
    }
    // The binds follow the placeholders: three SET values, then the exam code, then the section
    // when the table has a section key.
    QVariantList binds{open, flags.maxQuantity, supply};
    binds << keys;
    const int touched = c.execute(QStringLiteral("UPDATE %1 SET OpenQuantity = ?, MaxQty = ?, "
                                                 "isSupply = ? WHERE %2")
                                      .arg(m.table, where),
                                  binds);
    // No row matched the key, so the exam is new to this master and is inserted with the same
    // flags. The shared table names the section before the exam here, the reverse of the WHERE
    // clause above.
    if (touched == 0) {
        if (m.sectionKey.isEmpty())
            c.execute(QStringLiteral("INSERT INTO %1 (%2, OpenQuantity, MaxQty, isSupply) "
                                     "VALUES (?, ?, ?, ?)")
                          .arg(m.table, m.examKey),
                      {exam, open, flags.maxQuantity, supply});
        else
            c.execute(QStringLiteral("INSERT INTO %1 (%2, %3, OpenQuantity, MaxQty, isSupply) "
                                     "VALUES (?, ?, ?, ?, ?)")
                          .arg(m.table, m.sectionKey, m.examKey),
                      {rev, exam, open, flags.maxQuantity, supply});
    }
    // Runs after the update and after the insert alike, and repeats only the open-quantity flag.
    // It adds no listing row when the exam has none.
    c.execute(QStringLiteral("UPDATE radiology.tbBillExamListing SET OpenQuantity = ? "
                             "WHERE RevenueID = ? AND ItemID = ?"),
              {open, rev, exam});
    t.commit();
}

std::vector<BuildMachine> buildMachines(Connection &c)
{
    std::vector<BuildMachine> rows;
    for (RecordSet rs =
             c.query(QStringLiteral("SELECT MachineID, MachineName FROM "
                                    "radiology.tbRadioBuildMachines ORDER BY MachineID"));
         !rs.eof(); rs.moveNext())
        rows.push_back(
            {rs.text(QStringLiteral("MachineID")), rs.text(QStringLiteral("MachineName"))});
    return rows;
}

bool formatCodeExists(Connection &c, const QString &formType)
{
    return !c.query(QStringLiteral("SELECT FormType FROM radiology.tbRadioFormFormats "
                                   "WHERE FormType = ?"),
                    {formType.trimmed()})
                .eof();
}

int updateFormFormat(Connection &c, const QString &formType, const QString &description,
                     bool active)
{
    // The section is not part of the condition, so one call can change several rows; 0 means that
    // no format has the code.
    return c.execute(
        QStringLiteral("UPDATE radiology.tbRadioFormFormats SET FormDescription = ?, "
                       "Active = ? WHERE FormType = ?"),
        {description, active ? QStringLiteral("1") : QStringLiteral("0"), formType.trimmed()});
}

std::vector<SupplyDepartment> defaultSupplyDepartments(Connection &c, const QString &sectionForm)
{
    const QString form = sectionForm.trimmed().toUpper();
    static const std::pair<const char *, const char *> flags[] = {
        {"XRAY", "XRActive"}, {"CTSCAN", "CTActive"},   {"ULTRA", "USActive"},
        {"MRI", "MRIActive"}, {"MAMMO", "MAMMOActive"}, {"OBULTRA", "OBActive"},
    };
    // The starting value is the answer for NUCLEAR and for each form missing from the list:
    // "mammo" ends as MAMMOActive, while an unknown form keeps NUCActive.
    QString column = QStringLiteral("NUCActive");
    for (const auto &[f, col] : flags)
        if (form == QLatin1String(f))
            column = QString::fromLatin1(col);
    std::vector<SupplyDepartment> rows;
    for (RecordSet rs = c.query(QStringLiteral("SELECT RevenueID, ItemName FROM "
                                               "build_file.tbCoRevenueCode WHERE %1 = 'Y' "
                                               "ORDER BY RevenueID")
                                    .arg(column));
         !rs.eof(); rs.moveNext())
        rows.push_back({rs.text(QStringLiteral("RevenueID")), rs.text(QStringLiteral("ItemName"))});
    return rows;
}

} // namespace ris::db
