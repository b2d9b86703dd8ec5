// The reversal of a charged line: the request line is cancelled and each of its account
// postings gets a posting of the negated amount that names it, so the account sums to what it
// was before the charge. A line cancelled once stays cancelled; a second reversal is refused,
// or a refund would be paid twice.

#include "database/connection.h"
#include "database/dberror.h"
#include "database/dialect.h"
#include "database/procedures.h"
#include "database/statusletters.h"

namespace ris::db {

namespace {

const QString &alreadyCancelled()
{
    static const QString text = QStringLiteral("This line has already been cancelled.");
    return text;
}

struct LineToCancel {
    QString requestNum;
    QString lineKind;
};

// The line by request number, and by section or GType where the caller names one; refused when
// it is missing. Whether it is still open is the cancelling update's to decide (markCancelled).
LineToCancel openLine(Connection &c, const ProcArgs &a, const QString &requestNum,
                      const QString &filter, const QVariant &filterValue)
{
    QVariantList binds{requestNum};
    if (!filter.isEmpty())
        binds << filterValue;
    const RecordSet rs = c.query(QStringLiteral("SELECT RequestNum, LineKind FROM "
                                                "radiology.tbRISRequestLine WHERE RequestNum = ?") +
                                     filter,
                                 binds);
    if (rs.eof())
        throw DbError(
            QStringLiteral("%1: request %2 has no such line.").arg(a.procedure(), requestNum));
    return {rs.text(QStringLiteral("RequestNum")), rs.text(QStringLiteral("LineKind"))};
}

// The update itself refuses a line already cancelled: of two workstations cancelling one line
// at once, the second's update waits for the first to commit and then finds no open line, so
// its transaction rolls back and the charge is reversed once.
void markCancelled(Connection &c, const QString &requestNum)
{
    const QString cancelled(letters::line::Cancelled);
    if (c.execute(QStringLiteral("UPDATE radiology.tbRISRequestLine SET LineState = ? WHERE "
                                 "RequestNum = ? AND COALESCE(LineState, '') <> ?"),
                  {cancelled, requestNum, cancelled}) != 1)
        throw DbError(alreadyCancelled());
}

// Each posting of the request not yet reversed gets its reversal, dated by the server and
// entered by the user; the amount is negated by the engine, so no rounding comes in.
void reversePostings(Connection &c, const QString &table, const QString &requestNum,
                     const QString &userId)
{
    c.execute(QStringLiteral("INSERT INTO %1 (IDNum, HospNum, RefNum, RevenueID, ItemID, "
                             "Description, Quantity, Amount, TransDate, UserID, RequestNum, "
                             "DoctorID, DrCr, ReversalOf) SELECT p.IDNum, p.HospNum, p.RefNum, "
                             "p.RevenueID, p.ItemID, p.Description, -p.Quantity, -p.Amount, %2, "
                             "?, p.RequestNum, p.DoctorID, p.DrCr, p.ChargeID FROM %1 p WHERE "
                             "p.RequestNum = ? AND p.ReversalOf IS NULL AND NOT EXISTS (SELECT 1 "
                             "FROM %1 r WHERE r.ReversalOf = p.ChargeID)")
                  .arg(table, c.dialect().nowSql()),
              {userId, requestNum});
}

// GType, request, admission or visit, item, amount, slip, user, section. The request's own
// postings are reversed, whatever amount the caller shows.
RecordSet cancelCharge(Connection &c, const ProcArgs &a, const QString &postings)
{
    const QString requestNum = a[2].trimmed();
    const LineToCancel line =
        a.count() >= 8 && !a[8].trimmed().isEmpty()
            ? openLine(c, a, requestNum, QStringLiteral(" AND SectionRevenueID = ?"),
                       a[8].trimmed())
            : openLine(c, a, requestNum, QStringLiteral(" AND GType = ?"), a.integer(1));
    markCancelled(c, line.requestNum);
    reversePostings(c, postings, line.requestNum, a[7].trimmed());
    return {};
}

RecordSet spRadio_InCancellation2(Connection &c, const ProcArgs &a)
{
    return cancelCharge(c, a, QStringLiteral("billing.tbBillDailyBill"));
}

RecordSet spRadio_OutCancellation2(Connection &c, const ProcArgs &a)
{
    return cancelCharge(c, a, QStringLiteral("billing.tbBillOPDailyOut"));
}

// GType, request, visit, item, amount, O. R. number: the line paid by receipt is cancelled
// with the paid assessment line of its item, and any posting it made is reversed.
RecordSet spRadio_CashCancellation(Connection &c, const ProcArgs &a)
{
    const QString requestNum = a[2].trimmed();
    const LineToCancel line =
        openLine(c, a, requestNum, QStringLiteral(" AND GType = ?"), a.integer(1));
    markCancelled(c, line.requestNum);
    c.execute(QStringLiteral("UPDATE billing.tbCashAssessment SET RecordStatus = 'C' WHERE "
                             "ORNumber = ? AND ItemID = ? AND RecordStatus = '1'"),
              {a[6].trimmed(), a[4].trimmed()});
    reversePostings(c, QStringLiteral("billing.tbBillOPDailyOut"), line.requestNum, QString());
    return {};
}

// Section, request: the line of a fee or another department's item is cancelled; its charge
// was reversed by its own procedure.
RecordSet spRadio_CancelRequestOnly(Connection &c, const ProcArgs &a)
{
    const LineToCancel line =
        openLine(c, a, a[2].trimmed(), QStringLiteral(" AND SectionRevenueID = ?"), a[1].trimmed());
    if (line.lineKind == letters::line::Exam)
        throw DbError(QStringLiteral("%1: request %2 is an exam line; its charge is cancelled "
                                     "with the exam.")
                          .arg(a.procedure(), line.requestNum));
    markCancelled(c, line.requestNum);
    return {};
}

// Request, section: the line a credit memo or refund slip is printed for, cancelled or not.
RecordSet spRadio_LoadCreditMemoLine(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT RequestNum, RefNum, IdNum, HospNum, ItemID, "
                                  "COALESCE(Description, '') AS Description, Quantity, Amount, "
                                  "COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || "
                                  "' ' || COALESCE(MiddleName, '') AS PatientName FROM "
                                  "radiology.tbRISRequestLine WHERE RequestNum = ? AND "
                                  "SectionRevenueID = ?"),
                   {a[1].trimmed(), a[2].trimmed()});
}

// The columns of an item to cancel, over a request line aliased L; the two supply columns take
// one bind each, the other-item letter.
QString itemColumns()
{
    return QStringLiteral("SELECT L.ItemID AS Code, COALESCE(L.Description, '') AS Description, "
                          "L.Amount, L.Quantity, L.RevenueID, L.RequestNum, %1 AS LocationID, "
                          "%2 AS InventoryCode FROM radiology.tbRISRequestLine L WHERE ")
        .arg(supplyColumnSql(QStringLiteral("LocationID")),
             supplyColumnSql(QStringLiteral("InventoryCode")));
}

QVariantList itemColumnBinds()
{
    return {QString(letters::line::OtherItem), QString(letters::line::OtherItem)};
}

const QString kOpenLine = QStringLiteral(" AND COALESCE(L.LineState, '') <> ?");

// The line is of the section of the GType: its own GType, else its section's; a line that
// names neither is taken, as spRadio_LoadRequest takes it. Two binds: the GType twice.
const QString kOfSection = QStringLiteral(
    " AND COALESCE(L.GType, (SELECT r.Gtype FROM radiology.tbRadiologyRevenues r WHERE "
    "r.RevenueID = L.SectionRevenueID), ?) = ?");

// GType, charge slip: every open line of the slip in the section, exams, fees and items alike,
// in the order they were saved.
RecordSet spRadio_LoadRequest_ByRefNum(Connection &c, const ProcArgs &a)
{
    QVariantList binds = itemColumnBinds();
    binds << a[2].trimmed() << a.integer(1) << a.integer(1) << QString(letters::line::Cancelled);
    return c.query(itemColumns() + QStringLiteral("L.RefNum = ?") + kOfSection + kOpenLine +
                       QStringLiteral(" ORDER BY LENGTH(L.RequestNum), L.RequestNum"),
                   binds);
}

// GType, request number: the request's open line, then the open fee and item lines saved with
// it (their ExamRequestNum). A line saved with no exam above it is listed only per charge slip.
RecordSet spRadio_LoadRequest_Byitem(Connection &c, const ProcArgs &a)
{
    const QString requestNum = a[2].trimmed();
    const QString cancelled(letters::line::Cancelled);
    QVariantList binds = itemColumnBinds();
    binds << requestNum << a.integer(1) << a.integer(1) << cancelled;
    binds << itemColumnBinds() << requestNum << cancelled;
    return c.query(QStringLiteral("SELECT * FROM (") + itemColumns() +
                       QStringLiteral("L.RequestNum = ?") + kOfSection + kOpenLine +
                       QStringLiteral(" UNION ALL ") + itemColumns() +
                       QStringLiteral("L.ExamRequestNum = ?") + kOpenLine +
                       QStringLiteral(") u ORDER BY CASE WHEN u.RequestNum = ? THEN 0 ELSE 1 END, "
                                      "LENGTH(u.RequestNum), u.RequestNum"),
                   binds << requestNum);
}

// Section, request number, user, reason: one revoked charge with the reason as the clerk typed
// it, dated by the server.
RecordSet spRadio_SaveRevokeCharges(Connection &c, const ProcArgs &a)
{
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioRevokedCharges (RevenueID, RequestNum, "
                             "UserID, Reason, RevokeDate) VALUES (?, ?, ?, ?, %1)")
                  .arg(c.dialect().nowSql()),
              {a[1].trimmed(), a[2].trimmed(), a[3].trimmed(), a[4]});
    return {};
}

} // namespace

void registerChargeReversalProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_InCancellation2"), {7, 8},
                 spRadio_InCancellation2);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_OutCancellation2"), {8},
                 spRadio_OutCancellation2);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_CashCancellation"), {6},
                 spRadio_CashCancellation);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_CancelRequestOnly"), {2},
                 spRadio_CancelRequestOnly);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadCreditMemoLine"), {2},
                 spRadio_LoadCreditMemoLine);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadRequest_ByRefNum"), {2},
                 spRadio_LoadRequest_ByRefNum);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadRequest_Byitem"), {2},
                 spRadio_LoadRequest_Byitem);
    registry.add(QStringLiteral("Radiology..spRadio_SaveRevokeCharges"), {4},
                 spRadio_SaveRevokeCharges);
}

} // namespace ris::db
