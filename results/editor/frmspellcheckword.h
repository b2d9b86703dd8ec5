#pragma once

#include "core/forms.h"

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace ris {

// The spell-check word dialog of the result editor: one shared instance. The rights
// switch its dictionary buttons; the dialog itself follows RightEditDictionary whenever it
// fills its suggestions and when it closes.
class frmSpellCheckWord : public QDialog, public SharedInstance<frmSpellCheckWord> {
    Q_OBJECT
public:
    void FillSuggestions(const QStringList &words);

    QListWidget *lstSuggestions = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdOptions = nullptr;

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend class SharedInstance<frmSpellCheckWord>;
    explicit frmSpellCheckWord(QWidget *parent = nullptr);
    void followDictionaryRight();
};

} // namespace ris
