// Pricing an in-patient entry: the code look-up of the exam grid with its department, cash-basis
// and clearance checks, the fee lines, the reader and PF doctors and the entry's total. The
// exam's own price is the room class's (roomclasspricing.cpp).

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
#include "entry/examlineeditor.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/inpatient/frminpatient_controls.h"

#include <QLineEdit>
#include <QPushButton>

namespace ris {

namespace {

// Sends the value typed in the exam grid to the step for the current column, and moves the cursor
// on once that step accepts it. LookUpInPatientExam is the way in: a department switches the
// session's section, and a code is then read as an exam, a fee doctor or a supply. The work on a
// row is largely done by the line editor held in the window's controls, to which several methods
// here simply forward. The section lives in the session, so it has to be switched before the
// set-up, cash-basis and price steps that read it.
const QString kTitle = QStringLiteral("Diagnostic Imaging System");

} // namespace

// ---- The code look-up ----------------------------------------------------------------------

void frmInPatient::LookUpInPatientExam(QString &criteria, QString &department)
{
    // An exception from any column's step ends in the one catch below and is shown as a failed
    // read. Steps finished by then, such as a switched section, are not undone.
    Controls &c = *m_controls;
    Session &s = session();
    FlexGrid *g = c.grdTable;
    GridCellEditor *e = c.editor;
    const int row = g->Row();
    try {
        switch (g->Col()) {
        case colDepartment: {
            if (!c.lines->takeDepartment(row, criteria))
                return;
            const QString typed = g->TextMatrix(row, colDepartment);
            moveStep();
            SetCurrentRevenue(typed);
            // The check reads the session's current type, so it comes after the section has been
            // switched to the new department.
            CheckCashBasis();
            return;
        }
        case colCode: {
            // Quantity is closed while the code is looked up. The exam and supply branches open it
            // again once they succeed; a return before that leaves it as the last step set it.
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
            // A department that is now the current section makes this an exam line. Otherwise the
            // code is tried as a fee doctor's, and failing that as a supply's.
            if (department == s.CurrentRevenueID) {
                s.ExamDepartment = department;
                if (!ValidateExams(criteria)) {
                    // A refusal can have emptied the line's price cells, so the amount and total
                    // are worked out again here too.
                    ComputeExamRowAmount();
                    return;
                }
                // This lock serves the move only: with an open quantity of "0" the column is
                // closed while the cursor moves on, then opened again two steps later.
                e->setColLocked(colQuantity, s.ExamOpenQuantity == QLatin1String("0"));
                g->setTextMatrix(row, colQuantity, QStringLiteral("1"));
                // The priced line's amount and the total, before the cursor moves on.
                ComputeExamRowAmount();
                c.lines->moveKeepingLocks();
                e->setColLocked(colQuantity, false);
                return;
            }
            if (isFeeDepartment(department)) {
                if (!ValidateFeeDoctor(criteria)) {
                    MsgBox(QStringLiteral("Invalid Code."), vbExclamation);
                    return;
                }
                c.lines->moveToFeePrice();
                return;
            }
            // A supply is picked from the line's location; a line without one ends here without a
            // message.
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
    return m_controls->lines->fillRevenueColumns(code);
}

bool frmInPatient::IsPatientCleared(const QString &department)
{
    db::RecordSet rows =
        session().connection().call(QStringLiteral("Radiology..Radio_CheckClearance"),
                                    {m_controls->txtAdmNo->text(), department});
    // No row means not cleared, and a RecordStatus that cannot be read as a yes or no counts the
    // same.
    if (rows.eof())
        return false;
    return compat::cbool(rows.text(QStringLiteral("RecordStatus"))).value_or(false);
}

void frmInPatient::CheckCashBasis()
{
    Controls &c = *m_controls;
    const Session &s = session();
    const QString flag = db::cashBasisFlag(s.connection(), c.txtAdmNo->text(), s.CurrentGType);
    // "0" and "False" in any letter case block; other text, an empty flag included, does not. Both
    // buttons are set on each call, so a later department that is not blocked opens them again.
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
    // The criteria go by reference, so the pricing step can change the caller's text.
    return m_controls->lines->priceCode(criteria);
}

bool frmInPatient::PriceLoadedLines()
{
    return m_controls->lines->priceLoadedLines();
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
    return m_controls->lines->fillReader(code);
}

bool frmInPatient::ValidatePFDoctor(QString &code)
{
    return m_controls->lines->fillPF(code);
}

void frmInPatient::ComputeTotal()
{
    m_controls->lines->showTotal();
}

void frmInPatient::ComputeGrossTotal()
{
    // Switches on all three parts of the lines' total, where ComputeTotalWithReader keeps only the
    // first.
    m_controls->lines->showLinesTotal(true, true, true);
}

void frmInPatient::ComputeTotalWithReader()
{
    m_controls->lines->showLinesTotal(true, false, false);
}

void frmInPatient::ComputeTotalWithFees()
{
    // Shows the same figure as ComputeTotal.
    ComputeTotal();
}

void frmInPatient::txtAdmNo_Validate()
{
    // The controls are tested first because this can run before they exist. An empty number only
    // brings the message: nothing is returned to hold the caller back.
    if (m_controls && m_controls->txtAdmNo->text().isEmpty())
        MsgBox(QStringLiteral("Enter a Valid Patient!"), vbOKOnly);
}

} // namespace ris
