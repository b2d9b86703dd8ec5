/*
 * Lists the request file of one patient for the current revenue section and hands back the result
 * code of the chosen row. exec() clears the earlier answer, fills the grid from a stored procedure
 * and waits. Select stores the code and marks the answer valid, while leaving in another way marks
 * it invalid. The Select button follows the number of rows through the signals of the grid's
 * model.
 */
#include "dialogs/frmrequestfile.h"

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

namespace ris {

namespace {

// The picker is used here without a heading band, search box or count, as the rows depend only on
// the patient and the section.
PickListLook requestFileLook()
{
    PickListLook look;
    look.band = PickListLook::Band::None;
    look.searchBox = false;
    look.nameFrameName = QStringLiteral("Frame2");
    look.listFrameName = QStringLiteral("Frame1");
    look.listCaption = QStringLiteral("Exams");
    look.gridName = QStringLiteral("grdTable");
    look.count = false;
    return look;
}

} // namespace

frmRequestFile::frmRequestFile() : PickListDialog(requestFileLook())
{
    setObjectName(QStringLiteral("frmRequestFile"));
    setWindowTitle(QStringLiteral("Requests File"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Frame2 = nameFrame();
    Frame1 = listFrame();
    grdTable = grdSelect;
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // The heading row alone until the list is loaded.
    grdTable->setRows(1);

    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    addButtons({cmdSelect, cmdClose});
    resize(twipsToPx(8800), twipsToPx(4800));

    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmRequestFile::cmdSelect_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmRequestFile::cmdClose_Click);
    pickFromList([this] { cmdSelect_Click(); });
    // Each change in the number of rows, whether by loading, clearing or a model reset, checks
    // again whether Select may be used.
    QAbstractItemModel *rows = grdTable->model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, &frmRequestFile::updateSelect);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &frmRequestFile::updateSelect);
    connect(rows, &QAbstractItemModel::modelReset, this, &frmRequestFile::updateSelect);
    updateSelect();
}

int frmRequestFile::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmRequestFile::Form_Load()
{
    const Session &s = session();
    // An earlier showing's pick never answers this one.
    m_valid = false;
    m_resultCode.clear();
    // Starts from the default palette, so a colour from an earlier showing does not stay once the
    // scheme is off.
    setPalette(QPalette());
    if (s.SetupColorScheme) {
        QPalette p = palette();
        p.setColor(QPalette::Window, ReadColorScheme().BackColor);
        setPalette(p);
    }
    lblName->setText(m_patientName);
    try {
        grdTable->bind(s.connection().call(QStringLiteral("RADIOLOGY..spRadio_RequestFile"),
                                           {m_hospNum, s.CurrentRevenueID}));
    } catch (const db::DbError &e) {
        // The list stays empty; Close still leaves the dialog.
        grdTable->Clear();
        grdTable->setRows(1);
        ShowReadFailure(e, QStringLiteral("list"));
    }
    const int widths[] = {300, 1100, 1500, 1500, 4000};
    // Stops at the grid's own column count, since a result may have fewer than five columns and
    // the grid has no procedure result after a failed read.
    for (int col = 0; col < 5 && col < grdTable->Cols(); ++col)
        grdTable->setColWidth(col, widths[col]);
    // Makes the first request current, so Select works without a click in the list.
    if (grdTable->Rows() > 1)
        grdTable->setRow(1);
    updateSelect();
}

void frmRequestFile::updateSelect()
{
    cmdSelect->setEnabled(grdTable->Rows() > 1);
}

void frmRequestFile::cmdSelect_Click()
{
    const int row = grdTable->Row();
    // The heading row and a row outside the list are no pick; the dialog then stays open.
    if (row < 1 || row >= grdTable->Rows())
        return;
    // The code is read by position, so the procedure must keep it in the second column.
    m_resultCode = grdTable->TextMatrix(row, 1);
    m_valid = true;
    accept();
}

void frmRequestFile::cmdClose_Click()
{
    reject();
}

void frmRequestFile::reject()
{
    // Close, Escape and the close box alike.
    m_valid = false;
    QDialog::reject();
}

} // namespace ris
