/*
 * Lets the user look up an exam of the current section, give it a result form format, and maintain
 * the list of formats on a panel that lies over the exam boxes. A look-up leaves the exam in two
 * static strings, fills the boxes from them and reads the format the exam has now; Save then sends
 * the exam and format codes that stand in the boxes. On the panel, Add prepares an empty entry for
 * cmdSave2_Click, while a click on a grid row loads that format for cmdUpdate_Click. Both of these
 * end by emptying the entry, reloading the grid and returning to the browse state. Form_Load has
 * to run before the dialog is shown, which exec sees to.
 */
#include "buildfiles/exams/frmbuildformformats.h"

#include "buildfiles/buildcontrols.h"
#include "buildfiles/exams/frmsearchformformats.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/exambuild.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace ris {

namespace {

// The box belongs to its Qt parent, which deletes it, so the form's member pointers need no delete
// of their own.
QLineEdit *lineBox(QWidget *parent, const char *name, bool readOnly = false)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(readOnly);
    return b;
}

} // namespace

// Both builders must run before connectControls, because the members are null until then and the
// connections need the real controls.
frmBuildFormFormats::frmBuildFormFormats()
{
    setObjectName(QStringLiteral("frmBuildFormFormats"));
    setWindowTitle(QStringLiteral("BUILD FILE: Result Form Formats"));

    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Box);
    Shape2->setAutoFillBackground(true);
    Label6 = makeLabel(Shape2, QStringLiteral("Label6"), QStringLiteral("Exam Form Formats"));
    QFont heading = Label6->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    Label6->setFont(heading);
    (new QHBoxLayout(Shape2))->addWidget(Label6);

    // The two frames and the formats panel share one place: the panel lies over the frames.
    QWidget *frames = buildExamFrames();
    buildFormatsPanel();
    // The loop finds only buttons that exist already, so it has to follow both builders. Without
    // it, Enter in a line box could also press an auto-default button of the dialog, on top of the
    // look-up that onEnter runs.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);

    auto *stack = new QStackedLayout;
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(frames);
    stack->addWidget(fmeAdd);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addLayout(stack, 1);
    resize(twipsToPx(8400, this), twipsToPx(6000, this));
    connectControls();

    // The panel is hidden after it has joined the stack, since StackAll keeps the widgets of the
    // stack visible together. The window thus starts on the exam frames, and Update stays away
    // until a grid row is chosen.
    fmeAdd->setVisible(false);
    cmdUpdate->setVisible(false);
}

// The exam searched and the format given to its result, with the window's commands.
QWidget *frmBuildFormFormats::buildExamFrames()
{
    auto *frames = new QWidget(this);
    Frame1 = makeGroup(frames, QStringLiteral("Frame1"), QStringLiteral("Search Exam"));
    txtExamID = lineBox(Frame1, "txtExamID");
    txtExam = lineBox(Frame1, "txtExam", true);
    cmdSearch = makeButton(Frame1, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    auto *exam = new QHBoxLayout(Frame1);
    exam->addWidget(txtExamID);
    exam->addWidget(cmdSearch);
    exam->addWidget(txtExam, 1);

    Frame2 = makeGroup(frames, QStringLiteral("Frame2"), QStringLiteral("Format Exam Result"));
    txtFormatID = lineBox(Frame2, "txtFormatID");
    txtFormat = lineBox(Frame2, "txtFormat", true);
    cmdFormat = makeButton(Frame2, QStringLiteral("cmdFormat"), QStringLiteral("..."));
    cmdSave =
        captionedButton(Frame2, QStringLiteral("cmdSave"),
                        themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton),
                        QStringLiteral("&Save"));
    cmdView = captionedButton(Frame2, QStringLiteral("cmdView"),
                              themeIcon(QStringLiteral("document-new"), QStyle::SP_FileIcon),
                              QStringLiteral("&New Format"));
    cmdClose =
        captionedButton(Frame2, QStringLiteral("cmdClose"),
                        themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton),
                        QStringLiteral("&Close"));
    auto *format = new QGridLayout(Frame2);
    format->addWidget(txtFormatID, 0, 0);
    format->addWidget(cmdFormat, 0, 1);
    format->addWidget(txtFormat, 0, 2, 1, 2);
    auto *formatButtons = new QHBoxLayout;
    formatButtons->addStretch();
    formatButtons->addWidget(cmdSave);
    formatButtons->addWidget(cmdView);
    formatButtons->addWidget(cmdClose);
    format->addLayout(formatButtons, 1, 0, 1, 4);
    // Column 2 takes the spare width, so the description grows with the window while the code box
    // and its button keep their size.
    format->setColumnStretch(2, 1);
    for (QPushButton *b : {cmdSearch, cmdFormat})
        b->setFixedWidth(twipsToPx(450, this));
    for (QLineEdit *b : {txtExamID, txtFormatID})
        b->setMaximumWidth(twipsToPx(1800, this));
    auto *framesLayout = new QVBoxLayout(frames);
    framesLayout->setContentsMargins(0, 0, 0, 0);
    framesLayout->addWidget(Frame1);
    framesLayout->addWidget(Frame2);
    framesLayout->addStretch();
    return frames;
}

// The list of formats with the entry of a new or changed one.
void frmBuildFormFormats::buildFormatsPanel()
{
    fmeAdd = makeGroup(this, QStringLiteral("fmeAdd"), QStringLiteral("Format Exam Result"));
    // The panel hides the frames it lies over.
    fmeAdd->setAutoFillBackground(true);
    grdExam = new FlexGrid(fmeAdd);
    grdExam->setObjectName(QStringLiteral("grdExam"));
    cmdAdd = captionedButton(fmeAdd, QStringLiteral("cmdAdd"),
                             themeIcon(QStringLiteral("list-add"), QStyle::SP_FileIcon),
                             QStringLiteral("&Add"));
    cmdUpdate = captionedButton(fmeAdd, QStringLiteral("cmdUpdate"),
                                themeIcon(QStringLiteral("view-refresh"), QStyle::SP_BrowserReload),
                                QStringLiteral("&Update"));
    cmdSave2 =
        captionedButton(fmeAdd, QStringLiteral("cmdSave2"),
                        themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton),
                        QStringLiteral("S&ave"));
    cmdCancel =
        captionedButton(fmeAdd, QStringLiteral("cmdCancel"),
                        themeIcon(QStringLiteral("dialog-cancel"), QStyle::SP_DialogCancelButton),
                        QStringLiteral("Canc&el"));
    // Code, name and Active tick share this group, so one setEnabled on it opens or closes the
    // whole entry. The code box has an enabled state of its own besides, which cmdAdd_Click and
    // grdExam_Click set.
    fraAddFormat = makeGroup(fmeAdd, QStringLiteral("fraAddFormat"));
    txtNewFormatID = lineBox(fraAddFormat, "txtNewFormatID");
    txtNewFormat = lineBox(fraAddFormat, "txtNewFormat");
    chkActive = makeCheck(fraAddFormat, QStringLiteral("chkActive"), QStringLiteral("&Active"));
    auto *entry = new QGridLayout(fraAddFormat);
    entry->addWidget(
        makeLabel(fraAddFormat, QStringLiteral("lblNewCode"), QStringLiteral(" Code    :")), 0, 0);
    entry->addWidget(txtNewFormatID, 0, 1);
    entry->addWidget(chkActive, 0, 2);
    entry->addWidget(
        makeLabel(fraAddFormat, QStringLiteral("lblNewFormat"), QStringLiteral(" Format :")), 1, 0);
    entry->addWidget(txtNewFormat, 1, 1, 1, 2);
    entry->setColumnStretch(1, 1);
    auto *panelButtons = new QHBoxLayout;
    panelButtons->addStretch();
    for (QPushButton *b : {cmdAdd, cmdUpdate, cmdSave2, cmdCancel})
        panelButtons->addWidget(b);
    auto *panel = new QVBoxLayout(fmeAdd);
    panel->addWidget(grdExam, 1);
    panel->addWidget(fraAddFormat);
    panel->addLayout(panelButtons);
}

// Enter in a code box and the button beside it lead to the same look-up, so a change to SearchExam
// or cmdFormat_Click reaches both ways in.
void frmBuildFormFormats::connectControls()
{
    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmBuildFormFormats::SearchExam);
    onEnter(txtExamID, [this] { SearchExam(); });
    onEnter(txtFormatID, [this] { cmdFormat_Click(); });
    connectHandler(cmdFormat, &QPushButton::clicked, this, &frmBuildFormFormats::cmdFormat_Click);
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmBuildFormFormats::cmdSave_Click);
    connectHandler(cmdView, &QPushButton::clicked, this, &frmBuildFormFormats::cmdView_Click);
    // Close goes through QDialog::close, so closeEvent runs and writes the exit line to the log.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connectHandler(cmdAdd, &QPushButton::clicked, this, &frmBuildFormFormats::cmdAdd_Click);
    connectHandler(cmdSave2, &QPushButton::clicked, this, &frmBuildFormFormats::cmdSave2_Click);
    connectHandler(cmdUpdate, &QPushButton::clicked, this, &frmBuildFormFormats::cmdUpdate_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmBuildFormFormats::cmdCancel_Click);
    connect(grdExam, &FlexGrid::Click, this, &frmBuildFormFormats::grdExam_Click);
}

// The constructor runs once for the shared instance, so whatever must be fresh at each opening
// belongs in Form_Load, which runs here before the modal loop starts.
int frmBuildFormFormats::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmBuildFormFormats::Form_Load()
{
    // The colours are read again at each opening; with the scheme switched off the controls keep
    // the colours they have.
    if (session().SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(this, QPalette::Window, scheme.BackColor);
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        setColor(Label6, QPalette::WindowText, scheme.OtherColor);
    }
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                     QStringLiteral("Open BUILD FILE: Result Form Formats; "));
    LoadFormatList();
}

// The exit line is written before the base class handles the close.
void frmBuildFormFormats::closeEvent(QCloseEvent *event)
{
    RunHandler([&] {
        FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                         QStringLiteral("Exit BUILD FILE: Result Form Formats; "));
        QDialog::closeEvent(event);
    });
}

// F10 brings up the formats panel when the focus is in the format code box, on the window itself,
// nowhere, or outside this window. With the focus in another of its controls, such as txtExamID,
// F10 goes to the base class like every other key.
void frmBuildFormFormats::keyPressEvent(QKeyEvent *event)
{
    RunHandler([&] {
        const QWidget *focus = QApplication::focusWidget();
        if (event->key() == Qt::Key_F10 &&
            (focus == txtFormatID || focus == nullptr || focus == this || !isAncestorOf(focus))) {
            showPanel();
            return;
        }
        QDialog::keyPressEvent(event);
    });
}

// The panel and the exam frames fill the same place, so making it visible is not enough: raise
// puts it on top of them.
void frmBuildFormFormats::showPanel()
{
    fmeAdd->setVisible(true);
    fmeAdd->raise();
}

// The text of the new-code box goes to the search together with the section. Both saves therefore
// empty that box before they call this, or the code just saved would go along as a criterion.
void frmBuildFormFormats::LoadFormatList()
{
    const Session &s = session();
    try {
        const db::RecordSet rs =
            s.connection().call(QStringLiteral("RADIOLOGY..spRadio_SearchFormFormats"),
                                {s.CurrentRevenueID, txtNewFormatID->text(), QStringLiteral("0")});
        // An answer without rows leaves the grid as it was.
        if (rs.eof())
            return;
        grdExam->bind(rs);
        // Columns 2 and 3 are the code and name that grdExam_Click copies into the entry. Column
        // 5, the active flag, gets width 0 but is still read there through TextMatrix, so the
        // column order matters beyond the display.
        const int widths[] = {100, 0, 800, 2500, 0, 0, 0};
        // The second bound keeps the loop inside the grid if the answer has fewer than seven
        // columns.
        for (int c = 0; c < 7 && c < grdExam->Cols(); ++c)
            grdExam->setColWidth(c, widths[c]);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list"));
    }
}

// The two statics are handed over for the result, and SearchExam reads them straight afterwards.
// Being static, they outlast a single look-up, until forgetLastExam empties them.
void frmBuildFormFormats::FindFormatExam(const QString &criteria)
{
    pickSectionExam(session(), criteria, s_examCode, s_examName);
}

void frmBuildFormFormats::SearchExam()
{
    const Session &s = session();
    try {
        FindFormatExam(txtExamID->text());
        // The typed criterion gives way to the code of the exam found, because cmdSave_Click later
        // sends the text of this box as the exam code.
        txtExamID->setText(s_examCode);
        txtExam->setText(s_examName);
        // The format is asked for by the code found and the current section, not by what was
        // typed.
        const db::RecordSet rs = s.connection().call(QStringLiteral("RADIOLOGY..SpUltra_FormType"),
                                                     {s_examCode, s.CurrentRevenueID});
        txtFormatID->setText(rs.eof() ? QString() : rs.text(QStringLiteral("FORMTYPE")));
        txtFormat->setText(rs.eof() ? QString() : rs.text(QStringLiteral("FormDescription")));
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("exam"));
    }
}

void frmBuildFormFormats::cmdFormat_Click()
{
    frmSearchFormFormats::pickInto(QStringLiteral("FORMATS"), txtFormatID, txtFormat);
}

// Only the exam code is checked here; the format code is sent just as it stands, an empty one
// included. The message of success comes after both the empty answer and the exception have been
// ruled out.
void frmBuildFormFormats::cmdSave_Click()
{
    const Session &s = session();
    if (txtExamID->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Please select an exam first."), vbInformation,
               QStringLiteral("Message"));
        return;
    }
    try {
        const db::RecordSet rs =
            s.connection().call(QStringLiteral("RADIOLOGY..spRadio_SaveExamFormFormats"),
                                {s.CurrentRevenueID, txtExamID->text(), txtFormatID->text()});
        // The procedure reports an unknown exam in its answer and not as an error, so a missing
        // row and a Saved of 0 both count as nothing saved.
        if (rs.eof() || rs.field(QStringLiteral("Saved")).toInt() == 0) {
            MsgBox(QStringLiteral("Sorry, the exam you entered cannot be found."), vbExclamation,
                   QStringLiteral("Message"));
            return;
        }
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("form format of the exam"));
        return;
    }
    MsgBox(QStringLiteral("Record Saved."), vbInformation, QStringLiteral("Message"));
}

// The resting state of the panel: the list can be looked through, the entry is closed, and Add is
// the way to a new format. cmdAdd_Click sets the opposite of each of these, except that Update is
// hidden in both.
void frmBuildFormFormats::browseState()
{
    cmdSave2->setEnabled(false);
    cmdUpdate->setVisible(false);
    fraAddFormat->setEnabled(false);
    cmdAdd->setEnabled(true);
}

void frmBuildFormFormats::cmdView_Click()
{
    showPanel();
    browseState();
}

// Cancel only hides the panel. Text left in the entry stays in its boxes until Add empties them or
// a grid click replaces it.
void frmBuildFormFormats::cmdCancel_Click()
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                     QStringLiteral("Cancel BUILD FILE: Result Form Formats; "));
    fmeAdd->setVisible(false);
}

// Update is hidden here because an entry begun with Add has no existing format behind it; it is
// stored by cmdSave2_Click.
void frmBuildFormFormats::cmdAdd_Click()
{
    fraAddFormat->setEnabled(true);
    cmdSave2->setEnabled(true);
    cmdAdd->setEnabled(false);
    txtNewFormatID->clear();
    txtNewFormat->clear();
    cmdUpdate->setVisible(false);
    // A grid click may have locked the code box before. Enabling the group does not undo that,
    // since the box was disabled on its own account.
    txtNewFormatID->setEnabled(true);
    chkActive->setValue(vbChecked);
}

void frmBuildFormFormats::grdExam_Click()
{
    const int r = grdExam->Row();
    // Row 0 holds the headings, and a row without a code has no format to change, so a click on
    // either leaves the entry alone.
    if (r < 1 || grdExam->TextMatrix(r, 2).trimmed().isEmpty())
        return;
    cmdUpdate->setVisible(true);
    txtNewFormatID->setText(grdExam->TextMatrix(r, 2));
    txtNewFormat->setText(grdExam->TextMatrix(r, 3));
    const QString active = grdExam->TextMatrix(r, 5);
    // Only a numeric flag equal to 1 ticks the box. A flag of 1 gives Active, while 0 or text that
    // is not a number gives an unticked box.
    chkActive->setValue(compat::isNumeric(active) && compat::val(active) == 1 ? vbChecked
                                                                              : vbUnchecked);
    // The code tells cmdUpdate_Click which format to change, so it is locked while name and Active
    // tick stay open. Were it editable, the update would be sent for another code than the row
    // clicked.
    txtNewFormatID->setEnabled(false);
    fraAddFormat->setEnabled(true);
}

bool frmBuildFormFormats::FormatCodeExists(const QString &code)
{
    return db::formatCodeExists(session().connection(), code);
}

// Stores a new format: empty boxes are refused first, then a code already in use, and only then is
// the user asked to log in. A refusal at any of these points leaves the typed entry in place.
void frmBuildFormFormats::cmdSave2_Click()
{
    const Session &s = session();
    if (txtNewFormatID->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Please enter the format code."), vbInformation,
               QStringLiteral("MESSAGE"));
        txtNewFormatID->setFocus();
        return;
    }
    if (txtNewFormat->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Please enter the format name."), vbInformation,
               QStringLiteral("MESSAGE"));
        txtNewFormat->setFocus();
        return;
    }
    try {
        if (FormatCodeExists(txtNewFormatID->text())) {
            MsgBox(QStringLiteral("Format Already Exist."), vbInformation,
                   QStringLiteral("MESSAGE"));
            return;
        }
        // The log-in is asked for only where the setup wants it, and a user who is not verified
        // ends the save before the write.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        try {
            s.connection().call(
                QStringLiteral("RADIOLOGY..spRadio_BuildExamFormat"),
                {txtNewFormatID->text(), txtNewFormat->text(), s.CurrentRevenueID,
                 chkActive->value() == vbChecked ? QStringLiteral("1") : QStringLiteral("0")});
        } catch (const db::DbError &) {
            // Another workstation may have added the code since the check above.
            if (FormatCodeExists(txtNewFormatID->text())) {
                MsgBox(QStringLiteral("Format Already Exist."), vbInformation,
                       QStringLiteral("MESSAGE"));
                return;
            }
            // A database error with the code still unused has some other cause, so it is passed on
            // to the outer handler, which reports it as a failed save.
            throw;
        }
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("form format"));
        return;
    }
    // Reached only after the write went through, so the log does not name formats that were
    // refused or failed.
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                     QStringLiteral("Click Save new format: ") +
                                         txtNewFormat->text().trimmed() + QStringLiteral("; "));
    MsgBox(QStringLiteral("Saving Completed."), vbInformation, QStringLiteral("Notification"));
    // The boxes are emptied before LoadFormatList because it sends the code box's text with its
    // query. The log line above has to come earlier still, as it reads the name from the box.
    txtNewFormatID->clear();
    txtNewFormat->clear();
    chkActive->setValue(vbUnchecked);
    LoadFormatList();
    browseState();
}

// Changes the name and Active flag of the format whose code grdExam_Click put into the locked box.
// The code goes out unchanged and the name trimmed. A failure returns before the entry is emptied,
// so the user can try again.
void frmBuildFormFormats::cmdUpdate_Click()
{
    const Session &s = session();
    try {
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        db::updateFormFormat(s.connection(), txtNewFormatID->text(), txtNewFormat->text().trimmed(),
                             chkActive->value() == vbChecked);
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("form format"));
        return;
    }
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID, QStringLiteral("Click Update format: ") +
                                                              txtNewFormat->text().trimmed() +
                                                              QStringLiteral("; "));
    MsgBox(QStringLiteral("Saving Completed."), vbInformation, QStringLiteral("Notification"));
    // As after a new format, the entry is emptied first, then the list is read again, and
    // browseState comes last and hides Update, since no row is loaded any more.
    txtNewFormatID->clear();
    txtNewFormat->clear();
    chkActive->setValue(vbUnchecked);
    LoadFormatList();
    browseState();
}

} // namespace ris
