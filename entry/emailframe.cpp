/*
 * Holds the shared behaviour of the e-mail frame, working on the widgets each window passes in an
 * EmailFrame. OK and Cancel deal with the address boxes and hide the frame, while the slip check
 * asks the database and reports its read errors itself. The pointers are used without a test, so a
 * window must set all those its calls need, including the three addresses for OK.
 */
#include "entry/emailframe.h"

#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/formbehaviours.h"
#include "database/dberror.h"
#include "database/outpatiententry.h"

#include <QLineEdit>
#include <QWidget>

namespace ris {

namespace {
const QString kTitle = QStringLiteral("Diagnostic Imaging System");
}

void EmailFrameOk(const EmailFrame &f)
{
    const clsFunction &lib = FunctionLibrary();
    for (QLineEdit *box : f.addresses) {
        // A blank box counts as valid, since an address may be left out. The loop goes on after a
        // refusal, so two bad addresses give two messages.
        if (box->text().isEmpty() || lib.ValidEmail(box->text()))
            continue;
        MsgBox(QStringLiteral("Invalid Email Address"), vbOKOnly);
        box->clear();
        box->setFocus();
    }
    f.frame->hide();
}

void EmailFrameCancel(const EmailFrame &f)
{
    f.frame->hide();
    f.addresses[1]->clear();
    f.addresses[2]->clear();
}

void EmailChargeSlipCheck(const EmailFrame &f)
{
    const QString slip = compat::trim(f.chargeSlip->text());
    if (slip.isEmpty())
        return;
    WaitCursor busy(f.window, true);
    try {
        const QList<db::ChargeSlipLine> lines =
            db::emailChargeSlipLines(session().connection(), slip);
        if (lines.isEmpty()) {
            // The hourglass is taken away before a message box opens, so that the user does not
            // meet a busy pointer while an answer is awaited; the other messages below do the
            // same.
            busy.restore();
            MsgBox(QStringLiteral("Chargeslip not found!"), vbInformation, kTitle);
            f.chargeSlip->clear();
            f.chargeSlip->setFocus();
            return;
        }
        for (const db::ChargeSlipLine &line : lines) {
            if (!line.emailCharge)
                continue;
            busy.restore();
            MsgBox(QStringLiteral("Request has already charged with e-mail service fee."),
                   vbCritical, kTitle);
            f.chargeSlip->clear();
        }
        f.addresses[0]->setFocus();
    } catch (const db::DbError &e) {
        // Only database errors are handled here; any other exception goes on to the caller.
        busy.restore();
        ShowReadFailure(e, QStringLiteral("charge slip"), kTitle);
    }
}

} // namespace ris
