// The start-up of an entry by request mode, its first activation, the fund check and Exit.

#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/outpatiententry.h"
#include "dialogs/clspdaf.h"
#include "entry/entrylines.h"
#include "requests/outpatient/frmoutpatient_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");
// clang-format off
const QString kZeroFund = QStringLiteral("Cannot post charges, CDF Balance is 0.00 or Cost Center is not applicable for the Fund.Contact Credit and Collection for Information");
// clang-format on

bool flagOn(const QString &text)
{
    // Text that gives no boolean counts as off, so an unreadable setting turns its feature off
    // instead of failing.
    return compat::cbool(text).value_or(false);
}

} // namespace

// Runs at the opening and again from optDepartment_Click after a section switch, so each step has
// to stand being repeated. The order matters: InitExamGrid blanks the grid, so it comes before the
// request's lines are bound, and supplies, mark-ups and the fund check follow once the lines are
// in. A ward or scheduled request that returns no rows ends the start-up at that point.
void frmOutPatient::InitRequestEntry(bool ShowFundMessage)
{
    Controls &c = *m_controls;
    Session &s = session();
    db::Connection &conn = s.connection();
    // A request loaded by an earlier opening or section must never mark this one.
    m_LoadedRequestNum.clear();
    m_startUp = {m_IdNum,           m_HospNum,     m_Account,        m_CompanyClassID, m_ItemID,
                 m_RequestingNurse, m_CashRequest, m_NursingRequest, m_SchedRequest};
    // A database error in any step lands in the one handler at the end; the steps already done
    // keep their effect and the rest are skipped.
    try {
        // 1. The section's setup row.
        m_noSetup = conn.call(QStringLiteral("Radiology..Sp_RadioSetup"),
                              {QStringLiteral("1"), s.CurrentRevenueID})
                        .eof();
        // The start-up goes on after the message, so the window can still show the request. The
        // flag is kept in a member because CheckCdfFund enables Save and Print again for a funded
        // account and must know to leave them off.
        if (m_noSetup) {
            MsgBox(QStringLiteral("Please contact IT Department for revenue settings.\r\n"
                                  "*Revenue Markups\r\n*Request Settings\r\n"
                                  "*Result security preferences"),
                   vbInformation, kTitle);
            c.cmdSave->setEnabled(false);
            c.cmdPrint->setEnabled(false);
        }
        // 2. The user's colours for the title band.
        if (s.SetupColorScheme) {
            const ColorScheme scheme = ReadColorScheme();
            QPalette band = c.Shape2->palette();
            band.setColor(QPalette::Window, scheme.BandColor);
            c.Shape2->setPalette(band);
            QPalette border = c.Shape1->palette();
            border.setColor(QPalette::WindowText, scheme.BandColor);
            c.Shape1->setPalette(border);
            QPalette text = c.lblRequestCaption->palette();
            text.setColor(QPalette::WindowText, scheme.OtherColor);
            c.lblRequestCaption->setPalette(text);
        }
        // 3, 4.
        FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                         QStringLiteral("Open Out-Patient Request Entry Form; "));
        // Lets the once-only part of Form_Activate run again at the next activation, since this
        // start-up has just rebuilt the grid it adjusts.
        m_Activated = false;
        m_Saved = false;
        placeOverlay(c.frmAddInfo, 630, 1890);
        placeOverlay(c.fraSupplies, 60, 1110);
        // 6. The caption a section switch gives, from the first opening on; a foundation
        // patient's entry says so instead.
        setWindowTitle(isBrovaskPatient(compat::trim(c.txtOPDNo->text()))
                           ? QStringLiteral("BROVASK PATIENT")
                           : s.CurrentSectionName + QStringLiteral(" REQUESTS STATUS"));
        // 7, 8.
        InitOutPatientSuppliesGrid();
        LoadMarkUpOptions(s.CurrentRevenueID);
        InitExamGrid();
        InitOutPatientSuppliesGrid();
        GetDiagnosis();
        // 9. The ward's reason when none was given.
        if (compat::trim(c.txtReason->text()).isEmpty())
            if (const auto reason = db::firstNurseRequestReason(conn, s.CurrentRevenueID, m_IdNum))
                c.txtReason->setText(compat::toStored(*reason));

        // 10. The request's lines by mode.
        if (m_NursingRequest) {
            // The fourth value carries m_ItemID only while RisNurseRequestAllCodes is off; with it
            // on, the request is not narrowed to the item the entry was opened with.
            const QStringList values{m_IdNum, QStringLiteral("0"), s.CurrentRevenueID,
                                     s.RisNurseRequestAllCodes ? QString() : m_ItemID};
            const QString procedure =
                QStringLiteral("RADIOLOGY..spRadio_NurseRequestByIdNum_AllSecs");
            // The text form of the call is kept for the message below; the call itself passes the
            // values as a list.
            s.SqlText = statementText(procedure, values);
            db::RecordSet rows = conn.call(procedure, values);
            if (rows.eof()) {
                MsgBox(QStringLiteral("There was a problem retrieving request data. (") +
                           s.SqlText + QLatin1Char(')'),
                       vbCritical, kTitle);
                return;
            }
            bindLoadedLines(rows);
            // The lines are bound first here, so the record set is put back on its first row
            // before the request number and doctor are read. The scheduled branch reads those
            // fields before binding and needs no such step.
            rows.moveFirst();
            m_LoadedRequestNum = rows.text(QStringLiteral("RequestNum"));
            c.txtDoctorID->setText(rows.text(QStringLiteral("DoctorID")));
            c.txtDoctor->setText(rows.text(QStringLiteral("DoctorName")));
            GetMarkUps();
            // The patient's rates are set up before ResetLoadedExamRows, in both branches, because
            // that call has the line editor price the loaded lines.
            InitSpecializedRates(m_IdNum);
            // The two flags come in different forms: isportable is read as a boolean, while Stat
            // is text and only "Y" ticks the box.
            c.chkPortable->setValue(
                rows.field(QStringLiteral("isportable")).toBool() ? vbChecked : vbUnchecked);
            c.chkStat->setValue(
                rows.text(QStringLiteral("Stat")) == QLatin1String("Y") ? vbChecked : vbUnchecked);
            ValidateStat();
            ResetLoadedExamRows();
        } else if (m_SchedRequest) {
            // Every walk-in is booked under "TEMP"; the hospital number keeps another
            // walk-in's exams out of this request.
            const bool walkIn = compat::trim(m_IdNum) == QLatin1String("TEMP") &&
                                !compat::trim(m_HospNum).isEmpty();
            // With m_IdNum "TEMP" and m_HospNum "1234" the second value is "1234"; for another
            // visit number, or with no hospital number, it is "0".
            const QStringList values{m_IdNum,
                                     walkIn ? compat::trim(m_HospNum) : QStringLiteral("0"),
                                     s.CurrentRevenueID};
            const QString procedure =
                QStringLiteral("RADIOLOGY..spRadio_SchedRequestByIdNum_AllSecs");
            s.SqlText = statementText(procedure, values);
            db::RecordSet rows = conn.call(procedure, values);
            if (rows.eof()) {
                MsgBox(QStringLiteral("There was a problem retrieving request data. (") +
                           s.SqlText + QStringLiteral("). Please contact IT Department."),
                       vbCritical, kTitle);
                return;
            }
            m_LoadedRequestNum = rows.text(QStringLiteral("RequestNum"));
            c.txtDoctorID->setText(rows.text(QStringLiteral("DoctorID")));
            c.txtDoctor->setText(rows.text(QStringLiteral("DoctorName")));
            bindLoadedLines(rows);
            InitSpecializedRates(m_IdNum);
            ResetLoadedExamRows();
            // A scheduled request opens with its lines closed to editing. Form_Activate opens the
            // grid again when SetupAddNurseRequests is on.
            c.grdTable->setEnabled(false);
        }
        // 11, 12.
        if (m_NursingRequest || m_SchedRequest)
            LoadDefaultExamSupplies();
        EvaluateMarkUps();
        // The check may choose a section button and so run this whole start-up once more inside
        // itself. The steps after it only hide or show widgets by session settings, so passing
        // through them twice gives the same window.
        if (flagOn(s.PdafEnabled))
            CheckCdfFund(ShowFundMessage);
        // 14 to 18.
        if (!s.RisFileNumber) {
            c.Frame9->setEnabled(false);
            c.Frame9->hide();
        }
        if (!s.DiscountEnabled)
            for (QWidget *w : std::initializer_list<QWidget *>{c.lblDiscount, c.lblLabel_2,
                                                               c.txtDiscount, c.lblPatientClass})
                w->hide();
        // With the setting off CheckCdfFund has not run, so nothing else in this start-up would
        // hide the button.
        if (!flagOn(s.PdafEnabled))
            c.cmdCDF->hide();
        c.cmboTransplan->hide();
        c.lblTransplant->hide();
        c.cmdEmailDetails->setVisible(s.RisPatientEmail);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("out-patient entry"), kTitle);
    }
}

// Shared by the ward and scheduled branches, so the rows of both procedures are read by these same
// eight field names. A renamed field or a moved column has to be changed here for both.
void frmOutPatient::bindLoadedLines(db::RecordSet &rows)
{
    // The lines go under the grid's own headings, each field into its column by name.
    bindRequestLines(m_controls->grdTable, rows,
                     {{"Department", colDepartment},
                      {"Code", colCode},
                      {"Exam", colExam},
                      {"Price", colPrice},
                      {"Quantity", colQuantity},
                      {"Amount", colAmount},
                      {"Classification", colClassification},
                      {"RequestRef", colRequestRef}},
                     {colPrice, colAmount});
}

// The guarded part runs once after each start-up; later activations only enter the current cell
// again.
void frmOutPatient::Form_Activate()
{
    Controls &c = *m_controls;
    const Session &s = session();
    if (!m_Activated) {
        // The user picks the department, the code and the quantity of an added line, while exam,
        // price and amount stay locked against typing. Enabling the grid here undoes the closing
        // that the scheduled branch did.
        if ((m_CashRequest || m_NursingRequest || m_SchedRequest) && s.SetupAddNurseRequests) {
            // Lines may be added to the loaded request.
            for (int col : {colDepartment, colCode, colQuantity})
                setColLocked(col, false);
            for (int col : {colExam, colPrice, colAmount})
                setColLocked(col, true);
            c.grdTable->setEnabled(true);
        }
        if (s.SetupAddNurseRequests) {
            c.Frame2->setEnabled(true);
            c.grdTable->setEnabled(true);
        }
        // An entry that comes up with text in txtORNo gets its total worked out at once and cannot
        // be printed from here.
        if (!c.txtORNo->text().isEmpty()) {
            ComputeTotal();
            c.cmdPrint->setEnabled(false);
        }
        m_Activated = true;
    }
    grdTable_EnterCell();
}

void frmOutPatient::cmdClose_Click()
{
    // A refused close leaves the window as it is and writes no log entry, because the exit is
    // logged only after this test.
    if (!m_closing->mayClose())
        return;
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                     QStringLiteral("Exit Out-Patient Request Entry Form; "));
    done(QDialog::Rejected);
}

// Settles whether the entry may be charged to the fund and, with unified sections, which section
// button is chosen. A visit that is not on a company account leaves early with the fund button,
// the section buttons and the notice hidden, and its Save and Print buttons untouched.
void frmOutPatient::CheckCdfFund(bool ShowMessage)
{
    Controls &c = *m_controls;
    Session &s = session();
    // Blank boxes are filled from the opening values first, because the account test and the
    // hospital number below are read from the boxes. Text already in a box is kept.
    if (c.txtOPDNo->text().isEmpty())
        c.txtOPDNo->setText(m_IdNum);
    if (c.txtHospNo->text().isEmpty())
        c.txtHospNo->setText(m_HospNum);
    if (!isCompanyAccount(compat::trim(c.txtOPDNo->text()))) {
        c.cmdCDF->hide();
        c.frdepartment->hide();
        c.lblFundNotice->hide();
        return;
    }
    if (!m_fund)
        m_fund = std::make_unique<clsPDAF>();
    // The fund object is made on first need and reused by later checks, so patient, visit and
    // section are set anew each time before the balance is fetched. OutputFundBalance is read only
    // after Show_FundBalance.
    m_fund->setHospNum(compat::trim(c.txtHospNo->text()));
    m_fund->setIdNum(m_IdNum);
    m_fund->setDeptID(s.CurrentRevenueID);
    m_fund->Show_FundBalance();
    // Only money left in the fund lets the entry be charged to it; an overdrawn fund is empty.
    if (m_fund->OutputFundBalance() > db::Money()) {
        // A balance of 0.01 is enough to come here; 0.00 and -50.00 go to the other branch. The
        // buttons are shown again because an earlier check, for another section, may have hidden
        // them.
        for (QPushButton *b : {c.cmdSave, c.cmdPrint}) {
            b->show();
            // A section without its setup row stays unsaveable.
            b->setEnabled(!m_noSetup);
        }
        c.cmdCDF->show();
        c.lblFundNotice->hide();
    } else {
        if (ShowMessage)
            MsgBox(kZeroFund, vbExclamation);
        c.cmdSave->hide();
        c.cmdPrint->hide();
        // The message comes only after a section switch; the window always says why it cannot
        // be saved.
        c.lblFundNotice->setText(kZeroFund);
        c.lblFundNotice->show();
    }
    if (!s.SetupUnifiedSections)
        return;
    // Counts the checks that are running inside one another. The first pass has depth 1 and may
    // choose the button; the start-up that this sets off comes back here at depth 2, where the
    // test below fails, so the section is not switched again. Each pass takes its own step back at
    // the end, leaving 0.
    ++m_fundCheckDepth;
    const int shown = ShowSectionButtons(c.optDepartment, 11);
    c.frdepartment->setVisible(shown > 0);
    // The button's click switches the section and runs the start-up again, which checks the fund
    // once more; that pass finds its button chosen and stops.
    const int current = FindSectionIndex(s.CurrentGType, true);
    // The index is tested against the array before use, as the current section need not have a
    // button there. A button that is already chosen is left alone, which saves a needless second
    // start-up.
    if (m_fundCheckDepth == 1 && c.optDepartment.contains(current) &&
        !c.optDepartment[current]->value())
        c.optDepartment[current]->setValue(true);
    --m_fundCheckDepth;
}

// Asks the database on each call and catches nothing itself, so a caller has to be ready for a
// DbError; InitRequestEntry calls it inside its try block.
bool frmOutPatient::isBrovaskPatient(const QString &idNum)
{
    return db::isBrovaskVisit(session().connection(), idNum);
}

void frmOutPatient::Form_KeyPress(int &keyAscii)
{
    // The key code is held by reference, so a replacement made here goes back to the caller.
    apostropheToBacktick(keyAscii);
}

// ---- Side panels and commands ----------------------------------------------------------------

} // namespace ris
