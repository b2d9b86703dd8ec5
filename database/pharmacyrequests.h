#pragma once

// The pharmacy and central-supply requests of the department: the log-book line they post, and
// the account checks of the patient they are posted for.

#include <QString>
#include <QStringList>
#include <optional>

namespace ris::db {

class Connection;

// One line of STATION..Nurse_AppendNurseLogBook, in the procedure's order of values.
struct NurseLogBookLine {
    QString HospNum;
    QString IdNum;
    QString PatientType; // "I" or "O"
    QString ItemID;
    QString Amount;
    QString Quantity;
    QString Frequency;
    QString Department;  // "PH" or "CS"
    QString RequestDate; // "mm/dd/yyyy hh:mm:ss AM/PM"
    QString DoctorID;
    QString RequestBy;
    QString Remarks;
    QString Description;
    QString RevenueID; // the section that asks
    QString Generic;
    // The 22 values: the department twice (8 and 10), the fixed texts 12 and 17, the zeros
    // 19 to 22.
    QStringList toValues() const;
};

// The registration status of an out-patient visit (OPDStatus, "" when not set); nothing when the
// visit has no row.
std::optional<QString> outpatientRegistrationStatus(Connection &c, const QString &idNum);

// The billing flags of an admission or visit (patient_data.tbPatient2). A flag that is not set
// reads as the account being open and not under cash basis.
struct AccountFlags {
    int AskCashbasis = 0;
    int OkeyPH = 1;
};
std::optional<AccountFlags> accountFlags(Connection &c, const QString &idNum);

} // namespace ris::db
