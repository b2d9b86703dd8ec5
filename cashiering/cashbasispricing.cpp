// The assessment's prices: an exam costs its cash price by patient type, the section's cash
// basis and the admission's room class, then the ICU, foundation and emergency rules, through
// the entry windows' one pricing engine.

#include "cashiering/cashbasispricing.h"

#include "cashiering/frmassess.h"
#include "core/compat.h"
#include "core/exampricing.h"
#include "core/failure.h"
#include "core/fees.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/widgets/flexgrid.h"
#include "entry/entrylines.h"
#include "platform/search/codesearchcomponent.h"

#include <QLineEdit>
#include <stdexcept>

namespace ris {

using enum frmAssess::Column;

bool CashBasisPricing::priceCode(QString &criteria)
{
    Session &s = session();
    FlexGrid *g = w.grdTable;
    const int row = g->Row();
    try {
        // 1. The exam's section is current for the pricing.
        if (s.SetupUnifiedSections) {
            LoadMarkupSetup(s.ExamRevenueID);
            SetCurrentRevenue(s.ExamRevenueID);
            LoadRadioSetup(s.CurrentRevenueID);
        } else {
            LoadMarkupSetup(s.ExamRevenueID.isEmpty() ? s.CurrentRevenueID : s.ExamRevenueID);
        }
        // 2 to 4.
        components::CodeSearchComponent &cs = codeSearch();
        cs.SearchMode = true;
        const QString visit = compat::trim(w.txtIDNum->text());
        const QString roomClass = GetRoomClass(visit);
        const QString department = g->TextMatrix(row, colDepartment);
        const ExamSearchRule &rule = chooseExamSearch(assessmentExamSearches(), s.SectionForm,
                                                      department, s.CurrentRevenueID);
        FoundExam exam;
        if (!searchExam(cs, criteria, rule, department, exam))
            return unknownCode();
        AssessRateRules rules;
        rules.cashBasisWalkIn = s.SetupEvaluCashBaseWalkIn;
        rules.cashBasisOPD = s.SetupEvaluCashBaseOPD;
        rules.cashBasisIPD = s.SetupEvaluCashBaseIPD;
        rules.cashBasis = s.SetupCashBasis;
        rules.icuRoomClass = s.RisIcuRoomClass;
        rules.foundationRate = s.SetupBrovaskCash;
        rules.emergencyRate = s.SetupERCash;
        PricingPatient patient;
        patient.foundation = s.SetupBrovaskCash && CheckBrovaskPatient(visit);
        patient.emergency = s.SetupERCash && IsEmergencyPatient(visit);
        const Money rate =
            assessmentRate(exam, s.SectionForm, w.PatientType(), rules, roomClass, patient);
        if (const std::optional<bool> open = readExamOpenQuantity(exam.code, s.CurrentRevenueID))
            w.setLockedColumns(colQuantity, !*open);
        const Money portable = portablePrice(rate);
        // 7. The same exam of the same department is assessed once.
        if (w.IsExamSelected(row, exam.code, department)) {
            MsgBox(QStringLiteral("Exam already selected."), vbExclamation,
                   QStringLiteral("Diagnostic Imaging System"));
            w.grdTable_LeaveCell();
            g->setTextMatrix(row, g->Col(), QString());
            w.grdTable_EnterCell();
            return false;
        }
        g->setTextMatrix(row, colCode, exam.code);
        g->setTextMatrix(row, colParticular, exam.description);
        g->setTextMatrix(row, colRegularPrice, moneyCellText(rate));
        g->setTextMatrix(row, colPortablePrice, moneyCellText(portable));
        // The price is the rate whatever the Portable box says: the portable surcharge is the
        // mark-up pass's, worked out from this price, so ticking and unticking in any order
        // gives one amount.
        g->setTextMatrix(row, colPrice, moneyCellText(rate));
        g->setTextMatrix(row, colClassification, exam.classification);
        g->setTextMatrix(row, colFixedPrice,
                         exam.fixRate == QLatin1String("N") ? QStringLiteral("Y")
                                                            : QStringLiteral("N"));
        return true;
    } catch (const std::exception &err) {
        ShowReadFailure(err, QStringLiteral("exam's price"));
    }
    return false;
}

} // namespace ris
