#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// The current section's discharge notices. The main window's discharge-notice poll is off while
// the list is open; unloading the window switches it on again.
class frmDischargeNotice : public QDialog, public SharedInstance<frmDischargeNotice> {
    Q_OBJECT
    friend class SharedInstance<frmDischargeNotice>;

public:
    ~frmDischargeNotice() override;

    // True when the user selected a notice whose patient has no pending requests.
    bool Valid() const { return m_valid; }
    // The admission of the selected notice; "" after Close.
    QString IdNum() const { return m_idNum; }

    // Select on a notice whose patient has no pending requests: the window closes with it.
    void selectNotice(const QString &idNum);

private:
    frmDischargeNotice();

    bool m_valid = false;
    QString m_idNum;
};

} // namespace ris
