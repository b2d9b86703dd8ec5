/*
 * Builds a modal entry dialog for an appointment and stores it through one stored procedure. The
 * entry group and Save start disabled; New fills in the current date and time and enables both,
 * while the appointment list fills the fields and enables them itself before running the dialog.
 * Save checks for a name, then for a login if the setup asks for one, and only then calls the
 * database. Each of these steps that completes leaves a phrase in the log.
 */
#include "scheduling/frmappointment.h"

#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/verifyuser.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "platform/usercomponent/usercomponent.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace ris {

namespace {

const QString kAlert = QStringLiteral("Message Alert");

// The phrase goes under CurrentEmployeeID, even when a save is stored under VerifiedEmployeeID.
void logPhrase(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

} // namespace

frmAppointment::frmAppointment()
{
    setObjectName(QStringLiteral("frmAppointment"));
    // The heading doubles as the caption; without one the desktop shows the program's name.
    setWindowTitle(QStringLiteral("New Appointment"));
    setModal(true);

    shpBand = makeFrame(this, QStringLiteral("shpBand"), QFrame::Box);
    shpBand->setAutoFillBackground(true);
    lblHeading =
        makeLabel(shpBand, QStringLiteral("lblHeading"), QStringLiteral("New Appointment"));
    QFont heading = lblHeading->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    lblHeading->setFont(heading);
    auto *band = new QHBoxLayout(shpBand);
    band->addWidget(lblHeading);
    band->addStretch();

    fraEntry = makeGroup(this, QStringLiteral("fraEntry"));
    auto line = [this](const char *name) {
        auto *b = new QLineEdit(fraEntry);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    txtPatientName = line("txtPatientName");
    txtProcedure = line("txtProcedure");
    txtDoctor = line("txtDoctor");
    dtpDate = new QDateEdit(fraEntry);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    txtTime = line("txtTime");
    // Two digits, a colon, two digits, a space and two letters turned to capitals, with _ marking
    // blanks; "09:05 AM" fits it exactly.
    txtTime->setInputMask(QStringLiteral("99:99 >AA;_"));
    txtContact = line("txtContact");
    txtNo = line("txtNo");
    txtNo->setReadOnly(true);
    auto *form = new QFormLayout(fraEntry);
    form->addRow(QStringLiteral("Patient Name"), txtPatientName);
    form->addRow(QStringLiteral("Procedure"), txtProcedure);
    form->addRow(QStringLiteral("Doctor"), txtDoctor);
    form->addRow(QStringLiteral("Date"), dtpDate);
    form->addRow(QStringLiteral("Time"), txtTime);
    form->addRow(QStringLiteral("Contact No."), txtContact);
    form->addRow(QString(), txtNo);
    fraEntry->setEnabled(false);

    cmdNew = makeButton(this, QStringLiteral("cmdNew"), QStringLiteral("&New"));
    cmdNew->setIcon(themeIcon(QStringLiteral("document-new"), QStyle::SP_FileIcon));
    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdSave->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    cmdCancel->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    // A dialog's buttons are auto-default unless told otherwise, and Enter in a field without the
    // key handler below, such as the time, would then press one.
    for (QPushButton *b : {cmdNew, cmdSave, cmdCancel})
        b->setAutoDefault(false);
    cmdSave->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdNew);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(shpBand);
    layout->addWidget(fraEntry);
    layout->addLayout(buttons);

    // Names are typed in capitals; Enter goes on to the next field.
    for (QLineEdit *b : {txtPatientName, txtProcedure, txtDoctor})
        onKeyPress(b, [this](int &key) {
            // 13 is the carriage return. The handler changes the key through its reference, and
            // returns here so that the capitals step is skipped.
            if (key == 13) {
                key = 0;
                focusNextChild();
                return;
            }
            key = UpperCaseKey(key);
        });
    connectHandler(cmdNew, &QPushButton::clicked, this, &frmAppointment::cmdNew_Click);
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmAppointment::cmdSave_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmAppointment::cmdCancel_Click);

    const Session &s = session();
    applyHeadingScheme(this, shpBand, s.SetupColorScheme);
    if (s.SetupColorScheme)
        setColor(lblHeading, QPalette::WindowText, ReadColorScheme().OtherColor);
    logPhrase(QStringLiteral("Open New Appointment;"));
}

// Sets only the date and time; text already in the other fields stays as it is.
void frmAppointment::cmdNew_Click()
{
    dtpDate->setDate(QDate::currentDate());
    // With AP in the format, hh counts to 12, so 14:07 becomes "02:07 PM", the shape the input
    // mask of txtTime expects.
    txtTime->setText(QTime::currentTime().toString(QStringLiteral("hh:mm AP")));
    fraEntry->setEnabled(true);
    cmdSave->setEnabled(true);
    logPhrase(QStringLiteral("Click New; "));
}

// Each early return leaves the typed entry in place, so the user can correct it or try again; the
// fields are cleared only after the database call has succeeded.
void frmAppointment::cmdSave_Click()
{
    Session &s = session();
    if (txtPatientName->text().isEmpty()) {
        MsgBox(QStringLiteral("Incomplete Record. Please Enter Patient Name"), vbCritical, kAlert);
        return;
    }
    try {
        // Inside the try, so that an exception from the login check is reported like a failed
        // save. A refused login ends the save before anything is sent.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        // With the login check on, the record carries the employee just verified; otherwise it
        // carries the current user's code, or empty text when there is no current user.
        const QString user = s.SetupLoginID
                                 ? s.VerifiedEmployeeID
                                 : (s.CurrentUser ? s.CurrentUser->employeecode() : QString());
        // The date in one form for every workstation's regional settings.
        s.connection().call(
            QStringLiteral("Radiology..spUltra_Appointment"),
            {txtPatientName->text().trimmed(), txtProcedure->text().trimmed(),
             txtDoctor->text().trimmed(), dtpDate->date().toString(QStringLiteral("MM/dd/yyyy")),
             txtTime->text().trimmed(), txtContact->text().trimmed(), user, s.CurrentRevenueID});
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("appointment"));
        return;
    }
    logPhrase(QStringLiteral("Click Save; "));
    MsgBox(QStringLiteral("New Record has been added"), vbInformation, kAlert);
    // The date and time stay, and the entry group and Save stay enabled, so another patient can be
    // entered straight away for the same slot.
    for (QLineEdit *b : {txtPatientName, txtDoctor, txtProcedure, txtContact})
        b->clear();
}

// reject() ends in done(), so a Cancel logs this phrase and then the closing one.
void frmAppointment::cmdCancel_Click()
{
    logPhrase(QStringLiteral("Exit New Appointment; "));
    reject();
}

// Cancel, Esc and the title bar's close button all arrive here by way of reject(), which makes it
// the one place to log the closing.
void frmAppointment::done(int result)
{
    logPhrase(QStringLiteral("Close New Appointment;"));
    QDialog::done(result);
}

} // namespace ris
