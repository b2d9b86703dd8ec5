/*
 * Printed output is turned into text that tests can compare. Direct prints are diverted to PDF
 * files by a printer factory that stays in place as long as the capture lives, while previews are
 * caught as modal dialogs and their current report is exported. Both kinds are read back through
 * pdfText().
 */
#include "tests/support/papers.h"

#include "core/frmreport.h"
#include "core/session.h"
#include "platform/reportengine/reportengine.h"
#include "tests/support/widgets.h"

#include <QPrinter>
#include <QProcess>
#include <QPushButton>

namespace ris::test {

QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

PaperCapture::PaperCapture(QTemporaryDir &dir) : m_dir(dir)
{
    // The factory holds this object's address, so the destructor has to take it out again.
    report::ReportEngine::setPrinterFactory([this] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        // Numbered by the prints so far: print0.pdf, then print1.pdf.
        const QString file = m_dir.filePath(QStringLiteral("print%1.pdf").arg(m_files.size()));
        m_files << file;
        p->setOutputFileName(file);
        return p;
    });
}

PaperCapture::~PaperCapture()
{
    report::ReportEngine::setPrinterFactory({});
}

void PaperCapture::expectPreviews(int n)
{
    // Ends the chain of re-arming: expectPreviews(2) arms one answer, which arms another with 1,
    // which calls with 0.
    if (n <= 0)
        return;
    answerNextModalWhere([](QWidget *w) { return qobject_cast<frmReport *>(w) != nullptr; },
                         [this, n](QWidget *dialog) {
        auto *viewer = qobject_cast<frmReport *>(dialog);
        ASSERT_NE(viewer, nullptr) << dialog->objectName().toStdString();
        Paper one;
        one.caption = viewer->windowTitle();
        report::Report *r = session().CurrentReport.get();
        ASSERT_NE(r, nullptr);
        for (report::ParameterField *f : r->ParameterFields())
            one.values << f->value().toString();
        one.file = m_dir.filePath(QStringLiteral("shown%1.pdf").arg(papers.size()));
        r->exportPdf(one.file);
        one.text = pdfText(one.file);
        papers << one;
        // Armed before the click, as closing this preview may let the program open the next one
        // straight away.
        expectPreviews(n - 1);
        viewer->cmdClose->click();
    }, 20000);
}

QStringList PaperCapture::printed() const
{
    QStringList out;
    for (const QString &f : m_files)
        out << pdfText(f);
    return out;
}

} // namespace ris::test
