/*
 * Shows the discharge notice of one admission and records the section's clearance of it. exec()
 * reads the notice afresh on each opening: Form_Load looks it up by the ID set beforehand, fills
 * the boxes and decides from the clearance date whether the remarks and Save are open.
 * cmdSave_Click checks for pending requests, asks for a login where the setup wants one, then
 * writes the clearance and its audit row in one transaction. Saving and the ledger work from the
 * numbers in the boxes, not from m_idNum. Accepting and rejecting both pass through done(), which
 * logs the exit and emits the closing signal before the dialog ends.
 */
#include "monitoring/frmclearpatient.h"

#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/lookups.h"
#include "core/mainwindowsignals.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/formbehaviours.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "platform/usercomponent/usercomponent.h"

#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// clang-format off
const QString kStillPending = QStringLiteral("The patient still have pending requests. ") + QStringLiteral("Please process the requests before clearing the patient for discharge.");
// clang-format on

QString shownDateTime(const db::Field &f)
{
    // A NULL column gives an empty string, so the box stays blank instead of going through the
    // date conversion.
    return f.isNull() ? QString()
                      : compat::formatDate(f.toDateTime(), QStringLiteral("General Date"));
}

// A box the user cannot type in takes the window's face, so the one open box stands out.
void setLocked(QWidget *box, bool locked)
{
    // Only the colour changes here. The read-only flag is set separately by the callers, so both
    // have to be switched together, as Form_Load does for txtClearRemarks. The colours come from
    // the application's palette, so a window colour from the scheme does not reach the box.
    QPalette p = box->palette();
    p.setColor(QPalette::Base,
               QApplication::palette().color(locked ? QPalette::Window : QPalette::Base));
    box->setPalette(p);
}

// A box that only shows the notice.
QLineEdit *shownBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    // Tab skips the box, but a mouse click can still focus it, so its text can be selected and
    // copied.
    box->setFocusPolicy(Qt::ClickFocus);
    setLocked(box, true);
    return box;
}

// Makes a text box with a fixed height for the given number of lines. It comes back editable; a
// caller that only shows text has to lock it, as buildNoticeFrame does.
QPlainTextEdit *textArea(QWidget *parent, const char *name, int lines)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Without this, Tab would put a tab character into the text instead of moving on to the
    // buttons.
    box->setTabChangesFocus(true);
    const int line = box->fontMetrics().lineSpacing();
    // The height is the text lines plus the frame on both sides plus 8 pixels of room. With a line
    // spacing of 16 and a frame of 1, three lines give 48 + 2 + 8 = 58 pixels.
    box->setFixedHeight(line * lines + 2 * box->frameWidth() + 8);
    return box;
}

// Needs the box it belongs to as the buddy, so the callers create their boxes first and the
// captions while filling the layout.
QLabel *captionFor(QWidget *parent, const char *name, const char *caption, QWidget *buddy)
{
    QLabel *label = makeLabel(parent, QString::fromLatin1(name), QString::fromLatin1(caption));
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The order matters: layOutWindow places the four frames, so they must exist by then, and it
// creates the three buttons, so the connections can only follow it. The window holds no patient
// data until Form_Load.
frmClearPatient::frmClearPatient()
{
    setObjectName(QStringLiteral("frmClearPatient"));
    setModal(true);

    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Box);
    // Without the fill the frame would not paint the band colour that Form_Load may give it.
    Shape2->setAutoFillBackground(true);
    Label6 =
        makeLabel(Shape2, QStringLiteral("Label6"), QStringLiteral("Clear Patient for Discharge"));
    QFont heading = Label6->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    Label6->setFont(heading);
    auto *band = new QHBoxLayout(Shape2);
    band->addWidget(Label6);
    band->addStretch();

    buildNameFrame();
    buildHospitalFrame();
    buildNoticeFrame();
    buildClearingFrame();
    layOutWindow();

    connectHandler(cmdSave, &QPushButton::clicked, this, &frmClearPatient::cmdSave_Click);
    connectHandler(cmdIgnore, &QPushButton::clicked, this, &frmClearPatient::cmdIgnore_Click);
    connectHandler(cmdView, &QPushButton::clicked, this, &frmClearPatient::cmdView_Click);
}

void frmClearPatient::buildNameFrame()
{
    fraName = makeGroup(this, QStringLiteral("fraName"), QStringLiteral("Patient's Name"));
    txtSname = shownBox(fraName, "txtSname");
    txtFname = shownBox(fraName, "txtFname");
    txtMname = shownBox(fraName, "txtMname");
    auto *names = new QGridLayout(fraName);
    names->addWidget(captionFor(fraName, "lblSname", "Last Name ", txtSname), 0, 0);
    names->addWidget(captionFor(fraName, "lblFname", "First Name  ", txtFname), 0, 1);
    names->addWidget(captionFor(fraName, "lblMname", "Middle Name ", txtMname), 0, 2);
    names->addWidget(txtSname, 1, 0);
    names->addWidget(txtFname, 1, 1);
    names->addWidget(txtMname, 1, 2);
}

// Builds the admission's boxes. txtHospNo and txtAdmNo are more than display: cmdSave_Click and
// ShowPatientLedger read their numbers back from here.
void frmClearPatient::buildHospitalFrame()
{
    fraHospital =
        makeGroup(this, QStringLiteral("fraHospital"), QStringLiteral("Hospital Information"));
    txtHospNo = shownBox(fraHospital, "txtHospNo");
    txtAdmNo = shownBox(fraHospital, "txtAdmNo");
    txtAdmDate = shownBox(fraHospital, "txtAdmDate");
    txtRoomNo = shownBox(fraHospital, "txtRoomNo");
    txtDoctor = shownBox(fraHospital, "txtDoctor");
    auto *hospital = new QFormLayout(fraHospital);
    hospital->addRow(captionFor(fraHospital, "lblHospNo", "Hospital No.", txtHospNo), txtHospNo);
    hospital->addRow(captionFor(fraHospital, "lblAdmNo", "Admission No.", txtAdmNo), txtAdmNo);
    hospital->addRow(captionFor(fraHospital, "lblAdmDate", "Admission Date", txtAdmDate),
                     txtAdmDate);
    hospital->addRow(captionFor(fraHospital, "lblRoomNo", "Room No.", txtRoomNo), txtRoomNo);
    hospital->addRow(captionFor(fraHospital, "lblDoctor", "Attending Doctor", txtDoctor),
                     txtDoctor);
}

void frmClearPatient::buildNoticeFrame()
{
    fraNotice = makeGroup(this, QStringLiteral("fraNotice"), QStringLiteral("Notice Information"));
    txtNoticeDate = shownBox(fraNotice, "txtNoticeDate");
    txtOrderDate = shownBox(fraNotice, "txtOrderDate");
    txtDischargeNurse = shownBox(fraNotice, "txtDischargeNurse");
    txtRemarks = textArea(fraNotice, "txtRemarks", 3);
    // textArea returns an open box, so the ward's remarks are closed here for good, while
    // txtClearRemarks is opened or closed on each load.
    txtRemarks->setReadOnly(true);
    setLocked(txtRemarks, true);
    auto *notice = new QFormLayout(fraNotice);
    notice->addRow(captionFor(fraNotice, "lblNoticeDate", "Notice Date/Time ", txtNoticeDate),
                   txtNoticeDate);
    notice->addRow(captionFor(fraNotice, "lblOrderDate", "Order Date/Time ", txtOrderDate),
                   txtOrderDate);
    notice->addRow(captionFor(fraNotice, "lblDischargeNurse", "Discharge Nurse", txtDischargeNurse),
                   txtDischargeNurse);
    notice->addRow(captionFor(fraNotice, "lblRemarks", "Remarks", txtRemarks), txtRemarks);
}

void frmClearPatient::buildClearingFrame()
{
    fraClearing =
        makeGroup(this, QStringLiteral("fraClearing"), QStringLiteral("Clearing Information"));
    txtClearDate = shownBox(fraClearing, "txtClearDate");
    txtClearedBy = shownBox(fraClearing, "txtClearedBy");
    txtClearRemarks = textArea(fraClearing, "txtClearRemarks", 3);
    auto *clearing = new QGridLayout(fraClearing);
    clearing->addWidget(captionFor(fraClearing, "lblClearDate", "Cleared Date:", txtClearDate), 0,
                        0);
    clearing->addWidget(txtClearDate, 0, 1);
    clearing->addWidget(captionFor(fraClearing, "lblClearedBy", "Cleared by:", txtClearedBy), 0, 2);
    clearing->addWidget(txtClearedBy, 0, 3);
    clearing->addWidget(captionFor(fraClearing, "lblClearRemarks", "Remarks", txtClearRemarks), 1,
                        0, Qt::AlignTop);
    // The remarks span columns 1 to 3, so they end flush with the "Cleared by" box above. The
    // stretch on columns 1 and 3 gives spare width to the boxes, not to the captions.
    clearing->addWidget(txtClearRemarks, 1, 1, 1, 3);
    clearing->setColumnStretch(1, 1);
    clearing->setColumnStretch(3, 1);
}

// The commands under the frames, and the tab order ending on them.
void frmClearPatient::layOutWindow()
{
    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdIgnore = makeButton(this, QStringLiteral("cmdIgnore"), QStringLiteral("&Ignore"));
    cmdView = makeButton(this, QStringLiteral("cmdView"), QStringLiteral("&View Charges"));
    for (QPushButton *b : {cmdSave, cmdIgnore, cmdView}) {
        // Buttons in a QDialog are auto-default, so Enter in one of the boxes could click one.
        // Switched off, a clearance is not saved by a stray Enter.
        b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPx(1300, this));
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdView);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdIgnore);

    auto *middle = new QHBoxLayout;
    middle->addWidget(fraHospital, 1);
    middle->addWidget(fraNotice, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addWidget(fraName);
    layout->addLayout(middle);
    layout->addWidget(fraClearing);
    layout->addStretch();
    layout->addLayout(buttons);
    // The height comes from the size hint, so this has to stay after the layout is filled.
    resize(twipsToPx(11400, this), sizeHint().height());

    // View Charges stands leftmost on the screen but comes last in the tab order, so Tab leads
    // from the remarks straight to Save.
    setTabOrder(txtClearRemarks, cmdSave);
    setTabOrder(cmdSave, cmdIgnore);
    setTabOrder(cmdIgnore, cmdView);
}

// The caller has to set the admission with setIdNum before this, since Form_Load queries with it.
// The focus request is made before the window shows; Qt remembers it and applies it when the
// dialog becomes active.
int frmClearPatient::exec()
{
    Form_Load();
    txtClearRemarks->setFocus();
    return QDialog::exec();
}

// Run before each read, so that a failed read or a missing notice cannot leave the previous
// patient's data, above all the admission number that Save uses, in the window. A new box has to
// be added to this list.
void frmClearPatient::clearBoxes()
{
    for (QLineEdit *box :
         {txtSname, txtFname, txtMname, txtHospNo, txtAdmNo, txtAdmDate, txtRoomNo, txtDoctor,
          txtNoticeDate, txtOrderDate, txtDischargeNurse, txtClearDate, txtClearedBy})
        box->clear();
    txtRemarks->clear();
    txtClearRemarks->clear();
}

// Ends in one of three states. With no notice the boxes are empty and Save is off; with an open
// notice the remarks can be typed and Save is on; with a cleared notice the stored clearance is
// shown read-only and Ignore reads Close.
void frmClearPatient::Form_Load()
{
    const Session &s = session();
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(this, QPalette::Window, scheme.BackColor);
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        // The band's foreground gets the same colour as its background, so a line drawn in it does
        // not stand out. The heading is a child of the band and would take that colour too, so it
        // needs its own on the next line.
        setColor(Shape2, QPalette::WindowText, scheme.BandColor);
        setColor(Label6, QPalette::WindowText, scheme.OtherColor);
    }
    clearBoxes();
    db::RecordSet rs;
    bool found = false;
    try {
        rs = s.connection().call(QStringLiteral("Radiology..spRadio_LoadDischargeNoticePatient"),
                                 {m_idNum, s.CurrentRevenueID});
        found = !rs.eof();
    } catch (const db::DbError &e) {
        // After the message the load carries on with found still false, so the window opens empty
        // and locked.
        ShowReadFailure(e, QStringLiteral("discharge notice"));
    }
    bool cleared = false;
    if (found) {
        auto text = [&rs](const char *column) { return rs.text(QString::fromLatin1(column)); };
        txtSname->setText(text("LastName"));
        txtFname->setText(text("FirstName"));
        txtMname->setText(text("MiddleName"));
        txtHospNo->setText(text("HospNum"));
        txtAdmNo->setText(text("IdNum"));
        txtAdmDate->setText(shownDateTime(rs.field(QStringLiteral("AdmDate"))));
        txtDoctor->setText(text("Doctor"));
        txtRoomNo->setText(text("RoomID"));
        txtNoticeDate->setText(shownDateTime(rs.field(QStringLiteral("NoticeDate"))));
        txtOrderDate->setText(shownDateTime(rs.field(QStringLiteral("OrderedDate"))));
        txtDischargeNurse->setText(text("DischargeNurse"));
        txtRemarks->setPlainText(text("Remarks"));
        // A stored user is shown as it is. Otherwise the box previews the current user, for
        // example "(1234) " followed by the name; without a current user it stays empty.
        const db::Field clearedBy = rs.field(QStringLiteral("UserID"));
        if (!clearedBy.isNull())
            txtClearedBy->setText(clearedBy.text());
        else if (s.CurrentUser)
            txtClearedBy->setText(QStringLiteral("(") + s.CurrentUser->employeecode() +
                                  QStringLiteral(") ") + s.CurrentUser->employeename());
        // The clearance date alone decides whether the notice counts as cleared; the user column
        // plays no part in that.
        const db::Field clearDate = rs.field(QStringLiteral("ClearDate"));
        cleared = !clearDate.isNull();
        if (cleared) {
            txtClearDate->setText(shownDateTime(clearDate));
            txtClearRemarks->setPlainText(text("ClearRemarks"));
        } else {
            txtClearDate->setText(QStringLiteral("For clearing"));
        }
    }
    // Set on each load in both directions, because the same window may have shown a cleared notice
    // before and an open one now.
    txtClearRemarks->setReadOnly(cleared || !found);
    setLocked(txtClearRemarks, cleared || !found);
    // Without a notice there is nothing to clear: the boxes are empty and Save would record an
    // empty admission.
    cmdSave->setEnabled(found && !cleared);
    cmdIgnore->setText(cleared ? QStringLiteral("&Close") : QStringLiteral("&Ignore"));
    setWindowTitle(QStringLiteral("Charges under ") + s.SectionForm +
                   QStringLiteral(" department."));
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                     QStringLiteral("Open Clear Patient Form; "));
    emit MainWindowSignals::instance().dischargeNoticesSeen();
}

// The checks run from cheap to binding: button state, pending requests, login, then the writes.
// Leaving at one of the checks writes nothing and keeps the window open.
void frmClearPatient::cmdSave_Click()
{
    // The handler is public and can be called without a click, so the state that Form_Load set on
    // the button is tested here too.
    if (!cmdSave->isEnabled())
        return;
    const Session &s = session();
    const QString idNum = txtAdmNo->text();
    try {
        // Asked at the moment of saving, as a request may have been added since the window was
        // opened.
        if (HasPendingRequest(idNum)) {
            MsgBox(kStillPending, vbInformation);
            return;
        }
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        // Taken after the login step and used for both writes, so the clearance and its audit row
        // name the same person.
        const QString employee = ActingUser();
        WaitCursor wait(this, true);
        db::Connection &c = s.connection();
        {
            // The clearance and its audit row stand or fall together.
            db::Transaction t(c);
            c.call(QStringLiteral("Radiology..spRadio_ClearPatientForDischarge"),
                   {idNum, s.CurrentRevenueID, employee,
                    compat::toStored(txtClearRemarks->toPlainText())});
            LogUserUpdate(employee, s.SectionForm, audit::SaveClearanceOfPatient(idNum));
            // An exception from either write skips the commit. The inner braces end the
            // transaction before the log line and the message box, so it is not held open while
            // the user reads.
            t.commit();
        }
        FunctionLibrary().Update_LogFile(
            s.CurrentEmployeeID, QStringLiteral("Click Save discharge clearance of ") +
                                     compat::trim(txtHospNo->text()) + QStringLiteral("; "));
        // Puts the normal cursor back before the message box waits for a click.
        wait.restore();
        MsgBox(QStringLiteral("Patient has been cleared for discharge."), vbInformation);
        accept();
    } catch (const std::runtime_error &e) {
        // The window stays open with the typed remarks in place, so the user can try again.
        ShowSaveFailure(e, QStringLiteral("discharge clearance"));
    }
}

// Serves the button under both of its captions, Ignore and Close. Nothing is saved; reject() leads
// through done(), so Form_Unload runs on this path as well.
void frmClearPatient::cmdIgnore_Click()
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                     QStringLiteral("Exit Clear Patient Form; "));
    reject();
}

void frmClearPatient::cmdView_Click()
{
    ShowPatientLedger();
}

// Looks up the patient by the hospital and admission numbers in the boxes, then hands the values
// to the report and previews it. When the look-up finds no row, the report is still opened with
// the patient's values empty; a failed look-up opens none.
void frmClearPatient::ShowPatientLedger()
{
    const Session &s = session();
    const QString idNum = txtAdmNo->text();
    QString patientType, accountNum, patientName, company, hospNum, admDate, dcrDate, roomId;
    try {
        const db::RecordSet rs =
            s.connection().call(QStringLiteral("RADIOLOGY..sp_Hemo_PatientInfoForSOA"),
                                {compat::trim(txtHospNo->text()), idNum});
        if (!rs.eof()) {
            const QString trimmed = compat::trim(idNum);
            // The last character of the trimmed number decides: "20451" gives I, "20451B" gives O.
            // An empty number gives O, and it is tested first because back() needs at least one
            // character.
            patientType = !trimmed.isEmpty() && trimmed.back().isDigit() ? QStringLiteral("I")
                                                                         : QStringLiteral("O");
            accountNum = rs.text(QStringLiteral("AccountNum"));
            patientName = rs.text(QStringLiteral("PatientName"));
            company = rs.text(QStringLiteral("company"));
            hospNum = rs.text(QStringLiteral("HospNum"));
            admDate = rs.text(QStringLiteral("AdmDate"));
            dcrDate = rs.text(QStringLiteral("DcrDate"));
            roomId = rs.text(QStringLiteral("RoomID"));
        }
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("patient's ledger"));
        return;
    }
    // The report takes its 14 values by position, so the empty strings hold places and must not be
    // dropped.
    OpenReport(ReportsPrefix() + QStringLiteral("PatientLedger.rpt"), QStringLiteral("Radiology"),
               {patientType, idNum, s.InstitutionName, s.InstitutionAddress, QString(), patientName,
                QString(), QString(), accountNum, company, hospNum, admDate, dcrDate, roomId});
    PrintOrPreviewReport(false, QStringLiteral("Patient Ledger"), false, 1, QString(), QString(),
                         QString(), QString(), QString());
}

// accept(), reject() and Escape all arrive here in QDialog, which makes it the one place for the
// closing work. Form_Unload runs before the base call ends the modal loop in exec().
void frmClearPatient::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

// Must run once per opening: the signal is what tells the rest of the program that this window no
// longer needs quiet.
void frmClearPatient::Form_Unload()
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                     QStringLiteral("Exit Clear Patient Form; "));
    emit MainWindowSignals::instance().patientClearingClosed();
}

} // namespace ris
