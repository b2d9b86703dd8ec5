#pragma once

// A date box in the department's form, mm/dd/yyyy, that takes a date the way it is typed: the
// digits with or without the slashes ("12252026", "12/25/2026"), or a part typed over on its own
// ("24" into the day), as well as Up and Down on the part that is highlighted and a calendar
// under the box. Up and Down change that part alone: a step that would need another part to
// change (January 31 to a February 31) is not taken. A date that cannot be (02/30/2026) is
// refused with a message when the typing of it ends (the year's last digit, Enter, leaving the
// box, a step, the calendar), and the box goes back to the date it held before the typing.

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

namespace ris {

class DateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(const QDate &date, QWidget *parent = nullptr);

    // The date shown, or the last good one while a date is being typed.
    QDate date() const { return m_date; }
    // An invalid date is ignored.
    void setDate(const QDate &date);

    // The part the keys work on: 0 the month, 1 the day, 2 the year.
    int currentPart() const { return m_part; }
    // Opens the calendar on the box's date; a day picked there becomes the date.
    void showCalendar();
    QCalendarWidget *calendar() const { return m_calendar; }

    // Ends a typing in progress: the part typed is taken and the whole date checked. False when
    // the date was impossible (the message was shown and the box went back).
    bool commitTyped();

signals:
    void dateChanged(const QDate &date);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Part { Month = 0, Day = 1, Year = 2 };

    void typeDigit(int digit);
    // Takes the digits typed into the current part, if any; true when there were some.
    bool takeTypedPart();
    void step(int delta);
    void takeText(const QString &text);
    void goBack();
    void showFields();
    void selectPart();
    void takeFieldsIfDate();
    void setShownDate(const QDate &date);
    static int partAt(int position);
    QString fieldsText() const;

    QDate m_date;
    QDate m_before;
    int m_fields[3] = {1, 1, 2000};
    int m_part = Month;
    QString m_typed;
    QCalendarWidget *m_calendar = nullptr;
};

} // namespace ris
