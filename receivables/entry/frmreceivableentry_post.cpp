// Posting the late charges and printing their papers: the checks of the lines, one charge-slip
// number taken and committed on its own, then in one transaction the account's check that it
// still takes late charges, every line's charge, the stock card, the billing side's record and
// the audit row; the charge slip and request form per section after the commit.

#include "receivables/entry/frmreceivableentry.h"

#include "core/audit.h"
#include "core/chargeslips.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/examlisting.h"
#include "database/receivables.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"
#include "platform/reportengine/reportengine.h"
#include "platform/usercomponent/usercomponent.h"
#include "receivables/entry/frmreceivablesearch.h"

#include <QLineEdit>
#include <map>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

// Under unified sections a line of another section is charged as an exam of that section.
bool isOtherSection(const QString &department)
{
    const Session &s = session();
    return s.SetupUnifiedSections && !isFeeDepartment(department) &&
           department != s.CurrentRevenueID && GetRevenuetype(department, false) > 0;
}

QString text(const QLineEdit *box)
{
    return box->text();
}

QString trimmed(const QLineEdit *box)
{
    return compat::trim(box->text());
}

} // namespace

bool frmReceivableEntry::CheckReceivableLines(const std::vector<ExamLine> &lines,
                                              const ExamLineRefusal &refusal)
{
    FlexGrid *g = grdTable;
    const Session &s = session();
    // A line with a department but no code has nothing to charge: an entry of such lines alone
    // must not take a number and report success.
    bool anyCode = false;
    for (const ExamLine &l : lines)
        anyCode = anyCode || l.hasCode();
    if (!anyCode) {
        MsgBox(QStringLiteral("There are no entries to be saved."), vbExclamation);
        return false;
    }
    // A value that slipped past its cell's check (pasted and never confirmed) is refused before
    // any other rule reads it.
    if (refusal.refused()) {
        m_lines->showRefusal(refusal);
        return false;
    }
    // The codes found among the section's exams, asked once each.
    std::map<QString, bool> known;
    auto isKnown = [&](const QString &code) {
        const auto it = known.find(code);
        return it != known.end()
                   ? it->second
                   : known
                         .emplace(
                             code,
                             db::examFlags(s.connection(), s.CurrentRevenueID, code).has_value())
                         .first->second;
    };
    for (const ExamLine &l : lines) {
        if (!l.hasCode())
            continue;
        // A code of the section that no pricing took: no exam of the section has it.
        if (l.department == s.CurrentRevenueID && compat::trim(l.priceText).isEmpty() &&
            !isKnown(compat::trim(l.code))) {
            MsgBox(unknownExamCodeText(l.code), vbInformation,
                   QStringLiteral("Outpatient Charges"));
            g->setRow(l.row);
            g->setCol(colCode);
            return false;
        }
        if (l.amount == Money()) {
            MsgBox(QStringLiteral("Please indicate the quantity for the exam '") +
                       compat::trim(l.description) + QStringLiteral("'."),
                   vbInformation, QStringLiteral("Outpatient Charges"));
            grdTable_LeaveCell();
            g->setCol(colQuantity);
            grdTable_EnterCell();
            return false;
        }
    }
    // A line the loop could not write would be passed over while success is reported: it is
    // named before anything is written.
    for (const ExamLine &l : lines) {
        if (!l.hasCode())
            continue;
        const QString department = l.department;
        const QString exam = compat::trim(l.description);
        QString refusalText;
        if (department.isEmpty())
            refusalText = QStringLiteral("The line '") + exam +
                          QStringLiteral("' has no department and cannot be saved.");
        else if (department != s.CurrentRevenueID && !isFeeDepartment(department) &&
                 !(s.SetupUnifiedSections && GetRevenuetype(department, false) > 0) &&
                 compat::trim(l.location).isEmpty())
            refusalText = QStringLiteral("The line '") + exam + QStringLiteral("' of ") +
                          department +
                          QStringLiteral(" has no stock location and cannot be saved. Please "
                                         "enter it again or remove it.");
        if (!refusalText.isEmpty()) {
            MsgBox(refusalText, vbInformation, QStringLiteral("Outpatient Charges"));
            g->setRow(l.row);
            g->setCol(colCode);
            return false;
        }
    }
    return true;
}

void frmReceivableEntry::WriteReceivableLines(const std::vector<ExamLine> &lines,
                                              const QString &ref)
{
    Session &s = session();
    db::Connection &c = s.connection();
    const QString idShown = text(txtOPDNo), idTrimmed = trimmed(txtOPDNo);
    const QString admNo = text(txtAdmNo);
    const QString hospShown = text(txtHospNo), hospTrimmed = trimmed(txtHospNo);
    const QString doctorShown = text(txtDoctorID), doctorTrimmed = trimmed(txtDoctorID);
    const QString roomShown = text(txtRoomNo), roomTrimmed = trimmed(txtRoomNo);
    const QString doctorName = text(txtDoctor);
    const QString portable = chkPortable->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    const QString user = ActingUser();
    const QString employeeCode = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    const bool admitted = db::isAdmissionNumber(idShown);
    const QStringList requestTexts{text(txtMedia),     text(txtCreatinine), text(txtEKG),
                                   text(txtOximeter),  text(txtParticular), text(txtRelevant),
                                   text(txtPrecaution)};

    for (const ExamLine &l : lines) {
        const QString code = l.code;
        if (compat::trim(code).isEmpty())
            continue;
        const QString department = l.department;
        if (isOtherSection(department)) {
            s.ExamRevenueID = department;
            SetCurrentRevenue(department);
            LoadRadioSetup(s.CurrentRevenueID);
        }
        const QString quantity = l.quantityText;
        const QString amount = l.amount.toText(2);
        if (department == s.CurrentRevenueID) {
            QStringList films;
            for (int i = 0; i < 7; ++i)
                films << (s.SectionForm == QLatin1String("XRAY") ? l.films.value(i) : QString());
            if (admitted) {
                QStringList v{s.CurrentGType, idTrimmed, code,        l.description,
                              quantity,       amount,    hospTrimmed, doctorTrimmed,
                              roomTrimmed,    user,      ref};
                v << films << QString() << doctorName << QString() << portable << department;
                c.call(QStringLiteral("RADIOLOGY..spRadio_SaveInCharge"), v);
            } else {
                QStringList v{s.CurrentGType, idShown,     code, quantity, amount,
                              hospShown,      doctorShown, user, ref,      roomShown};
                v << films << QString() << doctorName << portable << department;
                c.call(QStringLiteral("RADIOLOGY..spRadio_SaveOutCharge"), v);
            }
        } else if (isFeeDepartment(department)) {
            // Every fee department is a doctor's charge; a late-charge fee has no request line.
            c.call(QStringLiteral("RADIOLOGY..spRadio_DoctorCharge"),
                   {db::isAdmissionNumber(idTrimmed) ? QStringLiteral("I") : QStringLiteral("O"),
                    ref, idShown, code, amount, user, department});
        } else {
            const QString location = l.location;
            // The checks refused such a line; this guards the loop itself.
            if (compat::trim(location).isEmpty())
                throw db::DbError(
                    QStringLiteral("The line %1 has no stock location.").arg(compat::trim(code)));
            // The stock card shares the posting's connection and so its transaction.
            PostStockCardIssue(l.inventoryCode, hospShown, admNo, code, ref, quantity.toDouble(),
                               amount.toDouble(), QString(), location, roomShown);
            QStringList v{s.CurrentRevenueID, hospShown, admNo,     code, doctorShown,
                          quantity,           amount,    roomShown, ref,  department,
                          employeeCode};
            v << requestTexts << QStringLiteral("0") << QStringLiteral("Routine");
            c.call(QStringLiteral("RADIOLOGY..spRadio_SaveRequestOnly"), v);
        }
        // Each section that received a line prints the one number on its own slip.
        if (s.SetupUnifiedSections)
            KeepChargeSlipNumOfForm(s.SectionForm, ref);
    }
}

// An entry that was not posted goes back to the section it was in, without the per-section
// numbers of the attempt.
void frmReceivableEntry::restoreUnpostedEntry(const QString &startRevenueID)
{
    Session &s = session();
    if (s.CurrentRevenueID != startRevenueID) {
        SetCurrentRevenue(startRevenueID);
        LoadRadioSetup(startRevenueID);
    }
    if (s.SetupUnifiedSections)
        ClearChargeSlipNums();
}

bool frmReceivableEntry::PostReceivableLines(QString &chargeSlipNum, bool print)
{
    chargeSlipNum.clear();
    Session &s = session();
    // A value left unconfirmed in a cell is committed first, as Enter would; a refused one
    // stops the posting after its message.
    if (!m_lines->commitOpenCell())
        return false;
    // The lines as the editor hands them over, read once by the money rule.
    ExamLineRefusal refusal;
    const std::vector<ExamLine> lines = m_lines->lines(&refusal);
    if (!CheckReceivableLines(lines, refusal))
        return false;
    const QString startRevenueID = s.CurrentRevenueID;
    bool accountClosed = false;
    try {
        // The number is committed when taken: a later failure leaves a gap, never a duplicate.
        chargeSlipNum = GetNextChargeSlipNum();
        if (chargeSlipNum.isEmpty())
            throw db::DbError(QStringLiteral("No charge-slip number could be taken for ") +
                              s.CurrentRevenueID + QStringLiteral("."));
        // Only the sections that receive lines keep the number for their slips.
        if (s.SetupUnifiedSections)
            ClearChargeSlipNums();
        db::Connection &c = s.connection();
        db::Transaction tx(c);
        // Billing may have closed the account since the search opened this entry: asked again
        // inside the transaction, which holds the answer until the charges are in.
        accountClosed = !db::takesLateCharges(c, trimmed(txtOPDNo));
        if (!accountClosed) {
            WriteReceivableLines(lines, chargeSlipNum);
            c.call(QStringLiteral("Billing..sp_Pars_UpdateReceivableOtherInfo"),
                   {trimmed(txtOPDNo), QStringLiteral("0")});
            LogUserUpdate(ActingUser(), s.SectionForm,
                          print ? audit::SavePrintOpdRequest(txtHospNo->text(), txtOPDNo->text())
                                : audit::SaveOpdRequest(txtHospNo->text(), txtOPDNo->text()));
            tx.commit();
        }
    } catch (const std::exception &x) {
        // The window keeps its lines and the section the entry was in; a retry takes a new
        // number and charges once.
        restoreUnpostedEntry(startRevenueID);
        ShowSaveFailure(x, QStringLiteral("late charge"), kTitle);
        return false;
    }
    if (accountClosed) {
        // Nothing was written; the number taken stays a gap, as after any failure.
        restoreUnpostedEntry(startRevenueID);
        MsgBox(frmReceivableSearch::ClosedAccountMessage(), vbInformation,
               QStringLiteral("Message"));
        return false;
    }
    MsgBox(QStringLiteral("Requests have been saved."), vbInformation);
    return true;
}

void frmReceivableEntry::PrintChargeSlipAndRequestForm(const QString &chargeSlipNum)
{
    Session &s = session();
    const QString userName = s.CurrentUser ? s.CurrentUser->employeename() : QString();
    const QVariantList slip{chargeSlipNum,        trimmed(txtOPDNo), s.CurrentRevenueID,
                            s.InstitutionAddress, s.InstitutionName, userName,
                            QStringLiteral("0")};
    const QVariantList form{chargeSlipNum, s.CurrentRevenueID, s.InstitutionName,
                            s.InstitutionAddress, s.InstitutionInfoLine};
    const QString slipFile = ReportsPrefix() + QStringLiteral("ChargeSlip_NewFormat.rpt");
    const QString formFile = ReportsPrefix() + QStringLiteral("RadioConsultationCharged.rpt");
    // The request form is printed for a user who holds its right, as the other entries print it.
    const bool withForm = s.RightPrintRequestForm && s.SetupOPDRequestForm;
    if (s.SetupAutoPrintForms) {
        OpenReport(slipFile, QStringLiteral("RADIOLOGY"), slip);
        PrintOrPreviewReport(false, QString(), true, 1, QString(), QString(), QString(), QString(),
                             QString());
        if (withForm) {
            OpenReport(formFile, QStringLiteral("RADIOLOGY"), form);
            if (s.ReportReady && s.RisPatientPhoto)
                OpenSubreport(QStringLiteral("PatientPhoto"), QStringLiteral("Patient_data"), {});
            PrintOrPreviewReport(false, QString(), true, 1, QString(), QString(), QString(),
                                 QString(), QString());
        }
        return;
    }
    ShowReport(QStringLiteral("RADIOLOGY"), slipFile, QStringLiteral("CHARGESLIP"), false, slip);
    if (withForm)
        ShowReport(QStringLiteral("RADIOLOGY"), formFile, QStringLiteral("REQUESTFORM"), false,
                   form);
}

void frmReceivableEntry::PrintPostedSlips(const QString &chargeSlipNum)
{
    Session &s = session();
    auto printOne = [this](const QString &number) {
        // The charges are saved whatever the printer does; they can be reprinted.
        try {
            PrintChargeSlipAndRequestForm(number);
        } catch (const std::exception &e) {
            session().CurrentReport.reset();
            ShowFailure(e,
                        QStringLiteral("The late charges were saved, but their papers could "
                                       "not be printed."),
                        kTitle);
        }
    };
    if (!s.SetupUnifiedSections) {
        printOne(chargeSlipNum);
        return;
    }
    const QString site = s.SiteCode;
    const std::pair<QString, QString> sections[] = {
        {s.ChargeSlipNumXray, QStringLiteral("XR")},
        {s.ChargeSlipNumCT, QStringLiteral("CT")},
        {s.ChargeSlipNumUltra, QStringLiteral("US")},
        {s.ChargeSlipNumMri,
         site == QLatin1String("TREVAN") ? QStringLiteral("MS") : QStringLiteral("MI")},
        {s.ChargeSlipNumMammo,
         site == QLatin1String("TREVAN") ? QStringLiteral("MG") : QStringLiteral("MM")},
        {s.ChargeSlipNumObUltra, site == QLatin1String("KEF")      ? QStringLiteral("PG")
                                 : site == QLatin1String("TREVAN") ? QStringLiteral("O1")
                                                                   : QStringLiteral("WC")},
        {s.ChargeSlipNumNuclear, QStringLiteral("NU")}};
    for (const auto &[number, revenueID] : sections) {
        if (number.isEmpty())
            continue;
        try {
            SetCurrentRevenue(revenueID);
            LoadRadioSetup(s.CurrentRevenueID);
        } catch (const std::exception &e) {
            ShowFailure(e,
                        QStringLiteral("The late charges were saved, but the papers of ") +
                            revenueID + QStringLiteral(" could not be printed."),
                        kTitle);
            continue;
        }
        printOne(number);
    }
}

} // namespace ris
