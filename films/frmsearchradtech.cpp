/*
 * Lists the radiologic technologists matching a text and hands the chosen one to the film window
 * that asked. pick() runs the whole exchange: it makes a fresh instance, sets text and indicator,
 * and blocks in exec(), which searches before showing. The Select button, a double-click and Enter
 * in the grid all lead to cmdSelect_Click, which finds the opener through the hidden indicator
 * label.
 */
#include "films/frmsearchradtech.h"

#include "core/colorscheme.h"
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
#include "films/filmwindowparts.h"
#include "films/radtechpick.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

frmSearchRadTech::frmSearchRadTech()
    : PickListDialog(QStringLiteral("Search Radiographer (Rad.Tech.)  "),
                     QStringLiteral("fraSearch"), QStringLiteral("fraList"))
{
    setObjectName(QStringLiteral("frmSearchRadTech"));
    setWindowTitle(QStringLiteral("Search Radiographer"));
    fraSearch = searchFrame();
    fraList = listFrame();
    grdSelect->setRows(2);
    grdSelect->setCols(3);
    grdSelect->setFixedRows(1);
    grdSelect->setFixedCols(1);

    lblIndicator = makeLabel(this, QStringLiteral("lblIndicator"));
    lblIndicator->hide();

    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdSelect->setIcon(themeIcon(QStringLiteral("dialog-ok-apply"), QStyle::SP_DialogApplyButton));
    cmdClose = makeCloseButton(this);
    // Enter belongs to the search box and the grid.
    mainLayout()->addWidget(lblIndicator);
    mainLayout()->addLayout(makeButtonRow(this, {cmdSelect, cmdClose}));
    resize(twipsToPx(5400, this), twipsToPx(5600, this));

    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmSearchRadTech::SearchRadTech);
    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmSearchRadTech::cmdSelect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connectHandler(grdSelect, &FlexGrid::DblClick, this, &frmSearchRadTech::cmdSelect_Click);
    // Key 13 is Enter, which picks the current row; other keys are left unchanged.
    connectHandler(grdSelect, &FlexGrid::KeyPress, this, [this](int &key) {
        if (key != 13)
            return;
        key = 0;
        cmdSelect_Click();
    });
    onEnterKey(txtSearch, [this] { SearchRadTech(); });
}

void frmSearchRadTech::pick(const QString &text, const QString &indicator)
{
    // An instance left over would bring its old indicator along. The reference taken next is valid
    // only until the second dropInstance(), so nothing may use it after that.
    dropInstance();
    frmSearchRadTech &search = instance();
    search.setSearchText(text);
    search.lblIndicator->setText(indicator);
    search.exec();
    dropInstance();
}

void frmSearchRadTech::setSearchText(const QString &text)
{
    m_searchText = text;
    txtSearch->setText(text);
}

int frmSearchRadTech::exec()
{
    applyHeadingScheme(this, Shape2, session().SetupColorScheme);
    // The box is filled before the search because SearchRadTech reads the box, not m_searchText.
    txtSearch->setText(m_searchText);
    SearchRadTech();
    return QDialog::exec();
}

void frmSearchRadTech::SearchRadTech()
{
    try {
        const db::RecordSet rs = session().connection().call(
            QStringLiteral("Radiology..spRadio_SelectRadTech"), {txtSearch->text().trimmed()});
        // A search that finds nobody empties the list: rows of an earlier search would let
        // Select record a technologist the text typed now does not match.
        const bool found = !rs.eof();
        grdSelect->Clear();
        if (found)
            grdSelect->bind(rs);
        else
            grdSelect->setRows(1);
        // Column 1 is the code and column 2 the name; cmdSelect_Click reads them by these numbers.
        grdSelect->setFormatString(QStringLiteral(" | Code | Name "));
        grdSelect->setColWidth(0, 100);
        grdSelect->setColWidth(1, 1000);
        grdSelect->setColWidth(2, 3000);
        // Row 0 holds the headings, so the first match is row 1. It becomes current, and Enter or
        // Select can take it at once; with nobody found there is no row 1.
        if (found)
            grdSelect->moveTo(1, 1);
        showTotal(found ? rs.recordCount() : 0);
        cmdSelect->setEnabled(found);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list of technologists"), appTitle());
    }
}

void frmSearchRadTech::cmdSelect_Click()
{
    // Double-click and Enter in the grid do not pass through the button, so its disabled state
    // after an empty search has to be tested here.
    if (!cmdSelect->isEnabled())
        return;
    const int row = grdSelect->Row();
    const QString code = grdSelect->TextMatrix(row, 1);
    // The heading row and a row with a blank code are not handed over, nor is anything when no
    // target is found; the window closes all the same.
    if (row >= 1 && !code.trimmed().isEmpty())
        if (RadTechPickTarget *target = radTechTarget(radTechPickWindow(lblIndicator->text())))
            target->takeRadTech(code, grdSelect->TextMatrix(row, 2));
    accept();
}

} // namespace ris
