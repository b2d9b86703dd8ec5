#pragma once

#include "core/forms.h"

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class ReportListView;

// The appointment list. Its load reads the shared AppointmentMode ("SHOW" lists the current
// section's appointments, "EDIT" prepares the search by name), so a caller sets the mode before
// touching the window.
class frmEditAppointment : public QDialog, public SharedInstance<frmEditAppointment> {
    Q_OBJECT
    friend class SharedInstance<frmEditAppointment>;

public:
    // The mode the window was loaded in.
    QString loadedMode() const { return m_loadedMode; }

    // The section's appointments, seven columns and an empty eighth.
    void Get_Appointment();
    // The search by the name in txtName, with the recorder as the eighth column.
    void Init_Grid();
    void lstAppointment_ColumnClick(int column);
    void cmdPresent_Click();
    void cmdRevoke_Click();
    void cmdEdit_Click();
    void cmdCancel_Click();
    void done(int result) override;

    QFrame *shpBand = nullptr;
    QLabel *lblHeading = nullptr;
    QLineEdit *txtName = nullptr;
    QPushButton *Command1 = nullptr;
    ReportListView *lstAppointment = nullptr;
    QPushButton *cmdPresent = nullptr;
    QPushButton *cmdRevoke = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    frmEditAppointment();
    void Form_Load();
    void setHeadings(bool withRecorder);
    QString selectedNumber() const;
    QString m_loadedMode;
};

} // namespace ris
