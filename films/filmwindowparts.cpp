/*
 * Builds the pieces the film dialogs share and keeps their look and date format the same. The make
 * functions create widgets as children of the window or group passed in, which then owns them, and
 * hand back pointers for the caller to fill and connect. The date boxes and recordDateTime use the
 * same two format strings, so a stored value reads as it did on screen.
 */
#include "films/filmwindowparts.h"

#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/icons.h"
#include "core/twips.h"
#include "core/widgets/keys.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>
#include <utility>

namespace ris {

namespace {

const QString kDateFormat = QStringLiteral("MM/dd/yyyy");
const QString kTimeFormat = QStringLiteral("hh:mm:ss AP");

} // namespace

// The row has no parent yet; the caller has to add it to the window's layout.
QHBoxLayout *makeButtonRow(QWidget *window, std::initializer_list<QPushButton *> buttons,
                           EnterKey enter)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *b : buttons) {
        // In a dialog a push button is auto-default, so Enter in a text box would press one of
        // them.
        if (enter == EnterKey::ToBoxes)
            b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPx(1200, window));
        row->addWidget(b);
    }
    return row;
}

QPushButton *makeSaveButton(QWidget *parent)
{
    QPushButton *b = makeButton(parent, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    b->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    return b;
}

QPushButton *makeCloseButton(QWidget *parent)
{
    QPushButton *b = makeButton(parent, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    b->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    return b;
}

FilmFileInfo makeFilmFileInfo(QWidget *window, int valueTwips)
{
    FilmFileInfo info;
    info.group = makeGroup(window, QStringLiteral("fraFile"), QStringLiteral("File Info"));
    info.request = makeValueLabel(info.group, QStringLiteral("lblRequest"), valueTwips);
    info.hospital = makeValueLabel(info.group, QStringLiteral("lblHospital"), valueTwips);
    info.admission = makeValueLabel(info.group, QStringLiteral("lblAdmission"), valueTwips);
    auto *file = new QFormLayout(info.group);
    file->addRow(QStringLiteral("Request #"), info.request);
    file->addRow(QStringLiteral("Hospital #"), info.hospital);
    file->addRow(QStringLiteral("Admission #"), info.admission);
    return info;
}

void makeDateTimeEdits(QGroupBox *group, QDateEdit *&date, const QString &dateName,
                       QTimeEdit *&time, const QString &timeName)
{
    date = new QDateEdit(group);
    date->setObjectName(dateName);
    date->setDisplayFormat(kDateFormat);
    date->setCalendarPopup(true);
    time = new QTimeEdit(group);
    time->setObjectName(timeName);
    time->setDisplayFormat(kTimeFormat);
    // The layout installs itself on the group, which therefore must not have one already.
    auto *row = new QHBoxLayout(group);
    row->addWidget(date);
    row->addWidget(time);
}

QString recordDateTime(const QDate &date, const QTime &time)
{
    const QLocale c = QLocale::c();
    // The C locale fixes digits and the AM/PM text: 14:05:09 is written as "02:05:09 PM" on any
    // workstation.
    return c.toString(date, kDateFormat) + QLatin1Char(' ') + c.toString(time, kTimeFormat);
}

void onEnterKey(QWidget *widget, std::function<void()> action)
{
    onKeyPress(widget, [action = std::move(action)](int &key) {
        if (key != 13)
            return;
        // Cleared before the action runs, so the key is used up even when the action moves the
        // focus.
        key = 0;
        action();
    });
}

void applyBandScheme(QWidget *window, QWidget *band, QWidget *title, bool schemeOn)
{
    // Starting from empty palettes removes the colours of an earlier call, also when the scheme
    // has been switched off since.
    for (QWidget *w : {window, band, title})
        w->setPalette(QPalette());
    if (!schemeOn)
        return;
    const ColorScheme scheme = ReadColorScheme();
    setColor(window, QPalette::Window, scheme.BackColor);
    setColor(band, QPalette::Window, scheme.BandColor);
    setColor(band, QPalette::WindowText, scheme.BandColor);
    setColor(title, QPalette::WindowText, scheme.OtherColor);
}

} // namespace ris
