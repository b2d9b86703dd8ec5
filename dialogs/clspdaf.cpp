/*
 * Spreads one billed item over a patient's fund allocations and posts each share as a company
 * payment in the billing database. A load fills the 50-entry table, Save_PDAF re-reads the
 * registered balance, settles entry 1 and walks the rest, and InsertPDAF writes each share. The
 * steps share state through members: the allocation table, the amount still unpaid and the current
 * sequence number, so With_Fund has to run before Save_PDAF for the same patient and section.
 * Reversals work from the saved payments instead and need no loaded table.
 */
#include "dialogs/clspdaf.h"

#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <exception>

namespace ris {

namespace {

db::Connection &conn()
{
    return session().connection();
}

// The billing procedures take amounts as plain decimal text.
QString amountText(db::Money m)
{
    return m.toText(2);
}

// Text that doesn't parse as an amount throws instead of turning into zero, because a zero balance
// would silently move the charge to the next allocation. `what` names the value in the message.
db::Money moneyOf(const db::Field &f, const QString &what)
{
    const std::optional<db::Money> m = db::Money::parse(f.text());
    if (!m)
        throw db::DbError(QStringLiteral("%1 is not an amount: %2").arg(what, f.text()));
    return *m;
}

void showFailure(const std::exception &e)
{
    ShowReadFailure(e, QStringLiteral("fund balance"));
}

} // namespace

// The answer is whether the procedure returns a row at all; no column is read.
bool isCompanyAccount(const QString &idNum)
{
    return !conn().call(QStringLiteral("Billing..sp_Pars_CheckCompany"), {idNum}).eof();
}

void clsPDAF::clearTable()
{
    m_Alloc.fill(Allocation{});
}

bool clsPDAF::With_Fund()
{
    return LoadAllocations();
}

bool clsPDAF::LoadAllocations()
{
    // State from the previous load is dropped before the call, so a failed read can't leave
    // another patient's accounts in the table.
    m_HasFund = false;
    m_LoadFailed = false;
    clearTable();
    try {
        db::RecordSet rs =
            conn().call(QStringLiteral("BILLING..sp_PDAF_GetAllocation"), {m_HospNum, m_RevenueID});
        int entry = 0;
        for (; !rs.eof(); rs.moveNext()) {
            // Tested before the row is stored: with 50 rows in the table entry is 50, one past the
            // last index of m_Alloc.
            if (entry == MaxAllocations) {
                // The table has room for 50; the postings go on with those, as they always did.
                const QString notice = QStringLiteral("The patient has more than %1 fund "
                                                      "allocations; only the first %1 are used.")
                                           .arg(MaxAllocations);
                if (m_RaiseFailures)
                    m_Notice = notice;
                else
                    MsgBox(notice, vbOKOnly);
                return m_HasFund;
            }
            const QString account = rs.text(QStringLiteral("AccountNum"));
            // The required columns are checked before the slot is touched, and the message names
            // both the account and the missing column.
            for (const char *column : {"FundBalance", "CompanyID", "SeqNum"})
                if (rs.field(QString::fromLatin1(column)).isNull())
                    throw db::DbError(
                        QStringLiteral("The fund allocation %1 of the patient has no %2.")
                            .arg(account, QString::fromLatin1(column)));
            Allocation &a = m_Alloc[size_t(entry)];
            a.AccountNum = account;
            a.FundBalance = moneyOf(rs.field(QStringLiteral("FundBalance")),
                                    QStringLiteral("The fund balance of ") + account);
            a.CompanyID = rs.text(QStringLiteral("CompanyID"));
            a.SeqNum = rs.text(QStringLiteral("SeqNum"));
            m_HasFund = true;
            ++entry;
        }
    } catch (const std::exception &e) {
        // The bare throw passes on the original exception with its type, so the caller's own
        // transaction can roll back.
        if (m_RaiseFailures)
            throw;
        // A table cut short would spread the item over the wrong accounts: post nothing.
        showFailure(e);
        m_LoadFailed = true;
        return false;
    }
    return m_HasFund;
}

// Compares the registered account's present balance with the item and prepares what Save_PDAF
// posts. True means entry 1 pays the whole item; false leaves entry 1's share in its FundBalance
// and the rest in m_RemainingAmount.
bool clsPDAF::CheckRegAccount()
{
    const db::RecordSet rs =
        conn().call(QStringLiteral("BILLING..sp_PDAF_GetAllocation_RegAccount"),
                    {m_HospNum, m_IdNum, m_DeptID});
    if (rs.eof()) {
        // Without a registered account, entry 1 gets a zero balance, which InsertPDAF skips, and
        // the full item amount goes on to entry 2.
        m_RemainingAmount = m_ItemAmount;
        m_Alloc[0].FundBalance = db::Money();
        m_CurrentSeqNum.clear();
        return false;
    }
    if (rs.field(QStringLiteral("FundBalance")).isNull())
        throw db::DbError(QStringLiteral("The registered fund account of the visit has no "
                                         "FundBalance."));
    const db::Money balance =
        moneyOf(rs.field(QStringLiteral("FundBalance")), QStringLiteral("The registered balance"));
    // Set before the comparison because entry 1's payment needs its sequence number whether it
    // covers the item or only part of it.
    m_CurrentSeqNum = m_Alloc[0].SeqNum;
    // For an item of 300, a balance of 500 returns true and 300 is posted. A balance of 200 leaves
    // 100 for the later entries. A balance of exactly 300 takes the false path too: entry 1 pays
    // 300, nothing remains and the loop in Save_PDAF doesn't start.
    if (balance > m_ItemAmount)
        return true;
    m_RemainingAmount = m_ItemAmount - balance;
    m_Alloc[0].FundBalance = balance;
    return false;
}

void clsPDAF::Save_PDAF()
{
    if (m_LoadFailed)
        return;
    bool covered = false;
    // The balance is read before the transaction opens, so a failure here has nothing to undo.
    try {
        covered = CheckRegAccount();
    } catch (const std::exception &e) {
        if (m_RaiseFailures)
            throw;
        showFailure(e);
        return;
    }
    db::Transaction t(conn());
    const Allocation &first = m_Alloc[0];
    if (covered) {
        InsertPDAF(first.AccountNum, first.CompanyID, m_ItemAmount);
        t.commit();
        return;
    }
    // Here FundBalance is the figure CheckRegAccount just wrote, not the one With_Fund loaded.
    InsertPDAF(first.AccountNum, first.CompanyID, first.FundBalance);
    db::Money remaining = m_RemainingAmount;
    // Entries count from 1 while the array counts from 0. For an item of 1000 with a registered
    // balance of 400 and entries 2 and 3 holding 350 and 500, the payments are 400, 350 and 250.
    for (int entry = 2; entry <= MaxAllocations && remaining > db::Money(); ++entry) {
        // Loaded rows fill the table from the front and cleared slots have a blank account, so the
        // first blank one marks the end.
        if (!inUse(entry))
            break;
        const Allocation &a = m_Alloc[size_t(entry - 1)];
        // InsertPDAF takes the sequence number from this member, not from an argument, so it must
        // be set before each payment.
        m_CurrentSeqNum = a.SeqNum;
        // An entry with a zero balance posts nothing and leaves the remainder as it was.
        if (remaining > a.FundBalance) {
            InsertPDAF(a.AccountNum, a.CompanyID, a.FundBalance);
            remaining = remaining - a.FundBalance;
        } else {
            InsertPDAF(a.AccountNum, a.CompanyID, remaining);
            remaining = db::Money();
        }
    }
    t.commit();
}

// Opens no transaction of its own: the payment and the registration update stand or fall together
// only inside the caller's, as in Save_PDAF.
void clsPDAF::InsertPDAF(const QString &strAccount, const QString & /*strCompanyID*/,
                         db::Money dblAmount)
{
    if (dblAmount <= db::Money())
        return;
    db::Connection &c = conn();
    c.call(QStringLiteral("BILLING..sp_PARS_SaveCompanyPayment"),
           {m_IdNum, m_HospNum, strAccount, amountText(dblAmount), m_RefNum, m_DrCr, m_RevenueID,
            m_CurrentSeqNum, m_UserID, m_ItemID});
    c.call(QStringLiteral("BILLING..SP_PDAF_UpdateOPDRegistration"), {m_HospNum, m_IdNum});
}

void clsPDAF::Show_FundBalance()
{
    // Zeroed first, so a patient or visit without a row shows zeros and not the figures of the
    // previous call.
    m_OutputFundBalance = m_OutputFundUtilized = m_OutputTotalFund = db::Money();
    m_OutputNetBill = m_OutputHospBill = db::Money();
    db::Connection &c = conn();
    const db::RecordSet b =
        c.call(QStringLiteral("BILLING..sp_PDAF_GetBalance"), {m_HospNum, m_DeptID});
    if (!b.eof()) {
        m_OutputFundBalance =
            moneyOf(b.field(QStringLiteral("FundBalance")), QStringLiteral("FundBalance"));
        m_OutputFundUtilized =
            moneyOf(b.field(QStringLiteral("UtilizedFund")), QStringLiteral("UtilizedFund"));
        m_OutputTotalFund =
            moneyOf(b.field(QStringLiteral("AllocatedFund")), QStringLiteral("AllocatedFund"));
    }
    const db::RecordSet r =
        c.call(QStringLiteral("BILLING..sp_PDAF_GetRemBill"), {m_IdNum, m_DeptID});
    if (!r.eof()) {
        m_OutputNetBill = moneyOf(r.field(QStringLiteral("Amount")), QStringLiteral("Amount"));
        m_OutputHospBill = moneyOf(r.field(QStringLiteral("HospBill")), QStringLiteral("HospBill"));
    }
}

// Finds the payments by visit, reference, section and item, and leaves before opening a
// transaction when there are none.
void clsPDAF::With_SavedPayment()
{
    db::Connection &c = conn();
    db::RecordSet rs = c.call(QStringLiteral("BILLING..sp_PDAF_GetSavedPayment"),
                              {m_IdNum, m_RefNum, m_RevenueID, m_ItemID});
    if (rs.eof())
        return;
    // An item spread over several allocations was paid by each of them: every payment goes
    // back to its own allocation with its own amount, all or none.
    db::Transaction t(c);
    for (; !rs.eof(); rs.moveNext()) {
        // The reversal goes under the request number saved with the payment, not under the number
        // left by an earlier posting.
        m_CurrentSeqNum = rs.text(QStringLiteral("RequestNum"));
        const db::Money paid =
            moneyOf(rs.field(QStringLiteral("Amount")), QStringLiteral("Amount"));
        // The amount is sent negated: a saved payment of 250 is cancelled with minus 250.
        c.call(QStringLiteral("BILLING..sp_PARS_CancelCompanyPayment"),
               {m_IdNum, m_HospNum, rs.text(QStringLiteral("CompanyID")), amountText(-paid),
                m_RefNum, m_DrCr, m_RevenueID, m_CurrentSeqNum, m_UserID, m_ItemID});
    }
    t.commit();
}

// Fills the same table as With_Fund and so replaces its entries. SeqNum stays blank, and a 51st
// row counts as a failure here instead of a notice.
bool clsPDAF::LoadUnregAllocations()
{
    clearTable();
    try {
        db::RecordSet rs =
            conn().call(QStringLiteral("BILLING..sp_PDAF_GetAllocation_unRegAccount"),
                        {m_HospNum, m_AccountNum, m_DeptID});
        int entry = 0;
        for (; !rs.eof(); rs.moveNext()) {
            if (entry == MaxAllocations)
                throw db::DbError(QStringLiteral("The patient has more than %1 fund allocations; "
                                                 "only the first %1 are used.")
                                      .arg(MaxAllocations));
            Allocation &a = m_Alloc[size_t(entry++)];
            a.AccountNum = rs.text(QStringLiteral("AccountNum"));
            a.CompanyID = rs.text(QStringLiteral("CompanyID"));
            a.FundBalance =
                moneyOf(rs.field(QStringLiteral("FundBalance")), QStringLiteral("FundBalance"));
        }
        // entry has already moved past the last stored row, so it equals the number of rows
        // loaded.
        return entry > 0;
    } catch (const std::exception &e) {
        showFailure(e);
        return false;
    }
}

} // namespace ris
