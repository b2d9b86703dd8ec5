// The side commands and panels of the out-patient entry: the company and requesting-doctor
// look-ups, the fund viewer, the e-mail details, a line's films, the supplies of its exams, the
// additional information of a CT request, the SOPs, and the visit's diagnosis and reason.

#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridcelleditor.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/outpatiententry.h"
#include "dialogs/clspdaf.h"
#include "dialogs/frmsop.h"
#include "entry/emailframe.h"
#include "entry/entrylines.h"
#include "entry/frmpdaf.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/outpatient/frmoutpatient_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace ris {

namespace {

// Side commands of the out-patient entry fill its boxes and exam grid from look-ups and stored
// data, and show or hide the frames laid over the window body. Widgets are reached through
// m_controls, so that must exist before any handler runs, and connectPanels ties the typed keys to
// their handlers. The look-ups write to the boxes only after a pick. Handlers that fill a grid
// line work on the grid's current row and finish with MoveToNextExamCell, so the cursor position
// is both their input and their result. Supplies and e-mail checks are passed on to helpers that
// receive the widgets they act on.
const QString kTitle = QStringLiteral("Diagnostic Imaging System");

} // namespace

// Call this once the controls are built, because it dereferences m_controls and binds handlers to
// the widgets found there.
void frmOutPatient::connectPanels()
{
    Controls &c = *m_controls;
    m_supplies.setGrid(c.grdSupplies);
    onKeyPress(c.txtDoctor, [this](int &key) { txtDoctor_KeyPress(key); });
    onKeyPress(c.txtDoctorID, [this](int &key) { txtDoctorID_KeyPress(key); });
    onKeyPress(c.txtReason, [this](int &key) { txtReason_KeyPress(key); });
    for (const auto &[i, box] : c.txtEmailAdd) {
        // The map key is copied into a plain int because a lambda cannot capture a structured
        // binding before C++20. Capturing it by value gives each box its own index after the loop
        // has ended.
        const int index = i;
        onKeyPress(box, [this, index](int &key) { txtEmailAdd_KeyPress(index, key); });
    }
    // The check runs as the focus leaves the box and never keeps it there.
    onValidate(c.txtEmailChargeSlip, [this] {
        txtEmailChargeSlip_Validate();
        return true;
    });
}

// ---- Company, doctor, fund -----------------------------------------------------------------

void frmOutPatient::cmdAccount_Click()
{
    Controls &c = *m_controls;
    try {
        components::CodeSearchComponent &cs = codeSearch();
        // The search gets a local copy of the text, so the box itself changes only when a company
        // is picked.
        QString criteria = c.txtAccountNum->text();
        // A list left without a pick leaves the company as it was, as the doctor's list does.
        if (cs.SearchListing(criteria, components::CodeSearchComponent::CompanyListing)) {
            c.txtAccount->setText(cs.CompanyRecord.CompanyName);
            c.txtAccountNum->setText(cs.CompanyRecord.ResultCode);
            if (c.grdTable->isVisible())
                c.grdTable->setFocus();
            focusNextChild();
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("company list"), kTitle);
    }
}

// Looks the doctor up by the trimmed ID and replaces both boxes from the picked record. Without a
// pick it returns before touching anything, so the ID, the name and the grid's enabled state stay
// as they were.
void frmOutPatient::cmdDoctor_Click()
{
    Controls &c = *m_controls;
    try {
        components::CodeSearchComponent &cs = codeSearch();
        QString criteria = compat::trim(c.txtDoctorID->text());
        if (!cs.SearchListing(criteria, components::CodeSearchComponent::DoctorListing))
            return;
        c.txtDoctorID->setText(cs.DoctorRecord.ResultCode);
        // The name is built as "Last, First Middle". An empty middle name still leaves the space
        // after the first name, so code comparing this text has to allow for it.
        c.txtDoctor->setText(cs.DoctorRecord.LastName + QStringLiteral(", ") +
                             cs.DoctorRecord.FirstName + QStringLiteral(" ") +
                             cs.DoctorRecord.MiddleName);
        // The grid is enabled first because Qt gives no focus to a disabled widget.
        c.grdTable->setEnabled(true);
        c.grdTable->setFocus();
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("doctor list"), kTitle);
    }
}

// Opens the fund viewer for company accounts only; for other accounts the click does nothing. The
// try block covers just the account test, so a database error there is reported and the viewer
// stays closed.
void frmOutPatient::cmdCDF_Click()
{
    Controls &c = *m_controls;
    try {
        if (!isCompanyAccount(compat::trim(c.txtOPDNo->text())))
            return;
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("patient's account"), kTitle);
        return;
    }
    // The viewer comes from a static accessor rather than being built here, so both numbers are
    // set on each opening before exec() shows it. Otherwise it could still hold those of an
    // earlier patient.
    frmPDAF &fund = frmPDAF::instance();
    fund.setHospNum(compat::trim(c.txtHospNo->text()));
    fund.setIdNum(compat::trim(c.txtOPDNo->text()));
    fund.exec();
}

void frmOutPatient::txtDoctor_KeyPress(int &keyAscii)
{
    // 13 is the Enter key. The key code is left as it is here, whereas the doctor ID box sets it
    // to 0.
    if (keyAscii != 13)
        return;
    m_controls->grdTable->setFocus();
    grdTable_EnterCell();
}

void frmOutPatient::txtDoctorID_KeyPress(int &keyAscii)
{
    Controls &c = *m_controls;
    if (keyAscii != 13)
        return;
    // The key is cleared before the ID is examined, so Enter counts as handled whichever step
    // follows. Only the LookUp step opens the doctor list; other outcomes are left to
    // doctorIdEntered, which is given both boxes and the outside-doctor setting.
    keyAscii = 0;
    if (doctorIdEntered(c.txtDoctorID, c.txtDoctor, session().SetupOutsideDoctors) ==
        DoctorIdStep::LookUp) {
        cmdDoctor_Click();
        // Pending events are worked off once the list has closed, before control returns to the
        // key handler.
        doEvents();
    }
}

// ---- E-mail details --------------------------------------------------------------------------

void frmOutPatient::cmdEmailDetails_Click()
{
    Controls &c = *m_controls;
    // The same command opens and closes the frame. Closing it this way only hides it and does not
    // go through the OK or Cancel handling.
    if (c.fraEmail->isVisible()) {
        c.fraEmail->hide();
        return;
    }
    c.fraEmail->adjustSize();
    // The size is adjusted first because the position is worked out from it. The frame is centred
    // across and set a third of the way down the free height: a 400 by 100 frame in a 1000 by 700
    // body lands at x = 300, y = 200.
    c.fraEmail->move((c.body->width() - c.fraEmail->width()) / 2,
                     (c.body->height() - c.fraEmail->height()) / 3);
    c.fraEmail->show();
    c.fraEmail->raise();
    c.txtEmailAdd[0]->setFocus();
}

// Bundles pointers to the live widgets, not copies of their text, so the e-mail functions read and
// change the boxes on screen. It is built anew on each call and holds no state between calls.
// Boxes 0 to 2 must exist in txtEmailAdd.
EmailFrame frmOutPatient::emailFrame()
{
    Controls &c = *m_controls;
    EmailFrame f;
    f.window = this;
    f.frame = c.fraEmail;
    for (int i = 0; i < 3; ++i)
        f.addresses[i] = c.txtEmailAdd[i];
    f.chargeSlip = c.txtEmailChargeSlip;
    return f;
}

void frmOutPatient::cmdOkEmailAdds_Click()
{
    EmailFrameOk(emailFrame());
}

void frmOutPatient::cmdCancelOK_Click()
{
    EmailFrameCancel(emailFrame());
}

void frmOutPatient::txtEmailAdd_KeyPress(int index, int &keyAscii)
{
    checkEmailBoxKey(m_controls->txtEmailAdd[index], keyAscii);
}

bool frmOutPatient::txtEmailChargeSlip_Validate()
{
    EmailChargeSlipCheck(emailFrame());
    return true;
}

// ---- Films of a line -----------------------------------------------------------------------

void frmOutPatient::cmdFilm_Click()
{
    FlexGrid *g = m_controls->grdTable;
    enterFilmCounts(g, g->Row(), 12);
    // The leave-cell handling is called by hand after the counts are entered and before the cursor
    // moves, so it runs while the cursor is still on this line.
    grdTable_LeaveCell();
    MoveToNextExamCell();
}

// ---- Supplies of the exams -----------------------------------------------------------------

void frmOutPatient::InitOutPatientSuppliesGrid()
{
    // The grid is set here as well as in connectPanels, so init() has its grid whichever of the
    // two runs first.
    m_supplies.setGrid(m_controls->grdSupplies);
    m_supplies.init();
}

void frmOutPatient::LoadExamSupplies(const QString &examCode, const QString &revenueID, int line)
{
    m_supplies.load(examCode, revenueID, QString::number(line));
}

void frmOutPatient::ClearExamSupplies(int line)
{
    m_supplies.clear(QString::number(line));
}

void frmOutPatient::LoadDefaultExamSupplies()
{
    // The two column positions tell the helper where to find each line's department and code in
    // the exam grid.
    m_supplies.loadDefaults(*m_controls->grdTable, colDepartment, colCode);
}

void frmOutPatient::SaveOutPatientSupplies(const QString &refNum, const QString &examCode)
{
    Controls &c = *m_controls;
    // The visit's numbers are read from the boxes at the time of posting, so this must run before
    // the boxes are cleared or reloaded.
    m_supplies.post({refNum, c.txtHospNo->text(), c.txtOPDNo->text(), c.txtRoomNo->text()},
                    examCode);
}

void frmOutPatient::cmdSupplies_Click()
{
    QGroupBox *frame = m_controls->fraSupplies;
    frame->setVisible(!frame->isVisible());
    if (frame->isVisible())
        frame->raise();
}

// Fills the current row with the default film of the exam on the row above. Nothing is written
// when no film is set up for that exam in the current section.
void frmOutPatient::AddDefaultFilmRow()
{
    Controls &c = *m_controls;
    FlexGrid *g = c.grdTable;
    const int row = g->Row();
    // Row 0 is the heading and row 1 has no exam above it, so row 2 is the first that can take a
    // film.
    if (row < 2)
        return;
    const auto film = db::defaultFilm(session().connection(), g->TextMatrix(row - 1, colCode),
                                      session().CurrentRevenueID);
    if (!film)
        return;
    g->setTextMatrix(row, colDepartment, film->RevenueID);
    // The revenue columns are filled before the supply is picked because PickSupplyLine is given
    // the location ID read from this same row.
    FillExamRevenueColumns(film->RevenueID);
    g->setTextMatrix(row, colCode, film->FilmCode);
    PickSupplyLine(g->TextMatrix(row, colCode), g->TextMatrix(row, colLocationID));
    g->setTextMatrix(row, colQuantity, QStringLiteral("1"));
    // PickSupplyLine writes the price but no amount, so the amount is set here. With a quantity of
    // 1 it equals the price: a price of 250.00 gives an amount of 250.00.
    g->setTextMatrix(row, colAmount, moneyText(moneyVal(g->TextMatrix(row, colPrice))));
    // The cursor is put on the department column so that the move to the next cell starts from a
    // known place.
    g->setCol(colDepartment);
    MoveToNextExamCell();
}

// ---- Additional information, SOPs ---------------------------------------------------------

void frmOutPatient::lblOpenAddInfo_Click()
{
    ShowAdditionalInfo();
}

void frmOutPatient::ShowAdditionalInfo()
{
    QGroupBox *frame = m_controls->frmAddInfo;
    frame->adjustSize();
    frame->show();
    frame->raise();
}

void frmOutPatient::lblCloseAddInfo_Click()
{
    m_controls->frmAddInfo->hide();
}

void frmOutPatient::Label12_Click()
{
    // Without a hospital number the SOP window does not open.
    if (m_controls->txtHospNo->text().isEmpty())
        return;
    frmSOP::instance().exec();
}

// ---- Diagnosis and reason ------------------------------------------------------------------

void frmOutPatient::GetDiagnosis()
{
    // Sends the reason and brief history now in the boxes along with the visit number, then takes
    // back what is stored. There is no catch here, so a database error reaches the caller.
    Controls &c = controls();
    const db::RecordSet rs = session().connection().call(
        QStringLiteral("RADIOLOGY..Radio_BriefHistory"),
        {QStringLiteral("0"), c.txtOPDNo->text(), compat::trim(c.txtReason->text()),
         compat::trim(c.txtBriefHistory->text())});
    // With no row, the boxes and the four remembered texts keep their earlier values.
    if (rs.eof())
        return;
    m_ChiefComplaint = rs.text(QStringLiteral("ChiefComplaint"));
    m_AdmDiagnosis = rs.text(QStringLiteral("AdmDiagnosis"));
    m_BriefReason = rs.text(QStringLiteral("Reason"));
    m_SurgicalReason = rs.text(QStringLiteral("SurgicalReason"));
    // The complaint is written even when empty, which clears an older diagnosis. The reason and
    // brief history below replace the boxes only when they hold text, so a blank stored value does
    // not wipe what was typed.
    c.txtDiagnosis->setText(m_ChiefComplaint);
    if (!m_BriefReason.isEmpty())
        c.txtReason->setText(m_BriefReason);
    if (!m_SurgicalReason.isEmpty())
        c.txtBriefHistory->setText(m_SurgicalReason);
}

void frmOutPatient::txtReason_KeyPress(int &keyAscii)
{
    // Enter moves on to the brief history only when the imaging-reason setting is on; otherwise
    // the focus stays put.
    if (keyAscii == 13 && session().SetupImagingReason)
        m_controls->txtBriefHistory->setFocus();
}

void frmOutPatient::FocusTransplantOnEnter(int &keyAscii)
{
    // The visibility test keeps the focus from being sent to a combo the user cannot see.
    if (keyAscii == 13 && m_controls->cmboTransplan->isVisible())
        m_controls->cmboTransplan->setFocus();
}

// ---- Accessors -----------------------------------------------------------------------------

QLineEdit *frmOutPatient::txtEmailAdd(int index)
{
    // The index must be that of an existing box; emailFrame relies on 0 to 2.
    return controls().txtEmailAdd[index];
}
QLineEdit *frmOutPatient::txtEmailChargeSlip()
{
    return controls().txtEmailChargeSlip;
}
QGroupBox *frmOutPatient::fraEmail()
{
    return controls().fraEmail;
}
QGroupBox *frmOutPatient::fraSupplies()
{
    return controls().fraSupplies;
}
QGroupBox *frmOutPatient::frmAddInfo()
{
    return controls().frmAddInfo;
}

} // namespace ris
