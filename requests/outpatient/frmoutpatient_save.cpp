// Save and Save/Print: the entry's lines become the department's request lines under one
// reference number, in one transaction, followed by the audit row and the activity log.

#include "cashiering/frmpdaf.h"
#include "core/audit.h"
#include "core/chargeslips.h"
#include "core/clock.h"
#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/frmreport.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/storedprocs.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/passwordusers.h"
#include "database/requestsave.h"
#include "database/statusletters.h"
#include "dialogs/clspdaf.h"
#include "platform/reportengine/reportengine.h"
#include "platform/reportengine/reportviewer.h"
#include "platform/usercomponent/usercomponent.h"
#include "requests/outpatient/filenumberframe.h"
#include "requests/outpatient/frmoutpatient.h"
#include "requests/outpatient/frmoutpatient_controls.h"

#include <QApplication>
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

bool flagOn(const QString &text)
{
    return compat::cbool(text).value_or(false);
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

bool frmOutPatient::SecondLogInPassed()
{
    if (!session().SetupLoginID)
        return true;
    try {
        return VerifyUserLogin();
    } catch (const db::DbError &e) {
        MsgBox(e.description(), vbCritical);
    } catch (const std::runtime_error &e) {
        MsgBox(QString::fromUtf8(e.what()), vbCritical);
    }
    return false;
}

bool frmOutPatient::CheckSaveEntries()
{
    Session &s = session();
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
    auto refuse = [&](int row, int col, const QString &text) {
        MsgBox(text, vbInformation, kOutPatientEntry.quantityTitle);
        g->setRow(row);
        g->setCol(col);
        return false;
    };
    for (int row = 1; row < g->Rows(); ++row) {
        const QString code = compat::trim(g->TextMatrix(row, colCode));
        const QString exam = compat::trim(g->TextMatrix(row, colExam));
        // A line the loop cannot write would be passed over while the save reports success;
        // the clerk must mend or remove it before anything is written.
        if (code.isEmpty()) {
            if (!exam.isEmpty())
                return refuse(row, colCode,
                              QStringLiteral("The line '") + exam +
                                  QStringLiteral("' has no code. Please enter its code or "
                                                 "remove it."));
            continue;
        }
        const QString department = g->TextMatrix(row, colDepartment);
        const Money value = moneyVal(g->TextMatrix(row, byQuantity ? colQuantity : colAmount));
        if (value == Money() && !orMode && !IsFreeExamItem(department, code))
            return refuse(row, colQuantity,
                          QStringLiteral("Please indicate the quantity for the exam '") + exam +
                              QStringLiteral("'."));
        if (department.isEmpty())
            return refuse(row, colDepartment,
                          QStringLiteral("The line '") + exam +
                              QStringLiteral("' has no department and cannot be saved."));
        const bool written = isFeeDepartment(department) || department == s.CurrentRevenueID ||
                             !compat::trim(g->TextMatrix(row, colLocationID)).isEmpty() ||
                             (s.SetupUnifiedSections && GetRevenuetype(department, false) > 0);
        if (!written)
            return refuse(row, colCode,
                          QStringLiteral("The line '") + exam + QStringLiteral("' of ") +
                              department +
                              QStringLiteral(" has no stock location and cannot be saved. Please "
                                             "enter it again or remove it."));
    }
    return true;
}

namespace {

// The values every line of one save shares, read once from the window.
struct EntryValues {
    QString opdNo, hospNo, roomNo, doctorId, doctorName, accountNo, portable, orText;
    QStringList clinical;
    QString actingUser, loggedInUser;
};

// "Routine" is the plain priority; any other choice is sent with its text.
std::pair<QString, QString> priorityOf(const QString &cell)
{
    if (cell == QLatin1String("Routine"))
        return {QStringLiteral("0"), QStringLiteral("0")};
    return {QStringLiteral("1"), cell};
}

} // namespace

void frmOutPatient::WriteRequestLines(QString &refNum, bool orMode, bool emailFlag)
{
    Session &s = session();
    db::Connection &c = s.connection();
    Controls &w = *m_controls;
    FlexGrid *g = grdTable();
    EntryValues e;
    e.opdNo = w.txtOPDNo->text();
    e.hospNo = w.txtHospNo->text();
    e.roomNo = w.txtRoomNo->text();
    e.doctorId = w.txtDoctorID->text();
    e.doctorName = compat::trim(w.txtDoctor->text());
    e.accountNo = w.txtAccountNum->text();
    e.portable = w.chkPortable->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    e.orText = w.txtORNo->text();
    for (const QLineEdit *box :
         {w.txtMedia, w.txtCreatinine, w.txtEKG, w.txtOximeter, w.txtParticular, w.txtRelevant,
          w.txtPrecaution, w.txtReason, w.txtBriefHistory})
        e.clinical << box->text();
    e.actingUser = ActingUser();
    e.loggedInUser = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    const bool fundsOn = flagOn(s.PdafEnabled);
    const bool byRequest = m_startUp.NursingRequest || m_startUp.SchedRequest;

    // One fund object for the whole save; every posting sets all its values again.
    clsPDAF fund;
    fund.setRaiseFailures(true);
    auto postFund = [&](const QString &department, const QString &code, const Money &amount) {
        if (!fundsOn)
            return;
        fund.setAccountNum(compat::trim(e.accountNo));
        fund.setDeptID(department);
        fund.setDrCr(QStringLiteral("C"));
        fund.setHospNum(compat::trim(e.hospNo));
        fund.setIdNum(compat::trim(e.opdNo));
        fund.setItemAmount(amount);
        fund.setItemID(code);
        fund.setRefNum(refNum);
        fund.setRevenueID(department);
        fund.setUserID(e.loggedInUser);
        if (fund.With_Fund() && amount > Money())
            fund.Save_PDAF();
    };

    for (int row = 1; row < g->Rows(); ++row) {
        const QString department = g->TextMatrix(row, colDepartment);
        // Fee departments are no sections: their lines stay with the section of the exam.
        if (s.SetupUnifiedSections && !isFeeDepartment(department) &&
            department != s.CurrentRevenueID && GetRevenuetype(department, false) > 0) {
            s.ExamRevenueID = department;
            SetCurrentRevenue(s.ExamRevenueID);
            LoadRadioSetup(s.CurrentRevenueID);
            if (refNum.isEmpty())
                refNum = orMode ? compat::trim(e.orText) : GetNextChargeSlipNum();
        }
        const QString code = g->TextMatrix(row, colCode);
        if (compat::trim(code).isEmpty())
            continue;
        const QString quantity = g->TextMatrix(row, colQuantity);
        const QString amount = moneyVal(g->TextMatrix(row, colAmount)).toText(2);
        const auto [priorityFlag, priorityValue] = priorityOf(g->TextMatrix(row, colRequestType));
        const QString requestRef = compat::trim(g->TextMatrix(row, colRequestRef));
        if (department == s.CurrentRevenueID) {
            if (orMode)
                c.call(QStringLiteral("RADIOLOGY..spRadio_CashUpdate"),
                       {e.orText, code, s.CurrentRevenueID});
            QStringList films;
            for (int col = colPortable + 1; col <= colPortable + 7; ++col)
                films << (s.SectionForm == QLatin1String("XRAY") ? g->TextMatrix(row, col)
                                                                 : QString());
            QStringList values{s.CurrentGType, e.opdNo,    code,         quantity, amount,
                               e.hospNo,       e.doctorId, e.actingUser, refNum,   e.roomNo};
            values << films << (byRequest ? g->TextMatrix(row, colClassification) : QString())
                   << e.doctorName << e.portable << department << requestRef << e.clinical
                   << priorityFlag << priorityValue << g->TextMatrix(row, colReader)
                   << QStringLiteral("0") << (emailFlag ? QStringLiteral("1") : QStringLiteral("0"))
                   << (s.RisQueueNumber ? s.QueueNumber : QString());
            c.call(QStringLiteral("RADIOLOGY..spRadio_SaveOutCharge"), values);
            postFund(s.CurrentRevenueID, code, moneyVal(amount));
            if (!orMode) {
                // The reader's fee first, then the professional fee.
                const std::pair<int, int> fees[] = {{colReader, colReaderFee}, {colPF, colPFFee}};
                for (const auto &[doctorCol, feeCol] : fees) {
                    const QString doctor = g->TextMatrix(row, doctorCol);
                    if (doctor.isEmpty())
                        continue;
                    const QString fee = g->TextMatrix(row, feeCol);
                    const Money feeAmount = moneyVal(fee);
                    if (feeAmount > Money()) {
                        c.call(QStringLiteral("RADIOLOGY..spRadio_DoctorCharge1"),
                               {QStringLiteral("O"), refNum, e.opdNo, doctor, fee, e.loggedInUser,
                                e.hospNo, e.accountNo});
                        c.call(QStringLiteral("RADIOLOGY..spRadio_SaveRequestOnly"),
                               {s.CurrentRevenueID, e.hospNo, e.opdNo, doctor, e.doctorId, quantity,
                                fee, e.roomNo, refNum, QStringLiteral("MD"), e.loggedInUser,
                                priorityFlag, priorityValue});
                    }
                    postFund(QStringLiteral("MD"), doctor, feeAmount);
                }
            }
            if (m_startUp.NursingRequest)
                c.call(QStringLiteral("RADIOLOGY..spRadio_InNurseUpdate"),
                       {e.hospNo, e.opdNo, code, s.CurrentRevenueID, requestRef});
            if (m_startUp.SchedRequest)
                db::setScheduleStatus(c, s.CurrentRevenueID, requestRef);
        } else {
            QStringList values{s.CurrentRevenueID, e.hospNo, e.opdNo,  code,   e.doctorId,
                               quantity,           amount,   e.roomNo, refNum, department,
                               e.actingUser};
            values << e.clinical << priorityFlag << priorityValue;
            if (isFeeDepartment(department)) {
                if (!orMode) {
                    c.call(QStringLiteral("RADIOLOGY..spRadio_DoctorCharge"),
                           {QStringLiteral("O"), refNum, e.opdNo, code, amount, e.actingUser,
                            department});
                    c.call(QStringLiteral("RADIOLOGY..spRadio_SaveRequestOnly"), values);
                }
            } else {
                const QString location = g->TextMatrix(row, colLocationID);
                // The checks refused a line without a stock location before anything was
                // written; this guards the loop itself.
                if (compat::trim(location).isEmpty())
                    throw db::DbError(QStringLiteral("The line %1 has no stock location.")
                                          .arg(compat::trim(code)));
                PostStockCardIssue(g->TextMatrix(row, colInventoryCode), e.hospNo, e.opdNo, code,
                                   refNum, quantity.toDouble(), amount.toDouble(), QString(),
                                   location, e.roomNo);
                c.call(QStringLiteral("RADIOLOGY..spRadio_SaveRequestOnly"), values);
                postFund(s.CurrentRevenueID, code, moneyVal(amount));
            }
        }
        // The supplies were entered under the row's own exam code.
        SaveOutPatientSupplies(refNum, code);
    }
    m_fundNotice = fund.Notice();
}

bool frmOutPatient::SaveOutPatientRequest(QString &RefNum, const QString &auditText)
{
    Session &s = session();
    Controls &w = *m_controls;
    const bool orMode = w.txtORNo->text().startsWith(QLatin1String("OR"));
    if (!CheckSaveEntries())
        return false;
    // The number is committed when taken: a later refusal or failure leaves a gap, never a
    // duplicate.
    RefNum = orMode ? compat::trim(w.txtORNo->text()) : GetNextChargeSlipNum();
    bool emailFlag = false;
    if (s.RisPatientEmail) {
        FlexGrid *g = grdTable();
        for (int row = 1; row < g->Rows() && !emailFlag; ++row) {
            const QString department = g->TextMatrix(row, colDepartment);
            const QString code = g->TextMatrix(row, colCode);
            emailFlag =
                !department.isEmpty() && !code.isEmpty() && IsEmailChargeItem(department, code);
        }
        if (emailFlag && w.txtEmailAdd[0]->text().isEmpty()) {
            MsgBox(QStringLiteral("Atleast 1 email address is required."), vbInformation);
            cmdEmailDetails_Click();
            return false;
        }
    }
    // A failure must leave the window as it was: the section the entry started in and the
    // file number as typed.
    const QString startRevenueID = s.CurrentRevenueID;
    const QString typedFileNumber = w.txtFileNumber->text();
    m_fundNotice.clear();
    try {
        db::Connection &c = s.connection();
        db::Transaction t(c);
        if (emailFlag) {
            const QString hospNo = compat::trim(w.txtHospNo->text());
            db::deleteEmailAddresses(c, hospNo);
            for (int i = 0; i < 3; ++i)
                if (!w.txtEmailAdd[i]->text().isEmpty())
                    c.call(QStringLiteral("radiology..spRadio_SaveEmailAddresses"),
                           {hospNo, RefNum, w.txtEmailAdd[i]->text(), QString::number(i)});
        }
        WriteRequestLines(RefNum, orMode, emailFlag);
        // Only a receipt's lines are in the cash file; a charged entry has none there.
        if (orMode)
            c.call(QStringLiteral("RADIOLOGY..Radio_UpdateCashCommunicationFile"),
                   {compat::trim(w.txtORNo->text()), s.CurrentRevenueID});
        if (s.RisFileNumber && !w.txtFileNumber->text().isEmpty() && m_fileNumbers) {
            const db::StoredFileNumber stored = m_fileNumbers->storeNumber();
            if (stored.outcome == db::StoredFileNumber::Outcome::HeldByAnother)
                throw db::DbError(fileNumberAssignedTo(stored.holder) +
                                  QStringLiteral("It cannot be saved for this patient."));
        }
        LogUserUpdate(ActingUser(), s.SectionForm, auditText);
        t.commit();
    } catch (const std::exception &e) {
        if (s.CurrentRevenueID != startRevenueID) {
            SetCurrentRevenue(startRevenueID);
            LoadRadioSetup(startRevenueID);
        }
        w.txtFileNumber->setText(typedFileNumber);
        const auto *dbe = dynamic_cast<const db::DbError *>(&e);
        MsgBox(dbe ? dbe->description() : QString::fromUtf8(e.what()), vbCritical);
        return false;
    }
    if (!m_fundNotice.isEmpty())
        MsgBox(m_fundNotice, vbOKOnly);
    if (flagOn(s.PdafEnabled) && isCompanyAccount(compat::trim(w.txtOPDNo->text()))) {
        frmPDAF &fund = frmPDAF::instance();
        fund.setHospNum(compat::trim(w.txtHospNo->text()));
        fund.setIdNum(compat::trim(w.txtOPDNo->text()));
        fund.setWindowTitle(w.txtSname->text() + QStringLiteral(", ") + w.txtFname->text() +
                            QStringLiteral(" [ ") + w.txtHospNo->text() + QStringLiteral(" ]"));
        fund.exec();
    }
    return true;
}

namespace {

QString loggedInName()
{
    const Session &s = session();
    return s.CurrentUser ? s.CurrentUser->employeename() : QString();
}

} // namespace

void frmOutPatient::PrintRequestForms(const QString &refNum)
{
    Session &s = session();
    Controls &w = *m_controls;
    const QVariantList slip{refNum,
                            compat::trim(w.txtOPDNo->text()),
                            s.CurrentRevenueID,
                            s.InstitutionAddress,
                            s.InstitutionName,
                            loggedInName(),
                            QStringLiteral("0")};
    const QString slipFile = ReportsPrefix() + QStringLiteral("ChargeSlip_NewFormat.rpt");
    const QString formFile = ReportsPrefix() + QStringLiteral("RadioConsultationCharged.rpt");
    const QVariantList form{refNum,
                            s.CurrentRevenueID,
                            s.InstitutionName,
                            s.InstitutionAddress,
                            s.InstitutionInfoLine,
                            loggedInName().toUpper(),
                            w.txtHospNo->text(),
                            QString()};
    const bool withForm = s.RightPrintRequestForm && s.SetupOPDRequestForm;
    const QString caption = QStringLiteral("Radiology Request Form");
    if (s.SetupAutoPrintForms) {
        OpenReport(slipFile, QStringLiteral("RADIOLOGY"), slip);
        PrintOrPreviewReport(false, caption, true, 1, QString(), QString(), QString(), QString(),
                             QString());
        if (withForm) {
            OpenReport(formFile, QStringLiteral("RADIOLOGY"), form);
            if (s.RisPatientPhoto && s.ReportReady)
                OpenSubreport(QStringLiteral("PatientPhoto"), QStringLiteral("Patient_data"),
                              {w.txtHospNo->text()});
            PrintOrPreviewReport(false, caption, true, 1, QString(), QString(), QString(),
                                 QString(), QString());
        }
        return;
    }
    ShowReport(QStringLiteral("RADIOLOGY"), slipFile, QStringLiteral("CHARGESLIP"), false, slip);
    if (withForm)
        ShowReport(QStringLiteral("RADIOLOGY"), formFile, QStringLiteral("REQUESTFORM"), false,
                   form);
}

void frmOutPatient::PrintClientRequestForm(const QString &refNum)
{
    Session &s = session();
    Controls &w = *m_controls;
    if (s.SiteCode != QLatin1String("TREVAN"))
        return;
    PrintCostCenterSlip(refNum);
    if (!s.SetupOPDRequestForm)
        return;
    OpenReport(ReportsPrefix() + QStringLiteral("RadioConsultation_Version2.rpt"),
               QStringLiteral("RADIOLOGY"),
               {refNum, s.CurrentRevenueID, s.InstitutionName, s.InstitutionAddress,
                s.InstitutionInfoLine, loggedInName(), w.txtHospNo->text()});
    PrintOrPreviewReport(false, QStringLiteral("Radiology Request Form"), s.SetupAutoPrintForms, 1,
                         QString(), QString(), QString(), QString(), QString());
}

void frmOutPatient::PrintCostCenterSlip(const QString &number)
{
    Session &s = session();
    Controls &w = *m_controls;
    if (!m_RequestingNurse.isEmpty()) {
        const std::optional<QString> name = db::employeeFullName(s.connection(), m_RequestingNurse);
        if (name)
            m_RequestingNurse = *name;
    }
    m_Account = compat::trim(GetAccountAndCompany(compat::trim(w.txtOPDNo->text())));
    if (m_Account.isEmpty())
        m_Account = compat::trim(w.txtHospNo->text());
    // The slip is the program's own: a site copy under customised/ does not replace it.
    s.CurrentReport.reset();
    s.CurrentReport =
        report::ReportEngine::openReport(ReportsPrefix() + QStringLiteral("ChargeSlip.rpt"));
    report::Report &r = *s.CurrentReport;
    for (report::ReportTable *t : r.Tables())
        SetTableLogOn(*t, QStringLiteral("RADIOLOGY"));
    r.setConnection(s.CurrentUser ? s.CurrentUser->SQLConnection() : nullptr);
    const QList<std::pair<const char *, QVariant>> values{
        {"TITLE", s.DepartmentTitle.toUpper() + QStringLiteral(" COST CENTER SLIP")},
        {"PATIENT", w.txtSname->text() + QStringLiteral(", ") + w.txtFname->text() +
                        QStringLiteral(" ") + w.txtMname->text()},
        {"COMPANY", m_Account},
        {"ADMNO", w.txtOPDNo->text()},
        {"ISSUER", loggedInName()},
        {"REMARKS", QString()},
        {"USERID", ActingUser()},
        {"CHARGEDATE", Clock::now()},
        {"HOSPITAL", s.InstitutionName},
        {"ADDRESS", s.InstitutionAddress},
        {"HOSPITALTITLE", s.InstitutionInfoLine},
        {"TIN",
         GetSetting(QStringLiteral("RIS"), QStringLiteral("Reports"), QStringLiteral("TIN"))},
        {"HOSPNUM", w.txtHospNo->text()},
        {"ROOMNUM", w.txtRoomNo->text()},
        {"DOCTOR", w.txtDoctor->text()},
        {"AGE", w.txtAge->text()},
        {"REMARKSTITLE", m_startUp.NursingRequest ? QStringLiteral("Remarks") : QString()},
        {"COSTCENTERNUM", number},
        {"REQUESTINGNURSE", m_RequestingNurse}};
    for (report::ParameterField *f : r.ParameterFields())
        for (const auto &[name, value] : values)
            if (f->Name().toUpper() == QLatin1String(name))
                f->AddCurrentValue(value);
    frmReport window;
    window.setWindowTitle(QStringLiteral("Charge Slip ") + number);
    window.crvReport->setReportSource(s.CurrentReport.get());
    window.crvReport->ViewReport();
    window.exec();
    s.CurrentReport.reset();
}

bool frmOutPatient::IsChargeSlipUnused(const QString &number)
{
    const QString wanted = compat::trim(number);
    for (db::RecordSet rs =
             session().connection().call(QStringLiteral("RADIOLOGY..spRadio_CheckCSlip"));
         !rs.eof(); rs.moveNext())
        if (rs.text(QStringLiteral("RefNum")) == wanted)
            return false;
    return true;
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
    if (!SecondLogInPassed())
        return;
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
    if (print) {
        // The busy pointer while the papers go to the printer; a preview wants the normal one.
        struct BusyPointer {
            bool on;
            explicit BusyPointer(bool b) : on(b)
            {
                if (on)
                    QApplication::setOverrideCursor(Qt::WaitCursor);
            }
            ~BusyPointer()
            {
                if (on)
                    QApplication::restoreOverrideCursor();
            }
        } busy(s.SetupAutoPrintForms);
        // The entry is saved whatever the printer does; the window still closes.
        try {
            if (s.SetupClientForm)
                PrintClientRequestForm(refNum);
            else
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
