// The result window's printing by the program's own pages: Preview and its routes, Draft &
// Print, Verify & Print, and the composed and template printouts the preview's Print uses.
#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/resultblocks.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/storedprocs.h"
#include "core/usersetup.h"
#include "core/verifyuser.h"
#include "database/connection.h"
#include "database/resultload.h"
#include "database/resultsave.h"
#include "platform/richtext/rtf.h"
#include "platform/usercomponent/usercomponent.h"
#include "results/editor/frmpreview.h"
#include "results/editor/modprinting.h"
#include "results/worklist/frmresultentry.h"
#include "results/worklist/frmstatuspatientlist.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTextEdit>

#include <functional>

namespace ris {

namespace {

// Brings a result to paper or into the preview window. Drafting checks and saves the text, then
// takes the preview's route, which stages the result, reads the staged row back and lets the print
// mode choose how the pages are made. PrintResult composes its blocks from a staged row, while
// PrintResultSP takes them ready-made from a stored procedure. The routes share one set of blocks,
// PageBlocks, so what one leaves there stays until it is cleared or set again. The columns that
// sign a result stay empty until it is verified.
const QString kTitle = QStringLiteral("Diagnostic Imaging System");
constexpr int kMargin = 1400;

// "name|position" in its two parts; a value without "|" is a name without a position.
void split(const QString &joined, QString &name, QString &second)
{
    // "A|B" gives "A" and "B", and "A|B|C" gives "A" and "B|C", since the second part runs to the
    // end of the value. Empty input sets both outputs to empty, so nothing the caller held before
    // survives.
    const QString value = joined.isEmpty() ? QStringLiteral("|") : joined;
    name = value.section(QLatin1Char('|'), 0, 0);
    second = value.section(QLatin1Char('|'), 1);
}

// The staged columns a page may show of a result only once it is verified: the finalized date
// (the signed-out line and no draft notice follow from it) and the names that sign. A draft's
// staged row holds a result date all the same, as its window fills one in.
struct SignedColumns {
    QString resultDate, finalized, radiologist, radiologist2, radiologist3, verifier;
};

SignedColumns signedColumns(bool verified, const std::function<QString(const char *)> &text)
{
    // For an unverified result the row is not read at all and each field is an empty string, so
    // callers can hand the fields to the block builders without a branch for drafts.
    if (!verified)
        return {};
    return {text("ResultDate"),   text("ResDate"),      text("Radiologist"),
            text("Radiologist2"), text("Radiologist3"), text("Verifier")};
}

// The staged birth date as the printed blocks show dates.
QString shortDate(const QString &stamp)
{
    // Only the first ten characters are read, so "1980-02-09 00:00:00" becomes "02/09/1980". Text
    // that does not begin with such a date comes back unchanged, and empty stays empty.
    const QDate d = QDate::fromString(stamp.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : stamp;
}

QString userCode()
{
    // Empty when the session has no current user, so callers need no null check of their own.
    const Session &s = session();
    return s.CurrentUser ? s.CurrentUser->employeecode() : QString();
}

} // namespace

// Copies the window's boxes into the array the page routines take, with box First at index 0. It
// is a copy of the moment: a block set afterwards does not reach pages already asked for.
static ResultBlocks blocksOf(const ResultPageBlocks &b)
{
    ResultBlocks out{};
    for (int box = ResultPageBlocks::First; box <= ResultPageBlocks::Last; ++box)
        out[std::size_t(box - ResultPageBlocks::First)] = b.block(box);
    return out;
}

// Prints the result staged for the given request, hospital number and user, which need not be the
// request open in this window. False means that no such row was found, after a message, or that
// PrintResultPages returned false.
bool frmResultEntry::PrintResult(const QString &mRefnum, const QString &mHospNum,
                                 const QString &UserID)
{
    Session &s = session();
    // Every printout starts from the logos and empty blocks, so nothing of an earlier request
    // can reach this one.
    Header_Logo1();
    Header_Logo2();
    for (int box : {2, 3, 4, 5, 6, 7, 8, 9, 10})
        PageBlocks->clear(box);
    PageBlocks->body()->clear();

    const std::optional<QVariantMap> row =
        db::stagedResult(s.connection(), mRefnum, mHospNum, UserID);
    if (!row) {
        MsgBox(QStringLiteral("The result of request ") + mRefnum +
                   QStringLiteral(" is not ready for printing. Please preview it again."),
               vbInformation, kTitle);
        return false;
    }
    // A column the row does not have reads as empty text, just like an empty one, so a misspelt
    // column name shows up only as a gap on the page.
    const auto text = [&row](const char *column) {
        return row->value(QLatin1String(column)).toString();
    };
    // The request's own section arranges the signatures and names the letterhead, whatever
    // request this window has open.
    const QString section =
        text("RevenueID").trimmed().isEmpty() ? ReqRevenueID : text("RevenueID").trimmed();
    const LetterheadTexts letterhead = letterheadSettings(s.InstitutionName, s.InstitutionAddress);
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox2, letterheadRtf(section, true, letterhead));
    // Needed before the boxes below are filled: the end-of-report line, the draft notice, the
    // request block and the signatures all take their values from it.
    const SignedColumns signedBy = signedColumns(IsResultVerified(mRefnum, ReqGType), text);
    const QString resultDate = signedBy.resultDate;
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox3, endOfReportRtf(resultDate));
    const db::RequestPatientNameRow names =
        db::requestPatientNames(s.connection(), mRefnum, mHospNum);
    PageBlocks->setRtf(
        ResultPageBlocks::RichTextBox9,
        patientBlockRtf({names.fullName, names.lastName, names.firstName, names.middleName},
                        text("Age"), shortDate(text("BirthDate")), text("Sex"), text("Doctor")));
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox10,
                       requestBlockRtf(mHospNum, mRefnum, text("RoomNo"), text("Transplant"),
                                       text("RevenueID"), text("TransaDate"), text("ExDate"),
                                       signedBy.finalized, text("numCase"), true));
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox7, draftNoticeRtf(resultDate));
    richtext::readRtf(text("Interpretation"), *PageBlocks->body());

    QString radiologist, title, verifier, position;
    split(signedBy.radiologist, radiologist, title);
    split(signedBy.verifier, verifier, position);
    // The verifier and Radiologist2 change places by section. Outside P4 the resident's box takes
    // Radiologist2 and the signatories begin with the verifier; in P4 the verifier goes to the
    // resident's box and Radiologist2 leads the signatories. ShowStagedResult makes the same
    // choice, so change both together.
    if (section != QLatin1String("P4")) {
        PageBlocks->setRtf(
            ResultPageBlocks::RichTextBox4,
            residentSignatureRtf(section, radiologist, signedBy.radiologist2, title));
        PageBlocks->setRtf(ResultPageBlocks::RichTextBox5,
                           signatoriesRtf(section, verifier, signedBy.radiologist3, position));
    } else {
        PageBlocks->setRtf(ResultPageBlocks::RichTextBox4,
                           residentSignatureRtf(section, radiologist, verifier, title));
        PageBlocks->setRtf(
            ResultPageBlocks::RichTextBox5,
            signatoriesRtf(section, signedBy.radiologist2, signedBy.radiologist3, position));
    }
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox6, disclaimerRtf());
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox8, printDateFooterRtf(text("dateToday")));
    // blocksOf is called last, so the array holds all the boxes set above.
    return PrintResultPages(PageBlocks->body(), blocksOf(*PageBlocks), kMargin, kMargin, kMargin,
                            kMargin, section, mRefnum);
}

// One method serves both uses: forPrint goes to the procedure as the text "True" or "False" and
// also decides whether the pages are printed or previewed. All the boxes are cleared first, so
// after an early return none of the previous request's text is left in them.
bool frmResultEntry::PrintResultSP(const QString &mRefnum, const QString &mHospNum,
                                   const QString &UserID, bool forPrint)
{
    Header_Logo1();
    Header_Logo2();
    for (int box : {2, 3, 4, 5, 6, 7, 8, 9, 10})
        PageBlocks->clear(box);
    PageBlocks->body()->clear();
    const db::RecordSet rs = session().connection().call(
        QStringLiteral("Radiology..spRadio_PrintResultTemplate"),
        {mRefnum, mHospNum, UserID, forPrint ? QStringLiteral("True") : QStringLiteral("False")});
    if (rs.eof()) {
        MsgBox(QStringLiteral("The result of request ") + mRefnum +
                   QStringLiteral(" is not ready for printing. Please preview it again."),
               vbInformation, kTitle);
        return false;
    }
    const auto rtf = [&rs](const char *column) {
        return richtext::fromStoredRtf(rs.text(QLatin1String(column)));
    };
    // The column numbers differ from the box numbers: Footer1 to Footer6 fill boxes 3 to 8, each
    // two higher, while Header2 and Header3 fill boxes 9 and 10.
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox2, rtf("Header"));
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox3, rtf("Footer1"));
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox4, rtf("Footer2"));
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox5, rtf("Footer3"));
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox6, rtf("Footer4"));
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox7, rtf("Footer5"));
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox8, rtf("Footer6"));
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox9, rtf("Header2"));
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox10, rtf("Header3"));
    richtext::readRtf(rtf("Interpretation"), *PageBlocks->body());
    if (forPrint)
        return PrintResultPages(PageBlocks->body(), blocksOf(*PageBlocks), kMargin, kMargin,
                                kMargin, kMargin, ReqRevenueID, ReqRequestNum);
    // The preview gives no outcome to pass on, so this branch returns true once it has been
    // called.
    PreviewResultPages(PageBlocks->body(), blocksOf(*PageBlocks), kMargin, kMargin, kMargin,
                       kMargin, ReqRevenueID, ReqRequestNum);
    return true;
}

// The preview window, loaded afresh, told which request it shows.
static frmPreview &freshPreview(const QString &caption, const QString &hospNum,
                                const QString &gtype, const QString &requestNum,
                                const QString &revenueId, const QString &status,
                                const QString &user)
{
    // The old window is dropped first, so none of its boxes can keep a value of an earlier
    // request. A reference from an earlier call must not be used after this.
    if (frmPreview::exists())
        frmPreview::dropInstance();
    frmPreview &p = frmPreview::instance();
    p.setWindowTitle(caption);
    p.txtHospNum->setText(hospNum);
    p.txtgtpe->setText(gtype);
    p.txtReqNum->setText(requestNum);
    p.txtRevID->setText(revenueId);
    p.txtReqStat->setText(status);
    p.txtUserid->setText(user);
    p.txtrevType->setText(gtype);
    return p;
}

// The preview's route: stage the result, log the action, then show what was staged. Exceptions
// derived from std::exception end here in a failure message, so cmdPrint_Click carries on after a
// preview that failed.
void frmResultEntry::cmdPrint1_Click()
{
    Session &s = session();
    try {
        VerifierID.clear();
        const QString user = userCode();
        // Formatted results have a report of their own and leave before anything is staged or
        // logged here.
        if (s.SetupResultFormatted) {
            PrintFormattedResultReport();
            return;
        }
        // Must come before ShowStagedResult, which reads the staged row back for the same user.
        StagePrintResult(StagingWriter::Preview);
        LogUserUpdate(user, ReqSectionForm,
                      audit::SavePrintEditedResultPreview(txtTransNum->text(), txtHospNo->text(),
                                                          txtAdmNo->text()));
        ShowStagedResult(user);
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("@Ref_cmdPrint1_only. The result could not be previewed."));
    }
}

void frmResultEntry::ShowStagedResult(const QString &user)
{
    const Session &s = session();
    const QString request = txtTransNo->text();
    const QString hospNum = txtHospNo->text().trimmed();
    const std::optional<QVariantMap> row = db::stagedResult(s.connection(), request, hospNum, user);
    // Reads a missing row as empty text, so the code below needs no check of its own. It holds row
    // by reference and must not outlive this method.
    const std::function<QString(const char *)> text = [&row](const char *column) {
        return row ? row->value(QLatin1String(column)).toString() : QString();
    };
    const SignedColumns signedBy =
        signedColumns(IsResultVerified(request.trimmed(), ReqGType), text);
    // These blocks are built before the mode is looked at, because mode 0 returns before the rest
    // are composed. Mode 2 clears them again in PrintResultSP.
    if (row) {
        BuildEndOfReportRtf(signedBy.resultDate);
        BuildDraftNoticeRtf(signedBy.resultDate);
        BuildRequestBlockRtf(hospNum, request, txtRoomNo->text(), text("Transplant"), ReqRevenueID,
                             text("TransaDate"), text("ExDate"), signedBy.finalized,
                             txtNumcase->text().trimmed(), false);
    }
    // Mode 0 leaves at once with its own report and mode 2 takes the stored procedure's blocks.
    // Modes 1 and 3 share the blocks composed below and differ only in the last call.
    const int mode = s.RisResultPrintMode;
    if (mode == 0) {
        PrintResultReport2();
        return;
    }
    if (mode == 2) {
        // The preview's Print needs to know the request in this route too.
        freshPreview(text("PatientName"), hospNum, ReqGType, request, ReqRevenueID, ReqStatus,
                     user);
        PrintResultSP(request, hospNum, user, false);
        return;
    }
    BuildLetterheadRtf(ReqRevenueID, false);
    BuildPatientBlockRtf(text("PatientName"), txtAge->text(), shortDate(text("BirthDate")),
                         text("Sex"), text("Doctor"));
    QString radiologist, position, verifier, verifierPosition;
    split(signedBy.radiologist, radiologist, position);
    split(signedBy.verifier, verifier, verifierPosition);
    // The same exchange of verifier and Radiologist2 as in PrintResult; if only one of them
    // changed, preview and printout would place the names differently.
    if (ReqRevenueID == QLatin1String("P4")) {
        BuildResidentSignatureRtf(radiologist, verifier, position);
        BuildSignatoriesRtf(signedBy.radiologist2, signedBy.radiologist3, verifierPosition);
    } else {
        BuildResidentSignatureRtf(radiologist, signedBy.radiologist2, position);
        BuildSignatoriesRtf(verifier, signedBy.radiologist3, verifierPosition);
    }
    BuildDisclaimerRtf();
    BuildPrintDateFooterRtf(text("dateToday"));
    freshPreview(text("PatientName"), hospNum, ReqGType, request, ReqRevenueID, ReqStatus, user);
    if (mode == 1)
        PrintResultReport();
    else if (mode == 3)
        PreviewResultPages(txtInterpretation->document(), blocksOf(*PageBlocks), kMargin, kMargin,
                           kMargin, kMargin, ReqRevenueID, ReqRequestNum);
}

// Checks first, then save, log, preview and close. Each check that fails returns before anything
// is saved and leaves the window open with its text.
void frmResultEntry::cmdPrint_Click()
{
    Session &s = session();
    const QString request = txtTransNo->text();
    try {
        // Status "X" sends the save to SaveNewResult. If the request already has a verification
        // entry and the user goes on, the status becomes "Y", so the save below goes to
        // SaveEditedResult instead. No is the default button.
        if (HasResultVerification(request, ReqGType) && ReqStatus == QLatin1String("X")) {
            if (MsgBox(
                    QStringLiteral("Result has already been drafted.\r\n\r\nProceed on drafting?"),
                    vbYesNo | vbDefaultButton2 | vbInformation | vbSystemModal, kTitle) == vbNo)
                return;
            ReqStatus = QStringLiteral("Y");
        }
        // The date box always holds some date, so its minimum stands for one not entered.
        if (s.RisRequireExamDate && dtpExamDate->date() == dtpExamDate->minimumDate()) {
            MsgBox(QStringLiteral("Please Enter Exam Date."), vbInformation, kTitle);
            return;
        }
        VerifierID.clear();
        if (txtRadiologist->text().trimmed().isEmpty())
            txtRadio->clear();
        // A blank name takes its ID along, so an ID left from an earlier choice neither passes the
        // check below nor stays with the result.
        if (txtRadTech->text().trimmed().isEmpty())
            txtRadTechID->clear();
        // Only this site insists on both IDs. A missing one runs the matching button's handler and
        // ends the command, so the user has to start it again afterwards.
        if (s.SiteCode == QLatin1String("TREVAN")) {
            if (txtRadioID->text().isEmpty()) {
                MsgBox(QStringLiteral("Please fill up the entry for the RADIOLOGIST. "),
                       vbQuestion);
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
        // Compares plain text, so a change of formatting alone counts as unaltered. A result with
        // status "X" skips this test, having no earlier save to differ from.
        if (ReqStatus != QLatin1String("X") && plainResultText().trimmed() == SavedResultText) {
            MsgBox(QStringLiteral("The result hasn't been altered. Unable to continue saving the "
                                  "result."),
                   vbInformation);
            return;
        }
        if (plainResultText().isEmpty()) {
            MsgBox(QStringLiteral("No result has been inputed. Please input result and continue "
                                  "saving the result."),
                   vbInformation);
            return;
        }
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        SaveAsVerified = false;
        // The signed-in user's doctor ID must equal one of the two radiologist IDs in the window.
        // Yes looks the user up again and repeats the comparison; No ends the command with nothing
        // saved.
        for (;;) {
            QString me = userCode();
            LoadDoctorUser(me);
            if (s.UserDoctorID == txtRadioID2->text().trimmed() ||
                s.UserDoctorID == txtRadioID->text().trimmed())
                break;
            if (MsgBox(QStringLiteral("ID Mismatched. Try Again?"), vbYesNo | vbExclamation,
                       kTitle) == vbNo)
                return;
        }
        // A save that did not go through stops here: the window keeps its text and nothing
        // is previewed.
        const bool saved = ReqStatus == QLatin1String("X") ? SaveNewResult() : SaveEditedResult();
        if (!saved)
            return;
        // Reached only after a save that succeeded, so neither log records a draft that was turned
        // down.
        LogUserUpdate(ActingUser(), ReqSectionForm,
                      audit::SaveEditedResult(txtHospNo->text(), txtAdmNo->text()));
        FunctionLibrary().Update_LogFile(
            s.CurrentEmployeeID, QStringLiteral("Click Print and Verify Exam Result of ") +
                                     txtHospNo->text().trimmed() + QStringLiteral(" and Trans#: ") +
                                     request + QStringLiteral("; "));
        // The text just saved becomes what the unaltered check above compares with next time.
        SavedResultText = plainResultText();
        // Runs while ReqStatus still has the value the save was chosen by, so the preview of a new
        // result is given "X". The "Y" set afterwards marks the result as one that later saves
        // edit.
        cmdPrint1_Click();
        ReqStatus = QStringLiteral("Y");
        // The notice speaks of the save alone, which holds even when the preview before it showed
        // a failure.
        m_doneNotice = QStringLiteral("The draft of request %1 was saved.").arg(request);
        RefreshMonitoringList();
        close();
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("Draft and Print could not be completed."));
    }
}

// Saves and prints nothing itself. ValidateResult takes no arguments, so both requests are left in
// members, and they have to be set before the call.
void frmResultEntry::cmdPrintVerify_Click()
{
    VerifyRequested = true;
    PrintRequested = true;
    ValidateResult();
}

} // namespace ris
