#pragma once

// The records of the radiology search classes: a result template, a section, an employee and an
// admitted patient, each found by its exact code. Their pick lists are the registered procedures
// spRadio_SearchInterpretation, spRadio_SearchSection, spRadio_SearchEmployee (mode '0' the list,
// Name then Code, mode '2' RecCount) and spRadio_InPatientList (the registered out-patient list's
// columns for admissions).

#include <QString>
#include <optional>

namespace ris::db {

class Connection;

struct InterpretationRecord {
    QString Code;
    QString Description;
    QString RevenueID;
    QString SectionID;
    QString ExamCode;
    QString RadCode;
    QString SectionName;    // the name of the section SectionID names; "" for none
    QString Interpretation; // the rich text as stored
    QString Normal;
};

struct SectionRecord {
    QString RevenueID;
    QString SectionName;
    QString Form;
    QString Gtype;
    QString SectionID; // the RevenueID again, under the name the build files read it by
};

struct EmployeeRecord {
    QString EmployeeID;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Position;
};

// An admission as the in-patient entry takes it after a pick.
struct AdmittedPatient {
    QString Idnumber;
    QString HospitalNumber;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString RoomID;
    QString RoomClassID; // the room's class letter (build_file.tbCoRoom)
    QString AdmDate;
    QString BirthDate;
    QString Age;
    QString Sex;
    QString CivilStatus;
    QString HouseStreet;
    QString Barangay;
    QString Town;
    QString Province;
    QString AttendingDrID;
    QString AttendingDr;
    QString AccountNum;
    QString company;
    QString BillingDate; // the day the account was closed; "" while it is open
};

// The section's template of exactly that code (trimmed, any case); with a SectionID, only a
// template of that SectionID or of none.
std::optional<InterpretationRecord> interpretationRecord(Connection &c, const QString &revenueId,
                                                         const QString &sectionId,
                                                         const QString &code);
// The active section of exactly that RevenueID (trimmed, any case).
std::optional<SectionRecord> sectionRecord(Connection &c, const QString &revenueId);
// The active employee of exactly that code (trimmed, any case).
std::optional<EmployeeRecord> employeeRecord(Connection &c, const QString &employeeId);
// The admission of exactly that number (trimmed, any case).
std::optional<AdmittedPatient> admittedPatient(Connection &c, const QString &idNum);

} // namespace ris::db
