/*
 * Searches the current section's results through a stored procedure, lets the user pick one row
 * and keeps that row's code and patient name for the caller. exec() first clears the last answer
 * and then runs the modal loop; Enter in the search box fills the list, and a search that finds
 * rows enables Select. Only cmdSelect_Click sets m_valid and reject() clears it, so code and name
 * count only while it is true. The bound columns are read by position: 1 is the code, 2 to 4 are
 * the parts of the name.
 */
#include "results/worklist/frmresultmaster.h"

#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ris {

namespace {

// Sets widths from column 0 on and stops at the grid's last column, so surplus widths are dropped.
// A shorter list leaves the remaining columns alone: the five widths of Form_Activate do not touch
// column 5 of a six-column grid.
void setWidths(FlexGrid *grid, std::initializer_list<int> widths)
{
    int col = 0;
    for (int w : widths) {
        if (col >= grid->Cols())
            break;
        grid->setColWidth(col++, w);
    }
}

PickListLook resultMasterLook()
{
    PickListLook look;
    look.heading = QStringLiteral("Result Master File ");
    look.headingGrowth = 2;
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

frmResultMaster::frmResultMaster() : PickListDialog(resultMasterLook())
{
    setObjectName(QStringLiteral("frmResultMaster"));
    setWindowTitle(QStringLiteral("Result Inquiry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Frame2 = searchFrame();
    lblLabel_1 = makeLabel(Frame2, QStringLiteral("lblLabel_1"), QStringLiteral("Search"));
    lblLabel_1->setAutoFillBackground(true);
    lblLabel_1->setContentsMargins(6, 2, 6, 2);
    cmbSearch = new QComboBox(Frame2);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    // The position in this list is sent to the procedure as the kind of search (0 admission
    // number, 1 last name, 2 hospital number, 3 file number), so reordering the items changes what
    // is searched.
    cmbSearch->addItems({QStringLiteral("Adm #"), QStringLiteral("Last Name"),
                         QStringLiteral("Hosp #"), QStringLiteral("File #")});
    addToSearch(cmbSearch, true);
    addToSearch(lblLabel_1, true);

    Frame1 = listFrame();
    grdTable = grdSelect;
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Headed as a search will fill it: column 0 the row selector, the fields from column 1.
    grdTable->setCols(6);
    grdTable->setRows(1);
    const char *headings[] = {"Code", "Last Name", "First Name", "Middle Name", "File Num"};
    for (int c = 0; c < 5; ++c)
        grdTable->setTextMatrix(0, c + 1, QString::fromLatin1(headings[c]));

    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // Qt makes a dialog's push buttons auto-default, so Enter in the search box could also press
    // one of them; here Enter belongs to the search.
    for (QPushButton *b : {cmdSelect, cmdClose})
        b->setAutoDefault(false);
    cmdSelect->setEnabled(false);
    addButtons({cmdSelect, cmdClose});
    resize(twipsToPx(9600), twipsToPx(6000));

    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmResultMaster::cmdSelect_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmResultMaster::cmdClose_Click);
    pickFromList([this] { cmdSelect_Click(); });
    onKeyPress(txtSearch, [this](int &key) {
        if (key == 13) {
            key = 0;
            SearchResultMaster();
            return;
        }
        key = UpperCaseKey(key);
    });
    // Installed again, so Down is seen ahead of the upper-casing.
    txtSearch->installEventFilter(this);
}

// Form_Load runs at each showing, before the modal loop, so an earlier pick cannot be read as this
// showing's answer. It leaves the rows of the last search alone.
int frmResultMaster::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmResultMaster::Form_Load()
{
    const Session &s = session();
    applyHeadingScheme(this, Shape2, s.SetupColorScheme);
    setPalette(QPalette());
    m_resultCode.clear();
    m_recordName.clear();
    m_valid = false;
    cmbSearch->setCurrentIndex(1);
}

bool frmResultMaster::event(QEvent *event)
{
    // Activation comes with each return to the window, not just the first showing, so widths,
    // focus and label colours are set again each time.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmResultMaster::Form_Activate()
{
    setWidths(grdTable, {200, 1000, 2000, 2000, 2000});
    txtSearch->setFocus();
    // The search label wears the scheme's band colours whether the section takes the scheme or
    // not.
    const ColorScheme scheme = ReadColorScheme();
    setColor(lblLabel_1, QPalette::Window, scheme.BandColor);
    setColor(lblLabel_1, QPalette::WindowText, scheme.OtherColor);
}

void frmResultMaster::beforeDownToList()
{
    // Row 0 holds the headings, so the first result is row 1; with only the heading row there is
    // nothing to move to.
    if (grdTable->Rows() > 1)
        grdTable->setRow(1);
}

void frmResultMaster::SearchResultMaster()
{
    const Session &s = session();
    WaitCursor wait(this, true);
    try {
        const db::RecordSet rows =
            s.connection().call(QStringLiteral("RADIOLOGY..spRadio_ResultMaster"),
                                {QString::number(cmbSearch->currentIndex()), s.CurrentRevenueID,
                                 txtSearch->text().trimmed()});
        // Without hits the earlier rows and the state of Select stay as they were.
        if (rows.recordCount() == 0)
            return;
        // Drawing is off while the rows are replaced. The catch block turns it on again too,
        // because a bind that throws skips the line after it.
        grdTable->setRedraw(false);
        grdTable->bind(rows);
        grdTable->setRedraw(true);
        cmdSelect->setEnabled(true);
        setWidths(grdTable, {200, 1000, 2000, 1800, 1600, 1100});
        grdTable->setRow(1);
    } catch (const db::DbError &e) {
        grdTable->setRedraw(true);
        // Ended before the message, so that the wait cursor does not last while the user reads it.
        wait.restore();
        ShowReadFailure(e, QStringLiteral("list of results"), appTitle());
    }
}

void frmResultMaster::cmdSelect_Click()
{
    const int row = grdTable->Row();
    // Refuses the heading row and a row number the list no longer has.
    if (row < 1 || row >= grdTable->Rows())
        return;
    m_valid = true;
    m_resultCode = grdTable->TextMatrix(row, 1);
    // Builds "Last, First Middle". Without a middle name "CRUZ, ANA " loses its last blank; with
    // the first name missing as well, "CRUZ,  " becomes "CRUZ,", as only blanks are cut.
    QString name = grdTable->TextMatrix(row, 2) + QStringLiteral(", ") +
                   grdTable->TextMatrix(row, 3) + QLatin1Char(' ') + grdTable->TextMatrix(row, 4);
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    m_recordName = name;
    accept();
}

void frmResultMaster::cmdClose_Click()
{
    reject();
}

void frmResultMaster::reject()
{
    // Close, Escape and the close box alike.
    m_valid = false;
    QDialog::reject();
}

} // namespace ris
