/*
 * Previews a result as one bitmap per page and prints those same bitmaps. picPreview holds the
 * canvases, tabPreview has a tab for each page, and m_current picks the canvas shown in picChild.
 * SizePreview fixes the paper size in twips and blanks the canvases, so it must run before
 * AddPage, which copies the first canvas's size, and before anything is drawn. Zooming changes the
 * size of picChild and leaves the canvases alone. Tabs, slider and page buttons meet in
 * tabPreview_Click and PageChange, which keep each other in step.
 */
#include "results/editor/frmpreview.h"

#include "core/controls.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/reporthelpers.h"
#include "core/twips.h"
#include "platform/reportengine/reportengine.h"
#include "results/editor/modprinting.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace ris {

namespace {

// Distances of the margin guides from the page's edges, in twips (1440 to the inch) at 100% zoom.
// placeGuidesAndShadows scales them, so at 50% the left guide stands 160 twips in.
constexpr int kGuideLeft = 320, kGuideRight = 560, kGuideTop = 440, kGuideBottom = 600;

// A plain coloured frame, used for the page's shadows and for the guides with their lines.
QFrame *strip(QWidget *parent, const QString &name, const char *colour)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(colour)));
    return f;
}

// An ampersand in the caption makes the next letter the Alt shortcut; an empty caption leaves the
// icon alone on the button.
QPushButton *pictureButton(QWidget *parent, const char *name, const char *caption, const char *icon,
                           QStyle::StandardPixmap fallback)
{
    QPushButton *b = makeButton(parent, QLatin1String(name), QString::fromUtf8(caption));
    b->setIcon(themeIcon(QLatin1String(icon), fallback));
    return b;
}

// Keeps a scroll bar's range or page step within 0 to 32767: -5 becomes 0 and 40000 becomes 32767.
short clamp16(int v)
{
    return short(qBound(0, v, int(std::numeric_limits<short>::max())));
}

} // namespace

frmPreview::frmPreview() : QDialog(nullptr, Qt::Window)
{
    // While this is set, cboPercent_Click only lays the window out. Filling the zoom list below
    // fires that handler, which would otherwise take the zoom from a half-filled list.
    m_loading = true;
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Print Result"));
    // Closing must not destroy the window, so its pages remain and it can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // These fields are hidden and in no layout; as children of the dialog they are freed with it.
    for (QLineEdit **box :
         {&txtReqNum, &txtHospNum, &txtRevID, &txtgtpe, &txtrevType, &txtReqStat, &txtUserid}) {
        *box = new QLineEdit(this);
        (*box)->hide();
    }
    txtReqNum->setObjectName(QStringLiteral("txtReqNum"));
    txtHospNum->setObjectName(QStringLiteral("txtHospNum"));
    txtRevID->setObjectName(QStringLiteral("txtRevID"));
    txtgtpe->setObjectName(QStringLiteral("txtgtpe"));
    txtrevType->setObjectName(QStringLiteral("txtrevType"));
    txtReqStat->setObjectName(QStringLiteral("txtReqStat"));
    txtUserid->setObjectName(QStringLiteral("txtUserid"));

    buildToolbar();
    buildPageArea();

    tabPreview = new QTabBar(this);
    tabPreview->setObjectName(QStringLiteral("tabPreview"));
    tabPreview->addTab(QStringLiteral("Page 1"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 6);
    outer->addWidget(picToolbar);
    outer->addWidget(picParent, 1);
    outer->addWidget(tabPreview);

    // The first canvas must exist before SizePreview, which only resizes canvases already in the
    // list, and before AddPage, which reads the front one. SizePreview also lays out the page
    // area, so the controls have to be built by now.
    picPreview.emplace_back();
    SizePreview(m_paperWidth, m_paperHeight);
    connectControls();

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    FillZoomList();
    ZoomPercent = 100;
    setWindowState(windowState() | Qt::WindowMaximized);
    m_loading = false;
}

// Print, the zoom and the page buttons.
void frmPreview::buildToolbar()
{
    picToolbar = new QFrame(this);
    picToolbar->setObjectName(QStringLiteral("picToolbar"));
    auto *bar = new QHBoxLayout(picToolbar);
    bar->setContentsMargins(4, 2, 4, 2);
    btnPreview[0] = pictureButton(picToolbar, "btnPreview_0", "&Print", "document-print",
                                  QStyle::SP_DialogSaveButton);
    btnPreview[1] =
        pictureButton(picToolbar, "btnPreview_1", "Zoom &In", "zoom-in", QStyle::SP_ArrowUp);
    btnPreview[2] =
        pictureButton(picToolbar, "btnPreview_2", "Zoom &Out", "zoom-out", QStyle::SP_ArrowDown);
    cboPercent = new QComboBox(picToolbar);
    cboPercent->setObjectName(QStringLiteral("cboPercent"));
    cboPercent->setEditable(false);
    Picture2 = new QFrame(picToolbar);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    auto *pages = new QHBoxLayout(Picture2);
    pages->setContentsMargins(0, 0, 0, 0);
    cmdStart = pictureButton(Picture2, "cmdStart", "", "go-first", QStyle::SP_MediaSkipBackward);
    cmdPrevious = pictureButton(Picture2, "cmdPrevious", "", "go-previous", QStyle::SP_ArrowBack);
    cmdNext = pictureButton(Picture2, "cmdNext", "", "go-next", QStyle::SP_ArrowForward);
    cmdEnd = pictureButton(Picture2, "cmdEnd", "", "go-last", QStyle::SP_MediaSkipForward);
    cmdStart->setToolTip(QStringLiteral("First page"));
    cmdPrevious->setToolTip(QStringLiteral("Previous page"));
    cmdNext->setToolTip(QStringLiteral("Next page"));
    cmdEnd->setToolTip(QStringLiteral("Last page"));
    Slider1 = new QScrollBar(Qt::Horizontal, Picture2);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    // A single page until Form_Activate sets the range from the number of tabs. The slider counts
    // from 1, the tabs from 0.
    Slider1->setRange(1, 1);
    Slider1->setMinimumWidth(twipsToPx(1800, this));
    pages->addWidget(cmdStart);
    pages->addWidget(cmdPrevious);
    pages->addWidget(Slider1);
    pages->addWidget(cmdNext);
    pages->addWidget(cmdEnd);
    cmdClose = pictureButton(picToolbar, "cmdClose", "&Close", "window-close",
                             QStyle::SP_DialogCloseButton);
    bar->addWidget(btnPreview[0]);
    bar->addSpacing(8);
    bar->addWidget(btnPreview[1]);
    bar->addWidget(btnPreview[2]);
    bar->addWidget(cboPercent);
    bar->addSpacing(8);
    bar->addWidget(Picture2);
    bar->addStretch(1);
    bar->addWidget(cmdClose);
}

// The page on its grey ground, with the margin guides, the page number and the scroll bars.
void frmPreview::buildPageArea()
{
    picParent = new QFrame(this);
    picParent->setObjectName(QStringLiteral("picParent"));
    picParent->setFrameShape(QFrame::StyledPanel);
    // The selector keeps the grey on this frame; without it the style would pass down to the child
    // widgets.
    picParent->setStyleSheet(QStringLiteral("#picParent { background: #8c8c8c; }"));
    // The children of this frame have no layout and are placed by hand, so eventFilter watches its
    // resizes to place them again.
    picParent->installEventFilter(this);
    picture1 = strip(picParent, QStringLiteral("picture1"), "#404040");
    Label1 = strip(picParent, QStringLiteral("Label1"), "#404040");
    picChild = new QLabel(picParent);
    picChild->setObjectName(QStringLiteral("picChild"));
    // The label stretches its pixmap to its own size, so zooming needs only a resize of the label.
    picChild->setScaledContents(true);
    picChild->setStyleSheet(QStringLiteral("background: white;"));
    for (int i = 0; i < 2; ++i) {
        picV1[i] = strip(picParent, controlArrayName("picV1", i), "transparent");
        Line1[i] = strip(picV1[i], controlArrayName("Line1", i), "#9fb8d8");
        picH[i] = strip(picParent, controlArrayName("picH", i), "transparent");
        Line2[i] = strip(picH[i], controlArrayName("Line2", i), "#9fb8d8");
    }
    picPageNum = new QFrame(picParent);
    picPageNum->setObjectName(QStringLiteral("picPageNum"));
    picPageNum->setStyleSheet(
        QStringLiteral("#picPageNum { background: #ffffe1; border: 1px solid #808080; }"));
    auto *numLayout = new QHBoxLayout(picPageNum);
    numLayout->setContentsMargins(6, 1, 6, 1);
    Label2 = new QLabel(QStringLiteral("Page 1 Of 1"), picPageNum);
    Label2->setObjectName(QStringLiteral("Label2"));
    numLayout->addWidget(Label2);
    vscPreview = new QScrollBar(Qt::Vertical, picParent);
    vscPreview->setObjectName(QStringLiteral("vscPreview"));
    hscPreview = new QScrollBar(Qt::Horizontal, picParent);
    hscPreview->setObjectName(QStringLiteral("hscPreview"));
    imgCorner = new QFrame(picParent);
    imgCorner->setObjectName(QStringLiteral("imgCorner"));
    imgCorner->setStyleSheet(QStringLiteral("background: palette(window);"));
}

void frmPreview::connectControls()
{
    // Close hides the window and leaves its pages and settings in place.
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    for (int i = 0; i < 3; ++i)
        connectHandler(btnPreview[i], &QPushButton::clicked, this,
                       [this, i] { btnPreview_Click(i); });
    connect(cboPercent, &QComboBox::currentIndexChanged, this, &frmPreview::cboPercent_Click);
    connectHandler(tabPreview, &QTabBar::tabBarClicked, this, &frmPreview::tabPreview_Click);
    connect(Slider1, &QScrollBar::valueChanged, this, &frmPreview::PageChange);
    // The page buttons only move the slider; its valueChanged signal runs PageChange, which does
    // the rest.
    connectHandler(cmdStart, &QPushButton::clicked, this, [this] { Slider1->setValue(1); });
    connectHandler(cmdEnd, &QPushButton::clicked, this,
                   [this] { Slider1->setValue(Slider1->maximum()); });
    connectHandler(cmdNext, &QPushButton::clicked, this, [this] {
        if (Slider1->value() < Slider1->maximum())
            Slider1->setValue(Slider1->value() + 1);
    });
    connectHandler(cmdPrevious, &QPushButton::clicked, this, [this] {
        if (Slider1->value() > 1)
            Slider1->setValue(Slider1->value() - 1);
    });
    connect(vscPreview, &QScrollBar::valueChanged, this, [this] {
        // placeGuidesAndShadows holds the page number inside the visible area. The move after it
        // ties the number to the page's top edge, so it scrolls along with the page.
        placeGuidesAndShadows();
        picPageNum->move(picPageNum->x(), picChild->y() + twipsToPx(100, this));
    });
    connect(hscPreview, &QScrollBar::valueChanged, this, [this] { placeGuidesAndShadows(); });
}

frmPreview::~frmPreview() = default;

int frmPreview::imageWidth() const
{
    // Multiplied in 64 bits so that a large paper size times the zoom cannot overflow an int. A
    // width of 12240 twips at 50% becomes 6120 twips before the conversion to pixels.
    return twipsToPx(int(qint64(m_paperWidth) * ZoomPercent / 100), this);
}

int frmPreview::imageHeight() const
{
    return twipsToPx(int(qint64(m_paperHeight) * ZoomPercent / 100), this);
}

void frmPreview::SizePreview(int width, int height)
{
    m_paperWidth = width;
    m_paperHeight = height;
    // Twips become canvas pixels at CanvasDpi: 12240 twips are 8.5 inches, hence 8.5 * CanvasDpi
    // pixels. The floor of 1 avoids a null image for a tiny or zero size.
    const QSize pixels(qMax(1, int(qint64(width) * CanvasDpi / 1440)),
                       qMax(1, int(qint64(height) * CanvasDpi / 1440)));
    // QImage takes its resolution in dots per metre, and an inch is 0.0254 m; 96 dpi would round
    // to 3780. Painters on the canvas use this to size fonts given in points.
    const int dpm = int(CanvasDpi / 0.0254 + 0.5);
    // Each canvas is replaced by a white one, so anything drawn earlier is lost.
    for (QImage &canvas : picPreview) {
        canvas = QImage(pixels, QImage::Format_RGB32);
        canvas.setDotsPerMeterX(dpm);
        canvas.setDotsPerMeterY(dpm);
        canvas.fill(Qt::white);
    }
    picChild->move(0, 0);
    picChild->resize(imageWidth(), imageHeight());
    ResizeLayout();
}

void frmPreview::AddPage(short page)
{
    // Page 1 exists from the constructor on, so only pages from 2 upwards are added.
    if (page < 2)
        return;
    QImage canvas(picPreview.front().size(), QImage::Format_RGB32);
    canvas.setDotsPerMeterX(picPreview.front().dotsPerMeterX());
    canvas.setDotsPerMeterY(picPreview.front().dotsPerMeterY());
    canvas.fill(Qt::white);
    // Grows the list up to the asked page. Skipped numbers would leave null images between, so
    // pages are to be added in order, once each, as each call also inserts a tab.
    if (int(picPreview.size()) < page)
        picPreview.resize(std::size_t(page));
    picPreview[std::size_t(page - 1)] = canvas;
    tabPreview->insertTab(page - 1, QStringLiteral("Page ") + QString::number(page));
}

void frmPreview::FillZoomList()
{
    cboPercent->clear();
    // The list runs downwards from 200% to 30%, so a lower index means a larger zoom; 100% is at
    // index 10.
    for (int z = 200; z >= 30; z -= 10)
        cboPercent->addItem(QString::number(z) + QLatin1Char('%'));
    cboPercent->setCurrentIndex(cboPercent->findText(QStringLiteral("100%")));
}

void frmPreview::ZoomIn()
{
    // Index 0 is 200%, the upper limit. From 100% the zoom becomes 110 and the index goes from 10
    // to 9; that change fires cboPercent_Click, which reads 110 from the text and redraws.
    if (cboPercent->currentIndex() > 0) {
        ZoomPercent = short(ZoomPercent + 10);
        cboPercent->setCurrentIndex(cboPercent->currentIndex() - 1);
    }
}

void frmPreview::ZoomOut()
{
    // The last entry, 30%, is the lower limit. As in ZoomIn, the index change does the redrawing.
    if (cboPercent->currentIndex() < cboPercent->count() - 1) {
        ZoomPercent = short(ZoomPercent - 10);
        cboPercent->setCurrentIndex(cboPercent->currentIndex() + 1);
    }
}

void frmPreview::cboPercent_Click()
{
    if (!m_loading) {
        // Old scroll offsets belong to the old page size, so a new zoom starts at the top left.
        vscPreview->setValue(0);
        hscPreview->setValue(0);
        QString text = cboPercent->currentText();
        // Drops the percent sign, so "110%" parses as 110. Text that is no number, such as the
        // empty text of a cleared list, keeps the former zoom.
        text.chop(1);
        bool ok = false;
        const int z = text.toInt(&ok);
        if (ok)
            ZoomPercent = short(z);
        PictureShow();
    }
    ResizeLayout();
}

void frmPreview::showCurrentPage()
{
    // An index outside the list falls back to the first page.
    if (m_current < 0 || m_current >= int(picPreview.size()))
        m_current = 0;
    // The label gets a copy of the canvas, so later drawing on the canvas appears only after
    // another call.
    picChild->setPixmap(QPixmap::fromImage(picPreview[std::size_t(m_current)]));
}

void frmPreview::PictureShow()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The order matters: SetScrollBars compares the page's new size with the area, and
    // PositionPages then uses the scroll values that result.
    picChild->resize(imageWidth(), imageHeight());
    SetScrollBars();
    PositionPages();
    QApplication::restoreOverrideCursor();
    ResizeLayout();
}

void frmPreview::SetScrollBars()
{
    const QRect inner = picParent->contentsRect();
    // A bar shows only when the page is larger than the area in that direction.
    const bool tall = picChild->height() > inner.height();
    const bool wide = picChild->width() > inner.width();
    const int barW = vscPreview->sizeHint().width(), barH = hscPreview->sizeHint().height();
    vscPreview->setVisible(tall);
    if (tall) {
        // The other bar, when shown, takes its thickness off the visible part. A page 1000 px high
        // in a 600 px area with a 20 px horizontal bar leaves 580 visible and a range of 0 to 420.
        const int visible = inner.height() - (wide ? barH : 0);
        vscPreview->setRange(0, clamp16(picChild->height() - visible));
        vscPreview->setPageStep(clamp16(visible));
        vscPreview->setSingleStep(twipsToPx(200, this));
    }
    hscPreview->setVisible(wide);
    if (wide) {
        const int visible = inner.width() - (tall ? barW : 0);
        hscPreview->setRange(0, clamp16(picChild->width() - visible));
        hscPreview->setPageStep(clamp16(visible));
        hscPreview->setSingleStep(twipsToPx(200, this));
    }
    imgCorner->setVisible(tall && wide);
}

void frmPreview::PositionPages()
{
    const QRect inner = picParent->contentsRect();
    const int w = picChild->width(), h = picChild->height();
    // A page that fits is centred: 600 px in a 1000 px area starts 200 px in. A wider one is
    // shifted left by the scroll value. A hidden bar's old value is thus ignored.
    const int left = w <= inner.width() ? inner.left() + (inner.width() - w) / 2
                                        : inner.left() - hscPreview->value();
    const int top = h <= inner.height() ? inner.top() + (inner.height() - h) / 2
                                        : inner.top() - vscPreview->value();
    picChild->move(left, top);
    placeGuidesAndShadows();
}

void frmPreview::placeGuidesAndShadows()
{
    // The position is worked out again here because the scroll bars call this method directly,
    // without PositionPages.
    const QRect inner = picParent->contentsRect();
    const int w = picChild->width(), h = picChild->height();
    const int left = w <= inner.width() ? inner.left() + (inner.width() - w) / 2
                                        : inner.left() - hscPreview->value();
    const int top = h <= inner.height() ? inner.top() + (inner.height() - h) / 2
                                        : inner.top() - vscPreview->value();
    picChild->move(left, top);
    const double z = ZoomPercent / 100.0;
    // Takes twips and rounds them to the nearest whole one before converting to pixels.
    const auto px = [this](double twips) { return twipsToPx(int(twips + 0.5), this); };
    // The shadows grow with the zoom: at 100% the right one is 120 twips wide and starts 80 twips
    // below the page's top, and the bottom one is 90 twips high.
    picture1->setGeometry(left + w - px(20), top + px(0.8 * ZoomPercent), px(1.2 * ZoomPercent), h);
    Label1->setGeometry(left + px(0.8 * ZoomPercent), top + h, w, px(0.9 * ZoomPercent));
    // The right and bottom guides are measured back from the far edges, so they keep their margin
    // at any paper size.
    picV1[0]->setGeometry(left + w - px(kGuideRight * z), top, 1, h);
    picV1[1]->setGeometry(left + px(kGuideLeft * z), top, 1, h);
    picH[0]->setGeometry(left + px(10), top + px(kGuideTop * z), qMax(0, w - px(20)), 1);
    picH[1]->setGeometry(left + px(10), top + h - px(kGuideBottom * z), qMax(0, w - px(20)), 1);
    for (int i = 0; i < 2; ++i) {
        Line1[i]->setGeometry(0, 0, 1, picV1[i]->height());
        Line2[i]->setGeometry(0, 0, picH[i]->width(), 1);
    }
    picPageNum->adjustSize();
    // Centred across the page. Taking the larger top keeps the number in view when the page starts
    // above the area.
    picPageNum->move(left + (w - picPageNum->width()) / 2, qMax(inner.top(), top) + px(100));
    // The page first, its shadows under it, the guides and the number over it, the bars on top.
    picture1->lower();
    Label1->lower();
    picChild->stackUnder(picV1[0]);
    for (QWidget *over : {static_cast<QWidget *>(picV1[0]), static_cast<QWidget *>(picV1[1]),
                          static_cast<QWidget *>(picH[0]), static_cast<QWidget *>(picH[1]),
                          static_cast<QWidget *>(picPageNum), static_cast<QWidget *>(vscPreview),
                          static_cast<QWidget *>(hscPreview), static_cast<QWidget *>(imgCorner)})
        over->raise();
}

void frmPreview::ResizeLayout()
{
    PositionPages();
    if (isMinimized())
        return;
    // Skipped for a minimized window, whose area has no useful size.
    PageAreaLayout();
}

void frmPreview::PageAreaLayout()
{
    const QRect inner = picParent->contentsRect();
    const int barW = vscPreview->sizeHint().width(), barH = hscPreview->sizeHint().height();
    // QRect::right() and bottom() are the last pixel inside the rectangle, hence the + 1. Each bar
    // stops short of the other when both are visible, and imgCorner fills the square between them.
    vscPreview->setGeometry(inner.right() - barW + 1, inner.top(), barW,
                            inner.height() - (hscPreview->isVisible() ? barH : 0));
    hscPreview->setGeometry(inner.left(), inner.bottom() - barH + 1,
                            inner.width() - (vscPreview->isVisible() ? barW : 0), barH);
    imgCorner->setGeometry(vscPreview->x(), hscPreview->y(), barW, barH);
    SetScrollBars();
}

void frmPreview::tabPreview_Click(int index)
{
    // The tab bar reports -1 for a click beside the tabs.
    if (index < 0)
        return;
    ResizeLayout();
    vscPreview->setValue(0);
    hscPreview->setValue(0);
    // The tab is set before the slider. Moving the slider fires PageChange, which finds the tab
    // already right and only updates the label and buttons; in the opposite order it would call
    // this method again.
    if (tabPreview->currentIndex() != index)
        tabPreview->setCurrentIndex(index);
    // Tab 2 is slider value 3. Coming from PageChange, the slider already has this value and no
    // signal follows.
    Slider1->setValue(index + 1);
    m_current = index;
    showCurrentPage();
    PictureShow();
}

void frmPreview::PageChange()
{
    const int v = Slider1->value(), m = Slider1->maximum();
    // True when the slider was moved by itself or by a page button; after a tab click the two
    // already agree.
    if (tabPreview->currentIndex() != v - 1) {
        tabPreview->setCurrentIndex(v - 1);
        tabPreview_Click(v - 1);
        PositionPages();
    }
    Label2->setText(QStringLiteral("Page ") + QString::number(v) + QStringLiteral(" of ") +
                    QString::number(m));
    // At either end the buttons that lead further that way are disabled; with a single page all
    // four are.
    cmdPrevious->setEnabled(v != 1);
    cmdStart->setEnabled(v != 1);
    cmdNext->setEnabled(v != m);
    cmdEnd->setEnabled(v != m);
    placeGuidesAndShadows();
}

void frmPreview::Form_Activate()
{
    m_current = 0;
    showCurrentPage();
    picChild->move(0, 0);
    PictureShow();
    ResizeLayout();
    const int tabs = tabPreview->count();
    Slider1->setRange(1, qMax(1, tabs));
    const bool several = tabs > 1;
    Slider1->setEnabled(several);
    for (QPushButton *b : {cmdStart, cmdPrevious, cmdNext, cmdEnd})
        b->setEnabled(several);
    // Called directly because setRange sends no valueChanged when the current value still fits,
    // yet the page total in the label may have changed.
    PageChange();
    if (!several)
        for (QPushButton *b : {cmdStart, cmdPrevious, cmdNext, cmdEnd})
            b->setEnabled(false);
}

void frmPreview::btnPreview_Click(int index)
{
    if (index == 0)
        cmdPrint_Click();
    else if (index == 1)
        ZoomIn();
    else if (index == 2)
        ZoomOut();
}

bool frmPreview::event(QEvent *event)
{
    // Delayed until the event loop runs again, so that the window has its real size when the page
    // is laid out. It may have been hidden by then, hence the check.
    if (event->type() == QEvent::Show)
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                Form_Activate();
        });
    if (event->type() == QEvent::WindowDeactivate && !m_busy) {
        // Another window of the program taking over closes the preview; leaving the program
        // for another application does not.
        QTimer::singleShot(0, this, [this] {
            // Read after the change of focus has settled. It is null when no window of this
            // program is active. m_busy is tested again because it can change between the event
            // and this call.
            QWidget *active = QApplication::activeWindow();
            if (!m_busy && isVisible() && active && active != this && !isAncestorOf(active))
                hide();
        });
    }
    return QDialog::event(event);
}

void frmPreview::keyPressEvent(QKeyEvent *event)
{
    RunHandler([&] {
        // Only the keypad's plus and minus zoom; those on the main keys go on to the base class.
        const bool keypad = event->modifiers() & Qt::KeypadModifier;
        switch (event->key()) {
        case Qt::Key_Escape:
            hide();
            return;
        case Qt::Key_Plus:
            if (keypad) {
                btnPreview_Click(1);
                PositionPages();
                return;
            }
            break;
        case Qt::Key_Minus:
            if (keypad) {
                btnPreview_Click(2);
                PositionPages();
                return;
            }
            break;
        case Qt::Key_PageUp:
            // Page Up and Page Down jump to the top and bottom of the current page and do not turn
            // pages.
            vscPreview->setValue(vscPreview->minimum());
            return;
        case Qt::Key_PageDown:
            vscPreview->setValue(vscPreview->maximum());
            return;
        default:
            break;
        }
        QDialog::keyPressEvent(event);
    });
}

void frmPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    ResizeLayout();
}

bool frmPreview::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == picParent && event->type() == QEvent::Resize) {
                // Enforces a least window size of 12000 by 8000 twips, about 800 by 533 pixels at
                // 96 dpi. qMax leaves a dimension that is already large enough as it is.
                if (width() < twipsToPx(12000, this) || height() < twipsToPx(8000, this))
                    resize(qMax(width(), twipsToPx(12000, this)),
                           qMax(height(), twipsToPx(8000, this)));
                PageAreaLayout();
                PositionPages();
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

void frmPreview::PrintPreviewPages()
{
    try {
        std::unique_ptr<QPrinter> printer =
            report::ReportEngine::printerForPrint(report::PrintDialogUse::WithoutPrinter);
        // No printer, or a copy count below 1, ends the method without printing or a message.
        if (!printer || printer->copyCount() < 1)
            return;
        for (int copy = 0; copy < printer->copyCount(); ++copy) {
            // The painter lives for one pass over the pages and is ended before the next begins,
            // since a device takes one active painter at a time.
            QPainter p;
            report::ReportEngine::beginPrinting(p, *printer);
            for (std::size_t i = 0; i < picPreview.size(); ++i) {
                // A new sheet is started between pages only; doing so before the first would put
                // out a blank one.
                if (i > 0)
                    printer->newPage();
                const QRect target = p.viewport();
                // The canvas is stretched over the whole viewport, so its proportions hold only if
                // the printer's page has the shape given to SizePreview.
                p.drawImage(QRect(0, 0, target.width(), target.height()), picPreview[i]);
            }
            p.end();
        }
    } catch (const std::exception &e) {
        ShowPrintFailure(e, QStringLiteral("result"));
    }
}

} // namespace ris
