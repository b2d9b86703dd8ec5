/*
 * Runs a modal window that finds requests by section, date range and patient name and lists them
 * in a grid coloured by status. The constructor builds the widgets once, while exec() runs
 * Form_Load before showing the window to set colours, section, dates and the remembered "All
 * Dates" choice. The search button, TODAY, YESTERDAY and Enter in the search box lead to
 * LoadRequestStatusList, which takes the section from the shared session, queries the database,
 * fills the grid and calls ColorRequestStatusRows. Colouring lets events run, so Command1's
 * enabled state blocks a second load and a QPointer detects that the window is gone. Two entry
 * panels float over the list outside the layout.
 */
#include "monitoring/frmrequeststatus.h"

#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/flexgridmodel.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridsort.h"
#include "database/dberror.h"
#include "database/requeststatus.h"
#include "database/statusletters.h"

#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace ris {

namespace {

// buildSearchBand creates this many buttons, numbered from 1, and LoadDepartmentButtons passes the
// same limit to ShowSectionButtons, so both places have to share this constant.
constexpr int kSectionButtons = 11;
// These three strings together locate the stored "All Dates" choice, read in Form_Load and written
// in chkAllDates_Click. Changing one of them makes a choice saved earlier impossible to find.
const QString kApp = QStringLiteral("VORIVARIDIRAVAD");
const QString kSection = QStringLiteral("REQUESTSTATUS");
const QString kSearchAll = QStringLiteral("SEARCHALL");

// The legend squares in buildFoot and the rows in ColorRequestStatusRows take their colours from
// the same four constants, so the legend cannot drift away from the list.
const QColor kProcessed(0, 0, 255);
const QColor kDraft(255, 0, 255);
const QColor kVerified(0, 192, 0);
const QColor kCancelled(255, 0, 0);

// Shared by the search range and the time panel so that their dates look alike. The C locale and
// the explicit format keep month before day whatever the regional settings are: the fifth of March
// starts with 03/05 on any machine.
QDateEdit *dateBox(QWidget *parent, const char *name)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setLocale(QLocale::c());
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

} // namespace

frmRequestStatus::frmRequestStatus()
{
    setObjectName(QStringLiteral("frmRequestStatus"));
    setWindowTitle(QStringLiteral("Request Status"));
    setModal(true);
    setSizeGripEnabled(true);

    // The builders have to run before the layout and the connections below, which use the widgets
    // they create. Qt's default tab order follows creation order, so moving these calls also
    // changes how Tab walks through the window.
    buildSearchBand();
    buildDetailsPanel();

    grdRequest = new FlexGrid(this);
    grdRequest->setObjectName(QStringLiteral("grdRequest"));
    // The text colour of a row shows its status, so it has to survive when the row is selected.
    grdRequest->setSelectionKeepsForeColor(true);

    buildFoot();
    // Both panels are children of the window but are left out of the layout, because they float
    // over the list. They must exist before the window gets its first resize event, since
    // resizeEvent reads both pointers without a null test.
    buildReasonPanel();
    buildTimePanel();

    // The band spans the window; the details and the foot stay centred; the list takes the rest.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraBGSearchFields);
    layout->addWidget(frmICD, 0, Qt::AlignHCenter);
    layout->addWidget(grdRequest, 1);
    layout->addWidget(fraBottom, 0, Qt::AlignHCenter);
    resize(1320, 700);

    connectHandler(Command1, &QPushButton::clicked, this, &frmRequestStatus::Command1_Click);
    connectHandler(CmdToday, &QPushButton::clicked, this, &frmRequestStatus::CmdToday_Click);
    connectHandler(cmdYesterday, &QPushButton::clicked, this,
                   &frmRequestStatus::cmdYesterday_Click);
    connect(chkAllDates, &CheckBox::Click, this, &frmRequestStatus::chkAllDates_Click);
    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmRequestStatus::optDepartment_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // Enter, Escape and the focus shading of the search box are handled in eventFilter, which sees
    // nothing of this box unless it is installed here.
    txtSearch->installEventFilter(this);

    // MouseUp arrives for a release on any row, so the test for row 0 limits sorting to the
    // heading. A release on a data row leaves the order alone.
    connectHandler(grdRequest, &FlexGrid::MouseUp, this, [this](int, int, int, int) {
        if (grdRequest->MouseRow() == 0)
            SortGridColumn(grdRequest->MouseCol(), grdRequest);
    });
    connect(grdRequest, &FlexGrid::Click, this, &frmRequestStatus::grdRequest_Click);
    connectHandler(grdRequest, &FlexGrid::KeyDown, this, &frmRequestStatus::grdRequest_KeyDown);
    connectHandler(grdRequest, &FlexGrid::KeyUp, this, &frmRequestStatus::grdRequest_KeyUp);
    connectHandler(grdRequest, &FlexGrid::MouseDown, this, &frmRequestStatus::grdRequest_MouseDown);
    connectHandler(grdRequest, &FlexGrid::DblClick, this, &frmRequestStatus::grdRequest_DblClick);

    connectHandler(cmdPrint, &QPushButton::clicked, this, &frmRequestStatus::cmdPrint_Click);
    // The menu entry and the Print button share one handler, so a change to cmdPrint_Click affects
    // both.
    connectHandler(mnuRequestFormPrinting, &QAction::triggered, this,
                   &frmRequestStatus::cmdPrint_Click);
    connectHandler(mnuChargeslipPrinting, &QAction::triggered, this,
                   &frmRequestStatus::PrintStatusChargeSlip);
    connectHandler(mnuDateandTime, &QAction::triggered, this,
                   &frmRequestStatus::mnuDateandTime_Click);
    connectHandler(CmdTime, &QPushButton::clicked, this, &frmRequestStatus::CmdTime_Click);
    connectHandler(cmdEditWOResult, &QPushButton::clicked, this,
                   &frmRequestStatus::cmdEditWOResult_Click);
    connectHandler(lblUpdateWoResult, &QPushButton::clicked, this,
                   &frmRequestStatus::lblUpdateWoResult_Click);
    connectHandler(lblCancelNoResult, &QPushButton::clicked, this,
                   &frmRequestStatus::lblCancelNoResult_Click);
    connectHandler(cmdStart, &QPushButton::clicked, this, &frmRequestStatus::cmdStart_Click);
    connectHandler(cmdEnd, &QPushButton::clicked, this, &frmRequestStatus::cmdEnd_Click);
    connectHandler(cmdOk, &QPushButton::clicked, this, &frmRequestStatus::cmdOk_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmRequestStatus::cmdCancel_Click);
}

// Nests the frames from the outside in: fraBGSearchFields holds fraSearchFields, which holds the
// title, the section buttons and Frame2, which in turn holds the search controls. Stretches on
// both sides keep the inner frame centred while the outer one fills the width.
void frmRequestStatus::buildSearchBand()
{
    fraBGSearchFields = makeFrame(this, QStringLiteral("fraBGSearchFields"), QFrame::StyledPanel);
    fraBGSearchFields->setAutoFillBackground(true);
    fraSearchFields = makeFrame(fraBGSearchFields, QStringLiteral("fraSearchFields"));
    fraSearchFields->setAutoFillBackground(true);
    auto *outer = new QHBoxLayout(fraBGSearchFields);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addStretch();
    outer->addWidget(fraSearchFields);
    outer->addStretch();

    lblTitle =
        makeLabel(fraSearchFields, QStringLiteral("lblTitle"), QStringLiteral("Request Status"));
    QFont title = lblTitle->font();
    title.setPointSize(title.pointSize() + 4);
    title.setBold(true);
    lblTitle->setFont(title);

    auto *sections = new QHBoxLayout;
    for (int i = 1; i <= kSectionButtons; ++i) {
        OptionButton *b =
            optDepartment.add(i, makeOption(fraSearchFields, optDepartment.nameOf(i), QString()));
        // The buttons start hidden and without a caption. They are handed to ShowSectionButtons by
        // LoadDepartmentButtons, which Form_Load calls only when the session has
        // SetupUnifiedSections on; otherwise the row of buttons stays hidden.
        b->setVisible(false);
        b->setAutoFillBackground(true);
        sections->addWidget(b);
    }
    sections->addStretch();

    Frame2 = makeGroup(fraSearchFields, QStringLiteral("Frame2"));
    Frame2->setAutoFillBackground(true);
    Command1 =
        makePictureButton(Frame2, QStringLiteral("Command1"),
                          themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView),
                          QStringLiteral("Search"));
    Command1->setIconSize(QSize(24, 24));

    // Both dates sit in a frame of their own so that chkAllDates_Click can disable the whole range
    // with one call.
    Frame3 = makeGroup(Frame2, QStringLiteral("Frame3"));
    Frame3->setAutoFillBackground(true);
    dtStartDate = dateBox(Frame3, "dtStartDate");
    DTEndDate = dateBox(Frame3, "DTEndDate");
    auto *range = new QHBoxLayout(Frame3);
    range->setContentsMargins(6, 4, 6, 4);
    range->addWidget(
        makeLabel(Frame3, QStringLiteral("lblDateRange"), QStringLiteral("Date Range")));
    range->addWidget(dtStartDate);
    range->addWidget(makeLabel(Frame3, QStringLiteral("lblTo"), QStringLiteral("to")));
    range->addWidget(DTEndDate);

    // Shape6 draws the border and the line edit inside it has none, so the two look like one box.
    // That is why eventFilter has to shade both of them on a focus change.
    Shape6 = makeFrame(Frame2, QStringLiteral("Shape6"), QFrame::Box);
    Shape6->setAutoFillBackground(true);
    txtSearch = new QLineEdit(Shape6);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setFrame(false);
    // Sizes are given in twips, 1440 to the inch, so they follow the screen's resolution: at 96
    // dots per inch, 3000 twips come to 200 pixels.
    txtSearch->setMinimumWidth(twipsToPx(3000, this));
    auto *searchBox = new QHBoxLayout(Shape6);
    searchBox->setContentsMargins(2, 2, 2, 2);
    searchBox->addWidget(txtSearch);
    QLabel *searchCaption =
        makeLabel(Frame2, QStringLiteral("lblSearchPatient"), QStringLiteral("Search Patient"));
    searchCaption->setBuddy(txtSearch);

    cmdYesterday = makeButton(Frame2, QStringLiteral("cmdYesterday"), QStringLiteral("YESTERDAY"));
    CmdToday = makeButton(Frame2, QStringLiteral("CmdToday"), QStringLiteral("TODAY"));
    chkAllDates = makeCheck(Frame2, QStringLiteral("chkAllDates"), QStringLiteral("All Dates"));

    auto *search = new QGridLayout(Frame2);
    search->setContentsMargins(6, 6, 6, 6);
    search->addWidget(Command1, 0, 0, 2, 1);
    search->addWidget(searchCaption, 0, 1);
    search->addWidget(Shape6, 1, 1);
    search->addWidget(Frame3, 0, 2, 2, 1);
    search->addWidget(CmdToday, 0, 3);
    search->addWidget(cmdYesterday, 1, 3);
    search->addWidget(chkAllDates, 0, 4, 2, 1);

    auto *band = new QVBoxLayout(fraSearchFields);
    band->setContentsMargins(4, 2, 4, 2);
    band->addWidget(lblTitle, 0, Qt::AlignHCenter);
    band->addLayout(sections);
    band->addWidget(Frame2);
}

// The values are labels, not edits, so the user can read but not type here. The layout alternates
// caption and value over eight columns.
void frmRequestStatus::buildDetailsPanel()
{
    frmICD = makeGroup(this, QStringLiteral("frmICD"));
    // Gives the value labels a common width and an object name equal to the member name. The
    // patient, procedure and doctor labels are widened afterwards because they hold longer text.
    auto field = [this](const char *name) {
        return makeValueLabel(frmICD, QString::fromLatin1(name), 1400);
    };
    lblRequestNum = field("lblRequestNum");
    lblPatientName = field("lblPatientName");
    lblPatientName->setMinimumWidth(twipsToPx(3600, this));
    lblAdmNo = field("lblAdmNo");
    lblHospnum = field("lblHospnum");
    lblProcedure = field("lblProcedure");
    lblProcedure->setMinimumWidth(twipsToPx(3600, this));
    lblRoom = field("lblRoom");
    lblDoctor = field("lblDoctor");
    lblDoctor->setMinimumWidth(twipsToPx(3600, this));
    txtBdate = field("txtBdate");
    lblAge = field("lblAge");
    lblGender = field("lblGender");
    auto caption = [this](const char *name, const char *text) {
        return makeLabel(frmICD, QString::fromLatin1(name), QString::fromLatin1(text));
    };
    auto *g = new QGridLayout(frmICD);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(2);
    g->addWidget(caption("lblCapRequestNum", "Request No. :"), 0, 0);
    g->addWidget(lblRequestNum, 0, 1);
    g->addWidget(caption("lblCapPatientName", "Patient Name"), 0, 2);
    g->addWidget(lblPatientName, 0, 3);
    g->addWidget(caption("lblCapAdmNo", "Admission # "), 0, 4);
    g->addWidget(lblAdmNo, 0, 5);
    g->addWidget(caption("lblCapHospnum", "Hospital # "), 0, 6);
    g->addWidget(lblHospnum, 0, 7);
    g->addWidget(caption("lblCapProcedure", "Procedure"), 1, 0);
    // Procedure and Doctor span columns 1 to 3, which leaves columns 4 to 7 free for the room,
    // birthdate, age and sex pairs and keeps those lined up under the first row.
    g->addWidget(lblProcedure, 1, 1, 1, 3);
    g->addWidget(caption("lblCapRoom", "Room"), 1, 4);
    g->addWidget(lblRoom, 1, 5);
    g->addWidget(caption("lblCapBdate", "Birthdate"), 1, 6);
    g->addWidget(txtBdate, 1, 7);
    g->addWidget(caption("lblCapDoctor", "Doctor"), 2, 0);
    g->addWidget(lblDoctor, 2, 1, 1, 3);
    g->addWidget(caption("lblCapAge", "Age"), 2, 4);
    g->addWidget(lblAge, 2, 5);
    g->addWidget(caption("lblCapGender", "Sex"), 2, 6);
    g->addWidget(lblGender, 2, 7);
}

void frmRequestStatus::buildFoot()
{
    fraBottom = makeFrame(this, QStringLiteral("fraBottom"));
    cmdEditWOResult = makeButton(fraBottom, QStringLiteral("cmdEditWOResult"),
                                 QStringLiteral("Edit Request W/O Result"));
    cmdEditWOResult->setIcon(themeIcon(QStringLiteral("document-edit"), QStyle::SP_FileIcon));
    CmdTime = makeButton(fraBottom, QStringLiteral("CmdTime"),
                         QStringLiteral("Edit Time of Procedure done"));
    CmdTime->setIcon(themeIcon(QStringLiteral("chronometer"), QStyle::SP_BrowserReload));
    cmdPrint = makeButton(fraBottom, QStringLiteral("cmdPrint"), QStringLiteral("Print Request"));
    cmdPrint->setIcon(themeIcon(QStringLiteral("document-print"), QStyle::SP_DialogSaveButton));
    cmdClose = makeButton(fraBottom, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    // Push buttons in a QDialog are auto-default, so without this line Enter could press Close and
    // shut the window by accident.
    cmdClose->setAutoDefault(false);

    auto *legend = new QHBoxLayout;
    // Adds a coloured square and its caption to the legend and returns the caption, so that a
    // caller can restyle it. The Verified entry uses this to get a darker green text than its
    // square.
    auto item = [&](const char *marker, const QColor &colour, const char *name,
                    const char *caption) {
        legend->addWidget(makeLegendSquare(fraBottom, QString::fromLatin1(marker), colour));
        QLabel *l = makeLabel(fraBottom, QString::fromLatin1(name), QString::fromLatin1(caption));
        legend->addWidget(l);
        legend->addSpacing(8);
        return l;
    };
    item("shpProcessed", kProcessed, "lblProcessed", "Processed");
    item("shpDraft", kDraft, "lblDraft", "Draft Results");
    item("shpCancelled", kCancelled, "lblCancelled", "Cancelled");
    QLabel *verified = item("shpVerified", kVerified, "lblVerified", "Verified Results");
    setColor(verified, QPalette::WindowText, QColor(0, 64, 0));

    auto *foot = new QHBoxLayout(fraBottom);
    foot->setContentsMargins(0, 0, 0, 0);
    foot->addLayout(legend);
    foot->addSpacing(24);
    foot->addWidget(cmdEditWOResult);
    foot->addWidget(CmdTime);
    foot->addWidget(cmdPrint);
    foot->addWidget(cmdClose);

    // The menu belongs to the window and is not placed in any layout or menu bar. The constructor
    // connects its three actions, and an empty search result disables the date and time entry
    // along with the buttons for printing and time.
    mnuFile = new QMenu(this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuRequestFormPrinting = makeAction(mnuFile, QStringLiteral("mnuRequestFormPrinting"),
                                        QStringLiteral("Request Form Printing"));
    mnuChargeslipPrinting = makeAction(mnuFile, QStringLiteral("mnuChargeslipPrinting"),
                                       QStringLiteral("Chargeslip Printing"));
    mnuDateandTime = makeAction(mnuFile, QStringLiteral("mnuDateandTime"),
                                QStringLiteral("Entry of Date and time performed the procedure"));
}

// Builds the panel for examinations without result, hidden until needed. In spite of their names,
// lblUpdateWoResult and lblCancelNoResult are push buttons, captioned Update and Close.
void frmRequestStatus::buildReasonPanel()
{
    fraNoResult = makeGroup(this, QStringLiteral("fraNoResult"),
                            QStringLiteral("Examinations Without Result"));
    // The panel lies on top of the list, so it has to paint its own background or the rows would
    // show through.
    fraNoResult->setAutoFillBackground(true);
    // Boxes are read-only unless told otherwise: the six that identify the request cannot be
    // edited, and the two reason boxes pass false to accept typing.
    auto box = [this](const char *name, bool readOnly = true) {
        auto *b = new QLineEdit(fraNoResult);
        b->setObjectName(QString::fromLatin1(name));
        b->setReadOnly(readOnly);
        return b;
    };
    txtPatientName = box("txtPatientName");
    txtAdmNum = box("txtAdmNum");
    txtHospNum = box("txtHospNum");
    txtProcedure = box("txtProcedure");
    txtRoom = box("txtRoom");
    txtRefNum = box("txtRefNum");
    txtImaginReason = box("txtImaginReason", false);
    txtCancelReason = box("txtCancelReason", false);
    lblImagingReason = makeLabel(fraNoResult, QStringLiteral("lblImagingReason"),
                                 QStringLiteral("Imaging Reason : "));
    lblCancelReason = makeLabel(fraNoResult, QStringLiteral("lblCancelReason"),
                                QStringLiteral("Cancel Reason : "));
    lblUpdateWoResult =
        makeButton(fraNoResult, QStringLiteral("lblUpdateWoResult"), QStringLiteral("Update"));
    lblUpdateWoResult->setIcon(
        themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    lblCancelNoResult =
        makeButton(fraNoResult, QStringLiteral("lblCancelNoResult"), QStringLiteral("Close"));
    lblCancelNoResult->setIcon(
        themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Patient Name"), txtPatientName);
    form->addRow(QStringLiteral("Admission #"), txtAdmNum);
    form->addRow(QStringLiteral("Hospital #"), txtHospNum);
    form->addRow(QStringLiteral("Procedure"), txtProcedure);
    form->addRow(QStringLiteral("Room"), txtRoom);
    form->addRow(QStringLiteral("Refnum"), txtRefNum);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(lblUpdateWoResult);
    buttons->addWidget(lblCancelNoResult);
    auto *v = new QVBoxLayout(fraNoResult);
    v->addLayout(form);
    v->addWidget(lblImagingReason);
    v->addWidget(txtImaginReason);
    v->addWidget(lblCancelReason);
    v->addWidget(txtCancelReason);
    v->addLayout(buttons);
    fraNoResult->setMinimumWidth(twipsToPx(6500, this));
    // No parent layout sizes this panel, so it has to take its size from its own contents once its
    // layout is complete.
    fraNoResult->adjustSize();
    fraNoResult->hide();
}

// Builds the panel for the start and end time of a procedure, also floating and hidden at first.
// The text boxes, including the status, are read-only; the date and time editors are the fields
// the user can change directly.
void frmRequestStatus::buildTimePanel()
{
    frmDatetime =
        makeGroup(this, QStringLiteral("frmDatetime"), QStringLiteral(" Time of Procedure Done"));
    frmDatetime->setAutoFillBackground(true);
    auto box = [this](const char *name) {
        auto *b = new QLineEdit(frmDatetime);
        b->setObjectName(QString::fromLatin1(name));
        b->setReadOnly(true);
        return b;
    };
    txtPname = box("txtPname");
    txtIdNum = box("txtIdNum");
    txtRef = box("txtRef");
    txtProc = box("txtProc");
    txtStatus = box("txtStatus");
    auto timeBox = [this](const char *name) {
        auto *t = new QTimeEdit(frmDatetime);
        t->setObjectName(QString::fromLatin1(name));
        t->setLocale(QLocale::c());
        // With AP in the format the hours run on a twelve-hour clock, so 14:05 shows as 02:05 PM.
        // The C locale keeps the AM and PM markers the same under any regional setting.
        t->setDisplayFormat(QStringLiteral("hh:mm AP"));
        return t;
    };
    dtBeginDate = dateBox(frmDatetime, "dtBeginDate");
    dtBeginTime = timeBox("dtBeginTime");
    dtReportDate = dateBox(frmDatetime, "dtReportDate");
    dtReportTime = timeBox("dtReportTime");
    Label30 = makeLabel(frmDatetime, QStringLiteral("Label30"), QStringLiteral("Status"));
    cmdStart = makeButton(frmDatetime, QStringLiteral("cmdStart"), QStringLiteral("Start"));
    cmdStart->setIcon(themeIcon(QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay));
    cmdEnd = makeButton(frmDatetime, QStringLiteral("cmdEnd"), QStringLiteral("End"));
    cmdEnd->setIcon(themeIcon(QStringLiteral("media-playback-stop"), QStyle::SP_MediaStop));
    cmdOk = makeButton(frmDatetime, QStringLiteral("cmdOk"), QStringLiteral("Save"));
    cmdOk->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    cmdCancel = makeButton(frmDatetime, QStringLiteral("cmdCancel"), QStringLiteral("Close"));
    cmdCancel->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));

    auto *g = new QGridLayout(frmDatetime);
    g->addWidget(makeLabel(frmDatetime, QStringLiteral("lblPname"), QStringLiteral("Patient Name")),
                 0, 0);
    g->addWidget(txtPname, 0, 1, 1, 3);
    g->addWidget(makeLabel(frmDatetime, QStringLiteral("lblIdNum"), QStringLiteral("ID Num")), 1,
                 0);
    g->addWidget(txtIdNum, 1, 1);
    g->addWidget(makeLabel(frmDatetime, QStringLiteral("lblRef"), QStringLiteral("Refnum")), 1, 2);
    g->addWidget(txtRef, 1, 3);
    g->addWidget(makeLabel(frmDatetime, QStringLiteral("lblProc"), QStringLiteral("Procedure")), 2,
                 0);
    g->addWidget(txtProc, 2, 1, 1, 3);
    g->addWidget(makeLabel(frmDatetime, QStringLiteral("lblStart"), QStringLiteral("Start Time")),
                 3, 0);
    g->addWidget(dtBeginDate, 3, 1);
    g->addWidget(dtBeginTime, 3, 2);
    g->addWidget(cmdStart, 3, 3);
    g->addWidget(makeLabel(frmDatetime, QStringLiteral("lblEnd"), QStringLiteral("End Time")), 4,
                 0);
    g->addWidget(dtReportDate, 4, 1);
    g->addWidget(dtReportTime, 4, 2);
    g->addWidget(cmdEnd, 4, 3);
    g->addWidget(Label30, 5, 0);
    g->addWidget(txtStatus, 5, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    g->addLayout(buttons, 6, 0, 1, 4);
    frmDatetime->setMinimumWidth(twipsToPx(6500, this));
    frmDatetime->adjustSize();
    frmDatetime->hide();
}

// Form_Load runs here and not in the constructor, so a window object that is opened again picks up
// the current section, the server's date and the colours afresh.
int frmRequestStatus::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Prepares the window in a fixed order and runs no search itself. The section comes before the
// grid setup because choosing a section can reset the grid's rows.
void frmRequestStatus::Form_Load()
{
    Session &s = session();
    // 1. The colour scheme of the section.
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(this, QPalette::Window, scheme.BackColor);
        for (QWidget *band :
             std::initializer_list<QWidget *>{fraSearchFields, fraBGSearchFields, Frame3, Frame2})
            setColor(band, QPalette::Window, scheme.BandColor);
        for (const auto &[index, button] : optDepartment)
            setColor(button, QPalette::Window, scheme.BandColor);
    }
    // 2. The section buttons.
    if (s.SetupUnifiedSections)
        LoadDepartmentButtons();
    // 4. Today's range; the search button is free.
    try {
        // The date comes from the server, so a wrong clock on the workstation does not shift the
        // range. If it cannot be read, the failure is shown, the boxes keep their dates and the
        // window still opens.
        const QDate today = GetServerDateTime().date();
        dtStartDate->setDate(today);
        DTEndDate->setDate(today);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("server's date"));
    }
    Command1->setEnabled(true);
    // 5. "All Dates" as the user left it; ticking it runs its click.
    if (GetSetting(kApp, kSection, kSearchAll, QStringLiteral("0")).trimmed() == QLatin1String("1"))
        chkAllDates->setValue(true);
    InitRequestStatusGrid();
    SetProcedurePanelMode();
}

// Shows the available section buttons and selects the one that matches the session's section. With
// five buttons listed, an index of 3 selects the third, while 0 or 7 leaves all of them as they
// are.
void frmRequestStatus::LoadDepartmentButtons()
{
    const int listed = ShowSectionButtons(optDepartment, kSectionButtons);
    if (listed < 1)
        return;
    // The current section beyond the eleventh button: no button is chosen and the section
    // stays as it is.
    const int current = FindSectionIndex(session().CurrentGType, true);
    if (current < 1 || current > listed)
        return;
    // Setting a button that is already on would change nothing and so raise no click, which is why
    // the handler is called directly in that case.
    if (optDepartment[current]->value())
        optDepartment_Click(current);
    else
        optDepartment[current]->setValue(true); // runs the section change
}

// Switches the session to the section stored in the button's tag. A button that is not on is
// ignored, so being switched off in favour of another one does not trigger a section change.
void frmRequestStatus::optDepartment_Click(int index)
{
    if (!optDepartment[index]->value())
        return;
    try {
        SwitchSection(optDepartment.tag(index));
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("section setup"));
    }
    setWindowTitle(session().CurrentSectionName + QStringLiteral(" REQUESTS STATUS"));
    // Cutting the grid down to its heading removes the rows of the previous section; a new search
    // is needed to fill it again.
    grdRequest->setRows(1);
}

// Sets up the empty grid with one heading row and one fixed column at the left, which the leading
// blank entry of the format string stands for. These widths hold until a search sets its own.
void frmRequestStatus::InitRequestStatusGrid()
{
    grdRequest->setFixedRows(1);
    grdRequest->setFixedCols(1);
    grdRequest->setFormatString(QStringLiteral(
        " |^Hospital #|^Admission #|^Patient Name|^Item ID|^Item Description|^Transaction Date"));
    grdRequest->setCols(db::RequestStatusColumnCount);
    grdRequest->setRows(1);
    grdRequest->setRowHeight(0, 250);
    const int widths[] = {0, 1000, 1000, 3000, 1000, 3500, 1500, 0};
    for (int c = 0; c < 8; ++c)
        grdRequest->setColWidth(c, widths[c]);
}

// The wait cursor lasts as long as the local object, so it covers the whole search and is released
// on every way out of the method.
void frmRequestStatus::Command1_Click()
{
    WaitCursor hourglass(this, true);
    LoadRequestStatusList();
}

void frmRequestStatus::CmdToday_Click()
{
    try {
        const QDate today = GetServerDateTime().date();
        dtStartDate->setDate(today);
        DTEndDate->setDate(today);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("server's date"));
        // Without today's date the boxes may hold another day, so no search is started that would
        // look like today's list.
        return;
    }
    // True makes the search use the date boxes even while "All Dates" is ticked. This matters here
    // because chkAllDates_Click leaves the TODAY button enabled.
    LoadRequestStatusList(true);
}

void frmRequestStatus::cmdYesterday_Click()
{
    try {
        // Calendar arithmetic on the server's date, so the first of a month gives the last day of
        // the month before.
        const QDate yesterday = GetServerDateTime().date().addDays(-1);
        dtStartDate->setDate(yesterday);
        DTEndDate->setDate(yesterday);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("server's date"));
        return;
    }
    LoadRequestStatusList(true);
}

// Runs for the user's click and also when Form_Load ticks the box, so the date range is disabled
// and the choice stored in both cases.
void frmRequestStatus::chkAllDates_Click()
{
    const bool all = chkAllDates->value();
    Frame3->setEnabled(!all);
    cmdYesterday->setEnabled(!all);
    SaveSetting(kApp, kSection, kSearchAll, all ? QStringLiteral("1") : QStringLiteral("0"));
}

// Returning true consumes a key. Enter therefore starts the search without QDialog also pressing
// its default button, and Escape closes the window. Other keys and the focus events go on to
// QDialog's filter and reach the box as usual.
bool frmRequestStatus::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtSearch) {
                if (event->type() == QEvent::KeyPress) {
                    const int key = static_cast<QKeyEvent *>(event)->key();
                    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                        LoadRequestStatusList();
                        return true;
                    }
                    if (key == Qt::Key_Escape) {
                        reject();
                        return true;
                    }
                } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
                    const QColor shade = event->type() == QEvent::FocusIn ? QColor(255, 255, 192)
                                                                          : QColor(Qt::white);
                    setColor(txtSearch, QPalette::Base, shade);
                    setColor(Shape6, QPalette::Window, shade);
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// Runs one search and rebuilds the list from it. An empty result is not an error: the grid shrinks
// to its heading and the actions that need a request are disabled.
void frmRequestStatus::LoadRequestStatusList(bool dayOnly)
{
    Session &s = session();
    grdRequest->hide();
    // The disabled search button is the one busy flag: the colouring lets events run.
    if (!Command1->isEnabled())
        return;
    // The button has to be enabled again when the load ends, or later searches would stop at the
    // test above. The end of the try block and the catch block both do this.
    Command1->setEnabled(false);
    QPointer<frmRequestStatus> self(this);
    try {
        db::RequestStatusSearch search;
        // With "All Dates" ticked, the search button gives true and the date range is left aside;
        // TODAY passes dayOnly, which gives false, so the two dates apply.
        search.allDates = chkAllDates->value() && !dayOnly;
        search.startDate = dtStartDate->date();
        search.endDate = DTEndDate->date();
        search.lastName = txtSearch->text();
        search.gType = compat::cint(compat::val(s.CurrentGType));
        FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                         QStringLiteral("Open Pending Request Form; "));
        s.NurseListLoaded = QStringLiteral("1");
        db::RequestStatusList list = db::requestStatusList(s.connection(), search);
        if (list.rows.empty()) {
            grdRequest->setRows(1);
            cmdPrint->setEnabled(false);
            CmdTime->setEnabled(false);
            mnuDateandTime->setEnabled(false);
            grdRequest->setEnabled(false);
        } else {
            std::vector<QString> heading(1);
            heading.insert(heading.end(), list.headings.begin(), list.headings.end());
            // Stored names carry a backtick for each apostrophe; the list shows the apostrophe.
            for (std::vector<QString> &row : list.rows) {
                // The grid's fixed column 0 has no data, so an empty cell goes in front and the
                // query's first column lands at index 1. The insert has to come before
                // colPatientName is used, because that index counts the added cell.
                row.insert(row.begin(), QString());
                row[colPatientName] = compat::fromStored(row[colPatientName]);
            }
            grdRequest->setRedraw(false);
            // Taken before the call because the heading is moved from in the same argument list,
            // where the order of evaluation is not fixed.
            const int cols = int(heading.size());
            grdRequest->gridModel()->fill(cols, std::move(heading), std::move(list.rows));
            // Puts the current row on the first request below the heading: with three requests the
            // grid has four rows and min(1, 3) gives 1. The minimum keeps the row inside the grid
            // if only the heading is there.
            grdRequest->setRow(std::min(1, grdRequest->Rows() - 1));
            grdRequest->setCol(1);
            grdRequest->setRedraw(true);
            grdRequest->setEnabled(true);
            ColorRequestStatusRows();
            // Events ran during the colouring and the window may have been destroyed. From here
            // on, touching any member would then be an access to freed memory, so the pointer is
            // tested first.
            if (!self)
                return;
        }
        grdRequest->show();
        // All columns are set to zero width and then just the listed ones get a width back. The
        // others stay out of sight, but their cells remain in the grid for code that reads them.
        for (int c = 0; c < grdRequest->Cols(); ++c)
            grdRequest->setColWidth(c, 0);
        // Pairs of column and width in twips. The column counts the empty one at the left, so 13
        // is the thirteenth column of the query.
        const std::pair<int, int> widths[] = {{0, 500},  {1, 1000},  {2, 1000},
                                              {3, 3000}, {4, 1000},  {6, 1500},
                                              {5, 2500}, {13, 1350}, {14, 1350}};
        for (const auto &[col, twips] : widths)
            grdRequest->setColWidth(col, twips);
        Command1->setEnabled(true);
    } catch (const db::DbError &e) {
        if (!self)
            return;
        Command1->setEnabled(true);
        ShowReadFailure(e, QStringLiteral("request status list"));
    }
}

// Colours the rows by status letter. A letter that matches none of the four leaves the QColor
// invalid, and such a row keeps its normal text colour. The fixed column 0 is skipped.
void frmRequestStatus::ColorRequestStatusRows()
{
    QPointer<frmRequestStatus> self(this);
    using namespace db::letters;
    // Rows() is read again on each pass because a handler run by doEvents can shorten the grid. A
    // section change, for example, cuts it to one row and so ends the loop.
    for (int r = 1; r < grdRequest->Rows(); ++r) {
        const QString letter = compat::trim(grdRequest->TextMatrix(r, colStatus));
        QColor colour;
        if (letter == requeststatus::Processed)
            colour = kProcessed;
        else if (letter == requeststatus::Draft)
            colour = kDraft;
        else if (letter == requeststatus::Verified)
            colour = kVerified;
        else if (letter == requeststatus::Cancelled)
            colour = kCancelled;
        if (colour.isValid()) {
            for (int c = 1; c < grdRequest->Cols(); ++c)
                grdRequest->setCellForeColor(r, c, colour);
        }
        // Lets the window respond between rows of a long list. Any handler may run here, including
        // one that leads to the window's destruction, hence the test that follows.
        doEvents();
        if (!self)
            return;
    }
}

void frmRequestStatus::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The layout does not manage the two panels, so a visible one would stay at its old place when
    // the list changes size.
    if (fraNoResult->isVisible())
        CentreOverList(fraNoResult);
    if (frmDatetime->isVisible())
        CentreOverList(frmDatetime);
}

// Works in the window's coordinates, so the panel has to be a direct child of the window like the
// list. With the list at left 10 and 1300 wide, a panel of 434 goes to 10 + 650 - 217 = 443.
void frmRequestStatus::CentreOverList(QWidget *panel)
{
    panel->adjustSize();
    const QRect list = grdRequest->geometry();
    panel->move(list.left() + list.width() / 2 - panel->width() / 2,
                list.top() + list.height() / 2 - panel->height() / 2);
    // Siblings can overlap, so the panel is brought to the front to lie above the list.
    panel->raise();
}

// Row 0 returns the heading text and not a request, so callers need a data row, which hasDataLine
// can confirm for the current one.
QString frmRequestStatus::cell(int row, int col) const
{
    return grdRequest->TextMatrix(row, col);
}

// Trimmed in the same way as in ColorRequestStatusRows, so a padded status letter compares equal
// in both places.
QString frmRequestStatus::statusOf(int row) const
{
    return compat::trim(cell(row, colStatus));
}

// True when the grid has a row below the heading and the current row is not the heading itself.
// After an empty search Rows() is 1, so the answer is false whatever the current row is.
bool frmRequestStatus::hasDataLine() const
{
    return grdRequest->Rows() > 1 && grdRequest->Row() >= 1;
}

} // namespace ris
