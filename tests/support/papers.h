#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace ris::test {

// The text of a PDF file, laid out as on the page (pdftotext -layout).
QString pdfText(const QString &path);

// What the windows print while it lives: previews are read (their report written to a PDF and
// its text kept) and closed; direct prints land in PDF files of the folder.
class PaperCapture {
public:
    struct Paper {
        QString caption;     // the viewer's title
        QStringList values;  // the report's parameter fields
        QString text;        // the page text
        QString file;        // the PDF written from the preview
    };
    explicit PaperCapture(QTemporaryDir &dir);
    ~PaperCapture();
    // The next `n` previews are read and closed.
    void expectPreviews(int n);
    // The direct prints so far, as text.
    QStringList printed() const;
    QList<Paper> papers;

private:
    QTemporaryDir &m_dir;
    QStringList m_files;
};

} // namespace ris::test
