/*
 * Cancels a verified result after its accession and hospital numbers have been matched. exec()
 * refuses users without the right, then Form_Load selects the current section. cmdRetrieve_Click
 * looks the result up in that section, checks patient and verifier, shows the details and keeps
 * the request, patient and section in members. cmdDelete_Click works from those members, not from
 * the text boxes, so Cancel Result is enabled only after a complete retrieval and goes off again
 * on a new retrieval or a section change.
 */
#include "results/signing/frmrequestnumentry.h"

#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/clspatientinfo.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/usersetup.h"
#include "core/verifyuser.h"
#include "core/widgets/inputhelpers.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "platform/usercomponent/usercomponent.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ris {

namespace {

// The section buttons are numbered from 1 to this count, not from 0.
constexpr int kSectionButtons = 11;
// AccessAllowed looks for this number among the user's granted rights.
constexpr int kCancelResultRight = 35;
const QString kInquiry = QStringLiteral("RADIOLOGY..spRadio_InquiryResult");
const QString kDelete = QStringLiteral("radiology..Radio_DeleteWrongResult");
const QString kTitle = QStringLiteral("Diagnostic Imaging System");

// The hospital number comes first: "1001" and "55" give "Result not found! (1001-55)". Retrieval
// and cancellation share the text.
QString notFound(const QString &hospNum, const QString &requestNum)
{
    return QStringLiteral("Result not found! (") + hospNum + QStringLiteral("-") + requestNum +
           QStringLiteral(")");
}

} // namespace

frmRequestNumEntry::frmRequestNumEntry()
{
    setObjectName(QStringLiteral("frmRequestNumEntry"));
    setWindowTitle(QStringLiteral("Verified Result Cancellation"));
    setModal(true);

    auto *sections = new QHBoxLayout;
    for (int i = 1; i <= kSectionButtons; ++i) {
        // Created without caption and hidden. Form_Load has them set up only with unified
        // sections; otherwise the row stays empty.
        OptionButton *b =
            optDepartment.add(i, makeOption(this, optDepartment.nameOf(i), QString()));
        b->setVisible(false);
        sections->addWidget(b);
    }
    sections->addStretch();

    auto box = [this](QWidget *parent, const char *name) {
        auto *b = new QLineEdit(parent);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    txtRequestNum = box(this, "txtRequestNum");
    txtHospNum = box(this, "txtHospNum");
    // Only the two boxes the user types in are watched for focus; the detail boxes are read-only.
    for (QLineEdit *b : {txtRequestNum, txtHospNum})
        b->installEventFilter(this);
    cmdRetrieve = makeButton(this, QStringLiteral("cmdRetrieve"), QStringLiteral("&Retrieve"));
    auto *numbers = new QHBoxLayout;
    numbers->addWidget(
        makeLabel(this, QStringLiteral("lblRequestNum"), QStringLiteral("Accession Number:")));
    numbers->addWidget(txtRequestNum, 1);
    numbers->addWidget(makeLabel(this, QStringLiteral("lblAndOr"), QStringLiteral("and / or")));
    numbers->addWidget(
        makeLabel(this, QStringLiteral("lblHospNum"), QStringLiteral("Hospital Number:")));
    numbers->addWidget(txtHospNum, 1);
    numbers->addWidget(cmdRetrieve);

    fraDetails =
        makeGroup(this, QStringLiteral("fraDetails"), QStringLiteral("Patient Request Details"));
    auto *details = new QFormLayout(fraDetails);
    // Takes the member pointer by reference, because it creates the box and stores it there.
    auto detail = [&](QLineEdit *&b, const char *name, const char *caption) {
        b = box(fraDetails, name);
        b->setReadOnly(true);
        details->addRow(QString::fromLatin1(caption), b);
    };
    detail(txtPatientName, "txtPatientName", "Patient Name :");
    detail(txtAgeSex, "txtAgeSex", "Age/Sex :");
    detail(txtExam, "txtExam", "Exam Name:");
    detail(txtRadiologist, "txtRadiologist", "Verifier:");
    detail(txtDateVerified, "txtDateVerified", "Verified Date :");

    cmdDelete = makeButton(this, QStringLiteral("cmdDelete"), QStringLiteral("&Cancel Result"));
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Close"));
    // Keeps Enter in a text box from clicking one of these buttons, Cancel Result above all.
    for (QPushButton *b : {cmdRetrieve, cmdDelete, cmdCancel})
        b->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sections);
    layout->addLayout(numbers);
    layout->addWidget(fraDetails);
    layout->addLayout(buttons);
    layout->addStretch();
    resize(twipsToPx(9000, this), sizeHint().height());

    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmRequestNumEntry::optDepartment_Click);
    connectHandler(cmdRetrieve, &QPushButton::clicked, this,
                   &frmRequestNumEntry::cmdRetrieve_Click);
    connectHandler(cmdDelete, &QPushButton::clicked, this, &frmRequestNumEntry::cmdDelete_Click);
    // Closing rejects the dialog, and accept() is called only after a committed cancellation, so
    // the result of exec() tells the caller whether a result was cancelled.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Both conditions must hold: the right is granted and the current user passes CheckUserSettings.
// Without a current user the answer is no.
bool frmRequestNumEntry::AccessAllowed()
{
    const Session &s = session();
    const bool right = std::find(s.RightsGranted.begin(), s.RightsGranted.end(),
                                 kCancelResultRight) != s.RightsGranted.end();
    return right && s.CurrentUser && s.CurrentUser->CheckUserSettings();
}

int frmRequestNumEntry::exec()
{
    // Every opener comes through here, so none can open the window without the check.
    if (!AccessAllowed()) {
        // A refused attempt is logged before the user is told, and the window is never shown.
        FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                         QStringLiteral("Tried opening cancel result.; "));
        MsgBox(QStringLiteral("Access Denied!"), vbExclamation, kTitle);
        return Rejected;
    }
    // Runs at every showing, so a reused window starts in the session's current section with
    // Cancel Result off.
    Form_Load();
    return QDialog::exec();
}

void frmRequestNumEntry::Form_Load()
{
    const Session &s = session();
    if (s.SetupColorScheme)
        setColor(this, QPalette::Window, ReadColorScheme().BackColor);
    if (s.SetupUnifiedSections) {
        // The number of buttons in use is also the last index that may be selected. With 5 listed,
        // a current index of 7 or of 0 selects nothing.
        const int listed = ShowSectionButtons(optDepartment, kSectionButtons);
        // A current section past the last button selects none: the window stays in it.
        const int current = FindSectionIndex(s.CurrentGType, true);
        if (current >= 1 && current <= listed) {
            // The button may already be on, for instance from an earlier showing. Setting it again
            // would be no change, so the handler is called directly to make the section switch
            // happen either way.
            if (optDepartment[current]->value())
                optDepartment_Click(current);
            else
                optDepartment[current]->setValue(true); // runs the section switch
        }
    }
    cmdDelete->setEnabled(false);
}

void frmRequestNumEntry::optDepartment_Click(int index)
{
    // The button being switched off must not switch the section back.
    if (!optDepartment[index]->value())
        return;
    try {
        SwitchSection(optDepartment.tag(index));
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("section"));
    }
    // The details shown were retrieved in the section left.
    cmdDelete->setEnabled(false);
}

// Highlights a number box while it has the focus. The event is still passed on, so the box does
// its own focus handling.
bool frmRequestNumEntry::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if ((watched == txtRequestNum || watched == txtHospNum) &&
                (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
                auto *box = static_cast<QLineEdit *>(watched);
                if (event->type() == QEvent::FocusIn)
                    HighlightTextBox(box);
                else
                    UnhighlightTextBox(box);
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// Blanks the display only. The members kept for the cancellation still hold the last result
// retrieved; the disabled button is what keeps them from being used.
void frmRequestNumEntry::clearDetails()
{
    for (QLineEdit *b : {txtPatientName, txtAgeSex, txtExam, txtRadiologist, txtDateVerified})
        b->clear();
}

void frmRequestNumEntry::cmdRetrieve_Click()
{
    Session &s = session();
    // Off before anything else, so each early return below leaves no result that could be
    // cancelled.
    cmdDelete->setEnabled(false);
    const QString requestNum = txtRequestNum->text();
    const QString hospNum = txtHospNum->text();
    if (requestNum.isEmpty() || hospNum.isEmpty()) {
        MsgBox(QStringLiteral("Please provide Patient request's ACCESSION and HOSPITAL number."),
               vbInformation, kTitle);
        (requestNum.isEmpty() ? txtRequestNum : txtHospNum)->setFocus();
        return;
    }
    try {
        // The search goes by section and accession number only; the hospital number is compared
        // afterwards, with outer spaces ignored on both sides.
        const db::RecordSet rs = s.connection().call(kInquiry, {s.CurrentGType, requestNum});
        // A result of another patient is no result of the patient typed: the details would
        // show one patient's result under another's name.
        if (rs.eof() || compat::trim(rs.text(QStringLiteral("HospNum"))) != compat::trim(hospNum)) {
            MsgBox(notFound(hospNum, requestNum), vbCritical, kTitle);
            clearDetails();
            return;
        }
        QString me;
        LoadDoctorUser(me);
        const QString verifier = rs.text(QStringLiteral("VerifyByID"));
        // A user with a doctor ID may cancel only results verified under the doctor's own employee
        // code: with code "A1", a result verified by "B2" is refused. A user without a doctor ID
        // is not held to this.
        if (!s.UserDoctorID.isEmpty() && verifier != s.UserDoctorEmployeeID) {
            MsgBox(QStringLiteral("This result is verified by : ") + verifier +
                       QStringLiteral("\r\nUnable to continue on cancellation.\r\n\r\nPlease "
                                      "contact IT department for details."),
                   vbCritical, kTitle);
            return;
        }
        txtExam->setText(compat::fromStored(rs.text(QStringLiteral("Examination"))));
        txtRadiologist->setText(compat::fromStored(rs.text(QStringLiteral("Radiologist"))));
        const db::Field date = rs.field(QStringLiteral("ResultDate"));
        // A result without a date shows an empty box.
        txtDateVerified->setText(
            date.isNull()
                ? QString()
                : compat::formatDate(date.toDateTime(), QStringLiteral("mm/dd/yyyy hh:mm:ss")));
        clsPatientInfo patient;
        patient.Search(hospNum);
        txtPatientName->setText(
            compat::fromStored(patient.FirstName() + QStringLiteral(" ") + patient.LastName()));
        txtAgeSex->setText(patient.Sex() + QStringLiteral("/") + patient.Age());
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("result"));
        return;
    }
    // Reached only when result and patient were both read without an error. The numbers are copied
    // because the boxes stay editable: typing another number now does not change which result
    // Cancel Result acts on.
    m_requestNum = requestNum;
    m_hospNum = hospNum;
    m_revenueId = s.CurrentRevenueID;
    cmdDelete->setEnabled(true);
}

void frmRequestNumEntry::cmdDelete_Click()
{
    Session &s = session();
    // No is the default button, so a hasty Enter does not cancel the result.
    const MsgResult answer = MsgBox(QStringLiteral("Proceed on Result Cancellation?"),
                                    vbYesNo | vbQuestion | vbDefaultButton2, kTitle);
    try {
        // The log-in is asked before the answer is looked at, a No included.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        if (answer != vbYes)
            return;
        db::Connection &c = s.connection();
        // Covers the cancellation and its audit entry, so that both are stored or neither. The
        // returns and errors before commit() leave it uncommitted.
        db::Transaction t(c);
        const db::RecordSet rs = c.call(kDelete, {m_requestNum, m_revenueId, m_hospNum});
        // Zero means the procedure found nothing to cancel with these three values.
        if (rs.field(QStringLiteral("Cancelled")).toInt() == 0) {
            // Cancelled meanwhile from another workstation, or never of this section.
            cmdDelete->setEnabled(false);
            MsgBox(notFound(m_hospNum, m_requestNum), vbCritical, kTitle);
            return;
        }
        // Written before the commit: if the audit entry fails, the error skips commit() and the
        // cancellation does not stand without its record.
        LogUserUpdate(ActingUser(), s.SectionForm, audit::CancelResult(m_requestNum));
        t.commit();
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("result cancellation"));
        return;
    }
    // Comes after the commit, so the log names only cancellations that took effect.
    FunctionLibrary().Update_LogFile(
        s.CurrentEmployeeID, QStringLiteral("Cancelled Result with administrator right,") +
                                 m_requestNum + QStringLiteral("-") + txtPatientName->text() +
                                 QStringLiteral("; ") +
                                 (s.CurrentUser ? s.CurrentUser->employeecode() : QString()));
    MsgBox(QStringLiteral("Request already updated. You can now enter new result."), vbInformation,
           QStringLiteral("Update Successful"));
    accept();
}

} // namespace ris
