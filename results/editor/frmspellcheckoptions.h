#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ris {

// "Spell Check Options": fills the department dictionary from the word lists beside the
// program. Re-creation replaces every row with the full list; the update adds the words of a
// second list that the dictionary lacks.
class frmSpellCheckOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmSpellCheckOptions(QWidget *parent = nullptr);

    // The lists' folder: "dictionaries" beside the program.
    static QString dictionaryFolder();
    // A list as the maintenance reads it: lines end at CR LF or a lone CR (not at a lone LF),
    // text in the ANSI code page; each entry is trimmed of blanks and loses its apostrophes.
    // Throws std::runtime_error with the system's text when the file cannot be read.
    static QStringList readWordList(const QString &path);

    void cmdAdmin_Click();
    void cmdCreateDictionary_Click();
    void cmdSelectFile_Click();
    void cmdUpdateDictionary_Click();

    QPushButton *cmdAdmin = nullptr;
    QGroupBox *fraOptions = nullptr;
    QPushButton *cmdCreateDictionary = nullptr;
    QCheckBox *chkStop = nullptr;
    QPushButton *cmdSelectFile = nullptr;
    QPushButton *cmdUpdateDictionary = nullptr;
    QLabel *lblStatus = nullptr;
    QLabel *lblFile = nullptr;
    // The full list re-creation reads; tests point it elsewhere.
    QString fullList;
};

} // namespace ris
