// The result window's own fingerprint panel and the check of the verifier against the reading
// doctors.

#include "core/compat.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/keys.h"
#include "database/dberror.h"
#include "database/fingerprints.h"
#include "database/hospitalpassword.h"
#include "platform/usercomponent/usercomponent.h"
#include "results/signing/fingerprintcheck.h"
#include "results/worklist/frmresultentry.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace ris {

namespace {

// Runs the fingerprint step of a verification inside the result window, and tells whether the
// user's identity fits the doctors stored as readers of the result. OpenFP builds the panel on
// first use and opens the check; an accepted finger comes back through fingerPrintAccepted, which
// either shows a refusal or stores the code in VerifierID and resumes ContinueVerifyPrint with the
// pending VerifyRequested and PrintRequested. Keys typed in the same code box only hide or close
// the step.
const QString SystemTitle = QStringLiteral("Diagnostic Imaging System");

// Key-down of the panel's code box, before the box sees the key.
class KeyDownFilter : public QObject {
public:
    // The box becomes the parent of the filter, so Qt deletes the two together and no caller has
    // to keep the pointer.
    KeyDownFilter(QWidget *box, std::function<void(int)> handler)
        : QObject(box), m_handler(std::move(handler))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            m_handler(vbKeyCode(static_cast<QKeyEvent *>(event)));
        // False lets the event travel on, so the box still receives the key after the handler has
        // run.
        return false;
    }

private:
    std::function<void(int)> m_handler;
};

} // namespace

void frmResultEntry::wireFingerPrintPanel()
{
    // The panel is wired once. A second pass would add another key filter and connect accepted
    // again, so one finger would be handled twice.
    if (fingerPrintCheck)
        return;
    // The panel's status line is the label with its instruction; the picture goes inside the
    // sample frame.
    auto *events = pctFingerPrint->findChild<QLabel *>(QStringLiteral("lblFingerPrint"));
    auto *frame = pctFingerPrint->findChild<QFrame *>(QStringLiteral("picSample"));
    auto *picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("picSampleImage"));
    picture->setAlignment(Qt::AlignCenter);
    auto *inside = new QVBoxLayout(frame);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(picture);
    fingerPrintCheck = new FingerPrintCheck(txtUserID, events, picture, this);
    connect(fingerPrintCheck, &FingerPrintCheck::accepted, this,
            &frmResultEntry::fingerPrintAccepted);
    new KeyDownFilter(txtUserID, [this](int keyCode) { txtUserid_KeyDown(keyCode); });
    onKeyPress(txtUserID, [this](int &key) { txtUserid_KeyPress(key); });
}

void frmResultEntry::OpenFP()
{
    wireFingerPrintPanel();
    fingerPrintCheck->open();
}

void frmResultEntry::CloseFP()
{
    if (fingerPrintCheck)
        fingerPrintCheck->close();
}

void frmResultEntry::fingerPrintAccepted(const QString &code)
{
    QString refusal;
    // A refused code leaves FingerAccepted and VerifierID as they were, and the panel stays up for
    // another finger.
    if (!matchedVerifierMayVerify(code.trimmed(), refusal)) {
        MsgBox(refusal, vbInformation, QStringLiteral("Diagnostic Imaging System"));
        return;
    }
    FingerAccepted = true;
    VerifierID = code;
    // The continuation can close and destroy this window. The guarded pointer then turns null, and
    // the return below keeps the last lines from touching a deleted object.
    QPointer<frmResultEntry> self(this);
    ContinueVerifyPrint(VerifyRequested, PrintRequested);
    if (!self)
        return;
    pctFingerPrint->hide();
    txtUserID->clear();
}

void frmResultEntry::txtUserid_KeyDown(int keyCode)
{
    // 113 is the Windows key code of F2.
    if (keyCode == 113)
        pctFingerPrint->hide();
}

void frmResultEntry::txtUserid_KeyPress(int &keyAscii)
{
    if (keyAscii != 13)
        return;
    // Clearing the key through the reference consumes Enter; other keys have already returned
    // above unchanged.
    keyAscii = 0;
    // The hospital's access password closes the fingerprint step; only a finger verifies.
    bool matches = false;
    try {
        matches = db::checkHospitalPassword(session().connection(), txtUserID->text());
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("The password could not be checked."), SystemTitle);
        return;
    }
    if (!matches) {
        MsgBox(QStringLiteral("Invalid Password."), vbOKOnly);
        return;
    }
    CloseFP();
    pctFingerPrint->hide();
    txtUserID->clear();
}

bool frmResultEntry::VerifiedFingerPrint()
{
    const Session &s = session();
    const UserComponent *user = s.CurrentUser.get();
    // The identity is the finger code or the employee code, by the setup. Without a user it stays
    // empty, which fails the check.
    const QString identity =
        !user ? QString() : (s.SetupVerifyByFingerPrint ? user->FingerScan : user->employeecode());
    if (identity.isEmpty())
        return false;
    if (!s.SetupResultUpdateOnlyByRadiologist)
        return true;
    const auto readers =
        db::latestResultReaders(s.connection(), compat::trim(txtTransNo->text()), ReqRevenueID);
    // When no readers can be found the answer is no, while a found record with an empty RadCode
    // lets any identity pass. With readers A and B, identity B passes and C does not.
    if (!readers)
        return false;
    return identity == readers->RadCode || identity == readers->RadCode2 ||
           readers->RadCode.isEmpty();
}

} // namespace ris
