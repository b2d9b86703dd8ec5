// The late-charge entry's prices: an exam of the current section costs the rate of the billed
// patient's class letter through the entry windows' one pricing engine, with the company and
// HMO rules and the site's type-'9' rate, and the holiday price adds the section's mark-up
// option.

#include "receivables/entry/latechargepricing.h"

#include "core/compat.h"
#include "core/exampricing.h"
#include "core/fees.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/receivables.h"
#include "dialogs/clsloadexam.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"
#include "platform/search/codesearchcomponent.h"
#include "receivables/entry/frmreceivableentry.h"

#include <QLineEdit>

namespace ris {

using enum frmReceivableEntry::Column;

bool LateChargePricing::priceCode(QString &criteria)
{
    Session &s = session();
    db::Connection &c = s.connection();
    FlexGrid *g = w.grdTable;
    const int row = g->Row();
    const QString department = g->TextMatrix(row, colDepartment);

    // 1, 2. The section's own search.
    const ExamSearchRule &rule =
        chooseExamSearch(receivableExamSearches(), s.SectionForm, department, s.CurrentRevenueID);
    FoundExam exam;
    if (!searchExam(codeSearch(), criteria, rule, department, exam))
        return unknownCode();

    // 7, before anything is priced or written. The other lines are compared with the exam's
    // code: a name fragment that picks an exam already on the grid is refused too.
    if (w.IsExamInGrid(row, exam.code)) {
        MsgBox(QStringLiteral("Exam already selected."), vbExclamation,
               QStringLiteral("Diagnostic Imaging System"));
        refuseLine(row);
        return false;
    }

    // 3 to 5. The rate.
    const QString admission = compat::trim(w.txtAdmNo->text());
    const QString visit = compat::trim(w.txtOPDNo->text());
    ReceivableRateRules rules;
    rules.setupCompany = s.SetupCompany;
    rules.companyMarkUp = w.CompanyMarkUpValue();
    rules.typeNineSite = s.SiteCode == QLatin1String("QIR");
    ReceivablePatient patient;
    patient.classLetter = w.PatientRateClass;
    patient.admission = db::isAdmissionNumber(w.txtOPDNo->text());
    if (exam.kind != components::CodeSearchComponent::OtherSectionListing)
        patient.companyClass = GetCompanyClass(admission);
    patient.hmoCompanyClass = GetCompanyClass(visit);
    const Money rate = receivableRate(
        exam, rules, patient,
        [&]() -> std::optional<Money> {
            if (!db::isAdmissionOfTypeNine(c, w.txtAdmNo->text()))
                return std::nullopt;
            return db::examMasterRateF(c, s.SectionForm, exam.code, department);
        },
        [&](const QString &letter) { return GetHmoRate(exam.code, letter); });

    // 6. The holiday price adds the section's mark-up option.
    const Money portable =
        w.chkHoliday->value() == vbChecked
            ? rate + optionMarkUpAmount(rate, w.OptionMarkUpValue, w.OptionMarkUpOperator)
            : rate;
    const Money price = w.chkPortable->value() == vbChecked ? portable : rate;

    // 9, before anything is written: a zero price is refused, and as in the other entries a
    // refused exam leaves nothing on its line.
    if (price == Money()) {
        MsgBox(QStringLiteral("Cannot process Zero Amount.") + exam.description +
               QStringLiteral(". Contact IT department for details."));
        refuseLine(row);
        return false;
    }

    // 8. The line.
    g->setTextMatrix(row, colCode, exam.code);
    g->setTextMatrix(row, colExam, exam.description);
    CheckCurrentCharges(w.txtAdmNo->text(), s.CurrentRevenueID, exam.code, exam.description);
    g->setTextMatrix(row, colRegular, moneyText(rate));
    g->setTextMatrix(row, colPortable, moneyText(portable));
    g->setTextMatrix(row, colPrice, moneyText(price));
    g->setTextMatrix(row, colClassification, exam.classification);
    const bool fixed = IsFixRateExam(exam.code);
    g->setTextMatrix(row, colFixedRate, fixed ? QStringLiteral("True") : QStringLiteral("False"));
    g->setTextMatrix(row, colCanEdit, fixed ? QStringLiteral("Y") : QStringLiteral("N"));
    w.editor->setColLocked(colPrice, fixed);
    w.editor->setColLocked(colQuantity, fixed);
    return true;
}

void LateChargePricing::refuseLine(int row)
{
    w.grdTable_LeaveCell();
    w.grdTable->setTextMatrix(row, colCode, QString());
    w.grdTable_EnterCell();
}

} // namespace ris
