/*
 * Edits the sections whose results one employee may verify, using a single multi-select list. The
 * constructor fills the list from the database and starts with saving disabled; the base class
 * handles finding and picking the employee. A pick leads to loadPicked(), which selects the lines
 * whose codes are already granted, and cmdSave_Click() sends the codes of the selected lines back.
 */
#include "shell/frmverifyrights.h"

#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/rights.h"
#include "core/session.h"
#include "core/verifyuser.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/rightsadmin.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

frmVerifyRights::frmVerifyRights()
{
    setObjectName(QStringLiteral("frmVerifyRights"));
    setWindowTitle(QStringLiteral("Add/ Edit User Rights "));
    // Only a double-click picks an employee here.
    m_enterPicks = false;

    Frame2 = makeGroup(this, QStringLiteral("Frame2"), QStringLiteral("2. Select User Rights"));
    lstRights = new QListWidget(Frame2);
    lstRights->setObjectName(QStringLiteral("lstRights"));
    lstRights->setSelectionMode(QAbstractItemView::MultiSelection);
    chkSelectAll = makeCheck(Frame2, QStringLiteral("chkSelectAll"), QStringLiteral("Select &All"));
    auto *sections = new QVBoxLayout(Frame2);
    sections->addWidget(chkSelectAll);
    sections->addWidget(lstRights, 1);

    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    Command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
    cmdSave->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    Command2->setIcon(themeIcon(QStringLiteral("dialog-cancel"), QStyle::SP_DialogCancelButton));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdSave, Command2}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(100);
        buttons->addWidget(b);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(fmeUsers, 1);
    layout->addWidget(Frame2, 2);
    layout->addLayout(buttons);
    resize(640, 560);

    // The check box acts only when clicked: ticking selects the full list, unticking drops every
    // selected line, loaded ones included.
    connect(chkSelectAll, &CheckBox::Click, this, [this] {
        if (chkSelectAll->value() == vbChecked)
            lstRights->selectAll();
        else
            lstRights->clearSelection();
    });
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmVerifyRights::cmdSave_Click);
    // Cancel goes straight to reject(), so changed selections are discarded without a save.
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    try {
        for (db::RecordSet rs = db::verificationSections(session().connection()); !rs.eof();
             rs.moveNext()) {
            auto *item = new QListWidgetItem(lstRights);
            // The visible text is RevenueID, a tab and the description, but the code kept with the
            // line is Gtype. Loading and saving both work on that code, so a line showing "15" is
            // not matched by 15 unless its Gtype is 15.
            setLineCode(item,
                        rs.text(QStringLiteral("RevenueID")) + QLatin1Char('\t') +
                            rs.text(QStringLiteral("Description")),
                        rs.text(QStringLiteral("Gtype")));
        }
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list of sections"));
    }
    // Runs after the list is filled and the button exists; inside a constructor this call reaches
    // this class's own pickChanged().
    pickChanged(false);
}

// The granted codes must be of the same kind as the Gtype codes set on the lines, or nothing would
// be selected.
void frmVerifyRights::loadPicked()
{
    selectCodes(lstRights, db::verificationAccess(session().connection(), pickedEmployee()));
}

// Only Save is switched off without a pick; the list stays enabled, and its selection is cleared
// so that it does not pass to the next employee.
void frmVerifyRights::pickChanged(bool picked)
{
    cmdSave->setEnabled(picked);
    if (!picked)
        lstRights->clearSelection();
}

void frmVerifyRights::cmdSave_Click()
{
    // Arguments go by position: employee, selected codes, acting user. The selection is read when
    // saveGrant() runs the lambda.
    saveGrant([this](db::Connection &c, const QString &employee) {
        c.call(QStringLiteral("RADIOLOGY..spRadio_SaveVerify"),
               {employee, selectedCodes(lstRights), ActingUser()});
    });
}

} // namespace ris
