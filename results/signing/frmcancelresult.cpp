/*
 * Asks for a request number and cancels that request's result through a stored procedure. F12 in
 * the number box is caught by an event filter, which uncovers the details and fills them from the
 * database; looking at them is optional and Delete does not depend on it. Delete goes through an
 * empty check, a confirmation and, if the setup asks for it, a log-in before it opens a
 * transaction. The cancellation and its audit row share that transaction, and the dialog closes
 * only after the commit.
 */
#include "results/signing/frmcancelresult.h"

#include "core/audit.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ris {

namespace {

const QString kGetRequest = QStringLiteral("RADIOLOGY..spRadio_GetRequest");
const QString kCancelResult = QStringLiteral("RADIOLOGY..spRadio_CancelResult");
constexpr int kF12 = 123;
constexpr int kDetailsHeight = 3795; // twips, with the details shown

} // namespace

frmCancelResult::frmCancelResult(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCancelResult"));
    setWindowTitle(QStringLiteral("Requestnum Entry"));
    setModal(true);

    lblRequestNum = makeLabel(this, QStringLiteral("lblRequestNum"),
                              QStringLiteral("Press F12 to view details of the RequestNum"));
    txtRequestNum = new QLineEdit(this);
    txtRequestNum->setObjectName(QStringLiteral("txtRequestNum"));
    // Lets `eventFilter` see F12 before the line edit handles the key.
    txtRequestNum->installEventFilter(this);
    cmdDelete = makeButton(this, QStringLiteral("cmdDelete"), QStringLiteral("Delete"));
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Exit"));
    // In a `QDialog` an auto-default button can be pressed by Enter typed in a field; with this
    // off on both buttons, Enter after the number starts neither a deletion nor an exit.
    cmdDelete->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    fraDetails = makeGroup(this, QStringLiteral("fraDetails"));
    auto *details = new QFormLayout(fraDetails);
    // Takes the member pointer by reference, so one call both creates the read-only box and stores
    // it in the dialog's field.
    auto detail = [this, details](QLineEdit *&box, const char *name, const char *caption) {
        box = new QLineEdit(fraDetails);
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        details->addRow(QString::fromLatin1(caption), box);
    };
    detail(txtRefnum, "txtRefnum", "Ref.Num.:");
    detail(txtPatientname, "txtPatientname", "Name:");
    detail(txtExam, "txtExam", "Exam:");
    detail(txtTransdate, "txtTransdate", "Transdate:");
    // Shown by F12, which lengthens the dialog to uncover it.
    fraDetails->hide();

    auto *entry = new QHBoxLayout;
    entry->addWidget(txtRequestNum, 1);
    entry->addWidget(cmdDelete);
    entry->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblRequestNum);
    layout->addLayout(entry);
    layout->addWidget(fraDetails);
    layout->addStretch();
    // The details are hidden at this point and take no room in the size hint, so the dialog opens
    // at its short height.
    resize(twipsToPx(6000, this), sizeHint().height());

    connectHandler(cmdDelete, &QPushButton::clicked, this, &frmCancelResult::cmdDelete_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmCancelResult::cmdCancel_Click);
    Form_Load();
}

void frmCancelResult::Form_Load()
{
    if (session().SetupColorScheme)
        setColor(this, QPalette::Window, ReadColorScheme().BackColor);
}

// F12 is used up here by returning true; other events go on to the base class. Pressing it again
// reads the details for the number then in the box.
bool frmCancelResult::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtRequestNum && event->type() == QEvent::KeyPress &&
                vbKeyCode(static_cast<QKeyEvent *>(event)) == kF12) {
                fraDetails->show();
                // The fixed height is a minimum: 3795 twips are 253 pixels at 96 dpi, so a size
                // hint of 230 gives 253, while larger fonts with a hint of 300 give 300 and
                // nothing is cut off.
                resize(width(), std::max(twipsToPx(kDetailsHeight, this), sizeHint().height()));
                ShowRequestDetails();
                return true;
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// Uses the trimmed number together with the current section's id, the same pair that Delete sends,
// so the details describe the request Delete would act on.
void frmCancelResult::ShowRequestDetails()
{
    const Session &s = session();
    try {
        const db::RecordSet rs = s.connection().call(
            kGetRequest, {compat::trim(txtRequestNum->text()), s.CurrentRevenueID});
        if (rs.eof())
            return;
        const db::Field date = rs.field(QStringLiteral("TransDate"));
        // A null date is shown as an empty box and is not passed to the formatter.
        txtTransdate->setText(
            date.isNull() ? QString()
                          : compat::formatDate(date.toDateTime(), QStringLiteral("General Date")));
        txtExam->setText(compat::fromStored(rs.text(QStringLiteral("Description"))));
        txtPatientname->setText(compat::fromStored(rs.text(QStringLiteral("PatientName"))));
        txtRefnum->setText(rs.text(QStringLiteral("RefNum")));
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("request"));
    }
}

void frmCancelResult::cmdDelete_Click()
{
    Session &s = session();
    const QString typed = txtRequestNum->text();
    // The trimmed number goes to the database and the messages, while the audit entry is built
    // from the text as typed: " 1234 " is cancelled as "1234" but logged with its spaces.
    const QString number = compat::trim(typed);
    // An empty number would cancel nothing the user could name; refuse it before the log-in.
    if (number.isEmpty()) {
        MsgBox(QStringLiteral("Please enter the request number of the result to cancel."),
               vbInformation);
        txtRequestNum->setFocus();
        return;
    }
    // A cancelled result cannot be brought back: the user says so first, as in the verified
    // result cancellation window.
    if (MsgBox(QStringLiteral("Proceed on Result Cancellation?"),
               vbYesNo | vbQuestion | vbDefaultButton2,
               QStringLiteral("Diagnostic Imaging System")) != vbYes)
        return;
    try {
        // Comes before the transaction is opened, so none is held while the user types a password.
        // A log-in that is refused or given up ends the handler without a message from here.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        db::Connection &c = s.connection();
        db::Transaction t(c);
        const db::RecordSet rs = c.call(kCancelResult, {number, s.CurrentRevenueID});
        // The procedure reports a number it could not cancel as 0 in a normal row, not as a
        // database error. The dialog stays open for a corrected number.
        if (rs.field(QStringLiteral("Cancelled")).toInt() == 0) {
            MsgBox(QStringLiteral("Result not found! (") + number + QStringLiteral(")"),
                   vbCritical);
            txtRequestNum->setFocus();
            return; // nothing was cancelled: no audit row either
        }
        // Written before the commit, so a failing audit entry throws past it and the cancellation
        // is not committed without its record.
        LogUserUpdate(ActingUser(), s.SectionForm, audit::CancelResult(typed));
        t.commit();
    } catch (const db::DbError &e) {
        // Leaves the dialog open with the number still in the box, so the user can try again.
        ShowSaveFailure(e, QStringLiteral("result cancellation"));
        return;
    }
    MsgBox(QStringLiteral("Record Successfully Updated. \r\nYou can now enter new results."),
           vbInformation, QStringLiteral("Notification"));
    accept();
}

void frmCancelResult::cmdCancel_Click()
{
    reject();
}

} // namespace ris
