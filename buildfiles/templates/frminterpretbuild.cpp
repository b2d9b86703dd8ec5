/*
 * Runs a modal dialog for maintaining interpretation templates: one tab lists them with a search
 * box, the other holds the entry boxes and a rich text editor. The constructor builds the widgets
 * once, and each exec() resets them for the session's current section. Edit loads the selected
 * row's template into the boxes, and Save gathers the boxes into one record, writes it and reloads
 * the list. TemplateMode decides between insert and update, while m_loadedCode remembers which
 * template the boxes came from. List, lookups and writes depend on the session's CurrentRevenueID,
 * so switching section empties the entry and reloads the list.
 */
#include "buildfiles/templates/frminterpretbuild.h"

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
#include "core/widgets/clsrtftable.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formattingtoolbar.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "core/widgets/richtextbox.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/interpretations.h"
#include "database/recordset.h"
#include "dialogs/doctorlookup.h"
#include "platform/components/components.h"
#include "platform/richtext/rtf.h"
#include "platform/search/codesearchcomponent.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// Serves twice: as the TemplateMode value for adding, and as the placeholder cmdNew_Click puts in
// the code box. cmdSave_Click compares the typed code with it, so no template can be added under
// the code NEW.
const QString kNew = QStringLiteral("NEW");
const QString kEdit = QStringLiteral("EDIT");
// Both kinds go to the same SearchListing call and decide which result is read afterwards: 201 is
// followed by reading Interpretation, 202 by reading Section.
constexpr int kTemplateKind = 201;
constexpr int kSectionKind = 202;

// Turns a missing session component into an exception instead of a null dereference. Callers
// therefore call it inside their try block, where the failure becomes a message.
// optDepartment_Click tests PatientSearch itself, because there a missing component is no error.
components::RadiologySearchComponent &radiologySearch()
{
    components::RadiologySearchComponent *search = session().PatientSearch.get();
    if (!search)
        throw std::runtime_error("Object variable or With block variable not set");
    return *search;
}

// Same contract as radiologySearch(): a reference that is never null, or an exception for the
// caller's try block to report.
components::CodeSearchComponent &codeSearch()
{
    components::CodeSearchComponent *search = session().CodeSearch.get();
    if (!search)
        throw std::runtime_error("Object variable or With block variable not set");
    return *search;
}

// The stored text with the old editor's stray pairs (character 236, line feed) taken out.
QString withoutStrayPairs(QString stored)
{
    // The array has no terminating zero, so the string built from it must be given its length of
    // 2. Only the two characters side by side are removed: a line feed on its own stays in the
    // text.
    const QChar pair[] = {QChar(236), QChar(10)};
    return stored.remove(QString(pair, 2));
}

// A cell of the list as the user reads it: a template's rich text as its words on one line, any
// other text as it came. The server's procedure decides the columns, the text among them.
QString listedText(const QString &cell)
{
    // The stray pairs go first, since one of them ahead of the opening brace would hide the rich
    // text marker from the test below. Cells that fail the test are returned untouched, pairs
    // included.
    const QString rtf = richtext::fromStoredRtf(withoutStrayPairs(cell));
    if (!rtf.trimmed().startsWith(QLatin1String("{\\rtf")))
        return cell;
    QTextDocument doc;
    richtext::readRtf(rtf, doc);
    // simplified() folds line breaks and runs of spaces into single spaces, so the two paragraphs
    // "Heart normal." and "Lungs clear." become "Heart normal. Lungs clear." on one grid line.
    return richtext::plainText(doc).simplified();
}

// Makes a line edit that carries an object name. The read-only ones hold names that the lookups
// and LoadTemplate fill in beside a code the user may type.
QLineEdit *makeBox(QWidget *parent, const char *name, bool readOnly = false)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(readOnly);
    return box;
}

QPushButton *pickButton(QWidget *parent, const char *name)
{
    QPushButton *b = makeButton(parent, QString::fromLatin1(name), QStringLiteral("..."));
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter in a line
    // edit could then press it. Enter has its own meaning in these boxes, see eventFilter.
    b->setAutoDefault(false);
    b->setFixedWidth(twipsToPx(400, parent));
    return b;
}

} // namespace

// The order matters: both tabs need tabBuild to exist, and connectControls dereferences the
// buttons, boxes and grid, so it has to follow all the build steps that make them. No data is read
// here; Form_Load does that at each opening.
frmInterpretBuild::frmInterpretBuild()
{
    setObjectName(QStringLiteral("frmInterpretBuild"));
    setWindowTitle(QStringLiteral("Interpretation Build File"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setModal(true);

    buildTitleBand();
    buildCommandsFrame();
    tabBuild = new QTabWidget(this);
    tabBuild->setObjectName(QStringLiteral("tabBuild"));
    buildListingTab();
    buildEntryTab();

    auto *body = new QHBoxLayout;
    body->addWidget(Frame1);
    body->addWidget(tabBuild, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addLayout(body, 1);
    resize(twipsToPx(16500, this), twipsToPx(10500, this));
    connectControls();
    buildResultTable();
    // Closing with an entry open asks what Cancel asks.
    new ClosingQuestion(
        this, [this] { return !txtCode->text().isEmpty(); },
        [] {
            return MsgBox(
                       QStringLiteral("Current entry will not be saved! Do you want to continue?"),
                       vbQuestion + vbYesNo) == vbYes;
        });
}

// The title and the section options.
void frmInterpretBuild::buildTitleBand()
{
    // Shape2 paints its own background so that the band colour Form_Load may set on its palette
    // becomes visible.
    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Box);
    Shape2->setAutoFillBackground(true);
    Label6 =
        makeLabel(Shape2, QStringLiteral("Label6"), QStringLiteral(" Interpretation Maintenance"));
    QFont bold = Label6->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    Label6->setFont(bold);
    auto *band = new QVBoxLayout(Shape2);
    band->addWidget(Label6);
    auto *sections = new QHBoxLayout;
    band->addLayout(sections);
    // Buttons are numbered from 1, matching the range Form_Load checks before it picks one. They
    // start hidden and without caption, and stay so unless Form_Load calls ShowSectionButtons.
    for (int i = 1; i <= kDepartmentButtons; ++i) {
        OptionButton *b =
            optDepartment.add(i, makeOption(Shape2, optDepartment.nameOf(i), QString()));
        b->setVisible(false);
        sections->addWidget(b);
    }
    sections->addStretch();
}

void frmInterpretBuild::buildCommandsFrame()
{
    Frame1 = makeGroup(this, QStringLiteral("Frame1"), QStringLiteral("Commands"));
    cmdNew = makeButton(Frame1, QStringLiteral("cmdNew"), QStringLiteral("&New"));
    cmdNew->setIcon(themeIcon(QStringLiteral("document-new"), QStyle::SP_FileIcon));
    cmdEdit = makeButton(Frame1, QStringLiteral("cmdEdit"), QStringLiteral("&Edit"));
    cmdEdit->setIcon(themeIcon(QStringLiteral("document-edit"), QStyle::SP_FileDialogDetailedView));
    cmdRefresh = makeButton(Frame1, QStringLiteral("cmdRefresh"), QStringLiteral("&Refresh"));
    cmdRefresh->setIcon(themeIcon(QStringLiteral("view-refresh"), QStyle::SP_BrowserReload));
    cmdResultTable =
        makeButton(Frame1, QStringLiteral("cmdResultTable"), QStringLiteral("Result Table"));
    cmdResultTable->setIcon(
        themeIcon(QStringLiteral("x-office-spreadsheet"), QStyle::SP_FileDialogListView));
    Command1 = makeButton(Frame1, QStringLiteral("Command1"), QStringLiteral("ResultEntry"));
    Command1->setIcon(themeIcon(QStringLiteral("accessories-text-editor"), QStyle::SP_FileIcon));
    // Hidden until Form_Load or a section switch finds the current revenue ID to be NU.
    Command1->hide();
    cmdClose = makeButton(Frame1, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    auto *commands = new QVBoxLayout(Frame1);
    for (QPushButton *b : {cmdNew, cmdEdit, cmdRefresh, cmdResultTable, Command1}) {
        b->setAutoDefault(false);
        commands->addWidget(b);
    }
    // The stretch pushes Close to the bottom of the frame, away from the commands above it.
    commands->addStretch();
    cmdClose->setAutoDefault(false);
    commands->addWidget(cmdClose);
    Frame1->setFixedWidth(twipsToPx(1900, this));
}

void frmInterpretBuild::buildListingTab()
{
    auto *listing = new QWidget(tabBuild);
    Label2 = makeLabel(listing, QStringLiteral("Label2"), QStringLiteral("Search"));
    txtSearch = makeBox(listing, "txtSearch");
    grdTable = new FlexGrid(listing);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    // Whole rows are selected because a row stands for one template; cmdEdit_Click takes the code
    // from column 1 whichever cell was clicked.
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *search = new QHBoxLayout;
    search->addWidget(Label2);
    search->addWidget(txtSearch, 1);
    auto *listLayout = new QVBoxLayout(listing);
    listLayout->addLayout(search);
    listLayout->addWidget(grdTable, 1);
    tabBuild->addTab(listing, QStringLiteral("Listing"));
}

void frmInterpretBuild::buildEntryTab()
{
    auto *entry = new QWidget(tabBuild);
    // These four builders create the frames, toolbar, labels and editor that the layouts below
    // place, so they must run before the first addWidget.
    buildTemplateFields(entry);
    buildClassificationFrame(entry);
    buildEditor(entry);
    buildFileCommands(entry);

    auto *marks = new QHBoxLayout;
    marks->addWidget(Frame8);
    marks->addSpacing(twipsToPx(300, this));
    marks->addWidget(tbrFormatting);
    marks->addStretch();
    marks->addWidget(makeLabel(entry, QString(), QStringLiteral("Line:")));
    marks->addWidget(lblLineBreaks);
    marks->addWidget(makeLabel(entry, QString(), QStringLiteral("Page:")));
    marks->addWidget(lblPageNum);
    auto *text = new QHBoxLayout;
    text->addWidget(txtInterpretation, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(cmdInsert);
    side->addStretch();
    text->addLayout(side);
    auto *entryLayout = new QVBoxLayout(entry);
    entryLayout->addWidget(Frame3);
    entryLayout->addLayout(marks);
    entryLayout->addLayout(text, 1);
    entryLayout->addWidget(Frame5);
    tabBuild->addTab(entry, QStringLiteral("Add / Edit"));
}

// The template's code, description, section, exam, equipment, radiologist and gender.
void frmInterpretBuild::buildTemplateFields(QWidget *entry)
{
    Frame3 = makeGroup(entry, QStringLiteral("Frame3"));
    txtCode = makeBox(Frame3, "txtCode");
    // setMaxLength cuts text set by the program as well as typed text. A stored code above the
    // limit would thus show shortened, differ from m_loadedCode, and be treated by cmdSave_Click
    // as naming another template.
    txtCode->setMaxLength(db::kTemplateCodeLength);
    txtCode->setMaximumWidth(twipsToPx(1000, this));
    txtDescription = makeBox(Frame3, "txtDescription");
    txtSectionID = makeBox(Frame3, "txtSectionID");
    cmdSection = pickButton(Frame3, "cmdSection");
    txtSection = makeBox(Frame3, "txtSection", true);
    txtExamID = makeBox(Frame3, "txtExamID");
    cmdExam = pickButton(Frame3, "cmdExam");
    txtExamName = makeBox(Frame3, "txtExamName", true);
    txtEquipment = makeBox(Frame3, "txtEquipment");
    txtRadioID = makeBox(Frame3, "txtRadioID");
    cmdRadio = pickButton(Frame3, "cmdRadio");
    txtRadio = makeBox(Frame3, "txtRadio", true);
    for (QLineEdit *code : {txtSectionID, txtExamID, txtRadioID})
        code->setMaximumWidth(twipsToPx(1300, this));
    fraGender = makeGroup(Frame3, QStringLiteral("fraGender"), QStringLiteral("Gender"));
    optMale = makeOption(fraGender, QStringLiteral("optMale"), QStringLiteral("Male"));
    optFemale = makeOption(fraGender, QStringLiteral("optFemale"), QStringLiteral("Female"));
    optNoData = makeOption(fraGender, QStringLiteral("optNoData"), QStringLiteral("No Data"));
    auto *gender = new QHBoxLayout(fraGender);
    for (OptionButton *o : {optMale, optFemale, optNoData})
        gender->addWidget(o);
    gender->addStretch();
    auto *form = new QGridLayout(Frame3);
    // Lays out one line of the form. Without a pick button the box spans columns 1 to 3, so its
    // right edge lines up with the name boxes of the rows that have code, button and name. The
    // name argument is used only together with a button.
    const auto row = [&](int r, const char *caption, QLineEdit *code, QPushButton *pick,
                         QLineEdit *name) {
        form->addWidget(makeLabel(Frame3, QString(), QString::fromLatin1(caption)), r, 0);
        if (!pick) {
            form->addWidget(code, r, 1, 1, 3);
            return;
        }
        form->addWidget(code, r, 1);
        form->addWidget(pick, r, 2);
        form->addWidget(name, r, 3);
    };
    row(0, " Code : ", txtCode, nullptr, nullptr);
    row(1, "Description : ", txtDescription, nullptr, nullptr);
    row(2, "Section : ", txtSectionID, cmdSection, txtSection);
    row(3, "Exam: ", txtExamID, cmdExam, txtExamName);
    row(4, "Equipment Used : ", txtEquipment, nullptr, nullptr);
    row(5, " Radiologist : ", txtRadioID, cmdRadio, txtRadio);
    // The gender frame sits to the right in column 4 and spans rows 0 to 2, beside code,
    // description and section.
    form->addWidget(fraGender, 0, 4, 3, 1);
    form->setColumnStretch(3, 1);
}

void frmInterpretBuild::buildClassificationFrame(QWidget *entry)
{
    Frame8 = makeGroup(entry, QStringLiteral("Frame8"));
    Label13 = makeLabel(Frame8, QStringLiteral("Label13"), QStringLiteral("Classification"));
    // The index carries meaning: button 0 is saved as "1" and button 1 as "0", and LoadTemplate
    // maps them back the same way. Reordering them would swap the classification of stored
    // templates.
    optClassification.add(
        0, makeOption(Frame8, optClassification.nameOf(0), QStringLiteral("Normal ")));
    optClassification.add(
        1, makeOption(Frame8, optClassification.nameOf(1), QStringLiteral("Complicated")));
    auto *classification = new QHBoxLayout(Frame8);
    classification->addWidget(Label13);
    classification->addWidget(optClassification[0]);
    classification->addWidget(optClassification[1]);
}

// Print, the file commands, Save and Cancel under the editor.
void frmInterpretBuild::buildFileCommands(QWidget *entry)
{
    Frame5 = makeGroup(entry, QStringLiteral("Frame5"));
    cmdPrint = makeButton(Frame5, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdPrint->setIcon(
        themeIcon(QStringLiteral("document-print"), QStyle::SP_FileDialogContentsView));
    open = makeButton(Frame5, QStringLiteral("open"), QStringLiteral("Open File"));
    open->setIcon(themeIcon(QStringLiteral("document-open"), QStyle::SP_DialogOpenButton));
    mnuSaveas = makeButton(Frame5, QStringLiteral("mnuSaveas"), QStringLiteral("Save File"));
    mnuSaveas->setIcon(themeIcon(QStringLiteral("document-save-as"), QStyle::SP_DialogSaveButton));
    cmdDelete = makeButton(Frame5, QStringLiteral("cmdDelete"), QStringLiteral("&Delete File"));
    cmdDelete->setIcon(themeIcon(QStringLiteral("edit-delete"), QStyle::SP_TrashIcon));
    cmdSave = makeButton(Frame5, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdSave->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    cmdCancel = makeButton(Frame5, QStringLiteral("cmdCancel"), QStringLiteral("Ca&ncel"));
    cmdCancel->setIcon(themeIcon(QStringLiteral("dialog-cancel"), QStyle::SP_DialogCancelButton));
    auto *bottom = new QHBoxLayout(Frame5);
    // Two loops split the row: the file commands go left of the stretch, Save and Cancel right of
    // it. All have auto-default turned off, so Enter in the dialog does not trigger a print,
    // delete or save.
    for (QPushButton *b : {cmdPrint, open, mnuSaveas, cmdDelete}) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    bottom->addStretch();
    for (QPushButton *b : {cmdSave, cmdCancel}) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
}

void frmInterpretBuild::connectControls()
{
    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmInterpretBuild::optDepartment_Click);
    // currentChanged fires for a click on a tab and for showTab() alike, so both keep the frame
    // and the Result Table button in step with the tab.
    connect(tabBuild, &QTabWidget::currentChanged, this, &frmInterpretBuild::tabBuild_Click);
    connectHandler(cmdNew, &QPushButton::clicked, this, &frmInterpretBuild::cmdNew_Click);
    connectHandler(cmdEdit, &QPushButton::clicked, this, &frmInterpretBuild::cmdEdit_Click);
    connectHandler(cmdRefresh, &QPushButton::clicked, this, &frmInterpretBuild::cmdRefresh_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmInterpretBuild::cmdClose_Click);
    connectHandler(cmdResultTable, &QPushButton::clicked, this,
                   &frmInterpretBuild::cmdResultTable_Click);
    connectHandler(Command1, &QPushButton::clicked, this, &frmInterpretBuild::Command1_Click);
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmInterpretBuild::cmdSave_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmInterpretBuild::cmdCancel_Click);
    connectHandler(cmdDelete, &QPushButton::clicked, this, &frmInterpretBuild::cmdDelete_Click);
    connectHandler(cmdSection, &QPushButton::clicked, this, &frmInterpretBuild::cmdSection_Click);
    connectHandler(cmdExam, &QPushButton::clicked, this, &frmInterpretBuild::cmdExam_Click);
    connectHandler(cmdRadio, &QPushButton::clicked, this, &frmInterpretBuild::cmdRadio_Click);
    connectHandler(cmdPrint, &QPushButton::clicked, this, &frmInterpretBuild::cmdPrint_Click);
    connectHandler(open, &QPushButton::clicked, this, &frmInterpretBuild::open_Click);
    connectHandler(mnuSaveas, &QPushButton::clicked, this, &frmInterpretBuild::mnuSaveas_Click);
    // Double click, Return in the grid and the Edit button share one handler, so a template opens
    // the same way from each.
    connectHandler(grdTable, &FlexGrid::DblClick, this, &frmInterpretBuild::cmdEdit_Click);
    // Up on row 1 leaves the grid for the search box, the way back from the Enter key that moves
    // focus from search to grid.
    connectHandler(grdTable, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        constexpr int vbKeyReturn = 13, vbKeyUp = 38;
        if (keyCode == vbKeyUp && grdTable->Row() == 1)
            txtSearch->setFocus();
        else if (keyCode == vbKeyReturn)
            cmdEdit_Click();
    });
    // Runs before the character reaches the box: it upper-cases the key and raises SearchTyped.
    // The textChanged handler below then reloads the list once and lowers the flag, so typing "a"
    // searches for "A" with a single query.
    onKeyPress(txtSearch, [this](int &key) {
        key = UpperCaseKey(key);
        SearchTyped = true;
    });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] {
        // A paste reloads nothing until the next key.
        if (!SearchTyped)
            return;
        LoadTemplateList();
        SearchTyped = false;
    });
    // Checks the code as the user leaves the box, ahead of the checks Save makes.
    onValidate(txtCode, [this] { return txtCode_Validate(); });
    // eventFilter gives these boxes their Enter behaviour, and txtCode its select-all on focus. A
    // new box with a lookup must be added here as well as there.
    for (QWidget *w : {static_cast<QWidget *>(txtSearch), static_cast<QWidget *>(txtCode),
                       static_cast<QWidget *>(txtSectionID), static_cast<QWidget *>(txtExamID),
                       static_cast<QWidget *>(txtRadioID)})
        w->installEventFilter(this);
}

// Loads before the event loop starts, so each opening of the same object begins with a cleared
// entry and a fresh list. Showing the dialog by other means than exec() would skip Form_Load.
int frmInterpretBuild::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Appends a phrase under the current employee's ID. Handlers for saving and deleting call it only
// after the database work succeeded, so a failed attempt leaves no such phrase.
void frmInterpretBuild::log(const QString &phrase) const
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

// Resets the state in a fixed order: mode and entry, then colours, then the section, then the
// list. The section comes before the list because picking its button runs optDepartment_Click,
// which can change the revenue ID the list is read for.
void frmInterpretBuild::Form_Load()
{
    Session &s = session();
    // With neither NEW nor EDIT set, the code box is read-only and Save would follow the update
    // path.
    TemplateMode.clear();
    lockCodeUnlessNew();
    m_lineLimitReported = false;
    ClearTemplateEntry();
    optClassification[0]->setValue(true);
    lblLineBreaks->setText(QStringLiteral("1"));
    lblPageNum->setText(QStringLiteral("1"));
    txtInterpretation_Change();
    // Without the section buttons no switch ever runs here, so the opening shows the button
    // for a current NU too; otherwise nuclear medicine could never reach its normal values.
    Command1->setVisible(s.CurrentRevenueID == QLatin1String("NU"));
    // The dialog object may be opened more than once. Default palettes are restored first, so
    // colours from an earlier opening do not remain when the colour scheme has been switched off
    // since.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(Shape2),
                       static_cast<QWidget *>(Label6)})
        w->setPalette(QPalette());
    for (const auto &[index, button] : optDepartment) {
        button->setPalette(QPalette());
        button->setValue(false);
        button->hide();
    }
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setAutoFillBackground(true);
        setColor(this, QPalette::Window, scheme.BackColor);
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        setColor(Shape2, QPalette::WindowText, scheme.BandColor);
        setColor(Label6, QPalette::WindowText, scheme.OtherColor);
        for (const auto &[index, button] : optDepartment) {
            button->setAutoFillBackground(true);
            setColor(button, QPalette::Window, scheme.BandColor);
        }
    }
    try {
        if (s.SetupUnifiedSections) {
            const int listed = ShowSectionButtons(optDepartment, kDepartmentButtons);
            // The index is used only when it lies between 1 and the number of buttons listed. If
            // four are listed, a result of 0 or 5 selects nothing and the session keeps its
            // section.
            const int current = FindSectionIndex(s.CurrentGType, true);
            if (current >= 1 && current <= listed)
                optDepartment[current]->setValue(true); // runs the section switch
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list of sections"));
    }
    // Needed even after a section switch has already loaded a list, because without unified
    // sections or a matching button no switch ran.
    LoadTemplateList();
    setListWidths();
    SearchTyped = false;
    showTab(kListingTab);
    // tabBuild reports only a change of tab. If the listing was already in front, showTab()
    // triggers no tabBuild_Click, so the frame is hidden here directly.
    Frame3->hide();
    Label6->setText(s.CurrentSectionName + QStringLiteral(" Interpretation Maintenance"));
}

// Switches the session to the button's section, then brings search component, entry, list, NU
// button and title into line with it. Form_Load reaches this too when it selects the current
// section's button.
void frmInterpretBuild::optDepartment_Click(int index)
{
    // Acts only for the button that is now on; one that has been turned off must not switch the
    // section.
    if (!optDepartment[index]->value())
        return;
    Session &s = session();
    try {
        SwitchSection(optDepartment.tag(index));
        // The shared search component keeps its own copy of the revenue ID, so it has to be
        // updated after SwitchSection has changed the session's.
        if (s.PatientSearch)
            s.PatientSearch->RevenueID = s.CurrentRevenueID;
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The section could not be switched."));
    }
    // Runs after a failed switch too: the message is shown, and the list is then read for whatever
    // section the session holds.
    ClearTemplateEntry();
    showTab(kListingTab);
    LoadTemplateList();
    Command1->setVisible(s.CurrentRevenueID == QLatin1String("NU"));
    Label6->setText(s.CurrentSectionName + QStringLiteral(" Interpretation Maintenance"));
}

void frmInterpretBuild::showTab(int tab)
{
    tabBuild->setCurrentIndex(tab);
}

// The entry frame is visible and Result Table enabled only while the Add / Edit tab is in front.
void frmInterpretBuild::tabBuild_Click()
{
    const bool entry = tabBuild->currentIndex() == kEntryTab;
    cmdResultTable->setEnabled(entry);
    Frame3->setVisible(entry);
}

void frmInterpretBuild::setListWidths()
{
    // Code and description as the list always had them; the marks after them wide enough to read.
    const int widths[] = {200, 1000, 5500, 1300, 3000, 2800, 800};
    // Stops at the shorter of the two, since the procedure decides how many columns arrive. With
    // four columns the first four widths apply; with nine, the last two columns keep the width
    // they have.
    for (int col = 0; col < grdTable->Cols() && col < int(std::size(widths)); ++col)
        grdTable->setColWidth(col, widths[col]);
}

// Reads the list for the current section and the search text. Redraw is off while cells are
// rewritten and must be switched on again on both ways out, or the grid would stay frozen after an
// error.
void frmInterpretBuild::LoadTemplateList()
{
    const Session &s = session();
    grdTable->setRedraw(false);
    try {
        grdTable->bind(db::templateList(s.connection(), s.CurrentRevenueID, txtSearch->text(),
                                        s.UserDoctorID));
        // Fixed rows and columns are skipped, as they hold headings and not data. Each remaining
        // cell is put through listedText, so a template's formatting codes do not appear in the
        // list.
        for (int row = grdTable->FixedRows(); row < grdTable->Rows(); ++row)
            for (int col = grdTable->FixedCols(); col < grdTable->Cols(); ++col)
                grdTable->setTextMatrix(row, col, listedText(grdTable->TextMatrix(row, col)));
        setListWidths();
    } catch (const std::exception &e) {
        grdTable->setRedraw(true);
        ShowReadFailure(e, QStringLiteral("list"));
        return;
    }
    grdTable->setRedraw(true);
}

// Empties the entry and forgets the loaded code. An empty txtCode is also what tells Cancel and
// the closing question that there is nothing to lose, so it must be called after an entry is
// finished.
void frmInterpretBuild::ClearTemplateEntry()
{
    for (QLineEdit *box : {txtCode, txtDescription, txtSectionID, txtSection, txtExamID,
                           txtExamName, txtRadio, txtRadioID, txtEquipment})
        box->clear();
    txtInterpretation->clear();
    for (OptionButton *o : {optMale, optFemale, optNoData})
        o->setValue(false);
    m_loadedCode.clear();
}

// Reads TemplateMode, so the mode must be set before the call. Only a new template may have its
// code typed; for an existing one the code identifies the row to update.
void frmInterpretBuild::lockCodeUnlessNew()
{
    txtCode->setReadOnly(TemplateMode != kNew);
}

void frmInterpretBuild::cmdNew_Click()
{
    ClearTemplateEntry();
    log(QStringLiteral("Click Add; "));
    showTab(kEntryTab);
    TemplateMode = kNew;
    lockCodeUnlessNew();
    // From here on the code box is not empty, so Cancel and closing ask for confirmation even
    // before the user has typed anything.
    txtCode->setText(kNew);
    txtDescription->setFocus();
}

void frmInterpretBuild::cmdEdit_Click()
{
    TemplateMode = kEdit;
    lockCodeUnlessNew();
    // Loads only when the grid has a data row and the current row is one of them; an empty list or
    // a heading row loads nothing. Column 1 must therefore stay the code column.
    if (grdTable->Rows() > grdTable->FixedRows() && grdTable->Row() >= grdTable->FixedRows())
        LoadTemplate(grdTable->TextMatrix(grdTable->Row(), 1));
    log(QStringLiteral("Click Edit; "));
}

// Fetches one template through the session's search component, then reads exam name, radiologist,
// gender and equipment with separate queries. An error in between is reported, and the boxes
// filled up to then keep their values.
void frmInterpretBuild::LoadTemplate(const QString &code)
{
    const Session &s = session();
    try {
        components::RadiologySearchComponent &search = radiologySearch();
        // The component is shared through the session and may still carry a section from an
        // earlier search, so the filter is emptied and the current revenue ID set before
        // searching.
        search.SectionID.clear();
        search.RevenueID = s.CurrentRevenueID;
        if (!search.SearchListing(code, kTemplateKind, true)) {
            MsgBox(QStringLiteral("Sorry, the interpretation you selected cannot be found."),
                   vbExclamation);
            // The row the user picked no longer matches a template, so the list is read again to
            // show what is there now.
            LoadTemplateList();
            return;
        }
        const db::InterpretationRecord &t = search.Interpretation;
        txtCode->setText(t.Code);
        // Kept for cmdSave_Click, which compares it with the code box to make sure an update goes
        // to this same template.
        m_loadedCode = t.Code;
        txtDescription->setText(t.Description);
        txtSectionID->setText(t.SectionID);
        txtSection->setText(t.SectionName);
        // Stray pairs are removed before conversion, as in listedText, so the editor and the list
        // show the same text.
        txtInterpretation->setTextRTF(richtext::fromStoredRtf(withoutStrayPairs(t.Interpretation)));
        showTab(kEntryTab);
        txtCode->setFocus();
        txtExamID->setText(t.ExamCode);
        db::Connection &c = s.connection();
        if (const std::optional<db::TemplateMarks> marks =
                db::templateMarks(c, s.CurrentRevenueID, txtCode->text())) {
            txtExamName->setText(marks->examName);
            txtRadio->setText(marks->radName);
            txtRadioID->setText(marks->radCode);
            if (marks->gender == QLatin1String("M"))
                optMale->setValue(true);
            else if (marks->gender == QLatin1String("F"))
                optFemale->setValue(true);
            else
                optNoData->setValue(true);
        } else {
            txtExamName->clear();
        }
        // A stored "1" selects button 0, Normal; any other value selects button 1, Complicated.
        // This is the reverse of what cmdSave_Click writes.
        optClassification[compat::val(t.Normal) == 1 ? 0 : 1]->setValue(true);
        if (const std::optional<QString> equipment =
                db::templateEquipment(c, s.CurrentRevenueID, code))
            txtEquipment->setText(*equipment);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("template"));
    }
}

// Returns false to refuse the code: when it is empty, or when the section already has a template
// under it. Outside NEW mode the box is read-only, so there is nothing to check.
bool frmInterpretBuild::txtCode_Validate()
{
    if (TemplateMode != kNew)
        return true;
    if (txtCode->text().isEmpty()) {
        MsgBox(QStringLiteral("Please enter a valid code."), vbInformation);
        return false;
    }
    try {
        const Session &s = session();
        if (db::templateCodeExists(s.connection(), s.CurrentRevenueID, txtCode->text())) {
            MsgBox(QStringLiteral("Code already existed..."), vbInformation,
                   QStringLiteral("Message"));
            return false;
        }
    } catch (const std::exception &) {
        // The check only helps the typing; Save checks again.
    }
    return true;
}

// Checks run from cheap to costly: code present, code valid, code not taken, then login, and only
// then the write. Each early return leaves the boxes as they are, so the user can correct the
// entry and save again.
void frmInterpretBuild::cmdSave_Click()
{
    Session &s = session();
    const QString code = compat::trim(txtCode->text());
    if (code.isEmpty()) {
        MsgBox(QStringLiteral("Please select an interpretation first."), vbInformation);
        return;
    }
    const bool adding = TemplateMode == kNew;
    try {
        db::Connection &c = s.connection();
        // A code never typed over ("NEW") or taken meanwhile would be saved under that code.
        if (adding && (code == kNew || txtCode->text().isEmpty())) {
            MsgBox(QStringLiteral("Please enter a valid code."), vbInformation);
            showTab(kEntryTab);
            txtCode->setFocus();
            return;
        }
        // A longer code would be cut short by the box the next time it is opened.
        if (adding && code.size() > db::kTemplateCodeLength) {
            MsgBox(QStringLiteral("A template code has at most %1 characters.")
                       .arg(db::kTemplateCodeLength),
                   vbExclamation);
            showTab(kEntryTab);
            txtCode->setFocus();
            return;
        }
        // A rewrite goes to the template the entry was loaded from. A code that names another
        // template (put in by hand, or the tab opened without Edit) would write over its text.
        const bool another = !adding && txtCode->text() != m_loadedCode;
        // Loaded A1 and the box still says A1: no check, the update goes ahead. Loaded A1 but the
        // box says B2: refused if B2 exists; if not, the update below finds no row and reports
        // that nothing was saved. With nothing loaded, m_loadedCode is empty and any code counts
        // as another.
        if ((adding || another) && db::templateCodeExists(c, s.CurrentRevenueID, txtCode->text())) {
            MsgBox(QStringLiteral("Code already existed..."), vbInformation,
                   QStringLiteral("Message"));
            showTab(kEntryTab);
            txtCode->setFocus();
            return;
        }
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        db::TemplateEntry t;
        t.revenueId = s.CurrentRevenueID;
        t.code = txtCode->text();
        t.description = txtDescription->text();
        t.sectionId = txtSectionID->text();
        // The text is stored in the counterpart of the form that LoadTemplate reads through
        // fromStoredRtf; the two conversions have to stay a pair.
        t.interpretation = richtext::toStoredRtf(txtInterpretation->TextRTF());
        t.normal = optClassification[0]->value() ? QStringLiteral("1") : QStringLiteral("0");
        t.radCode = txtRadioID->text();
        // With neither Male nor Female chosen the stored value is N, whether No Data was picked or
        // nothing at all. LoadTemplate shows such a value as No Data.
        t.gender = optMale->value()     ? QStringLiteral("M")
                   : optFemale->value() ? QStringLiteral("F")
                                        : QStringLiteral("N");
        {
            // The template and its audit row stand or fall together.
            db::Transaction transaction(c);
            if (adding) {
                t.examCode = txtExamID->text();
                db::insertTemplate(c, t);
            } else {
                t.examCode = compat::trim(txtExamID->text());
                // False means no template was updated, for instance because it was deleted while
                // the entry was open. The transaction is rolled back and no audit row is written
                // for a save that did not happen.
                if (!db::updateTemplate(c, t)) {
                    transaction.rollback();
                    MsgBox(QStringLiteral("The template %1 is no longer in this section's list; "
                                          "nothing was saved.")
                               .arg(code),
                           vbExclamation);
                    return;
                }
            }
            // Stays ahead of commit(): if writing the audit row throws, the commit is skipped and
            // the user sees the save failure.
            LogUserUpdate(ActingUser(), s.SectionForm,
                          adding ? audit::SaveNewInterpretation()
                                 : audit::SaveEditedInterpretation());
            transaction.commit();
        }
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("template"));
        return;
    }
    log(QStringLiteral("Click Save ") + code + QStringLiteral("; "));
    MsgBox(QStringLiteral("The entry has been saved."), vbInformation);
    // Reached only after the commit. Emptying the boxes also means closing the dialog now asks
    // nothing.
    ClearTemplateEntry();
    showTab(kListingTab);
    LoadTemplateList();
}

// Asks only when the code box holds something, the same test the closing question uses. Any answer
// but Yes keeps the entry; otherwise it is dropped and the list is read again.
void frmInterpretBuild::cmdCancel_Click()
{
    if (!txtCode->text().isEmpty() &&
        MsgBox(QStringLiteral("Current entry will not be saved! Do you want to continue?"),
               vbQuestion + vbYesNo) != vbYes)
        return;
    ClearTemplateEntry();
    showTab(kListingTab);
    LoadTemplateList();
}

// Deletes the template whose code is in the entry box, not the row selected in the list. Login
// comes before the confirmation, so a refused login ends the action without the question.
void frmInterpretBuild::cmdDelete_Click()
{
    const Session &s = session();
    const QString code = compat::trim(txtCode->text());
    if (code.isEmpty()) {
        MsgBox(QStringLiteral("Please select an interpretation first."), vbInformation);
        return;
    }
    if (s.SetupLoginID && !VerifyUserLogin())
        return;
    if (MsgBox(QStringLiteral("Are you sure to Delete the Coded Result? "), vbQuestion + vbYesNo) !=
        vbYes)
        return;
    try {
        // A false result means no template with this code was found in the section. It gets its
        // own message, apart from a database error, which arrives as an exception.
        if (!db::deleteTemplate(s.connection(), compat::trim(s.CurrentRevenueID), code)) {
            MsgBox(QStringLiteral("The template %1 is not in this section's list; nothing was "
                                  "deleted.")
                       .arg(code),
                   vbExclamation);
            return;
        }
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The template could not be deleted. Nothing was deleted."));
        return;
    }
    MsgBox(QStringLiteral("Record Successfully Deleted!"), vbInformation);
    log(QStringLiteral("Click Delete Code") + code + QStringLiteral("; "));
    showTab(kListingTab);
    LoadTemplateList();
    SearchTyped = false;
}

void frmInterpretBuild::cmdRefresh_Click()
{
    log(QStringLiteral("Click Refresh; "));
    LoadTemplateList();
}

void frmInterpretBuild::cmdClose_Click()
{
    // Takes the same way as the window's close button, so the closing question applies here too.
    close();
}

// Uses the typed section code as the search text and replaces both code and name with the result.
// When nothing is chosen, SearchListing returns false and both boxes keep their contents.
void frmInterpretBuild::cmdSection_Click()
{
    try {
        components::RadiologySearchComponent &search = radiologySearch();
        if (!search.SearchListing(txtSectionID->text(), kSectionKind, true))
            return;
        txtSectionID->setText(search.Section.RevenueID);
        txtSection->setText(search.Section.SectionName);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("section"));
    }
}

// Runs the exam lookup for one kind of listing and fills in code and name together. The same kind
// goes to SearchListing and examPicked, because the result is read according to the listing it
// came from.
void frmInterpretBuild::pickExam(int kind)
{
    try {
        components::CodeSearchComponent &search = codeSearch();
        // Only this listing needs to be told which section to search; the other kinds leave the
        // component's OtherSectionID alone.
        if (kind == components::CodeSearchComponent::OtherSectionListing)
            search.OtherSectionID = session().CurrentRevenueID;
        QString criteria = compat::trim(txtExamID->text());
        if (!search.SearchListing(criteria, kind))
            return;
        const components::CodeSearchComponent::ExamPick picked = search.examPicked(kind);
        txtExamID->setText(picked.code);
        txtExamName->setText(picked.name);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("exam"));
    }
}

void frmInterpretBuild::cmdExam_Click()
{
    const QString &form = session().SectionForm;
    using Search = components::CodeSearchComponent;
    // XRAY, CTSCAN and ULTRA have listings of their own. Any other form name falls through to the
    // general listing, which pickExam narrows to the current revenue ID.
    pickExam(form == QLatin1String("XRAY")     ? Search::XRayExamListing
             : form == QLatin1String("CTSCAN") ? Search::CTExamListing
             : form == QLatin1String("ULTRA")  ? Search::UltraSoundListing
                                               : Search::OtherSectionListing);
}

void frmInterpretBuild::txtExamID_Enter()
{
    // Enter searches the section's own exams, as the button does.
    cmdExam_Click();
}

void frmInterpretBuild::cmdRadio_Click()
{
    try {
        clsRadiologist radiologist;
        // The radiologist's ID and names are read only after Validate succeeds; otherwise the
        // boxes keep what they had. On success the typed code is replaced by the one found.
        if (!radiologist.Validate(txtRadioID->text()))
            return;
        txtRadioID->setText(radiologist.DoctorID());
        txtRadio->setText(radiologist.FirstName() + QLatin1Char(' ') + radiologist.LastName());
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("radiologist"));
    }
}

// Handles Enter in the search and lookup boxes, select-all in the code box, and clicks on two
// labels. Returning true ends the event here, so the box and the dialog never see that key;
// anything not handled goes on to QDialog.
bool frmInterpretBuild::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (event->type() == QEvent::MouseButtonRelease &&
                (watched == lblUpdate || watched == lblCancelNoResult)) {
                if (watched == lblUpdate)
                    lblUpdate_Click();
                else
                    lblCancelNoResult_Click();
                return true;
            }
            if (event->type() == QEvent::FocusIn && watched == txtCode) {
                // Deferred to the next turn of the event loop, because a mouse click that gives
                // focus is still being processed and would clear a selection made now. With the
                // box as context, the timer does nothing if the box is destroyed first.
                QTimer::singleShot(0, txtCode, [box = txtCode] { box->selectAll(); });
                return false;
            }
            if (event->type() != QEvent::KeyPress)
                return QDialog::eventFilter(watched, event);
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Qt reports the main key as Key_Return and the keypad one as Key_Enter; both count.
            const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            if (!enter)
                return QDialog::eventFilter(watched, event);
            if (watched == txtSearch) {
                grdTable->setRedraw(false);
                // Scrolls the current row to the top but never above the first data row: with one
                // fixed row and Row() at 0, the result is 1.
                grdTable->setTopRow(std::max(grdTable->Row(), grdTable->FixedRows()));
                grdTable->setRedraw(true);
                grdTable->setFocus();
                // This key press is used up by moving the focus, so it takes a second Enter, now
                // in the grid, to open the template.
                return true;
            }
            if (watched == txtSectionID) {
                cmdSection_Click();
                return true;
            }
            if (watched == txtExamID) {
                txtExamID_Enter();
                return true;
            }
            if (watched == txtRadioID) {
                cmdRadio_Click();
                return true;
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

} // namespace ris
