/*
 * Builds the modal dialog that lets a user choose a report order and preview a film-loan report.
 * exec reloads the colours and selects the first order before the window shows. View then turns
 * the selected option into its sort letter and passes it to showReport, which a derived class
 * implements and can finish through showLoanReport. The option buttons and m_sorts share one
 * index, and m_sorts must hold at least one entry.
 */
#include "films/loanreportoptions.h"

#include "core/colorscheme.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/twips.h"
#include "films/filmwindowparts.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace ris {

LoanReportOptions::LoanReportOptions(const char *name, const char *caption, const char *title,
                                     std::vector<Sort> sorts)
    : m_sorts(std::move(sorts))
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QString::fromLatin1(caption));
    setModal(true);

    Shape2 = makeTitleBand(this, Label1, QString::fromLatin1(title), QStringLiteral("Label1"));
    Shape2->setAutoFillBackground(true);

    fraSort =
        makeGroup(this, QStringLiteral("fraSort"), QStringLiteral("Arrange report according to:"));
    auto *sortLayout = new QVBoxLayout(fraSort);
    // Option i stands for m_sorts[i]; SortLetter reads the letter back by the same index, so the
    // two must stay in step.
    for (int i = 0; i < int(m_sorts.size()); ++i)
        sortLayout->addWidget(
            optSort.add(i, makeOption(fraSort, optSort.nameOf(i),
                                      QString::fromLatin1(m_sorts[size_t(i)].caption))));

    cmdView = makeButton(this, QStringLiteral("cmdView"), QStringLiteral("&View"));
    cmdView->setIcon(
        themeIcon(QStringLiteral("document-print-preview"), QStyle::SP_FileDialogContentsView));
    cmdClose = makeCloseButton(this);
    QHBoxLayout *buttons = makeButtonRow(this, {cmdView, cmdClose}, EnterKey::ToButtons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addWidget(fraSort, 1);
    layout->addLayout(buttons);

    connectHandler(cmdView, &QPushButton::clicked, this, &LoanReportOptions::cmdView_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

int LoanReportOptions::exec()
{
    Form_Load();
    return QDialog::exec();
}

void LoanReportOptions::Form_Load()
{
    applyHeadingScheme(this, Shape2, false);
    // Clears the label's own palette first, so a colour set on an earlier opening does not outlast
    // a scheme since switched off.
    Label1->setPalette(QPalette());
    if (session().SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(this, QPalette::Window, scheme.BackColor);
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        setColor(Shape2, QPalette::WindowText, scheme.BandColor);
        setColor(Label1, QPalette::WindowText, scheme.OtherColor);
    }
    optSort[0]->setValue(true);
}

// Takes the letter of the first option that is on; with none on it falls back to the first sort,
// and front() needs a non-empty list.
QString LoanReportOptions::SortLetter() const
{
    for (int i = 0; i < int(m_sorts.size()); ++i)
        if (optSort[i]->value())
            return QString::fromLatin1(m_sorts[size_t(i)].letter);
    return QString::fromLatin1(m_sorts.front().letter);
}

void LoanReportOptions::cmdView_Click()
{
    const QString letter = SortLetter();
    // The arrow with the hourglass while the report opens; the default pointer again however
    // the step ends.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    showReport(letter);
}

void LoanReportOptions::showLoanReport(const QString &file, const QVariantList &values,
                                       const QString &caption)
{
    const QString path = ReportsPrefix() + file;
    // A report file that fails the check ends the step here, before anything is opened. OpenReport
    // must come before the preview call, which is given no file name.
    if (!CheckReportFile(path))
        return;
    OpenReport(path, QStringLiteral("RADIOLOGY"), values);
    PrintOrPreviewReport(false, caption, false, 1, QString(), QString(), QString(), QString(),
                         QString());
}

} // namespace ris
