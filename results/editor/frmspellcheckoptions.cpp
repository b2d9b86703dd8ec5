/*
 * Maintains the spelling dictionary from word list files, either rebuilding it from the full list
 * or adding the words of a chosen file. Both commands read the whole list through readWordList
 * first and store each entry with its Soundex code. They let waiting input through between words,
 * so the Stop box can end them early. They differ on failure: a rebuild is undone as a whole,
 * while an update keeps what it had added.
 */
#include "results/editor/frmspellcheckoptions.h"

#include "core/controls.h"
#include "core/failure.h"
#include "core/filedialog.h"
#include "core/handlerguard.h"
#include "core/session.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/inputstate.h"
#include "database/dictionary.h"
#include "platform/spelling/modspellcheck.h"
#include "platform/usercomponent/usercomponent.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// Turns one line of a word list into a dictionary entry: every apostrophe is dropped, inside the
// word too, so " don't " becomes "dont". Only spaces are trimmed; a tab stays.
QString entryOf(QString line)
{
    // Done before the trimming, so spaces inside the quotes go as well: "' cat '" first becomes "
    // cat " and then "cat".
    line.remove(QLatin1Char('\''));
    qsizetype start = 0, end = line.size();
    while (start < end && line.at(start) == QLatin1Char(' '))
        ++start;
    // The bound at start keeps a line of nothing but spaces from running past its beginning; it
    // comes out as an empty entry.
    while (end > start && line.at(end - 1) == QLatin1Char(' '))
        --end;
    return line.mid(start, end - start);
}

// A word list that cannot be read: nothing was changed, so the dictionary keeps its words.
QString wordListFailureLine(const QString &path)
{
    return QStringLiteral("The word list %1 could not be read. The dictionary keeps the words it "
                          "had.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

frmSpellCheckOptions::frmSpellCheckOptions(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSpellCheckOptions"));
    setWindowTitle(QStringLiteral("Spell Check Options"));
    cmdAdmin = makeButton(this, QStringLiteral("cmdAdmin"), QStringLiteral("Admin Settings"));
    fraOptions = makeGroup(this, QStringLiteral("fraOptions"), QStringLiteral("Options"));
    cmdCreateDictionary = makeButton(fraOptions, QStringLiteral("cmdCreateDictionary"),
                                     QStringLiteral("Re-Create Dictionary"));
    auto *optionsLayout = new QHBoxLayout(fraOptions);
    optionsLayout->addWidget(cmdCreateDictionary);
    optionsLayout->addWidget(new QLabel(QStringLiteral("wl.txt"), fraOptions));
    optionsLayout->addStretch();
    // Stays hidden until cmdAdmin_Click has checked the user's rights, which keeps the rebuild
    // button out of reach before then.
    fraOptions->hide();
    chkStop = makeCheck(this, QStringLiteral("chkStop"), QStringLiteral("Stop"));
    cmdSelectFile =
        makeButton(this, QStringLiteral("cmdSelectFile"), QStringLiteral("Select File..."));
    cmdUpdateDictionary = makeButton(this, QStringLiteral("cmdUpdateDictionary"),
                                     QStringLiteral("Update Dictionary"));
    lblStatus = makeLabel(this, QStringLiteral("lblStatus"));
    lblFile = makeLabel(this, QStringLiteral("lblFile"));
    lblFile->setWordWrap(true);

    auto *update = new QHBoxLayout;
    update->addWidget(cmdSelectFile);
    update->addWidget(cmdUpdateDictionary);
    update->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(cmdAdmin);
    top->addStretch();
    top->addWidget(chkStop);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraOptions);
    layout->addLayout(update);
    layout->addWidget(lblFile);
    layout->addWidget(lblStatus);
    layout->addStretch();
    resize(440, 220);

    // The rebuild always uses this fixed list, whereas the update takes its path from the label,
    // which the user can change.
    fullList = dictionaryFolder() + QStringLiteral("/wl.txt");
    lblFile->setText(
        QDir::toNativeSeparators(dictionaryFolder() + QStringLiteral("/wlupdate.txt")));

    connectHandler(cmdAdmin, &QPushButton::clicked, this, &frmSpellCheckOptions::cmdAdmin_Click);
    connectHandler(cmdCreateDictionary, &QPushButton::clicked, this,
                   &frmSpellCheckOptions::cmdCreateDictionary_Click);
    connectHandler(cmdSelectFile, &QPushButton::clicked, this,
                   &frmSpellCheckOptions::cmdSelectFile_Click);
    connectHandler(cmdUpdateDictionary, &QPushButton::clicked, this,
                   &frmSpellCheckOptions::cmdUpdateDictionary_Click);
}

QString frmSpellCheckOptions::dictionaryFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/dictionaries");
}

// Splits the file at carriage returns and skips a line feed that follows one. For "cat\r\ndog\r\n"
// the first return is at 3, so "cat" is taken and the start moves to 5; the next is at 8, "dog" is
// taken, and the start reaches 10, the length, which ends the loop without an empty last entry. A
// blank line between words does give an empty one.
QStringList frmSpellCheckOptions::readWordList(const QString &path)
{
    QFile file(path);
    // Throws instead of returning an empty list, so the callers can tell an unreadable file from
    // one without words.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: %2")
                                     .arg(QDir::toNativeSeparators(path), file.errorString())
                                     .toStdString());
    // Latin-1 maps each byte to one character, so the positions found below are also byte
    // positions in the file.
    const QString text = QString::fromLatin1(file.readAll());
    QStringList entries;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype cr = text.indexOf(QLatin1Char('\r'), start);
        if (cr < 0)
            cr = text.size();
        entries.append(entryOf(text.mid(start, cr - start)));
        start = cr + 1;
        if (start < text.size() && text.at(start) == QLatin1Char('\n'))
            ++start;
    }
    return entries;
}

void frmSpellCheckOptions::cmdAdmin_Click()
{
    // Without a logged-in user, or without the right, the click does nothing and shows no message.
    if (session().CurrentUser && session().CurrentUser->CheckUserSettings())
        fraOptions->show();
}

void frmSpellCheckOptions::cmdCreateDictionary_Click()
{
    chkStop->setChecked(false);
    // Tells the catch block which step failed: reading the file or writing the dictionary.
    bool listRead = false;
    try {
        // The list is read before anything is deleted: a missing list keeps the dictionary.
        const QStringList lines = readWordList(fullList);
        listRead = true;
        // Lives outside the callback, which captures it by reference, so each call carries on
        // where the last one stopped.
        qsizetype next = 0;
        const int count = db::dictionaryRecreate(
            *session().CurrentUser->SQLConnection(), [&]() -> std::optional<db::DictionaryEntry> {
                // An empty optional ends the supply of entries. The end of the list and a ticked
                // Stop box look the same to dictionaryRecreate, and both lead on to the status
                // line with its count.
                if (next >= lines.size() || chkStop->isChecked())
                    return std::nullopt;
                // Events are handled only when input is waiting, which spares the cost on most
                // words. A click on Stop handled here takes effect at the next call; the current
                // word is still supplied.
                if (GetInputState())
                    doEvents();
                const QString &entry = lines.at(next++);
                // The counter has already moved past the entry, so it equals the number supplied:
                // after the entry at index 999 the label says 1000.
                if (next % 1000 == 0) {
                    lblStatus->setText(QStringLiteral("Added...%1 words.").arg(next));
                    doEvents();
                }
                return db::DictionaryEntry{entry, GetSoundex(entry)};
            });
        lblStatus->setText(QStringLiteral("Database created! %1 words were added.").arg(count));
        chkStop->setChecked(false);
    } catch (const std::exception &e) {
        // The re-creation is one transaction: a failure keeps the dictionary as it was.
        ShowFailure(e, listRead ? QStringLiteral("The dictionary could not be re-created. It "
                                                 "keeps the words it had.")
                                : wordListFailureLine(fullList));
    }
}

void frmSpellCheckOptions::cmdSelectFile_Click()
{
    // A cancelled dialog gives no name, and the label keeps its path. The label is the only place
    // the chosen path is held, so its text has to remain a plain path.
    if (const auto name = GetOpenFileName(this, QStringLiteral("Select Word List"),
                                          QStringLiteral("Text Files (*.txt)|*.txt|All Files "
                                                         "(*.*)|*.*"),
                                          lblFile->text()))
        lblFile->setText(QDir::toNativeSeparators(*name));
}

void frmSpellCheckOptions::cmdUpdateDictionary_Click()
{
    chkStop->setChecked(false);
    QCoreApplication::processEvents();
    // The label shows the path with the system's separators; they are turned back before the file
    // is opened.
    const QString path = QDir::fromNativeSeparators(lblFile->text());
    bool listRead = false;
    try {
        const QStringList lines = readWordList(path);
        listRead = true;
        db::Connection &c = *session().CurrentUser->SQLConnection();
        // Each entry read counts as either added or existing, so a word listed twice adds to the
        // second count the second time.
        int existing = 0, added = 0, read = 0;
        for (const QString &entry : lines) {
            // Leaves the loop with the words added so far in place; the lines below then show the
            // same closing text as after a full run.
            if (chkStop->isChecked())
                break;
            if (GetInputState())
                doEvents();
            // The look-up and the insert are one statement.
            if (db::dictionaryAdd(c, {entry, GetSoundex(entry)}))
                ++added;
            else
                ++existing;
            // Both counts are refreshed after every thousandth entry, and the events handled next
            // let the label repaint.
            if (++read % 1000 == 0) {
                lblStatus->setText(
                    QStringLiteral("checking... exists:%1.  new:%2").arg(existing).arg(added));
                doEvents();
            }
        }
        lblStatus->setText(QStringLiteral("Database Updated! "));
        chkStop->setChecked(false);
    } catch (const std::exception &e) {
        ShowFailure(e, listRead ? QStringLiteral("The dictionary could not be updated. The words "
                                                 "added before the failure stay.")
                                : wordListFailureLine(path));
    }
}

} // namespace ris
