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
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/outpatient/frmoutpatient_controls.h"

#include <QLabel>
#include <QLineEdit>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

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

void frmOutPatient::moveKeepingLocks()
{
    GridCellEditor *e = m_controls->editor;
    const bool l4 = e->ColLocked(colPrice), l5 = e->ColLocked(colQuantity),
               l6 = e->ColLocked(colAmount);
    MoveToNextExamCell();
    e->setColLocked(colPrice, l4);
    e->setColLocked(colQuantity, l5);
    e->setColLocked(colAmount, l6);
}

void frmOutPatient::EnterLineCode(const QString &code, const QString &department)
{
    Controls &c = *m_controls;
    Session &s = session();
    FlexGrid *g = c.grdTable;
    const int row = g->Row();
    try {
        switch (g->Col()) {
        case colDepartment: {
            if (s.RisExamRevenueCheck) {
                // Another section's code on a later line belongs to that section's own entry.
                const std::optional<QString> known = db::knownDepartment(s.connection(), code);
                if (known && row != 1 && *known != s.CurrentRevenueID)
                    return;
            }
            if (FillExamRevenueColumns(code))
                MoveToNextExamCell();
            return;
        }
        case colCode: {
            SetCurrentRevenue(department);
            if (setupRowMissing()) {
                noSetupMessage();
                return;
            }
            if (department != s.CurrentRevenueID) {
                if (isFeeDepartment(department)) {
                    QString criteria = code;
                    if (!ValidateFeeDoctor(criteria)) {
                        MsgBox(QStringLiteral("Invalid Code."), vbExclamation);
                        return;
                    }
                    GridCellEditor *e = c.editor;
                    const bool l4 = e->ColLocked(colPrice), l5 = e->ColLocked(colQuantity),
                               l6 = e->ColLocked(colAmount);
                    // The fee is typed into Price next.
                    e->setColLocked(colPrice, false);
                    e->setColLocked(colQuantity, true);
                    e->setColLocked(colAmount, false);
                    MoveToNextExamCell();
                    e->setColLocked(colPrice, l4);
                    e->setColLocked(colQuantity, l5);
                    e->setColLocked(colAmount, l6);
                } else if (!g->TextMatrix(row, colLocationID).isEmpty()) {
                    if (PickSupplyLine(code, g->TextMatrix(row, colLocationID)))
                        MoveToNextExamCell();
                }
                return;
            }
            s.ExamRevenueID = department;
            s.ExamDepartment = department;
            QString criteria = code;
            if (ValidateExams(criteria)) {
                // The new line's mark-ups and the totals, before the cursor moves on.
                ComputeExamRowAmount(row);
                moveKeepingLocks();
            }
            const int at = g->Row();
            const QString dept = g->TextMatrix(at, colDepartment);
            const QString item = g->TextMatrix(at, colCode);
            if (!item.isEmpty() && IsFreeExamItem(dept, item)) {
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
            g->setTextMatrix(row, colPF, QStringLiteral("0"));
            if (ValidatePF(code))
                MoveToNextExamCell();
            return;
        default:
            return;
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("exam code"), kTitle);
    }
}

bool frmOutPatient::FillExamRevenueColumns(const QString &code)
{
    return fillRevenueColumns(m_controls->grdTable, code,
                              {colDepartment, colExam, colLocationID, colInventoryCode});
}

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
    g->setTextMatrix(row, colPrice,
                     moneyText(s.RisSellingPriceIn ? item->sellingPriceIn : item->sellingPriceOut));
    g->setTextMatrix(row, colLocationID, location);
    if (s.SetupZeroSupply)
        g->setTextMatrix(row, colPrice, QStringLiteral("0.00"));
    g->setTextMatrix(row, colQuantity, QStringLiteral("1"));
    return true;
}

bool frmOutPatient::ValidateFeeDoctor(QString &criteria)
{
    components::CodeSearchComponent &cs = codeSearch();
    cs.SearchMode = true;
    return fillFeeDoctorLine(m_controls->grdTable, cs, criteria, QStringLiteral("PROF. FEE: DR. "),
                             {colCode, colExam, colPrice, colQuantity, colAmount, colCanEdit});
}

bool frmOutPatient::ValidateReader(const QString &code)
{
    return fillDoctorCells(m_controls->grdTable, code, colReader, colReaderName, colReaderFee);
}

bool frmOutPatient::ValidatePF(const QString &code)
{
    return fillDoctorCells(m_controls->grdTable, code, colPF, colPFName, colPFFee);
}

bool frmOutPatient::IsExamInGrid(int row, const QString &code, const QString &)
{
    FlexGrid *g = m_controls->grdTable;
    if (g->TextMatrix(g->Row(), colDepartment) != session().CurrentRevenueID)
        return false;
    g->setRedraw(false);
    bool found = false;
    for (int r = 1; r < g->Rows() && !found; ++r)
        found = r != row && g->TextMatrix(r, colCode) == code;
    g->setRedraw(true);
    return found;
}

// ---- The exam look-up --------------------------------------------------------------------

bool frmOutPatient::ValidateExams(QString &criteria)
{
    Controls &c = *m_controls;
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
        return false;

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
                                         company && m_markUps.settings.company == wholeMoney(4));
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
    if (IsExamInGrid(row, exam.code, department)) {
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

void frmOutPatient::refuseLine()
{
    // The Code cell is emptied and the editor opens on it again.
    FlexGrid *g = m_controls->grdTable;
    grdTable_LeaveCell();
    g->setTextMatrix(g->Row(), colCode, QString());
    grdTable_EnterCell();
}

// ---- Mark-up settings and the clock ------------------------------------------------------

void frmOutPatient::LoadMarkUpOptions(const QString &)
{
    if (const auto option = db::markUpOption(session().connection(), session().CurrentRevenueID)) {
        m_OptionMarkup = moneyVal(option->Markup);
        m_OptionOperator = option->Operator;
    }
}

void frmOutPatient::GetMarkUps()
{
    Session &s = session();
    const std::optional<SectionMarkUps> found = readSectionMarkUps(s.CurrentRevenueID, true);
    if (!found)
        return;
    m_markUps.settings = found->settings;
    const MarkUpExclusions &ex = found->exclusions;
    s.SetupExStat = ex.stat;
    s.SetupExPortable = ex.portable;
    s.SetupExBeyond = ex.beyond;
    s.SetupExER = ex.er;
    s.SetupExHoliday = ex.holiday;
    // A kind without a mark-up cannot be ticked for as long as the window is open.
    Controls &c = *m_controls;
    disableMarkUpBoxesWithoutValue(m_markUps.settings, c.chkStat, c.chkERPatient, c.chkHoliday,
                                   c.chkPortable);
}

void frmOutPatient::ValidateSunday()
{
    const QDateTime now = GetServerDateTime();
    if (!now.isValid())
        return;
    // The weekday itself, whatever language the workstation writes its names in.
    if (now.date().dayOfWeek() == Qt::Sunday)
        m_controls->chkHoliday->setValue(vbChecked);
    if (session().HolidayMarkUp)
        m_controls->chkHoliday->setValue(vbChecked);
}

void frmOutPatient::ValidateHoliday()
{
    const QDate today = GetServerDate();
    if (!today.isValid())
        return;
    const QList<QDate> fixed = db::fixedHolidayDates(session().connection());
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
    m_markUps.state.beyondHours = false;
    const QDateTime now = GetServerDateTime();
    if (!now.isValid())
        return;
    m_markUps.state.beyondHours = isBeyondRegularHours(now.time(), m_markUps.settings.beyondFrom,
                                                       m_markUps.settings.beyondTo);
}

void frmOutPatient::ValidateStat()
{
    const auto marks =
        db::nurseRequestMarks(session().connection(), compat::trim(m_LoadedRequestNum));
    if (!marks || marks->Stat != QLatin1String("Y"))
        return;
    m_controls->chkStat->setValue(vbChecked);
    // The lines are priced again also when the box was ticked already.
    chkStat_Click();
}

void frmOutPatient::ValidateER()
{
    const auto marks =
        db::nurseRequestMarks(session().connection(), compat::trim(m_LoadedRequestNum));
    if (marks && marks->StationID == QLatin1String("ER"))
        m_controls->chkERPatient->setValue(vbChecked);
}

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
    Controls &c = *m_controls;
    const Session &s = session();
    m_markUps.setGrid(c.grdTable);
    m_markUps.state.stat = c.chkStat->value() == vbChecked;
    m_markUps.state.er = c.chkERPatient->value() == vbChecked;
    m_markUps.state.holiday = c.chkHoliday->value() == vbChecked;
    m_markUps.state.portable = c.chkPortable->value() == vbChecked;
    m_markUps.exclusions = {s.SetupExStat, s.SetupExPortable, s.SetupExBeyond, s.SetupExER,
                            s.SetupExHoliday};
    if (!m_markUps.onUnknownOperator)
        m_markUps.onUnknownOperator = [] {
            MsgBox(QStringLiteral("Mark-up operator is not recognized. Check Radio Setup"));
        };
    m_markUps.afterPass = [this] { ComputeTotal(); };
}

void frmOutPatient::InitMarkUps(int)
{
    if (!m_controls)
        return;
    syncMarkUpState();
    int intR = 1;
    m_markUps.InitMarkUps(intR);
}

void frmOutPatient::EvaluatedblAmount()
{
    InitMarkUps(1);
}

void frmOutPatient::InitSpecializedRates(const QString &idNum)
{
    m_markUps.setGrid(m_controls->grdTable);
    m_markUps.InitSpecializedRates(idNum, session().SetupCompanyRates);
}

void frmOutPatient::ComputeExamRowAmount(int row)
{
    FlexGrid *g = m_controls->grdTable;
    const Money quantity = moneyVal(g->TextMatrix(row, colQuantity));
    g->setTextMatrix(row, colAmount, moneyText(moneyVal(g->TextMatrix(row, colPrice)) * quantity));
    g->setTextMatrix(row, colNetAmount,
                     moneyText(quantity * moneyVal(g->TextMatrix(row, colNetAmount))));
    g->setTextMatrix(row, colDiscount,
                     moneyText(quantity * moneyVal(g->TextMatrix(row, colDiscount))));
    InitMarkUps(row);
    ComputeTotal();
}

void frmOutPatient::ComputeTotal()
{
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    // The total is what the save charges and the charge slip lists: a fee the grid carries but
    // no doctor takes (the reader's fee of an exam with no reader named) is charged to nobody.
    const Money total = ChargedTotal(saveEntry(), kOutPatientEntry);
    Money discount;
    for (int r = 1; r < g->Rows(); ++r)
        discount += moneyVal(g->TextMatrix(r, colDiscount));
    c.txtTotal->setText(moneyText(total));
    c.txtDiscount->setText(moneyText(discount));
    c.txtNetAmount->setText(moneyText(total - discount));
}

void frmOutPatient::ComputeGrossTotal()
{
    // The entry-type combo's refresh: the same total, so a line left without a code between
    // others never hides the lines after it.
    ComputeTotal();
}

void frmOutPatient::ComputeTotalReaderFee()
{
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    Money total, discount, net;
    for (int r = 1; r < g->Rows(); ++r) {
        const Money reader = moneyVal(g->TextMatrix(r, colReaderFee));
        total += moneyVal(g->TextMatrix(r, colAmount)) + reader;
        discount += moneyVal(g->TextMatrix(r, colDiscount));
        net += moneyVal(g->TextMatrix(r, colNetAmount)) + reader;
    }
    c.txtTotal->setText(moneyText(total));
    c.txtDiscount->setText(moneyText(discount));
    c.txtNetAmount->setText(moneyText(net));
}

void frmOutPatient::ComputeTotalAllFees()
{
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    Money total, discount, net;
    for (int r = 1; r < g->Rows(); ++r) {
        const Money fees =
            moneyVal(g->TextMatrix(r, colReaderFee)) + moneyVal(g->TextMatrix(r, colPFFee));
        total += moneyVal(g->TextMatrix(r, colAmount)) + fees;
        discount += moneyVal(g->TextMatrix(r, colDiscount));
        net += moneyVal(g->TextMatrix(r, colNetAmount)) + fees;
    }
    c.txtTotal->setText(moneyText(total));
    c.txtDiscount->setText(moneyText(discount));
    c.txtNetAmount->setText(moneyText(net));
}

void frmOutPatient::chkStat_Click()
{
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
