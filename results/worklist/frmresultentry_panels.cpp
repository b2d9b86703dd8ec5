// The result window's controls: the hidden data fields, the entry panel with the patient header,
// reading block and editor, the button bar and the floating panels.
#include "results/worklist/frmresultentry.h"

#include "core/controls.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/resultblocks.h"
#include "core/twips.h"
#include "core/widgets/asruler.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formattingtoolbar.h"
#include "core/widgets/richtextbox.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace ris {

namespace {

// The object name is the key by which findChild can reach a control that no member keeps, such as
// txtCheckWord. The parent deletes the edit, so callers may drop the returned pointer. The edit
// accepts typing unless the caller passes true for readOnly.
QLineEdit *makeEdit(QWidget *parent, const char *name, bool readOnly = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    return e;
}

// There is no read-only flag here as there is in makeEdit: the box comes back editable, and a
// viewer such as txtDiagnosis has to call setReadOnly(true) on it afterwards.
QTextEdit *makeText(QWidget *parent, const char *name)
{
    auto *t = new QTextEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    return t;
}

// The format governs what is shown and typed, month first, so 03/04 is the fourth of March. Code
// that reads the value gets a QDate from date() and does not depend on this text.
QDateEdit *makeDate(QWidget *parent, const char *name)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    return d;
}

FlexGrid *makeGrid(QWidget *parent, const char *name)
{
    auto *g = new FlexGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

// A floating panel: a raised frame with its title, hidden until a routine shows it.
QFrame *makePanel(QWidget *parent, const char *name, const QString &title, QVBoxLayout *&body,
                  const char *closeName = nullptr)
{
    QFrame *panel = makeFrame(parent, QString::fromLatin1(name), QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    // The panel floats over other controls of the window, and a plain Qt child does not paint a
    // background of its own. Without this the controls beneath would show through the gaps between
    // the panel's contents.
    panel->setAutoFillBackground(true);
    // Handed back through the reference so the caller can append its controls below the title row.
    // The panel owns the layout, so the pointer is good for as long as the panel lives. A caller
    // that reuses one variable for several panels has to fill each before making the next, since
    // the next call overwrites it.
    body = new QVBoxLayout(panel);
    auto *head = new QHBoxLayout;
    if (!title.isEmpty()) {
        // The label's object name is the panel's name plus "Title", so "pctDoctors" gives
        // "pctDoctorsTitle". Callers that want another name look the label up by this one and
        // rename it. With an empty title no label is made, and such a lookup would return null.
        QLabel *caption =
            makeLabel(panel, QString::fromLatin1(name) + QStringLiteral("Title"), title);
        QFont f = caption->font();
        f.setBold(true);
        caption->setFont(f);
        head->addWidget(caption);
    }
    // The stretch takes the free width of the row, which pushes the close button to the right edge
    // even when there is no caption.
    head->addStretch();
    // A panel made without a close name has no button here, so it must be hidden from elsewhere,
    // by a button of its own or from code.
    if (closeName) {
        QPushButton *close = makePictureButton(
            panel, QString::fromLatin1(closeName),
            themeIcon(QStringLiteral("window-close"), QStyle::SP_TitleBarCloseButton),
            QStringLiteral("Close"));
        close->setFlat(true);
        // Closing hides the panel and destroys nothing: the text, grid rows and ticks in it are
        // still there when it is shown again. Code that needs an empty panel has to clear it
        // before showing it.
        QObject::connect(close, &QPushButton::clicked, panel, &QWidget::hide);
        head->addWidget(close);
    }
    body->addLayout(head);
    // An explicit hide also holds when the parent window is shown, so the panel stays out of sight
    // until its own show() is called.
    panel->hide();
    return panel;
}

} // namespace

// Fills the hidden frame Picture1 with the fields that hold the request's data as text, the sex
// and civil status options, the result date and the text boxes behind the result pages. The
// controls are real widgets although the user does not see them, so code reads and writes them as
// it would visible ones. The boxes must exist before their documents are attached.
void frmResultEntry::buildDataFields()
{
    Picture1 = makeFrame(this, QStringLiteral("Picture1"));
    auto *l = new QGridLayout(Picture1);
    int n = 0;
    // Takes the member pointer by reference, so the new edit is stored in the window's field and
    // placed in the same step. The running count n gives the cell, four to a row: txtDoctorID
    // comes ninth with n = 8 and lands in row 2, column 0. Inserting a field shifts those after
    // it, which matters little in a hidden frame.
    const auto add = [&](QLineEdit *&field, const char *name) {
        field = makeEdit(Picture1, name);
        l->addWidget(field, n / 4, n % 4);
        ++n;
    };
    add(txtTransNo, "txtTransNo");
    add(txtHospNo, "txtHospNo");
    add(txtAdmNo, "txtAdmNo");
    add(txtTest, "txtTest");
    add(txtControlNum, "txtControlNum");
    add(txtTransDate, "txtTransDate");
    add(txtAdmDate, "txtAdmDate");
    add(txtRoomNo, "txtRoomNo");
    add(txtDoctorID, "txtDoctorID");
    add(txtDoctor, "txtDoctor");
    add(txtRadioID, "txtRadioID");
    add(txtRadio, "txtRadio");
    add(txtSname, "txtSname");
    add(txtFname, "txtFname");
    add(txtMname, "txtMname");
    add(txtBirth, "txtBirth");
    add(txtAge, "txtAge");
    add(txtTelNum, "txtTelNum");
    add(txtAddress, "txtAddress");
    add(txtPayService, "txtPayService");
    add(txtInterpretationCode, "txtInterpretationCode");
    // Sex and civil status are two choices: each set is exclusive on its own, though both lie in
    // the one hidden box.
    auto *sexGroup = new QButtonGroup(Picture1);
    static const char *const sexes[] = {"Male", "Female"};
    // The index is the option's meaning: optSex[0] is Male and optSex[1] is Female. The text and
    // the array must keep the same order, or code that tests an index would read the wrong choice.
    for (int i = 0; i < 2; ++i) {
        optSex[i] =
            makeOption(Picture1, controlArrayName("optSex", i), QString::fromLatin1(sexes[i]));
        sexGroup->addButton(optSex[i]);
    }
    auto *civilGroup = new QButtonGroup(Picture1);
    static const char *const civil[] = {"Child",    "Single",    "Married",
                                        "Widow/er", "Separated", "Divorced"};
    // As with the sex options, position carries the meaning: optCivil[0] is Child, optCivil[2] is
    // Married and optCivil[5] is Divorced. The loop bound, the list of captions and the member
    // array have to change together.
    for (int i = 0; i < 6; ++i) {
        optCivil[i] =
            makeOption(Picture1, controlArrayName("optCivil", i), QString::fromLatin1(civil[i]));
        civilGroup->addButton(optCivil[i]);
    }
    dtpResultDate = makeDate(Picture1, "dtpResultDate");
    // Slots 0 and 1 have no box, and the numbering of the real ones starts at 2. They are set to
    // null so that a use by mistake can be tested for; a loop over the array has to start at 2.
    RichTextBox[0] = RichTextBox[1] = nullptr;
    for (int i = 2; i <= 12; ++i) {
        RichTextBox[i] = new QTextEdit(Picture1);
        RichTextBox[i]->setObjectName(QStringLiteral("RichTextBox%1").arg(i));
    }
    // Made after the boxes, so the window deletes the documents after the boxes showing them.
    PageBlocks = std::make_unique<ResultPageBlocks>(this);
    // Each box shows the document held by PageBlocks under the same number, so an edit made
    // through either is seen by both. The range First to Last must lie within 2 to 12, as these
    // are the slots the loop above filled.
    for (int i = ResultPageBlocks::First; i <= ResultPageBlocks::Last; ++i)
        RichTextBox[i]->setDocument(PageBlocks->block(i));
    cmdDirectPrintVerify = makeButton(Picture1, QStringLiteral("cmdDirectPrintVerify"),
                                      QStringLiteral("Direct Print/Verif&y"));
    connectHandler(cmdDirectPrintVerify, &QPushButton::clicked, this,
                   &frmResultEntry::cmdDirectPrintVerify_Click);
    // Hiding the frame hides its children with it, so the fields, options and boxes need no hide()
    // of their own.
    Picture1->hide();
}

// Builds the main column of the window: pctEntry holds the bordered frame Shape1, and the three
// builders called below stack their parts in its layout from top to bottom. They parent their
// controls to Shape1, so it must be made before they run, and the order of the calls is the order
// on screen.
void frmResultEntry::buildEntryPanel()
{
    pctEntry = makeFrame(this, QStringLiteral("pctEntry"));
    // Widths in this window are given in twips, 1440 to the inch, and converted for the display.
    // At 96 dots per inch 13365 twips come to 891 pixels. The button bar uses the same figure as
    // its minimum, which keeps the two in line.
    pctEntry->setFixedWidth(twipsToPx(13365, this));
    Shape1 = makeFrame(pctEntry, QStringLiteral("Shape1"), QFrame::Box);
    auto *outer = new QVBoxLayout(pctEntry);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Shape1);
    auto *inner = new QVBoxLayout(Shape1);
    inner->setContentsMargins(6, 6, 6, 6);
    inner->setSpacing(4);

    buildPatientHeader(inner);
    buildReadingBlock(inner);
    buildEditorArea(inner);

    // The file menu of the editor.
    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menuBar"));
    mnuFile = makeMenu(menu, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuSaveAs = makeAction(mnuFile, QStringLiteral("mnuSaveAs"), QStringLiteral("&Save As"),
                           QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuOpen = makeAction(mnuFile, QStringLiteral("mnuOpen"), QStringLiteral("&Open"),
                         QKeySequence(Qt::CTRL | Qt::Key_O));
    // The bar serves as the owner of the menu and its two actions and takes no room in the window.
    // The members mnuFile, mnuSaveAs and mnuOpen remain usable from code.
    menu->hide();
}

// The patient header: two columns of label and value.
void frmResultEntry::buildPatientHeader(QVBoxLayout *inner)
{
    Picture2 = makeFrame(Shape1, QStringLiteral("Picture2"));
    auto *head = new QGridLayout(Picture2);
    head->setContentsMargins(0, 0, 0, 0);
    head->setVerticalSpacing(2);
    // Makes a read-only edit, stores it in the member and sets its label to the left. The column
    // given is the label's, and the edit goes in the next one, so calls use 0 or 2. The span
    // counts the edit's columns alone: the surgical history passes 3 and covers columns 1 to 3,
    // the rest of the row.
    const auto headField = [&](QLineEdit *&field, const char *name, const char *label, int row,
                               int col, int span = 1) {
        field = makeEdit(Picture2, name, true);
        // The label's name is the edit's with its first three letters exchanged for "lbl":
        // "txtPatientName" gives "lblPatientName". A field name must therefore begin with a
        // three-letter prefix. The edit is passed along too, so it has to exist before its label
        // is made.
        head->addWidget(makeCaptionLabel(Picture2,
                                         QStringLiteral("lbl") + QString::fromLatin1(name).mid(3),
                                         QString::fromLatin1(label), field),
                        row, col);
        head->addWidget(field, row, col + 1, 1, span);
    };
    headField(txtPatientName, "txtPatientName", "Patient Name :", 0, 0);
    headField(txtHospitalNo, "txtHospitalNo", "Hospital No. :", 0, 2);
    headField(txtRefPhysician, "txtRefPhysician", "Ref. Physician :", 1, 0);
    headField(txtIDNum, "txtIDNum", "Admission No. :", 1, 2);
    headField(txtPatientAddress, "txtPatientAddress", "Address :", 2, 0);
    headField(txtTransNum, "txtTransNum", "Accession No. :", 2, 2);
    headField(txtAdmDiagnosis, "txtAdmDiagnosis", "Admitting Diagnosis :", 3, 0);
    headField(txtRoomNum, "txtRoomNum", "Room No. :", 3, 2);
    headField(txtReason, "txtReason", "Reason for Imaging Requests :", 4, 0);
    headField(txtAgeSex, "txtAgeSex", "Age/Sex :", 4, 2);
    headField(txtSurgical, "txtSurgical", "Surgical History :", 5, 0, 3);
    // Spare width goes to the two edit columns at three to one, since names, addresses and
    // diagnoses on the left run longer than the numbers on the right. The label columns keep their
    // natural width.
    head->setColumnStretch(1, 3);
    head->setColumnStretch(3, 1);
    inner->addWidget(Picture2);
}

// The reading block: three rows of readers, dates and the file number.
void frmResultEntry::buildReadingBlock(QVBoxLayout *inner)
{
    auto *reading = new QGridLayout;
    reading->setVerticalSpacing(2);
    // Stores the button in the member and also returns it, so that reader can make the button and
    // add it to its row in one expression. The width of 375 twips, 25 pixels at 96 dots per inch,
    // is enough for the three dots.
    const auto picker = [&](QPushButton *&button, const char *name) {
        button = makeButton(Shape1, QString::fromLatin1(name), QStringLiteral("..."));
        button->setFixedWidth(twipsToPx(375, this));
        return button;
    };
    // Makes one reader's set: label, read-only name, code and picker button. The name cannot be
    // typed, so it changes through code alone, while the code field sits beside it unseen. The
    // label goes in the given column and the name with its button in the next, so row 1, column 2
    // fills columns 2 and 3 of the second row.
    const auto reader = [&](QLabel *&label, const char *labelName, const char *caption,
                            QLineEdit *&name, const char *nameName, QLineEdit *&code,
                            const char *codeName, QPushButton *&button, const char *buttonName,
                            int row, int col) {
        name = makeEdit(Shape1, nameName, true);
        // A null codeName means this reader has no code field in the block, and the member passed
        // for it is set to null. Both the name and the hidden test below depend on that check.
        code = codeName ? makeEdit(Shape1, codeName) : nullptr;
        if (code)
            code->hide();
        label = makeCaptionLabel(Shape1, QString::fromLatin1(labelName),
                                 QString::fromLatin1(caption), name);
        reading->addWidget(label, row, col);
        auto *box = new QHBoxLayout;
        box->setSpacing(2);
        box->addWidget(name, 1);
        box->addWidget(picker(button, buttonName));
        reading->addLayout(box, row, col + 1);
    };
    // A throwaway target for the radiologist, the one reader here without a code field: the reader
    // lambda needs something to assign its null to, and no member of the window is touched.
    QLineEdit *noCode = nullptr;
    reader(Label15, "Label15", "Radiologist", txtRadiologist, "txtRadiologist", noCode, nullptr,
           cmdRadiologist, "cmdRadiologist", 0, 0);
    reader(Label13, "Label13", "Rad. Technologist", txtRadTech, "txtRadTech", txtRadTechID,
           "txtRadTechID", cmdRadCode, "cmdRadCode", 0, 2);
    txtDateVerified = makeEdit(Shape1, "txtDateVerified", true);
    lblFinalize = makeCaptionLabel(Shape1, QStringLiteral("lblFinalize"),
                                   QStringLiteral("Finalize date"), txtDateVerified);
    reading->addWidget(lblFinalize, 0, 4);
    reading->addWidget(txtDateVerified, 0, 5);
    reader(Label9_3, "Label9_3", "Co-Radiologist ", txtRadio3, "txtRadio3", txtRadioID3,
           "txtRadioID3", cmdRadio3, "cmdRadio3", 1, 0);
    reader(Label9_5, "Label9_5", "Resident ", txtRadio2, "txtRadio2", txtRadioID2, "txtRadioID2",
           cmdRadio2, "cmdRadio2", 1, 2);
    txtNumcase = makeEdit(Shape1, "txtNumcase");
    Label45 =
        makeCaptionLabel(Shape1, QStringLiteral("Label45"), QStringLiteral("Num Case"), txtNumcase);
    reading->addWidget(Label45, 1, 4);
    reading->addWidget(txtNumcase, 1, 5);
    reader(Label9_4, "Label9_4", "Co-Radiologist ", txtRadio4, "txtRadio4", txtRadioID4,
           "txtRadioID4", cmdRadio4, "cmdRadio4", 2, 0);
    dtpExamDate = makeDate(Shape1, "dtpExamDate");
    // The picker's lowest date stands for "no exam date", shown blank.
    dtpExamDate->setMinimumDate(QDate(1900, 1, 1));
    // Qt shows this text in place of the date when the value equals the minimum. It is a single
    // space because Qt takes an empty text to mean that no special value is set, and the minimum
    // would then show as an ordinary date.
    dtpExamDate->setSpecialValueText(QStringLiteral(" "));
    // Starts the picker at "no exam date". It must come after the minimum is set, as it reads that
    // value back. Code that takes the date from here has to compare it with minimumDate() first,
    // because date() returns the minimum and not an invalid date when the field looks blank.
    dtpExamDate->setDate(dtpExamDate->minimumDate());
    lblExamDate = makeCaptionLabel(Shape1, QStringLiteral("lblExamDate"),
                                   QStringLiteral("Exam Date "), dtpExamDate);
    reading->addWidget(lblExamDate, 2, 2);
    auto *examBox = new QHBoxLayout;
    examBox->addWidget(dtpExamDate);
    imgNoteFromPacs = makeLabel(Shape1, QStringLiteral("imgNoteFromPacs"));
    imgNoteFromPacs->setPixmap(
        themeIcon(QStringLiteral("dialog-information"), QStyle::SP_MessageBoxInformation)
            .pixmap(16, 16));
    // The icon starts hidden and takes no room in the row until it is shown; the stretch after it
    // keeps the picker and the icon together at the left.
    imgNoteFromPacs->hide();
    examBox->addWidget(imgNoteFromPacs);
    examBox->addStretch();
    reading->addLayout(examBox, 2, 3);
    buildFileNumberFrame();
    // The frame has to be built by the call above before it can be placed. It covers columns 4 and
    // 5, under the label and edit of the finalize date and the case number.
    reading->addWidget(fraFilenum, 2, 4, 1, 2);
    // Columns 1, 3 and 5 hold the edits and share the spare width equally, while the label columns
    // between them stay as narrow as their captions.
    reading->setColumnStretch(1, 2);
    reading->setColumnStretch(3, 2);
    reading->setColumnStretch(5, 2);
    inner->addLayout(reading);
    // The readers whose pickers are reached only from code.
    cmdRadio = makeButton(Shape1, QStringLiteral("cmdRadio"), QStringLiteral("..."));
    cmdDoctor = makeButton(Shape1, QStringLiteral("cmdDoctor"), QStringLiteral("..."));
    cmdRadio->hide();
    cmdDoctor->hide();
}

// Builds the file number group and leaves it in fraFilenum for buildReadingBlock to place. The
// edit is made before its caption because the caption takes it as an argument, and the row then
// reads caption, edit and three buttons.
void frmResultEntry::buildFileNumberFrame()
{
    fraFilenum = makeGroup(Shape1, QStringLiteral("fraFilenum"));
    auto *fileBox = new QHBoxLayout(fraFilenum);
    fileBox->setContentsMargins(2, 0, 2, 0);
    txtFileNo = makeEdit(fraFilenum, "txtFileNo");
    fileBox->addWidget(makeCaptionLabel(fraFilenum, QStringLiteral("lblFileNo"),
                                        QStringLiteral("File No. "), txtFileNo));
    txtFileNo->setMinimumWidth(twipsToPx(1200, this));
    // The edit is the one item here with a stretch, so it takes the spare width. The minimum set
    // above, 80 pixels at 96 dots per inch, keeps it readable when the column is narrow.
    fileBox->addWidget(txtFileNo, 1);
    cmdFileNum = makeButton(fraFilenum, QStringLiteral("cmdFileNum"), QStringLiteral("..."));
    CmdNewFileNo = makeButton(fraFilenum, QStringLiteral("CmdNewFileNo"), QStringLiteral("*New"));
    cmdOk = makeButton(fraFilenum, QStringLiteral("cmdOk"), QStringLiteral("Save"));
    cmdFileNum->setFixedWidth(twipsToPx(375, this));
    for (QPushButton *b : {cmdFileNum, CmdNewFileNo, cmdOk})
        fileBox->addWidget(b);
}

// The ruler, the page box and the formatting toolbar over the editor, and the editor.
void frmResultEntry::buildEditorArea(QVBoxLayout *inner)
{
    asRuler11 = new asRuler1(Shape1);
    asRuler11->setObjectName(QStringLiteral("asRuler11"));
    asRuler11->setFixedHeight(twipsToPx(255, this));
    asRuler11->setRulerMode(1);
    inner->addWidget(asRuler11);
    auto *bar = new QHBoxLayout;
    tbrFormatting = new FormattingToolbar(Shape1);
    // The 16 positions, separators counted; the pictures are the image list's (wireEditor).
    static const char *const keys[17] = {
        nullptr,     "Font",        nullptr,      "Bold",      "Italic",    "Underline",
        nullptr,     "Image",       "Color",      "Lowercase", "Uppercase", nullptr,
        "AlignLeft", "AlignCenter", "AlignRight", "Bullets",   nullptr};
    // Slot 0 has no button, so a loop over tbrButton must start at 1. The other slots are filled
    // below, separators included: 2, 6, 11 and 16 are separators and the remaining twelve are
    // buttons. Adding a key in the middle renumbers those after it, in the array and in their
    // object names.
    tbrButton[0] = nullptr;
    for (int i = 1; i <= 16; ++i) {
        tbrButton[i] = keys[i] ? tbrFormatting->addButton(QString::fromLatin1(keys[i]))
                               : tbrFormatting->addSeparator();
        tbrButton[i]->setObjectName(QStringLiteral("tbrFormatting_%1").arg(i));
    }
    // Position 7 is the "Image" key in the list above. The number has to follow if the keys are
    // rearranged.
    tbrButton[7]->setToolTip(QStringLiteral("Load an Image to Text Area"));
    bar->addWidget(tbrFormatting, 1);
    cmdCoded = makeButton(Shape1, QStringLiteral("cmdCoded"), QStringLiteral("Coded Templates"));
    bar->addWidget(cmdCoded);
    picInfo = makeFrame(Shape1, QStringLiteral("picInfo"), QFrame::StyledPanel);
    auto *info = new QHBoxLayout(picInfo);
    info->setContentsMargins(4, 0, 4, 0);
    info->addWidget(makeLabel(picInfo, QStringLiteral("lblResVer"), QStringLiteral("Res.Ver")));
    lblVersioNum = makeLabel(picInfo, QStringLiteral("lblVersioNum"));
    info->addWidget(lblVersioNum);
    Label38 = makeLabel(picInfo, QStringLiteral("Label38"), QStringLiteral("Page"));
    info->addWidget(Label38);
    lblPageNum = makeLabel(picInfo, QStringLiteral("lblPageNum"), QStringLiteral("1"));
    lblPageNum->setToolTip(QStringLiteral("double-click for result template settings"));
    info->addWidget(lblPageNum);
    bar->addWidget(picInfo);
    inner->addLayout(bar);

    // The namespace is needed: inside this class the plain name RichTextBox means the member array
    // of hidden page boxes, which hides the class of the same name.
    txtInterpretation = new ris::RichTextBox(Shape1);
    txtInterpretation->setObjectName(QStringLiteral("txtInterpretation"));
    // The editor is the one item in the column with a stretch, so extra height goes to it and the
    // rows above and the label below keep their size.
    inner->addWidget(txtInterpretation, 1);
    lblLineBreaks = makeLabel(Shape1, QStringLiteral("lblLineBreaks"), QStringLiteral("1"));
    inner->addWidget(lblLineBreaks);
}

// Builds the bar from a table: an entry names the member to fill, the object name, caption, icon
// with its fallback and the handler for a click. The place in the table is the place in the grid,
// so moving an entry moves its button. Show Options is made apart because it spans two columns.
void frmResultEntry::buildButtonBar()
{
    pctButtons = makeFrame(this, QStringLiteral("pctButtons"));
    pctButtons->setMinimumWidth(twipsToPx(13365, this));
    auto *grid = new QGridLayout(pctButtons);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    struct Button {
        // Pointers to members let one static table serve whichever window is being built: they say
        // which field or handler is meant, and the object is supplied in the loop through this.
        QPushButton *frmResultEntry::*member;
        const char *name;
        const char *caption;
        const char *icon;
        QStyle::StandardPixmap fallback;
        void (frmResultEntry::*action)();
    };
    using F = frmResultEntry;
    // Both rows must keep nine entries. A missing one would be filled with zeros, and the loop
    // below would then write through a null member pointer. In the captions a single ampersand
    // marks the shortcut letter and a doubled one shows as an ampersand, so "Draft && &Print"
    // reads "Draft & Print" with P as the shortcut.
    static const Button rows[2][9] = {
        {
            {&F::cmdSave, "cmdSave", "&Draft", "document-save", QStyle::SP_DialogSaveButton,
             &F::cmdSave_Click},
            {&F::cmdPrint1, "cmdPrint1", "Previe&w", "document-print-preview",
             QStyle::SP_FileDialogContentsView, &F::cmdPrint1_Click},
            {&F::cmdPrint, "cmdPrint", "Draft && &Print", "document-print",
             QStyle::SP_DialogSaveButton, &F::cmdPrint_Click},
            {&F::cmdSaveVerify, "cmdSaveVerify", "&Verify", "dialog-ok-apply",
             QStyle::SP_DialogApplyButton, &F::cmdSaveVerify_Click},
            {&F::cmdPrintVerify, "cmdPrintVerify", "Verify && &Print", "document-print",
             QStyle::SP_DialogApplyButton, &F::cmdPrintVerify_Click},
            {&F::cmdView, "cmdView", "View Versions", "view-history", QStyle::SP_FileDialogListView,
             &F::cmdView_Click},
            {&F::cmdViewImages, "cmdViewImages", "PACS", "image-x-generic", QStyle::SP_DesktopIcon,
             &F::cmdViewImages_Click},
            {&F::cmdPreviousresult, "cmdPreviousresult", "Prev Results", "document-open-recent",
             QStyle::SP_FileDialogBack, &F::cmdPreviousresult_Click},
            {&F::cmdClose, "cmdClose", "Close", "window-close", QStyle::SP_DialogCloseButton,
             &F::cmdClose_Click},
        },
        {
            {&F::cmdCodedTemp, "cmdCodedTemp", "Coded Temp.", "view-list-details",
             QStyle::SP_FileDialogDetailedView, &F::ShowCodedTemplates},
            {&F::cmdNormalTemp, "cmdNormalTemp", "Normal Temp.", "view-list-text",
             QStyle::SP_FileDialogListView, &F::ShowNormalTemplates},
            {&F::cmdDraftHistory, "cmdDraftHistory", "Draft History", "view-history",
             QStyle::SP_FileDialogInfoView, &F::cmdDraftHistory_Click},
            {&F::Spellcheck, "Spellcheck", "Spell Check", "tools-check-spelling",
             QStyle::SP_DialogHelpButton, &F::Spellcheck_Click},
            {&F::cmdInsert, "cmdInsert", "&Insert Table", "insert-table",
             QStyle::SP_FileDialogDetailedView, &F::cmdInsert_Click},
            {&F::cmdInsertImage, "cmdInsertImage", "Image", "insert-image", QStyle::SP_FileIcon,
             &F::cmdInsertImage_Click},
            {&F::cmdDictate, "cmdDictate", "Dictate", "audio-input-microphone",
             QStyle::SP_MediaVolume, &F::cmdDictate_Click},
            {&F::cmdFilmsReleased, "cmdFilmsReleased", "Films Released", "go-next",
             QStyle::SP_ArrowForward, &F::cmdFilmsReleased_Click},
            {&F::cmdFilms, "cmdFilms", "Films Used", "view-media-playlist", QStyle::SP_DirIcon,
             &F::cmdFilms_Click},
        },
    };
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 9; ++c) {
            const Button &b = rows[r][c];
            QPushButton *button =
                makeButton(pctButtons, QString::fromLatin1(b.name), QString::fromLatin1(b.caption));
            button->setIcon(themeIcon(QString::fromLatin1(b.icon), b.fallback));
            // Two thirds of the design height, with the first row slightly taller. At 96 dots per
            // inch 765 twips are 51 pixels and give 34, while 735 are 49 and give 32 after the
            // fraction is dropped. Multiplying before dividing keeps the loss to that last
            // fraction.
            button->setMinimumHeight(twipsToPx(r == 0 ? 765 : 735, this) * 2 / 3);
            // Stores the button in the window's own field, so code elsewhere can reach it as
            // cmdSave, cmdPrint and so on.
            this->*(b.member) = button;
            connectHandler(button, &QPushButton::clicked, this, b.action);
            grid->addWidget(button, r, c);
        }
    cmdOptions =
        makeButton(pctButtons, QStringLiteral("cmdOptions"), QStringLiteral("Show Options"));
    cmdOptions->setIcon(themeIcon(QStringLiteral("configure"), QStyle::SP_FileDialogDetailedView));
    connectHandler(cmdOptions, &QPushButton::clicked, this, &frmResultEntry::cmdOptions_Click);
    // Third row, under the last two of the nine columns.
    grid->addWidget(cmdOptions, 2, 7, 1, 2);
}

// Runs the panel builders, adds a set of working controls that stay hidden and then places the
// panels. Qt stacks a new child above its older siblings, so the panels cover whatever was built
// before this call; controls made later on the same window would lie over them. The builders must
// run before the table of places, which reads the panel pointers they set.
void frmResultEntry::buildFloatingPanels()
{
    buildInterpretationsPanel();
    buildListPanels();
    buildVersionPanel();
    buildFingerPrintPanel();
    buildReasonPanel();
    buildPacsLogInPanel();
    buildTextPanels();
    buildPreviousResultsPanel();

    QVBoxLayout *body = nullptr;
    // The editor's working controls for pictures, pasted text and the spell check: never shown.
    auto *picInsert = makeFrame(this, QStringLiteral("picInsert"));
    picInsert->hide();
    // No member keeps these boxes, so their object names are the way to find them. As direct
    // children of the window in no layout, they need their own hide().
    for (const char *name :
         {"dlgRTBEditor", "dlgtxtInterpretation", "txtPreInterpret", "txtMSWordFormatReset"})
        makeText(this, name)->hide();
    makeEdit(this, "txtCheckWord")->hide();
    auto *chkStop = new CheckBox(QStringLiteral("Stop"), this);
    chkStop->setObjectName(QStringLiteral("chkStop"));
    chkStop->hide();
    tmrStartSpell = new QTimer(this);
    tmrStartSpell->setObjectName(QStringLiteral("tmrStartSpell"));
    // The timer fires once for each start and then stops, so a repeat needs another start(). No
    // interval is set here, and a start() without one would fire as soon as the event loop runs.
    tmrStartSpell->setSingleShot(true);

    fraOptions = makePanel(this, "fraOptions", QStringLiteral("Options"), body);
    for (const char *c : {"Result Grid", "Films Released", "Prev. Result", "Prev. Interpretation",
                          "Images", "Dictate", "C&oded", "&Films Used"})
        body->addWidget(new QPushButton(QString::fromLatin1(c), fraOptions));
    // findChildren lists the buttons in the order they were made, so index 3 is "Prev.
    // Interpretation". This holds because the frame was made without a close button: with one,
    // that would be index 0 and index 3 would become "Prev. Result". Putting a caption ahead of it
    // in the list moves the name in the same way.
    fraOptions->findChildren<QPushButton *>().at(3)->setObjectName(QStringLiteral("cmdPrevious"));

    // Design places and sizes in twips, until the load places them again.
    const struct {
        QFrame *panel;
        int left, top, width, height;
    } places[] = {
        {pctInterpretations, 150, 3660, 10245, 8385}, {pctDoctors, 1380, 1440, 5265, 5295},
        {picSupplies, 150, 3480, 9195, 3255},         {pctOptions, 5600, 7500, 6285, 2235},
        {pctPrevious, 7500, 6450, 5505, 2865},        {pctDiagnosis, 2040, 2100, 9465, 1725},
        {pctToolTip, 1740, 2610, 9825, 1155},         {pctPreviousResults, 1560, 2610, 10065, 6705},
        {picPACSLogIn, 1380, 7350, 5175, 2535},       {pctResultVersion, 3000, 1050, 9735, 4995},
        {pctFingerPrint, 3000, 1050, 6435, 2415},     {pctReasonEdit, 3000, 1050, 9285, 2985},
    };
    for (const auto &p : places)
        p.panel->setGeometry(twipsToPx(p.left, this), twipsToPx(p.top, this),
                             twipsToPx(p.width, this), twipsToPx(p.height, this));
}

// The coded templates' search, list and preview.
void frmResultEntry::buildInterpretationsPanel()
{
    QVBoxLayout *body = nullptr;
    pctInterpretations = makePanel(this, "pctInterpretations",
                                   QStringLiteral("Coded Interpretations"), body, "Image8");
    // Renames the caption made by makePanel, so a later search must use Label33. The lookup is
    // dereferenced unchecked and relies on the panel having a title.
    pctInterpretations->findChild<QLabel *>(QStringLiteral("pctInterpretationsTitle"))
        ->setObjectName(QStringLiteral("Label33"));
    txtInterpretSearch = makeEdit(pctInterpretations, "txtInterpretSearch");
    auto *search = new QHBoxLayout;
    search->addWidget(makeCaptionLabel(pctInterpretations, QStringLiteral("Label34"),
                                       QStringLiteral("Search( Description)"), txtInterpretSearch));
    search->addWidget(txtInterpretSearch, 1);
    body->addLayout(search);
    grdInterpretations = makeGrid(pctInterpretations, "grdInterpretations");
    body->addWidget(grdInterpretations);
    // Qualified for the same reason as the editor: the member array hides the class name within
    // these methods.
    txtInterpretPreview = new ris::RichTextBox(pctInterpretations);
    txtInterpretPreview->setObjectName(QStringLiteral("txtInterpretPreview"));
    txtInterpretPreview->setReadOnly(true);
    txtInterpretPreview2 = makeText(pctInterpretations, "txtInterpretPreview2");
    body->addWidget(txtInterpretPreview);
    body->addWidget(txtInterpretPreview2);
    // The second preview sits below the first in the same layout and takes no room while hidden.
    // Code can swap the two by showing one and hiding the other, and the layout closes the gap.
    txtInterpretPreview2->hide();
}

// The doctors, supplies, options and verified versions.
void frmResultEntry::buildListPanels()
{
    // One variable serves the four panels in turn. makePanel replaces it each time, so the widgets
    // of a panel have to be added before the next is made, or they would end up in the wrong one.
    QVBoxLayout *body = nullptr;
    pctDoctors = makePanel(this, "pctDoctors", QStringLiteral("Doctors"), body, "Image7");
    pctDoctors->findChild<QLabel *>(QStringLiteral("pctDoctorsTitle"))
        ->setObjectName(QStringLiteral("lblDoctors"));
    grdDoctors = makeGrid(pctDoctors, "grdDoctors");
    body->addWidget(grdDoctors);

    picSupplies = makePanel(this, "picSupplies", QStringLiteral("Supplies"), body, "Image11");
    grdSupplies = makeGrid(picSupplies, "grdSupplies");
    txtEntry = makeEdit(picSupplies, "txtEntry");
    txtRevenueID = makeEdit(picSupplies, "txtRevenueID");
    // Kept out of the layout and hidden: it holds a value alongside the visible entry and would
    // otherwise show at the panel's corner.
    txtRevenueID->hide();
    body->addWidget(grdSupplies);
    body->addWidget(txtEntry);

    pctOptions = makePanel(this, "pctOptions", QStringLiteral("Options"), body, "imgCloseOptions");
    // The two buttons of this panel are not stored in members, so code that reacts to them has to
    // find them by object name.
    body->addWidget(makeButton(pctOptions, QStringLiteral("cmdResultDetails"),
                               QStringLiteral("Other Details")));
    body->addWidget(
        makeButton(pctOptions, QStringLiteral("cmdSupplies"), QStringLiteral("Supplies")));

    pctPrevious = makePanel(this, "pctPrevious", QStringLiteral("Verified Results"), body,
                            "imgClosePrevious");
    pctPrevious->findChild<QLabel *>(QStringLiteral("pctPreviousTitle"))
        ->setObjectName(QStringLiteral("Label27"));
    grdVersions = makeGrid(pctPrevious, "grdVersions");
    body->addWidget(grdVersions);
}

// One verified version with its verifier and date.
void frmResultEntry::buildVersionPanel()
{
    QVBoxLayout *body = nullptr;
    // No title and no close name, so the header row is empty and the Close button at the foot,
    // cmdCloseVersion, takes the place of the usual one.
    pctResultVersion = makePanel(this, "pctResultVersion", QString(), body);
    auto *version = new QGridLayout;
    txtVerifier = makeEdit(pctResultVersion, "txtVerifier", true);
    txtDateVerification = makeEdit(pctResultVersion, "txtDateVerification", true);
    version->addWidget(
        makeLabel(pctResultVersion, QStringLiteral("lblVerifier"), QStringLiteral("Verifier : ")),
        0, 0);
    version->addWidget(txtVerifier, 0, 1);
    version->addWidget(makeLabel(pctResultVersion, QStringLiteral("lblDateVerified"),
                                 QStringLiteral("Date Verified : ")),
                       1, 0);
    version->addWidget(txtDateVerification, 1, 1);
    body->addLayout(version);
    txtPrevResult = makeText(pctResultVersion, "txtPrevResult");
    body->addWidget(txtPrevResult);
    auto *versionButtons = new QHBoxLayout;
    versionButtons->addStretch();
    cmdPrintVersion = makeButton(pctResultVersion, QStringLiteral("cmdPrintVersion"),
                                 QStringLiteral("Print Result"));
    // Starts hidden, so printing a version is offered only after code shows the button. The
    // stretch before it keeps Close at the right edge in both cases.
    cmdPrintVersion->hide();
    cmdCloseVersion =
        makeButton(pctResultVersion, QStringLiteral("cmdCloseVersion"), QStringLiteral("Close"));
    versionButtons->addWidget(cmdPrintVersion);
    versionButtons->addWidget(cmdCloseVersion);
    body->addLayout(versionButtons);
}

// Builds the panel that asks for an employee code and a finger scan before a result is verified.
// It has a close button but no title, the instruction serving instead. The sample frame and the
// value labels start empty and are reachable by name, being kept in no member.
void frmResultEntry::buildFingerPrintPanel()
{
    QVBoxLayout *body = nullptr;
    pctFingerPrint = makePanel(this, "pctFingerPrint", QString(), body, "Image1");
    body->addWidget(makeLabel(
        pctFingerPrint, QStringLiteral("lblFingerPrint"),
        QStringLiteral(
            "Input your Employee Code then Scan your Finger Print to verify the result.")));
    txtUserID = makeEdit(pctFingerPrint, "txtUserID");
    body->addWidget(txtUserID);
    auto *picSample = makeFrame(pctFingerPrint, QStringLiteral("picSample"), QFrame::Box);
    // The frame has no content to give it a size, so without a minimum the layout could squeeze it
    // flat. At 96 dots per inch this is 100 by 120 pixels.
    picSample->setMinimumSize(twipsToPx(1500, this), twipsToPx(1800, this));
    body->addWidget(picSample);
    auto *scan = new QGridLayout;
    scan->addWidget(new QLabel(QStringLiteral("Quality :"), pctFingerPrint), 0, 0);
    scan->addWidget(makeLabel(pctFingerPrint, QStringLiteral("lblQuality"), QString()), 0, 1);
    scan->addWidget(new QLabel(QStringLiteral("Template ID :"), pctFingerPrint), 1, 0);
    scan->addWidget(makeLabel(pctFingerPrint, QStringLiteral("lblTemplateID"), QString()), 1, 1);
    scan->addWidget(new QLabel(QStringLiteral("Events :"), pctFingerPrint), 2, 0);
    body->addLayout(scan);
}

// Builds the form for the reason a verified result is edited: four fixed categories, a free one
// with its text, and remarks. The categories are check boxes, so several can be ticked at once,
// and code has to test each one instead of looking for a single choice.
void frmResultEntry::buildReasonPanel()
{
    QVBoxLayout *body = nullptr;
    pctReasonEdit =
        makePanel(this, "pctReasonEdit", QStringLiteral("Reason of Editing Verified Results"), body,
                  "Image12");
    pctReasonEdit->findChild<QLabel *>(QStringLiteral("pctReasonEditTitle"))
        ->setObjectName(QStringLiteral("Label44"));
    static const char *const reasons[] = {
        "Typographical Error", "After receiving additional clinical information",
        "After comparison w/ previous result", "Classification 1"};
    // chkClassification[i] carries reasons[i], so index 2 is the comparison with a previous
    // result. Code that uses the index depends on this order; chkOthers is separate and has no
    // index.
    for (int i = 0; i < 4; ++i) {
        chkClassification[i] = makeCheck(pctReasonEdit, controlArrayName("chkClassification", i),
                                         QString::fromLatin1(reasons[i]));
        body->addWidget(chkClassification[i]);
    }
    chkOthers =
        makeCheck(pctReasonEdit, QStringLiteral("chkOthers"), QStringLiteral("Other Category"));
    txtOtherCategory = makeEdit(pctReasonEdit, "txtOtherCategory");
    body->addWidget(chkOthers);
    body->addWidget(txtOtherCategory);
    body->addWidget(
        makeLabel(pctReasonEdit, QStringLiteral("lblRemarks"), QStringLiteral("Remarks : ")));
    txtReasonEdit = makeText(pctReasonEdit, "txtReasonEdit");
    body->addWidget(txtReasonEdit);
    body->addWidget(
        makePictureButton(pctReasonEdit, QStringLiteral("imgSaveReasonEdit"),
                          themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton),
                          QStringLiteral("Save")));
}

// Builds the PACS login form. Its header has no close button, so the panel is left through the
// buttons at the foot or from code. The user name and password stay in their edits when the panel
// is hidden, unless code clears them.
void frmResultEntry::buildPacsLogInPanel()
{
    QVBoxLayout *body = nullptr;
    picPACSLogIn = makePanel(this, "picPACSLogIn", QStringLiteral("PACS LogIn"), body);
    auto *login = new QGridLayout;
    txtUserNamePACS = makeEdit(picPACSLogIn, "txtUserNamePACS");
    txtPasswordPACS = makeEdit(picPACSLogIn, "txtPasswordPACS");
    // The typed characters are masked on screen, while text() still returns them as entered.
    txtPasswordPACS->setEchoMode(QLineEdit::Password);
    login->addWidget(new QLabel(QStringLiteral("USERNAME"), picPACSLogIn), 0, 0);
    login->addWidget(txtUserNamePACS, 0, 1);
    login->addWidget(new QLabel(QStringLiteral("PASSWORD"), picPACSLogIn), 1, 0);
    login->addWidget(txtPasswordPACS, 1, 1);
    body->addLayout(login);
    auto *loginButtons = new QHBoxLayout;
    loginButtons->addStretch();
    cmdOkPACS = makeButton(picPACSLogIn, QStringLiteral("cmdOkPACS"), QStringLiteral("Ok"));
    cmdCancelPACS =
        makeButton(picPACSLogIn, QStringLiteral("cmdCancelPACS"), QStringLiteral("Cancel"));
    loginButtons->addWidget(cmdOkPACS);
    loginButtons->addWidget(cmdCancelPACS);
    connectHandler(cmdOkPACS, &QPushButton::clicked, this, &frmResultEntry::cmdOkPACS_Click);
    // Enter in the user name moves on to the password. setFocus has two overloads, and the empty
    // qOverload picks the one without arguments, which fits a signal that carries none.
    connectHandler(txtUserNamePACS, &QLineEdit::returnPressed, txtPasswordPACS,
                   qOverload<>(&QWidget::setFocus));
    body->addLayout(loginButtons);
}

// The admitting diagnosis and the surgical history, shown whole.
void frmResultEntry::buildTextPanels()
{
    // Both panels are made without a title or a close button, so the code that shows one has to
    // hide it as well. The shared variable is reused, which is why the first panel is filled
    // before the second is made.
    QVBoxLayout *body = nullptr;
    pctDiagnosis = makePanel(this, "pctDiagnosis", QString(), body);
    txtDiagnosis = makeText(pctDiagnosis, "txtDiagnosis");
    txtDiagnosis->setReadOnly(true);
    body->addWidget(txtDiagnosis);

    pctToolTip = makePanel(this, "pctToolTip", QString(), body);
    txtSurgicalToolTip = makeText(pctToolTip, "txtSurgicalToolTip");
    txtSurgicalToolTip->setReadOnly(true);
    body->addWidget(txtSurgicalToolTip);
}

// Builds the browser for earlier results: a row of department options, a tab with the list, a tab
// with the chosen result and a grid of old files beneath. The list and the result lie on separate
// tabs, so opening an entry means filling the second page and switching SSTab1 to it.
void frmResultEntry::buildPreviousResultsPanel()
{
    QVBoxLayout *body = nullptr;
    pctPreviousResults =
        makePanel(this, "pctPreviousResults", QStringLiteral("Previous Results"), body, "Image9");
    // The department buttons hand the panel's own filter a code; the request keeps its own.
    QFrame *Picture5 = makeFrame(pctPreviousResults, QStringLiteral("Picture5"));
    auto *sections = new QHBoxLayout(Picture5);
    sections->setContentsMargins(0, 0, 0, 0);
    // The object names are what code can find these options by, as no member keeps them. Lookups
    // are case-sensitive, so OptMRI must keep its capital. Qt treats radio buttons with one parent
    // as a single exclusive set, and Picture5 is that parent, so no button group is needed as it
    // was for sex and civil status.
    const struct {
        const char *name, *caption;
    } departments[] = {{"optNU", "NUCLEAR"}, {"optWC", "WC"},      {"optXR", "XR"},
                       {"optUS", "US"},      {"optCT", "CT"},      {"optAll", "ALL"},
                       {"OptMRI", "MRI"},    {"optMammo", "MAMMO"}};
    for (const auto &d : departments)
        sections->addWidget(
            makeOption(Picture5, QString::fromLatin1(d.name), QString::fromLatin1(d.caption)));
    sections->addStretch();
    body->addWidget(Picture5);
    SSTab1 = new QTabWidget(pctPreviousResults);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    fraList = makeFrame(SSTab1, QStringLiteral("fraList"));
    auto *listBox = new QVBoxLayout(fraList);
    grdList = makeGrid(fraList, "grdList");
    listBox->addWidget(grdList);
    // The order of the addTab calls fixes the tab numbers: the list is index 0 and the single
    // result index 1. Code that switches by index depends on it.
    SSTab1->addTab(fraList, QStringLiteral("Results"));
    auto *resultPage = new QWidget(SSTab1);
    auto *resultBox = new QGridLayout(resultPage);
    lblReader1 = makeLabel(resultPage, QStringLiteral("lblReader1"), QString());
    txtResultDate1 = makeEdit(resultPage, "txtResultDate1", true);
    resultBox->addWidget(new QLabel(QStringLiteral("Reader :"), resultPage), 0, 0);
    resultBox->addWidget(lblReader1, 0, 1);
    resultBox->addWidget(new QLabel(QStringLiteral("Result Date :"), resultPage), 1, 0);
    resultBox->addWidget(txtResultDate1, 1, 1);
    auto *SSTab2 = new QTabWidget(resultPage);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    txtViewPrevInterpret = makeText(SSTab2, "txtViewPrevInterpret");
    txtViewPrevInterpret->setReadOnly(true);
    txtRemarks = makeText(SSTab2, "txtRemarks");
    SSTab2->addTab(txtViewPrevInterpret, QStringLiteral("Interpretation"));
    SSTab2->addTab(txtRemarks, QStringLiteral("Remarks"));
    // The inner tabs span both columns under the reader and date rows. SSTab2 is a local variable,
    // so later code has to find it by its object name.
    resultBox->addWidget(SSTab2, 2, 0, 1, 2);
    SSTab1->addTab(resultPage, QStringLiteral("Result"));
    body->addWidget(SSTab1);
    frmOLDFiles = makeFrame(pctPreviousResults, QStringLiteral("frmOLDFiles"));
    auto *oldFiles = new QVBoxLayout(frmOLDFiles);
    grdOldfile = makeGrid(frmOLDFiles, "grdOldfile");
    oldFiles->addWidget(grdOldfile);
    // Hidden inside the layout, the old files take no room and the tabs get the full height.
    // Showing the frame makes the layout share the height between the two.
    frmOLDFiles->hide();
    body->addWidget(frmOLDFiles);
}

} // namespace ris
