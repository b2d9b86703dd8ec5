/*
 * Builds and runs an entry dialog over one of two consignment lists, chosen once in the
 * constructor through m_list. Construction lays out the controls, and the grid fills when a
 * derived window calls Form_Load. A click on the button passes through trimming, the duplicate
 * check, the login check if the setup asks for one, and the insert. It ends by reading the whole
 * list again, so the grid shows what the database returns rather than a row added locally.
 */
#include "supplies/consignmentwindow.h"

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
#include "database/dberror.h"
#include "platform/usercomponent/usercomponent.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// One text for both ways a duplicate shows up: the check before the insert, and the insert's own
// refusal.
const QString FormatExists = QStringLiteral("Format Already Exist.");

// Widths in twips, one entry per column. The constructor also takes the column count from the size
// of this vector, so a column added to a list needs its width here.
std::vector<int> columnWidths(db::ConsignmentList list)
{
    if (list == db::ConsignmentList::General)
        return {2100, 3500};
    return {2100, 3500, 3500};
}

} // namespace

ConsignmentWindow::ConsignmentWindow(db::ConsignmentList list, const QString &secondLabel,
                                     QWidget *parent)
    : QDialog(parent), m_list(list)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(db::ConsignItemCodeLength);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    // The limit follows the value the box feeds, so a longer supplier or description cannot be
    // typed in.
    Text2->setMaxLength(isCathLab() ? db::ConsignSupplierLength : db::ConsignDescriptionLength);
    Text1->setMaximumWidth(twipsToPx(2400, this));

    QLabel *lblText1 = makeLabel(this, QStringLiteral("lblText1"), QStringLiteral("Item Code:"));
    lblText1->setBuddy(Text1);
    lblText2 = makeLabel(this, QStringLiteral("lblText2"), secondLabel);
    lblText2->setBuddy(Text2);
    auto *boxes = new QFormLayout;
    boxes->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    boxes->addRow(lblText1, Text1);
    boxes->addRow(lblText2, Text2);

    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("ADD ITEM"));
    cmdSave->setIcon(themeIcon(QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder));
    // Enter in a box adds nothing by itself; only the button adds.
    cmdSave->setAutoDefault(false);
    cmdSave->setMinimumWidth(twipsToPx(1500, this));
    auto *entry = new QHBoxLayout;
    entry->addLayout(boxes, 1);
    entry->addWidget(cmdSave, 0, Qt::AlignBottom);

    QLabel *lblList =
        makeLabel(this, QStringLiteral("lblList"), QStringLiteral("Inventory Consignment List:"));
    grdDetails = new FlexGrid(this);
    grdDetails->setObjectName(QStringLiteral("grdDetails"));
    const std::vector<int> widths = columnWidths(m_list);
    grdDetails->setCols(int(widths.size()));
    // The only row is the fixed heading row until a list is bound.
    grdDetails->setRows(1);
    grdDetails->setFixedRows(1);
    grdDetails->setFixedCols(0);
    lblList->setBuddy(grdDetails);
    // Wide enough for every column beside the scroll bar, so a list needs no sideways scrolling.
    int gridWidth =
        2 * grdDetails->frameWidth() + grdDetails->verticalScrollBar()->sizeHint().width();
    // For the general list this adds the pixels of 2100 and 3500 twips, converted one by one, to
    // the frame and scroll bar.
    for (int w : widths)
        gridWidth += twipsToPx(w, this);
    grdDetails->setMinimumWidth(gridWidth);
    grdDetails->setMinimumHeight(twipsToPx(3000, this));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addSpacing(twipsToPx(120, this));
    layout->addWidget(lblList);
    layout->addWidget(grdDetails, 1);
    resize(sizeHint().width(), twipsToPx(6300, this));

    connectHandler(cmdSave, &QPushButton::clicked, this, &ConsignmentWindow::cmdSave_Click);
}

void ConsignmentWindow::Form_Load()
{
    try {
        LoadConsignmentList();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("consignment list"), appTitle());
    }
}

void ConsignmentWindow::LoadConsignmentList()
{
    // Read before touching the grid, so a failing read leaves what it showed.
    const db::RecordSet rs = db::consignmentList(session().connection(), m_list);
    if (rs.recordCount() > 0)
        grdDetails->bind(rs);
    else
        grdDetails->Clear();
    // The constructor uses the widths only to size the window; the columns themselves get them
    // here, after each load, whether rows were bound or the grid was cleared.
    const std::vector<int> widths = columnWidths(m_list);
    for (int c = 0; c < int(widths.size()); ++c)
        grdDetails->setColWidth(c, widths[size_t(c)]);
    // Codes of digits and of letters read alike, from the left.
    grdDetails->setColAlignment(0, 1);
}

bool ConsignmentWindow::ConsignmentItemExists()
{
    // Trimmed the same way as in cmdSave_Click, so the check and the insert look at the same code.
    // Nothing is caught here; cmdSave_Click reports a failing check as a failed save.
    return db::consignItemExists(session().connection(), m_list, compat::trim(Text1->text()));
}

void ConsignmentWindow::cmdSave_Click()
{
    // A code that is empty or only spaces ends the click silently, before the database is asked.
    const QString code = compat::trim(Text1->text());
    if (code.isEmpty())
        return;
    Session &s = session();
    try {
        if (ConsignmentItemExists()) {
            MsgBox(FormatExists, vbInformation, QStringLiteral("MESSAGE"));
            return;
        }
        // The login is asked for only once the code is known to be new, and before anything is
        // written. If it is not given, both boxes stay as typed.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        const QString second = compat::trim(Text2->text());
        // The CathLab row stores the supplier in upper case with the employee code, which is empty
        // when the session has no user. The general row keeps the typed case and passes no code.
        const bool added =
            isCathLab()
                ? db::addConsignItem(s.connection(), m_list, code, second.toUpper(),
                                     s.CurrentUser ? s.CurrentUser->employeecode() : QString())
                : db::addConsignItem(s.connection(), m_list, code, second, QString());
        if (!added) {
            // Another workstation added the code since the check.
            MsgBox(FormatExists, vbInformation, QStringLiteral("MESSAGE"));
            return;
        }
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("consignment item"), appTitle());
        return;
    }
    MsgBox(QStringLiteral("Data Successfully Added."), vbInformation, QStringLiteral("Message"));
    // The item is in by now; a failing reload is a read that failed, not a save.
    try {
        LoadConsignmentList();
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("consignment list"), appTitle());
        return;
    }
    // Reached only when both the insert and the reload went through; after a failed reload the
    // boxes stay filled.
    if (isCathLab()) {
        Text1->clear();
        Text2->clear();
    }
}

} // namespace ris
