/*
 * Shows a grid of special characters and leaves the chosen one in Symbol for the caller. The
 * labels take no clicks of their own: the dialog filters their events, turns pointer movement into
 * a highlight and a provisional pick, and accepts on a double click. The table's index is also the
 * label's index and fixes its place in the grid.
 */
#include "results/editor/frmsymbols.h"

#include "core/colorscheme.h"
#include "core/handlerguard.h"
#include "core/session.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// Each entry must fit in one UTF-16 unit, because the constructor turns it into a single QChar. A
// new entry gets its label and grid place without further changes.
constexpr char16_t symbols[] = {u'\u00BA', u'\u00BC', u'\u00BD', u'\u00BE', u'\u00B9', u'\u00B2',
                                u'\u00B3', u'\u00A7', u'\u00D8', u'\u00DF', u'\u00A9', u'\u00A3',
                                u'\u00D2', u'\u00D1', u'\u00F1', u'\u00E6', u'\u00AE'};

} // namespace

frmSymbols::frmSymbols(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSymbols"));
    setWindowTitle(QStringLiteral("Commonly Used Symbols "));
    auto *heading = new QLabel(QStringLiteral("Select Symbol"), this);
    auto *grid = new QGridLayout;
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(14.25);
    for (int i = 0; i < int(std::size(symbols)); ++i) {
        auto *label = Label1.add(i, new QLabel(this));
        // The blanks only pad the label; both mouse handlers trim them off again.
        label->setText(QStringLiteral(" %1 ").arg(QChar(symbols[i])));
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        // Without tracking, Qt reports movement only while a button is held, and pointing alone
        // would pick nothing.
        label->setMouseTracking(true);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        // Six to a row: index 16 lands in row 16 / 6 = 2, column 16 % 6 = 4.
        grid->addWidget(label, i / 6, i % 6);
    }
    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select "));
    Command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("&Close"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Double-Click the symbol to insert. "), this));
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(Command1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    applyHeadingScheme(this, heading, session().SetupColorScheme);
    for (const auto &[index, label] : Label1) {
        setColor(label, QPalette::Window, Qt::white);
        setColor(label, QPalette::WindowText, palette().color(QPalette::WindowText));
    }

    connect(cmdSelect, &QPushButton::clicked, this, &QDialog::accept);
    connectHandler(Command1, &QPushButton::clicked, this, [this] {
        // Pointing at a label has already filled Symbol, so closing without a pick must empty it.
        Symbol.clear();
        reject();
    });
}

// Recolours the whole set, which also clears the previous highlight. Leaving a label changes
// nothing, so the last one stays marked while the pointer travels to the Select button.
void frmSymbols::Label1_MouseMove(int index)
{
    for (const auto &[i, label] : Label1) {
        const bool on = i == index;
        setColor(label, QPalette::Window, on ? QColor(0, 0, 128) : QColor(Qt::white));
        setColor(label, QPalette::WindowText,
                 on ? QColor(Qt::white) : QApplication::palette().color(QPalette::WindowText));
    }
    Symbol = Label1[index]->text().trimmed();
}

// Sets Symbol itself, so the pick does not depend on a movement seen before.
void frmSymbols::Label1_DblClick(int index)
{
    Symbol = Label1[index]->text().trimmed();
    accept();
}

// Finds the label by its address, then passes the event on to the base class, so the handlers add
// to the normal treatment and do not replace it.
bool frmSymbols::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            for (const auto &[index, label] : Label1)
                if (label == watched) {
                    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
                        Label1_MouseMove(index);
                    else if (event->type() == QEvent::MouseButtonDblClick)
                        Label1_DblClick(index);
                    break;
                }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

} // namespace ris
