/*
 * Lists the program access rights and lets the user add an entry or change one. ListEntries fills
 * the grid from a stored procedure, TakeRow copies the current row into the fields, and
 * cmdSave_Click writes the fields back and lists again. A state decides which fields and buttons
 * are enabled, but whether a save adds or changes is read from the code box, not from that state.
 * Opening, Edit clicks, successful saves and leaving go to the activity log.
 */
#include "shell/frmprogsettings.h"

#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// Grants read a line's code from its last two characters, so no longer code can be granted.
constexpr int kLongestRightCode = 2;

// The entry is logged under CurrentEmployeeID, which frmMain::UserSetup fills from the logged-in
// user, so that has to have run first.
void logActivity(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

} // namespace

// Builds and connects the controls, then lists the entries, sets the starting state and logs the
// opening. ListEntries runs here with an empty search box.
frmProgSettings::frmProgSettings(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmProgSettings"));
    setWindowTitle(QStringLiteral("Add/ Edit Program Settings"));

    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::NoFrame);
    Label6 =
        makeLabel(Shape2, QStringLiteral("Label6"), QStringLiteral("Add/ Edit Program Settings"));
    QFont title = Label6->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.3);
    Label6->setFont(title);
    auto *band = new QHBoxLayout(Shape2);
    band->addWidget(Label6);

    Frame2 = makeGroup(this, QStringLiteral("Frame2"));
    txtSearchText = new QLineEdit(Frame2);
    txtSearchText->setObjectName(QStringLiteral("txtSearchText"));
    cmdSearch = makeButton(Frame2, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    cmdSearch->setFixedWidth(32);
    grdAccess = new FlexGrid(Frame2);
    grdAccess->setObjectName(QStringLiteral("grdAccess"));
    grdAccess->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Row 0 holds the headings, so a grid with one row is an empty list. Column 0 is a blank
    // margin, and code, description and status sit in columns 1 to 3, the numbers TakeRow reads
    // by.
    grdAccess->setRows(1);
    grdAccess->setCols(4);
    grdAccess->setFormatString(QStringLiteral(" |<Code |<Description |<Status "));
    auto *search = new QHBoxLayout;
    search->addWidget(
        makeLabel(Frame2, QStringLiteral("lblSearchText"), QStringLiteral(" Search Text : ")));
    search->addWidget(txtSearchText, 1);
    search->addWidget(cmdSearch);
    auto *list = new QVBoxLayout(Frame2);
    list->addLayout(search);
    list->addWidget(grdAccess, 1);

    fmeProperties = makeGroup(this, QStringLiteral("fmeProperties"), QStringLiteral("Properties"));
    txtCode = new QLineEdit(fmeProperties);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    // Wide enough for the "(NEW)" marker and two more letters, plus 16 pixels.
    txtCode->setMaximumWidth(txtCode->fontMetrics().horizontalAdvance(QStringLiteral("(NEW)MM")) +
                             16);
    txtDescription = new QLineEdit(fmeProperties);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    chkStatus = makeCheck(fmeProperties, QStringLiteral("chkStatus"), QStringLiteral("&Active"));
    auto *fields = new QFormLayout(fmeProperties);
    fields->addRow(QStringLiteral(" Code : "), txtCode);
    fields->addRow(QStringLiteral(" Description :"), txtDescription);
    fields->addRow(QStringLiteral(" Status : "), chkStatus);

    cmdAdd = makeButton(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cmdEdit = makeButton(this, QStringLiteral("cmdEdit"), QStringLiteral("&Edit"));
    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdAdd->setIcon(themeIcon(QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder));
    cmdEdit->setIcon(themeIcon(QStringLiteral("document-edit"), QStyle::SP_FileDialogDetailedView));
    cmdSave->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Buttons in a dialog are auto-default unless told otherwise. Without this, Enter in the
    // search box would press one of them as well as run ListEntries.
    for (QPushButton *b : {cmdAdd, cmdEdit, cmdSave, cmdClose}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addWidget(Frame2, 1);
    layout->addWidget(fmeProperties);
    layout->addLayout(buttons);
    resize(620, 560);

    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmProgSettings::ListEntries);
    connectHandler(txtSearchText, &QLineEdit::returnPressed, this, &frmProgSettings::ListEntries);
    connect(grdAccess, &FlexGrid::Click, this, &frmProgSettings::TakeRow);
    // The row is copied when a key goes down and again when it comes up, so the fields end on the
    // row that is current at release.
    connectHandler(grdAccess, &FlexGrid::KeyDown, this, [this](int, int) { TakeRow(); });
    connectHandler(grdAccess, &FlexGrid::KeyUp, this, [this](int, int) { TakeRow(); });
    connectHandler(cmdAdd, &QPushButton::clicked, this, &frmProgSettings::cmdAdd_Click);
    connectHandler(cmdEdit, &QPushButton::clicked, this, &frmProgSettings::cmdEdit_Click);
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmProgSettings::cmdSave_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmProgSettings::cmdClose_Click);

    if (session().SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        QPalette back = palette();
        back.setColor(QPalette::Window, scheme.BackColor);
        setPalette(back);
        setAutoFillBackground(true);
        QPalette fill = Shape2->palette();
        fill.setColor(QPalette::Window, scheme.BandColor);
        Shape2->setPalette(fill);
        Shape2->setAutoFillBackground(true);
        QPalette text = Label6->palette();
        text.setColor(QPalette::WindowText, scheme.OtherColor);
        Label6->setPalette(text);
    }
    ListEntries();
    setState(State::Browsing);
    logActivity(QStringLiteral("Open Access Settings Form; "));
}

// Adding and Editing open the fields and Save, and block Add and Edit. Browsing disables the
// fields and Save. Saved is the mixed case: the fields stay enabled, but Save is off until Add or
// Edit is pressed again.
void frmProgSettings::setState(State state)
{
    m_state = state;
    const bool editing = state == State::Adding || state == State::Editing;
    fmeProperties->setEnabled(state != State::Browsing);
    cmdSave->setEnabled(editing);
    cmdAdd->setEnabled(!editing);
    cmdEdit->setEnabled(!editing);
}

void frmProgSettings::ListEntries()
{
    try {
        const db::RecordSet rs =
            session().connection().call(QStringLiteral("RADIOLOGY..spRadio_SearchProgramAccess"),
                                        {compat::trim(txtSearchText->text())});
        // An empty result returns before the grid is touched, so the rows of the previous search
        // stay.
        if (rs.eof())
            return;
        grdAccess->setRows(1);
        const int widths[] = {200, 1000, 2800, 1000};
        for (int c = 0; c < 4; ++c)
            grdAccess->setColWidth(c, widths[c]);
        // One row more than the records, for the headings: three records make four rows, filled
        // from row 1 to row 3.
        grdAccess->setRows(rs.recordCount() + 1);
        int row = 1;
        // Field 0 goes to column 1, past the blank margin, so the procedure must return code,
        // description and status in that order.
        for (db::RecordSet r = rs; !r.eof(); r.moveNext(), ++row)
            for (int c = 0; c < 3; ++c)
                grdAccess->setTextMatrix(row, c + 1, r.field(c).text());
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list"));
    }
}

// Does nothing on the heading row or on a row number outside the grid, so the fields keep what
// they had.
void frmProgSettings::TakeRow()
{
    const int row = grdAccess->Row();
    if (row < 1 || row >= grdAccess->Rows())
        return;
    txtCode->setText(compat::trim(grdAccess->TextMatrix(row, 1)));
    txtDescription->setText(grdAccess->TextMatrix(row, 2));
    // Only the status "A" ticks the box; an "I", a blank or anything else leaves it clear.
    chkStatus->setValue(compat::trim(grdAccess->TextMatrix(row, 3)) == QLatin1String("A")
                            ? vbChecked
                            : vbUnchecked);
}

// The "(NEW)" marker is not a number, and that is what makes cmdSave_Click add an entry instead of
// changing one.
void frmProgSettings::cmdAdd_Click()
{
    txtCode->clear();
    txtDescription->clear();
    chkStatus->setValue(vbChecked);
    setState(State::Adding);
    txtCode->setText(QStringLiteral("(NEW)"));
    txtDescription->setFocus();
}

// Loads nothing itself: the fields hold what TakeRow last put there, and the number in the code
// box picks the entry that is saved.
void frmProgSettings::cmdEdit_Click()
{
    logActivity(QStringLiteral("Click Edit; "));
    setState(State::Editing);
}

// Checks the description first, then the code, and puts the focus on the box at fault. The code's
// length matters only for a change, because a new entry is sent with "0" in place of the box's
// text. Code "12" passes; "123" is refused.
bool frmProgSettings::fieldsAreSavable(bool change)
{
    if (compat::trim(txtDescription->text()).isEmpty()) {
        MsgBox(QStringLiteral("Please enter the description of the right."), vbExclamation,
               appTitle());
        txtDescription->setFocus();
        return false;
    }
    if (change && compat::trim(txtCode->text()).size() > kLongestRightCode) {
        MsgBox(QStringLiteral("A right's code has at most two characters: no grant could carry "
                              "\"%1\".")
                   .arg(compat::trim(txtCode->text())),
               vbExclamation, appTitle());
        txtCode->setFocus();
        return false;
    }
    return true;
}

void frmProgSettings::cmdSave_Click()
{
    // A number in the code box changes that entry; anything else ("(NEW)", nothing) adds one.
    const bool change = compat::isNumeric(compat::trim(txtCode->text()));
    if (!fieldsAreSavable(change))
        return;
    try {
        // When login checks are set up, an unconfirmed user ends the save here with nothing
        // written and the fields still open. The check is inside the try, so a runtime error from
        // it is reported as a save failure too.
        if (session().SetupLoginID && !VerifyUserLogin())
            return;
        // A change sends "B" with the code, and an addition sends "A" with "0": "7" in the box
        // gives "B", "7", while "(NEW)" gives "A", "0". The last argument is the status, "A" or
        // "I", in the letters TakeRow reads back.
        const db::RecordSet rs = session().connection().call(
            QStringLiteral("RADIOLOGY..spRadio_SaveProgramSettings"),
            {change ? QStringLiteral("B") : QStringLiteral("A"),
             change ? txtCode->text() : QStringLiteral("0"), txtDescription->text(),
             chkStatus->value() == vbChecked ? QStringLiteral("A") : QStringLiteral("I")});
        // The procedure answers a successful save with a row. On an empty answer the state is left
        // alone, so the user can correct the code and save again.
        if (rs.eof()) {
            MsgBox(QStringLiteral("No right has the code %1; nothing was changed.")
                       .arg(compat::trim(txtCode->text())),
                   vbExclamation, appTitle());
            return;
        }
    } catch (const std::runtime_error &e) {
        ShowSaveFailure(e, QStringLiteral("program setting"));
        return;
    }
    MsgBox(QStringLiteral("Record Successfully Added"), vbInformation, appTitle());
    logActivity(QStringLiteral("Click Save; "));
    // Lists again with the search text as it stands, so the grid shows the saved values.
    ListEntries();
    setState(State::Saved);
}

void frmProgSettings::cmdClose_Click()
{
    logActivity(QStringLiteral("Exit RADIOLOGY: Access Settings Form; "));
    reject();
}

// Accepting, rejecting, Escape and the window's close box all end in done(), so the exit is logged
// here whichever way the dialog is left. The Close button writes its own entry first and then
// reaches this one through reject().
void frmProgSettings::done(int result)
{
    logActivity(QStringLiteral("Exit Access Settings Form; "));
    QDialog::done(result);
}

} // namespace ris
