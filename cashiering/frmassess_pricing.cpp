// The assessment's line entry: the department, item and reader codes typed into the grid, the
// exam priced by patient type, cash basis and room class through the entry windows' one pricing
// engine, supplies at their outside or inside price, fee lines, line amounts and the total.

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
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/outpatiententry.h"
#include "entry/entrylines.h"
#include "platform/search/codesearchcomponent.h"

#include <QLineEdit>
#include <stdexcept>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

bool sectionHasSetup()
{
    return !session()
                .connection()
                .call(QStringLiteral("Radiology..Sp_RadioSetup"),
                      {QStringLiteral("1"), session().CurrentRevenueID})
                .eof();
}

Money cellMoney(const FlexGrid *g, int row, int col)
{
    return moneyVal(g->TextMatrix(row, col));
}

} // namespace

AssessPatientType frmAssess::PatientType() const
{
    switch (PatientTypeCode()) {
    case typeWalkIn:
        return AssessPatientType::WalkIn;
    case typeInPatient:
        return AssessPatientType::InPatient;
    default:
        return AssessPatientType::OutPatient;
    }
}

// ---- The code entry ----------------------------------------------------------------------

void frmAssess::ValidateGridEntry(const QString &text, const QString &department)
{
    Session &s = session();
    FlexGrid *g = grdTable;
    GridCellEditor *e = editor;
    const int row = g->Row();
    try {
        switch (g->Col()) {
        case colDepartment:
            if (s.RisExamRevenueCheck) {
                // Another section's code on a later line belongs to that section's own entry.
                const std::optional<QString> known = db::knownDepartment(s.connection(), text);
                if (known && row != 1 && *known != s.CurrentRevenueID)
                    return;
            }
            if (ValidateDepartment(text))
                moveStep();
            return;
        case colCode: {
            SetCurrentRevenue(department);
            if (!sectionHasSetup()) {
                MsgBox(QStringLiteral("Please contact IT Department for revenue settings.\r\n"
                                      "*Revenue Markups\r\n*Request Settings\r\n"
                                      "*Result security preferences"),
                       vbInformation, kTitle);
                return;
            }
            if (department == s.CurrentRevenueID) {
                s.ExamRevenueID = g->TextMatrix(row, colDepartment);
                QString code = text;
                if (ValidateAssessExam(code)) {
                    const bool l4 = e->ColLocked(colPrice), l5 = e->ColLocked(colQuantity),
                               l6 = e->ColLocked(colAmount);
                    e->setColLocked(colPrice, true);
                    e->setColLocked(colQuantity, s.ExamOpenQuantity == QLatin1String("0"));
                    e->setColLocked(colAmount, true);
                    g->setTextMatrix(row, colQuantity, QStringLiteral("1"));
                    moveStep();
                    e->setColLocked(colPrice, l4);
                    e->setColLocked(colQuantity, l5);
                    e->setColLocked(colAmount, l6);
                }
                RecomputeLineAmount();
                return;
            }
            if (isFeeDepartment(department)) {
                QString code = text;
                if (FillProfFeeLine(code)) {
                    const bool l5 = e->ColLocked(colQuantity), l6 = e->ColLocked(colAmount);
                    e->setColLocked(colPrice, false);
                    e->setColLocked(colQuantity, true);
                    e->setColLocked(colAmount, false);
                    moveStep();
                    e->setColLocked(colPrice, false);
                    e->setColLocked(colQuantity, l5);
                    e->setColLocked(colAmount, l6);
                } else {
                    MsgBox(QStringLiteral("Invalid Code."), vbExclamation);
                }
            } else {
                const QString location = g->TextMatrix(row, colLocation);
                if (!location.isEmpty() && ValidateSupply(text, location))
                    moveStep();
            }
            const int at = g->Row();
            g->setTextMatrix(
                at, colAmount,
                moneyCellText(cellMoney(g, at, colPrice) * cellMoney(g, at, colQuantity)));
            return;
        }
        case colReaderID:
            if (ValidateReaderColumn(text))
                moveStep();
            else
                MsgBox(QStringLiteral("Invalid Code."), vbExclamation);
            return;
        default:
            return;
        }
    } catch (const std::exception &err) {
        ShowReadFailure(err, QStringLiteral("exam code"), kTitle);
    }
}

bool frmAssess::ValidateDepartment(const QString &code)
{
    return fillRevenueColumns(grdTable, code, {colDepartment, colParticular, colLocation, -1});
}

bool frmAssess::ValidateSupply(const QString &code, const QString &location)
{
    const Session &s = session();
    FlexGrid *g = grdTable;
    const int row = g->Row();
    const std::optional<SupplyItem> item =
        lookUpSupply(code, location, g->TextMatrix(row, colParticular));
    if (!item)
        return false;
    g->setTextMatrix(row, colCode, item->code);
    g->setTextMatrix(row, colParticular, item->name);
    g->setTextMatrix(row, colLocation, location);
    // A cash patient from outside pays the outside price, an admitted patient the inside one.
    const bool outside = optReg->value() || optWalkin->value();
    g->setTextMatrix(row, colPrice,
                     s.SetupZeroSupply
                         ? QStringLiteral("0.00")
                         : moneyCellText(outside ? item->sellingPriceOut : item->sellingPriceIn));
    editor->setColLocked(colQuantity, false);
    return true;
}

bool frmAssess::ValidateReaderColumn(const QString &code)
{
    return fillDoctorCells(grdTable, code, colReaderID, colReader, colReaderFee);
}

bool frmAssess::FillProfFeeLine(QString &code)
{
    components::CodeSearchComponent &cs = codeSearch();
    cs.SearchMode = true;
    return fillFeeDoctorLine(
        grdTable, cs, code, QStringLiteral("PROF. FEE: DR. "),
        {colCode, colParticular, colPrice, colQuantity, colAmount, colFixedPrice});
}

bool frmAssess::IsExamSelected(int row, const QString &code, const QString &department)
{
    FlexGrid *g = grdTable;
    g->setRedraw(false);
    bool found = false;
    for (int r = 1; r < g->Rows() && !found; ++r)
        found = r != row && g->TextMatrix(r, colCode) == code &&
                g->TextMatrix(r, colDepartment) == department;
    g->setRedraw(true);
    return found;
}

// ---- The exam priced for this patient ------------------------------------------------------

bool frmAssess::ValidateAssessExam(QString &code)
{
    Session &s = session();
    FlexGrid *g = grdTable;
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
        const QString visit = compat::trim(txtIDNum->text());
        const QString roomClass = GetRoomClass(visit);
        const QString department = g->TextMatrix(row, colDepartment);
        const ExamSearchRule &rule = chooseExamSearch(assessmentExamSearches(), s.SectionForm,
                                                      department, s.CurrentRevenueID);
        FoundExam exam;
        if (!searchExam(cs, code, rule, department, exam))
            return false;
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
            assessmentRate(exam, s.SectionForm, PatientType(), rules, roomClass, patient);
        if (const std::optional<bool> open = readExamOpenQuantity(exam.code, s.CurrentRevenueID))
            editor->setColLocked(colQuantity, !*open);
        const Money portable = portablePrice(rate);
        // 7. The same exam of the same department is assessed once.
        if (IsExamSelected(row, exam.code, department)) {
            MsgBox(QStringLiteral("Exam already selected."), vbExclamation, kTitle);
            grdTable_LeaveCell();
            g->setTextMatrix(row, g->Col(), QString());
            grdTable_EnterCell();
            return false;
        }
        g->setTextMatrix(row, colCode, exam.code);
        g->setTextMatrix(row, colParticular, exam.description);
        g->setTextMatrix(row, colRegularPrice, moneyCellText(rate));
        g->setTextMatrix(row, colPortablePrice, moneyCellText(portable));
        g->setTextMatrix(row, colPrice,
                         moneyCellText(chkPortable->value() == vbChecked ? portable : rate));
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

// ---- Line amounts and the total -------------------------------------------------------------

void frmAssess::RecomputeLineAmount()
{
    FlexGrid *g = grdTable;
    const int row = g->Row();
    if (row >= 1 && row < g->Rows())
        g->setTextMatrix(
            row, colAmount,
            moneyCellText(cellMoney(g, row, colPrice) * cellMoney(g, row, colQuantity)));
    InitMarkUps();
    ComputeGrossTotal();
}

void frmAssess::ComputeGrossTotal()
{
    txtGross->setText(
        moneyCellText(linesTotal(grdTable, {colCode, colAmount, colReaderFee, -1}, false)));
}

} // namespace ris
