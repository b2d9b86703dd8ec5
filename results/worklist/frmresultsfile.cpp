/*
 * Lists one patient's results in the current section, colours them by class and keeps the code of
 * the row picked. The caller's values must be in place before exec(), because Form_Load reads them
 * for the query and the name label. Form_Load then clears the old answer, binds the rows, sets the
 * widths, selects the first result and has ColorExamRows paint the list. Only cmdSelect_Click sets
 * m_valid; reject() clears it.
 */
#include "results/worklist/frmresultsfile.h"

#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QLabel>
#include <QPushButton>

#include <iterator>

namespace ris {

namespace {

// The class is read from this column but not shown: Form_Load gives column 11 the width 0. Both
// places must change together if the procedure's columns move.
constexpr int kClassColumn = 11;

// A class that is no number is refused whole: "2x" is no class 2.
bool readClass(const QString &text, double &value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok;
}

PickListLook resultsFileLook()
{
    PickListLook look;
    // The band's caption keeps the stored form of the apostrophe.
    look.heading = QStringLiteral("Patient`s Master File ");
    look.headingGrowth = 2;
    look.searchBox = false;
    look.nameFrameName = QStringLiteral("Frame2");
    look.listFrameName = QStringLiteral("Frame1");
    look.listCaption = QStringLiteral("Exam List");
    look.gridName = QStringLiteral("grdTable");
    look.count = false;
    return look;
}

} // namespace

frmResultsFile::frmResultsFile() : PickListDialog(resultsFileLook())
{
    setObjectName(QStringLiteral("frmResultsFile"));
    setWindowTitle(QStringLiteral("Results File"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Frame2 = nameFrame();
    Frame1 = listFrame();
    grdTable = grdSelect;
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTable->setSelectionKeepsForeColor(true);
    grdTable->setRows(1);

    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    addButtons({cmdSelect, cmdClose});
    resize(twipsToPx(12000), twipsToPx(5600));

    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmResultsFile::cmdSelect_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmResultsFile::cmdClose_Click);
    pickFromList([this] { cmdSelect_Click(); });
}

// The patient, hospital number and code are not reset between showings, so a setter the caller
// leaves out keeps its earlier value.
int frmResultsFile::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmResultsFile::Form_Load()
{
    const Session &s = session();
    // An earlier showing's pick never answers this one.
    m_valid = false;
    m_resultCode.clear();
    lblName->setText(m_patientName);
    // The band's caption takes the band's text colour with it.
    applyHeadingScheme(this, Shape2, s.SetupColorScheme);
    try {
        grdTable->bind(s.connection().call(QStringLiteral("RADIOLOGY..spRadio_ResultFile"),
                                           {m_hospNum, s.CurrentRevenueID, m_radCode}));
    } catch (const db::DbError &e) {
        // Cut back to the heading row, so another patient's results do not stay under this
        // patient's name. The steps below then find no result: Select is disabled and nothing is
        // coloured.
        grdTable->Clear();
        grdTable->setRows(1);
        ShowReadFailure(e, QStringLiteral("list of results"), appTitle());
    }
    const bool ultra = s.SectionForm == QLatin1String("ULTRA");
    // One width for each column from 0. Width 0 hides a column: 11 in every section, 6 and 7 in
    // the ULTRA section only.
    const int widths[] = {300, 1000, 1500, 1500, 4000, 950, ultra ? 0 : 950, ultra ? 0 : 3000,
                          950, 3000, 3000, 0,    3000, 3000};
    for (int col = 0; col < int(std::size(widths)) && col < grdTable->Cols(); ++col)
        grdTable->setColWidth(col, widths[col]);
    // Rows() counts the heading, so more than 1 means at least one result.
    cmdSelect->setEnabled(grdTable->Rows() > 1);
    if (grdTable->Rows() > 1)
        grdTable->setRow(1);
    ColorExamRows();
}

void frmResultsFile::ColorExamRows()
{
    // Column 11 exists only from 12 columns on; a narrower list stays uncoloured.
    if (grdTable->Cols() <= kClassColumn)
        return;
    const int last = grdTable->Cols() - 1;
    for (int r = 1; r < grdTable->Rows(); ++r) {
        const QString text = grdTable->TextMatrix(r, kClassColumn);
        double cls = 0;
        // With the classes 1, 2, empty and 3, the first two rows are coloured, the message comes
        // at the third and the fourth stays plain. The list can still be used, since Select and
        // the current row were set before the colouring.
        if (!readClass(text, cls)) {
            MsgBox(QStringLiteral("Type mismatch"), vbOKOnly, appTitle());
            return;
        }
        for (int c = 1; c <= last; ++c) {
            // Matched as a number, not as text, so "1.0" counts as 1. Classes such as 0 or 1.5
            // meet no case and keep the grid's own colours; from 3 upwards the text turns white to
            // stay readable on black.
            if (cls == 1) {
                grdTable->setCellBackColor(r, c, QColor(255, 224, 192));
            } else if (cls == 2) {
                grdTable->setCellBackColor(r, c, QColor(255, 128, 0));
            } else if (cls >= 3) {
                grdTable->setCellBackColor(r, c, QColor(Qt::black));
                grdTable->setCellForeColor(r, c, QColor(Qt::white));
            }
        }
    }
}

void frmResultsFile::cmdSelect_Click()
{
    const int row = grdTable->Row();
    if (row < 1 || row >= grdTable->Rows())
        return;
    m_resultCode = grdTable->TextMatrix(row, 1);
    m_valid = true;
    accept();
}

void frmResultsFile::cmdClose_Click()
{
    reject();
}

// accept() does not come through here, so the m_valid set by cmdSelect_Click survives a pick.
void frmResultsFile::reject()
{
    // Close, Escape and the close box alike.
    m_valid = false;
    QDialog::reject();
}

} // namespace ris
