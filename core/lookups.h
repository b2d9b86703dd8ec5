#pragma once

// The entry windows' small look-ups and checks: each runs one statement (or one call of the
// drug component) on the logged-in user's connection and hands back one value, or asks the user
// one question. A statement without a row gives the empty text or false unless said otherwise;
// database errors reach the caller except in GetDoctorTitle.

#include <QString>

namespace ris {

// Doctors (build_file.tbCoDoctor).
// The doctor's title; "M.D." when it is empty, the doctor unknown or the look-up fails, so a
// printed result always carries one.
QString GetDoctorTitle(const QString &doctorID);
// "name|position" for the printed signature at sites that print the specialization.
QString GetDoctorSpecialization(const QString &doctorID);
bool DoctorExists(const QString &doctorID);
// The attending doctor of an admission (an id ending in a digit) or the doctor of an
// out-patient visit (any other id, the empty one too).
QString GetAttendingDoctor(const QString &idNum);
// The doctor's display name (Radiology.dbo.fn_GetDoctorsName, the old statement's DocName).
QString GetDoctorName(const QString &doctorID);

// Exams and sections.
// True when the exam's SectionID is exactly "H" (its file number goes under "XM").
bool IsSectionTypeH(const QString &itemCode);
// The equipment of the interpretation template, from the view of the request's section.
QString GetInterpretationEquipment(const QString &interpretationCode, const QString &revenueID);

// The patient's file number in the current section (callers trim the hospital number).
QString SearchFileNum(const QString &hospNum);

// Nurse-station requests of an item by a department ("PH" pharmacy, "CS" central supply). Each
// asks when the item is already requested or was processed today, and answers true when the
// user declines, so the item is not added.
bool CheckExamRequested(const QString &idNum, const QString &itemCode, const QString &department);
bool CheckExamPosted(const QString &idNum, const QString &itemCode, const QString &department);

// One line on the drug component's stock card (Drug.AppendStockCard). An issue is dated by the
// server and posted as the acting user; a return by the workstation's clock and the logged-in
// user.
void PostStockCardIssue(const QString &inventoryCode, const QString &hospNum, const QString &idNum,
                        const QString &itemCode, const QString &chargeSlip, double quantity,
                        double amount, const QString &remarks, const QString &locationID,
                        const QString &roomID);
void PostStockCardReturn(const QString &inventoryCode, const QString &hospNum, const QString &idNum,
                         const QString &itemCode, const QString &chargeSlip, double quantity,
                         double amount, const QString &remarks, const QString &locationID,
                         const QString &text10, const QString &text11, double number12);

// Patients and admissions.
QString GetExecutivePackage(const QString &idNum);
// Shows the patient's unpaid balance of other visits when there is one (a zero amount too).
void ShowUnpaidBalance(const QString &idNum);
// False only when the visit's rate type is "A"; true for an unknown visit. The receivable entry
// shows " CHARGE RATE" for true and " CASH RATE" for false.
bool IsNotRateTypeA(const QString &idNum);
bool HasPendingRequest(const QString &idNum);
// "P" for a pay patient.
QString GetPatientClass(const QString &idNum);

} // namespace ris
