/*
 * Lets the user find a radiologist and hands the picked name and code to the shared
 * frmRequestMaster. A caller stores the text with setSearchText and calls exec, where Form_Load
 * applies the colours, restores that text and fills the list before the modal loop starts. Key
 * presses in the search box and the Search button run LoadRadiologistList again. Select and a
 * double click both end in cmdSelect_Click, which writes into the master and accepts; Close
 * rejects without writing anything.
 */
#include "dialogs/frmsearchradtechrmaster.h"

#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "dialogs/frmrequestmaster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

frmSearchRadTechRMaster::frmSearchRadTechRMaster()
    : PickListDialog(QStringLiteral("Search Radiologist    "), QStringLiteral("Frame1"),
                     QStringLiteral("Frame2"))
{
    setObjectName(QStringLiteral("frmSearchRadTechRMaster"));
    // The picker has no caption of its own: its title is the heading of its band.
    setWindowTitle(QStringLiteral("Search Radiologist"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Frame1 = searchFrame();
    Frame2 = listFrame();
    grdSelect->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSelect->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSelect->setRows(1);
    grdSelect->setFormatString(QStringLiteral(" | Name | Code "));
    setWidths();

    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdSelect, cmdClose}) {
        // Push buttons in a Qt dialog are auto-default, so without this Enter in the search box
        // could press Select.
        b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPx(1200, this));
        buttons->addWidget(b);
    }
    mainLayout()->addLayout(buttons);
    resize(twipsToPx(5200, this), twipsToPx(6000, this));

    // Each key lists for the text as it stood before the key, as the list always did.
    onKeyPress(txtSearch, [this](int &) { LoadRadiologistList(txtSearch->text()); });
    connectHandler(cmdSearch, &QPushButton::clicked, this,
                   [this] { LoadRadiologistList(txtSearch->text()); });
    connectHandler(cmdSelect, &QPushButton::clicked, this,
                   &frmSearchRadTechRMaster::cmdSelect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connectHandler(grdSelect, &FlexGrid::DblClick, this, &frmSearchRadTechRMaster::cmdSelect_Click);
}

void frmSearchRadTechRMaster::setSearchText(const QString &text)
{
    m_searchText = text;
    txtSearch->setText(text);
}

int frmSearchRadTechRMaster::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Runs at each exec, since the same dialog object is opened again. The palettes are reset first so
// that colours from an earlier opening do not outlive a scheme that has been turned off. The
// search box goes back to m_searchText, so text typed in the last opening is dropped.
void frmSearchRadTechRMaster::Form_Load()
{
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(Shape2),
                       static_cast<QWidget *>(Label6)})
        w->setPalette(QPalette());
    if (session().SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(this, QPalette::Window, scheme.BackColor);
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        setColor(Shape2, QPalette::WindowText, scheme.BandColor);
        setColor(Label6, QPalette::WindowText, scheme.OtherColor);
    }
    txtSearch->setText(m_searchText);
    LoadRadiologistList(txtSearch->text());
    txtSearch->setFocus();
}

// The widths are in twips. Called again after each format string and bind, so that these widths
// are the ones that stay; the Cols() test covers a grid with fewer than three columns.
void frmSearchRadTechRMaster::setWidths()
{
    const int widths[] = {100, 3000, 1000};
    for (int col = 0; col < 3 && col < grdSelect->Cols(); ++col)
        grdSelect->setColWidth(col, widths[col]);
}

// The grid is cleared only once the call has returned, so a DbError from the call leaves the
// previous list on screen.
void frmSearchRadTechRMaster::LoadRadiologistList(const QString &text)
{
    try {
        const db::RecordSet rs =
            session().connection().call(QStringLiteral("Radiology..spRadio_SearchRadiologists"),
                                        {QStringLiteral("3"), compat::trim(text)});
        grdSelect->Clear();
        grdSelect->setRows(1);
        if (rs.recordCount() == 0) {
            grdSelect->setFormatString(QStringLiteral(" |Code | Name "));
            setWidths();
            return;
        }
        grdSelect->setFormatString(QStringLiteral(" | Name | Code "));
        grdSelect->bind(rs);
        setWidths();
        showTotal(rs.recordCount());
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list"));
    }
}

// Row 0 is the heading. With nothing found Rows() is 1, so a current row of 0 or 1 fails the test
// and the dialog stays open with the master untouched.
void frmSearchRadTechRMaster::cmdSelect_Click()
{
    const int row = grdSelect->Row();
    if (row < 1 || row >= grdSelect->Rows())
        return;
    const QString name = grdSelect->TextMatrix(row, 1);
    const QString code = grdSelect->TextMatrix(row, 2);
    frmRequestMaster &master = frmRequestMaster::instance();
    master.txtRadsName->setText(name);
    master.txtRadsCode->setText(code);
    accept();
}

// An empty list has just its heading row, and then the current row is left alone.
void frmSearchRadTechRMaster::beforeDownToList()
{
    if (grdSelect->Rows() > 1)
        grdSelect->setRow(1);
}

} // namespace ris
