// The result window's editor: the formatting toolbar, Insert Table and the pictures.
#include "core/clock.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/filedialog.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/settings.h"
#include "core/widgets/editorerrors.h"
#include "core/widgets/formattingtoolbar.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/richtextbox.h"
#include "dialogs/frmtables.h"
#include "results/worklist/frmresultentry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextCursor>
#include <QTextTable>

#include <exception>

namespace ris {

namespace {

// Sets up the formatting toolbar and carries out the editor's commands on txtInterpretation.
// wireEditor runs first: it gives the buttons their pictures and tips, binds the toolbar to the
// text box and connects the signals. The formatting methods then just forward to that toolbar,
// while the table and picture commands ask for their input in a dialog and insert the result
// themselves. Those commands catch their own exceptions and show them in a message, so a failed
// insert does not reach the caller.
const QString kPictureFilter = QStringLiteral(
    "All Supported Pictures (*.bmp;*.dib;*.gif;*.jpg;*.ico;*.wmf)|*.bmp;*.dib;*.gif;*.jpg;*.ico;"
    "*.wmf|Bitmap (*.bmp;*.dib)|*.bmp;*.dib|GIF (*.gif)|*.gif|JPEG (*.jpg)|*.jpg|Icon "
    "(*.ico)|*.ico|MetaFile (*.wmf)|*.wmf");

// Loads a picture file; a file that holds no picture Qt can read is the toolkit's "Invalid
// picture".
QImage loadPicture(const QString &path)
{
    QImageReader reader(path);
    // The file's content decides the format, not its extension, so a PNG named .jpg still loads.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    // The reader reports failure as a null image rather than by throwing; the throw lets callers
    // handle it in their one catch block.
    if (image.isNull())
        throw EditorError(481, QStringLiteral("Invalid picture"));
    return image;
}

} // namespace

void frmResultEntry::wireEditor()
{
    // The toolbar's pictures by key, as its image list held them.
    static const struct {
        // key is the name the button table below looks up, icon the theme's name for the picture.
        const char *key, *icon;
    } pictures[] = {
        {"Undo", "edit-undo"},
        {"AlignLeft", "format-justify-left"},
        {"AlignRight", "format-justify-right"},
        {"Bold", "format-text-bold"},
        {"Bullets", "format-list-unordered"},
        {"Color", "format-text-color"},
        {"Copy", "edit-copy"},
        {"Cut", "edit-cut"},
        {"DateTime", "view-calendar"},
        {"Font", "preferences-desktop-font"},
        {"Italic", "format-text-italic"},
        {"New", "document-new"},
        {"Open", "document-open"},
        {"Paste", "edit-paste"},
        {"Print", "document-print"},
        {"Save", "document-save"},
        {"Find", "edit-find"},
        {"Underline", "format-text-underline"},
        {"Center", "format-justify-center"},
        {"Subscript", "format-text-subscript"},
        {"Superscript", "format-text-superscript"},
        {"Lowercase", "format-text-lowercase"},
        {"Uppercase", "format-text-uppercase"},
    };
    // Must run before the buttons are filled, because looking up a missing key yields an empty
    // icon. Some keys, such as Undo and Copy, are stored although no button below uses them.
    for (const auto &p : pictures)
        imlToolbarIcons.insert(QString::fromLatin1(p.key),
                               themeIcon(QString::fromLatin1(p.icon), QStyle::SP_FileIcon));
    // The index is the button's position, counted from 1, so element 0 is only a filler. A null
    // entry means the button gets no picture here.
    static const char *const pictureKeys[17] = {
        nullptr,     "Font",   nullptr,      "Bold",      "Italic",    "Underline",
        nullptr,     "Paste",  "Color",      "Lowercase", "Uppercase", nullptr,
        "AlignLeft", "Center", "AlignRight", "Bullets",   nullptr};
    // Position 12, for example, finds AlignLeft and so gets the format-justify-left picture.
    for (int position = 1; position <= 16; ++position)
        if (pictureKeys[position])
            tbrButton[position]->setIcon(
                imlToolbarIcons.value(QString::fromLatin1(pictureKeys[position])));

    // The tool tips of the table; Font has none, the Image button is switched off.
    static const char *const tips[17] = {
        nullptr,      nullptr,  nullptr,       "Bold",       "Italic",     "Underline",
        nullptr,      nullptr,  "Color",       "Lower Case", "Upper Case", nullptr,
        "Align Left", "Center", "Align Right", "Bullets",    nullptr};
    // Uses the same positions as the picture table; the two must be changed together when a button
    // moves.
    for (int position = 1; position <= 16; ++position)
        if (tips[position])
            tbrButton[position]->setToolTip(QString::fromLatin1(tips[position]));
    tbrButton[1]->setToolTip(QString());
    // A Qt action without a tool tip falls back to its text, so the text is blanks and the name
    // goes into the icon text instead.
    tbrButton[1]->setText(QString(11, QLatin1Char(' ')));
    tbrButton[1]->setIconText(QStringLiteral("Font"));
    tbrButton[7]->setEnabled(false);
    // The formatting methods below name no text box; they depend on this binding.
    tbrFormatting->bind(txtInterpretation);
    // The font dialog also keeps the chosen font as the user's setting.
    tbrFormatting->onFontChosen = [](const FontChoice &f) {
        // Only the name and the size are saved here, the size as text.
        SaveSetting(QStringLiteral("RADIOLOGY"), QStringLiteral("ResultEntry_Font_Settings"),
                    QStringLiteral("FontName"), f.name);
        SaveSetting(QStringLiteral("RADIOLOGY"), QStringLiteral("ResultEntry_Font_Settings"),
                    QStringLiteral("FontSize"), QString::number(f.size));
    };

    // These are ordinary connections, so calling wireEditor twice would run the handler twice for
    // one signal.
    connect(txtInterpretation, &ris::RichTextBox::SelChange, this,
            &frmResultEntry::txtInterpretation_SelChange);
    connectHandler(mnuSaveAs, &QAction::triggered, this, &frmResultEntry::mnuSaveas_Click);
    connectHandler(mnuOpen, &QAction::triggered, this, &frmResultEntry::open_Click);
    wireTemplatesPanel();
}

// A font picked this way is also saved, through the onFontChosen callback set in wireEditor.
void frmResultEntry::SelectFont()
{
    tbrFormatting->selectFont();
}

void frmResultEntry::ToggleBold()
{
    tbrFormatting->toggleBold();
}

void frmResultEntry::ToggleItalic()
{
    tbrFormatting->toggleItalic();
}

void frmResultEntry::ToggleUnderline()
{
    tbrFormatting->toggleUnderline();
}

void frmResultEntry::SelectTextColor()
{
    tbrFormatting->selectColour();
}

void frmResultEntry::MakeSelectionLowercase()
{
    tbrFormatting->toLowercase();
}

void frmResultEntry::MakeSelectionUppercase()
{
    tbrFormatting->toUppercase();
}

void frmResultEntry::SelectAlignLeft()
{
    tbrFormatting->alignLeft();
}

void frmResultEntry::SelectAlignCenter()
{
    tbrFormatting->alignCenter();
}

void frmResultEntry::SelectAlignRight()
{
    tbrFormatting->alignRight();
}

void frmResultEntry::ToggleBullets()
{
    tbrFormatting->toggleBullets();
}

void frmResultEntry::cmdInsert_Click()
{
    frmTables dialog(this);
    dialog.exec();
    // The dialog's answer is read from the shared variables in tables, not from the return value
    // of exec.
    if (tables::TableCancelled)
        return;
    try {
        // Taken before the insertion, which can move the caret; the search for the new table
        // starts from here.
        const int caret = txtInterpretation->SelStart();
        TableBuilder->setColumns(tables::TableColumns);
        TableBuilder->setRows(tables::TableRows);
        TableBuilder->isCentered = tables::TableCentered;
        // Columns count from 1: with three columns, widths 1 to 3 are copied and element 0 is not
        // read.
        for (qint16 c = 1; c <= tables::TableColumns; ++c)
            TableBuilder->Column(c).xWidth = compat::clng(tables::TableColumnWidths[c]);
        // No flicker and no half-built table on the screen.
        txtInterpretation->viewport()->setUpdatesEnabled(false);
        TableBuilder->InsertTable(*txtInterpretation);
        // The caret goes into the first cell, which the old editor reached two characters on;
        // Qt's table begins one character after the paragraph break.
        QTextCursor first(txtInterpretation->document());
        first.setPosition(caret);
        // From the paragraph that held the caret, the next block lies inside the new table.
        first.movePosition(QTextCursor::NextBlock);
        // Outside a table currentTable returns null, and the caret then stays at the start of that
        // next block.
        if (QTextTable *table = first.currentTable())
            first = table->cellAt(0, 0).firstCursorPosition();
        txtInterpretation->setTextCursor(first);
        txtInterpretation->setFocus();
        txtInterpretation->viewport()->setUpdatesEnabled(true);
    } catch (const std::exception &e) {
        // The exception may come before or after painting was switched off. The flag is not
        // counted, so switching it on fits both cases; without this the box would stop repainting.
        txtInterpretation->viewport()->setUpdatesEnabled(true);
        ShowFailure(e, QStringLiteral("The table could not be inserted."),
                    QStringLiteral("Table Error"));
    }
}

void frmResultEntry::cmdInsertImage_Click()
{
    // Declared outside the try so that the handler can still restore the cursor.
    WaitCursor wait(this);
    try {
        const std::optional<QString> path =
            GetOpenFileName(this, QStringLiteral("Insert Picture"), kPictureFilter, m_lastPicture);
        if (!path)
            return;
        // Remembered before loading, so a file that fails to load is also passed to the next
        // dialog; a cancelled dialog leaves the old path.
        m_lastPicture = *path;
        wait.show();
        const QImage picture = loadPicture(*path);
        // Pending events run before the clipboard is filled, so their handlers do not come between
        // setImage and paste.
        doEvents();
        QClipboard *clipboard = QApplication::clipboard();
        // The picture travels by the clipboard: it replaces what was copied earlier and remains
        // there after the paste.
        clipboard->clear();
        clipboard->setImage(picture);
        txtInterpretation->paste();
    } catch (const std::exception &e) {
        // The normal cursor must be back before the message box waits for the user.
        wait.restore();
        const EditorError error = EditorError::of(e);
        MsgBox(QString::number(error.number()) + QLatin1Char(' ') + error.description(), vbCritical,
               QStringLiteral("NURP Picture Error!"), editorErrorDetails(e));
    }
}

// Unlike cmdInsertImage_Click, this leaves the clipboard and the remembered path alone.
void frmResultEntry::SelectPicture()
{
    try {
        const std::optional<QString> path = GetOpenFileName(
            this, QStringLiteral("Select Picture"),
            QStringLiteral("Picture Files(*.bmp,*.jpg,*.gif,*.wmf)|*.bmp;*.jpg;*.gif;*.wmf|All "
                           "Files(*.*)|*.*"));
        if (!path)
            return;
        // Loaded before the temporary file is written, so an unreadable picture leaves nothing
        // behind.
        const QImage picture = loadPicture(*path);
        // The picture goes in through a bitmap file of its own, gone again afterwards.
        const QString temporary =
            QDir(QDir::tempPath())
                .filePath(compat::formatDate(Clock::now(), QStringLiteral("yyyymmddhhnnss")) +
                          QStringLiteral("_temppic.bmp"));
        // save reports failure by returning false, for example when the temporary folder cannot be
        // written.
        if (!picture.save(temporary, "BMP"))
            throw EditorError(75, QStringLiteral("Path/File access error"));
        const QImage bitmap(temporary);
        // The constructor has already read the pixels into memory, so the file can go. Removing it
        // before the null check also cleans up when reading it back failed.
        QFile::remove(temporary);
        if (bitmap.isNull())
            throw EditorError(481, QStringLiteral("Invalid picture"));
        txtInterpretation->insertPicture(bitmap);
    } catch (const std::exception &e) {
        showEditorError(e, QStringLiteral("Select Picture Error"));
    }
}

} // namespace ris
