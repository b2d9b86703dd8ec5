/*
 * Maintains the film types of one section group in a modal dialog. The constructor builds and
 * wires the controls, and exec() runs Form_Load before each showing to set colours, buttons and
 * list. The session's current group type keys the film reads and writes, and a section button
 * changes it before the list is read again. A new film goes through cmdAdd_Click and
 * cmdSave_Click, an existing one through grdFilms_Click and cmdUpdate_Click.
 */
#include "films/frmbuildfilms.h"

#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/buildfilms.h"
#include "database/connection.h"

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// Used both to build the buttons and to fill them, so the two calls agree on the highest index.
constexpr int kDepartmentButtons = 10;

} // namespace

frmBuildFilms::frmBuildFilms()
{
    setObjectName(QStringLiteral("frmBuildFilms"));
    setWindowTitle(QStringLiteral("Films Build File"));
    // CustomizeWindowHint drops Qt's default title bar buttons, so just the title and the close
    // button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    Shape2 = makeTitleBand(this, Label6, QStringLiteral("Films Build File"));
    Shape2->setAutoFillBackground(true);

    fraDepartment =
        makeDepartmentGroup(this, QStringLiteral("Section"), optDepartment, 1, kDepartmentButtons);

    fraList = makeGroup(this, QStringLiteral("fraList"), QStringLiteral("List of Films"));
    grdFilms = new FlexGrid(fraList);
    grdFilms->setObjectName(QStringLiteral("grdFilms"));
    grdFilms->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *list = new QVBoxLayout(fraList);
    list->addWidget(grdFilms);

    fraDataEntry = makeGroup(this, QStringLiteral("fraDataEntry"), QStringLiteral("Data Entry"));
    txtCode = new QLineEdit(fraDataEntry);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->setMaximumWidth(twipsToPx(1200, this));
    txtDescription = new QLineEdit(fraDataEntry);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setMaxLength(100);
    txtActive = new QLineEdit(fraDataEntry);
    txtActive->setObjectName(QStringLiteral("txtActive"));
    txtActive->hide();
    chkActive = makeCheck(fraDataEntry, QStringLiteral("chkActive"), QStringLiteral("&Active"));
    auto *entry = new QFormLayout(fraDataEntry);
    entry->addRow(QStringLiteral("Code"), txtCode);
    entry->addRow(QStringLiteral("Description"), txtDescription);
    entry->addRow(QString(), chkActive);
    // Disabling the group disables the boxes in it, so nothing can be typed until Add or a click
    // on a film opens the entry.
    fraDataEntry->setEnabled(false);

    cmdAdd = makeButton(this, QStringLiteral("cmdAdd"), QStringLiteral("Add"));
    cmdAdd->setIcon(themeIcon(QStringLiteral("list-add"), QStyle::SP_FileIcon));
    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdSave->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    cmdUpdate = makeButton(this, QStringLiteral("cmdUpdate"), QStringLiteral("Update"));
    cmdUpdate->setIcon(themeIcon(QStringLiteral("document-edit"), QStyle::SP_DialogApplyButton));
    // Update stays hidden until grdFilms_Click has put a film in the boxes, because it needs that
    // film's code as its key.
    cmdUpdate->hide();
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdAdd, cmdSave, cmdUpdate, cmdClose}) {
        // Enter moves between the boxes.
        b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPx(1100, this));
        buttons->addWidget(b);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addWidget(fraDepartment);
    layout->addWidget(fraList, 1);
    layout->addWidget(fraDataEntry);
    layout->addLayout(buttons);
    resize(twipsToPx(7400, this), twipsToPx(7600, this));

    // One handler serves the whole button array and learns from the index which button was
    // clicked.
    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmBuildFilms::optDepartment_Click);
    connectHandler(cmdAdd, &QPushButton::clicked, this, &frmBuildFilms::cmdAdd_Click);
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmBuildFilms::cmdSave_Click);
    connectHandler(cmdUpdate, &QPushButton::clicked, this, &frmBuildFilms::cmdUpdate_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmBuildFilms::cmdClose_Click);
    connect(grdFilms, &FlexGrid::Click, this, &frmBuildFilms::grdFilms_Click);
    onValidate(txtCode, [this] { return txtCode_Validate(); });
    for (QLineEdit *box : {txtCode, txtDescription})
        onKeyPress(box, [this](int &key) {
            // 13 is the Enter key. It is replaced by 0 and moves the focus on, so Enter walks from
            // code to description instead of pressing a button.
            if (key == 13) {
                key = 0;
                focusNextChild();
                return;
            }
            key = UpperCaseKey(key);
        });
}

void frmBuildFilms::log(const QString &phrase) const
{
    // The employee is read from the session at each call, so the entry goes to whoever is current
    // at that moment.
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

int frmBuildFilms::exec()
{
    // The constructor only builds the window; whatever must be fresh at each opening belongs in
    // Form_Load, which has to finish before the modal loop starts.
    Form_Load();
    return QDialog::exec();
}

void frmBuildFilms::Form_Load()
{
    const Session &s = session();
    // The palettes go back to the default first. Otherwise the colours of an earlier opening would
    // stay after the scheme has been switched off.
    for (QWidget *w : {static_cast<QWidget *>(Shape2), static_cast<QWidget *>(Label6)})
        w->setPalette(QPalette());
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        // Qt draws a plain frame line in the WindowText colour, so giving it the band's colour
        // makes such a line blend into the band.
        setColor(Shape2, QPalette::WindowText, scheme.BandColor);
        setColor(Label6, QPalette::WindowText, scheme.OtherColor);
    }
    log(QStringLiteral("Open Build Films; "));
    cmdSave->setEnabled(false);
    // Without one list for all sections the window works on the current group alone.
    fraDepartment->setVisible(s.SetupUnifiedSections);
    try {
        if (s.SetupUnifiedSections) {
            // Gives the number of sections that got a button. With 6 listed and the current
            // section at 8, the test below fails and no button is selected.
            const int listed = ShowSectionButtons(optDepartment, kDepartmentButtons);
            const int current = FindSectionIndex(s.CurrentGType, true);
            // A section beyond the last button has none to select; the group stays current.
            if (current >= 1 && current <= listed && !optDepartment[current]->value())
                optDepartment[current]->setValue(true); // runs the section switch
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list of sections"));
    }
    // Needed even after a button was selected above: without unified sections, or with the right
    // button already on, no click handler has filled the list.
    LoadFilmList();
    cmdAdd->setEnabled(true);
    cmdSave->setEnabled(false);
}

void frmBuildFilms::optDepartment_Click(int index)
{
    // Only the button that is now on may switch the section; a call for one that is off is
    // ignored.
    if (!optDepartment[index]->value())
        return;
    try {
        // Must come before LoadFilmList, which reads the group type from the session and would
        // otherwise list the films of the previous section.
        SwitchSection(optDepartment.tag(index));
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("section"));
    }
    LoadFilmList();
}

void frmBuildFilms::LoadFilmList()
{
    try {
        const db::RecordSet rs = db::buildFilmList(session().connection(), session().CurrentGType);
        // A group without films empties the grid, so the rows of the section shown before do not
        // stay under the new one.
        if (rs.eof()) {
            grdFilms->Clear();
            return;
        }
        grdFilms->bind(rs);
        // The widths are applied again after each bind, once the grid has the columns of the new
        // result.
        FormatFilmGrid();
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list of films"));
    }
}

void frmBuildFilms::FormatFilmGrid()
{
    // One width per column, from column 0. The loop also stops at the grid's own column count, so
    // a result with three columns uses just the first three widths.
    const int widths[] = {100, 800, 2500, 800};
    for (int col = 0; col < 4 && col < grdFilms->Cols(); ++col)
        grdFilms->setColWidth(col, widths[col]);
}

void frmBuildFilms::EnableFilmEntry()
{
    // Opens the entry for a new film. This is the one place that turns Save on, and Add goes off
    // until the film is saved or a row is clicked.
    fraDataEntry->setEnabled(true);
    cmdSave->setEnabled(true);
    cmdAdd->setEnabled(false);
}

void frmBuildFilms::cmdAdd_Click()
{
    EnableFilmEntry();
    txtCode->clear();
    txtDescription->clear();
    txtActive->clear();
    chkActive->setValue(vbUnchecked);
    // Update belongs to a film picked from the list. Hiding it here keeps the new code from being
    // sent as a change to an existing film.
    cmdUpdate->hide();
    // grdFilms_Click locks the code box, so a new film has to unlock it again.
    txtCode->setEnabled(true);
    try {
        const QString next = db::nextFilmCode(session().connection(), session().CurrentGType);
        // An empty answer means there is no code to follow, and numbering starts at 1. The
        // proposal can be overwritten, and if the read fails the box stays empty for the user to
        // fill.
        txtCode->setText(next.isEmpty() ? QStringLiteral("1") : next);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("next film code"));
    }
    txtCode->setFocus();
}

bool frmBuildFilms::txtCode_Validate()
{
    // An empty box is let through here, so the user can leave it freely; cmdSave_Click is what
    // insists on a code.
    if (txtCode->text().isEmpty())
        return true;
    try {
        if (db::filmCodeExists(session().connection(), session().CurrentGType, txtCode->text())) {
            MsgBox(QStringLiteral("Code already exist."), vbInformation, QStringLiteral("Message"));
            txtCode->clear();
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("film code"));
    }
    // The result is true on each path. A duplicate is turned away by emptying the box, and a
    // failed check is reported without holding the user there.
    return true;
}

void frmBuildFilms::cmdSave_Click()
{
    const Session &s = session();
    // The trimmed code is used for all the checks and for the stored film, so surrounding blanks
    // cannot make a second version of a code.
    const QString code = compat::trim(txtCode->text());
    if (code.isEmpty()) {
        MsgBox(QStringLiteral("Enter the film code."), vbExclamation);
        txtCode->setFocus();
        return;
    }
    if (!db::isFilmCode(code)) {
        // The film windows number their slots by these codes.
        MsgBox(QStringLiteral("The film code must be a number."), vbExclamation);
        txtCode->setFocus();
        return;
    }
    try {
        db::Connection &c = s.connection();
        // Asked again although txtCode_Validate has asked already, because that check can fail to
        // read or be out of date by the time Save is clicked.
        if (db::filmCodeExists(c, s.CurrentGType, code)) {
            MsgBox(QStringLiteral("Format Already Exist."), vbInformation,
                   QStringLiteral("MESSAGE"));
            return;
        }
        // The log-in is asked for only after the code has passed its checks. If it is not
        // confirmed, nothing is stored and the typed film stays in the boxes.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        const db::BuildFilm film{s.CurrentGType, code, compat::trim(txtDescription->text()),
                                 chkActive->value() == vbChecked, s.CurrentRevenueID};
        if (!db::saveBuildFilm(c, film)) {
            // Another workstation took the code since the check.
            MsgBox(QStringLiteral("Format Already Exist."), vbInformation,
                   QStringLiteral("MESSAGE"));
            return;
        }
        MsgBox(QStringLiteral("Data Successfully Added."), vbInformation,
               QStringLiteral("Message"));
        // Back to the state before Add: the same film cannot be sent twice, and the next one
        // starts with a newly proposed code.
        cmdAdd->setEnabled(true);
        cmdSave->setEnabled(false);
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("film"));
    }
}

void frmBuildFilms::grdFilms_Click()
{
    const int row = grdFilms->Row();
    // Row 0 is the heading, and a row with a blank description holds no film to edit, so clicks on
    // either change nothing.
    if (row < 1 || compat::trim(grdFilms->TextMatrix(row, 2)).isEmpty())
        return;
    cmdUpdate->show();
    txtCode->setText(grdFilms->TextMatrix(row, 1));
    txtDescription->setText(grdFilms->TextMatrix(row, 2));
    // The grid holds the flag as text: a value of 1 ticks the box, and anything else, a blank
    // included, clears it.
    chkActive->setValue(compat::val(grdFilms->TextMatrix(row, 3)) == 1 ? vbChecked : vbUnchecked);
    fraDataEntry->setEnabled(true);
    // The code is the key cmdUpdate_Click stores under. If it could be edited, the change would go
    // to a different film than the one clicked.
    txtCode->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdAdd->setEnabled(true);
}

void frmBuildFilms::cmdUpdate_Click()
{
    const Session &s = session();
    try {
        // Checked before the transaction begins, so none is held open while the user types a
        // password.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        db::Connection &c = s.connection();
        {
            // The change and its audit row stand or fall together.
            db::Transaction t(c);
            db::updateBuildFilm(c, {s.CurrentGType, compat::trim(txtCode->text()),
                                    compat::trim(txtDescription->text()),
                                    chkActive->value() == vbChecked, QString()});
            LogUserUpdate(ActingUser(), s.SectionForm, audit::SaveFilm());
            t.commit();
        }
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("film"));
        // Leaves the typed values and the Update button as they are, so the user can try again.
        return;
    }
    // Reads the list again so the grid shows the stored description and flag, and puts Add and
    // Save back to their opening state.
    Form_Load();
    log(QStringLiteral("Click Save; "));
    MsgBox(QStringLiteral("Data successfully saved."), vbInformation, QStringLiteral("Save"));
    // The next change has to begin with a click on a row, which shows the button again.
    cmdUpdate->hide();
}

void frmBuildFilms::cmdClose_Click()
{
    log(QStringLiteral("Exit Build Films; "));
    reject();
}

void frmBuildFilms::done(int result)
{
    // QDialog's reject() ends in done(), so Escape and the title bar's close button are logged
    // here without handlers of their own.
    log(QStringLiteral("Exit Build Films; "));
    QDialog::done(result);
}

} // namespace ris
