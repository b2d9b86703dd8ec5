// The assessment's line entry: the department, item and reader codes typed into the grid, the
// exam priced on a cash basis (cashbasispricing.cpp), supplies at their outside or inside price,
// fee lines, line amounts and the total.

#include "cashiering/frmassess.h"

#include "core/failure.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"
#include "platform/search/codesearchcomponent.h"

#include <QLineEdit>
#include <stdexcept>

namespace ris {

namespace {

// A code typed into the grid enters through ValidateGridEntry, which chooses by the current column
// and, for an item code, by department: the section's own exam, a reader's fee or a supply. Each
// branch fills the line through m_lines or a shared helper and moves the cursor on when the code
// is accepted. An exam line then goes through RecomputeLineAmount, while fees and supplies get
// price times quantity here. The column locks are shared state that the branches set around the
// cursor step.
const QString kTitle = QStringLiteral("Diagnostic Imaging System");

bool sectionHasSetup()
{
    // No row from the procedure means the section has no setup. It asks for CurrentRevenueID, so
    // SetCurrentRevenue has to run before this check.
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
    // Any other code counts as outpatient, in line with the fallback in PatientTypeCode.
    default:
        return AssessPatientType::OutPatient;
    }
}

// ---- The code entry ----------------------------------------------------------------------

void frmAssess::ValidateGridEntry(const QString &text, const QString &department)
{
    Session &s = session();
    FlexGrid *g = grdTable;
    const int row = g->Row();
    try {
        switch (g->Col()) {
        case colDepartment:
            // Another section's code on a later line belongs to that section's own entry.
            if (m_lines->takeDepartment(row, text))
                moveStep();
            return;
        case colCode: {
            // The section is switched first, since both the setup check and the comparison below
            // read CurrentRevenueID.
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
                // ValidateAssessExam takes its code by reference and may change it, so it works on
                // a copy of the constant text.
                QString code = text;
                if (ValidateAssessExam(code)) {
                    // The three locks are remembered, changed for the one moveStep and put back.
                    // With ExamOpenQuantity at "0" the price, quantity and amount are all locked
                    // during the step; otherwise the quantity stays open.
                    const bool l4 = LockedColumns(colPrice), l5 = LockedColumns(colQuantity),
                               l6 = LockedColumns(colAmount);
                    setLockedColumns(colPrice, true);
                    setLockedColumns(colQuantity, s.ExamOpenQuantity == QLatin1String("0"));
                    setLockedColumns(colAmount, true);
                    // The exam starts at a quantity of 1, written before the cursor moves off the
                    // line.
                    g->setTextMatrix(row, colQuantity, QStringLiteral("1"));
                    moveStep();
                    setLockedColumns(colPrice, l4);
                    setLockedColumns(colQuantity, l5);
                    setLockedColumns(colAmount, l6);
                }
                // This runs for a refused code too, so the amount and total are brought up to date
                // with whatever the line now holds.
                RecomputeLineAmount();
                return;
            }
            if (isFeeDepartment(department)) {
                QString code = text;
                if (FillProfFeeLine(code)) {
                    // The fee is typed into Price next, and stays open to typing after.
                    const bool l5 = LockedColumns(colQuantity), l6 = LockedColumns(colAmount);
                    setLockedColumns(colPrice, false);
                    // A fee line takes its price by hand, so the price is open and the quantity
                    // locked during the step. The quantity and amount locks are put back
                    // afterwards.
                    setLockedColumns(colQuantity, true);
                    setLockedColumns(colAmount, false);
                    moveStep();
                    setLockedColumns(colPrice, false);
                    setLockedColumns(colQuantity, l5);
                    setLockedColumns(colAmount, l6);
                } else {
                    MsgBox(QStringLiteral("Invalid Code."), vbExclamation);
                }
            } else {
                // A supply is priced by location, so a line without one is not looked up and the
                // cursor stays where it is.
                const QString location = g->TextMatrix(row, colLocation);
                if (!location.isEmpty() && ValidateSupply(text, location))
                    moveStep();
            }
            // The row is read again because moveStep may have moved the cursor, and the product
            // belongs to the row the grid stands on now: a price of 150.00 and a quantity of 2
            // give 300.00.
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
        // Failures from the lookups above end here as a message, so none of them leaves the entry
        // handler as an exception.
        ShowReadFailure(err, QStringLiteral("exam code"), kTitle);
    }
}

bool frmAssess::ValidateDepartment(const QString &code)
{
    return m_lines->fillRevenueColumns(code);
}

bool frmAssess::ValidateSupply(const QString &code, const QString &location)
{
    const Session &s = session();
    FlexGrid *g = grdTable;
    const int row = g->Row();
    const std::optional<SupplyItem> item =
        lookUpSupply(code, location, g->TextMatrix(row, colParticular));
    // Nothing has been written yet, so a code that is not found leaves the line as it was.
    if (!item)
        return false;
    // The code and name come from the item found, which replaces what was typed.
    g->setTextMatrix(row, colCode, item->code);
    g->setTextMatrix(row, colParticular, item->name);
    g->setTextMatrix(row, colLocation, location);
    // A cash patient from outside pays the outside price, an admitted patient the inside one.
    const bool outside = optReg->value() || optWalkin->value();
    // The zero-supply setting comes before both prices: with it on, the line is priced 0.00
    // whoever the patient is.
    g->setTextMatrix(row, colPrice,
                     s.SetupZeroSupply
                         ? QStringLiteral("0.00")
                         : moneyCellText(outside ? item->sellingPriceOut : item->sellingPriceIn));
    // The quantity is opened before returning because the caller moves the cursor right after a
    // true result.
    setLockedColumns(colQuantity, false);
    return true;
}

bool frmAssess::ValidateReaderColumn(const QString &code)
{
    return m_lines->fillReader(code);
}

bool frmAssess::FillProfFeeLine(QString &code)
{
    components::CodeSearchComponent &cs = codeSearch();
    // The search component is shared, so its mode is set on each call instead of relying on what
    // an earlier search left.
    cs.SearchMode = true;
    return fillFeeDoctorLine(
        grdTable, cs, code, QStringLiteral("PROF. FEE: DR. "),
        {colCode, colParticular, colPrice, colQuantity, colAmount, colFixedPrice});
}

bool frmAssess::IsExamSelected(int row, const QString &code, const QString &department)
{
    return m_lines->isExamInGrid(row, code, department);
}

bool frmAssess::ValidateAssessExam(QString &code)
{
    return m_lines->priceCode(code);
}

// ---- Line amounts and the total -------------------------------------------------------------

void frmAssess::RecomputeLineAmount()
{
    FlexGrid *g = grdTable;
    const int row = g->Row();
    if (row >= 1 && row < g->Rows()) {
        // The amount, then the mark-ups and the total.
        m_lines->computeRowAmount(row);
        return;
    }
    InitMarkUps();
    ComputeGrossTotal();
}

// The mark-up engine calls this after a pass, through the callback set in syncMarkUpState. It must
// therefore not start a mark-up pass itself, or the two would call each other without end.
void frmAssess::ComputeGrossTotal()
{
    // The lines' amounts and the readers' fees.
    m_lines->showTotal();
}

} // namespace ris
