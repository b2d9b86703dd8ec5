#pragma once

// A visit charged to a sponsor company pays its items from the patient's fund allocations in
// the billing database (the "CDF"). clsPDAF posts one item as company payments spread over the
// allocations, reverses them when the item is cancelled, and reads the balance for display. The
// billing procedures keep the balances; the class only chooses which allocation pays how much.
// Callers use it only while the hospital record's fund setting (PdafEnabled) is on.

#include "database/money.h"

#include <QString>
#include <array>

namespace ris {

// True when the billing database lists the visit as charged to a sponsor company (the old
// modCDF module's one function).
bool isCompanyAccount(const QString &idNum);

class clsPDAF {
public:
    static constexpr int MaxAllocations = 50;

    void setHospNum(const QString &v) { m_HospNum = v; }
    void setIdNum(const QString &v) { m_IdNum = v; }
    void setDeptID(const QString &v) { m_DeptID = v; }
    void setRefNum(const QString &v) { m_RefNum = v; }
    void setDrCr(const QString &v) { m_DrCr = v; }
    void setItemID(const QString &v) { m_ItemID = v; }
    void setItemAmount(db::Money v) { m_ItemAmount = v; }
    void setAccountNum(const QString &v) { m_AccountNum = v; }
    void setRevenueID(const QString &v) { m_RevenueID = v; }
    void setUserID(const QString &v) { m_UserID = v; }

    // Within a caller's transaction a failed read must reach the caller, so that the whole save
    // rolls back, and no message may wait for a click: failures are thrown and the notice of a
    // cut allocation table is kept for Notice(). Off, they are shown, as the side windows want.
    void setRaiseFailures(bool on) { m_RaiseFailures = on; }
    QString Notice() const { return m_Notice; }

    db::Money OutputFundBalance() const { return m_OutputFundBalance; }
    db::Money OutputFundUtilized() const { return m_OutputFundUtilized; }
    db::Money OutputTotalFund() const { return m_OutputTotalFund; }
    db::Money OutputNetBill() const { return m_OutputNetBill; }
    db::Money OutputHospBill() const { return m_OutputHospBill; }

    // Loads the patient's allocations for RevenueID; true when there is at least one. A load
    // that fails shows its message and answers false, so nothing is posted from half a table;
    // only a 51st allocation is let through: its message shows and the first 50 are used.
    bool With_Fund();
    // Posts ItemAmount over the table With_Fund loaded: the registered account (entry 1) first,
    // then entries 2 to 50 in order. The payments and their registration updates of the item
    // are one transaction; a failed statement undoes them all and reaches the caller.
    void Save_PDAF();
    // One payment of `amount` from `account`; nothing for an amount of zero or less. The
    // company is the allocation's own, which the billing side reads from the account.
    void InsertPDAF(const QString &strAccount, const QString &strCompanyID, db::Money dblAmount);
    // Reads the patient's fund balance and the visit's bill into the Output values.
    void Show_FundBalance();
    // Reverses every payment saved for the item (IdNum, RefNum, RevenueID, ItemID), each by its
    // own amount and company, in one transaction. Nothing happens without a saved payment.
    void With_SavedPayment();
    // Loads the patient's allocations under accounts other than AccountNum for DeptID into the
    // table. Nothing in the program calls it; it stays for the unregistered-account postings.
    bool LoadUnregAllocations();

    // The allocation table as loaded, entries 1 to 50 (for the fund viewer and tests).
    QString AllocAccountNum(int entry) const { return m_Alloc.at(entry - 1).AccountNum; }
    db::Money AllocFundBalance(int entry) const { return m_Alloc.at(entry - 1).FundBalance; }
    QString AllocCompanyID(int entry) const { return m_Alloc.at(entry - 1).CompanyID; }
    QString AllocSeqNum(int entry) const { return m_Alloc.at(entry - 1).SeqNum; }

private:
    struct Allocation {
        QString AccountNum;
        db::Money FundBalance;
        QString CompanyID;
        QString SeqNum;
    };

    bool LoadAllocations();
    bool CheckRegAccount();
    void clearTable();
    bool inUse(int entry) const { return !AllocAccountNum(entry).trimmed().isEmpty(); }

    QString m_HospNum;
    QString m_IdNum;
    QString m_DeptID;
    QString m_RefNum;
    QString m_DrCr;
    QString m_ItemID;
    db::Money m_ItemAmount;
    QString m_AccountNum;
    QString m_RevenueID;
    QString m_UserID;

    db::Money m_OutputFundBalance;
    db::Money m_OutputFundUtilized;
    db::Money m_OutputTotalFund;
    db::Money m_OutputNetBill;
    db::Money m_OutputHospBill;

    std::array<Allocation, MaxAllocations> m_Alloc;
    bool m_HasFund = false;
    // The last load did not finish (beyond the 50-entry limit), so nothing may be posted from
    // the table until a load succeeds.
    bool m_LoadFailed = false;
    bool m_RaiseFailures = false;
    QString m_Notice;
    db::Money m_RemainingAmount;
    QString m_CurrentSeqNum;
};

} // namespace ris
