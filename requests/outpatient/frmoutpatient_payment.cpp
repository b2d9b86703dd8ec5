// Send for Payment: the entry's lines become one cash assessment instead of charges.

#include "core/clsfunction.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/verifyuser.h"
#include "database/dberror.h"
#include "entry/examlineeditor.h"
#include "entry/sendforpayment.h"
#include "requests/outpatient/frmoutpatient.h"
#include "requests/outpatient/frmoutpatient_controls.h"

#include <stdexcept>

namespace ris {

void frmOutPatient::cmdSendPayment_Click()
{
    // clang-format off
    const QString question = QStringLiteral("Payment will be made first in the cashier before the patient will undergo this exam or procedure. Do you want to proceed?");
    // clang-format on
    if (MsgBox(question, vbQuestion | vbYesNo, QStringLiteral("Send Payment")) != vbYes)
        return;
    Session &s = session();
    if (!SecondLogInPassed())
        return;
    // A value left unconfirmed in a cell is committed first; a refused one stops here.
    if (!m_controls->lines->commitOpenCell())
        return;
    PaymentEntry entry;
    entry.grid = grdTable();
    entry.lines = m_controls->lines->lines(&entry.refusal);
    entry.hospNum = txtHospNo();
    entry.idNum = txtOPDNo();
    entry.lastName = txtSname();
    entry.firstName = txtFname();
    entry.middleName = txtMname();
    entry.doctorId = txtDoctorID();
    entry.doctor = txtDoctor();
    entry.reason = txtReason();
    entry.briefHistory = txtBriefHistory();
    // Only a ward request this opening loaded is marked as sent.
    if (m_startUp.NursingRequest)
        entry.nurseRequestNum = m_LoadedRequestNum;
    QString number;
    if (!SendForPayment(entry, number))
        return;
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID, QStringLiteral("Click Save; "));
    done(QDialog::Accepted);
}

} // namespace ris
