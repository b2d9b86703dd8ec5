/*
 * Lets the user choose one database row from a list that follows the typed text, and keeps a copy
 * of the choice for the caller. The scope's table decides the headings, widths, cells and
 * placeholder, and each query stays within that scope. The constructor builds the controls, hands
 * them with three callbacks to buildPickList and fills the grid once; from then on list() reruns
 * the query and select() closes the dialog. Grid rows and m_rows share their indexes, which is how
 * the current grid row leads back to its database row.
 */
#include "platform/search/codesearchdialog.h"

#include "database/dberror.h"

#include "platform/components/picklist.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ris::components {

namespace {

using Table = db::CodeSearchScope::Table;

// The headings of a table's columns, and the width of each but the name (in average
// characters): the name takes what the others leave.
struct Column {
    QString heading;
    // Zero marks the name column, which the constructor stretches instead of sizing.
    int chars;
};

// The order must match cellsOf, because list() places the cells by position: three headings here
// need three cells there, in the same sequence.
std::vector<Column> columnsOf(Table table)
{
    switch (table) {
    case Table::Exams:
        return {{QStringLiteral("Code"), 12},
                {QStringLiteral("Exam"), 0},
                {QStringLiteral("Class"), 7}};
    case Table::Doctors:
        return {{QStringLiteral("Doctor ID"), 12}, {QStringLiteral("Doctor"), 0}};
    case Table::Companies:
        return {{QStringLiteral("Account No."), 14}, {QStringLiteral("Company"), 0}};
    case Table::ZipCodes:
        return {{QStringLiteral("Zip Code"), 10},
                {QStringLiteral("Town"), 0},
                {QStringLiteral("Province"), 22}};
    case Table::Dosages:
        return {{QStringLiteral("Code"), 10},
                {QStringLiteral("Dosage"), 0},
                {QStringLiteral("Doses"), 7}};
    }
    return {};
}

// Doctors and companies leave the switch for the shared two-cell answer, matching their two
// headings.
QStringList cellsOf(const db::CodeSearchRow &row, Table table)
{
    switch (table) {
    case Table::Exams:
        return {row.Code, row.Name, row.Classification};
    case Table::ZipCodes:
        return {row.Code, row.Name, row.Province};
    case Table::Dosages:
        return {row.Code, row.Name, row.Frequency};
    case Table::Doctors:
    case Table::Companies:
        break;
    }
    return {row.Code, row.Name};
}

QString placeholderOf(Table table)
{
    switch (table) {
    case Table::Exams:
        return QStringLiteral("Exam code or name");
    case Table::Doctors:
        return QStringLiteral("Doctor ID or last name");
    case Table::Companies:
        return QStringLiteral("Account no. or company name");
    case Table::ZipCodes:
        return QStringLiteral("Zip code or town");
    case Table::Dosages:
        return QStringLiteral("Dosage code or name");
    }
    return {};
}

} // namespace

CodeSearchDialog::CodeSearchDialog(db::Connection &connection, const db::CodeSearchScope &scope,
                                   const QString &title, const QString &criteria, QWidget *parent)
    : QDialog(parent), m_connection(connection), m_scope(scope)
{
    setObjectName(QStringLiteral("frmCodeSearch"));
    setWindowTitle(title);
    setModal(true);

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setMaxLength(60);
    txtSearch->setPlaceholderText(placeholderOf(scope.table));
    // Runs after the length limit, so a criteria of 70 characters is cut to 60. The list() call at
    // the end of the constructor reads this text for the first listing.
    txtSearch->setText(criteria.trimmed());
    lblSearch = new QLabel(QStringLiteral("&Search:"), this);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    lblSearch->setBuddy(txtSearch);

    const std::vector<Column> columns = columnsOf(scope.table);
    grdCodes = new QTableWidget(0, int(columns.size()), this);
    grdCodes->setObjectName(QStringLiteral("grdCodes"));
    QStringList headings;
    for (const Column &c : columns)
        headings << c.heading;
    grdCodes->setHorizontalHeaderLabels(headings);
    grdCodes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCodes->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCodes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCodes->setAlternatingRowColors(true);
    grdCodes->setWordWrap(false);
    grdCodes->verticalHeader()->setVisible(false);
    grdCodes->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView *header = grdCodes->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    // Fixed widths, so the columns stay put while the list narrows.
    const int charWidth = fontMetrics().averageCharWidth();
    for (int col = 0; col < int(columns.size()); ++col) {
        const Column &c = columns[std::size_t(col)];
        if (c.chars == 0) {
            header->setSectionResizeMode(col, QHeaderView::Stretch);
            continue;
        }
        header->setSectionResizeMode(col, QHeaderView::Interactive);
        // The heading must fit as well. At 7 pixels a character, a column of 7 characters asks for
        // 49; if its heading measures 30, then 30 + 21 = 51 wins.
        header->resizeSection(col,
                              std::max(charWidth * c.chars,
                                       fontMetrics().horizontalAdvance(c.heading) + charWidth * 3));
    }

    // The last callback empties m_rows, after which select() takes nothing, even if the grid still
    // shows lines.
    const PickListControls controls = buildPickList(
        this, lblSearch, txtSearch, grdCodes, [this] { select(); }, [this] { list(); },
        [this] { m_rows.clear(); });
    // These pointers are null until now and list() writes through two of them, so they have to be
    // set before it is called.
    lblStatus = controls.lblStatus;
    cmdSelect = controls.cmdSelect;
    cmdCancel = controls.cmdCancel;

    list();
    resize(charWidth * 100, fontMetrics().height() * 30);
    txtSearch->setFocus();
}

void CodeSearchDialog::list()
{
    // Asks for one row beyond the limit to tell a full list from a cut one: 501 rows back means
    // the last is dropped and the status asks for more text, while exactly 500 reads "500 found".
    m_rows = db::codeCandidates(m_connection, m_scope, txtSearch->text(), MaxRows + 1);
    const bool more = int(m_rows.size()) > MaxRows;
    if (more)
        m_rows.resize(MaxRows);
    const Table table = m_scope.table;
    // Going through zero rows discards the old cells and the current position, so nothing of the
    // former listing remains.
    grdCodes->setRowCount(0);
    grdCodes->setRowCount(int(m_rows.size()));
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const QStringList cells = cellsOf(m_rows[std::size_t(r)], table);
        for (int col = 0; col < cells.size(); ++col)
            grdCodes->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
    // Makes the first row current, so that select() has a row to take without the user moving in
    // the grid.
    if (!m_rows.empty())
        grdCodes->setCurrentCell(0, 0);
    cmdSelect->setEnabled(!m_rows.empty());
    if (more)
        lblStatus->setText(
            QStringLiteral("The first %1 shown: type more of the code or name.").arg(MaxRows));
    else if (m_rows.empty())
        lblStatus->setText(QStringLiteral("Nothing found."));
    else
        lblStatus->setText(m_rows.size() == 1 ? QStringLiteral("1 found")
                                              : QStringLiteral("%1 found").arg(m_rows.size()));
}

void CodeSearchDialog::select()
{
    // This is -1 when no cell is current. The upper bound is checked against m_rows, not the grid,
    // since the rows can be cleared separately.
    const int row = grdCodes->currentRow();
    if (row < 0 || row >= int(m_rows.size()))
        return;
    // Copied before the dialog closes, as the caller reads picked() once exec() returns. No other
    // place sets it, so it stays empty when the dialog is left without a pick.
    m_picked = m_rows[std::size_t(row)];
    accept();
}

} // namespace ris::components
