/*
 * Joins a check box and a date editor into one picker whose value may be empty. The check box
 * alone decides whether there is a date: its toggled signal enables the editor, and value() looks
 * at it before reading the date. An event filter on both children reports LostFocus once the focus
 * has left the pair.
 */
#include "core/widgets/nullabledatetimeedit.h"
#include "core/handlerguard.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>

namespace ris {

NullableDateTimeEdit::NullableDateTimeEdit(QWidget *parent)
    : QWidget(parent), m_check(new QCheckBox(this)), m_edit(new QDateTimeEdit(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(m_check);
    row->addWidget(m_edit, 1);
    m_check->setObjectName(QStringLiteral("chkHasDate"));
    m_check->setToolTip(QStringLiteral("Has a date"));
    m_edit->setCalendarPopup(true);
    m_edit->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    // The check box starts unchecked and sends no toggled signal for that, so the editor is
    // disabled by hand to match.
    m_edit->setEnabled(false);
    setFocusProxy(m_edit);
    connect(m_check, &QCheckBox::toggled, m_edit, &QWidget::setEnabled);
    m_check->installEventFilter(this);
    m_edit->installEventFilter(this);
}

std::optional<QDateTime> NullableDateTimeEdit::value() const
{
    if (!m_check->isChecked())
        return std::nullopt;
    return m_edit->dateTime();
}

void NullableDateTimeEdit::setValue(const std::optional<QDateTime> &value)
{
    // An empty value leaves the former date in the disabled editor, where it shows again if the
    // user ticks the box.
    if (value)
        m_edit->setDateTime(*value);
    m_check->setChecked(value.has_value());
}

void NullableDateTimeEdit::setDisplayFormat(const QString &format)
{
    m_edit->setDisplayFormat(format);
}

bool NullableDateTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (event->type() == QEvent::FocusOut) {
                // Moving between the check box and the date stays inside the picker.
                QTimer::singleShot(0, this, [this] {
                    QWidget *now = QApplication::focusWidget();
                    if (now != m_check && now != m_edit && !isAncestorOf(now))
                        emit LostFocus();
                });
            }
            return QWidget::eventFilter(watched, event);
        },
        false);
}

} // namespace ris
