#include "core/msgbox.h"

#include "core/sessionguard.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace ris {

namespace {

struct ScriptState {
    bool active = false;
    QQueue<MsgResult> msgAnswers;
    QList<MsgBoxScript::Shown> msgShown;
    QQueue<QString> inputAnswers;
    QList<InputBoxScript::Shown> inputShown;
};

ScriptState &script()
{
    static ScriptState state;
    return state;
}

// The buttons of a style, left to right as the legacy box lays them out.
QList<MsgResult> buttonsOf(int style)
{
    switch (style & 0x7) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

// A default button beyond the last one falls back to the first, as in the legacy box.
MsgResult defaultAnswer(int style)
{
    const QList<MsgResult> buttons = buttonsOf(style);
    const int index = (style & 0x300) >> 8;
    return index < buttons.size() ? buttons.at(index) : buttons.first();
}

MsgResult escapeAnswer(int style)
{
    const QList<MsgResult> buttons = buttonsOf(style);
    if (buttons.contains(vbCancel))
        return vbCancel;
    if (buttons.contains(vbNo))
        return vbNo;
    return buttons.first(); // OK, or Abort for Abort/Retry/Ignore
}

QMessageBox::StandardButton standardButton(MsgResult r)
{
    switch (r) {
    case vbOK:
        return QMessageBox::Ok;
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    case vbNo:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A question belongs to the window whose code asks it, not to whichever window is in front:
// the box is centred on that window and the window manager brings the two forward together.
QWidget *boxParent()
{
    if (QWidget *asking = sessionguard::handlingWindow())
        return asking;
    return QApplication::activeWindow();
}

// The window manager cuts a title wider than the box; a short message widens the box instead.
void fitTitle(QMessageBox &box, const QString &title)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    // The title bar's icon and buttons beside the text.
    const int width = QFontMetrics(bold).horizontalAdvance(title) + 120;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

QString displayText(const QString &text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

MsgResult showMessageBox(const QString &text, int style, const QString &title,
                         const QString &details)
{
    QMessageBox box(iconOf(style), title, displayText(text), QMessageBox::NoButton, boxParent());
    box.setTextFormat(Qt::PlainText);
    if (!details.isEmpty())
        box.setDetailedText(displayText(details));
    const QList<MsgResult> buttons = buttonsOf(style);
    for (MsgResult r : buttons)
        box.addButton(standardButton(r));
    box.setDefaultButton(standardButton(defaultAnswer(style)));
    box.setEscapeButton(box.button(standardButton(escapeAnswer(style))));
    if (style & vbSystemModal) {
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    // After the details, which lay the box out anew.
    fitTitle(box, title);
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    for (MsgResult r : buttons)
        if (clicked && clicked == box.button(standardButton(r)))
            return r;
    return escapeAnswer(style);
}

} // namespace

QString appTitle()
{
    return QStringLiteral("Diagnostic Imaging System");
}

MsgResult MsgBox(const QString &text, int style, const QString &title)
{
    return MsgBox(text, style, title, QString());
}

MsgResult MsgBox(const QString &text, int style, const QString &title, const QString &details)
{
    const QString shownTitle = title.isEmpty() ? appTitle() : title;
    // The window asking belongs to a user who has left: nobody here may answer for him, so the
    // question gets the answer of its Escape key, as a box closed unanswered would.
    if (sessionguard::handlerIsStale()) {
        qInfo("A question of a window of a user who logged off was not shown: %s",
              qPrintable(text.left(80)));
        return escapeAnswer(style);
    }
    ScriptState &s = script();
    if (!s.active) {
        const MsgResult answer = showMessageBox(text, style, shownTitle, details);
        // Answered, or closed for the next user's log-in while it waited.
        return sessionguard::handlerIsStale() ? escapeAnswer(style) : answer;
    }
    const MsgResult answer = s.msgAnswers.isEmpty() ? defaultAnswer(style) : s.msgAnswers.dequeue();
    if (!buttonsOf(style).contains(answer))
        qWarning("MsgBox script: answer %d is not a button of style %d (\"%s\")", int(answer),
                 style, qPrintable(text));
    s.msgShown.append({text, shownTitle, style, answer, details});
    return answer;
}

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    const QString shownTitle = title.isEmpty() ? appTitle() : title;
    if (sessionguard::handlerIsStale())
        return QString();
    ScriptState &s = script();
    if (s.active) {
        const QString answer = s.inputAnswers.isEmpty() ? defaultText : s.inputAnswers.dequeue();
        s.inputShown.append({prompt, shownTitle, defaultText, answer});
        return answer;
    }
    QInputDialog dialog(boxParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(shownTitle);
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(defaultText);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    return accepted && !sessionguard::handlerIsStale() ? dialog.textValue() : QString();
}

void MsgBoxScript::start()
{
    script().active = true;
}

void MsgBoxScript::stop()
{
    script() = ScriptState{};
}

bool MsgBoxScript::isActive()
{
    return script().active;
}

void MsgBoxScript::setNextAnswer(MsgResult answer)
{
    script().msgAnswers.enqueue(answer);
}

const QList<MsgBoxScript::Shown> &MsgBoxScript::shown()
{
    return script().msgShown;
}

void MsgBoxScript::clear()
{
    script().msgAnswers.clear();
    script().msgShown.clear();
}

void InputBoxScript::start()
{
    MsgBoxScript::start();
}

void InputBoxScript::stop()
{
    MsgBoxScript::stop();
}

void InputBoxScript::setNextAnswer(const QString &answer)
{
    script().inputAnswers.enqueue(answer);
}

const QList<InputBoxScript::Shown> &InputBoxScript::shown()
{
    return script().inputShown;
}

void InputBoxScript::clear()
{
    script().inputAnswers.clear();
    script().inputShown.clear();
}

} // namespace ris
