/*
 * Lists the pending package requests of the session's current revenue id, or the prepaid ones when
 * s_mode says so, and lets the user mark one as recognized and print its request form. exec runs
 * Form_Load, which colours the window, settles the section and loads the list; a section button
 * chosen later switches the section and loads again. Recognized and Print both act on the grid's
 * current row and find their cells by column position. The session carries the section, the
 * revenue id and the open report between these steps.
 */
#include "supplies/frmrequestformpackage.h"

#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/packagerequests.h"
#include "platform/reportengine/reportengine.h"
#include "platform/usercomponent/usercomponent.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// The highest button index, not the number of buttons: the constructor makes 0 to 11, while
// Form_Load colours and selects from 1 up.
constexpr int kSectionButtons = 11;
// The two cells every action reads by position, whatever list is loaded.
constexpr int kHospNumCol = 1;
// Counted with the narrow fixed column as 0. Both list sources have to deliver the charge slip
// here, or the wrong cell is marked and printed.
constexpr int kChargeSlipCol = 8;

const QString kPrepaidMode = QStringLiteral("PREPAID_MODULE");

// Widths (twips) of the columns a list brings, by name; any other keeps the grid's default.
const QHash<QString, int> kColumnTwips = {
    {QStringLiteral("hospnum"), 1000},     {QStringLiteral("idnum"), 1000},
    {QStringLiteral("lastname"), 1300},    {QStringLiteral("firstname"), 1200},
    {QStringLiteral("middlename"), 1100},  {QStringLiteral("itemid"), 800},
    {QStringLiteral("description"), 3200}, {QStringLiteral("chargeslip"), 1100},
    {QStringLiteral("status"), 900},       {QStringLiteral("requestdate"), 1100},
    {QStringLiteral("transdate"), 1700},   {QStringLiteral("roomid"), 700},
    {QStringLiteral("age"), 500},          {QStringLiteral("birthdate"), 1100},
    {QStringLiteral("packageid"), 900},
};
const QString kExitPhrase = QStringLiteral("Exit Pending Request Form; ");

void logPhrase(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

} // namespace

frmRequestFormPackage::frmRequestFormPackage()
{
    setObjectName(QStringLiteral("frmRequestFormPackage"));
    setWindowTitle(QStringLiteral("Pending Requests"));
    setModal(true);

    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::StyledPanel);
    Shape2->setAutoFillBackground(true);
    Label6 = makeLabel(Shape2, QStringLiteral("Label6"), QStringLiteral("Pending Requests"));
    QFont heading = Label6->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    Label6->setFont(heading);
    auto *band = new QVBoxLayout(Shape2);
    band->addWidget(Label6);
    auto *sections = new QHBoxLayout;
    // The buttons start hidden and without a caption; Form_Load passes them to ShowSectionButtons
    // when unified sections are set up.
    for (int i = 0; i <= kSectionButtons; ++i) {
        OptionButton *b =
            optDepartment.add(i, makeOption(Shape2, optDepartment.nameOf(i), QString()));
        b->setAutoFillBackground(true);
        b->setVisible(false);
        sections->addWidget(b);
    }
    sections->addStretch();
    band->addLayout(sections);

    Label3 = makeLabel(this, QStringLiteral("Label3"),
                       QStringLiteral("Double-click on the patient you want to process."));

    grdRequest = new FlexGrid(this);
    grdRequest->setObjectName(QStringLiteral("grdRequest"));
    grdRequest->setFixedRows(1);
    grdRequest->setFixedCols(1);
    // The headings and one blank row, the same shape an empty list gets later.
    grdRequest->setRows(2);

    cmdAccept = makeButton(this, QStringLiteral("cmdAccept"), QStringLiteral("Recognized"));
    cmdAccept->setIcon(themeIcon(QStringLiteral("dialog-ok-apply"), QStyle::SP_DialogApplyButton));
    cmdPrint = makeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print Request Form"));
    cmdPrint->setIcon(themeIcon(QStringLiteral("document-print"), QStyle::SP_FileIcon));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    for (QPushButton *b : {cmdAccept, cmdPrint, cmdClose})
        b->setAutoDefault(false);
    // Both stay off until a load finds at least one request.
    cmdAccept->setEnabled(false);
    cmdPrint->setEnabled(false);

    auto *commands = new QHBoxLayout;
    commands->addWidget(Label3);
    commands->addStretch();
    commands->addWidget(cmdAccept);
    commands->addWidget(cmdPrint);
    commands->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addWidget(grdRequest, 1);
    layout->addLayout(commands);
    resize(twipsToPx(15000, this), twipsToPx(7800, this));

    // One handler serves the whole array and receives the index of the button clicked.
    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmRequestFormPackage::optDepartment_Click);
    connectHandler(cmdAccept, &QPushButton::clicked, this, &frmRequestFormPackage::cmdAccept_Click);
    connectHandler(cmdPrint, &QPushButton::clicked, this, &frmRequestFormPackage::cmdPrint_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmRequestFormPackage::cmdClose_Click);
}

int frmRequestFormPackage::exec()
{
    // The list is read before the dialog is shown, and again at each opening.
    Form_Load();
    return QDialog::exec();
}

void frmRequestFormPackage::Form_Load()
{
    Session &s = session();
    WaitCursor hourglass(this, true);
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(this, QPalette::Window, scheme.BackColor);
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        for (int i = 1; i <= kSectionButtons; ++i)
            setColor(optDepartment[i], QPalette::Window, scheme.BandColor);
        setColor(Label6, QPalette::WindowText, scheme.OtherColor);
    }
    // The poll sends the user here for the current section, so its list is loaded even without
    // section buttons, and when the current section has no button of its own.
    bool loaded = false;
    if (s.SetupUnifiedSections) {
        const int listed = ShowSectionButtons(optDepartment, kSectionButtons);
        const int current = FindSectionIndex(s.CurrentGType, true);
        // The section may have no button among those listed. If 4 are listed, only 1 to 4 are
        // taken here; any other index falls through to the plain load below.
        if (current >= 1 && current <= listed) {
            // A button that is already on would not change when set again, so its handler is
            // called directly; otherwise the list might not be loaded.
            if (optDepartment[current]->value())
                optDepartment_Click(current);
            else
                optDepartment[current]->setValue(true); // runs the section change and the load
            loaded = true;
        }
    }
    // Covers both a setup without unified sections and a section without a button. The flag keeps
    // the list from being read twice when a button has loaded it.
    if (!loaded)
        LoadPendingPackageRequests();
    s.NurseListLoaded = QStringLiteral("1");
    Label6->setText(
        (prepaidMode() ? QStringLiteral(" Industrial/Package ") : QStringLiteral(" Package ")) +
        Label6->text());
    // Replaces the title that optDepartment_Click may have set a moment ago; a later section click
    // puts the section name in front again.
    setWindowTitle(Label6->text());
    logPhrase(QStringLiteral("Open Pending Request Form; "));
}

bool frmRequestFormPackage::prepaidMode() const
{
    // An exact comparison, case included; any other value of s_mode means package requests.
    return s_mode == kPrepaidMode;
}

void frmRequestFormPackage::optDepartment_Click(int index)
{
    // Only the button that is on counts; one that has been released must not switch to its
    // section.
    if (!optDepartment[index]->value())
        return;
    try {
        // The section comes from the button's tag, not from its index.
        SwitchSection(optDepartment.tag(index));
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("section setup"), appTitle());
    }
    // The load takes the revenue id from the session, so it has to follow the switch. It runs even
    // when the switch has failed, with whatever id the session then holds.
    LoadPendingPackageRequests();
    setWindowTitle(session().CurrentSectionName + QStringLiteral(" ") + Label6->text());
}

void frmRequestFormPackage::LoadPendingPackageRequests()
{
    Session &s = session();
    db::RecordSet rs;
    try {
        db::Connection &c = s.connection();
        // The two modes read from different sources, but both are given the current revenue id,
        // and the result is shown by the same code.
        rs = prepaidMode() ? c.call(QStringLiteral("RADIOLOGY..spRadio_SearchPrepaidRequest"),
                                    {s.CurrentRevenueID})
                           : db::pendingPackageRequests(c, s.CurrentRevenueID);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list of pending requests"), appTitle());
        // Leaving before the grid is cleared keeps the earlier list on screen, with the buttons as
        // they were.
        return;
    }
    grdRequest->Clear();
    grdRequest->bind(rs);
    grdRequest->setColWidth(0, 200);
    // The heading, in lower case, is the key to the width: "HospNum" finds 1000 twips. A name not
    // in the table gives 0, which skips the call and leaves the column alone.
    for (int c = 1; c < grdRequest->Cols(); ++c)
        if (const int twips = kColumnTwips.value(grdRequest->TextMatrix(0, c).toLower()))
            grdRequest->setColWidth(c, twips);
    const bool any = rs.recordCount() > 0;
    // Without rows the grid still needs one line under the headings, so that the move to row 1
    // below has a cell to go to.
    if (!any)
        grdRequest->setRows(2);
    cmdAccept->setEnabled(any);
    cmdPrint->setEnabled(any);
    // The first request is current from the start, so the buttons act on it until the user moves.
    grdRequest->moveTo(1, 1);
}

void frmRequestFormPackage::cmdAccept_Click()
{
    const int row = grdRequest->Row();
    // Row 0 is the heading row and never a request.
    if (row < 1)
        return;
    // The slip is empty on the blank row of an empty list; the click then does nothing.
    const QString slip = grdRequest->TextMatrix(row, kChargeSlipCol).trimmed();
    if (slip.isEmpty())
        return;
    // The mark is written first and the form follows only if that worked. A failure has already
    // been shown by Update_PrintStatus, so nothing more is said here.
    if (!Update_PrintStatus(slip))
        return;
    logPhrase(QStringLiteral("Click Reognized the Prepaid Request; "));
    // Reads the slip from the current row again instead of receiving it, so the selection must not
    // move between marking and printing.
    PrintPackageRequestForm();
}

bool frmRequestFormPackage::Update_PrintStatus(const QString &chargeSlip)
{
    Session &s = session();
    try {
        db::Connection &c = s.connection();
        // Both calls mark by charge slip and revenue id; only the one for packages is also given
        // the employee id.
        if (prepaidMode())
            db::markPrepaidPrinted(c, chargeSlip, s.CurrentRevenueID);
        else
            db::markPackagePrinted(c, chargeSlip, s.CurrentRevenueID, s.CurrentEmployeeID);
        return true;
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("Failed to recognize. "),
                    QStringLiteral("Diagnostic Imaging System"));
        return false;
    }
}

void frmRequestFormPackage::cmdPrint_Click()
{
    // Prints without marking, so a form can be printed again with no change to the request's
    // status.
    PrintPackageRequestForm();
}

void frmRequestFormPackage::PrintPackageRequestForm()
{
    Session &s = session();
    const int row = grdRequest->Row();
    if (row < 1)
        return;
    const QString slip = grdRequest->TextMatrix(row, kChargeSlipCol).trimmed();
    const QString hospNum = grdRequest->TextMatrix(row, kHospNumCol);
    if (slip.isEmpty())
        return;
    const QString database = QStringLiteral("RADIOLOGY");
    try {
        // The values are handed over by position, so their order has to match the report's
        // parameters. The employee name is empty when the session has no user.
        OpenReport(ReportsPrefix() + QStringLiteral("RadioConsultationCharged.rpt"), database,
                   {slip, s.CurrentRevenueID, s.InstitutionName, s.InstitutionAddress,
                    s.InstitutionInfoLine,
                    s.CurrentUser ? s.CurrentUser->employeename() : QString(), hospNum, QString()});
        // The subreports belong to the main report and are opened only once it is ready; the print
        // or preview call below is made in either case.
        if (s.ReportReady) {
            // Given nothing, the photo follows the form's own hospital number.
            if (s.RisPatientPhoto)
                OpenSubreport(QStringLiteral("PatientPhoto"), QStringLiteral("Patient_data"), {});
            // Only this site code opens the two charge subreports, and both get the same slip,
            // revenue id and hospital number.
            if (s.SiteCode == QLatin1String("QIR")) {
                OpenSubreport(QStringLiteral("ItemCharged"), database,
                              {slip, s.CurrentRevenueID, hospNum});
                OpenSubreport(QStringLiteral("ItemCharged2"), database,
                              {slip, s.CurrentRevenueID, hospNum});
            }
        }
        PrintOrPreviewReport(false, QStringLiteral("Radiology Request Form"), false, 1, QString(),
                             QString(), QString(), QString(), QString());
    } catch (const report::ReportError &e) {
        // Dropped before the message is shown, so a report that failed halfway does not stay in
        // the session.
        s.CurrentReport.reset();
        ShowFailure(e, QStringLiteral("The request form could not be shown."), appTitle());
    }
}

void frmRequestFormPackage::cmdClose_Click()
{
    logPhrase(kExitPhrase);
    close();
}

void frmRequestFormPackage::done(int result)
{
    // Esc and the title bar's close button also end here, so leaving is logged even when cmdClose
    // was not used.
    logPhrase(kExitPhrase);
    QDialog::done(result);
}

} // namespace ris
