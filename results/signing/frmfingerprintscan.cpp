/*
 * Verifies an employee by fingerprint or by password and keeps a separate pair of results for each
 * way. The fingerprint path runs through `FingerPrintCheck`, which watches the code box and writes
 * to the status line and the picture; its `accepted` signal closes the dialog. The password path
 * starts in `ProceedWithPassword`, which asks the database. `exec` clears both pairs and opens the
 * reader for the time of one showing only. Enter in the code box is a third way out: it tries the
 * text as the hospital password and, on a match, rejects the dialog with nothing verified.
 */
#include "results/signing/frmfingerprintscan.h"

#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/modencryption.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/keys.h"
#include "database/dberror.h"
#include "database/hospitalpassword.h"
#include "platform/usercomponent/usercomponent.h"
#include "results/signing/fingerprintcheck.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

frmFingerPrintScan::frmFingerPrintScan(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFingerPrintScan"));
    setWindowTitle(QStringLiteral("Biometric Verification"));
    setModal(true);

    Frame1 = makeGroup(this, QStringLiteral("Frame1"));
    txtUserID = new QLineEdit(Frame1);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    auto *frame = new QVBoxLayout(Frame1);
    frame->addWidget(txtUserID);

    picSample = makeLabel(this, QStringLiteral("picSample"));
    picSample->setFrameShape(QFrame::Box);
    picSample->setAlignment(Qt::AlignCenter);
    picSample->setFixedSize(twipsToPx(1500, this), twipsToPx(1800, this));

    lblEvents = makeLabel(
        this, QStringLiteral("lblEvents"),
        QStringLiteral(
            "Input your Employee Code then Scan your Finger Print to verify the result."));
    lblEvents->setWordWrap(true);
    lblQuality = makeLabel(this, QStringLiteral("lblQuality"));
    lblTemplateID = makeLabel(this, QStringLiteral("lblTemplateID"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("close"));
    cmdClose->setAutoDefault(false);

    auto *details = new QGridLayout;
    details->addWidget(new QLabel(QStringLiteral("Quality :"), this), 0, 0);
    details->addWidget(lblQuality, 0, 1);
    details->addWidget(new QLabel(QStringLiteral("Template ID :"), this), 1, 0);
    details->addWidget(lblTemplateID, 1, 1);
    details->setColumnStretch(1, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(Frame1);
    right->addWidget(lblEvents, 1);
    right->addLayout(details);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(picSample, 0, Qt::AlignTop);
    layout->addLayout(right, 1);
    resize(twipsToPx(6435, this), sizeHint().height());

    // Created after the three widgets it is given, as its constructor connects to the code box at
    // once. The dialog is its parent and deletes it.
    m_check = new FingerPrintCheck(txtUserID, lblEvents, picSample, this);
    connect(m_check, &FingerPrintCheck::accepted, this, &frmFingerPrintScan::fingerAccepted);
    onKeyPress(txtUserID, [this](int &key) { txtUserID_KeyPress(key); });
}

frmFingerPrintScan::~frmFingerPrintScan() = default;

// Wraps the modal loop so that one dialog object can be shown repeatedly. The reader is held only
// between `open` and `close`, whichever way the dialog ends.
int frmFingerPrintScan::exec()
{
    // What an earlier showing handed over counts for that showing only.
    m_okFingerPrint = false;
    m_verifier.clear();
    m_okProceed = false;
    m_verifyId.clear();
    lblQuality->clear();
    lblTemplateID->clear();
    picSample->clear();
    lblEvents->setText(QStringLiteral(
        "Input your Employee Code then Scan your Finger Print to verify the result."));
    const UserComponent *user = session().CurrentUser.get();
    // Filled in while no reader is open, so the text change reads no templates; `open` then reads
    // them once for this code.
    txtUserID->setText(user ? user->employeecode() : QString());
    // Follows the reset of the status line, because `open` may put a missing-reader message there
    // that the standard text would otherwise overwrite.
    m_check->open();
    txtUserID->setFocus();
    const int result = QDialog::exec();
    m_check->close();
    return result;
}

// Fills only the fingerprint pair, so the caller can tell this way from the password way. `accept`
// merely ends the modal loop, and the reader is closed back in `exec`, after this signal has been
// handled.
void frmFingerPrintScan::fingerAccepted(const QString &code)
{
    m_okFingerPrint = true;
    m_verifier = code;
    accept();
}

// Acts on Enter (13) alone; other keys pass unchanged. An employee code needs no Enter, since
// `FingerPrintCheck` follows the box as it is typed.
void frmFingerPrintScan::txtUserID_KeyPress(int &keyAscii)
{
    if (keyAscii != 13)
        return;
    // Handed back as 0 through the reference, so the key counts as used up whatever the check
    // finds.
    keyAscii = 0;
    // The hospital's access password leaves the fingerprint step; it never verifies.
    bool matches = false;
    try {
        matches = db::checkHospitalPassword(session().connection(), txtUserID->text());
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("The password could not be checked."));
        return;
    }
    if (matches) {
        // Takes the password out of the box before the dialog closes. The reader is still open
        // here, so the change also arms it with an empty list.
        txtUserID->clear();
        reject();
        return;
    }
    MsgBox(QStringLiteral("Invalid Password."), vbOKOnly);
}

// True when the database returns a row for the code and the enciphered password; the verifier's
// name is stored only then. Database errors are not caught here but pass to the caller, which
// keeps "refused" apart from "could not be checked".
bool frmFingerPrintScan::GetPassword(const QString &employeeCode, const QString &password)
{
    const QString enciphered =
        EncryptDecrypt(QStringLiteral("E"), VerifyCipherKey(), compat::trim(password));
    const db::RecordSet rs = session().connection().call(
        QStringLiteral("RADIOLOGY..spRadio_CheckIfCanVerify"),
        {session().BaseRevenueID, compat::trim(employeeCode), enciphered});
    if (rs.eof())
        return false;
    m_verifyName = rs.text(QStringLiteral("VerifyName"));
    return true;
}

// Takes the code from the box and the password from the caller. A refusal or a failed check shows
// a message and leaves the dialog open, with the reader still waiting for a finger.
void frmFingerPrintScan::ProceedWithPassword(const QString &password)
{
    const QString code = compat::trim(txtUserID->text());
    bool accepted = false;
    try {
        accepted = GetPassword(code, password);
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("The password could not be checked."));
        return;
    }
    if (!accepted) {
        MsgBox(QStringLiteral("Password not valid!"), vbInformation);
        return;
    }
    // Set only after the database has agreed, and before `accept`, so the caller finds both values
    // when `exec` returns.
    m_okProceed = true;
    m_verifyId = code;
    accept();
}

} // namespace ris
