/*
 * Shows a searchable list of out-patient visits and hands back the admission number of the one
 * picked. A caller sets the patient record, runs exec and then asks Valid before using ResultCode.
 * The opening, Enter in the search box and a click on the check box all lead to
 * LoadRegisteredList, which calls the stored procedure and lays out the grid. Whether Select is
 * enabled doubles as the record of whether the grid holds a row to pick, and double-click and
 * Enter obey it too.
 */
#include "supplies/frmregisteredopd.h"

#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ris {

namespace {

PickListLook registeredListLook()
{
    // The base dialog's own band, search button and count are switched off: the constructor adds
    // its own band, and Enter in the search box starts the search.
    PickListLook look;
    look.band = PickListLook::Band::None;
    look.searchFrameName = QStringLiteral("Frame2");
    look.searchCaption = QString();
    look.searchButton = false;
    look.listFrameName = QStringLiteral("Frame1");
    look.listCaption = QStringLiteral("Patient List");
    look.gridName = QStringLiteral("grdTable");
    look.count = false;
    return look;
}

} // namespace

frmRegisteredOPD::frmRegisteredOPD() : PickListDialog(registeredListLook())
{
    setObjectName(QStringLiteral("frmRegisteredOPD"));
    setWindowTitle(QStringLiteral("Registered Outpatients"));

    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::StyledPanel);
    Shape2->setAutoFillBackground(true);
    Label6 = makeLabel(Shape2, QStringLiteral("Label6"), QStringLiteral("Registered Outpatients "));
    QFont heading = Label6->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    heading.setBold(true);
    Label6->setFont(heading);
    auto *band = new QHBoxLayout(Shape2);
    band->addWidget(Label6);
    // Position 0 puts the band above what the base dialog has already laid out.
    mainLayout()->insertWidget(0, Shape2);

    Frame2 = searchFrame();
    lblLabel.add(1, makeLabel(Frame2, lblLabel.nameOf(1), QStringLiteral("Search")));
    cmbSearch = new QComboBox(Frame2);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    lblLabel[1]->setBuddy(txtSearch);
    addToSearch(lblLabel[1], true);
    addToSearch(cmbSearch, true);

    Frame1 = listFrame();
    chkCurrent = makeCheck(Frame1, QStringLiteral("chkCurrent"),
                           QStringLiteral("Current Registration Only"));
    // Ticked before chkCurrent_Click is connected further down, so this does not start a database
    // read during construction.
    chkCurrent->setValue(1);
    listLayout()->insertWidget(0, chkCurrent);
    grdTable = grdSelect;
    setKeyboardOrder({txtSearch, chkCurrent, grdTable});

    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdSelect->setIcon(themeIcon(QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    // An auto-default button would take Enter in a dialog, and here Enter belongs to the search
    // box and the list.
    for (QPushButton *b : {cmdSelect, cmdClose})
        b->setAutoDefault(false);
    addButtons({cmdSelect, cmdClose});

    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmRegisteredOPD::cmdSelect_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmRegisteredOPD::cmdClose_Click);
    connect(chkCurrent, &CheckBox::Click, this, &frmRegisteredOPD::chkCurrent_Click);
    // The same test as for Enter in the list: with Select disabled the grid may hold just a blank
    // row, which must not be handed back.
    connectHandler(grdTable, &FlexGrid::DblClick, this, [this] {
        if (cmdSelect->isEnabled())
            cmdSelect_Click();
    });
    onKeyPress(txtSearch, [this](int &keyAscii) { txtSearch_KeyPress(keyAscii); });
    // Installed again, so Enter and Down are seen ahead of the upper-casing.
    txtSearch->installEventFilter(this);
    grdTable->installEventFilter(this);
    resize(760, 480);
}

PatientListQuery frmRegisteredOPD::spOutpatient(const QString &currentFlag,
                                                const QString &searchKind,
                                                const QString &searchText)
{
    // The values go by position: current-only flag, search kind, search text. clsOutpatientSearch
    // takes only the values from here and names the procedure itself, so a change of procedure has
    // to be made in both places.
    return {QStringLiteral("RADIOLOGY..spGlobal_RegisteredOPD"),
            {currentFlag, searchKind, searchText}};
}

int frmRegisteredOPD::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmRegisteredOPD::Form_Load()
{
    applyHeadingScheme(this, Shape2, session().SetupColorScheme);
    // The instance is shared between callers, so the last pick is wiped at each opening. Otherwise
    // leaving with Esc would hand the previous visit to the next caller as a valid one.
    m_resultCode.clear();
    m_valid = false;
    cmbSearch->clear();
    // The position of a choice is sent to the procedure as the search kind, 0 for last name and 1
    // for admission number, so the order must not change.
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission #")});
    cmbSearch->setCurrentIndex(0);
    txtSearch->setText(m_patientRecord);
    try {
        LoadRegisteredList();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("registered patient list"));
    }
}

void frmRegisteredOPD::showEvent(QShowEvent *event)
{
    RunHandler([&] {
        QDialog::showEvent(event);
        txtSearch->setFocus();
    });
}

void frmRegisteredOPD::LoadRegisteredList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back on each way out, including the early return for an empty
    // list and an exception from the call.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    // With the box ticked, the first choice and "ABC " typed, the values are "1", "0" and "ABC". A
    // combo box without a choice reports -1, which is raised to 0 and searches by last name.
    const PatientListQuery call = spOutpatient(
        chkCurrent->value() ? QStringLiteral("1") : QStringLiteral("0"),
        QString::number(std::max(cmbSearch->currentIndex(), 0)), txtSearch->text().trimmed());
    // Read before the grid is touched, so a failing read leaves the earlier list and the state of
    // Select as they were.
    const db::RecordSet rs = session().connection().call(call.procedure, call.values);
    if (rs.recordCount() == 0) {
        grdTable->Clear();
        // Leaves the headings and one blank row; Select stays disabled, as SetListLayout sets it.
        grdTable->setRows(2);
        SetListLayout();
        return;
    }
    grdTable->setRedraw(false);
    grdTable->bind(rs);
    SetListLayout();
    grdTable->setRedraw(true);
    cmdSelect->setEnabled(true);
}

void frmRegisteredOPD::SetListLayout()
{
    FlexGrid *g = grdTable;
    const int columns = std::max(g->Cols(), 6);
    g->setFixedRows(1);
    g->setFixedCols(1);
    static const int widths[6] = {200, 1000, 2000, 2000, 2000, 1500};
    // Columns beyond the six known ones get width 0: if the procedure returns nine, columns 6 to 8
    // do not show.
    for (int c = 0; c < columns; ++c)
        g->setColWidth(c, c < 6 ? widths[c] : 0);
    static const QStringList headings{QString(),
                                      QStringLiteral("Adm #"),
                                      QStringLiteral("Last Name"),
                                      QStringLiteral("First Name"),
                                      QStringLiteral("Middle Name"),
                                      QStringLiteral("Adm. Date")};
    for (int c = 0; c < 6; ++c)
        g->setTextMatrix(0, c, headings[c]);
    // The admission date as a date and time the clerk reads.
    for (int r = 1; r < g->Rows(); ++r) {
        // Only the date is written back. Text in another form, a blank cell included, fails to
        // parse and stays as it came.
        const QDateTime at =
            QDateTime::fromString(g->TextMatrix(r, 5), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (at.isValid())
            g->setTextMatrix(r, 5, QLocale::c().toString(at, u"MM/dd/yyyy"));
    }
    // Disabled on each layout; LoadRegisteredList enables it afterwards when rows were bound, so
    // that step has to stay after this call.
    cmdSelect->setEnabled(false);
}

void frmRegisteredOPD::cmdSelect_Click()
{
    m_valid = true;
    // Row 0 holds the headings, so a current row below 1 falls back to the first visit. Column 1
    // is the admission number.
    m_resultCode = grdTable->TextMatrix(std::max(grdTable->Row(), 1), 1);
    try {
        // A balance that cannot be read is reported but does not undo the pick; the dialog is
        // accepted either way.
        ShowUnpaidBalance(m_resultCode);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("unpaid balance"));
    }
    accept();
}

void frmRegisteredOPD::cmdClose_Click()
{
    m_valid = false;
    reject();
}

bool frmRegisteredOPD::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
                if (watched == txtSearch && enter) {
                    try {
                        LoadRegisteredList();
                    } catch (const db::DbError &e) {
                        ShowReadFailure(e, QStringLiteral("registered patient list"));
                    }
                    // Reporting the key as handled keeps Enter from going on to the box or the
                    // base dialog.
                    return true;
                }
                if (watched == grdTable && enter) {
                    // 13 is the character code of Enter; the main key and the keypad key both
                    // arrive as this.
                    grdTable_KeyPress(13);
                    return true;
                }
            }
            // Other keys, Down among them, are left to the base dialog.
            return PickListDialog::eventFilter(watched, event);
        },
        false);
}

void frmRegisteredOPD::beforeDownToList()
{
    // Row 1 is the first visit, below the headings.
    grdTable->setRow(1);
}

void frmRegisteredOPD::txtSearch_KeyPress(int &keyAscii)
{
    // The code is changed in place through the reference: 97 for "a" becomes 65 for "A". Zero and
    // negative codes pass untouched.
    if (keyAscii > 0)
        keyAscii = QChar(keyAscii).toUpper().unicode();
}

void frmRegisteredOPD::grdTable_KeyPress(int keyAscii)
{
    if (keyAscii == 13 && cmdSelect->isEnabled())
        cmdSelect_Click();
}

void frmRegisteredOPD::chkCurrent_Click()
{
    try {
        LoadRegisteredList();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("registered patient list"));
    }
}

} // namespace ris
