/*
 * Maintains the sections: a grid lists them, and a panel below edits one record. New or a
 * double-click on a row starts editing and sets m_addMode and m_listedRevenueId, which tell
 * cmdSave_Click whether it adds a section or changes a listed one. Enter in the description swaps
 * the panel for a searchable revenue-code list, and a double-click there fills the record and
 * swaps back. A save checks the fields, stores the record in one transaction and reloads the grid.
 */
#include "buildfiles/settings/frmrevenuesetting.h"

#include "buildfiles/buildcontrols.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/revenues.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

const QString SaveProcedure = QStringLiteral("Radiology..Radiology_SaveRevenues");
// clang-format off
const QString RequiredFields = QStringLiteral("Fields: Description, Revenue ID, Form, and Suffix are required to save data.");
// clang-format on

// The section list's columns after the hidden fixed one, with their headings and widths.
struct ListColumn {
    const char *heading;
    int twips;
};
// Entry i describes grid column i + 1, because column 0 is the fixed one: "Form" is entry 2 and so
// column 3, which is colForm. The order must stay in step with ListCol and with the columns
// Radiology_GetRevenues returns.
constexpr ListColumn kListColumns[] = {
    {"Type ID", 500},    {"Description", 2000},  {"Form", 800},    {"RevenueID", 800},
    {"U.M.DeptID", 800}, {"Section Name", 2000}, {"Table", 800},   {"Suffix", 800},
    {"Active", 800},     {"Common", 800},        {"Loc. ID", 800},
};
// Counting on from 1 makes colLocation 11, the last of the eleven entries above.
// grdRevenues_DblClick reads the cells by these numbers, so a value inserted here shifts all that
// follow it.
enum ListCol {
    colType = 1,
    colDescription,
    colForm,
    colRevenueID,
    colDeptID,
    colSectionName,
    colShown,
    colSuffix,
    colActive,
    colCommon,
    colLocation
};

// The width is only a minimum, so a layout may stretch the box. The name matters beyond lookup:
// buildRecordPanel derives the caption label's name from it.
QLineEdit *makeBox(QWidget *parent, const char *name, int twips)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMinimumWidth(twipsToPx(twips, parent));
    return box;
}

} // namespace

// Both panels must be built before the layout takes them and before connectControls, which uses
// widgets from each.
frmRevenueSetting::frmRevenueSetting()
{
    setObjectName(QStringLiteral("frmRevenueSetting"));
    setWindowTitle(QStringLiteral(" RIS Modality Setting Form"));

    lblDescription = makeLabel(this, QStringLiteral("lblDescription"));
    QFont heading = lblDescription->font();
    heading.setBold(true);
    lblDescription->setFont(heading);
    grdRevenues = new FlexGrid(this);
    grdRevenues->setObjectName(QStringLiteral("grdRevenues"));

    buildRecordPanel();
    // The revenue-code list, shown in the record panel's place while a code is picked.
    buildRevenueCodeList(heading);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblDescription);
    layout->addWidget(grdRevenues, 1);
    layout->addWidget(pctAddRevenues);
    layout->addWidget(pctAddRevenueList, 1);
    connectControls();

    resize(twipsToPx(11800, this), twipsToPx(7600, this));
}

void frmRevenueSetting::buildRecordPanel()
{
    pctAddRevenues = makeGroup(this, QStringLiteral("pctAddRevenues"));
    txtTypeID = makeBox(pctAddRevenues, "txtTypeID", 700);
    txtDescription = makeBox(pctAddRevenues, "txtDescription", 3000);
    txtForm = makeBox(pctAddRevenues, "txtForm", 1200);
    txtRevenueID = makeBox(pctAddRevenues, "txtRevenueID", 1000);
    txtSysDeptID = makeBox(pctAddRevenues, "txtSysDeptID", 1000);
    txtSectionName = makeBox(pctAddRevenues, "txtSectionName", 3000);
    txtSuffix = makeBox(pctAddRevenues, "txtSuffix", 700);
    txtLocationID = makeBox(pctAddRevenues, "txtLocationID", 1000);
    chkActive = makeCheck(pctAddRevenues, QStringLiteral("chkActive"), QStringLiteral("Active"));
    // Set before connectControls connects Click, so chkActive_Click cannot run while
    // chkDepartmenCode does not exist yet.
    chkActive->setValue(vbChecked);
    chkCommon = makeCheck(pctAddRevenues, QStringLiteral("chkCommon"), QStringLiteral("Common"));
    chkCommon->setToolTip(QStringLiteral("Item/s to be displayed upon system start-up."));
    chkDepartmenCode =
        makeCheck(pctAddRevenues, QStringLiteral("chkDepartmenCode"),
                  QStringLiteral("Update tbcorevenuecode.DEPARTMENTCODE same as RevenueID"));
    chkDepartmenCode->setToolTip(QStringLiteral("Grouping for RevenueIDs per DepartmenCode"));
    cmdAdd = makeButton(pctAddRevenues, QStringLiteral("cmdAdd"), QStringLiteral("New"));
    cmdSave = makeButton(pctAddRevenues, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdCancel = makeButton(pctAddRevenues, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    cmdAdd->setIcon(themeIcon(QStringLiteral("document-new"), QStyle::SP_FileIcon));
    cmdSave->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    cmdCancel->setIcon(themeIcon(QStringLiteral("dialog-cancel"), QStyle::SP_DialogCancelButton));
    // Enter in the boxes moves the focus or opens the code list; an auto-default button could be
    // pressed by the same key.
    for (QPushButton *b : {cmdAdd, cmdSave, cmdCancel})
        b->setAutoDefault(false);

    auto *record = new QGridLayout(pctAddRevenues);
    // Drops the three-letter prefix of the box's name to name its label, so txtForm gets lblForm.
    // A box name without such a prefix would lose real letters.
    const auto caption = [this](QLineEdit *box, const char *text) {
        return makeCaptionLabel(pctAddRevenues, QStringLiteral("lbl") + box->objectName().mid(3),
                                QString::fromLatin1(text), box);
    };
    record->addWidget(caption(txtTypeID, "Type ID : "), 0, 0);
    record->addWidget(txtTypeID, 0, 1);
    record->addWidget(caption(txtDescription, "Description : "), 0, 2);
    record->addWidget(txtDescription, 0, 3, 1, 3);
    record->addWidget(caption(txtForm, "Form : "), 1, 0);
    record->addWidget(txtForm, 1, 1);
    record->addWidget(caption(txtRevenueID, "RevenueID : "), 1, 2);
    record->addWidget(txtRevenueID, 1, 3);
    record->addWidget(caption(txtSysDeptID, "U.M.DeptID : "), 1, 4);
    record->addWidget(txtSysDeptID, 1, 5);
    record->addWidget(caption(txtSectionName, "Section Name : "), 2, 0);
    record->addWidget(txtSectionName, 2, 1, 1, 3);
    record->addWidget(caption(txtSuffix, "Suffix : "), 2, 4);
    record->addWidget(txtSuffix, 2, 5);
    record->addWidget(caption(txtLocationID, "Loc. ID :"), 3, 4);
    record->addWidget(txtLocationID, 3, 5);
    auto *flags = new QHBoxLayout;
    flags->addWidget(chkActive);
    flags->addWidget(chkCommon);
    flags->addStretch();
    record->addLayout(flags, 3, 0, 1, 4);
    record->addWidget(chkDepartmenCode, 4, 0, 1, 6);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    record->addLayout(buttons, 5, 0, 1, 6);
    record->setColumnStretch(3, 1);
}

void frmRevenueSetting::buildRevenueCodeList(const QFont &heading)
{
    pctAddRevenueList = makeGroup(this, QStringLiteral("pctAddRevenueList"));
    lblTitle = makeLabel(pctAddRevenueList, QStringLiteral("lblTitle"), QStringLiteral("Revenues"));
    lblTitle->setFont(heading);
    imgClosePrevious = makeLabel(pctAddRevenueList, QStringLiteral("imgClosePrevious"));
    imgClosePrevious->setPixmap(
        themeIcon(QStringLiteral("window-close"), QStyle::SP_TitleBarCloseButton).pixmap(16, 16));
    txtRevenueSearch = makeBox(pctAddRevenueList, "txtRevenueSearch", 3000);
    grdAddRevenue = new FlexGrid(pctAddRevenueList);
    grdAddRevenue->setObjectName(QStringLiteral("grdAddRevenue"));
    auto *list = new QVBoxLayout(pctAddRevenueList);
    auto *title = new QHBoxLayout;
    title->addWidget(lblTitle);
    title->addStretch();
    title->addWidget(imgClosePrevious);
    list->addLayout(title);
    list->addWidget(txtRevenueSearch);
    list->addWidget(grdAddRevenue, 1);
    // Starts hidden because it shares the window's layout with the record panel;
    // showRevenueCodeList and grdAddRevenue_DblClick show one of the two and hide the other.
    pctAddRevenueList->hide();
}

void frmRevenueSetting::connectControls()
{
    // Each call places its second widget after its first, so the calls form one chain and must
    // keep this order. The Enter handlers below move along it with focusNextChild: Enter in
    // txtTypeID leads to txtDescription.
    setTabOrder(txtTypeID, txtDescription);
    setTabOrder(txtDescription, txtForm);
    setTabOrder(txtForm, txtRevenueID);
    setTabOrder(txtRevenueID, txtSysDeptID);
    setTabOrder(txtSysDeptID, txtSectionName);
    setTabOrder(txtSectionName, txtSuffix);
    setTabOrder(txtSuffix, txtLocationID);
    setTabOrder(txtLocationID, chkActive);
    setTabOrder(chkActive, chkCommon);
    setTabOrder(chkCommon, chkDepartmenCode);
    setTabOrder(chkDepartmenCode, cmdAdd);
    setTabOrder(cmdAdd, cmdSave);
    setTabOrder(cmdSave, cmdCancel);

    // Enter moves on as Tab does; from the section name it goes back to the description, and
    // in the description it opens the revenue-code list.
    for (QLineEdit *box : {txtTypeID, txtForm, txtRevenueID, txtSysDeptID, txtSuffix}) {
        onEnter(box, [this] { focusNextChild(); });
    }
    onEnter(txtSectionName, [this] { txtDescription->setFocus(); });
    onEnter(txtDescription, [this] { showRevenueCodeList(); });
    onEnter(txtRevenueSearch, [this] { SearchRevenueCodes(); });
    // The first three boxes are filtered to upper-case their text when the focus leaves them, the
    // search box to catch the Down key.
    for (QWidget *w : {static_cast<QWidget *>(txtForm), static_cast<QWidget *>(txtRevenueID),
                       static_cast<QWidget *>(txtSuffix), static_cast<QWidget *>(txtRevenueSearch)})
        w->installEventFilter(this);

    // Every change of the text queries the database, including a setText from showRevenueCodeList.
    // Enter repeats the search for unchanged text.
    connect(txtRevenueSearch, &QLineEdit::textChanged, this,
            &frmRevenueSetting::SearchRevenueCodes);
    connectHandler(cmdAdd, &QPushButton::clicked, this, &frmRevenueSetting::cmdAdd_Click);
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmRevenueSetting::cmdSave_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmRevenueSetting::cmdCancel_Click);
    connectHandler(grdRevenues, &FlexGrid::DblClick, this,
                   &frmRevenueSetting::grdRevenues_DblClick);
    connectHandler(grdAddRevenue, &FlexGrid::DblClick, this,
                   &frmRevenueSetting::grdAddRevenue_DblClick);
    connect(chkActive, &CheckBox::Click, this, &frmRevenueSetting::chkActive_Click);
}

// Turns text such as "ct" into "CT" as the focus leaves a filtered box other than the search box,
// and lets the event travel on so that the box still handles its own focus change.
bool frmRevenueSetting::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (event->type() == QEvent::FocusOut) {
                auto *box = qobject_cast<QLineEdit *>(watched);
                if (box && box != txtRevenueSearch)
                    box->setText(box->text().toUpper());
            } else if (event->type() == QEvent::KeyPress && watched == txtRevenueSearch) {
                if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
                    grdAddRevenue->setFocus();
                    // Returning true consumes the key, so the search box does not act on it after
                    // the focus has gone to the list.
                    return true;
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// Loading here and not in the constructor gives each opening the sections as stored now, even when
// the same instance is shown again.
int frmRevenueSetting::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Puts the window in its resting state: no row is being edited, no listed ID is remembered, and
// New is the one record button enabled.
void frmRevenueSetting::Form_Load()
{
    LoadRevenueList();
    setRevenueWidths();
    m_addMode = false;
    m_listedRevenueId.clear();
    setEditing(false);
    chkDepartmenCode->setValue(vbUnchecked);
}

// The Cols() bound lets this run on a grid that has fewer columns than the table, as may be so
// before a bind: with 9 columns it sets 1 to 8 and skips the rest.
void frmRevenueSetting::setRevenueWidths()
{
    grdRevenues->setColWidth(0, 0);
    for (int i = 0; i < int(std::size(kListColumns)) && i + 1 < grdRevenues->Cols(); ++i)
        grdRevenues->setColWidth(i + 1, kListColumns[i].twips);
}

// Save and Cancel work only during an edit and New only outside one. Since editing is switched on
// only by cmdAdd_Click and grdRevenues_DblClick, m_addMode and m_listedRevenueId are set whenever
// Save can be clicked.
void frmRevenueSetting::setEditing(bool editing)
{
    cmdAdd->setEnabled(!editing);
    cmdSave->setEnabled(editing);
    cmdCancel->setEnabled(editing);
}

void frmRevenueSetting::LoadRevenueList()
{
    lblDescription->setText(QStringLiteral("Add a Revenue Code"));
    setRevenueWidths();
    // Drops the old rows before the read, so a failure leaves an empty list and not outdated
    // sections.
    grdRevenues->setRows(1);
    try {
        grdRevenues->bind(
            session().connection().call(QStringLiteral("Radiology..Radiology_GetRevenues"), {}));
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list"));
    }
    // Has to follow the bind, which brings the result's own columns. The widths are set again
    // below because the number of columns may have changed.
    for (int i = 0; i < int(std::size(kListColumns)) && i + 1 < grdRevenues->Cols(); ++i)
        grdRevenues->setTextMatrix(0, i + 1, QString::fromLatin1(kListColumns[i].heading));
    setRevenueWidths();
}

void frmRevenueSetting::grdRevenues_DblClick()
{
    const int row = grdRevenues->Row();
    // Leaves the record alone when the current row is a heading or out of range: with one fixed
    // row and five rows in all, only rows 1 to 4 pass.
    if (row < grdRevenues->FixedRows() || row >= grdRevenues->Rows())
        return;
    const auto cell = [this, row](int col) { return grdRevenues->TextMatrix(row, col); };
    txtTypeID->setText(cell(colType));
    txtDescription->setText(cell(colDescription));
    txtForm->setText(cell(colForm));
    txtRevenueID->setText(cell(colRevenueID));
    txtSysDeptID->setText(cell(colDeptID));
    txtSectionName->setText(cell(colSectionName));
    txtSuffix->setText(cell(colSuffix));
    // Only the exact text "1" ticks a flag; an empty cell or any other text clears it.
    chkActive->setValue(cell(colActive) == QLatin1String("1") ? vbChecked : vbUnchecked);
    chkCommon->setValue(cell(colCommon) == QLatin1String("1") ? vbChecked : vbUnchecked);
    txtLocationID->setText(cell(colLocation));
    // Remembers the ID as it was listed, because the user may change the one in the box. The save
    // sends both, so the procedure can tell which section is meant.
    m_listedRevenueId = cell(colRevenueID);
    m_addMode = false;
    setEditing(true);
}

void frmRevenueSetting::cmdAdd_Click()
{
    try {
        // This is only a proposal that the user can overwrite, and the save may still find the
        // number taken. It is read before any state changes, so a failed read leaves New enabled
        // and the mode untouched.
        txtTypeID->setText(QString::number(db::proposedSectionType(session().connection())));
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("next type number"));
        return;
    }
    m_addMode = true;
    m_listedRevenueId.clear();
    txtDescription->setFocus();
    setEditing(true);
}

// Swaps the panels and uses the description typed so far as the search text. Either the changed
// text triggers the search or the direct call does, so one opening searches once.
void frmRevenueSetting::showRevenueCodeList()
{
    grdAddRevenue->setColWidth(0, 100);
    grdAddRevenue->setColWidth(1, 1000);
    grdAddRevenue->setColWidth(2, 3000);
    grdAddRevenue->setColWidth(3, 1000);
    pctAddRevenues->hide();
    pctAddRevenueList->show();
    const QString text = txtDescription->text();
    // Setting the same text again would not search, and the list must show what matches now.
    if (txtRevenueSearch->text() == text)
        SearchRevenueCodes();
    else
        txtRevenueSearch->setText(text);
    txtRevenueSearch->setFocus();
}

void frmRevenueSetting::SearchRevenueCodes()
{
    try {
        // A failed search throws before the bind, so the earlier matches stay in the list.
        grdAddRevenue->bind(
            db::searchRevenueCodes(session().connection(), txtRevenueSearch->text()));
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list"));
        return;
    }
    // The engines spell the column names differently; the list shows them one way.
    const char *headings[] = {"RevenueID", "ItemName", "LocationID"};
    for (int col = 1; col <= 3 && col < grdAddRevenue->Cols(); ++col)
        grdAddRevenue->setTextMatrix(0, col, QString::fromLatin1(headings[col - 1]));
    grdAddRevenue->setColWidth(0, 100);
    grdAddRevenue->setColWidth(1, 1000);
    grdAddRevenue->setColWidth(2, 3000);
    grdAddRevenue->setColWidth(3, 1000);
}

void frmRevenueSetting::grdAddRevenue_DblClick()
{
    const int row = grdAddRevenue->Row();
    // Column 3 is read below, so the grid needs at least four columns. Without a usable row the
    // code list simply stays open.
    if (row < grdAddRevenue->FixedRows() || row >= grdAddRevenue->Rows() ||
        grdAddRevenue->Cols() < 4)
        return;
    // Overwrites the description, which until now held the search text, along with the code and
    // location that belong to it.
    txtDescription->setText(grdAddRevenue->TextMatrix(row, 2));
    txtRevenueID->setText(grdAddRevenue->TextMatrix(row, 1));
    txtLocationID->setText(grdAddRevenue->TextMatrix(row, 3));
    pctAddRevenueList->hide();
    pctAddRevenues->show();
}

void frmRevenueSetting::chkActive_Click()
{
    const bool active = chkActive->value() == vbChecked;
    // Clears the tick on a change in either direction, so the department update has to be chosen
    // anew and cannot be left ticked on a section just made inactive.
    chkDepartmenCode->setValue(vbUnchecked);
    chkDepartmenCode->setEnabled(active);
}

// Compares exactly, letter case and spaces included, and sees only the rows loaded in the grid.
// The caller passes a trimmed, upper-cased ID.
bool frmRevenueSetting::IsRevenueListed(const QString &revenueId) const
{
    for (int r = grdRevenues->FixedRows(); r < grdRevenues->Rows(); ++r) {
        if (grdRevenues->TextMatrix(r, colRevenueID) == revenueId)
            return true;
    }
    return false;
}

// Works in three stages: local checks, the stored procedure with the optional department update in
// one transaction, then a reset of the window. Each refusal or failure returns before the reset,
// so the user's entries stay for another try.
void frmRevenueSetting::cmdSave_Click()
{
    // Trimming makes a box holding only spaces count as empty. The first such box, in the order
    // listed below, gets the focus.
    const auto empty = [](QLineEdit *box) { return compat::trim(box->text()).isEmpty(); };
    for (QLineEdit *box : {txtDescription, txtRevenueID, txtForm, txtSuffix}) {
        if (empty(box)) {
            MsgBox(RequiredFields, vbInformation, appTitle());
            box->setFocus();
            return;
        }
    }
    // Upper-cased here as well, so the stored ID does not depend on the box having lost the focus
    // first.
    const QString revenueId = txtRevenueID->text().toUpper();
    const QString duplicate =
        txtRevenueID->text() + QStringLiteral(" is already added in the Revenue List.");
    // Only a new section is checked against the list; an edited one would find its own row there.
    // The procedure's "Refused" answer covers IDs the list does not show.
    if (m_addMode && IsRevenueListed(compat::trim(revenueId))) {
        MsgBox(duplicate, vbInformation, appTitle());
        return;
    }

    db::Connection &c = session().connection();
    try {
        db::Transaction t(c);
        // The last argument tells the two cases apart: empty for a new section, otherwise the ID
        // the row was listed under, even if txtRevenueID now holds another.
        const db::RecordSet answer =
            c.call(SaveProcedure,
                   {txtTypeID->text(), txtDescription->text(), revenueId, txtForm->text().toUpper(),
                    txtSysDeptID->text(), txtSectionName->text(), txtSuffix->text().toUpper(),
                    chkActive->value() == vbChecked ? QStringLiteral("1") : QStringLiteral("0"),
                    chkCommon->value() == vbChecked ? QStringLiteral("1") : QStringLiteral("0"),
                    txtLocationID->text(), m_addMode ? QString() : m_listedRevenueId});
        const QString refused = answer.text(QStringLiteral("Refused"));
        if (refused == QLatin1String("REVENUEID")) {
            MsgBox(duplicate, vbInformation, appTitle());
            return; // the transaction gives the type number back
        }
        if (refused == QLatin1String("GTYPE")) {
            MsgBox(QStringLiteral("Type ID %1 is already used by %2.")
                       .arg(compat::trim(txtTypeID->text()), answer.text(QStringLiteral("HeldBy"))),
                   vbInformation, appTitle());
            txtTypeID->setFocus();
            return;
        }
        // Runs before the commit, so the section and its department code are stored together or
        // not at all.
        if (chkDepartmenCode->value() == vbChecked)
            db::setRevenueCodeDepartment(c, compat::trim(revenueId));
        t.commit();
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("section"));
        return;
    }
    // Reached only after the commit; the reload then shows the section as the database holds it.
    ClearRevenueFields();
    setRevenueWidths();
    LoadRevenueList();
    m_listedRevenueId.clear();
    setEditing(false);
}

void frmRevenueSetting::ClearRevenueFields()
{
    for (QLineEdit *box : {txtDescription, txtForm, txtRevenueID, txtSectionName, txtSuffix,
                           txtSysDeptID, txtTypeID, txtLocationID})
        box->clear();
    // Restores the same defaults the panel is built with: active and not common.
    chkActive->setValue(vbChecked);
    chkCommon->setValue(vbUnchecked);
}

// Discards the entry without touching the database. m_addMode and m_listedRevenueId may keep old
// values, because New and a double-click on a row both set them before Save is enabled again.
void frmRevenueSetting::cmdCancel_Click()
{
    ClearRevenueFields();
    setEditing(false);
}

} // namespace ris
