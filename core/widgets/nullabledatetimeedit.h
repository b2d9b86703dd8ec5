#pragma once

// A date picker that can hold no date: a check box beside the date, unchecked meaning none.
// Setting a value checks the box; setting none clears it and keeps the date shown greyed.

#include <QDateTime>
#include <QWidget>
#include <optional>

class QCheckBox;
class QDateTimeEdit;

namespace ris {

class NullableDateTimeEdit : public QWidget {
    Q_OBJECT
public:
    explicit NullableDateTimeEdit(QWidget *parent = nullptr);

    std::optional<QDateTime> value() const;
    void setValue(const std::optional<QDateTime> &value);
    // The display format of the date ("MM/dd/yyyy").
    void setDisplayFormat(const QString &format);
    QDateTimeEdit *editor() const { return m_edit; }
    QCheckBox *checkBox() const { return m_check; }

signals:
    // The focus left the picker (its check box and date alike).
    void LostFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCheckBox *m_check;
    QDateTimeEdit *m_edit;
};

} // namespace ris
