/*
 * Runs a second log-in check through the session's verifier and records who passed it. The
 * connection and the required rights are set first, then ShowMain runs the check, and only
 * afterwards are Valid and employeecode read.
 */
#include "core/verifyuser.h"

#include "core/msgbox.h"
#include "core/session.h"
#include "platform/components/components.h"

#include <stdexcept>

namespace ris {

bool VerifyUserLogin()
{
    Session &s = session();
    // A borrowed pointer: the session keeps ownership of the verifier.
    components::UserVerifierComponent *verifier = s.UserVerifier.get();
    if (!verifier)
        throw std::runtime_error("Object variable or With block variable not set");
    // Handed at every call, so the check always runs on the connection of the current log-in.
    verifier->InitConnection(&s.connection());
    verifier->PasswordDeptCode = QStringLiteral("00");
    verifier->PasswordRightCode = QStringLiteral("1");
    verifier->employeerightcode = QStringLiteral("30");
    verifier->Passwordtitle = QStringLiteral("Administrator Rights Only");
    verifier->ShowMain();
    if (verifier->Valid) {
        s.VerifiedEmployeeID = verifier->employeecode;
        return true;
    }
    MsgBox(QStringLiteral("Access denied!"), vbInformation | vbOKOnly,
           QStringLiteral("Unauthorized user"));
    return false;
}

} // namespace ris
