/*
 * Handles one unknown word at a time for a spell check. Spellcheck asks the checker and, for a
 * word it does not accept, fills the two edit lines and starts a timer; when that fires,
 * LoadSuggestions gathers candidates into a hidden list and filterByDistance copies the near ones
 * into the visible list. The buttons and double clicks end in done, and the answer stays in
 * ReplacementWord, where empty means no replacement. The instance is shared and reused, so
 * Spellcheck has to run before the dialog is shown for a new word.
 */
#include "results/editor/frmspellcheckword.h"

#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/rightstable.h"
#include "core/session.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/inputstate.h"
#include "database/dictionary.h"
#include "platform/spelling/modspellcheck.h"
#include "platform/spelling/spellingengine.h"
#include "platform/usercomponent/usercomponent.h"
#include "results/editor/frmspellcheckoptions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace ris {

// Builds the controls, joins them to their handlers and applies the user's rights once at the end.
// No word is loaded here; the lists stay empty until the timer that Spellcheck starts has fired.
frmSpellCheckWord::frmSpellCheckWord(QWidget *parent) : QDialog(parent)
{
    // applyRights receives this name below, so renaming the object changes what the rights are
    // looked up for.
    setObjectName(QStringLiteral("frmSpellCheckWord"));
    setWindowTitle(QStringLiteral("Check Word Spelling"));
    setModal(true);

    txtBadWord = new QLineEdit(this);
    txtBadWord->setObjectName(QStringLiteral("txtBadWord"));
    txtBadWord->setReadOnly(true);
    txtReplace = new QLineEdit(this);
    txtReplace->setObjectName(QStringLiteral("txtReplace"));

    // The whole code list stays out of sight: the user sees the distance-filtered one.
    Frame1 = makeFrame(this, QStringLiteral("Frame1"));
    lstSuggestions = new QListWidget(Frame1);
    lstSuggestions->setObjectName(QStringLiteral("lstSuggestions"));
    lblSoundex = makeLabel(Frame1, QStringLiteral("lblSoundex"));
    lblLDVal = makeLabel(Frame1, QStringLiteral("lblLDVal"));
    auto *frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(lstSuggestions);
    frameLayout->addWidget(lblSoundex);
    frameLayout->addWidget(lblLDVal);
    Frame1->hide();

    lblSugg = makeLabel(this, QStringLiteral("lblSugg"),
                        QStringLiteral("Loading Suggestions. please wait."));
    lstLdMatches = new QListWidget(this);
    lstLdMatches->setObjectName(QStringLiteral("lstLdMatches"));
    LdVal = new QScrollBar(Qt::Horizontal, this);
    LdVal->setObjectName(QStringLiteral("LdVal"));
    // With both ends at 0 the bar cannot move until LoadSuggestions knows the longest word.
    LdVal->setRange(0, 0);
    tmrSuggest = new QTimer(this);
    tmrSuggest->setObjectName(QStringLiteral("tmrSuggest"));
    tmrSuggest->setInterval(500);

    cmdChange = makeButton(this, QStringLiteral("cmdChange"), QStringLiteral("&Change"));
    cmdIgnore = makeButton(this, QStringLiteral("cmdIgnore"), QStringLiteral("&Ignore"));
    cmdStopSpellCheck =
        makeButton(this, QStringLiteral("cmdStopSpellCheck"), QStringLiteral("&Stop Spell Check"));
    cmdAdd = makeButton(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add to Dictionary"));
    cmdOptions = makeButton(this, QStringLiteral("cmdOptions"), QStringLiteral("Dictionary"));
    cmdChange->setDefault(true);

    auto *words = new QVBoxLayout;
    words->addWidget(new QLabel(QStringLiteral("Not in Dictionary:"), this));
    words->addWidget(txtBadWord);
    words->addWidget(new QLabel(QStringLiteral("Replace With (edit below):"), this));
    words->addWidget(txtReplace);
    words->addWidget(lblSugg);
    words->addWidget(lstLdMatches);
    words->addWidget(new QLabel(QStringLiteral("scroll bar to load more suggestions"), this));
    words->addWidget(LdVal);
    words->addWidget(new QLabel(QStringLiteral("Double click suggestion to replace word"), this));
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {cmdChange, cmdIgnore, cmdStopSpellCheck, cmdAdd, cmdOptions})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(words, 1);
    layout->addLayout(buttons);
    layout->addWidget(Frame1);
    resize(460, 380);

    connectHandler(cmdChange, &QPushButton::clicked, this, &frmSpellCheckWord::cmdChange_Click);
    connectHandler(cmdIgnore, &QPushButton::clicked, this, &frmSpellCheckWord::cmdIgnore_Click);
    connectHandler(cmdStopSpellCheck, &QPushButton::clicked, this,
                   &frmSpellCheckWord::cmdStopSpellCheck_Click);
    connectHandler(cmdAdd, &QPushButton::clicked, this, &frmSpellCheckWord::cmdAdd_Click);
    connectHandler(cmdOptions, &QPushButton::clicked, this, &frmSpellCheckWord::cmdOptions_Click);
    // A single click copies the suggestion into the edit line, where it can still be changed; a
    // double click goes to pick, which takes it as it stands and closes.
    connect(lstLdMatches, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { txtReplace->setText(item->text()); });
    connectHandler(lstLdMatches, &QListWidget::itemDoubleClicked, this,
                   [this](QListWidgetItem *item) { pick(item->text()); });
    connectHandler(lstSuggestions, &QListWidget::itemDoubleClicked, this,
                   [this](QListWidgetItem *item) { pick(item->text()); });
    connect(LdVal, &QScrollBar::valueChanged, this, &frmSpellCheckWord::filterByDistance);
    // The number follows the drag itself; filterByDistance writes it again once its pass is
    // through.
    connect(LdVal, &QScrollBar::sliderMoved, this,
            [this](int value) { lblLDVal->setText(QString::number(value)); });
    connectHandler(tmrSuggest, &QTimer::timeout, this, &frmSpellCheckWord::LoadSuggestions);

    // Loaded at any time during a log-in, it starts from the rights in force.
    onRightsChanged(this, [this] { applyRights(this, objectName()); });
    applyRights(this, objectName());
}

// Sets the two dictionary buttons from the session's right as it is now. The shared dialog
// outlives a single word, so loading and closing both call this to keep a changed right from
// leaving old button states behind.
void frmSpellCheckWord::followDictionaryRight()
{
    const bool right = session().RightEditDictionary;
    cmdAdd->setEnabled(right);
    cmdOptions->setEnabled(right);
}

// ReplacementWord is cleared before the word is looked up, so an accepted word cannot hand the
// caller the answer given for the word before. Without a checker no word counts as known.
bool frmSpellCheckWord::Spellcheck(const QString &workStr)
{
    ReplacementWord.clear();
    if (m_checker && m_checker->accepts(workStr))
        return true;
    txtBadWord->setText(workStr);
    txtReplace->setText(workStr);
    // Starting a running timer begins its half second anew, so a quick second word does not load
    // twice. The load itself needs a running event loop, which the shown dialog provides.
    tmrSuggest->start();
    return false;
}

// Replaces the hidden list only; the visible one keeps its rows until filterByDistance runs again.
void frmSpellCheckWord::FillSuggestions(const QStringList &words)
{
    lstSuggestions->clear();
    lstSuggestions->addItems(words);
    followDictionaryRight();
}

// Runs once per start of the timer, which it stops first because the timer would otherwise repeat
// every 500 ms.
void frmSpellCheckWord::LoadSuggestions()
{
    tmrSuggest->stop();
    lstSuggestions->clear();
    lstLdMatches->clear();
    // Cleared before the events are processed: a click handled there that closes the dialog sets
    // the flag again, and the loop below then adds no words.
    m_stopLoading = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();

    // cmdAdd_Click stores a word together with its GetSoundex code, so the lookup by code must use
    // the same function.
    const QString code = GetSoundex(txtBadWord->text());
    lblSoundex->setText(code);
    followDictionaryRight();

    QStringList words;
    if (db::Connection *c =
            session().CurrentUser ? session().CurrentUser->SQLConnection() : nullptr)
        words = db::dictionaryWordsBySoundex(*c, code);
    // The workstation's lists know far more words than the department's: their suggestions
    // follow, each once.
    if (m_checker && m_checker->engine())
        for (const QString &w : m_checker->engine()->suggest(txtBadWord->text()))
            if (!words.contains(w, Qt::CaseInsensitive))
                words.append(w);

    // The longest candidate becomes the top of the scroll bar, and a fifth of it the first
    // threshold: with 12 letters the range is 0 to 12 and the start is 12 / 5 = 2.
    qsizetype longest = 0;
    for (const QString &w : std::as_const(words)) {
        if (m_stopLoading)
            break;
        lstSuggestions->addItem(w);
        longest = std::max(longest, w.size());
    }
    if (lstSuggestions->count() > 0) {
        // Without the blocker, changing the range and value could each start filterByDistance
        // through valueChanged; it is called once below instead.
        const QSignalBlocker quiet(LdVal);
        LdVal->setRange(0, int(longest));
        LdVal->setValue(int(longest / 5));
    }
    if (lstSuggestions->count() > 0)
        filterByDistance();
    lblSugg->setText(QStringLiteral("Suggestions:"));
    QApplication::restoreOverrideCursor();
}

// Rebuilds the visible list from the hidden one, so moving the bar needs no new database query. An
// entry stays when its distance is at most the bar's value; both sides are compared in capitals,
// so case adds no distance, while the list shows the entry's own spelling.
void frmSpellCheckWord::filterByDistance()
{
    const QString word = txtBadWord->text().trimmed().toUpper();
    const int threshold = LdVal->value();
    lstLdMatches->clear();
    for (int i = 0; i < lstSuggestions->count(); ++i) {
        const QString entry = lstSuggestions->item(i)->text().trimmed();
        if (entry.isEmpty())
            continue;
        // Pending input is let through during a long pass, so the window goes on responding.
        if (GetInputState())
            doEvents();
        const int distance = LDistance(word, entry.toUpper());
        if (distance > threshold)
            continue;
        // Close words gather near the top without a full sort.
        if (lstLdMatches->count() > distance)
            lstLdMatches->insertItem(distance, entry);
        else
            lstLdMatches->addItem(entry);
    }
    lblLDVal->setText(QString::number(threshold));
}

void frmSpellCheckWord::pick(const QString &word)
{
    m_stopLoading = true;
    ReplacementWord = word;
    done(QDialog::Accepted);
}

// Takes the edited text as the replacement. When the text is empty and the hidden list has no
// current row, the dialog stays open.
void frmSpellCheckWord::cmdChange_Click()
{
    m_stopLoading = true;
    const QString text = txtReplace->text().trimmed();
    if (text.isEmpty() && !lstSuggestions->currentItem())
        return;
    ReplacementWord = text;
    txtReplace->clear();
    done(QDialog::Accepted);
}

// Closing without a replacement also serves Stop, Add and Esc, so what they share belongs here.
void frmSpellCheckWord::cmdIgnore_Click()
{
    m_stopLoading = true;
    ReplacementWord.clear();
    txtReplace->clear();
    done(QDialog::Rejected);
}

// The flag lives in the session, so it outlasts the dialog; this word itself is closed as ignored.
void frmSpellCheckWord::cmdStopSpellCheck_Click()
{
    session().SpellCheckStopped = true;
    cmdIgnore_Click();
}

// Stores the word in lower case with its code, then closes as ignored, since the text needs no
// change. A failed save is reported and the dialog closes all the same.
void frmSpellCheckWord::cmdAdd_Click()
{
    m_stopLoading = true;
    const QString word = txtBadWord->text().toLower();
    // The button follows the right; the right, not the button, decides.
    if (!word.isEmpty() && session().RightEditDictionary) {
        try {
            db::dictionaryAdd(*session().CurrentUser->SQLConnection(), {word, GetSoundex(word)});
            // Reached only when the database call has not thrown, so the running check does not
            // learn a word whose save failed.
            if (m_checker)
                m_checker->addWord(word);
        } catch (const std::exception &e) {
            ShowSaveFailure(e, QStringLiteral("word"));
        }
    }
    cmdIgnore_Click();
}

void frmSpellCheckWord::cmdOptions_Click()
{
    if (!session().RightEditDictionary)
        return;
    frmSpellCheckOptions options(this);
    options.exec();
}

// Both outcomes pass through here. Stopping the timer keeps a load that is still due from running
// after the dialog has closed.
void frmSpellCheckWord::done(int result)
{
    followDictionaryRight();
    m_stopLoading = true;
    tmrSuggest->stop();
    QDialog::done(result);
}

// cmdIgnore_Click ends in done, not in reject, so this does not call itself.
void frmSpellCheckWord::reject()
{
    cmdIgnore_Click();
}

// For a visible dialog the base class calls reject, so the window's close button also ends as
// Ignore.
void frmSpellCheckWord::closeEvent(QCloseEvent *event)
{
    RunHandler([&] {
        followDictionaryRight();
        m_stopLoading = true;
        QDialog::closeEvent(event);
    });
}

} // namespace ris
