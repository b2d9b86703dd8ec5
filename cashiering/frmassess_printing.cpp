// The assessment's papers, each printed only after the save has committed: the charge slip and
// the cash request form of Save/Print, the quotation, the assessment slip filled by parameter
// name and the reprint of the per-user print table. A report file that is not there has said
// so through OpenReport, and the next paper still prints.

#include "cashiering/frmassess.h"

#include "core/compat.h"
#include "core/failure.h"
#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/servertime.h"
#include "core/session.h"
#include "database/cashassessments.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "platform/reportengine/reportengine.h"
#include "platform/reportengine/reportviewer.h"
#include "platform/usercomponent/usercomponent.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>

namespace ris {

namespace {

// Papers take two routes. Most go through OpenReport with a list of values matched by position,
// then through PrintOrPreviewReport; the assessment slip is opened directly on the report engine,
// filled by parameter name and held in the session's CurrentReport while it prints or shows.
// cashRequestFormWanted decides in each printing method that offers the request form whether it
// follows. The session supplies the section, institution and user for all of them.
const QString kTitle = QStringLiteral("Diagnostic Imaging System");
const QString kSlipFailure = QStringLiteral("The assessment slip could not be printed.");
const QString kDatabase = QStringLiteral("RADIOLOGY");
const QString kFormCaption = QStringLiteral("Radiology Request Form");

// The cash request form goes with a paper only for a user holding the right to print it, and
// where the section's setting asks for it.
bool cashRequestFormWanted()
{
    const Session &s = session();
    return s.RightPrintRequestForm && s.SetupCashRequestForm;
}

QString userName()
{
    const Session &s = session();
    // Without a signed-in user the name is empty, so the paper can still be printed.
    return s.CurrentUser ? s.CurrentUser->employeename() : QString();
}

// One paper opened with its values and printed or previewed as the section's setting says.
void printPaper(const QString &file, const QVariantList &values)
{
    // The report is opened first, and no handle passes between the two calls: the second one acts
    // on the report the first has just opened.
    OpenReport(ReportsPrefix() + file, kDatabase, values);
    PrintOrPreviewReport(false, kFormCaption, session().SetupAutoPrintForms, 1, QString(),
                         QString(), QString(), QString(), QString());
}

} // namespace

void frmAssess::PrintAssessmentSlips(const QString &number)
{
    const Session &s = session();
    // The values carry no names, so their order is what ties them to the report's parameters.
    // Inserting or swapping one shifts the meaning of those after it.
    printPaper(QStringLiteral("ChargeSlip_NewFormat.rpt"),
               {number, compat::trim(txtIDNum->text()), s.CurrentRevenueID, s.InstitutionAddress,
                s.InstitutionName, userName(), QStringLiteral("0")});
    // The charge slip's outcome is not consulted, so the request form is tried either way.
    if (cashRequestFormWanted())
        printPaper(QStringLiteral("RadioConsultationChargedCash.rpt"),
                   {number, s.CurrentRevenueID, s.InstitutionName, s.InstitutionAddress,
                    s.InstitutionInfoLine});
}

void frmAssess::PrintQuotation(const QString &number)
{
    const Session &s = session();
    // This list has the same values in the same order as the charge slip's, but it is a separate
    // copy, so a change to one has to be made in the other by hand if both reports need it.
    printPaper(QStringLiteral("RequestforQuote.rpt"),
               {number, compat::trim(txtIDNum->text()), s.CurrentRevenueID, s.InstitutionAddress,
                s.InstitutionName, userName(), QStringLiteral("0")});
}

void frmAssess::PrintAssessSlip(const QString &number)
{
    Session &s = session();
    try {
        // The program's own slip: a site's customised copy never stands in for it.
        s.CurrentReport.reset();
        s.CurrentReport =
            report::ReportEngine::openReport(ReportsPrefix() + QStringLiteral("AssessSlip.rpt"));
        report::Report &r = *s.CurrentReport;
        // Each table gets its own logon, so a report built on several tables can read them all.
        for (report::ReportTable *t : r.Tables())
            SetTableLogOn(*t, kDatabase);
        // With nobody signed in the report gets a null connection instead of a dereferenced null
        // user.
        r.setConnection(s.CurrentUser ? s.CurrentUser->SQLConnection() : nullptr);
        // The charge time to the minute, "MM/dd/yyyy hh:mmAM/PM", handed over as a date-time.
        const QString chargedText =
            GetServerDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mmAP"));
        // Going through text drops the seconds: 14:35:27 becomes "02:35PM" and is read back as
        // 14:35:00. Both calls must keep the same format, or the parse gives an invalid date-time.
        const QDateTime charged =
            QDateTime::fromString(chargedText, QStringLiteral("MM/dd/yyyy hh:mmAP"));
        // Names here must be in capitals, because the report's names are raised to upper case
        // before they are compared. Entries with an empty value still matter: they hand the
        // parameter an empty text where it would otherwise get no value. USERID is the verified
        // employee's ID when the section asks for a login, else the signed-in user's code.
        const QList<std::pair<const char *, QVariant>> values{
            {"TITLE", s.SectionForm + QStringLiteral(" ASSESSMENT NO. ") + number},
            {"PATIENT", txtSname->text() + QStringLiteral(", ") + txtFname->text() +
                            QStringLiteral(" ") + txtMname->text()},
            {"COMPANY", QString()},
            {"ADMNO", QString()},
            {"ISSUER", userName()},
            {"REMARKS", chkPortable->value() == vbChecked ? QStringLiteral("PORTABLE") : QString()},
            {"USERID", s.SetupLoginID
                           ? s.VerifiedEmployeeID
                           : (s.CurrentUser ? s.CurrentUser->employeecode() : QString())},
            {"CHARGEDATE", charged},
            {"HOSPITAL", s.InstitutionName},
            {"ADDRESS", s.InstitutionAddress},
            {"TIN", QString()},
            {"HOSPNUM", txtHospNum->text()},
            {"ROOMNUM", QStringLiteral("OPD")},
            {"DOCTOR", txtDoctor->text()},
            {"AGE", txtAge->text()}};
        // Matching goes by the report's own parameters: a value the report has no parameter for is
        // ignored, and a parameter missing from the list is left unset.
        for (report::ParameterField *f : r.ParameterFields())
            for (const auto &[name, value] : values)
                if (f->Name().toUpper() == QLatin1String(name))
                    f->AddCurrentValue(value);
        // Automatic printing sends one copy without a progress dialog; otherwise the slip opens in
        // a preview window.
        if (s.SetupAutoPrintForms) {
            r.setDisplayProgressDialog(false);
            r.PrintOut(false, 1);
        } else {
            frmReport window;
            window.setWindowTitle(QStringLiteral("Assessment Slip ") + number);
            window.crvReport->setDisplayGroupTree(false);
            window.crvReport->setDisplayToolbar(true);
            // The viewer gets a plain pointer while the session keeps ownership, so CurrentReport
            // must stay in place until the window closes. exec() waits for that, and the window is
            // destroyed before the reset below.
            window.crvReport->setReportSource(s.CurrentReport.get());
            window.crvReport->ViewReport();
            window.exec();
        }
    } catch (const report::ReportError &e) {
        // A report error and a database error, such as a failed read of the server time, give the
        // same message. Neither goes on to the caller, so the papers after this one still get
        // their turn.
        ShowFailure(e, kSlipFailure, kTitle);
    } catch (const db::DbError &e) {
        ShowFailure(e, kSlipFailure, kTitle);
    }
    // The report is released after a failure as well as after a success, so the session does not
    // hold on to a finished slip.
    s.CurrentReport.reset();
}

void frmAssess::PrintAssessSlipAndRequestForm(const QString &number)
{
    const Session &s = session();
    // This pair of papers belongs to one site; under any other site code the call returns without
    // printing.
    if (s.SiteCode != QLatin1String("TREVAN"))
        return;
    // PrintAssessSlip reports its own failures and returns normally, so the request form below is
    // still tried when the slip fails.
    PrintAssessSlip(number);
    if (!cashRequestFormWanted())
        return;
    OpenReport(ReportsPrefix() + QStringLiteral("RadioConsultation_Version2.rpt"), kDatabase,
               {number, s.CurrentRevenueID, s.InstitutionName, s.InstitutionAddress,
                s.InstitutionInfoLine});
    PrintOrPreviewReport(false, kFormCaption, s.SetupAutoPrintForms, 1, QString(), QString(),
                         QString(), QString(), QString());
}

void frmAssess::ReprintDumpedSlips(const QString &idNum)
{
    const Session &s = session();
    std::vector<db::DumpedPrintSlip> slips;
    try {
        // The list is read for this patient's ID and the signed-in user's code, which is empty
        // when nobody is signed in.
        slips = db::dumpedPrintSlips(s.connection(), idNum,
                                     s.CurrentUser ? s.CurrentUser->employeecode() : QString());
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list of slips to print"), kTitle);
        // A failed read stops before the first paper, so no partial set is printed.
        return;
    }
    for (const db::DumpedPrintSlip &slip : slips) {
        // The request number and the section come from the stored row, so a slip is reprinted
        // under the section it was recorded with, even when another one is current.
        printPaper(QStringLiteral("ChargeSlip_NewFormat.rpt"),
                   {slip.RequestNum, compat::trim(txtIDNum->text()), slip.RevenueID,
                    s.InstitutionAddress, s.InstitutionName, userName()});
        // The request form is printed inside the loop, so each one follows its own charge slip:
        // three rows give six papers when the form is wanted and three when it is not.
        if (cashRequestFormWanted())
            printPaper(QStringLiteral("RadioConsultationChargedCash.rpt"),
                       {slip.RequestNum, slip.RevenueID, s.InstitutionName, s.InstitutionAddress,
                        s.InstitutionInfoLine});
    }
}

} // namespace ris
