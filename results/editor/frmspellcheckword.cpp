#include "results/editor/frmspellcheckword.h"

#include "core/controls.h"
#include "core/rightstable.h"
#include "core/session.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

frmSpellCheckWord::frmSpellCheckWord(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSpellCheckWord"));
    setWindowTitle(QStringLiteral("Check Word Spelling"));
    lstSuggestions = new QListWidget(this);
    lstSuggestions->setObjectName(QStringLiteral("lstSuggestions"));
    cmdAdd = makeButton(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add to Dictionary"));
    cmdOptions = makeButton(this, QStringLiteral("cmdOptions"), QStringLiteral("Dictionary"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdOptions);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lstSuggestions);
    layout->addLayout(buttons);

    // Loaded at any time during a log-in, it starts from the rights in force.
    onRightsChanged(this, [this] { applyRights(this, objectName()); });
    applyRights(this, objectName());
}

void frmSpellCheckWord::followDictionaryRight()
{
    const bool right = session().RightEditDictionary;
    cmdAdd->setEnabled(right);
    cmdOptions->setEnabled(right);
}

void frmSpellCheckWord::FillSuggestions(const QStringList &words)
{
    lstSuggestions->clear();
    lstSuggestions->addItems(words);
    followDictionaryRight();
}

void frmSpellCheckWord::done(int result)
{
    followDictionaryRight();
    QDialog::done(result);
}

void frmSpellCheckWord::closeEvent(QCloseEvent *event)
{
    followDictionaryRight();
    QDialog::closeEvent(event);
}

} // namespace ris
