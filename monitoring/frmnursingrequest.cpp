// The pending nurse-request list: its layout, the opening steps, the section buttons, the list
// load and colours, the details of a line and the sort.

#include "monitoring/frmnursingrequest.h"

#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridsort.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/nurserequests.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace ris {

namespace {

using namespace db::nurselist;

// Sets how many buttons buildBand creates, numbered from 1, and is passed on as the limit when
// Form_Load shows them.
constexpr int kSectionButtons = 11;
// The row colours and the legend squares share these constants, so the legend cannot disagree with
// the list.
const QColor kStatColor(255, 192, 192);
const QColor kPrintedColor(192, 255, 192);
const QColor kSearchFocus(255, 255, 192);

// The tool-tip background, the colour the old lists gave confined patients.
QColor confinedColor()
{
    // Read from the tool-tip palette on each call, so it follows the desktop theme instead of
    // being fixed like the colours above.
    return QToolTip::palette().color(QPalette::ToolTipBase);
}

// The last character decides: "20451" counts as an admission, "20451B" does not. The empty test
// has to come first, because back() needs at least one character.
bool isAdmission(const QString &idNum)
{
    return !idNum.isEmpty() && idNum.back().isDigit();
}

} // namespace

// Builds the parts, lays them out and connects them. The commands and details must exist before
// the foot of the window places them, and the list is not filled before Form_Load.
frmNursingRequest::frmNursingRequest()
{
    setObjectName(QStringLiteral("frmNursingRequest"));
    setModal(true);
    setSizeGripEnabled(true);

    buildBand();
    grdRequest = new FlexGrid(this);
    grdRequest->setObjectName(QStringLiteral("grdRequest"));
    grdRequest->setToolTip(QStringLiteral("Click Header to Sort"));
    // Row 0 is the header, so request lines start at row 1 and a row count of 1 means an empty
    // list. The rest of the code relies on this when it tests for row >= 1 or resets the rows.
    grdRequest->setFixedRows(1);
    grdRequest->setFixedCols(1);
    grdRequest->setRows(1);
    lblHint = makeLabel(this, QStringLiteral("lblHint"),
                        QStringLiteral("Double-click on the patient you want to process."));
    buildCommands();
    buildDetails();
    buildMessage();

    // The list takes what the band, the commands and the details leave, a little narrower than
    // the window; the details stay centred with the commands on their right edge above them.
    auto *foot = new QVBoxLayout;
    foot->setSpacing(twipsToPx(50, this));
    foot->addWidget(fraCommand, 0, Qt::AlignRight);
    foot->addWidget(frmICD);
    auto *footRow = new QHBoxLayout;
    footRow->addStretch();
    footRow->addLayout(foot);
    footRow->addStretch();
    auto *list = new QVBoxLayout;
    const int side = twipsToPx(250, this);
    list->setContentsMargins(side, 0, side, 0);
    list->addWidget(grdRequest, 1);
    list->addWidget(lblHint);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(shpBand);
    layout->addLayout(list, 1);
    layout->addLayout(footRow);
    // These are plain pixels, unlike the twips used for the other sizes here.
    resize(1300, 700);

    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmNursingRequest::optDepartment_Click);
    connectHandler(cmdFind, &QPushButton::clicked, this, &frmNursingRequest::cmdFind_Click);
    connect(grdRequest, &FlexGrid::Click, this, &frmNursingRequest::grdRequest_Click);
    connectHandler(grdRequest, &FlexGrid::DblClick, this, [this] {
        // A double-click on the header row must not process whichever line happens to be selected.
        if (grdRequest->MouseRow() >= 1)
            ProcessSelectedRequest();
    });
    connectHandler(grdRequest, &FlexGrid::MouseUp, this, [this](int, int, int, int) {
        // Only the header sorts; a release over a request line is left to the click handler.
        if (grdRequest->MouseRow() == 0)
            SortPendingColumn(grdRequest->MouseCol());
    });
    // Escape goes on to the window, which closes.
    connectHandler(grdRequest, &FlexGrid::KeyDown, this, [this](int key, int) {
        if (key == 13)
            ProcessSelectedRequest();
    });
    // The arrows have moved the selection by the time the key comes up.
    connectHandler(grdRequest, &FlexGrid::KeyUp, this, [this](int key, int) {
        // 38 and 40 are the arrow codes as the grid reports them, not Qt::Key values. Acting on
        // the release makes the details show the line the arrow arrived at, not the one it left.
        if (key == 38 || key == 40)
            grdRequest_Click();
    });
    // The button, the double-click and the key in the list all end in the same
    // ProcessSelectedRequest, so a change there affects all three.
    connectHandler(cmdProcess, &QPushButton::clicked, this,
                   &frmNursingRequest::ProcessSelectedRequest);
    connectHandler(cmdOK, &QPushButton::clicked, this, &frmNursingRequest::cmdOK_Click);
    connectHandler(cmdCancelRequest, &QPushButton::clicked, this,
                   &frmNursingRequest::cmdCancelRequest_Click);
    connectHandler(cmdPrint, &QPushButton::clicked, this, &frmNursingRequest::cmdPrint_Click);
    connectHandler(cmdPrintPending, &QPushButton::clicked, this,
                   &frmNursingRequest::cmdPrintPending_Click);
    connectHandler(cmdAccept, &QPushButton::clicked, this, &frmNursingRequest::cmdAccept_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmNursingRequest::cmdClose_Click);
    // The search box gets its Enter key and its focus colour through eventFilter, which only sees
    // its events because of this line.
    txtName->installEventFilter(this);
}

// Builds the title, the section buttons and the search box. The section buttons start without
// captions and hidden; Form_Load shows those in use.
void frmNursingRequest::buildBand()
{
    shpBand = makeFrame(this, QStringLiteral("shpBand"), QFrame::StyledPanel);
    shpBand->setAutoFillBackground(true);
    lblTitle = makeLabel(shpBand, QStringLiteral("lblTitle"), QStringLiteral("Pending Requests"));
    QFont title = lblTitle->font();
    title.setPointSize(title.pointSize() + 4);
    title.setBold(true);
    lblTitle->setFont(title);

    fraDepartment = makeGroup(shpBand, QStringLiteral("fraDepartment"));
    // The frames need the fill, or the scheme's band colour set in Form_Load would not be painted.
    fraDepartment->setAutoFillBackground(true);
    auto *sections = new QHBoxLayout(fraDepartment);
    sections->setContentsMargins(4, 2, 4, 2);
    for (int i = 1; i <= kSectionButtons; ++i) {
        // The control array reports clicks by this index, and optDepartment_Click uses it to find
        // the button and its tag.
        OptionButton *b =
            optDepartment.add(i, makeOption(fraDepartment, optDepartment.nameOf(i), QString()));
        b->setVisible(false);
        b->setAutoFillBackground(true);
        sections->addWidget(b);
    }

    fraSearch = makeGroup(shpBand, QStringLiteral("fraSearch"));
    fraSearch->setAutoFillBackground(true);
    shpSearch = makeFrame(fraSearch, QStringLiteral("shpSearch"), QFrame::Box);
    shpSearch->setAutoFillBackground(true);
    // The white frame and the frameless text box inside it are meant to look like one field, which
    // is why eventFilter recolours both together.
    setColor(shpSearch, QPalette::Window, Qt::white);
    txtName = new QLineEdit(shpSearch);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setToolTip(QStringLiteral("LASTNAME, FIRSTNAME, MIDDLENAME"));
    txtName->setFrame(false);
    txtName->setMinimumWidth(twipsToPx(4000, this));
    auto *box = new QHBoxLayout(shpSearch);
    box->setContentsMargins(2, 2, 2, 2);
    box->addWidget(txtName);
    QLabel *caption =
        makeLabel(fraSearch, QStringLiteral("lblSearch"), QStringLiteral("Search Patient"));
    caption->setBuddy(txtName);
    cmdFind = makePictureButton(
        fraSearch, QStringLiteral("cmdFind"),
        themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView), QString());
    cmdFind->setToolTip(QStringLiteral("Find"));
    // Enter in the search box is handled by eventFilter, so the button must not react to it a
    // second time through QDialog's auto-default.
    cmdFind->setAutoDefault(false);
    auto *search = new QHBoxLayout(fraSearch);
    search->setContentsMargins(6, 2, 6, 2);
    search->addWidget(caption);
    search->addWidget(shpSearch);
    search->addWidget(cmdFind);

    // Stays hidden until LoadPendingRequests shows it in place of the list while the read runs.
    cmdStop =
        makeButton(shpBand, QStringLiteral("cmdStop"), QStringLiteral("Loading Requests... "));
    cmdStop->setAutoDefault(false);
    cmdStop->setVisible(false);

    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(fraDepartment);
    row->addWidget(fraSearch);
    row->addStretch();
    auto *band = new QVBoxLayout(shpBand);
    band->setContentsMargins(4, 2, 4, 2);
    band->setSpacing(2);
    band->addWidget(lblTitle, 0, Qt::AlignHCenter);
    band->addLayout(row);
    band->addWidget(cmdStop, 0, Qt::AlignHCenter);
}

// Creates the labels for the selected line and arranges them in a grid. grdRequest_Click fills
// them and ClearDetails empties them, so a new label has to be added in both, or it would keep the
// text of the line shown before.
void frmNursingRequest::buildDetails()
{
    frmICD = makeGroup(this, QStringLiteral("frmICD"), QStringLiteral("PATIENT INFORMATION"));
    // Makes a value label inside the details frame, 1500 twips wide unless told otherwise.
    auto field = [this](const char *name, int twips = 1500) {
        return makeValueLabel(frmICD, QString::fromLatin1(name), twips);
    };
    lblPatientName = field("lblPatientName", 3600);
    lblAdmNo = field("lblAdmNo", 1000);
    lblERNum = makeLabel(frmICD, QStringLiteral("lblERNum"));
    lblHospnum = field("lblHospnum");
    lblRequestNum = field("lblRequestNum");
    lblFileNum = field("lblFileNum");
    lblRoom = field("lblRoom", 2200);
    lblAge = field("lblAge", 600);
    txtBdate = field("txtBdate");
    lblGender = field("lblGender", 600);
    lblProcedure = field("lblProcedure", 3600);
    txtRequestDate = field("txtRequestDate");
    lblRemarks = field("lblRemarks", 3600);
    txtPxClassification = field("txtPxClassification");
    lblReasonRequest = field("lblReasonRequest", 3600);
    lblChiefComplaint = field("lblChiefComplaint", 3600);
    lblBriefHistory = field("lblBriefHistory", 3600);
    // These labels hold free text of any length, so their width is capped to keep a long remark
    // from stretching the whole window.
    for (QLabel *wide : {lblRemarks, lblReasonRequest, lblChiefComplaint, lblBriefHistory})
        wide->setMaximumWidth(twipsToPx(6000, this));
    // Holds the item ID of the selected line without showing it, so it is left out of the layout
    // below.
    lblItemID = makeLabel(frmICD, QStringLiteral("lblItemID"));
    lblItemID->setVisible(false);

    auto caption = [this](const char *name, const char *text) {
        return makeLabel(frmICD, QString::fromLatin1(name), QString::fromLatin1(text));
    };
    // The two labels sit without a gap because the second one brings its own " / " in front of the
    // number.
    auto *admission = new QHBoxLayout;
    admission->setSpacing(0);
    admission->addWidget(lblAdmNo, 1);
    admission->addWidget(lblERNum);
    // Eight columns form four pairs of caption and value. A long value spans three columns, for
    // example 1 to 3, and so takes the place of its own value and the whole next pair.
    auto *g = new QGridLayout(frmICD);
    g->setContentsMargins(6, 2, 6, 4);
    g->setVerticalSpacing(2);
    g->addWidget(caption("lblCapPatientName", "Patient Name"), 0, 0);
    g->addWidget(lblPatientName, 0, 1, 1, 3);
    g->addWidget(caption("lblCapAdmNo", "Admission # "), 0, 4);
    g->addLayout(admission, 0, 5);
    g->addWidget(caption("lblCapHospnum", "Hospital # "), 0, 6);
    g->addWidget(lblHospnum, 0, 7);
    g->addWidget(caption("lblCapRequestNum", "Reference #"), 1, 0);
    g->addWidget(lblRequestNum, 1, 1);
    g->addWidget(caption("lblCapFileNum", "Request/Accession #"), 1, 2);
    g->addWidget(lblFileNum, 1, 3);
    g->addWidget(caption("lblCapRoom", "Room/Station"), 1, 4);
    g->addWidget(lblRoom, 1, 5);
    g->addWidget(caption("lblCapClass", "Classification"), 1, 6);
    g->addWidget(txtPxClassification, 1, 7);
    g->addWidget(caption("lblCapProcedure", "Procedure"), 2, 0);
    g->addWidget(lblProcedure, 2, 1, 1, 3);
    g->addWidget(caption("lblCapAge", "Age"), 2, 4);
    g->addWidget(lblAge, 2, 5);
    g->addWidget(caption("lblCapBdate", "Birthdate"), 2, 6);
    g->addWidget(txtBdate, 2, 7);
    QLabel *remarks = caption("lblCapRemarks", "Request Rem.");
    remarks->setToolTip(QStringLiteral("Requesting Remarks"));
    g->addWidget(remarks, 3, 0);
    g->addWidget(lblRemarks, 3, 1, 1, 3);
    g->addWidget(caption("lblCapGender", "Sex"), 3, 4);
    g->addWidget(lblGender, 3, 5);
    g->addWidget(caption("lblCapRequestDate", "Date Requested"), 3, 6);
    g->addWidget(txtRequestDate, 3, 7);
    g->addWidget(caption("lblCapReason", "Reason"), 4, 0);
    g->addWidget(lblReasonRequest, 4, 1, 1, 3);
    g->addWidget(caption("lblCapChief", "Chief Complaint"), 4, 4);
    g->addWidget(lblChiefComplaint, 4, 5, 1, 3);
    g->addWidget(caption("lblCapHistory", "Brief History"), 5, 4);
    g->addWidget(lblBriefHistory, 5, 5, 1, 3);
}

// Creates the command row with the legend in front of it. Each button is made with auto-default
// off, so Enter in the list or the search box does not click one.
void frmNursingRequest::buildCommands()
{
    fraCommand = makeFrame(this, QStringLiteral("fraCommand"));
    auto button = [this](const char *name, const char *caption, const char *icon,
                         QStyle::StandardPixmap fallback) {
        QPushButton *b =
            makeButton(fraCommand, QString::fromLatin1(name), QString::fromLatin1(caption));
        b->setIcon(themeIcon(QString::fromLatin1(icon), fallback));
        b->setAutoDefault(false);
        return b;
    };
    cmdCancelRequest =
        button("cmdCancelRequest", "Ca&ncel Request", "edit-delete", QStyle::SP_TrashIcon);
    cmdPrintPending =
        button("cmdPrintPending", "Print &List", "document-print", QStyle::SP_DialogSaveButton);
    cmdAccept = button("cmdAccept", "Recognize Credit Memo", "dialog-ok-apply",
                       QStyle::SP_DialogApplyButton);
    // Appears only while a credit memo line is selected; grdRequest_Click shows and hides it.
    cmdAccept->setVisible(false);
    cmdProcess = button("cmdProcess", "&Process", "go-next", QStyle::SP_ArrowRight);
    cmdPrint =
        button("cmdPrint", "&Print Requestform", "document-print", QStyle::SP_DialogSaveButton);
    cmdClose = button("cmdClose", "&Close", "window-close", QStyle::SP_DialogCloseButton);

    shpStat = makeLegendSquare(fraCommand, QStringLiteral("shpStat"), kStatColor);
    shpPrinted = makeLegendSquare(fraCommand, QStringLiteral("shpPrinted"), kPrintedColor);
    lblConfined =
        makeLabel(fraCommand, QStringLiteral("lblConfined"), QStringLiteral("CONFINED PATIENTS"));
    lblConfined->setAutoFillBackground(true);
    // Uses the same function as the rows of confined patients, so the caption doubles as its own
    // legend square.
    setColor(lblConfined, QPalette::Window, confinedColor());

    auto *row = new QHBoxLayout(fraCommand);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(shpStat);
    row->addWidget(makeLabel(fraCommand, QStringLiteral("lblStat"), QStringLiteral("STAT")));
    row->addSpacing(6);
    row->addWidget(shpPrinted);
    row->addWidget(makeLabel(fraCommand, QStringLiteral("lblPrinted"), QStringLiteral("PRINTED")));
    row->addSpacing(6);
    row->addWidget(lblConfined);
    row->addSpacing(16);
    // This list sets the order on the screen, whatever the order of creation above.
    for (QPushButton *b :
         {cmdCancelRequest, cmdPrintPending, cmdAccept, cmdProcess, cmdPrint, cmdClose})
        row->addWidget(b);
}

// Builds a message panel that belongs to no layout and so lies over the window when it is shown.
// That is why it has to size itself and paint its own background, as the list would otherwise show
// through.
void frmNursingRequest::buildMessage()
{
    fraMsg = makeGroup(this, QStringLiteral("fraMsg"),
                       QStringLiteral("Patients Diagnosis and Chief Complaints"));
    fraMsg->setAutoFillBackground(true);
    lblMsg = makeLabel(fraMsg, QStringLiteral("lblMsg"),
                       QStringLiteral("No chief complaint or purpose of request is indicated.  "
                                      "Interpretations can be entered only after this "
                                      "information is provided in the request."));
    lblMsg->setWordWrap(true);
    lblMsg->setMinimumWidth(twipsToPx(5000, this));
    cmdOK = makeButton(fraMsg, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setIcon(themeIcon(QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton));
    cmdOK->setAutoDefault(false);
    auto *v = new QVBoxLayout(fraMsg);
    v->addWidget(lblMsg);
    v->addWidget(cmdOK, 0, Qt::AlignHCenter);
    // No layout gives the panel a size, so it takes the one its contents need. This has to follow
    // the last widget added to it.
    fraMsg->adjustSize();
    fraMsg->hide();
}

// Loads first, so a list that loads by itself is already filled when the window appears.
int frmNursingRequest::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Logs the closing for the ways out that pass through QDialog, such as Escape, and not just for
// the Close button.
void frmNursingRequest::done(int result)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                     QStringLiteral("Close Pending Request Form; "));
    QDialog::done(result);
}

void frmNursingRequest::cmdClose_Click()
{
    // The button's own phrase, then the unload's.
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                     QStringLiteral("Close Pending Request Form; "));
    done(QDialog::Rejected);
}

// Applies the colours and the section buttons, then loads the list at most once: either through
// the click of the section button or directly at the end. With automatic loading off, nothing is
// read until the user searches.
void frmNursingRequest::Form_Load()
{
    Session &s = session();
    try {
        FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                         QStringLiteral("Open Pending Request Form; "));
        if (s.SetupColorScheme) {
            const ColorScheme scheme = ReadColorScheme();
            // The list type is spelled out because the three pointers are of different widget
            // classes, from which a plain braced list could not deduce a common one.
            for (QWidget *band :
                 std::initializer_list<QWidget *>{shpBand, fraDepartment, fraSearch})
                setColor(band, QPalette::Window, scheme.BandColor);
            for (const auto &[index, b] : optDepartment)
                setColor(b, QPalette::Window, scheme.BandColor);
            setColor(lblTitle, QPalette::WindowText, scheme.OtherColor);
        }
        // The current section's caption, which a section button changes; without unified
        // sections no button sets one.
        setWindowTitle(s.CurrentSectionName + QStringLiteral(" PENDING REQUESTS "));
        // 3. Selecting the current section's button runs its click, which loads by itself.
        bool loaded = false;
        // Without unified sections no button shows, and an empty frame would only puzzle.
        fraDepartment->setVisible(s.SetupUnifiedSections);
        if (s.SetupUnifiedSections) {
            const int listed = ShowSectionButtons(optDepartment, kSectionButtons);
            const int current = FindSectionIndex(s.CurrentGType, true);
            // A button that is already on needs no section switch, and an index outside the listed
            // buttons has none to select. In both cases the load at the end takes over.
            if (current >= 1 && current <= listed && !optDepartment[current]->value()) {
                optDepartment[current]->setValue(true);
                // Selecting the button has already run the load when automatic loading is on, so
                // this keeps the same query from running twice.
                loaded = s.AutoLoadPendingRequests;
            }
        }
        if (s.AutoLoadPendingRequests && !loaded)
            LoadPendingRequests();
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list of pending requests"));
    }
}

// Switches the session to the chosen section, then refreshes the list and the title from it. When
// the switch fails, the message appears and neither the list nor the title is touched.
void frmNursingRequest::optDepartment_Click(int index)
{
    // A click on a button that does not end up selected must not switch the section.
    if (!optDepartment[index]->value())
        return;
    Session &s = session();
    try {
        SwitchSection(optDepartment.tag(index));
        // With automatic loading off the list is emptied, because its lines belong to the section
        // just left.
        if (s.AutoLoadPendingRequests)
            LoadPendingRequests();
        else
            grdRequest->setRows(1);
        // The section name comes from the session, so the title can only be set after the switch.
        setWindowTitle(s.CurrentSectionName + QStringLiteral(" PENDING REQUESTS "));
        // While Form_Load runs, the window is not visible yet and the focus is left alone.
        if (txtName->isVisible() && isVisible())
            txtName->setFocus();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("section setup"));
    }
}

// A name in the box, or a setup that loads by itself, starts the search at once. An empty box
// would fetch all pending requests, so the user is asked first; on No the cursor goes to the box
// to type a name.
void frmNursingRequest::cmdFind_Click()
{
    if (!txtName->text().isEmpty() || session().AutoLoadPendingRequests) {
        LoadPendingRequests();
        return;
    }
    if (MsgBox(QStringLiteral("You want to load all pending requests?"), vbYesNo | vbQuestion) ==
        vbYes)
        LoadPendingRequests();
    else
        txtName->setFocus();
}

// Gives the search box its Enter key and its focus colour. Other events, and those of other
// widgets, go on to QDialog unchanged.
bool frmNursingRequest::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtName) {
                if (event->type() == QEvent::KeyPress) {
                    const int key = static_cast<QKeyEvent *>(event)->key();
                    // Return is the main key and Enter the one on the number pad; Qt reports them
                    // as different keys.
                    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                        cmdFind_Click();
                        // Ends the key press here, so that it does not travel on to the dialog as
                        // well.
                        return true;
                    }
                } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
                    const QColor shade =
                        event->type() == QEvent::FocusIn ? kSearchFocus : QColor(Qt::white);
                    // The box and the frame around it change together, or a white rim would remain
                    // around the shaded text.
                    setColor(txtName, QPalette::Base, shade);
                    setColor(shpSearch, QPalette::Window, shade);
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// Reads the section's pending requests, filtered by the search text, into the grid. The list is
// hidden behind the loading notice during the read, and each way out that finds the window still
// alive has to bring it back and hide the notice.
void frmNursingRequest::LoadPendingRequests()
{
    Session &s = session();
    // doEvents can run a click that closes the window, and the window may be destroyed with it.
    // The pointer turns null in that case, so it is tested after each doEvents and in the error
    // path before a member is used.
    QPointer<frmNursingRequest> self(this);
    WaitCursor hourglass(this, true);
    s.NurseListLoaded = QStringLiteral("1");
    // Drops the old lines before the read, so a failure does not leave requests of an earlier
    // search on the screen.
    grdRequest->setRows(1);
    grdRequest->hide();
    cmdStop->show();
    try {
        // Lets the notice be painted now; the database call below blocks the window until it
        // returns.
        doEvents();
        if (!self)
            return;
        db::RecordSet rs =
            s.connection().call(QStringLiteral("RADIOLOGY..spRadio_NurseRequest_AllSecs"),
                                {QStringLiteral("0"), s.CurrentRevenueID, txtName->text()});
        doEvents();
        if (!self)
            return;
        // With no requests, only the header is left. The grid is disabled so that it takes no
        // clicks or keys; the next load that finds lines enables it again.
        if (rs.recordCount() == 0) {
            grdRequest->show();
            grdRequest->setEnabled(false);
            cmdStop->hide();
            return;
        }
        // Holds back painting while the rows arrive and the widths change. It must be switched on
        // again on each path, which is why the error path does so too.
        grdRequest->setRedraw(false);
        grdRequest->bind(rs);
        // Hides the columns first, so that only those given a width below are seen. The hidden
        // ones still hold their data, and cell() reads the admission number, item ID and others
        // from them.
        for (int c = 0; c < grdRequest->Cols(); ++c)
            grdRequest->setColWidth(c, 0);
        // Pairs of column and width in twips. The column constants are positions in the bound
        // result, so they have to match the order in which the procedure returns its columns.
        const std::pair<int, int> widths[] = {{0, 400},          {LastName, 1800},
                                              {FirstName, 1800}, {Description, 3000},
                                              {Remarks, 3000},   {PatientType, 800}};
        for (const auto &[col, twips] : widths)
            grdRequest->setColWidth(col, twips);
        if (s.SiteCode == QLatin1String("VORN"))
            grdRequest->setColWidth(RequestDate, 1600);
        grdRequest->setRedraw(true);
        grdRequest->show();
        grdRequest->setEnabled(true);
        cmdStop->hide();
        // The colours depend on the cell texts, so this has to come after the bind.
        ChangeColorPrintedStatus();
    } catch (const db::DbError &e) {
        if (!self)
            return;
        grdRequest->setRedraw(true);
        grdRequest->show();
        cmdStop->hide();
        // The normal cursor has to be back before the message box waits for the user.
        hourglass.restore();
        ShowReadFailure(e, QStringLiteral("list of pending requests"));
    }
}

// Colours each line in three steps, and a later step paints over an earlier one. STAT colours the
// whole row, PRINTED then takes column 0, and an admission takes the columns from 1 on. So an
// unprinted STAT line of admission "20451" shows the STAT colour in column 0 and the confined
// colour in the rest.
void frmNursingRequest::ChangeColorPrintedStatus()
{
    const int cols = grdRequest->Cols();
    // A grid with too few columns has no status to read, for example before a result was bound, so
    // there is nothing to colour.
    if (cols <= RecordStatus)
        return;
    const QColor confined = confinedColor();
    grdRequest->setRedraw(false);
    for (int r = 1; r < grdRequest->Rows(); ++r) {
        if (cell(r, Stat).trimmed() == QLatin1String("Y"))
            grdRequest->setRowBackColor(r, kStatColor, 0, cols - 1);
        if (cell(r, RecordStatus) == QLatin1String("P"))
            grdRequest->setCellBackColor(r, 0, kPrintedColor);
        if (isAdmission(cell(r, IdNum)))
            grdRequest->setRowBackColor(r, confined, 1, cols - 1);
    }
    grdRequest->setRedraw(true);
}

void frmNursingRequest::SortPendingColumn(int col)
{
    SortGridColumn(col, grdRequest);
}

// Gives an empty string for the header row and for a row or column past the end, so callers can
// read cells without checking first. The column must not be negative, as that is not tested.
QString frmNursingRequest::cell(int row, int col) const
{
    return row >= 1 && row < grdRequest->Rows() && col < grdRequest->Cols()
               ? grdRequest->TextMatrix(row, col)
               : QString();
}

// Returns the selected request line, or 0 for none. 0 can stand for none because row 0 is the
// header.
int frmNursingRequest::selectedLine() const
{
    const int row = grdRequest->RowSel();
    return row >= 1 && row < grdRequest->Rows() ? row : 0;
}

// Empties the texts only; which buttons are visible or enabled is decided in grdRequest_Click.
void frmNursingRequest::ClearDetails()
{
    for (QLabel *l :
         {lblPatientName, lblAdmNo, lblERNum, lblHospnum, lblRequestNum, lblFileNum, lblRoom,
          lblAge, txtBdate, lblGender, lblProcedure, txtRequestDate, lblRemarks,
          txtPxClassification, lblReasonRequest, lblChiefComplaint, lblBriefHistory, lblItemID})
        l->clear();
}

// Fills the details from the cells of the selected line, then from three look-ups: the clinical
// details, the patient class and the reason. It runs on clicks and on the arrow keys, so it
// queries the database for each line the user passes.
void frmNursingRequest::grdRequest_Click()
{
    const int row = selectedLine();
    if (row == 0)
        return;
    Session &s = session();
    // 2, 3.
    ClearDetails();
    const QString idNum = cell(row, IdNum);
    // A line without an admission number cannot be looked up, so the details stay empty.
    if (idNum.isEmpty())
        return;
    try {
        lblPatientName->setText(cell(row, LastName) + QStringLiteral(", ") + cell(row, FirstName) +
                                QLatin1Char(' ') + cell(row, MiddleName));
        lblAdmNo->setText(idNum);
        // Added only when there is a number, so the admission reads "20451 / 77" with one and
        // plain "20451" without.
        if (!cell(row, ERNum).isEmpty())
            lblERNum->setText(QStringLiteral(" / ") + cell(row, ERNum));
        lblHospnum->setText(cell(row, HospNum));
        lblRequestNum->setText(cell(row, RequestNum));
        lblFileNum->setText(cell(row, AccessionNum));
        lblRoom->setText(cell(row, RoomID) + QStringLiteral(" / ") + cell(row, StationID));
        lblAge->setText(cell(row, Age));
        txtBdate->setText(cell(row, BirthDate));
        lblGender->setText(cell(row, Sex));
        lblProcedure->setText(cell(row, Description));
        // Keeps the first 10 characters, the length of a date written as YYYY-MM-DD, so a time
        // behind it is cut off.
        txtRequestDate->setText(cell(row, RequestDate).left(10));
        lblRemarks->setText(cell(row, Remarks));
        lblItemID->setText(cell(row, ItemID));
        // A credit memo line can be recognized but not processed, other lines the reverse. Both
        // buttons are set for each line, because the one before may have been of the other kind.
        const bool creditMemo = cell(row, ItemID) == db::CreditMemoItem;
        cmdAccept->setVisible(creditMemo);
        cmdProcess->setEnabled(!creditMemo);
        // 5. The clinical details are a help only: any failure leaves them empty.
        if (s.SiteCode != QLatin1String("VORN")) {
            try {
                // The inner try keeps a failure here from reaching the outer handler, which would
                // skip the class and the reason below.
                db::RecordSet d = s.connection().call(
                    QStringLiteral("Radiology..spRadio_GetPatientAdmissionDetails"), {idNum});
                if (!d.eof()) {
                    lblChiefComplaint->setText(d.text(QStringLiteral("ChiefComplaint")));
                    lblBriefHistory->setText(d.text(QStringLiteral("BriefHistory")));
                }
            } catch (const std::exception &) {
            }
        }
        // Only the class "P" shows as PAY; any other answer, an empty one included, shows as
        // SERVICE.
        txtPxClassification->setText(GetPatientClass(idNum) == QLatin1String("P")
                                         ? QStringLiteral("PAY")
                                         : QStringLiteral("SERVICE"));
        QString reason =
            db::nurseRequestReason(s.connection(), s.CurrentRevenueID, idNum, cell(row, ItemID));
        // replace() changes the local string in place, so "patient's" is shown with a backquote;
        // the stored reason is not touched.
        lblReasonRequest->setText(reason.replace(QLatin1Char('\''), QLatin1Char('`')));
    } catch (const std::exception &e) {
        // Fields filled before the failure keep their values; those after it stay empty, since
        // ClearDetails ran first.
        ShowReadFailure(e, QStringLiteral("request details"));
    }
}

} // namespace ris
