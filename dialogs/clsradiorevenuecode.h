#pragma once

// The revenue-code look-up of the exam and supply lines: the typed text as an exact code of the
// current section, else a pick from the candidates in the search list. One instance serves the
// whole program (RevenueCodeLookup()); it keeps the record of its last successful Validate.

#include "dialogs/frmsearch.h"

#include <QString>

namespace ris {

namespace db {
class RecordSet;
}

class clsRadioRevenueCode {
public:
    // True when a record was found or picked; only then do the properties hold it. False keeps
    // the record of the last success.
    bool Validate(const QString &code);
    QString RevenueID() const { return m_RevenueID; }
    QString Revenue() const { return m_Revenue; }
    QString WithItems() const { return m_WithItems; }
    QString AccountCode() const { return m_AccountCode; }
    QString GroupCode() const { return m_GroupCode; }
    // Fills the properties but InventoryCode from the cash module's look-up of the code, from
    // its first row whatever the number of rows.
    void FillUpProperty(const QString &code);
    // The count and list calls a generic picker would run (the list with "##" for the text).
    ris::SearchQuery SearchCount() const;
    ris::SearchQuery SearchQuery() const;
    QString SearchCaption() const { return QStringLiteral("Revenue Codes"); }
    QString SearchCriteria() const { return m_SearchCriteria; }
    bool SearchInventory() const { return m_SearchInventory; }
    QString LocationID() const { return m_LocationID; }
    bool CashCommunication() const { return m_CashCommunication; }
    QString InventoryCode() const { return m_InventoryCode; }

private:
    QString procedure() const;
    QStringList values(const QString &mode, const QString &text) const;
    void fill(const db::RecordSet &rs, bool withInventoryCode);

    QString m_RevenueID;
    QString m_Revenue;
    QString m_WithItems;
    QString m_AccountCode;
    QString m_GroupCode;
    QString m_SearchCriteria;
    bool m_SearchInventory = false;
    QString m_LocationID;
    bool m_CashCommunication = false;
    QString m_InventoryCode;
};

// The shared look-up, created on first use.
clsRadioRevenueCode &RevenueCodeLookup();

} // namespace ris
