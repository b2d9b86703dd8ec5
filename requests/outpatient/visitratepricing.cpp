// The out-patient entry's prices: an exam costs the visit's rate (the class rate, or the
// company's, special HMO's, emergency or foundation rate where the section uses them), with
// the reader's and professional fees beside it.

#include "requests/outpatient/visitratepricing.h"

#include "core/compat.h"
#include "core/exampricing.h"
#include "core/fees.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "dialogs/clsloadexam.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/outpatient/frmoutpatient_controls.h"

#include <QLineEdit>

namespace ris {

using enum frmOutPatient::Column;

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

} // namespace

bool VisitRatePricing::priceCode(QString &criteria)
{
    frmOutPatient::Controls &c = *w.m_controls;
    Session &s = session();
    FlexGrid *g = c.grdTable;
    GridCellEditor *e = c.editor;
    const int row = g->Row();
    const QString visit = compat::trim(c.txtOPDNo->text());

    // 1. The section of the exam.
    if (s.SetupUnifiedSections) {
        LoadMarkupSetup(s.ExamRevenueID);
        SetCurrentRevenue(s.ExamRevenueID);
        LoadRadioSetup(s.CurrentRevenueID);
    } else {
        LoadMarkupSetup(s.CurrentRevenueID);
    }
    // 2 to 5. The search of the section's form.
    const QString department = g->TextMatrix(row, colDepartment);
    const ExamSearchRule &rule =
        chooseExamSearch(outpatientExamSearches(), s.SectionForm, s.ExamDepartment);
    FoundExam exam;
    if (!searchExam(codeSearch(), criteria, rule, department, exam))
        return unknownCode();

    // 6. Whether the quantity may be changed.
    if (const std::optional<bool> open = readExamOpenQuantity(exam.code, s.CurrentRevenueID))
        e->setColLocked(colQuantity, !*open);

    // 7, 8. The rate and the fees for this patient.
    PricingPatient patient;
    patient.companyClass = GetCompanyClass(visit);
    patient.specialHmo = s.SetupCompanyRates ? GetSpecialHMO(visit) : QString();
    patient.emergency = s.SetupEROut && IsEmergencyPatient(visit);
    patient.foundation = s.SetupBrovaskOut && CheckBrovaskPatient(visit);
    RateRules rules;
    rules.specialHmoRates = s.SetupCompanyRates;
    rules.emergencyRate = s.SetupEROut;
    rules.foundationRate = s.SetupBrovaskOut;
    rules.hmoRate = s.SetupCompany == QLatin1String("4");
    const Money rate = examRate(
        exam, rules, patient,
        [&] { return moneyOf(GetSpecialHMORate(exam.code, patient.specialHmo)); },
        [&] { return GetHmoRate(exam.code, QStringLiteral("A")); });
    const bool company = patient.companyClass == QLatin1String("P");
    const Money readerFee = GetReaderFee(exam.code, QStringLiteral("A"),
                                         company && w.m_markUps.settings.company == wholeMoney(4));
    const Money profFee = GetProfFee(exam.code, QStringLiteral("A"));

    // 10. A zero rate only for a free item. A refused exam leaves nothing on its line.
    bool canEdit = rate == Money();
    if (canEdit && !IsFreeExamItem(department, exam.code)) {
        MsgBox(QStringLiteral("Cannot process Zero Amount. Contact IT department for details."),
               vbCritical, kTitle);
        refuseLine();
        return false;
    }
    // 11, 12.
    if (s.SectionForm == QLatin1String("ULTRA"))
        canEdit = true;
    CheckCurrentCharges(c.txtOPDNo->text(), s.CurrentRevenueID, exam.code, exam.description);
    // 17 (before anything is written). The other lines are compared with the exam's code.
    if (w.IsExamInGrid(row, exam.code, department)) {
        MsgBox(QStringLiteral("Exam already selected."), vbExclamation, kTitle);
        refuseLine();
        return false;
    }
    // 9, 13 to 16. A portable exam starts at its regular price; its surcharge is the mark-up
    // pass's.
    const bool fixedRate = IsFixRateExam(exam.code);
    g->setTextMatrix(row, colCode, exam.code);
    g->setTextMatrix(row, colExam, exam.description);
    g->setTextMatrix(row, colRegular, moneyText(rate));
    g->setTextMatrix(row, colPrice, moneyText(rate));
    g->setTextMatrix(row, colCanEdit,
                     canEdit || fixedRate ? QStringLiteral("Y") : QStringLiteral("N"));
    g->setTextMatrix(row, colClassification, exam.classification);
    g->setTextMatrix(row, colReaderFee, moneyText(readerFee));
    g->setTextMatrix(row, colPFFee, moneyText(profFee));
    e->setColLocked(colPrice, fixedRate);
    g->setTextMatrix(row, colFixedRate,
                     fixedRate ? QStringLiteral("True") : QStringLiteral("False"));
    if (g->TextMatrix(row, colQuantity).isEmpty())
        g->setTextMatrix(row, colQuantity, QStringLiteral("1"));
    Money quantity = moneyVal(g->TextMatrix(row, colQuantity));
    if (quantity == Money())
        quantity = wholeMoney(1);
    g->setTextMatrix(row, colAmount, moneyText(moneyVal(g->TextMatrix(row, colPrice)) * quantity));
    return true;
}

void VisitRatePricing::refuseLine()
{
    // The Code cell is emptied and the editor opens on it again.
    FlexGrid *g = w.m_controls->grdTable;
    w.grdTable_LeaveCell();
    g->setTextMatrix(g->Row(), colCode, QString());
    w.grdTable_EnterCell();
}

bool VisitRatePricing::priceLoadedLines(ExamLineEditor &lines)
{
    // A loaded line keeps the price it was requested at, as its regular price too; its film,
    // stock and edit cells are this entry's to fill.
    FlexGrid *g = lines.grid();
    g->setCols(ColumnCount);
    for (int r = 1; r < g->Rows(); ++r) {
        for (int col : {colFilm, colCanEdit, colLocationID, colInventoryCode})
            g->setTextMatrix(r, col, QString());
        g->setTextMatrix(
            r, colRegular,
            compat::format(compat::val(g->TextMatrix(r, colPrice)), QStringLiteral("0.00")));
        g->setTextMatrix(r, colPortable, QStringLiteral("Portable"));
        g->setTextMatrix(r, colFixedRate, QStringLiteral("Y"));
    }
    return true;
}

} // namespace ris
