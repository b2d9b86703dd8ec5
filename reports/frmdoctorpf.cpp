/*
 * Lists the professional-fee lines of one charge slip in a grid. The constructor builds the window
 * and connects the Find button. cmdFind_Click then reads the slip number, empties the grid, calls
 * the stored procedure, binds the rows that come back and sets the column widths.
 */
#include "reports/frmdoctorpf.h"

#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {
// By position; the zero widths hide the keys at 6, 7 and 11.
constexpr int kWidths[] = {1100, 2100, 1000, 1000, 700, 3500, 0, 0, 3000, 1500, 1200, 0};
} // namespace

frmDoctorPF::frmDoctorPF()
{
    setObjectName(QStringLiteral("frmDoctorPF"));
    setWindowTitle(QStringLiteral("Doctor Professional Fee"));
    setModal(true);

    auto *label = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Chargslip Number:"));
    txtChargeSlip = new QLineEdit(this);
    txtChargeSlip->setObjectName(QStringLiteral("txtChargeSlip"));
    txtChargeSlip->setMaximumWidth(twipsToPx(2400, this));
    cmdFind = makePictureButton(
        this, QStringLiteral("cmdFind"),
        themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView), QString());
    cmdFind->setToolTip(QStringLiteral("Find"));
    // With auto-default off, Enter in the slip box does not press Find; the search runs from the
    // button itself.
    cmdFind->setAutoDefault(false);
    grdDetails = new FlexGrid(this);
    grdDetails->setObjectName(QStringLiteral("grdDetails"));
    grdDetails->setFixedCols(0);
    grdDetails->bind(db::RecordSet());

    auto *top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(txtChargeSlip);
    top->addWidget(cmdFind);
    top->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdDetails, 1);
    resize(twipsToPx(14000, this), twipsToPx(6000, this));

    connectHandler(cmdFind, &QPushButton::clicked, this, &frmDoctorPF::cmdFind_Click);
}

void frmDoctorPF::cmdFind_Click()
{
    // Blanks are a slip number too; only an empty box keeps what the grid shows.
    const QString slip = txtChargeSlip->text();
    if (slip.isEmpty())
        return;
    // Emptied before the call, so that a slip without rows or a failed read cannot leave the
    // previous slip's lines under the new number.
    grdDetails->bind(db::RecordSet());
    try {
        const db::RecordSet rows =
            session().connection().call(QStringLiteral("Radiology..spRadio_Procedure_PF"), {slip});
        if (!rows.eof())
            grdDetails->bind(rows);
    } catch (const db::DbError &e) {
        // A failed read leaves the grid empty and skips the column widths.
        ShowReadFailure(e, QStringLiteral("list"));
        return;
    }
    // Positions the result does not have are passed over.
    for (int col = 0; col < int(std::size(kWidths)); ++col)
        grdDetails->setColWidth(col, kWidths[col]);
}

} // namespace ris
