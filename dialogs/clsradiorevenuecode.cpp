/*
 * Resolves a typed revenue code to its record through stored procedures chosen by the
 * unified-sections setting. Validate tries the text as an exact code, then counts candidates, and
 * opens the search list only when there are some. The record is held in members of a shared
 * instance, so a caller should read it before another look-up replaces it.
 */
#include "dialogs/clsradiorevenuecode.h"

#include "core/compat.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "database/connection.h"

namespace ris {

clsRadioRevenueCode &RevenueCodeLookup()
{
    static clsRadioRevenueCode shared;
    return shared;
}

// Must switch together with values(): both test SetupUnifiedSections, and the all-sections
// procedure gets one more value.
QString clsRadioRevenueCode::procedure() const
{
    return session().SetupUnifiedSections
               ? QStringLiteral("radiology..spRadio_SearchRevenueCodes_AllSecs")
               : QStringLiteral("radiology..spRadio_SearchRevenueCodes");
}

// The current section is read at every call: a section switch changes what the next look-up
// sees. With unified sections every call names the employee, whose sections count too.
QStringList clsRadioRevenueCode::values(const QString &mode, const QString &text) const
{
    const Session &s = session();
    QStringList v{s.CurrentRevenueID, mode, text};
    // Appended last so that the first three values keep their positions for both procedures.
    if (s.SetupUnifiedSections)
        v << s.CurrentEmployeeID;
    return v;
}

// Uses three modes of one procedure: "1" loads a record, "2" counts matches and "0" lists them.
bool clsRadioRevenueCode::Validate(const QString &code)
{
    db::Connection &c = session().connection();
    const QString stored = compat::toStored(code);
    db::RecordSet rs = c.call(procedure(), values(QStringLiteral("1"), stored));
    // Several rows are as inconclusive as none, so both lead to the count and then the list.
    if (rs.recordCount() != 1) {
        const db::RecordSet count = c.call(procedure(), values(QStringLiteral("2"), stored));
        if (count.eof() || count.field(QStringLiteral("RecCount")).toLongLong() <= 0) {
            MsgBox(QStringLiteral("Item does not exists."), vbExclamation, appTitle());
            return false;
        }
        frmSearch &search = frmSearch::instance();
        search.setSearchCaption(QStringLiteral("Revenue Codes"));
        // The window gets the text as typed, while the look-ups above use its stored form.
        search.setCriteria(code);
        search.setQuery({procedure(), values(QStringLiteral("0"), QStringLiteral("##"))});
        search.exec();
        if (!search.Valid())
            return false;
        rs = c.call(procedure(), values(QStringLiteral("1"), search.ResultCode()));
        // A code picked from the list that no longer loads is no success: the last record stays.
        if (rs.eof())
            return false;
    }
    // Reached only with a row in hand; every false return comes earlier, which is what keeps the
    // last record intact.
    fill(rs, true);
    return true;
}

void clsRadioRevenueCode::fill(const db::RecordSet &rs, bool withInventoryCode)
{
    m_RevenueID = rs.text(QStringLiteral("RevenueID"));
    m_Revenue = rs.text(QStringLiteral("Revenue"));
    m_WithItems = rs.text(QStringLiteral("WithItems"));
    m_AccountCode = rs.text(QStringLiteral("AccountCode"));
    m_GroupCode = rs.text(QStringLiteral("GroupCode"));
    m_SearchInventory = rs.field(QStringLiteral("SearchInventory")).toBool();
    m_LocationID = rs.text(QStringLiteral("LocationID"));
    m_CashCommunication = rs.field(QStringLiteral("CashCommunication")).toBool();
    // The cash look-up passes false, so m_InventoryCode still belongs to the last successful
    // Validate.
    if (withInventoryCode)
        m_InventoryCode = rs.text(QStringLiteral("InvCode"));
}

// A code without a row changes nothing, and no result tells the caller so.
void clsRadioRevenueCode::FillUpProperty(const QString &code)
{
    const db::RecordSet rs =
        session().connection().call(QStringLiteral("radiology..spCash_SearchRevenueCodes"),
                                    {session().CurrentRevenueID, QStringLiteral("1"), code});
    if (!rs.eof())
        fill(rs, false);
}

ris::SearchQuery clsRadioRevenueCode::SearchCount() const
{
    return {procedure(), values(QStringLiteral("2"), m_SearchCriteria)};
}

// Only describes the call, the same one Validate gives its list; nothing runs here.
ris::SearchQuery clsRadioRevenueCode::SearchQuery() const
{
    return {procedure(), values(QStringLiteral("0"), QStringLiteral("##"))};
}

} // namespace ris
