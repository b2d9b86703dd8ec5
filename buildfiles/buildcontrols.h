#pragma once

// Pieces the build-file windows share: their captioned command buttons and the look-up of an
// exam of the current section.

#include <QString>
#include <functional>

class QIcon;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ris {

class Session;

// A command button with its caption (and access key) beside its theme picture.
QPushButton *captionedButton(QWidget *parent, const QString &name, const QIcon &icon,
                             const QString &caption);

// Enter in `box` runs `action` instead of reaching the box; every other key goes through.
void onEnter(QWidget *box, std::function<void()> action);

// Looks up `criteria` among the active exams of the session's section (the code search's
// listing for SectionForm; any other section searches its own RevenueID). A pick sets `code`
// and `name`; no pick leaves them as they were. Without the code search it throws.
void pickSectionExam(Session &s, const QString &criteria, QString &code, QString &name);

} // namespace ris
