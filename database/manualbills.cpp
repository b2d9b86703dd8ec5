/*
 * Searches three tables in turn for a row with the given visit and receipt number, both trimmed,
 * and reports which one has it.
 */
#include "database/manualbills.h"

#include "database/connection.h"

namespace ris::db {

ExistingBill findExistingBill(Connection &c, const QString &idNum, const QString &orNumber)
{
    const struct {
        const char *table;
        ExistingBill answer;
    } tables[] = {
        {"radiology.tbRadManualBill", ExistingBill::ManualBill},
        {"billing.tbBillDailyBill", ExistingBill::AdmissionPosting},
        {"billing.tbBillOPDailyOut", ExistingBill::OutPatientPosting},
    };
    // The array order decides the answer when several tables hold the pair; only these fixed table
    // names enter the SQL text.
    for (const auto &t : tables)
        if (!c.query(QStringLiteral("SELECT IDNum FROM %1 WHERE IDNum = ? AND RefNum = ? LIMIT 1")
                         .arg(QString::fromLatin1(t.table)),
                     {idNum.trimmed(), orNumber.trimmed()})
                 .eof())
            return t.answer;
    return ExistingBill::None;
}

} // namespace ris::db
