/*
 * Drives a modal dialog that finds a patient and shows one of two reports: the current section's
 * ledger, or a statement of account when Include Payment is ticked. A search fills the hospital
 * and registration number boxes, and the later steps work from those boxes: the patient's details
 * are read again for each report and not kept. The department buttons switch the session's
 * section, whose name or revenue ID then goes into the report. The ledger is launched with named
 * values after a stored procedure has run; the statement is opened with values by position and
 * then given two subreports.
 */
#include "receivables/frmledger.h"

#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/reportlayer.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/soapatient.h"
#include "core/twips.h"
#include "core/widgets/formbehaviours.h"
#include "platform/reportengine/reportengine.h"
#include "platform/usercomponent/usercomponent.h"
#include "receivables/departmentbuttons.h"

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// Used both to create the buttons and to load them, so the two ranges stay equal.
constexpr int kDepartmentButtons = 11;
const QString kTitle = QStringLiteral("Diagnostic Imaging System");

// Gives an empty string when the session has no user, since CurrentUser may be null. The stored
// procedure and the report's USERID value both take the code from here, so they agree.
QString userCode()
{
    const Session &s = session();
    return s.CurrentUser ? s.CurrentUser->employeecode() : QString();
}

} // namespace

// Only builds and connects the widgets. What depends on the session's settings waits for
// Form_Load, which exec runs.
frmLedger::frmLedger()
{
    setObjectName(QStringLiteral("frmLedger"));
    setWindowTitle(QStringLiteral("Patient Ledger"));
    setModal(true);

    Shape2 = makeTitleBand(this, Label6, QStringLiteral("Patient's Ledger "));

    fraDepartment = makeDepartmentGroup(this, QStringLiteral("Department"), optDepartment, 1,
                                        kDepartmentButtons);

    QHBoxLayout *search = makePatientSearchRow(this, txtSearch, cmdSearch);

    fraPatient = makeGroup(this, QStringLiteral("fraPatient"), QStringLiteral("PATIENT DETAILS"));
    txtHospNum = makeDisplayBox(fraPatient, QStringLiteral("txtHospNum"));
    txtIDNum = makeDisplayBox(fraPatient, QStringLiteral("txtIDNum"));
    txtLastName = makeDisplayBox(fraPatient, QStringLiteral("txtLastName"));
    txtCompany = makeDisplayBox(fraPatient, QStringLiteral("txtCompany"));
    txtRoom = makeDisplayBox(fraPatient, QStringLiteral("txtRoom"));
    txtRoomRate = makeDisplayBox(fraPatient, QStringLiteral("txtRoomRate"));
    auto *details = new QFormLayout(fraPatient);
    details->addRow(QStringLiteral("Hospital No.:"), txtHospNum);
    details->addRow(QStringLiteral("Adm No.:"), txtIDNum);
    details->addRow(QStringLiteral("Name:"), txtLastName);
    details->addRow(QStringLiteral("Company:"), txtCompany);
    details->addRow(QStringLiteral("Room:"), txtRoom);
    details->addRow(QStringLiteral("Room Rate:"), txtRoomRate);

    chkPayment = makeCheck(this, QStringLiteral("chkPayment"), QStringLiteral("Include &Payment"));
    cmdView = makeButton(this, QStringLiteral("cmdView"), QStringLiteral("&View Ledger"));
    cmdView->setIcon(
        themeIcon(QStringLiteral("document-print-preview"), QStyle::SP_FileDialogDetailedView));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkPayment);
    buttons->addStretch();
    // Push buttons inside a QDialog are auto-default unless told otherwise, so Enter could press
    // one of them in addition to the box's own returnPressed search.
    for (QPushButton *b : {cmdSearch, cmdView, cmdClose}) {
        // Enter in the search box searches; it must not press a button.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    for (QPushButton *b : {cmdView, cmdClose}) {
        b->setMinimumWidth(twipsToPx(1300, this));
        buttons->addWidget(b);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addWidget(fraDepartment);
    layout->addLayout(search);
    layout->addWidget(fraPatient, 1);
    layout->addLayout(buttons);
    resize(twipsToPx(8400, this), twipsToPx(5600, this));

    // One handler serves the whole button array and receives the index of the button clicked.
    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmLedger::optDepartment_Click);
    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmLedger::cmdSearch_Click);
    connectHandler(txtSearch, &QLineEdit::returnPressed, this, &frmLedger::cmdSearch_Click);
    connectHandler(cmdView, &QPushButton::clicked, this, &frmLedger::cmdView_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Loads the session-dependent parts before each modal run, so a reused window picks up changed
// settings. Showing the dialog with show or open would skip this step.
int frmLedger::exec()
{
    Form_Load();
    return QDialog::exec();
}

// A failure to read the sections is reported and swallowed here, so the window still opens and a
// patient can be searched for.
void frmLedger::Form_Load()
{
    const Session &s = session();
    colourTitleBand(Shape2, Label6, &optDepartment);
    // Hides the choice of section where the setup does not unify the sections. The buttons are
    // loaded either way.
    fraDepartment->setVisible(s.SetupUnifiedSections);
    try {
        loadDepartmentButtons(optDepartment, kDepartmentButtons);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("sections"), kTitle);
    }
}

// Acts only for the button that is now on. The section to switch to is held in the button's tag,
// not in its index. The patient boxes stay untouched, so the same patient can be viewed for
// another section without a new search.
void frmLedger::optDepartment_Click(int index)
{
    if (!optDepartment[index]->value())
        return;
    try {
        SwitchSection(optDepartment.tag(index));
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("section's settings"), kTitle);
    }
}

// When no patient is picked the detail boxes are left alone; otherwise they are filled from the
// two numbers that pickListedPatient was given to fill.
void frmLedger::cmdSearch_Click()
{
    if (!pickListedPatient(txtSearch->text(), txtHospNum, txtIDNum))
        return;
    loadPatientDetails();
}

// Looks the patient up by the numbers now in the boxes. A failed read is reported here and yields
// a default-constructed record, so callers need no handler of their own and carry on with that
// record.
SoaPatient frmLedger::readDetails()
{
    try {
        return ReadPatientInfoForSOA(compat::trim(txtHospNum->text()), txtIDNum->text());
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("patient's details"), kTitle);
        return {};
    }
}

void frmLedger::loadPatientDetails()
{
    const SoaPatient p = readDetails();
    // No row: no name of an earlier patient beside the new numbers.
    txtLastName->setText(p.PatientName);
    txtCompany->setText(p.company);
    txtRoom->setText(p.RoomID);
    txtRoomRate->setText(p.RoomRate);
}

// Both numbers must be present before either report is tried. The registration number is tested
// first, so with both boxes empty only that message appears.
void frmLedger::cmdView_Click()
{
    if (txtIDNum->text().isEmpty()) {
        const QString message = QStringLiteral(
            "There was a problem retrieving patient's registration number. Unable to continue.");
        MsgBox(message, vbInformation, kTitle);
        return;
    }
    if (txtHospNum->text().isEmpty()) {
        MsgBox(QStringLiteral(
                   "There was a problem retrieving patient's hospital number. Unable to continue."),
               vbInformation, kTitle);
        return;
    }
    // Set after the checks, so their message boxes open under the normal cursor.
    WaitCursor wait(this, true);
    if (chkPayment->value() == vbChecked)
        PrintStatementOfAccount();
    else
        ShowLedgerReport();
}

// Values are matched to the report by name, so their order is free but their spelling is not. For
// a section named Ultrasound the title becomes PATIENT'S ULTRASOUND LEDGER. ADMISSION is the
// number from the window, while ACCTNO comes from the patient's record.
QList<QPair<QString, QVariant>> frmLedger::LedgerValues(const SoaPatient &p, const QString &idNum)
{
    const Session &s = session();
    return {
        {QStringLiteral("HOSPITAL"), s.InstitutionName},
        {QStringLiteral("ADDRESS"), s.InstitutionAddress},
        {QStringLiteral("TIN"), QString()},
        {QStringLiteral("TITLE"),
         QStringLiteral("PATIENT'S ") + s.CurrentSectionName.toUpper() + QStringLiteral(" LEDGER")},
        {QStringLiteral("USERID"), userCode()},
        {QStringLiteral("PATIENT"), p.PatientName},
        {QStringLiteral("ACCTNO"), p.AccountNum},
        {QStringLiteral("COMPANY"), LedgerCompany(p)},
        {QStringLiteral("HOSPITALNO"), p.HospNum},
        {QStringLiteral("ROOM"), p.RoomID},
        {QStringLiteral("ADMITTED"), p.AdmDate},
        {QStringLiteral("ADMITTEDTIME"), p.AdmTime},
        {QStringLiteral("DISCHARGED"), p.DcrDate},
        {QStringLiteral("DISCHARGEDTIME"), p.DcrTime},
        {QStringLiteral("ADDRESS1"), p.Address1},
        {QStringLiteral("ADDRESS2"), p.Address2},
        {QStringLiteral("ADMISSION"), idNum}};
}

// Values are matched by position, so adding or removing one shifts those after it. The two empty
// strings hold places 15 and 16 and keep the revenue ID in place 17. Place 14 is the user's name,
// where the ledger report carries the user's code.
QVariantList frmLedger::StatementValues(const SoaPatient &p, const QString &idNum)
{
    const Session &s = session();
    return {idNum,
            p.AccountNum,
            s.InstitutionAddress,
            p.PatientName,
            PatientAddress(p),
            p.company,
            p.HospNum,
            p.AdmDate,
            p.DcrDate,
            p.RoomID,
            p.RoomRate,
            p.AdmTime,
            p.DcrTime,
            s.CurrentUser ? s.CurrentUser->employeename() : QString(),
            QString(),
            QString(),
            s.CurrentRevenueID};
}

// The procedure gets the patient type, registration number, section and user, and runs before the
// report is launched. Its returned rows are not used here; it is called for its effect.
void frmLedger::ShowLedgerReport()
{
    const Session &s = session();
    const QString idNum = txtIDNum->text();
    // Stands outside the try because readDetails reports its own failures.
    const SoaPatient p = readDetails();
    try {
        s.connection().call(QStringLiteral("RADIOLOGY..spRadio_Ledger"),
                            {LedgerPatientType(idNum), idNum, s.CurrentRevenueID, userCode()});
        ReportLaunch launch;
        launch.kind = ReportLaunch::Kind::Named;
        launch.path = ReportsPrefix() + QStringLiteral("RadioLedger.rpt");
        launch.database = QStringLiteral("RADIOLOGY");
        launch.named = LedgerValues(p, idNum);
        launch.title = QStringLiteral("PATIENT'S LEDGER");
        launch.upperCaseNames = true;
        // The report window outlives this one, beside the main window.
        launch.modal = false;
        reportLayer().launch(launch, *this);
    } catch (const std::exception &e) {
        // Drops whatever report the failed launch may have left in the session, so later code does
        // not find it there.
        session().CurrentReport.reset();
        ShowFailure(e, QStringLiteral("The patient's ledger could not be shown."), kTitle);
    }
}

// The steps build on each other through the session: OpenReport sets CurrentReport, the header
// name is written to it, the subreports are added, and only then is it shown.
void frmLedger::PrintStatementOfAccount()
{
    Session &s = session();
    const QString idNum = txtIDNum->text();
    const SoaPatient p = readDetails();
    OpenReport(ReportsPrefix() + QStringLiteral("StatementOfAccountPatientsLedgerByDepartment.rpt"),
               QStringLiteral("BILLING"), StatementValues(p, idNum));
    // ReportReady is how OpenReport tells its outcome; CurrentReport is used only after this test.
    if (!s.ReportReady)
        return;
    // The seventeen values carry the hospital's address only: its name heads the statement.
    s.CurrentReport->setHeaderName(s.InstitutionName);
    try {
        // Each subreport takes a single value, the registration number without surrounding blanks.
        const QVariantList account{compat::trim(idNum)};
        OpenSubreport(QStringLiteral("HospitalBill"), QStringLiteral("BILLING"), account);
        OpenSubreport(QStringLiteral("MedicalFee"), QStringLiteral("BILLING"), account);
    } catch (const std::exception &e) {
        // The report and its ready flag are reset together, so a statement lacking a subreport is
        // not left marked as ready.
        s.CurrentReport.reset();
        s.ReportReady = false;
        ShowFailure(e, QStringLiteral("The statement of account could not be shown."), kTitle);
        return;
    }
    // Reached only when the main report and both subreports have opened.
    PrintOrPreviewReport(false, QStringLiteral("Patient Ledger"), false, 1, QString(), QString(),
                         QString(), QString(), QString());
}

} // namespace ris
