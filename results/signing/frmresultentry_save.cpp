// Saving a result: Draft, the first save of a pending request and every later save, the
// reason panel of an edit of a verified result, and the look-ups the printing side uses.
#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/verifyuser.h"
#include "database/connection.h"
#include "database/resultsave.h"
#include "platform/richtext/rtf.h"
#include "platform/usercomponent/usercomponent.h"
#include "results/worklist/frmresultentry.h"
#include "results/worklist/frmstatuspatientlist.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <exception>

namespace ris {

namespace {

// Saves a result as a draft or as an edit with its reason, and keeps the window's picture of the
// stored state in step. cmdSave_Click checks the status, the required boxes and the text, then
// sends status X to SaveNewResult and any other to SaveEditedResult; each writes in one
// transaction and answers false on failure. SavedResultText holds the last saved wording, for
// comparison and for the version record. The reason panel hands control back to the verification
// or to Direct Print/Verify, as m_reasonResumes says.
const QString kTitle = QStringLiteral("Diagnostic Imaging System");

// Works on its own copy and turns each apostrophe into a backtick, so "patient's" becomes
// "patient`s". It is used for the plain text sent to the procedures, not for the formatted one.
QString backticked(QString text)
{
    return text.replace(QLatin1Char('\''), QLatin1Char('`'));
}

// Capital MM is the month; small letters would mean minutes. An invalid date gives an empty
// string.
QString mdy(const QDate &d)
{
    return d.toString(QStringLiteral("MM/dd/yyyy"));
}

} // namespace

// This wording without formatting is what the "not altered" test compares and what is stored
// beside the formatted text.
QString frmResultEntry::plainResultText() const
{
    return richtext::plainText(*txtInterpretation->document());
}

QString frmResultEntry::storedResultText() const
{
    return richtext::toStoredRtf(richtext::writeRtf(*txtInterpretation->document()));
}

void frmResultEntry::cmdSave_Click()
{
    Session &s = session();
    const QString request = txtTransNo->text();
    try {
        // The window still believes the request is pending while the database already has an entry
        // for it. Going on changes the status to Y, so the save takes the path of an edit and not
        // that of a first save. No is the default.
        if (ReqStatus == QLatin1String("X") && HasResultVerification(request, ReqGType)) {
            if (MsgBox(
                    QStringLiteral("Result has already been drafted.\r\n\r\nProceed on drafting?"),
                    vbYesNo | vbInformation | vbDefaultButton2 | vbSystemModal, kTitle) == vbNo)
                return;
            ReqStatus = QStringLiteral("Y");
        }
        // The database is asked again because another workstation may have verified the result
        // since this window loaded it.
        if (IsResultVerified(request, ReqGType)) {
            MsgBox(QStringLiteral("Request has already been verified. Please refresh list."),
                   vbCritical);
            return;
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("result's status"), kTitle);
        return;
    }
    // A date box cannot be empty, so its minimum date counts as "not entered".
    if (s.RisRequireExamDate && dtpExamDate->date() == dtpExamDate->minimumDate()) {
        MsgBox(QStringLiteral("Please Enter Exam Date."), vbInformation, kTitle);
        return;
    }
    // Both save paths send VerifierID, and a draft must not carry one left from an earlier
    // verification attempt.
    VerifierID.clear();
    if (txtRadiologist->text().trimmed().isEmpty())
        txtRadio->clear();
    // A code whose name was erased is dropped too, so the technologist check below notices the gap
    // instead of saving a code nobody sees.
    if (txtRadTech->text().trimmed().isEmpty())
        txtRadTechID->clear();
    // Which boxes are required depends on site and section: TREVAN and section C1 ask for none, P4
    // and NU for the physician, the others for both the radiologist and the technologist.
    if (s.SiteCode != QLatin1String("TREVAN")) {
        if (ReqRevenueID == QLatin1String("P4") || ReqRevenueID == QLatin1String("NU")) {
            if (txtRadioID->text().isEmpty()) {
                MsgBox(QStringLiteral("Please fill up the entry for the NucMed Physician."),
                       vbInformation);
                // The picker opens as a help, but this save ends here; the user has to press Save
                // again after choosing.
                cmdRadiologist_Click();
                return;
            }
        } else if (ReqRevenueID != QLatin1String("C1")) {
            if (txtRadioID->text().isEmpty()) {
                MsgBox(QStringLiteral("Please fill up the entry for the RADIOLOGIST."),
                       vbInformation);
                cmdRadiologist_Click();
                return;
            }
            if (txtRadTechID->text().isEmpty()) {
                MsgBox(QStringLiteral("Please fill up the entry for the Radiologic Technologist."),
                       vbInformation);
                cmdRadCode_Click();
                txtRadTech->setFocus();
                return;
            }
        }
    }
    if (txtInterpretation->toPlainText().isEmpty()) {
        MsgBox(QStringLiteral("No result has been inputed. Please input result and continue "
                              "saving the result."),
               vbInformation);
        return;
    }
    // A first save skips this test, as it has no earlier wording to compare with. Only plain text
    // is compared, so formatting takes no part.
    if (ReqStatus != QLatin1String("X") && plainResultText().trimmed() == SavedResultText) {
        MsgBox(QStringLiteral("The result hasn't been altered. Unable to continue saving the "
                              "result."),
               vbInformation);
        return;
    }
    if (s.SetupLoginID && !VerifyUserLogin())
        return;
    // With this off, SaveEditedResult neither raises the edit count nor writes a version record.
    SaveAsVerified = false;
    // A save that did not go through leaves the window, its text and the status as they were.
    const bool saved = ReqStatus == QLatin1String("X") ? SaveNewResult() : SaveEditedResult();
    if (!saved)
        return;
    // The result is already committed here, so a failed audit entry is only reported and the
    // remaining steps still run.
    try {
        LogUserUpdate(ActingUser(), ReqSectionForm,
                      audit::SaveAsDraft(txtHospNo->text(), txtAdmNo->text()));
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The result was saved, but its audit entry could not be "
                                      "written."));
    }
    FunctionLibrary().Update_LogFile(
        s.CurrentEmployeeID, QStringLiteral("Click Save as Draft for patient ") +
                                 txtHospNo->text().trimmed() + QStringLiteral(" and Trans#: ") +
                                 request + QStringLiteral("; "));
    SavedResultText = plainResultText();
    // From here on the request counts as drafted, and another save would go through
    // SaveEditedResult.
    ReqStatus = QStringLiteral("Y");
    m_doneNotice = QStringLiteral("The draft of request %1 was saved.").arg(request);
    RefreshMonitoringList();
    close();
}

bool frmResultEntry::SaveNewResult()
{
    Session &s = session();
    db::Connection &c = s.connection();
    try {
        // The time comes from the server, so workstations with different clocks stamp results
        // alike.
        const QDateTime now = GetServerDateTime();
        db::Transaction t(c);
        // Before the file number, so a second workstation saving this result waits here.
        db::holdRequestLine(c, ReqRequestNum);
        if (s.RisFileNumber) {
            // Exams of section type H keep their file numbers under the kind XM, and the others
            // under their own section.
            const QString kind = IsSectionTypeH(ReqExamID) ? QStringLiteral("XM") : ReqRevenueID;
            c.call(QStringLiteral("RADIOLOGY..spRadio_FileNumUpdate"),
                   {kind, txtFileNo->text().trimmed(), txtHospNo->text().trimmed(),
                    txtSname->text().trimmed(), txtFname->text().trimmed(),
                    txtMname->text().trimmed()});
        }
        const QString user = ActingUser();
        // The values go by position, so the empty strings hold places and must stay. The
        // requesting doctor's code is sent twice, and the result both as formatted text and, near
        // the end, as plain text with backticks.
        c.call(QStringLiteral("RADIOLOGY..spRadio_SaveResult"),
               {ReqGType,
                txtHospNo->text(),
                txtAdmNo->text(),
                ReqRequestNum,
                ReqExamID,
                txtTransDate->text(),
                dtpResultDate->dateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")),
                txtDoctorID->text(),
                txtRadioID->text(),
                storedResultText(),
                txtRoomNo->text(),
                user,
                QString(),
                QString(),
                QString(),
                QString(),
                QString(),
                txtFileNo->text(),
                txtControlNum->text(),
                txtDoctorID->text(),
                txtTest->text(),
                txtRadioID2->text(),
                QStringLiteral("Remarks"),
                dtpExamDate->dateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")),
                VerifierID,
                now.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")),
                txtRadioID3->text().trimmed(),
                txtRadioID4->text().trimmed(),
                SavedResultCode,
                QStringLiteral("Equipment"),
                QStringLiteral("0|0|0|0|0|0|0"),
                txtRadTechID->text(),
                backticked(plainResultText()),
                txtNumcase->text()});
        // No operation of the window names the two further verifiers yet: a verified save
        // writes them empty.
        if (!VerifierID.trimmed().isEmpty())
            db::setVerifiers(c, ReqRevenueID, txtTransNo->text(), QString(), QString());
        t.commit();
    } catch (const std::exception &e) {
        // Rolled back; the window keeps what was typed. A refusal of the database's own (another
        // workstation saved the result first, a file number another patient holds) comes under
        // the first line.
        ShowSaveFailure(e, QStringLiteral("result"), kTitle);
        return false;
    }
    // These are updated only after the commit. Were they set earlier, a failed save would leave
    // the window comparing against text the database never received.
    SavedResultText = plainResultText();
    LoadedFileNum = txtFileNo->text().trimmed();
    try {
        // Once the stored result is verified, it can no longer be saved or printed by the ordinary
        // buttons, and Direct Print/Verify takes over.
        if (IsResultVerified(txtTransNo->text(), ReqGType)) {
            cmdSave->setEnabled(false);
            cmdPrint->setEnabled(false);
            cmdDirectPrintVerify->setEnabled(true);
        }
    } catch (const std::exception &) {
        // The save stands; the buttons are set again when the window opens next.
    }
    return true;
}

bool frmResultEntry::SaveEditedResult()
{
    Session &s = session();
    db::Connection &c = s.connection();
    // The count is raised in a local copy and handed back after the commit. From 2, a save that
    // fails sends 3 and rolls back, the member stays 2, and the next try sends 3 again.
    int count = ResultEditCount;
    try {
        const QString user = ActingUser();
        const QString exam =
            dtpExamDate->dateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
        db::Transaction t(c);
        // An outside result object (SetupResultDLL) is not part of this installation: the
        // result is saved here in every case.
        if (SaveAsVerified) {
            ++count;
            db::setEditCount(c, ReqRevenueID, ReqRequestNum, count);
        }
        // The box is looked up by its object name and may be absent; an empty text is sent then.
        auto *pre = findChild<QTextEdit *>(QStringLiteral("txtPreInterpret"));
        c.call(QStringLiteral("RADIOLOGY..spRadio_SaveRetrieve"),
               {ReqGType, txtTransNo->text(), txtRadioID->text().trimmed(),
                txtDoctorID->text().trimmed(), storedResultText(), QStringLiteral("Remarks"),
                txtRadioID2->text().trimmed(), mdy(dtpResultDate->date()), exam, user, VerifierID,
                mdy(GetServerDateTime().date()), txtRadioID3->text().trimmed(),
                txtRadioID4->text().trimmed(), pre ? pre->toPlainText() : QString(),
                SavedResultCode, txtRadTechID->text(), backticked(plainResultText()),
                txtNumcase->text()});
        if (SaveAsVerified) {
            bool asked = true;
            // SavedResultText is still the wording before this edit, so the version record keeps
            // the old text while the call above stores the new one. This function therefore leaves
            // that member alone; cmdSave_Click updates it afterwards.
            c.call(QStringLiteral("RADIOLOGY..spRadio_SaveVersion"),
                   {ReqGType, txtTransNo->text(), txtRadioID->text().trimmed(),
                    txtDoctorID->text().trimmed(), backticked(SavedResultText),
                    txtReasonEdit->toPlainText(), txtRadioID2->text().trimmed(),
                    mdy(dtpResultDate->date()), exam, user, VerifierID,
                    mdy(GetServerDateTime().date()), SavedResultCode, QString(), QString(),
                    GetReasonCategory(asked), txtOtherCategory->text()});
            db::setVerifiers(c, ReqRevenueID, ReqRequestNum, QString(), QString());
        }
        // The file number is written only when it differs from the one last loaded or saved; both
        // sides are trimmed, so added blanks are no change.
        if (s.RisFileNumber && txtFileNo->text().trimmed() != LoadedFileNum)
            c.call(QStringLiteral("Radiology..spRadio_UpdateFileNumber"),
                   {txtHospNo->text().trimmed(), txtFileNo->text().trimmed(), ReqGType,
                    txtTransNo->text().trimmed()});
        t.commit();
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("result"));
        return false;
    }
    ResultEditCount = count;
    LoadedFileNum = txtFileNo->text().trimmed();
    // The result is stored by now. If this look-up fails the buttons merely stay as they are, and
    // the save still counts as done.
    try {
        if (IsResultVerified(txtTransNo->text(), ReqGType)) {
            cmdSave->setEnabled(false);
            cmdPrint->setEnabled(false);
            cmdDirectPrintVerify->setEnabled(true);
        }
    } catch (const std::exception &) {
    }
    return true;
}

QString frmResultEntry::GetUserFullName(const QString &employeeCode, bool fullName)
{
    if (employeeCode.isEmpty())
        return {};
    try {
        const db::RecordSet rs = session().connection().call(
            QStringLiteral("PASSWORD..spPass_GetUserName"), {employeeCode});
        // An unknown employee gives back the code itself, so the caller has something to show; an
        // empty code or a failed read gives an empty text.
        if (rs.eof())
            return employeeCode;
        if (fullName)
            return rs.text(QStringLiteral("LastName")) + QStringLiteral(", ") +
                   rs.text(QStringLiteral("FirstName")) + QLatin1Char(' ') +
                   rs.text(QStringLiteral("MiddleName"));
        // The initials of the employee asked for: a printout names its transcriber.
        return rs.text(QStringLiteral("Initial"));
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("employee's name"));
        return {};
    }
}

void frmResultEntry::LoadPatientBirthDate()
{
    // When no birth date is found, PatientBirthDate keeps its former value.
    if (const auto born = db::patientBirthDate(session().connection(), txtHospNo->text()))
        PatientBirthDate = mdy(*born);
}

void frmResultEntry::wireReasonPanel()
{
    // The index is captured by value, because the handlers run long after this loop has ended.
    for (int i = 0; i < 4; ++i)
        connectHandler(chkClassification[i], &QCheckBox::clicked, this,
                       [this, i] { chkClassification_Click(i); });
    chkClassification[3]->hide();
    connectHandler(chkOthers, &QCheckBox::clicked, this, &frmResultEntry::chkOthers_Click);
    connectHandler(txtOtherCategory, &QLineEdit::editingFinished, this,
                   &frmResultEntry::txtOtherCategory_Validate);
    // The two picture buttons are found by name, and a form without them is simply left unwired.
    if (auto *save = findChild<QPushButton *>(QStringLiteral("imgSaveReasonEdit")))
        connectHandler(save, &QPushButton::clicked, this, &frmResultEntry::imgSaveReasonEdit_Click);
    if (auto *cancel = findChild<QPushButton *>(QStringLiteral("Image12"))) {
        // Earlier connections of this button's click are removed first, so that Image12_Click
        // alone answers it.
        disconnect(cancel, &QPushButton::clicked, nullptr, nullptr);
        connectHandler(cancel, &QPushButton::clicked, this, &frmResultEntry::Image12_Click);
    }
}

void frmResultEntry::imgSaveReasonEdit_Click()
{
    // A text in the other-category box counts as a category by itself, even with none of the
    // listed ones ticked.
    bool ticked = !txtOtherCategory->text().isEmpty();
    for (CheckBox *box : chkClassification)
        ticked = ticked || box->isChecked();
    if (!ticked) {
        MsgBox(QStringLiteral("Please select a category in the checklist."), vbInformation, kTitle);
        return;
    }
    if (txtReasonEdit->toPlainText().isEmpty()) {
        MsgBox(QStringLiteral("Reason for editting field is blank."), vbInformation, kTitle);
        return;
    }
    // A completed verification closes the window. One that did not save keeps the panel with
    // the reason typed, so nothing is lost and the save can be tried again.
    if (m_reasonResumes == ReasonResume::Verification) {
        ContinueVerifyPrint(VerifyRequested, PrintRequested);
        return;
    }
    // Direct Print/Verify leaves the window open: the reason belonged to that edit only.
    if (DirectPrintVerified())
        Image12_Click();
}

void frmResultEntry::Image12_Click()
{
    txtReasonEdit->clear();
    for (CheckBox *box : chkClassification)
        box->setChecked(false);
    pctReasonEdit->hide();
    // The entry area and the buttons are released together with the panel, so the window can be
    // used again.
    pctEntry->setEnabled(true);
    pctButtons->setEnabled(true);
    // Verification is the resting value; without this reset, the next reason entered could resume
    // a direct print nobody asked for.
    m_reasonResumes = ReasonResume::Verification;
}

void frmResultEntry::chkClassification_Click(int)
{
    // The panel is brought back above its neighbours after a click, whichever box was clicked.
    pctReasonEdit->raise();
}

void frmResultEntry::chkOthers_Click()
{
    if (chkOthers->isChecked()) {
        // The box is enabled first, because a disabled one cannot take the focus.
        txtOtherCategory->setEnabled(true);
        txtOtherCategory->setFocus();
    } else {
        txtOtherCategory->clear();
        txtOtherCategory->setEnabled(false);
    }
}

void frmResultEntry::txtOtherCategory_Click()
{
    pctReasonEdit->raise();
}

void frmResultEntry::txtOtherCategory_Validate()
{
    if (txtOtherCategory->text().isEmpty()) {
        // Setting the tick from code does not send the clicked signal, so the handler is called by
        // hand to empty and disable the box.
        chkOthers->setChecked(false);
        chkOthers_Click();
    }
}

void frmResultEntry::txtReasonEdit_Click()
{
    pctReasonEdit->raise();
}

} // namespace ris
