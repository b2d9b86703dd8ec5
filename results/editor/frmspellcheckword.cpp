#include "results/editor/frmspellcheckword.h"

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
    cmdAdd = new QPushButton(QStringLiteral("&Add to Dictionary"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdOptions = new QPushButton(QStringLiteral("Dictionary"), this);
    cmdOptions->setObjectName(QStringLiteral("cmdOptions"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdOptions);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lstSuggestions);
    layout->addLayout(buttons);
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
