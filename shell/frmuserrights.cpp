/*
 * Edits which program rights and user sections one employee holds. The constructor builds the
 * window, fills both lists once and ends in the unpicked state, with saving disabled. Picking an
 * employee is left to the base class, which supplies the search boxes and calls back through
 * loadPicked(), pickChanged() and employeeBoxFocus(). loadPicked() turns the stored grant into
 * list selections, and cmdSave_Click() turns the selections back into code lists for one stored
 * procedure. The selections are therefore the only working copy of the grant between loading and
 * saving.
 */
#include "shell/frmuserrights.h"

#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/rights.h"
#include "core/session.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/rightsadmin.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// Entries go under the employee signed in to the session, not under the employee picked in the
// window.
void logActivity(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

// MultiSelection makes a plain click toggle one line and leave the others alone, so a long grant
// can be changed without holding Ctrl.
QListWidget *makeList(QWidget *parent, const QString &name)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    return list;
}

} // namespace

// Frame1 and fmeUsers are not created here; they come from the base class and are only placed in
// the layout. The lists must exist before fillLists() and pickChanged() run at the end, since both
// work on them directly.
frmUserRights::frmUserRights()
{
    setObjectName(QStringLiteral("frmUserRights"));
    setWindowTitle(QStringLiteral("Add/ Edit User Rights "));

    Shape1 = makeFrame(this, QStringLiteral("Shape1"), QFrame::Box);
    Shape1->setFixedHeight(8);

    Frame2 = makeGroup(this, QStringLiteral("Frame2"), QStringLiteral("2. Select User Rights"));
    chkSelectAll = makeCheck(Frame2, QStringLiteral("chkSelectAll"), QStringLiteral("Select &All"));
    lstRights = makeList(Frame2, QStringLiteral("lstRights"));
    auto *rights = new QVBoxLayout(Frame2);
    rights->addWidget(chkSelectAll);
    rights->addWidget(lstRights, 1);

    Frame3 = makeGroup(this, QStringLiteral("Frame3"), QStringLiteral("3. Search Section"));
    lstSection = makeList(Frame3, QStringLiteral("lstSection"));
    auto *sections = new QVBoxLayout(Frame3);
    sections->addWidget(lstSection, 1);

    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdSave->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Shortcut keys"));
    // clang-format off
    Label5 = makeLabel(this, QStringLiteral("Label5"), QStringLiteral("F12 - Add Rights  |   F2 - Setup  |   F10 - Build Form Formats   |  F3 - Register Finger Print"));
    // clang-format on
    Label5->setVisible(false);

    auto *lists = new QHBoxLayout;
    lists->addWidget(Frame2, 3);
    lists->addWidget(Frame3, 2);
    auto *keys = new QHBoxLayout;
    keys->addWidget(Label1);
    keys->addWidget(Label5, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdSave, cmdClose}) {
        // Push buttons in a QDialog are auto-default, so Enter in another field could click Save;
        // switching that off leaves Enter to the fields.
        b->setAutoDefault(false);
        b->setMinimumWidth(100);
        buttons->addWidget(b);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape1);
    layout->addWidget(Frame1);
    layout->addWidget(fmeUsers, 1);
    layout->addLayout(lists, 2);
    layout->addLayout(keys);
    layout->addLayout(buttons);
    resize(760, 600);

    // Unticking clears the whole selection, including lines picked by hand and those loaded from
    // the stored grant. Nothing is stored until Save.
    connect(chkSelectAll, &CheckBox::Click, this, [this] {
        if (chkSelectAll->value() == vbChecked)
            lstRights->selectAll();
        else
            lstRights->clearSelection();
    });
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmUserRights::cmdSave_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmUserRights::cmdClose_Click);

    if (session().SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        QPalette back = palette();
        back.setColor(QPalette::Window, scheme.BackColor);
        setPalette(back);
        setAutoFillBackground(true);
        QPalette band = Shape1->palette();
        band.setColor(QPalette::Window, scheme.BandColor);
        // The border text colour is set to the band colour too, so a plainly drawn frame line
        // blends into the fill.
        band.setColor(QPalette::WindowText, scheme.BandColor);
        Shape1->setPalette(band);
        Shape1->setAutoFillBackground(true);
    }
    fillLists();
    logActivity(QStringLiteral("Open User Rights Form; "));
    pickChanged(false);
}

void frmUserRights::fillLists()
{
    // Emptying both lists first keeps a repeated fill from doubling the lines; the list widget
    // owns its items and deletes them here.
    lstRights->clear();
    lstSection->clear();
    try {
        db::Connection &c = session().connection();
        // Each item adds itself to the list through its parent argument. A right shows its
        // description and carries ItemID as its code, while a section has no separate code: its ID
        // stands at the front of the text, as in "12: Name".
        for (db::RecordSet rs = db::activeProgramRights(c); !rs.eof(); rs.moveNext()) {
            auto *item = new QListWidgetItem(lstRights);
            setLineCode(item, rs.text(QStringLiteral("Description")),
                        rs.text(QStringLiteral("ItemID")));
        }
        for (db::RecordSet rs = db::activeUserSections(c); !rs.eof(); rs.moveNext())
            new QListWidgetItem(rs.text(QStringLiteral("RadioSectionID")) + QStringLiteral(": ") +
                                    rs.text(QStringLiteral("RadioSection")),
                                lstSection);
    } catch (const db::DbError &e) {
        // A database failure is reported and the window still opens, with whatever lines were
        // added before it.
        ShowReadFailure(e, QStringLiteral("list of rights and sections"));
    }
}

void frmUserRights::loadPicked()
{
    const db::GrantLists grant = db::activeGrant(session().connection(), pickedEmployee());
    selectCodes(lstRights, grant.rights);
    // The extra true goes with lines that hold their ID in the text; the save passes the same flag
    // for this list, and the two must stay alike.
    selectCodes(lstSection, grant.sections, true);
}

// Without a pick both selections are dropped, so one employee's marks cannot be carried over and
// saved for the next.
void frmUserRights::pickChanged(bool picked)
{
    Frame2->setEnabled(picked);
    cmdSave->setEnabled(picked);
    if (!picked) {
        lstRights->clearSelection();
        lstSection->clearSelection();
    }
}

void frmUserRights::employeeBoxFocus(bool focused)
{
    Label5->setVisible(focused);
}

void frmUserRights::cmdSave_Click()
{
    // The lambda runs with the connection and employee that saveGrant() hands it, and reads the
    // selections at that moment. The procedure's arguments go by position: employee, rights,
    // sections, acting user.
    saveGrant([this](db::Connection &c, const QString &employee) {
        c.call(QStringLiteral("RADIOLOGY..spRadio_SaveUserRights"),
               {employee, selectedCodes(lstRights), selectedCodes(lstSection, true), ActingUser()});
    });
}

void frmUserRights::cmdClose_Click()
{
    logActivity(QStringLiteral("Exit User Rights Form; "));
    reject();
}

// Every way of ending the dialog through accept() or reject(), Escape included, arrives here, so
// the exit is logged without the Close button as well.
void frmUserRights::done(int result)
{
    logActivity(QStringLiteral("Exit User Rights Form; "));
    EmployeeRightsDialog::done(result);
}

} // namespace ris
