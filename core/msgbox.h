#pragma once

// The one message box and input box of the client. Windows never use QMessageBox or
// QInputDialog directly, so that tests can answer every box and read back what it said.

#include <QList>
#include <QString>

namespace ris {

// Button, icon, default-button and modality flags, added together as the legacy code does
// (vbYesNo + vbQuestion + vbDefaultButton2).
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
};

enum MsgResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

// The title of a box that is given none.
QString appTitle();

// Shows `text` as it stands (trailing blanks kept, "\r\n" as line breaks) over the active
// window. Escape answers Cancel, or No when there is no Cancel, or OK for an OK-only box.
// vbSystemModal keeps the box on top of every window.
MsgResult MsgBox(const QString &text, int style = vbOKOnly, const QString &title = QString());
// The same box with `details` behind its "Show Details..." button: the engine's own text and the
// failed statement of a database failure, which the user needs only to pass on to support.
MsgResult MsgBox(const QString &text, int style, const QString &title, const QString &details);

// The answer, or "" on Cancel (the same as an empty answer).
QString InputBox(const QString &prompt, const QString &title = QString(),
                 const QString &defaultText = QString());

// Test scripting. While it is on (MsgBoxScript::start() or InputBoxScript::start(), which turn
// on the same switch) no box is shown: each box takes the next queued answer of its kind, or
// without one its default button (MsgBox) or its default text (InputBox), and is recorded.
// stop() turns scripting off and forgets every queued answer and record of both kinds.
class MsgBoxScript {
public:
    struct Shown {
        QString text;
        QString title; // as shown, so appTitle() when the caller gave none
        int style;
        MsgResult answer;
        QString details;
    };

    static void start();
    static void stop();
    static bool isActive();
    static void setNextAnswer(MsgResult answer);
    static const QList<Shown> &shown();
    // Forgets the records and queued answers of message boxes.
    static void clear();
};

class InputBoxScript {
public:
    struct Shown {
        QString prompt;
        QString title;
        QString defaultText;
        QString answer;
    };

    static void start();
    static void stop();
    static void setNextAnswer(const QString &answer);
    static const QList<Shown> &shown();
    // Forgets the records and queued answers of input boxes.
    static void clear();
};

} // namespace ris
