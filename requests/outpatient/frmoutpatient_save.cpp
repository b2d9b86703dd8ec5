// Save and Save/Print: the entry's lines become the department's request lines under one
// reference number, in one transaction, followed by the audit row and the activity log.

#include "core/audit.h"
#include "core/chargeslips.h"
#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/requestsave.h"
#include "database/statusletters.h"
#include "platform/reportengine/reportengine.h"
#include "requests/outpatient/frmoutpatient.h"

#include <QLineEdit>

#include <stdexcept>
#include <utility>

namespace ris {

namespace {

// The departments whose lines are doctors' professional fees.
bool isFeeDepartment(const QString &department)
{
    return department == QLatin1String("RD") || department == QLatin1String("MD") ||
           department == QLatin1String("SN") || department == QLatin1String("RS");
}

QString trimmedText(const QLineEdit *box)
{
    return compat::trim(box->text());
}

} // namespace

// What differs between the entry windows' request saves.
struct RequestEntryType {
    QString patientType;
    QString noEntriesMessage;
    QString quantityTitle;
};

static const RequestEntryType kOutPatientEntry{QStringLiteral("O"),
                                               QStringLiteral("There are no entries to be saved."),
                                               QStringLiteral("Outpatient Charges")};

bool frmOutPatient::CheckSaveEntries()
{
    FlexGrid *g = grdTable();
    const bool orMode = txtORNo()->text().startsWith(QLatin1String("OR"));
    bool anyExam = false;
    for (int row = 1; row < g->Rows(); ++row)
        anyExam = anyExam || !g->TextMatrix(row, colExam).isEmpty();
    if (!anyExam) {
        MsgBox(kOutPatientEntry.noEntriesMessage, vbExclamation);
        return false;
    }
    const bool byQuantity = m_startUp.NursingRequest || m_startUp.SchedRequest;
    for (int row = 1; row < g->Rows(); ++row) {
        const QString code = compat::trim(g->TextMatrix(row, colCode));
        const QString exam = compat::trim(g->TextMatrix(row, colExam));
        // A line with a description and no code would be passed over while the save reports
        // success; the clerk must mend or remove it.
        if (code.isEmpty()) {
            if (!exam.isEmpty()) {
                MsgBox(QStringLiteral("The line '") + exam +
                           QStringLiteral("' has no code. Please enter its code or remove it."),
                       vbInformation, kOutPatientEntry.quantityTitle);
                g->setRow(row);
                g->setCol(colCode);
                return false;
            }
            continue;
        }
        const QString department = g->TextMatrix(row, colDepartment);
        if (department.isEmpty()) {
            MsgBox(QStringLiteral("The line '") + exam +
                       QStringLiteral("' has no department and cannot be saved."),
                   vbInformation, kOutPatientEntry.quantityTitle);
            g->setRow(row);
            g->setCol(colDepartment);
            return false;
        }
        const Money value = moneyVal(g->TextMatrix(row, byQuantity ? colQuantity : colAmount));
        if (value == Money() && !orMode && !IsFreeExamItem(department, code)) {
            MsgBox(QStringLiteral("Please indicate the quantity for the exam '") + exam +
                       QStringLiteral("'."),
                   vbInformation, kOutPatientEntry.quantityTitle);
            g->setRow(row);
            g->setCol(colQuantity);
            return false;
        }
    }
    return true;
}

void frmOutPatient::WriteRequestLines(const QString &refNum, bool orMode)
{
    Session &s = session();
    db::Connection &c = s.connection();
    FlexGrid *g = grdTable();
    const QString actingUser = ActingUser();
    for (int row = 1; row < g->Rows(); ++row) {
        const QString code = compat::trim(g->TextMatrix(row, colCode));
        if (code.isEmpty())
            continue;
        const QString department = g->TextMatrix(row, colDepartment);
        if (s.SetupUnifiedSections && !isFeeDepartment(department) &&
            department != s.CurrentRevenueID && GetRevenuetype(department, false) > 0) {
            SetCurrentRevenue(department);
            LoadRadioSetup(s.CurrentRevenueID);
        }
        db::SavedRequestLine l;
        l.RevenueID = department;
        l.SectionRevenueID = s.CurrentRevenueID;
        l.GType = s.CurrentGType;
        l.LineKind = isFeeDepartment(department)        ? QStringLiteral("F")
                     : department == s.CurrentRevenueID ? QStringLiteral("E")
                                                        : QStringLiteral("R");
        l.RefNum = refNum;
        l.SlipNum = orMode ? QString() : refNum;
        l.IdNum = trimmedText(txtOPDNo());
        l.HospNum = trimmedText(txtHospNo());
        l.PatientType = kOutPatientEntry.patientType;
        l.ItemID = code;
        l.Description = g->TextMatrix(row, colExam);
        l.Quantity = g->TextMatrix(row, colQuantity);
        l.Amount = moneyText(moneyVal(g->TextMatrix(row, colAmount)));
        l.EnteredBy = actingUser;
        l.RequestDoctorCode = txtDoctorID()->text();
        l.RequestDoctorName = txtDoctor()->text();
        const QString reader = g->TextMatrix(row, colReader);
        l.ProfID = reader == QLatin1String("0") ? QString() : reader;
        l.NurseRequestRef = g->TextMatrix(row, colRequestRef);
        l.LastName = txtSname()->text();
        l.FirstName = txtFname()->text();
        l.MiddleName = txtMname()->text();
        db::insertRequestLine(c, l);
        // The reader's and the PF doctor's fees are lines of the doctors' fees department; an
        // entry paid by official receipt carries them on the receipt already.
        const std::pair<int, int> fees[] = {{colReader, colReaderFee}, {colPF, colPFFee}};
        for (const auto &[doctorCol, feeCol] : fees) {
            const QString doctor = compat::trim(g->TextMatrix(row, doctorCol));
            const Money fee = moneyVal(g->TextMatrix(row, feeCol));
            if (orMode || doctor.isEmpty() || doctor == QLatin1String("0") || !(fee > Money()))
                continue;
            db::SavedRequestLine f = l;
            f.RevenueID = QStringLiteral("MD");
            f.LineKind = QString(db::letters::line::Fee);
            f.ItemID = doctor;
            f.Description = g->TextMatrix(row, doctorCol + 1);
            f.Amount = moneyText(fee);
            f.ProfID = doctor;
            f.NurseRequestRef.clear();
            db::insertRequestLine(c, f);
        }
        const QString requestRef = compat::trim(g->TextMatrix(row, colRequestRef));
        if (m_startUp.NursingRequest)
            db::acceptNurseRequestLine(c, l.IdNum, code, s.CurrentRevenueID, requestRef,
                                       actingUser);
        if (m_startUp.SchedRequest)
            db::setScheduleStatus(c, s.CurrentRevenueID, requestRef);
    }
}

bool frmOutPatient::SaveOutPatientRequest(QString &RefNum, const QString &auditText)
{
    Session &s = session();
    const bool orMode = txtORNo()->text().startsWith(QLatin1String("OR"));
    if (!CheckSaveEntries())
        return false;
    // The number is committed when taken: a later failure leaves a gap, never a duplicate.
    RefNum = orMode ? trimmedText(txtORNo()) : GetNextChargeSlipNum();
    // A failure must leave the grid as it was, and the section the entry started in.
    const QString startRevenueID = s.CurrentRevenueID;
    try {
        db::Transaction t(s.connection());
        WriteRequestLines(RefNum, orMode);
        LogUserUpdate(ActingUser(), s.SectionForm, auditText);
        t.commit();
    } catch (const db::DbError &e) {
        if (s.CurrentRevenueID != startRevenueID) {
            SetCurrentRevenue(startRevenueID);
            LoadRadioSetup(startRevenueID);
        }
        MsgBox(e.description(), vbCritical);
        return false;
    }
    return true;
}

void frmOutPatient::PrintRequestForms(const QString &refNum)
{
    Session &s = session();
    OpenReport(ReportsPrefix() + QStringLiteral("ChargeSlip_NewFormat.rpt"),
               QStringLiteral("Radiology"), {refNum, s.CurrentRevenueID, s.CurrentSectionName});
    if (s.ReportReady && s.CurrentReport) {
        s.CurrentReport->setHeaderName(s.InstitutionName);
        s.CurrentReport->setHeaderAddress(s.InstitutionAddress);
    }
    PrintOrPreviewReport(false, QStringLiteral("CHARGESLIP"), false, 1, QString(), QString(),
                         QString(), QString(), QString());
}

void frmOutPatient::SaveEntry(bool print)
{
    Session &s = session();
    const QString caption = windowTitle();
    if (s.SetupImagingReason && txtOPDNo()->text() != QLatin1String("CASH")) {
        GetDiagnosis();
        if (trimmedText(txtReason()).isEmpty()) {
            // clang-format off
            MsgBox(QStringLiteral("No chief complaint or purpose of request is indicated. Interpretations can be entered only after this information is provided in the request."),
                   vbInformation, print ? QStringLiteral("MESSAGE") : caption);
            // clang-format on
            txtReason()->setFocus();
            return;
        }
    }
    if (txtDoctorID()->text() != QLatin1String("0") && !DoctorExists(txtDoctorID()->text())) {
        MsgBox(QStringLiteral("Pls verify the doctor code."), vbInformation,
               print ? QStringLiteral("Message") : caption);
        txtDoctorID()->setFocus();
        return;
    }
    if (s.SetupLoginID) {
        try {
            if (!VerifyUserLogin())
                return;
        } catch (const db::DbError &e) {
            MsgBox(e.description(), vbCritical);
            return;
        } catch (const std::runtime_error &e) {
            MsgBox(QString::fromUtf8(e.what()), vbCritical);
            return;
        }
    }
    const QString hospNum = txtHospNo()->text();
    const QString idNum = txtOPDNo()->text();
    QString refNum;
    bool saved = false;
    try {
        saved = SaveOutPatientRequest(refNum, print ? audit::SavePrintOpdRequest(hospNum, idNum)
                                                    : audit::SaveOpdRequest(hospNum, idNum));
    } catch (const db::DbError &e) {
        // The charge-slip counter itself failed.
        MsgBox(e.description(), vbCritical);
    }
    if (s.SetupUnifiedSections)
        ClearChargeSlipNums();
    if (!saved)
        return;
    m_Saved = true;
    m_LastSavedRefNum = refNum;
    if (print && !s.SetupClientForm) {
        // The entry is saved whatever the printer does; the window still closes.
        try {
            PrintRequestForms(refNum);
        } catch (const std::exception &e) {
            session().CurrentReport.reset();
            MsgBox(QString::fromUtf8(e.what()), vbCritical);
        }
    }
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                     print ? QStringLiteral("Click Save and Print; ")
                                           : QStringLiteral("Click Save; "));
    Unload();
}

void frmOutPatient::cmdSave_Click()
{
    SaveEntry(false);
}

void frmOutPatient::cmdPrint_Click()
{
    SaveEntry(true);
}

} // namespace ris
