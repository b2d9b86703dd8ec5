#pragma once

// The cashier's assessment window. Only its name, caption and what the walk-in registration
// hands it are here yet: the patient look-up shows its hourglass over it, and the main window
// opens the same class.

#include "core/forms.h"

#include <QDialog>

class QLineEdit;

namespace ris {

class frmAssess : public QDialog, public SharedInstance<frmAssess> {
    Q_OBJECT
    friend class SharedInstance<frmAssess>;

public:
    // The patient the assessment goes on with, and whether its search runs again when the
    // window is next activated.
    void setHospitalNumber(const QString &v) { m_HospitalNumber = v; }
    QString HospitalNumber() const { return m_HospitalNumber; }
    void setSearchNow(bool v) { m_SearchNow = v; }
    bool SearchNow() const { return m_SearchNow; }
    QLineEdit *txtHospNum() const { return m_txtHospNum; }
    QLineEdit *txtSname() const { return m_txtSname; }

private:
    frmAssess();

    QString m_HospitalNumber;
    bool m_SearchNow = false;
    QLineEdit *m_txtHospNum = nullptr;
    QLineEdit *m_txtSname = nullptr;
};

} // namespace ris
