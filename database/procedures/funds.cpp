#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"

namespace ris::db {

namespace {

// Amounts go into the statements as cents, so both engines compute them exactly.
QString cents(Money m)
{
    return m.toText(2);
}

Money amountOf(const Field &f, const QString &what)
{
    const std::optional<Money> m = Money::parse(f.text());
    if (!m)
        throw DbError(QStringLiteral("%1 is not an amount: %2").arg(what, f.text()));
    return *m;
}

// The accounts of the patient's visits and admissions still open: an allocation under one of
// them is the account the patient is registered with, so it comes first.
QString registeredFirstSql()
{
    return QStringLiteral(
        "CASE WHEN a.AccountNum IN (SELECT v.AccountNum FROM patient_data.tbOutPatient v "
        "WHERE v.HospNum = a.HospNum AND v.DcrDate IS NULL AND v.AccountNum IS NOT NULL "
        "UNION SELECT p.AccountNum FROM patient_data.tbPatient p WHERE p.HospNum = a.HospNum "
        "AND p.DcrDate IS NULL AND p.AccountNum IS NOT NULL) THEN 0 ELSE 1 END");
}

// Every allocation of the patient for the cost centre, the registered account first.
RecordSet sp_PDAF_GetAllocation(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT a.AccountNum, a.FundBalance, a.CompanyID, a.SeqNum "
                                  "FROM billing.tbPDAFAllocation a WHERE a.HospNum = ? AND "
                                  "a.DeptID = ? ORDER BY ") +
                       registeredFirstSql() + QStringLiteral(", a.AccountNum, a.SeqNum"),
                   {a[1].trimmed(), a[2].trimmed()});
}

// The allocation under the account the visit is charged to, for the cost centre.
RecordSet sp_PDAF_GetAllocation_RegAccount(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral("SELECT a.FundBalance FROM billing.tbPDAFAllocation a WHERE a.HospNum = ? "
                       "AND a.DeptID = ? AND a.AccountNum IN (SELECT AccountNum FROM "
                       "patient_data.tbOutPatient WHERE IDNum = ? UNION SELECT AccountNum FROM "
                       "patient_data.tbPatient WHERE IDNum = ?) ORDER BY a.SeqNum"),
        {a[1].trimmed(), a[3].trimmed(), a[2].trimmed(), a[2].trimmed()});
}

// The patient's allocations for the cost centre under accounts other than the given one.
RecordSet sp_PDAF_GetAllocation_unRegAccount(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT a.AccountNum, a.CompanyID, a.FundBalance "
                                  "FROM billing.tbPDAFAllocation a WHERE a.HospNum = ? AND "
                                  "a.AccountNum <> ? AND a.DeptID = ? "
                                  "ORDER BY a.AccountNum, a.SeqNum"),
                   {a[1].trimmed(), a[2].trimmed(), a[3].trimmed()});
}

// Values: IdNum, HospNum, account, amount, RefNum, DrCr, RevenueID, SeqNum, UserID, ItemID.
// The payment comes off the allocation (account, SeqNum); one that the balance does not cover,
// as when another workstation has drawn on it since it was read, is refused.
RecordSet sp_PARS_SaveCompanyPayment(Connection &c, const ProcArgs &a)
{
    const Money amount = a.money(4);
    if (amount <= Money())
        throw DbError(
            QStringLiteral("%1: a payment must be above zero: %2").arg(a.procedure(), a[4]));
    const QString account = a[3].trimmed(), seq = a[8].trimmed();
    const int touched =
        c.execute(QStringLiteral("UPDATE billing.tbPDAFAllocation SET "
                                 "FundBalance = ROUND(FundBalance - CAST(? AS NUMERIC(12,2)), 2), "
                                 "UtilizedFund = ROUND(UtilizedFund + CAST(? AS NUMERIC(12,2)), 2) "
                                 "WHERE AccountNum = ? AND SeqNum = ? AND HospNum = ? "
                                 "AND FundBalance >= CAST(? AS NUMERIC(12,2))"),
                  {cents(amount), cents(amount), account, seq, a[2].trimmed(), cents(amount)});
    if (touched != 1)
        throw DbError(QStringLiteral("%1: the allocation %2 (sequence %3) of the patient does not "
                                     "cover %4")
                          .arg(a.procedure(), account, seq, cents(amount)));
    c.execute(QStringLiteral("INSERT INTO billing.tbPARSCompanyPayment (IdNum, HospNum, "
                             "AccountNum, CompanyID, SeqNum, Amount, RefNum, DrCr, RevenueID, "
                             "ItemID, UserID, TransDate) SELECT ?, ?, AccountNum, CompanyID, "
                             "SeqNum, CAST(? AS NUMERIC(12,2)), ?, ?, ?, ?, ?, ") +
                  c.dialect().nowSql() +
                  QStringLiteral(" FROM billing.tbPDAFAllocation WHERE AccountNum = ? AND "
                                 "SeqNum = ?"),
              {a[1].trimmed(), a[2].trimmed(), cents(amount), a[5].trimmed(), a[6].trimmed(),
               a[7].trimmed(), a[10].trimmed(), a[9].trimmed(), account, seq});
    return {};
}

// Values: IdNum, HospNum, CompanyID, amount, RefNum, DrCr, RevenueID, SeqNum, UserID, ItemID.
// Takes back the oldest payment of the item from that company and allocation that is not
// reversed yet; the amount (its sign aside) may not exceed the payment's. The allocation gets
// the amount back.
RecordSet sp_PARS_CancelCompanyPayment(Connection &c, const ProcArgs &a)
{
    Money amount = a.money(4);
    if (amount < Money())
        amount = -amount;
    const RecordSet p =
        c.query(QStringLiteral("SELECT PaymentID, AccountNum, SeqNum, Amount FROM "
                               "billing.tbPARSCompanyPayment WHERE IdNum = ? AND RefNum = ? AND "
                               "RevenueID = ? AND ItemID = ? AND CompanyID = ? AND SeqNum = ? AND "
                               "Amount > 0 AND ReversedBy IS NULL ORDER BY PaymentID"),
                {a[1].trimmed(), a[5].trimmed(), a[7].trimmed(), a[10].trimmed(), a[3].trimmed(),
                 a[8].trimmed()});
    if (p.eof())
        throw DbError(QStringLiteral("%1: no payment of item %2 on %3 is left to reverse")
                          .arg(a.procedure(), a[10].trimmed(), a[5].trimmed()));
    const Money paid = amountOf(p.field(QStringLiteral("Amount")), QStringLiteral("The payment"));
    if (amount > paid || amount == Money())
        throw DbError(QStringLiteral("%1: cannot reverse %2 of a payment of %3")
                          .arg(a.procedure(), cents(amount), cents(paid)));
    const qint64 paymentId = p.field(QStringLiteral("PaymentID")).toLongLong();
    const QString account = p.text(QStringLiteral("AccountNum"));
    const QString seq = p.text(QStringLiteral("SeqNum"));
    c.execute(QStringLiteral("INSERT INTO billing.tbPARSCompanyPayment (IdNum, HospNum, "
                             "AccountNum, CompanyID, SeqNum, Amount, RefNum, DrCr, RevenueID, "
                             "ItemID, UserID, TransDate, ReversalOf) VALUES (?, ?, ?, ?, ?, "
                             "CAST(? AS NUMERIC(12,2)), ?, ?, ?, ?, ?, ") +
                  c.dialect().nowSql() + QStringLiteral(", ?)"),
              {a[1].trimmed(), a[2].trimmed(), account, a[3].trimmed(), seq, cents(-amount),
               a[5].trimmed(), a[6].trimmed(), a[7].trimmed(), a[10].trimmed(), a[9].trimmed(),
               paymentId});
    const RecordSet r = c.query(QStringLiteral("SELECT MAX(PaymentID) AS ID FROM "
                                               "billing.tbPARSCompanyPayment WHERE ReversalOf = ?"),
                                {paymentId});
    c.execute(QStringLiteral("UPDATE billing.tbPARSCompanyPayment SET ReversedBy = ? "
                             "WHERE PaymentID = ?"),
              {r.field(QStringLiteral("ID")).toLongLong(), paymentId});
    c.execute(QStringLiteral("UPDATE billing.tbPDAFAllocation SET "
                             "FundBalance = ROUND(FundBalance + CAST(? AS NUMERIC(12,2)), 2), "
                             "UtilizedFund = ROUND(UtilizedFund - CAST(? AS NUMERIC(12,2)), 2) "
                             "WHERE AccountNum = ? AND SeqNum = ?"),
              {cents(amount), cents(amount), account, seq});
    return {};
}

// The visit's registration keeps what the sponsor funds have paid of it, net of reversals.
RecordSet SP_PDAF_UpdateOPDRegistration(Connection &c, const ProcArgs &a)
{
    const QString hosp = a[1].trimmed(), id = a[2].trimmed();
    const RecordSet s = c.query(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS Total FROM "
                                               "billing.tbPARSCompanyPayment WHERE IdNum = ?"),
                                {id});
    const QString total =
        cents(amountOf(s.field(QStringLiteral("Total")), QStringLiteral("Total")));
    const QString now = c.dialect().nowSql();
    if (c.execute(QStringLiteral("UPDATE billing.tbPDAFRegistration SET HospNum = ?, "
                                 "UtilizedFund = CAST(? AS NUMERIC(12,2)), UpdatedAt = ") +
                      now + QStringLiteral(" WHERE IdNum = ?"),
                  {hosp, total, id}) == 0)
        c.execute(QStringLiteral("INSERT INTO billing.tbPDAFRegistration (IdNum, HospNum, "
                                 "UtilizedFund, UpdatedAt) VALUES (?, ?, "
                                 "CAST(? AS NUMERIC(12,2)), ") +
                      now + QStringLiteral(")"),
                  {id, hosp, total});
    return {};
}

// The patient's funds for the cost centre; no row without an allocation.
RecordSet sp_PDAF_GetBalance(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT FundBalance, UtilizedFund, AllocatedFund FROM (SELECT "
                                  "SUM(FundBalance) AS FundBalance, SUM(UtilizedFund) AS "
                                  "UtilizedFund, SUM(AllocatedFund) AS AllocatedFund, COUNT(*) AS "
                                  "Allocations FROM billing.tbPDAFAllocation WHERE HospNum = ? AND "
                                  "DeptID = ?) t WHERE Allocations > 0"),
                   {a[1].trimmed(), a[2].trimmed()});
}

// The visit's charges in the cost centre (HospBill) and what is left of them after the sponsor
// payments (Amount).
RecordSet sp_PDAF_GetRemBill(Connection &c, const ProcArgs &a)
{
    const QString id = a[1].trimmed(), dept = a[2].trimmed();
    const RecordSet rs = c.query(
        QStringLiteral(
            "SELECT (SELECT COALESCE(SUM(Amount), 0) FROM billing.tbBillOPDailyOut WHERE IDNum = "
            "? AND RevenueID = ?) + (SELECT COALESCE(SUM(Amount), 0) FROM "
            "billing.tbBillDailyBill WHERE IDNum = ? AND RevenueID = ?) AS HospBill, "
            "(SELECT COALESCE(SUM(Amount), 0) FROM billing.tbPARSCompanyPayment WHERE IdNum = ? "
            "AND RevenueID = ?) AS Paid"),
        {id, dept, id, dept, id, dept});
    const Money bill = amountOf(rs.field(QStringLiteral("HospBill")), QStringLiteral("HospBill"));
    const Money paid = amountOf(rs.field(QStringLiteral("Paid")), QStringLiteral("Paid"));
    return RecordSet::fromRows({QStringLiteral("Amount"), QStringLiteral("HospBill")},
                               {{cents(bill - paid), cents(bill)}});
}

// The payments of the item not reversed yet, oldest first: the allocation's sequence number
// (RequestNum), company, account and amount of each.
RecordSet sp_PDAF_GetSavedPayment(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT SeqNum AS RequestNum, CompanyID, AccountNum, Amount "
                                  "FROM billing.tbPARSCompanyPayment WHERE IdNum = ? AND RefNum "
                                  "= ? AND RevenueID = ? AND ItemID = ? AND Amount > 0 AND "
                                  "ReversedBy IS NULL ORDER BY PaymentID"),
                   {a[1].trimmed(), a[2].trimmed(), a[3].trimmed(), a[4].trimmed()});
}

// A row when the visit is charged to an account that holds sponsor funds of its patient.
RecordSet sp_Pars_CheckCompany(Connection &c, const ProcArgs &a)
{
    const QString id = a[1].trimmed();
    return c.query(QStringLiteral("SELECT DISTINCT v.IDNum, v.AccountNum, a.CompanyID FROM (SELECT "
                                  "IDNum, HospNum, AccountNum FROM patient_data.tbOutPatient "
                                  "WHERE IDNum = ? UNION ALL SELECT IDNum, HospNum, AccountNum "
                                  "FROM patient_data.tbPatient WHERE IDNum = ?) v INNER JOIN "
                                  "billing.tbPDAFAllocation a ON a.AccountNum = v.AccountNum "
                                  "AND a.HospNum = v.HospNum"),
                   {id, id});
}

// The discount type the visit or admission of the patient is registered with (NULL for none);
// no row for a number the patient does not have.
RecordSet spRadio_GetDiscountType(Connection &c, const ProcArgs &a)
{
    const QString hosp = a[1].trimmed(), id = a[2].trimmed();
    return c.query(QStringLiteral("SELECT DiscType FROM patient_data.tbOutPatient WHERE HospNum = "
                                  "? AND IDNum = ? UNION ALL SELECT DiscType FROM "
                                  "patient_data.tbPatient WHERE HospNum = ? AND IDNum = ?"),
                   {hosp, id, hosp, id});
}

// Whole cents of an amount that has at most two decimals.
qint64 centsOf(Money m)
{
    return Money::parse(m.toText(2))->tenThousandths() / 100;
}

// Half to even, as the client rounds every amount it cuts.
qint64 divideHalfEven(qint64 numerator, qint64 denominator)
{
    qint64 q = numerator / denominator;
    const qint64 r = numerator % denominator;
    const qint64 twice = 2 * (r < 0 ? -r : r);
    const qint64 sign = (numerator < 0) ? -1 : 1;
    if (twice > denominator || (twice == denominator && q % 2 != 0))
        q += sign;
    return q;
}

// Values: RevenueID, item, discount type, MSS class, with mark-up ("-1" / "0"). The item's
// cash price (RateA of the section's listing) and the discount of the type's rate: the rate of
// the patient's class when the type has one, else the type's own; the mark-up rate when the
// item is priced with its mark-ups. No row for an item the section does not list; discount 0
// without a type or a rate.
RecordSet spRadio_GetDiscount(Connection &c, const ProcArgs &a)
{
    const RecordSet item = c.query(QStringLiteral("SELECT RateA FROM radiology.tbBillExamListing "
                                                  "WHERE RevenueID = ? AND ItemID = ?"),
                                   {a[1].trimmed(), a[2].trimmed()});
    const QStringList columns{QStringLiteral("NetAmount"), QStringLiteral("Discount"),
                              QStringLiteral("Price")};
    if (item.eof())
        return RecordSet::fromRows(columns, {});
    const Money price = amountOf(item.field(QStringLiteral("RateA")), QStringLiteral("RateA"));
    const bool withMarkUp = a.flag(5);
    const RecordSet rate =
        c.query(QStringLiteral("SELECT Rate, MarkUpRate FROM radiology.tbRadioDiscountRates WHERE "
                               "DiscType = ? AND (MSSClassification = ? OR MSSClassification = '') "
                               "ORDER BY CASE WHEN MSSClassification = '' THEN 1 ELSE 0 END"),
                {a[3].trimmed(), a[4].trimmed()});
    Money discount;
    if (!rate.eof()) {
        const Money percent =
            amountOf(rate.field(withMarkUp ? QStringLiteral("MarkUpRate") : QStringLiteral("Rate")),
                     QStringLiteral("The discount rate"));
        // cents × hundredths of a percent / 10000 gives cents.
        const qint64 off = divideHalfEven(centsOf(price) * centsOf(percent), 10000);
        discount = Money::fromTenThousandths(off * 100);
    }
    return RecordSet::fromRows(columns, {{cents(price - discount), cents(discount), cents(price)}});
}

} // namespace

void registerFundProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("BILLING..sp_PDAF_GetAllocation"), {2}, sp_PDAF_GetAllocation);
    registry.add(QStringLiteral("BILLING..sp_PDAF_GetAllocation_RegAccount"), {3},
                 sp_PDAF_GetAllocation_RegAccount);
    registry.add(QStringLiteral("BILLING..sp_PDAF_GetAllocation_unRegAccount"), {3},
                 sp_PDAF_GetAllocation_unRegAccount);
    registry.add(QStringLiteral("BILLING..sp_PARS_SaveCompanyPayment"), {10},
                 sp_PARS_SaveCompanyPayment);
    registry.add(QStringLiteral("BILLING..sp_PARS_CancelCompanyPayment"), {10},
                 sp_PARS_CancelCompanyPayment);
    registry.add(QStringLiteral("BILLING..SP_PDAF_UpdateOPDRegistration"), {2},
                 SP_PDAF_UpdateOPDRegistration);
    registry.add(QStringLiteral("BILLING..sp_PDAF_GetBalance"), {2}, sp_PDAF_GetBalance);
    registry.add(QStringLiteral("BILLING..sp_PDAF_GetRemBill"), {2}, sp_PDAF_GetRemBill);
    registry.add(QStringLiteral("BILLING..sp_PDAF_GetSavedPayment"), {4}, sp_PDAF_GetSavedPayment);
    registry.add(QStringLiteral("Billing..sp_Pars_CheckCompany"), {1}, sp_Pars_CheckCompany);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_GetDiscountType"), {2},
                 spRadio_GetDiscountType);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_GetDiscount"), {5}, spRadio_GetDiscount);
}

} // namespace ris::db
