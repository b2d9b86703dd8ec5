/*
 * Issues charge-slip numbers and looks up a request's swfin text. takeChargeSlip picks the table
 * and column behind a counter, raises the stored number and gets the number to issue back from
 * that same UPDATE, so no separate read comes before it. requestSwFin is independent of the
 * counters: one SELECT on a relation chosen by the connection's engine.
 */
#include "database/chargeslips.h"

#include "database/connection.h"
#include "database/crossschemaviews.h"
#include "database/dberror.h"

namespace ris::db {

namespace {

struct CounterTable {
    const char *table;
    const char *column;
};

// The two section values leave the switch for the shared return at the end. takeChargeSlip writes
// their SQL out in full, so for them this result only names the counter in the error text.
CounterTable formTable(ChargeSlipCounter counter)
{
    switch (counter) {
    case ChargeSlipCounter::CtScan:
        return {"radiology.tbCTOpd", "CSlip"};
    case ChargeSlipCounter::Xray:
        return {"radiology.tbXROpd", "CSlip"};
    case ChargeSlipCounter::Ultra:
        return {"radiology.tbULOpd", "CSlip"};
    case ChargeSlipCounter::Mri:
        return {"radiology.tbmriopd", "CSlip"};
    case ChargeSlipCounter::Mammo:
        return {"radiology.tbMammoSlip", "RefNum"};
    case ChargeSlipCounter::ObUltra:
        return {"radiology.tbOBULOPD", "CSlip"};
    case ChargeSlipCounter::Nuclear:
        return {"radiology.tbNucSlip", "ChargeSlip"};
    case ChargeSlipCounter::Section:
    case ChargeSlipCounter::SectionNullAsOne:
        break;
    }
    return {"radiology.tbRadiologyRevenues", "ChargeSlipNum"};
}

} // namespace

std::optional<qint64> takeChargeSlip(Connection &c, ChargeSlipCounter counter,
                                     const QString &revenueId)
{
    const CounterTable t = formTable(counter);
    const QString column = QString::fromLatin1(t.column);
    // RETURNING sees the new value; the number issued is the one before it. A NULL counter stays
    // NULL (NULL + 1), so a refused number writes nothing.
    QString sql;
    QVariantList binds;
    switch (counter) {
    case ChargeSlipCounter::SectionNullAsOne:
        // A stored 7 becomes 8 and 7 is issued. A NULL is read as 1, so the row becomes 2 and 1 is
        // issued, which keeps this branch clear of the NULL error below.
        sql = QStringLiteral("UPDATE radiology.tbRadiologyRevenues SET ChargeSlipNum = "
                             "COALESCE(ChargeSlipNum, 1) + 1 WHERE RevenueID = ? "
                             "RETURNING ChargeSlipNum - 1 AS Issued");
        binds << revenueId;
        break;
    case ChargeSlipCounter::Section:
        sql = QStringLiteral("UPDATE radiology.tbRadiologyRevenues SET ChargeSlipNum = "
                             "ChargeSlipNum + 1 WHERE RevenueID = ? "
                             "RETURNING ChargeSlipNum - 1 AS Issued");
        binds << revenueId;
        break;
    // Table and column names cannot be bound as values, so they are put into the text; they come
    // only from formTable's literals. revenueId plays no part here.
    default:
        // The table holds its one row, so the statement needs no condition.
        sql = QStringLiteral("UPDATE %1 SET %2 = %2 + 1 RETURNING %2 - 1 AS Issued")
                  .arg(QString::fromLatin1(t.table), column);
        break;
    }
    const RecordSet rs = c.query(sql, binds);
    // An UPDATE that matches no row returns none, which is kept apart from a row whose counter is
    // NULL.
    if (rs.eof())
        return std::nullopt;
    const Field issued = rs.field(0);
    if (issued.isNull())
        throw DbError(QStringLiteral("Invalid use of Null: the charge-slip counter %1.%2 holds "
                                     "no number.")
                          .arg(QString::fromLatin1(t.table), column));
    return issued.toLongLong();
}

QString requestSwFin(Connection &c, const QString &requestNum, const QString &revenueId)
{
    const RecordSet rs =
        c.query(QStringLiteral("SELECT swfin FROM %1 WHERE RequestNum = ? AND RevenueID = ?")
                    .arg(radiologyRequestsView(c.engine())),
                {requestNum.trimmed(), revenueId});
    return rs.eof() ? QString() : rs.text(QStringLiteral("swfin"));
}

} // namespace ris::db
