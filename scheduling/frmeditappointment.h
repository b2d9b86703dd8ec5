#pragma once

#include "core/forms.h"

#include <QDialog>
#include <QString>

class QPushButton;

namespace ris {

// The appointment list. Its load reads the shared AppointmentMode ("SHOW" lists the current
// section's appointments, "EDIT" prepares the search by name), so a caller sets the mode before
// touching the window.
class frmEditAppointment : public QDialog, public SharedInstance<frmEditAppointment> {
    Q_OBJECT
    friend class SharedInstance<frmEditAppointment>;

public:
    // The mode the window was loaded in.
    QString loadedMode() const { return m_loadedMode; }

    QPushButton *Command1 = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdPresent = nullptr;

private:
    frmEditAppointment();
    QString m_loadedMode;
};

} // namespace ris
