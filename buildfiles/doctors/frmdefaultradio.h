#pragma once

// "Default Radiologist": the current section's default radiologist, replaced by a doctor picked
// by surname through the code search's doctor list and saved into the section's row. Opened
// from the main window with nothing handed in or read back; Save and Close both close it.

#include "core/forms.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class frmDefaultRadio : public QDialog, public SharedInstance<frmDefaultRadio> {
    Q_OBJECT
    friend class SharedInstance<frmDefaultRadio>;

public:
    int exec() override;
    // Every closing, Save and Close alike, writes the exit phrase.
    void done(int result) override;

    QFrame *Shape2 = nullptr; // the title band
    QLabel *Label6 = nullptr;
    QFrame *Shape1 = nullptr; // the frame around the boxes
    QLineEdit *txtCode = nullptr;
    QLineEdit *txtSname = nullptr;
    QLineEdit *txtFname = nullptr;
    QLineEdit *txtMname = nullptr;
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdClose = nullptr;

    void Form_Load();
    // The doctor picker over the typed surname; true when a doctor was picked. An empty surname
    // starts nothing.
    bool LookUpSurname();
    void cmdOk_Click();
    void cmdClose_Click();

private:
    frmDefaultRadio();
    // The surname box still shows the doctor loaded or picked last, beside that doctor's code.
    bool surnameResolved() const;

    QString m_resolvedSurname;
    bool m_resolved = false;
};

} // namespace ris
