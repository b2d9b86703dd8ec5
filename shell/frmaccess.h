#pragma once

// "ENTER PASSWORD :": asks for the hospital's shared password before the turnaround-time build
// file opens. Show it modally on its one instance, then read CanAccess:
//
//     frmAccess &access = frmAccess::instance();
//     access.exec();
//     if (access.CanAccess() && ...)
//
// CanAccess is True only when Enter was pressed during this showing with the hospital password
// in the box; the close box, Escape, a wrong or empty password, or a hospital record without a
// password leave it False. The value stays readable after the window has closed until the next
// showing.

#include "core/forms.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;

namespace ris {

class frmAccess : public QDialog, public SharedInstance<frmAccess> {
    Q_OBJECT
    friend class SharedInstance<frmAccess>;

public:
    bool CanAccess() const { return m_canAccess; }

    // The modal showing, starting with CanAccess False and an empty box.
    int exec() override;

    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtPassword = nullptr;

private:
    frmAccess();
    void txtPassword_KeyPress(int &keyAscii);

    bool m_canAccess = false;
};

} // namespace ris
