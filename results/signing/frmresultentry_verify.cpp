// Verifying a result: the checks, the verifier's identity by fingerprint, password or the log-in
// check, and the completion that saves the result as verified and closes the window.
#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/failure.h"
#include "core/modencryption.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/usersetup.h"
#include "core/verifyuser.h"
#include "database/connection.h"
#include "database/rightsadmin.h"
#include "platform/usercomponent/usercomponent.h"
#include "results/signing/frmdeletepassword.h"
#include "results/signing/frmfingerprintscan.h"
#include "results/worklist/frmresultentry.h"
#include "results/worklist/frmstatuspatientlist.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <exception>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

} // namespace

// Both flags are set because an attempt that stopped early leaves them as they were;
// ValidateResult passes them on to ContinueVerifyPrint.
void frmResultEntry::cmdSaveVerify_Click()
{
    VerifyRequested = true;
    PrintRequested = false;
    ValidateResult();
}

// Applies only where the setup limits updates to radiologists; otherwise it agrees at once. When
// it returns false, refusal holds the text for the caller to show. The check also replaces the
// session's doctor with the one found for employeeCode.
bool frmResultEntry::verifierMayVerify(const QString &employeeCode, QString &refusal)
{
    Session &s = session();
    if (s.SetupResultUpdateOnlyByRadiologist) {
        QString code = employeeCode;
        // Cleared first, so that an employee for whom no doctor is loaded does not pass on the
        // doctor of the user before.
        ClearDoctorUser();
        LoadDoctorUser(code);
        if (s.UserDoctorID.isEmpty()) {
            refusal = QStringLiteral("The user who's trying to verify the result is not "
                                     "distinguised as a doctor by the system.\r\n\r\n");
            return false;
        }
        // Another radiologist verifies a reader's findings only where the setup allows it.
        if (!s.SetupEditResultSameUser && !txtRadioID->text().trimmed().isEmpty() &&
            s.UserDoctorID.trimmed() != txtRadioID->text().trimmed()) {
            refusal = QStringLiteral("You are about to verify ") + txtRadiologist->text() +
                      QStringLiteral("'s findings. Unable to continue.\r\n\r\n");
            return false;
        }
    }
    return true;
}

// Runs the checks from cheap to costly: the required fields, the change of text, the edit limit
// and the verifier's rights. After them one identity route is taken, fingerprint before password
// before log-in check, and ContinueVerifyPrint does the saving. Each failed check tells the user
// and returns, so a new attempt starts again from the top.
void frmResultEntry::ValidateResult()
{
    Session &s = session();
    try {
        const QString radiologist = txtRadiologist->text().trimmed();
        if (radiologist == QLatin1String("For Official") ||
            radiologist == QLatin1String("FOR OFFICIAL")) {
            MsgBox(QStringLiteral("Please change the 'For Official' to RADIOLOGIST."), vbCritical);
            return;
        }
        const QString request = txtTransNo->text();
        // "X" makes SaveVerified save a new result. If a verification record has appeared since
        // the window loaded, the status moves to "V" or "Y" here, so that the save edits that
        // result instead.
        if (ReqStatus == QLatin1String("X") && HasResultVerification(request, ReqGType))
            ReqStatus =
                IsResultVerified(request, ReqGType) ? QStringLiteral("V") : QStringLiteral("Y");
        if (radiologist.isEmpty())
            txtRadio->clear();
        // An ID left behind by a name that was since erased would satisfy the check on the
        // technologist below, so it goes with the name.
        if (txtRadTech->text().trimmed().isEmpty())
            txtRadTechID->clear();
        // These two sections get their own wording in the message and need no technologist; "C1"
        // is also let off the technologist further down.
        const bool nuclear =
            ReqRevenueID == QLatin1String("NU") || ReqRevenueID == QLatin1String("P4");
        if (txtRadioID->text().isEmpty()) {
            MsgBox(nuclear ? QStringLiteral("Please fill-in the entry for the NucMed Physician.")
                           : QStringLiteral("Please fill-in the entry for the RADIOLOGIST."),
                   vbInformation);
            cmdRadiologist_Click();
            return;
        }
        if (!nuclear && ReqRevenueID != QLatin1String("C1") && txtRadTechID->text().isEmpty()) {
            MsgBox(QStringLiteral("Please fill up the entry for the Radiologic Technologist."),
                   vbInformation);
            cmdRadCode_Click();
            txtRadTech->setFocus();
            return;
        }
        if (txtInterpretation->toPlainText().isEmpty()) {
            MsgBox(QStringLiteral("No result has been inputed. Please input result and "
                                  "continue saving the result."),
                   vbInformation);
            return;
        }
        // The date field's minimum stands for "not entered", since a date edit cannot be blank.
        if (s.RisRequireExamDate && dtpExamDate->date() == dtpExamDate->minimumDate()) {
            MsgBox(QStringLiteral("Please Enter Exam Date."), vbInformation, kTitle);
            return;
        }
        // Set anew for each attempt, so an employee matched in an earlier attempt is not carried
        // into this one.
        VerifierID = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
        // Unchanged text is refused except under status "Y", where the result may be verified just
        // as it stands.
        if (ReqStatus != QLatin1String("Y") && plainResultText().trimmed() == SavedResultText) {
            MsgBox(QStringLiteral("The result hasn't been altered. Unable to continue saving "
                                  "the result."),
                   vbInformation);
            return;
        }
        if (editLimitReached())
            return;
        QString refusal;
        if (!verifierMayVerify(VerifierID, refusal)) {
            MsgBox(refusal, vbInformation, kTitle);
            return;
        }

        // With this setting on, the password and log-in settings below are not consulted.
        if (s.SetupVerifyByFingerPrint) {
            if (VerifyThumbPrint())
                ContinueVerifyPrint(VerifyRequested, PrintRequested);
            else
                RefreshMonitoringList();
            return;
        }
        if (s.SetupVerifyByPassword) {
            // The verifier proves the password again; nobody is logged in or out by it.
            for (;;) {
                // Each try gets a new dialog, so nothing typed in the last one remains.
                frmDeletePassword prompt(this);
                prompt.exec();
                // A correct password is not enough: it must belong to the employee whose rights
                // were checked above. Letter case in the ID does not matter.
                if (prompt.OKProceed() &&
                    prompt.VerifyID().compare(VerifierID, Qt::CaseInsensitive) == 0)
                    break;
                // An accepted password of another employee gives the mismatch text, and a dialog
                // that did not succeed gives the denial. Any answer but Yes ends the attempt with
                // nothing saved.
                const QString ask = prompt.OKProceed()
                                        ? QStringLiteral("ID Mismatched. Try Again?")
                                        : QStringLiteral("Access Denied! Try Again?");
                if (MsgBox(ask, vbYesNo | vbExclamation, kTitle) != vbYes)
                    return;
            }
            ContinueVerifyPrint(VerifyRequested, PrintRequested);
            RefreshMonitoringList();
            return;
        }
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        VerifierID = ActingUser();
        // The values as they stood at the hand-over.
        const QString hospNum = txtHospNo->text().trimmed();
        if (ContinueVerifyPrint(VerifyRequested, PrintRequested)) {
            FunctionLibrary().Update_LogFile(
                s.CurrentEmployeeID, QStringLiteral("Click Print and Verify Exam Result of ") +
                                         hospNum + QStringLiteral(" and Trans#: ") + request +
                                         QStringLiteral("; "));
        }
        RefreshMonitoringList();
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The result could not be verified."));
    }
}

// Only a result that is already verified can reach the limit; every other status passes without
// asking for the count. The message is shown here, so callers simply stop on true.
bool frmResultEntry::editLimitReached()
{
    if (ReqStatus != QLatin1String("V") || CheckWithEditCount())
        return false;
    MsgBox(QStringLiteral("Cannot edit verified result more than ") + session().SetupResultEdit +
               QStringLiteral(" times. Please contact IT Department for setting assistance."),
           vbOKOnly, QStringLiteral("ATTENTION"));
    return true;
}

// Refused, AwaitsReason and NotSaved all mean that nothing was posted to the stock card and the
// status was not changed here. Only Saved lets the caller go on to the steps that follow a
// verification.
frmResultEntry::VerifiedSave frmResultEntry::SaveVerified(ReasonResume resume)
{
    Session &s = session();
    // Whatever route brought the verifier here, the same checks come right before the save: a
    // route that skipped one would let a signature past what the others refuse.
    if (editLimitReached())
        return VerifiedSave::Refused;
    QString refusal;
    try {
        if (!matchedVerifierMayVerify(VerifierID.trimmed(), refusal)) {
            MsgBox(refusal, vbInformation, kTitle);
            return VerifiedSave::Refused;
        }
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The result could not be verified."));
        return VerifiedSave::Refused;
    }
    // Changing a verified result needs a written reason where the setup asks for one. The first
    // pass opens the reason panel and returns without saving; once the reason is filled in, a
    // later pass gets beyond this test.
    if (s.SetupReasonEdit && ReqStatus == QLatin1String("V") &&
        txtReasonEdit->toPlainText().trimmed().isEmpty()) {
        // Remembers which route was interrupted, so that it can be taken up again after the reason
        // is given.
        m_reasonResumes = resume;
        pctReasonEdit->move(width() / 2 - pctReasonEdit->width() / 2,
                            height() / 2 - pctReasonEdit->height() / 2);
        pctReasonEdit->show();
        pctReasonEdit->raise();
        // The entry fields and buttons are blocked while the panel is open, so the text cannot
        // change between the checks and the save.
        pctEntry->setEnabled(false);
        pctButtons->setEnabled(false);
        return VerifiedSave::AwaitsReason;
    }
    // The two save methods take no argument, so this flag tells them that the save is a
    // verification. It is taken back right after the call so that a later ordinary save does not
    // inherit it.
    SaveAsVerified = true;
    const bool saved = ReqStatus == QLatin1String("X") ? SaveNewResult() : SaveEditedResult();
    SaveAsVerified = false;
    // A save that did not go through has reported itself; nothing is posted for it.
    if (!saved)
        return VerifiedSave::NotSaved;
    // Must come before the posting, because ChargeResultSupplies returns at once for any status
    // other than "V".
    ReqStatus = QStringLiteral("V");
    // The stock card takes the exam's supplies once per verified save, and only after it.
    ChargeResultSupplies(ReqRefNum, ReqExamID);
    return VerifiedSave::Saved;
}

// Saves if asked, prints if asked, then brings the window's state up to date and queues its
// closing. True means that everything went through. False can also follow a completed save, when a
// later step failed, so callers must not read it as "not saved".
bool frmResultEntry::ContinueVerifyPrint(bool blnVerify, bool blnPrint)
{
    Session &s = session();
    // The patient and request numbers are read once at the start, so the log entries and the
    // closing notice all name the same request whatever the later steps do to the fields.
    const QString hospNum = txtHospNo->text(), admNum = txtAdmNo->text();
    const QString request = txtTransNo->text();
    try {
        if (blnVerify) {
            // A verification that did not save stops here; the window stays with its text.
            if (SaveVerified(ReasonResume::Verification) != VerifiedSave::Saved)
                return false;
            LogUserUpdate(ActingUser(), ReqSectionForm, audit::SaveEditedResult(hospNum, admNum));
            FunctionLibrary().Update_LogFile(
                s.CurrentEmployeeID,
                QStringLiteral("Click Save and Verify Retrieve and Inquiry Result: ") +
                    hospNum.trimmed() + QStringLiteral(" and Trans#: ") + request +
                    QStringLiteral("; "));
            cmdSave->setEnabled(false);
            cmdPrint->setEnabled(false);
        }
        // Printing comes after the save, so a verification that was refused or failed is not
        // printed.
        if (blnPrint)
            PrintVerifiedResult();
        pctFingerPrint->hide();
        txtUserID->clear();
        // Both flags are finished with, whichever was set. The parameters are copies, so the error
        // text and the notice below still know what was asked for.
        PrintRequested = VerifyRequested = false;
        LoadVerifiedVersions();
        ReqStatus = QStringLiteral("V");
        // The saved text becomes the new baseline for the "hasn't been altered" check in
        // ValidateResult.
        SavedResultText = plainResultText();
        LogUserUpdate(ActingUser(), ReqSectionForm, audit::SavePrintEditedResult(hospNum, admNum));
        FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                         QStringLiteral("Click Print and Verify Exam Result of ") +
                                             hospNum.trimmed() + QStringLiteral(" and Trans#: ") +
                                             request + QStringLiteral("; "));
    } catch (const std::exception &e) {
        // Each save reports its own failure, so whatever failed here came after the save.
        ShowFailure(e, blnVerify ? QStringLiteral("The result was saved as verified, but the steps "
                                                  "after the save could not be completed.")
                                 : QStringLiteral("The result could not be printed."));
        return false;
    }
    if (blnVerify)
        m_doneNotice = QStringLiteral("The result of request %1 was verified.").arg(request);
    // The verify command finishes its own steps before the window goes.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return true;
}

// The answer is whether the procedure returns any row for the section, the employee and the
// encrypted password. Both arguments are passed by reference but are not changed; trimming is done
// on copies.
bool frmResultEntry::GetPassword(QString &strEmployeeID, QString &strPassword)
{
    const db::RecordSet rs = session().connection().call(
        QStringLiteral("RADIOLOGY..spRadio_CheckIfCanVerify"),
        {session().BaseRevenueID, strEmployeeID.trimmed(),
         EncryptDecrypt(QStringLiteral("E"), VerifyCipherKey(), strPassword.trimmed())});
    return !rs.eof();
}

// Asks once, and the employee who passes the prompt becomes the verifier, even if it is not the
// one held before. With no verifier set it refuses without asking.
bool frmResultEntry::ValidateUser()
{
    if (VerifierID.isEmpty())
        return false;
    frmDeletePassword prompt(this);
    prompt.exec();
    if (!prompt.OKProceed())
        return false;
    VerifierID = prompt.VerifyID();
    return true;
}

// Three checks in turn: the employee's grant must hold right "6", the section must be on the
// employee's verification list where the setup uses one, and verifierMayVerify must agree. The
// first failure fills refusal and ends the check. Database errors are left to the caller.
bool frmResultEntry::matchedVerifierMayVerify(const QString &employeeCode, QString &refusal)
{
    const Session &s = session();
    db::Connection &c = s.connection();
    const auto listHolds = [](const QString &list, const QString &code) {
        const QStringList parts = list.split(QLatin1Char('|'));
        // The lists start with a bar, so the piece before it is empty and the loop begins at 1.
        // "|6|12" splits into "", "6" and "12": code "6" is found, while "2" is not, because whole
        // pieces are compared. A list without the leading bar would lose its first entry.
        for (qsizetype i = 1; i < parts.size(); ++i)
            if (parts.at(i).trimmed() == code)
                return true;
        return false;
    };
    const QString cannot = QStringLiteral("The employee ") + employeeCode +
                           QStringLiteral(" may not verify the results of this section.");
    if (!listHolds(db::activeGrant(c, employeeCode).rights, QStringLiteral("6"))) {
        refusal = cannot;
        return false;
    }
    // The list of sections counts only where RisVerifyRights is on; otherwise the right checked
    // above is enough.
    if (s.RisVerifyRights &&
        !listHolds(db::verificationAccess(c, employeeCode), ReqGType.trimmed())) {
        refusal = cannot;
        return false;
    }
    return verifierMayVerify(employeeCode, refusal);
}

// Returns false for a missing verifier, for no match and for a matched employee without the
// rights. In each case VerifierID stays as it was, and only a refusal for lack of rights shows a
// message here.
bool frmResultEntry::VerifyThumbPrint()
{
    if (VerifierID.isEmpty())
        return false;
    frmFingerPrintScan dialog(this);
    dialog.exec();
    // The verifier changes only on a match, and the matched employee must pass the same checks
    // as a verifier who signs otherwise.
    if (!dialog.OkFingerPrint())
        return false;
    const QString code = dialog.Verifier().trimmed();
    QString refusal;
    if (!matchedVerifierMayVerify(code, refusal)) {
        MsgBox(refusal, vbInformation, kTitle);
        return false;
    }
    VerifierID = code;
    return true;
}

} // namespace ris
