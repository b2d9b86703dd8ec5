#pragma once

// What the in-patient entry window reads besides its registered procedures.

#include <QList>
#include <QString>

namespace ris::db {

class Connection;

// The admission's billing flag of the modality that a section's GType names ("1" CT, "2" X-ray,
// "3" ultrasound, "4" MRI, "5" mammography, "6" OB, "7" nuclear medicine), as stored: "0" puts
// the account on cash basis for that modality. A missing flag, a missing tbPatient2 row, an
// unknown admission and any other GType all read "1".
QString cashBasisFlag(Connection &c, const QString &idNum, const QString &gType);

// Whether the admission number is on file (patient_data.tbPatient).
bool admissionExists(Connection &c, const QString &idNum);

// An open schedule (Status '' or NULL) of an admission in the section, as the schedule list
// shows it and hands it to the in-patient entry.
struct AdmissionSchedule {
    QString sequenceNum;
    QString schedDate; // "mm/dd/yyyy"
    QString schedTime;
    QString idNum, hospNum, itemID, description;
    QString lastName, firstName, middleName;
    QString age;
    QString barangay, town;
    QString civilStatus; // "Single", "Married", ... (the stored letter when it is none of them)
    QString gender;      // "Male" or "Female"
    QString doctorID;
    QString requestingNurse;
};

// By date and time, then sequence.
QList<AdmissionSchedule> openAdmissionSchedules(Connection &c, const QString &revenueID);

} // namespace ris::db
