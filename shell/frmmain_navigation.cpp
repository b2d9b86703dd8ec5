// Where the main window's buttons, menu items and keys lead: each opens its window on the one
// shared instance (modal unless the window stays beside the main window), after the check the
// entry makes, or shows the refusal.

#include "shell/frmmain.h"

#include "buildfiles/doctors/frmbuildtat.h"
#include "buildfiles/doctors/frmdefaultradio.h"
#include "buildfiles/doctors/frmradiologist.h"
#include "buildfiles/exams/frmexambuild.h"
#include "buildfiles/settings/frmsetup.h"
#include "buildfiles/templates/frminterpretbuild.h"
#include "cashiering/frmassess.h"
#include "cashiering/frmassessstatus.h"
#include "cashiering/frmbacklog.h"
#include "cashiering/frmcreditmemo.h"
#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/showshared.h"
#include "core/storedprocs.h"
#include "core/widgets/formbehaviours.h"
#include "database/dberror.h"
#include "dialogs/clsrequestsearch.h"
#include "films/frmborrowedfilmstatus.h"
#include "films/frmbuildfilms.h"
#include "films/frmfilenumbers.h"
#include "monitoring/frmadmitteder.h"
#include "monitoring/frmchangerequestdoc.h"
#include "monitoring/frmnursingrequest.h"
#include "monitoring/frmrequeststatus.h"
#include "platform/characters/character.h"
#include "platform/components/components.h"
#include "platform/usercomponent/usercomponent.h"
#include "receivables/entry/frmreceivablesearch.h"
#include "receivables/frmledger.h"
#include "receivables/frmreprint.h"
#include "receivables/frmverifyslip.h"
#include "reports/frmcensus.h"
#include "reports/frmdaily.h"
#include "reports/frmdaterange.h"
#include "reports/frmdaterangewithid.h"
#include "reports/frmdoctorpf.h"
#include "reports/frmpfstat.h"
#include "reports/frmreportbrowser.h"
#include "requests/inpatient/frminpatient.h"
#include "requests/outpatient/frmoutpatient.h"
#include "requests/outpatient/frmwalkinupdate.h"
#include "results/signing/frmdeletepassword.h"
#include "results/signing/frmrequestnumentry.h"
#include "results/worklist/frmstatuspatientlist.h"
#include "scheduling/frmeditappointment.h"
#include "scheduling/frmscheduling.h"
#include "shell/frmaccess.h"
#include "shell/frmcolorscheme.h"
#include "shell/frmstandby.h"
#include "shell/frmuserlogs.h"
#include "shell/frmuserrights.h"
#include "shell/frmverifyrights.h"
#include "supplies/frmcathlabcon.h"
#include "supplies/frmcsentry.h"
#include "supplies/frminvconsign.h"
#include "supplies/frmphentry.h"
#include "supplies/frmrequestformpackage.h"
#include "supplies/frmrequestprinting.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace ris {

namespace {

// A window that stays open beside the main window; a second opening brings it forward.
template <class W> W &showBeside()
{
    // Calling show on an already open window does not bring it forward, so raise and
    // activateWindow follow. Unlike the modal entries, this returns at once and the main window
    // stays usable.
    W &w = W::instance();
    w.show();
    w.raise();
    w.activateWindow();
    return w;
}

// Shared refusal of the entries guarded by AdministrativeCheck. The turnaround times and the
// system settings word or title their refusals differently and do not use it.
void accessDenied()
{
    MsgBox(QStringLiteral("Access Denied!"), vbExclamation, appTitle());
}

// Tells whether the logged-in user holds one rights letter. With nobody logged in the answer is
// false, so callers refuse instead of following a null user.
bool hasRightsLetter(const QString &letter)
{
    const Session &s = session();
    return s.CurrentUser && s.CurrentUser->HAVE_RIGHTS(letter);
}

// The hospital-password prompt in front of the turnaround times.
bool hospitalPasswordAccepted()
{
    frmAccess &access = frmAccess::instance();
    access.exec();
    // The answer is read before the instance is dropped, because access refers to that shared
    // instance and must not be used afterwards. What exec returns is ignored; CanAccess alone
    // decides.
    const bool accepted = access.CanAccess();
    frmAccess::dropInstance();
    return accepted;
}

// The out-patient entry's two refusals.
QString closedBillText()
{
    const QString line1 = QStringLiteral(
        "Cannot post charges because the patient's account has already been closed. ");
    const QString line2 =
        QStringLiteral("Please contact BILLING DEPARTMENT for further instructions.");
    // A carriage return and line feed put the two sentences on separate lines of the message box.
    return line1 + QStringLiteral("\r\n") + line2;
}

QString personalAccountText()
{
    const QString line1 = QStringLiteral("Patient`s with Personal Account is Not Allowed.");
    const QString line2 =
        QStringLiteral("Please Use Cash Assessment Entry Option for this Patient.");
    return line1 + QStringLiteral("\r\n") + line2;
}

} // namespace

// Ties the buttons, menu items and the stand-by key to their handlers. Several menu items run the
// same handler as a button, so a change to that handler alters both ways in. Call it once per
// window: a second call would add another shortcut on the same keys, which Qt then reports as
// ambiguous instead of activating.
void frmMain::connectNavigation()
{
    // For push buttons whose handler takes no argument; the checked state that clicked carries
    // plays no part.
    auto button = [this](QPushButton *b, void (frmMain::*handler)()) {
        connectHandler(b, &QPushButton::clicked, this, handler);
    };
    // A shortcut reaches an item even under a hidden or disabled menu; the item then does nothing.
    auto item = [this](QAction *a, std::function<void()> handler) {
        // itemReachable is asked when the item fires, not when it is wired, so a menu hidden or
        // disabled later is respected. The action and handler are captured by value because these
        // locals are gone by then.
        connectHandler(a, &QAction::triggered, this, [a, handler] {
            if (itemReachable(a))
                handler();
        });
    };
    // Wraps a member function of this window as a plain callable, so that item can take it in the
    // same form as the lambdas that pass an index or a report code.
    auto call = [this](void (frmMain::*handler)()) {
        return [this, handler] { (this->*handler)(); };
    };
    // The main bar is a control array: one signal serves its buttons and hands cmdMain_Click the
    // index of the one pressed.
    connectHandler(&cmdMain.events(), &ControlArrayEvents::clicked, this, &frmMain::cmdMain_Click);

    button(cmdPendingReq, &frmMain::cmdPendingReq_Click);
    button(cmdPrepaid, &frmMain::cmdPrepaid_Click);
    button(cmdScheduledRequests, &frmMain::cmdScheduledRequests_Click);
    button(cmdPackage, &frmMain::cmdPackage_Click);
    button(lblRequest, &frmMain::lblRequest_Click);
    button(cmdAppoint, &frmMain::cmdAppoint_Click);
    button(btnRequestStat, &frmMain::btnRequestStat_Click);
    // btnRequestStatus is a QAction, not a push button, so it needs the triggered signal; it
    // shares its handler with btnRequestStat.
    connectHandler(btnRequestStatus, &QAction::triggered, this, &frmMain::btnRequestStat_Click);

    button(cmdCharge, &frmMain::cmdCharge_Click);
    button(btnAssessment, &frmMain::btnAssessment_Click);
    button(btnInRequest, &frmMain::btnInRequest_Click);
    button(btnPHRequest, &frmMain::btnPHRequest_Click);
    button(btnCSRequest, &frmMain::btnCSRequest_Click);
    button(btnBorrowedFilmsStatus, &frmMain::btnBorrowedFilmsStatus_Click);

    button(btnFilms, &frmMain::btnFilms_Click);
    button(btnExam, &frmMain::btnExam_Click);
    button(btnInterpretation, &frmMain::btnInterpretation_Click);
    button(btnDefault, &frmMain::btnDefault_Click);
    button(cmdVerifyRights, &frmMain::cmdVerifyRights_Click);

    button(cmdDeleteResult, &frmMain::cmdDeleteResult_Click);
    button(cmdUserlogs, &frmMain::cmdUserlogs_Click);
    button(cmdAppointment, &frmMain::cmdAppointment_Click);
    button(cmdReceivableEntry, &frmMain::cmdReceivableEntry_Click);
    button(cmdUserRights, &frmMain::cmdUserRights_Click);
    button(cmdCensus, &frmMain::cmdCensus_Click);
    button(cmdFileNumbers, &frmMain::cmdFileNumbers_Click);
    button(cmdLedger, &frmMain::cmdLedger_Click);
    button(cmdSlip, &frmMain::cmdSlip_Click);
    button(cmdDuplicate, &frmMain::cmdDuplicate_Click);
    button(cmdWalkInUpdate, &frmMain::cmdWalkInUpdate_Click);

    button(btnAdjust, &frmMain::btnAdjust_Click);
    button(btnWaste, &frmMain::btnWaste_Click);
    button(btnAssessmentStatus, &frmMain::btnAssessmentStatus_Click);
    button(btnRequestEntry, &frmMain::btnRequestEntry_Click);

    item(mnuDefault, call(&frmMain::mnuDefault_Click));
    item(mnuPendingRequest, call(&frmMain::mnuPendingRequest_Click));
    // This item and the patient ledger below reuse the handlers of the duplicate and ledger
    // buttons, so each pair opens the same window in the same way.
    item(mnuRequestForm, call(&frmMain::cmdDuplicate_Click));
    item(mnuPatientLedger, call(&frmMain::cmdLedger_Click));
    item(mnuTat, call(&frmMain::mnuTat_Click));
    item(mnuCancelResult, call(&frmMain::mnuCancelResult_Click));
    item(mnuSetup, call(&frmMain::mnuSetup_Click));
    item(mnuColorScheme, call(&frmMain::mnuColorScheme_Click));
    item(mnuConsolidated, call(&frmMain::mnuConsolidated_Click));

    item(mnuOutPatient, call(&frmMain::cmdCharge_Click));
    item(mnuAssessment, call(&frmMain::btnAssessment_Click));
    item(mnuInPatient, call(&frmMain::btnInRequest_Click));
    item(mnuPharmacyRequest, call(&frmMain::btnPHRequest_Click));
    item(mnuCSRRequest, call(&frmMain::btnCSRequest_Click));
    // Acts as the first button of the main bar, index 0, and therefore also hides the request and
    // maintenance panels.
    item(mnuResultEntry, [this] { cmdMain_Click(0); });
    item(mnuCreditMemo, call(&frmMain::mnuCreditMemo_Click));

    item(DoctorPF, call(&frmMain::DoctorPF_Click));
    item(DoctorPFReport, call(&frmMain::DoctorPFReport_Click));
    // One handler serves the whole list; each action carries its own report code. The code is
    // copied into the lambda with an initialiser because a structured binding cannot be captured
    // by its bare name before C++20.
    for (const auto &[action, code] : mnuOldReportItems)
        item(action, [this, code = code] { mnuOldReport_Click(code); });
    for (const auto &[action, code] : mnuDailyReportItems)
        item(action, [this, code = code] { mnuDailyReport_Click(code); });
    item(mnuPFStat, call(&frmMain::mnuPFStat_Click));
    item(cmbModifyRP, call(&frmMain::cmbModifyRP_Click));
    item(cmbCathAdd, call(&frmMain::cmbCathAdd_Click));
    item(cmdInventory, call(&frmMain::cmdInventory_Click));
    item(invConsign, call(&frmMain::invConsign_Click));

    // The window's own key: the stand-by window, whichever control has the focus.
    auto *standBy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), this);
    // The shortcut belongs to this window and keeps Qt's default window context, so it answers
    // only while this window is the active one. The object name lets it be found among the
    // window's children.
    standBy->setObjectName(QStringLiteral("keyStandBy"));
    connectHandler(standBy, &QShortcut::activated, this, &frmMain::showStandByKeepingTimers);
}

// Gate for the user logs, the two rights windows and the system settings. It asks the current user
// at each click and is false when nobody is logged in; the caller shows the refusal.
bool frmMain::AdministrativeCheck() const
{
    const Session &s = session();
    return s.CurrentUser && s.CurrentUser->CheckUserSettings();
}

// Does nothing when the session has no character, so callers need not test for one.
void frmMain::stopBonzi()
{
    if (AnimatedCharacter *bonzi = session().Bonzi)
        bonzi->Stop();
}

// ---- Main bar ------------------------------------------------------------------------------

void frmMain::cmdMain_Click(int index)
{
    // Both panels are hidden before the choice, so at most one is visible afterwards. Index 1
    // shows the request panel and 2 the maintenance panel; 0, 3 and any other index leave both
    // hidden.
    pctRequest->setVisible(false);
    pctMaintenance->setVisible(false);
    switch (index) {
    case 0:
        showBeside<frmStatusPatientList>();
        break;
    case 1:
        pctRequest->setVisible(true);
        break;
    case 2:
        pctMaintenance->setVisible(true);
        break;
    case 3: {
        frmReportBrowser &browser = frmReportBrowser::instance();
        // Owned by the main window: it stays above it and goes with it.
        browser.winId();
        // The winId call above is made for its effect: it forces the native window into being.
        // Before that, windowHandle is null and there would be nothing to give a parent to.
        if (QWindow *w = browser.windowHandle())
            w->setTransientParent(windowHandle());
        browser.show();
        browser.raise();
        break;
    }
    default:
        break;
    }
}

void frmMain::cmdPendingReq_Click()
{
    // The cursor object comes first and lives until the handler returns, so it spans both stopping
    // the character and opening the window.
    WaitCursor hourglass(this, true);
    stopBonzi();
    showShared<frmNursingRequest>();
}

void frmMain::cmdPrepaid_Click()
{
    // The same window class serves this entry and cmdPackage_Click; only the mode text handed over
    // here tells them apart.
    showShared<frmRequestFormPackage>(
        [](frmRequestFormPackage &w) { w.setMode(QStringLiteral("PREPAID_MODULE")); });
}

void frmMain::cmdScheduledRequests_Click()
{
    // Forwards to the appointment button's handler, so both buttons keep opening the same
    // scheduling window.
    cmdAppointment_Click();
}

void frmMain::cmdPackage_Click()
{
    showShared<frmRequestFormPackage>(
        [](frmRequestFormPackage &w) { w.setMode(QStringLiteral("CLINICAL_MODULE")); });
}

void frmMain::lblRequest_Click()
{
    showShared<frmRequestPrinting>();
}

void frmMain::cmdAppoint_Click()
{
    // The list reads the mode when it loads, so the mode comes before any touch of the window.
    session().AppointmentMode = QStringLiteral("SHOW");
    // These settings go onto the shared window through the set-up callback, so they are made anew
    // at each opening from here. Editing is hidden and cmdPresent is offered in its place.
    showShared<frmEditAppointment>([](frmEditAppointment &w) {
        w.Command1->setEnabled(false);
        w.cmdEdit->setVisible(false);
        w.cmdPresent->setVisible(true);
    });
}

void frmMain::btnRequestStat_Click()
{
    WaitCursor hourglass(this, true);
    showShared<frmRequestStatus>();
}

// ---- Request panel -------------------------------------------------------------------------

void frmMain::cmdCharge_Click()
{
    // Searches for the out-patient visit, applies the two refusals, then fills the shared request
    // window and runs it. The early returns all come before this handler touches frmOutPatient, so
    // a refusal or an abandoned search leaves that window alone. A throw anywhere in the try block
    // ends in fail.
    const Session &s = session();
    // Asks exists first because instance would otherwise create a window merely to unload it. The
    // unloading comes before the message, so the half-filled window is gone by the time the user
    // reads it.
    auto fail = [](const std::exception &e) {
        // A window the failure left half filled is never shown.
        if (frmOutPatient::exists())
            frmOutPatient::instance().Unload();
        const QString line =
            QStringLiteral("Searcher DLL(") +
            components::componentName(components::ComponentKind::RadiologySearch).fileName +
            QStringLiteral(") error.");
        MsgBox(failureText(e, line), vbCritical | vbOKCancel,
               QStringLiteral("Diagnostic Imaging System"), failureDetails(e));
    };
    try {
        // The session owns the search component; this is a borrowed pointer. A missing component
        // is turned into an exception so that it takes the same reporting path as a failure of the
        // search itself.
        components::RadiologySearchComponent *search = s.PatientSearch.get();
        if (!search)
            throw std::runtime_error("Object variable or With block variable not set");
        // A false answer ends the entry without any message.
        if (!search->PatientListing(
                QString(), components::RadiologySearchComponent::OutpatientVisitListing, true))
            return;
        // The visit is copied, so the checks and the filling below work on one fixed record
        // whatever the component holds later.
        const db::OutpatientVisit opd = search->Outpatient;
        // Today comes from the server, not from this workstation's clock. It is formatted as text
        // because the billing date is compared as text.
        const QString today = compat::formatDate(GetServerDate(), QStringLiteral("mm/dd/yyyy"));

        // Only a billing date equal to today, character for character, refuses the entry. An empty
        // date or one of another day passes, and so would today's date written without its leading
        // zeros.
        if (!opd.BillingDate.isEmpty() && opd.BillingDate == today) {
            MsgBox(closedBillText(), vbExclamation, QStringLiteral("Closed Bill"));
            return;
        }
        // A personal account is recognised by the hospital number and the account number being the
        // same. With the setting on, 1001 and 1001 is refused while 1001 and 2050 goes on; with it
        // off, neither is.
        if (s.RisNoPersonalAccount && opd.HospitalNumber == opd.AccountNum) {
            MsgBox(personalAccountText(), vbInformation, QStringLiteral("Message"));
            return;
        }

        // The start-up runs at the first touch of a box and reads these two.
        frmOutPatient &w = frmOutPatient::instance();
        w.setIdNum(opd.Idnumber);
        w.setHospNum(opd.HospitalNumber);
        w.txtHospNo()->setText(opd.HospitalNumber);
        w.txtOPDNo()->setText(opd.Idnumber);
        w.txtSname()->setText(opd.LastName);
        w.txtFname()->setText(opd.FirstName);
        w.txtMname()->setText(opd.MiddleName);
        w.txtRoomNo()->setText(QStringLiteral("OPD"));
        w.txtBirth()->setText(opd.BirthDate);
        w.txtAge()->setText(opd.Age);
        // Account name, number and company are looked up by the visit's Idnumber and not taken
        // from the search record.
        w.txtAccountName()->setText(GetAccountAndCompany(opd.Idnumber));
        w.txtAccountNum()->setText(GetAccountNum(opd.Idnumber));
        w.txtAccount()->setText(GetAccountCompany(opd.Idnumber));
        w.lblAccountName()->setText(GetAccountCompany(opd.Idnumber));
        w.txtPhilhealth()->setText(GetOPDPhilhealthNum(opd.Idnumber));
        // Only an exact capital M selects the first option; every other value, an empty one
        // included, selects the second. The gender text set here is used again for the combined
        // age and sex box.
        if (opd.Sex == QLatin1String("M")) {
            w.optSex()[0]->setValue(true);
            w.txtGender()->setText(QStringLiteral("Male"));
        } else {
            w.optSex()[1]->setValue(true);
            w.txtGender()->setText(QStringLiteral("Female"));
        }
        // An empty status selects option 1 and leaves txtCivil unwritten here; the other branch
        // also copies the chosen option's caption into it.
        if (opd.CivilStatus.isEmpty()) {
            w.optCivil()[1]->setValue(true);
        } else {
            // A code without an option (7, -1) fails here, before anything is shown.
            int index = compat::isNumeric(opd.CivilStatus) ? compat::cint(opd.CivilStatus) : 1;
            // Code 6 shares option 3. So "2" gives option 2, "6" gives option 3, and a text that
            // is not a number gives option 1.
            if (index == 6)
                index = 3;
            OptionButton *civil = w.optCivil()[index];
            civil->setValue(true);
            w.txtCivil()->setText(civil->text());
        }
        w.txtHouse()->setText(opd.HouseStreet);
        w.txtBarangay()->setText(opd.Barangay);
        w.txtTown()->setText(opd.Town + QStringLiteral(", ") + opd.Province);
        w.setAccount(opd.company);
        w.setCompanyClassID(opd.CompanyClassID);
        // With this setting on, the "0" makes the box non-blank, so the test further down skips
        // the attending doctor lookup and the doctor's name stays empty.
        if (s.SetupOutsideDoctors)
            w.txtDoctorID()->setText(QStringLiteral("0"));
        w.txtDoctor()->setText(QString());
        w.txtFileNumber()->setText(SearchFileNum(compat::trim(opd.HospitalNumber)));
        // This box and the address are built from boxes filled above, so they must come after
        // them. Age 34 and an M give "34/Male".
        w.txtAgeSex()->setText(w.txtAge()->text() + QStringLiteral("/") + w.txtGender()->text());
        w.txtAddress()->setText(w.txtHouse()->text() + QStringLiteral(" ") +
                                w.txtBarangay()->text() + QStringLiteral(" ") +
                                w.txtTown()->text());
        // Falls back on the attending doctor of the visit when no doctor is set yet. That lookup
        // may itself come back blank, and then no name is asked for.
        if (compat::trim(w.txtDoctorID()->text()).isEmpty()) {
            const QString doctor = GetAttendingDoctor(opd.Idnumber);
            w.txtDoctorID()->setText(doctor);
            if (!compat::trim(doctor).isEmpty())
                w.txtDoctor()->setText(GetDoctorName(compat::trim(doctor)));
        }
        // Reached only when all the filling above went through without a throw; the window then
        // runs modally.
        w.exec();
    } catch (const std::exception &e) {
        fail(e);
    }
}

void frmMain::btnAssessment_Click()
{
    // The assessment keeps its hand-over values from one opening to the next.
    frmAssess::instance().exec();
}

void frmMain::btnInRequest_Click()
{
    showShared<frmInPatient>();
}

void frmMain::btnPHRequest_Click()
{
    showShared<frmPHEntry>();
}

void frmMain::btnCSRequest_Click()
{
    showShared<frmCSEntry>();
}

void frmMain::btnBorrowedFilmsStatus_Click()
{
    showShared<frmBorrowedFilmStatus>();
}

// ---- Maintenance panel ---------------------------------------------------------------------

void frmMain::btnFilms_Click()
{
    showShared<frmBuildFilms>();
}

void frmMain::btnExam_Click()
{
    showShared<frmExamBuild>();
}

void frmMain::btnInterpretation_Click()
{
    showShared<frmInterpretBuild>();
}

void frmMain::btnDefault_Click()
{
    showShared<frmRadiologist>();
}

void frmMain::cmdVerifyRights_Click()
{
    // The check comes before showShared, so a refused user never gets as far as the rights window.
    if (!AdministrativeCheck()) {
        accessDenied();
        return;
    }
    showShared<frmVerifyRights>();
}

void frmMain::cmdDeleteResult_Click()
{
    // The window itself asks for right 35 and the administrative check, and refuses with the
    // menu item's phrase and message.
    showShared<frmRequestNumEntry>();
}

void frmMain::cmdUserlogs_Click()
{
    if (!AdministrativeCheck()) {
        accessDenied();
        return;
    }
    // A dialog of its own for each click, not the shared instance: it is created after the check
    // and destroyed when the handler returns.
    frmUserLogs logs(this);
    logs.exec();
}

void frmMain::cmdAppointment_Click()
{
    showShared<frmScheduling>();
}

void frmMain::cmdReceivableEntry_Click()
{
    // Either letter is enough: a user with only S gets in, and the refusal needs both to be
    // missing. With nobody logged in both tests are false, so the entry is refused.
    if (!hasRightsLetter(QStringLiteral("A")) && !hasRightsLetter(QStringLiteral("S"))) {
        MsgBox(QStringLiteral("Unauthorized Access."), vbCritical, appTitle());
        return;
    }
    showShared<frmReceivableSearch>();
}

void frmMain::cmdUserRights_Click()
{
    if (!AdministrativeCheck()) {
        accessDenied();
        return;
    }
    showShared<frmUserRights>();
}

void frmMain::cmdCensus_Click()
{
    showShared<frmCensus>();
}

void frmMain::cmdFileNumbers_Click()
{
    showShared<frmFileNumbers>();
}

void frmMain::cmdLedger_Click()
{
    showShared<frmLedger>();
}

void frmMain::cmdSlip_Click()
{
    showShared<frmVerifySlip>();
}

void frmMain::cmdDuplicate_Click()
{
    // Stays open beside the main window instead of blocking it. The request form menu item ends
    // here too.
    showBeside<frmReprint>();
}

void frmMain::cmdWalkInUpdate_Click()
{
    showShared<frmWalkInUpdate>();
}

void frmMain::btnAssessmentStatus_Click()
{
    showShared<frmAssessStatus>();
}

void frmMain::btnRequestEntry_Click()
{
    showShared<frmBackLog>();
}

void frmMain::btnAdjust_Click()
{
    // The adjust and waste buttons run the same routine; this member is all that differs, 1 here
    // and 2 for waste, so it has to be written before the call.
    m_filmAdjustOrWaste = 1;
    AdjustFilmsOfRequest();
}

void frmMain::btnWaste_Click()
{
    m_filmAdjustOrWaste = 2;
    AdjustFilmsOfRequest();
}

// ---- Menu "&File" --------------------------------------------------------------------------

void frmMain::mnuDefault_Click()
{
    showShared<frmDefaultRadio>();
}

void frmMain::mnuPendingRequest_Click()
{
    // As with the pending request button, the character is stopped before the window opens.
    stopBonzi();
    showShared<frmNursingRequest>();
}

void frmMain::mnuTat_Click()
{
    // The password first; the letter is asked only of those who passed it.
    if (!hospitalPasswordAccepted() || !hasRightsLetter(QStringLiteral("A"))) {
        // A failed password and a missing letter give the same message, so the user is not told
        // which of the two it was.
        MsgBox(QStringLiteral("Access Denied!"), vbExclamation, QStringLiteral("Message"));
        return;
    }
    showShared<frmBuildTAT>();
}

void frmMain::mnuCancelResult_Click()
{
    showShared<frmRequestNumEntry>(); // the window checks the user
}

void frmMain::mnuSetup_Click()
{
    // Same gate as the rights windows, but with a refusal that names the system settings and uses
    // the critical icon.
    if (!AdministrativeCheck()) {
        MsgBox(QStringLiteral("System Settings Access Denied!"), vbCritical, appTitle());
        return;
    }
    showShared<frmSetup>();
}

void frmMain::mnuColorScheme_Click()
{
    frmColorScheme scheme(this);
    // The result of the dialog is not looked at, so the scheme is applied again below however the
    // dialog was closed.
    scheme.exec();
    // Activation re-applies the scheme too; a window that never lost the focus still gets it.
    ApplyColorScheme();
}

void frmMain::mnuConsolidated_Click()
{
    showShared<frmAdmittedER>();
}

// ---- Menu "&Request" -----------------------------------------------------------------------

void frmMain::mnuCreditMemo_Click()
{
    // The charge slip is that of a request of the current section that may still be cancelled:
    // found by a blank search or picked in the list.
    clsRequestSearch search;
    // The section and the cancel mode are set before Validate, because that call runs the search
    // they are meant to narrow.
    search.setRevenueID(session().CurrentRevenueID);
    search.setCancelMode(true);
    // The single space is the blank search. If it returns false, the handler ends quietly and the
    // credit memo window is not opened.
    if (!search.Validate(QStringLiteral(" ")))
        return;
    // The callback borrows search by reference; it is a local that lives until this handler
    // returns. Four values come from the search, and the room is handed over empty.
    showShared<frmCreditMemo>([&search](frmCreditMemo &w) {
        w.setHospNum(search.HospNum());
        w.setIdNum(search.IdNum());
        w.setRefNum(search.RefNum());
        w.setTransDate(search.TransDate());
        w.setRoomID(QString());
    });
}

// ---- Menus "Professional Fee" and "Tools" --------------------------------------------------

void frmMain::DoctorPF_Click()
{
    showShared<frmDoctorPF>();
}

void frmMain::DoctorPFReport_Click()
{
    // The dialog is given its report code in the callback, so this entry fixes which report it
    // runs.
    showReportDialog<frmDateRangeWithID>(
        [](frmDateRangeWithID &w) { w.setReportCode(QStringLiteral("DOCTORPF")); });
}

// ---- Menu "Options" ------------------------------------------------------------------------

void frmMain::mnuOldReport_Click(const QString &code)
{
    frmDateRange &dialog = frmDateRange::instance();
    // The code is written before the branch, so both ways to exec below find it in the shared
    // dialog. Any code but PROFFEES opens the dialog at once, with no login asked.
    dialog.setReportCode(code);
    if (code != QLatin1String("PROFFEES")) {
        dialog.exec();
        return;
    }
    // The fees ask who is there first, and the right is the logged-in user's.
    frmDeletePassword verify(this);
    verify.lblRemarks->setText(QStringLiteral("User Login Information needed."));
    verify.exec();
    // Both conditions must hold: the login prompt was passed and the session has the fee report
    // right. A cancelled prompt therefore gets the same message as a missing right.
    if (verify.OKProceed() && session().ProfFeeReportRight)
        dialog.exec();
    else
        MsgBox(QStringLiteral("Insufficient User Rights."));
    // Runs after the fees were shown and after a refusal alike, so the fees code does not stay
    // behind in the shared dialog. The early return above skips it, so other codes remain until
    // the next one is written.
    dialog.setReportCode(QString());
}

// Unlike the date range reports, this goes through OpenDailyReport and asks for no login here.
void frmMain::mnuDailyReport_Click(const QString &code)
{
    // The code is written just before the modal show, which loads the dialog afresh.
    OpenDailyReport(code);
}

void frmMain::mnuPFStat_Click()
{
    // The fee status asks who is there first, and the right is the logged-in user's.
    frmDeletePassword verify(this);
    verify.lblRemarks->setText(QStringLiteral("User Login Information needed."));
    verify.exec();
    // The same double condition as for the PROFFEES report: passing the prompt does not help when
    // the session lacks the right, and the right does not help without the prompt.
    if (verify.OKProceed() && session().ProfFeeReportRight)
        showShared<frmPFStat>();
    else
        MsgBox(QStringLiteral("Insufficient User Rights."));
}

void frmMain::cmbModifyRP_Click()
{
    showShared<frmChangeRequestDoc>();
}

void frmMain::cmbCathAdd_Click()
{
    // Built for this one opening and destroyed on return, so nothing typed in it carries over
    // through a shared instance.
    frmCathLabCon consignment(this);
    consignment.exec();
}

// Opens no window of its own: the session's inventory component does the work. The pointer is
// tested all the same, and without a component the handler does nothing.
void frmMain::cmdInventory_Click()
{
    // The item is reachable only where the component was made (setting 42 and right 46).
    if (components::InventoryComponent *inventory = session().InventoryComponent.get())
        inventory->Adjust();
}

void frmMain::invConsign_Click()
{
    showShared<frmInvConsign>();
}

// ---- Keys ----------------------------------------------------------------------------------

void frmMain::showStandByKeepingTimers()
{
    // The handler only shows the stand-by window and stops no timer itself.
    showStandBy();
}

} // namespace ris
