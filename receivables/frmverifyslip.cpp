/*
 * Looks up one charge slip by its number and shows the rows the database returns. The dialog is
 * modal and sets itself up again at each exec(). A search calls the procedure with the typed
 * number and binds the result to the grid, then sets the column widths again. The result is held
 * in m_slip until the next search replaces it or done() releases it. The department buttons change
 * the session's section, but the search itself sends only the slip number.
 */
#include "receivables/frmverifyslip.h"

#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "receivables/departmentbuttons.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

constexpr int kDepartmentButtons = 11;
// Widths in twips for the first seven columns, starting with column 0.
constexpr int kColumnTwips[] = {300, 1000, 1000, 3000, 1000, 1000, 1000};

} // namespace

frmVerifySlip::frmVerifySlip()
{
    setObjectName(QStringLiteral("frmVerifySlip"));
    setWindowTitle(QStringLiteral("Charge Slip Verification"));
    setModal(true);

    Shape2 = makeTitleBand(this, Label6, QStringLiteral("Charge Slip Verification     "));

    // Button 0 is never used; it keeps the numbering of the section lists.
    fraDepartment = makeDepartmentGroup(this, QStringLiteral("Department"), optDepartment, 0,
                                        kDepartmentButtons);

    lblRefNum = makeLabel(this, QStringLiteral("lblRefNum"), QStringLiteral("Charge Slip #"));
    txtRefNum = new QLineEdit(this);
    txtRefNum->setObjectName(QStringLiteral("txtRefNum"));
    txtRefNum->setMaximumWidth(twipsToPx(2400, this));
    lblRefNum->setBuddy(txtRefNum);
    cmdSearch = makeButton(this, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    cmdSearch->setIcon(themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView));
    cmdSearch->setToolTip(QStringLiteral("Search"));
    auto *number = new QHBoxLayout;
    number->addWidget(lblRefNum);
    number->addWidget(txtRefNum);
    number->addWidget(cmdSearch);
    number->addStretch();

    grdSlip = new FlexGrid(this);
    grdSlip->setObjectName(QStringLiteral("grdSlip"));
    grdSlip->setSelectionBehavior(QAbstractItemView::SelectRows);

    cmdReset = makeButton(this, QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    cmdReset->setIcon(themeIcon(QStringLiteral("edit-clear"), QStyle::SP_DialogResetButton));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // The search button is included although it is laid out beside the number box, since a dialog
    // can make any auto-default button answer Enter.
    for (QPushButton *b : {cmdSearch, cmdReset, cmdClose}) {
        // Enter in the number box searches; it must not press a button.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    for (QPushButton *b : {cmdReset, cmdClose}) {
        b->setMinimumWidth(twipsToPx(1100, this));
        buttons->addWidget(b);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addWidget(fraDepartment);
    layout->addLayout(number);
    layout->addWidget(grdSlip, 1);
    layout->addLayout(buttons);
    resize(twipsToPx(12000, this), twipsToPx(6200, this));

    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmVerifySlip::optDepartment_Click);
    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmVerifySlip::cmdSearch_Click);
    // Enter in the number box and the search button share one handler.
    connectHandler(txtRefNum, &QLineEdit::returnPressed, this, &frmVerifySlip::cmdSearch_Click);
    connectHandler(cmdReset, &QPushButton::clicked, this, &frmVerifySlip::cmdReset_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmVerifySlip::cmdClose_Click);
}

// Loads before each showing, so the colours, the sections and the visibility of the department
// group follow the session as it is now.
int frmVerifySlip::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmVerifySlip::Form_Load()
{
    const Session &s = session();
    // The department buttons are passed for colouring only when sections are unified, which is
    // also the only case where their group is visible.
    colourTitleBand(Shape2, Label6, s.SetupUnifiedSections ? &optDepartment : nullptr);
    fraDepartment->setVisible(s.SetupUnifiedSections);
    loadDepartmentButtons(optDepartment, kDepartmentButtons);
    setWidths();
    // The slip number is the only thing to type here.
    txtRefNum->setFocus();
}

// Used at load and again after a bind, because the result decides how many columns there are. A
// grid of five columns is widened to seven; one of nine keeps its nine, and the last two get no
// width here.
void frmVerifySlip::setWidths()
{
    if (grdSlip->Cols() < 7)
        grdSlip->setCols(7);
    for (int c = 0; c < 7; ++c)
        grdSlip->setColWidth(c, kColumnTwips[c]);
}

// Only the button that is now on switches the section, which it carries in its tag. Slip rows
// already shown stay.
void frmVerifySlip::optDepartment_Click(int index)
{
    if (!optDepartment[index]->value())
        return;
    try {
        SwitchSection(optDepartment.tag(index));
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("section's settings"));
    }
}

void frmVerifySlip::cmdSearch_Click()
{
    // The number goes as typed: blanks and case are the slip's own.
    const QString typed = txtRefNum->text();
    // Only a completely empty box stops here; a number made of blanks is still sent.
    if (typed.isEmpty()) {
        txtRefNum->setFocus();
        return;
    }
    // Emptied before the call, so that a failed search does not leave the previous slip's rows in
    // m_slip.
    m_slip = db::RecordSet();
    try {
        m_slip =
            session().connection().call(QStringLiteral("RADIOLOGY..spRadio_VerifySlip"), {typed});
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("charge slip"));
        return;
    }
    // An unknown number clears the grid before the message, so another slip's rows are not left
    // under the number just typed.
    if (m_slip.eof()) {
        grdSlip->Clear();
        MsgBox(QStringLiteral("Charge Slip # ") + typed + QStringLiteral(" does not exists."),
               vbExclamation);
        return;
    }
    // The wait cursor and the disabled button cover the filling of the grid; both are undone once
    // the widths are set.
    WaitCursor wait(this, true);
    cmdSearch->setEnabled(false);
    grdSlip->bind(m_slip);
    setWidths();
    wait.restore();
    cmdSearch->setEnabled(true);
}

// Empties the grid and the number box for the next slip; m_slip itself is left to the next search
// or to done().
void frmVerifySlip::cmdReset_Click()
{
    grdSlip->Clear();
    txtRefNum->clear();
    txtRefNum->setFocus();
}

// Ends in done(), as Esc does, because QDialog::reject() calls it.
void frmVerifySlip::cmdClose_Click()
{
    reject();
}

// Releases the rows here and not in the Close handler, so that closing by Esc or the window's own
// button does it as well.
void frmVerifySlip::done(int result)
{
    m_slip = db::RecordSet();
    QDialog::done(result);
}

} // namespace ris
