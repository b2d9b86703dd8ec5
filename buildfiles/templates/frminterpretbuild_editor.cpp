// The template window's editor: its toolbar, Open File and Save File, Save following the text,
// the line and page indicator, and the printed list of the section's templates.
#include "buildfiles/templates/frminterpretbuild.h"

#include "core/compat.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/widgets/editorerrors.h"
#include "core/widgets/formattingtoolbar.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/richtextbox.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace ris {

namespace {

const QString kFileFilter =
    QStringLiteral("Rich Text Documents(*.rtf)|*.rtf|Text Files(*.txt)|*.txt|All Files(*.*)|*.*");
constexpr int kDefaultLinesPerPage = 43;

// One toolbar button. A null tip means that no tooltip text is passed on. Entry 0 of the table
// below is blank so that an index there matches the same index in tbrButton, which runs from 1 to
// 12.
struct ToolbarButton {
    const char *key;
    const char *tip;
    const char *icon;
};
// The toolbar in its order; a separator follows Font, Underline and Uppercase.
constexpr ToolbarButton kButtons[13] = {
    {nullptr, nullptr, nullptr},
    {"Font", nullptr, "preferences-desktop-font"},
    {"Bold", "Bold", "format-text-bold"},
    {"Italic", "Italic", "format-text-italic"},
    {"Underline", "Underline", "format-text-underline"},
    {"Image", "Load an Image to Text Area", "insert-image"},
    {"Color", "Color", "format-text-color"},
    {"Lowercase", "Lower Case", "format-text-lowercase"},
    {"Uppercase", "Upper Case", "format-text-uppercase"},
    {"AlignLeft", "Align Left", "format-justify-left"},
    {"AlignCenter", "Center", "format-justify-center"},
    {"AlignRight", "Align Right", "format-justify-right"},
    {"Bullets", "Bullets", "format-list-unordered"},
};

// Page 1 below the limit, else the line count over the limit raised to the next whole number.
int pageOfLine(int line, int limit)
{
    // Returning early keeps a line of 0 on page 1, where the division below would give page 0.
    if (line < limit)
        return 1;
    return line / limit + (line % limit != 0 ? 1 : 0);
}

// A file the editor cannot read as rich text: the old control's "Invalid file format".
void requireRtfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EditorError(75, QStringLiteral("Path/File access error"));
    // Sixteen bytes hold the signature after up to eleven leading blanks or line ends. An empty
    // file fails here too, and so does one that begins with a byte order mark, since trimmed()
    // strips white space alone.
    if (!file.read(16).trimmed().startsWith("{\\rtf"))
        throw EditorError(321, QStringLiteral("Invalid file format"));
}

bool hasSuffix(const QString &path, const char *suffix)
{
    // suffix() is the part after the last dot, so "a.rtf.TXT" counts as txt, and a name without a
    // dot is neither rtf nor txt.
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

bool isTextFile(const QString &path)
{
    return hasSuffix(path, "txt");
}

} // namespace

void frmInterpretBuild::buildEditor(QWidget *page)
{
    tbrFormatting = new FormattingToolbar(page);
    for (int i = 1; i <= 12; ++i) {
        const ToolbarButton &b = kButtons[i];
        tbrButton[i] = tbrFormatting->addButton(
            QString::fromLatin1(b.key), themeIcon(QString::fromLatin1(b.icon), QStyle::SP_FileIcon),
            b.tip ? QString::fromLatin1(b.tip) : QString());
        if (i == 1 || i == 4 || i == 8)
            tbrFormatting->addSeparator();
    }
    // Its caption is eleven blanks; the picture alone would not say what it does.
    tbrButton[1]->setText(QString(11, QLatin1Char(' ')));
    tbrButton[1]->setToolTip(QStringLiteral("Font"));
    // The picture command belongs to the result editor; here it stays greyed.
    tbrButton[5]->setEnabled(false);

    txtInterpretation = new RichTextBox(page);
    txtInterpretation->setObjectName(QStringLiteral("txtInterpretation"));
    // Save follows the text from here on, so cmdSave must exist before the text first changes.
    connect(txtInterpretation, &QTextEdit::textChanged, this,
            &frmInterpretBuild::txtInterpretation_Change);
    // The handler writes to lblPageNum and lblLineBreaks, which are made further down: nothing may
    // move the selection before they exist.
    connect(txtInterpretation, &RichTextBox::SelChange, this,
            &frmInterpretBuild::txtInterpretation_SelChange);
    tbrFormatting->bind(txtInterpretation);

    cmdInsert = makeButton(page, QStringLiteral("cmdInsert"), QStringLiteral("&Insert Table"));
    cmdInsert->setIcon(themeIcon(QStringLiteral("insert-table"), QStyle::SP_FileDialogListView));
    cmdInsert->setAutoDefault(false);
    connectHandler(cmdInsert, &QPushButton::clicked, this, &frmInterpretBuild::cmdInsert_Click);

    lblLineBreaks = makeLabel(page, QStringLiteral("lblLineBreaks"), QStringLiteral("1"));
    lblPageNum = makeLabel(page, QStringLiteral("lblPageNum"), QStringLiteral("1"));
    lblPageNum->setToolTip(QStringLiteral("double-click for result template settings"));
    for (QLabel *l : {lblLineBreaks, lblPageNum}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(twipsToPx(500, page));
        l->setAlignment(Qt::AlignCenter);
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
}

// This handler and the eight after it hand the work to the toolbar, which acts on the editor that
// buildEditor bound to it. They need buildEditor to have run, because tbrFormatting is null until
// then.
void frmInterpretBuild::ToggleBold()
{
    tbrFormatting->toggleBold();
}

void frmInterpretBuild::ToggleItalic()
{
    tbrFormatting->toggleItalic();
}

void frmInterpretBuild::ToggleUnderline()
{
    tbrFormatting->toggleUnderline();
}

void frmInterpretBuild::ToggleBullets()
{
    tbrFormatting->toggleBullets();
}

void frmInterpretBuild::SelectAlignLeft()
{
    tbrFormatting->alignLeft();
}

void frmInterpretBuild::SelectAlignCenter()
{
    tbrFormatting->alignCenter();
}

void frmInterpretBuild::SelectAlignRight()
{
    tbrFormatting->alignRight();
}

void frmInterpretBuild::SelectTextColor()
{
    tbrFormatting->selectColour();
}

void frmInterpretBuild::SelectFont()
{
    tbrFormatting->selectFont();
}

void frmInterpretBuild::open_Click()
{
    try {
        std::optional<QString> path = GetOpenFileName(this, QStringLiteral("Open"), kFileFilter);
        if (!path)
            return;
        // A name typed without its extension means the rich-text file.
        if (QFileInfo(*path).suffix().isEmpty() && !QFile::exists(*path))
            *path += QStringLiteral(".rtf");
        // Recorded before loading, so the path stays known even when the load below fails. By now
        // "report" has become "report.rtf" unless a file named just "report" exists; "notes.v2"
        // has a suffix and is left as typed.
        LastFile = *path;
        // The filter offers text files: they come in as plain text, anything else must be RTF.
        if (isTextFile(LastFile)) {
            txtInterpretation->LoadFile(LastFile, RichTextBox::FileType::Text);
        } else {
            // Checked before LoadFile, so that a wrong file raises its error while the editor
            // still holds its text.
            requireRtfFile(LastFile);
            txtInterpretation->LoadFile(LastFile, RichTextBox::FileType::Rtf);
        }
    } catch (const std::exception &e) {
        const EditorError error = EditorError::of(e);
        showEditorError(error, QStringLiteral("Open Error"));
    }
}

// The extension alone decides the format: "list.rtf" is written as rich text, while "list.txt" and
// "list.doc" are both written as plain text and lose their fonts and colours.
void frmInterpretBuild::mnuSaveas_Click()
{
    try {
        const std::optional<QString> path =
            GetSaveFileName(this, QStringLiteral("Save As"), kFileFilter, QStringLiteral("rtf"));
        if (!path)
            return;
        LastFile = *path;
        // "X.RTF" is as much a rich-text file as "x.rtf".
        txtInterpretation->SaveFile(LastFile, hasSuffix(LastFile, "rtf")
                                                  ? RichTextBox::FileType::Rtf
                                                  : RichTextBox::FileType::Text);
    } catch (const std::exception &e) {
        const EditorError error = EditorError::of(e);
        showEditorError(error, QStringLiteral("Save As Error"));
    }
}

void frmInterpretBuild::txtInterpretation_Change()
{
    // The text is not trimmed, so blanks alone are enough to enable Save, while emptying the
    // editor disables it again.
    cmdSave->setEnabled(!txtInterpretation->Text().isEmpty());
}

void frmInterpretBuild::txtInterpretation_SelChange()
{
    const int line = txtInterpretation->GetLineFromChar(txtInterpretation->SelStart());
    // Read anew on each selection change, so a changed setting takes effect without reopening the
    // window.
    const QString stored =
        GetSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("RESULTENTRY"),
                   QStringLiteral("TOTALLINEBREAKSPERPAGE"), QString::number(kDefaultLinesPerPage));
    bool whole = false;
    // toShort takes whole numbers up to 32767: " 40 " gives 40 after trimming, while "40.5",
    // "abc", an empty text and "40000" leave whole false. Zero and negative numbers parse but fail
    // the test on read.
    const int read = stored.trimmed().toShort(&whole);
    const bool valid = whole && read > 0;
    // A stored limit that is no count of lines is said once; pages go on with the default.
    if (!valid && !m_lineLimitReported) {
        // Set before the box opens, since a selection change while it is open could otherwise
        // raise a second one.
        m_lineLimitReported = true;
        MsgBox(QStringLiteral("The setting \"Total Line Breaks per Page\" is not a number of "
                              "lines; pages are counted with %1 lines.")
                   .arg(kDefaultLinesPerPage),
               vbInformation, QStringLiteral("Diagnostic Imaging System"));
    }
    lblPageNum->setText(QString::number(pageOfLine(line, valid ? read : kDefaultLinesPerPage)));
    lblLineBreaks->setText(QString::number(line));
}

// Opens the report under a wait cursor, then previews it. The cursor is restored first because the
// preview is for the user to work in. The parameters go by position, so their order has to match
// what the report expects.
void frmInterpretBuild::cmdPrint_Click()
{
    const Session &s = session();
    WaitCursor wait(this);
    wait.show();
    OpenMainReport1(ReportsPrefix() + QStringLiteral("CodedInterpretation.rpt"),
                    QVariantList{s.InstitutionName, s.InstitutionAddress, s.CurrentRevenueID,
                                 compat::trim(txtCode->text())});
    wait.restore();
    PrintOrPreviewReport(true, QStringLiteral("List of Coded Interpratation"), false, 1, QString(),
                         QString(), QString(), QString(), QString());
}

void frmInterpretBuild::OpenMainReport1(const QString &strReportFileName,
                                        const QVariantList &strParameters)
{
    OpenExactReport(strReportFileName, QStringLiteral("RADIOLOGY"), strParameters);
}

} // namespace ris
