#pragma once

#include "core/forms.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QKeySequence>
#include <QObject>
#include <QRadioButton>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>

class QGroupBox;
class QLineEdit;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class QWidget;

namespace ris {

// An option button as the old controls had it: Click runs whenever the value becomes true, from
// a click or from code, and setting the value it already has runs nothing.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString &caption = QString(), QWidget *parent = nullptr);
    bool value() const { return isChecked(); }
    // False clears the option even inside an exclusive group, as code could do.
    void setValue(bool on);

signals:
    void Click();
};

// A check box's values: unchecked, checked and grayed.
enum CheckValue { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// A check box as the old controls had it: Click runs whenever the value changes, from a click or
// from code. Grayed is only ever set from code; a click on it checks the box.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString &caption = QString(), QWidget *parent = nullptr);
    int value() const;
    // Throws std::invalid_argument for anything but 0, 1 and 2.
    void setValue(int value);

signals:
    void Click();

protected:
    void nextCheckState() override;
};

// Passes the Click of any element of a control array on with the element's index.
class ControlArrayEvents : public QObject {
    Q_OBJECT
signals:
    void clicked(int index);
};

// A control array: elements by index, with gaps, each named `name_index`. Reading an index that
// has no element throws; nothing is ever inserted by reading.
template <class T> class ControlArray {
public:
    using const_iterator = typename std::map<int, T *>::const_iterator;

    // `name` is a string literal, the array's legacy name.
    explicit ControlArray(const char *name)
        : m_name(name), m_events(std::make_unique<ControlArrayEvents>())
    {
    }

    QString nameOf(int index) const { return controlArrayName(m_name, index); }

    // Makes `control` element `index`: names it and passes its Click on through events().
    T *add(int index, T *control)
    {
        if (contains(index))
            throw std::logic_error(nameOf(index).toStdString() + " already exists");
        control->setObjectName(nameOf(index));
        m_items.emplace(index, control);
        ControlArrayEvents *events = m_events.get();
        auto relay = [events, index] { emit events->clicked(index); };
        if constexpr (requires { &T::Click; })
            QObject::connect(control, &T::Click, events, relay);
        else if constexpr (std::is_base_of_v<QAbstractButton, T>)
            QObject::connect(control, &QAbstractButton::clicked, events, relay);
        else if constexpr (std::is_base_of_v<QAction, T>)
            QObject::connect(control, &QAction::triggered, events, relay);
        return control;
    }

    bool contains(int index) const { return m_items.count(index) != 0; }
    T *at(int index) const
    {
        const auto it = m_items.find(index);
        if (it == m_items.end())
            throw std::out_of_range(nameOf(index).toStdString() + " does not exist");
        return it->second;
    }
    T *operator[](int index) const { return at(index); }
    std::size_t size() const { return m_items.size(); }

    // In index order: for (const auto &[index, control] : array).
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    QString tag(int index) const { return at(index)->property("Tag").toString(); }
    void setTag(int index, const QString &tag) { at(index)->setProperty("Tag", tag); }

    // clicked(index) for the element that ran its Click.
    ControlArrayEvents &events() const { return *m_events; }

private:
    const char *m_name;
    std::map<int, T *> m_items;
    std::unique_ptr<ControlArrayEvents> m_events;
};

// Named controls. Every control gets its objectName, as windows and tests find them by name.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption);
// A button that shows a picture; its caption is the tooltip (a label beside it carries it).
QPushButton *makePictureButton(QWidget *parent, const QString &name, const QIcon &icon,
                               const QString &caption);
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption = QString());
// A label beside `buddy` that is enabled and disabled with it.
QLabel *makeCaptionLabel(QWidget *parent, const QString &name, const QString &caption,
                         QWidget *buddy);
CheckBox *makeCheck(QWidget *parent, const QString &name, const QString &caption);
OptionButton *makeOption(QWidget *parent, const QString &name, const QString &caption);
QFrame *makeFrame(QWidget *parent, const QString &name, QFrame::Shape shape = QFrame::NoFrame);
QGroupBox *makeGroup(QWidget *parent, const QString &name, const QString &caption = QString());
QLineEdit *makeTextBox(QWidget *parent, const QString &name);
// A box the window fills in and the user only reads.
QLineEdit *makeDisplayBox(QWidget *parent, const QString &name);
QAction *makeAction(QWidget *menuOrBar, const QString &name, const QString &caption,
                    const QKeySequence &key = QKeySequence());
// A menu of the menu bar, placed before `before` (at the end when null). The menu and its menu
// action carry the name.
QMenu *makeMenu(QMenuBar *bar, const QString &name, const QString &caption,
                QAction *before = nullptr);
// A menu inside `parent`.
QMenu *makeMenu(QMenu *parent, const QString &name, const QString &caption);

// Keeps `follower` enabled exactly when `leader` is.
void followEnabled(QWidget *follower, QWidget *leader);

// The boxed band "Shape2" that many windows open with: `title` (named `titleName`) in bold, three
// points above the window's font, at the left. Colours are the window's to set when it loads.
QFrame *makeTitleBand(QWidget *parent, QLabel *&title, const QString &text,
                      const QString &titleName = QStringLiteral("Label6"));

// A window's heading as a label of its own, "lblHeading": bold, a third larger than the window's
// font, on a filled background with a margin, for the windows that head their form with a label
// rather than a band.
QLabel *makeHeadingLabel(QWidget *parent, const QString &text);

// The group "fraDepartment" holding `buttons` `first` to `last` in a row, hidden until the
// user's sections caption and show them.
QGroupBox *makeDepartmentGroup(QWidget *parent, const QString &caption,
                               ControlArray<OptionButton> &buttons, int first, int last);

// A framed label showing a value the user can select and copy, at least `widthTwips` wide.
QLabel *makeValueLabel(QWidget *parent, const QString &name, int widthTwips);

// A small boxed square of `color`, the key of a legend.
QLabel *makeLegendSquare(QWidget *parent, const QString &name, const QColor &color);

// The group "fraName" with the patient's last, first and middle name in display boxes.
QGroupBox *makePatientNameGroup(QWidget *parent, QLineEdit *&last, QLineEdit *&first,
                                QLineEdit *&middle);

} // namespace ris
