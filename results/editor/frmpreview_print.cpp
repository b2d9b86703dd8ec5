// The preview's Print: the request printed again through the result window, a verified result
// released in its own section, the audit row, and the preview's close.
#include "core/audit.h"
#include "core/failure.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/resultmarks.h"
#include "results/editor/frmpreview.h"
#include "results/editor/modprinting.h"
#include "results/worklist/frmresultentry.h"

#include <QLineEdit>

namespace ris {

void frmPreview::cmdPrint_Click()
{
    Session &s = session();
    const QString request = txtReqNum->text();
    const QString hospNum = txtHospNum->text();
    const QString user = txtUserid->text();
    m_busy = true;
    frmResultEntry &w = frmResultEntry::instance();
    // An open result window keeps the request it shows; the printout finds its own by the
    // request, patient and user it is given.
    if (!w.isVisible()) {
        w.setPropRequestnum(request);
        w.setPropRevenueID(txtRevID->text());
        w.setPropGType(txtgtpe->text());
        w.setPropHospNum(hospNum);
        w.setPropRequestStatus(txtReqStat->text());
    }
    bool printed = false;
    try {
        if (s.RisResultPrintMode == 2)
            printed = w.PrintResultSP(request, hospNum, user, true);
        else
            printed = w.PrintResult(request.trimmed(), hospNum.trimmed(), user.trimmed());
    } catch (const PageLayoutError &e) {
        ShowFailure(e, e.plainText(), QStringLiteral("Diagnostic Imaging System"));
        m_busy = false;
        return;
    } catch (const std::exception &e) {
        ShowPrintFailure(e, QStringLiteral("result"), QStringLiteral("Diagnostic Imaging System"));
        m_busy = false;
        return;
    }
    // Nothing went to paper (the print dialog cancelled, no staged row): nothing is released
    // and the preview stays for another try.
    if (!printed) {
        m_busy = false;
        return;
    }
    // Only a verified result is released, in its own section's table, and only a release that
    // took is written as one.
    bool released = false;
    try {
        if (IsResultVerified(request, txtrevType->text()))
            released = db::setReleasedInSection(s.connection(), txtRevID->text().trimmed(), request,
                                                hospNum, user.trimmed()) > 0;
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("unable to update as isReleased."),
                    QStringLiteral("Diagnostic Imaging System"));
    }
    if (released) {
        try {
            LogUserUpdate(user.trimmed(), QStringLiteral("Result Print"),
                          audit::ReleasedVerifiedResultPreview(request, hospNum));
        } catch (const db::DbError &e) {
            ShowFailure(e,
                        QStringLiteral("The result was released, but its audit entry could not "
                                       "be written."),
                        QStringLiteral("Diagnostic Imaging System"));
        }
    }
    m_busy = false;
    hide();
}

} // namespace ris
