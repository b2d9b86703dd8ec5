/*
 * Builds the dialog that lists billed patients and hands the chosen one to the late-charge entry.
 * Enter in the search box calls a stored procedure and binds its rows to the grid; Select or a
 * double click then reads the current row by column number, tests the account and runs the entry
 * modally. The enabled state of Select doubles as the sign that the grid holds patients:
 * formatting the grid turns it off, and a search that finds rows turns it on again. The
 * procedure's column order is therefore a contract between the search and the opening of the
 * entry.
 */
#include "receivables/entry/frmreceivablesearch.h"

#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/receivables.h"
#include "entry/entryform.h"
#include "receivables/entry/frmreceivableentry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

} // namespace

// The widgets are built and connected first and Form_Load comes last, because it fills the combo
// box, sizes the grid and disables Select, all of which must exist by then.
frmReceivableSearch::frmReceivableSearch()
{
    setObjectName(QStringLiteral("frmReceivableSearch"));
    auto *root = new QVBoxLayout(this);

    auto *criteria = new QHBoxLayout;
    txtSearch = entryform::box(this, "txtSearch", 24);
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    chkCurrent =
        makeCheck(this, QStringLiteral("chkCurrent"), QStringLiteral("Current Registration Only"));
    criteria->addWidget(makeLabel(this, QStringLiteral("lblSearch"), QStringLiteral("Search")));
    criteria->addWidget(txtSearch, 1);
    criteria->addWidget(
        makeLabel(this, QStringLiteral("lblSearchBy"), QStringLiteral("Search by")));
    criteria->addWidget(cmbSearch);
    criteria->addWidget(chkCurrent);
    root->addLayout(criteria);

    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Panel);
    // A child widget lets its parent show through unless it fills its own background, so a palette
    // colour on this band would otherwise not be seen.
    Shape2->setAutoFillBackground(true);
    Label6 = makeLabel(Shape2, QStringLiteral("Label6"), QStringLiteral("Patient List"));
    (new QHBoxLayout(Shape2))->addWidget(Label6);
    root->addWidget(Shape2);
    QGroupBox *list =
        makeGroup(this, QStringLiteral("fraPatientList"), QStringLiteral("Patient List"));
    grdTable = new FlexGrid(list);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    (new QVBoxLayout(list))->addWidget(grdTable);
    root->addWidget(list, 1);

    auto *buttons = new QHBoxLayout;
    cmdSelect = entryform::commandButton(this, "cmdSelect", QStringLiteral("&Select"),
                                         "dialog-ok-apply", QStyle::SP_DialogOkButton);
    cmdClose = entryform::commandButton(this, "cmdClose", QStringLiteral("&Close"), "window-close",
                                        QStyle::SP_DialogCloseButton);
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);

    // Typed letters go in upper case; Enter searches.
    onKeyPress(txtSearch, [this](int &key) {
        if (key == 13) {
            key = 0;
            SearchBilledPatients();
            return;
        }
        key = UpperCaseKey(key);
    });
    // Lets eventFilter see the Down key before the box itself handles it.
    txtSearch->installEventFilter(this);
    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmReceivableSearch::selectCurrent);
    connectHandler(grdTable, &FlexGrid::DblClick, this, &frmReceivableSearch::selectCurrent);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 520);
    Form_Load();
}

// Called from the constructor and not from showEvent, so showing the same instance again leaves
// the search text and the list as they were.
void frmReceivableSearch::Form_Load()
{
    const Session &s = session();
    applyHeadingScheme(this, Shape2, s.SetupColorScheme);
    if (s.SetupColorScheme)
        setColor(Label6, QPalette::WindowText, ReadColorScheme().OtherColor);
    // The item's position is what the search sends: 0 for Last Name, 1 for Admission #. Reordering
    // the items changes the number sent for each.
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission #")});
    cmbSearch->setCurrentIndex(0);
    // A blank title bar tells the user nothing; the list's heading names the window.
    setWindowTitle(QStringLiteral("Patient List"));
    txtSearch->clear();
    // Row 0 holds the headings and row 1 is a blank line until a search finds patients.
    grdTable->setRows(2);
    FormatBilledPatientGrid();
}

// Puts the cursor in the search box at each showing. Qt does not support exceptions that leave an
// event handler, hence the RunHandler wrapper here and in eventFilter.
void frmReceivableSearch::showEvent(QShowEvent *e)
{
    RunHandler([&] {
        QDialog::showEvent(e);
        if (txtSearch->isVisible())
            txtSearch->setFocus();
    });
}

bool frmReceivableSearch::eventFilter(QObject *watched, QEvent *e)
{
    return RunHandler(
        [&]() -> bool {
            // The event type is tested before the cast, since only a key event may be treated as a
            // QKeyEvent. Returning true below consumes the key, so the box never gets it.
            if (watched == txtSearch && e->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent *>(e)->key() == Qt::Key_Down && grdTable->isVisible()) {
                // Row 1 exists even before the first search and after an empty one, as both leave
                // the grid with two rows.
                grdTable->setRow(1);
                grdTable->setFocus();
                return true;
            }
            return QDialog::eventFilter(watched, e);
        },
        false);
}

// Must run again after each bind to restore the column count, headings and widths. It ends by
// disabling Select, so a caller that has patients listed enables the button afterwards.
void frmReceivableSearch::FormatBilledPatientGrid()
{
    FlexGrid *g = grdTable;
    g->setCols(20);
    g->setFixedCols(1);
    g->setFixedRows(1);
    const std::pair<int, const char *> headers[] = {
        {1, "Hosp. #"},     {2, "Adm. #"}, {3, "Last Name"}, {4, "First Name"},
        {5, "Middle Name"}, {6, "Room #"}, {7, "Adm. Date"}, {8, "Dcr. Date"}};
    for (const auto &[col, text] : headers)
        g->setTextMatrix(0, col, QString::fromLatin1(text));
    // Columns 9 to 19 have no width but still carry data: OpenReceivableEntry reads civil status,
    // sex, birth date, age and address from columns 10 to 17.
    const int widths[20] = {200, 900, 1000, 1800, 1800, 1500, 800, 2000, 2000, 0,
                            0,   0,   0,    0,    0,    0,    0,   0,    0,    0};
    for (int col = 0; col < 20; ++col)
        g->setColWidth(col, widths[col]);
    cmdSelect->setEnabled(false);
}

// Sends three text values: CRUZ by last name with the box ticked goes out as "CRUZ", "0" and "1".
// A combo box without a selection reports -1, which is raised to 0.
void frmReceivableSearch::SearchBilledPatients()
{
    WaitCursor wait(this, true);
    try {
        // The list's narrowing goes along: its position and the box's state, each as a digit.
        const db::RecordSet rs = session().connection().call(
            QStringLiteral("RADIOLOGY..spGlobal_BilledPatients"),
            {txtSearch->text(), QString::number(std::max(0, cmbSearch->currentIndex())),
             chkCurrent->value() == vbChecked ? QStringLiteral("1") : QStringLiteral("0")});
        // Formatting the emptied grid also disables Select, so the blank line cannot be opened
        // after an earlier search had enabled it.
        if (rs.eof()) {
            grdTable->Clear();
            grdTable->setRows(2);
            FormatBilledPatientGrid();
            return;
        }
        // Redrawing stays off until the columns are formatted, so the hidden ones do not flash up
        // in between.
        grdTable->setRedraw(false);
        grdTable->bind(rs);
        FormatBilledPatientGrid();
        grdTable->setRedraw(true);
        cmdSelect->setEnabled(true);
    } catch (const db::DbError &e) {
        // The wait cursor ends before the message box opens, not when the function returns.
        wait.restore();
        ShowReadFailure(e, QStringLiteral("patient list"), kTitle);
    }
}

bool frmReceivableSearch::IsAccountClosed(const QString &idNum)
{
    return !db::takesLateCharges(session().connection(), idNum);
}

QString frmReceivableSearch::ClosedAccountMessage()
{
    return QStringLiteral("Patient`s account has already been closed.") + QStringLiteral("\r\n") +
           QStringLiteral("If you have charges to make, pls. notify the Credit/Collections for "
                          "further instructions.");
}

// A disabled button sends no clicks, but a double click on the grid arrives all the same, which is
// why the button's state is tested here for both.
void frmReceivableSearch::selectCurrent()
{
    // Select and the double click act only on a listed patient.
    if (!cmdSelect->isEnabled() || grdTable->Row() < 1)
        return;
    OpenReceivableEntry(grdTable->Row());
}

// The account is tested before an entry window is built. The window lives on the stack, so it is
// gone once exec returns, and a DbError from any step, the modal run included, ends in the catch
// below.
void frmReceivableSearch::OpenReceivableEntry(int row)
{
    FlexGrid *g = grdTable;
    auto cell = [&](int col) { return compat::trim(g->TextMatrix(row, col)); };
    try {
        if (IsAccountClosed(cell(2))) {
            MsgBox(ClosedAccountMessage(), vbInformation, QStringLiteral("Message"));
            return;
        }
        frmReceivableEntry w(this);
        w.txtHospNo->setText(cell(1));
        // The admission number goes into both boxes because the late-charge pricing reads both:
        // the company class comes from txtAdmNo, the HMO class and the admission test from
        // txtOPDNo.
        w.txtOPDNo->setText(cell(2));
        w.txtAdmNo->setText(cell(2));
        w.txtSname->setText(cell(3));
        w.txtFname->setText(cell(4));
        w.txtMname->setText(cell(5));
        w.txtRoomNo->setText(cell(6));
        w.txtBirth->setText(cell(12));
        const QString age = cell(13);
        // A listed age of "42" is taken as it is. A blank, non-numeric or zero age is worked out
        // by Lab_GetAge from the birth date in column 12, and "0" is shown when that gives no row.
        if (compat::isNumeric(age) && compat::val(age) != 0) {
            w.txtAge->setText(age);
        } else {
            const db::RecordSet rs =
                session().connection().call(QStringLiteral("LABORATORY..Lab_GetAge"), {cell(12)});
            w.txtAge->setText(rs.eof() ? QStringLiteral("0") : rs.text(QStringLiteral("Age")));
        }
        w.optSex[cell(11) == QLatin1String("M") ? 0 : 1]->setValue(true);
        const QString civil = cell(10);
        // Only a single digit from 1 to 5 is used as the option's index: "3" picks option 3, while
        // "", "7" and "12" fall back to 1. This keeps the index within the range the options are
        // read with.
        const int status =
            civil.size() == 1 && civil[0] >= QLatin1Char('1') && civil[0] <= QLatin1Char('5')
                ? civil.toInt()
                : 1;
        w.optCivil[status]->setValue(true);
        w.txtHouse->setText(cell(14));
        w.txtBarangay->setText(cell(15));
        w.txtTown->setText(cell(16) + QStringLiteral(", ") + cell(17));
        w.txtDoctorID->clear();
        w.txtDoctor->clear();
        w.exec();
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("The late-charge entry could not be opened."), kTitle);
    }
}

} // namespace ris
