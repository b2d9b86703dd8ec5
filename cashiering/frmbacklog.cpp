/*
 * Posts a cash assessment against a receipt number typed by hand. The first box looks the
 * assessment up, on leaving it or through Find, which fills the grid and enables Save. Saving then
 * reads both boxes afresh, runs the posting procedure and writes the audit row in one transaction.
 * A posting that is turned down keeps the window open with its entries, and only a completed one
 * closes it as accepted.
 */
#include "cashiering/frmbacklog.h"

#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "database/cashassessments.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "platform/usercomponent/usercomponent.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

// Shared by the look-up and the save, so both report an unknown number in the same words, with the
// number as it was typed.
QString notFoundText(const QString &typed)
{
    return QStringLiteral("Reference Number ") + typed +
           QStringLiteral(" was not found in cash assessment file.");
}

} // namespace

// Builds the controls, wires them and finishes with Form_Load, so a new window already has its
// title, empty boxes and Save switched off.
frmBackLog::frmBackLog()
{
    setObjectName(QStringLiteral("frmBackLog"));

    txtChargeSlip = new QLineEdit(this);
    txtChargeSlip->setObjectName(QStringLiteral("txtChargeSlip"));
    txtChargeSlip->setMinimumWidth(twipsToPx(2500, this));
    cmdFind =
        makePictureButton(this, QStringLiteral("cmdFind"),
                          themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView),
                          QStringLiteral("Search Assessment Requests"));
    // Find runs the look-up itself; leaving the box for it must not run it twice.
    cmdFind->setProperty("CausesValidation", false);
    txtORNum = new QLineEdit(this);
    txtORNum->setObjectName(QStringLiteral("txtORNum"));
    txtORNum->setMinimumWidth(twipsToPx(2500, this));

    auto *boxes = new QGridLayout;
    boxes->addWidget(makeCaptionLabel(this, QStringLiteral("lblChargeSlip"),
                                      QStringLiteral("Chargslip Number:"), txtChargeSlip),
                     0, 0);
    boxes->addWidget(txtChargeSlip, 0, 1);
    boxes->addWidget(cmdFind, 0, 2);
    boxes->setColumnStretch(3, 1);

    grdDetails = new FlexGrid(this);
    grdDetails->setObjectName(QStringLiteral("grdDetails"));
    grdDetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDetails->setFixedCols(1);
    grdDetails->setFixedRows(1);
    // Just the header row, which is how this grid stands when empty.
    grdDetails->setRows(1);
    grdDetails->setMinimumHeight(twipsToPx(1200, this));

    auto *receipt = new QGridLayout;
    receipt->addWidget(makeCaptionLabel(this, QStringLiteral("lblORNum"),
                                        QStringLiteral("Manual OR Number:"), txtORNum),
                       0, 0);
    receipt->addWidget(txtORNum, 0, 1);
    receipt->setColumnStretch(2, 1);

    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save Request(s)"));
    cmdSave->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    cmdSave->setToolTip(QStringLiteral("Proceed saving to request tables"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("Cancel"));
    cmdClose->setIcon(themeIcon(QStringLiteral("dialog-cancel"), QStyle::SP_DialogCancelButton));
    // Cancel has to work while the first box holds an unknown number; with the check in force, the
    // focus would be held there.
    cmdClose->setProperty("CausesValidation", false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdSave, cmdClose}) {
        // Stops the dialog from treating Enter in a box as a click on Save or Cancel.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(grdDetails, 1);
    layout->addLayout(receipt);
    layout->addLayout(buttons);
    resize(760, 320);

    connectHandler(cmdFind, &QPushButton::clicked, this, &frmBackLog::cmdFind_Click);
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmBackLog::cmdSave_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmBackLog::cmdClose_Click);
    // The returned value decides whether the box may be left: false holds the focus in it.
    onValidate(txtChargeSlip, [this] { return txtChargeSlip_Validate(); });
    // Tab from the number goes on to the receipt, so leaving the box shows the assessment; Find,
    // which skips the check, is reached with the mouse or after Cancel.
    setTabOrder(txtChargeSlip, txtORNum);
    setTabOrder(txtORNum, cmdSave);
    setTabOrder(cmdSave, cmdClose);
    setTabOrder(cmdClose, cmdFind);
    Form_Load();
}

// Clears what an earlier showing left behind, as the constructor's own Form_Load runs just once
// for the object.
int frmBackLog::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Reads only the session, so it needs no database. Without a current user the title simply ends
// after the dash.
void frmBackLog::Form_Load()
{
    const Session &s = session();
    setWindowTitle(QStringLiteral("Cash Assessment Back Log Entry - ") +
                   (s.CurrentUser ? s.CurrentUser->employeename() : QString()));
    txtChargeSlip->clear();
    txtORNum->clear();
    grdDetails->Clear();
    grdDetails->setRows(1);
    // Stays off until a look-up has found an assessment.
    cmdSave->setEnabled(false);
}

// Looks the typed number up and shows the result. It returns false in one case only, a number that
// is not on file. A blank box and a database error both return true, so neither an unused box nor
// a failed connection traps the user in the field.
bool frmBackLog::txtChargeSlip_Validate()
{
    const QString typed = txtChargeSlip->text();
    if (compat::trim(typed).isEmpty())
        return true;
    try {
        const db::RecordSet found = db::backLogAssessment(session().connection(), typed);
        // 3. The grid and Save keep what an earlier look-up gave them.
        if (found.eof()) {
            MsgBox(notFoundText(typed));
            // Needed for Find, which ignores the return value: the focus has to be put back into
            // the box by hand.
            txtChargeSlip->setFocus();
            return false;
        }
        grdDetails->bind(found);
        // One width for each of the six columns the look-up is expected to bring; the loop's limit
        // and this list must change together.
        const int widths[] = {200, 1000, 1200, 3200, 2300, 1300};
        for (int col = 0; col < 6; ++col)
            grdDetails->setColWidth(col, widths[col]);
        // Set only after the rows are bound. A later look-up that finds nothing does not switch it
        // off again.
        cmdSave->setEnabled(true);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("assessment"), kTitle);
    }
    return true;
}

void frmBackLog::cmdFind_Click()
{
    // The result can be dropped, because the look-up shows its own messages and moves the focus
    // itself.
    txtChargeSlip_Validate();
}

// Checks the boxes, posts inside a transaction, then explains a refusal or closes the window.
// Nothing is shown to the user between the posting and its commit, so no open message box can hold
// the transaction.
void frmBackLog::cmdSave_Click()
{
    Session &s = session();
    // 1, 2.
    if (compat::trim(txtORNum->text()).isEmpty()) {
        MsgBox(QStringLiteral("OR Number is required!"), vbInformation);
        return;
    }
    // Save may be enabled from an earlier look-up while the box has since been emptied, so it is
    // tested again here.
    if (compat::trim(txtChargeSlip->text()).isEmpty()) {
        MsgBox(QStringLiteral("Charge slip number is required!"), vbInformation);
        return;
    }
    // 4, 5. The boxes as they stand, not the number of the last look-up. The posting and its
    // audit row stand or fall together.
    const QString typed = txtChargeSlip->text();
    // The procedure and the second look-up get the trimmed number, while the audit row, the log
    // and the not-found text keep the typed one. Typed as " 1205 ", it is posted as "1205".
    const QString number = compat::trim(typed);
    // Both start false, so an empty result from the procedure counts as not posted.
    bool posted = false, exists = false;
    try {
        // 3. The second log-in reads the database too: its failure is the save's.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        db::Connection &c = s.connection();
        {
            // Lives in its own block, so the transaction is over before the second look-up and the
            // messages below.
            db::Transaction t(c);
            const db::RecordSet done = c.call(QStringLiteral("Radiology..spRadio_BackEntry"),
                                              {number, compat::trim(txtORNum->text())});
            // The eof test guards the read of the field. A Posted of 1 goes on to the commit; 0
            // leaves the block without one.
            posted = !done.eof() && done.field(QStringLiteral("Posted")).toLongLong() > 0;
            if (posted) {
                // Must stay ahead of the commit: if the audit row cannot be written, the exception
                // skips the commit and the posting does not stand alone.
                LogUserUpdate(ActingUser(), s.SectionForm, audit::BackLogEntry(typed));
                t.commit();
            }
        }
        // Only a refused posting needs this second look-up. It tells a number that is on file but
        // can no longer be posted from one that is not there at all.
        if (!posted)
            exists = !db::backLogAssessment(c, number).eof();
    } catch (const std::exception &e) {
        // Catches every standard exception, not just database errors, and returns so that no
        // "Done." follows.
        ShowSaveFailure(e, QStringLiteral("posting"));
        return;
    }
    if (!posted) {
        // Nothing was paid: say why, and leave the boxes for the clerk to mend.
        if (exists)
            MsgBox(QStringLiteral("Assessment ") + number +
                       QStringLiteral(" is already paid or revoked."),
                   vbExclamation);
        else
            MsgBox(notFoundText(typed));
        // The window stays open and no log entry is written.
        return;
    }
    // 6, 7.
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID, QStringLiteral("Chargeslipnumber ") +
                                                              typed + QStringLiteral("; "));
    MsgBox(QStringLiteral("Done."), vbOKOnly, kTitle);
    // Of the window's own buttons, only a completed save ends it as accepted; a caller can tell it
    // from Cancel by the result of exec.
    accept();
}

void frmBackLog::cmdClose_Click()
{
    // There is nothing to undo, since writing happens only in cmdSave_Click.
    reject();
}

} // namespace ris
