/*
 * Shows the stored result formats in a grid and remembers the code of the row double-clicked. The
 * constructor builds the grid and then fills it through Form_Load, and the double-click reads the
 * code back from a column too narrow to see. The dialog stays open after a pick, so a later one
 * replaces it.
 */
#include "results/editor/frmresultformat.h"

#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/resultformats.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ris {

frmResultFormat::frmResultFormat(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmResultFormat"));
    setWindowTitle(QStringLiteral("Result Format"));
    auto *heading = new QLabel(QStringLiteral("Result Format"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setAutoFillBackground(true);
    grdResultFormat = new FlexGrid(this);
    grdResultFormat->setObjectName(QStringLiteral("grdResultFormat"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grdResultFormat);
    resize(360, 420);
    connectHandler(grdResultFormat, &FlexGrid::DblClick, this,
                   &frmResultFormat::grdResultFormat_DblClick);
    applyHeadingScheme(this, heading, session().SetupColorScheme);
    Form_Load();
}

void frmResultFormat::Form_Load()
{
    try {
        const db::RecordSet rows = db::resultFormats(session().connection());
        // With no formats the grid is left unbound and no message appears.
        if (rows.eof())
            return;
        grdResultFormat->bind(rows);
        // Only the texts show: the codes stay in their one-twip column.
        grdResultFormat->setColWidth(0, 1);
        grdResultFormat->setColWidth(1, 1);
        // Row 0, the heading row, is shrunk the same way.
        grdResultFormat->setRowHeight(0, 1);
        grdResultFormat->setColWidth(2, 4500);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list of result formats"));
    }
}

void frmResultFormat::grdResultFormat_DblClick()
{
    const int row = grdResultFormat->Row();
    // Keeps out the heading rows and a row number past the end, so a double-click there leaves the
    // earlier pick.
    if (row < grdResultFormat->FixedRows() || row >= grdResultFormat->Rows())
        return;
    ResultFormat = grdResultFormat->TextMatrix(row, 1);
}

} // namespace ris
