#include "core/widgets/datebox.h"
#include "core/handlerguard.h"

#include "core/icons.h"
#include "core/msgbox.h"
#include "core/widgets/formbehaviours.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

namespace ris {

namespace {

// Where each part stands in "mm/dd/yyyy" and how many digits it takes.
constexpr int kStart[3] = {0, 3, 6};
constexpr int kWidth[3] = {2, 2, 4};
// The oldest year the hospital's databases keep in a date.
constexpr int kFirstYear = 1753;

QDate dateOf(int month, int day, int year)
{
    if (year < kFirstYear || year > 9999)
        return {};
    return QDate(year, month, day);
}

} // namespace

DateBox::DateBox(const QDate &date, QWidget *parent) : QLineEdit(parent)
{
    // Every change goes through the keys below; what the line edit would do by itself (its menu,
    // a drop, its undo) could leave a text that is no date.
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setMaxLength(10);
    QAction *open =
        addAction(themeIcon(QStringLiteral("view-calendar-month"), QStyle::SP_ArrowDown),
                  QLineEdit::TrailingPosition);
    open->setToolTip(QStringLiteral("Calendar"));
    connectHandler(open, &QAction::triggered, this, &DateBox::showCalendar);
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);

    m_calendar = new QCalendarWidget(this);
    m_calendar->setWindowFlags(Qt::Popup);
    m_calendar->setGridVisible(true);
    m_calendar->installEventFilter(this);
    m_calendar->hide();
    const auto picked = [this](const QDate &day) {
        m_calendar->hide();
        m_typed.clear();
        setShownDate(day);
        m_before = m_date;
        setFocus(Qt::PopupFocusReason);
        selectPart();
    };
    connectHandler(m_calendar, &QCalendarWidget::clicked, this, picked);
    connectHandler(m_calendar, &QCalendarWidget::activated, this, picked);

    // Leaving the box with a date that cannot be keeps the focus in it, as a masked date box
    // does.
    onValidate(this, [this] { return commitTyped(); });

    setDate(date.isValid() ? date : QDate::currentDate());
}

void DateBox::setDate(const QDate &date)
{
    if (!dateOf(date.month(), date.day(), date.year()).isValid())
        return;
    m_typed.clear();
    setShownDate(date);
    m_before = m_date;
    if (hasFocus())
        selectPart();
}

void DateBox::setShownDate(const QDate &date)
{
    m_fields[Month] = date.month();
    m_fields[Day] = date.day();
    m_fields[Year] = date.year();
    const bool changed = date != m_date;
    m_date = date;
    showFields();
    if (changed)
        emit dateChanged(m_date);
}

QString DateBox::fieldsText() const
{
    QString text;
    for (int p = Month; p <= Year; ++p) {
        if (p != Month)
            text += QLatin1Char('/');
        const QString digits =
            p == m_part && !m_typed.isEmpty() ? m_typed : QString::number(m_fields[p]);
        text += digits.rightJustified(kWidth[p], QLatin1Char('0'), true);
    }
    return text;
}

void DateBox::showFields()
{
    setText(fieldsText());
    if (hasFocus())
        selectPart();
}

void DateBox::selectPart()
{
    setSelection(kStart[m_part], kWidth[m_part]);
}

int DateBox::partAt(int position)
{
    if (position <= kStart[Day] - 1)
        return Month;
    if (position <= kStart[Year] - 1)
        return Day;
    return Year;
}

void DateBox::takeFieldsIfDate()
{
    const QDate shown = dateOf(m_fields[Month], m_fields[Day], m_fields[Year]);
    if (!shown.isValid() || shown == m_date)
        return;
    m_date = shown;
    emit dateChanged(m_date);
}

bool DateBox::takeTypedPart()
{
    if (m_typed.isEmpty())
        return false;
    m_fields[m_part] = m_typed.toInt();
    m_typed.clear();
    takeFieldsIfDate();
    return true;
}

void DateBox::goBack()
{
    m_typed.clear();
    setShownDate(m_before);
}

bool DateBox::commitTyped()
{
    takeTypedPart();
    const QDate shown = dateOf(m_fields[Month], m_fields[Day], m_fields[Year]);
    if (shown.isValid()) {
        setShownDate(shown);
        m_before = m_date;
        return true;
    }
    const QString typed = fieldsText();
    MsgBox(QStringLiteral("Invalid date ") + typed + QStringLiteral("."), vbCritical);
    goBack();
    return false;
}

void DateBox::typeDigit(int digit)
{
    m_typed += QChar(u'0' + digit);
    // A month above 1 or a day above 3 cannot take a second digit: the part is complete.
    const bool complete =
        m_typed.size() >= kWidth[m_part] ||
        (m_typed.size() == 1 && ((m_part == Month && digit > 1) || (m_part == Day && digit > 3)));
    if (!complete) {
        showFields();
        return;
    }
    takeTypedPart();
    if (m_part == Year) {
        showFields();
        commitTyped();
        return;
    }
    ++m_part;
    showFields();
}

void DateBox::step(int delta)
{
    // A date half typed or impossible is settled first; the step then starts from a date.
    if (!commitTyped())
        return;
    int month = m_fields[Month], day = m_fields[Day], year = m_fields[Year];
    (m_part == Month ? month : m_part == Day ? day : year) += delta;
    const QDate next = month >= 1 && month <= 12 ? dateOf(month, day, year) : QDate();
    if (!next.isValid()) {
        QApplication::beep();
        return;
    }
    setShownDate(next);
    m_before = m_date;
}

void DateBox::takeText(const QString &text)
{
    // A date pasted whole: with or without its slashes, month first.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{1,2})[/.-]?(\\d{1,2})[/.-]?(\\d{4})\\s*$"));
    const QString t = text.trimmed();
    QRegularExpressionMatch m;
    if (t.size() == 8 && t.toLongLong() > 0)
        m = QRegularExpression(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$")).match(t);
    else
        m = form.match(t);
    const QDate d =
        m.hasMatch() ? dateOf(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                     : QDate();
    if (!d.isValid()) {
        MsgBox(QStringLiteral("Invalid date ") + t + QStringLiteral("."), vbCritical);
        goBack();
        return;
    }
    m_typed.clear();
    setShownDate(d);
    m_before = m_date;
}

void DateBox::keyPressEvent(QKeyEvent *event)
{
    RunHandler([&] {
        const int key = event->key();
        if (event->matches(QKeySequence::Copy)) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            takeText(QGuiApplication::clipboard()->text());
            return;
        }
        const Qt::KeyboardModifiers mods =
            event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (mods != Qt::NoModifier) {
            // Shortcuts and access keys belong to the window.
            event->ignore();
            return;
        }
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            step(key == Qt::Key_Up ? 1 : -1);
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
            takeTypedPart();
            m_part = std::clamp(m_part + (key == Qt::Key_Left ? -1 : 1), int(Month), int(Year));
            showFields();
            return;
        case Qt::Key_Home:
        case Qt::Key_End:
            takeTypedPart();
            m_part = key == Qt::Key_Home ? Month : Year;
            showFields();
            return;
        case Qt::Key_Backspace:
            if (!m_typed.isEmpty())
                m_typed.chop(1);
            else if (m_part > Month)
                --m_part;
            showFields();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A good date goes on to the window (its default button); an impossible one stops here.
            if (commitTyped())
                event->ignore();
            return;
        case Qt::Key_Escape:
            // Half a typing is dropped first; then Escape is the window's.
            if (!m_typed.isEmpty() || m_date != m_before) {
                goBack();
                return;
            }
            event->ignore();
            return;
        default:
            break;
        }
        const QString text = event->text();
        if (text.size() == 1 && text[0].isDigit() && text[0].unicode() < 128) {
            typeDigit(text[0].unicode() - '0');
            return;
        }
        if (text == QLatin1String("/") || text == QLatin1String("-") ||
            text == QLatin1String(".")) {
            // The separator ends a part that has digits; right after a part that ended by itself
            // it is the same separator, and nothing more.
            if (takeTypedPart() && m_part < Year)
                ++m_part;
            showFields();
            return;
        }
        if (!text.isEmpty() && text[0].isPrint())
            return; // nothing else is a date's
        // The function keys and the rest belong to the window.
        event->ignore();
    });
}

void DateBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::ShortcutFocusReason)
        m_part = Month;
    else if (event->reason() == Qt::BacktabFocusReason)
        m_part = Year;
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_before = m_date;
    selectPart();
}

void DateBox::focusOutEvent(QFocusEvent *event)
{
    // The part typed is taken; whether the date can be is checked as the focus moves on.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason &&
        takeTypedPart())
        setText(fieldsText());
    QLineEdit::focusOutEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent *event)
{
    RunHandler([&] {
        if (event->button() != Qt::LeftButton) {
            QLineEdit::mousePressEvent(event);
            return;
        }
        // A click picks the part under it (the calendar's button is a control of its own).
        const int position = cursorPositionAt(event->position().toPoint());
        takeTypedPart();
        m_part = partAt(position);
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
        showFields();
        selectPart();
    });
}

void DateBox::mouseMoveEvent(QMouseEvent *event)
{
    // No selection by dragging: the highlight is always one part.
    event->accept();
}

void DateBox::mouseReleaseEvent(QMouseEvent *event)
{
    RunHandler([&] {
        event->accept();
        if (hasFocus())
            selectPart();
    });
}

void DateBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    RunHandler([&] { mousePressEvent(event); });
}

void DateBox::showCalendar()
{
    if (!isEnabled() || !commitTyped())
        return;
    m_calendar->setSelectedDate(m_date);
    m_calendar->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen *screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        if (at.y() + m_calendar->height() > room.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - m_calendar->height());
        at.setX(std::clamp(at.x(), room.left(),
                           std::max(room.left(), room.right() - m_calendar->width())));
    }
    m_calendar->move(at);
    m_calendar->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

bool DateBox::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == m_calendar && event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
                m_calendar->hide();
                return true;
            }
            return QLineEdit::eventFilter(watched, event);
        },
        false);
}

} // namespace ris
