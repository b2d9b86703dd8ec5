#pragma once

#include "core/forms.h"

#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTimer;

namespace ris {

class SpellChecker;

// The spell check's word dialog: one shared instance, hidden between words and between checks.
// The rights switch its dictionary buttons; the dialog itself follows RightEditDictionary at
// every suggestion load and when it closes.
class frmSpellCheckWord : public QDialog, public SharedInstance<frmSpellCheckWord> {
    Q_OBJECT
public:
    // The check's word set, which Spellcheck asks and Add extends; null outside a check.
    void setChecker(SpellChecker *checker) { m_checker = checker; }

    // True when the word is known. Otherwise the dialog is made ready for it and false comes
    // back; the caller shows the dialog and then reads ReplacementWord.
    bool Spellcheck(const QString &workStr);
    // The department's words of the same code, then the workstation lists' suggestions.
    void LoadSuggestions();
    void FillSuggestions(const QStringList &words);

    // Empty: the word stays as written.
    QString ReplacementWord;

    QLineEdit *txtBadWord = nullptr;
    QLineEdit *txtReplace = nullptr;
    QFrame *Frame1 = nullptr;
    QListWidget *lstSuggestions = nullptr;
    QLabel *lblSoundex = nullptr;
    QLabel *lblLDVal = nullptr;
    QListWidget *lstLdMatches = nullptr;
    QScrollBar *LdVal = nullptr;
    QLabel *lblSugg = nullptr;
    QTimer *tmrSuggest = nullptr;
    QPushButton *cmdChange = nullptr;
    QPushButton *cmdIgnore = nullptr;
    QPushButton *cmdStopSpellCheck = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdOptions = nullptr;

    void done(int result) override;
    // Esc is "&Ignore".
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend class SharedInstance<frmSpellCheckWord>;
    explicit frmSpellCheckWord(QWidget *parent = nullptr);
    void followDictionaryRight();
    void cmdChange_Click();
    void cmdIgnore_Click();
    void cmdStopSpellCheck_Click();
    void cmdAdd_Click();
    void cmdOptions_Click();
    void filterByDistance();
    void pick(const QString &word);

    SpellChecker *m_checker = nullptr;
    bool m_stopLoading = false;
};

} // namespace ris
