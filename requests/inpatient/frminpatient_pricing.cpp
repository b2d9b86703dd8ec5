// Pricing an in-patient entry: the code look-up of the exam grid with its department, cash-basis
// and clearance checks, the exam priced by the admission's room class, the fee lines, the
// reader and PF doctors and the entry's total.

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
#include "database/dberror.h"
#include "database/inpatiententry.h"
#include "database/outpatiententry.h"
#include "dialogs/clsloadexam.h"
#include "dialogs/clsradiorevenuecode.h"
#include "entry/entrylines.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/inpatient/frminpatient_controls.h"

#include <QLineEdit>
#include <QPushButton>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

bool isNoCurrentRecord(const db::DbError &e)
{
    return e.message().startsWith(QLatin1String("Either BOF or EOF is True"));
}

} // namespace

// ---- The code look-up ----------------------------------------------------------------------

void frmInPatient::LookUpInPatientExam(QString &criteria, QString &department)
{
    Controls &c = *m_controls;
    Session &s = session();
    FlexGrid *g = c.grdTable;
    GridCellEditor *e = c.editor;
    const int row = g->Row();
    try {
        switch (g->Col()) {
        case colDepartment: {
            if (s.RisExamRevenueCheck) {
                // Another section's code on a later line belongs to that section's own entry.
                const std::optional<QString> known = db::knownDepartment(s.connection(), criteria);
                if (known && row != 1 && *known != s.CurrentRevenueID)
                    return;
            }
            if (!FillExamRevenueColumns(criteria))
                return;
            const QString typed = g->TextMatrix(row, colDepartment);
            moveStep();
            SetCurrentRevenue(typed);
            CheckCashBasis();
            return;
        }
        case colCode: {
            e->setColLocked(colQuantity, true);
            s.ExamRevenueID = department;
            SetCurrentRevenue(department);
            if (s.connection()
                    .call(QStringLiteral("Radiology..Sp_RadioSetup"),
                          {QStringLiteral("1"), s.CurrentRevenueID})
                    .eof()) {
                MsgBox(QStringLiteral("Please contact IT Department for revenue settings.\r\n"
                                      "*Revenue Markups\r\n*Request Settings\r\n"
                                      "*Result security preferences"),
                       vbInformation, kTitle);
                return;
            }
            if (department == s.CurrentRevenueID) {
                s.ExamDepartment = department;
                if (!ValidateExams(criteria)) {
                    ComputeExamRowAmount();
                    return;
                }
                e->setColLocked(colQuantity, s.ExamOpenQuantity == QLatin1String("0"));
                g->setTextMatrix(row, colQuantity, QStringLiteral("1"));
                // The priced line's amount and the total, before the cursor moves on.
                ComputeExamRowAmount();
                const bool priceLock = e->ColLocked(colPrice), amountLock = e->ColLocked(colAmount);
                moveStep();
                e->setColLocked(colPrice, priceLock);
                e->setColLocked(colQuantity, false);
                e->setColLocked(colAmount, amountLock);
                return;
            }
            if (isFeeDepartment(department)) {
                if (!ValidateFeeDoctor(criteria)) {
                    MsgBox(QStringLiteral("Invalid Code."), vbExclamation);
                    return;
                }
                const bool l4 = e->ColLocked(colPrice), l5 = e->ColLocked(colQuantity),
                           l6 = e->ColLocked(colAmount);
                // The fee is typed into Price next.
                e->setColLocked(colPrice, false);
                e->setColLocked(colQuantity, true);
                e->setColLocked(colAmount, false);
                moveStep();
                e->setColLocked(colPrice, l4);
                e->setColLocked(colQuantity, l5);
                e->setColLocked(colAmount, l6);
                return;
            }
            QString location = g->TextMatrix(row, colLocation);
            if (location.isEmpty())
                return;
            if (PickInPatientSupply(criteria, location)) {
                moveStep();
                e->setColLocked(colQuantity, false);
            }
            return;
        }
        case colReader:
            if (ValidateReaderColumn(criteria))
                moveStep();
            return;
        case colPF:
            if (ValidatePFColumn(criteria))
                moveStep();
            return;
        default:
            return;
        }
    } catch (const std::exception &err) {
        ShowReadFailure(err, QStringLiteral("exam code"), kTitle);
    }
}

bool frmInPatient::FillExamRevenueColumns(const QString &code)
{
    return fillRevenueColumns(m_controls->grdTable, code,
                              {colDepartment, colExam, colLocation, colInventoryCode});
}

bool frmInPatient::IsPatientCleared(const QString &department)
{
    db::RecordSet rows =
        session().connection().call(QStringLiteral("Radiology..Radio_CheckClearance"),
                                    {m_controls->txtAdmNo->text(), department});
    if (rows.eof())
        return false;
    return compat::cbool(rows.text(QStringLiteral("RecordStatus"))).value_or(false);
}

void frmInPatient::CheckCashBasis()
{
    Controls &c = *m_controls;
    const Session &s = session();
    const QString flag = db::cashBasisFlag(s.connection(), c.txtAdmNo->text(), s.CurrentGType);
    const bool blocked = flag == QLatin1String("0") ||
                         flag.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
    c.cmdSave->setEnabled(!blocked);
    c.cmdPrint->setEnabled(!blocked);
    if (blocked)
        MsgBox(QStringLiteral("Patient has been placed under cash basis. Please contact the credit "
                              "and collections officer.\r\n Unable to continue."),
               vbExclamation, kTitle);
}

// ---- The exam priced by room class ----------------------------------------------------------

bool frmInPatient::ValidateExams(QString &criteria)
{
    Controls &c = *m_controls;
    Session &s = session();
    FlexGrid *g = c.grdTable;
    GridCellEditor *e = c.editor;
    const int row = g->Row();
    // A record read past its end is tried once more with empty criteria (the pick list then
    // offers every exam); a second such failure is reported like any other.
    for (int attempt = 0;; ++attempt) {
        try {
            s.ExamRevenueID = g->TextMatrix(row, colDepartment);
            if (s.ExamRevenueID != s.CurrentRevenueID && s.SetupUnifiedSections) {
                LoadMarkupSetup(s.ExamRevenueID);
                SetCurrentRevenue(s.ExamRevenueID);
                LoadRadioSetup(s.CurrentRevenueID);
            } else {
                LoadMarkupSetup(s.CurrentRevenueID);
            }
            const QString department = g->TextMatrix(row, colDepartment);
            auto refuse = [&] {
                grdTable_LeaveCell();
                g->setTextMatrix(row, g->Col(), QString());
                grdTable_EnterCell();
            };
            const QString candidate =
                e->textBox()->isVisible() ? e->textBox()->text() : g->TextMatrix(row, colCode);
            if (IsExamInGrid(row, candidate, department)) {
                MsgBox(QStringLiteral("Exam already selected."), vbExclamation, kTitle);
                refuse();
                return false;
            }
            // 3. A ward request or appointment is priced by its own section; a plain entry by
            // the line's own department.
            const QString requestSection =
                m_requestSection.isEmpty() ? department : m_requestSection;
            const QString admission = compat::trim(c.txtAdmNo->text());
            m_RoomClassID = GetRoomClass(c.txtAdmNo->text());
            if (m_RoomClassID.isEmpty()) {
                MsgBox(QStringLiteral("Unidentified Room Classification. Room:") +
                           c.txtRoomNo->text() +
                           QStringLiteral("\r\nPlease Contact IT Department."),
                       vbCritical);
                return false;
            }
            const QChar letter = m_RoomClassID.toUpper().at(0);
            PricingPatient patient;
            patient.companyClass = GetCompanyClass(admission);
            const std::vector<ExamSearchRule> &rules = outpatientExamSearches();
            const bool own = inpatientOwnRecord(rules, s.SectionForm, requestSection,
                                                s.CurrentRevenueID, s.SetupUnifiedSections);
            const ExamSearchRule &rule = chooseInpatientExamSearch(rules, s.SectionForm, own);
            FoundExam exam;
            if (!searchExam(codeSearch(), criteria, rule, department, exam))
                return false;
            if (const std::optional<bool> open =
                    readExamOpenQuantity(exam.code, s.CurrentRevenueID))
                e->setColLocked(colQuantity, !*open);
            // 5, 7, 9.
            patient.foundation = s.SetupBrovaskIn && CheckBrovaskPatient(admission);
            patient.emergency = s.SetupERIn && IsEmergencyPatient(admission);
            RoomClassRules rateRules;
            rateRules.setupCompany = s.SetupCompany;
            rateRules.companyMarkUp = m_markUps.settings.companyMarkUp;
            rateRules.emergencyRate = s.SetupERIn;
            rateRules.foundationRate = s.SetupBrovaskIn;
            const RoomClassPrice priced = roomClassRate(
                &exam, own, own && rule.kind != components::CodeSearchComponent::CTExamListing,
                letter, rateRules, patient, [&] { return GetHmoRate(exam.code, QString(letter)); });
            const Money readerFee = GetReaderFee(exam.code, QString(letter), priced.hmoPatient);
            const Money profFee = GetProfFee(exam.code, QString(letter));

            // 11. A refused exam leaves nothing of itself on its line.
            auto clearLine = [&] {
                for (int col :
                     {colCode, colExam, colPrice, colRegular, colPortable, colReaderFee, colPFFee})
                    g->setTextMatrix(row, col, QString());
            };
            g->setTextMatrix(row, colCode, exam.code);
            g->setTextMatrix(row, colExam, exam.description);
            if (IsExamInGrid(row, g->TextMatrix(row, colCode), department)) {
                MsgBox(QStringLiteral("Exam already selected."), vbExclamation, kTitle);
                clearLine();
                refuse();
                return false;
            }
            g->setTextMatrix(row, colReaderFee, moneyText(readerFee));
            g->setTextMatrix(row, colPFFee, moneyText(profFee));
            CheckCurrentCharges(c.txtAdmNo->text(), s.CurrentRevenueID, exam.code,
                                exam.description);
            g->setTextMatrix(row, colRegular, moneyText(priced.price));
            g->setTextMatrix(row, colPrice, moneyText(priced.price));
            g->setTextMatrix(row, colPortable, QStringLiteral("0.00"));
            for (int col = colHighestLimit; col <= colHoliday; ++col)
                g->setTextMatrix(row, col, QStringLiteral("0.00"));
            if (moneyVal(g->TextMatrix(row, colPrice)) == Money()) {
                MsgBox(QStringLiteral("Cannot process Zero Amount.") + exam.description +
                           QStringLiteral(". Please Contact IT department for details."),
                       vbOKOnly);
                clearLine();
                refuse();
                return false;
            }
            g->setTextMatrix(row, colCanEdit, QStringLiteral("N"));
            g->setTextMatrix(row, colClassification, exam.classification);
            const bool fixRate = IsFixRateExam(exam.code);
            e->setColLocked(colPrice, fixRate);
            e->setColLocked(colQuantity, fixRate);
            g->setTextMatrix(row, colFixRate,
                             fixRate ? QStringLiteral("True") : QStringLiteral("False"));
            if (fixRate)
                g->setTextMatrix(row, colCanEdit, QStringLiteral("Y"));
            return true;
        } catch (const db::DbError &err) {
            if (attempt == 0 && isNoCurrentRecord(err)) {
                criteria.clear();
                continue;
            }
            ShowReadFailure(err, QStringLiteral("exam's price"));
            return false;
        } catch (const std::exception &err) {
            ShowReadFailure(err, QStringLiteral("exam's price"));
            return false;
        }
    }
}

bool frmInPatient::PriceLoadedLines()
{
    FlexGrid *g = m_controls->grdTable;
    bool all = true;
    for (int row = 1; row < g->Rows(); ++row) {
        QString code = compat::trim(g->TextMatrix(row, colCode));
        if (code.isEmpty())
            continue;
        // The load's Price and Amount are the exam's out-patient rate: a line keeps neither.
        g->setRow(row);
        g->setCol(colCode);
        if (ValidateExams(code)) {
            if (compat::val(g->TextMatrix(row, colQuantity)) <= 0)
                g->setTextMatrix(row, colQuantity, QStringLiteral("1"));
        } else {
            all = false;
        }
        ComputeExamRowAmount();
    }
    g->setRow(1);
    g->setCol(colDepartment);
    ComputeTotal();
    return all;
}

// ---- Fee lines, doctors and the total -------------------------------------------------------

bool frmInPatient::FillProfFeeLine(QString &code)
{
    // The search mode stays as the last search left it.
    return fillFeeDoctorLine(m_controls->grdTable, codeSearch(), code, QStringLiteral("DR. "),
                             {colCode, colExam, colPrice, colQuantity, colAmount, colCanEdit});
}

bool frmInPatient::ValidateFeeDoctor(QString &criteria)
{
    return FillProfFeeLine(criteria);
}

bool frmInPatient::ValidateReaderDoctor(QString &code)
{
    return fillDoctorCells(m_controls->grdTable, code, colReader, colReaderName, colReaderFee);
}

bool frmInPatient::ValidatePFDoctor(QString &code)
{
    return fillDoctorCells(m_controls->grdTable, code, colPF, colPFName, colPFFee);
}

void frmInPatient::ComputeTotal()
{
    Controls &c = *m_controls;
    c.txtTotal->setText(
        moneyText(linesTotal(c.grdTable, {colCode, colAmount, colReaderFee, colPFFee}, false)));
}

void frmInPatient::ComputeGrossTotal()
{
    Controls &c = *m_controls;
    c.txtTotal->setText(
        moneyText(linesTotal(c.grdTable, {colCode, colAmount, colReaderFee, colPFFee}, true)));
}

void frmInPatient::ComputeTotalWithReader()
{
    Controls &c = *m_controls;
    c.txtTotal->setText(
        moneyText(linesTotal(c.grdTable, {colCode, colAmount, colReaderFee, -1}, false)));
}

void frmInPatient::ComputeTotalWithFees()
{
    ComputeTotal();
}

void frmInPatient::txtAdmNo_Validate()
{
    if (m_controls && m_controls->txtAdmNo->text().isEmpty())
        MsgBox(QStringLiteral("Enter a Valid Patient!"), vbOKOnly);
}

} // namespace ris
