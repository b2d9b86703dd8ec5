#pragma once

#include "database/opdregistration.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris::db {
class Connection;
}

namespace ris::components {

// The out-patient registration's own small window: a new patient's names, sex and birth date;
// Register records the patient and a current visit and closes, so the list that started it finds
// them at its next search. A text typed "LAST, FIRST" in the list fills the names.
class RegistrationDialog : public QDialog {
    Q_OBJECT
public:
    RegistrationDialog(db::Connection *connection, const QString &criteria,
                       QWidget *parent = nullptr);

    // The visit registered; empty until Register succeeded.
    const db::RegisteredVisit &registered() const { return m_registered; }

    QLineEdit *txtLastName = nullptr;
    QLineEdit *txtFirstName = nullptr;
    QLineEdit *txtMiddleName = nullptr;
    QComboBox *cmbSex = nullptr;
    QCheckBox *chkBirthDate = nullptr;
    QDateEdit *dtBirthDate = nullptr;
    QLabel *lblMessage = nullptr;
    QPushButton *cmdRegister = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    void registerPatient();

    db::Connection *m_connection;
    db::RegisteredVisit m_registered;
};

} // namespace ris::components
