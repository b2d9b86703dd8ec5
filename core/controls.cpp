/*
 * Builds the widgets that windows are made of and gives them the behaviour of the old controls.
 * Option buttons and check boxes turn Qt's state signals into Click, so a change from code and a
 * change by the user take the same path. The factory functions create a control under its parent,
 * which then owns it, set its object name and hand the pointer back. The larger ones, such as
 * bands and groups, are put together from the smaller ones. A small event filter object ties one
 * widget's enabled state to another's.
 */
#include "core/controls.h"

#include "core/colorscheme.h"
#include "core/twips.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace ris {

OptionButton::OptionButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
    // toggled fires in both directions; only the turn to true is passed on, so the option that
    // loses its mark when a neighbour is chosen stays silent.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            emit Click();
    });
}

void OptionButton::setValue(bool on)
{
    if (on == isChecked())
        return;
    if (on) {
        setChecked(true);
        return;
    }
    // Qt refuses to clear the checked button of an exclusive group; the old option buttons
    // allowed it from code.
    QButtonGroup *group = this->group();
    // Two kinds of exclusivity can hold the mark: a button group's, and the one among sibling
    // buttons of one parent, which radio buttons have by default. Both settings are remembered
    // first, since setChecked(false) on the checked button has no effect while either is on.
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = this->autoExclusive();
    if (groupExclusive)
        group->setExclusive(false);
    setAutoExclusive(false);
    setChecked(false);
    // Restored only after the mark is gone. Turning exclusivity back on checks no button, so the
    // group is left with nothing chosen.
    setAutoExclusive(autoExclusive);
    if (groupExclusive)
        group->setExclusive(true);
}

CheckBox::CheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent)
{
    // stateChanged carries the new state and Click takes no argument, so Qt drops it. A step from
    // grayed to checked counts as a change too.
    connect(this, &QCheckBox::stateChanged, this, &CheckBox::Click);
}

int CheckBox::value() const
{
    switch (checkState()) {
    case Qt::Checked:
        return vbChecked;
    case Qt::PartiallyChecked:
        return vbGrayed;
    case Qt::Unchecked:
        break;
    }
    return vbUnchecked;
}

void CheckBox::setValue(int value)
{
    switch (value) {
    case vbUnchecked:
        setCheckState(Qt::Unchecked);
        break;
    case vbChecked:
        setCheckState(Qt::Checked);
        break;
    case vbGrayed:
        setCheckState(Qt::PartiallyChecked);
        break;
    default:
        throw std::invalid_argument("Invalid property value");
    }
}

// Setting the grayed state makes a QCheckBox tristate, and the inherited version would then let
// clicks pass through grayed. Here unchecked and grayed both go to checked, and checked goes to
// unchecked.
void CheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

namespace {

// Returns the pointer with its own type, so a factory can create, name and return a control in one
// expression.
template <class T> T *named(T *control, const QString &name)
{
    control->setObjectName(name);
    return control;
}

// Passes the leader's enabled state on to the follower whenever it changes, whether the leader
// itself or one of its parents was switched. It lives as long as the follower.
class EnabledFollower : public QObject {
public:
    EnabledFollower(QWidget *follower, QWidget *leader) : QObject(follower), m_follower(follower)
    {
        leader->installEventFilter(this);
        // The filter sees later changes only, so the leader's present state is copied once here.
        follower->setEnabled(leader->isEnabled());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event arrives after the switch, so isEnabled() already gives the new state. The
        // filter is installed on the leader alone, which makes the cast to QWidget valid.
        if (event->type() == QEvent::EnabledChange)
            m_follower->setEnabled(static_cast<QWidget *>(watched)->isEnabled());
        // False lets the leader go on to handle the event itself.
        return false;
    }

private:
    QWidget *m_follower;
};

} // namespace

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new QPushButton(caption, parent), name);
}

QPushButton *makePictureButton(QWidget *parent, const QString &name, const QIcon &icon,
                               const QString &caption)
{
    QPushButton *b = makeButton(parent, name, QString());
    b->setIcon(icon);
    b->setIconSize(QSize(32, 32));
    // A picture button keeps its size; the caption beside it takes the room.
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setToolTip(caption);
    // The button has no text of its own, so assistive tools need the caption given separately.
    b->setAccessibleName(caption);
    return b;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new QLabel(caption, parent), name);
}

QLabel *makeCaptionLabel(QWidget *parent, const QString &name, const QString &caption,
                         QWidget *buddy)
{
    QLabel *label = makeLabel(parent, name, caption);
    // With a buddy set, an "&" in the caption becomes a shortcut that moves the focus to that
    // widget.
    label->setBuddy(buddy);
    followEnabled(label, buddy);
    return label;
}

CheckBox *makeCheck(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new CheckBox(caption, parent), name);
}

OptionButton *makeOption(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new OptionButton(caption, parent), name);
}

QFrame *makeFrame(QWidget *parent, const QString &name, QFrame::Shape shape)
{
    QFrame *f = named(new QFrame(parent), name);
    f->setFrameShape(shape);
    return f;
}

QGroupBox *makeGroup(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new QGroupBox(caption, parent), name);
}

QLineEdit *makeTextBox(QWidget *parent, const QString &name)
{
    return named(new QLineEdit(parent), name);
}

QLineEdit *makeDisplayBox(QWidget *parent, const QString &name)
{
    QLineEdit *box = makeTextBox(parent, name);
    box->setReadOnly(true);
    return box;
}

QAction *makeAction(QWidget *menuOrBar, const QString &name, const QString &caption,
                    const QKeySequence &key)
{
    auto *a = named(new QAction(caption, menuOrBar), name);
    if (!key.isEmpty())
        a->setShortcut(key);
    // addAction only lists the action and takes no ownership; the parent given to the constructor
    // is what deletes it.
    menuOrBar->addAction(a);
    return a;
}

QMenu *makeMenu(QMenuBar *bar, const QString &name, const QString &caption, QAction *before)
{
    auto *m = named(new QMenu(caption, bar), name);
    m->menuAction()->setObjectName(name);
    bar->insertMenu(before, m);
    return m;
}

QMenu *makeMenu(QMenu *parent, const QString &name, const QString &caption)
{
    QMenu *m = named(parent->addMenu(caption), name);
    m->menuAction()->setObjectName(name);
    return m;
}

void followEnabled(QWidget *follower, QWidget *leader)
{
    // No pointer needs keeping: the constructor makes the follower its parent, which deletes it.
    new EnabledFollower(follower, leader);
}

QFrame *makeTitleBand(QWidget *parent, QLabel *&title, const QString &text,
                      const QString &titleName)
{
    QFrame *band = makeFrame(parent, QStringLiteral("Shape2"), QFrame::Box);
    // The label is a child of the band, so the pointer handed out through `title` is good only
    // while the band exists.
    title = makeLabel(band, titleName, text);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    title->setFont(bold);
    auto *row = new QHBoxLayout(band);
    row->addWidget(title);
    row->addStretch();
    return band;
}

QLabel *makeHeadingLabel(QWidget *parent, const QString &text)
{
    QLabel *heading = makeLabel(parent, QStringLiteral("lblHeading"), text);
    QFont bold = heading->font();
    bold.setBold(true);
    // A 10 point font becomes 13 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    heading->setAutoFillBackground(true);
    heading->setContentsMargins(8, 6, 8, 6);
    return heading;
}

QGroupBox *makeDepartmentGroup(QWidget *parent, const QString &caption,
                               ControlArray<OptionButton> &buttons, int first, int last)
{
    QGroupBox *group = makeGroup(parent, QStringLiteral("fraDepartment"), caption);
    auto *row = new QHBoxLayout(group);
    // Both ends are included: 0 to 3 makes four buttons. An index already in `buttons` makes add()
    // throw.
    for (int i = first; i <= last; ++i) {
        OptionButton *b = buttons.add(i, makeOption(group, buttons.nameOf(i), QString()));
        // Hidden explicitly, so showing the window does not bring the button up; until it is shown
        // it takes no room in the row.
        b->setVisible(false);
        row->addWidget(b);
    }
    row->addStretch();
    return group;
}

QLabel *makeValueLabel(QWidget *parent, const QString &name, int widthTwips)
{
    QLabel *label = makeLabel(parent, name);
    label->setFrameShape(QFrame::StyledPanel);
    // Only a lower limit, so a longer value can still widen the label.
    label->setMinimumWidth(twipsToPx(widthTwips, parent));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel *makeLegendSquare(QWidget *parent, const QString &name, const QColor &color)
{
    QLabel *square = makeLabel(parent, name);
    square->setFixedSize(14, 14);
    // Without this the label would not paint the window colour set below.
    square->setAutoFillBackground(true);
    square->setFrameShape(QFrame::Box);
    setColor(square, QPalette::Window, color);
    return square;
}

QGroupBox *makePatientNameGroup(QWidget *parent, QLineEdit *&last, QLineEdit *&first,
                                QLineEdit *&middle)
{
    QGroupBox *group =
        makeGroup(parent, QStringLiteral("fraName"), QStringLiteral("Patient's Name"));
    last = makeDisplayBox(group, QStringLiteral("txtSname"));
    first = makeDisplayBox(group, QStringLiteral("txtFname"));
    middle = makeDisplayBox(group, QStringLiteral("txtMname"));
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("Last Name "), last);
    form->addRow(QStringLiteral("First Name  "), first);
    form->addRow(QStringLiteral("Middle Name "), middle);
    return group;
}

} // namespace ris
