/*
 * Searches the user log by user, date range and scope, shows the details of the chosen row and
 * prints log reports. runSearch fills the grid, and ShowLogDetails then reads most of what it
 * shows from the grid's columns, two of them hidden. Typing in the search box runs the search at
 * each key press and moves to the first row that matches. The scope comes partly from the session:
 * choosing a department changes the session's current section, which later searches read. The
 * dates are set to today whenever the window becomes active.
 */
#include "shell/frmuserlogs.h"

#include "core/clock.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridsort.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/dberror.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// One procedure serves both queries: runSearch passes "1" as the first argument and ShowLogDetails
// passes "2", with the other arguments in the same order.
const QString kProcedure = QStringLiteral("Radiology..sp_Radiology_Search_User");
// The buttons are numbered from 1. The same count builds them and is handed to ShowSectionButtons
// in Form_Load, so the two stay in step.
constexpr int kDepartmentButtons = 10;

void logActivity(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

QLineEdit *makeBox(QWidget *parent, const QString &name, bool readOnly)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    return box;
}

// The mask takes digits and keeps both slashes, so an untouched box reads "//", not an empty
// string. Whether the digits make a date is left to datesAreValid.
QLineEdit *makeDateBox(QWidget *parent, const QString &name)
{
    QLineEdit *box = makeBox(parent, name, false);
    box->setInputMask(QStringLiteral("99/99/9999;_"));
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return box;
}

// Changes one colour role in the widget's present palette and keeps the others. The fill must be
// on for a Window colour to show on a plain child widget.
void fill(QWidget *w, QPalette::ColorRole role, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

frmUserLogs::frmUserLogs(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUserLogs"));
    setWindowTitle(QStringLiteral("User Logs Viewer"));
    // The report call sits in a member, so printLogs only gathers the values and another function
    // can take its place. The strings are passed on as an ordered list, which ties their order in
    // printLogs to the report.
    printReport = [](const QStringList &values, const QString &caption) {
        OpenReportWithHeader(ReportsPrefix() + QStringLiteral("listuserlogs.rpt"),
                             QStringLiteral("Radiology"),
                             QVariantList(values.begin(), values.end()));
        PrintOrPreviewReport(false, caption, false, 1, QString(), QString(), QString(), QString(),
                             QString());
    };

    buildScopeBand();
    // The row comes back without a parent; the addLayout call below gives it one.
    QHBoxLayout *criteria = buildCriteriaRow();

    gridLog = new FlexGrid(this);
    gridLog->setObjectName(QStringLiteral("gridLog"));
    gridLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Nothing to show before the first search.
    gridLog->setRows(1);
    gridLog->setCols(1);
    gridLog->setColWidth(0, 0);
    gridLog->horizontalHeader()->setStretchLastSection(true);

    QGridLayout *details = buildDetails();

    cmdClear = makeButton(this, QStringLiteral("cmdClear"), QStringLiteral("CLEAR"));
    cmdPrint = makeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("PRINT"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("CANCEL"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdClear, cmdPrint, cmdClose}) {
        b->setMinimumWidth(100);
        buttons->addWidget(b);
    }

    // Must come before the loop below: findChildren sees only buttons that already exist, and
    // cmdPrint1 and cmdCancel are made here.
    buildPrintOptions();

    // Enter in the search box belongs to the search, never to a default button.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addLayout(criteria);
    layout->addWidget(makeLabel(this, QStringLiteral("lblGridHint"),
                                QStringLiteral("To view details of the user logs, click on the "
                                               "item below.")));
    layout->addWidget(gridLog, 1);
    layout->addLayout(details);
    layout->addLayout(buttons);
    resize(960, 620);
    connectControls();

    // Last, because it colours Shape2 and lblLogout and may select a section button, all of which
    // must exist by then.
    Form_Load();
}

// Scope: one group of options, the department buttons (unified sections only), every
// section and the communication module's log.
void frmUserLogs::buildScopeBand()
{
    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Box);
    auto *scope = new QHBoxLayout(Shape2);
    // The buttons start hidden and without captions. Form_Load brings them into use through
    // ShowSectionButtons, and only when unified sections are set up.
    for (int i = 1; i <= kDepartmentButtons; ++i) {
        OptionButton *b = optDepartment.add(i, makeOption(Shape2, optDepartment.nameOf(i), {}));
        b->setVisible(false);
        scope->addWidget(b);
    }
    optAllDept = makeOption(Shape2, QStringLiteral("optAllDept"), QStringLiteral("[ALL]"));
    optCommu = makeOption(Shape2, QStringLiteral("optCommu"), QStringLiteral("Communication"));
    scope->addWidget(optAllDept);
    scope->addWidget(optCommu);
    scope->addStretch();
}

// The user and the dates searched.
QHBoxLayout *frmUserLogs::buildCriteriaRow()
{
    auto *criteria = new QHBoxLayout;
    txtSearch = makeBox(this, QStringLiteral("txtSearch"), false);
    txtSearch->setMinimumWidth(160);
    txtStartDate = makeDateBox(this, QStringLiteral("txtStartDate"));
    txtEndDate = makeDateBox(this, QStringLiteral("txtEndDate"));
    cmdSearch = makeButton(this, QStringLiteral("cmdSearch"), QStringLiteral("SEARCH"));
    criteria->addWidget(makeLabel(this, QStringLiteral("lblUserID"), QStringLiteral("USER I.D.")));
    criteria->addWidget(txtSearch, 1);
    criteria->addSpacing(16);
    criteria->addWidget(
        makeLabel(this, QStringLiteral("lblDateRange"), QStringLiteral("DATE RANGE")));
    criteria->addWidget(txtStartDate);
    criteria->addWidget(makeLabel(this, QStringLiteral("lblTo"), QStringLiteral("-")));
    criteria->addWidget(txtEndDate);
    criteria->addSpacing(16);
    criteria->addWidget(cmdSearch);
    return criteria;
}

// Details of the clicked row.
QGridLayout *frmUserLogs::buildDetails()
{
    auto *details = new QGridLayout;
    txtUserID = makeBox(this, QStringLiteral("txtUserID"), true);
    txtName = makeBox(this, QStringLiteral("txtName"), true);
    txtLogin = makeBox(this, QStringLiteral("txtLogin"), true);
    txtLogout = makeBox(this, QStringLiteral("txtLogout"), true);
    txtActivities = new QPlainTextEdit(this);
    txtActivities->setObjectName(QStringLiteral("txtActivities"));
    txtActivities->setReadOnly(true);
    txtActivities->setFixedHeight(txtActivities->fontMetrics().lineSpacing() * 5 + 12);
    lblLogout = makeLabel(this, QStringLiteral("lblLogout"), QStringLiteral("Logout Date"));
    details->addWidget(
        makeLabel(this, QStringLiteral("lblDetailUserID"), QStringLiteral("User ID")), 0, 0);
    details->addWidget(txtUserID, 0, 1);
    details->addWidget(makeLabel(this, QStringLiteral("lblName"), QStringLiteral("User Name")), 0,
                       2);
    details->addWidget(txtName, 0, 3);
    details->addWidget(makeLabel(this, QStringLiteral("lblLogin"), QStringLiteral("Login Date")), 1,
                       0);
    details->addWidget(txtLogin, 1, 1);
    details->addWidget(lblLogout, 1, 2);
    details->addWidget(txtLogout, 1, 3);
    details->addWidget(
        makeLabel(this, QStringLiteral("lblActivities"), QStringLiteral("Activities")), 2, 0,
        Qt::AlignTop);
    details->addWidget(txtActivities, 2, 1, 1, 3);
    details->setColumnStretch(1, 1);
    details->setColumnStretch(3, 2);
    return details;
}

// The printing options lie over the window when asked for; none is chosen at first.
void frmUserLogs::buildPrintOptions()
{
    frPrint = makeGroup(this, QStringLiteral("frPrint"), QStringLiteral("PRINTING OPTIONS"));
    // The group lies over other controls, which would show through if it did not paint its own
    // background.
    frPrint->setAutoFillBackground(true);
    frPrint->setMinimumWidth(260);
    auto *printBox = new QVBoxLayout(frPrint);
    optSelect =
        makeOption(frPrint, QStringLiteral("optSelect"), QStringLiteral("Print Selected User Log"));
    optAll = makeOption(frPrint, QStringLiteral("optAll"), QStringLiteral("Print All User's Logs"));
    optUser =
        makeOption(frPrint, QStringLiteral("optUser"), QStringLiteral("Print User's Logs w/ date"));
    cmdPrint1 = makeButton(frPrint, QStringLiteral("cmdPrint1"), QStringLiteral("PRINT"));
    cmdCancel = makeButton(frPrint, QStringLiteral("cmdCancel"), QStringLiteral("CANCEL"));
    for (OptionButton *o : {optSelect, optAll, optUser})
        printBox->addWidget(o);
    auto *printButtons = new QHBoxLayout;
    printButtons->addWidget(cmdPrint1);
    printButtons->addWidget(cmdCancel);
    printBox->addLayout(printButtons);
    frPrint->setVisible(false);
}

void frmUserLogs::connectControls()
{
    // The filter sees a key before the box does, which lets txtSearch_KeyDown drop or replace it.
    txtSearch->installEventFilter(this);
    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmUserLogs::Search_Log);
    connect(gridLog, &FlexGrid::Click, this, &frmUserLogs::ShowLogDetails);
    connectHandler(gridLog, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        if (keyCode == 38 || keyCode == 40)
            ShowLogDetails();
    });
    // Row 0 is the heading: a mouse release there sorts by the column under the pointer, and a
    // release on another row does nothing here.
    connectHandler(gridLog, &FlexGrid::MouseUp, this, [this] {
        if (gridLog->MouseRow() == 0)
            SortGridColumn(gridLog->MouseCol(), gridLog);
    });
    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmUserLogs::optDepartment_Click);
    connectHandler(cmdClear, &QPushButton::clicked, this, &frmUserLogs::Clear_Fields);
    connectHandler(cmdPrint, &QPushButton::clicked, this, &frmUserLogs::showPrintOptions);
    connect(cmdCancel, &QPushButton::clicked, frPrint, &QWidget::hide);
    connectHandler(cmdPrint1, &QPushButton::clicked, this, &frmUserLogs::cmdPrint1_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmUserLogs::cmdClose_Click);
}

void frmUserLogs::Form_Load()
{
    const Session &s = session();
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        fill(this, QPalette::Window, scheme.BackColor);
        fill(Shape2, QPalette::Window, scheme.BandColor);
        // A plainly drawn frame takes its line colour from WindowText, so the band colour makes
        // the border merge with the fill.
        QPalette border = Shape2->palette();
        border.setColor(QPalette::WindowText, scheme.BandColor);
        Shape2->setPalette(border);
        QPalette text = lblLogout->palette();
        text.setColor(QPalette::WindowText, scheme.OtherColor);
        lblLogout->setPalette(text);
    }
    if (s.SetupUnifiedSections) {
        ShowSectionButtons(optDepartment, kDepartmentButtons);
        const int current = FindSectionIndex(session().CurrentGType, true);
        // isVisibleTo asks whether the button would show if the dialog did. The dialog is not on
        // screen yet, so isVisible() would be false for every button and no section would be
        // selected.
        if (optDepartment.contains(current) && optDepartment[current]->isVisibleTo(this))
            optDepartment[current]->setValue(true);
    }
    logActivity(QStringLiteral("Open User Logs;"));
}

// Runs at each activation, so a typed date range lasts until the window is left and entered again.
// The dates are written with two-digit months and days to fit the input mask: 5 March 2024 becomes
// 03/05/2024.
void frmUserLogs::Form_Activate()
{
    const QString today = compat::formatDate(Clock::today(), QStringLiteral("mm/dd/yyyy"));
    txtStartDate->setText(today);
    txtEndDate->setText(today);
    setColumnWidths();
}

void frmUserLogs::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The same event also reports the loss of activation, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

// Columns 0, 4 and 5 are hidden, not absent: ShowLogDetails still reads 4 and 5 from the grid.
// Call this again after each bind, as runSearch does.
void frmUserLogs::setColumnWidths()
{
    gridLog->setColWidth(0, 0);
    gridLog->setColWidth(1, 1500);
    gridLog->setColWidth(2, 4000);
    gridLog->setColWidth(3, 4500);
    gridLog->setColWidth(4, 0);
    gridLog->setColWidth(5, 0);
}

// Communication is tested first, then [ALL]. With neither chosen the scope is the session's
// current revenue ID, which covers both a chosen department and a window without department
// buttons.
QString frmUserLogs::scopeValue() const
{
    if (optCommu->value())
        return QStringLiteral("COMMU_MOD");
    if (optAllDept->value())
        return QString();
    return session().CurrentRevenueID;
}

// Stops at the first bad box, start date before end date. With tell set, the user gets a message
// and the focus goes to that box; without it the answer is just false, so typing in the search box
// is not interrupted by messages.
bool frmUserLogs::datesAreValid(bool tell)
{
    for (QLineEdit *box : {txtStartDate, txtEndDate}) {
        if (compat::isDate(box->text()))
            continue;
        if (tell) {
            MsgBox(QStringLiteral("Please enter a valid date (mm/dd/yyyy) in the date range."),
                   vbExclamation, appTitle());
            box->setFocus();
        }
        return false;
    }
    return true;
}

void frmUserLogs::Search_Log()
{
    runSearch(true);
}

void frmUserLogs::runSearch(bool tellBadDate)
{
    if (!datesAreValid(tellBadDate))
        return;
    // Cleared only after the dates have passed, so a bad date leaves the last result in place. An
    // empty or failed search, on the other hand, leaves no old rows behind.
    gridLog->setRows(gridLog->FixedRows());
    try {
        const db::RecordSet rs = session().connection().call(
            kProcedure, {QStringLiteral("1"), compat::trim(txtSearch->text()), txtStartDate->text(),
                         txtEndDate->text(), QString(), scopeValue()});
        if (rs.eof())
            return;
        gridLog->bind(rs);
        setColumnWidths();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("user log"));
    }
}

// Clears the boxes first, so they stay blank on the heading row, on an empty answer and on a read
// failure. The query only decides whether there is an entry to show; the texts themselves come
// from the grid row.
void frmUserLogs::ShowLogDetails()
{
    Clear_Fields();
    const int row = gridLog->Row();
    if (row < 1)
        return;
    try {
        const db::RecordSet rs = session().connection().call(
            kProcedure,
            {QStringLiteral("2"), compat::trim(gridLog->TextMatrix(row, 2)), txtStartDate->text(),
             txtEndDate->text(), compat::trim(gridLog->TextMatrix(row, 1)), scopeValue()});
        if (rs.eof())
            return;
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("log entry"));
        return;
    }
    txtUserID->setText(gridLog->TextMatrix(row, 2));
    txtActivities->setPlainText(gridLog->TextMatrix(row, 6));
    // The communication log has its columns placed differently: the name is in column 4 there, and
    // the login and logout boxes stay blank. In the other scopes column 3 is the name, and 4 and 5
    // are login and logout.
    if (communicationScope()) {
        txtName->setText(gridLog->TextMatrix(row, 4));
    } else {
        txtName->setText(gridLog->TextMatrix(row, 3));
        txtLogin->setText(gridLog->TextMatrix(row, 4));
        txtLogout->setText(gridLog->TextMatrix(row, 5));
    }
}

void frmUserLogs::Clear_Fields()
{
    for (QLineEdit *box : {txtUserID, txtName, txtLogin, txtLogout})
        box->clear();
    txtActivities->clear();
}

// Starts at the first column that is not fixed and stretches the selection to the last one, so the
// whole row is marked, then scrolls it to the top.
void frmUserLogs::selectRow(int row)
{
    gridLog->moveTo(row, std::max(gridLog->FixedCols(), 0));
    gridLog->setColSel(gridLog->Cols() - 1);
    gridLog->setTopRow(row);
}

// Selects the first row whose column 1 starts with the text, ignoring case. A character key counts
// as already typed: "SMI" in the box and the key "t" look for "SMIT". When nothing matches, the
// selection stays where it was.
void frmUserLogs::typeAhead(const QString &boxText, int key)
{
    const QChar typed{char16_t(key)};
    const bool character = key == '-' || key == ' ' || key == '.' || key == ',' ||
                           (key < 128 && typed.isLetterOrNumber());
    QString prefix;
    if (character) {
        prefix = boxText + typed;
    } else {
        // A key that adds no character searches with the text as it was before the key. With fewer
        // than two characters there, it goes to the first row instead, if there is one.
        if (compat::trim(boxText).size() < 2) {
            if (gridLog->Rows() > 1)
                selectRow(1);
            return;
        }
        prefix = boxText;
    }
    prefix = prefix.toUpper();
    for (int r = 1; r < gridLog->Rows(); ++r) {
        if (UpperTrim(gridLog->TextMatrix(r, 1)).startsWith(prefix)) {
            selectRow(r);
            return;
        }
    }
}

bool frmUserLogs::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtSearch) {
                if (event->type() == QEvent::FocusIn) {
                    HighlightTextBox(txtSearch);
                    cmdSearch->setEnabled(true);
                } else if (event->type() == QEvent::KeyPress) {
                    return txtSearch_KeyDown(static_cast<QKeyEvent *>(event));
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// Key down, then the typed character: the search runs on the text before the key, the key
// passes the filters and then looks for its row. True when the key is dropped or typed here.
bool frmUserLogs::txtSearch_KeyDown(QKeyEvent *event)
{
    // The filter runs before the box handles the key, so this is the text without it. Both the
    // search and the type-ahead work from this text.
    const QString before = txtSearch->text();
    // Every key runs the search; a bad date is only skipped here, the search button says why.
    runSearch(false);
    const int typed = keyAscii(event);
    // Keys without a character go on to the box, but the search above has already run for them.
    if (typed == 0)
        return false;
    int key = typed;
    key = FilterKeyBySet(DigitChars() + LetterChars() + QStringLiteral(",.-/ "), key);
    key = FilterCommaKey(before, key);
    // A key the filters turned into 0 is dropped. Enter, 13, is swallowed as well: its search is
    // done, and the dialog never sees it.
    if (key == 0 || key == 13)
        return true;
    typeAhead(before, key);
    // An unchanged key or a control character is left for the box to handle. A character the
    // filters replaced is inserted here and the original is dropped; otherwise both would appear.
    if (key == typed || key < 32)
        return false;
    txtSearch->insert(QString(QChar(char16_t(key))));
    return true;
}

void frmUserLogs::optDepartment_Click(int index)
{
    // A button that is not on after the click must not change the section.
    if (!optDepartment[index]->value())
        return;
    // This changes the section for the whole session, not just for this window. The setup is
    // loaded second because it takes the revenue ID from the session.
    SetCurrentRevenue(optDepartment.tag(index));
    LoadRadioSetup(session().CurrentRevenueID);
}

// The group is in no layout, so it is sized, centred and raised above the other controls each
// time. The size comes first because the position depends on it: a group 260 wide in a window 960
// wide starts at 350.
void frmUserLogs::showPrintOptions()
{
    frPrint->adjustSize();
    frPrint->move((width() - frPrint->width()) / 2, (height() - frPrint->height()) / 2);
    frPrint->raise();
    frPrint->setVisible(true);
}

void frmUserLogs::cmdPrint1_Click()
{
    logActivity(QStringLiteral(" Print User Logs;"));
    if (optAll->value())
        printLogs(false);
    else if (optUser->value())
        printLogs(true);
}

// Printing with dates needs a user ID; without one the options close and the focus moves to the
// search box. Printing all logs leaves both dates blank but still passes the search text.
void frmUserLogs::printLogs(bool withDate)
{
    if (withDate && compat::trim(txtSearch->text()).isEmpty()) {
        MsgBox(QStringLiteral("Cannot Print Your Request because the User ID is blank."), vbOKOnly,
               QStringLiteral("Message"));
        txtSearch->setFocus();
        frPrint->setVisible(false);
        return;
    }
    logActivity(withDate ? QStringLiteral("Click print User Logs;")
                         : QStringLiteral("Click print ALL User Logs;"));
    const Session &s = session();
    // The order is fixed by the report. The first value tells the two kinds apart, "1" with dates
    // and "3" for all. The communication scope is "COMMU" here but "COMMU_MOD" in scopeValue, so
    // the two are not interchangeable.
    const QStringList values{withDate ? QStringLiteral("1") : QStringLiteral("3"),
                             txtSearch->text(),
                             withDate ? txtStartDate->text() : QString(),
                             withDate ? txtEndDate->text() : QString(),
                             optCommu->value() ? QStringLiteral("COMMU") : QString(),
                             QString(),
                             s.InstitutionName,
                             s.InstitutionAddress};
    if (printReport)
        printReport(values, QStringLiteral("User Logs"));
    frPrint->setVisible(false);
}

void frmUserLogs::cmdClose_Click()
{
    logActivity(QStringLiteral(" Cancel;"));
    reject();
}

} // namespace ris
