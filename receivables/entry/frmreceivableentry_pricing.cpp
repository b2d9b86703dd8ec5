// The look-ups of a late-charge line: an exam of the current section priced by the patient's
// rate class (latechargepricing.cpp), a doctor's fee line and a supply at its selling price.

#include "receivables/entry/frmreceivableentry.h"

#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/receivables.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"
#include "platform/search/codesearchcomponent.h"

#include <QLineEdit>

namespace ris {

bool frmReceivableEntry::IsExamInGrid(int row, const QString &code)
{
    return m_lines->isExamInGrid(row, code, session().CurrentRevenueID);
}

bool frmReceivableEntry::ValidateReceivableExam(const QString &text)
{
    QString criteria = text;
    return m_lines->priceCode(criteria);
}

bool frmReceivableEntry::FillProfessionalFeeLine(const QString &text)
{
    components::CodeSearchComponent &cs = codeSearch();
    cs.SearchMode = true;
    QString criteria = text;
    return fillFeeDoctorLine(grdTable, cs, criteria, QStringLiteral("PROF. FEE: DR. "),
                             {colCode, colExam, colPrice, colQuantity, -1, -1});
}

bool frmReceivableEntry::PickReceivableSupply(const QString &text, const QString &location)
{
    FlexGrid *g = grdTable;
    const int row = g->Row();
    const std::optional<SupplyItem> item =
        lookUpSupply(text, location, g->TextMatrix(row, colExam));
    if (!item)
        return false;
    // An admission is charged the in-patient selling price, whatever the program setting.
    const bool priceIn = db::isAdmissionNumber(txtOPDNo->text()) || session().RisSellingPriceIn;
    g->setTextMatrix(row, colCode, item->code);
    g->setTextMatrix(row, colExam, item->name);
    g->setTextMatrix(row, colPrice,
                     moneyText(priceIn ? item->sellingPriceIn : item->sellingPriceOut));
    return true;
}

} // namespace ris
