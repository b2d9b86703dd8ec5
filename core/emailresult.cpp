/*
 * Mails a patient's result as a PDF attachment. EmailResult runs the stages in a fixed order: read
 * the patient, result row, text and addresses; write the staging row; open the report; build the
 * mail's texts and the file path; create the mailer; export the PDF; send. The stages share the
 * session, whose CurrentReport holds the open report until the export releases it, and one
 * WaitPointer, which is restored before a failure box appears. A stage that fails with a handled
 * error shows its own message and ends the run with 0.
 */
#include "core/emailresult.h"

#include "core/clspatientinfo.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/resultmarks.h"
#include "platform/components/components.h"
#include "platform/mail/mailcomponent.h"
#include "platform/reportengine/reportengine.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/usercomponent/usercomponent.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <stdexcept>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");
const QString kExportError = QStringLiteral("EXPORT ERROR : \r\n");
// Goes both to the staging procedure and to the report's parameters, so the two uses must keep the
// same value.
const QString kStagingUser = QStringLiteral("AdminEmail");

// The hourglass for as long as the mailing runs, whichever way it ends.
struct WaitPointer {
    // Qt keeps override cursors on a stack, so this one must be taken off exactly once. Hand the
    // struct on by reference: a copy would restore a second time.
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { restore(); }
    // Called early so that a message box shows with the normal pointer. `on` turns the later call
    // from the destructor into a no-op.
    void restore()
    {
        if (on)
            QApplication::restoreOverrideCursor();
        on = false;
    }
    bool on = true;
};

// A failure of one stage, with the text its message shows.
struct StageError : std::runtime_error {
    // The text goes into the exception as UTF-8 and text() reads it back the same way, so accented
    // letters in a folder name survive.
    explicit StageError(const QString &text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The part of a failure that the box may show in its text: the mail layer's and this flow's own
// sentences. Anything else (a statement, a report engine's text) goes behind the details only.
QString shownReason(const std::exception &e)
{
    // An empty result tells the callers that the failure has no sentence fit for the box, and they
    // fall back on their general wording.
    if (const auto *m = dynamic_cast<const mail::MailError *>(&e))
        return m->text();
    if (const auto *s = dynamic_cast<const StageError *>(&e))
        return s->text();
    return QString();
}

// `line`, then the failure's own sentence where it has one: "Report Export Error. The folder X
// does not exist."
QString withReason(const QString &line, const std::exception &e)
{
    const QString reason = shownReason(e);
    // The full stop is added here, so the sentences thrown as StageError are written without one.
    return reason.isEmpty() ? line : line + QLatin1Char(' ') + reason + QLatin1Char('.');
}

QString dateText(const db::Field &f, const QString &format)
{
    // A null field and a value that is no valid date both end as an empty text.
    const QDateTime t = f.isNull() ? QDateTime() : f.toDateTime();
    return t.isValid() ? t.toString(format) : QString();
}

QString doctorName(components::CodeSearchComponent &search, const QString &code)
{
    // A blank code gives an empty name without a search, and so does a code that is not found.
    QString criteria = code.trimmed();
    if (criteria.isEmpty() ||
        !search.SearchListing(criteria, components::CodeSearchComponent::DoctorListing))
        return {};
    // The record belongs to the search object, so the name is put together before that object is
    // used for the next doctor. An empty middle name leaves two blanks between the first and last
    // name.
    const components::CodeSearchDoctor &d = search.DoctorRecord;
    return QStringList{d.FirstName, d.MiddleName, d.LastName}.join(QLatin1Char(' '));
}

// Tries the patterns in turn; each must match the whole text. "1980-02-05T00:00:00" fails the
// first, fits the second and gives "02/05/1980". A text that fits none comes back just as it was
// stored.
QString shortBirthDate(const QString &stored)
{
    for (const char *f :
         {"yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz"}) {
        const QDateTime t = QDateTime::fromString(stored.trimmed(), QString::fromLatin1(f));
        if (t.isValid())
            return t.toString(QStringLiteral("MM/dd/yyyy"));
    }
    return stored;
}

} // namespace

QString ResultMailAddress(const QString &houseStreet, const QString &barangay, const QString &town,
                          const QString &province, const QString &zipCode)
{
    QString a;
    if (!houseStreet.isEmpty())
        a += houseStreet + QStringLiteral(", ");
    if (!barangay.isEmpty())
        a += barangay + QStringLiteral(", ");
    if (!zipCode.isEmpty())
        a += town + QStringLiteral(", ") + province;
    return a;
}

// The code is the position in the list: "2" gives "Married". `ok` matters because toInt() gives 0
// for text that is no number, which would otherwise read as "Child". Numbers outside 0 to 5 give
// an empty text.
QString ResultMailCivilStatus(const QString &code)
{
    static const QStringList words{QStringLiteral("Child"),     QStringLiteral("Single"),
                                   QStringLiteral("Married"),   QStringLiteral("Widow/er"),
                                   QStringLiteral("Separated"), QStringLiteral("Divorced")};
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    return ok && n >= 0 && n < words.size() ? words.at(n) : QString();
}

// Hospital number "12/3", section "XR" and request "45" give "12_3_XR45.pdf". Anything but
// letters, digits, "-" and "_" is replaced, so a "/" in a number cannot be taken for a subfolder.
// The function only builds the path; it neither creates nor checks the folder.
QString ResultPdfPath(const QString &hospNum, const QString &revenueId, const QString &requestNum)
{
    QString name = hospNum + QLatin1Char('_') + revenueId + requestNum;
    for (QChar &ch : name)
        if (!(ch.isLetterOrNumber() || ch == QLatin1Char('-') || ch == QLatin1Char('_')))
            ch = QLatin1Char('_');
    return ProgramFolder() + QStringLiteral("/Results_PDF/") + name + QStringLiteral(".pdf");
}

namespace {

// What the mail is made of: the patient, the result row, its text and the addresses.
struct MailedResult {
    clsPatientInfo patient;
    db::RecordSet result;
    // Stays empty when there is no text row, which does not count as a failure; `addresses` may be
    // empty as well.
    QString interpretation;
    QStringList addresses;
};

// The reads; false after a failure or a missing row, which shows its own text.
bool readMailedResult(MailedResult &m, WaitPointer &pointer, const QString &gtype,
                      const QString &hospNum, const QString &requestNum)
{
    Session &s = session();
    try {
        if (!m.patient.Search(hospNum, QString(), QString(), QString())) {
            pointer.restore();
            MsgBox(QStringLiteral("Patient information not Found. (Ref : spRadio_PatientInfo)"),
                   vbCritical, kTitle);
            return false;
        }
        m.result = s.connection().call(QStringLiteral("RADIOLOGY..spRadio_InquiryResult"),
                                       {gtype, requestNum});
        // No row for this request ends the run here, as the later stages take their values from
        // the result row.
        if (m.result.eof()) {
            pointer.restore();
            MsgBox(QStringLiteral("Patient Result information not Found. (Ref : "
                                  "spRadio_InquiryResult)"),
                   vbCritical, kTitle);
            return false;
        }
        const db::RecordSet text = s.connection().call(
            QStringLiteral("RADIOLOGY..spRadio_InquiryInterpret"), {gtype, requestNum, hospNum});
        if (!text.eof())
            m.interpretation = text.text(QStringLiteral("Interpretation"));
        m.addresses = db::patientEmailAddresses(s.connection(), hospNum);
    } catch (const db::DbError &e) {
        // Only database errors are handled here. Any other exception leaves EmailResult too, and
        // the WaitPointer's destructor then puts the cursor back.
        pointer.restore();
        ShowReadFailure(e, QStringLiteral("result"), kTitle);
        return false;
    }
    return true;
}

// The staging row in the print form, like the result window's: the procedure reads the
// result's own date and radiologist by its section.
void stageMailedResult(const MailedResult &m, const QString &patientName,
                       const QString &examination, const QString &hospNum,
                       const QString &requestNum, const QString &idNum)
{
    Session &s = session();
    const clsPatientInfo &patient = m.patient;
    const db::RecordSet &result = m.result;
    // A DoctorID of "0" takes the name from the DoctorName column; any other value takes it from
    // Doctor.
    const QString doctor = result.text(QStringLiteral("DoctorID")) != QLatin1String("0")
                               ? result.text(QStringLiteral("Doctor"))
                               : result.text(QStringLiteral("DoctorName"));
    std::unique_ptr<components::CodeSearchComponent> search =
        components::createComponent<components::CodeSearchComponent>();
    // The connection has to be set before the first lookup; the one component then serves all
    // three co-radiologists.
    search->setConnection(&s.connection());
    const QString coRad1 = doctorName(*search, result.text(QStringLiteral("CoRadiologistID")));
    const QString coRad3 = doctorName(*search, result.text(QStringLiteral("CoRadiologistID3")));
    const QString coRad4 = doctorName(*search, result.text(QStringLiteral("CoRadiologistID4")));
    const QString radiologist = result.text(QStringLiteral("Radiologist"));
    // Cut to 60 characters first; the replacement swaps one character for one, so the length stays
    // within that limit.
    const QString address = ResultMailAddress(patient.HouseStreet(), patient.Barangay(),
                                              patient.Town(), patient.Province(), patient.ZipCode())
                                .left(60)
                                .replace(QLatin1Char('\''), QLatin1Char('`'));
    // `m` is const, so the backticks go into a copy and the text that was read stays unchanged.
    const QString storedText =
        QString(m.interpretation).replace(QLatin1Char('\''), QLatin1Char('`'));
    // The section found for this result comes first; the session's current one stands in only when
    // none is found.
    const QString section =
        db::resultSection(s.connection(), requestNum, hospNum).value_or(s.CurrentRevenueID);
    // The arguments are matched by position, so their order must follow the procedure's
    // parameters, and the empty texts have to stay to keep the later ones in place.
    s.connection().call(
        QStringLiteral("RADIOLOGY..spRadio_ResultPrint"),
        {patientName, hospNum, doctor, examination, ResultMailCivilStatus(patient.CivilStatus()),
         // The age on the request's day, as the work list and the printed result give it.
         patient.AgeOn(result.field(QStringLiteral("TransDate")).toDateTime().date()),
         patient.Sex() == QLatin1String("M") ? QStringLiteral("MALE") : QStringLiteral("FEMALE"),
         idNum, requestNum, result.text(QStringLiteral("RoomID")),
         dateText(result.field(QStringLiteral("examDate")), QStringLiteral("MM/dd/yyyy HH:mm:ss")),
         storedText, radiologist, address, patient.TelNum(), result.text(QStringLiteral("FileNum")),
         result.text(QStringLiteral("ControlNum")), kStagingUser, coRad1, QStringLiteral("Remarks"),
         QString(), result.text(QStringLiteral("VerifyByID")).trimmed(), coRad3, coRad4, section,
         dateText(result.field(QStringLiteral("TransDate")), QStringLiteral("MM/dd/yyyy")),
         QString(), QStringLiteral("0|0|0|0|0|0|0"), QString()});
}

// The open report as the PDF the mail carries; false after the failure's box.
bool exportMailedPdf(const QString &pdfPath, WaitPointer &pointer)
{
    Session &s = session();
    try {
        // The folder is the installation's: a missing one is an error, never made here.
        const QFileInfo folder(QFileInfo(pdfPath).absolutePath());
        // Checked before the export so that the box can name the missing folder. The StageError is
        // caught just below, in this same function.
        if (!folder.isDir())
            throw StageError(QStringLiteral("The folder %1 does not exist").arg(folder.filePath()));
        s.CurrentReport->exportPdf(pdfPath);
        // The session's report is released on success and on failure alike, so no open report is
        // left behind by this stage.
        s.CurrentReport.reset();
        // The hourglass ends on success as well, so the sending that follows runs with the normal
        // pointer.
        pointer.restore();
    } catch (const std::exception &e) {
        s.CurrentReport.reset();
        pointer.restore();
        ShowFailure(e, withReason(kExportError + QStringLiteral("Report Export Error."), e),
                    kTitle);
        return false;
    }
    return true;
}

} // namespace

// Returns the number of addresses the mail was made out to, or 0 after a failure, which has
// already shown its message. `emailCharge` only chooses the last value of the follow-up query
// handed to the mailer.
int EmailResult(const QString &gtype, const QString &hospNum, const QString &requestNum,
                const QString &idNum, bool emailCharge)
{
    WaitPointer pointer;
    Session &s = session();

    // The reads: a failure shows its own text.
    MailedResult mailed;
    if (!readMailedResult(mailed, pointer, gtype, hospNum, requestNum))
        return 0;
    const clsPatientInfo &patient = mailed.patient;
    const db::RecordSet &result = mailed.result;
    const QStringList &addresses = mailed.addresses;
    if (addresses.isEmpty())
        MsgBox(QStringLiteral("Patient email address not found."), vbInformation, kTitle);

    const QString patientName = patient.LastName() + QStringLiteral(", ") + patient.FirstName() +
                                QLatin1Char(' ') + patient.MiddleName();
    const QString examination = result.text(QStringLiteral("Examination"));
    // Each address is followed by a semicolon, the last one included: two addresses give "a;b;".
    QString recipients;
    for (const QString &a : addresses)
        recipients += a + QLatin1Char(';');
    QString sender, subject, body, pdfPath;

    // Steps 4 to 8: the values, the staging row, the report, the texts and the path.
    try {
        // Written before the report is opened; both are given the same staging user and `idNum`.
        stageMailedResult(mailed, patientName, examination, hospNum, requestNum, idNum);
        const db::Field resultDate = result.field(QStringLiteral("Resultdate"));

        OpenReport(ReportsPrefix() + QStringLiteral("RadioResult.rpt"), QStringLiteral("RADIOLOGY"),
                   {s.EntryMode, s.InstitutionName, s.InstitutionAddress, kStagingUser, idNum,
                    shortBirthDate(patient.BirthDate())});
        // OpenReport's outcome is read from the session, so the flag and the pointer are both
        // checked before the export relies on them.
        if (!s.ReportReady || !s.CurrentReport)
            throw StageError(QStringLiteral("the result report could not be opened"));

        const QString crlf = QStringLiteral("\r\n");
        const QDateTime verified = resultDate.isNull() ? QDateTime() : resultDate.toDateTime();
        // The date in the mail follows the default locale's short format, unlike the dates sent to
        // the procedure, which have fixed patterns.
        const QString verifiedOn = verified.isValid()
                                       ? QLocale().toString(verified.date(), QLocale::ShortFormat)
                                       : QString();
        subject = QStringLiteral("Email Result of ") + patientName + QStringLiteral(" - [") +
                  examination + QStringLiteral("] ");
        body = QStringLiteral("Patient Name: ") + patientName + crlf + crlf +
               QStringLiteral("Verification Date: ") + verifiedOn + crlf +
               QStringLiteral("Department: ") + s.EntryMode + crlf +
               QStringLiteral("Procedure Name: ") + examination + crlf + crlf + crlf +
               s.RisEmailFooter;
        sender = s.RisEmailSender;
        if (sender.trimmed().isEmpty())
            MsgBox(QStringLiteral("Please contact IT System Administrator for "
                                  "Sender/Subject/Body Message Defaults."),
                   vbInformation, kTitle);
        pdfPath = ResultPdfPath(hospNum, s.CurrentRevenueID, requestNum);
    } catch (const std::exception &e) {
        pointer.restore();
        // The box also names the code search library, since the doctor lookups run within this
        // stage.
        const QString library =
            components::componentName(components::ComponentKind::CodeSearch).fileName;
        const QString reason = shownReason(e);
        // With a reason the bracket reads "(reason/LibUpdate~library)", without one
        // "(LibUpdate~library)".
        ShowFailure(e,
                    kExportError + QStringLiteral("There was a problem Generating RPT File. (") +
                        (reason.isEmpty() ? QString() : reason + QLatin1Char('/')) +
                        QStringLiteral("LibUpdate~") + library + QLatin1Char(')'),
                    kTitle);
        return 0;
    }

    // Declared outside the try block because the last stage uses it. It is created before the
    // export, so a mailer that cannot be set up ends the run before a PDF is written.
    std::unique_ptr<mail::MailComponent> mailer;
    try {
        mailer = std::make_unique<mail::MailComponent>();
        mailer->TALVEXUser = s.CurrentUser.get();
    } catch (const std::exception &e) {
        // The report is already open at this point and the export will not be reached, so it is
        // released here.
        s.CurrentReport.reset();
        pointer.restore();
        ShowFailure(e,
                    withReason(kExportError +
                                   QStringLiteral("Objects.Init.Failed.(CRAXDRT8.5|TALVEXClasses)"),
                               e),
                    kTitle);
        return 0;
    }

    // No message is needed here: exportMailedPdf has shown its box and released the report.
    if (!exportMailedPdf(pdfPath, pointer))
        return 0;

    try {
        // Request "45", id "7", hospital number "12" and section "XR" give
        // "|REQ,ID,HN,DE,UID|45|7|12|XR".
        mailer->Remarks = QStringLiteral("|REQ,ID,HN,DE,UID|") + requestNum + QLatin1Char('|') +
                          idNum + QLatin1Char('|') + hospNum + QLatin1Char('|') +
                          s.CurrentRevenueID;
        mailer->QueryAfterEmailSent = {s.CurrentRevenueID, requestNum, hospNum,
                                       emailCharge ? QStringLiteral("1") : QStringLiteral("2")};
        // Relies on the export having succeeded, as the file at this path is what the mail
        // carries.
        mailer->AddAttachement(pdfPath);
        mailer->EMAIL(sender, recipients, subject, body);
        // Counts the addresses read for the patient, not confirmed deliveries.
        return int(addresses.size());
    } catch (const std::exception &e) {
        const QString reason = shownReason(e);
        // Unlike withReason, the failure's own sentence takes the place of the general line here
        // instead of following it.
        ShowFailure(e,
                    (reason.isEmpty() ? QStringLiteral("The mail could not be sent") : reason) +
                        QStringLiteral(". (Object Reference TalvexClass_DLL)"),
                    kTitle);
    }
    return 0;
}

} // namespace ris
