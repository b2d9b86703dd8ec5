// Pricing an out-patient entry: the code entry of the exam grid, the exam look-up by class rate,
// fee, supply and reader lines, the section's mark-up settings and clock tests, the mark-up
// passes and the totals.

#include "core/compat.h"
#include "core/exampricing.h"
#include "core/failure.h"
#include "core/fees.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/outpatiententry.h"
#include "dialogs/clsloadexam.h"
#include "dialogs/clsradiorevenuecode.h"
#include "dialogs/doctorlookup.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/outpatient/frmoutpatient_controls.h"

#include <QLabel>
#include <QLineEdit>

namespace ris {

namespace {

// Codes typed into the exam grid become priced lines here, and mark-ups and totals are kept in
// step with them. EnterLineCode picks the look-up by the cursor's column and passes most of the
// filling to the line editor in m_controls->lines. EvaluateMarkUps loads the section's settings,
// lets the clock and request tests tick the boxes, then starts a pass of m_markUps over the grid,
// which ends in ComputeTotal through a hook. The current section is held in the session, so
// SetCurrentRevenue must run before anything that reads settings or prices for a line.
const QString kTitle = QStringLiteral("Diagnostic Imaging System");

// Asks for the setup of the session's current section, not of a department passed in, so the
// section has to be switched first. An empty result counts as missing, while a failed call throws
// to the caller.
bool setupRowMissing()
{
    return session()
        .connection()
        .call(QStringLiteral("Radiology..Sp_RadioSetup"),
              {QStringLiteral("1"), session().CurrentRevenueID})
        .eof();
}

void noSetupMessage()
{
    MsgBox(QStringLiteral("Please contact IT Department for revenue settings.\r\n"
                          "*Revenue Markups\r\n*Request Settings\r\n*Result security preferences"),
           vbInformation, kTitle);
}

} // namespace

// ---- Code entry --------------------------------------------------------------------------

void frmOutPatient::EnterLineCode(const QString &code, const QString &department)
{
    Controls &c = *m_controls;
    Session &s = session();
    FlexGrid *g = c.grdTable;
    const int row = g->Row();
    try {
        // The cursor's column decides what the typed code means. In each branch the cursor moves
        // on only after the code was accepted, so a refused code leaves it in the cell for another
        // try.
        switch (g->Col()) {
        case colDepartment:
            if (c.lines->takeDepartment(row, code))
                MoveToNextExamCell();
            return;
        case colCode: {
            // The section is switched before the setup check because setupRowMissing reads it from
            // the session.
            SetCurrentRevenue(department);
            if (setupRowMissing()) {
                noSetupMessage();
                return;
            }
            // A department that still differs from the current section after the switch is not
            // priced as an exam. A fee department goes to the doctor look-up and a line with a
            // location ID to the supply look-up; with neither, the code is ignored.
            if (department != s.CurrentRevenueID) {
                if (isFeeDepartment(department)) {
                    // ValidateFeeDoctor takes its text by non-const reference, so it works on a
                    // copy of the constant argument.
                    QString criteria = code;
                    if (!ValidateFeeDoctor(criteria)) {
                        MsgBox(QStringLiteral("Invalid Code."), vbExclamation);
                        return;
                    }
                    c.lines->moveToFeePrice();
                } else if (!g->TextMatrix(row, colLocationID).isEmpty()) {
                    if (PickSupplyLine(code, g->TextMatrix(row, colLocationID)))
                        MoveToNextExamCell();
                }
                return;
            }
            // The exam section and department are put in the session before ValidateExams, so
            // pricing runs with this line's department in place.
            s.ExamRevenueID = department;
            s.ExamDepartment = department;
            QString criteria = code;
            if (ValidateExams(criteria)) {
                // The new line's mark-ups and the totals, before the cursor moves on.
                ComputeExamRowAmount(row);
                c.lines->moveKeepingLocks();
            }
            // The row is read again because the move above may have changed it. An empty code on
            // that row shows no counter.
            const int at = g->Row();
            const QString dept = g->TextMatrix(at, colDepartment);
            const QString item = g->TextMatrix(at, colCode);
            if (!item.isEmpty() && IsFreeExamItem(dept, item)) {
                // For a free item with code 12 charged 3 times, the label reads " Exam (code : 12)
                // Charge Counter : 3".
                c.lblChargeCount->setText(QStringLiteral(" Exam (code : ") + item +
                                          QStringLiteral(") Charge Counter : ") +
                                          QString::number(GetChargeCount(dept, item)));
                c.lblChargeCount->show();
            }
            return;
        }
        case colReader:
            if (ValidateReader(code))
                MoveToNextExamCell();
            return;
        case colPF:
            // The cell is set to 0 before the look-up, so the earlier fee is not carried into it.
            g->setTextMatrix(row, colPF, QStringLiteral("0"));
            if (ValidatePF(code))
                MoveToNextExamCell();
            return;
        default:
            return;
        }
    } catch (const std::exception &e) {
        // Database and other standard exceptions from all the branches end here as a message
        // instead of leaving the handler. Cells already written before the failure are not
        // restored.
        ShowReadFailure(e, QStringLiteral("exam code"), kTitle);
    }
}

bool frmOutPatient::FillExamRevenueColumns(const QString &code)
{
    return m_controls->lines->fillRevenueColumns(code);
}

// Fills the grid's current row from a supply item, so the cursor must be on the target row. A
// false result means the item was not found and no cell was changed. The amount column is not
// written; the caller has to see to it.
bool frmOutPatient::PickSupplyLine(const QString &code, const QString &location)
{
    Session &s = session();
    FlexGrid *g = m_controls->grdTable;
    const int row = g->Row();
    const std::optional<SupplyItem> item =
        lookUpSupply(code, location, g->TextMatrix(row, colExam));
    if (!item)
        return false;
    g->setTextMatrix(row, colCode, item->code);
    g->setTextMatrix(row, colExam, item->name);
    // The session setting chooses between the two selling prices. With in at 80.00 and out at
    // 100.00, the line gets 80.00 when RisSellingPriceIn is set, otherwise 100.00.
    g->setTextMatrix(row, colPrice,
                     moneyText(s.RisSellingPriceIn ? item->sellingPriceIn : item->sellingPriceOut));
    g->setTextMatrix(row, colLocationID, location);
    // This comes after the normal price so that it overrides it: with the setting on, each supply
    // picked here is priced at 0.00.
    if (s.SetupZeroSupply)
        g->setTextMatrix(row, colPrice, QStringLiteral("0.00"));
    // The quantity restarts at 1, even when the line already held another one.
    g->setTextMatrix(row, colQuantity, QStringLiteral("1"));
    return true;
}

bool frmOutPatient::ValidateFeeDoctor(QString &criteria)
{
    components::CodeSearchComponent &cs = codeSearch();
    // The mode is set on the search component before the fill uses it, and it is not set back
    // here.
    cs.SearchMode = true;
    return fillFeeDoctorLine(m_controls->grdTable, cs, criteria, QStringLiteral("PROF. FEE: DR. "),
                             {colCode, colExam, colPrice, colQuantity, colAmount, colCanEdit});
}

bool frmOutPatient::ValidateReader(const QString &code)
{
    return m_controls->lines->fillReader(code);
}

bool frmOutPatient::ValidatePF(const QString &code)
{
    return m_controls->lines->fillPF(code);
}

// The third argument is ignored, so passing another department does not change which section is
// compared.
bool frmOutPatient::IsExamInGrid(int row, const QString &code, const QString &)
{
    // Only a line of the current section is compared with the others.
    return m_controls->lines->isExamInGrid(row, code, session().CurrentRevenueID);
}

bool frmOutPatient::ValidateExams(QString &criteria)
{
    return m_controls->lines->priceCode(criteria);
}

// ---- Mark-up settings and the clock ------------------------------------------------------

void frmOutPatient::LoadMarkUpOptions(const QString &)
{
    // The section comes from the session and the argument is unused. When no option is stored, the
    // previous mark-up and operator stay in force.
    if (const auto option = db::markUpOption(session().connection(), session().CurrentRevenueID)) {
        m_OptionMarkup = moneyVal(option->Markup);
        m_OptionOperator = option->Operator;
    }
}

// Loads the section's mark-up values and its exclusions. If the section has none, it returns early
// and the settings and exclusions loaded before remain.
void frmOutPatient::GetMarkUps()
{
    Session &s = session();
    const std::optional<SectionMarkUps> found = readSectionMarkUps(s.CurrentRevenueID, true);
    if (!found)
        return;
    m_markUps.settings = found->settings;
    const MarkUpExclusions &ex = found->exclusions;
    // The exclusions go to the session rather than straight to m_markUps; syncMarkUpState copies
    // them over before each pass.
    s.SetupExStat = ex.stat;
    s.SetupExPortable = ex.portable;
    s.SetupExBeyond = ex.beyond;
    s.SetupExER = ex.er;
    s.SetupExHoliday = ex.holiday;
    // A kind without a mark-up cannot be ticked for as long as the window is open.
    m_controls->lines->disableMarkUpBoxesWithoutValue(m_markUps.settings);
}

void frmOutPatient::ValidateSunday()
{
    // The server's clock is used, so a wrong date on the workstation has no effect. Without a
    // valid time the box is left alone.
    const QDateTime now = GetServerDateTime();
    if (!now.isValid())
        return;
    // The weekday itself, whatever language the workstation writes its names in.
    if (now.date().dayOfWeek() == Qt::Sunday)
        m_controls->chkHoliday->setValue(vbChecked);
    // The session flag ticks the box on other weekdays too. This test and the next one only tick
    // it, so a tick already there survives an ordinary day.
    if (session().HolidayMarkUp)
        m_controls->chkHoliday->setValue(vbChecked);
}

void frmOutPatient::ValidateHoliday()
{
    const QDate today = GetServerDate();
    if (!today.isValid())
        return;
    const QList<QDate> fixed = db::fixedHolidayDates(session().connection());
    // With no fixed holidays stored, the session flag below is not consulted. In EvaluateMarkUps,
    // ValidateSunday has looked at that flag just before.
    if (fixed.isEmpty())
        return;
    // Every fixed holiday is compared, not only the first one the table returns.
    if (isFixedHoliday(fixed, today))
        m_controls->chkHoliday->setValue(vbChecked);
    if (session().HolidayMarkUp)
        m_controls->chkHoliday->setValue(vbChecked);
}

void frmOutPatient::ValidateTime()
{
    // The flag is cleared first, so a server time that cannot be read counts as regular hours
    // instead of keeping the last answer.
    m_markUps.state.beyondHours = false;
    const QDateTime now = GetServerDateTime();
    if (!now.isValid())
        return;
    // The limits come from the settings that GetMarkUps loads, so that has to run first.
    m_markUps.state.beyondHours = isBeyondRegularHours(now.time(), m_markUps.settings.beyondFrom,
                                                       m_markUps.settings.beyondTo);
}

void frmOutPatient::ValidateStat()
{
    const auto marks =
        db::nurseRequestMarks(session().connection(), compat::trim(m_LoadedRequestNum));
    // Only an exact "Y" ticks the box. An unknown request or another mark leaves it as it is and
    // starts no pass.
    if (!marks || marks->Stat != QLatin1String("Y"))
        return;
    m_controls->chkStat->setValue(vbChecked);
    // The lines are priced again also when the box was ticked already.
    chkStat_Click();
}

// EvaluateMarkUps does not call this, so a caller that wants the ER box ticked from the request's
// station has to do so itself.
void frmOutPatient::ValidateER()
{
    const auto marks =
        db::nurseRequestMarks(session().connection(), compat::trim(m_LoadedRequestNum));
    if (marks && marks->StationID == QLatin1String("ER"))
        m_controls->chkERPatient->setValue(vbChecked);
}

// The order matters: the settings supply the hours that ValidateTime compares, and the tests set
// the boxes that the closing pass reads. Running the pass earlier would price the lines from old
// ticks.
void frmOutPatient::EvaluateMarkUps()
{
    GetMarkUps();
    ValidateSunday();
    ValidateHoliday();
    ValidateTime();
    ValidateStat();
    EvaluatedblAmount();
}

// ---- The mark-up passes and the totals ---------------------------------------------------

void frmOutPatient::syncMarkUpState()
{
    // Brings the grid, box states and exclusions in m_markUps up to date, so a pass does not work
    // from values left by the previous one.
    const Session &s = session();
    m_markUps.setGrid(m_controls->grdTable);
    m_controls->lines->readMarkUpBoxes(m_markUps.state);
    // The values are matched by position, so their order must follow the fields of the exclusions
    // type.
    m_markUps.exclusions = {s.SetupExStat, s.SetupExPortable, s.SetupExBeyond, s.SetupExER,
                            s.SetupExHoliday};
    // The message handler is installed only if none is set yet, so one set elsewhere is kept.
    if (!m_markUps.onUnknownOperator)
        m_markUps.onUnknownOperator = [] {
            MsgBox(QStringLiteral("Mark-up operator is not recognized. Check Radio Setup"));
        };
    // The totals are refreshed through this hook, so callers of InitMarkUps need not call
    // ComputeTotal themselves.
    m_markUps.afterPass = [this] { ComputeTotal(); };
}

void frmOutPatient::InitMarkUps(int)
{
    // A call that comes before the controls exist is dropped here, and the box handlers below that
    // call straight in rely on this.
    if (!m_controls)
        return;
    syncMarkUpState();
    // The method's own argument is unused; the helper gets 1 on each call.
    int intR = 1;
    m_markUps.InitMarkUps(intR);
}

void frmOutPatient::EvaluatedblAmount()
{
    InitMarkUps(1);
}

void frmOutPatient::InitSpecializedRates(const QString &idNum)
{
    // The grid is set here too because this can be called before syncMarkUpState has run.
    m_markUps.setGrid(m_controls->grdTable);
    m_markUps.InitSpecializedRates(idNum, session().SetupCompanyRates);
}

void frmOutPatient::ComputeExamRowAmount(int row)
{
    m_controls->lines->computeRowAmount(row);
}

void frmOutPatient::ComputeTotal()
{
    m_controls->lines->showTotal();
}

void frmOutPatient::ComputeGrossTotal()
{
    // The entry-type combo's refresh: the same total, so a line left without a code between
    // others never hides the lines after it.
    ComputeTotal();
}

void frmOutPatient::ComputeTotalReaderFee()
{
    m_controls->lines->showLinesTotal(true, false, false);
}

// Differs from ComputeTotalReaderFee only in the second flag, which adds a further kind of line to
// the sum.
void frmOutPatient::ComputeTotalAllFees()
{
    m_controls->lines->showLinesTotal(true, true, false);
}

void frmOutPatient::chkStat_Click()
{
    // m_controls is tested here because the row count is read before InitMarkUps can make its own
    // check. A grid with one row holds just the heading, so there is nothing to price.
    if (m_controls && m_controls->grdTable->Rows() > 1)
        InitMarkUps(1);
}

void frmOutPatient::chkPortable_Click()
{
    InitMarkUps(1);
}

void frmOutPatient::chkERPatient_Click()
{
    InitMarkUps(1);
}

void frmOutPatient::chkHoliday_Click()
{
    InitMarkUps(1);
}

} // namespace ris
