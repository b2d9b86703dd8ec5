// The main window's controls and their places: the top band with the main buttons and the
// alerts, the two hover panels over the picture, and the status band.

#include "core/controls.h"
#include "core/icons.h"
#include "core/session.h"
#include "core/twips.h"
#include "shell/frmmain.h"

#include "reports/frmreportbrowser.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// Builds the main window's widgets and menus, places them in layouts, and later fits them to the
// user, the site and the settings. buildControls fills the member pointers first and calls
// layOutWindow last, because the layout steps add those members and would otherwise find them
// unset. Picture buttons and their captions are tied by an index in Label1, which the build,
// layout and settings steps use alike. Hover handling, rights and click handlers are wired
// elsewhere; applyRisSettingMenus and applySettingsToWindow only change controls that already
// exist, so they must run after buildControls.
constexpr int MainButtonHeight = 52;
// The alerts and the request status share one height, so the band stays even whichever show.
constexpr int AlertHeight = 34;

// The name and icon are converted from Latin-1, so callers can pass plain literals. An icon size
// that is left out means 16 pixels; the alert band passes 20.
QPushButton *iconButton(QWidget *parent, const char *name, const QString &caption, const char *icon,
                        QStyle::StandardPixmap fallback, int iconSize = 16)
{
    QPushButton *b = makeButton(parent, QString::fromLatin1(name), caption);
    b->setIcon(themeIcon(QString::fromLatin1(icon), fallback));
    b->setIconSize(QSize(iconSize, iconSize));
    return b;
}

// A filled strip that only carries colour (the band colour of the scheme).
QFrame *band(QWidget *parent, const char *name)
{
    QFrame *f = makeFrame(parent, QString::fromLatin1(name));
    // A child widget does not paint its own background by default, so without this the strip would
    // show its parent's colour instead of the one set below.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    // This copies the highlight colour as it is now. A later change of the palette's Highlight
    // does not reach the strip by itself, because Window now has its own value.
    p.setColor(QPalette::Window, p.color(QPalette::Highlight));
    f->setPalette(p);
    return f;
}

// Labels made without a caption start empty and get their text later; the sunken frame marks their
// place in the status band even then.
QLabel *statusLabel(QWidget *parent, const char *name, const QString &caption = QString())
{
    QLabel *l = makeLabel(parent, QString::fromLatin1(name), caption);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAutoFillBackground(true);
    l->setMargin(2);
    return l;
}

} // namespace

void frmMain::buildControls()
{
    // setCentralWidget hands this widget to the main window, which deletes it along with
    // everything built inside.
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("fraBody"));
    body->setAutoFillBackground(true);
    setCentralWidget(body);

    // The order of the build steps also sets the stacking order of the body's children: the two
    // panels are created before the pictures and so lie under them until layOutCentre raises them.
    buildTopBand(body);
    buildRequestPanel(body);
    buildMaintenancePanel(body);
    buildCentreAndStatus(body);
    buildFileMenu();
    buildRequestMenu();
    buildOptionMenus();

    // The tool-bar button of the request status has no bar of its own: the one "Request Status"
    // button stands in the top band, and this action follows the same right.
    btnRequestStatus = new QAction(QStringLiteral("Request Status"), this);
    btnRequestStatus->setObjectName(QStringLiteral("btnRequestStatus"));
    // This ties the action to the window without drawing anything. itemReachable then finds the
    // window as its holder and not a menu, so only the action's own enabled and visible state
    // counts.
    addAction(btnRequestStatus);

    // Must stay last, since every layout step reads members that the calls above have set.
    layOutWindow();
}

// The main buttons, the middle band with its alerts, and the session's buttons.
void frmMain::buildTopBand(QWidget *body)
{
    Frame1 = makeFrame(body, QStringLiteral("Frame1"), QFrame::StyledPanel);
    Frame1->setAutoFillBackground(true);
    // A row's position is the button's index in cmdMain. cmdMain_MouseMove opens the request panel
    // for index 1 and the maintenance panel for index 2, so moving a row would make the wrong
    // button open a panel.
    const struct {
        const char *caption;
        const char *icon;
        QStyle::StandardPixmap fallback;
    } mains[] = {{"&Results", "view-list-details", QStyle::SP_FileDialogDetailedView},
                 {"Re&quest", "document-new", QStyle::SP_FileIcon},
                 {"&Maintenance", "configure", QStyle::SP_ComputerIcon},
                 {"Reports", "office-report", QStyle::SP_FileDialogContentsView}};
    for (int i = 0; i < 4; ++i) {
        QPushButton *b =
            makeButton(Frame1, cmdMain.nameOf(i), QString::fromLatin1(mains[i].caption));
        b->setIcon(themeIcon(QString::fromLatin1(mains[i].icon), mains[i].fallback));
        b->setIconSize(QSize(32, 32));
        // The width is in twips, 1440 to the inch: 1800 twips are 1.25 inches, or 120 pixels at 96
        // dots per inch. The height is plain pixels and leaves room around the 32 pixel icon.
        b->setMinimumSize(twipsToPx(1800, b), MainButtonHeight);
        // Without tracking, a widget reports mouse moves only while a button is held down.
        // Together with the event filter this lets the window see plain hovering over a main
        // button.
        b->setMouseTracking(true);
        b->installEventFilter(this);
        // The rights take the caption of the first two away; the picture still says what it is.
        if (i < 2)
            b->setToolTip(b->text().remove(QLatin1Char('&')));
        cmdMain.add(i, b);
    }
    // Needs Frame1, which is the parent of the middle band.
    buildAlertBand();

    Line2 = makeFrame(Frame1, QStringLiteral("Line2"), QFrame::VLine);
    Line2->setFrameShadow(QFrame::Sunken);
    // The ampersand makes the Alt key; the key in parentheses is only text. Of the menu-bar titles
    // built here only "&File" and "&Request" have access keys, so yieldAccessKeysToMenus leaves
    // Alt+O and Alt+X to these buttons.
    cmdLogOff = iconButton(Frame1, "cmdLogOff", QStringLiteral("Log &Off (Alt+O)"),
                           "system-log-out", QStyle::SP_DialogResetButton);
    // Ctrl+L is only text in this caption; the shortcut itself belongs to mnuLock in
    // buildFileMenu.
    cmdLock = iconButton(Frame1, "cmdLock", QStringLiteral("Lock (Ctrl+L)"), "system-lock-screen",
                         QStyle::SP_DialogNoButton);
    // Hidden and disabled from design: it has no action.
    cmdLock->setVisible(false);
    cmdLock->setEnabled(false);
    cmdExit = iconButton(Frame1, "cmdExit", QStringLiteral("E&xit(Alt+X)"), "application-exit",
                         QStyle::SP_DialogCloseButton);
    shapeRight = band(Frame1, "shapeRight");
    Shape6 = band(Frame1, "Shape6");
}

// The request status, the polls' alerts and the holiday label.
void frmMain::buildAlertBand()
{
    shpMid = band(Frame1, "shpMid");
    // band() has just painted the strip in the highlight colour; this replaces it with the
    // alternate base shade so that the middle band stands apart from the accent strips.
    QPalette mid = shpMid->palette();
    mid.setColor(QPalette::Window, mid.color(QPalette::AlternateBase));
    shpMid->setPalette(mid);
    btnRequestStat = iconButton(shpMid, "btnRequestStat", QStringLiteral("Request Status"),
                                "view-statistics", QStyle::SP_FileDialogInfoView, 20);
    cmdPendingReq = iconButton(shpMid, "cmdPendingReq", QStringLiteral("Pending Requests"),
                               "mail-unread-new", QStyle::SP_MessageBoxInformation, 20);
    cmdPendingReq->setToolTip(QStringLiteral("View Pending Request"));
    cmdPrepaid = iconButton(shpMid, "cmdPrepaid", QStringLiteral("Prepaid Requests"), "wallet-open",
                            QStyle::SP_DialogApplyButton, 20);
    cmdPrepaid->setToolTip(QStringLiteral("Prepaid Requests"));
    cmdScheduledRequests =
        iconButton(shpMid, "cmdScheduledRequests", QStringLiteral("Scheduled Exams"),
                   "view-calendar-day", QStyle::SP_FileDialogListView, 20);
    cmdScheduledRequests->setToolTip(QStringLiteral("View Pending Request"));
    cmdPackage = iconButton(shpMid, "cmdPackage", QStringLiteral("Package Charges"), "package",
                            QStyle::SP_DirIcon, 20);
    lblRequest = iconButton(shpMid, "lblRequest", QStringLiteral("Print Requests"),
                            "document-print", QStyle::SP_DialogSaveButton, 20);
    lblRequest->setToolTip(QStringLiteral("Print"));
    // A flat button draws no raised surface until it is pressed, so it reads like a label yet
    // still takes clicks and focus.
    lblRequest->setFlat(true);
    // The caption was broken over two lines of a narrow button; here it stands whole on one.
    cmdAppoint = iconButton(shpMid, "cmdAppoint", QStringLiteral("Appointments"),
                            "view-calendar-list", QStyle::SP_FileDialogListView, 20);
    // The polls show the alerts; they start hidden.
    for (QPushButton *b :
         {cmdPendingReq, cmdPrepaid, cmdScheduledRequests, cmdPackage, lblRequest, cmdAppoint}) {
        // A box layout gives hidden widgets no room, so the alerts that do show close up beside
        // the request status button.
        b->setVisible(false);
        b->setMinimumHeight(AlertHeight);
    }
    // Set outside the loop because this button, unlike the alerts, is not hidden here.
    btnRequestStat->setMinimumHeight(AlertHeight);
    lblHoliday =
        makeLabel(shpMid, QStringLiteral("lblHoliday"), QStringLiteral("Holiday Mark-up Enabled"));
    lblHoliday->setAutoFillBackground(true);
    lblHoliday->setMargin(4);
    // Background and text colour are taken for the same argument, so the two match from the first
    // time the label is shown.
    QPalette blink = lblHoliday->palette();
    blink.setColor(QPalette::Window, HolidayBlinkColor(0));
    blink.setColor(QPalette::WindowText, HolidayBlinkTextColor(0));
    lblHoliday->setPalette(blink);
    QFont holiday = lblHoliday->font();
    holiday.setBold(true);
    lblHoliday->setFont(holiday);
    // Showing and hiding the label leaves the band as it is.
    QSizePolicy keep = lblHoliday->sizePolicy();
    // A layout normally drops the space of a hidden widget; this flag keeps it reserved.
    // sizePolicy() returned a copy, so the change counts only once it is set back below.
    keep.setRetainSizeWhenHidden(true);
    lblHoliday->setSizePolicy(keep);
    lblHoliday->setVisible(false);
}

// The function keys in these captions are only text. The shortcuts sit on the actions of
// buildRequestMenu, and applySettingsToWindow rewrites three of the captions, so changing a key
// means changing all the places that name it.
void frmMain::buildRequestPanel(QWidget *body)
{
    pctRequest = makeGroup(body, QStringLiteral("pctRequest"), QStringLiteral("Request"));
    // The panel lies over the centre picture; without a filled background the picture would show
    // through between the buttons.
    pctRequest->setAutoFillBackground(true);
    cmdCharge = iconButton(pctRequest, "cmdCharge", QStringLiteral("OutPatient Request (F5)"),
                           "im-user", QStyle::SP_FileIcon);
    btnAssessment = iconButton(pctRequest, "btnAssessment", QStringLiteral("Assessment (F6)"),
                               "financial-list", QStyle::SP_FileDialogListView);
    btnInRequest = iconButton(pctRequest, "btnInRequest", QStringLiteral("InPatient Request (F4)"),
                              "user-group-properties", QStyle::SP_DirHomeIcon);
    btnPHRequest = iconButton(pctRequest, "btnPHRequest", QStringLiteral("&Pharmacy Request (F2)"),
                              "view-pim-tasks", QStyle::SP_FileDialogContentsView);
    btnCSRequest = iconButton(pctRequest, "btnCSRequest", QStringLiteral("CSR Request (F3)"),
                              "package-x-generic", QStyle::SP_DriveFDIcon);
    // The film buttons have a frame of their own, so applySettingsToWindow can hide them in one
    // step when the site has no film functions.
    Frame3 = makeGroup(pctRequest, QStringLiteral("Frame3"), QStringLiteral("Films"));
    btnBorrow = iconButton(Frame3, "btnBorrow", QStringLiteral("&Borrow/Return"), "folder-open",
                           QStyle::SP_DirOpenIcon);
    btnBorrowedFilmsStatus = iconButton(Frame3, "btnBorrowedFilmsStatus", QStringLiteral("&Status"),
                                        "view-list-text", QStyle::SP_FileDialogInfoView);
    Shape2 = band(pctRequest, "Shape2");
    Shape7 = band(Frame3, "Shape7");
}

// Picture buttons with their caption on a Label1 element beside them.
void frmMain::buildMaintenancePanel(QWidget *body)
{
    pctMaintenance =
        makeGroup(body, QStringLiteral("pctMaintenance"), QStringLiteral("Maintenance"));
    pctMaintenance->setAutoFillBackground(true);
    pctBuildFile =
        makeGroup(pctMaintenance, QStringLiteral("pctBuildFile"), QStringLiteral("Build File"));
    pctOtherOptions = makeGroup(pctMaintenance, QStringLiteral("pctOtherOptions"),
                                QStringLiteral("Other Options"));
    Frame2 = makeGroup(pctMaintenance, QStringLiteral("Frame2"), QStringLiteral("Operations"));
    for (QGroupBox *g : {pctBuildFile, pctOtherOptions, Frame2})
        g->setAutoFillBackground(true);
    // The three groups must exist by now, because the buttons and captions below are created as
    // their children.
    buildBuildFileButtons();
    buildOtherOptionButtons();
    buildOperationButtons();
    Shape1 = band(pctMaintenance, "Shape1");
    Shape5 = band(pctMaintenance, "Shape5");
    Shape3 = band(pctMaintenance, "Shape3");
    Shape4 = band(pctMaintenance, "Shape4");
}

// Makes a picture button and its caption label as a pair and files the label in Label1 under the
// index. The index must be unused in both groups that call this, because pictureGrid and
// applySettingsToWindow find the pair through it.
QPushButton *frmMain::maintenancePicture(QGroupBox *group, const char *name, const char *icon,
                                         QStyle::StandardPixmap fallback, int index,
                                         const QString &caption)
{
    QPushButton *b = makePictureButton(group, QString::fromLatin1(name),
                                       themeIcon(QString::fromLatin1(icon), fallback), caption);
    b->setIconSize(QSize(28, 28));
    // The 28 pixel icon in a 40 pixel square leaves 6 pixels on each side, and the fixed size
    // keeps the icon column even.
    b->setFixedSize(40, 40);
    // The button is passed along with its caption because layOutMaintenancePanel gets it back as
    // the label's buddy; without that link the button would not be placed in the grid.
    Label1.add(index, makeCaptionLabel(group, Label1.nameOf(index), caption, b));
    return b;
}

// The indices here are 5 to 8 and 12, while buildOperationButtons uses 0 to 4 and 10. A new pair
// needs a free index and also an entry in the matching pictureGrid list, or it is created but
// never laid out.
void frmMain::buildBuildFileButtons()
{
    btnFilms = maintenancePicture(pctBuildFile, "btnFilms", "image-x-generic",
                                  QStyle::SP_DesktopIcon, 8, QStringLiteral("Films"));
    btnExam = maintenancePicture(pctBuildFile, "btnExam", "financial-list",
                                 QStyle::SP_FileDialogListView, 5, QStringLiteral("Exams/Charges"));
    btnInterpretation =
        maintenancePicture(pctBuildFile, "btnInterpretation", "x-office-document",
                           QStyle::SP_FileIcon, 6, QStringLiteral("Interpretation"));
    btnDefault =
        maintenancePicture(pctBuildFile, "btnDefault", "tag", QStyle::SP_FileDialogDetailedView, 7,
                           QStringLiteral("Doctor Tagging"));
    cmdVerifyRights =
        maintenancePicture(pctBuildFile, "cmdVerifyRights", "security-high", QStyle::SP_VistaShield,
                           12, QStringLiteral("Verify Rights"));
}

// These buttons carry their captions themselves and have no Label1 entry, so hiding one needs no
// second step for a label.
void frmMain::buildOtherOptionButtons()
{
    cmdDeleteResult =
        iconButton(pctOtherOptions, "cmdDeleteResult", QStringLiteral("Cancel Result"),
                   "edit-delete", QStyle::SP_TrashIcon);
    // A doctor's button: others see it disabled and without its caption.
    cmdDeleteResult->setToolTip(QStringLiteral("Cancel Result"));
    cmdUserlogs = iconButton(pctOtherOptions, "cmdUserlogs", QStringLiteral("User Logs"),
                             "view-history", QStyle::SP_FileDialogContentsView);
    cmdAppointment = iconButton(pctOtherOptions, "cmdAppointment", QStringLiteral("Scheduling"),
                                "view-calendar", QStyle::SP_FileDialogListView);
    cmdReceivableEntry =
        iconButton(pctOtherOptions, "cmdReceivableEntry", QStringLiteral("&Receivable Entry"),
                   "view-financial-list", QStyle::SP_FileDialogListView);
    cmdUserRights =
        iconButton(pctOtherOptions, "cmdUserRights", QStringLiteral("&User Access Rights"),
                   "user-properties", QStyle::SP_VistaShield);
    cmdCensus = iconButton(pctOtherOptions, "cmdCensus", QStringLiteral("&Inpatient Census"),
                           "office-chart-bar", QStyle::SP_FileDialogInfoView);
    cmdFileNumbers =
        iconButton(pctOtherOptions, "cmdFileNumbers", QStringLiteral("&File Numbers Inquiry"),
                   "edit-find", QStyle::SP_FileDialogContentsView);
    cmdLedger = iconButton(pctOtherOptions, "cmdLedger", QStringLiteral("Patient's &Ledger"),
                           "story-editor", QStyle::SP_FileDialogDetailedView);
    cmdSlip = iconButton(pctOtherOptions, "cmdSlip", QStringLiteral("Slip &Verification"),
                         "dialog-ok-apply", QStyle::SP_DialogApplyButton);
    cmdDuplicate =
        iconButton(pctOtherOptions, "cmdDuplicate", QStringLiteral("Charge Slip &Duplicate"),
                   "document-duplicate", QStyle::SP_FileLinkIcon);
    cmdWalkInUpdate =
        iconButton(pctOtherOptions, "cmdWalkInUpdate", QStringLiteral("&Walk-in Master File"),
                   "document-edit", QStyle::SP_FileDialogDetailedView);
}

void frmMain::buildOperationButtons()
{
    btnCancellation =
        maintenancePicture(Frame2, "btnCancellation", "process-stop", QStyle::SP_BrowserStop, 0,
                           QStringLiteral("Request Cancellation"));
    // applySettingsToWindow hides this button and the next one together with Label1[1] and
    // Label1[2], so the indices given here and the ones used there must agree.
    btnAdjust =
        maintenancePicture(Frame2, "btnAdjust", "x-office-spreadsheet",
                           QStyle::SP_FileDialogContentsView, 1, QStringLiteral("Film Adjustment"));
    btnWaste = maintenancePicture(Frame2, "btnWaste", "package-x-generic", QStyle::SP_DriveFDIcon,
                                  2, QStringLiteral("Film Inventory"));
    btnAssessmentStatus =
        maintenancePicture(Frame2, "btnAssessmentStatus", "office-chart-pie",
                           QStyle::SP_FileDialogInfoView, 3, QStringLiteral("Assessment Status"));
    btnDischargePatient =
        maintenancePicture(Frame2, "btnDischargePatient", "mail-mark-important",
                           QStyle::SP_MessageBoxWarning, 4, QStringLiteral("Discharge Notice"));
    // Right 43 gives the label its caption; the button's own caption is its tooltip.
    btnRequestEntry = maintenancePicture(
        Frame2, "btnRequestEntry", "financial-account", QStyle::SP_DialogSaveButton, 10,
        QStringLiteral("Posting of Cash Assessments (with Officail Receipt) "));
    // The helper has already used the long text for the button, so clearing the label afterwards
    // leaves the tooltip in place.
    Label1[10]->setText(QString());
    // With the label blank, this gives assistive tools a short name for a button that shows only a
    // picture.
    btnRequestEntry->setAccessibleName(QStringLiteral("Manual Posting"));
    // Shown and disabled until the rights say otherwise.
    btnRequestEntry->setEnabled(false);
}

// The centre's picture and the two lines of text below it, and the status band.
void frmMain::buildCentreAndStatus(QWidget *body)
{
    Picture2 = makeLabel(body, QStringLiteral("Picture2"));
    Picture2->setPixmap(
        themeIcon(QStringLiteral("applications-science"), QStyle::SP_DesktopIcon).pixmap(160, 160));
    // Picture2 and imgPhoto share the same grid area in layOutCentre, and both start hidden.
    Picture2->setVisible(false);
    imgPhoto = makeLabel(body, QStringLiteral("imgPhoto"));
    imgPhoto->setAlignment(Qt::AlignCenter);
    imgPhoto->setVisible(false);
    lblverse = makeLabel(body, QStringLiteral("lblverse"));
    lblSay = makeLabel(body, QStringLiteral("lblSay"));
    for (QLabel *l : {lblverse, lblSay}) {
        l->setAlignment(Qt::AlignCenter);
        // Without wrapping, a long line would set the label's minimum width and could force the
        // whole window wider.
        l->setWordWrap(true);
    }

    // Status band.
    fraBottom = makeFrame(body, QStringLiteral("fraBottom"), QFrame::StyledPanel);
    lblUser = statusLabel(fraBottom, "lblUser", QStringLiteral(" User : "));
    lblCaption = statusLabel(fraBottom, "lblCaption");
    lblCaption->setToolTip(QStringLiteral("Auto-Lock timer"));
    // Reserves room for the timer text, so the labels to its right do not shift while the text
    // stays within 60 pixels.
    lblCaption->setMinimumWidth(60);
    lblCaption->setAlignment(Qt::AlignCenter);
    lblServer = statusLabel(fraBottom, "lblServer");
    lblDate = statusLabel(fraBottom, "lblDate");
    lblOthers = statusLabel(fraBottom, "lblOthers");
}

void frmMain::buildFileMenu()
{
    QMenuBar *bar = menuBar();
    mnuFileMaintanance =
        makeMenu(bar, QStringLiteral("mnuFileMaintanance"), QStringLiteral("&File"));
    QMenu *file = mnuFileMaintanance;
    mnuDefault =
        makeAction(file, QStringLiteral("mnuDefault"), QStringLiteral("Default Radiologist"));
    mnuPendingRequest = makeAction(file, QStringLiteral("mnuPendingRequest"),
                                   QStringLiteral("Pending Request"), Qt::Key_F7);
    // The handler in connectFlows asks itemReachable first, which climbs from this item to the
    // File menu. F8 therefore opens nothing while the item or the menu is disabled or hidden.
    mnuRequestCancellation = makeAction(file, QStringLiteral("mnuRequestCancellation"),
                                        QStringLiteral("Request Cancellation"), Qt::Key_F8);
    mnuLock = makeAction(file, QStringLiteral("mnuLock"), QStringLiteral("Lock Window"),
                         QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuRequestForm = makeAction(file, QStringLiteral("mnuRequestForm"),
                                QStringLiteral("Request Form/Chargeslip Duplicate"),
                                QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuPatientLedger =
        makeAction(file, QStringLiteral("mnuPatientLedger"), QStringLiteral("Patient Ledger"));
    mnuTat = makeAction(file, QStringLiteral("mnuTat"),
                        QStringLiteral("Build Radiology Turn Around Time"));
    mnuCancelResult =
        makeAction(file, QStringLiteral("mnuCancelResult"), QStringLiteral("Cancel Result"));
    mnuSetup = makeAction(file, QStringLiteral("mnuSetup"), QStringLiteral("Radiology Setup"),
                          Qt::Key_F12);
    mnuColorScheme =
        makeAction(file, QStringLiteral("mnuColorScheme"), QStringLiteral("Color Scheme"));
    mnuConsolidated = makeAction(file, QStringLiteral("mnuConsolidated"),
                                 QStringLiteral("Consolidated Patient Search"));
    file->addSeparator();
    mnuExit = makeAction(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"));
}

// The function keys live on these actions and not on the panel's buttons, so they do not depend on
// the request panel being open.
void frmMain::buildRequestMenu()
{
    QMenuBar *bar = menuBar();
    mnuCharging = makeMenu(bar, QStringLiteral("mnuCharging"), QStringLiteral("&Request"));
    mnuAssessment = makeAction(mnuCharging, QStringLiteral("mnuAssessment"),
                               QStringLiteral("Assessment Entry"), Qt::Key_F6);
    mnuOutPatient = makeAction(mnuCharging, QStringLiteral("mnuOutPatient"),
                               QStringLiteral("Out Patient Entry"), Qt::Key_F5);
    mnuInPatient = makeAction(mnuCharging, QStringLiteral("mnuInPatient"),
                              QStringLiteral("In Patient Entry"), Qt::Key_F4);
    mnuPharmacyRequest = makeAction(mnuCharging, QStringLiteral("mnuPharmacyRequest"),
                                    QStringLiteral("Pharmacy Request"), Qt::Key_F2);
    mnuCSRRequest = makeAction(mnuCharging, QStringLiteral("mnuCSRRequest"),
                               QStringLiteral("CSR Request"), Qt::Key_F3);
    mnuResultEntry = makeAction(mnuCharging, QStringLiteral("mnuResultEntry"),
                                QStringLiteral("Result Entry"), Qt::Key_F11);
    mnuSep01 = mnuCharging->addSeparator();
    // makeAction gives the other items their names, but a separator comes without one, so it is
    // set here.
    mnuSep01->setObjectName(QStringLiteral("mnuSep01"));
    mnuCreditMemo =
        makeAction(mnuCharging, QStringLiteral("mnuCreditMemo"), QStringLiteral("Credit Memo"));
}

// Professional Fee, Options with the old reports, and Tools.
void frmMain::buildOptionMenus()
{
    QMenuBar *bar = menuBar();
    cmdPF = makeMenu(bar, QStringLiteral("cmdPF"), QStringLiteral("Professional Fee"));
    DoctorPF = makeAction(cmdPF, QStringLiteral("DoctorPF"), QStringLiteral("Doctor PF"));
    DoctorPFReport =
        makeAction(cmdPF, QStringLiteral("DoctorPFReport"), QStringLiteral("Doctor PF Report"));
    mnuOptions = makeMenu(bar, QStringLiteral("mnuOptions"), QStringLiteral("Options"));
    mnuOldReports =
        makeMenu(mnuOptions, QStringLiteral("mnuOldReports"), QStringLiteral("Old Reports"));
    // The first text is the caption in the menu; the second is the report code, stored beside the
    // action in mnuOldReportItems.
    const std::pair<const char *, const char *> oldReports[] = {
        {"Audit Report", "auditvorn"},
        {"Income Report", "incomevorn"},
        {"Professional Services Report", "professional"},
        {"Gross Income Report", "GROSSINCOME"},
        {"Daily Summary of Charges (OPD)", "DAILYSUMMARY_OPD"},
        {"Statistical Summary", "statvorn"},
        {"Statistical Summary by Referring Doctor", "statdocvorn"},
        {"Professional Fees", "PROFFEES"},
        {"Unsettled Professional Fees", "UNPROFFEES"},
        {"Doctor's Contribution Report", "doctorcontribution"},
        {"Diagnostic Log", "DIAGNOSTICLOG"}};
    // One counter runs through both tables, so the object names stay unique: the eleven old
    // reports become mnuOldReport_0 to mnuOldReport_10 and the daily ones mnuOldReport_11 to
    // mnuOldReport_14. Inserting a row changes the name of every report after it.
    int oldReport = 0;
    for (const auto &[caption, code] : oldReports)
        mnuOldReportItems.append(
            {makeAction(mnuOldReports, QStringLiteral("mnuOldReport_%1").arg(oldReport++),
                        QString::fromLatin1(caption)),
             QString::fromLatin1(code)});
    // These appear in the same menu but are kept in a list of their own, so code that walks
    // mnuOldReportItems does not meet them.
    const std::pair<const char *, const char *> dailyReports[] = {
        {"Daily Summary of Professional Fees", "DAILYPROFFEES"},
        {"Patient Discharge List of Professional Fee Charges", "DAILYDISCHARGEPF"},
        {"Daily Discharge List", "DAILYDISCHARGE"},
        {"List of Discharge Notices", "DISCHARGENOTICE"}};
    for (const auto &[caption, code] : dailyReports)
        mnuDailyReportItems.append(
            {makeAction(mnuOldReports, QStringLiteral("mnuOldReport_%1").arg(oldReport++),
                        QString::fromLatin1(caption)),
             QString::fromLatin1(code)});
    mnuPFStat = makeAction(mnuOptions, QStringLiteral("mnuPFStat"),
                           QStringLiteral("Professional Fee Status"));
    cmbTools = makeMenu(bar, QStringLiteral("cmbTools"), QStringLiteral("Tools"));
    cmbModifyRP = makeAction(cmbTools, QStringLiteral("cmbModifyRP"),
                             QStringLiteral("Edit Reffering Physician"));
    cmbCathAdd = makeAction(cmbTools, QStringLiteral("cmbCathAdd"),
                            QStringLiteral("Add Consignment (CathLab)"));
    // This menu hangs under Tools, so hiding Tools takes it away too, whatever its own visibility.
    inv = makeMenu(cmbTools, QStringLiteral("inv"), QStringLiteral("Inventory"));
    cmdInventory = makeAction(inv, QStringLiteral("cmdInventory"),
                              QStringLiteral("Inventory Adjust Physical Count"));
    invConsign = makeAction(inv, QStringLiteral("invConsign"),
                            QStringLiteral("Inventory Add Consignment to Report"));
}

void frmMain::layOutWindow()
{
    QWidget *body = centralWidget();
    layOutTopBand();
    layOutRequestPanel();
    layOutMaintenancePanel();
    // The grid comes back without a parent; adding it to the body's layout below hands over its
    // ownership.
    QGridLayout *centre = layOutCentre();

    // Status band.
    auto *status = new QHBoxLayout(fraBottom);
    status->setContentsMargins(2, 2, 2, 2);
    status->setSpacing(2);
    for (QLabel *l : {lblUser, lblCaption, lblServer, lblDate})
        status->addWidget(l);
    // The stretch gives the last label all the spare width, while the others stay near the size of
    // their text.
    status->addWidget(lblOthers, 1);

    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Frame1);
    // Only the centre has a stretch factor, so extra window height goes to it and not to the top
    // or status band.
    layout->addLayout(centre, 1);
    layout->addWidget(fraBottom);

    setTabOrderByReading();
    // Fits a 1366x768 screen with the desktop's panel.
    resize(1280, 680);
}

// Top band: main buttons, the alerts in the middle band, then the session's buttons.
void frmMain::layOutTopBand()
{
    auto *mid = new QHBoxLayout(shpMid);
    mid->setContentsMargins(6, 4, 6, 4);
    mid->addWidget(btnRequestStat);
    for (QPushButton *b :
         {cmdPendingReq, cmdPrepaid, cmdScheduledRequests, cmdPackage, lblRequest, cmdAppoint})
        mid->addWidget(b);
    // Keeps the alerts to the left and pushes the holiday label to the right end.
    mid->addStretch();
    mid->addWidget(lblHoliday);

    auto *session = new QVBoxLayout;
    session->setSpacing(2);
    for (QPushButton *b : {cmdLogOff, cmdLock, cmdExit}) {
        b->setMinimumWidth(twipsToPx(1900, b));
        session->addWidget(b);
    }
    shapeRight->setFixedWidth(twipsToPx(120, shapeRight));
    // The main buttons and the session's buttons in the first row, the middle band with the
    // request status and the alerts in the second, so that every alert fits beside the others.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(6, 6, 6, 4);
    for (const auto &[index, b] : cmdMain)
        row->addWidget(b);
    row->addStretch(1);
    row->addWidget(Line2);
    row->addLayout(session);
    row->addWidget(shapeRight);
    // This local name hides the band() helper for the rest of the method.
    auto *band = new QHBoxLayout;
    band->setContentsMargins(6, 0, 6, 6);
    band->addWidget(shpMid);
    Shape6->setFixedHeight(3);
    // Creating the layout on Frame1 installs it there; the two rows become part of the frame when
    // they are added below.
    auto *top = new QVBoxLayout(Frame1);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addLayout(row);
    top->addLayout(band);
    top->addWidget(Shape6);
}

// Request panel: the entry buttons, then the films frame.
void frmMain::layOutRequestPanel()
{
    auto *films = new QHBoxLayout(Frame3);
    Shape7->setFixedWidth(4);
    films->addWidget(Shape7);
    films->addWidget(btnBorrow);
    films->addWidget(btnBorrowedFilmsStatus);
    auto *entries = new QVBoxLayout;
    for (QPushButton *b : {cmdCharge, btnAssessment, btnInRequest, btnPHRequest, btnCSRequest}) {
        b->setMinimumHeight(30);
        entries->addWidget(b);
    }
    entries->addWidget(Frame3);
    Shape2->setFixedWidth(4);
    auto *request = new QHBoxLayout(pctRequest);
    request->addWidget(Shape2);
    request->addLayout(entries);
    // Fixed in both directions, the panel stays at the size its buttons need and covers no more of
    // the picture than that.
    pctRequest->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Maintenance panel: build files, other options, operations.
void frmMain::layOutMaintenancePanel()
{
    // Lays out one group from a list of Label1 indices: the list order is the row order, with the
    // button in column 0 and its caption in column 1. For pctBuildFile the list starts with 8, so
    // Films comes first. Each index must already be filed, with the button as the label's buddy.
    auto pictureGrid = [this](QGroupBox *group, std::initializer_list<int> labels) {
        auto *grid = new QGridLayout(group);
        grid->setHorizontalSpacing(8);
        int r = 0;
        for (int index : labels) {
            QLabel *caption = Label1[index];
            grid->addWidget(caption->buddy(), r, 0);
            grid->addWidget(caption, r, 1);
            ++r;
        }
        // After the loop r is one past the last used row, for example 5 for the five build-file
        // pairs. That empty row takes the spare height, so the pairs stay together at the top.
        grid->setRowStretch(r, 1);
        grid->setColumnStretch(1, 1);
    };
    pictureGrid(pctBuildFile, {8, 5, 6, 7, 12});
    pictureGrid(Frame2, {0, 1, 2, 3, 4, 10});
    // The label is still blank at this point. Reserving the width of its later caption keeps the
    // panel from changing size when the rights fill it in.
    Label1[10]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Manual Posting")));
    auto *other = new QGridLayout(pctOtherOptions);
    int n = 0;
    for (QPushButton *b :
         {cmdDeleteResult, cmdUserlogs, cmdAppointment, cmdReceivableEntry, cmdUserRights,
          cmdCensus, cmdFileNumbers, cmdLedger, cmdSlip, cmdDuplicate, cmdWalkInUpdate}) {
        b->setMinimumHeight(30);
        // Fills two columns from left to right: button 0 goes to row 0, column 0, button 1 to row
        // 0, column 1, and the eleventh, with n at 10, to row 5, column 0.
        other->addWidget(b, n / 2, n % 2);
        ++n;
    }
    // Rounding up finds the first empty row for odd and even counts alike: 11 buttons give row 6,
    // and 10 would give row 5.
    other->setRowStretch((n + 1) / 2, 1);
    auto *groups = new QHBoxLayout;
    const std::pair<QFrame *, QGroupBox *> accented[] = {
        {Shape1, pctBuildFile}, {Shape5, pctOtherOptions}, {Shape3, Frame2}};
    for (const auto &[shape, group] : accented) {
        shape->setFixedWidth(4);
        // Only the width is fixed here; applySettingsToWindow sets the height. Top alignment keeps
        // a strip level with the top of its group when the two heights differ.
        groups->addWidget(shape, 0, Qt::AlignTop);
        groups->addWidget(group);
    }
    Shape4->setFixedHeight(3);
    auto *maintenance = new QVBoxLayout(pctMaintenance);
    maintenance->addWidget(Shape4);
    maintenance->addLayout(groups);
    pctMaintenance->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The centre: the panels lie over the picture, the request panel at the left edge and the
// maintenance panel where ResetMenuPanels puts it.
QGridLayout *frmMain::layOutCentre()
{
    // Kept in m_centre because ResetMenuPanels moves the maintenance panel by changing the minimum
    // width of column 0. At 96 dots per inch 2520 twips are 168 pixels, less the left margin of 6,
    // which gives 162.
    auto *centre = m_centre = new QGridLayout;
    centre->setContentsMargins(6, 6, 6, 6);
    centre->addWidget(Picture2, 0, 0, 2, 3, Qt::AlignCenter);
    centre->addWidget(imgPhoto, 0, 0, 2, 3, Qt::AlignCenter);
    auto *words = new QVBoxLayout;
    words->addWidget(lblverse);
    words->addWidget(lblSay);
    centre->addLayout(words, 1, 0, 1, 3, Qt::AlignBottom);
    // The request panel spans two columns so that column 0 need not be as wide as the panel, which
    // would push the maintenance panel away from its place. The two overlap in column 1, but
    // cmdMain_MouseMove shows at most one of them.
    centre->addWidget(pctRequest, 0, 0, 1, 2, Qt::AlignTop | Qt::AlignLeft);
    centre->addWidget(pctMaintenance, 0, 1, 1, 1, Qt::AlignTop | Qt::AlignLeft);
    // The last column and the lower row take all spare room, which keeps the panels in the top
    // left area as the window grows.
    centre->setColumnStretch(2, 1);
    centre->setRowStretch(1, 1);
    // The pictures and text labels were created after the panels and would otherwise be painted
    // over them.
    pctRequest->raise();
    pctMaintenance->raise();
    pctRequest->setVisible(false);
    pctMaintenance->setVisible(false);
    return centre;
}

// A button missing from this list keeps the tab position it got at creation, so a new one has to
// be added here as well. Hidden and disabled buttons are skipped while tabbing but keep their
// place for when they come back.
void frmMain::setTabOrderByReading()
{
    QList<QWidget *> order;
    for (const auto &[index, b] : cmdMain)
        order << b;
    order << btnRequestStat << cmdPendingReq << cmdPrepaid << cmdScheduledRequests << cmdPackage
          << lblRequest << cmdAppoint << cmdLogOff << cmdLock << cmdExit;
    order << cmdCharge << btnAssessment << btnInRequest << btnPHRequest << btnCSRequest << btnBorrow
          << btnBorrowedFilmsStatus;
    order << btnFilms << btnExam << btnInterpretation << btnDefault << cmdVerifyRights;
    order << cmdDeleteResult << cmdUserlogs << cmdAppointment << cmdReceivableEntry << cmdUserRights
          << cmdCensus << cmdFileNumbers << cmdLedger << cmdSlip << cmdDuplicate << cmdWalkInUpdate;
    order << btnCancellation << btnAdjust << btnWaste << btnAssessmentStatus << btnDischargePatient
          << btnRequestEntry;
    // setTabOrder places the second widget right after the first, so linking neighbours from front
    // to back yields the whole chain. Going through the list in another order could break links
    // already made.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmMain::applyRisSettingMenus(const RisSettingMenus &menus)
{
    // This goes one way only: a false setting hides the menu and its two items, while a true one
    // leaves them in whatever state they have. The other menus below are set in both directions.
    if (!menus.ProfessionalFee) {
        // A menu's entry in the bar is its menuAction; calling setVisible on the QMenu itself
        // would act on the pop-up window instead.
        cmdPF->menuAction()->setVisible(false);
        DoctorPF->setVisible(false);
        DoctorPFReport->setVisible(false);
    }
    cmbTools->menuAction()->setVisible(menus.Tools);
    cmbModifyRP->setVisible(menus.EditRefferingPhysician);
    cmbCathAdd->setVisible(menus.AddConsignment);
    inv->menuAction()->setVisible(menus.Inventory);
    // Setting these loads the report browser without showing it.
    frmReportBrowser &browser = frmReportBrowser::instance();
    // The button and the label in the report browser follow the same inventory setting as the menu
    // above, so the three must change together.
    browser.btnMenu1[4]->setVisible(menus.Inventory);
    browser.lblLabel[13]->setVisible(menus.Inventory);
}

// The last adjustments of the start-up: buttons that depend on the user, the site and the
// program settings.
void frmMain::applySettingsToWindow()
{
    const Session &s = session();
    if (!s.UserDoctorID.isEmpty()) {
        cmdDeleteResult->setText(QStringLiteral("Cancel Result"));
        cmdDeleteResult->setEnabled(true);
    } else {
        // Without a doctor ID the button stays in place, disabled and blank; its tooltip from
        // buildOtherOptionButtons still names it.
        cmdDeleteResult->setText(QString());
        cmdDeleteResult->setEnabled(false);
    }

    // The comparison is exact and case-sensitive; any other site code, an empty one included, gets
    // the standard captions.
    const bool mirvo = s.SiteCode == QLatin1String("MIRVO");
    btnInRequest->setText(mirvo ? QStringLiteral("IPD Request Entry(F4)")
                                : QStringLiteral("InPatient Request (F4)"));
    cmdCharge->setText(mirvo ? QStringLiteral("HMO Px Trans (F5)")
                             : QStringLiteral("OutPatient Request (F5)"));
    btnAssessment->setText(mirvo ? QStringLiteral("CASH Px Trans (F6)")
                                 : QStringLiteral("Assessment (F6)"));

    const bool films = s.RisFilmFunctions;
    // The list type is written out because the elements are pointers to different widget classes,
    // from which no common type could be deduced. Each button goes with its caption; if one of the
    // two stayed visible, its grid row would remain.
    for (QWidget *w : std::initializer_list<QWidget *>{Frame3, Label1[1], Label1[2], Label1[8],
                                                       btnAdjust, btnWaste, btnFilms})
        w->setVisible(films);
    // The strips are shortened to suit the groups, which lose the film rows: one in Build File and
    // two in Operations. At 96 dots per inch the heights are 309 pixels with films and 195
    // without.
    for (QFrame *shape : {Shape1, Shape5, Shape3})
        shape->setFixedHeight(twipsToPx(films ? 4635 : 2925, shape));

    cmdVerifyRights->setVisible(s.RisVerifyRights);
    Label1[12]->setVisible(s.RisVerifyRights);
    // Must follow the caption changes, because setText derives a button's access key anew from its
    // text and could take back a key that belongs to a menu title.
    yieldAccessKeysToMenus();
}

} // namespace ris
