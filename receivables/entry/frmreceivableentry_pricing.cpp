// The look-ups of a late-charge line: an exam of the current section priced by the entry
// windows' pricing engine with the late-charge rules (the patient's class letter, the company
// and HMO rules, the site's type-'9' rate), a doctor's fee line and a supply at its selling
// price.

#include "receivables/entry/frmreceivableentry.h"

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
#include "platform/search/codesearchcomponent.h"

#include <QCheckBox>
#include <QLineEdit>

namespace ris {

bool frmReceivableEntry::IsExamInGrid(int row, const QString &code)
{
    FlexGrid *g = grdTable;
    if (g->TextMatrix(g->Row(), colDepartment) != session().CurrentRevenueID)
        return false;
    g->setRedraw(false);
    bool found = false;
    for (int r = 1; r < g->Rows() && !found; ++r)
        found = r != row && g->TextMatrix(r, colCode) == code;
    g->setRedraw(true);
    return found;
}

bool frmReceivableEntry::ValidateReceivableExam(const QString &text)
{
    Session &s = session();
    db::Connection &c = s.connection();
    FlexGrid *g = grdTable;
    const int row = g->Row();
    const QString department = g->TextMatrix(row, colDepartment);

    // 1, 2. The section's own search.
    const ExamSearchRule &rule =
        chooseExamSearch(receivableExamSearches(), s.SectionForm, department, s.CurrentRevenueID);
    QString criteria = text;
    FoundExam exam;
    if (!searchExam(codeSearch(), criteria, rule, department, exam))
        return false;

    // 7, before anything is priced or written. The other lines are compared with the exam's
    // code: a name fragment that picks an exam already on the grid is refused too.
    if (IsExamInGrid(row, exam.code)) {
        MsgBox(QStringLiteral("Exam already selected."), vbExclamation,
               QStringLiteral("Diagnostic Imaging System"));
        grdTable_LeaveCell();
        g->setTextMatrix(row, colCode, QString());
        grdTable_EnterCell();
        return false;
    }

    // 3 to 5. The rate.
    const QString admission = compat::trim(txtAdmNo->text());
    const QString visit = compat::trim(txtOPDNo->text());
    ReceivableRateRules rules;
    rules.setupCompany = s.SetupCompany;
    rules.companyMarkUp = CompanyMarkUpValue();
    rules.typeNineSite = s.SiteCode == QLatin1String("QIR");
    ReceivablePatient patient;
    patient.classLetter = PatientRateClass;
    patient.admission = db::isAdmissionNumber(txtOPDNo->text());
    if (exam.kind != components::CodeSearchComponent::OtherSectionListing)
        patient.companyClass = GetCompanyClass(admission);
    patient.hmoCompanyClass = GetCompanyClass(visit);
    const Money rate = receivableRate(
        exam, rules, patient,
        [&]() -> std::optional<Money> {
            if (!db::isAdmissionOfTypeNine(c, txtAdmNo->text()))
                return std::nullopt;
            return db::examMasterRateF(c, s.SectionForm, exam.code, department);
        },
        [&](const QString &letter) { return GetHmoRate(exam.code, letter); });

    // 6. The holiday price adds the section's mark-up option.
    const Money portable =
        chkHoliday->value() == vbChecked
            ? rate + optionMarkUpAmount(rate, OptionMarkUpValue, OptionMarkUpOperator)
            : rate;
    const Money price = chkPortable->value() == vbChecked ? portable : rate;

    // 9, before anything is written: a zero price is refused, and as in the other entries a
    // refused exam leaves nothing on its line.
    if (price == Money()) {
        MsgBox(QStringLiteral("Cannot process Zero Amount.") + exam.description +
               QStringLiteral(". Contact IT department for details."));
        grdTable_LeaveCell();
        g->setTextMatrix(row, colCode, QString());
        grdTable_EnterCell();
        return false;
    }

    // 8. The line.
    g->setTextMatrix(row, colCode, exam.code);
    g->setTextMatrix(row, colExam, exam.description);
    CheckCurrentCharges(txtAdmNo->text(), s.CurrentRevenueID, exam.code, exam.description);
    g->setTextMatrix(row, colRegular, moneyText(rate));
    g->setTextMatrix(row, colPortable, moneyText(portable));
    g->setTextMatrix(row, colPrice, moneyText(price));
    g->setTextMatrix(row, colClassification, exam.classification);
    const bool fixed = IsFixRateExam(exam.code);
    g->setTextMatrix(row, colFixedRate, fixed ? QStringLiteral("True") : QStringLiteral("False"));
    g->setTextMatrix(row, colCanEdit, fixed ? QStringLiteral("Y") : QStringLiteral("N"));
    editor->setColLocked(colPrice, fixed);
    editor->setColLocked(colQuantity, fixed);
    return true;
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
