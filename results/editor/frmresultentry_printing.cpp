// Printing a result through the report files: the print staging row the report reads, and the
// standard and formatted result reports with their mode, caption, copies and signatures.
#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/storedprocs.h"
#include "core/usersetup.h"
#include "database/connection.h"
#include "database/resultsave.h"
#include "platform/richtext/rtf.h"
#include "platform/usercomponent/usercomponent.h"
#include "results/worklist/frmresultentry.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTextEdit>

#include <exception>
#include <limits>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

// How the four writers differ; everything else they stage alike.
struct StagingRule {
    // The values of this enum pick the table row below: ruleOf looks a rule up by its writer.
    StagingWriter writer;
    bool actingUser;    // the acting user's code, else the logged-in user's
    bool vornLine;      // radiologist line 1 as "name|position" at VORN
    bool versionNumber; // value 21 is the picked version
    // Decides whether a 29th value, the case number, follows the 28 fixed ones: WithMss adds it
    // only when the session's RisMssClassification is set, Always adds it regardless and Never
    // leaves it out.
    enum CaseNumber { WithMss, Never, Always } caseNumber;
};

// One row per writer, filled by position, so a field added to or moved in StagingRule has to be
// matched in these rows. Two neighbouring bools that change places still compile.
const StagingRule kStagingRules[] = {
    {StagingWriter::Preview, false, true, false, StagingRule::WithMss},
    {StagingWriter::DirectPrintVerify, true, false, false, StagingRule::Never},
    {StagingWriter::PrintVersion, false, false, true, StagingRule::Never},
    {StagingWriter::VerifyPrint, true, true, false, StagingRule::Always},
};

const StagingRule &ruleOf(StagingWriter writer)
{
    for (const StagingRule &r : kStagingRules)
        if (r.writer == writer)
            return r;
    // A writer without a row of its own is staged by the first rule, Preview, so the order of the
    // table matters for that case.
    return kStagingRules[0];
}

// The text comes in by value, so the replacement works on a copy: an address box holding "St.
// Mary's Road" is staged as "St. Mary`s Road" while the box keeps its apostrophe.
QString backticked(QString text)
{
    return text.replace(QLatin1Char('\''), QLatin1Char('`'));
}

// A further reader's line: empty for an empty name box, else the name with the doctor's title.
QString readerLine(const QLineEdit *name, const QLineEdit *code)
{
    // An unused reader box returns before the title look-up, so its value is an empty text and not
    // a lone comma.
    if (name->text().isEmpty())
        return {};
    return name->text().trimmed() + QStringLiteral(", ") + GetDoctorTitle(code->text());
}

// The per-user print settings: direct printing (exactly "1") and the copies (16-bit).
void readPrintSettings(bool &direct, int &copies)
{
    const QString app = QStringLiteral("VORIVARIDIRAVAD"), section = QStringLiteral("RESULTENTRY");
    // A missing setting reads as "0", which means preview; a value such as "true" or "01" does not
    // switch direct printing on either, since the text is compared whole.
    direct = GetSetting(app, section, QStringLiteral("DIRECTRESULTPRINTING"),
                        QStringLiteral("0")) == QLatin1String("1");
    // The text must be a whole number that fits 16 bits: " 2 " is trimmed and gives 2, while
    // "two", "2.5" and "40000" throw. Both callers read the settings inside their try block, so a
    // bad value ends in their failure message and nothing reaches the print step.
    bool numeric = false;
    copies = GetSetting(app, section, QStringLiteral("RESULTPRINTCOPIES"), QStringLiteral("1"))
                 .trimmed()
                 .toInt(&numeric);
    if (!numeric || copies < std::numeric_limits<qint16>::min() ||
        copies > std::numeric_limits<qint16>::max())
        throw std::runtime_error("Type mismatch (RESULTPRINTCOPIES)");
}

} // namespace

// Fills the mode and caption that both report methods hand to PrintOrPreviewReport. They stay
// empty until the result is verified; after that they depend on whether the logged-in user may
// print or only view.
void frmResultEntry::resultPrintMode(QString &mode, QString &caption)
{
    Session &s = session();
    // The doctor record is cleared and loaded again for the logged-in user on each call, ahead of
    // the test of UserDoctorID below; moving that test up would judge the user by whatever an
    // earlier load had left.
    ClearDoctorUser();
    QString me = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    LoadDoctorUser(me);
    mode.clear();
    caption.clear();
    if (!IsResultVerified(txtTransNo->text(), ReqGType))
        return;
    // Either ground is enough: a user with a doctor's ID may print without the print right, and a
    // user with the right may print without being a doctor.
    if (!s.UserDoctorID.isEmpty() || s.RightPrintResult) {
        mode = QStringLiteral("PRINTRESULT");
        caption = QStringLiteral("Patient's Examination Result Viewing and Printing");
    } else {
        mode = QStringLiteral("VIEWRESULTONLY");
        caption = QStringLiteral("--[Patient's Examination Result Viewing Only]--");
    }
}

// Builds the parameter list of spRadio_ResultPrint from the window's boxes and the writer's rule.
// The user code goes back through stagingUser as well as into the list, because the caller needs
// the same code to delete the older row.
QStringList frmResultEntry::StagingValues(StagingWriter writer, QString &stagingUser)
{
    const Session &s = session();
    const StagingRule &rule = ruleOf(writer);
    const QString userCode = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    // This code becomes value 18 of the list and the key of the delete in StagePrintResult; the
    // two must stay the same, or the old row would not be the one replaced.
    stagingUser = rule.actingUser ? ActingUser() : userCode;
    static const char *const civil[] = {"CHILD",    "SINGLE",    "MARRIED",
                                        "WIDOW/ER", "SEPARATED", "DIVORCED"};
    // Stays empty when no civil status is chosen. The words above are matched by index, so their
    // order has to follow that of the optCivil buttons.
    QString civilWord;
    for (int i = 0; i < 6; ++i)
        if (optCivil[i]->isChecked())
            civilWord = QString::fromLatin1(civil[i]);
    // With the site code VORN and a rule that asks for it, the whole line comes from
    // GetDoctorSpecialization; otherwise it is the trimmed name, a comma and the title, so a name
    // box "A. Reader" with the title "M.D." gives "A. Reader, M.D.".
    const QString radiologist = rule.vornLine && s.SiteCode == QLatin1String("VORN")
                                    ? GetDoctorSpecialization(txtRadioID->text())
                                    : txtRadio->text().trimmed() + QStringLiteral(", ") +
                                          GetDoctorTitle(txtRadioID->text());
    // The request date as shown ("mm/dd/yyyy", with or without its time).
    const QDate requested =
        QDate::fromString(txtTransDate->text().left(10), QStringLiteral("MM/dd/yyyy"));
    // The procedure takes these by position, so a value may be emptied but not dropped or moved.
    // An unverified result, for instance, still sends an empty value 22 in place of the
    // radiologist's code, and a request date that does not parse sends an empty value 26.
    QStringList values{
        txtSname->text().trimmed() + QStringLiteral(", ") + txtFname->text().trimmed() +
            QLatin1Char(' ') + txtMname->text().trimmed(),
        txtHospNo->text().trimmed(),
        txtDoctor->text().trimmed().isEmpty() ? QString()
                                              : txtDoctor->text() + QStringLiteral(", M.D."),
        txtTest->text().trimmed(), civilWord, txtAge->text(),
        optSex[0]->isChecked() ? QStringLiteral("MALE") : QStringLiteral("FEMALE"),
        txtAdmNo->text(), txtTransNo->text(), txtRoomNo->text(),
        // The picker's blank (its earliest day) is no exam date: the page leaves it empty.
        dtpExamDate->date() == dtpExamDate->minimumDate()
            ? QString()
            : dtpExamDate->dateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")),
        backticked(richtext::writeRtf(*txtInterpretation->document())), radiologist,
        backticked(txtAddress->text().left(60)), txtTelNum->text().trimmed(), txtFileNo->text(),
        txtControlNum->text(), stagingUser, readerLine(txtRadio2, txtRadioID2),
        QStringLiteral("Remarks"), rule.versionNumber ? SelectedVersion : QString(),
        IsResultVerified(txtTransNo->text().trimmed(), ReqGType) ? txtRadioID->text().trimmed()
                                                                 : QString(),
        readerLine(txtRadio3, txtRadioID3), readerLine(txtRadio4, txtRadioID4), ReqRevenueID,
        requested.isValid() ? requested.toString(QStringLiteral("MM/dd/yyyy")) : QString(),
        InterpretationEquipment, QStringLiteral("0|0|0|0|0|0|0")};
    // The case number has to be added last: it is the one value that may be absent, and anywhere
    // else it would shift those after it.
    if (rule.caseNumber == StagingRule::Always ||
        (rule.caseNumber == StagingRule::WithMss && s.RisMssClassification))
        values << txtNumcase->text();
    return values;
}

// Replaces the user's staging row for this admission and returns the user code it was written
// under, which ShowStagedResult needs to find it. The result is an empty text when formatted
// results are set up, so a caller must not take it for a user code then.
QString frmResultEntry::StagePrintResult(StagingWriter writer)
{
    // The formatted report is opened with the request number, revenue ID and version as its own
    // values, so there is no row to stage for it.
    if (session().SetupResultFormatted)
        return {};
    QString user;
    const QStringList values = StagingValues(writer, user);
    db::Connection &c = session().connection();
    // The delete and the procedure call share one transaction, and the commit is reached only when
    // both went through. An exception from either passes to the caller, as nothing is caught here.
    db::Transaction t(c);
    db::deleteStaging(c, user, txtAdmNo->text());
    c.call(QStringLiteral("RADIOLOGY..spRadio_ResultPrint"), values);
    t.commit();
    return user;
}

// Opens the standard report over the row staged before, so StagePrintResult has to run first, as
// cmdPrintVersion_Click and PrintVerifiedResult do. Failures are shown here and not passed on: a
// caller cannot tell from the return whether anything was printed.
void frmResultEntry::PrintResultReport()
{
    Session &s = session();
    try {
        QString mode, caption;
        resultPrintMode(mode, caption);
        const QString path = ReportsPrefix() + QStringLiteral("RadioResult.rpt");
        // Checked before the report engine is called, so a missing file gives a message with its
        // full path.
        if (!FileExists(path)) {
            MsgBox(QStringLiteral("The file ") + path +
                       QStringLiteral(" does not exists. Please contact IT department."),
                   vbCritical, kTitle);
            return;
        }
        // The report's birth date is the window's, which only some commands had read.
        if (PatientBirthDate.isEmpty())
            LoadPatientBirthDate();
        // The values are matched by position. None of them carries the interpretation, which the
        // report takes from the staged row.
        OpenReport(path, QStringLiteral("RADIOLOGY"),
                   {QString(), s.InstitutionName, s.InstitutionAddress, ActingUser(),
                    txtAdmNo->text(), PatientBirthDate});
        // The signatures are subreports of the report just opened, so they come after OpenReport
        // and before the print step. Each is looked up by the code of the person signing, and a
        // site may have one, both or neither.
        if (s.RisRadiologistSignature)
            OpenSubreport(QStringLiteral("Signature.rpt"), QStringLiteral("Build_file"),
                          {txtRadioID->text().trimmed()});
        if (s.RisTechSignature)
            OpenSubreport(QStringLiteral("TechSignature.rpt"), QStringLiteral("Build_file"),
                          {txtRadTechID->text().trimmed()});
        bool direct = false;
        int copies = 1;
        readPrintSettings(direct, copies);
        // For an unverified result the mode and caption arrive here empty, as resultPrintMode left
        // them.
        PrintOrPreviewReport(false, caption, direct, copies, mode, QString(), txtTransNo->text(),
                             txtHospNo->text(), txtAdmNo->text());
    } catch (const std::exception &e) {
        // The report engine's refusal of a missing signature subreport is the window's own
        // message, naming the signature; any other failure is told plainly.
        QString text = QString::fromLocal8Bit(e.what());
        if (text == QLatin1String("Invalid subreport name."))
            text += s.RisRadiologistSignature ? QStringLiteral(" Physician signature.")
                                              : QStringLiteral(" Tech signature.");
        else
            text = QStringLiteral("The result could not be printed.");
        ShowFailure(e, text, kTitle);
    }
}

void frmResultEntry::PrintResultReport2()
{
    PrintResultReport();
}

// The formatted counterpart of PrintResultReport. It relies on no staged row, which is why its
// callers go straight to it when SetupResultFormatted is on; it too shows its failures itself.
void frmResultEntry::PrintFormattedResultReport()
{
    Session &s = session();
    try {
        QString mode, caption;
        resultPrintMode(mode, caption);
        const QString path = ReportsPrefix() + QStringLiteral("RadioResult_Formatted.rpt");
        if (!FileExists(path)) {
            MsgBox(QStringLiteral("The file ") + path +
                       QStringLiteral(" does not exists. Please inform Technical Support."),
                   vbCritical);
            return;
        }
        // Nine values matched by position; the empty fourth one holds its place and cannot be left
        // out.
        const QVariantList values{txtTransNo->text(),
                                  ReqRevenueID,
                                  SelectedVersion,
                                  QString(),
                                  s.InstitutionName,
                                  s.InstitutionAddress,
                                  GetUserFullName(TranscribedByID, false),
                                  txtAdmNo->text(),
                                  ReqRevenueID};
        // The print-or-preview step below is the only printout: a preview prints nothing and a
        // direct print gives the copies set, in every mode.
        OpenReportWithHeaderOnly(path, QStringLiteral("RADIOLOGY"), values);
        bool direct = false;
        int copies = 1;
        readPrintSettings(direct, copies);
        PrintOrPreviewReport(false, caption, direct, copies, mode, QString(), txtTransNo->text(),
                             txtHospNo->text(), txtAdmNo->text());
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The result could not be printed."));
    }
}

void frmResultEntry::cmdDirectPrintVerify_Click()
{
    // P4 and NU change only the wording of the message: the physician's code is required for every
    // revenue ID.
    const bool nuclear = ReqRevenueID == QLatin1String("P4") || ReqRevenueID == QLatin1String("NU");
    if (txtRadioID->text().isEmpty()) {
        MsgBox(nuclear ? QStringLiteral("Please fill up the entry for the NucMed Physician.")
                       : QStringLiteral("Please fill up the entry for the RADIOLOGIST."),
               vbInformation, QString());
        return;
    }
    // A rejected fingerprint and a failing check both end the command before anything is saved,
    // each with its own message.
    try {
        if (!VerifyThumbPrint()) {
            MsgBox(QStringLiteral("Fingerprint is not accepted. Unable to continue verifying the "
                                  "result."),
                   vbExclamation, QString());
            return;
        }
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The result could not be verified."), kTitle);
        return;
    }
    // A verifier already set is kept; the acting user only fills the gap. It must be settled
    // before DirectPrintVerified, which starts with the save.
    if (VerifierID.isEmpty())
        VerifierID = ActingUser();
    DirectPrintVerified();
}

// Saves, stages, logs and prints, in that order. The return value speaks for the save alone: false
// means the result was not saved as verified, true that it was, even if the printing then failed.
bool frmResultEntry::DirectPrintVerified()
{
    Session &s = session();
    // The same checks as every verified save; a reason asked for brings the command back here
    // from the reason panel's save.
    if (SaveVerified(ReasonResume::DirectPrint) != VerifiedSave::Saved)
        return false;
    try {
        // Does nothing for formatted results; the standard report further down depends on it.
        StagePrintResult(StagingWriter::DirectPrintVerify);
        // Both log entries are written before a report is opened, so they record the command even
        // when the report then fails to open.
        LogUserUpdate(ActingUser(), ReqSectionForm,
                      audit::SavePrintEditedResult(txtHospNo->text(), txtAdmNo->text()));
        FunctionLibrary().Update_LogFile(
            s.CurrentEmployeeID,
            QStringLiteral("Click Print and Verify Exam Result of ") + txtHospNo->text().trimmed() +
                QStringLiteral(" and Request: ") + txtTransNo->text() + QStringLiteral("; "));
        // The formatted report needs no birth date, so this branch returns before that is read.
        if (s.SetupResultFormatted) {
            OpenReportWithHeader(ReportsPrefix() + QStringLiteral("RadioResult_Formatted.rpt"),
                                 QStringLiteral("RADIOLOGY"),
                                 {txtTransNo->text(), ReqRevenueID, SelectedVersion, QString(),
                                  s.InstitutionName, s.InstitutionAddress,
                                  s.CurrentUser ? s.CurrentUser->Initial() : QString(),
                                  txtAdmNo->text(), QString()});
            return true;
        }
        // Read afresh each time, where PrintResultReport reads it only when it is still empty.
        LoadPatientBirthDate();
        OpenReportWithHeader(ReportsPrefix() + QStringLiteral("RadioResult.rpt"),
                             QStringLiteral("RADIOLOGY"),
                             {s.CurrentSectionName, s.InstitutionName, s.InstitutionAddress,
                              ActingUser(), txtAdmNo->text(), PatientBirthDate});
    } catch (const std::exception &e) {
        // The save reports its own failure.
        ShowFailure(e,
                    QStringLiteral("The result was saved as verified, but it could not be "
                                   "printed."),
                    kTitle);
    }
    // Also reached after a printing failure, because the verified save before the try block
    // stands.
    return true;
}

void frmResultEntry::cmdPrintVersion_Click()
{
    // Cleared for formatted and standard results alike. The next print-and-verify then finds it
    // empty and fills in the acting user.
    VerifierID.clear();
    try {
        if (session().SetupResultFormatted) {
            PrintFormattedResultReport();
            return;
        }
        // The row must be in place before PrintResultReport opens the report that reads it. If
        // staging fails, neither the log entry nor the report follows.
        StagePrintResult(StagingWriter::PrintVersion);
        const QString user =
            session().CurrentUser ? session().CurrentUser->employeecode() : QString();
        LogUserUpdate(user, ReqSectionForm,
                      audit::SavePrintEditedResult(txtHospNo->text(), txtAdmNo->text()));
        PrintResultReport();
    } catch (const std::exception &e) {
        // Reached by failures of staging and logging; the two report methods deal with their own.
        ShowFailure(e, QStringLiteral("@Ref_cmdPrintVersion. The result could not be printed."));
    }
}

// Prints a verified result by the way the site has set up: the formatted report, the staged page
// for print modes 2 and 3, or the standard report for any other mode. It has no try block, so a
// failure while staging goes to the caller.
void frmResultEntry::PrintVerifiedResult()
{
    const Session &s = session();
    if (s.SetupResultFormatted) {
        PrintFormattedResultReport();
        return;
    }
    // The returned code is kept because the row may stand under the acting user's code and not the
    // logged-in user's; ShowStagedResult has to be given the one used.
    const QString user = StagePrintResult(StagingWriter::VerifyPrint);
    // Where the result prints on the program's own pages or the server's templates, the verified
    // result comes on the page the preview shows, letterhead and patient block included, and
    // prints from there.
    if (s.RisResultPrintMode == 2 || s.RisResultPrintMode == 3)
        ShowStagedResult(user);
    else
        PrintResultReport();
}

} // namespace ris
