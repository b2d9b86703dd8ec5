/*
 * Shows a modal pick list of patients, filled by a stored procedure that the caller supplies, and
 * hands back the key of the chosen row. The caller sets the captions, the starting text and the
 * query before showing the window; the first showing runs Form_Load, which resets the result and
 * runs Search. Search fills the placeholders from the search controls, replaces the table's rows
 * and lets colourRows style them. Select stores the first field of the current row and accepts,
 * while Close rejects. The table's row 0 serves as the caption row, so patients start at row 1 and
 * fields at column 1.
 */
#include "requests/outpatient/frmpatientlistopd.h"

#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "database/connection.h"
#include "platform/components/components.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ris {

namespace {

// One narrow margin column plus room for nine fields of the result.
constexpr int kColumns = 10;
// A table column, not a field number: fields are shifted by one, so column 6 holds the sixth
// field, index 5.
constexpr int kClosedColumn = 6;
const QColor kOpen(0x40, 0x40, 0x40);
const QColor kClosed(0x00, 0x00, 0xFF);
const QColor kCash(0xFF, 0x00, 0x00);

// The sections whose lists show closed registrations in blue.
bool coloursClosed(const QString &revenueId)
{
    // The match is exact and case-sensitive, so "XR" is coloured and "xr" is not.
    static const QStringList sections{
        QStringLiteral("XR"), QStringLiteral("MI"), QStringLiteral("US"), QStringLiteral("WC"),
        QStringLiteral("MM"), QStringLiteral("NU"), QStringLiteral("CT")};
    return sections.contains(revenueId);
}

// The colour goes into the style sheet as hex text; kCash, for example, gives "#ff0000". The label
// has no parent until the legend's layout takes it.
QLabel *legendMark(const QString &text, const QColor &colour)
{
    auto *mark = new QLabel(text);
    mark->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour.name()));
    return mark;
}

} // namespace

// Builds and connects the controls but reads nothing from the database; the caller's values are
// not set yet at this point. Widgets made without a parent get one when their layout is attached
// to the dialog.
frmPatientListOPD::frmPatientListOPD(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPatientListOPD"));
    setWindowTitle(QStringLiteral("Registered Outpatients"));
    setModal(true);

    auto *outer = new QVBoxLayout(this);
    Label6 = new QLabel(QStringLiteral("Registered Outpatients"));
    QFont heading = Label6->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    heading.setBold(true);
    Label6->setFont(heading);
    auto *band = new QFrame;
    band->setObjectName(QStringLiteral("Shape2"));
    band->setFrameShape(QFrame::StyledPanel);
    auto *bandLayout = new QHBoxLayout(band);
    bandLayout->addWidget(Label6);
    outer->addWidget(band);

    auto *searchRow = new QHBoxLayout;
    lblSearch = new QLabel(QStringLiteral("Search"));
    cmbSearch = new QComboBox;
    txtSearch = new QLineEdit;
    lblSearch->setBuddy(txtSearch);
    chkCurrent = new QCheckBox(QStringLiteral("Current Registration Only"));
    searchRow->addWidget(lblSearch);
    searchRow->addWidget(cmbSearch);
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(chkCurrent);
    outer->addLayout(searchRow);

    auto *listFrame = new QGroupBox(QStringLiteral("Patient List"));
    auto *listLayout = new QVBoxLayout(listFrame);
    // Starts with the caption row and one blank row, the same shape that an empty result gives.
    grdTable = new QTableWidget(2, kColumns);
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTable->verticalHeader()->hide();
    grdTable->horizontalHeader()->setHighlightSections(false);
    listLayout->addWidget(grdTable);
    outer->addWidget(listFrame, 1);

    auto *bottom = new QHBoxLayout;
    auto *legend = new QGroupBox(QStringLiteral("Legend"));
    auto *legendLayout = new QHBoxLayout(legend);
    legendLayout->addWidget(legendMark(QStringLiteral("\u25A0 - Open"), kOpen));
    legendLayout->addWidget(legendMark(QStringLiteral("\u25A0 - Closed"), kClosed));
    legendLayout->addWidget(legendMark(QStringLiteral("\u25A0 - Cash "), kCash));
    bottom->addWidget(legend);
    bottom->addStretch(1);
    cmdSelect = new QPushButton(themeIcon(QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton),
                                QStringLiteral("&Select"));
    cmdRegister =
        new QPushButton(themeIcon(QStringLiteral("contact-new"), QStyle::SP_FileDialogNewFolder),
                        QStringLiteral("Register New Patient"));
    cmdClose =
        new QPushButton(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton),
                        QStringLiteral("&Close"));
    bottom->addWidget(cmdSelect);
    bottom->addWidget(cmdRegister);
    bottom->addWidget(cmdClose);
    outer->addLayout(bottom);

    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmPatientListOPD::cmdSelect_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmPatientListOPD::cmdClose_Click);
    connectHandler(cmdRegister, &QPushButton::clicked, this, &frmPatientListOPD::cmdRegister_Click);
    // clicked reports the user's action only, so changing the box from code does not start a
    // search.
    connectHandler(chkCurrent, &QCheckBox::clicked, this, &frmPatientListOPD::Search);
    // A double click obeys the button's state, so the blank row of an empty list cannot be picked.
    connectHandler(grdTable, &QTableWidget::cellDoubleClicked, this, [this] {
        if (cmdSelect->isEnabled())
            cmdSelect_Click();
    });
    // textEdited fires for typing but not for setText, so the replacement below does not call this
    // handler again.
    connectHandler(txtSearch, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Typed characters go in upper case, the cursor staying where it was.
        const int at = txtSearch->cursorPosition();
        txtSearch->setText(text.toUpper());
        txtSearch->setCursorPosition(at);
    });
    // Both widgets send their keys through eventFilter, which handles Enter and Down before the
    // dialog sees them.
    txtSearch->installEventFilter(this);
    grdTable->installEventFilter(this);
    resize(860, 520);
}

// Works on a copy, so PatientQuery keeps its placeholders for the next search. The typed text goes
// in last: if the user types "#1", it stays as typed because that replacement has already been
// made.
PatientListQuery frmPatientListOPD::spPatientList(const QString &currentFlag,
                                                  const QString &searchType,
                                                  const QString &criteria) const
{
    PatientListQuery statement = PatientQuery;
    for (QString &value : statement.values) {
        value.replace(QStringLiteral("#1"), currentFlag);
        value.replace(QStringLiteral("#2"), searchType);
        value.replace(QStringLiteral("#3"), criteria);
    }
    return statement;
}

// May be called directly or by the first showing. Setting m_loaded at the start keeps showEvent
// from loading a second time after a direct call.
void frmPatientListOPD::Form_Load()
{
    m_loaded = true;
    // A result from an earlier use must not survive, since a window closed without a choice has to
    // report none.
    m_resultCode.clear();
    m_valid = false;
    // Emptied first because a repeated load would otherwise add the two entries again.
    cmbSearch->clear();
    // The position of an entry is the value sent for "#2": 0 for the last name, 1 for the
    // admission number. Reordering them changes what the procedure searches.
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission #")});
    cmbSearch->setCurrentIndex(0);
    // The heading over the list says what the title says: "Confined Patients" over the
    // in-patients, "Registered Outpatients" over the visits.
    const QString caption =
        ListCaption.isEmpty() ? QStringLiteral("Registered Outpatients") : ListCaption;
    setWindowTitle(caption);
    Label6->setText(caption);
    lblSearch->setText(ListCaption + QStringLiteral("    "));
    chkCurrent->setVisible(!CurrentCaption.isEmpty());
    if (!CurrentCaption.isEmpty())
        chkCurrent->setText(CurrentCaption);
    // Setting the text from code starts no search and no upper-casing, hence the explicit Search()
    // next.
    txtSearch->setText(PatientRecord);
    Search();
    // Reads the title set above, so this must stay after setWindowTitle.
    cmdRegister->setVisible(windowTitle() != QLatin1String("Confined Patients"));
}

// Needs a logged-in user, whose own connection runs the statement. The old rows are replaced only
// after the call has returned, so a call that throws leaves the previous list in place.
void frmPatientListOPD::Search()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Puts the pointer back on every way out, including an exception from the call.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    QString criteria = txtSearch->text();
    // Only the search value changes: O'BRIEN is searched as O`BRIEN while the box keeps what was
    // typed.
    criteria.replace(QLatin1Char('\''), QLatin1Char('`'));
    // With the box unchecked, the first search field and "SMITH " typed, the values are "0", "0"
    // and "SMITH".
    const PatientListQuery statement =
        spPatientList(chkCurrent->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                      QString::number(cmbSearch->currentIndex()), criteria.trimmed());
    db::RecordSet rs =
        session().CurrentUser->SQLConnection()->call(statement.procedure, statement.values);

    grdTable->setUpdatesEnabled(false);
    grdTable->clearContents();
    const int rows = rs.recordCount();
    // Caption row plus at least one row below it: 3 patients give 4 rows, none gives 2.
    grdTable->setRowCount(std::max(rows, 1) + 1);
    {
        // Thousands of cells: the view hears of them once, below, not cell by cell.
        const QSignalBlocker quiet(grdTable->model());
        // Column 0 stays blank. A result of four fields names columns 1 to 4 and leaves 5 to 9
        // empty.
        QStringList headers{QString()};
        for (int c = 1; c < kColumns; ++c)
            headers << (c - 1 < rs.fieldCount() ? rs.fieldName(c - 1) : QString());
        // Row 0 is the fixed header row of the list; its captions are the statement's columns.
        for (int c = 0; c < kColumns; ++c)
            grdTable->setItem(0, c, new QTableWidgetItem(headers[c]));
        // Fields beyond the ninth have no column and are not shown.
        const int fields = std::min(rs.fieldCount(), kColumns - 1);
        for (int r = 0; r < rows; ++r) {
            for (int c = 1; c <= fields; ++c)
                grdTable->setItem(r + 1, c, new QTableWidgetItem(rs.fieldAt(r, c - 1).text()));
        }
        // Called after the cells exist, because it styles the items it finds and reads the closed
        // mark from them.
        colourRows();
    }
    // The blocked model told the view nothing about the new cells, so the repaint is asked for
    // here.
    grdTable->viewport()->update();
    grdTable->setUpdatesEnabled(true);
    // Must follow colourRows(), which switches the button off.
    cmdSelect->setEnabled(rows > 0);
    if (rows > 0)
        grdTable->setCurrentCell(1, 1);
}

// Styles the list after each filling: widths, hidden columns, the caption row and the closed
// registrations.
void frmPatientListOPD::colourRows()
{
    // Row 0 already carries the captions, so the table's own header would be a second one.
    grdTable->horizontalHeader()->hide();
    // A width of 1 marks a hidden column. Columns 6 to 9 are not seen, but their items remain and
    // column 6 is read below.
    const int widths[kColumns] = {14, 100, 150, 150, 150, 110, 1, 1, 1, 1};
    for (int c = 0; c < kColumns; ++c) {
        grdTable->setColumnWidth(c, widths[c]);
        grdTable->setColumnHidden(c, widths[c] <= 1);
    }
    QFont bold = grdTable->font();
    bold.setBold(true);
    for (int c = 0; c < kColumns; ++c) {
        if (QTableWidgetItem *item = grdTable->item(0, c)) {
            item->setFont(bold);
            item->setBackground(grdTable->palette().button());
        }
    }
    // The section is a shared variable outside the dialog and must hold the listing's code before
    // the search runs.
    const bool colours = coloursClosed(ListingRevenueID);
    for (int r = 1; r < grdTable->rowCount(); ++r) {
        // Any text in the mark column means closed. The item is null on the blank row of an empty
        // list, or when the result has fewer than six fields.
        const QTableWidgetItem *mark = grdTable->item(r, kClosedColumn);
        if (!colours || !mark || mark->text().isEmpty())
            continue;
        for (int c = 1; c < kColumns; ++c) {
            if (QTableWidgetItem *item = grdTable->item(r, c))
                item->setForeground(kClosed);
        }
    }
    cmdSelect->setEnabled(false);
}

void frmPatientListOPD::cmdSelect_Click()
{
    // currentRow() is -1 with no current cell and 0 on the caption row; both are taken as row 1.
    const int row = std::max(grdTable->currentRow(), 1);
    const QTableWidgetItem *key = grdTable->item(row, 1);
    m_valid = true;
    m_resultCode = key ? key->text() : QString();
    accept();
}

void frmPatientListOPD::cmdClose_Click()
{
    m_valid = false;
    reject();
}

// Failures are told apart in two steps: creating or connecting the component counts as an
// installation problem, while anything thrown after that is reported as a failed registration.
void frmPatientListOPD::cmdRegister_Click()
{
    Session &s = session();
    try {
        s.OpdRegistrationComponent =
            components::createComponent<components::OpdRegistrationComponent>();
        // A refused connection is thrown so that it ends in the same message as a component that
        // cannot be created.
        if (!s.OpdRegistrationComponent->InitDLLConnection(s.CurrentUser->SQLConnection()))
            throw std::runtime_error("no connection");
    } catch (const std::exception &) {
        MsgBox(QStringLiteral("The out-patient registration component is not properly installed."));
        return;
    }
    try {
        s.OpdRegistrationComponent->UserID.clear();
        // The typed search text is handed over before initsetup(), which starts the component with
        // it.
        s.OpdRegistrationComponent->SearchCriteria = txtSearch->text();
        s.OpdRegistrationComponent->initsetup();
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The patient could not be registered."));
    }
}

// Loading comes before the base class handles the event, so the captions and rows are in place
// when the window appears.
void frmPatientListOPD::showEvent(QShowEvent *event)
{
    RunHandler([&] {
        if (!m_loaded)
            Form_Load();
        QDialog::showEvent(event);
        if (txtSearch->isVisible())
            txtSearch->setFocus();
    });
}

// Returning true consumes the key. Without that, Enter would go on to the dialog and could press
// its default button.
bool frmPatientListOPD::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
                if (watched == txtSearch && enter) {
                    Search();
                    return true;
                }
                // Down moves from the search box to the first patient row, not to the caption row.
                if (watched == txtSearch && key == Qt::Key_Down && grdTable->isVisible()) {
                    grdTable->setCurrentCell(1, 1);
                    grdTable->setFocus();
                    return true;
                }
                // Enter on the list is consumed even when Select is disabled, so an empty list
                // does not react to it.
                if (watched == grdTable && enter) {
                    if (cmdSelect->isEnabled())
                        cmdSelect_Click();
                    return true;
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

} // namespace ris
