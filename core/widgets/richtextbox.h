#pragma once

#include <QColor>
#include <QTextEdit>
#include <optional>

class QImage;
class QMimeData;

namespace ris {

// The rich-text box of the result editors, over the results' RTF module: the members the
// windows have always used on it. A Sel... attribute reads as nothing when the selection mixes
// it. SelChange fires after every change of the caret, the selection or the text, whoever made
// it, once per change.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget *parent = nullptr);

    // The whole content as RTF (not the stored form: apostrophes stay apostrophes).
    QString TextRTF() const;
    void setTextRTF(const QString &rtf);
    // The plain text as the result windows compare it (CR LF between paragraphs).
    QString Text() const;

    int SelStart() const;
    void setSelStart(int position); // collapses the selection there
    int SelLength() const;
    void setSelLength(int length); // from SelStart on
    QString SelText() const;
    void setSelText(const QString &text); // in the caret's format, replacing the selection
    QString SelRTF() const;
    // Reads the RTF as a fragment and puts it in place of the selection; the caret follows it.
    void setSelRTF(const QString &rtf);

    std::optional<bool> SelBold() const;
    void setSelBold(bool on);
    std::optional<bool> SelItalic() const;
    void setSelItalic(bool on);
    std::optional<bool> SelUnderline() const;
    void setSelUnderline(bool on);
    std::optional<bool> SelStrikeThru() const;
    void setSelStrikeThru(bool on);
    std::optional<bool> SelBullet() const;
    void setSelBullet(bool on);
    std::optional<QColor> SelColor() const;
    void setSelColor(const QColor &colour);
    std::optional<QString> SelFontName() const;
    void setSelFontName(const QString &family);
    std::optional<double> SelFontSize() const;
    void setSelFontSize(double points);
    std::optional<Qt::Alignment> SelAlignment() const;
    void setSelAlignment(Qt::Alignment alignment);

    // Upper- or lower-cases the selection's letters and keeps every character's format, and
    // the tables and pictures between them.
    void changeSelectionCase(bool upper);

    // The picture at the caret, in place of the selection, at its own size.
    void insertPicture(const QImage &picture);

    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

    // The display line (wrapped lines counted, from 0) that holds the character at `position`.
    // A table row counts as many lines as its tallest cell.
    int GetLineFromChar(int position) const;

    enum class FileType { Rtf, Text };
    // Throw std::runtime_error with the system's text when the file cannot be read or written.
    // Loading as RTF a file that is not RTF takes it in as its text.
    void LoadFile(const QString &path, FileType type);
    void SaveFile(const QString &path, FileType type) const;

signals:
    void SelChange();

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void noteChange();
    void mergeSelection(const QTextCharFormat &format);

    int m_lastStart = -1;
    int m_lastLength = -1;
    int m_lastRevision = -1;
    int m_pictures = 0;
};

} // namespace ris
