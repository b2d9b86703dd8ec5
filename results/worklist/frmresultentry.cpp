/*
 * Puts the result window together and decides what a key press or a close does. An event filter on
 * the child widgets sees function keys, apostrophes and Escape before the focused control does; it
 * and keyPressEvent() both pass F1 to F12 to Form_KeyDown(), which runs the action of the matching
 * button. Closing goes through closeEvent(), which may wait for a spelling check or ask through
 * confirmClose() before Form_Unload() runs. Whether it asks rests on hasUnsavedText(), which
 * compares the editor with the saved text and with what the load put there.
 */
#include "results/worklist/frmresultentry.h"

#include "core/clsfunction.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/resultblocks.h"
#include "core/session.h"
#include "core/sessionend.h"
#include "core/twips.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/richtextbox.h"
#include "platform/richtext/rtf.h"
#include "results/worklist/frmhelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace ris {

frmResultEntry::frmResultEntry(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmResultEntry"));
    setWindowTitle(QStringLiteral("Result Entry"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setAcceptDrops(true);

    // The build steps come before the wire steps: the control members are plain pointers without
    // an initial value, and wiring needs the controls they are given here.
    buildDataFields();
    buildEntryPanel();
    buildButtonBar();
    buildFloatingPanels();
    wirePanels();
    wirePickers();
    wireReasonPanel();
    wireSupplies();
    wireFileNumbers();
    wireFingerPrintPanel();
    wireEditor();

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    root->setSpacing(4);
    root->addWidget(pctEntry, 1, Qt::AlignHCenter);
    root->addWidget(pctButtons, 0, Qt::AlignHCenter);
    root->setMenuBar(nullptr);

    TableBuilder = new clsRTFtable;
    // Tall enough for a page of the result on the department's 1366 x 768 screens; the saved
    // placement replaces it.
    resize(qMax(sizeHint().width(), 940), 700);

    // The key map and the apostrophe rule hold wherever the focus is inside the window.
    const auto children = findChildren<QWidget *>();
    // The search is recursive but covers only widgets that exist now. One created later needs the
    // filter installed by itself, or function keys and apostrophes typed in it bypass these rules.
    for (QWidget *w : children)
        w->installEventFilter(this);

    m_typing = new TypingFocus(this, txtInterpretation);
    for (QWidget *list :
         {static_cast<QWidget *>(pctDoctors), static_cast<QWidget *>(pctInterpretations),
          static_cast<QWidget *>(pctPreviousResults), static_cast<QWidget *>(pctOptions),
          static_cast<QWidget *>(pctPrevious)})
        m_typing->addList(list);
}

frmResultEntry::~frmResultEntry()
{
    // Created with new and given no parent, so it is freed by hand; the child widgets are deleted
    // by Qt.
    delete TableBuilder;
}

void frmResultEntry::setInterpretationStored(const QString &stored)
{
    txtInterpretation->setTextRTF(richtext::fromStoredRtf(stored));
}

QChar frmResultEntry::Form_KeyPress(QChar ch)
{
    // For example, "patient's" is typed as "patient`s"; other characters pass unchanged.
    return ch == QLatin1Char('\'') ? QLatin1Char('`') : ch;
}

void frmResultEntry::Form_KeyDown(int keyCode)
{
    // Runs the action only while its button is enabled, so a command that is greyed out on the
    // button bar cannot be started by its key.
    const auto through = [](QPushButton *button, void (frmResultEntry::*action)(),
                            frmResultEntry *self) {
        if (button->isEnabled())
            (self->*action)();
    };
    try {
        switch (keyCode) {
        case Qt::Key_F1:
            frmHelp::instance().showResultEntryTab();
            break;
        case Qt::Key_F2:
            through(cmdDirectPrintVerify, &frmResultEntry::cmdDirectPrintVerify_Click, this);
            break;
        case Qt::Key_F3:
            through(cmdSaveVerify, &frmResultEntry::cmdSaveVerify_Click, this);
            break;
        case Qt::Key_F4:
            through(cmdPrintVerify, &frmResultEntry::cmdPrintVerify_Click, this);
            break;
        case Qt::Key_F5:
            through(cmdSave, &frmResultEntry::cmdSave_Click, this);
            break;
        case Qt::Key_F6:
            through(cmdPrint, &frmResultEntry::cmdPrint_Click, this);
            break;
        case Qt::Key_F7:
            through(cmdPreviousresult, &frmResultEntry::cmdPreviousresult_Click, this);
            break;
        case Qt::Key_F11:
            if (txtSname->text().isEmpty() && txtFname->text().isEmpty())
                MsgBox(QStringLiteral("Unable to proceed, No patient selected"), vbInformation,
                       QStringLiteral("ERROR"));
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        ShowFailure(e, escapedFailureLine());
    }
}

// Looks first for the open panel that holds the focused widget, then for an open list anywhere in
// the window. It returns false when neither is found, and Escape then goes on to close the window
// itself.
bool frmResultEntry::escapeClosesPanel(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress ||
        !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    QWidget *const lists[] = {pctInterpretations, pctDoctors};
    QWidget *const panels[] = {pctInterpretations, pctDoctors, pctPreviousResults, pctPrevious,
                               pctOptions};
    QWidget *closing = nullptr;
    // The loop does not stop at the first match, so the later entry of the array wins if one panel
    // lies inside another.
    for (QWidget *panel : panels)
        if (panel->isVisible() && (w == panel || panel->isAncestorOf(w)))
            closing = panel;
    // A list stands in front of the window while it is open, wherever the focus is.
    for (QWidget *list : lists)
        if (!closing && list->isVisible())
            closing = list;
    if (!closing)
        return false;
    closing->hide();
    // Hiding the panel here bypasses the button's own action, so its caption is set back to match.
    if (closing == pctOptions)
        cmdOptions->setText(QStringLiteral("Show Options"));
    m_typing->restore();
    return true;
}

// Returning true swallows the event. The handlers run in this order and stop at the first that
// takes it; the Escape test leads so that an open panel closes before any other handler can use
// the key.
bool frmResultEntry::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (escapeClosesPanel(watched, event) || pickerEvent(watched, event) ||
                panelEvent(watched, event) || editorEvent(watched, event))
                return true;
            // A label has no click signal, so the release of the mouse button serves as the click.
            if (watched == static_cast<QObject *>(imgNoteFromPacs) &&
                event->type() == QEvent::MouseButtonRelease) {
                imgNoteFromPacs_Click();
                return true;
            }
            if (event->type() == QEvent::KeyPress) {
                auto *key = static_cast<QKeyEvent *>(event);
                // F2 in the fingerprint panel's code box is the panel's own (it hides the panel).
                if (watched == txtUserID && key->key() == Qt::Key_F2)
                    return false;
                if (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F12) {
                    Form_KeyDown(key->key());
                    return true;
                }
                if (key->text() == QLatin1String("'")) {
                    // The replacement goes to the same widget and passes through this filter
                    // again. Its text is now a backtick, so it fails the test above and reaches
                    // the control instead of looping.
                    QKeyEvent backtick(QEvent::KeyPress, Qt::Key_QuoteLeft, key->modifiers(),
                                       QString(Form_KeyPress(QLatin1Char('\''))));
                    QApplication::sendEvent(watched, &backtick);
                    return true;
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// Handles keys pressed with the focus on the window itself, which the filter on its children does
// not see, and keys the children left unhandled.
void frmResultEntry::keyPressEvent(QKeyEvent *event)
{
    RunHandler([&] {
        if (event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F12) {
            Form_KeyDown(event->key());
            return;
        }
        // The dialog's own Escape would only hide the window, past its closing steps.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QDialog::keyPressEvent(event);
    });
}

// Both sides are trimmed, so a saved "Normal" and a typed "Normal " count as equal. An empty box
// never counts as unsaved, nor does a new result still showing only the text the load placed.
bool frmResultEntry::hasUnsavedText() const
{
    if (!m_loadedOpen || m_unloaded || txtInterpretation->isReadOnly())
        return false;
    const QString text = plainResultText().trimmed();
    return !text.isEmpty() && text != SavedResultText.trimmed() &&
           text != m_loadPlaceholder.trimmed();
}

bool frmResultEntry::confirmClose()
{
    // A close that arrives while the save below is running passes without a second question.
    if (m_askingToSave || !hasUnsavedText())
        return true;
    // The message box runs its own event loop, so the window can be closed behind it. The earlier
    // visibility is kept because a window that was never shown is also not visible afterwards.
    const bool wasVisible = isVisible();
    const MsgResult answer =
        MsgBox(QStringLiteral("Save the changes to the result?"), vbYesNoCancel | vbQuestion);
    // Closed while the question was open (the session ended for its user): nothing to do.
    if (m_unloaded || (wasVisible && !isVisible()))
        return false;
    switch (answer) {
    case vbNo:
        return true;
    case vbYes:
        // Draft's own checks and messages; a save refused or failed keeps the window.
        m_askingToSave = true;
        cmdSave_Click();
        m_askingToSave = false;
        // The save returns no result, so success is judged by the text: if it still differs from
        // SavedResultText, the save did not go through and the window stays.
        return !hasUnsavedText();
    default:
        return false;
    }
}

void frmResultEntry::closeEvent(QCloseEvent *event)
{
    // `settled` means the request was dealt with, not that the window closed: a refused close also
    // returns true, having ignored the event itself. False is the fallback when a step fails.
    const bool settled = RunHandler(
        [&] {
            // The user who typed here has left: nothing is asked and nothing is written for them.
            if (sessionEndsWindowsWithoutAsking())
                m_closeQuietly = true;
            // The word loop still works on the box: it stops before its next word, closes then.
            if (m_spellChecking) {
                m_closeAfterCheck = true;
                session().SpellCheckStopped = true;
                event->ignore();
                return true;
            }
            if (!m_closeQuietly && !confirmClose()) {
                event->ignore();
                return true;
            }
            // Reached only once the close is certain, since these steps run once and a window that
            // stayed open after them would have been unloaded already.
            Form_Unload();
            QDialog::closeEvent(event);
            return true;
        },
        false);
    // A close that failed before it was settled keeps the window and what was typed in it.
    if (!settled)
        event->ignore();
}

void frmResultEntry::Form_DragDrop(QWidget *source, const QPoint &twipsPoint)
{
    // Only a direct child of the window is moved, because the point is in the window's
    // coordinates; a control inside a panel is left alone.
    if (!source || source->parentWidget() != this)
        return;
    // Twips are 1/1440 inch, so at 96 dots per inch 15 twips make a pixel and the point (1500,
    // 750) becomes (100, 50).
    source->move(twipsToPx(twipsPoint.x(), this), twipsToPx(twipsPoint.y(), this));
}

void frmResultEntry::cmdClose_Click()
{
    // Goes through closeEvent() like the title bar's close box, so the question and the closing
    // steps apply here too.
    close();
}

} // namespace ris
