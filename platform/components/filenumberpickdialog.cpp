/*
 * Shows a section's file numbers in a modal grid and keeps a copy of the record behind the row
 * taken. Grid and m_numbers are filled from the same read and in the same order, record r behind
 * row r, which is how a row number becomes a record. The constructor builds and connects the
 * widgets and then lists; after that each change of the text reads the list again, until a row is
 * taken or the dialog is rejected.
 */
#include "platform/components/filenumberpickdialog.h"

#include "database/dberror.h"
#include "platform/failuretext.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ris::components {

FileNumberPickDialog::FileNumberPickDialog(db::Connection &connection, const QString &revenueID,
                                           const QString &searchText, QWidget *parent)
    : QDialog(parent), m_connection(connection), m_revenueID(revenueID)
{
    setObjectName(QStringLiteral("frmFileNumberList"));
    setWindowTitle(QStringLiteral("File Numbers"));
    setModal(true);

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setMaxLength(60);
    txtSearch->setPlaceholderText(QStringLiteral("Last name or file number"));
    // Set before textChanged is connected below, so the starting text causes no listing of its
    // own. The length limit already applies, so text beyond 60 characters is cut here.
    txtSearch->setText(searchText);
    auto *lblSearch = new QLabel(QStringLiteral("&Search:"), this);
    lblSearch->setBuddy(txtSearch);

    static const QStringList headings{QStringLiteral("File No."), QStringLiteral("Hospital No."),
                                      QStringLiteral("Last Name"), QStringLiteral("First Name"),
                                      QStringLiteral("Middle Name")};
    grdFileNumbers = new QTableWidget(0, int(headings.size()), this);
    grdFileNumbers->setObjectName(QStringLiteral("grdFileNumbers"));
    grdFileNumbers->setHorizontalHeaderLabels(headings);
    grdFileNumbers->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFileNumbers->setSelectionMode(QAbstractItemView::SingleSelection);
    grdFileNumbers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFileNumbers->verticalHeader()->setVisible(false);
    grdFileNumbers->horizontalHeader()->setStretchLastSection(true);
    grdFileNumbers->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Stops before the last column, which stretches over the width left: with five headings,
    // columns 0 to 3 fit their contents.
    for (int col = 0; col + 1 < int(headings.size()); ++col)
        grdFileNumbers->horizontalHeader()->setSectionResizeMode(col,
                                                                 QHeaderView::ResizeToContents);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(lblSearch);
    searchRow->addWidget(txtSearch, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblStatus, 1);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(grdFileNumbers, 1);
    layout->addLayout(buttons);

    connect(cmdSelect, &QPushButton::clicked, this, &FileNumberPickDialog::select);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdFileNumbers, &QTableWidget::cellDoubleClicked, this, &FileNumberPickDialog::select);
    connect(txtSearch, &QLineEdit::textChanged, this, [this] {
        // A failure while typing leaves the list usable for another try or Cancel.
        try {
            list();
        } catch (const db::DbError &e) {
            // list() fails at its read, before it replaces anything, so the rows of the previous
            // text are still there. Grid and m_numbers are emptied together, and select() then
            // finds no record to take.
            grdFileNumbers->setRowCount(0);
            m_numbers.clear();
            lblStatus->setText(shownFailureText(e));
        }
    });

    // Called directly rather than through the handler above, which would turn a database failure
    // into status text.
    list();
    resize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 24);
    txtSearch->setFocus();
}

// Reads first and touches the grid afterwards, so a read that throws leaves the old rows and
// records matching.
void FileNumberPickDialog::list()
{
    m_numbers = db::fileNumberList(m_connection, m_revenueID, txtSearch->text());
    // Going through zero rows deletes the old items and drops the old current cell.
    grdFileNumbers->setRowCount(0);
    grdFileNumbers->setRowCount(int(m_numbers.size()));
    for (int r = 0; r < int(m_numbers.size()); ++r) {
        const db::FileNumberRecord &n = m_numbers[std::size_t(r)];
        const QStringList cells{n.FileNum, n.HospNum, n.LastName, n.FirstName, n.MiddleName};
        for (int col = 0; col < cells.size(); ++col)
            grdFileNumbers->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
    if (!m_numbers.empty())
        grdFileNumbers->setCurrentCell(0, 0);
    cmdSelect->setEnabled(!m_numbers.empty());
    lblStatus->setText(m_numbers.size() == 1
                           ? QStringLiteral("1 file number")
                           : QStringLiteral("%1 file numbers").arg(m_numbers.size()));
}

// The range check covers a grid without a current row (-1) and an emptied list; the dialog then
// stays open.
void FileNumberPickDialog::select()
{
    const int row = grdFileNumbers->currentRow();
    if (row < 0 || row >= int(m_numbers.size()))
        return;
    // Copied before accept() ends the dialog, so the pick does not depend on m_numbers.
    m_picked = m_numbers[std::size_t(row)];
    accept();
}

} // namespace ris::components
