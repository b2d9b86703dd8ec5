/*
 * Finds an employee by code or name, keeps the chosen one as the pick, and saves a grant for that
 * pick. Search fills the grid, and pickRow turns a grid row into the pick, has the derived window
 * load its lists through loadPicked and then reports it through pickChanged. Typing in the code
 * box drops the pick again, and saveGrant does nothing without one. The static list helpers turn
 * selected lines into a code list and back, so derived windows share one way of reading codes. The
 * shortcut keys of the code box leave this window for another instead.
 */
#include "shell/employeerightsdialog.h"

#include "buildfiles/exams/frmbuildformformats.h"
#include "buildfiles/settings/frmsetup.h"
#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/rights.h"
#include "core/session.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "results/signing/frmregfingerprint.h"
#include "shell/frmprogsettings.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// The employee-code box while it has the focus (&HC0FFFF).
const QColor kFocusColor(255, 255, 192);

// Works on a copy of the box's palette and changes only the Base role, so its text and selection
// colours stay as they were.
void setBoxColor(QLineEdit *box, const QColor &color)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, color);
    box->setPalette(p);
}

} // namespace

EmployeeRightsDialog::EmployeeRightsDialog(QWidget *parent) : QDialog(parent)
{
    Frame1 = makeGroup(this, QStringLiteral("Frame1"), QStringLiteral("1. Search User"));
    txtEmployeeID = new QLineEdit(Frame1);
    txtEmployeeID->setObjectName(QStringLiteral("txtEmployeeID"));
    txtEmployeeID->setPlaceholderText(QStringLiteral("Employee code or name"));
    cmdSearch = makeButton(Frame1, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    cmdSearch->setFixedWidth(32);
    // In a dialog, Enter presses an auto-default button; with that off, Enter pressed elsewhere in
    // the window cannot start a search through this button.
    cmdSearch->setAutoDefault(false);
    txtEmployee = new QLineEdit(Frame1);
    txtEmployee->setObjectName(QStringLiteral("txtEmployee"));
    txtEmployee->setReadOnly(true);
    txtEmployee->setFocusPolicy(Qt::NoFocus);
    auto *search = new QHBoxLayout(Frame1);
    search->addWidget(txtEmployeeID, 1);
    search->addWidget(cmdSearch);
    search->addWidget(txtEmployee, 2);

    fmeUsers = makeGroup(this, QStringLiteral("fmeUsers"), QStringLiteral("User"));
    grdUsers = new FlexGrid(fmeUsers);
    grdUsers->setObjectName(QStringLiteral("grdUsers"));
    grdUsers->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *users = new QVBoxLayout(fmeUsers);
    users->addWidget(grdUsers);
    fmeUsers->setVisible(false);

    txtEmployeeID->installEventFilter(this);
    connectHandler(cmdSearch, &QPushButton::clicked, this, &EmployeeRightsDialog::Search);
    // Only the user's typing forgets the pick; the pick itself writes the box.
    connectHandler(txtEmployeeID, &QLineEdit::textEdited, this, &EmployeeRightsDialog::forgetPick);
    connectHandler(grdUsers, &FlexGrid::DblClick, this, [this] { pickRow(grdUsers->Row()); });
    // Key code 13 is Enter. The flag is read at each key press, so a derived window may switch it
    // off after this constructor has run.
    connectHandler(grdUsers, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        if (keyCode == 13 && m_enterPicks)
            pickRow(grdUsers->Row());
    });
}

// Focus changes are only observed and still go on to the box. The one event held back is a key
// that txtEmployeeID_KeyDown has used.
bool EmployeeRightsDialog::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtEmployeeID) {
                switch (event->type()) {
                case QEvent::FocusIn:
                    setBoxColor(txtEmployeeID, kFocusColor);
                    employeeBoxFocus(true);
                    break;
                case QEvent::FocusOut:
                    setBoxColor(txtEmployeeID, Qt::white);
                    employeeBoxFocus(false);
                    break;
                case QEvent::KeyPress:
                    // Returning true keeps the key from the box and from the dialog, where Enter
                    // would otherwise go on to press a default button.
                    if (txtEmployeeID_KeyDown(static_cast<QKeyEvent *>(event)->key()))
                        return true;
                    break;
                default:
                    break;
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// Returns true when the key was used here, and false for ordinary typing, which the box must still
// receive.
bool EmployeeRightsDialog::txtEmployeeID_KeyDown(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Search();
        return true;
    case Qt::Key_F12: {
        frmProgSettings w(this);
        openInstead(w);
        return true;
    }
    // openInstead returns only after the modal run is over, so the shared instance is dropped
    // after its last use. The F2 case follows the same order.
    case Qt::Key_F10: {
        openInstead(frmBuildFormFormats::instance());
        frmBuildFormFormats::dropInstance();
        return true;
    }
    case Qt::Key_F2: {
        openInstead(frmSetup::instance());
        frmSetup::dropInstance();
        return true;
    }
    // The test is for text in the box, not for a pick: a code that was typed but never searched
    // for is enough to go on.
    case Qt::Key_F3: {
        if (txtEmployeeID->text().isEmpty()) {
            MsgBox(QStringLiteral("Please enter employee ID."), vbInformation, appTitle());
            txtEmployeeID->setFocus();
            return true;
        }
        frmRegFingerPrint w(this);
        openInstead(w);
        return true;
    }
    default:
        return false;
    }
}

// The shortcut windows take this one's place: it hides while they are open and closes after.
void EmployeeRightsDialog::openInstead(QDialog &w)
{
    // The closing reject gives this dialog the Rejected result, so a caller sees a shortcut as a
    // close without a save.
    hide();
    runModal(w);
    reject();
}

void EmployeeRightsDialog::Search()
{
    fmeUsers->setVisible(true);
    fmeUsers->setEnabled(true);
    try {
        const Session &s = session();
        const db::RecordSet rs =
            s.connection().call(QStringLiteral("RADIOLOGY..spRadio_SearcRadioUsers"),
                                {compat::trim(s.BaseRevenueID), txtEmployeeID->text()});
        if (rs.eof())
            return;
        // Shrinking to the heading row first drops the rows of an earlier search before the grid
        // is laid out again.
        grdUsers->setRows(1);
        grdUsers->setCols(4);
        grdUsers->setFixedRows(1);
        grdUsers->setFixedCols(1);
        grdUsers->setFormatString(QStringLiteral(" | Employee Code | Employee Name | Position "));
        const int widths[] = {80, 1100, 3000, 2000};
        for (int c = 0; c < 4; ++c)
            grdUsers->setColWidth(c, widths[c]);
        // One row more than the records, for the headings: 3 employees give 4 rows, with the
        // records in rows 1 to 3.
        grdUsers->setRows(rs.recordCount() + 1);
        int row = 1;
        // Fields 0, 1 and 2 go to columns 1, 2 and 3, since column 0 is the fixed one. pickRow
        // relies on this order when it reads the code from column 1 and the name from column 2.
        for (db::RecordSet r = rs; !r.eof(); r.moveNext(), ++row)
            for (int c = 0; c < 3; ++c)
                grdUsers->setTextMatrix(row, c + 1, r.field(c).text());
        grdUsers->setEnabled(true);
        grdUsers->setRow(1);
        // A single match needs no choice, so it is picked at once, which also hides the grid again
        // if its rights load.
        if (rs.recordCount() == 1)
            pickRow(1);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list of employees"));
    }
}

// Row 0, the headings, and rows past the end are ignored: with 4 rows in the grid only 1 to 3 are
// accepted. A row with a blank code is ignored too, and in these cases an earlier pick stays.
void EmployeeRightsDialog::pickRow(int row)
{
    if (row < 1 || row >= grdUsers->Rows())
        return;
    const QString code = grdUsers->TextMatrix(row, 1);
    if (compat::trim(code).isEmpty())
        return;
    txtEmployeeID->setText(code);
    txtEmployee->setText(grdUsers->TextMatrix(row, 2));
    // Set before loadPicked, so that the derived window can read the employee through
    // pickedEmployee() while it loads.
    m_picked = compat::trim(code);
    try {
        loadPicked();
    } catch (const db::DbError &e) {
        // Without the clearing, a save could store lists that were never loaded for this employee.
        // The grid stays open for another try, and pickChanged is not called.
        m_picked.clear();
        ShowReadFailure(e, QStringLiteral("employee's rights"));
        return;
    }
    fmeUsers->setVisible(false);
    pickChanged(true);
}

// Runs at each edit of the box, but the first one empties the pick, so pickChanged(false) comes
// once for each pick and not at every key.
void EmployeeRightsDialog::forgetPick()
{
    if (m_picked.isEmpty())
        return;
    m_picked.clear();
    txtEmployee->clear();
    pickChanged(false);
}

// The visible text stays free of the code. The two blanks make room for short codes: "Chest" with
// code "7" is stored as "Chest  7", whose last two characters " 7" trim to "7". A code longer than
// two characters would lose its front when read back.
void EmployeeRightsDialog::setLineCode(QListWidgetItem *item, const QString &text,
                                       const QString &code)
{
    item->setText(text);
    item->setData(Qt::UserRole, text + QStringLiteral("  ") + code);
}

QString EmployeeRightsDialog::lineCode(const QListWidgetItem *item, bool fromStart)
{
    // Lines with the code in front are read from the visible text, so "3 Chest" gives "3 " and
    // then "3"; the others are read from the stored line.
    const QString line = fromStart ? item->text() : item->data(Qt::UserRole).toString();
    return compat::trim(fromStart ? line.left(2) : line.right(2));
}

QString EmployeeRightsDialog::selectedCodes(const QListWidget *list, bool fromStart)
{
    QStringList codes;
    QSet<QString> seen;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        if (!item->isSelected())
            continue;
        const QString code = lineCode(item, fromStart);
        // Lines without a code add nothing, and a repeated code counts once: selected lines with
        // 05, 07 and 05 give 05 and 07.
        if (code.isEmpty() || seen.contains(code))
            continue;
        seen.insert(code);
        codes << code;
    }
    return compat::joinCodeList(codes);
}

void EmployeeRightsDialog::selectCodes(QListWidget *list, const QString &codes, bool fromStart)
{
    // Clearing comes before the length test, so an employee with an empty grant does not keep the
    // selection of the one shown before.
    list->clearSelection();
    if (codes.size() < 2)
        return;
    for (const QString &code : compat::splitCodeList(codes)) {
        // An empty entry would otherwise match the first line that has no code and select it.
        if (code.isEmpty())
            continue;
        for (int i = 0; i < list->count(); ++i) {
            if (lineCode(list->item(i), fromStart) == code) {
                list->item(i)->setSelected(true);
                break;
            }
        }
    }
}

void EmployeeRightsDialog::saveGrant(
    const std::function<void(db::Connection &, const QString &employee)> &store)
{
    const QString employee = pickedEmployee();
    if (employee.isEmpty())
        return;
    Session &s = session();
    try {
        // A refused log-in returns before the transaction begins, so nothing is written and the
        // window stays open.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        db::Connection &c = s.connection();
        db::Transaction t(c);
        // The commit is reached only when both the derived window's store and the audit row went
        // through; an exception from either goes to the handler below.
        store(c, employee);
        LogUserUpdate(ActingUser(), s.SectionForm,
                      audit::SaveEditUserRights(txtEmployeeID->text()));
        t.commit();
    } catch (const std::runtime_error &e) {
        ShowSaveFailure(e, QStringLiteral("user rights"));
        return;
    }
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                     QStringLiteral("Click Save and Exit User Rights Form; "));
    MsgBox(QStringLiteral("User Rights Updated"), vbInformation, QStringLiteral("Message"));
    // The grant is stored whatever happens here; a failed re-read only leaves the rights off.
    try {
        // The picked employee may be the one logged in, so the session's own rights are read again
        // after each save.
        ApplyUserRights();
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("The rights were saved but could not be applied to this "
                                      "session."));
    }
    accept();
}

} // namespace ris
