/*
 * Runs the shared word loop over the dialog's own text box and reports each look-up through two
 * hooks. The button starts CheckSpelling, which shows the progress frame, reads the dictionary
 * words, hands the loop its controls and closes the dialog at the end. The dialog can be destroyed
 * while the loop runs, so a guarded pointer is tested before its members are touched again.
 */
#include "results/editor/frmspellcheck.h"

#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/session.h"
#include "core/widgets/richtextbox.h"
#include "database/dictionary.h"
#include "platform/spelling/spellingengine.h"
#include "results/editor/frmspellcheckoptions.h"
#include "results/editor/spellcheckloop.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ris {

frmSpellCheck::frmSpellCheck(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSpellCheck"));
    setWindowTitle(QStringLiteral("TALVEX Spell Check"));
    txtText = new RichTextBox(this);
    txtText->setObjectName(QStringLiteral("txtText"));
    cmdCheckSpelling =
        makeButton(this, QStringLiteral("cmdCheckSpelling"), QStringLiteral("Check Spelling"));
    cmdCheckSpelling->setIcon(QIcon::fromTheme(QStringLiteral("tools-check-spelling")));
    cmdOptions = makeButton(this, QStringLiteral("cmdOptions"), QStringLiteral("Options"));

    fraChecking = makeGroup(this, QStringLiteral("fraChecking"), QStringLiteral("Checking Word:"));
    txtCheckWord = new QLineEdit(fraChecking);
    txtCheckWord->setObjectName(QStringLiteral("txtCheckWord"));
    txtCheckWord->setReadOnly(true);
    lblFound = makeLabel(fraChecking, QStringLiteral("lblFound"));
    chkStop = makeCheck(fraChecking, QStringLiteral("chkStop"), QStringLiteral("Stop"));
    auto *checking = new QHBoxLayout(fraChecking);
    checking->addWidget(txtCheckWord, 1);
    checking->addWidget(lblFound);
    checking->addWidget(chkStop);
    fraChecking->hide();
    fraDone = makeGroup(this, QStringLiteral("fraDone"), QStringLiteral("Spell Check done."));
    fraDone->hide();
    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdCheckSpelling);
    buttons->addWidget(cmdOptions);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtText, 1);
    layout->addLayout(buttons);
    layout->addWidget(fraChecking);
    layout->addWidget(fraDone);
    resize(560, 420);

    connectHandler(cmdCheckSpelling, &QPushButton::clicked, this, &frmSpellCheck::CheckSpelling);
    connectHandler(cmdOptions, &QPushButton::clicked, this, &frmSpellCheck::cmdOptions_Click);
}

void frmSpellCheck::CheckSpelling()
{
    // A second call while the loop is running would start another loop over the same text, so it
    // is turned away.
    if (m_checking)
        return;
    m_checking = true;
    // Becomes null when the dialog is destroyed. The hooks hold copies of it, which they test
    // before writing to the label.
    QPointer<frmSpellCheck> self(this);
    fraChecking->show();
    cmdCheckSpelling->setEnabled(false);
    try {
        // Built inside the try block, so a failure to read the words is reported like one in the
        // loop.
        SpellChecker checker(SpellingEngine::sharedHandle(),
                             db::dictionaryWords(session().connection()));
        // The label is emptied before each look-up, so the last word's verdict does not stand
        // beside the next word.
        WordLoopHooks hooks;
        hooks.beforeLookup = [this, self] {
            if (self)
                lblFound->clear();
        };
        hooks.afterLookup = [this, self](bool found) {
            if (self)
                lblFound->setText(found ? QStringLiteral("Found") : QStringLiteral("Not Found"));
        };
        // Its "Stop" box stays in view throughout: only the loop's reading of it matters here.
        runWordLoop(*txtText, chkStop, txtCheckWord, checker, hooks, false);
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The spelling check could not be completed."));
    }
    // Nothing below may run on a destroyed dialog, not even the reset of the flag.
    if (!self)
        return;
    // Reached after a failure as well as after a full check, so the button and flag are restored
    // and the dialog closes either way.
    m_checking = false;
    fraChecking->hide();
    fraDone->show();
    cmdCheckSpelling->setEnabled(true);
    close();
}

void frmSpellCheck::cmdOptions_Click()
{
    auto *options = new frmSpellCheckOptions(this);
    // The options window is shown without waiting for it, so it has to delete itself on closing;
    // otherwise each click would leave one more behind until this dialog goes.
    options->setAttribute(Qt::WA_DeleteOnClose);
    options->show();
}

} // namespace ris
