/*
 * Lets the user take one out-patient visit from a modal grid, with the buttons, key handling and
 * failure handling supplied by buildPickList. This class brings the grid's columns, the query and
 * the step from a row to its record; the shared code calls back into it through three lambdas.
 * Typing leads to list(), which refills m_visits and the grid in the same order, and a button
 * press or double click leads to select(), which copies the visit out.
 */
#include "platform/components/outpatientpickdialog.h"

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

// The order here must match cellsOf(), since both are placed by column position; the number of
// headings also sets the number of columns.
const QStringList &headings()
{
    static const QStringList h{QStringLiteral("OPD No."),     QStringLiteral("Hospital No."),
                               QStringLiteral("Last Name"),   QStringLiteral("First Name"),
                               QStringLiteral("Middle Name"), QStringLiteral("Visit Date"),
                               QStringLiteral("Bill Closed"), QStringLiteral("Account")};
    return h;
}

// The last cell, under Account, shows the company when there is one and otherwise the account
// number: an empty company with account "A12" shows "A12".
QStringList cellsOf(const db::OutpatientVisit &v)
{
    return {v.Idnumber,    v.HospitalNumber,
            v.LastName,    v.FirstName,
            v.MiddleName,  v.VisitDate,
            v.BillingDate, v.company.isEmpty() ? v.AccountNum : v.company};
}

} // namespace

OutpatientPickDialog::OutpatientPickDialog(db::Connection &connection, bool currentOnly,
                                           const QString &searchText, QWidget *parent)
    : QDialog(parent), m_connection(connection), m_currentOnly(currentOnly)
{
    setObjectName(QStringLiteral("frmOutPatientList"));
    setWindowTitle(currentOnly ? QStringLiteral("Current Out-Patient Visits")
                               : QStringLiteral("Out-Patient Visits"));
    setModal(true);

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setMaxLength(60);
    txtSearch->setPlaceholderText(QStringLiteral("Last name, OPD no. or hospital no."));
    // Set before buildPickList connects textChanged, so the starting text is listed once, by the
    // call at the end of the constructor.
    txtSearch->setText(searchText);
    lblSearch = new QLabel(QStringLiteral("&Search:"), this);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    lblSearch->setBuddy(txtSearch);

    grdVisits = new QTableWidget(0, int(headings().size()), this);
    grdVisits->setObjectName(QStringLiteral("grdVisits"));
    grdVisits->setHorizontalHeaderLabels(headings());
    grdVisits->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdVisits->setSelectionMode(QAbstractItemView::SingleSelection);
    grdVisits->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdVisits->setAlternatingRowColors(true);
    grdVisits->verticalHeader()->setVisible(false);
    // Row height follows the font: a font 16 pixels high gives rows of 22.
    grdVisits->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grdVisits->horizontalHeader()->setStretchLastSection(true);
    grdVisits->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grdVisits->setWordWrap(false);
    // Every column fits its texts; the account takes whatever width the others leave.
    const int last = int(headings().size()) - 1;
    // With eight headings last is 7, so columns 0 to 6 fit their contents.
    for (int col = 0; col < last; ++col)
        grdVisits->horizontalHeader()->setSectionResizeMode(col, QHeaderView::ResizeToContents);
    grdVisits->horizontalHeader()->setSectionResizeMode(last, QHeaderView::Stretch);

    // Must come before the first list(), which uses the status label and Select button made here.
    // The last lambda empties m_visits when a listing fails, keeping the records in step with the
    // cleared grid.
    const PickListControls controls = buildPickList(
        this, lblSearch, txtSearch, grdVisits, [this] { select(); }, [this] { list(); },
        [this] { m_visits.clear(); });
    lblStatus = controls.lblStatus;
    cmdSelect = controls.cmdSelect;
    cmdCancel = controls.cmdCancel;

    list();
    resize(fontMetrics().averageCharWidth() * 140, fontMetrics().height() * 28);
    txtSearch->setFocus();
}

void OutpatientPickDialog::list()
{
    // A failing read throws here, before the grid changes; the caller decides what becomes of the
    // old rows.
    m_visits = db::outpatientVisits(m_connection, txtSearch->text(), m_currentOnly);
    grdVisits->setRowCount(0);
    grdVisits->setRowCount(int(m_visits.size()));
    for (int r = 0; r < int(m_visits.size()); ++r) {
        const QStringList cells = cellsOf(m_visits[std::size_t(r)]);
        for (int col = 0; col < cells.size(); ++col)
            grdVisits->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
    // Makes the first row current, so Enter can take it without a move into the grid.
    if (!m_visits.empty())
        grdVisits->setCurrentCell(0, 0);
    cmdSelect->setEnabled(!m_visits.empty());
    lblStatus->setText(m_visits.size() == 1 ? QStringLiteral("1 visit")
                                            : QStringLiteral("%1 visits").arg(m_visits.size()));
}

// A current row of -1, or one past the records, takes nothing and leaves the dialog open.
void OutpatientPickDialog::select()
{
    const int row = grdVisits->currentRow();
    if (row < 0 || row >= int(m_visits.size()))
        return;
    m_picked = m_visits[std::size_t(row)];
    accept();
}

} // namespace ris::components
