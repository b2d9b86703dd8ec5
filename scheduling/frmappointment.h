#pragma once

#include "core/forms.h"

#include <QDialog>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

// A new appointment: a patient's name, the procedure and the doctor as free text, a date, a
// time and a contact number, stored for the current section.
class frmAppointment : public QDialog, public SharedInstance<frmAppointment> {
    Q_OBJECT
    friend class SharedInstance<frmAppointment>;

public:
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void done(int result) override;

    QFrame *shpBand = nullptr;
    QLabel *lblHeading = nullptr;
    QGroupBox *fraEntry = nullptr;
    QLineEdit *txtPatientName = nullptr;
    QLineEdit *txtProcedure = nullptr;
    QLineEdit *txtDoctor = nullptr;
    QDateEdit *dtpDate = nullptr;
    QLineEdit *txtTime = nullptr;
    QLineEdit *txtContact = nullptr;
    QLineEdit *txtNo = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    frmAppointment();
};

} // namespace ris
