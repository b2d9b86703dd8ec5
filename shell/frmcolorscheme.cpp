/*
 * Lets the user choose three colours, previews them on the window itself and saves them on Apply.
 * The swatch labels' palettes are the only place the chosen colours are held: loading and picking
 * write them, and the previews and Apply read them. A click on a swatch arrives through the event
 * filter, opens the shared colour dialog and refreshes the part of the window that shows that
 * colour. Closing without Apply saves nothing.
 */
#include "shell/frmcolorscheme.h"

#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/handlerguard.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/verifyuser.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// Apply files the colours under these two names; changing either would leave colours saved earlier
// behind.
const QString SchemeApp = QStringLiteral("TalvexColor");
const QString SchemeSection = QStringLiteral("FormColor");

} // namespace

frmColorScheme::frmColorScheme(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmColorScheme"));
    setWindowTitle(QStringLiteral("RADIOLOGY: Color Selection"));
    setAutoFillBackground(true);

    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral(" Color Scheme"));
    Label1->setAutoFillBackground(true);
    QFont title = Label1->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.3);
    Label1->setFont(title);
    Label1->setMinimumHeight(twipsToPx(480, this));

    // A label has no click signal, so each swatch sends its mouse events through this window's
    // event filter. The background fill is needed as well, or the Window colour that stands for
    // the choice would not be painted.
    auto swatch = [this](const char *name) {
        QLabel *l = makeLabel(this, QString::fromLatin1(name));
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Box);
        l->setMinimumSize(twipsToPx(2400, this), twipsToPx(420, this));
        l->setCursor(Qt::PointingHandCursor);
        l->setToolTip(QStringLiteral("Click to choose the colour"));
        l->installEventFilter(this);
        return l;
    };
    // The swatches' own colours are the scheme's defaults.
    lblBackColor = swatch("lblBackColor");
    lblBandColor = swatch("lblBandColor");
    lblOther = swatch("lblOther");
    setSwatch(lblBackColor, QApplication::palette().color(QPalette::Button));
    setSwatch(lblBandColor, QColor(128, 128, 128));
    setSwatch(lblOther, QColor(Qt::black));

    auto *grid = new QGridLayout;
    const std::pair<const char *, QLabel *> rows[] = {
        {"BackColor : ", lblBackColor}, {"BandColor :", lblBandColor}, {"ForeColor : ", lblOther}};
    int row = 0;
    for (const auto &[caption, l] : rows) {
        QLabel *name =
            makeLabel(this, QStringLiteral("lbl%1Caption").arg(row), QString::fromLatin1(caption));
        name->setBuddy(l);
        grid->addWidget(name, row, 0, Qt::AlignRight);
        grid->addWidget(l, row, 1);
        ++row;
    }

    cmdApply = makeButton(this, QStringLiteral("cmdApply"), QStringLiteral("&Apply "));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    layout->addWidget(Label1);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Fixed only after the rows and buttons are in the layout, because the size hint is worked out
    // from them.
    setFixedSize(sizeHint());

    CommonDialog1 = new QColorDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));

    connectHandler(cmdApply, &QPushButton::clicked, this, &frmColorScheme::cmdApply_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last, since it reads the swatches and paints the title strip, which must exist and
    // have their starting colours by then.
    Form_Load();
}

void frmColorScheme::Form_Load()
{
    // With the scheme off the swatches show their own colours, which Apply then saves.
    if (session().SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setSwatch(lblBackColor, scheme.BackColor);
        setSwatch(lblBandColor, scheme.BandColor);
        setSwatch(lblOther, scheme.OtherColor);
    }
    // Both previews run whether or not a saved scheme was read, so the window matches its swatches
    // from the start.
    previewBackColor();
    previewTitleStrip();
}

QColor frmColorScheme::swatchColor(const QLabel *swatch)
{
    return swatch->palette().color(QPalette::Window);
}

// Changes the same Window role that swatchColor reads, so a colour set here is the one previewed
// and saved later.
void frmColorScheme::setSwatch(QLabel *swatch, const QColor &color)
{
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, color);
    swatch->setPalette(p);
}

// Sets the dialog's own palette, which child widgets inherit where they have no colour of their
// own. The swatches and the title strip set their Window role themselves and so keep their
// colours.
void frmColorScheme::previewBackColor()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, swatchColor(lblBackColor));
    setPalette(p);
}

// The strip shows two choices at once, the band colour behind the title and the third swatch's
// colour as its text, so a change of either repaints it here.
void frmColorScheme::previewTitleStrip()
{
    QPalette p = Label1->palette();
    p.setColor(QPalette::Window, swatchColor(lblBandColor));
    p.setColor(QPalette::WindowText, swatchColor(lblOther));
    Label1->setPalette(p);
}

// The dialog opens on the swatch's present colour. Cancelling leaves the swatch alone and returns
// false, which lets the callers skip their preview.
bool frmColorScheme::pickColor(QLabel *swatch)
{
    CommonDialog1->setCurrentColor(swatchColor(swatch));
    if (CommonDialog1->exec() != QDialog::Accepted)
        return false;
    setSwatch(swatch, CommonDialog1->currentColor());
    return true;
}

void frmColorScheme::lblBackColor_Click()
{
    if (pickColor(lblBackColor))
        previewBackColor();
}

void frmColorScheme::lblBandColor_Click()
{
    if (pickColor(lblBandColor))
        previewTitleStrip();
}

void frmColorScheme::lblOther_Click()
{
    if (pickColor(lblOther))
        previewTitleStrip();
}

bool frmColorScheme::verifyBeforeSave()
{
    // While the setup asks for a second log-in, no save goes through without it.
    return !session().SetupLoginID || VerifyUserLogin();
}

void frmColorScheme::cmdApply_Click()
{
    // A refused log-in leaves the window open with the chosen colours still in the swatches and
    // nothing saved.
    if (!verifyBeforeSave())
        return;
    // The key names differ from the captions in one place: the swatch captioned ForeColor is saved
    // as OtherColor.
    const std::pair<const char *, QLabel *> keys[] = {
        {"BackColor", lblBackColor}, {"BandColor", lblBandColor}, {"OtherColor", lblOther}};
    for (const auto &[key, swatch] : keys)
        SaveSetting(SchemeApp, SchemeSection, QString::fromLatin1(key),
                    QString::number(toLegacyColor(swatchColor(swatch))));
    // Apply ends with Accepted and Close with Rejected, so a caller can tell whether colours were
    // saved.
    accept();
}

bool frmColorScheme::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            // Acts on the release of any mouse button and returns true, so the label does not
            // handle that release as well. Other events, and those of other widgets, go on to the
            // base class.
            if (event->type() == QEvent::MouseButtonRelease) {
                if (watched == lblBackColor) {
                    lblBackColor_Click();
                    return true;
                }
                if (watched == lblBandColor) {
                    lblBandColor_Click();
                    return true;
                }
                if (watched == lblOther) {
                    lblOther_Click();
                    return true;
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

} // namespace ris
