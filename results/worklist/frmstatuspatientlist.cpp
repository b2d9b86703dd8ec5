/*
 * Loads the requests that match the filters on screen into a grid and keeps its rows current while
 * the window is open. Construction ends in Form_Load, which applies stored settings and rights and
 * may run the first search. Search reads rows in batches and lets events run in between, so a
 * stop, a close or a row refresh can arrive in mid-load. blnQryOngoing keeps a second search out
 * and makes refreshes wait in m_pendingRefreshes, while blnQryStop ends the load after the current
 * batch. Keys arrive through an application-wide event filter, and a closed window is dropped
 * later by a timer.
 */
#include "results/worklist/frmstatuspatientlist.h"
#include "results/worklist/frmstatuspatientlist_prefs.h"
#include "results/worklist/worklistrowlook.h"

#include "core/clock.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/usersetup.h"
#include "core/widgets/datebox.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "core/widgets/wheelhook.h"
#include "core/widgets/windowplacement.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/recordset.h"
#include "database/worklist.h"
#include "dialogs/doctorlookup.h"
#include "platform/usercomponent/usercomponent.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace ris {

using namespace worklist;

namespace {

// The commands frame's width and the grid's top, as the resize rules measure them.
constexpr int kCommandsTwips = 1695;
constexpr int kGridTopTwips = 3120;

} // namespace

// Builds the controls first and calls Form_Load last, because Form_Load shows, hides, fills and
// reads them and may already run a search. That search processes events, so the signal connections
// and the event filter also have to be in place by then.
frmStatusPatientList::frmStatusPatientList()
{
    setObjectName(QStringLiteral("frmStatusPatientList"));
    setWindowTitle(QStringLiteral("Patients Requests Monitoring "));
    setModal(false);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(1280, 700);

    // The filters, the sections and the grid on the left; the commands down the right side.
    m_root = new QHBoxLayout(this);
    m_root->setContentsMargins(6, 6, twipsToPx(200, this), 6);
    m_left = new QVBoxLayout;
    m_root->addLayout(m_left, 1);

    auto *top = new QWidget(this);
    buildFilterPanel(top);
    m_left->addWidget(top);

    m_left->addWidget(buildSectionChecks());

    shapeBackground = new QFrame(this);
    shapeBackground->setObjectName(QStringLiteral("shapeBackground"));
    shapeBackground->setFrameShape(QFrame::Box);
    auto *gl = new QVBoxLayout(shapeBackground);
    gl->setContentsMargins(2, 2, 2, 2);
    grdRequest = new FlexGrid(shapeBackground);
    grdRequest->setObjectName(QStringLiteral("grdRequest"));
    grdRequest->setFixedCols(0);
    grdRequest->setCols(db::WorkListColumnCount);
    // One row, and that one fixed, is the empty state of the grid: row 0 holds the headings and
    // data starts at row 1. Search returns to this state before it loads, and the loops over the
    // data rows start at 1 for the same reason.
    grdRequest->setRows(1);
    grdRequest->setFixedRows(1);
    grdRequest->setSelectionKeepsForeColor(true);
    // The exam and the room read from the left, numbers or not.
    grdRequest->setColAlignment(8, 1);
    grdRequest->setColAlignment(10, 1);
    gl->addWidget(grdRequest, 1);
    // It stands where the hidden grid is while rows load, outside the disabled commands.
    cmdStop = new QPushButton(themeIcon(QStringLiteral("process-stop"), QStyle::SP_BrowserStop),
                              QStringLiteral("Loading... "), shapeBackground);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdStop->setAutoDefault(false);
    cmdStop->hide();
    gl->addWidget(cmdStop, 0, Qt::AlignCenter);
    m_left->addWidget(shapeBackground, 1);
    lblResultNotice = new QLabel(this);
    lblResultNotice->setObjectName(QStringLiteral("lblResultNotice"));
    m_left->addWidget(lblResultNotice);

    buildCommands();
    m_root->addWidget(Frame2);
    buildSettingsPanel();

    connectHandler(cmdStop, &QPushButton::clicked, this, &frmStatusPatientList::cmdStop_Click);

    // The window's keys reach it from whichever control has the focus.
    qApp->installEventFilter(this);
    // The key comes by reference, so a replacement made here is what the control receives. The
    // apostrophe is exchanged first, so txtExams_KeyPress already sees the backtick.
    onKeyPreview(this, [this](int &key) {
        apostropheToBacktick(key);
        if (QApplication::focusWidget() == txtExams)
            txtExams_KeyPress(key);
    });

    Form_Load();
}

void frmStatusPatientList::buildCommands()
{
    Frame2 = new QGroupBox(QStringLiteral("COMMANDS"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFixedWidth(twipsToPx(kCommandsTwips, this));
    auto *v = new QVBoxLayout(Frame2);
    v->setContentsMargins(4, 6, 4, 6);
    // Takes the member pointer by reference and fills it in, so the connections further down find
    // real buttons. Buttons stack in the order of the calls; cmdCancel is made after the stretch
    // and therefore sits at the bottom of the frame.
    auto button = [&](QPushButton *&b, const char *name, const QString &caption,
                      const QString &icon, QStyle::StandardPixmap fallback) {
        b = new QPushButton(themeIcon(icon, fallback), caption, Frame2);
        b->setObjectName(QString::fromLatin1(name));
        // An auto-default button would become the dialog's default while it has the focus. With
        // this off, cmdSearchPatients stays the default button.
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
        v->addWidget(b);
    };
    button(cmdSearchPatients, "cmdSearchPatients", QStringLiteral("Search (F5)"),
           QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView);
    button(cmdSelectPatient, "cmdSelectPatient", QStringLiteral("S&elect"),
           QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton);
    button(cmdESend, "cmdESend", QStringLiteral("Email"), QStringLiteral("mail-send"),
           QStyle::SP_ArrowRight);
    button(cmdPrintGrid, "cmdPrintGrid", QStringLiteral("Print List"),
           QStringLiteral("document-print"), QStyle::SP_FileIcon);
    button(cmdSettings, "cmdSettings", QStringLiteral("Settings"), QStringLiteral("configure"),
           QStyle::SP_FileDialogDetailedView);
    v->addSpacing(8);
    chkPEME = new QCheckBox(QStringLiteral("PEME Px"), Frame2);
    chkPEME->setObjectName(QStringLiteral("chkPEME"));
    chkForEmail = new QCheckBox(QStringLiteral("For Email"), Frame2);
    chkForEmail->setObjectName(QStringLiteral("chkForEmail"));
    v->addWidget(chkPEME);
    v->addWidget(chkForEmail);
    v->addStretch(1);
    button(cmdCancel, "cmdCancel", QStringLiteral("&Close [esc]"), QStringLiteral("window-close"),
           QStyle::SP_DialogCloseButton);
    cmdSearchPatients->setDefault(true);

    // The window's own menu, on a right click anywhere outside the text boxes; it stays available
    // while rows load, when the commands are disabled and the grid hidden.
    mnuPrintGrid = new QAction(QStringLiteral("Print Grid"), this);
    mnuPrintGrid->setObjectName(QStringLiteral("mnuPrintGrid"));
    addAction(mnuPrintGrid);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    buildEmailAndPrint();

    connectHandler(cmdSearchPatients, &QPushButton::clicked, this,
                   &frmStatusPatientList::cmdSearchPatients_Click);
    connectHandler(cmdSelectPatient, &QPushButton::clicked, this,
                   &frmStatusPatientList::cmdSelectPatient_Click);
    connectHandler(grdRequest, &FlexGrid::DblClick, this,
                   &frmStatusPatientList::grdRequest_DblClick);
    connectHandler(grdRequest, &FlexGrid::MouseUp, this,
                   [this](int, int, int, int) { grdRequest_MouseUp(); });
    connectHandler(cmdSettings, &QPushButton::clicked, this,
                   &frmStatusPatientList::cmdSettings_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmStatusPatientList::cmdCancel_Click);
}

// Runs once, from the constructor. The order counts: today's dates, the radiologist and the stored
// settings are put in place before the automatic search, since that search takes its filter from
// the controls.
void frmStatusPatientList::Form_Load()
{
    Session &s = session();
    setWindowState(Qt::WindowMaximized);
    if (!s.RisProcedureDateTime) {
        optOngoingExam->hide();
        Shape4->hide();
    }
    if (s.SetupColorScheme)
        applyColourScheme();
    LoadWindowPlacement(this, QStringLiteral("frmMonitoringSettings"));
    // Both dates begin at the server's today, not the workstation's. A valid stored starting date
    // replaces the first one further down; the end date stays at today.
    dtSearchStartDate->setDate(serverToday());
    dtSearchEndDate->setDate(serverToday());
    // The session's doctor is cleared before it is loaded again, and the search boxes are filled
    // just when an ID is there afterwards. A user without one starts with no radiologist preset
    // here.
    if (s.SetupResultUpdateOnlyByRadiologist && loggedIn()) {
        ClearDoctorUser();
        QString user;
        LoadDoctorUser(user);
        if (!s.UserDoctorID.isEmpty()) {
            txtSearchRadID->setText(s.UserDoctorID);
            txtSearchRadiologistName->setText(s.UserDoctorName);
        }
    }
    LoadMonitoringColumns();
    LoadMonitoringColumnChecks();
    SetMonitoringGridColumns();
    LoadModalityChecks();
    if (!s.SetupUnifiedSections)
        picDept->hide();
    // -1 means that no heading carries a sort mark yet. SortRequestGrid cuts two characters off
    // the heading of the column stored here, so a value left from an earlier window would damage a
    // fresh heading.
    s.GridSortColumn = -1;
    regSettings();
    if (s.RightPreviousFiles && s.StationPrevResults)
        setWindowTitle(windowTitle() + QStringLiteral("(with access to previous files)"));
    // The printout and the e-mail come later; the rights already decide who may press them.
    cmdPrintGrid->setEnabled(s.RightPrintGrid);
    mnuPrintGrid->setEnabled(s.RightPrintGrid);
    // Two levels decide about e-mail. With the feature off, the button keeps its place in the
    // column but is blank and disabled, and the check box is hidden; with it on, the user's right
    // alone enables the button and shows the box.
    if (!s.RisPatientEmail) {
        cmdESend->setEnabled(false);
        cmdESend->setText(QString());
        cmdESend->setIcon(QIcon());
        chkForEmail->hide();
    } else {
        cmdESend->setEnabled(s.RightESend);
        chkForEmail->setVisible(s.RightESend);
    }
    chkPEME->setVisible(s.RisPemeFilter);
    chkExamCode->setChecked(GetSetting(kApp, kSection, QStringLiteral("SEARCHBYEXAM_CODE"),
                                       QStringLiteral("1")) == QLatin1String("1"));
    // setChecked does not emit clicked, so the work of the click handler is started by a direct
    // call.
    if (chkExamCode->isChecked())
        chkExamCode_Click();
    const QString stored = GetSetting(kApp, kSection, QStringLiteral("DEFAULTSTARTINGDATE"));
    // The month-first form is tried before the ISO form, so 01/02 at the start means January 2.
    // Text that fits neither gives an invalid date and leaves the start date at today.
    QDate start = QDate::fromString(stored, QStringLiteral("MM/dd/yyyy"));
    if (!start.isValid())
        start = QDate::fromString(stored, Qt::ISODate);
    if (start.isValid())
        dtSearchStartDate->setDate(start);
    chkAllDates->setVisible(s.SearchAllDates);
    const bool autoSearch =
        GetSetting(kApp, QStringLiteral("AUTOSEARCHING"), QStringLiteral("ISENABLED"),
                   QStringLiteral("1")) == QLatin1String("1");
    chkPatientListAutoSearch->setChecked(autoSearch);
    if (autoSearch) {
        // The handler runs before Search so that whatever it sets up is in place for the first
        // load. RefreshMonitoringList reads the same setting with the same default and relies on
        // this search having been started for a new window.
        chkPatientListAutoSearch_Click();
        Search();
    }
    chkAllExams_Click();
    ShowSearchedDates();
}

void frmStatusPatientList::cmdSearchPatients_Click()
{
    Search();
}

void frmStatusPatientList::cmdCancel_Click()
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                     QStringLiteral("Exit Retrieve and Inquiry Result Form; "));
    close();
}

// W and H are the outer size of the window in twips, title bar and borders included. With W =
// 19200 the commands start at 19200 - 1695 - 200 = 17305 and the grid may be 19200 - 1695 - 260 =
// 17245 wide; with H = 10000 the grid may be 10000 - 3120 - 1000 = 5880 high. At W = 1800 the
// first rule gives -95 and is skipped.
void frmStatusPatientList::Form_Resize(int W, int H)
{
    const int commands = kCommandsTwips;
    // Each rule sets a bound the layout keeps to; a negative one would be refused, so it is
    // skipped and the control keeps its last bound.
    auto rule = [this](int twips, const std::function<void(int)> &apply) {
        if (twips >= 0)
            apply(twipsToPx(twips, this));
    };
    rule(W - commands - 200, [this, W](int left) {
        // The layout knows margins, not positions, so the wanted left edge is turned into the
        // space that remains to the right of the frame. The window borders are taken off because W
        // includes them while the layout works inside them. The margin is held at 0 or more.
        const int right =
            twipsToPx(W, this) - left - Frame2->width() - (frameGeometry().width() - width());
        QMargins m = m_root->contentsMargins();
        m.setRight(std::max(0, right));
        m_root->setContentsMargins(m);
    });
    rule(H, [this](int h) { Frame2->setMaximumHeight(h); });
    rule(W, [this](int w) { picDept->setMaximumWidth(w); });
    rule(W - commands - 260, [this](int w) { grdRequest->setMaximumWidth(w); });
    rule(H - kGridTopTwips - 1000, [this](int h) { grdRequest->setMaximumHeight(h); });
    rule(W - commands - 100, [this](int w) { shapeBackground->setMaximumWidth(w); });
    rule(H - kGridTopTwips - 1000, [this](int h) { shapeBackground->setMaximumHeight(h); });
}

void frmStatusPatientList::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The base class handles the event first; then the bounds are worked out from the outer frame,
    // because the constants in Form_Resize are measured against the whole window and not its
    // client area.
    const QRect outer = frameGeometry();
    Form_Resize(pxToTwips(outer.width(), this), pxToTwips(outer.height(), this));
}

// Switches the window between loading and idle. Override cursors form a stack, so a call with true
// has to be matched by exactly one call with false or by searchFailed, which undoes the same
// steps. cmdStop is not a child of Frame2 and so stays usable while the commands are disabled.
void frmStatusPatientList::setBusy(bool busy)
{
    blnQryOngoing = busy;
    Frame2->setEnabled(!busy);
    cmdStop->setVisible(busy);
    grdRequest->setVisible(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

namespace {

// Takes the window out of the loading state before the message appears, so the wait cursor and the
// disabled commands do not remain behind it. The pointer comes from a QPointer and is null when
// the window has been destroyed in the meantime; then there is nothing to restore on it.
void searchFailed(frmStatusPatientList *w, const std::exception &e)
{
    if (!w)
        return;
    w->blnQryOngoing = false;
    w->Frame2->setEnabled(true);
    w->cmdStop->hide();
    w->grdRequest->show();
    QApplication::restoreOverrideCursor();
    ShowFailure(e, QStringLiteral("Query for result."),
                QStringLiteral("Diagnostic Imaging System"));
}

} // namespace

// Replaces the grid's contents with the rows that match the current filters. It can be called
// again while it runs, since processEvents below lets keys, timers and other windows act; the
// blnQryOngoing test turns such a call away.
void frmStatusPatientList::Search()
{
    // Before the log-in there is nothing to list and no one to tell.
    if (blnQryOngoing || !session().CurrentUser || !session().CurrentUser->SQLConnection())
        return;
    ShowSearchedDates();
    setBusy(true);
    QPointer<frmStatusPatientList> self(this);
    try {
        // A search with no status chosen falls back to pending. This has to happen before filter()
        // is called, so that the choice shown and the one searched for agree.
        if (!chkAllExams->isChecked() && !optPending->isChecked() && !optDrafts->isChecked() &&
            !optVerified->isChecked() && !optCancelled->isChecked() && !optReleased->isChecked() &&
            !optOngoingExam->isChecked()) {
            optPending->setChecked(true);
            ShowSelectedStatuses();
        }
        grdRequest->setRows(1);
        const db::WorkListFilter f = filter();
        db::Connection *c =
            session().CurrentUser ? session().CurrentUser->SQLConnection() : nullptr;
        // Thrown instead of returned, because the window is already in the loading state and the
        // catch below is what ends it.
        if (!c)
            throw db::DbError(QStringLiteral("There is no connection to the database."));
        const db::WorkListStatement st = db::workListStatement(c->dialect(), f);
        db::WorkListRows records(*c, st);
        // Clears a stop left from an earlier search or an earlier close; otherwise the loop below
        // would not run at all.
        blnQryStop = false;
        FlexGridModel *m = grdRequest->gridModel();
        std::vector<std::vector<QString>> batch;
        std::vector<QString> cells;
        bool more = true;
        while (more && !blnQryStop) {
            batch.clear();
            // Fills one batch; next() sets more to false when the rows run out, which ends both
            // loops. With a batch size of 100 and 250 rows the batches hold 100, 100 and 50. The
            // size has to be at least 1, since more changes just when a row is read.
            while (int(batch.size()) < loadBatchSize &&
                   (more = records.next(cells, regEnableWithImageColorCoding, f.patientEmail)))
                batch.push_back(std::move(cells));
            // The rows are moved, not copied, into the model. The clear() at the top of the loop
            // brings the emptied vector back to a known state before it is filled again.
            m->appendRows(std::move(batch));
            // Clicks on Stop, a close and row refreshes get their turn here. The window may be
            // destroyed by one of them, so self is tested before a member is touched again.
            QApplication::processEvents();
            if (!self)
                return;
        }
        // Reached after a stop as well: the rows loaded up to then stay and are coloured and
        // sorted like a full list.
        ColorStatusRows();
        sortByPreference();
    } catch (const std::exception &e) {
        m_pendingRefreshes.clear();
        searchFailed(self, e);
        return;
    }
    // The loading state has to end before the waiting refreshes run, or RefreshRequestRow would
    // put them back into the queue. exchange empties the member first, so the loop walks a list
    // that nothing else can change. The notice is passed empty because its text was shown when the
    // refresh came in.
    setBusy(false);
    for (const PendingRefresh &p : std::exchange(m_pendingRefreshes, {}))
        RefreshRequestRow(p.requestNum, p.revenueId, p.hospNum, QString());
}

void frmStatusPatientList::cmdStop_Click()
{
    // Just raises a flag. Search sees it between batches, so the batch being read is still
    // finished and shown.
    blnQryStop = true;
}

void frmStatusPatientList::ColorStatusRows()
{
    for (int r = 1; r < grdRequest->Rows(); ++r)
        ColorStatusRow(r);
}

// Reads the colour switches and colours at the time of the call, so a row refreshed later takes
// the settings then in force. Search calls it for the whole list, RefreshRequestRow for a single
// changed row.
void frmStatusPatientList::ColorStatusRow(int r)
{
    WorkListRowColours colours;
    colours.email = regEnableEmailColorCoding;
    colours.emailColour = workListColour(strcolor, kWorkListRowColour);
    colours.image = regEnableWithImageColorCoding;
    colours.imageColour = workListColour(strImagecolor, kWorkListRowColour);
    paintWorkListRow(*grdRequest, r, colours);
}

// Reads one request again and updates the rows that already show it, without a new search. Rows
// are neither added nor removed: a request that is not in the grid stays out, and one that no
// longer fits the filters on screen stays in until the next search. The notice appears first, even
// when there is no request number or a search is running, for example as "Saved (3:05 PM)".
void frmStatusPatientList::RefreshRequestRow(const QString &requestNum, const QString &revenueId,
                                             const QString &hospNum, const QString &notice)
{
    if (!notice.isEmpty())
        lblResultNotice->setText(notice + QStringLiteral(" (") +
                                 Clock::now().toString(QStringLiteral("h:mm AP")) +
                                 QLatin1Char(')'));
    if (requestNum.isEmpty() || !loggedIn())
        return;
    // During a load the row may not have arrived yet, so the request waits until Search has
    // finished. A failed search discards the waiting ones.
    if (blnQryOngoing) {
        m_pendingRefreshes.push_back({requestNum, revenueId, hospNum});
        return;
    }
    // A filter of its own, not the one on screen: the dates are left open, so the request is found
    // even if it lies outside the dates being shown.
    db::WorkListFilter f;
    f.allDates = true;
    f.accession = requestNum;
    f.hospNum = hospNum;
    f.sections << revenueId;
    takeSessionSwitches(f);
    try {
        db::Connection &c = session().connection();
        db::WorkListRows records(c, db::workListStatement(c.dialect(), f));
        std::vector<QString> cells;
        while (records.next(cells, regEnableWithImageColorCoding, f.patientEmail)) {
            for (int r = 1; r < grdRequest->Rows(); ++r) {
                // Columns 16, 17 and 7 together identify a row, and all three must match. The loop
                // does not stop at the first match, so duplicates in the grid are updated as well.
                if (grdRequest->TextMatrix(r, 16) != cells[16] ||
                    grdRequest->TextMatrix(r, 17) != cells[17] ||
                    grdRequest->TextMatrix(r, 7) != cells[7])
                    continue;
                for (int col = 0; col < db::WorkListColumnCount; ++col)
                    grdRequest->setTextMatrix(r, col, cells[std::size_t(col)]);
                // The new values may call for other colours, so the row is painted after all its
                // cells are written.
                ColorStatusRow(r);
            }
        }
    } catch (const std::exception &) {
        // The row keeps what the last search showed; the next search reads it again.
    }
}

// Sorts by column 6 when orderField is 1 and by column 3 otherwise; code 1 sorts ascending and 2
// descending. The headings and the session's sort column are left alone, unlike in
// SortRequestGrid.
void frmStatusPatientList::sortByPreference()
{
    const int col = orderField == 1 ? 6 : 3;
    grdRequest->setRow(0);
    grdRequest->setCol(col);
    grdRequest->setColSel(col);
    grdRequest->setSort(orderDescending ? 2 : 1);
    grdRequest->setRow(0);
}

// Sorts by one column and marks its heading. A sortType other than 0 is used as it is. With 0, a
// new column is sorted ascending (1, or 3 for numbers) and the column sorted last descending (2,
// or 4).
void frmStatusPatientList::SortRequestGrid(int sortColumn, int &sortType, bool isNumericSort)
{
    Session &s = session();
    try {
        grdRequest->hide();
        grdRequest->setRow(0);
        grdRequest->setCol(sortColumn);
        grdRequest->setColSel(sortColumn);
        int code = sortType;
        if (code == 0)
            code =
                sortColumn == s.GridSortColumn ? (isNumericSort ? 4 : 2) : (isNumericSort ? 3 : 1);
        s.GridSortDirection = code;
        grdRequest->setSort(code);
        // The old mark goes before the new one is set, which also works when both are on the same
        // column: "> Name" becomes "Name" and then "< Name". Marks must stay two characters long
        // to fit mid(2).
        if (s.GridSortColumn >= 0)
            grdRequest->setTextMatrix(0, s.GridSortColumn,
                                      grdRequest->TextMatrix(0, s.GridSortColumn).mid(2));
        s.GridSortColumn = sortColumn;
        const QString mark = code == 1 || code == 3 ? QStringLiteral("> ") : QStringLiteral("< ");
        grdRequest->setTextMatrix(0, sortColumn, mark + grdRequest->TextMatrix(0, sortColumn));
        grdRequest->show();
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("There was a problem sorting the list."),
                    QStringLiteral("Diagnostic Imaging System"));
    }
}

void frmStatusPatientList::MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos)
{
    // The search through the children is recursive, so grids inside panels are found too; the
    // wheel reaches those that lie under the pointer.
    for (FlexGrid *grid : findChildren<FlexGrid *>()) {
        if (IsPointInWindow(grid, Xpos, Ypos))
            FlexGridScroll(grid, MouseKeys, Rotation, Xpos, Ypos);
    }
}

void frmStatusPatientList::BandGridRows()
{
    // Colours the even rows: with six rows in all, headings included, these are rows 2 and 4. The
    // first data row stays plain.
    for (int r = 2; r < grdRequest->Rows(); r += 2)
        grdRequest->setRowBackColor(r, fromColourNumber(kWorkListRowColour), 3);
}

// Installed on the application, so it sees events for other windows' controls too; each branch
// therefore checks what is being watched. Returning true consumes the event, false lets it go on
// to its target. The false after the lambda is the result RunHandler is given to fall back on.
bool frmStatusPatientList::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            auto *w = qobject_cast<QWidget *>(watched);
            if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
                isFocusColouredBox(watched)) {
                // Another window coming to the front is no move of the focus within this one.
                const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
                auto *box = static_cast<QLineEdit *>(watched);
                const bool moved =
                    reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
                if (moved && event->type() == QEvent::FocusIn) {
                    SelectAllText(box);
                    HighlightTextBox(box);
                } else if (moved && box == txtResidentID) {
                    // This box has a handler of its own for losing the focus, which runs in place
                    // of the plain unhighlighting.
                    txtResidentID_LostFocus();
                } else if (moved) {
                    UnhighlightTextBox(box);
                }
            }
            if (event->type() == QEvent::MouseButtonPress) {
                for (int i = 0; i < 10; ++i)
                    if (Label4[i] && watched == Label4[i]) {
                        Label4_Click(i);
                        return true;
                    }
            }
            if (event->type() == QEvent::MouseButtonPress && watched == lblEmailColor) {
                lblEmailColor_Click();
                return true;
            }
            if (event->type() == QEvent::MouseButtonPress && watched == lblImageAvailColor) {
                lblImageAvailColor_Click();
                return true;
            }
            if (event->type() == QEvent::MouseButtonDblClick &&
                (watched == optOrderByFieldName[0] || watched == optOrderByFieldName[1])) {
                optOrderByFieldName_DblClick(watched == optOrderByFieldName[0] ? 0 : 1);
                return true;
            }
            // Limits the keys to controls of this window while it is the active one, so F5 or Esc
            // pressed in another window does not act here.
            if (event->type() == QEvent::KeyPress && w && w->window() == this && isActiveWindow()) {
                auto *k = static_cast<QKeyEvent *>(event);
                int keyCode = vbKeyCode(k);
                // A focused button takes Enter itself; anywhere else it presses the default button,
                // except in the radiologist's code, where it looks the code up.
                if (keyCode == 13 && qobject_cast<QPushButton *>(w))
                    keyCode = 0;
                if (keyCode == 13 && watched == txtSearchRadID) {
                    txtSearchRadID_KeyDown(keyCode, vbShiftState(k->modifiers()));
                    return true;
                }
                // A search or a pick reads the dates: one being typed is taken first, and one that
                // cannot be stops the key.
                if ((keyCode == 13 || keyCode == 116 || keyCode == 117) &&
                    (watched == dtSearchStartDate || watched == dtSearchEndDate) &&
                    !static_cast<DateBox *>(watched)->commitTyped())
                    return true;
                // Form_KeyDown sets the code to 0 when it has used the key. The event is then
                // consumed, which keeps QDialog's own handling of Enter and Esc from acting a
                // second time.
                if (keyCode != 0) {
                    Form_KeyDown(keyCode, vbShiftState(k->modifiers()));
                    if (keyCode == 0)
                        return true;
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// KeyCode is both input and answer: 0 on return means the key was handled, and other keys come
// back unchanged.
void frmStatusPatientList::Form_KeyDown(int &KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    switch (KeyCode) {
    case 116: // F5
        Search();
        break;
    case 117: // F6
        cmdSelectPatient_Click();
        break;
    case 27: // Esc presses the cancel button
        // click() does nothing on a disabled button, so Esc has no effect while rows load and the
        // commands are disabled.
        cmdCancel->click();
        break;
    case 13: // Enter presses the default button
        // Enter counts as handled even when the button cannot be pressed, so it does not travel on
        // to the dialog.
        if (cmdSearchPatients->isEnabled() && cmdSearchPatients->isVisible())
            cmdSearchPatients->click();
        break;
    default:
        return;
    }
    KeyCode = 0;
}

// A close may come from inside Search's event processing, with the load still on the stack. The
// stop flag makes that load end after its batch, and the instance is dropped just when the close
// was accepted.
void frmStatusPatientList::closeEvent(QCloseEvent *event)
{
    RunHandler([&] {
        SaveWindowPlacement(this, QStringLiteral("frmMonitoringSettings"));
        WheelUnHook(this);
        blnQryStop = true;
        QDialog::closeEvent(event);
        if (event->isAccepted())
            dropAfterClose();
    });
}

void frmStatusPatientList::dropAfterClose(int delayMs)
{
    // Later, once the close has returned; a search still loading stops after its batch first,
    // and a window shown again meanwhile stays.
    QPointer<frmStatusPatientList> self(this);
    // The timer belongs to the application, so it fires even if the window is gone, and self tells
    // which case it is. exists() is asked before instance(), since instance() would create a
    // window if there were none.
    QTimer::singleShot(delayMs, qApp, [self] {
        if (!self || self->isVisible() || !exists() || &instance() != self.data())
            return;
        // Search is still using this object, so destroying it must wait; the check is repeated
        // every 50 ms until the load has ended.
        if (self->blnQryOngoing) {
            self->dropAfterClose(50);
            return;
        }
        dropInstance();
    });
}

// Reloads the list if automatic searching is on; a setting that was never stored counts as on.
// With no window yet, instance() creates one.
void RefreshMonitoringList()
{
    if (GetSetting(kApp, QStringLiteral("AUTOSEARCHING"), QStringLiteral("ISENABLED"),
                   QStringLiteral("1")) != QLatin1String("1"))
        return;
    // Must be read before instance(), after which a window exists in either case and the two could
    // no longer be told apart.
    const bool loaded = frmStatusPatientList::exists();
    frmStatusPatientList &w = frmStatusPatientList::instance();
    // A fresh window searched in its load step already.
    if (loaded)
        w.Search();
}

} // namespace ris
