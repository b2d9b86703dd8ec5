#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace ris {

// The spell-check word dialog of the result editor: one shared instance. Rights application
// switches its dictionary buttons; the dialog itself follows RightEditDictionary whenever it
// fills its suggestions and when it closes.
class frmSpellCheckWord : public QDialog {
    Q_OBJECT
public:
    // The shared instance, created (not shown) on first use.
    static frmSpellCheckWord &instance();
    static bool exists();
    // Forgets the shared instance (the program's end and tests).
    static void dropInstance();

    void FillSuggestions(const QStringList &words);

    QListWidget *lstSuggestions = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdOptions = nullptr;

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit frmSpellCheckWord(QWidget *parent = nullptr);
    void followDictionaryRight();
};

} // namespace ris
