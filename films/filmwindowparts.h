#pragma once

// The parts the film windows build alike: the button row, the Save and Close buttons, the
// "File Info" group, the date and time pair and the band's colour scheme.

#include <QString>

#include <functional>
#include <initializer_list>

class QDate;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTime;
class QTimeEdit;
class QWidget;

namespace ris {

// Whether Enter stays with the window's boxes or may press a focused button.
enum class EnterKey { ToBoxes, ToButtons };

// The buttons right-aligned, each at least 1200 twips wide.
QHBoxLayout *makeButtonRow(QWidget *window, std::initializer_list<QPushButton *> buttons,
                           EnterKey enter = EnterKey::ToBoxes);

QPushButton *makeSaveButton(QWidget *parent);
QPushButton *makeCloseButton(QWidget *parent);

// "File Info": the request, hospital and admission numbers, boxed `valueTwips` wide.
struct FilmFileInfo {
    QGroupBox *group = nullptr;
    QLabel *request = nullptr;
    QLabel *hospital = nullptr;
    QLabel *admission = nullptr;
};
FilmFileInfo makeFilmFileInfo(QWidget *window, int valueTwips);

// A date box with its calendar and a time box side by side in `group`, in the formats
// recordDateTime writes.
void makeDateTimeEdits(QGroupBox *group, QDateEdit *&date, const QString &dateName,
                       QTimeEdit *&time, const QString &timeName);

// A date and time as the records keep them, whatever the workstation's own format.
QString recordDateTime(const QDate &date, const QTime &time);

// Runs `action` when Enter is typed into `widget`; the Enter itself goes no further.
void onEnterKey(QWidget *widget, std::function<void()> action);

// The colour scheme of a window whose band hides its own text behind the band colour and
// whose `title` takes the scheme's other colour; all three go back to the default first.
void applyBandScheme(QWidget *window, QWidget *band, QWidget *title, bool schemeOn);

} // namespace ris
