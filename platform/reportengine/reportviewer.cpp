/*
 * Shows a report's pages in a print preview, with a toolbar for paging, zooming and printing and a
 * list of group values to jump by. ViewReport has the report lay itself out, hands its paper
 * settings to the printer and refreshes the preview, which asks for its pages through paintPages.
 * The preview holds the current page, and the page box and label are copied from it after each
 * change. A report therefore has to be set before ViewReport, and must stay alive while it is set,
 * because later repaints read it again.
 */
#include "platform/reportengine/reportviewer.h"
#include "platform/reportengine/reportengine.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace ris::report {

namespace {

// The breeze theme where it is installed, the style's own pictures elsewhere (platform/ does not
// reach the client's icon helper).
QIcon icon(const char *name, QStyle::StandardPixmap fallback)
{
    // A desktop without a platform theme names none (or only hicolor); the client's breeze then
    // stands in, as the windows' own pictures do.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
        QStringList paths = QIcon::themeSearchPaths();
        // The theme name set below holds for the whole application, so the next button's call
        // finds "breeze" and skips this branch. The check keeps the folder from being listed twice
        // where it is already known.
        if (!paths.contains(QStringLiteral("/usr/share/icons")))
            QIcon::setThemeSearchPaths(paths << QStringLiteral("/usr/share/icons"));
        QIcon::setThemeName(QStringLiteral("breeze"));
    }
    const QString theme = QString::fromLatin1(name);
    if (QIcon::hasThemeIcon(theme))
        return QIcon::fromTheme(theme);
    // Also reached when breeze was named but is not installed, so a button still gets a picture.
    return QApplication::style()->standardIcon(fallback);
}

} // namespace

// The printer is created before the preview because the preview is built on it; that follows the
// order of the members in the class. The signals are connected once all widgets exist, and the
// closing updatePageControls puts the page box into its state for no report.
ReportViewer::ReportViewer(QWidget *parent)
    : QWidget(parent), m_printer(new QPrinter(QPrinter::HighResolution)),
      m_preview(new QPrintPreviewWidget(m_printer, this)), m_toolBar(new QToolBar(this)),
      m_page(new QSpinBox(this)), m_of(new QLabel(this)), m_groups(new QListWidget(this))
{
    setObjectName(QStringLiteral("crvReport"));
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(QSize(22, 22));
    m_groups->setObjectName(QStringLiteral("groupTree"));
    m_groups->setVisible(false);

    // Makes one toolbar button. The theme icon's name also becomes the action's object name, so
    // renaming an icon changes what a lookup by object name finds.
    const auto add = [this](const char *name, QStyle::StandardPixmap fallback, const QString &tip,
                            auto slot) {
        QAction *a = m_toolBar->addAction(icon(name, fallback), tip);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(tip);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add("go-first", QStyle::SP_MediaSkipBackward, tr("First page"), [this] { setCurrentPage(1); });
    add("go-previous", QStyle::SP_ArrowBack, tr("Previous page"),
        [this] { setCurrentPage(currentPage() - 1); });
    m_page->setObjectName(QStringLiteral("pageNumber"));
    m_page->setMinimum(1);
    // The value changes only on Enter or when the focus leaves, so typing 12 does not go to page 1
    // on the way.
    m_page->setKeyboardTracking(false);
    m_toolBar->addWidget(m_page);
    m_toolBar->addWidget(m_of);
    add("go-next", QStyle::SP_ArrowForward, tr("Next page"),
        [this] { setCurrentPage(currentPage() + 1); });
    add("go-last", QStyle::SP_MediaSkipForward, tr("Last page"),
        [this] { setCurrentPage(pageCount()); });
    m_toolBar->addSeparator();
    add("zoom-out", QStyle::SP_ArrowDown, tr("Zoom out"), [this] { m_preview->zoomOut(); });
    add("zoom-in", QStyle::SP_ArrowUp, tr("Zoom in"), [this] { m_preview->zoomIn(); });
    add("zoom-fit-width", QStyle::SP_TitleBarMaxButton, tr("Fit width"),
        [this] { m_preview->fitToWidth(); });
    add("zoom-fit-best", QStyle::SP_TitleBarNormalButton, tr("Whole page"),
        [this] { m_preview->fitInView(); });
    m_toolBar->addSeparator();
    // A handler replaces the whole print step: PrintReport is not called and printed() is not
    // emitted here. Otherwise the signal follows only a print that returned true, and a direct
    // call of PrintReport does not emit it.
    m_printAction = add("document-print", QStyle::SP_DialogSaveButton, tr("Print"), [this] {
        if (m_printHandler) {
            m_printHandler();
            return;
        }
        if (PrintReport())
            emit printed();
    });

    auto *split = new QSplitter(this);
    split->addWidget(m_groups);
    split->addWidget(m_preview);
    // Index 1 is the preview: it takes the extra width when the window grows, and the group list
    // keeps its own.
    split->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(split, 1);

    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &ReportViewer::paintPages);
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this,
            &ReportViewer::updatePageControls);
    // The comparison stops a request for the page already shown.
    connect(m_page, &QSpinBox::valueChanged, this, [this](int page) {
        if (page != m_preview->currentPage())
            m_preview->setCurrentPage(page);
    });
    // Enter on a row activates it and a mouse click is reported separately, so both are connected.
    // Where a click also activates, both calls lead to the same page.
    connect(m_groups, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { setCurrentPage(item->data(Qt::UserRole).toInt()); });
    connect(m_groups, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { setCurrentPage(item->data(Qt::UserRole).toInt()); });
    updatePageControls();
}

// The preview goes first because it still refers to the printer. Left to the parent widget, it
// would be deleted only after the printer was gone.
ReportViewer::~ReportViewer()
{
    delete m_preview;
    delete m_printer;
}

// Only stores the pointer; the new report's pages and groups are brought up by ViewReport.
void ReportViewer::setReportSource(Report *report)
{
    m_report = report;
}

void ReportViewer::ViewReport()
{
    if (!m_report)
        return;
    // Run and lay out here, so a failure reaches the caller instead of the paint signal.
    m_report->pageCount();
    // The paper has to be set before updatePreview, which generates the pages with the printer's
    // current layout.
    m_printer->setPageLayout(m_report->pageLayout());
    m_printer->setDocName(m_report->title());
    m_preview->updatePreview();
    m_preview->setCurrentPage(1);
    fillGroups();
    updatePageControls();
}

bool ReportViewer::PrintReport()
{
    if (!m_report)
        return false;
    return m_report->PrintOut(true, 1);
}

void ReportViewer::setDisplayGroupTree(bool on)
{
    m_groupTree = on;
    fillGroups();
}

// The flag is kept apart from the widget, whose own visibility is also false while the window is
// hidden.
void ReportViewer::setDisplayToolbar(bool on)
{
    m_toolBarShown = on;
    m_toolBar->setVisible(on);
}

int ReportViewer::pageCount() const
{
    return m_preview->pageCount();
}

int ReportViewer::currentPage() const
{
    return m_preview->currentPage();
}

void ReportViewer::setCurrentPage(int page)
{
    // With no pages the clamp would get an upper bound of 0 below its lower bound of 1, which
    // std::clamp does not allow. With 5 pages, a request for 0 gives 1 and one for 9 gives 5.
    if (pageCount() == 0)
        return;
    m_preview->setCurrentPage(std::clamp(page, 1, pageCount()));
    updatePageControls();
}

// Called by the preview each time it generates its pages. One painter serves the whole run, and a
// new page is started before each page but the first, so 3 pages need 2 breaks and no blank sheet
// trails.
void ReportViewer::paintPages(QPrinter *printer)
{
    if (!m_report)
        return;
    QPainter painter(printer);
    const int pages = m_report->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            printer->newPage();
        m_report->paintPage(painter, i);
    }
}

void ReportViewer::updatePageControls()
{
    const int pages = pageCount();
    // Both setMaximum and setValue can change the number. Blocked, they do not send the preview a
    // page request while it is being read.
    const QSignalBlocker block(m_page);
    m_page->setMaximum(std::max(1, pages));
    // Without pages the box shows 1 of a maximum of 1 and is disabled, while the label says 0.
    m_page->setValue(std::max(1, currentPage()));
    m_page->setEnabled(pages > 1);
    m_of->setText(tr(" of %1 ").arg(pages));
}

void ReportViewer::fillGroups()
{
    m_groups->clear();
    if (!m_groupTree || !m_report) {
        m_groups->setVisible(false);
        return;
    }
    for (const auto &[value, page] : m_report->groupPages()) {
        auto *item = new QListWidgetItem(value.isEmpty() ? tr("(none)") : value, m_groups);
        // Group pages count from 0 and setCurrentPage from 1, so a group starting on page 0 is
        // stored as 1.
        item->setData(Qt::UserRole, page + 1);
    }
    // The list takes no room when the report has no groups, even if it is switched on.
    m_groups->setVisible(m_groups->count() > 0);
}

} // namespace ris::report
